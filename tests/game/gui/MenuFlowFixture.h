#pragma once
// The menus on the screen flow without an engine: an empty world, the save data in a
// temporary store, the real texts, music and backdrop, a recording heads-up display with a
// real curtain, and a test level class that reports its loading on later frames.
#include "game/WorldFixture.h"

#include "game/core/G.h"
#include "game/core/Game.h"
#include "game/core/Music.h"
#include "game/core/SaveData.h"
#include "game/core/Text.h"
#include "game/gui/BackgroundMenu.h"
#include "game/gui/Shutter.h"
#include "game/levels/LevelBase.h"
#include "game/support/GameDoubles.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace menus {

// The heads-up display as the menus see it: shows counted, a real curtain, the white
// screen's fade-outs counted.
class Hud : public doubles::RecordingGui {
public:
    std::unique_ptr<Shutter> curtain; // made once the art is reachable
    int fadeOuts = 0;
    void makeCurtain() {
        curtain = std::make_unique<Shutter>();
        shutter = curtain.get();
    }
    void fadeOut(double) override { ++fadeOuts; }
};

// A level that reports the given percentages one a frame from its load on, then that it
// has loaded (at once, inside load, when told so); its opening script runs once.
class ReportingLevel : public LevelBase {
public:
    std::vector<double> percents = {0, 25, 50, 75, 100};
    bool loadedInsideLoad = false;
    bool hasScript = false;
    int loads = 0, scriptCalls = 0;

    void load(bool) override {
        ++loads;
        if (loadedInsideLoad) {
            for (double p : percents)
                eventProgress.send({VorValue(p)});
            eventLoaded.send();
            return;
        }
        for (double p : percents)
            _tm.addInstantTask([this, p] { eventProgress.send({VorValue(p)}); });
        _tm.addInstantTask([this] { eventLoaded.send(); });
    }
    bool callOnLoadScript() override {
        ++scriptCalls;
        bool had = hasScript;
        hasScript = false;
        return had;
    }

private:
    VorTaskManager _tm;
};

class MenuFlowTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        wiring = std::make_unique<doubles::GameWiring>(); // resets G
        G::universe = world.get();
        G::gameGui = &hud;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::ArtLibrary::clearCache();
        hud.makeCurtain();
        dir = std::filesystem::path(::testing::TempDir()) /
              ("menus_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rt::setStoreDir(dir.string());
        savedLevels = Game::levelClasses();
        savedBackground = Game::backgroundClass;
        Game::backgroundClass = [] { return std::make_unique<BackgroundMenu>(); };
        Game::levelClasses()["Level07"] = [this] {
            auto l = std::make_unique<ReportingLevel>();
            l->percents = percents;
            l->loadedInsideLoad = loadedInsideLoad;
            l->hasScript = hasScript;
            level = l.get();
            return l;
        };
        sound = std::make_unique<VorSoundManager>();
        VorG::sound = sound.get();
        music = std::make_unique<Music>(&processor);
        G::music = music.get();
        save = std::make_unique<SaveData>();
        G::saveData = save.get();
        save->readPreferences();
        save->readAchievements();
        save->readStatistic();
        G::text = Text::getInstance();
        G::text->loadLang("en");
        G::getText = [](const std::string& id) { return G::text->get(id); };
        game = std::make_unique<Game>();
        G::game = game.get();
        stage.addChild(game.get());
        game->create(); // the main menu comes up first
    }
    void TearDown() override {
        game.reset();
        save.reset();
        music.reset();
        VorG::sound = nullptr;
        sound.reset();
        wiring.reset();
        Game::levelClasses() = savedLevels;
        Game::backgroundClass = savedBackground;
        rt::setStoreDir("");
        std::filesystem::remove_all(dir);
        rt::ArtLibrary::clearCache();
        rt::setAssetsDir("");
        WorldTest::TearDown();
    }

    // Frames until the condition holds (at most limit); the number run.
    template <class F> int framesUntil(F done, int limit = 400) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    // Opens the screen and runs frames until it is the current one.
    template <class T> T* open(uint32_t id) {
        game->makeScreen(id);
        framesUntil([&] { return game->currentScreen && game->currentScreen->screenId == int32_t(id); });
        return dynamic_cast<T*>(game->currentScreen);
    }
    static void click(AnimatedButton* b) {
        ASSERT_NE(b, nullptr);
        b->onClick(b);
    }

    std::vector<double> percents = {0, 25, 50, 75, 100};
    bool loadedInsideLoad = false;
    bool hasScript = false;
    ReportingLevel* level = nullptr;

    std::filesystem::path dir;
    std::map<std::string, Game::LevelClass> savedLevels;
    std::function<std::unique_ptr<BasicElement>()> savedBackground;
    std::unique_ptr<doubles::GameWiring> wiring;
    Hud hud;
    rt::Stage stage{800, 600};
    std::unique_ptr<VorSoundManager> sound;
    std::unique_ptr<Music> music;
    std::unique_ptr<SaveData> save;
    std::unique_ptr<Game> game;
};

} // namespace menus
