// The enemy foot wheel (its ground and wall counts by the angle of a contact, dust, hits
// handed on) and the corpses lying in a level (their boxes, health, and bursting).
#include "../ai/EnemyFixture.h"

#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectExplosion.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Corpse.h"
#include "game/objects/EnemyWheel.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorShape.h"

#include <cmath>
#include <string>
#include <vector>

using doubles::TestCreature;

namespace {

// Hands made-up contacts and bullet hits straight to wheels and corpses, then reads their
// counters, dust and flags, so many checks need no physics step. touch() turns an angle into a
// contact point 9 pixels from the wheel's centre, and the two counting helpers search the effect
// layers for what a landing or a burst left behind. A corpse is marked dead by the hit itself but
// leaves the level at the next frame, so those tests look both before and after frame().
class EnemyWheelTest : public EnemyBaseTest {
protected:
    // A contact of the wheel with `other` at the point from which the wheel's centre lies at
    // `angle` degrees (clockwise on screen from +x; 270: the centre straight above).
    VorContact touch(EnemyWheel* w, VorBody* other, double angle) {
        // Screen y grows downward and the offset is subtracted: at 270 the sine is -1, so the
        // point lies at w->y + 9, under the wheel; at 0 it lies at w->x - 9, on its left.
        const double a = angle * M_PI / 180;
        VorContact c;
        c.collider = w;
        c.collidee = other;
        c.position.setPoint(w->x - 9 * std::cos(a), w->y - 9 * std::sin(a));
        return c;
    }
    int particles(const char* kind) {
        int n = 0;
        // Summed over the layers, so the count does not depend on which of them a puff is drawn
        // in.
        for (uint32_t layer : {Universe::LAYER_SORTED, Universe::LAYER_EFFECTS, Universe::LAYER_BG_EFFECTS})
            for (EffectAnimParticle* p : living<EffectAnimParticle>(layer))
                n += p->currentAnimationName() == kind;
        return n;
    }
    int rockBursts() {
        int n = 0;
        for (uint32_t layer : {Universe::LAYER_EFFECTS, Universe::LAYER_FRONT_EFFECTS, Universe::LAYER_BG_EFFECTS})
            for (EffectExplosion* e : living<EffectExplosion>(layer))
                n += e->currentAnimationName() == EffectExplosion::ROCK;
        return n;
    }
};

TEST_F(EnemyWheelTest, ContactsCountAsGroundFrom190To350DegreesAndLevelGroundBesideItAsAWall) {
    struct Case {
        double angle;
        int ground, walls;
        uint32_t side;
    };
    // Both ends of the ground range are included: 190 and 350 count, 189 and 351 do not. At 180
    // the point is at w->x + 9, yet LEFT is expected: the side follows where the other body lies
    // (x 300 against 400), not the point.
    const Case cases[] = {
        {270, 1, 0, EnemyWheel::NONE}, {190, 1, 0, EnemyWheel::NONE}, {350, 1, 0, EnemyWheel::NONE},
        {189, 0, 1, EnemyWheel::LEFT}, {351, 0, 1, EnemyWheel::LEFT}, {0, 0, 1, EnemyWheel::LEFT},
        {180, 0, 1, EnemyWheel::LEFT}, {90, 0, 1, EnemyWheel::LEFT},
    };
    TestCreature* c = creature(400);
    EnemyWheel* w = c->wheel;
    w->disableDust();
    Ground* wall = Ground::make(Ground::RECT, 300, 400, 20, 200); // left of the wheel
    for (const Case& k : cases) {
        // The counters add up from call to call, so each case starts from zero before the same
        // contact is given with counting off and then on.
        w->numContacts = w->wallContacts = 0;
        w->wallPosition = EnemyWheel::NONE;
        w->allowContacts = false;
        w->addContact(touch(w, wall, k.angle));
        EXPECT_EQ(w->numContacts + w->wallContacts, 0) << k.angle << ": counting is off";
        w->allowContacts = true;
        w->addContact(touch(w, wall, k.angle));
        EXPECT_EQ(w->numContacts, k.ground) << k.angle;
        EXPECT_EQ(w->wallContacts, k.walls) << k.angle;
        EXPECT_EQ(w->wallPosition, k.side) << k.angle;
    }
    Ground* right = Ground::make(Ground::RECT, 500, 400, 20, 200);
    w->addContact(touch(w, right, 180));
    EXPECT_EQ(w->wallPosition, EnemyWheel::RIGHT);
    BoxProp* crate = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 380, c->wheel->y);
    // The wall contacts from above are still counted, so the crate is checked against this number
    // and not against zero.
    const int walls = w->wallContacts;
    w->addContact(touch(w, crate, 0));
    EXPECT_EQ(w->wallContacts, walls) << "only level ground makes a wall";
}

TEST_F(EnemyWheelTest, AWheelStandingOnGroundCountsItAtEveryPhysicsStep) {
    TestCreature* c = creature(400);
    c->wheel->allowContacts = true;
    frame(10);
    // Drops what was counted while the wheel settled, so that the next three frames stand alone.
    c->wheel->numContacts = 0;
    frame(3);
    EXPECT_GE(c->wheel->numContacts, 3);
    EXPECT_EQ(c->wheel->wallContacts, 0);
}

TEST_F(EnemyWheelTest, ALandingRaisesTwoPuffsOnceASecondAndRollingRaisesSmallDust) {
    TestCreature* c = creature(400);
    EnemyWheel* w = c->wheel;
    // The clock is set by hand and no frame runs in this test, so earlier puffs stay in the later
    // counts.
    world->elapsedTime = 5;
    w->setVelocity(VorPoint(0, 80));
    w->addContact(touch(w, ground, 270));
    EXPECT_EQ(particles(EffectAnimParticle::DUST1), 1);
    EXPECT_EQ(particles(EffectAnimParticle::DUST2), 1);
    world->elapsedTime = 5.5;
    w->addContact(touch(w, ground, 270));
    EXPECT_EQ(particles(EffectAnimParticle::DUST1), 1) << "not twice within a second";
    w->setVelocity(VorPoint(60, 0));
    // 1.2 s after the first puffs, so the pause is over. Which of the three small pictures appears
    // is left open, hence the sum.
    world->elapsedTime = 6.2;
    w->addContact(touch(w, ground, 270));
    const int small = particles(EffectAnimParticle::DUST_SMALL1) + particles(EffectAnimParticle::DUST_SMALL2) +
                      particles(EffectAnimParticle::DUST_SMALL3);
    EXPECT_EQ(small, 1);
    BoxProp* crate = prop(Kind::BOX_SMALL, Kind::GROUP_BREAKABLE, 380, w->y);
    // Four seconds after the first puffs and falling at 80 again, so the pause cannot be what
    // keeps the count at 1.
    world->elapsedTime = 9;
    w->setVelocity(VorPoint(0, 80));
    w->addContact(touch(w, crate, 270));
    EXPECT_EQ(particles(EffectAnimParticle::DUST1), 1) << "dust only on level ground";
}

TEST_F(EnemyWheelTest, CorpseBoxesFollowTheirVariety) {
    struct Row {
        uint32_t variety;
        double w, h;
    };
    // Varieties 0 and 7 lie outside the known six: they get the 5 by 5 box, and their frame is
    // clamped to 1 and 6.
    for (const Row& r : {Row{1, 16, 16}, Row{2, 16, 24}, Row{3, 6, 24}, Row{4, 6, 20}, Row{5, 6, 16},
                         Row{6, 6, 16}, Row{0, 5, 5}, Row{7, 5, 5}}) {
        Corpse* body = Corpse::make(r.variety, 300, 300, 0);
        ASSERT_EQ(body->shapes().size(), 1u);
        EXPECT_EQ(body->shapes()[0]->width(), r.w) << r.variety;
        EXPECT_EQ(body->shapes()[0]->height(), r.h) << r.variety;
        EXPECT_EQ(body->currentFrame, std::max<uint32_t>(1, std::min<uint32_t>(r.variety, 6))) << r.variety;
        body->kill();
    }
}

TEST_F(EnemyWheelTest, AShotDownCorpseBurstsIntoRockDustAndComesBackWithFullHealth) {
    Corpse* body = Corpse::make(2, 300, GROUND_TOP - 12, 0);
    BasicBullet bullet;
    // One hit of 0.6 leaves the corpse alive, the second brings the total to 1.2 and kills it.
    bullet.damage = 0.6;
    bullet.speed.setPoint(400, 0);
    body->bulletCollision(&bullet, VorPoint(300, 480));
    EXPECT_FALSE(body->dead);
    body->bulletCollision(&bullet, VorPoint(300, 480));
    EXPECT_TRUE(body->dead);
    EXPECT_EQ(body->hitForce().x, 400);
    const int bursts = rockBursts();
    frame();
    EXPECT_FALSE(body->exists);
    EXPECT_EQ(rockBursts(), bursts + 1);
    Corpse* again = Corpse::make(3, 300, GROUND_TOP - 12, 0);
    ASSERT_EQ(again, body) << "the pool's corpse";
    EXPECT_EQ(world->objectsGroup.members.back(), again) << "drawn after the objects already there";
    // A single 0.6 would kill it at once if the damage of its former life were still counted.
    again->bulletCollision(&bullet, VorPoint(300, 480));
    EXPECT_FALSE(again->dead);
}

TEST_F(EnemyWheelTest, ACorpseRunOverByACarFasterThan200BurstsAtItsNextUpdate) {
    Corpse* body = Corpse::make(1, 300, GROUND_TOP - 8, 0);
    BoxProp* car = prop(Kind::CAR, Kind::GROUP_BREAKABLE, 330, GROUND_TOP - 20, 40, 20, true);
    VorContact c;
    c.collider = car;
    c.collidee = body;
    c.position.setPoint(310, GROUND_TOP - 8);
    // The contact's own velocity is what counts here: 150 is below the limit of 200 and 250 above
    // it. The car itself never moves between the two calls.
    c.velocity.setPoint(150, 0);
    body->addContact(c);
    EXPECT_FALSE(body->dead);
    c.velocity.setPoint(250, 0);
    body->addContact(c);
    EXPECT_TRUE(body->dead);
    frame();
    EXPECT_FALSE(body->exists);
}

} // namespace
