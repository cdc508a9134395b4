/*
 * Pins down how VorEvent stores and calls its listeners: slots run in index order, removal leaves
 * a null slot unless a splice is asked for, and a new listener takes an empty slot before the
 * vector grows. Listeners count calls or append marks to a log, so an expected string shows both
 * who ran and in what order. The later cases change the list from inside a running listener, where
 * the outcome depends on whether the touched slot lies before or after the running one.
 */
#include "vorrel/utils/VorEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VorEvent, SendPassesTheArguments) {
    VorEvent ev;
    std::vector<VorEvent::Args> first, second;
    ev.addListener([&](const VorEvent::Args& args) { first.push_back(args); });
    ev.addListener([&](const VorEvent::Args& args) { second.push_back(args); });
    ev.send({42});
    ev.send();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (VorEvent::Args{42}));
    EXPECT_TRUE(first[1].empty());
    EXPECT_EQ(second, first);
}

TEST(VorEvent, SameListenerTwiceIsCalledTwice) {
    VorEvent ev;
    int calls = 0;
    auto l = ev.addListener([&](const VorEvent::Args&) { ++calls; });
    EXPECT_EQ(ev.addListener(l), l);
    ev.send();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ev.removeListener(l), l); // the first slot only
    ev.send();
    EXPECT_EQ(calls, 3);
}

TEST(VorEvent, RemoveEmptiesOrSplicesTheSlot) {
    VorEvent ev;
    auto a = ev.addListener([](const VorEvent::Args&) {});
    auto b = ev.addListener([](const VorEvent::Args&) {});
    EXPECT_EQ(ev.removeListener(a), a);
    ASSERT_EQ(ev.listeners.size(), 2u);
    EXPECT_EQ(ev.listeners[0], nullptr);
    // The slot of a is already null, so a second removal finds no match and returns null.
    EXPECT_EQ(ev.removeListener(a), nullptr);
    // With true the slot itself goes: the size drops from 2 to 1 and only a's empty slot is left
    // for c.
    EXPECT_EQ(ev.removeListener(b, true), b);
    EXPECT_EQ(ev.listeners.size(), 1u);
    auto c = ev.addListener([](const VorEvent::Args&) {});
    EXPECT_EQ(ev.listeners.size(), 1u); // the empty slot is reused
    EXPECT_EQ(ev.listeners[0], c);
}

TEST(VorEvent, ListenerRemovingItselfIsNotCalledAgainAndItsSlotIsReused) {
    VorEvent ev;
    std::string log;
    // Declared first so that the lambda can capture it by reference; it is filled when addListener
    // returns, before any sending.
    VorEvent::Listener self;
    self = ev.addListener([&](const VorEvent::Args&) {
        log += "s";
        ev.removeListener(self);
        // The slot is empty by now too, so the closure survives its own call only if the sending
        // holds a reference.
        self.reset(); // drops the last outside owner while running
    });
    ev.addListener([&](const VorEvent::Args&) { log += "b"; });
    ev.send();
    ev.send();
    EXPECT_EQ(log, "sbb");
    auto n = ev.addListener([&](const VorEvent::Args&) { log += "n"; });
    EXPECT_EQ(ev.listeners[0], n);
    ev.send();
    // The third sending adds "nb": n took slot 0 and so runs ahead of b.
    EXPECT_EQ(log, "sbbnb");
}

TEST(VorEvent, ListenerAddedDuringASending) {
    auto make = [](std::string& log, const char* mark) {
        return std::make_shared<const VorEvent::Function>(
            [&log, mark](const VorEvent::Args&) { log += mark; });
    };
    // Into an empty slot after the running one: called in the same sending.
    {
        VorEvent ev;
        std::string log;
        auto late = make(log, "L");
        bool added = false;
        ev.addListener([&](const VorEvent::Args&) {
            log += "A";
            if (!added) ev.addListener(late);
            added = true;
        });
        auto gap = ev.addListener(make(log, "-"));
        ev.addListener(make(log, "V"));
        ev.removeListener(gap);
        ev.send();
        // Slots are A, null, V when A runs; late fills slot 1, which the sending has yet to reach.
        EXPECT_EQ(log, "ALV");
    }
    // Appended: waits for the next sending.
    {
        VorEvent ev;
        std::string log;
        auto late = make(log, "L");
        bool added = false;
        ev.addListener([&](const VorEvent::Args&) {
            log += "A";
            if (!added) ev.addListener(late);
            added = true;
        });
        ev.addListener(make(log, "V"));
        ev.send();
        // Here late lands in slot 2, beyond the two slots that existed when the sending began.
        EXPECT_EQ(log, "AV");
        ev.send();
        EXPECT_EQ(log, "AVAVL");
    }
    // Into an empty slot before the running one: waits; a later one removed is skipped.
    {
        VorEvent ev;
        std::string log;
        auto early = make(log, "E");
        auto victim = make(log, "V");
        auto first = ev.addListener(make(log, "F"));
        bool done = false;
        ev.addListener([&](const VorEvent::Args&) {
            log += "A";
            // Without this return the second sending would put early into the victim's empty slot
            // 2 as well and log "FAEAE".
            if (done) return;
            done = true;
            ev.removeListener(first);
            ev.addListener(early);
            ev.removeListener(victim);
        });
        ev.addListener(victim);
        ev.send();
        EXPECT_EQ(log, "FA");
        ev.send();
        EXPECT_EQ(log, "FAEA");
    }
}

TEST(VorEvent, ClearDuringASendingStopsTheRest) {
    VorEvent ev;
    int calls = 0;
    ev.addListener([&](const VorEvent::Args&) {
        ++calls;
        // Empties the vector under the running loop, which must then neither call the second
        // listener nor read past the end.
        ev.clear();
    });
    ev.addListener([&](const VorEvent::Args&) { ++calls; });
    ev.send();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ev.listeners.empty());
}

} // namespace
