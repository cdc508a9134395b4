// The brain: when it thinks (strictly after 0.05 s of world time), how a schedule ends
// (finished or interrupted) and what happens then, and the state codes of schedule names.
#include "../WorldFixture.h"

#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/ai/Condition.h"
#include "game/ai/State.h"
#include "game/objects/BasicEnemy.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A body that reports the codes it is given at every think and counts the thinks.
class ReportingBody : public BasicEnemy {
public:
    std::vector<uint32_t> codes;
    int thinks = 0;
    void getConditions() override {
        ++thinks;
        for (uint32_t c : codes)
            brain->conditions.add(c);
    }
};

// A schedule of steps that take the given numbers of frames, counting the frames each runs.
class Probe : public BasicSchedule {
public:
    Probe(const std::string& name, BasicEnemy* body, std::vector<int> lengths, std::vector<uint32_t> interrupts = {})
        : BasicSchedule(name, body), runs(lengths.size(), 0) {
        for (size_t i = 0; i < lengths.size(); ++i)
            addTask([this, i, n = lengths[i]] { return ++runs[i] % n == 0; });
        addFewInterrupts(interrupts);
    }
    std::vector<int> runs;
};

// A brain whose rule table is a function of the test.
class ScriptedAI : public BasicAI {
public:
    using BasicAI::BasicAI;
    std::function<void(ScriptedAI&)> rules;
    int selections = 0;
    Probe& probe(const std::string& name) { return static_cast<Probe&>(*schedules.at(name)); }

protected:
    void selectNewSchedule() override {
        ++selections;
        if (rules) rules(*this);
    }
};

class BasicAITest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        body = std::make_unique<ReportingBody>();
        auto ai = std::make_unique<ScriptedAI>(body.get());
        brain = ai.get();
        body->brain = std::move(ai);
        brain->addSchedule(std::make_unique<Probe>("stand", body.get(), std::vector<int>{1, 1000}, std::vector<uint32_t>{Condition::SEE_ENEMY}));
        brain->addSchedule(std::make_unique<Probe>("walk", body.get(), std::vector<int>{1000}));
        brain->addSchedule(std::make_unique<Probe>("runaway", body.get(), std::vector<int>{1000}));
        brain->addSchedule(std::make_unique<Probe>("attack", body.get(), std::vector<int>{1}));
    }
    // Frames of the given frame time: the world clock moves on by twice it, then the brain's frame.
    void frames(int n, double frameTime = 1.0 / 35 * 0.5) {
        for (int i = 0; i < n; ++i) {
            world->elapsedTime += 2 * frameTime;
            brain->update();
        }
    }

    std::unique_ptr<ReportingBody> body;
    ScriptedAI* brain = nullptr;
};

TEST_F(BasicAITest, ABrainNeverResetNeitherThinksNorRunsASchedule) {
    frames(20);
    world->elapsedTime += 100;
    brain->update();
    EXPECT_EQ(body->thinks, 0);
    EXPECT_EQ(brain->schedule(), nullptr);
    EXPECT_TRUE(std::isnan(brain->lastThink()));
}

TEST_F(BasicAITest, AThinkNeedsStrictlyMoreThanTheIntervalSinceTheLast) {
    struct Case {
        double after;
        int thinks;
    };
    for (const Case& c : {Case{0.02, 0}, Case{0.05, 0}, Case{0.05 + 1e-9, 1}, Case{0.3, 1}}) {
        world->elapsedTime = 0;
        brain->reset();
        body->thinks = 0;
        world->elapsedTime = c.after;
        brain->update();
        EXPECT_EQ(body->thinks, c.thinks) << c.after << " s after the reset";
    }
}

TEST_F(BasicAITest, ThinksFallOnEverySecondFrameAtThirtyFiveFramesAndWhenFramesAreCapped) {
    for (double frameTime : {1.0 / 35 * 0.5, 0.0333333 * 0.5}) {
        world->elapsedTime = 0;
        brain->reset();
        std::vector<int> at;
        for (int f = 1; f <= 8; ++f) {
            const int before = body->thinks;
            frames(1, frameTime);
            if (body->thinks > before) at.push_back(f);
        }
        EXPECT_EQ(at, (std::vector<int>{2, 4, 6, 8})) << "frame time " << frameTime;
    }
}

TEST_F(BasicAITest, ResetStandsAndEachScheduleNameSetsItsStateButRunawayKeepsTheState) {
    brain->reset();
    EXPECT_EQ(brain->state, State::STAND);
    EXPECT_EQ(brain->schedule()->name(), "stand");
    brain->setSchedule("walk");
    EXPECT_EQ(brain->state, State::WALK);
    brain->setSchedule("runaway");
    EXPECT_EQ(brain->state, State::WALK) << "running away has no state of its own";
    EXPECT_EQ(brain->schedule()->name(), "runaway");
    brain->setSchedule("attack");
    EXPECT_EQ(brain->state, State::ATTACK);

    struct Row {
        const char* name;
        uint32_t state;
    };
    for (const Row& r : {Row{"stand", State::STAND}, Row{"walk", State::WALK}, Row{"attack", State::ATTACK},
                         Row{"jump", State::JUMP}, Row{"fall", State::FALL}, Row{"fire", State::FIRE},
                         Row{"block", State::BLOCK}, Row{"rocket", State::ROCKET}, Row{"aim", State::AIM},
                         Row{"work", State::WORK}}) {
        uint32_t s = 99;
        EXPECT_TRUE(BasicAI::stateOf(r.name, s)) << r.name;
        EXPECT_EQ(s, r.state) << r.name;
    }
    uint32_t s = 99;
    EXPECT_FALSE(BasicAI::stateOf("runaway", s));
    EXPECT_EQ(s, 99u);
}

TEST_F(BasicAITest, SwitchingToAnUnregisteredScheduleThrowsAndChangesNothing) {
    brain->reset();
    try {
        brain->setSchedule("fly");
        FAIL() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "BasicAI::setSchedule() - Missing schedule \"fly\".");
    }
    EXPECT_EQ(brain->schedule()->name(), "stand");
    EXPECT_EQ(brain->state, State::STAND);
}

TEST_F(BasicAITest, AnInterruptEndsTheScheduleMidStepAndACodeThatIsNoInterruptNeverDoes) {
    brain->rules = [](ScriptedAI& ai) { ai.setSchedule("walk"); };
    brain->reset();
    body->codes = {Condition::WALK, Condition::CAN_ATTACK}; // none of the stand's interrupts
    frames(40);
    EXPECT_EQ(brain->selections, 0);
    EXPECT_EQ(brain->schedule()->name(), "stand");
    EXPECT_GT(brain->probe("stand").runs[1], 30) << "in its second, endless step";

    body->codes = {Condition::WALK, Condition::SEE_ENEMY};
    frames(2);
    EXPECT_EQ(brain->selections, 1);
    EXPECT_EQ(brain->schedule()->name(), "walk");
    EXPECT_EQ(brain->state, State::WALK);
}

TEST_F(BasicAITest, AFinishedScheduleStaysFinishedUntilTheNextThinkAndWithNoRuleStartsAgain) {
    brain->rules = [](ScriptedAI& ai) {
        if (ai.state == State::STAND) ai.setSchedule("attack");
        // From the attack no rule holds: the attack starts again.
    };
    brain->reset();
    body->codes = {Condition::SEE_ENEMY};
    frames(2); // a think: stand interrupted, the attack chosen and run (one step, finished)
    Probe& attack = brain->probe("attack");
    ASSERT_EQ(brain->schedule(), &attack);
    EXPECT_EQ(attack.runs[0], 1);
    frames(1); // no think: finished, nothing runs
    EXPECT_EQ(attack.runs[0], 1);
    frames(1); // a think: complete, no rule, restarted from its first step at once
    EXPECT_EQ(attack.runs[0], 2);
    EXPECT_EQ(brain->selections, 2);
    EXPECT_EQ(brain->state, State::ATTACK);
}

} // namespace
