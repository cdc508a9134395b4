// The companion's and the walkers' components of a layout: each makes its character at its
// centre with the alias (which resumes a route remembered for it) and the companion's
// parameters.
#include "LevelBuilderFixture.h"

#include "../objects/CompanionFixture.h"
#include "game/controllers/ObjectController.h"
#include "game/objects/BasicNpc.h"
#include "game/objects/EnemyFina.h"

#include <string>
#include <vector>

namespace {

// Loads layouts holding two characters each and checks what became of their parameters. The helper
// turns a centre into the corner that a rect needs, 24 being half of its 48 pixels, and its
// strings are joined to make one layout. Models and animation clips go into the caches before a
// level loads. The characters are then read in the order of their instances, and by alias from the
// registry.
std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class CompanionComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_FINA_BODY})
            models.add(key, key);
        // The clips come from the companion's own fixture, so her tests and these share one list.
        for (const auto& [key, frames] : CompanionTest::companionClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
};

} // namespace

// The second instance has no parameters and shows the defaults: the bar is visible, and the alias
// is the word "null", not an empty string.
TEST_F(CompanionComponentsTest, the_companion_takes_her_alias_attack_fields_and_bar_flag) {
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(component("Fina_com", "data-p-alias=\"fina\" data-p-attackDir=\"-1\" data-p-showHealthBar=\"false\"",
                          300, 1500) +
                    component("Fina_com", "", 500, 1500),
                3072);
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);
    const std::vector<EnemyFina*> f = alive<EnemyFina>(world->objectsGroup);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_DOUBLE_EQ(f[0]->x, 3072 + 300);
    EXPECT_EQ(f[0]->alias(), "fina");
    EXPECT_EQ(world->objects->getObject("fina"), f[0]);
    EXPECT_DOUBLE_EQ(f[0]->attackDir, -1);
    EXPECT_FALSE(f[0]->showHealthBar());
    EXPECT_TRUE(f[1]->showHealthBar()) << "shown when the instance says nothing";
    EXPECT_EQ(f[1]->alias(), "null");
}

TEST_F(CompanionComponentsTest, each_walker_kind_makes_its_variety_with_the_alias) {
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(component("NpcFina_com", "data-p-alias=\"girl\"", 300, 1500) +
                    component("NpcDad_com", "data-p-alias=\"dad\"", 400, 1500),
                0);
    VorG::scroll.setPoint(0, -1200);
    l.load(false);
    // Both kinds come out as BasicNpc and are told apart by variety, so one list holds the two of
    // them.
    const std::vector<BasicNpc*> n = alive<BasicNpc>(world->objectsGroup);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0]->variety, BasicNpc::FINA);
    EXPECT_EQ(n[0]->alias(), "girl");
    EXPECT_EQ(n[0]->currentAnimationName(), "stand1");
    EXPECT_EQ(n[1]->variety, BasicNpc::DAD);
    EXPECT_EQ(world->objects->getObject("dad"), n[1]);
    // This layout is added at 0, so the centre given to the helper is the world position
    // unchanged.
    EXPECT_DOUBLE_EQ(n[1]->x, 400);
}
