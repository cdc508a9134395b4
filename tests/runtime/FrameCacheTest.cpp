// The frame file's reader and writer at their edges: empty frames, and files that ask for more
// than an entry may hold.
#include "runtime/FrameCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

using namespace rt;
namespace fs = std::filesystem;

namespace {
const std::string KEY = "0123456789abcdef0123456789abcdef";

template <class T> void put(std::string& s, const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A file's content before its digest: the header, then each frame drawn apart as one run of
// one pixel.
std::string content(int width, int height, uint32_t frames) {
    std::string s = "HFC1";
    put(s, uint32_t(1));
    put(s, uint32_t(KEY.size()));
    s += KEY;
    const int32_t rect[4] = {-3, -4, width, height};
    s.append(reinterpret_cast<const char*>(rect), sizeof rect);
    put(s, frames);
    for (uint32_t f = 0; f < frames; ++f) {
        put(s, int32_t(-1));
        const uint32_t pixels = uint32_t(width) * uint32_t(height);
        if (pixels == 0) {
            put(s, uint32_t(0));
            continue;
        }
        put(s, uint32_t(2));
        put(s, 0x80000000u | pixels);
        put(s, 0xFF102030u);
    }
    return s;
}
} // namespace

TEST(FrameCacheFile, EntriesWithinTheBoundsReadBack) {
    auto e = FrameCache::parse(content(30, 20, 3), KEY);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->frames, 3u);
    EXPECT_EQ(e->rect.x, -3);
    EXPECT_EQ(e->rect.height, 20);
    ASSERT_EQ(e->bitmaps.size(), 3u);
    EXPECT_EQ(e->bitmaps[2]->getPixel(29, 19), 0xFF102030u);
    EXPECT_FALSE(FrameCache::parse(content(30, 20, 3), "another key of the same length..."));
}

// Frames of nothing hold no words: they read back (the reader once copied from no words at all).
TEST(FrameCacheFile, EmptyFramesReadBack) {
    const fs::path dir = fs::temp_directory_path() / ("haldrun2_framefile_" + std::to_string(::getpid()));
    FrameCache cache(dir.string());
    FrameCache::Entry entry;
    entry.rect = {5, 5, 0, 0};
    entry.frames = 2;
    entry.bitmaps = {std::make_shared<const Bitmap>(0, 0), std::make_shared<const Bitmap>(0, 0)};
    ASSERT_TRUE(cache.store("Empty_mc", KEY, entry));
    auto back = cache.load("Empty_mc", KEY);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frames, 2u);
    EXPECT_TRUE(back->bitmaps[1]->empty());
    auto parsed = FrameCache::parse(content(0, 0, 4), KEY);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->bitmaps.size(), 4u);
    // A rectangle of no height but some width reads as empty frames, and is written back.
    auto flat = FrameCache::parse(content(204, 0, 2), KEY);
    ASSERT_TRUE(flat);
    EXPECT_TRUE(cache.store("Flat_mc", KEY, *flat));
    auto flatBack = cache.load("Flat_mc", KEY);
    ASSERT_TRUE(flatBack);
    EXPECT_EQ(flatBack->rect.width, 204);
    fs::remove_all(dir);
}

// A file of a few hundred bytes could ask for a quarter of a gigabyte a frame, thousands of
// times over; it is a miss, and the writer does not write what the reader would refuse.
TEST(FrameCacheFile, EntriesPastTheBoundsAreMisses) {
    struct Case {
        int width, height;
        uint32_t frames;
        bool read;
    } cases[] = {
        {4096, 4096, 1, true},  // the largest frame
        {1024, 1024, 8, true},
        {4097, 4096, 1, false}, // a frame too large
        {8192, 8192, 1, false},
        {4096, 4096, 5, false}, // frames together too large
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " by " + std::to_string(c.height) + ", " + std::to_string(c.frames));
        EXPECT_EQ(bool(FrameCache::parse(content(c.width, c.height, c.frames), KEY)), c.read);
    }
    const fs::path dir = fs::temp_directory_path() / ("haldrun2_framefile_big_" + std::to_string(::getpid()));
    FrameCache cache(dir.string());
    FrameCache::Entry entry;
    entry.rect = {0, 0, 4097, 4096};
    entry.frames = 1;
    entry.bitmaps = {std::make_shared<const Bitmap>(4097, 4096)};
    EXPECT_FALSE(cache.store("Big_mc", KEY, entry));
    EXPECT_FALSE(fs::exists(cache.path("Big_mc")));
    fs::remove_all(dir);
}
