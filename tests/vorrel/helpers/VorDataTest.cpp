/*
 * Checks a record whose fields are written and read directly: scale factors reduced to their
 * signs, the values a new record starts with, and both ways of copying, which must give a record
 * independent of its source.
 */
#include "vorrel/helpers/VorData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(VorData, SetScaleClampsToSigns) {
    // A row holds the x and y scale passed in, then the pair expected: (-100, 100) comes back as
    // (-1, 1), while zero stays zero.
    const int cases[][4] = {{5, -3, 1, -1}, {0, 0, 0, 0}, {-1, 1, -1, 1}, {-100, 100, -1, 1}};
    for (auto& c : cases) {
        VorData d;
        d.setScale(c[0], c[1]);
        EXPECT_EQ(d.scaleX, c[2]) << c[0];
        EXPECT_EQ(d.scaleY, c[3]) << c[1];
    }
}

TEST(VorData, DefaultsAndConstructor) {
    VorData d(1, 2, 3, 4, 45);
    EXPECT_EQ(d.x, 1);
    EXPECT_EQ(d.height, 4);
    EXPECT_EQ(d.rotation, 45);
    EXPECT_EQ(d.scaleX, 0);
    EXPECT_EQ(d.kind, 0u);
    EXPECT_EQ(d.tag, 0);
    EXPECT_FALSE(d.alias.has_value());
    EXPECT_TRUE(d.userData.isNone());
}

TEST(VorData, DuplicateAndCopyTakeEveryField) {
    auto params = std::make_shared<int>(9);
    VorData d(10, 20, 30, 40, 90);
    d.setScale(-1, 1);
    d.kind = 7;
    d.variety = 2;
    d.alias = "door1";
    d.userData = params;
    d.tag = -1;
    VorData copy = d.duplicate();
    VorData other;
    other.copy(d);
    for (const VorData* c : {&copy, &other}) {
        EXPECT_EQ(c->x, 10);
        EXPECT_EQ(c->width, 30);
        EXPECT_EQ(c->rotation, 90);
        EXPECT_EQ(c->scaleX, -1);
        EXPECT_EQ(c->kind, 7u);
        EXPECT_EQ(c->variety, 2u);
        EXPECT_EQ(c->alias, "door1");
        EXPECT_EQ(c->userData.as<int>(), params.get());
        EXPECT_EQ(c->tag, -1);
    }
    // Changing the source after copying must not reach the copy: x becomes 1 in d and stays 10 in
    // copy.
    d.setPosition(1, 2);
    d.setSize(3, 4);
    EXPECT_EQ(copy.x, 10);
    EXPECT_EQ(d.y, 2);
    EXPECT_EQ(d.height, 4);
}

} // namespace
