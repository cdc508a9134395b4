/*
 * Drives task queues by hand through a processor, one simulated frame at a time, and checks which
 * tasks ran in which frame. Adding a task starts a stopped queue by entering it in its processor;
 * each processor update then gives a running queue one call of its front task. A task that reports
 * done loses its place at the front, or goes round again in a cyclic queue. Tasks append their
 * names to a shared list that is emptied before every frame. Later tests change the queue from
 * inside a task, or destroy the queue or its processor early.
 */
#include "vorrel/VorTaskManager.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class VorTaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        // About 0.0142857. A wait counts twice this per call, so a pause of 0.1 is still short
        // after three calls (0.0857) and ends on the fourth.
        VorG::elapsed = (1.0 / 35) * 0.5;
    }
    void TearDown() override { VorG::reset(); }

    // One frame of the processor; returns what ran in it.
    std::vector<std::string> frame() {
        // Emptied first, so the result holds this frame's names alone and a frame in which nothing
        // ran gives an empty list.
        ran.clear();
        processor.update();
        return ran;
    }
    // A task that records its name and reports done.
    VorTaskManager::Func done(const std::string& name) {
        // The name is captured by value because the task runs long after the caller's string is
        // gone.
        return [this, name] {
            ran.push_back(name);
            return true;
        };
    }

    // Queues are locals of the test bodies, so they are destroyed before this fixture member.
    VorProcessor processor;
    std::vector<std::string> ran;
    using Run = std::vector<std::string>;
};

TEST_F(VorTaskManagerTest, ToStringOfAFreshQueue) {
    VorTaskManager q(false, &processor);
    EXPECT_EQ(q.toString(), "{VorTaskManager [cycle: false, numTasks: 0, started: false, pause: false]}");
    VorTaskManager c(true, &processor);
    // The add itself starts the queue, and pausing it afterwards does not undo that, hence both
    // flags read true below.
    c.addTask(done("a"));
    c.setPause(true);
    EXPECT_EQ(c.toString(), "{VorTaskManager [cycle: true, numTasks: 1, started: true, pause: true]}");
}

TEST_F(VorTaskManagerTest, OneTaskPerFrameAndCompletionAFrameLater) {
    VorTaskManager q(false, &processor);
    int completions = 0;
    q.onComplete = [&] {
        ran.push_back("complete");
        ++completions;
    };
    q.addInstantTask([this] { ran.push_back("a"); }); // returns nothing
    q.addInstantTask([this] {
        ran.push_back("b");
        return false; // instant: done whatever it returns
    });
    q.addInstantTask(done("c"));
    EXPECT_TRUE(q.isStarted());
    EXPECT_EQ(q.size(), 3);
    EXPECT_EQ(frame(), Run{"a"});
    EXPECT_EQ(frame(), Run{"b"});
    EXPECT_EQ(frame(), Run{"c"});
    // No task is left after c, but completion is noticed on the following update, which is why the
    // queue needs a fourth frame before it stops.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(frame(), Run{"complete"});
    EXPECT_FALSE(q.isStarted());
    EXPECT_FALSE(processor.contains(&q));
    EXPECT_EQ(frame(), Run{});
    EXPECT_EQ(completions, 1);
}

TEST_F(VorTaskManagerTest, ATaskRunsUntilItReportsDone) {
    VorTaskManager q(false, &processor);
    int calls = 0;
    q.addTask([&] { return ++calls == 3; });
    q.addTask([this] { ran.push_back("never done"); }); // returns nothing: not done
    for (int i = 0; i < 6; ++i)
        frame();
    // Frames 1 to 3 go to the first task, which drops out on its third call. Frames 4 to 6 repeat
    // the second, so one task remains and the queue stays started.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(q.size(), 1);
    EXPECT_TRUE(q.isStarted());
}

TEST_F(VorTaskManagerTest, PauseIsDoneOnTheFourthCallAt35Fps) {
    VorTaskManager q(false, &processor);
    q.addPause(0.1);
    q.addTask(done("after"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(), Run{}) << i;
    EXPECT_EQ(q.size(), 2);
    frame(); // fourth call: 4 * 2 * 0.0142857 = 0.114 >= 0.1
    EXPECT_EQ(q.size(), 1);
    EXPECT_EQ(frame(), Run{"after"});
}

TEST_F(VorTaskManagerTest, CyclicQueueAlternatesUntilCleared) {
    VorTaskManager q(true, &processor);
    q.addPause(0.1);
    q.addTask(done("task"));
    std::string pattern;
    for (int i = 0; i < 15; ++i)
        pattern += frame().empty() ? "." : "T";
    // A round takes five frames, four for the wait and one for the task, so 15 frames make three
    // rounds. The even spacing also shows the wait counting from zero again each round.
    EXPECT_EQ(pattern, "....T....T....T");
    q.clear();
    EXPECT_EQ(frame(), Run{});
    EXPECT_EQ(q.size(), 0);
}

TEST_F(VorTaskManagerTest, IgnoreCycleTaskRunsOnceInACyclicQueue) {
    VorTaskManager q(true, &processor);
    // The second argument keeps this task out of the cycle: once done it is dropped instead of
    // going to the back.
    q.addTask(done("once"), true);
    q.addTask(done("loop"));
    Run all;
    for (int i = 0; i < 4; ++i)
        for (auto& r : frame())
            all.push_back(r);
    EXPECT_EQ(all, (Run{"once", "loop", "loop", "loop"}));
}

TEST_F(VorTaskManagerTest, TasksQueuedByATaskRunAfterWhatWasBehindIt) {
    VorTaskManager q(false, &processor);
    q.addTask([&] {
        ran.push_back("first");
        // Both additions go to the back while this task still holds the front, so its done result
        // removes its own entry and leaves behind, new1, new2.
        q.addTask(done("new1"));
        q.addTask(done("new2"));
        return true;
    });
    q.addTask(done("behind"));
    EXPECT_EQ(frame(), Run{"first"});
    EXPECT_EQ(frame(), Run{"behind"});
    EXPECT_EQ(frame(), Run{"new1"});
    EXPECT_EQ(frame(), Run{"new2"});
}

TEST_F(VorTaskManagerTest, ATaskNotDoneRunsAgainBeforeWhatItQueued) {
    VorTaskManager q(false, &processor);
    int calls = 0;
    q.addTask([&] {
        ran.push_back("first");
        if (++calls == 1) q.addTask(done("new"));
        // False on the first call, true on the second: the task keeps the front after frame 1,
        // with the new one waiting behind it.
        return calls == 2;
    });
    EXPECT_EQ(frame(), Run{"first"});
    EXPECT_EQ(frame(), Run{"first"});
    EXPECT_EQ(frame(), Run{"new"});
}

TEST_F(VorTaskManagerTest, UrgentTaskQueuedByADoneTaskIsTheOneDropped) {
    VorTaskManager q(false, &processor);
    int calls = 0;
    q.addTask([&] {
        ran.push_back("first");
        // The urgent task takes the front while this one is running, and a done result removes
        // whatever is in front. The counter limits this to one call; queuing another each time
        // would repeat this task endlessly.
        if (++calls == 1) q.addUrgentTask(done("urgent"));
        return true;
    });
    q.addTask(done("second"));
    EXPECT_EQ(frame(), Run{"first"}); // drops the urgent task, not itself
    EXPECT_EQ(frame(), Run{"first"});
    EXPECT_EQ(frame(), Run{"second"});
}

TEST_F(VorTaskManagerTest, UrgentTasksGoInFront) {
    VorTaskManager q(false, &processor);
    q.addTask(done("a"));
    q.addUrgentTask(done("b"));
    // Each urgent add goes ahead of the earlier ones, so the order is the reverse of the adds.
    q.addUrgentInstantTask([this] { ran.push_back("c"); });
    EXPECT_EQ(frame(), Run{"c"});
    EXPECT_EQ(frame(), Run{"b"});
    EXPECT_EQ(frame(), Run{"a"});
}

TEST_F(VorTaskManagerTest, UrgentTaskKeepsTheWaitsCount) {
    VorTaskManager q(false, &processor);
    q.addPause(0.1);
    frame();
    frame(); // the wait has counted two frames
    q.addUrgentTask(done("urgent"));
    // This frame does not advance the wait, whose count stays at two; the next two frames bring it
    // to four.
    EXPECT_EQ(frame(), Run{"urgent"});
    frame();
    EXPECT_EQ(q.size(), 1);
    frame(); // 4 frames counted in all
    EXPECT_EQ(q.size(), 0);
}

TEST_F(VorTaskManagerTest, ClearFromOutsideResetsTheWaitAndSkipsOnComplete) {
    VorTaskManager q(false, &processor);
    bool completed = false;
    q.onComplete = [&] { completed = true; };
    q.addPause(0.1);
    frame();
    frame();
    frame();
    // The count stands at about 0.086 here. If it survived the clear, the new wait would pass 0.1
    // on its first call.
    q.clear();
    EXPECT_FALSE(q.isStarted());
    q.addPause(0.1);
    q.addTask(done("next"));
    for (int i = 0; i < 3; ++i)
        frame(); // a leftover count would end the wait here
    EXPECT_EQ(q.size(), 2);
    frame();
    EXPECT_EQ(frame(), Run{"next"});
    EXPECT_FALSE(completed);
}

TEST_F(VorTaskManagerTest, ClearingItsOwnQueueInsideATaskLeavesItStoppedAndEmpty) {
    VorTaskManager q(false, &processor);
    bool completed = false;
    q.onComplete = [&] { completed = true; };
    q.addTask([&] {
        // Removes the running task's own entry too, so the done result that follows finds an empty
        // queue. Emptying it this way does not count as completion.
        q.clear();
        return true;
    });
    q.addTask(done("gone"));
    frame();
    EXPECT_FALSE(q.isStarted());
    EXPECT_EQ(q.size(), 0);
    EXPECT_EQ(frame(), Run{});
    EXPECT_FALSE(completed);
}

TEST_F(VorTaskManagerTest, ClearAndRequeueInsideATaskDropsTheFirstNewTask) {
    VorTaskManager q(false, &processor);
    q.addTask([&] {
        q.clear();
        // With the old entries gone, new1 is in front when the done result removes the front
        // entry, so it never runs.
        q.addTask(done("new1"));
        q.addTask(done("new2"));
        return true;
    });
    frame();
    EXPECT_EQ(frame(), Run{"new2"});
}

TEST_F(VorTaskManagerTest, PausedQueueStaysStartedButDoesNotRun) {
    VorTaskManager q(false, &processor);
    q.addTask(done("a"));
    q.setPause(true);
    EXPECT_TRUE(q.pause());
    EXPECT_TRUE(q.isStarted());
    EXPECT_EQ(frame(), Run{});
    q.addTask(done("b")); // neither resumes nor runs it
    EXPECT_TRUE(q.pause());
    EXPECT_EQ(frame(), Run{});
    q.setPause(false);
    EXPECT_EQ(frame(), Run{"a"});
    EXPECT_EQ(frame(), Run{"b"});
}

TEST_F(VorTaskManagerTest, AddingToAStoppedPausedQueueClearsThePause) {
    VorTaskManager q(false, &processor);
    // Pausing does not enter a stopped queue in the processor. The add that starts it clears the
    // pause, whereas an add to a started queue keeps it.
    q.setPause(true);
    EXPECT_FALSE(processor.contains(&q));
    q.addTask(done("a"));
    EXPECT_FALSE(q.pause());
    EXPECT_EQ(frame(), Run{"a"});
}

TEST_F(VorTaskManagerTest, AQueueStartedDuringThePassRunsInItOnlyInALaterEmptySlot) {
    VorTaskManager a(false, &processor), b(false, &processor), gap(false, &processor);
    a.addTask([&] {
        ran.push_back("a");
        b.addTask(done("b"));
        return false;
    });
    EXPECT_EQ(frame(), (Run{"a"})); // b appended: the slot count was read before
    EXPECT_EQ(frame(), (Run{"a", "b"}));
    b.clear();

    VorTaskManager c(false, &processor);
    gap.addTask(done("gap"));
    gap.clear(); // leaves an empty slot after a
    a.clear();
    a.addTask([&] {
        ran.push_back("a");
        // Takes the empty slot behind a, which the pass has not reached yet, so c still gets its
        // turn in this frame.
        c.addTask(done("c"));
        return true;
    });
    EXPECT_EQ(frame(), (Run{"a", "c"}));
}

TEST_F(VorTaskManagerTest, UsesTheRegistrysProcessorByDefault) {
    VorG::processor = &processor;
    VorTaskManager q;
    q.addTask(done("a"));
    EXPECT_TRUE(processor.contains(&q));
}

TEST_F(VorTaskManagerTest, WithoutAnyProcessorStartThrows) {
    // The reset in SetUp leaves the registry without a processor and none is passed here, so the
    // start made by the first add has nowhere to go.
    VorTaskManager q;
    EXPECT_THROW(q.addTask(done("a")), std::runtime_error);
}

TEST_F(VorTaskManagerTest, DestroyedQueueLeavesItsProcessor) {
    auto q = std::make_unique<VorTaskManager>(false, &processor);
    q->addTask(done("a"));
    // The queue is still started, so its destructor has to take it out; otherwise the next frame
    // would call a destroyed object.
    q.reset();
    EXPECT_EQ(processor.size(), 0);
    EXPECT_EQ(frame(), Run{});
}

TEST_F(VorTaskManagerTest, QueueOutlivingItsProcessorIsSafe) {
    auto p = std::make_unique<VorProcessor>();
    VorTaskManager q(false, p.get());
    q.addTask(done("a"));
    p.reset();
    q.clear(); // must not touch the freed processor
    VorG::processor = &processor;
    q.addTask(done("b")); // moves to the registry's processor
    EXPECT_EQ(frame(), Run{"b"});
}

} // namespace
