#include "runtime/PixelFont.h"
#include "runtime/TextField.h"
#include "runtime/TextRenderer.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace rt {
namespace {

// Sizes 8, 16 and 24 draw one, two and three pixels a cell: 6, 12 and 18 pixels a character.
TEST(PixelFontTest, SizesAdvanceSixPixelsACellAndMeasureCharactersNotBytes) {
    struct Case {
        int size, advance, lineHeight;
    } cases[] = {{8, 6, 12}, {16, 12, 24}, {24, 18, 36}};
    for (const auto& c : cases) {
        PixelFont f(c.size);
        EXPECT_EQ(f.advance(), c.advance);
        EXPECT_EQ(f.lineHeight(), c.lineHeight);
        EXPECT_EQ(f.textWidth("Play"), 4 * c.advance);
        EXPECT_EQ(f.textWidth("Игра"), 4 * c.advance); // two bytes a letter
        Bitmap b = f.render("Play", 0xFFFFFF);
        EXPECT_EQ(b.width(), 4 * c.advance + 2 * PixelFont::GUTTER);
        EXPECT_EQ(b.height(), c.lineHeight);
    }
}

TEST(PixelFontTest, GlyphsAreCrispCellsInTheColourFromTheGutterOn) {
    PixelFont f(8);
    Bitmap b = f.render("I", 0x7EE1A1);
    // "I": a bar 01110 on the top row, three rows below the field's top.
    EXPECT_EQ(b.getPixel(2, 3), 0u);
    EXPECT_EQ(b.getPixel(3, 3), premultiply(0xFF7EE1A1));
    EXPECT_EQ(b.getPixel(5, 3), premultiply(0xFF7EE1A1));
    EXPECT_EQ(b.getPixel(6, 3), 0u);
    EXPECT_EQ(b.getPixel(4, 2), 0u);
}

TEST(PixelFontTest, SmallLettersAreSmallCapitalsAndUnknownCharactersABox) {
    // A small letter has nothing on the capital's two top rows.
    for (char32_t c : {U'a', U'z', U'д', U'я', U'ё'}) {
        const uint8_t* g = PixelFont::glyph(c);
        EXPECT_EQ(g[0] | g[1], 0) << uint32_t(c);
        EXPECT_NE(g[2] | g[6], 0) << uint32_t(c);
    }
    // Letters standing on a bar keep it small: д is not л, ц and щ are not и and ш with a tail.
    // д stands on its bar on the baseline with its feet in the descent (five rows high it read as а).
    for (char32_t c : {U'ц', U'щ'})
        EXPECT_EQ(PixelFont::glyph(c)[5], 0x1F) << uint32_t(c);
    EXPECT_EQ(PixelFont::glyph(U'д')[6], 0x1F);
    EXPECT_EQ(PixelFont::glyph(U'д')[7], 0x11);
    EXPECT_NE(std::memcmp(PixelFont::glyph(U'д'), PixelFont::glyph(U'л'), 9), 0);
    EXPECT_EQ(PixelFont::glyph(U'л')[5], PixelFont::glyph(U'Л')[4]); // others keep their rows
    const uint8_t* box = PixelFont::glyph(U'\u4E2D');
    EXPECT_EQ(box[0], 0x1F);
    EXPECT_EQ(PixelFont::glyph(U' ')[3], 0);
    EXPECT_EQ(PixelFont::decode("a\xff" "b"), std::u32string(U"a\uFFFDb"));
    EXPECT_EQ(PixelFont::decode("\xd0"), std::u32string(U"\uFFFD")); // cut short
}

TEST(PixelFontTest, FieldsInThePixelFontsMeasureTheirCharacters) {
    EXPECT_EQ(TextRenderer::faceByName("main"), FontFace::Main);
    EXPECT_EQ(TextRenderer::faceByName("second"), FontFace::Second);
    TextField t;
    t.setFont(FontFace::Main);
    t.setSize(16);
    t.setText("START");
    EXPECT_EQ(t.textWidth(), 60);
    EXPECT_EQ(t.textHeight(), 24);
    EXPECT_GT(TextRenderer(FontFace::Second, 8).textWidth("ab"), TextRenderer(FontFace::Main, 8).textWidth("ab"));
}

// The bitmap of a line is bounded whatever the text and the size: ten thousand characters at a
// large size asked for gigabytes. The line is cut after the last character that fits.
TEST(PixelFontTest, LongLinesAreCutToABoundedBitmap) {
    struct Case {
        int size;
        size_t characters;
        bool cut;
    } cases[] = {{8, 400, false}, {512, 10000, true}, {1 << 30, 10000, true}, {100000, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        LogCapture log;
        PixelFont f(c.size);
        EXPECT_GT(f.lineHeight(), 0);
        const std::string text(c.characters, 'W');
        EXPECT_GT(f.textWidth(text), 0);
        Bitmap b = f.render(text, 0xFFFFFF);
        EXPECT_LE(size_t(b.width()) * size_t(b.height()), PixelFont::MOST_PIXELS);
        EXPECT_EQ(b.height(), f.lineHeight());
        EXPECT_EQ((b.width() - 2 * PixelFont::GUTTER) % f.advance(), 0);
        if (c.cut) {
            EXPECT_LT(b.width(), f.textWidth(text));
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].first.find("characters is cut"), std::string::npos) << log.lines[0].first;
        } else {
            EXPECT_EQ(b.width(), f.textWidth(text) + 2 * PixelFont::GUTTER);
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

// Every letter of a font is a bitmap of its own, in both cuts: a small д that drew as л, or a
// bold Ш and Щ that closed into blocks, made words read wrong. Only the Cyrillic letters that
// are drawn as the Latin ones may share a bitmap, each with its Latin twin.
TEST(PixelFontTest, NoTwoLettersOfAFontShareABitmap) {
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                   U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
    const std::u32string twins = U"АВЕКМНОРСТХавекмнорстх", latin = U"ABEKMHOPCTXabekmhopctx";
    auto utf8 = [](char32_t c) {
        std::string s;
        if (c < 0x80) {
            s += char(c);
        } else {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        }
        return s;
    };
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second" : "main");
        PixelFont f(8, second);
        std::map<std::vector<uint32_t>, char32_t> seen;
        for (char32_t c : letters) {
            Bitmap b = f.render(utf8(c), 0xFFFFFF);
            std::vector<uint32_t> key(b.pixels(), b.pixels() + size_t(b.width()) * size_t(b.height()));
            auto [it, fresh] = seen.emplace(key, c);
            if (fresh) continue;
            const size_t t = twins.find(c);
            const bool twin = t != std::u32string::npos && latin[t] == it->second;
            EXPECT_TRUE(twin) << utf8(c) << " draws as " << utf8(it->second);
        }
    }
}

// A bold letter keeps the one-cell gaps of its design: its strokes do not run together.
TEST(PixelFontTest, TheBoldCutKeepsTheGapsOfEveryLetter) {
    for (char32_t c : std::u32string(U"ШЩЖЮЫФМWЁйё")) {
        const uint8_t* plain = PixelFont::glyph(c);
        PixelFont bold(8, true);
        std::string text;
        text += char(0xC0 | (c >> 6)), text += char(0x80 | (c & 0x3F));
        if (c < 0x80) text = std::string(1, char(c));
        Bitmap b = bold.render(text, 0xFFFFFF);
        const int top = bold.top();
        for (int row = 0; row < 9; ++row)
            for (int col = 1; col < 4; ++col) {
                const bool gap = !(plain[row] & (0x10 >> col)) && (plain[row] & (0x10 >> (col - 1))) &&
                                 (plain[row] & (0x10 >> (col + 1)));
                if (gap) {
                    EXPECT_EQ(b.getPixel(PixelFont::GUTTER + col, top + row), 0u)
                        << "letter " << uint32_t(c) << " row " << row << " column " << col;
                }
            }
    }
}

} // namespace
} // namespace rt
