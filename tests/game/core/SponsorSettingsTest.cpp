/*
 * Checks how sponsor settings are read from a JSON file and what comes back when that fails. The
 * fixture gives a test one file path in the temporary directory and collects what VorG logs while
 * the test runs. A test writes a body, reads it through SponsorSettings::read, then compares the
 * fields and the log. The last test reads the shipped asset instead.
 */
#include "game/core/SponsorSettings.h"

#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class SponsorSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from overwriting each
        // other's file.
        file = fs::path(::testing::TempDir()) / ("sponsor_" + std::to_string(::getpid()) + ".json");
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    void TearDown() override {
        // The handler captures this, so it must be dropped before the fixture is destroyed.
        VorG::logHandler = nullptr;
        fs::remove(file);
    }
    // The temporary stream closes at the end of the statement, so the body is on disk before read
    // opens it.
    void write(const std::string& body) { std::ofstream(file) << body; }

    fs::path file;
    std::vector<std::pair<std::string, int>> logs;
};

TEST_F(SponsorSettingsTest, ReadsTheFields) {
    write(R"({"apiPath": "https://api.example/a.swf", "apiKey": "0A1B2C3D-0000-1111-2222-333344445555",
              "shortHost": "https://go.example", "socialPage": "https://social.example/sponsor"})");
    SponsorSettings s = SponsorSettings::read(file.string());
    EXPECT_EQ(s.apiPath, "https://api.example/a.swf");
    EXPECT_EQ(s.apiKey, "0A1B2C3D-0000-1111-2222-333344445555");
    EXPECT_EQ(s.socialPage, "https://social.example/sponsor");
    EXPECT_EQ(s.moreGamesPage(), "https://go.example/MoreGames");
    // A trailing slash on the host must not give a doubled one in the page address.
    s.shortHost = "https://go.example/";
    EXPECT_EQ(s.moreGamesPage(), "https://go.example/MoreGames");
    s.shortHost = "";
    EXPECT_EQ(s.moreGamesPage(), "");
    EXPECT_TRUE(logs.empty());
}

TEST_F(SponsorSettingsTest, BadFilesAreReportedAndGiveEmptySettings) {
    struct Case {
        const char* body; // null: no file
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "Cannot open"},
        {"{\"apiKey\": ", "parse error"},
        {"[1, 2]", "is not a JSON record"},
        {"{\"shortHost\": 5}", "\"shortHost\" is not a text"},
        // Errors of the reader other than syntax take the same path.
        {"{\"apiKey\": \"k\", \"spare\": 1e999}", "out_of_range"},
        {"{\"apiKey\": "
         "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"
         "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "nests deeper"},
        {"{\"apiKey\": \"\\ud800\"}", "surrogate"},
    };
    for (const Case& c : cases) {
        logs.clear();
        // Without this the null case would find the body of an earlier run.
        fs::remove(file);
        if (c.body) write(c.body);
        SponsorSettings s = SponsorSettings::read(file.string());
        EXPECT_EQ(s.moreGamesPage(), "");
        // The 1e999 body holds the readable key "k", so this also shows that nothing is kept from
        // a refused file.
        EXPECT_EQ(s.apiKey, "");
        // Must be an ASSERT, as logs[0] is read next.
        ASSERT_EQ(logs.size(), 1u) << c.expected;
        EXPECT_EQ(logs[0].second, 2);
        EXPECT_NE(logs[0].first.find(file.string()), std::string::npos) << logs[0].first;
        EXPECT_NE(logs[0].first.find(c.expected), std::string::npos) << logs[0].first;
    }
}

TEST_F(SponsorSettingsTest, TheShippedSettingsHoldAKeyInTheServicesForm) {
    SponsorSettings s = SponsorSettings::read(std::string(HALDRUN2_ASSETS_DIR) + "/sponsor.json");
    EXPECT_TRUE(logs.empty());
    ASSERT_EQ(s.apiKey.size(), 36u);
    // Groups of 8, 4, 4, 4 and 12 characters put the hyphens at 8, 13, 18 and 23, and make 36 in
    // all.
    for (size_t i : {8u, 13u, 18u, 23u})
        EXPECT_EQ(s.apiKey[i], '-');
}

} // namespace
