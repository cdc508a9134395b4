#include "game/core/G.h"

#include "game/Haldrun2.h"
#include "game/core/AchiController.h"
#include "game/core/Flag.h"
#include "game/core/Media.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/SponsorSettings.h"
#include "game/core/Text.h"
#include "game/core/Tracker.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/interfaces/ITulvexService.h"
#include "vorrel/VorG.h"

#include <memory>

Game* G::game = nullptr;
Universe* G::universe = nullptr;
GameGui* G::gameGui = nullptr;
Tracker* G::statistic = nullptr;
AchiController* G::achievements = nullptr;
PlayerController* G::controls = nullptr;
ModelCollection* G::models = nullptr;
Music* G::music = nullptr;
Player* G::player = nullptr;
Text* G::text = nullptr;
SaveData* G::saveData = nullptr;
ITulvexService* G::tulvex = nullptr;
std::function<std::string(const std::string&)> G::getText;

std::string G::lang = "en";
bool G::autoPause = true;
bool G::smoothing = false;
bool G::greenBlood = true;
int32_t G::numCoins = 0;
int32_t G::gameOverCondition = 1;

namespace {

// The singletons made here live until the next initialize or the end of the run.
std::unique_ptr<SaveData> theSaveData;
std::unique_ptr<Tracker> theStatistic;
std::unique_ptr<AchiController> theAchievements;
std::unique_ptr<PlayerController> theControls;

void openPage(const std::string& address) {
    if (address.empty()) {
        VorG::log("G - The page has no address in the settings (assets/sponsor.json).", 2);
        return;
    }
    VorG::openUrl(address, "_blank");
}

} // namespace

void G::initialize() {
    // The collision categories take their type bits first, in the order of their table.
    if (VorG::typeManager) Flag::registerTypes(*VorG::typeManager);

    // Each singleton's construction joins here, in the order above, when its class lands.
    theSaveData = std::make_unique<SaveData>();
    saveData = theSaveData.get();
    if (!music) {
        static Music player; // lives for the run
        music = &player;
    }
    Media::initMusic(music);
    text = Text::getInstance();
    getText = [](const std::string& id) { return text->get(id); };
    theStatistic = std::make_unique<Tracker>();
    statistic = theStatistic.get();
    theAchievements = std::make_unique<AchiController>();
    achievements = theAchievements.get();
    theControls = std::make_unique<PlayerController>();
    controls = theControls.get();
}

void G::sendToTulvex(const std::string& key) {
    if (!tulvex && Haldrun2::tulvexAchievements) {
        tulvex = Haldrun2::tulvexAchievements;
        VorG::log("Added reference: " + tulvex->toString());
    }
    if (!tulvex) return;
    tulvex->submit(key);
    VorG::log("Send to tulvex: " + key);
}

double G::getAnimSpeed(double speed) {
    return VorG::framerate() > 50 ? speed * 0.5 : speed;
}

void G::giveCoins(int32_t count, bool updateBar) {
    numCoins += count;
    if (statistic) statistic->track(Tracker::MONEY, count);
    // Set, not added: the achievement holds the coins held now.
    if (achievements) achievements->updateAchievement(AchiController::MEANIE, numCoins, false);
    if (updateBar && gameGui && gameGui->coinsBar) gameGui->coinsBar->update(numCoins, true);
}

void G::gotoSponsor() {
    openPage(SponsorSettings::current().moreGamesPage());
}

void G::gotoPlayMoreGames() {
    openPage(SponsorSettings::current().moreGamesPage());
}

void G::gotoFacebook() {
    openPage(SponsorSettings::current().socialPage);
}

void G::gotoURL(const std::string& address) {
    openPage(address);
}

void G::reset() {
    game = nullptr;
    universe = nullptr;
    gameGui = nullptr;
    statistic = nullptr;
    achievements = nullptr;
    controls = nullptr;
    models = nullptr;
    music = nullptr;
    player = nullptr;
    text = nullptr;
    saveData = nullptr;
    tulvex = nullptr;
    getText = nullptr;
    lang = "en";
    autoPause = true;
    smoothing = false;
    greenBlood = true;
    numCoins = 0;
    gameOverCondition = 1;
}
