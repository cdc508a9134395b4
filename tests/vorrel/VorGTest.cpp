/*
 * Checks VorG's static helpers and fields: grouping digits with commas, sending log text to a
 * handler, and restoring default values. These fields are shared by the whole process, so the
 * tests that change them end with VorG::reset(). The log test also clears the runtime handler,
 * because both handlers capture local vectors by reference.
 */
#include "vorrel/VorG.h"
#include "runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(VorGTest, FormatCommasGroupsThreeCharactersFromTheRight) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"7", "7"},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"abcdefg", "a,bcd,efg"},
        {"-", "-"},
        {"-12", "-12"},
        {"-123", "-123"},
        {"-1234", "-1,234"},
        {"-123456", "-123,456"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(VorG::formatCommas(in), out) << in;
    EXPECT_EQ(VorG::formatCommas(1234567890LL), "1,234,567,890");
    EXPECT_EQ(VorG::formatCommas(0LL), "0");
    EXPECT_EQ(VorG::formatCommas(-123456LL), "-123,456");
    // The smallest 64-bit value has no positive counterpart, so code that negated it first would
    // overflow. It is written as a subtraction because 9223372036854775808 itself does not fit a
    // long long.
    EXPECT_EQ(VorG::formatCommas(-9223372036854775807LL - 1), "-9,223,372,036,854,775,808");
}

TEST(VorGTest, LogGoesToTheHandlerOrTheRuntime) {
    VorG::reset();
    std::vector<std::pair<std::string, int>> runtime, handler;
    rt::setLogHandler([&](const std::string& t, int k) { runtime.emplace_back(t, k); });
    VorG::log("plain");
    VorG::logHandler = [&](const std::string& t, int k) { handler.emplace_back(t, k); };
    VorG::log("to console", 2);
    rt::setLogHandler(nullptr);
    VorG::reset();
    // A log call without a second argument arrives with 1.
    EXPECT_EQ(runtime, (std::vector<std::pair<std::string, int>>{{"plain", 1}}));
    EXPECT_EQ(handler, (std::vector<std::pair<std::string, int>>{{"to console", 2}}));
}

TEST(VorGTest, ResetRestoresTheInitialValues) {
    VorG::elapsed = 1;
    VorG::timeScale = 2;
    VorG::scroll.setPoint(3, 4);
    VorG::width = 800;
    VorG::reset();
    EXPECT_EQ(VorG::elapsed, 0.02);
    EXPECT_EQ(VorG::timeScale, 0.5);
    EXPECT_EQ(VorG::maxElapsed, 0.0333333);
    EXPECT_EQ(VorG::scroll.x, 0);
    EXPECT_EQ(VorG::width, 0u);
    EXPECT_EQ(VorG::processor, nullptr);
}

} // namespace
