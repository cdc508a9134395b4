// Level 2's prison chain on the level's own layout: the scenes of the chain stay open, so the
// world stays in scene mode from the first of them on and nothing the player does can move it
// along. Whatever the characters of the chain do (here: nothing, none of them is ever built),
// the cell's trigger must lead to the level's last scene, and each scene plays once.
#include "../invisible/LevelLogicFixture.h"

#include "game/interfaces/IScenePlayer.h"
#include "game/invisible/SensorTrigger.h"
#include "runtime/ClipData.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The level logic of assets/layouts/Level02_mc.svg, scanned as the level's load does.
class Level02Layout : public LevelBase {
public:
    Level02Layout() {
        _gridSize.setPoint(24, 13);
        std::ifstream in(std::string(HALDRUN2_ASSETS_DIR) + "/layouts/Level02_mc.svg", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        clip = rt::ClipData::parse(text.str(), "Level02_mc.svg", "Level02_mc");
        if (clip) addForeground(clip);
    }
    std::shared_ptr<const rt::ClipData> clip;
};

// Scenes asked for, in order, with the world time of each; none of them ever closes.
class OpenScenes : public IScenePlayer {
public:
    std::vector<std::string> ids;
    std::vector<double> times;
    const Universe* world = nullptr;
    void play(const std::string& id, std::function<void()>) override {
        ids.push_back(id);
        times.push_back(world ? world->elapsedTime : 0);
    }
};

class Level02PrisonChainTest : public LevelLogicTest {
protected:
    void SetUp() override {
        LevelLogicTest::SetUp();
        layout = std::make_unique<Level02Layout>();
        ASSERT_TRUE(layout->clip) << "the layout file cannot be read";
        world->level = layout.get();
        layout->scan();
        // the logic stays registered; the fixture's empty level streams no cells, so none of
        // the characters (nor anything else stored) is ever built
        world->level = &level;
        scenes.world = world.get();
        IScenePlayer::current = &scenes;
    }
    void TearDown() override {
        IScenePlayer::current = nullptr;
        LevelLogicTest::TearDown();
        layout.reset();
    }
    // The cell's trigger fired as the hero's watch fires it.
    void heroEntersTheCell() {
        SensorTrigger* cell = nullptr;
        for (IActiveObject* o : world->objects->members)
            if (o && o->alias() == "triggerCell") cell = dynamic_cast<SensorTrigger*>(o);
        ASSERT_NE(cell, nullptr) << "the layout has no trigger \"triggerCell\"";
        cell->action();
    }
    // Frames of world time until the last scene has been asked for (at most `seconds`).
    void runUntilTheLastScene(double seconds) {
        const double end = world->elapsedTime + seconds;
        while (world->elapsedTime < end &&
               (scenes.ids.empty() || scenes.ids.back() != "s2_prisoner3"))
            frame();
    }

    std::unique_ptr<Level02Layout> layout;
    OpenScenes scenes;
};

const std::vector<std::string> CHAIN = {"s2_prisoner1", "s2_prisoner2", "s2_cameraFocus", "s2_prisoner3"};

TEST_F(Level02PrisonChainTest, WithNoCharacterToCarryItTheCellStillLeadsToTheLastScene) {
    heroEntersTheCell();
    EXPECT_EQ(scenes.ids, std::vector<std::string>{"s2_prisoner1"});
    EXPECT_TRUE(world->isCutScene);
    runUntilTheLastScene(120);
    EXPECT_EQ(scenes.ids, CHAIN);
    ASSERT_EQ(scenes.times.size(), CHAIN.size());
    // the first scene's lines have time to be read before the floor opens
    EXPECT_GE(scenes.times[1] - scenes.times[0], 15);
}

TEST_F(Level02PrisonChainTest, WhenTheCharactersCarryTheChainFirstEachSceneStillPlaysOnce) {
    heroEntersTheCell();
    frame(35);
    // the bot at the button, then the first bot at the end (as their way points and trigger call)
    world->objects->callAction("chainPrisoner2");
    frame(70);
    world->objects->callAction("scriptCameraFocus");
    frame(35);
    world->objects->callAction("scriptPrisoner3");
    EXPECT_EQ(scenes.ids, CHAIN);
    runUntilTheLastScene(120);
    frame(35 * 80);
    EXPECT_EQ(scenes.ids, CHAIN);
}

} // namespace
