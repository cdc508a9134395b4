/*
 * Keeps lifetime totals in plain arrays and passes some of them on as achievement steps or sponsor
 * keys. Basic counters change through track, weapon kills through trackWeapon and trophies through
 * trackTrophy, and each can call the achievement controller after its own data is stored. The
 * weapon data is two parallel lists, where the same index means the same kind. The read methods
 * compute their answers from the stored data on every call.
 */
#include "game/core/Tracker.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"

#include <algorithm>

namespace {

// Counters never wrap: a sum that would leave 0 to MAX_COUNT stops at its end.
int64_t saturatedAdd(int64_t a, int64_t b) {
    // The inner clamp brings a stray stored value into range before adding, so a sum with a 32-bit
    // amount cannot overflow int64_t. A counter of 5 with -8 added ends at 0.
    return std::clamp<int64_t>(std::clamp<int64_t>(a, 0, Tracker::MAX_COUNT) + b, 0, Tracker::MAX_COUNT);
}

void stepAchievement(int32_t id, int32_t amount = 1, bool add = true) {
    if (G::achievements) G::achievements->updateAchievement(id, amount, add);
}

} // namespace

Tracker::Tracker() {
    reset();
}

void Tracker::reset() {
    basicList.fill(0);
    weaponKinds.clear();
    weaponKills.clear();
    trophyList.fill(0);
}

void Tracker::track(int32_t index, int32_t amount, bool add) {
    if (index < 0 || size_t(index) >= BASIC_COUNT) return;
    int64_t& counter = basicList[size_t(index)];
    // Setting uses the same clamp, so track(MONEY, -3, false) stores 0.
    counter = add ? saturatedAdd(counter, amount) : saturatedAdd(0, amount);
    switch (index) {
    case OBJECTS:
        stepAchievement(AchiController::CRUSHER);
        break;
    case KILLS:
        stepAchievement(AchiController::DEMENTED_KILLER);
        break;
    case BRONZE_CHESTS:
        if (counter >= EXPLORER_CHESTS) G::sendToTulvex("explorer");
        break;
    case GIANTS:
        if (counter >= GIANT_MASTER_GIANTS) G::sendToTulvex("giant_master");
        break;
    default:
        break;
    }
}

int64_t Tracker::getStat(int32_t index) const {
    if (index < 0 || size_t(index) >= BASIC_COUNT) return 0;
    return basicList[size_t(index)];
}

void Tracker::trackWeapon(int32_t kind) {
    for (size_t i = 0; i < weaponKinds.size(); ++i)
        if (weaponKinds[i] == kind) {
            if (i < weaponKills.size()) weaponKills[i] = saturatedAdd(weaponKills[i], 1);
            return;
        }
    weaponKinds.push_back(kind);
    // Pads or cuts the kills to match the kinds before this one, so the 1 pushed next lands at the
    // new kind's index even if the public lists differed in length.
    weaponKills.resize(weaponKinds.size() - 1, 0);
    weaponKills.push_back(1);
    stepAchievement(AchiController::ARMS_GEEK);
}

int32_t Tracker::favouriteWeapon() const {
    int32_t kind = 0;
    int64_t best = 0;
    for (size_t i = 0; i < weaponKills.size() && i < weaponKinds.size(); ++i)
        if (weaponKills[i] > best) {
            best = weaponKills[i];
            kind = weaponKinds[i];
        }
    return kind;
}

void Tracker::trackTrophy(int32_t level) {
    if (level >= 1 && size_t(level) <= LEVEL_COUNT) trophyList[size_t(level - 1)] = 1;
    // Passes the recounted total with add false, so finding the same trophy twice does not advance
    // the achievement twice.
    stepAchievement(AchiController::TROPHY_HUNTER, numTrophies(), false);
}

int32_t Tracker::numTrophies() const {
    int32_t n = 0;
    for (int32_t slot : trophyList)
        if (slot == 1) ++n;
    return n;
}

std::string Tracker::playTime() const {
    const int64_t h = 1000LL * 60 * 60, m = 1000LL * 60;
    int64_t t = basicList[size_t(PLAY_TIME)];
    if (t < 0) t = 0;
    // Each remainder feeds the next smaller unit: 3725000 ms gives 1 hour, 2 minutes and 5
    // seconds, shown as 1:02:05.
    int64_t hours = t / h, minutes = t % h / m, seconds = t % h % m / 1000;
    std::string text = std::to_string(hours);
    for (int64_t part : {minutes, seconds}) {
        text += part < 10 ? ":0" : ":";
        text += std::to_string(part);
    }
    return text;
}
