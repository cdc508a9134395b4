// The mutant's, the spiders' and the barnacle's components of a layout: each makes its
// creature at its centre with the alias, the patrol range (plus the section offset), the
// attack direction where its kind has one, the mutant's hold on fire, and nothing for the
// barnacle.
#include "LevelBuilderFixture.h"

#include "../objects/ShooterFixture.h"
#include "game/objects/EnemyBarnacle.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderShooter.h"

#include <string>
#include <vector>

namespace {

std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    // The given point is the centre, so 24, half the side, is taken off both coordinates: 800
    // across becomes 776.
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class ShooterComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_SPIDER_BODY,
                                ModelCollection::ENEMY_SPIDER_MINI_BODY, ModelCollection::ENEMY_BARNACLE_BODY})
            models.add(key, key);
        // Clip names and frame counts are borrowed from the shooters' own fixture, which keeps the
        // two in step.
        for (const auto& [key, frames] : ShooterTest::shooterClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
    template <class T> std::vector<T*> creatures(VorGroup& g) { return alive<T>(g); }
};

} // namespace

TEST_F(ShooterComponentsTest, each_kind_makes_its_creature_with_the_creators_fields) {
    const std::string limits = "data-p-enableLimit=\"true\" data-p-lowerLimit=\"100\" data-p-upperLimit=\"600\"";
    FixtureLevel& l = makeLevel(72, 14);
    // The two mutants split the work: the first carries the alias, the fire setting and the
    // limits, the second only an attack direction, so that its other fields show the defaults.
    l.addLayout(component("Mutant_com", "data-p-alias=\"m1\" data-p-allowAttack=\"false\" " + limits, 300, 1500) +
                    component("Mutant_com", "data-p-attackDir=\"-1\"", 400, 1500) +
                    component("Spider_com", "data-p-alias=\"sp\" data-p-attackDir=\"-1\"", 500, 1500) +
                    component("SpiderShooter_com", "data-p-attackDir=\"-1\" " + limits, 600, 1500) +
                    component("SpiderMini_com", "data-p-alias=\"mini\"", 700, 1500) +
                    component("Barnacle_com", "data-p-alias=\"b1\"", 800, 1400),
                6144);
    // Set before load(), and equal to the section offset with its sign reversed, to bring the view
    // to this section.
    VorG::scroll.setPoint(-6144, -1200);
    l.load(false);

    const std::vector<EnemyMutant*> mutants = creatures<EnemyMutant>(world->objectsGroup);
    ASSERT_EQ(mutants.size(), 2u);
    EXPECT_DOUBLE_EQ(mutants[0]->x, 6144 + 300);
    EXPECT_EQ(mutants[0]->alias(), "m1");
    EXPECT_FALSE(mutants[0]->allowAttack);
    EXPECT_TRUE(mutants[0]->enableLimit);
    EXPECT_DOUBLE_EQ(mutants[0]->lowerLimit, 6144 + 100);
    EXPECT_DOUBLE_EQ(mutants[0]->upperLimit, 6144 + 600);
    EXPECT_TRUE(mutants[1]->allowAttack) << "fire is allowed when the instance says nothing";
    EXPECT_DOUBLE_EQ(mutants[1]->attackDir, -1);

    const std::vector<EnemySpider*> spiders = creatures<EnemySpider>(world->objectsGroup);
    // One spider only: the shooter and the mini spider in the same group are not counted as
    // EnemySpider.
    ASSERT_EQ(spiders.size(), 1u);
    EXPECT_EQ(spiders[0]->alias(), "sp");
    EXPECT_DOUBLE_EQ(spiders[0]->attackDir, -1);
    const std::vector<EnemySpiderShooter*> shooters = creatures<EnemySpiderShooter>(world->objectsGroup);
    ASSERT_EQ(shooters.size(), 1u);
    // The layout does give this one -1, so a value of 1 shows that the parameter is ignored. Its
    // limits are still read: 100 becomes 6244.
    EXPECT_DOUBLE_EQ(shooters[0]->attackDir, 1) << "the shooter takes no attack direction";
    EXPECT_DOUBLE_EQ(shooters[0]->lowerLimit, 6144 + 100);
    ASSERT_EQ(creatures<EnemySpiderMini>(world->objectsGroup).size(), 1u);
    EXPECT_EQ(creatures<EnemySpiderMini>(world->objectsGroup)[0]->alias(), "mini");

    // The barnacle is looked up in fgObjectsGroup, unlike the other creatures, which are in
    // objectsGroup.
    const std::vector<EnemyBarnacle*> barnacles = creatures<EnemyBarnacle>(world->fgObjectsGroup);
    ASSERT_EQ(barnacles.size(), 1u);
    EXPECT_DOUBLE_EQ(barnacles[0]->x, 6144 + 800);
    // The layout names it "b1", yet the alias keeps its default text.
    EXPECT_EQ(barnacles[0]->alias(), "null") << "the barnacle's alias is never applied";
}
