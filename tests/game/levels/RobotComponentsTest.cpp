// The robots' components of a layout: each makes its robot facing left at its centre with the
// alias, the attack direction and the patrol range (plus the section offset); the pick robot
// reads its tool drop and death target, which the spade robot never takes.
#include "LevelBuilderFixture.h"

#include "../objects/RobobotBossFixture.h"
#include "../objects/RobotFixture.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/EnemyDriver.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyMinner.h"
#include "game/objects/EnemyRobobotBoss.h"

#include <string>
#include <vector>

namespace {

std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    // The rectangle is 48 wide and high, so half of that is taken off to put its centre at the
    // given point: a centre of (300, 1500) gives a corner at (276, 1476).
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class RobotComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the entries below are added on top of what it
        // prepares.
        LevelBuilderTest::SetUp();
        // Each key serves as its own model value, which is enough for a lookup by that key to find
        // something.
        for (const char* key : {ModelCollection::ENEMY_ROBOT_BODY, ModelCollection::ENEMY_ROBOT_RAGDOLL,
                                ModelCollection::ENEMY_PROFESSOR_BODY, ModelCollection::ENEMY_PROFESSOR_RAGDOLL,
                                ModelCollection::ENEMY_DRIVER_BODY})
            models.add(key, key);
        // The clip names and frame counts come from the robots' own fixture, so both sets of tests
        // work with the same clips.
        for (const auto& [key, frames] : RobotTest::robotClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        for (const char* key : {ModelCollection::ENEMY_ROBOBOT_BOSS_BODY, ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : RobobotBossTest::bossClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
};

} // namespace

TEST_F(RobotComponentsTest, each_robot_kind_makes_its_robot_with_the_creators_fields) {
    // Written once because the pick robot and the gun robot take the same patrol range. The
    // numbers are relative to the section.
    const std::string limits =
        "data-p-enableLimit=\"true\" data-p-lowerLimit=\"50\" data-p-upperLimit=\"400\"";
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(
        component("RobotPick_com",
                  "data-p-alias=\"p1\" data-p-attackDir=\"-1\" data-p-allowDropWeapon=\"false\" "
                  "data-p-targetAlias=\"door7\" " +
                      limits,
                  300, 1500) +
            component("RobotPick_com", "", 400, 1500) +
            component("RobotSpade_com",
                      "data-p-alias=\"s1\" data-p-allowDropWeapon=\"false\" data-p-targetAlias=\"door7\"",
                      500, 1500) +
            component("RobotGun_com", "data-p-alias=\"g1\" data-p-attackDir=\"-1\" " + limits, 600, 1500),
        3072);
    // The scroll is the section offset with its sign reversed, and it is set before load() so that
    // the level is loaded with the view at the section being tested.
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);

    const std::vector<EnemyRobot*> robots = alive<EnemyRobot>(world->objectsGroup);
    // The gun robot is not counted here; it is collected by its own type below. The three follow
    // the markup: two pick robots, then the spade robot.
    ASSERT_EQ(robots.size(), 3u);
    const EnemyRobot* pick = robots[0];
    EXPECT_EQ(pick->variety, EnemyRobot::PICK);
    EXPECT_DOUBLE_EQ(pick->x, 3072 + 300);
    EXPECT_EQ(pick->scale.x, 1) << "facing left";
    EXPECT_EQ(pick->alias(), "p1");
    EXPECT_DOUBLE_EQ(pick->attackDir, -1);
    EXPECT_TRUE(pick->enableLimit);
    // The limits move with the section just as the position does: 50 in the layout becomes 3122
    // and 400 becomes 3472.
    EXPECT_DOUBLE_EQ(pick->lowerLimit, 3072 + 50);
    EXPECT_DOUBLE_EQ(pick->upperLimit, 3072 + 400);
    EXPECT_FALSE(pick->allowDropWeapon);
    EXPECT_EQ(pick->targetAlias, "door7");
    EXPECT_TRUE(robots[1]->allowDropWeapon) << "unset: true";
    // An unset alias is the text "null", not an empty string.
    EXPECT_EQ(robots[1]->targetAlias, "null");
    const EnemyRobot* spade = robots[2];
    EXPECT_EQ(spade->variety, EnemyRobot::SPADE);
    // The layout gives this robot "false" and "door7", the same values the first pick robot obeys.
    // The two checks therefore show that the parameters are ignored, not that they are missing.
    EXPECT_TRUE(spade->allowDropWeapon) << "a spade robot always may drop its tool";
    EXPECT_EQ(spade->targetAlias, "null");

    const std::vector<EnemyRobotShooter*> guns = alive<EnemyRobotShooter>(world->objectsGroup);
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_EQ(guns[0]->alias(), "g1");
    EXPECT_DOUBLE_EQ(guns[0]->attackDir, -1);
    EXPECT_DOUBLE_EQ(guns[0]->upperLimit, 3072 + 400);
}

TEST_F(RobotComponentsTest, bystanders_face_the_instances_scale_and_the_armed_professor_faces_right) {
    FixtureLevel& l = makeLevel(72, 14);
    // The matrix maps x to 600 - x, so the centre at 300 stays at 300 and the driver is only
    // mirrored in place.
    l.addLayout(component("Driver_com", "data-p-alias=\"driver\" transform=\"matrix(-1 0 0 1 600 0)\"", 300, 1500) +
                    component("Minner_com", "data-p-alias=\"miner\"", 400, 1500) +
                    component("ProfessorEvil_com", "data-p-alias=\"prof\" data-p-allowAttack=\"false\"", 500, 1500));
    VorG::scroll.setPoint(0, -1200);
    l.load(false);
    const std::vector<EnemyDriver*> drivers = alive<EnemyDriver>(world->objectsGroup);
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_EQ(drivers[0]->alias(), "driver");
    EXPECT_EQ(drivers[0]->scale.x, -1) << "mirrored in the layout";
    const std::vector<EnemyMinner*> miners = alive<EnemyMinner>(world->objectsGroup);
    ASSERT_EQ(miners.size(), 1u);
    // Without a transform the miner keeps a scale of 1.
    EXPECT_EQ(miners[0]->scale.x, 1);
    const std::vector<EnemyEvilProfessor*> profs = alive<EnemyEvilProfessor>(world->objectsGroup);
    ASSERT_EQ(profs.size(), 1u);
    // The professor has no transform either, so his -1 comes from his kind and not from the
    // layout.
    EXPECT_EQ(profs[0]->scale.x, -1);
    EXPECT_EQ(profs[0]->alias(), "prof");
    EXPECT_FALSE(profs[0]->allowAttack);
}

TEST_F(RobotComponentsTest, the_robot_boss_faces_right_with_its_aliases_and_bar_setting_and_safe_defaults) {
    FixtureLevel& l = makeLevel(72, 14);
    // The first boss sets each parameter to something other than its default; the second sets
    // none, which makes it the check on the defaults.
    l.addLayout(component("Robobot_com",
                          "data-p-alias=\"robobot1\" data-p-attackDir=\"-1\" data-p-targetAlias=\"s13_end\" "
                          "data-p-enemyRespawn1=\"spawn1\" data-p-enemyRespawn2=\"spawn2\" "
                          "data-p-showHealthBar=\"false\"",
                          300, 1500) +
                    component("Robobot_com", "", 900, 1500),
                3072);
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);
    const std::vector<EnemyRobobotBoss*> bosses = alive<EnemyRobobotBoss>(world->objectsGroup);
    ASSERT_EQ(bosses.size(), 2u);
    const EnemyRobobotBoss* b = bosses[0];
    EXPECT_DOUBLE_EQ(b->x, 3072 + 300);
    // No transform is given, so the mirror is the boss's own. The robots of the first test start
    // at a scale of 1 instead.
    EXPECT_EQ(b->scale.x, -1) << "facing right";
    EXPECT_EQ(b->alias(), "robobot1");
    EXPECT_DOUBLE_EQ(b->attackDir, -1);
    EXPECT_EQ(b->targetAlias, "s13_end");
    EXPECT_EQ(b->enemyRespawn1, "spawn1");
    EXPECT_EQ(b->enemyRespawn2, "spawn2");
    EXPECT_FALSE(b->showHealthBar());
    const EnemyRobobotBoss* plain = bosses[1];
    EXPECT_EQ(plain->alias(), "null");
    // An unset direction is 1, while unset aliases are the text "null", including both respawn
    // points.
    EXPECT_DOUBLE_EQ(plain->attackDir, 1);
    EXPECT_EQ(plain->targetAlias, "null");
    EXPECT_EQ(plain->enemyRespawn1, "null");
    EXPECT_EQ(plain->enemyRespawn2, "null");
    EXPECT_TRUE(plain->showHealthBar()) << "unset: shown";
}
