// Every ragdoll and debris model built in a physics world, pieces joined as their users join
// them, dropped on the ground and left for three seconds: nothing leaves the world, no joint
// comes apart or turns beyond its limits, nothing becomes NaN.
#include "game/core/Flag.h"
#include "game/core/ModelCollection.h"

#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorType.h"
#include "vorrel/physics/VorTypeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// One joint of a model: the joint's name and the two pieces it links, each given by a part it
// holds. The test looks the names up in byPart, so each must appear in the ragdoll's pieces; only
// the first may be empty.
struct Join {
    const char* joint;
    const char* a; // "" for the world's ground body
    const char* b;
};

// One model to drop, used as a test parameter. Pieces become bodies and joins become joints in the
// order listed. A piece that no join names, such as either half of the barrel, falls on its own.
struct Ragdoll {
    // Serves both as the lookup name in the ModelCollection and as the source of the test's name,
    // which loses its last three characters. Keep the _mc ending and keep the keys distinct.
    const char* key;
    // Each piece, a list of the parts whose shapes it holds (most pieces: one part).
    std::vector<std::vector<std::string>> pieces;
    std::vector<Join> joins;
};

// Wraps each name in a list of its own, so {"top", "bottom"} becomes two pieces of one part each.
// Only a piece that holds several parts, as in BoxSmallRagdoll_mc, has to spell out the nested
// lists.
std::vector<std::vector<std::string>> single(std::initializer_list<const char*> names) {
    std::vector<std::vector<std::string>> out;
    for (const char* n : names)
        out.push_back({n});
    return out;
}

const std::vector<Join> LIMBS = {{"jointRightHand", "body", "rightHand"},
                                 {"jointLeftHand", "body", "leftHand"},
                                 {"jointRightLeg", "body", "rightLeg"},
                                 {"jointLeftLeg", "body", "leftLeg"}};

// Takes the model's own joins by value and adds the four limb joins after them. A joint name may
// then occur twice: the player's jointLeftHand first holds the backpack and then the left hand,
// and each entry gets a VorJoint of its own.
std::vector<Join> withLimbs(std::vector<Join> joins) {
    joins.insert(joins.end(), LIMBS.begin(), LIMBS.end());
    return joins;
}

// The pieces the factories make and the joints they make between them.
const std::vector<Ragdoll>& ragdolls() {
    // Built on the first call and then shared, so the parameterised test and the coverage test
    // below look at the same rows.
    static const std::vector<Ragdoll> list = {
        {"PlayerRagdoll_mc",
         single({"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "backpack"}),
         withLimbs({{"jointHead", "body", "head"}, {"jointLeftHand", "body", "backpack"}})},
        {"ZombieRagdoll_mc",
         single({"helmet", "head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg"}),
         withLimbs({{"jointHelmet", "head", "helmet"}, {"jointHead", "body", "head"}})},
        {"ZombieBombRagdoll_mc", single({"body", "rightHand", "leftHand", "rightLeg", "leftLeg", "bomb"}),
         withLimbs({{"jointBomb", "leftHand", "bomb"}})},
        {"HulkRagdoll_mc",
         single({"head", "body", "rightHand", "rightBrush", "leftHand", "leftBrush", "rightLeg", "leftLeg"}),
         withLimbs({{"jointHead", "body", "head"},
                    {"jointRightBrush", "rightHand", "rightBrush"},
                    {"jointLeftBrush", "leftHand", "leftBrush"}})},
        {"SkeletonRagdoll_mc",
         single(
             {"helmet", "sheild", "head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"}),
         withLimbs({{"jointHelmet", "head", "helmet"},
                    {"jointSheild", "sheild", "body"},
                    {"jointHead", "body", "head"}})},
        {"MutantRagdoll_mc",
         single({"head", "backpack", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"}),
         withLimbs({{"jointHead", "body", "head"}, {"jointLeftHand", "body", "backpack"}})},
        {"RobotRagdoll_mc",
         single({"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "robotWeapon"}),
         withLimbs({{"jointHead", "body", "head"}})},
        {"ProfessorRagdoll_mc",
         single({"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"}),
         withLimbs({{"jointHead", "body", "head"}})},
        {"BiobotRagdoll_mc",
         single({"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"}),
         withLimbs({{"jointHead", "body", "head"}})},
        {"FinaRagdoll_mc",
         single({"head", "body", "hair1", "hair2", "hair3", "hair4", "rightHand", "leftHand", "rightLeg",
                 "leftLeg", "weapon"}),
         withLimbs({{"jointHead", "body", "head"},
                    {"jointHair1", "head", "hair1"},
                    {"jointHair2", "hair1", "hair2"},
                    {"jointHair3", "hair2", "hair3"},
                    {"jointHair4", "hair3", "hair4"}})},
        {"WolfBossRagdoll_mc",
         single({"body", "head", "leftHand1", "leftHand2", "rightHand", "leftLeg", "rightLeg"}),
         {{"jointHead", "head", "body"},
          {"jointLeftHand", "body", "leftHand1"},
          {"jointLeftHand2", "leftHand1", "leftHand2"},
          {"jointRightHand", "body", "rightHand"},
          {"jointRightLeg", "body", "rightLeg"},
          {"jointLeftLeg", "body", "leftLeg"}}},
        {"SpiderBossRagdoll_mc",
         single({"body", "head", "leftHand", "rightHand", "leftLeg1", "leftLeg2", "leftLeg3", "rightLeg1",
                 "rightLeg2", "rightLeg3"}),
         {{"jointLeftLeg1", "body", "leftLeg1"},
          {"jointLeftLeg2", "body", "leftLeg2"},
          {"jointLeftLeg3", "body", "leftLeg3"},
          {"jointRightLeg1", "body", "rightLeg1"},
          {"jointRightLeg2", "body", "rightLeg2"},
          {"jointRightLeg3", "body", "rightLeg3"},
          {"jointHead", "body", "head"},
          {"jointLeftHand", "head", "leftHand"},
          {"jointRightHand", "head", "rightHand"}}},
        {"RobobotBossRagdoll_mc",
         single({"bottom", "body", "head", "leftHand", "leftBrush", "rightHand", "rightBrush", "leftLeg",
                 "leftFoot", "rightLeg", "rightFoot"}),
         {{"jointHead", "head", "body"},
          {"jointBottom", "body", "bottom"},
          {"jointLeftHand", "body", "leftHand"},
          {"jointRightHand", "body", "rightHand"},
          {"jointLeftBrush", "leftHand", "leftBrush"},
          {"jointRightBrush", "rightHand", "rightBrush"},
          {"jointLeftLeg", "body", "leftLeg"},
          {"jointRightLeg", "body", "rightLeg"},
          {"jointLeftFoot", "leftLeg", "leftFoot"},
          {"jointRightFoot", "rightLeg", "rightFoot"}}},
        {"BarnacleRagdoll_mc",
         single({"body", "leftPipe", "rightPipe", "leftPin1", "leftPin2", "rightPin1", "rightPin2"}),
         {{"jointBody", "", "body"},
          {"jointLeftPipe", "", "leftPipe"},
          {"jointBodyPipe", "body", "rightPipe"},
          {"jointLeftPin1", "body", "leftPin1"},
          {"jointLeftPin2", "body", "leftPin2"},
          {"jointRightPin1", "body", "rightPin1"},
          {"jointRightPin2", "body", "rightPin2"}}},
        {"SpiderRagdoll_mc",
         single({"body", "frontLeg", "backLeg", "frontLegBg", "backLegBg", "frontHand", "backHand", "gun"}),
         {{"jointFrontHand", "body", "frontHand"},
          {"jointBackHand", "body", "backHand"},
          {"jointGun", "body", "gun"},
          {"jointFrontLeg", "body", "frontLeg"},
          {"jointBackLeg", "body", "backLeg"},
          {"jointFrontLegBg", "body", "frontLegBg"},
          {"jointBackLegBg", "body", "backLegBg"}}},
        {"CarRagdoll_mc",
         single({"bodyBack", "bodyFront", "capotFront", "capotBack", "weapon", "wheelFront", "wheelBack"}),
         {{"bodyJoint", "bodyBack", "bodyFront"},
          {"capotFrontJoint", "bodyFront", "capotFront"},
          {"capotBackJoint", "bodyBack", "capotBack"},
          {"weaponJoint", "capotBack", "weapon"},
          {"wheelBack", "bodyBack", "wheelBack"},
          {"wheelFront", "bodyFront", "wheelFront"}}},
        {"TrolleyRagdoll_mc",
         single({"bodyBack", "bodyFront", "fuelTank", "wheelFront", "wheelBack"}),
         {{"bodyJoint", "bodyBack", "bodyFront"},
          {"fuelTankJoint", "bodyBack", "fuelTank"},
          {"wheelBack", "bodyBack", "wheelBack"},
          {"wheelFront", "bodyFront", "wheelFront"}}},
        {"CartRagdoll_mc",
         single({"backPart", "frontPart", "wheelBack", "wheelFront"}),
         {{"jointCenter", "backPart", "frontPart"},
          {"jointBack", "backPart", "wheelBack"},
          {"jointFront", "frontPart", "wheelFront"}}},
        {"TrailerRagdoll_mc",
         single({"backPart", "frontPart", "wheelBack", "wheelFront"}),
         {{"jointCenter", "backPart", "frontPart"},
          {"jointBack", "backPart", "wheelBack"},
          {"jointFront", "frontPart", "wheelFront"}}},
        {"TimeMachineRagdoll_mc",
         single({"bottom", "left", "topLeft", "top", "door"}),
         {{"joint1", "bottom", "left"},
          {"joint2", "left", "topLeft"},
          {"joint3", "topLeft", "top"},
          {"joint4", "bottom", "door"}}},
        {"BoxBigRagdoll_mc",
         single({"top", "right", "bottom", "left", "center"}),
         {{"jointTop", "top", "left"},
          {"jointRight", "right", "top"},
          {"jointBottom", "bottom", "right"},
          {"jointLeft", "left", "bottom"},
          {"jointCenter", "center", "left"}}},
        {"BoxSmallRagdoll_mc",
         {{"top", "left"}, {"bottom", "right"}, {"center"}},
         {{"jointLeft", "top", "bottom"}, {"jointCenter", "center", "top"}}},
        {"BarrelRagdoll_mc", single({"top", "bottom"}), {}},
        {"WoodRagdoll_mc", single({"part1", "part2"}), {{"joint", "part1", "part2"}}},
        {"VelevatorRagdoll_mc",
         single({"body", "control", "gear1", "gear2"}),
         {{"jointControl", "body", "control"},
          {"jointGear1", "body", "gear1"},
          {"jointGear2", "body", "gear2"}}},
    };
    return list;
}

// Brings an angle into the range above -180 up to and including 180, so that a difference of two
// body angles can be compared with joint limits. For example 350 becomes -10, and -180 becomes
// 180.
double normalised(double deg) {
    deg = std::fmod(deg, 360.0);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    return deg;
}

// Gives each ragdoll a physics world of its own, while the loaded models are shared by the whole
// suite. The test body fills ground, pieces, byPart and joints, and TearDown takes the world apart
// in reverse.
class RagdollDrop : public ::testing::TestWithParam<Ragdoll> {
protected:
    // Loaded once for the suite, since every test needs the same art and only reads its own model
    // from it.
    static ModelCollection* models;

    static void SetUpTestSuite() {
        // The assets directory has to be set and the cache emptied before create(), so that the
        // models are loaded from this directory and not from art an earlier suite left behind.
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::ArtLibrary::clearCache();
        models = new ModelCollection();
        models->create();
    }
    static void TearDownTestSuite() {
        delete models;
        models = nullptr;
        // Puts the directory back to empty and drops the cached art, so later suites in the same
        // program do not see this suite's assets.
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
    }
    void SetUp() override {
        // The globals are cleared first, then pointed at this fixture's managers before the
        // physics manager is made and created.
        VorG::reset();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        physics = std::make_unique<VorPhysicsManager>();
        VorG::physics = physics.get();
        // The world reaches far beyond the 600 pixels that the test allows a piece to travel, so a
        // runaway piece is caught by the test's own check and not by the edge of the world.
        physics->setBounds(-10000, -10000, 10000, 10000);
        // Positive y points down, which is why the ground is placed at a larger y than the pieces.
        physics->setGravity(VorPoint(0, 20));
        physics->create();
        physics->pause = false;
    }
    void TearDown() override {
        // Joints go before the bodies they link, and bodies before the physics manager they were
        // created in. VorG is reset last, because until then it still points at these objects.
        joints.clear();
        pieces.clear();
        ground.reset();
        physics.reset();
        VorG::reset();
    }

    VorTypeManager types;
    VorProcessor processor;
    std::unique_ptr<VorPhysicsManager> physics;
    std::unique_ptr<VorBody> ground;
    std::map<std::string, std::unique_ptr<VorBody>> pieces; // by the name of its first part
    // Every part name leads to the body that holds it, so the two parts of a shared piece give the
    // same pointer. The bodies are owned by pieces, and these pointers are valid only as long as
    // that map holds them.
    std::map<std::string, VorBody*> byPart;
    std::vector<std::unique_ptr<VorJoint>> joints;
};

ModelCollection* RagdollDrop::models = nullptr;

// A body's point given in its own frame, in world pixels now.
VorPoint toWorld(const VorBody& b, const VorPoint& local) {
    double a = b.angle * M_PI / 180.0;
    return VorPoint(b.x + local.x * std::cos(a) - local.y * std::sin(a),
                    b.y + local.x * std::sin(a) + local.y * std::cos(a));
}

// The inverse of toWorld: shift to the body's position, then turn by the negative angle. With a
// body at (10, 0) turned by 90 degrees, the world point (10, 5) gives the local point (5, 0), and
// toWorld gives (10, 5) again.
VorPoint toLocal(const VorBody& b, const VorPoint& world) {
    double a = -b.angle * M_PI / 180.0;
    double dx = world.x - b.x, dy = world.y - b.y;
    return VorPoint(dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a));
}

} // namespace

// Builds the ground, the pieces and the joints, runs the world, and then compares the end state
// with what was noted at the start. Each joint's anchor is kept in the frames of both its bodies,
// so a joint that holds must bring the two points together again wherever the pieces have gone.
TEST_P(RagdollDrop, SettlesOnTheGroundInOnePiece) {
    const Ragdoll& rd = GetParam();
    VorModel& model = *models->get(rd.key);
    const VorPoint origin(0, 0);

    // The ground, a little below the lowest piece.
    double lowest = -1e9;
    // Half the larger side is taken below each part's centre, so a long part that is turned
    // upright is roughly covered too. A part of 60 by 20 at y 50 counts as reaching down to 80,
    // which puts the ground's top at 100.
    for (const auto& p : model.bodies())
        lowest = std::max(lowest, p.y() + std::max(p.width, p.height) / 2);
    const double groundTop = lowest + 20;
    ground = std::make_unique<VorBody>();
    {
        auto s = std::make_shared<VorShape>();
        s->setKind(VorShape::BOX);
        s->setWidth(4000);
        s->setHeight(40);
        s->setFriction(0.8);
        ground->setShapes({s});
        // The ground must stay put under the falling pieces; it is the fixed surface that the last
        // position check measures against.
        ground->setCanMove(false);
        ground->setCollisionType(VorType(Flag::GROUND));
        // Both sides take their collision partners from Flag, as ragdolls do below, so the test
        // also depends on those tables letting ragdoll and ground meet.
        ground->setCollidesWithTypes(VorType(Flag::getCollidesWith(Flag::GROUND)));
        ground->x = 0;
        // The position is the centre of the box, so half its height of 40 is added to bring the
        // upper edge to groundTop.
        ground->y = groundTop + 20;
        ground->create();
    }

    // Makes one body for each piece. A piece of one part sits at that part's position with its
    // shape centred, while a piece of several parts sits at the model's origin and lets the
    // shapes' offsets place them. Mixing the two would apply an offset twice or not at all.
    for (const auto& parts : rd.pieces) {
        auto body = std::make_unique<VorBody>();
        std::vector<std::shared_ptr<VorShape>> shapes;
        VorModelPart* first = model.getBody(parts[0]);
        // A misspelt or missing part stops the test here, before its position is read through the
        // pointer.
        ASSERT_NE(first, nullptr) << parts[0];
        for (const auto& alias : parts) {
            auto s = model.applyToShape(alias);
            ASSERT_NE(s, nullptr) << alias;
            if (parts.size() == 1) s->setOffset(VorPoint(0, 0)); // a piece is centred on its part
            shapes.push_back(s);
        }
        body->setShapes(shapes);
        body->setCollisionType(VorType(Flag::RAGDOLL));
        body->setCollidesWithTypes(VorType(Flag::getCollidesWith(Flag::RAGDOLL)));
        if (parts.size() == 1) {
            body->x = origin.x + first->x();
            body->y = origin.y + first->y();
        } else {
            body->x = origin.x; // a shape list keeps its parts' offsets from the owner
            body->y = origin.y;
        }
        body->create();
        ASSERT_TRUE(body->hasBody());
        // Registered under every part and not just the first, because a join may name any of them.
        // This has to come before the move below, which empties the unique_ptr.
        for (const auto& alias : parts)
            byPart[alias] = body.get();
        pieces[parts[0]] = std::move(body);
    }

    // What must be remembered about a joint to judge it after the fall: the bodies, the anchor as
    // each of them sees it, and the turning limits.
    struct Link {
        VorBody* a;
        VorBody* b;
        VorPoint localA, localB, worldAnchor;
        bool limit;
        double lower, upper, rest;
        std::string name;
    };
    std::vector<Link> links;
    for (const Join& j : rd.joins) {
        // Adds the joint's name to any failure in this round of the loop.
        SCOPED_TRACE(j.joint);
        auto joint = std::make_unique<VorJoint>();
        // Copies the joint's settings from the model into the new object, including the offset and
        // the limits read further down, so it must come before both.
        ASSERT_NE(model.applyToJoint(j.joint, 0, *joint), nullptr);
        joint->x = origin.x;
        joint->y = origin.y;
        // A null pointer stands for the world's ground body here. The at() calls throw on a name
        // that is in no piece, so the search for the same name further down always finds one.
        VorBody* a = *j.a ? byPart.at(j.a) : nullptr;
        VorBody* b = byPart.at(j.b);
        VorPoint anchor(origin.x + joint->offset.x, origin.y + joint->offset.y);
        // The anchor lies on the pieces it joins: within a few pixels of a part of each.
        for (const char* name : {j.a, j.b}) {
            if (!*name) continue;
            // Finds the piece that holds the named part, since the anchor may lie on any part of
            // that piece and not only on the one the join names.
            const auto& parts = *std::find_if(rd.pieces.begin(), rd.pieces.end(), [&](auto& p) {
                return std::find(p.begin(), p.end(), name) != p.end();
            });
            bool near = false;
            for (const auto& alias : parts) {
                const VorModelPart* p = model.getBody(alias);
                // A circle reaches equally far both ways, so its larger side is used for width and
                // height. The 4 added is slack in pixels: a box 30 wide at x 10 accepts an anchor
                // from -9 to 29. The part's own turn is not considered.
                bool round = p->kind == VorShape::CIRCLE;
                double hw = (round ? std::max(p->width, p->height) : p->width) / 2 + 4;
                double hh = (round ? std::max(p->width, p->height) : p->height) / 2 + 4;
                near = near || (std::abs(anchor.x - p->x()) <= hw && std::abs(anchor.y - p->y()) <= hh);
            }
            EXPECT_TRUE(near) << "the anchor (" << anchor.x << ", " << anchor.y << ") is off " << name;
        }
        // The bodies must exist by now, and the joint's position and settings must be in place,
        // because this call builds the physics joint from them.
        joint->create(a, b); // without a, to the world's ground body
        ASSERT_TRUE(joint->hasJoint());
        // The anchor is converted while the pieces are still in their starting places; after the
        // first step the same conversion would hide any drift. For a joint to the world the anchor
        // itself is stored, since that side does not move.
        Link l{a,
               b,
               a ? toLocal(*a, anchor) : anchor,
               toLocal(*b, anchor),
               anchor,
               joint->enableLimit(),
               joint->lowerLimit(),
               joint->upperLimit(),
               0,
               j.joint};
        links.push_back(l);
        // The fixture keeps the joint alive through the simulation and releases it before the
        // bodies.
        joints.push_back(std::move(joint));
    }

    // Noted before the first step, to measure afterwards how far each piece has travelled.
    std::map<std::string, VorPoint> start;
    for (auto& [name, body] : pieces)
        start[name] = VorPoint(body->x, body->y);
    for (int step = 0; step < 120; ++step) { // three seconds
        processor.update();
        physics->update();
        // The bodies are updated after the physics step, so that the x, y and angle checked below
        // belong to the state the step has just reached.
        for (auto& [name, body] : pieces)
            body->update();
    }

    // The largest shift of any piece. Without this check a world that never ran would pass
    // everything else, since pieces that stay where they are keep their joints, limits and bounds.
    double moved = 0;
    for (auto& [name, body] : pieces)
        moved = std::max(moved, std::hypot(body->x - start[name].x, body->y - start[name].y));
    // A ragdoll that hangs from the world (the barnacle) only swings.
    bool hangs = std::any_of(rd.joins.begin(), rd.joins.end(), [](const Join& j) { return !*j.a; });
    // A falling ragdoll has at least the 20 pixels down to the ground to cover, so 5 is easily
    // passed. A hanging one may only sway, and half a pixel is enough to show that the world ran.
    EXPECT_GT(moved, hangs ? 0.5 : 5) << "nothing fell";
    for (auto& [name, body] : pieces) {
        SCOPED_TRACE(name);
        // Ends the test at the first value that is no number, since nothing measured from it
        // afterwards would mean anything.
        ASSERT_TRUE(std::isfinite(body->x) && std::isfinite(body->y) && std::isfinite(body->angle));
        EXPECT_LT(std::abs(body->x), 600);
        EXPECT_GT(body->y, -600);
        // This looks at the piece's centre, so a piece may overlap the ground a little, but its
        // middle may lie at most 2 pixels below the surface.
        EXPECT_LT(body->y, groundTop + 2); // nothing sinks through the ground
    }
    for (const Link& l : links) {
        SCOPED_TRACE(l.name);
        // With no first body the stored anchor is already in world coordinates and is used as it
        // is.
        VorPoint wa = l.a ? toWorld(*l.a, l.localA) : l.localA;
        VorPoint wb = toWorld(*l.b, l.localB);
        // The solver may leave a small gap under load, so up to 3 pixels still counts as joined.
        EXPECT_LT(std::hypot(wa.x - wb.x, wa.y - wb.y), 3.0) << "the joint came apart";
        if (l.limit && l.a) {
            // The joint's turn is the second body's angle less the first's, which works because
            // the test gives neither body a starting angle. With angles of 350 and 10 the raw
            // difference is -340, and normalised makes it the true 20.
            double turn = normalised(l.b->angle - l.a->angle);
            // Both ends of the limit get 6 degrees of slack for the solver. Joints to the world
            // are left out, as they have no first body to measure against.
            EXPECT_GE(turn, l.lower - 6);
            EXPECT_LE(turn, l.upper + 6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRagdoll, RagdollDrop, ::testing::ValuesIn(ragdolls()),
                         [](const ::testing::TestParamInfo<Ragdoll>& info) {
                             std::string n = info.param.key;
                             // Cuts the ending, so PlayerRagdoll_mc is listed as PlayerRagdoll.
                             // Googletest wants distinct parameter names of letters and digits,
                             // and the underscore goes with the ending.
                             return n.substr(0, n.size() - 3);
                         });

// Compares the table with the model constants. Each constant must be found among the rows, and as
// both sides count 25, the table can hold no row beyond them. A new ragdoll constant has to be
// added to this list by hand, together with both counts.
TEST(RagdollDropList, CoversEveryRagdollModel) {
    int models = 0;
    for (const char* key : {ModelCollection::PLAYER_RAGDOLL,
                            ModelCollection::ENEMY_ZOMBIE_RAGDOLL,
                            ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL,
                            ModelCollection::ENEMY_HULK_RAGDOLL,
                            ModelCollection::ENEMY_SPIDER_RAGDOLL,
                            ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL,
                            ModelCollection::ENEMY_PROFESSOR_RAGDOLL,
                            ModelCollection::ENEMY_ROBOT_RAGDOLL,
                            ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL,
                            ModelCollection::ENEMY_SKELETON_RAGDOLL,
                            ModelCollection::ENEMY_MUTANT_RAGDOLL,
                            ModelCollection::ENEMY_BIOBOT_RAGDOLL,
                            ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL,
                            ModelCollection::ENEMY_BARNACLE_RAGDOLL,
                            ModelCollection::ENEMY_FINA_RAGDOLL,
                            ModelCollection::BOX_BIG_RAGDOLL,
                            ModelCollection::BOX_SMALL_RAGDOLL,
                            ModelCollection::BARREL_RAGDOLL,
                            ModelCollection::WOOD_RAGDOLL,
                            ModelCollection::CART_RAGDOLL,
                            ModelCollection::CAR_RAGDOLL,
                            ModelCollection::TROLLEY_RAGDOLL,
                            ModelCollection::TRAILER_RAGDOLL,
                            ModelCollection::VELEVATOR_RAGDOLL,
                            ModelCollection::TIME_MACHINE_RAGDOLL}) {
        ++models;
        EXPECT_TRUE(std::any_of(ragdolls().begin(), ragdolls().end(), [&](const Ragdoll& r) {
            // Made into a string so that the texts are compared and not the two pointers.
            return std::string(r.key) == key;
        })) << key;
    }
    EXPECT_EQ(models, 25);
    EXPECT_EQ(ragdolls().size(), 25u);
}
