// The wagon and time-machine components of a layout: each makes its object at its centre with
// the fields and the mirror its parameters give.
#include "LevelBuilderFixture.h"

#include "game/core/Kind.h"
#include "game/objects/Cart.h"
#include "game/objects/Trailer.h"

#include <string>

namespace {

class VehicleComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {Art::CART, Art::CART_WHEEL, Art::TRAILER_FRONT, Art::TRAILER_WHEEL,
                                Art::HELEVATOR_WHEEL})
            cache._cachedAnimations.setValue(key, standIn(1, key));
        for (const char* key : {ModelCollection::CART_BODY, ModelCollection::TRAILER_BODY})
            models.add(key, key);
    }
};

} // namespace

TEST_F(VehicleComponentsTest, a_mirrored_cart_stays_mirrored_and_a_mirrored_trailer_does_not) {
    FixtureLevel& l = makeLevel(8, 4);
    l.addLayout("<rect data-kind=\"Cart_com\" x=\"51\" y=\"73\" width=\"98\" height=\"54\" "
                "transform=\"matrix(-1 0 0 1 200 0)\"/>"
                "<rect data-kind=\"Cart_com\" x=\"251\" y=\"73\" width=\"98\" height=\"54\"/>"
                "<rect data-kind=\"Trailer_com\" data-p-alias=\"t1\" x=\"400\" y=\"70\" width=\"140\" height=\"60\" "
                "transform=\"matrix(-1 0 0 1 940 0)\"/>");
    VorG::scroll.setPoint(0, 0);
    l.load(false);

    auto carts = alive<Cart>(world->objectsGroup);
    ASSERT_EQ(carts.size(), 2u);
    EXPECT_DOUBLE_EQ(carts[0]->x, 100);
    EXPECT_DOUBLE_EQ(carts[0]->y, 100);
    EXPECT_EQ(carts[0]->facing(), -1);
    EXPECT_EQ(carts[1]->facing(), 1);
    auto trailers = alive<Trailer>(world->objectsGroup);
    ASSERT_EQ(trailers.size(), 1u);
    EXPECT_DOUBLE_EQ(trailers[0]->x, 470);
    EXPECT_EQ(trailers[0]->facing(), 1);
    EXPECT_TRUE(lines(2).empty()) << (lines(2).empty() ? "" : lines(2).front());
}
