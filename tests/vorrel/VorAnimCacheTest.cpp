/*
 * Drives the animation cache over small generated SVG clips and checks how a queue is rendered in
 * steps, which frames come out and when cached animations are dropped. A run handles five clips a
 * step: start does the first step itself, and each later one waits for a timeout. The fixture
 * catches those timeouts in a deque and the events and log lines in lists, so a test decides when
 * the next step runs and can compare the whole order of events. Other tests leave the timing to an
 * App, or to start itself when there is no App.
 */
#include "vorrel/VorAnimCache.h"
#include "runtime/App.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// A temporary assets folder of generated clips: Clip<i>_mc has 2 frames and an e_bounds.
class AnimCache : public ::testing::Test {
protected:
    std::filesystem::path dir;
    VorAnimCache cache;
    // Steps the cache has asked for but that have not run yet, oldest first. Those left at the end
    // of a test are dropped with the fixture.
    std::deque<std::function<void()>> timeouts;
    // Start, finish and the progress values in the order they were raised, so one comparison
    // checks a whole run.
    std::vector<std::string> events;
    std::vector<std::string> logs;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("haldrun2_animcache_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "art");
        // Twelve clips make steps of five, five and two, so both full steps and a short last one
        // occur.
        for (int i = 0; i < 12; ++i)
            writeClip("Clip" + std::to_string(i) + "_mc", i);
        rt::setAssetsDir(dir.string());
        // Every test uses the same clip names in a different folder, so clips parsed by an earlier
        // test must not be served here.
        rt::ArtLibrary::clearCache();
        rt::setLogHandler([this](const std::string& t, int) { logs.push_back(t); });
        // Stands in for the runtime's timer. It only stores the function, so start returns after
        // its first step and the test runs the rest by hand.
        cache.setTimeout = [this](uint32_t ms, std::function<void()> fn) {
            EXPECT_EQ(ms, 1u);
            timeouts.push_back(std::move(fn));
        };
        cache.eventStart.addListener([this](const VorEvent::Args&) { events.push_back("start"); });
        cache.eventFinish.addListener([this](const VorEvent::Args&) { events.push_back("finish"); });
        cache.eventProcess.addListener([this](const VorEvent::Args& a) {
            char buf[32];
            // Two decimals turn the percentage into text that compares exactly: 5 of 12 clips is
            // 41.666..., stored as 41.67.
            snprintf(buf, sizeof buf, "%.2f", a.at(0).number());
            events.push_back(buf);
        });
    }
    void TearDown() override {
        // The handler points into this fixture and must not outlive it.
        rt::setLogHandler(nullptr);
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
        std::filesystem::remove_all(dir);
    }
    void writeClip(const std::string& name, int shade) {
        std::ofstream f(dir / "art" / (name + ".svg"));
        // Eight characters hold the hash, six hex digits and the closing zero. The red part stays
        // at two digits up to shade 24; shade 0 gives #0a0000 and shade 11 gives #780000.
        char colour[8];
        snprintf(colour, sizeof colour, "#%02x0000", 10 + shade * 10);
        // The bounds start at a half pixel so that rounding shows. The second frame is half as
        // wide as the first, which lets a test tell the two apart.
        f << "<svg xmlns=\"http://www.w3.org/2000/svg\">"
          << "<rect data-name=\"e_bounds\" x=\"-4.5\" y=\"-3\" width=\"9\" height=\"6\"/>"
          << "<g data-frame=\"1\"><rect x=\"-4\" y=\"-3\" width=\"8\" height=\"6\" fill=\"" << colour
          << "\"/></g>"
          << "<g data-frame=\"2\"><rect x=\"-4\" y=\"-3\" width=\"4\" height=\"6\" fill=\"" << colour
          << "\"/></g>"
          << "</svg>";
    }
    // Keys and clip names differ on purpose, so a mix-up of the two shows. SetUp writes twelve
    // clips, so n may be at most 12.
    void registerClips(int n) {
        for (int i = 0; i < n; ++i)
            cache.addClip("Key" + std::to_string(i) + "_mc", "Clip" + std::to_string(i) + "_mc");
    }
    // Runs the pending timeouts one at a time, as the runtime does between frames.
    int runTimeouts() {
        int n = 0;
        while (!timeouts.empty()) {
            // The function is taken off the queue before it is called, because a step may append
            // the next one. The loop then runs that too, and the returned count includes it.
            auto fn = std::move(timeouts.front());
            timeouts.pop_front();
            fn();
            ++n;
        }
        return n;
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(AnimCache, TwelveClipsGiveTwoProgressEventsThenFinish) {
    registerClips(12);
    cache.start();
    EXPECT_EQ(events, (Events{"start", "41.67"}));
    // The first timeout renders clips 6 to 10 and gives 83.33. The second renders the last two and
    // ends the run with finish, without a 100.00 event.
    EXPECT_EQ(runTimeouts(), 2);
    EXPECT_EQ(events, (Events{"start", "41.67", "83.33", "finish"}));
    EXPECT_TRUE(cache._queue.empty());
    EXPECT_FALSE(cache._processing);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(cache._cachedAnimations.containsKey("Key" + std::to_string(i) + "_mc"));
}

TEST_F(AnimCache, TenClipsFinishAfterOneMoreTimeout) {
    registerClips(10);
    cache.start();
    ASSERT_EQ(timeouts.size(), 1u);
    // The running step appends the next timeout to this same deque. That is allowed because
    // push_back on a deque leaves references to its elements valid.
    timeouts.front()();
    timeouts.pop_front();
    EXPECT_EQ(events, (Events{"start", "50.00", "100.00"}));
    ASSERT_EQ(timeouts.size(), 1u); // the third step only finds the end
    runTimeouts();
    EXPECT_EQ(events, (Events{"start", "50.00", "100.00", "finish"}));
}

TEST_F(AnimCache, EmptyQueueOrARunUnderWayFinishesAtOnce) {
    cache.start();
    EXPECT_EQ(events, (Events{"finish"}));
    registerClips(6);
    // Five of the six clips are done inside this call, hence 83.33, and the run stays open for the
    // sixth.
    cache.start();
    cache.start(); // a run is under way: only a finish
    EXPECT_EQ(events, (Events{"finish", "start", "83.33", "finish"}));
    runTimeouts();
    EXPECT_EQ(events.back(), "finish");
}

TEST_F(AnimCache, ResultsDoNotDependOnThreads) {
    registerClips(12);
    cache.renderThreads = 1;
    cache.start();
    runTimeouts();
    VorAnimCache other;
    // The fixture wires only its own cache, so the second one gets its timer here. The shared
    // deque was drained just before, so the next drain runs only this cache's steps.
    other.setTimeout = [this](uint32_t, std::function<void()> fn) { timeouts.push_back(std::move(fn)); };
    other.renderThreads = 4;
    for (int i = 0; i < 12; ++i)
        other.addClip("Key" + std::to_string(i) + "_mc", "Clip" + std::to_string(i) + "_mc");
    other.start();
    runTimeouts();
    for (int i = 0; i < 12; ++i) {
        auto a = cache.getAnim("Key" + std::to_string(i) + "_mc");
        auto b = other.getAnim("Key" + std::to_string(i) + "_mc");
        ASSERT_EQ(a->totalFrames, 2u);
        // Compares the bitmaps themselves and not the pointers, which differ between two caches.
        for (int f = 0; f < 2; ++f)
            EXPECT_TRUE(*(*a->frames)[f] == *(*b->frames)[f]);
    }
}

TEST_F(AnimCache, AnimationIsTheRoundedUpBoundsRectangle) {
    registerClips(1);
    auto anim = cache.cacheAnim("Key0_mc");
    EXPECT_EQ(anim->x, -4); // ceil(-4.5)
    EXPECT_EQ(anim->y, -3);
    EXPECT_EQ(anim->width, 9);
    EXPECT_EQ(anim->height, 6);
    ASSERT_EQ(anim->frames->size(), 2u);
    const rt::Bitmap& f1 = *(*anim->frames)[0];
    EXPECT_EQ(f1.width(), 9);
    EXPECT_EQ(f1.getPixel(0, 0), 0xFF0A0000u); // clip point (-4, -3)
    EXPECT_EQ(f1.getPixel(8, 0), 0u);          // right of the art; e_bounds itself is not drawn
    // The second frame's art is 4 wide, so it fills columns 0 to 3 and column 4 is clear.
    EXPECT_EQ((*anim->frames)[1]->getPixel(4, 0), 0u);
}

TEST_F(AnimCache, CopiesShareFramesAndCachedKeysAreNotRenderedAgain) {
    registerClips(1);
    auto a = cache.cacheAnim("Key0_mc");
    // A second call for a cached key hands back the very same object, while getAnim below makes a
    // new one around the same frame list.
    EXPECT_EQ(cache.cacheAnim("Key0_mc"), a);
    auto copy = cache.getAnim("Key0_mc");
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->frames, a->frames);
    EXPECT_EQ(copy->width, a->width);
    cache.replaceExisting = true;
    // The variable a still holds the old animation, so a new one cannot land at its address and
    // the comparison is reliable.
    EXPECT_NE(cache.cacheAnim("Key0_mc"), a);
    // A null source gives an empty animation and not a null pointer.
    auto empty = VorAnimation::makeCopyFrom(nullptr);
    EXPECT_EQ(empty->totalFrames, 0u);
}

TEST_F(AnimCache, ErrorsCarryTheGamesMessages) {
    // Caught by hand because the exact text matters, which EXPECT_THROW does not compare.
    try {
        cache.cacheAnim("Nope_mc");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Clip with key \"Nope_mc\" not found.");
    }
    try {
        cache.getAnim("Nope_mc");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Missing animation \"Nope_mc\"");
    }
}

TEST_F(AnimCache, UnregisteredQueuedKeyEndsTheRunWithoutFinish) {
    registerClips(2);
    // The key goes straight into the queue because addClip would register it. The order becomes
    // Key0, Ghost, Key1, so one clip precedes the failure and one follows it.
    cache._queue.insert(cache._queue.begin() + 1, "Ghost_mc");
    // The bad key falls in the first step, which runs inside start, so the exception reaches the
    // caller directly.
    EXPECT_THROW(cache.start(), std::runtime_error);
    EXPECT_TRUE(cache._cachedAnimations.containsKey("Key0_mc")); // rendered before the bad key
    EXPECT_FALSE(cache._cachedAnimations.containsKey("Key1_mc"));
    EXPECT_EQ(events, (Events{"start"}));
    cache.start(); // the run flag stayed set
    EXPECT_EQ(events, (Events{"start", "finish"}));
}

TEST_F(AnimCache, BadClipGivesAnEmptyFrameAndALogLine) {
    cache.addClip("Bad_mc", "Missing_mc");
    auto anim = cache.cacheAnim("Bad_mc");
    EXPECT_EQ(anim->totalFrames, 1u);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Missing_mc.svg"), std::string::npos);
}

TEST_F(AnimCache, WeakClipsAreRenderedOnlyWhenQueued) {
    registerClips(2);
    // The third argument marks a key as weak: it is registered but left out of the queue until
    // cacheWeakAnim names it.
    cache.addClip("Boss1_mc", "Clip5_mc", true);
    cache.addClip("Boss2_mc", "Clip6_mc", true);
    cache.start();
    runTimeouts();
    EXPECT_FALSE(cache._cachedAnimations.containsKey("Boss1_mc"));

    // A boss level queues its keys, drops the other weak ones and starts.
    cache.cacheWeakAnim({"Boss1_mc", "Boss2_mc"});
    // Comes after cacheWeakAnim, since the keys named there are the ones that survive this call.
    cache.removeWeakAnim();
    cache.start();
    runTimeouts();
    EXPECT_TRUE(cache._cachedAnimations.containsKey("Boss1_mc"));
    auto held = cache.getAnim("Boss2_mc");

    // The next level queues only Boss1: Boss2 is forgotten, a sprite's copy keeps its frames.
    cache.cacheWeakAnim({"Boss1_mc"});
    cache.removeWeakAnim();
    EXPECT_TRUE(cache._cachedAnimations.containsKey("Boss1_mc"));
    EXPECT_FALSE(cache._cachedAnimations.containsKey("Boss2_mc"));
    // The copy shares ownership of the frame list, so dropping the cache's entry does not free the
    // frames.
    EXPECT_EQ(held->frames->size(), 2u);
    EXPECT_EQ((*held->frames)[0]->width(), 9);
    EXPECT_THROW(cache.getAnim("Boss2_mc"), std::runtime_error);

    // A level without weak keys finishes at once.
    events.clear();
    cache.cacheWeakAnim({});
    cache.removeWeakAnim();
    cache.start();
    EXPECT_EQ(events, (Events{"finish"}));
    EXPECT_FALSE(cache._cachedAnimations.containsKey("Boss1_mc"));
}

TEST_F(AnimCache, StepsRunOnTheAppsTimeoutsBetweenFrames) {
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options);
    // With no timer of its own the cache turns to the App, which therefore has to exist before
    // start.
    cache.setTimeout = nullptr;
    int frames = 0;
    app.stage().enterFrame.add([&] { events.push_back("frame " + std::to_string(++frames)); });
    registerClips(12);
    cache.start();
    EXPECT_EQ(events, (Events{"start", "41.67"}));
    app.runFrames(2, 28);
    // Each step waits for its 1 ms timeout; the runtime goes on drawing frames meanwhile.
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "finish"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "83.33"), 1);
    // Frame events may fall anywhere between the steps, so only the order of the cache's own
    // events is checked and not the full list.
    EXPECT_LT(std::find(events.begin(), events.end(), "83.33"),
              std::find(events.begin(), events.end(), "finish"));
}

TEST_F(AnimCache, AStepDueAfterTheCacheIsGoneDoesNothing) {
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options);
    // Held by pointer so that it can be destroyed at a chosen moment, while the App that holds its
    // timeout lives on.
    auto own = std::make_unique<VorAnimCache>();
    for (int i = 0; i < 12; ++i)
        own->addClip("Key" + std::to_string(i) + "_mc", "Clip" + std::to_string(i) + "_mc");
    own->start(); // the second step waits for the app's timeout
    own.reset();
    // The pending step must not run on the freed cache (the sanitized build sees it if it does).
    app.runFrames(2, 28);
    EXPECT_TRUE(logs.empty());
}

TEST_F(AnimCache, WithoutAnAppTheStepsRunInsideStart) {
    cache.setTimeout = nullptr;
    registerClips(12);
    cache.start();
    EXPECT_EQ(events, (Events{"start", "41.67", "83.33", "finish"}));
}

TEST(AnimationTrim, FramesAreCutToTheirInkGrownByOnePixel) {
    auto clip = rt::ClipData::parse(R"~(<svg xmlns="http://www.w3.org/2000/svg">
        <g data-frame="1"><rect x="10" y="10" width="4" height="4" fill="#ff0000"/></g>
        <g data-frame="2"><rect x="-30" y="0" width="10" height="2" fill="#00ff00"/></g></svg>)~",
                                    "trim.svg", "Trim_mc");
    VorAnimation a;
    a.createBmpFramesFromMC(*clip);
    ASSERT_EQ(a.totalFrames, 2u);
    ASSERT_EQ(a.framesX->size(), 2u);
    // The first rectangle covers 10 to 14 both ways; a pixel more on each side gives 9 to 15, so
    // the frame starts at 9 and is 6 wide.
    EXPECT_EQ((*a.framesX)[0], 9);
    EXPECT_EQ((*a.framesY)[0], 9);
    EXPECT_EQ((*a.frames)[0]->width(), 6);
    // Pixel (1, 1) is clip point (10, 10), the first inked one; (0, 0) lies in the added margin.
    EXPECT_EQ((*a.frames)[0]->getPixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ((*a.frames)[0]->getPixel(0, 0), 0u);
    EXPECT_EQ((*a.framesX)[1], -31);
    // The widest frame gives the width and its left edge.
    EXPECT_EQ(a.width, 12);
    EXPECT_EQ(a.x, -31);
    // Height and top come from the tallest frame, which here is the first: 4 + 2 = 6 from 10 - 1 =
    // 9. The second frame is only 2 + 2 = 4 high.
    EXPECT_EQ(a.height, 6);
    EXPECT_EQ(a.y, 9);
    VorAnimation::disposeScratch();
}
