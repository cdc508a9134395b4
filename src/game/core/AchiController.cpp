/*
 * Keeps ten counters in list, compares each with its threshold and, on first reaching it, shows
 * the popup and sends the sponsor key if there is one. updateAchievement is the path that
 * announces; setData writes values and flags straight into the records, so restoring saved text
 * announces nothing. The tables of names, thresholds, sponsor keys and positions are parallel, so
 * all must keep the same id order.
 */
#include "game/core/AchiController.h"

#include "game/core/G.h"
#include "game/gui/GameGui.h"

#include <charconv>
#include <limits>

namespace {

// Two columns 250 apart and five rows 53 apart, filled left to right: id 5 is the right column of
// the third row, (22, -26).
const std::array<VorPoint, AchiController::COUNT> POSITIONS = {
    VorPoint(-228, -132), VorPoint(22, -132), VorPoint(-228, -79), VorPoint(22, -79),  VorPoint(-228, -26),
    VorPoint(22, -26),    VorPoint(-228, 27), VorPoint(22, 27),    VorPoint(-228, 80), VorPoint(22, 80)};

// The whole text as a 32-bit integer, or none.
std::optional<int32_t> parseInt(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // from_chars stops at the first foreign character without an error, so "12x" is refused only
    // by comparing ptr with end.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

int32_t saturatedAdd(int32_t a, int32_t b) {
    int32_t sum;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    return sum;
}

} // namespace

AchiController::AchiController() {
    for (int32_t id = 0; id < COUNT; ++id)
        list[size_t(id)].name = NAMES[size_t(id)];
}

std::string AchiController::getName(int32_t id) {
    return validId(id) ? NAMES[size_t(id)] : "undefined";
}

int32_t AchiController::getId(const std::string& name) {
    for (int32_t id = 0; id < COUNT; ++id)
        if (name == NAMES[size_t(id)]) return id;
    return -1;
}

void AchiController::updateAchievement(int32_t id, int32_t amount, bool add) {
    if (!validId(id)) return;
    Record& r = list[size_t(id)];
    r.value = add ? saturatedAdd(r.value, amount) : amount;
    // The value is already stored here, so an earned achievement goes on counting without
    // announcing again.
    if (r.value < CONDITIONS[size_t(id)] || r.earned) return;
    r.earned = true;
    if (G::gameGui) G::gameGui->popupAchievement(id);
    if (const char* key = SPONSOR_KEYS[size_t(id)]) G::sendToTulvex(key);
}

int32_t AchiController::getProgress(int32_t id) const {
    if (!validId(id)) return 0;
    const int64_t value = list[size_t(id)].value, threshold = CONDITIONS[size_t(id)];
    if (value >= threshold) return 100;
    // The product is formed in 64 bits, as a far negative value times 100 would not fit 32.
    // Example: 33 of 350 gives 3300 / 350 = 9.
    return int32_t(value * 100 / threshold);
}

bool AchiController::isEarned(int32_t id) const {
    return validId(id) && list[size_t(id)].earned;
}

VorPoint AchiController::getPosition(int32_t id) {
    return validId(id) ? POSITIONS[size_t(id)] : VorPoint();
}

std::optional<AchiController::Object> AchiController::getObject(int32_t id) const {
    if (!validId(id)) return std::nullopt;
    VorPoint p = getPosition(id);
    return Object{G::SCR_DIV_WIDTH + p.x, G::SCR_DIV_HEIGHT + p.y, getProgress(id), isEarned(id)};
}

void AchiController::reset() {
    for (Record& r : list) {
        r.value = 0;
        r.earned = false;
    }
}

std::string AchiController::data() const {
    std::string text;
    for (const Record& r : list) {
        if (!text.empty()) text += ",";
        text += std::to_string(r.value) + "|" + (r.earned ? "1" : "0");
    }
    return text;
}

void AchiController::setData(const std::string& text) {
    size_t start = 0;
    // An empty text still passes once, since start 0 equals its size, and sets the first record to
    // 0 and not earned. After the last item start is size + 1, which ends the loop.
    for (int32_t id = 0; id < COUNT && start <= text.size(); ++id) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(start, comma - start);
        start = comma + 1;
        size_t bar = item.find('|');
        std::string value = item.substr(0, bar);
        std::string flag;
        if (bar != std::string::npos) {
            size_t end = item.find('|', bar + 1);
            flag = item.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
        }
        Record& r = list[size_t(id)];
        r.value = parseInt(value).value_or(0);
        // Without a bar the flag stays empty, parseInt gives none, and none is not equal to 1, so
        // the item reads as not earned.
        r.earned = parseInt(flag) == 1;
    }
}
