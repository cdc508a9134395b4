// The truck's and the free soft tyre's components of a layout: a truck stands level and
// unmirrored whatever the layout says, in the section's place, with the alias and the lock the
// component gives (unlocked when it gives none); a free tyre is made where it stands.
#include "LevelBuilderFixture.h"

#include "game/objects/SoftWheel.h"
#include "game/objects/Truck.h"
#include "vorrel/VorSprite.h"

#include <string>
#include <vector>

namespace {

std::string component(const std::string& kind, const std::string& params, double cx, double cy,
                      const std::string& transform = "") {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"" +
           (transform.empty() ? "" : " transform=\"" + transform + "\"") + "/>";
}

class TruckComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        const std::pair<const char*, uint32_t> clips[] = {
            {Art::TRUCK_FRONT, 1}, {Art::TRUCK_BACK, 2}, {Art::TRUCK_LIGHT_BACK, 3}, {Art::MARKER_ENTER, 16}};
        for (const auto& [key, frames] : clips)
            cache._cachedAnimations.setValue(key, standIn(frames, key));
        models.add(ModelCollection::TRUCK_BODY, ModelCollection::TRUCK_BODY);
    }
    template <class T, class G> std::vector<T*> made(G& group) {
        std::vector<T*> out;
        for (VorObject* o : group.members)
            if (auto* t = dynamic_cast<T*>(o); t && t->exists) out.push_back(t);
        return out;
    }
};

} // namespace

TEST_F(TruckComponentsTest, a_truck_takes_its_alias_and_lock_and_stands_level_and_unmirrored) {
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(component("Truck_com", "data-p-alias=\"lorry\" data-p-canUse=\"false\"", 250, 1650,
                          "matrix(-1 0 0 1 500 0)") +
                    component("Truck_com", "", 600, 1350, "rotate(30 600 1350)") +
                    component("SoftWheel_com", "", 720, 1700),
                3072);
    VorG::scroll.setPoint(-3072, -1200);
    l.load(false);

    const std::vector<Truck*> trucks = made<Truck>(world->fgObjectsGroup);
    ASSERT_EQ(trucks.size(), 2u);
    Truck* locked = trucks[0]->alias() == "lorry" ? trucks[0] : trucks[1];
    Truck* open = locked == trucks[0] ? trucks[1] : trucks[0];
    EXPECT_DOUBLE_EQ(locked->scale.x, 1) << "the layout's mirror is not applied";
    EXPECT_NEAR(locked->x, 3072 + 250, 1);
    EXPECT_DOUBLE_EQ(open->angle, 0) << "nor its turn";
    EXPECT_FALSE(locked->canUse());
    EXPECT_FALSE(locked->markerVisible());
    EXPECT_NEAR(open->x, 3072 + 600, 1) << "in the section's place";
    EXPECT_NEAR(open->y, 1350, 1);
    EXPECT_EQ(open->alias(), "");
    EXPECT_TRUE(open->canUse()) << "unlocked when the component says nothing";
    EXPECT_TRUE(open->markerVisible());
    EXPECT_EQ(world->objects->getObject("lorry"), locked) << "the registry answers to its alias";

    // Each truck brings its two tyres; the free one stands where its component does.
    const std::vector<SoftWheel*> tyres = made<SoftWheel>(world->objectsGroup);
    ASSERT_EQ(tyres.size(), 5u);
    int free = 0;
    for (SoftWheel* t : tyres)
        if (t != locked->tyreBack() && t != locked->tyreFront() && t != open->tyreBack() && t != open->tyreFront()) {
            ++free;
            EXPECT_NEAR(t->x, 3072 + 720, 1);
            EXPECT_NEAR(t->y, 1700, 1);
        }
    EXPECT_EQ(free, 1);
}
