#include "game/core/G.h"

#include "game/Haldrun2.h"
#include "game/core/AchiController.h"
#include "game/core/Flag.h"
#include "game/core/Game.h"
#include "game/core/LevelRecord.h"
#include "game/core/Media.h"
#include "game/core/ModelCollection.h"
#include "game/core/Music.h"
#include "game/core/PlayerController.h"
#include "game/core/SaveData.h"
#include "game/core/Universe.h"
#include "game/core/SponsorSettings.h"
#include "game/core/Text.h"
#include "game/core/Tracker.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/CutScene.h"
#include "game/gui/GameGui.h"
#include "game/gui/PresentMenu.h"
#include "game/gui/ShopMenu.h"
#include "game/objects/CreatureFactory.h"
#include "game/interfaces/ICreatureFactory.h"
#include "game/interfaces/IScenePlayer.h"
#include "game/interfaces/ITulvexService.h"
#include "vorrel/VorG.h"

#include <algorithm>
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

void openPage(const std::string& address) {
    if (address.empty()) {
        VorG::log("G - The page has no address in the settings (assets/sponsor.json).", rt::LogKind::ERROR);
        return;
    }
    VorG::openUrl(address, "_blank");
}

// What initialize made and owns for the run, destroyed by shutdown, the last made first.
struct Owned {
    std::unique_ptr<SaveData> saveData;
    std::unique_ptr<Game> game;
    std::unique_ptr<ModelCollection> models;
    std::unique_ptr<Music> music;
    std::unique_ptr<Tracker> statistic;
    std::unique_ptr<AchiController> achievements;
    std::unique_ptr<PlayerController> controls;
    std::unique_ptr<GameGui> gameGui;
};
Owned& owned() {
    static Owned o;
    return o;
}

} // namespace

void G::initialize() {
    // The collision categories take their type bits first, in the order of their table.
    if (VorG::typeManager) Flag::registerTypes(*VorG::typeManager);

    Owned& o = owned();
    // 1. The save data: opens the store and registers its console commands.
    o.saveData = std::make_unique<SaveData>();
    saveData = o.saveData.get();
    // 2. The screen flow, which takes the world state singleton.
    if (!Game::instance()) o.game = std::make_unique<Game>();
    game = Game::instance();
    Game::storeProgress = [] {
        if (!G::saveData) return;
        G::saveData->writeAchievements();
        G::saveData->writeStatistic();
    };
    // 3. The world state the engine made.
    universe = Universe::instance();
    // 4. The physics models.
    if (!models) {
        o.models = std::make_unique<ModelCollection>();
        models = o.models.get();
        models->create();
    }
    // 5. The music player and its tracks.
    if (!music) {
        o.music = std::make_unique<Music>();
        music = o.music.get();
    }
    Media::initMusic(music);
    // The action track follows the number of enemies on alert.
    music->alertCount = [] {
        Universe* u = Universe::instance();
        return u ? u->enemiesOnAlert : 0;
    };
    // 6. The texts.
    text = Text::getInstance();
    getText = [](const std::string& id) { return text->get(id); };
    // 7 to 9. Statistics, achievements, control keys.
    o.statistic = std::make_unique<Tracker>();
    statistic = o.statistic.get();
    o.achievements = std::make_unique<AchiController>();
    achievements = o.achievements.get();
    o.controls = std::make_unique<PlayerController>();
    controls = o.controls.get();
    // 10. The heads-up display: its construction reads the preferences, achievements and
    //     statistics.
    if (!GameGui::instance()) o.gameGui = std::make_unique<GameGui>(GameGui::Display{});
    gameGui = GameGui::instance();
    // The scene starters play their scenes through the scene player.
    IScenePlayer::current = CutScene::scenePlayer();
    // The back doors let their creatures out through the creatures' factories.
    ICreatureFactory::current = CreatureFactory::instance();

    // The shop and trophy overlays, made once for the run; the shop terminals and the
    // flying trophies reach them through their instances.
    ShopMenu::getInstance();
    PresentMenu::create();
}

void G::shutdown() {
    PresentMenu::destroyInstance();
    ShopMenu::destroyInstance();
    Owned& o = owned();
    auto drop = [](auto*& member, auto& holder) {
        if (member == holder.get()) member = nullptr;
        holder.reset();
    };
    // Scenes still running go before the display they are drawn on.
    CutScene::freeAll();
    if (IScenePlayer::current == CutScene::scenePlayer()) IScenePlayer::current = nullptr;
    if (ICreatureFactory::current == CreatureFactory::instance()) ICreatureFactory::current = nullptr;
    drop(gameGui, o.gameGui);
    drop(controls, o.controls);
    drop(achievements, o.achievements);
    drop(statistic, o.statistic);
    drop(music, o.music);
    drop(models, o.models);
    Game::storeProgress = nullptr;
    drop(game, o.game);
    universe = nullptr;
    drop(saveData, o.saveData);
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
    // The coins held stop at the ends the save data keeps.
    numCoins = int32_t(std::clamp<int64_t>(int64_t(numCoins) + count, 0, LevelRecord::MAX_COINS));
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
