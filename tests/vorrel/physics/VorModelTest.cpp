/*
 * Parses one small SVG clip into a VorModel before each test and checks the body and joint parts
 * it yields. Parts are found by alias and then written into a VorShape or VorJoint, with a
 * rotation and a mirror scale moving the part's offset on the way. A part remembers the mirror
 * factors it was last given, so the order of calls on one model matters. Failed lookups,
 * unreadable numbers and a missing clip end in log lines with null or default results.
 */
#include "PhysicsFixture.h"

#include "runtime/ClipData.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"

namespace {

// Two rects share the alias "box" to pin down the lookup order, while the Zombie_com rect and the
// art rect without a data-kind must yield no part.
const char* const MODEL_SVG = R"SVG(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">
  <rect data-kind="VorBox_com" data-p-alias="box" data-p-density="2.5" data-p-friction="0.4"
        data-p-restitution="0.1" data-p-collisionType="ragdoll" data-p-collidesWith="ground,object, enemy"
        x="5" y="-5" width="10" height="10"/>
  <ellipse data-kind="VorCircle_com" data-p-alias="wheel" data-p-isSensor="true" data-p-collisionType=""
           cx="0" cy="40" rx="15" ry="10"/>
  <rect data-kind="VorBox_com" data-p-alias="turned" data-p-orientedBox="true"
        x="-20" y="-5" width="40" height="10" transform="rotate(30)"/>
  <rect data-kind="VorBox_com" data-p-alias="box" x="100" y="100" width="4" height="4"/>
  <rect data-kind="Zombie_com" data-p-alias="box" x="0" y="0" width="4" height="4"/>
  <rect data-name="art" x="0" y="0" width="50" height="50" fill="#333"/>
  <circle data-kind="VorRevoluteJoint_com" data-p-alias="hinge" data-p-enableMotor="true"
          data-p-motorSpeed="1.5" data-p-maxMotorTorque="40" data-p-enableLimit="true"
          data-p-lowerLimit="-30" data-p-upperLimit="45" cx="10" cy="0" r="3"/>
  <circle data-kind="VorPrismaticJoint_com" data-p-alias="slider" data-p-maxMotorForce="12"
          data-p-lowerLimit="0" data-p-upperLimit="90" data-p-density="oops" cx="0" cy="0" r="3"/>
</svg>)SVG";

class VorModelTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        clip = rt::ClipData::parse(MODEL_SVG, "TestModel_mc.svg", "TestModel_mc");
        model.makeFromClip(*clip);
    }
    std::shared_ptr<rt::ClipData> clip;
    VorModel model;
};

TEST_F(VorModelTest, ReadsTheFourComponentsInChildOrder) {
    // Elements of a known body kind are listed in document order; the two joints go to a list of
    // their own.
    EXPECT_EQ(model.toString(), "[VorModel (box, wheel, turned, box)]");
    ASSERT_EQ(model.joints().size(), 2u);
    const VorModelPart* box = model.getBody("box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box, &model.bodies()[0]); // the earlier of two with one alias
    EXPECT_EQ(box->kind, VorShape::BOX);
    EXPECT_EQ(box->density, 2.5);
    EXPECT_EQ(box->friction, 0.4);
    EXPECT_EQ(box->restitution, 0.1);
    // Positions are centres: x is 5 + 10 / 2 = 10 and y is -5 + 10 / 2 = 0.
    EXPECT_NEAR(box->x(), 10, 1e-9);
    EXPECT_NEAR(box->y(), 0, 1e-9);
    EXPECT_EQ(box->collisionType, std::vector<std::string>{"ragdoll"});
    // Split at every comma, nothing trimmed.
    EXPECT_EQ(box->collidesWithTypes, (std::vector<std::string>{"ground", "object", " enemy"}));
    EXPECT_EQ(model.getBody("nothing"), nullptr);
    // Bodies and joints are looked up apart, so the alias of a body finds no joint.
    EXPECT_EQ(model.getJoint("box"), nullptr);
}

TEST_F(VorModelTest, CircleAndEmptyTypes) {
    const VorModelPart* wheel = model.getBody("wheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->kind, VorShape::CIRCLE);
    EXPECT_TRUE(wheel->isSensor);
    // An empty collisionType and an absent collidesWith both read as no list, not as a list
    // holding one empty name.
    EXPECT_FALSE(wheel->collisionType.has_value());
    EXPECT_FALSE(wheel->collidesWithTypes.has_value());
    auto shape = model.applyToShape("wheel");
    EXPECT_EQ(shape->radius(), 15); // half of the larger side of 30 x 20
    EXPECT_TRUE(shape->isSensor());
}

TEST_F(VorModelTest, ARotatedBoxKeepsItsUnrotatedSize) {
    const VorModelPart* turned = model.getBody("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->kind, VorShape::ORIENTED_BOX);
    EXPECT_NEAR(turned->angle, 30, 1e-9);
    // Turned by 30 degrees, the 40 x 10 rect has an upright bounding box of about 39.6 x 28.7, so
    // these numbers prove that the rect's own size is kept.
    EXPECT_NEAR(turned->width, 40, 1e-9);
    EXPECT_NEAR(turned->height, 10, 1e-9);
    auto shape = model.applyToShape("turned", nullptr, 90);
    EXPECT_NEAR(shape->angle(), 30, 1e-9); // the placed rotation only
}

TEST_F(VorModelTest, OffsetsTurnThenMirror) {
    struct Case {
        double rotation;
        double sx, sy;
        bool withScale;
        double x, y;
    };
    // The box lies at (10, 0). A turn by 90 gives (0, 10), which a mirror in x leaves alone;
    // mirroring first would give (0, -10). The row without a scale has to come first, because the
    // part keeps the factors of earlier rows, and the last row passes 1, 1 to undo the mirror.
    const Case cases[] = {
        {90, 1, 1, false, 0, 10},
        {90, -1, 1, true, 0, 10},
        {0, -1, 1, true, -10, 0},
        {180, 1, 1, true, -10, 0},
    };
    for (const Case& k : cases) {
        VorPoint scale(k.sx, k.sy);
        auto shape = model.applyToShape("box", nullptr, k.rotation, k.withScale ? &scale : nullptr);
        ASSERT_NE(shape, nullptr);
        EXPECT_NEAR(shape->offset().x, k.x, 1e-9) << k.rotation << " " << k.sx;
        EXPECT_NEAR(shape->offset().y, k.y, 1e-9) << k.rotation << " " << k.sx;
        EXPECT_EQ(shape->width(), 10);
        EXPECT_EQ(shape->density(), 2.5);
    }
}

TEST_F(VorModelTest, MirrorFactorsStayWithThePart) {
    VorPoint mirror(-1, 1);
    model.applyToShape("box", nullptr, 0, &mirror);
    EXPECT_NEAR(model.getBody("box")->x(), -10, 1e-9);
    auto again = model.applyToShape("box"); // another caller, no scale given
    EXPECT_NEAR(again->offset().x, -10, 1e-9);
    VorPoint plain(1, 1);
    // Passing a shape in rewrites it in place, and the explicit scale of 1, 1 is what takes the
    // stored mirror back.
    model.applyToShape("box", again, 0, &plain);
    EXPECT_NEAR(again->offset().x, 10, 1e-9);
}

TEST_F(VorModelTest, JointsFromParts) {
    VorJoint hinge;
    // Given a joint, the call fills it and returns its address; without one, as for the slider
    // below, it hands back a joint of its own.
    ASSERT_EQ(model.applyToJoint("hinge", 0, hinge), &hinge);
    EXPECT_EQ(hinge.kind(), VorJoint::REVOLUTE);
    EXPECT_TRUE(hinge.enableMotor());
    EXPECT_EQ(hinge.motorSpeed(), 1.5);
    EXPECT_EQ(hinge.maxMotorTorque(), 40);
    EXPECT_TRUE(hinge.enableLimit());
    EXPECT_EQ(hinge.lowerLimit(), -30);
    EXPECT_EQ(hinge.upperLimit(), 45);
    EXPECT_NEAR(hinge.offset.x, 10, 1e-9);

    auto slider = model.applyToJoint("slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->kind(), VorJoint::PRISMATIC);
    EXPECT_EQ(slider->maxMotorForce(), 12);
    EXPECT_EQ(slider->upperLimit(), 90);
    // With no rotation given, the prismatic axis points along positive y.
    EXPECT_NEAR(slider->axis().x, 0, 1e-12);
    EXPECT_NEAR(slider->axis().y, 1, 1e-12);

    // The rotation is stored in the joint and also turns the part's offset, from (10, 0) to (0,
    // 10).
    model.applyToJoint("hinge", 90, hinge);
    EXPECT_EQ(hinge.rotation(), 90);
    EXPECT_NEAR(hinge.offset.x, 0, 1e-9);
    EXPECT_NEAR(hinge.offset.y, 10, 1e-9);
}

TEST_F(VorModelTest, MissingAliasesAreLoggedAndGiveNone) {
    EXPECT_EQ(model.applyToShape("ghost"), nullptr);
    EXPECT_TRUE(logged("VorModel::applyToShape() - Can not find model part with alias name \"ghost\"."));
    EXPECT_EQ(model.applyToJoint("ghost"), nullptr);
    EXPECT_TRUE(logged("VorModel::applyToJoint() - Can not find joint part with alias name \"ghost\"."));
}

TEST_F(VorModelTest, BadNumbersAndMissingClipsAreReported) {
    VorModel bad;
    auto c = rt::ClipData::parse(R"SVG(<svg xmlns="http://www.w3.org/2000/svg">
      <rect data-kind="VorBox_com" data-p-alias="b" data-p-density="heavy" x="0" y="0" width="4" height="4"/>
      </svg>)SVG",
                                 "Bad_mc.svg", "Bad_mc");
    bad.makeFromClip(*c);
    // The unreadable density costs the part nothing else: it still exists, with the default of 1.
    EXPECT_EQ(bad.getBody("b")->density, 1);
    EXPECT_TRUE(logged("VorModel - Bad_mc.svg: VorBox_com \"b\": data-p-density \"heavy\" is not a number; "
                       "the default is kept."));
    // Cleared so that the count below covers the missing clip alone.
    logs.clear();
    VorModel missing("NoSuchModel_mc");
    EXPECT_EQ(missing.toString(), "[VorModel ()]");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].second, 2);
}

TEST_F(VorModelTest, AShapeFromAPartBuildsABody) {
    VorPoint mirror(-1, 1);
    // A mirrored oriented box has to get all the way into an engine body, not just into a
    // VorShape.
    auto shape = model.applyToShape("turned", nullptr, 0, &mirror);
    VorBody b;
    b.setShapes({shape});
    b.create();
    ASSERT_NE(b.firstShape(), nullptr);
    b.free();
    model.free();
    // Freeing the model drops its parts, so an alias that was found before now gives null.
    EXPECT_EQ(model.getBody("box"), nullptr);
}

} // namespace
