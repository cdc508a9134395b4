// The committed model clips read by the model reader: the composition of every model, the
// aliases its users ask for, and the properties those users rely on.
#include "game/core/ModelCollection.h"
#include "ModelCatalogueRows.h"

#include "runtime/ArtLibrary.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using model_catalogue::CATALOGUE;
using model_catalogue::Row;

using Names = std::vector<std::string>;

// A minimum, not the full content of a model: a clip may hold further parts without failing the
// alias test. The other tests also use these lists to decide which models a rule applies to, so
// adding "sensor" or "wheel" here brings the model under the checks for those parts.
struct Uses {
    Names bodies; // body aliases some user asks for
    // Kept apart from the bodies because one alias may name a part of each sort, as "wheelBack"
    // does in CarRagdoll_mc.
    Names joints; // joint aliases some user asks for
};

// What the game's objects ask of each model, by alias.
const std::map<std::string, Uses> USES = {
    {"PlayerBody_mc", {{"body", "wheel"}, {"revoluteJoint"}}},
    {"ZombieBody_mc",
     {{"body", "sensor", "wheel", "helmet", "headshot"}, {"revoluteJoint", "helmetJoint", "jointHeadshot"}}},
    {"ZombieBombBody_mc", {{"body", "sensor", "wheel"}, {"revoluteJoint"}}},
    {"HulkBody_mc", {{"body", "sensor", "wheel", "headshot"}, {"revoluteJoint", "jointHeadshot"}}},
    {"SpiderBody_mc", {{"body", "sensor", "wheel"}, {"revoluteJoint"}}},
    {"SpiderMiniBody_mc", {{"body", "sensor", "wheel"}, {"revoluteJoint"}}},
    {"RobotBody_mc", {{"body", "sensor", "wheel", "headshot"}, {"revoluteJoint", "jointHeadshot"}}},
    {"ProfessorBody_mc", {{"body", "sensor", "wheel", "headshot"}, {"revoluteJoint", "jointHeadshot"}}},
    {"WolfBossBody_mc",
     {{"body", "sensor", "wheel", "headLeft", "headRight"},
      {"revoluteJoint", "jointHeadLeft", "jointHeadRight"}}},
    {"SkeletonBody_mc",
     {{"body", "sensor", "wheel", "headshot", "helmet", "sheildLeft", "sheildRight"},
      {"revoluteJoint", "jointHeadshot", "helmetJoint"}}},
    {"MutantBody_mc", {{"body", "sensor", "wheel", "headshot"}, {"revoluteJoint", "jointHeadshot"}}},
    {"FinaBody_mc", {{"wheel"}, {}}},
    {"DriverBody_mc", {{"body", "sensor", "wheel"}, {"revoluteJoint"}}},
    {"RobobotBossBody_mc", {{"body", "sensor", "wheel", "head"}, {"revoluteJoint", "jointHead"}}},
    {"SpiderBossBody_mc",
     {{"body1", "body2", "sensor", "base1", "base2", "wheelLeft", "wheelRight", "head"},
      {"joint1", "baseJoint", "jointLeft", "jointRight", "jointHead"}}},
    {"BarnacleBody_mc", {{"body", "body01", "body02", "body03", "body04", "sensor"}, {}}},
    {"CarBody_mc",
     {{"bed", "cab1", "cab2", "cab3", "cab4", "axleBack", "axleFront", "wheelBack", "wheelFront",
       "heroHandBack", "heroBody", "heroHead", "heroHandFront"},
      {"springBack", "springFront", "motorBack", "motorFront", "headJoint", "frontHandJoint", "backHandJoint",
       "truckJoint"}}},
    {"TruckBody_mc",
     {{"bed01", "bed02",      "bed03",     "bed04",     "bed05",      "bed06",     "bed07",
       "bed09", "bed10",      "bed11",     "bed12",     "bed13",      "bed14",     "bed15",
       "bed16", "rackFront1", "rackBack1", "axleBack1", "axleFront1", "wheelBack", "wheelFront"},
      {"springBack1", "springFront1", "motorBack1", "motorFront1"}}},
    {"TrolleyBody_mc",
     {{"bed", "cab1", "cab2", "cab3", "cab4", "cab5", "cab6", "cab7", "cab8", "wheelBack", "wheelFront"},
      {"motorBack", "motorFront"}}},
    {"DrillingRigBody_mc",
     {{"bed", "cab1", "cab2", "cab3", "cab4", "cab5", "cab6", "cab7", "cab8", "wheelBack", "wheelFront",
       "drill"},
      {"motorBack", "motorFront"}}},
    {"CartBody_mc",
     {{"body", "stopperLeft", "stopperRight", "wheelBack", "wheelFront"}, {"jointBack", "jointFront"}}},
    {"TrailerBody_mc",
     {{"body", "stopperLeft", "stopperRight", "wheelBack", "wheelFront"}, {"jointBack", "jointFront"}}},
    {"HelevatorBody_mc", {{"bodyTop", "bodyBottom", "bodyLeft", "bodyRight", "wheel"}, {"wheelJoint"}}},
    {"VPulloutPlatformBody_mc", {{"body", "left", "right"}, {}}},
    {"OpeningPlatformSmallBody_mc", {{"body", "border"}, {"joint"}}},
    {"OpeningPlatformBigBody_mc", {{"body", "border"}, {"joint"}}},
    {"ShopStorageBody_mc", {{"leftWall", "rightWall", "leftDoor", "rightDoor"}, {"leftJoint", "rightJoint"}}},
    {"TimeMachineBody_mc", {{}, {}}},
    {"PlayerRagdoll_mc",
     {{"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "backpack"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"ZombieRagdoll_mc",
     {{"helmet", "head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg"},
      {"jointHelmet", "jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"ZombieBombRagdoll_mc",
     {{"body", "rightHand", "leftHand", "rightLeg", "leftLeg", "bomb"},
      {"jointBomb", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"HulkRagdoll_mc",
     {{"head", "body", "rightHand", "rightBrush", "leftHand", "leftBrush", "rightLeg", "leftLeg"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightBrush", "jointLeftBrush", "jointRightLeg",
       "jointLeftLeg"}}},
    {"SkeletonRagdoll_mc",
     {{"helmet", "sheild", "head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"},
      {"jointHelmet", "jointSheild", "jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg",
       "jointLeftLeg"}}},
    {"MutantRagdoll_mc",
     {{"head", "backpack", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"RobotRagdoll_mc",
     {{"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "robotWeapon"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"ProfessorRagdoll_mc",
     {{"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"BiobotRagdoll_mc",
     {{"head", "body", "rightHand", "leftHand", "rightLeg", "leftLeg", "weapon"},
      {"jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"}}},
    {"FinaRagdoll_mc",
     {{"head", "body", "hair1", "hair2", "hair3", "hair4", "rightHand", "leftHand", "rightLeg", "leftLeg",
       "weapon"},
      {"jointHead", "jointHair1", "jointHair2", "jointHair3", "jointHair4", "jointRightHand", "jointLeftHand",
       "jointRightLeg", "jointLeftLeg"}}},
    {"WolfBossRagdoll_mc",
     {{"body", "head", "leftHand1", "leftHand2", "rightHand", "leftLeg", "rightLeg"},
      {"jointHead", "jointLeftHand", "jointLeftHand2", "jointRightHand", "jointRightLeg", "jointLeftLeg"}}},
    {"SpiderBossRagdoll_mc",
     {{"body", "head", "leftHand", "rightHand", "leftLeg1", "leftLeg2", "leftLeg3", "rightLeg1", "rightLeg2",
       "rightLeg3"},
      {"jointLeftLeg1", "jointLeftLeg2", "jointLeftLeg3", "jointRightLeg1", "jointRightLeg2",
       "jointRightLeg3", "jointHead", "jointLeftHand", "jointRightHand"}}},
    {"RobobotBossRagdoll_mc",
     {{"bottom", "body", "head", "leftHand", "leftBrush", "rightHand", "rightBrush", "leftLeg", "leftFoot",
       "rightLeg", "rightFoot"},
      {"jointHead", "jointBottom", "jointLeftHand", "jointRightHand", "jointLeftBrush", "jointRightBrush",
       "jointLeftLeg", "jointRightLeg", "jointLeftFoot", "jointRightFoot"}}},
    {"BarnacleRagdoll_mc",
     {{"body", "leftPipe", "rightPipe", "leftPin1", "leftPin2", "rightPin1", "rightPin2"},
      {"jointBody", "jointLeftPipe", "jointBodyPipe", "jointLeftPin1", "jointLeftPin2", "jointRightPin1",
       "jointRightPin2"}}},
    {"SpiderRagdoll_mc",
     {{"body", "frontLeg", "backLeg", "frontLegBg", "backLegBg", "frontHand", "backHand", "gun"},
      {"jointFrontHand", "jointBackHand", "jointGun", "jointFrontLeg", "jointBackLeg", "jointFrontLegBg",
       "jointBackLegBg"}}},
    {"CarRagdoll_mc",
     {{"bodyBack", "bodyFront", "capotFront", "capotBack", "weapon", "wheelFront", "wheelBack"},
      {"bodyJoint", "capotFrontJoint", "capotBackJoint", "weaponJoint", "wheelBack", "wheelFront"}}},
    {"TrolleyRagdoll_mc",
     {{"bodyBack", "bodyFront", "fuelTank", "wheelFront", "wheelBack"},
      {"bodyJoint", "fuelTankJoint", "wheelBack", "wheelFront"}}},
    {"CartRagdoll_mc",
     {{"backPart", "frontPart", "wheelBack", "wheelFront"}, {"jointCenter", "jointBack", "jointFront"}}},
    {"TrailerRagdoll_mc",
     {{"backPart", "frontPart", "wheelBack", "wheelFront"}, {"jointCenter", "jointBack", "jointFront"}}},
    {"TimeMachineRagdoll_mc",
     {{"bottom", "left", "topLeft", "top", "door"}, {"joint1", "joint2", "joint3", "joint4"}}},
    {"BoxBigRagdoll_mc",
     {{"top", "right", "bottom", "left", "center"},
      {"jointTop", "jointRight", "jointBottom", "jointLeft", "jointCenter"}}},
    {"BoxSmallRagdoll_mc", {{"top", "left", "bottom", "right", "center"}, {"jointLeft", "jointCenter"}}},
    {"BarrelRagdoll_mc", {{"top", "bottom"}, {}}},
    {"WoodRagdoll_mc", {{"part1", "part2"}, {"joint"}}},
    {"VelevatorRagdoll_mc",
     {{"body", "control", "gear1", "gear2"}, {"jointControl", "jointGear1", "jointGear2"}}},
};

// The caller must say which list the part came from: kind holds a VorShape value for a body and a
// VorJoint value for a joint, and the number alone does not tell them apart.
char letter(const VorModelPart& p, bool joint) {
    // Whatever is not prismatic counts as R.
    if (joint) return p.kind == VorJoint::PRISMATIC ? 'P' : 'R';
    // Whatever is not a circle counts as B, plain and oriented boxes alike. Tests that depend on
    // the difference compare kind directly.
    return p.kind == VorShape::CIRCLE ? 'C' : 'B';
}

// Counts instead of looking up, because getBody and getJoint hand back a single part and would not
// reveal a second one with the same alias. 0 means the part is absent, 2 that the alias is
// ambiguous.
int count(const std::vector<VorModelPart>& parts, const std::string& alias) {
    int n = 0;
    // The comparison is a bool, so each match adds 1.
    for (const auto& p : parts)
        n += p.alias == alias;
    return n;
}

// Reads the committed catalogue once for all tests; a log line while reading fails them.
class ModelClips : public ::testing::Test {
protected:
    // Static because the test framework makes a fresh fixture object for each test, while the
    // catalogue is read once. The suite's set-up creates it and its tear-down deletes it; tests
    // change nothing in it, so their order does not matter.
    static ModelCollection* models;
    // Holds what was logged during the one read, not what a test logs later, and stays available
    // until the first test looks at it.
    static std::vector<std::string> logs;

    // Runs once, before the first test of the suite. The order counts: the assets directory and
    // the log handler must both be in place before create() reads the clips.
    static void SetUpTestSuite() {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // The art cache is shared by the whole process, so anything an earlier suite left in it is
        // dropped before reading.
        rt::ArtLibrary::clearCache();
        // The lambda captures nothing, as logs is static. The int that comes with the text is
        // ignored: a message of whatever level counts as a complaint.
        rt::setLogHandler([](const std::string& t, int) { logs.push_back(t); });
        models = new ModelCollection();
        models->create();
        // Taken out right after reading, so that messages from the tests themselves, or from later
        // suites, do not end up in logs.
        rt::setLogHandler(nullptr);
    }
    // Undoes the set-up after the last test. References handed out by model(), body() and joint()
    // point into the collection and end with it.
    static void TearDownTestSuite() {
        delete models;
        models = nullptr;
        rt::setAssetsDir("");
        // Art loaded from these assets must not carry over into the suites that follow.
        rt::ArtLibrary::clearCache();
    }
    // The key must be one the collection holds, since the result of get is dereferenced directly.
    VorModel& model(const std::string& key) { return *models->get(key); }
    // Returns a reference so that tests can read fields without a check of their own. A missing
    // alias throws with the key and alias in the text, which fails the running test and skips the
    // rest of it; use count() where absence is itself the thing tested.
    VorModelPart& body(const std::string& key, const std::string& alias) {
        VorModelPart* p = model(key).getBody(alias);
        if (!p) throw std::runtime_error(key + " has no body part " + alias);
        return *p;
    }
    // Same contract as body(), but it searches the joints only, so body("CarRagdoll_mc",
    // "wheelBack") and joint("CarRagdoll_mc", "wheelBack") give two different parts.
    VorModelPart& joint(const std::string& key, const std::string& alias) {
        VorModelPart* p = model(key).getJoint(alias);
        if (!p) throw std::runtime_error(key + " has no joint part " + alias);
        return *p;
    }
};

// Null until the suite's set-up has run, and null again after its tear-down.
ModelCollection* ModelClips::models = nullptr;
std::vector<std::string> ModelClips::logs;

} // namespace

TEST_F(ModelClips, EveryClipReadsWithoutAWord) {
    // The streamed text is evaluated only when the check fails, so front() is not reached while
    // logs is empty.
    EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ModelClips, EachModelDeclaresItsComponentKindsInOrder) {
    // Adds up letters over the whole catalogue, as a second check on the table itself.
    std::map<char, int> total;
    for (const Row& row : CATALOGUE) {
        SCOPED_TRACE(row.key);
        // The reader keeps bodies and joints apart, in child order; merge them back by the
        // declared order the clip file has.
        VorModel& m = model(row.key);
        // Actual and wanted letters, each as one string for bodies and one for joints, so that a
        // failure prints the two sequences side by side.
        std::string bodies, joints, wantBodies, wantJoints;
        for (const auto& p : m.bodies())
            bodies += letter(p, false);
        for (const auto& p : m.joints())
            joints += letter(p, true);
        // Walks the text up to its terminating zero. For "BBCRBR" the wanted strings become "BBCB"
        // and "RR".
        for (const char* k = row.kinds; *k; ++k) {
            (*k == 'B' || *k == 'C' ? wantBodies : wantJoints) += *k;
            // Counts the expected letters, not the parts read; the comparisons below tie the two
            // together.
            ++total[*k];
        }
        EXPECT_EQ(bodies, wantBodies);
        EXPECT_EQ(joints, wantJoints);
    }
    // 320 bodies and 191 joints in all. A row deleted from the catalogue would escape the loop,
    // which visits only the rows present, but it changes these sums.
    EXPECT_EQ(total, (std::map<char, int>{{'B', 261}, {'C', 59}, {'P', 5}, {'R', 186}}));
}

TEST_F(ModelClips, EveryAliasAUserAsksForNamesExactlyOnePart) {
    // Guards the table: a model dropped from USES would otherwise take its checks away without a
    // failure.
    ASSERT_EQ(USES.size(), 53u);
    for (const auto& [key, uses] : USES) {
        SCOPED_TRACE(key);
        // EXPECT inside the loops lets one run report all the aliases that are missing or doubled.
        for (const auto& alias : uses.bodies)
            EXPECT_EQ(count(model(key).bodies(), alias), 1) << "body " << alias;
        for (const auto& alias : uses.joints)
            EXPECT_EQ(count(model(key).joints(), alias), 1) << "joint " << alias;
    }
    // The wrecks' wheels: a body part and a joint part under one alias, two different parts.
    for (const char* key : {"CarRagdoll_mc", "TrolleyRagdoll_mc"})
        for (const char* alias : {"wheelBack", "wheelFront"}) {
            // The kinds prove that each lookup reached its own list: a circle is a shape, a
            // revolute is a joint.
            EXPECT_EQ(body(key, alias).kind, VorShape::CIRCLE) << key << " " << alias;
            EXPECT_EQ(joint(key, alias).kind, VorJoint::REVOLUTE) << key << " " << alias;
        }
}

// The models are picked by what their users ask for, not by a list of names. A model without a
// "sensor" alias in USES skips the first block, one without "wheel" skips the second.
TEST_F(ModelClips, CharactersHaveASolidBodyASensorAndARoundFootWheel) {
    for (const auto& [key, uses] : USES) {
        const Names& b = uses.bodies;
        // Searches the requested aliases, not the clip. It guards the lookups below, which throw
        // for an alias the model does not have.
        auto has = [&](const char* a) { return std::find(b.begin(), b.end(), a) != b.end(); };
        if (has("sensor")) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(body(key, "sensor").isSensor);
            // SpiderBossBody_mc has its solid part split into body1 and body2, where the others
            // have a single body. The solid parts must collide physically, so none of them may be
            // a sensor.
            for (const char* solid : {"body", "body1", "body2"}) {
                if (has(solid)) {
                    EXPECT_FALSE(body(key, solid).isSensor) << solid;
                }
            }
            // Not mirrored with the facing, so centred on the body's vertical line.
            EXPECT_EQ(body(key, "sensor").x(), 0);
        }
        // Outside the sensor block on purpose: PlayerBody_mc, FinaBody_mc and HelevatorBody_mc ask
        // for a wheel but for no sensor, and their wheels must be circles as well.
        if (has("wheel")) {
            EXPECT_EQ(body(key, "wheel").kind, VorShape::CIRCLE) << key;
        }
    }
    // The hero's plain body box is centred: a plain box ignores its offset.
    EXPECT_EQ(body("PlayerBody_mc", "body").kind, VorShape::BOX);
    EXPECT_EQ(body("PlayerBody_mc", "body").x(), 0);
    EXPECT_EQ(body("PlayerBody_mc", "body").y(), 0);
}

TEST_F(ModelClips, ShapesOffTheOriginOrTurnedAreOrientedBoxesOrCircles) {
    // The shapes objects build on their own body; a plain box would be centred and unturned.
    const std::map<std::string, Names> shapes = {
        {"PlayerBody_mc", {"body"}},
        {"SpiderBossBody_mc", {"body1", "body2", "sensor"}},
        {"BarnacleBody_mc", {"body", "body01", "body02", "body03", "body04", "sensor"}},
        {"CarBody_mc", {"bed", "cab1", "cab2", "cab3", "cab4"}},
        {"TruckBody_mc",
         {"bed01", "bed02", "bed03", "bed04", "bed05", "bed06", "bed07", "bed09", "bed10", "bed11", "bed12",
          "bed13", "bed14", "bed15", "bed16", "rackFront1", "rackBack1"}},
        {"TrolleyBody_mc", {"bed", "cab1", "cab2", "cab3", "cab4", "cab5", "cab6", "cab7", "cab8"}},
        {"DrillingRigBody_mc", {"bed", "cab1", "cab2", "cab3", "cab4", "cab5", "cab6", "cab7", "cab8"}},
        {"CartBody_mc", {"body", "stopperLeft", "stopperRight"}},
        {"TrailerBody_mc", {"body", "stopperLeft", "stopperRight"}},
        {"HelevatorBody_mc", {"bodyTop", "bodyBottom", "bodyLeft", "bodyRight"}},
        {"VPulloutPlatformBody_mc", {"body", "left", "right"}},
        {"OpeningPlatformSmallBody_mc", {"body", "border"}},
        {"OpeningPlatformBigBody_mc", {"body", "border"}},
        {"ShopStorageBody_mc", {"leftWall", "rightWall"}},
        {"BoxSmallRagdoll_mc", {"top", "left", "bottom", "right", "center"}},
    };
    // Counts the shapes visited, so that a table emptied or cut short cannot pass by checking
    // nothing.
    int checked = 0;
    for (const auto& [key, list] : shapes)
        for (const auto& alias : list) {
            const VorModelPart& p = body(key, alias);
            // Oriented boxes and circles pass at any offset. Only a plain box is held to zero,
            // since its offset and angle would be lost when the shape is built on another body.
            if (p.kind == VorShape::BOX) {
                EXPECT_TRUE(p._x == 0 && p._y == 0 && p.angle == 0)
                    << key << " " << alias << " is a plain box off centre";
            }
            ++checked;
        }
    // The table names 74 shapes, so the bound leaves room to remove up to 13 before it needs
    // lowering.
    EXPECT_GT(checked, 60);
    // The small crate's centre piece is a plain box, so that its angle counts once; the
    // cabinet's doors are placed at their parts and take them as plain boxes.
    EXPECT_EQ(body("BoxSmallRagdoll_mc", "center").kind, VorShape::BOX);
    // The four sides lie around the centre and must keep their offsets, which a plain box would
    // not.
    for (const char* side : {"top", "left", "bottom", "right"})
        EXPECT_EQ(body("BoxSmallRagdoll_mc", side).kind, VorShape::ORIENTED_BOX) << side;
    for (const char* door : {"leftDoor", "rightDoor"})
        EXPECT_EQ(body("ShopStorageBody_mc", door).kind, VorShape::BOX) << door;
}

TEST_F(ModelClips, DrivenJointsHaveTheirMotorOnAndTheSpringsSlide) {
    // One joint that an object drives at run time, with what its clip must already provide for the
    // motor to work.
    struct Driven {
        const char* key;
        const char* alias;
        // A VorJoint value: PRISMATIC for the springs and the boss's base, which slide, and
        // REVOLUTE for what turns.
        uint32_t kind;
        bool needsTorque; // the user sets no torque or force of its own
    };
    // The last three rows are the ones whose torque has to come from the clip. For the others a
    // torque of zero in the clip is accepted, as the object supplies its own.
    const Driven rows[] = {
        {"CarBody_mc", "springBack", VorJoint::PRISMATIC, false},
        {"CarBody_mc", "springFront", VorJoint::PRISMATIC, false},
        {"CarBody_mc", "motorBack", VorJoint::REVOLUTE, false},
        {"CarBody_mc", "motorFront", VorJoint::REVOLUTE, false},
        {"TruckBody_mc", "springBack1", VorJoint::PRISMATIC, false},
        {"TruckBody_mc", "springFront1", VorJoint::PRISMATIC, false},
        {"TruckBody_mc", "motorBack1", VorJoint::REVOLUTE, false},
        {"TruckBody_mc", "motorFront1", VorJoint::REVOLUTE, false},
        {"TrolleyBody_mc", "motorBack", VorJoint::REVOLUTE, false},
        {"TrolleyBody_mc", "motorFront", VorJoint::REVOLUTE, false},
        {"DrillingRigBody_mc", "motorBack", VorJoint::REVOLUTE, false},
        {"DrillingRigBody_mc", "motorFront", VorJoint::REVOLUTE, false},
        {"SpiderBossBody_mc", "baseJoint", VorJoint::PRISMATIC, false},
        {"HelevatorBody_mc", "wheelJoint", VorJoint::REVOLUTE, true},
        {"ShopStorageBody_mc", "leftJoint", VorJoint::REVOLUTE, true},
        {"ShopStorageBody_mc", "rightJoint", VorJoint::REVOLUTE, true},
    };
    for (const Driven& d : rows) {
        SCOPED_TRACE(std::string(d.key) + " " + d.alias);
        const VorModelPart& j = joint(d.key, d.alias);
        EXPECT_EQ(j.kind, d.kind);
        // The motor flag has to be on in the clip itself; a speed set on a joint with its motor
        // off moves nothing.
        EXPECT_TRUE(j.enableMotor);
        // A motor with a maximum torque of zero cannot turn its load, whatever its speed.
        if (d.needsTorque) {
            EXPECT_GT(j.maxMotorTorque, 0);
        }
        // Limits count only when switched on. Equal limits are allowed and hold the joint in
        // place; a lower one above the upper would leave no valid position.
        if (j.enableLimit) {
            EXPECT_LE(j.lowerLimit, j.upperLimit);
        }
    }
    // The doors open in opposite senses, each the way its opening motor turns it (the left
    // hinge at a positive speed, the right at a negative one): the limits lie on either side
    // of closed.
    EXPECT_GE(joint("ShopStorageBody_mc", "leftJoint").lowerLimit, 0);
    // Strictly above zero: with the lower limit at zero or more, a range of 0 to 0 would pass the
    // check before this one and still keep the door shut.
    EXPECT_GT(joint("ShopStorageBody_mc", "leftJoint").upperLimit, 0);
    // The mirror of the left door: the range ends at or below zero and must reach below it.
    EXPECT_LE(joint("ShopStorageBody_mc", "rightJoint").upperLimit, 0);
    EXPECT_LT(joint("ShopStorageBody_mc", "rightJoint").lowerLimit, 0);
}

TEST_F(ModelClips, WheelsAndPiecesReadAsBodiesAreTheRightKind) {
    // Vehicle and carriage wheels roll: circles. The opening platform's hinge is read for its
    // limit flag.
    const std::pair<const char*, const char*> wheels[] = {
        {"CarBody_mc", "wheelBack"},         {"CarBody_mc", "wheelFront"},
        {"TrolleyBody_mc", "wheelBack"},     {"TrolleyBody_mc", "wheelFront"},
        {"DrillingRigBody_mc", "wheelBack"}, {"DrillingRigBody_mc", "wheelFront"},
        {"CartBody_mc", "wheelBack"},        {"CartBody_mc", "wheelFront"},
        {"TrailerBody_mc", "wheelBack"},     {"TrailerBody_mc", "wheelFront"},
        {"HelevatorBody_mc", "wheel"},       {"SpiderBossBody_mc", "wheelLeft"},
        {"SpiderBossBody_mc", "wheelRight"},
    };
    // These wheels belong to vehicles, carriages and the boss, most of them under aliases other
    // than the "wheel" that the character test looks for.
    for (const auto& [key, alias] : wheels)
        EXPECT_EQ(body(key, alias).kind, VorShape::CIRCLE) << key << " " << alias;
    for (const char* key : {"OpeningPlatformSmallBody_mc", "OpeningPlatformBigBody_mc"})
        EXPECT_TRUE(joint(key, "joint").enableLimit) << key;
    // Bodies built straight from a part take the part's categories.
    for (const char* alias :
         {"axleBack", "axleFront", "heroHandBack", "heroBody", "heroHead", "heroHandFront"})
        EXPECT_TRUE(body("CarBody_mc", alias).collisionType.has_value()) << alias;
    // The boss's bases and wheels are bodies of their own, so they too need categories in the
    // clip. Only their presence is checked, not their values.
    for (const char* alias : {"base1", "base2", "wheelLeft", "wheelRight"})
        EXPECT_TRUE(body("SpiderBossBody_mc", alias).collisionType.has_value()) << alias;
}

TEST_F(ModelClips, WalkersStartWithTheirWheelFreeAndProxiesRideLocked) {
    // Joints that hold a hit area or helmet to a walking body. A new one under another alias has
    // to be added here before its lock is checked.
    const std::set<std::string> proxies = {"jointHeadshot", "helmetJoint", "jointHeadLeft", "jointHeadRight"};
    int walkers = 0, locked = 0;
    for (const auto& [key, uses] : USES) {
        // Ragdolls are left out: they use aliases such as jointHead too, but their limbs are meant
        // to swing.
        if (key.find("Body_mc") == std::string::npos) continue;
        for (const auto& alias : uses.joints) {
            const VorModelPart& j = joint(key, alias);
            // The limit is off but its range is already 0 to 0, so switching the one flag on is
            // enough to stop the wheel turning, and switching it off frees it.
            if (alias == "revoluteJoint") {
                // Standing still switches the limit on; its range then holds the wheel.
                EXPECT_FALSE(j.enableLimit) << key;
                EXPECT_EQ(j.lowerLimit, 0) << key;
                EXPECT_EQ(j.upperLimit, 0) << key;
                ++walkers;
            } else if (proxies.count(alias) || (alias == "jointHead" && key != "SpiderBossBody_mc")) {
                // A proxy needs all three: the limit on and both ends at zero. With the flag off,
                // the zero range would have no effect and the part would swing away from the body.
                // The boss spider's jointHead is exempt, while RobobotBossBody_mc's is held to it.
                EXPECT_TRUE(j.enableLimit && j.lowerLimit == 0 && j.upperLimit == 0) << key << " " << alias;
                ++locked;
            }
        }
    }
    // Exact, so a walker whose revoluteJoint is dropped from USES is noticed, and a new walker
    // raises the number.
    EXPECT_EQ(walkers, 13);
    // USES gives 11 such joints at present, so the bound mainly shows that the branch above was
    // reached.
    EXPECT_GE(locked, 10);
}
