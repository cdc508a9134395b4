// The flying trophy: it grows on its way to the middle of the screen, hands itself to the
// trophy overlay, and the hero gets it only when the overlay closes; a trophy that arrives
// while the overlay shows another waits for it and is given too.
#include "../objects/WorldObjectsFixture.h"

#include "game/support/HeroLooks.h"
#include "game/effects/EffectTrophy.h"
#include "game/gui/PresentMenu.h"
#include "game/objects/Player.h"

#include <vector>

namespace {

class TrophyHero : public Player {
public:
    std::vector<uint32_t> given;
    void giveTrophy(uint32_t kind) override { given.push_back(kind); }
};

class RecordingOverlay : public PresentMenu {
public:
    RecordingOverlay() : PresentMenu(NoParts{}) {}
    bool visible = false;
    std::vector<uint32_t> inits;
    int shows = 0;
    void init(uint32_t kind) override { inits.push_back(kind); }
    void show(Callback = nullptr) override {
        ++shows;
        visible = true;
    }
    bool isVisible() const override { return visible; }
    // The player closes it: hidden, then its callback once.
    void close() {
        visible = false;
        auto done = std::move(onFinish);
        onFinish = nullptr;
        if (done) done();
    }
};

class TrophyTest : public WorldObjectsTest {
protected:
    void SetUp() override {
        WorldObjectsTest::SetUp();
        looks.install();
        cache._cachedAnimations.setValue(Art::TROPHIES, standIn(10, Art::TROPHIES));
        hero = world->addToLayer(std::make_unique<TrophyHero>(), Universe::LAYER_OBJECTS);
        world->player = hero;
        PresentMenu::instance() = &overlay;
        world->start();
    }
    void TearDown() override {
        PresentMenu::instance() = nullptr;
        WorldObjectsTest::TearDown();
    }
    int flying() const {
        int n = 0;
        for (VorObject* o : world->frontEffectsGroup.members)
            if (auto* t = dynamic_cast<EffectTrophy*>(o)) n += t->exists;
        return n;
    }

    doubles::HeroLooks looks;
    RecordingOverlay overlay;
    TrophyHero* hero = nullptr;
};

TEST_F(TrophyTest, ItGrowsFromADotToExactlyFullSizeOnItsTwentiethUpdate) {
    EffectTrophy* t = EffectTrophy::make(403, 0, 0, 45);
    EXPECT_EQ(t->currentFrame, 3);
    EXPECT_DOUBLE_EQ(t->scale.x, 0.05);
    EXPECT_EQ(t->target().x, 400);
    EXPECT_EQ(t->target().y, 265);
    for (int i = 0; i < 20; ++i)
        t->update();
    ASSERT_TRUE(t->exists);
    EXPECT_EQ(t->scale.x, 1.0);
    EXPECT_EQ(t->scale.y, 1.0);
}

TEST_F(TrophyTest, ItIsGivenOnlyWhenTheOverlayCloses) {
    EffectTrophy* t = EffectTrophy::make(405, 400, 285); // 20 pixels off: arrives at once
    t->update();
    EXPECT_FALSE(t->exists);
    EXPECT_EQ(overlay.inits, std::vector<uint32_t>{405});
    EXPECT_EQ(overlay.shows, 1);
    EXPECT_TRUE(hero->given.empty());
    overlay.close();
    EXPECT_EQ(hero->given, std::vector<uint32_t>{405});
}

TEST_F(TrophyTest, TwoTrophiesArrivingTogetherAreBothGivenInTurn) {
    EffectTrophy::make(401, 400, 280);
    EffectTrophy::make(402, 410, 270);
    frame();
    EXPECT_EQ(overlay.inits, std::vector<uint32_t>{401});
    EXPECT_EQ(flying(), 1) << "the second waits while the first is shown";
    frame(10);
    EXPECT_EQ(overlay.shows, 1);
    // Reused pools must not change what the first overlay gives.
    overlay.close();
    EXPECT_EQ(hero->given, std::vector<uint32_t>{401});
    frame();
    EXPECT_EQ(overlay.inits, (std::vector<uint32_t>{401, 402}));
    EXPECT_EQ(flying(), 0);
    EffectTrophy::make(407, 400, 280); // takes the pooled effect of an earlier trophy
    overlay.close();
    EXPECT_EQ(hero->given, (std::vector<uint32_t>{401, 402}));
}

TEST_F(TrophyTest, WithoutAnOverlayTheHeroGetsItOnArrival) {
    PresentMenu::instance() = nullptr;
    EffectTrophy::make(404, 400, 280);
    frame();
    EXPECT_EQ(hero->given, std::vector<uint32_t>{404});
}

TEST_F(TrophyTest, ATrophyFlyingFromAfarReachesTheMiddle) {
    EffectTrophy::make(406, 30, 560, 135);
    for (int i = 0; i < 200 && overlay.shows == 0; ++i)
        frame();
    EXPECT_EQ(overlay.inits, std::vector<uint32_t>{406});
}

} // namespace
