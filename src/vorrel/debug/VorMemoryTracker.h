#pragma once
// Remembers objects with a label so that a check ("-gc" in the console) lists
// those still alive. An object leaves the table when its owner untracks it
// (destructors do), which stands in for a weak table.
#include <cstdint>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

class VorMemoryTracker {
public:
    VorMemoryTracker() = delete;

    struct Entry {
        const void* object;
        std::string text; // the object's text form
        std::string label;
    };

    static void setStage(rt::DisplayObject* stage) { _stage = stage; }
    static rt::DisplayObject* stage() { return _stage; }
    // Enters the object (a second call replaces the label).
    static void track(const void* object, const std::string& label = "", const std::string& text = "");
    static void untrack(const void* object);
    // Starts a check: three frames of forced collection, then the report. Without a
    // stage it writes one line asking for it and does nothing else.
    static void gcAndCheck(const std::vector<std::string>& highlights = {});
    // Called once a frame (by the overlay's update): counts the check's frames.
    static void onFrame();
    static bool checking() { return _checking; }
    static const std::vector<Entry>& entries() { return _tracking; }
    // Empties the table and ends a running check (tests, a new engine).
    static void clear();

    static std::vector<Entry> _tracking;
    static std::vector<std::string> _toHighlight;
    static int32_t _count;

private:
    static void report();

    static rt::DisplayObject* _stage;
    static bool _checking;
};
