// The wolf boss's component of a layout: a new wolf facing left at the instance's centre with
// the alias, the waking direction and the two aliases its death calls; unset, they are 1 and
// "null". Each component makes its own wolf, and the alias of one wakes only that one.
#include "LevelBuilderFixture.h"

#include "../objects/WolfBossFixture.h"
#include "game/ai/Condition.h"
#include "game/controllers/ObjectController.h"
#include "game/objects/EnemyWolfBoss.h"

#include <string>
#include <vector>

namespace {

std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class WolfBossComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_WOLF_BOSS_BODY, ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : WolfBossTest::wolfClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
};

} // namespace

TEST_F(WolfBossComponentsTest, each_component_makes_a_new_wolf_with_its_aliases) {
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(component("WolfBoss_com",
                          "data-p-alias=\"wolfBoss1\" data-p-attackDir=\"-1\" data-p-targetAlias=\"door9\" "
                          "data-p-targetTrigger=\"trigger9\"",
                          300, 1500) +
                    component("WolfBoss_com", "data-p-alias=\"wolfBoss2\"", 700, 1500),
                3072);
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);

    const std::vector<EnemyWolfBoss*> wolves = alive<EnemyWolfBoss>(world->objectsGroup);
    ASSERT_EQ(wolves.size(), 2u);
    EnemyWolfBoss* first = wolves[0];
    EnemyWolfBoss* second = wolves[1];
    EXPECT_DOUBLE_EQ(first->x, 3072 + 300);
    EXPECT_EQ(first->scale.x, 1) << "facing left";
    EXPECT_EQ(first->alias(), "wolfBoss1");
    EXPECT_DOUBLE_EQ(first->attackDir, -1);
    EXPECT_EQ(first->targetAlias, "door9");
    EXPECT_EQ(first->targetTrigger, "trigger9");
    EXPECT_DOUBLE_EQ(second->attackDir, 1) << "unset: 1";
    EXPECT_EQ(second->targetAlias, "null");
    EXPECT_EQ(second->targetTrigger, "null");
    EXPECT_DOUBLE_EQ(first->health, 40) << "the level's difficulty is not applied";

    world->objects->callAction("wolfBoss1");
    EXPECT_TRUE(first->isAlert());
    EXPECT_EQ(first->dir(), -1);
    EXPECT_FALSE(second->isAlert()) << "the other wolf sleeps on";
}
