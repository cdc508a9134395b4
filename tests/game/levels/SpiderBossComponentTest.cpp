// The spider boss's component: a new boss facing left at its centre with the alias, its
// three supply points in order (unset ones left out) and the two aliases its death calls.
#include "LevelBuilderFixture.h"

#include "../objects/SpiderBossFixture.h"
#include "game/objects/EnemySpiderBoss.h"

#include <string>
#include <vector>

namespace {

// Loads two boss components, one with its parameters filled in and one bare, and compares the
// bosses they make. The fixture registers the boss's models and clips before the level is loaded,
// and the bosses are then read from objectsGroup in the order of the markup.
std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    // Half of the 48-unit side is taken off, so a centre of 300 is written as a left edge of 276.
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class SpiderBossComponentTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_SPIDER_BOSS_BODY, ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : SpiderBossTest::bossClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
};

} // namespace

TEST_F(SpiderBossComponentTest, makes_the_boss_with_its_supply_points_in_order_and_its_death_targets) {
    FixtureLevel& l = makeLevel(72, 14);
    // No section offset is passed here, so positions in the world equal those in the layout and
    // the scroll needs no shift in x.
    l.addLayout(component("SpiderBoss_com",
                          "data-p-alias=\"spiderBoss\" data-p-supplyRespawn1=\"sup1\" data-p-supplyRespawn2=\"null\" "
                          "data-p-supplyRespawn3=\"sup3\" data-p-targetAlias=\"exitDoor\" "
                          "data-p-targetTrigger=\"bossTrigger\"",
                          300, 1500) +
                component("SpiderBoss_com", "", 700, 1500));
    VorG::scroll.setPoint(0, -1200);
    l.load(false);
    const std::vector<EnemySpiderBoss*> bosses = alive<EnemySpiderBoss>(world->objectsGroup);
    ASSERT_EQ(bosses.size(), 2u);
    const EnemySpiderBoss* b = bosses[0];
    EXPECT_DOUBLE_EQ(b->x, 300);
    EXPECT_EQ(b->scale.x, 1) << "facing left";
    EXPECT_EQ(b->alias(), "spiderBoss");
    // The second point is given as the text "null" and is dropped, so "sup3" moves up to index 1.
    // The bare boss below shows that missing attributes are dropped as well.
    EXPECT_EQ(b->supplyList(), (std::vector<std::string>{"sup1", "sup3"}));
    EXPECT_EQ(b->targetAlias, "exitDoor");
    EXPECT_EQ(b->targetTrigger, "bossTrigger");
    EXPECT_FALSE(b->allowShot()) << "asleep until its alias is called";
    EXPECT_TRUE(bosses[1]->supplyList().empty());
    EXPECT_EQ(bosses[1]->targetAlias, "null");
    EXPECT_EQ(bosses[1]->targetTrigger, "null");
    EXPECT_NE(bosses[0], bosses[1]) << "never taken from a pool";
}
