// The vehicles' components of a layout: the car stands level and empty whatever the layout
// says, the trolley takes its alias, speed and torque (keeping its own when the layout says
// none), the rig its alias and band in level pixels as they stand.
#include "LevelBuilderFixture.h"

#include "../objects/VehicleAssets.h"
#include "game/objects/Car.h"
#include "game/objects/DrillingRig.h"
#include "game/objects/Trolley.h"

#include <string>
#include <vector>

namespace {

// Centres a box of 48 by 48 on the given point. The transform attribute is left out entirely when
// no text is given, so an unrotated component carries no empty attribute.
std::string component(const std::string& kind, const std::string& params, double cx, double cy,
                      const std::string& transform = "") {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"" +
           (transform.empty() ? "" : " transform=\"" + transform + "\"") + "/>";
}

class DrivenVehicleComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        VehicleAssets::install(cache, models, *sound, standIn);
    }
    // Collects the vehicles from the foreground layer, where all three classes are expected to
    // stand. A null slot gives a null cast and is passed over, as is a member that no longer
    // exists.
    template <class T> std::vector<T*> made() {
        std::vector<T*> out;
        for (VorObject* o : world->fgObjectsGroup.members)
            if (auto* t = dynamic_cast<T*>(o); t && t->exists) out.push_back(t);
        return out;
    }
};

} // namespace

// One section at 3072 holds all the vehicles, and the window is moved over it so that the load
// builds them.
TEST_F(DrivenVehicleComponentsTest, each_vehicle_takes_the_fields_its_row_applies) {
    FixtureLevel& l = makeLevel(72, 14);
    // The car is turned by 30 degrees about its own centre, so the rotation cannot move it; only
    // its angle would show whether the turn was applied.
    l.addLayout(component("Car_com", "data-p-alias=\"c1\"", 150, 1500, "rotate(30 150 1500)") +
                    component("Trolley_com", "data-p-alias=\"t1\" data-p-maxSpeed=\"-4\" data-p-maxTorque=\"9\"",
                              350, 1500) +
                    component("Trolley_com", "data-p-alias=\"t2\"", 500, 1500) +
                    component("DrillingRig_com",
                              "data-p-alias=\"rig\" data-p-enableLimit=\"true\" data-p-lowerLimit=\"100\" "
                              "data-p-upperLimit=\"700\"",
                              650, 1500),
                3072);
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);

    const std::vector<Car*> cars = made<Car>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_NEAR(cars[0]->x, 3072 + 150, 1);
    EXPECT_DOUBLE_EQ(cars[0]->angle, 0) << "the layout's rotation is not applied";
    EXPECT_EQ(cars[0]->alias(), "") << "nor its alias";
    EXPECT_FALSE(cars[0]->haveDriver);

    const std::vector<Trolley*> trolleys = made<Trolley>();
    ASSERT_EQ(trolleys.size(), 2u);
    // The two trolleys are told apart by alias, so the checks do not depend on which was built
    // first. If neither were "t1", t1 would be the second one and the value checks would fail.
    Trolley* t1 = trolleys[0]->alias() == "t1" ? trolleys[0] : trolleys[1];
    Trolley* t2 = t1 == trolleys[0] ? trolleys[1] : trolleys[0];
    // The negative speed arrives with its sign, neither clamped nor made positive.
    EXPECT_DOUBLE_EQ(t1->maxSpeed, -4);
    EXPECT_DOUBLE_EQ(t1->maxTorque, 9);
    EXPECT_EQ(t2->alias(), "t2");
    // The second trolley's layout names neither value, so 8 and 5 are the ones the trolley starts
    // with.
    EXPECT_DOUBLE_EQ(t2->maxSpeed, 8);
    EXPECT_DOUBLE_EQ(t2->maxTorque, 5);

    const std::vector<DrillingRig*> rigs = made<DrillingRig>();
    ASSERT_EQ(rigs.size(), 1u);
    EXPECT_EQ(rigs[0]->alias(), "rig");
    EXPECT_TRUE(rigs[0]->enableLimit);
    EXPECT_DOUBLE_EQ(rigs[0]->lowerLimit, 100) << "taken as it stands, without the section offset";
    EXPECT_DOUBLE_EQ(rigs[0]->upperLimit, 700);
    // The alias must lead to this very object, not merely to one that carries the same name.
    EXPECT_EQ(world->objects->getObject("t1"), t1);
}
