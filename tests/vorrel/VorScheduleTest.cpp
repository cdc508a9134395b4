/*
 * Checks a list of condition codes and a task schedule that such a list can cut short. Each update
 * runs the schedule's current task, which gives way to the next once it returns true. isComplete
 * answers true after the last task, or when the given list holds one of the schedule's interrupt
 * codes; a true answer also sends the schedule back to its first task.
 */
#include "vorrel/VorSchedule.h"
#include "vorrel/VorCondition.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VorConditionTest, RemoveLeavesMinusOneAndKeepsTheLength) {
    VorCondition c;
    c.add(3);
    c.add(5);
    c.add(3);
    // One call takes out both 3s, and their slots stay, so 5 keeps index 1.
    c.remove(3);
    EXPECT_EQ(c.size(), 3);
    EXPECT_EQ(c.get(0), 4294967295u);
    EXPECT_EQ(c.get(1), 5u);
    EXPECT_EQ(c.get(3), 0u); // past the end
    EXPECT_EQ(c.get(-1), 0u);
    EXPECT_FALSE(c.contains(3));
    EXPECT_EQ(c.getIndex(5), 1);
    EXPECT_EQ(c.getIndex(7), -1);
    EXPECT_EQ(c.toString(), "{ VorCondition: [-1,5,-1] }");
    c.clear();
    EXPECT_EQ(c.size(), 0);
    EXPECT_EQ(c.toString(), "{ VorCondition: [] }");
}

TEST(VorScheduleTest, OneUpdatePerStepAndCompletesOnTheLast) {
    VorSchedule s("walk");
    std::vector<int> calls;
    int completions = 0;
    s.onComplete = [&] { ++completions; };
    s.addFewTasks({[&] {
                       calls.push_back(0);
                       return true;
                   },
                   [&] {
                       calls.push_back(1);
                       return true;
                   }});
    s.addTask([&] {
        calls.push_back(2);
        return true;
    });
    VorCondition none;
    s.update();
    s.update();
    // Asking early disturbs nothing: with two of three tasks done, the next update still runs the
    // third.
    EXPECT_FALSE(s.isComplete(none));
    s.update();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(completions, 1);
    s.update(); // completed: nothing runs until reset
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(s.isComplete(none)); // once, and it resets
    EXPECT_FALSE(s.isComplete(none));
    s.update();
    EXPECT_EQ(calls.back(), 0);
}

TEST(VorScheduleTest, AStepThatIsNotDoneRunsAgain) {
    VorSchedule s;
    int first = 0, second = 0;
    // False on calls 1 and 2 and true on call 3, so five updates split into three here and two for
    // the next task.
    s.addTask([&] { return ++first == 3; });
    s.addTask([&] {
        ++second;
        return false;
    });
    for (int i = 0; i < 5; ++i)
        s.update();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
}

TEST(VorScheduleTest, EmptyScheduleCompletesAtOnce) {
    VorSchedule s;
    bool done = false;
    s.onComplete = [&] { done = true; };
    s.update();
    EXPECT_TRUE(done);
}

TEST(VorScheduleTest, InterruptCodesEndTheScheduleMidStep) {
    struct Case {
        std::vector<uint32_t> conditions;
        std::vector<uint32_t> removed;
        bool interrupted;
    };
    // Only the first row still holds an interrupt code, 5. A removed slot matches neither 5 nor 9,
    // and neither does code 0.
    const Case cases[] = {
        {{3, 5}, {}, true}, {{3, 7}, {7}, false}, // conditions 3 and a removed slot
        {{5}, {5}, false},  {{}, {}, false},      {{0}, {}, false},
    };
    for (const Case& c : cases) {
        VorSchedule s;
        std::vector<int> steps;
        s.addTask([&] {
            steps.push_back(0);
            return true;
        });
        s.addTask([&] {
            steps.push_back(1);
            return false;
        });
        s.addFewInterrupts({5, 9});
        // The first update finishes task 0 and the second leaves task 1 unfinished, so a true
        // isComplete below can come only from an interrupt.
        s.update();
        s.update();
        VorCondition cond;
        for (uint32_t code : c.conditions) cond.add(code);
        for (uint32_t code : c.removed) cond.remove(code);
        EXPECT_EQ(s.isComplete(cond), c.interrupted) << cond.toString();
        s.update();
        // Interrupted: it starts over at the first step; else it stays on the second.
        EXPECT_EQ(steps.back(), c.interrupted ? 0 : 1) << cond.toString();
        // False for each row, since the empty list holds no interrupt code and the second task
        // never finishes.
        EXPECT_FALSE(s.isComplete(VorCondition()));
    }
}

TEST(VorScheduleTest, ToStringAndName) {
    VorSchedule s;
    EXPECT_EQ(s.name(), "noname");
    s.setName("hunt");
    s.addTask([] { return true; });
    s.addInterrupt(2);
    s.addInterrupt(4);
    EXPECT_EQ(s.toString(), "{VorSchedule: hunt, numTasks: 1, numInterrupts: 2}");
    // The size counts tasks only, not the two interrupts.
    EXPECT_EQ(s.size(), 1);
}

} // namespace
