// The creature components of a layout: each makes its creature, facing left, at its centre,
// with the alias, the patrol range (plus the section offset) and, where the kind has one, the
// direction its alias call turns it to.
#include "LevelBuilderFixture.h"

#include "../objects/CreatureFixture.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"

#include <string>
#include <vector>

namespace {

// A component box 48 wide and 96 high, given by its centre: 300, 1500 becomes x 276 and y 1452.
// The tests can then compare a creature's position with the same numbers.
std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 48) + "\" width=\"48\" height=\"96\"/>";
}

// Supplies just the bodies and clips the creatures here need, so the components can be built
// without the game's real assets.
class CreatureComponentsTest : public LevelBuilderTest {
protected:
    // The base set-up creates the models and the cache that these loops fill. The frame counts
    // come from the creature tests' table, so both suites play clips of the same length.
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_ZOMBIE_BODY, ModelCollection::ENEMY_ZOMBIE_BOMB_BODY,
                                ModelCollection::ENEMY_HULK_BODY, ModelCollection::ENEMY_SKELETON_BODY})
            models.add(key, key);
        for (const auto& [key, frames] : CreatureTest::creatureClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
    template <class T> std::vector<T*> creatures() { return alive<T>(world->objectsGroup); }
};

} // namespace

// All eight components lie in one row of a section at 6144, and the scroll puts the first window
// over them, so the load itself builds their cells.
TEST_F(CreatureComponentsTest, each_creature_kind_makes_its_creature_with_the_creators_fields) {
    const std::string limits = "data-p-enableLimit=\"true\" data-p-lowerLimit=\"100\" data-p-upperLimit=\"600\"";
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(component("Zombie_com", "data-p-alias=\"z1\" " + limits, 300, 1500) +
                    component("ZombieArmor_com", "data-p-alias=\"z2\" data-p-attackDir=\"-1\"", 400, 1500) +
                    component("ZombieBomb_com", "", 500, 1500) +
                    component("Hulk_com", "data-p-attackDir=\"-1\"", 600, 1500) +
                    component("SkeletonBasic_com", "", 700, 1500) +
                    component("SkeletonHelmet_com", "", 800, 1500) +
                    component("SkeletonSheild_com", "", 900, 1500) +
                    component("SkeletonArmored_com", "data-p-alias=\"s4\" data-p-attackDir=\"-1\"", 1000, 1500),
                6144);
    VorG::scroll.setPoint(-6144, -1200);
    l.load(false);

    // The list follows the order of building, which is expected to run from left to right: index 0
    // is the plain zombie at 300, index 1 the armoured one at 400.
    const std::vector<EnemyZombie*> zombies = creatures<EnemyZombie>();
    ASSERT_EQ(zombies.size(), 2u);
    EXPECT_DOUBLE_EQ(zombies[0]->x, 6144 + 300);
    EXPECT_EQ(zombies[0]->alias(), "z1");
    EXPECT_TRUE(zombies[0]->enableLimit);
    EXPECT_DOUBLE_EQ(zombies[0]->lowerLimit, 6144 + 100);
    EXPECT_DOUBLE_EQ(zombies[0]->upperLimit, 6144 + 600);
    // Both kinds make the same class; the helmet is what sets the armoured one apart.
    EXPECT_FALSE(zombies[0]->isHelmet());
    EXPECT_TRUE(zombies[1]->isHelmet());
    // The layout asks for -1, yet the value stays at 1. The hulk below, given the same parameter,
    // does take it.
    EXPECT_DOUBLE_EQ(zombies[1]->attackDir, 1); // the zombie takes no attack direction
    EXPECT_FALSE(zombies[1]->enableLimit);
    EXPECT_EQ(zombies[0]->scale.x, 1);

    EXPECT_EQ(creatures<EnemyZombieBomb>().size(), 1u);
    const std::vector<EnemyHulk*> hulks = creatures<EnemyHulk>();
    ASSERT_EQ(hulks.size(), 1u);
    EXPECT_DOUBLE_EQ(hulks[0]->attackDir, -1);

    // Collected in building order, so this one comparison proves the number of skeletons, their
    // varieties and their left-to-right sequence. It also makes the armoured one the last, which
    // the calls to back() rely on.
    std::vector<uint32_t> varieties;
    for (EnemySkeleton* s : creatures<EnemySkeleton>())
        varieties.push_back(s->variety);
    EXPECT_EQ(varieties, (std::vector<uint32_t>{EnemySkeleton::BASIC, EnemySkeleton::HELMET, EnemySkeleton::SHEILD,
                                                EnemySkeleton::ARMORED}));
    EXPECT_DOUBLE_EQ(creatures<EnemySkeleton>().back()->attackDir, -1);
    EXPECT_EQ(creatures<EnemySkeleton>().back()->alias(), "s4");
}
