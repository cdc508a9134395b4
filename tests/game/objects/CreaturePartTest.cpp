// The creatures' ragdolls: the pieces each factory builds, in which order it lists, draws and
// registers them, the joints and their strengths, the pool, the lone pieces, the head-shot
// burst, the torn joint's blood and the lit bomb in the bomb zombie's hand.
#include "CreatureFixture.h"
#include "SparkCount.h"

#include "game/controllers/BodyController.h"
#include "game/core/Kind.h"
#include "game/effects/EffectExplosion.h"
#include "game/effects/EffectSpark.h"
#include "game/objects/BarnaclePart.h"
#include "game/objects/HulkPart.h"
#include "game/objects/MutantPart.h"
#include "game/objects/SkeletonPart.h"
#include "game/objects/SpiderPart.h"
#include "game/objects/ThingWeapon.h"
#include "game/objects/ZombieBomb.h"
#include "game/objects/ZombieBombPart.h"
#include "game/objects/ZombiePart.h"
#include "game/helpers/InstanceCount.h"
#include "game/helpers/ShopData.h"
#include "vorrel/VorMathTestHook.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Turns a factory's list into its piece codes in the same order, so one vector comparison checks
// both which pieces were built and how they are listed.
std::vector<uint32_t> codes(const std::vector<BasicObject*>& list) {
    std::vector<uint32_t> out;
    for (BasicObject* o : list)
        out.push_back(o->variety);
    return out;
}

// Reads the world from the side a factory does not return. A factory hands back one list, while
// the objects group holds the drawing order and the body registry the registration order, and each
// of these can differ from the list or leave pieces out.
class CreaturePartTest : public CreatureTest {
public:
    // The codes of the pieces of class T in the objects group, in slot (drawing) order.
    template <class T> std::vector<uint32_t> drawn() const {
        // Dead pieces keep their slots in the group for reuse, so the order is taken from inWorld,
        // which passes over those that no longer exist.
        std::vector<uint32_t> out;
        for (T* p : inWorld<T>())
            out.push_back(p->variety);
        return out;
    }
    // The body registry in registration order. It can hold null entries, which are skipped, so the
    // result can be compared directly with a factory's list.
    std::vector<BasicObject*> registered() const {
        std::vector<BasicObject*> out;
        for (BasicObject* o : world->bodies->members)
            if (o) out.push_back(o);
        return out;
    }
    // Counts the existing sprites that play the given animation in the three effect layers, so a
    // test need not know in which layer an effect is put. Null slots and objects that are not
    // sprites fail the cast and add nothing.
    int effects(const std::string& animation) const {
        int n = 0;
        for (VorGroup* g : {&world->effectsGroup, &world->frontEffectsGroup, &world->bgEffects})
            for (VorObject* o : g->members)
                if (auto* s = dynamic_cast<VorSprite*>(o)) n += s->exists && s->currentAnimationName() == animation;
        return n;
    }
};

// One row of the ragdoll table. The functions drawn and strengths are stored as callables because
// the fixture's readers are templates on the piece class, and a loop over rows cannot name that
// class itself.
struct Family {
    const char* name;
    std::function<std::vector<BasicObject*>()> make;
    std::function<std::vector<uint32_t>(CreaturePartTest&)> drawn;
    std::function<std::vector<double>(CreaturePartTest&)> strengths;
    // The codes in the order of the returned list, which must also be the order of registration.
    std::vector<uint32_t> listed;
    std::vector<uint32_t> drawOrder;
    // Strengths in the order the joints were registered. A joint that was made but not registered
    // does not show up here, so the number can be smaller than the pieces suggest.
    std::vector<double> joints;
    // The order follows listed, not drawOrder. The frame can depend on the factory's first
    // argument: a zombie's body shows frame 3 for 2 and frame 1 for 0.
    std::vector<int32_t> frames; // of the listed pieces
};

} // namespace

// The skeleton has a test of its own, because its list can end in a pick-up that is not a piece
// and the outcome varies with the random seed. Here each factory gives one fixed result. For the
// helmeted zombie that is seven pieces and six joints, the one of strength 10 registered first,
// and without head and helmet five pieces and four joints of 50.
TEST_F(CreaturePartTest, each_family_builds_lists_draws_and_joins_its_pieces) {
    const std::vector<Family> families = {
        {"zombie with helmet", [] { return ZombiePart::make(2, 0, 0, 1, true); },
         [](CreaturePartTest& t) { return t.drawn<ZombiePart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<ZombiePart>(); },
         {ZombiePart::BODY, ZombiePart::HEAD, ZombiePart::RIGHT_HAND, ZombiePart::LEFT_HAND, ZombiePart::RIGHT_LEG,
          ZombiePart::LEFT_LEG, ZombiePart::HELMET},
         {ZombiePart::RIGHT_HAND, ZombiePart::BODY, ZombiePart::RIGHT_LEG, ZombiePart::LEFT_LEG, ZombiePart::HEAD,
          ZombiePart::HELMET, ZombiePart::LEFT_HAND},
         {10, 50, 50, 50, 50, 50},
         {3, 6, 18, 15, 9, 12, 21}},
        {"zombie shot in the head", [] { return ZombiePart::make(0, 0, 0, -1, false, true); },
         [](CreaturePartTest& t) { return t.drawn<ZombiePart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<ZombiePart>(); },
         {ZombiePart::BODY, ZombiePart::RIGHT_HAND, ZombiePart::LEFT_HAND, ZombiePart::RIGHT_LEG,
          ZombiePart::LEFT_LEG},
         {ZombiePart::RIGHT_HAND, ZombiePart::BODY, ZombiePart::RIGHT_LEG, ZombiePart::LEFT_LEG,
          ZombiePart::LEFT_HAND},
         {50, 50, 50, 50},
         {1, 16, 13, 7, 10}},
        {"giant zombie", [] { return HulkPart::make(0, 0, 0); },
         [](CreaturePartTest& t) { return t.drawn<HulkPart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<HulkPart>(); },
         {HulkPart::BODY, HulkPart::HEAD, HulkPart::RIGHT_HAND, HulkPart::RIGHT_BRUSH, HulkPart::LEFT_HAND,
          HulkPart::LEFT_BRUSH, HulkPart::RIGHT_LEG, HulkPart::LEFT_LEG},
         {HulkPart::RIGHT_BRUSH, HulkPart::RIGHT_HAND, HulkPart::BODY, HulkPart::RIGHT_LEG, HulkPart::LEFT_LEG,
          HulkPart::HEAD, HulkPart::LEFT_BRUSH, HulkPart::LEFT_HAND},
         {50, 50, 50, 50, 50, 70, 70},
         {1, 2, 7, 8, 5, 6, 3, 4}},
        {"mutant", [] { return MutantPart::make(1, 0, 0); },
         [](CreaturePartTest& t) { return t.drawn<MutantPart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<MutantPart>(); },
         {MutantPart::BODY, MutantPart::HEAD, MutantPart::RIGHT_HAND, MutantPart::LEFT_HAND, MutantPart::RIGHT_LEG,
          MutantPart::LEFT_LEG, MutantPart::WEAPON, MutantPart::BACKPACK},
         {MutantPart::RIGHT_HAND, MutantPart::BACKPACK, MutantPart::BODY, MutantPart::RIGHT_LEG, MutantPart::LEFT_LEG,
          MutantPart::HEAD, MutantPart::WEAPON, MutantPart::LEFT_HAND},
         {50, 50, 50, 50, 50, 50},
         {4, 2, 9, 7, 13, 11, 14, 5}},
        {"spider", [] { return SpiderPart::make(1, 0, 0); },
         [](CreaturePartTest& t) { return t.drawn<SpiderPart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<SpiderPart>(); },
         {SpiderPart::BODY, SpiderPart::FRONT_LEG_BG, SpiderPart::BACK_LEG_BG, SpiderPart::FRONT_LEG,
          SpiderPart::BACK_LEG, SpiderPart::BACK_HAND, SpiderPart::FRONT_HAND},
         {SpiderPart::FRONT_LEG_BG, SpiderPart::BACK_LEG_BG, SpiderPart::BACK_HAND, SpiderPart::BODY,
          SpiderPart::FRONT_HAND, SpiderPart::FRONT_LEG, SpiderPart::BACK_LEG},
         {30, 30, 30, 30, 30, 30},
         {4, 7, 8, 1, 2, 9, 6}},
        {"spider shooter", [] { return SpiderPart::make(2, 0, 0); },
         [](CreaturePartTest& t) { return t.drawn<SpiderPart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<SpiderPart>(); },
         {SpiderPart::BODY, SpiderPart::FRONT_LEG_BG, SpiderPart::BACK_LEG_BG, SpiderPart::FRONT_LEG,
          SpiderPart::BACK_LEG, SpiderPart::GUN},
         {SpiderPart::FRONT_LEG_BG, SpiderPart::BACK_LEG_BG, SpiderPart::BODY, SpiderPart::GUN, SpiderPart::FRONT_LEG,
          SpiderPart::BACK_LEG},
         {30, 30, 30, 30}, // the gun's joint is not registered
         {5, 7, 8, 1, 2, 10}},
        {"bomb zombie after its own blast", [] { return ZombieBombPart::make(1, 0, 0, 1, false); },
         [](CreaturePartTest& t) { return t.drawn<ZombieBombPart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<ZombieBombPart>(); },
         {ZombieBombPart::BODY, ZombieBombPart::RIGHT_HAND, ZombieBombPart::LEFT_HAND, ZombieBombPart::RIGHT_LEG,
          ZombieBombPart::LEFT_LEG},
         {ZombieBombPart::RIGHT_HAND, ZombieBombPart::BODY, ZombieBombPart::RIGHT_LEG, ZombieBombPart::LEFT_LEG,
          ZombieBombPart::LEFT_HAND},
         {50, 50, 50, 50},
         {2, 11, 14, 5, 8}},
        {"barnacle", [] { return BarnaclePart::make(0, 0); },
         [](CreaturePartTest& t) { return t.drawn<BarnaclePart>(); },
         [](CreaturePartTest& t) { return t.strengthsOf<BarnaclePart>(); },
         {BarnaclePart::LEFT_PIPE, BarnaclePart::BODY, BarnaclePart::RIGHT_PIPE, BarnaclePart::LEFT_PIN1,
          BarnaclePart::RIGHT_PIN1, BarnaclePart::LEFT_PIN2, BarnaclePart::RIGHT_PIN2},
         {BarnaclePart::LEFT_PIPE, BarnaclePart::BODY, BarnaclePart::LEFT_PIN1, BarnaclePart::RIGHT_PIN1,
          BarnaclePart::LEFT_PIN2, BarnaclePart::RIGHT_PIN2, BarnaclePart::RIGHT_PIPE},
         {150, 50, 50, 50, 50, 50, 50},
         {2, 1, 3, 4, 7, 5, 6}},
    };
    // Each family starts from an empty world and empty registries, because the checks below
    // compare the whole registry and not just the newest entries.
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        fresh();
        world->bodies->clear();
        world->joints->clear();
        const std::vector<BasicObject*> list = f.make();
        EXPECT_EQ(codes(list), f.listed);
        EXPECT_EQ(f.drawn(*this), f.drawOrder);
        EXPECT_EQ(f.strengths(*this), f.joints);
        // Compares pointers, so the registry must hold these very objects, in the order of the
        // list and with nothing else in between.
        EXPECT_EQ(registered(), list);
        std::vector<int32_t> frames;
        for (BasicObject* o : list) {
            frames.push_back(int32_t(o->currentFrame));
            EXPECT_EQ(o->group, Kind::GROUP_ENEMY_PART);
            EXPECT_TRUE(o->exists);
            // The cast is unchecked, so every listed object has to be a BasicPart. A family whose
            // list also held some other kind of object could not go through this loop.
            EXPECT_EQ(static_cast<BasicPart*>(o)->lifeTime() >= BasicPart::LIFE_TIME, true);
        }
        EXPECT_EQ(frames, f.frames);
    }
}

// Follows pieces through reuse, through the limit of the body registry, and then a piece made
// alone. The instance count is compared with its own earlier value and not with a fixed number, so
// pieces built before do not matter.
TEST_F(CreaturePartTest, the_pool_rebuilds_dead_pieces_in_place_and_the_registry_keeps_thirty) {
    const std::vector<BasicObject*> first = ZombiePart::make(0, 0, 0);
    // Taken after the first ragdoll. If the second one had to construct even a single piece, the
    // count would rise above this value.
    const int64_t built = InstanceCount::count("ZombiePart");
    for (BasicObject* p : first)
        p->kill();
    const std::vector<BasicObject*> second = ZombiePart::make(1, 100, 0, -1);
    EXPECT_EQ(InstanceCount::count("ZombiePart"), built);
    // The same objects, each one slot again, drawn in the factory's order.
    EXPECT_EQ(drawn<ZombiePart>(), (std::vector<uint32_t>{ZombiePart::RIGHT_HAND, ZombiePart::BODY,
                                                          ZombiePart::RIGHT_LEG, ZombiePart::LEFT_LEG,
                                                          ZombiePart::HEAD, ZombiePart::LEFT_HAND}));
    EXPECT_EQ(int(world->objectsGroup.members.size()) >= 6, true);
    // Every piece of the second ragdoll must be one of the first's objects, though not necessarily
    // in the same role.
    for (BasicObject* p : second)
        EXPECT_NE(std::find(first.begin(), first.end(), p), first.end());
    EXPECT_EQ(second[0]->currentFrame, 2); // the body in the new colour
    EXPECT_EQ(second[0]->scale.x, -1);

    // 30 registered pieces; an eight-piece ragdoll kills the eight oldest.
    world->bodies->clear();
    // Collected in the order of the lists, which is also the order of registration, so a lower
    // index means an older piece. Five bare zombies of six pieces give exactly 30.
    std::vector<BasicObject*> old;
    for (int i = 0; i < 5; ++i)
        for (BasicObject* p : ZombiePart::make(0, 200 + 60 * i, 0))
            old.push_back(p);
    ASSERT_EQ(old.size(), 30u);
    const std::vector<BasicObject*> hulk = HulkPart::make(0, 600, 0);
    EXPECT_EQ(world->bodies->count(), 30);
    // The giant's eight pieces would bring the registry to 38, so the entries 0 to 7 have to go:
    // the whole first ragdoll and the body and head of the second. From index 8 on the pieces
    // live, even though that leaves the second zombie incomplete.
    for (size_t i = 0; i < old.size(); ++i)
        EXPECT_EQ(old[i]->exists, i >= 8) << i;

    // A lone piece is not registered and still fades.
    ZombiePart* helmet = ZombiePart::makeSingle(ZombiePart::HELMET, 2, 0, -100, -1);
    // Being outside the registry, a lone piece neither counts towards the 30 nor is killed when
    // newer ragdolls push out the oldest entries.
    EXPECT_FALSE(world->bodies->contains(helmet));
    EXPECT_EQ(helmet->currentFrame, 21);
    EXPECT_EQ(helmet->scale.x, -1);
    EXPECT_EQ(helmet->getStat(), std::to_string(InstanceCount::count("ZombiePart")) + " - ZombiePart");
    // Compared from the first space on, which leaves out the leading instance count.
    EXPECT_EQ(SpiderPart::getStat().substr(SpiderPart::getStat().find(' ')), " - SpriderPart");
}

// The sword comes in two forms: a loose piece that is drawn but neither listed nor registered, or
// a ThingWeapon pick-up as the last entry of the list. Chance decides between them, so each case
// runs over several seeds until both have been seen.
TEST_F(CreaturePartTest, a_skeleton_swaps_its_right_hand_for_the_shield_and_leaves_its_sword) {
    struct Case {
        bool helmet, sheild, headShot;
        // With the shield the right hand is missing from the list and the shield stands at its
        // end. A head shot removes the head and its joint, but not a helmet.
        std::vector<uint32_t> pieces; // the listed pieces, before a pick-up
        std::vector<double> joints;
    };
    const std::vector<Case> cases = {
        {true, true, false,
         {SkeletonPart::BODY, SkeletonPart::HEAD, SkeletonPart::LEFT_HAND, SkeletonPart::RIGHT_LEG,
          SkeletonPart::LEFT_LEG, SkeletonPart::HELMET, SkeletonPart::SHEILD},
         {10, 10, 25, 25, 25, 25}},
        {false, false, true,
         {SkeletonPart::BODY, SkeletonPart::LEFT_HAND, SkeletonPart::RIGHT_LEG, SkeletonPart::LEFT_LEG,
          SkeletonPart::RIGHT_HAND},
         {25, 25, 25, 25}},
        // Shot through the head with the helmet on: the helmet hangs from the ground.
        {true, false, true,
         {SkeletonPart::BODY, SkeletonPart::LEFT_HAND, SkeletonPart::RIGHT_LEG, SkeletonPart::LEFT_LEG,
          SkeletonPart::RIGHT_HAND, SkeletonPart::HELMET},
         {10, 25, 25, 25, 25}},
    };
    for (const Case& c : cases) {
        bool sawPiece = false, sawPickUp = false;
        // At most 39 seeds are tried per case, and the loop ends early once both forms of the
        // sword have turned up.
        for (uint32_t seed = 1; seed < 40 && !(sawPiece && sawPickUp); ++seed) {
            SCOPED_TRACE(testing::Message() << c.helmet << c.sheild << c.headShot << " seed " << seed);
            fresh();
            // Seeded after the world is emptied and right before the factory runs, so the choice
            // of the sword depends on this seed and not on what ran earlier.
            VorMathTestHook::seed(seed * 7919);
            std::vector<BasicObject*> list = SkeletonPart::make(0, 0, -1, c.helmet, c.sheild, c.headShot);
            // Only the last entry can be the pick-up; for an ordinary piece the cast gives null.
            auto* pickUp = dynamic_cast<ThingWeapon*>(list.back());
            if (pickUp) {
                sawPickUp = true;
                EXPECT_EQ(pickUp->kind, ShopData::WEAPON_SWORD);
                EXPECT_EQ(pickUp->scale.x, -1);
                EXPECT_FALSE(world->bodies->contains(pickUp));
                // Taken off so that the comparisons below see skeleton pieces only, whichever form
                // the sword has.
                list.pop_back();
            }
            const std::vector<uint32_t> drawnNow = drawn<SkeletonPart>();
            // The sword piece is not in the list, so it has to be looked for among the drawn
            // pieces.
            const bool swordPiece =
                std::find(drawnNow.begin(), drawnNow.end(), SkeletonPart::WEAPON) != drawnNow.end();
            sawPiece = sawPiece || swordPiece;
            EXPECT_NE(swordPiece, pickUp != nullptr); // one or the other
            EXPECT_EQ(codes(list), c.pieces);
            EXPECT_EQ(strengthsOf<SkeletonPart>(), c.joints);
            EXPECT_EQ(world->bodies->count(), int32_t(c.pieces.size())); // the sword piece is not registered
            // Unlike the zombie's pieces, a skeleton's show the frame equal to their code, since
            // there is no colour to choose.
            for (BasicObject* o : list)
                EXPECT_EQ(int32_t(o->currentFrame), int32_t(o->variety));
        }
        // Without these two checks a case would pass although one form of the sword had not
        // appeared under any seed.
        EXPECT_TRUE(sawPiece);
        EXPECT_TRUE(sawPickUp);
    }
}

// The zombie and the giant burst in an effect that follows the blood preference, while the
// skeleton gets the basic one even with green blood switched on.
TEST_F(CreaturePartTest, a_head_shot_bursts_where_the_head_would_be_in_the_blood_of_the_preference) {
    struct Case {
        bool green;
        std::function<void()> make;
        const char* explosion;
    };
    const std::vector<Case> cases = {
        {false, [] { ZombiePart::make(0, 0, 0, 1, false, true); }, EffectExplosion::HEADSHOT1},
        {true, [] { HulkPart::make(0, 0, 0, 1, true); }, EffectExplosion::HEADSHOT1_GREEN},
        {true, [] { SkeletonPart::make(0, 0, 1, false, false, true); }, EffectExplosion::BASIC},
    };
    for (const Case& c : cases) {
        fresh();
        // A global setting that has to be in place before the ragdoll is built, because the
        // factory starts the burst itself.
        G::greenBlood = c.green;
        c.make();
        EXPECT_EQ(effects(c.explosion), 1) << c.explosion;
    }
}

// Tears one joint of each ragdoll by killing it through the joint registry, then watches the
// sparks. The zombie's head is slowed, thrown upwards and bleeds; the skeleton gives no sparks at
// all.
TEST_F(CreaturePartTest, a_torn_joint_makes_the_head_hop_and_bleed_and_bones_stay_dry) {
    floorAt(200);
    G::greenBlood = false;
    const std::vector<BasicObject*> zombie = ZombiePart::make(0, 0, 0);
    BasicObject* body = zombie[0];
    BasicObject* head = zombie[1];
    // A clear sideways speed, so that the loss shows: 2 % of 100 leaves 2, and the limit of 20
    // below leaves room for the hop's own impulse.
    head->setVelocity(VorPoint(100, 0));
    VorJoint* neck = nullptr;
    // Both sides are compared, in this order, because the body has joints to its limbs as well and
    // any of those would tear off the wrong piece.
    for (const JointRecord& r : world->joints->members)
        if (r.joint && r.joint->body1 == body && r.joint->body2 == head) neck = r.joint;
    ASSERT_NE(neck, nullptr);
    SparkCount blood(EffectSpark::BLOOD);
    world->joints->kill(neck);
    EXPECT_LT(std::abs(head->getVelocity().x), 20); // 2 % of its speed, then the hop's impulse
    // The y axis points down, so a negative speed is the hop upwards.
    EXPECT_LT(head->getVelocity().y, 0);
    // The sparks are looked for after each of the 30 frames, and the total is compared only at the
    // end.
    for (int i = 0; i < 30; ++i) {
        frame();
        blood.look(*world);
    }
    EXPECT_EQ(blood.born, 6); // four from the head, two from the body

    // Removes the zombie and the floor too, so no blood source from the first half is left when
    // the skeleton's sparks are counted.
    fresh();
    const std::vector<BasicObject*> skeleton = SkeletonPart::make(300, 0, 1);
    VorJoint* bone = nullptr;
    // Entry 1 of a skeleton that still has its head is the head, so this finds the joint that
    // holds it.
    for (const JointRecord& r : world->joints->members)
        if (r.joint && r.joint->body2 == skeleton[1]) bone = r.joint;
    ASSERT_NE(bone, nullptr);
    SparkCount any("");
    world->joints->kill(bone);
    for (int i = 0; i < 30; ++i) {
        frame();
        any.look(*world);
    }
    EXPECT_EQ(any.born, 0);
}

// The bomb is made along with the ragdoll, but it is neither in the returned list nor in the body
// registry; only its joint is registered. It therefore has to be found in the world, and the limit
// on registered pieces does not reach it.
TEST_F(CreaturePartTest, the_bomb_zombie_holds_the_lit_bomb_by_its_left_hand) {
    const std::vector<BasicObject*> list = ZombieBombPart::make(0, 50, 0, -1);
    EXPECT_EQ(list.size(), 5u);
    const std::vector<ZombieBomb*> bombs = inWorld<ZombieBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_FALSE(world->bodies->contains(bombs[0]));
    EXPECT_EQ(strengthsOf<ZombieBomb>(), std::vector<double>{25});
    // Drawn after the left leg and before the left hand.
    std::vector<VorObject*> order;
    for (VorObject* o : world->objectsGroup.members)
        if (o && o->exists && (o == bombs[0] || o == list[2] || o == list[4])) order.push_back(o);
    // Entry 4 of the list is the left leg and entry 2 the left hand, so the bomb covers the leg
    // and the hand covers the bomb.
    EXPECT_EQ(order, (std::vector<VorObject*>{list[4], bombs[0], list[2]}));
    EXPECT_DOUBLE_EQ(bombs[0]->delay(), ZombieBomb::FUSE);
    EXPECT_EQ(plays("bomb_alarm"), 1);
}
