// The lying bomb: its fuse, the shot that cuts the fuse and silences every alarm, and the
// bomb blast that pushes what lies in reach and lets each object take its own damage.
#include "CreatureFixture.h"

#include "game/core/Kind.h"
#include "game/objects/ZombieBomb.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A body of one or two boxes that remembers every blast it hears and takes none itself.
class Target : public BasicObject {
public:
    struct Heard {
        BasicObject* source;
        VorPoint push, point;
    };
    std::vector<Heard> heard;
    bool takes = false; // answers true: the blast gives no push

    Target(double px, double py, int boxes) {
        std::vector<std::shared_ptr<VorShape>> list;
        for (int i = 0; i < boxes; ++i) {
            auto s = std::make_shared<VorShape>();
            s->setKind(VorShape::ORIENTED_BOX);
            s->setWidth(10);
            s->setHeight(10);
            s->setOffset(VorPoint(0, i * 40));
            s->setDensity(1);
            list.push_back(s);
        }
        setShapes(list);
        setCanSleep(false);
        setPosition(px, py);
        create();
    }
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer) override {
        EXPECT_FALSE(byPlayer);
        heard.push_back({source, impulse, point});
        return takes;
    }
};

class ZombieBombTest : public CreatureTest {
public:
    std::unique_ptr<Target> target(double px, double py, int boxes = 1) {
        auto t = std::make_unique<Target>(px, py, boxes);
        return t;
    }
    ZombieBomb* bombAt(double px, double py) {
        ZombieBomb* b = ZombieBomb::make(px, py);
        world->objectsGroup.add(b);
        return b;
    }
    bool alarmSounding() const {
        return sound->isPlaying("bomb_alarm");
    }
};

} // namespace

TEST_F(ZombieBombTest, the_fuse_burns_three_and_a_half_seconds_then_the_bomb_blows_and_is_gone) {
    floorAt(100);
    ZombieBomb* bomb = bombAt(0, 80);
    EXPECT_EQ(bomb->damage, ZombieBomb::DAMAGE);
    EXPECT_EQ(bomb->group, 0u);
    EXPECT_EQ(plays("bomb_alarm"), 1);
    // 3.5 s at 35 frames a second and a time scale of 0.5: 122.5 frames.
    frame(122);
    EXPECT_TRUE(bomb->exists);
    EXPECT_EQ(plays("explosion_bomb"), 0);
    frame(2);
    EXPECT_FALSE(bomb->exists);
    EXPECT_EQ(plays("explosion_bomb"), 1);

    // Blows and blasts only push it.
    ZombieBomb* again = bombAt(0, 80);
    EXPECT_EQ(again, bomb); // from the pool
    EXPECT_FALSE(again->blow(VorPoint(10, 0), VorPoint(0, 80), 5, true));
    frame();
    EXPECT_GT(again->delay(), 3);
}

TEST_F(ZombieBombTest, one_bullet_cuts_its_own_fuse_and_silences_every_alarm) {
    floorAt(100);
    ZombieBomb* shot = bombAt(0, 80);
    ZombieBomb* other = bombAt(600, 80);
    frame(10);
    ASSERT_TRUE(alarmSounding());
    shot->bulletCollision(nullptr, VorPoint(0, 80));
    EXPECT_EQ(shot->delay(), 0);
    EXPECT_FALSE(alarmSounding());
    EXPECT_GT(other->delay(), 3);
    frame();
    EXPECT_FALSE(shot->exists);
    EXPECT_TRUE(other->exists);
    EXPECT_GT(other->delay(), 3);
}

TEST_F(ZombieBombTest, the_blast_pushes_away_from_the_bomb_by_the_distance_and_asks_each_shape) {
    ZombieBomb* bomb = bombAt(0, 0);
    frame(); // bodies in the world
    struct Case {
        double x, y;
        int boxes;
        bool takes;
        double push; // each component, in pixel units
        int heard;
    };
    // Within a metre counts as a metre; at 3 m a third; beyond reach nothing.
    const std::vector<Case> cases = {
        {20, -3, 1, false, 2 * 30.0, 1},
        {-(3 * 30 + 7.5 + 5), 20, 1, false, 2 * 30.0 / 3, 1},
        {-20, -60, 2, true, 2 * 30.0, 2},
        {400, 0, 1, false, 0, 0},
    };
    std::vector<std::unique_ptr<Target>> targets;
    for (const Case& c : cases) {
        targets.push_back(target(c.x, c.y, c.boxes));
        targets.back()->takes = c.takes;
    }
    frame();
    for (auto& t : targets)
        t->setVelocity(VorPoint(0, 0));
    VorG::physics->setGravity(VorPoint(0, 0));
    ZombieBomb::blast(bomb, ZombieBomb::POWER, bomb);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        Target& t = *targets[i];
        ASSERT_EQ(int(t.heard.size()), c.heard);
        if (!c.heard) continue;
        const VorPoint& p = t.heard[0].push;
        EXPECT_EQ(t.heard[0].source, bomb);
        EXPECT_NEAR(std::abs(p.x), c.push, 1.0);
        EXPECT_NEAR(std::abs(p.x), std::abs(p.y), 1e-9); // always diagonal
        EXPECT_EQ(p.x > 0, c.x > 0);                    // away from the bomb
    }
    // A target that takes the blast itself is not pushed; the others are.
    VorG::physics->update();
    EXPECT_NE(targets[0]->getVelocity().x, 0);
    EXPECT_NEAR(targets[2]->getVelocity().x, 0, 1e-9);
    EXPECT_NEAR(targets[3]->getVelocity().x, 0, 1e-9);
}
