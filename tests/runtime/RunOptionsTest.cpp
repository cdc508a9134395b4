/*
 * Checks how command-line arguments become run options, and how applying them sets the runtime's
 * random generator. Argument lists go through a helper that puts the program name in front; the
 * tests then read the parsed fields, expect an exception, or apply the options and draw numbers.
 * The generator is shared state, so the order of the draws matters in the last test.
 */
#include "runtime/RunOptions.h"

#include "runtime/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
rt::RunOptions parse(std::vector<const char*> args) {
    // By convention the first argument is the program's name; without it the first option under
    // test would stand in that place.
    args.insert(args.begin(), "haldrun2");
    return rt::RunOptions::parse(int(args.size()), args.data());
}
} // namespace

TEST(RunOptions, NoOptionsIsAnOrdinaryRun) {
    rt::RunOptions o = parse({});
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.frameMs);
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.screenshot.empty());
}

TEST(RunOptions, EveryOptionInBothForms) {
    rt::RunOptions o = parse({"--frames", "120", "--frame-ms=28", "--screenshot", "out/shot.png", "--store=s",
                              "--assets", "a b", "--headless", "--seed=7"});
    EXPECT_EQ(120, o.frames.value());
    EXPECT_EQ(28, o.frameMs.value());
    EXPECT_EQ("out/shot.png", o.screenshot);
    EXPECT_EQ("s", o.storeDir);
    EXPECT_EQ("a b", o.assetsDir);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(7, o.seed.value());
    // Zero counts as given: the optional holds 0 and is not empty. A frame time of 0, however, is
    // refused below.
    EXPECT_EQ(0, parse({"--frames", "0"}).frames.value());
    EXPECT_EQ(0, parse({"--seed", "0"}).seed.value());
}

TEST(RunOptions, BadCommandLinesAreRefusedWithAReason) {
    // The cases are a missing or empty value, text that is not a whole number, a number out of
    // range (99999999999 does not fit in 32 bits), a value given to a plain switch, an unknown
    // option and a bare word.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},        {"--frames", "ten"},      {"--frames", "-1"}, {"--frames", "12x"},
        {"--frame-ms", "0"}, {"--frames=99999999999"}, {"--screenshot"},   {"--screenshot="},
        {"--headless=yes"},  {"--fullscreen"},         {"level1"},         {"--seed", "-3"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        EXPECT_THROW(parse(args), std::invalid_argument);
    }
    // The loop checks only the exception's type; this reads the message, which has to name the
    // option at fault.
    try {
        parse({"--frames", "ten"});
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("--frames"));
    }
}

// A headless run plays the same random choices every time: the seed given, or 1 without one;
// a windowed run without a seed keeps whatever the generator had.
TEST(RunOptions, HeadlessRunsAndSeedsFixTheRuntimesRandomChoices) {
    auto draws = [](std::vector<const char*> args) {
        parse(args).apply();
        return std::vector<double>{rt::uniformRandom(), rt::uniformRandom(), rt::uniformRandom()};
    };
    const auto headless = draws({"--headless"});
    EXPECT_EQ(draws({"--headless"}), headless);
    EXPECT_EQ(draws({"--seed", "1"}), headless);
    // A given seed wins over the headless default of 1. The next line shows that seeds 9 and 1
    // really differ, so this equality means something.
    EXPECT_EQ(draws({"--headless", "--seed", "9"}), draws({"--seed", "9"}));
    EXPECT_NE(draws({"--headless", "--seed", "9"}), headless);
    // Leaves the generator one draw past seed 1, so a reseed inside apply would show up as the
    // headless list again.
    rt::seedRandom(1);
    rt::uniformRandom();
    // A windowed run without a seed draws on from where the generator stood, not from seed 1.
    EXPECT_NE(draws({}), headless);
}
