#include "game/core/TulvexLocalService.h"

#include "runtime/Paths.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TulvexLocalServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("tulvex_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        rt::setStoreDir(dir.string());
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
    }
    void TearDown() override {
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
    TulvexLocalService later;
    EXPECT_EQ(later.submissions("explorer"), 2);
    later.submit("explorer");
    EXPECT_EQ(later.submissions("explorer"), 3);
}

TEST_F(TulvexLocalServiceTest, EverySubmissionIsLogged) {
    TulvexLocalService service;
    service.submit("blood_storm");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().first, "Achievement key submitted: blood_storm");
    EXPECT_NE(service.toString().find(TulvexLocalService::STORE_NAME), std::string::npos);
}

} // namespace
