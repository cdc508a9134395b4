/*
 * Checks an achievement service that keeps a count for each submitted key in a store on disk and
 * logs each submission. The fixture points the store at an empty directory and collects the log
 * lines. Counts are read back through the service, also from a second one opened on the same
 * store, and are planted in the store directly to reach the top of their range.
 */
#include "game/core/TulvexLocalService.h"

#include "runtime/Paths.h"
#include "vorrel/VorCookie.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace {

class TulvexLocalServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's store. The
        // directory is emptied first, so no test sees the counts of an earlier one.
        dir = fs::path(::testing::TempDir()) / ("tulvex_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture and must be gone before the fixture is.
        VorG::logHandler = nullptr;
        rt::setStoreDir("");
        fs::remove_all(dir);
    }

    fs::path dir;
    std::vector<std::pair<std::string, int>> logs;
};

TEST_F(TulvexLocalServiceTest, KeysAreCountedInTheStoreAcrossRuns) {
    {
        TulvexLocalService service;
        service.submit("explorer");
        service.submit("explorer");
        service.submit("meanie");
        EXPECT_EQ(service.submissions("explorer"), 2);
        EXPECT_EQ(service.submissions("meanie"), 1);
        EXPECT_EQ(service.submissions("giant_master"), 0);
    }
    // The first service has ended with its block, so the 2 read here can come only from the store.
    TulvexLocalService later;
    EXPECT_EQ(later.submissions("explorer"), 2);
    later.submit("explorer");
    EXPECT_EQ(later.submissions("explorer"), 3);
}

TEST_F(TulvexLocalServiceTest, EverySubmissionIsLogged) {
    TulvexLocalService service;
    service.submit("blood_storm");
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().first, "Achievement key submitted: blood_storm");
    EXPECT_NE(service.toString().find(TulvexLocalService::STORE_NAME), std::string::npos);
}

} // namespace

// A count at the top of its range stays there: adding one must not overflow.
TEST_F(TulvexLocalServiceTest, CountsSaturateAtTheTop) {
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    const std::pair<nlohmann::json, int64_t> stored[] = {
        {top - 1, top},
        {top, top},
        {uint64_t(top) + 1, top}, // past the range: read as the top
        {~uint64_t(0), top},
    };
    for (const auto& [count, after] : stored) {
        SCOPED_TRACE(count.dump());
        {
            // The block closes this cookie before the service opens the same store.
            VorCookie c;
            ASSERT_TRUE(c.bind(TulvexLocalService::STORE_NAME));
            ASSERT_TRUE(c.write(TulvexLocalService::STORE_KEY, {{"explorer", count}}));
        }
        TulvexLocalService service;
        service.submit("explorer");
        EXPECT_EQ(service.submissions("explorer"), after);
        // A second submission brings each case to the same end: top - 1 went to the top with the
        // first one and stays there now.
        service.submit("explorer");
        EXPECT_EQ(service.submissions("explorer"), top);
    }
}
