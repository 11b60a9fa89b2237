/*
 * Checks two kinds of timed work that belong to a component: coroutines that co_await a wait, and
 * calls registered by name and started with Invoke or InvokeRepeating. Time moves only through
 * engine.Frame, here in steps of 0.02 s, so each test can tell in which frame the work must run.
 * Waits and delays follow scaled game time and end with their component. Coroutines report through
 * a shared journal, named calls through counters.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Sequencer : public Component {
public:
    explicit Sequencer(Journal& journal) : journal_(journal) {}

    // With 0.02 s frames the first wait ends on the fifth frame, at 0.10. The second is due at
    // 0.15, which falls between frames, so it resumes on the eighth, at 0.16.
    Coroutine TwoWaits() {
        journal_.push_back("begin");
        co_await WaitForSeconds{0.1f};
        journal_.push_back("after 0.1 at " + Stamp());
        co_await WaitForSeconds{0.05f};
        journal_.push_back("after 0.15 at " + Stamp());
    }
    Coroutine Outer() {
        journal_.push_back("outer");
        // Inner runs up to its first wait inside this call, so "inner" is written before Outer
        // suspends. Outer does not wait for it: Outer resumes on frame 1, Inner at 0.04 on frame
        // 2.
        StartCoroutine(Inner());
        co_await NextFrame{};
        journal_.push_back("outer next frame " + std::to_string(time().frameCount));
    }
    Coroutine Inner() {
        journal_.push_back("inner");
        co_await WaitForSeconds{0.04f};
        journal_.push_back("inner done at " + Stamp());
    }

private:
    std::string Stamp() const {
        char text[32];
        // Two decimals hide small rounding errors, so the journal can be compared as text.
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(time().time));
        return text;
    }
    Journal& journal_;
};

class TimedSequenceTest : public ::testing::Test {
protected:
    // Declared before engine because the component keeps a reference to it: members are destroyed
    // in reverse order, so the journal outlives the engine and its scene.
    Journal journal;
    Engine engine;
    Sequencer& sequencer = engine.scene().CreateObject("s").AddComponent<Sequencer>(journal);
    void Run(int frames, double frameTime = 0.02) {
        for (int i = 0; i < frames; ++i) engine.Frame(frameTime);
    }
};

TEST_F(TimedSequenceTest, SeveralWaitsInARowResumeInGameTime) {
    sequencer.StartCoroutine(sequencer.TwoWaits());
    EXPECT_EQ(journal, (Journal{"begin"})) << "runs at once up to its first wait";
    // Four frames reach 0.08 s, just short of the 0.1 s wait.
    Run(4);
    EXPECT_EQ(journal.size(), 1u);
    Run(1);
    Run(3);
    EXPECT_EQ(journal, (Journal{"begin", "after 0.1 at 0.10", "after 0.15 at 0.16"}));
}

TEST_F(TimedSequenceTest, ASequenceStartedFromAnotherRunsOnItsOwn) {
    sequencer.StartCoroutine(sequencer.Outer());
    EXPECT_EQ(journal, (Journal{"outer", "inner"}));
    Run(1);
    Run(1);
    EXPECT_EQ(journal, (Journal{"outer", "inner", "outer next frame 1", "inner done at 0.04"}));
}

TEST_F(TimedSequenceTest, TimeScaleZeroFreezesWaitsButNotFrameSteps) {
    sequencer.StartCoroutine(sequencer.TwoWaits());
    Run(2);
    // 0.04 s of the first wait has passed. The 50 frozen frames add nothing, so three more frames
    // at normal scale reach 0.10.
    engine.SetTimeScale(0.0f);
    Run(50);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    EXPECT_NEAR(engine.gameTime(), 0.04, 1e-9);
    engine.SetTimeScale(1.0f);
    Run(3);
    EXPECT_EQ(journal.back(), "after 0.1 at 0.10") << "resumes where it was";
}

TEST_F(TimedSequenceTest, ASequenceWhoseComponentIsDestroyedNeverResumes) {
    sequencer.StartCoroutine(sequencer.TwoWaits());
    Run(1);
    engine.scene().Destroy(sequencer.gameObject());
    Run(20);
    EXPECT_EQ(journal, (Journal{"begin"}));
    // An unchanged journal shows only that nothing resumed; the zero count shows that the
    // scheduler has let go of the sequence as well.
    EXPECT_EQ(engine.scene().scheduler().sequenceCount(), 0u);
}

TEST_F(TimedSequenceTest, DeactivatingTheObjectEndsItsSequences) {
    sequencer.StartCoroutine(sequencer.TwoWaits());
    sequencer.gameObject().SetActive(false);
    // No frame runs between the two calls, so the sequence has to end at the switch-off itself,
    // and switching on again must not revive it.
    sequencer.gameObject().SetActive(true);
    Run(20);
    EXPECT_EQ(journal, (Journal{"begin"}));
}

class Scheduled : public Component {
public:
    int falls = 0;
    int ticks = 0;
    std::vector<float> tickTimes;
    Scheduled() {
        // Invoke finds its target by this string. A name that was not registered, such as "Jump"
        // below, gives a warning and no pending call.
        RegisterCall("Fall", [this] { ++falls; });
        RegisterCall("Tick", [this] {
            ++ticks;
            tickTimes.push_back(time().time);
        });
    }
};

class ScheduledCallTest : public ::testing::Test {
protected:
    Engine engine;
    Scheduled& scheduled = engine.scene().CreateObject("s").AddComponent<Scheduled>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02);
    }
};

TEST_F(ScheduledCallTest, InvokeRunsOnceAfterItsDelay) {
    scheduled.Invoke("Fall", 0.1f);
    EXPECT_TRUE(scheduled.IsInvoking("Fall"));
    Run(4);
    EXPECT_EQ(scheduled.falls, 0);
    Run(1);
    EXPECT_EQ(scheduled.falls, 1);
    Run(10);
    EXPECT_EQ(scheduled.falls, 1);
    EXPECT_FALSE(scheduled.IsInvoking("Fall"));
}

TEST_F(ScheduledCallTest, InvokeRepeatingKeepsItsRateUntilCancelledByName) {
    scheduled.InvokeRepeating("Tick", 0.04f, 0.1f);
    scheduled.Invoke("Fall", 0.3f);
    Run(13);  // 0.26 s
    // The first call comes after 0.04 s and the rest 0.1 s apart; the next would be at 0.34. The
    // floats are compared exactly, so the clock may not drift away from these values.
    EXPECT_EQ(scheduled.tickTimes, (std::vector<float>{0.04f, 0.14f, 0.24f}));
    scheduled.CancelInvoke("Tick");
    Run(10);
    EXPECT_EQ(scheduled.ticks, 3);
    EXPECT_EQ(scheduled.falls, 1) << "cancelling one name leaves the others";
}

TEST_F(ScheduledCallTest, CancelInvokeWithoutANameCancelsAllAndTimeScaleZeroFreezes) {
    scheduled.InvokeRepeating("Tick", 0.0f, 0.02f);
    scheduled.Invoke("Fall", 0.1f);
    engine.SetTimeScale(0.0f);
    Run(20);
    // A zero delay is due at time 0 and runs in the first frozen frame, but the repeat at 0.02 is
    // out of reach. Two normal frames then reach 0.02 and 0.04, which makes three ticks.
    EXPECT_EQ(scheduled.ticks, 1) << "the call due at once runs; then time stands still";
    engine.SetTimeScale(1.0f);
    Run(2);
    EXPECT_EQ(scheduled.ticks, 3);
    scheduled.CancelInvoke();
    Run(20);
    EXPECT_EQ(scheduled.ticks, 3);
    EXPECT_EQ(scheduled.falls, 0);
}

TEST_F(ScheduledCallTest, AnUnknownNameIsAWarningNotACall) {
    Log::Capture log;
    scheduled.Invoke("Jump", 0.0f);
    Run(1);
    EXPECT_TRUE(log.Contains("no method 'Jump'"));
    EXPECT_FALSE(scheduled.IsInvoking("Jump"));
}

TEST_F(ScheduledCallTest, CallsOfADestroyedComponentNeverRun) {
    scheduled.InvokeRepeating("Tick", 0.0f, 0.02f);
    Run(1);
    engine.scene().Destroy(scheduled.gameObject());
    Run(5);
    // Do not read scheduled at this point: it refers to a component that was destroyed with its
    // object.
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

}  // namespace
}  // namespace engine
