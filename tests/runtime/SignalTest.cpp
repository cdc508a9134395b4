/*
 * Checks that a signal keeps its promises when handlers throw, change the handler list or destroy
 * the signal in the middle of an emission. Handlers append to captured strings or counters, which
 * show both who ran and in what order.
 */
#include "runtime/Signal.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

TEST(Signal, HandlersRunInOrderAndAThrowingOneDoesNotStopTheOthers) {
    LogCapture log;
    rt::Signal<int> s;
    std::string seen;
    s.add([&](int v) {
        seen += 'a';
        seen += std::to_string(v);
    });
    s.add([](int) { throw std::runtime_error("broken handler"); });
    s.add([&](int v) {
        seen += 'c';
        seen += std::to_string(v);
    });
    s.emit(7);
    EXPECT_EQ("a7c7", seen);
    ASSERT_EQ(1u, log.lines.size());
    EXPECT_EQ("broken handler", log.lines[0].first);
    EXPECT_EQ(2, log.lines[0].second);
}

TEST(Signal, ChangesDuringAnEmission) {
    rt::Signal<> s;
    std::string seen;
    // Captured by reference, because the first handler is written before the second one has an id;
    // the id is filled in before the first emission.
    int second = 0;
    s.add([&] {
        seen += "1";
        s.remove(second);
        s.add([&] { seen += "new"; });
    });
    second = s.add([&] { seen += "2"; });
    s.emit();
    EXPECT_EQ("1", seen); // removed at once, added from the next emission
    seen.clear();
    // The first handler runs again: its remove now finds nothing, and the further handler it adds
    // has to wait, so "new" appears just once.
    s.emit();
    EXPECT_EQ("1new", seen);
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto s = std::make_unique<rt::Signal<>>();
    int after = 0;
    // Frees the signal while its emit is still running; emit must not touch it afterwards, and the
    // handler behind this one is dropped.
    s->add([&] { s.reset(); });
    s->add([&] { ++after; });
    s->emit();
    EXPECT_EQ(nullptr, s);
    EXPECT_EQ(0, after);
}

TEST(Signal, RemoveByIdOnlyOnce) {
    rt::Signal<> s;
    int id = s.add([] {});
    EXPECT_TRUE(s.remove(id));
    EXPECT_FALSE(s.remove(id));
    EXPECT_TRUE(s.empty());
}
