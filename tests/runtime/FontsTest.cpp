/*
 * Each of the three embedded faces must exceed 10000 bytes and begin with 00 01 00 00, the
 * TrueType version tag.
 */
#include "runtime/Fonts.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Fonts, EmbeddedFontsAreTrueTypeFiles) {
    for (auto face : {rt::FontFace::Regular, rt::FontFace::Bold, rt::FontFace::Mono}) {
        auto font = rt::embeddedFont(face);
        ASSERT_GT(font.size, 10000u);
        const unsigned char magic[4] = {0, 1, 0, 0};
        EXPECT_EQ(0, std::memcmp(font.data, magic, 4));
    }
}
