// The art catalogue against the art library: what initAnimationCache registers, the caching run
// at start, and the boss keys that come and go with the levels.
#include "game/core/Art.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipData.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <unistd.h>

namespace {

// Reads the manifest by its full path, independent of the assets folder set at run time, so it
// stays available when a fixture points that folder elsewhere.
nlohmann::json manifest() {
    std::ifstream in(std::string(HALDRUN2_ASSETS_DIR) + "/art/manifest.json");
    return nlohmann::json::parse(in);
}

// Runs the cache without a real timer or event loop. Its timeouts go into a queue that the test
// drains by hand, and its events are counted, so the number of steps in a caching run can be
// stated exactly.
class ArtCatalogue : public ::testing::Test {
protected:
    VorAnimCache cache;
    std::deque<std::function<void()>> timeouts;
    std::vector<double> progress;
    int starts = 0, finishes = 0;
    // Whatever the runtime logs; several tests expect this to stay empty.
    std::vector<std::string> logs;
    nlohmann::json man = manifest();

    void SetUp() override {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        // The library's cache is static and outlives a test, so it is emptied to keep clips of an
        // earlier assets folder out.
        rt::ArtLibrary::clearCache();
        rt::setLogHandler([this](const std::string& t, int) { logs.push_back(t); });
        // The catalogue functions take no cache argument and work on this global, so it has to be
        // set before they are called.
        VorG::animationCache = &cache;
        // The delay is dropped; only the order of the callbacks is kept.
        cache.setTimeout = [this](uint32_t, std::function<void()> fn) { timeouts.push_back(std::move(fn)); };
        cache.eventStart.addListener([this](const VorEvent::Args&) { ++starts; });
        cache.eventFinish.addListener([this](const VorEvent::Args&) { ++finishes; });
        cache.eventProcess.addListener(
            [this](const VorEvent::Args& a) { progress.push_back(a.at(0).number()); });
    }
    void TearDown() override {
        // The global pointer and the log handler both refer to this fixture, which is about to be
        // destroyed.
        VorG::animationCache = nullptr;
        rt::setLogHandler(nullptr);
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
    }
    int runTimeouts() {
        int n = 0;
        for (; !timeouts.empty(); ++n) {
            // The callback is taken out of the queue before it runs, because running it may queue
            // the next step at the back. The loop then picks that one up too.
            auto fn = std::move(timeouts.front());
            timeouts.pop_front();
            fn();
        }
        return n;
    }
    // Stands in for rendering: every queued key already holds an animation, so a run only walks
    // the queue (the cache renders nothing that is cached).
    void prefillQueue() {
        // Weak keys are listed apart from the queue, so they stay uncached after this.
        for (const auto& key : cache._queue)
            cache._cachedAnimations.setValue(key, std::make_shared<VorAnimation>());
    }
};

} // namespace

TEST_F(ArtCatalogue, RegistersEveryKeyOfTheArtLibraryInOrderWithItsClipAndWeakFlag) {
    Art::initAnimationCache();
    std::vector<std::string> queued, weak;
    std::set<std::string> seen;
    for (const auto& k : man["keys"]) {
        std::string key = k["key"];
        EXPECT_TRUE(seen.insert(key).second) << key << " twice";
        (k["weak"].get<bool>() ? weak : queued).push_back(key);
        EXPECT_EQ(cache._classes.getValue(key).text(), k["clip"].get<std::string>()) << key;
    }
    EXPECT_EQ(seen.size(), 430u);
    EXPECT_EQ(cache._classes.size(), 430);
    // Comparing whole vectors checks the order as well as the content, which matters because the
    // queue is rendered in this order.
    EXPECT_EQ(cache._queue, queued);
    EXPECT_EQ(cache._weakList, weak);
    // 412 queued and 18 weak keys make up the 430.
    EXPECT_EQ(queued.size(), 412u);
    EXPECT_TRUE(cache._cachedAnimations.isEmpty()); // nothing is rendered by registering
}

TEST_F(ArtCatalogue, TheWeakKeysAreTheThreeBossesSixEach) {
    Art::initAnimationCache();
    std::map<std::string, int> byOwner;
    for (const auto& key : cache._weakList)
        for (const char* owner : {"SpiderBoss", "WolfBoss", "Robobot"})
            if (key.rfind(owner, 0) == 0) ++byOwner[owner];
    EXPECT_EQ(byOwner, (std::map<std::string, int>{{"Robobot", 6}, {"SpiderBoss", 6}, {"WolfBoss", 6}}));
    // A weak key with none of the three prefixes would escape the map above, but not this count.
    EXPECT_EQ(cache._weakList.size(), 18u);
}

TEST_F(ArtCatalogue, EveryRegisteredClipLoadsWithItsManifestFrameCount) {
    Art::initAnimationCache();
    std::vector<std::string> keys = cache._classes.keys();
    ASSERT_EQ(keys.size(), 430u);
    // Reading 430 clips is the slow part: on several threads (the library is safe for that).
    std::vector<std::string> clips(keys.size()), problems(keys.size());
    // -1 marks a clip that was never read, which no manifest count should match.
    std::vector<int> frames(keys.size(), -1);
    // The names are looked up before the threads start, so the workers do not touch the cache's
    // map.
    for (size_t i = 0; i < keys.size(); ++i)
        clips[i] = cache._classes.getValue(keys[i]).text();
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to one thread. Threads that get an index past the
        // end stop.
        for (size_t i; (i = next++) < keys.size();) {
            // An exception leaving a thread's function would end the whole program, so its text is
            // stored and checked on the main thread.
            try {
                frames[i] = int(rt::ArtLibrary::load(clips[i], false)->totalFrames());
            } catch (const std::exception& e) {
                problems[i] = e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < 8; ++t)
        pool.emplace_back(work);
    // All workers must be finished before their results are read below.
    for (auto& t : pool)
        t.join();
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i] + " -> " + clips[i]);
        EXPECT_EQ(problems[i], "");
        ASSERT_TRUE(man["clips"].contains(clips[i]));
        EXPECT_EQ(frames[i], man["clips"][clips[i]]["frames"].get<int>());
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(ArtCatalogue, RenamedKeysYieldTheFramesOfTheirClipAndTheClipNameIsNoKey) {
    struct Row {
        const char* key;
        const char* clip;
    };
    const Row rows[] = {
        {Art::PLAYER_SWORD_BG, "PlayerSwordBg_mc"},
        {Art::PLAYER_AK47_BG, "PlayerAk47Bg_mc"},
        {Art::PLAYER_MP5_BG, "PlayerMp5Bg_mc"},
        {Art::PLAYER_MAGNUM_357_SHOT, "Player357MagnumShot_mc"},
        {Art::PLAYER_MAGNUM_357_RELOAD, "Player357MagnumReload_mc"},
        {Art::PLAYER_MAGNUM_357_BG, "Player357MagnumBg_mc"},
        {Art::PLAYER_FLARE_GUN_SHOT, "PlayerFlaregunShot_mc"},
        {Art::PLAYER_FLARE_GUN_RELOAD, "PlayerFlaregunReload_mc"},
        {Art::PLAYER_BODY_STAND_NAKED, "PlayerBodyStandNaked_mc"},
        {Art::PLAYER_BODY_RUN_NAKED, "PlayerBodyRunNaked_mc"},
        {Art::PLAYER_BODY_JUMP_NAKED, "PlayerBodyJumpNaked_mc"},
        {Art::EFFECT_FIREBALL_SMOKE, "EffectFireballSmoke_mc"},
        {Art::BUTTON, "Button_mc"},
    };
    Art::initAnimationCache();
    int renamed = 0;
    for (const auto& k : man["keys"])
        renamed += k["key"] != k["clip"];
    // Ties the table to the manifest: it has 13 rows, so a newly renamed key fails here until it
    // gets a row.
    EXPECT_EQ(renamed, 13);
    // Only these keys in a caching run, rendered on every core.
    cache._queue.clear();
    for (const Row& row : rows)
        cache._queue.push_back(row.key);
    cache.start();
    runTimeouts();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_STRNE(row.key, row.clip);
        auto anim = cache._cachedAnimations.getValue(row.key).shared<VorAnimation>();
        ASSERT_TRUE(anim);
        EXPECT_EQ(int(anim->totalFrames), man["clips"][row.clip]["frames"].get<int>());
        // The lookup must hand out the same frames that the run stored under the key.
        EXPECT_EQ(cache.getAnim(row.key)->frames, anim->frames);
        try {
            cache.getAnim(row.clip);
            // Reached only if the lookup did not throw, which would mean the clip name works as a
            // key.
            ADD_FAILURE() << row.clip << " answered as a key";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Missing animation \"") + row.clip + "\"");
        }
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(ArtCatalogue, StartRendersTheQueueOf412In83StepsWith82ProgressReports) {
    Art::initAnimationCache();
    prefillQueue();
    cache.start();
    // The first step runs inside start() itself; the others come through timeouts.
    int steps = 1 + runTimeouts();
    EXPECT_EQ(steps, 83);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    // A step handles five keys. After 82 steps 410 are done, each step having reported; the last
    // handles the remaining two and raises the finish event in place of a report.
    ASSERT_EQ(progress.size(), 82u);
    EXPECT_DOUBLE_EQ(progress.front(), 5.0 / 412 * 100);
    EXPECT_DOUBLE_EQ(progress.back(), 410.0 / 412 * 100);
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_DOUBLE_EQ(progress[i], double(5 * (i + 1)) / 412 * 100);
    EXPECT_TRUE(cache._queue.empty());
    // A run leaves weak animations alone unless a level has queued them.
    for (const auto& key : cache._weakList)
        EXPECT_FALSE(cache._cachedAnimations.containsKey(key)) << key;
}

TEST_F(ArtCatalogue, BossLevelsQueueTheirBossKeysAndNoLevelQueuesTheSpiderBoss) {
    std::vector<std::string> wolf = {Art::WOLF_BOSS_ATTACK, Art::WOLF_BOSS_FIRE, Art::WOLF_BOSS_JUMP,
                                     Art::WOLF_BOSS_STAND,  Art::WOLF_BOSS_WALK, Art::WOLF_BOSS_PARTS};
    std::vector<std::string> robot = {Art::ROBOBOT_BOSS_STAND,         Art::ROBOBOT_BOSS_WALK,
                                      Art::ROBOBOT_BOSS_ATTACK_ROCKET, Art::ROBOBOT_BOSS_ATTACK_MELEE,
                                      Art::ROBOBOT_BOSS_ATTACK_FIRE,   Art::ROBOBOT_BOSS_PARTS};
    for (int level = 1; level <= 16; ++level) {
        SCOPED_TRACE(level);
        auto keys = Art::bossAnimsOfLevel(level);
        if (level == 9)
            EXPECT_EQ(keys, wolf);
        else if (level == 13 || level == 16)
            EXPECT_EQ(keys, robot);
        else
            EXPECT_TRUE(keys.empty());
        // Holds for the boss levels as well, where the lists are not empty.
        for (const auto& key : keys)
            EXPECT_EQ(key.find("SpiderBoss"), std::string::npos);
    }
}

namespace {

// A temporary assets folder with a one-frame clip for each boss key, so that the level loads
// below render real clips quickly.
class BossLevels : public ArtCatalogue {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        ArtCatalogue::SetUp();
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("haldrun2_bosslevels_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "art");
        // Must come before the loop, which takes the weak keys and their clip names from the
        // cache.
        Art::initAnimationCache();
        for (const auto& key : cache._weakList) {
            std::ofstream f(dir / "art" / (cache._classes.getValue(key).text() + ".svg"));
            // A square of four units centred on the origin, enough for a clip with one frame.
            f << "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"-2\" y=\"-2\" width=\"4\" "
                 "height=\"4\"/></svg>";
        }
        // The base SetUp has set the real folder, so the switch has to follow it. The new folder
        // has files for the weak keys alone, which is why the ordinary keys are prefilled before
        // the first run.
        rt::setAssetsDir(dir.string());
        // The first run, as at start.
        prefillQueue();
        cache.start();
        runTimeouts();
        // Drops what the first run recorded, so that later counts belong to the level loads.
        progress.clear();
        starts = finishes = 0;
    }
    void TearDown() override {
        // The base class first resets the assets folder and empties the library; then the files
        // can go.
        ArtCatalogue::TearDown();
        std::filesystem::remove_all(dir);
    }
    // A level load: its constructor queues, then once its tile maps are built it drops the weak
    // animations it does not need and starts the cache.
    void load(int level) {
        // Queueing comes before the removal, since the queued keys tell which weak animations the
        // level needs. In the other order, a restart would lose animations it is about to use.
        Art::cacheLevelAnims(level);
        // Noted now, because the run empties the queue.
        bool queued = !cache._queue.empty();
        cache.removeWeakAnim();
        finishes = 0;
        progress.clear();
        cache.start();
        // With nothing to render, the finish event fires inside start(), before any timeout has
        // run.
        if (!queued) {
            EXPECT_EQ(finishes, 1); // synchronously
        }
        int steps = 1 + runTimeouts();
        EXPECT_EQ(finishes, 1);
        // Six keys take two steps with one report between them; no queue, one call.
        EXPECT_EQ(steps, queued ? 2 : 1);
        EXPECT_EQ(progress.size(), queued ? 1u : 0u);
    }
    // Reads the cache's map directly, as asking for a missing animation through getAnim() throws.
    std::set<std::string> weakCached() const {
        std::set<std::string> out;
        for (const auto& key : cache._weakList)
            if (cache._cachedAnimations.containsKey(key)) out.insert(key);
        return out;
    }
    // A set, because which keys are held matters here and their order does not.
    std::set<std::string> keysOf(int level) const {
        auto keys = Art::bossAnimsOfLevel(level);
        return {keys.begin(), keys.end()};
    }
};

} // namespace

TEST_F(BossLevels, EachLevelHoldsExactlyTheBossAnimationsItQueued) {
    load(9);
    EXPECT_EQ(weakCached(), keysOf(9));
    // Holding the pointer keeps this animation alive, so a newly rendered one could not reappear
    // at the same address. Equal pointers later therefore prove that nothing was rendered again.
    auto wolfStand = cache._cachedAnimations.getValue(Art::WOLF_BOSS_STAND).shared<VorAnimation>();
    ASSERT_TRUE(wolfStand);

    load(9); // a restart renders nothing again
    EXPECT_EQ(cache._cachedAnimations.getValue(Art::WOLF_BOSS_STAND).shared<VorAnimation>(), wolfStand);

    load(13); // the wolf boss goes, the robot boss comes
    EXPECT_EQ(weakCached(), keysOf(13));
    // Taken after the first robot level, to be compared after the second.
    auto robotStand = cache._cachedAnimations.getValue(Art::ROBOBOT_BOSS_STAND).shared<VorAnimation>();

    load(16); // the same boss: kept, not rendered again
    EXPECT_EQ(weakCached(), keysOf(16));
    EXPECT_EQ(cache._cachedAnimations.getValue(Art::ROBOBOT_BOSS_STAND).shared<VorAnimation>(), robotStand);

    load(10); // no boss: dropped, and the finish comes at once
    EXPECT_TRUE(weakCached().empty());
    EXPECT_TRUE(logs.empty());
    // The 412 animations of the start stay for the whole run.
    for (const auto& k : man["keys"])
        if (!k["weak"].get<bool>()) {
            EXPECT_TRUE(cache._cachedAnimations.containsKey(k["key"].get<std::string>()));
        }
}

TEST_F(BossLevels, ABossKeyOutsideItsLevelIsAMissingAnimation) {
    load(9);
    // One key that no level queues, and one that belongs to levels 13 and 16.
    for (const char* key : {Art::SPIDER_BOSS_IDLE, Art::ROBOBOT_BOSS_STAND}) {
        try {
            cache.getAnim(key);
            ADD_FAILURE() << key;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Missing animation \"") + key + "\"");
        }
    }
    // The loaded level's own boss still answers.
    EXPECT_NO_THROW(cache.getAnim(Art::WOLF_BOSS_PARTS));
}
