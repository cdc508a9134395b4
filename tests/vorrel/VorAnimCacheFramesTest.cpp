// The animation cache with a folder of rendered frames: what a later start reads back is what
// a fresh rendering draws, byte for byte, and a stale, cut or damaged file is redrawn and
// replaced. Every test keeps its folder in the temporary directory.
#include "vorrel/VorAnimCache.h"

#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/FrameCache.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Small clips of the game's art: a coin (frames repeat), a creature stand, a one-frame head, a
// sheet and a light with a gradient.
const std::vector<std::string> CLIPS = {"CoinBigGold_mc", "SpiderMiniRedStand_mc", "PlayerHeadGreen_mc",
                                        "ZombieParts_mc", "LightFog1_mc"};

// Works on a private copy of the clips under root, so a test may change one without touching the
// real assets. SetUp only names the frames folder and does not create it, so whether it exists
// shows whether a run wrote anything.
class Frames : public ::testing::Test {
protected:
    fs::path root, assets, folder;
    std::vector<std::string> logs;

    void SetUp() override {
        // Test name and process id together keep parallel test processes out of each other's
        // folders.
        root = fs::temp_directory_path() /
               ("haldrun2_frames_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        assets = root / "assets";
        folder = root / "frames";
        fs::create_directories(assets / "art");
        for (const auto& c : CLIPS)
            fs::copy_file(fs::path(HALDRUN2_ASSETS_DIR) / "art" / (c + ".svg"),
                          assets / "art" / (c + ".svg"));
        rt::setAssetsDir(assets.string());
        rt::ArtLibrary::clearCache();
        rt::setLogHandler([this](const std::string& t, int) { logs.push_back(t); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be unset before the fixture is
        // destroyed.
        rt::setLogHandler(nullptr);
        rt::setAssetsDir("");
        rt::ArtLibrary::clearCache();
        fs::remove_all(root);
    }
    // A whole caching run over the clips, as at start, with or without the folder.
    std::map<std::string, std::shared_ptr<VorAnimation>> run(bool withFolder, uint32_t threads = 0) {
        // Parsed clips outlive a single VorAnimCache, so they are dropped here. With the cache
        // itself local to this call, only the folder can carry frames from one run to the next.
        rt::ArtLibrary::clearCache();
        VorAnimCache cache;
        cache.renderThreads = threads;
        if (withFolder) cache.frameCacheFolder = folder.string();
        for (const auto& c : CLIPS)
            cache.addClip(c, c);
        cache.start(); // without an App the steps run inside start
        // The map shares ownership of the animations, so they stay alive after the local cache is
        // destroyed on return.
        std::map<std::string, std::shared_ptr<VorAnimation>> out;
        for (const auto& c : CLIPS)
            out[c] = cache._cachedAnimations.getValue(c).shared<VorAnimation>();
        return out;
    }
    static void expectSame(const std::map<std::string, std::shared_ptr<VorAnimation>>& a,
                           const std::map<std::string, std::shared_ptr<VorAnimation>>& b) {
        // Walks the keys of a only, and at() throws if b lacks one. Both maps come from run, which
        // fills in the same clip list.
        for (const auto& [name, anim] : a) {
            SCOPED_TRACE(name);
            const auto& other = b.at(name);
            // An ASSERT here leaves only this helper; the calling test goes on to its next line.
            ASSERT_TRUE(anim && other);
            EXPECT_EQ(anim->x, other->x);
            EXPECT_EQ(anim->y, other->y);
            EXPECT_EQ(anim->width, other->width);
            EXPECT_EQ(anim->height, other->height);
            ASSERT_EQ(anim->totalFrames, other->totalFrames);
            ASSERT_EQ(anim->frames->size(), other->frames->size());
            for (size_t f = 0; f < anim->frames->size(); ++f) {
                const rt::Bitmap& x = *(*anim->frames)[f];
                const rt::Bitmap& y = *(*other->frames)[f];
                // The sizes must match before the memcmp, because the byte count is taken from x
                // alone and a smaller y would be read past its end. At four bytes a pixel, a 9 by
                // 6 frame compares 216 bytes.
                ASSERT_EQ(x.width(), y.width());
                ASSERT_EQ(x.height(), y.height());
                EXPECT_EQ(std::memcmp(x.pixels(), y.pixels(), size_t(x.width()) * size_t(x.height()) * 4), 0)
                    << "frame " << f + 1;
            }
        }
    }
    // Asks FrameCache for the path, so the tests do not depend on how it names its files.
    std::string file(const std::string& clip) const { return rt::FrameCache(folder.string()).path(clip); }
};

} // namespace

TEST_F(Frames, ALaterStartReadsBackExactlyWhatAFreshRenderingDraws) {
    // The run without a folder is the reference for all the others, since its frames can only come
    // from rendering.
    auto fresh = run(false);
    EXPECT_FALSE(fs::exists(folder)); // no folder, nothing written
    auto first = run(true);
    for (const auto& c : CLIPS)
        EXPECT_TRUE(fs::exists(file(c))) << c;
    auto later = run(true);
    // The folder is already filled by now, so this run meets the stored files with a single render
    // thread.
    auto oneThread = run(true, 1);
    expectSame(fresh, first);
    expectSame(fresh, later);
    expectSame(fresh, oneThread);
    EXPECT_TRUE(logs.empty());
}

TEST_F(Frames, TheFolderIsReallyReadAndKeyedByTheClipsContent) {
    run(true);
    const std::string clip = "PlayerHeadGreen_mc";
    // Stored frames of another picture under the right key stand in for the clip...
    std::string key = rt::FrameCache::sourceKey(clip);
    // Loading takes both the clip and its key; the same key is used again below, so the altered
    // entry still counts as current.
    auto entry = rt::FrameCache(folder.string()).load(clip, key);
    ASSERT_TRUE(entry);
    rt::FrameCache::Entry marked = *entry;
    // Only the bitmaps are swapped and the rectangle stays. The clip has one frame, so one solid
    // green bitmap of the rectangle's size is a complete set.
    marked.bitmaps = {std::make_shared<rt::Bitmap>(entry->rect.width, entry->rect.height, 0xFF00FF00u)};
    ASSERT_TRUE(rt::FrameCache(folder.string()).store(clip, key, marked));
    // Green at this corner can only have come from the folder, as the redrawn clip further down
    // does not have it there.
    EXPECT_EQ((*run(true)[clip]->frames)[0]->getPixel(0, 0), 0xFF00FF00u);
    // ...until the clip's file changes: then it is drawn afresh and stored again.
    std::ofstream(assets / "art" / (clip + ".svg"), std::ios::app) << "<!-- touched -->\n";
    // The appended XML comment leaves the picture as it was, yet the key must differ: it follows
    // the file, not the look of the clip.
    EXPECT_NE(rt::FrameCache::sourceKey(clip), key);
    auto redrawn = run(true);
    EXPECT_NE((*redrawn[clip]->frames)[0]->getPixel(0, 0), 0xFF00FF00u);
    EXPECT_TRUE(rt::FrameCache(folder.string()).load(clip, rt::FrameCache::sourceKey(clip)));
    expectSame(run(false), redrawn);
}

TEST_F(Frames, CutDamagedOrForeignFilesAreRedrawnAndReplaced) {
    auto fresh = run(false);
    run(true);
    // Pairs a label for the failure trace with a function that spoils the file at the given path.
    struct Harm {
        const char* what;
        std::function<void(const std::string&)> apply;
    };
    const Harm harms[] = {
        {"cut in half", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"cut to nothing", [](const std::string& p) { fs::resize_file(p, 0); }},
        {"one byte changed",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(std::streamoff(fs::file_size(p) / 2));
             char c = 0;
             f.read(&c, 1);
             // The read moved the position on by one, so it is set back to overwrite the same
             // byte. A file stream also needs a seek between reading and writing.
             f.seekp(std::streamoff(fs::file_size(p) / 2));
             // XOR with a non-zero mask changes any byte, for example 0x00 becomes 0x5A, so the
             // file is sure to differ.
             c = char(c ^ 0x5A);
             f.write(&c, 1);
         }},
        {"another file's content",
         [this](const std::string& p) {
             // The copied file is whole and well formed but belongs to another clip, so only a
             // check of whose frames it holds can reject it.
             fs::copy_file(file("ZombieParts_mc"), p, fs::copy_options::overwrite_existing);
         }},
        {"not a frame file", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "hello"; }},
    };
    for (const Harm& h : harms) {
        SCOPED_TRACE(h.what);
        // ZombieParts_mc is spared because its file is the source of the foreign content. The
        // other files are whole again at each pass, since the run of the pass before rewrote them.
        for (const auto& c : CLIPS)
            if (c != "ZombieParts_mc") h.apply(file(c));
        auto again = run(true);
        expectSame(fresh, again);
        // Each damaged file was written anew and now reads back.
        for (const auto& c : CLIPS)
            EXPECT_TRUE(rt::FrameCache(folder.string()).load(c, rt::FrameCache::sourceKey(c))) << c;
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(Frames, AFolderThatCannotBeWrittenOnlyCostsTime) {
    fs::create_directories(root);
    // A plain file at the folder's path means no directory can be made there, so storing fails
    // while rendering still has to work.
    std::ofstream(folder) << "a file where the folder should be";
    auto fresh = run(false);
    expectSame(fresh, run(true));
    EXPECT_TRUE(logs.empty());
}

TEST_F(Frames, TheUsersFolderFollowsTheEnvironment) {
    // An empty optional records that the variable was not set at all, which differs from being set
    // to an empty text.
    struct Env {
        const char* name;
        std::optional<std::string> old;
    };
    std::vector<Env> saved;
    for (const char* n : {"HALDRUN2_CACHE_DIR", "XDG_CACHE_HOME", "HOME"}) {
        // The value is copied into a string at once, because the pointer from getenv may not
        // survive the setenv calls below.
        const char* v = std::getenv(n);
        saved.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
    }
    // All three variables are set first and then taken out of play from the strongest down, so
    // each check shows which one wins next. The first is used as it stands, while the other two
    // get a subfolder appended.
    setenv("HALDRUN2_CACHE_DIR", "/tmp/mine", 1);
    setenv("XDG_CACHE_HOME", "/x/cache", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(rt::FrameCache::userFolder(), "/tmp/mine");
    unsetenv("HALDRUN2_CACHE_DIR");
    EXPECT_EQ(rt::FrameCache::userFolder(), "/x/cache/haldrun2/frames");
    setenv("XDG_CACHE_HOME", "relative/cache", 1); // not absolute: ignored
    EXPECT_EQ(rt::FrameCache::userFolder(), "/home/someone/.cache/haldrun2/frames");
    // The checks above are EXPECTs, so a failed one still reaches this loop and later tests see
    // the old environment.
    for (const auto& e : saved) {
        if (e.old)
            setenv(e.name, e.old->c_str(), 1);
        else
            unsetenv(e.name);
    }
}
