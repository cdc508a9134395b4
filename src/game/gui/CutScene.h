#pragma once
// The scene player: one object for each running scene. It reads a scene's task list (an
// XML document, docs/cut-scenes.md) into its own task queue and runs it a step a frame:
// the camera pans to places and characters, objects are called by alias, characters get
// way points, and the dialogue frame at the bottom of the screen types phrases beside a
// speaker portrait while the player presses a key to go on. While a scene runs, the
// heads-up display is forbidden and hidden, the curtain stands as a letterbox and enemies
// ignore the hero.
//
// The player is a container in the display tree, a child of the heads-up display drawn
// above the curtain; frame art, portrait, four lines, the next marker and the skip button
// move and fade together with it.
//
// Making and ending. make() makes a player owned by the run's list of players and returns
// it (the list keeps it; the caller holds a plain pointer that stays valid until the player
// is freed). create(id, callback) plays a scene:
//   - a registered id plays its built-in list;
//   - any other id is read from the scenes folder of the game data (<id>.xml) only when it
//     is a plain name (letters, digits, '_' and '-'); any other id is refused and logged.
// The callback contract:
//   - the callback runs once, when the scene closes (its closing steps, a skip of a scene
//     that closes itself, or a scene that cannot be played: a refused id, a missing or
//     unparsable list), and never inside create() itself: at the earliest in the next
//     frame's pass of task queues, so a caller may finish its own bookkeeping after create;
//   - it never runs for a scene that stays open (its list says so) or that ends with a
//     level change, nor for a player freed by freeAll();
//   - when it runs, the heads-up display is allowed and shown again and the curtain is
//     opening; the player is freed right after it and must not be used from then on.
// A freed player is destroyed after its own step, never inside it (the run's list drops it
// on the next make() or sweep()). Players left open when their level is cleared or another
// loads are freed by freeAll(), which the world calls when it clears its level.
#include "runtime/DisplayObject.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class MovieClip;
}
class IScenePlayer;
class TextButton;
class TextLabel;
class Universe;
class VorTaskManager;

class CutScene : public rt::DisplayObject {
public:
    using Callback = std::function<void()>;
    using Document = std::unique_ptr<pugi::xml_document>;
    // Yields a new task-list document each call, or none when it cannot.
    using ScriptFunc = std::function<Document()>;

    struct Entry {
        std::string name;
        ScriptFunc func;
    };

    // Placement of the frame (the container's origin) and its parts.
    static constexpr double SHOWN_Y = 495;
    static constexpr double HIDDEN_Y = 515;
    static constexpr double SKIP_DY = 78;     // the skip button below the origin
    static constexpr double SHOW_RATE = 0.3;  // of the way to shown, a frame
    static constexpr double HIDE_RATE = 0.6;  // of the opacity to 0, a frame (y: SHOW_RATE)
    static constexpr int32_t LINES = 4;
    static constexpr int32_t FONT_SIZE = 8;
    static constexpr double LINE_WIDTH = 210; // 35 characters at the font's 6-pixel pitch
    static constexpr double LINE_PITCH = 10;
    static constexpr size_t LINE_LENGTH = 35; // characters a line, for the splitter
    static constexpr double PHRASE_PAUSE = 0.03; // seconds a character after a phrase
    // The parts on the frame art (its panel spans x -210 .. 210, y 0 .. 95 from the origin).
    static constexpr double PORTRAIT_X = -168, PORTRAIT_Y = 42; // the portrait's slot, left
    static constexpr double TEXT_X = -122, TEXT_Y = 16;         // the first line's top-left
    static constexpr double MARKER_X = 192, MARKER_Y = 62;
    static constexpr double SKIP_X = 160;

    // A player owned by the run's list of players.
    static CutScene* make();
    // Frees every player still live (without callbacks) and destroys them; the world calls
    // it when it clears its level.
    static void freeAll();
    // Destroys the freed players; never call it from inside a player's step.
    static void sweep();
    // Live (not freed) players of the run's list.
    static std::vector<CutScene*> players();
    // The scene starters' way in: each play makes a player and creates the scene with the
    // callback. G sets it as IScenePlayer::current when the game starts.
    static IScenePlayer* scenePlayer();

    // Builds the frame, marker, portrait, four lines and the skip button, attaches itself to
    // the heads-up display hidden (opacity 0, y HIDDEN_Y) and registers the built-in scenes.
    CutScene();
    ~CutScene() override;
    CutScene(const CutScene&) = delete;
    CutScene& operator=(const CutScene&) = delete;

    // Plays the scene of the id (see above); only the first call counts.
    void create(const std::string& id, Callback callback = nullptr);

    void registerScript(const std::string& id, ScriptFunc func);
    bool containsScript(const std::string& id) const;
    // The document of the last entry with that name, or none.
    Document getScript(const std::string& id) const;

    // Takes the scene on screen: hero ignored by enemies, display forbidden and hidden,
    // letterbox.
    void show();
    // Changes the level through the closing curtain and frees the player at once.
    void nextLevel(const std::string& levelAlias, const std::string& respawnAlias);
    // Undoes the scene's marks and releases it (no callback); once.
    void free();

    // The folder the lists are read from (the game data's scenes folder, ending with '/').
    static std::string scenesFolder();
    // Letters, digits, '_' and '-' only, and not empty.
    static bool isPlainName(const std::string& id);
    // Cuts a text into lines of at most LINE_LENGTH characters at single spaces; every
    // line keeps its trailing space.
    static std::vector<std::string> splitOnLines(const std::string& text);
    // The list of the id read from the scenes folder (a plain name only), or none: a file
    // that is missing or does not parse is reported with its path.
    static Document readList(const std::string& id);
    // The built-in scene ids, in registry order.
    static const std::vector<std::string>& builtInIds();
    // The task kinds a list may name.
    static const std::vector<std::string>& taskKinds();

    // For tests and the game's views.
    bool freed() const { return _freed; }
    bool isShown() const { return _visible; }
    bool closeScript() const { return _closeScript; }
    VorTaskManager* tasks() const { return _tm.get(); }
    TextLabel* label(int32_t index) const;
    TextButton* skipButton() const { return _skipBtn.get(); }
    rt::MovieClip* portrait() const { return _upic.get(); }
    rt::MovieClip* nextMarker() const { return _nextMarker.get(); }
    rt::MovieClip* frameArt() const { return _frame.get(); }
    bool skipOnFrame() const;
    size_t importantCount() const { return _importantList.size(); }
    // The skip button's click.
    void onSkip();

private:
    struct Record {
        std::string kind;
        std::function<void()> step; // none for a pause
        double delay = 0;
    };

    void readXML(const pugi::xml_document& doc);
    void readTask(const pugi::xml_node& task);
    void appendClosing();
    void fail();
    // Every step of the queue runs through these, so that a freed player is never
    // destroyed while its own step runs.
    void addStep(std::function<void()> step);
    void addBlockingStep(std::function<bool()> step);

    // The steps of the list.
    void clear();
    void printPhrase(const std::string& text);
    void printNext();
    void showNextMarker();
    bool doWaitAnyKey();
    void doSkipMode(bool on);
    bool doShow();
    bool doHide();
    void setCharacter(int32_t upic, const std::string& alias, const std::string& mode = "default",
                      bool fast = false, double coef = 0);
    void callAction(const std::string& alias);
    void playerSwitchWeapon();
    void close();
    void hideSkip();

    Universe* _universe = nullptr;
    std::unique_ptr<VorTaskManager> _tm;
    Callback _callback;
    std::unique_ptr<rt::MovieClip> _frame, _nextMarker, _upic;
    std::unique_ptr<TextButton> _skipBtn;
    std::vector<std::unique_ptr<TextLabel>> _labels;
    int32_t _curLine = 0;
    std::vector<TextLabel*> _phraseLabels;
    size_t _phraseIndex = 0;
    bool _visible = false;
    bool _closeScript = true;
    bool _created = false;
    bool _freed = false;
    bool _skipped = false;
    int32_t _stepDepth = 0;
    std::vector<Entry> _scripts;
    std::vector<Record> _importantList;
    std::string _tmpLevelAlias, _tmpRespawnAlias;
};
