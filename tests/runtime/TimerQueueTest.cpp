/*
 * Checks rt::TimerQueue against a simulated clock, so no test sleeps: the time is a plain number
 * of milliseconds handed to setTimeout, setInterval and fireNext. Most tests set timers, step the
 * clock with runUntil and compare what the callbacks recorded in captured locals. Tests about late
 * or early firing call fireNext directly with a chosen time.
 */
#include "runtime/TimerQueue.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Fires everything due up to `until`, moving the clock to each due time.
void runUntil(rt::TimerQueue& q, uint64_t& now, uint64_t until) {
    while (!q.empty() && q.nextDue() <= until) {
        // The clock must move before the timer fires, since callbacks read it through a reference
        // to record the time or set a follow-up timer.
        now = q.nextDue();
        q.fireNext(now);
    }
    now = until;
}
} // namespace

TEST(TimerQueue, FiresInDueOrderAndEqualTimesInTheOrderSet) {
    rt::TimerQueue q;
    std::string order;
    // Set out of due order on purpose; 30 still fires in the first run because the limit is
    // inclusive, while 31 waits.
    q.setTimeout([&] { order += 'c'; }, 30, 0);
    q.setTimeout([&] { order += 'a'; }, 10, 0);
    q.setTimeout([&] { order += 'b'; }, 10, 0);
    q.setTimeout([&] { order += 'd'; }, 31, 0);
    uint64_t now = 0;
    runUntil(q, now, 30);
    EXPECT_EQ("abc", order);
    runUntil(q, now, 31);
    EXPECT_EQ("abcd", order);
    EXPECT_TRUE(q.empty());
}

TEST(TimerQueue, NothingFiresBeforeItsTime) {
    rt::TimerQueue q;
    int fired = 0;
    q.setTimeout([&] { ++fired; }, 5, 100);
    EXPECT_FALSE(q.fireNext(104));
    EXPECT_EQ(0, fired);
    EXPECT_TRUE(q.fireNext(105));
    EXPECT_EQ(1, fired);
}

TEST(TimerQueue, ChainOfOneMsTimeoutsMovesOneStepPerMs) {
    rt::TimerQueue q;
    uint64_t now = 0;
    std::vector<uint64_t> at;
    std::function<void()> step = [&] {
        at.push_back(now);
        // Each step is due at now + 1, so by 28 it has run 28 times, well short of the cap of 100.
        if (at.size() < 100) q.setTimeout(step, 1, now);
    };
    q.setTimeout(step, 1, now);
    runUntil(q, now, 28);
    ASSERT_EQ(28u, at.size());
    EXPECT_EQ(1u, at.front());
    EXPECT_EQ(28u, at.back());
}

TEST(TimerQueue, ZeroAndNegativeDelaysCountAsOneMs) {
    rt::TimerQueue q;
    q.setTimeout([] {}, 0, 50);
    q.setTimeout([] {}, -20, 50);
    EXPECT_EQ(51u, q.nextDue());
}

TEST(TimerQueue, IntervalKeepsItsCadenceUntilCleared) {
    rt::TimerQueue q;
    uint64_t now = 0;
    std::vector<uint64_t> at;
    int id = q.setInterval([&] { at.push_back(now); }, 10, 0);
    runUntil(q, now, 35);
    EXPECT_EQ((std::vector<uint64_t>{10, 20, 30}), at);
    EXPECT_TRUE(q.clear(id));
    runUntil(q, now, 100);
    EXPECT_EQ(3u, at.size());
    EXPECT_FALSE(q.clear(id));
}

TEST(TimerQueue, LateIntervalSkipsMissedTimesInsteadOfBursting) {
    rt::TimerQueue q;
    int fired = 0;
    q.setInterval([&] { ++fired; }, 10, 0);
    // Due times 10 to 90 have all passed at 95, yet they give one firing; the next is 95 + 10 =
    // 105, not 100.
    while (q.fireNext(95)) {
    }
    EXPECT_EQ(1, fired);
    EXPECT_EQ(105u, q.nextDue());
}

TEST(TimerQueue, CallbacksMayClearTimersAndThemselves) {
    rt::TimerQueue q;
    uint64_t now = 0;
    int other = 0, self = 0;
    int otherId = q.setTimeout([&] { ++other; }, 20, 0);
    int selfId = 0;
    // Captured by reference, selfId already holds the returned id when the callback first runs at
    // 10.
    selfId = q.setInterval(
        [&] {
            ++self;
            q.clear(otherId);
            q.clear(selfId);
        },
        10, 0);
    runUntil(q, now, 100);
    EXPECT_EQ(1, self);
    EXPECT_EQ(0, other);
    EXPECT_TRUE(q.empty());
}

TEST(TimerQueue, ThrowingCallbackIsLoggedAndTheNextStillFires) {
    LogCapture log;
    rt::TimerQueue q;
    uint64_t now = 0;
    int fired = 0;
    q.setTimeout([] { throw std::runtime_error("step failed"); }, 1, 0);
    q.setTimeout([&] { ++fired; }, 2, 0);
    runUntil(q, now, 5);
    EXPECT_EQ(1, fired);
    // The exception must not leave fireNext, or runUntil would stop before the timer due at 2.
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("step failed", log.lines[0].first);
    EXPECT_EQ(2, log.lines[0].second);
}
