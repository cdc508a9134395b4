#include "runtime/StoreFile.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("store_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid())); // several test runs may share the folder
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        rt::setLogHandler([this](const std::string& text, int kind) { logs.push_back({text, kind}); });
    }
    void TearDown() override {
        rt::setLogHandler(nullptr);
        rt::setStoreDir("");
        fs::remove_all(dir);
    }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void spit(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // Opens the store afresh, as the next run would.
    static json reopen(const std::string& name = "game") {
        rt::StoreFile s;
        EXPECT_TRUE(s.open(name));
        return s.data();
    }
    // Saves two versions, so that the file holds `second` and the backup `first`.
    void saveTwice(const json& first, const json& second) {
        rt::StoreFile s;
        ASSERT_TRUE(s.open("game"));
        s.data() = first;
        ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
        s.data() = second;
        ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
    }

    fs::path dir;
    std::vector<std::pair<std::string, int>> logs;
};

const json first = {{"levels", {{"availableLevels", 3}}}, {"pref", {{"lang", "ru"}, {"music", false}}}};
const json second = {{"levels", {{"availableLevels", 4}}},
                     {"level4", {{"id", 4u}, {"health", 0.75}, {"weapons", json::array({{{"kind", 2}}})}}}};

} // namespace

TEST_F(StoreFileTest, AFreshStoreIsEmptyAndQuiet) {
    EXPECT_EQ(json::object(), reopen());
    EXPECT_TRUE(logs.empty());
}

TEST_F(StoreFileTest, EveryKindOfValueComesBackAsWritten) {
    const json values = {
        {"int", 42},
        {"negative", -7},
        {"bigInt", std::numeric_limits<int64_t>::max()},
        {"smallInt", std::numeric_limits<int64_t>::min()},
        {"unsigned", std::numeric_limits<uint64_t>::max()},
        {"real", 0.1},
        {"third", 1.0 / 3.0},
        {"tiny", 5e-324},
        {"huge", 1.7976931348623157e308},
        {"wholeReal", 2.0},
        {"negativeZero", -0.0},
        {"text", "Haldrun \"two\"\n\ttab \\ slash"},
        {"cyrillic", "Привет, мир"},
        {"empty", ""},
        {"nul", std::string("a\0b", 3)},
        {"yes", true},
        {"no", false},
        {"none", nullptr},
        {"list", {1, "two", 3.5, false, nullptr, json::array(), json::object()}},
        {"record", {{"inner", {{"deeper", {1, 2, {{"x", -1.25}}}}}}}},
    };
    {
        rt::StoreFile s;
        ASSERT_TRUE(s.open("game"));
        s.data() = values;
        ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
    }
    const json back = reopen();
    EXPECT_EQ(values, back);
    // Equal is not enough: the kinds of numbers must survive too.
    EXPECT_TRUE(back["wholeReal"].is_number_float());
    EXPECT_TRUE(back["int"].is_number_integer());
    EXPECT_TRUE(back["unsigned"].is_number_unsigned());
    EXPECT_TRUE(std::signbit(back["negativeZero"].get<double>()));
    EXPECT_EQ(1.0 / 3.0, back["third"].get<double>());
    EXPECT_EQ(3u, back["nul"].get<std::string>().size());
}

TEST_F(StoreFileTest, StoresAreKeptApartByName) {
    rt::StoreFile a, b;
    ASSERT_TRUE(a.open("one"));
    ASSERT_TRUE(b.open("two"));
    a.data()["k"] = 1;
    b.data()["k"] = 2;
    a.flush();
    b.flush();
    EXPECT_EQ(1, reopen("one")["k"]);
    EXPECT_EQ(2, reopen("two")["k"]);
}

TEST_F(StoreFileTest, OnlyPlainNamesOpen) {
    for (const char* bad : {"", "../escape", "a/b", ".hidden", "a\\b", "semi;colon", "space name"}) {
        rt::StoreFile s;
        EXPECT_FALSE(s.open(bad)) << bad;
        EXPECT_FALSE(s.isOpen());
        EXPECT_EQ(rt::StoreFile::FlushStatus::Failed, s.flush());
    }
    EXPECT_TRUE(rt::StoreFile().open("haldrun2_tm"));
    EXPECT_FALSE(rt::StoreFile().open(std::string(101, 'a')));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(StoreFileTest, SavingKeepsThePreviousCopyAsBackup) {
    saveTwice(first, second);
    rt::StoreFile s;
    ASSERT_TRUE(s.open("game"));
    EXPECT_EQ(second, s.data());
    fs::remove(s.path());
    EXPECT_EQ(first, reopen());
    EXPECT_FALSE(logs.empty()); // the missing file is reported
}

TEST_F(StoreFileTest, AFileCutAtAnyLengthFallsBackToTheBackup) {
    saveTwice(first, second);
    rt::StoreFile probe;
    probe.open("game");
    const std::string whole = slurp(probe.path());
    const std::string backup = slurp(probe.backupPath());
    for (size_t len = 0; len < whole.size(); len++) {
        spit(probe.path(), whole.substr(0, len));
        logs.clear();
        const json got = reopen();
        // Only the final newline may go without losing the newest values.
        ASSERT_EQ(len + 1 == whole.size() ? second : first, got) << "cut at " << len;
        ASSERT_EQ(len + 1 == whole.size(), logs.empty()) << "cut at " << len;
        ASSERT_EQ(backup, slurp(probe.backupPath()));
    }
}

TEST_F(StoreFileTest, AFileWithAFlippedByteNeverGivesWrongValues) {
    saveTwice(first, second);
    rt::StoreFile probe;
    probe.open("game");
    const std::string whole = slurp(probe.path());
    for (size_t i = 0; i < whole.size(); i++)
        for (unsigned char mask : {0x01, 0x20, 0x80}) {
            std::string bad = whole;
            bad[i] = static_cast<char>(bad[i] ^ mask);
            spit(probe.path(), bad);
            const json got = reopen();
            ASSERT_TRUE(got == first || got == second) << "byte " << i << " mask " << int(mask);
        }
}

TEST_F(StoreFileTest, ADamagedFileDoesNotPushOutTheGoodBackup) {
    saveTwice(first, second);
    rt::StoreFile s;
    s.open("game");
    spit(s.path(), "{\"checksum\":\"00000000\",\"da");
    ASSERT_TRUE(s.open("game"));
    EXPECT_EQ(first, s.data());
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(2, logs[0].second);
    s.data()["more"] = true;
    ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
    // The damaged file was replaced, and the backup is still the good one.
    spit(s.path(), "garbage");
    EXPECT_EQ(first, reopen());
}

TEST_F(StoreFileTest, BothCopiesDamagedStartsEmpty) {
    saveTwice(first, second);
    rt::StoreFile s;
    s.open("game");
    spit(s.path(), "[1,2");
    spit(s.backupPath(), "");
    logs.clear();
    EXPECT_EQ(json::object(), reopen());
    EXPECT_EQ(2u, logs.size());
}

TEST_F(StoreFileTest, ValidJsonWithoutTheRightShapeIsDamaged) {
    rt::StoreFile s;
    s.open("game");
    for (const char* text : {"{}", "[]", "null", "{\"data\":{}}", "{\"data\":[],\"checksum\":\"0\"}",
                             "{\"data\":{\"a\":1},\"checksum\":\"00000000\"}"}) {
        spit(s.path(), text);
        logs.clear();
        EXPECT_EQ(json::object(), reopen()) << text;
        EXPECT_FALSE(logs.empty()) << text;
    }
}

TEST_F(StoreFileTest, AWriteStoppedBeforeTheRenameLeavesTheOldValues) {
    {
        rt::StoreFile s;
        s.open("game");
        s.data() = first;
        ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
        s.data() = second;
        ASSERT_TRUE(s.prepare()); // the new copy is on disk, not yet in place
    }
    EXPECT_EQ(first, reopen());
    // The same with a temporary file cut short, as a crash while writing it leaves.
    rt::StoreFile s;
    s.open("game");
    spit(s.tempPath(), "{\"check");
    EXPECT_EQ(first, reopen());
    // And between the two renames: the old copy already moved to the backup.
    s.data() = second;
    ASSERT_TRUE(s.prepare());
    fs::rename(s.path(), s.backupPath());
    EXPECT_EQ(first, reopen());
    // The next save goes through and keeps the old copy as the backup.
    rt::StoreFile next;
    next.open("game");
    next.data()["after"] = 1;
    ASSERT_EQ(rt::StoreFile::FlushStatus::Flushed, next.flush());
    EXPECT_EQ(next.data(), reopen());
    fs::remove(next.path());
    EXPECT_EQ(first, reopen());
}

TEST_F(StoreFileTest, AValueThatCannotBeEncodedFailsTheFlush) {
    rt::StoreFile s;
    s.open("game");
    s.data() = first;
    s.flush();
    s.data()["bad"] = std::string("\xff\xfe", 2); // not UTF-8
    EXPECT_EQ(rt::StoreFile::FlushStatus::Failed, s.flush());
    EXPECT_EQ(first, reopen());
}

namespace {
// Lists nested `levels` deep around a number: [[[...[1]...]]].
std::string nested(int levels) {
    return std::string(size_t(levels), '[') + "1" + std::string(size_t(levels), ']');
}
} // namespace

// A file whose values nest far deeper than any save is damaged data: it is refused where it is
// read (its checksum is never computed over it, which would exhaust the stack), and the backup
// is read instead.
TEST_F(StoreFileTest, DeeplyNestedDataFallsBackToTheBackup) {
    saveTwice(first, second);
    rt::StoreFile s;
    s.open("game");
    spit(s.path(), "{\"checksum\":\"00000000\",\"data\":{\"a\":" + nested(100000) + "}}");
    logs.clear();
    EXPECT_EQ(first, reopen());
    ASSERT_EQ(1u, logs.size());
    EXPECT_NE(logs[0].first.find("damaged"), std::string::npos) << logs[0].first;
}

// What the store cannot give back as it was is refused: nothing is written, so a refused save
// never moves the last good copy into the backup, however often it is tried.
TEST_F(StoreFileTest, UnstorableValuesAreRefusedAndKeepBothCopies) {
    struct Case {
        const char* name;
        json values;
    };
    const Case cases[] = {
        {"not a record", json::array({1, 2})},
        {"nested too deeply", {{"a", json::parse(nested(70))}}},
        {"not a number", {{"a", std::nan("")}}},
        {"infinite", {{"a", std::numeric_limits<double>::infinity()}}},
        {"binary", {{"a", json::binary({1, 2, 3})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveTwice(first, second);
        EXPECT_NE(rt::StoreFile::unstorable(c.values), "");
        rt::StoreFile s;
        s.open("game");
        const std::string mainBefore = slurp(s.path()), backupBefore = slurp(s.backupPath());
        logs.clear();
        for (int i = 0; i < 2; ++i) {
            s.data() = c.values;
            EXPECT_EQ(rt::StoreFile::FlushStatus::Failed, s.flush());
        }
        EXPECT_EQ(mainBefore, slurp(s.path()));
        EXPECT_EQ(backupBefore, slurp(s.backupPath()));
        ASSERT_FALSE(logs.empty());
        EXPECT_EQ(2, logs[0].second);
        EXPECT_NE(logs[0].first.find(s.path()), std::string::npos) << logs[0].first;
    }
    // 64 levels is as deep as values go and still come back.
    rt::StoreFile s;
    s.open("game");
    s.data() = {{"a", json::parse(nested(63))}};
    EXPECT_EQ(rt::StoreFile::FlushStatus::Flushed, s.flush());
    EXPECT_EQ(s.data(), reopen());
}

// A save that the disk refuses half way leaves the file and the backup as they were and says
// which file and why, at error level.
TEST_F(StoreFileTest, ASaveTheDiskRefusesKeepsBothCopiesAndSaysWhy) {
    saveTwice(first, second);
    rt::StoreFile s;
    s.open("game");
    const std::string mainBefore = slurp(s.path()), backupBefore = slurp(s.backupPath());
    // Something in the way of the new copy: a folder where its temporary file would go.
    fs::create_directories(fs::path(s.tempPath()) / "in_the_way");
    logs.clear();
    s.data()["more"] = true;
    EXPECT_EQ(rt::StoreFile::FlushStatus::Failed, s.flush());
    EXPECT_EQ(mainBefore, slurp(s.path()));
    EXPECT_EQ(backupBefore, slurp(s.backupPath()));
    ASSERT_FALSE(logs.empty());
    const auto& [text, kind] = logs.back();
    EXPECT_EQ(2, kind);
    EXPECT_NE(text.find(s.tempPath()), std::string::npos) << text;
    EXPECT_NE(text.find("Is a directory"), std::string::npos) << text; // the system's reason
    fs::remove_all(s.tempPath());
    EXPECT_EQ(second, reopen());
}

namespace {

// The record of save number n: its size changes from save to save, so that a kill cuts
// writes at many different lengths.
json savedRecord(int32_t n) {
    return {{"levels", {{"availableLevels", n}}},
            {"coins", n * 7},
            {"pad", std::string(size_t(1000 + (n % 50) * 400), char('a' + n % 26))}};
}

} // namespace

// A writer killed at a random moment, over and over, on the same store: each next start reads
// a whole record, the last one the writer had finished or the one it was finishing, and never
// one older, damaged or empty. Seeded, so a failing round can be run again.
TEST_F(StoreFileTest, AWriterKilledAtRandomMomentsLeavesTheLastCompletedRecord) {
    const uint32_t seed = 44;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMicros(0, 20000);
    int32_t stored = 0; // what the store holds after the last round
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            ::close(done[0]);
            rt::StoreFile s;
            if (!s.open("game")) ::_exit(2);
            const json& levels = s.data().contains("levels") ? s.data()["levels"] : json::object();
            int32_t n = levels.value("availableLevels", 0);
            if (n != stored) ::_exit(3); // the child must start from what the last round left
            for (;;) {
                s.data() = savedRecord(++n);
                if (s.flush() != rt::StoreFile::FlushStatus::Flushed) ::_exit(4);
                if (::write(done[1], &n, sizeof n) != ssize_t(sizeof n)) ::_exit(5);
            }
        }
        ::close(done[1]);
        int32_t last = 0;
        ASSERT_EQ(::read(done[0], &last, sizeof last), ssize_t(sizeof last)); // one save is whole
        ::usleep(useconds_t(waitMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        for (int32_t n = 0; ::read(done[0], &n, sizeof n) == ssize_t(sizeof n);)
            last = n;
        ::close(done[0]);

        logs.clear();
        const json got = reopen();
        ASSERT_TRUE(got.contains("levels")) << "the next start found no record";
        stored = got["levels"].value("availableLevels", 0);
        EXPECT_TRUE(stored == last || stored == last + 1) << "read save " << stored << ", last finished " << last;
        EXPECT_EQ(got, savedRecord(stored));
        EXPECT_TRUE(logs.empty()) << logs.front().first;
    }
}
