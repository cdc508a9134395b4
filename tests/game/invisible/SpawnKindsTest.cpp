// The spawn table makes the creature of each kind word, alerted when asked.
#include "../objects/ShooterFixture.h"

#include "game/invisible/EnemyRespawnPoint.h"
#include "game/invisible/SpawnKinds.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderShooter.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"

#include <string>
#include <typeinfo>

namespace {

using SpawnKindsTest = ShooterTest;

// Wraps the row's real maker to catch the creature it returns, then runs the point for a series of
// one. An unknown word such as "wolf" gives the plain zombie, just as the empty word does.
TEST_F(SpawnKindsTest, ASpawnPointMakesTheCreatureOfItsWordAlertedAndFacingItsWay) {
    floorAt(400);
    struct Case {
        const char* kind;
        const std::type_info& type;
        double dy;
        bool helmet;
        // -1 means that the variety is not checked.
        int32_t variety;
    } cases[] = {{"", typeid(EnemyZombie), 0, false, -1},
                 {"wolf", typeid(EnemyZombie), 0, false, -1},
                 {"zombieArmor", typeid(EnemyZombie), 0, true, -1},
                 {"zombieBomb", typeid(EnemyZombieBomb), 0, false, -1},
                 {"zombieHulk", typeid(EnemyHulk), 0, false, -1},
                 {"skeletonHelmet", typeid(EnemySkeleton), 10, false, int32_t(EnemySkeleton::HELMET)},
                 {"skeletonArmored", typeid(EnemySkeleton), 10, false, int32_t(EnemySkeleton::ARMORED)},
                 {"mutant", typeid(EnemyMutant), 0, false, -1},
                 {"spider", typeid(EnemySpider), 0, false, -1},
                 {"spiderShooter", typeid(EnemySpiderShooter), 0, false, -1},
                 {"spiderMini", typeid(EnemySpiderMini), 0, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EnemyRespawnPoint point(300, 340);
        point.kind = c.kind;
        point.quantity = 1;
        point.enableAlert = true;
        point.dir = -1;
        BasicEnemy* made = nullptr;
        SpawnKinds::Row& row = SpawnKinds::find(c.kind);
        const SpawnKinds::Maker real = row.make;
        // Checked before the row is changed, because a failed assertion leaves the test at once.
        ASSERT_TRUE(real);
        row.make = [&](double x, double y, int32_t dir) {
            made = real(x, y, dir);
            // Skeletons get 10 added to the point's y: 340 becomes 350.
            EXPECT_EQ(y, 340 + c.dy);
            return made;
        };
        point.action();
        frame(2);
        // row refers to the shared table and the wrapper captures locals by reference. It is taken
        // out before the next assertion, which could end the test and leave it there.
        row.make = real;
        ASSERT_NE(made, nullptr);
        // typeid looks at the object, not the pointer's type, so a derived class would not pass
        // for its parent.
        EXPECT_EQ(typeid(*made), c.type);
        EXPECT_TRUE(made->exists);
        EXPECT_TRUE(made->isAlert());
        EXPECT_EQ(made->attackDir, -1);
        // The cast is null for other creatures, so only zombies are asked about a helmet, and the
        // plain ones must have none.
        if (auto* z = dynamic_cast<EnemyZombie*>(made)) {
            EXPECT_EQ(z->helmet() != nullptr, c.helmet);
        }
        if (c.variety >= 0) {
            EXPECT_EQ(int32_t(made->variety), c.variety);
        }
        made->kill();
        // The point is a local that ends with this pass, so it is killed first.
        point.kill();
    }
}

} // namespace
