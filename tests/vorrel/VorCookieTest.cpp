/*
 * Checks the cookie, a named record of JSON values kept in a store folder, from binding through
 * writing to reading back. It must be bound to a name first; until then each operation fails and
 * logs a warning. The next run of the game is played by a second VorCookie bound to the same name,
 * which sees only what reached the disk. Each test has its own store folder and collects the log
 * as pairs of text and kind, so it can tell warnings from errors as well as check the words.
 */
#include "vorrel/VorCookie.h"
#include "vorrel/VorG.h"

#include "runtime/Paths.h"
#include "runtime/StoreFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class VorCookieTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("cookie_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid())); // several test runs may share the folder
        // Process ids are reused, so a folder left by an earlier run may carry this name; the test
        // must start with an empty store.
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        VorG::logHandler = [this](const std::string& text, int kind) { logs.push_back({text, kind}); };
    }
    void TearDown() override {
        // The handler is static and captures this fixture, so it is unset before the fixture goes
        // away.
        VorG::logHandler = nullptr;
        rt::setStoreDir("");
        fs::remove_all(dir);
    }

    fs::path dir;
    std::vector<std::pair<std::string, int>> logs;
};

} // namespace

TEST_F(VorCookieTest, UnboundOperationsWarnAndChangeNothing) {
    VorCookie c;
    // An unbound cookie holds null, whereas a bound one with no entries holds an empty object.
    EXPECT_TRUE(c.data.is_null());
    EXPECT_FALSE(c.name.has_value());
    EXPECT_FALSE(c.write("k", 1));
    EXPECT_TRUE(c.read("k").is_null());
    EXPECT_FALSE(c.forceSave());
    EXPECT_FALSE(c.clear());
    // One line for each of the four calls, in the order they were made.
    const std::vector<std::pair<std::string, int>> expected = {
        {"WARNING: You must call VorCookie.bind() before calling VorCookie.write().", 1},
        {"WARNING: You must call VorCookie.bind() before calling VorCookie.read().", 1},
        {"WARNING: You must call VorCookie.bind() before calling VorCookie.forceSave().", 1},
        {"WARNING: You must call VorCookie.bind() before calling VorCookie.clear().", 1},
    };
    EXPECT_EQ(expected, logs);
    EXPECT_TRUE(c.data.is_null());
    // Not even an empty store file may appear when no name was bound.
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(VorCookieTest, ABindThatFailsLeavesItUnbound) {
    VorCookie c;
    // A name that would lead out of the store folder is refused, with kind 2 where the unbound
    // calls give kind 1.
    EXPECT_FALSE(c.bind("../outside"));
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(2, logs[0].second);
    EXPECT_NE(std::string::npos, logs[0].first.find("../outside"));
    EXPECT_NE(std::string::npos, logs[0].first.find("cannot be opened"));
    EXPECT_FALSE(c.write("k", 1));
    EXPECT_FALSE(c.name.has_value());
    // A failed bind also forgets an earlier good one.
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    EXPECT_FALSE(c.bind("bad/name"));
    // If the earlier binding were still in force, this write would succeed and land in the
    // haldrun2_tm record.
    EXPECT_FALSE(c.write("k", 1));
}

TEST_F(VorCookieTest, ValuesComeBackInTheNextRun) {
    // Mixes the kinds of value that could change on the way through a file: an unsigned number,
    // fractions, a zero kept as a double, nested lists and an empty array.
    const json level = {{"id", 5u},
                        {"health", 0.5},
                        {"armor", 0.0},
                        {"coins", 120},
                        {"trophies", {401, 404}},
                        {"inventory", {{{"kind", 4}, {"quantity", 3}}}},
                        {"missions", json::array()},
                        {"weapons", {{{"kind", 2}, {"charger", 16}, {"supply", 32}}}},
                        {"weaponIndex", 0},
                        {"weaponMax", 2}};
    const json pref = {{"music", false}, {"sound", true}, {"lang", "ru"}, {"keyboard", "W,S,A,D,E,R,Q,H"}};
    {
        // This cookie lives in an inner scope and is gone before the next one binds, so the values
        // read later must come from the file.
        VorCookie c;
        ASSERT_TRUE(c.bind("haldrun2_tm"));
        EXPECT_TRUE(c.read("level5").is_null());
        EXPECT_TRUE(c.write("level5", level));
        EXPECT_TRUE(c.write("pref", pref));
        EXPECT_TRUE(c.write("achi25", {{"achi", "12|0,1|1,0|0"}}));
        EXPECT_EQ(level, c.read("level5"));
    }
    VorCookie next;
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    EXPECT_EQ("haldrun2_tm", next.name.value());
    EXPECT_EQ(level, next.read("level5"));
    // Comparing JSON numbers ignores their type, so 5 and 5u count as equal. The stored types
    // therefore need checks of their own.
    EXPECT_TRUE(next.read("level5")["health"].is_number_float());
    EXPECT_TRUE(next.read("level5")["id"].is_number_unsigned());
    EXPECT_EQ(pref, next.read("pref"));
    EXPECT_EQ("12|0,1|1,0|0", next.read("achi25")["achi"]);
    EXPECT_TRUE(logs.empty());
}

TEST_F(VorCookieTest, ClearEmptiesTheStoreForThisAndTheNextRun) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    c.write("levels", {{"availableLevels", 4}});
    c.write("stats", {{"basicList", {1, 2, 3}}});
    EXPECT_TRUE(c.clear());
    EXPECT_TRUE(c.read("levels").is_null());
    EXPECT_TRUE(c.read("stats").is_null());
    VorCookie next;
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    // The cleared store still opens as a proper record, an empty object and not null.
    EXPECT_EQ(json::object(), next.data);
}

TEST_F(VorCookieTest, ForceSaveWritesTheLiveRecord) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    // Changes the record without going through write, so nothing is saved until forceSave is
    // called.
    c.data["direct"] = {1, 2};
    EXPECT_TRUE(c.forceSave(100000));
    VorCookie next;
    next.bind("haldrun2_tm");
    EXPECT_EQ(json({1, 2}), next.read("direct"));
}

TEST_F(VorCookieTest, AFailedSaveWarnsAndKeepsTheValueInMemory) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    // The store's folder disappears under the game and a file takes its place.
    fs::remove_all(dir);
    // A plain file now has the folder's name, so the store can neither write there nor create the
    // folder again.
    std::ofstream(dir.string()) << "in the way";
    EXPECT_FALSE(c.write("pref", {{"music", true}}));
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ("WARNING: Can`t make VorCookie.flush().", logs[0].first);
    // The value enters the record before the save is tried, so a failed save returns false but the
    // running game can still read it.
    EXPECT_EQ(json({{"music", true}}), c.read("pref"));
    fs::remove(dir);
}

TEST_F(VorCookieTest, ToStringListsTheEntries) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    // The comma and space after the name are there even when no entries follow.
    EXPECT_EQ("[VorCookie name: haldrun2_tm, ]", c.toString());
    c.write("lang", "en");
    c.write("levels", {{"availableLevels", 3}});
    // Entries are joined by a comma without a space. A text value appears bare, as en does, while
    // an object is printed as JSON.
    EXPECT_EQ("[VorCookie name: haldrun2_tm, {lang: en},{levels: {\"availableLevels\":3}}]", c.toString());
}

// A live record replaced by something that is not a record, saved twice, must not cost the
// last good copy: the save is refused with the store's file named, and both copies stay.
TEST_F(VorCookieTest, ARecordReplacedByAnotherValueIsNotSavedAndKeepsTheBackup) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    c.write("levels", {{"availableLevels", 3}});
    // The second save moves the first one to the backup: the store's file now holds 4 and the
    // backup 3.
    c.write("levels", {{"availableLevels", 4}});
    // Opened only to learn the path of the store's file, for the log check and the removal below.
    rt::StoreFile file;
    file.open("haldrun2_tm");
    for (json other : {json(5), json::array({1, 2}), json("text")}) {
        c.data = other;
        logs.clear();
        EXPECT_FALSE(c.forceSave());
        // The second attempt matters: if each one moved the copies along, the first would push 4
        // into the backup and the second would lose it.
        EXPECT_FALSE(c.forceSave());
        ASSERT_EQ(2u, logs.size());
        EXPECT_EQ(2, logs[0].second);
        EXPECT_NE(logs[0].first.find(file.path()), std::string::npos) << logs[0].first;
    }
    VorCookie next;
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    EXPECT_EQ(json({{"availableLevels", 4}}), next.read("levels"));
    // With the main file gone, binding has to fall back to the backup, which holds the older
    // value.
    fs::remove(file.path());
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    EXPECT_EQ(json({{"availableLevels", 3}}), next.read("levels")); // the backup
}

// A value the store could not give back as it was is refused before it reaches the record.
TEST_F(VorCookieTest, UnstorableValuesAreRefusedAndChangeNothing) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    c.write("pref", {{"music", true}});
    // Becomes the number 1 inside 100 nested arrays. Calling json::array makes each round add a
    // level, where plain braces around a single value may just copy it.
    json deep = 1;
    for (int i = 0; i < 100; ++i)
        deep = json::array({deep});
    // Three values that do not survive as JSON text: one nested too deep, an infinity, which would
    // be written as null, and binary data, for which JSON has no form.
    for (const json& value : {deep, json(std::numeric_limits<double>::infinity()), json::binary({1})}) {
        logs.clear();
        EXPECT_FALSE(c.write("pref", value));
        ASSERT_EQ(1u, logs.size());
        EXPECT_EQ(2, logs[0].second);
        // The refusal comes before the record is touched, unlike a failed save, where the new
        // value stays in memory.
        EXPECT_EQ(json({{"music", true}}), c.read("pref"));
    }
    VorCookie next;
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    EXPECT_EQ(json({{"music", true}}), next.read("pref"));
}

TEST_F(VorCookieTest, WriteAllStoresEveryKeyInOneSaveOrNoneOfThem) {
    VorCookie c;
    ASSERT_TRUE(c.bind("haldrun2_tm"));
    c.write("pref", {{"music", true}});
    c.write("levels", {{"availableLevels", 2}});
    // One value that cannot be stored refuses the others too, in memory and on disk.
    const json refused = {{"levels", {{"availableLevels", 3}}},
                          {"level3", {{"coins", std::numeric_limits<double>::infinity()}}}};
    EXPECT_FALSE(c.writeAll(refused));
    // One message covers the whole set, though only one of its two keys is at fault.
    ASSERT_EQ(1u, logs.size());
    EXPECT_EQ(2, logs[0].second);
    // The value for this key could have been stored by itself, but it must stay at 2 because the
    // set is taken whole or not at all.
    EXPECT_EQ(json({{"availableLevels", 2}}), c.read("levels"));
    EXPECT_TRUE(c.read("level3").is_null());
    // A good set replaces its keys, adds the new ones and keeps the rest.
    const json values = {{"levels", {{"availableLevels", 3}}}, {"level3", {{"coins", 40}}}};
    EXPECT_TRUE(c.writeAll(values));
    VorCookie next;
    ASSERT_TRUE(next.bind("haldrun2_tm"));
    // Compares the whole record, so a leftover from the refused set would show as well as a lost
    // key.
    EXPECT_EQ(json({{"pref", {{"music", true}}}, {"levels", {{"availableLevels", 3}}}, {"level3", {{"coins", 40}}}}),
              next.data);
}
