/*
 * Keeps a static table of object addresses with their labels and logs what is still in it when a
 * check is due. gcAndCheck() only arms the check; onFrame() counts frames and calls report().
 * Addresses are compared and printed but never read through, so an object that is not untracked
 * stays listed after its death, and a new object at the same address takes over its entry.
 */
#include "vorrel/debug/VorMemoryTracker.h"

#include "vorrel/VorG.h"

#include <algorithm>
#include <cstdio>

std::vector<VorMemoryTracker::Entry> VorMemoryTracker::_tracking;
std::vector<std::string> VorMemoryTracker::_toHighlight;
int32_t VorMemoryTracker::_count = 0;
rt::DisplayObject* VorMemoryTracker::_stage = nullptr;
bool VorMemoryTracker::_checking = false;

void VorMemoryTracker::track(const void* object, const std::string& label, const std::string& text) {
    if (!object) return;
    for (Entry& e : _tracking)
        if (e.object == object) {
            e.label = label;
            // An empty text keeps the earlier one, whereas the label is replaced even by an empty
            // one.
            if (!text.empty()) e.text = text;
            return;
        }
    std::string form = text;
    if (form.empty()) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "[object %p]", object);
        form = buf;
    }
    _tracking.push_back({object, form, label});
}

void VorMemoryTracker::untrack(const void* object) {
    _tracking.erase(std::remove_if(_tracking.begin(), _tracking.end(),
                                   [&](const Entry& e) { return e.object == object; }),
                    _tracking.end());
}

void VorMemoryTracker::gcAndCheck(const std::vector<std::string>& highlights) {
    if (!_stage) {
        VorG::log("VorMemoryTracker::gcAndCheck() - Give the stage to VorMemoryTracker.setStage() before the "
                  "check.",
                  rt::LogKind::DEFAULT);
        return;
    }
    // A call during a running check replaces the highlights and starts the count again.
    _toHighlight = highlights;
    _count = 0;
    _checking = true;
}

void VorMemoryTracker::onFrame() {
    if (!_checking) return;
    // Memory is freed when its owner lets go: a forced collection has nothing to do here.
    if (++_count < 3) return;
    // Reached on the third call: counts 1 and 2 return above.
    _checking = false;
    report();
}

void VorMemoryTracker::report() {
    VorG::log("  Remaining references in the MemoryTracker:", rt::LogKind::DATA);
    VorG::log(std::string(55, '-'), rt::LogKind::DATA);
    int32_t marked = 0;
    for (const Entry& e : _tracking) {
        bool hit = false;
        // Plain, case-sensitive substring search in text or label; one match is enough, so an
        // entry is counted once.
        for (const std::string& h : _toHighlight)
            if (e.text.find(h) != std::string::npos || e.label.find(h) != std::string::npos) {
                hit = true;
                break;
            }
        if (hit) ++marked;
        VorG::log("  Found reference to " + e.text + ", label: '" + e.label + "'",
                  hit ? rt::LogKind::RESULT : rt::LogKind::DATA);
    }
    if (marked > 0) {
        VorG::log("", rt::LogKind::DATA);
        VorG::log("  Num of highlighting lines: " + std::to_string(marked), rt::LogKind::RESULT);
    }
    VorG::log("", rt::LogKind::DATA);
}

void VorMemoryTracker::clear() {
    _tracking.clear();
    _toHighlight.clear();
    _count = 0;
    _checking = false;
    // The stage is forgotten too, so setStage() must be called again before the next check.
    _stage = nullptr;
}
