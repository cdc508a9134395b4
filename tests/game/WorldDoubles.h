/*
 * Replaces virtual calls into the GUI, game, controls, tracker and level with versions that store
 * what was asked, or answer from what the test set, without running the base class's own code.
 * Tests read the public vectors afterwards. The optional hooks run inside the call, so a test can
 * act or look at state at that exact moment.
 */
#pragma once
// Recording doubles of what the world state calls in the subsystems around it.
#include "game/core/Game.h"
#include "game/core/PlayerController.h"
#include "game/core/Tracker.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/GameGui.h"
#include "game/levels/LevelBase.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Every call as a line ("onClickPause", "showMotivator moti_auto_pause_on", ...).
class RecordingGui : public GameGui {
public:
    std::vector<std::string> calls;
    std::function<void(const std::string&)> onCall;
    // The line is stored before the hook runs, so the hook already finds it in calls.
    void note(const std::string& line) {
        calls.push_back(line);
        if (onCall) onCall(line);
    }
    // Whole lines must match: "showMotivator" alone does not count "showMotivator
    // moti_auto_pause_on".
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& c : calls)
            if (c == line) ++n;
        return n;
    }
    // The callback is dropped and never runs.
    void show(Callback = nullptr) override { note("show"); }
    void reset() override { note("reset"); }
    void onClickPause() override { note("onClickPause"); }
    void showAutoPause() override { note("showAutoPause"); }
    void hideAutoPause() override { note("hideAutoPause"); }
    void showMotivator(const std::string& id) override { note("showMotivator " + id); }
    void clearMoti() override { note("clearMoti"); }
    void showPopupRespawn() override { note("showPopupRespawn"); }
    void hidePopupRespawn() override { note("hidePopupRespawn"); }
    // Only whether there was an object is kept, not which one.
    void setHelpPointer(VorObject* o, std::function<void()>) override {
        note(o ? "setHelpPointer object" : "setHelpPointer none");
    }
};

class RecordingGame : public Game {
public:
    std::vector<std::string> calls;
    std::function<void()> onLoadLevel;
    // Records the request only; no level is loaded and onLoadLevel is not called.
    void nextLevel(const std::string& level, const std::string& respawn) override {
        calls.push_back("nextLevel " + level + " " + respawn);
    }
    void loadLevel(bool withTileMaps) override {
        calls.push_back(withTileMaps ? "loadLevel tiles" : "loadLevel");
        if (onLoadLevel) onLoadLevel();
    }
};

class RecordingControls : public PlayerController {
public:
    // Filled by the test; while empty, no key counts as used.
    std::vector<std::string> keys;
    bool isUsesKey(const std::string& key) const override {
        for (const auto& k : keys)
            if (k == key) return true;
        return false;
    }
};

class RecordingTracker : public Tracker {
public:
    std::vector<std::pair<int32_t, int32_t>> tracked;
    // Default arguments follow the static type, so a call through Tracker uses the defaults
    // declared there.
    void track(int32_t index, int32_t amount = 1, bool add = true) override {
        (void)add;
        tracked.emplace_back(index, amount);
    }
};

class RecordingLevel : public LevelBase {
public:
    std::function<void()> onUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
};

// A screen with an id, for the current screen of the screen flow.
class ScreenStub : public BasicMenu {
public:
    explicit ScreenStub(int32_t id) { screenId = id; }
};
