#include "game/core/G.h"

#include "game/Haldrun2.h"
#include "game/core/AchiController.h"
#include "game/core/Flag.h"
#include "game/core/Text.h"
#include "game/core/Tracker.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/interfaces/ITulvexService.h"

#include "runtime/App.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/VorState.h"
#include "vorrel/Vorrel.h"
#include "vorrel/physics/VorTypeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Call {
    int32_t index, amount;
    bool add;
    // The defaulted comparison covers all three members and lets whole vectors of calls be
    // compared in one EXPECT_EQ.
    bool operator==(const Call&) const = default;
};

class RecordingTracker : public Tracker {
public:
    std::vector<Call> calls;
    // Stores the call without passing it to Tracker, so no real statistic changes.
    void track(int32_t index, int32_t amount, bool add) override { calls.push_back({index, amount, add}); }
};

class RecordingAchievements : public AchiController {
public:
    std::vector<Call> calls;
    void updateAchievement(int32_t id, int32_t amount, bool add) override {
        calls.push_back({id, amount, add});
    }
};

class RecordingCoinsBar : public CoinsBar {
public:
    // Uses the NoParts constructor of the base; the only thing the tests ask of this bar is the
    // update below.
    RecordingCoinsBar() : CoinsBar(NoParts{}) {}
    std::vector<std::pair<int32_t, bool>> shown;
    void update(int32_t coins, bool highlight) override { shown.emplace_back(coins, highlight); }
};

class RecordingService : public ITulvexService {
public:
    std::vector<std::string> keys;
    void submit(const std::string& key) override { keys.push_back(key); }
    std::string toString() const override { return "[recording service]"; }
};

class GTest : public ::testing::Test {
protected:
    void SetUp() override {
        G::reset();
        // The handler captures this fixture, so it has to be removed before the fixture is gone;
        // TearDown does that.
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    void TearDown() override {
        // The service is a local of the test body and is already destroyed when TearDown runs, so
        // the pointer to it is dropped, and G::reset follows.
        Haldrun2::tulvexAchievements = nullptr;
        G::reset();
        VorG::logHandler = nullptr;
    }

    std::vector<std::pair<std::string, int>> logs;
};

TEST_F(GTest, InitialValues) {
    EXPECT_EQ(G::lang, "en");
    EXPECT_TRUE(G::autoPause);
    EXPECT_FALSE(G::smoothing);
    EXPECT_TRUE(G::greenBlood);
    EXPECT_EQ(G::numCoins, 0);
    EXPECT_EQ(G::gameOverCondition, 1);
    EXPECT_EQ(G::text, nullptr);
    EXPECT_FALSE(G::getText);
    EXPECT_EQ(G::tulvex, nullptr);
    // Doubling the half must give back the full size exactly, so an odd size that was rounded down
    // would fail.
    EXPECT_EQ(G::SCR_DIV_WIDTH * 2, G::SCR_WIDTH);
    EXPECT_EQ(G::SCR_DIV_HEIGHT * 2, G::SCR_HEIGHT);
}

TEST_F(GTest, GiveCoinsCountsMoneySetsTheAchievementAndHighlightsTheBar) {
    RecordingTracker statistic;
    RecordingAchievements achievements;
    RecordingCoinsBar bar;
    GameGui gui;
    gui.coinsBar = &bar;
    G::statistic = &statistic;
    G::achievements = &achievements;
    G::gameGui = &gui;
    G::numCoins = 41;

    // Without arguments one coin is given and the bar is highlighted: 41 becomes 42.
    G::giveCoins();
    EXPECT_EQ(G::numCoins, 42);
    EXPECT_EQ(statistic.calls, (std::vector<Call>{{Tracker::MONEY, 1, true}}));
    EXPECT_EQ(achievements.calls, (std::vector<Call>{{AchiController::MEANIE, 42, false}}));
    EXPECT_EQ(bar.shown, (std::vector<std::pair<int32_t, bool>>{{42, true}}));

    G::giveCoins(8, false);
    EXPECT_EQ(G::numCoins, 50);
    // The tracker receives the increment with add set, and the achievement receives the new total
    // with add cleared. Swapping the two would count coins twice.
    EXPECT_EQ(statistic.calls.back(), (Call{Tracker::MONEY, 8, true}));
    // The achievement holds the coins now held, not what was added.
    EXPECT_EQ(achievements.calls.back(), (Call{AchiController::MEANIE, 50, false}));
    // Still the single entry from the first call: with false as the second argument the bar is not
    // updated at all.
    EXPECT_EQ(bar.shown.size(), 1u);
}

// The tracker, achievements and GUI pointers are unset here, so giveCoins has to skip each of
// them.
TEST_F(GTest, GiveCoinsBeforeTheSingletonsExistOnlyCounts) {
    G::giveCoins(3);
    EXPECT_EQ(G::numCoins, 3);
}

TEST_F(GTest, NothingIsSubmittedBeforeTheServiceArrives) {
    G::sendToTulvex("meanie");
    EXPECT_EQ(G::tulvex, nullptr);
    EXPECT_TRUE(logs.empty());
}

TEST_F(GTest, TheServiceIsTakenUpOnTheFirstSubmissionAfterItArrived) {
    RecordingService service;
    G::sendToTulvex("explorer"); // before it arrives: dropped
    Haldrun2::tulvexAchievements = &service;
    // Setting the pointer in Haldrun2 is not enough by itself; G takes it over inside the next
    // sendToTulvex.
    EXPECT_EQ(G::tulvex, nullptr);

    G::sendToTulvex("meanie");
    G::sendToTulvex("defat_boss");
    EXPECT_EQ(G::tulvex, &service);
    // "explorer" is missing because a key sent too early is dropped and not kept for later.
    EXPECT_EQ(service.keys, (std::vector<std::string>{"meanie", "defat_boss"}));
    // The reference is logged once, before the first key, although two keys are sent.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Added reference: [recording service]", 1},
        {"Send to tulvex: meanie", 1},
        {"Send to tulvex: defat_boss", 1},
    };
    EXPECT_EQ(logs, expected);
}

TEST_F(GTest, PagesWithoutAnAddressOpenNothing) {
    G::gotoURL("");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, 2);
}

// The engine holds the frame rate.
class GEngineTest : public GTest {
protected:
    // The log handler is set a second time at the end, so it is in place whatever VorG::reset and
    // the engine's construction did to it.
    void SetUp() override {
        GTest::SetUp();
        VorG::reset();
        rt::AppOptions o;
        o.headless = true;
        app = std::make_unique<rt::App>(o);
        engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<VorState>());
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    // Undoes the set-up from the inside out: the game's globals, then the engine, then the app it
    // ran in. The assets directory is put back too, so that the next test does not inherit it.
    void TearDown() override {
        G::shutdown();
        engine.reset();
        app.reset();
        VorG::reset();
        rt::setAssetsDir("");
        GTest::TearDown();
    }

    std::unique_ptr<rt::App> app;
    std::unique_ptr<Vorrel> engine;
};

TEST_F(GEngineTest, AnimationSpeedIsHalvedAboveFiftyFramesPerSecond) {
    struct Case {
        uint32_t fps;
        double speed, expected;
    };
    // The limit itself is not halved: 50 keeps a speed of 1, while 51 gives 0.5. At 60, a speed of
    // 0.4 becomes 0.2.
    const Case cases[] = {{35, 1, 1}, {35, 0.4, 0.4}, {50, 1, 1}, {51, 1, 0.5}, {60, 0.4, 0.2}};
    for (const Case& c : cases) {
        engine->setFramerate(c.fps);
        EXPECT_DOUBLE_EQ(G::getAnimSpeed(c.speed), c.expected) << c.fps;
    }
}

TEST_F(GEngineTest, InitializeRegistersTheCategoriesAndTheTexts) {
    rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
    G::initialize();
    ASSERT_NE(G::text, nullptr);
    EXPECT_EQ(G::text, Text::getInstance());
    ASSERT_TRUE(G::getText);
    // The table lives for the run, and a test before this one may have filled it from other
    // documents: the shipped English is what the game starts with.
    ASSERT_TRUE(G::text->loadLang(Text::LANG_EN));
    EXPECT_EQ(G::getText("txt_car"), "CAR");
    // An id without a text comes back unchanged, so a missing entry shows up on screen as its id.
    EXPECT_EQ(G::getText("no_such_id"), "no_such_id");
    // Looks from bit to name, the opposite way to the registration test for Flag: bit 1 << i must
    // lead back to entry i.
    for (size_t i = 0; i < Flag::CATEGORIES.size(); ++i)
        EXPECT_EQ(VorG::typeManager->getTypeName(uint64_t(1) << i), Flag::CATEGORIES[i]);
}

} // namespace
