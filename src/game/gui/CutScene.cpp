/*
 * Plays scripted scenes over the game by turning an XML task list into steps of a task queue. A
 * scene id is looked up first among the registered script functions and then as a file, and each
 * task found becomes pauses, one-time steps or steps repeated until they report an end. The panel,
 * its text lines and the skip button are driven by those steps, and camera, object and level tasks
 * act on the world captured at construction. Players live in a shared list; a finished one is
 * marked freed and destroyed by a later sweep, never during one of its own steps.
 */
#include "game/gui/CutScene.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Camera.h"
#include "game/core/G.h"
#include "game/core/Media.h"
#include "game/core/Music.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/gui/GuiArt.h"
#include "game/gui/PrintTextAnimation.h"
#include "game/gui/Shutter.h"
#include "game/gui/TextButton.h"
#include "game/gui/TextLabel.h"
#include "game/interfaces/IScenePlayer.h"
#include "game/objects/Player.h"
#include "game/scripts/Script01.h"
#include "game/scripts/Script02.h"
#include "game/scripts/Script03.h"
#include "game/scripts/Script04.h"
#include "game/scripts/Script05.h"
#include "game/scripts/Script06.h"
#include "game/scripts/Script07.h"
#include "game/scripts/Script08.h"
#include "game/scripts/Script09.h"
#include "game/scripts/Script10.h"
#include "game/scripts/Script11.h"
#include "game/scripts/Script12.h"
#include "game/scripts/Script13.h"
#include "game/scripts/Script15.h"
#include "game/scripts/Script16.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

// The run's players; a freed one is destroyed by the next sweep outside its own step.
std::vector<std::unique_ptr<CutScene>>& owned() {
    // The list holds pointers, so a player handed out by make keeps its address when the list
    // grows.
    static std::vector<std::unique_ptr<CutScene>> list;
    return list;
}

std::string text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}

GameGui* gui() {
    return G::gameGui;
}

// Gives null without a world, and also when the world's player is not a Player, so callers test
// the result.
Player* hero(Universe* world) {
    return world ? dynamic_cast<Player*>(world->player) : nullptr;
}

// Counts UTF-8 characters by leaving out continuation bytes, whose top bits are 10. An accented
// letter stored in two bytes counts once, which keeps line lengths and typing pauses right for
// translated texts.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Tells an absent attribute from an empty one: the default is used only when the attribute is
// missing.
std::string attr(const pugi::xml_node& node, const char* name, const char* absent) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? std::string(a.value()) : std::string(absent);
}

// A decimal real; anything else (also infinities and NaN) reads as the default.
double real(const pugi::xml_node& node, const char* name, double absent = 0) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return absent;
    std::string s = a.value();
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return absent;
    const size_t e = s.find_last_not_of(" \t\r\n");
    // The number parser accepts neither blanks nor a leading plus, so both are taken off first. "
    // +1.5 " reads as 1.5, while "1.5s" leaves a rest unread and gives the default.
    s = s.substr(b, e - b + 1);
    const char* first = s.c_str();
    if (*first == '+') ++first;
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, s.c_str() + s.size(), v);
    if (ec != std::errc() || ptr != s.c_str() + s.size() || !std::isfinite(v)) return absent;
    return v;
}

// Fractions and values beyond a million either way read as 0, which also keeps the cast within
// range: "12" gives 12, "2.5" gives 0.
int32_t integer(const pugi::xml_node& node, const char* name) {
    const double v = real(node, name, 0);
    if (v != std::floor(v) || std::fabs(v) > 1e6) return 0;
    return int32_t(v);
}

std::string trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

void takeOff(rt::DisplayObject* object) {
    if (object && object->parent()) object->parent()->removeChild(object);
}

// The object counts as inside itself, so a direct hit on the ancestor also gives true.
bool isInside(const rt::DisplayObject* object, const rt::DisplayObject* ancestor) {
    for (const rt::DisplayObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

} // namespace

// --- The run's players ---

CutScene* CutScene::make() {
    // Finished players are cleared before a new one is added. The returned pointer is owned by the
    // list, so the caller must not delete it.
    sweep();
    owned().push_back(std::make_unique<CutScene>());
    return owned().back().get();
}

void CutScene::freeAll() {
    for (auto& p : owned())
        if (!p->_freed) p->free();
    sweep();
}

// A player can free itself from within a step, and the step's wrapper still lowers _stepDepth
// afterwards. Destroying it before the depth is back to 0 would pull the object from under that
// running code.
void CutScene::sweep() {
    std::erase_if(owned(), [](const auto& p) { return p->_freed && p->_stepDepth == 0; });
}

std::vector<CutScene*> CutScene::players() {
    std::vector<CutScene*> out;
    for (auto& p : owned())
        if (!p->_freed) out.push_back(p.get());
    return out;
}

// Gives other code a way to start scenes through the interface. The starter is static and holds no
// state; each play makes a new player.
IScenePlayer* CutScene::scenePlayer() {
    class Starter : public IScenePlayer {
    public:
        void play(const std::string& sceneId, std::function<void()> onClose) override {
            CutScene::make()->create(sceneId, std::move(onClose));
        }
    };
    static Starter starter;
    return &starter;
}

// --- Making ---

CutScene::CutScene() : _tm(std::make_unique<VorTaskManager>()) {
    _universe = G::universe;
    mouseEnabled = false;

    _frame = GuiArt::make("DialogFrame_mc");
    addChild(_frame.get());

    _upic = GuiArt::make("Upics_mc");
    _upic->x = PORTRAIT_X;
    _upic->y = PORTRAIT_Y;
    addChild(_upic.get());

    // The labels are made once and reused in turn by all phrases; they are stacked LINE_PITCH
    // apart.
    for (int32_t i = 0; i < LINES; ++i) {
        auto label = std::make_unique<TextLabel>(FONT_SIZE);
        label->textField->boxWidth = LINE_WIDTH;
        label->setAnimation(std::make_unique<PrintTextAnimation>());
        label->x = TEXT_X;
        label->y = TEXT_Y + LINE_PITCH * i;
        addChild(label.get());
        _labels.push_back(std::move(label));
    }

    _nextMarker = GuiArt::make("NextMarker_mc");
    _nextMarker->x = MARKER_X;
    _nextMarker->y = MARKER_Y;
    _nextMarker->stop();
    _nextMarker->visible = false;
    addChild(_nextMarker.get());

    _skipBtn = std::make_unique<TextButton>(GuiArt::make("BtnSkip_mc"));
    _skipBtn->x = SKIP_X;
    _skipBtn->y = SKIP_DY;
    _skipBtn->alpha = 0;
    _skipBtn->visible = false;
    _skipBtn->eventClick.addListener([this](const VorEvent::Args&) { onSkip(); });
    addChild(_skipBtn.get());

    x = VorG::widthHalf;
    // The panel starts at its hidden height and fully transparent, and stays so until a dialog
    // task runs doShow.
    y = HIDDEN_Y;
    alpha = 0;
    if (gui()) gui()->addChild(this);

    // These names must match builtInIds, which repeats them by hand. A registered name wins over a
    // scene file of the same name.
    registerScript("s1_intro", &Script01::intro);
    registerScript("s1_trapped", &Script01::trapped);
    registerScript("s1_openTrap", &Script01::openTrap);
    registerScript("s2_prisoner1", &Script02::prisoner1);
    registerScript("s2_prisoner2", &Script02::prisoner2);
    registerScript("s2_prisoner3", &Script02::prisoner3);
    registerScript("s2_cameraFocus", &Script02::cameraFocus);
    registerScript("s3_hello", &Script03::hello);
    registerScript("s3_whats_up", &Script03::whatsUp);
    registerScript("s3_mission", &Script03::mission);
    registerScript("s4_downPlatform", &Script04::downPlatform);
    registerScript("s5_openDoor", &Script05::openDoor);
    registerScript("s5_hiDriver", &Script05::hiDriver);
    registerScript("s6_goBiobots", &Script06::goBiobots);
    registerScript("s6_returnToBase", &Script06::returnToBase);
    registerScript("s6_prepareToJourney", &Script06::prepareToJourney);
    registerScript("s7_intro", &Script07::intro);
    registerScript("s7_needKey", &Script07::needKey);
    registerScript("s7_successKey", &Script07::successKey);
    registerScript("s7_failureKey", &Script07::failureKey);
    registerScript("s8_biobotTrap", &Script08::biobotTrap);
    registerScript("s9_intro", &Script09::intro);
    registerScript("s9_boss", &Script09::boss);
    registerScript("s9_workIsFinished", &Script09::workIsFinished);
    registerScript("s10_timeMachine", &Script10::timeMachine);
    registerScript("s10_drillingRig", &Script10::drillingRig);
    registerScript("s10_driverIsDead", &Script10::driverIsDead);
    registerScript("s11_intro", &Script11::intro);
    registerScript("s12_returnToBase", &Script12::returnToBase);
    registerScript("s13_intro", &Script13::intro);
    registerScript("s13_invasion", &Script13::invasion);
    registerScript("s15_intro", &Script15::intro);
    registerScript("s15_controlCenter", &Script15::controlCenter);
    registerScript("s16_sos", &Script16::sos);
    registerScript("s16_theEnd", &Script16::theEnd);
}

// The queue goes first because its steps hold this object. The labels and the button are freed
// here only when free has not already done it.
CutScene::~CutScene() {
    _tm->clear();
    if (!_freed) {
        for (auto& label : _labels)
            label->free();
        _skipBtn->free();
    }
    takeOff(this);
}

const std::vector<std::string>& CutScene::builtInIds() {
    static const std::vector<std::string> ids = {
        "s1_intro",        "s1_trapped",          "s1_openTrap",      "s2_prisoner1",      "s2_prisoner2",
        "s2_prisoner3",    "s2_cameraFocus",      "s3_hello",         "s3_whats_up",       "s3_mission",
        "s4_downPlatform", "s5_openDoor",         "s5_hiDriver",      "s6_goBiobots",      "s6_returnToBase",
        "s6_prepareToJourney", "s7_intro",        "s7_needKey",       "s7_successKey",     "s7_failureKey",
        "s8_biobotTrap",   "s9_intro",            "s9_boss",          "s9_workIsFinished", "s10_timeMachine",
        "s10_drillingRig", "s10_driverIsDead",    "s11_intro",        "s12_returnToBase",  "s13_intro",
        "s13_invasion",    "s15_intro",           "s15_controlCenter", "s16_sos",          "s16_theEnd"};
    return ids;
}

const std::vector<std::string>& CutScene::taskKinds() {
    static const std::vector<std::string> kinds = {"phrase", "dialog",   "camera",   "action", "pause",
                                                   "option", "fade",     "loadSave", "waypoint", "kill",
                                                   "health", "level",    "weapon"};
    return kinds;
}

// --- The registry and the lists ---

void CutScene::registerScript(const std::string& id, ScriptFunc func) {
    _scripts.push_back({id, std::move(func)});
}

bool CutScene::containsScript(const std::string& id) const {
    return std::any_of(_scripts.begin(), _scripts.end(), [&](const Entry& e) { return e.name == id; });
}

// Runs each function registered under the name and keeps the last result, so a later registration
// replaces an earlier one. The result is null when the name is unknown or the last function gives
// no document.
CutScene::Document CutScene::getScript(const std::string& id) const {
    Document last;
    for (const Entry& e : _scripts)
        if (e.name == id && e.func) last = e.func();
    return last;
}

std::string CutScene::scenesFolder() {
    return rt::assetsDir() + "scenes/";
}

// Letters, digits, '_' and '-' are accepted, so a name can hold no dot or slash and the path built
// from it stays in the scenes folder. An empty name is refused.
bool CutScene::isPlainName(const std::string& id) {
    if (id.empty()) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// Gives null, after logging the reason for a file problem, when the name is not plain, the file
// can't be read, the XML doesn't parse or there is no root element.
CutScene::Document CutScene::readList(const std::string& id) {
    if (!isPlainName(id)) return nullptr;
    const std::string path = scenesFolder() + id + ".xml";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        VorG::log("CutScene - " + path + ": the file cannot be read.", 2);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result result = doc->load_buffer(data.data(), data.size(), pugi::parse_default);
    if (!result) {
        const auto offset = size_t(std::max<ptrdiff_t>(0, result.offset));
        const size_t line = 1 + size_t(std::count(data.begin(), data.begin() + std::min(offset, data.size()), '\n'));
        VorG::log("CutScene - " + path + ":" + std::to_string(line) + ": " + result.description(), 2);
        return nullptr;
    }
    if (!doc->document_element()) {
        VorG::log("CutScene - " + path + ": no root element.", 2);
        return nullptr;
    }
    return doc;
}

// --- Starting ---

void CutScene::create(const std::string& id, Callback callback) {
    // A player runs one scene in its life, so a second create or one after free does nothing, and
    // its callback is dropped.
    if (_created || _freed) return;
    _created = true;
    _callback = std::move(callback);
    if (containsScript(id)) {
        if (Document doc = getScript(id)) {
            // The tasks are read completely before the game display is hidden. After that the
            // document is no longer needed, since each step has copied the values it uses.
            readXML(*doc);
            show();
            return;
        }
        VorG::log("Can't find script with name \"" + id + "\".");
        fail();
        return;
    }
    if (!isPlainName(id)) {
        VorG::log("CutScene::create() - Refused the script name \"" + id +
                      "\": only letters, digits, '_' and '-' name a scene file.",
                  2);
        fail();
        return;
    }
    VorG::log("Loading script \"" + id + "\" from file...");
    Document doc = readList(id);
    if (!doc) {
        fail();
        return;
    }
    VorG::log("Script has been loaded.");
    readXML(*doc);
    show();
}

void CutScene::fail() {
    // Not at once: the caller finishes its own start first, then gets its control back.
    addStep([this] { close(); });
}

// Hides the hero and the heads-up display and draws the cut scene curtain. The hero is shown again
// by free, and the display is allowed again by close or nextLevel.
void CutScene::show() {
    if (Player* h = hero(_universe)) h->setInvisible(true);
    if (GameGui* g = gui()) {
        g->allowShowGui = false;
        g->hide();
        if (g->shutter) g->shutter->show(nullptr, Shutter::CUT_SCENE);
    }
}

// --- Reading ---

void CutScene::readXML(const pugi::xml_document& doc) {
    // Keys and mouse are reset so that a press made during play is not taken for an answer to the
    // scene's first wait.
    if (VorG::keys) VorG::keys->reset();
    if (VorG::mouse) VorG::mouse->reset();
    // The scene closes itself unless an option task says otherwise. The flag is settled while
    // reading, so the closing steps can be added only after the last task.
    _closeScript = true;
    for (pugi::xml_node task : doc.document_element().children("task"))
        readTask(task);
    if (_closeScript) appendClosing();
}

// Translates one task into queued steps. Attributes are read now and copied into the steps, which
// run later in the order of the tasks. A task without a kind is passed over.
void CutScene::readTask(const pugi::xml_node& task) {
    const std::string kind = task.attribute("kind").value();
    if (kind.empty()) return;
    const double delay = real(task, "delay");
    const bool important = std::string(task.attribute("important").value()) == "true";
    // The delay is waited out before the task itself. A pause is left out here because its delay
    // is its own length and would be counted twice.
    if (kind != "pause" && delay > 0) _tm->addPause(delay);

    // A step that the skip may carry out again.
    auto step = [&](std::function<void()> f) {
        addStep(f);
        // An important task is also recorded, in reading order, so onSkip can queue it again after
        // it has emptied the queue. The queue gets its own copy of the function.
        if (important) _importantList.push_back({kind, std::move(f), 0});
    };

    if (kind == "phrase") {
        const std::string id = trimmed(task.child_value());
        const std::string phrase = id.empty() ? std::string() : text(id);
        if (attr(task, "clear", "") == "true") addStep([this] { clear(); });
        if (!id.empty()) addStep([this, phrase] { printPhrase(phrase); });
        // Without a delay the queue waits for the typing, in proportion to the phrase's length: 20
        // characters take 20 times PHRASE_PAUSE. With a delay given, this wait is left out.
        if (delay == 0) _tm->addPause(double(codePoints(phrase)) * PHRASE_PAUSE);
        if (attr(task, "wait", "") == "true") {
            addStep([this] { showNextMarker(); });
            addBlockingStep([this] { return doWaitAnyKey(); });
        }
    } else if (kind == "dialog") {
        const std::string visible = attr(task, "visible", "");
        if (visible == "true") {
            // Skipping is allowed unless canSkip is given and is not "true". A dialog task whose
            // visible is neither "true" nor "false" queues nothing.
            const bool canSkip = attr(task, "canSkip", "true") == "true";
            addStep([this, canSkip] { doSkipMode(canSkip); });
            addBlockingStep([this] { return doShow(); });
        } else if (visible == "false") {
            addBlockingStep([this] { return doHide(); });
        }
    } else if (kind == "camera") {
        const int32_t upic = integer(task, "upic");
        const std::string alias = attr(task, "alias", "null");
        const std::string mode = attr(task, "mode", "null");
        const bool fast = attr(task, "fast", "") == "true";
        const double coef = real(task, "speedCoef");
        step([this, upic, alias, mode, fast, coef] { setCharacter(upic, alias, mode, fast, coef); });
    } else if (kind == "action") {
        const std::string alias = attr(task, "alias", "null");
        step([this, alias] { callAction(alias); });
    } else if (kind == "pause") {
        _tm->addPause(delay);
        // The null function marks this record as a pause; onSkip then uses the delay instead.
        if (important) _importantList.push_back({kind, nullptr, delay});
    } else if (kind == "option") {
        // Takes effect during reading and queues no step. Only the exact text "false" turns
        // closing off, and when there are several options the last one decides for the whole
        // scene.
        _closeScript = attr(task, "closeScript", "null") != "false";
    } else if (kind == "fade") {
        const std::string visible = attr(task, "visible", "");
        double speed = real(task, "fadeSpeed", 0);
        // An absent, unreadable or zero speed falls back to 8.
        if (speed == 0) speed = 8;
        if (attr(task, "fast", "false") == "true" && gui()) {
            // Done while reading and not as a step, so the screen is covered before the queued
            // tasks play. Automatic fading out stays off until free turns it on again.
            gui()->showFade();
            gui()->autoFadeOut = false;
        }
        if (visible == "true")
            addStep([speed] {
                if (gui()) gui()->fadeIn(speed);
            });
        else if (visible == "false")
            addStep([speed] {
                if (gui()) gui()->fadeOut(speed);
            });
    } else if (kind == "loadSave") {
        step([this] {
            if (_universe) _universe->loadSave();
        });
    } else if (kind == "waypoint") {
        const std::string alias = attr(task, "alias", "null");
        const std::string value = attr(task, "value", "null");
        step([this, alias, value] {
            if (_universe && _universe->objects) _universe->objects->setWayPointForNPC(alias, value, "cutScene");
        });
    } else if (kind == "kill") {
        const std::string alias = attr(task, "alias", "null");
        step([this, alias] {
            if (_universe && _universe->objects) _universe->objects->killObject(alias, "cutScene");
        });
    } else if (kind == "health") {
        const std::string alias = attr(task, "alias", "null");
        const double value = real(task, "value");
        step([this, alias, value] {
            if (_universe && _universe->objects) _universe->objects->setHealth(alias, value, "cutScene");
        });
    } else if (kind == "level") {
        const std::string level = attr(task, "levelAlias", "null");
        const std::string respawn = attr(task, "respawnAlias", "null");
        step([this, level, respawn] { nextLevel(level, respawn); });
    } else if (kind == "weapon") {
        step([this] { playerSwitchWeapon(); });
    } else {
        VorG::log("CutScene - Unknown task kind \"" + kind + "\" is skipped.", 2);
    }
}

// The ordinary ending: camera back to the hero, skip button away, panel out, then close. The close
// comes last because it frees the player and empties the queue.
void CutScene::appendClosing() {
    addStep([this] { setCharacter(-1, "default", "default", false, 0); });
    addStep([this] { hideSkip(); });
    addBlockingStep([this] { return doHide(); });
    addStep([this] { close(); });
}

// Wraps a one-time step so that _stepDepth is above 0 while it runs. Steps should be queued
// through here or addBlockingStep, since sweep relies on that count to keep a player alive during
// its own step.
void CutScene::addStep(std::function<void()> f) {
    _tm->addInstantTask([this, f = std::move(f)] {
        ++_stepDepth;
        f();
        --_stepDepth;
    });
}

// Like addStep, but the step stays in the queue and is run again until it returns true, which
// holds back everything queued after it.
void CutScene::addBlockingStep(std::function<bool()> f) {
    _tm->addTask([this, f = std::move(f)] {
        ++_stepDepth;
        const bool done = f();
        --_stepDepth;
        return done;
    });
}

// --- The steps ---

void CutScene::clear() {
    _curLine = 0;
    for (auto& label : _labels)
        label->reset();
}

// Breaks a text at spaces, counting characters and one trailing space for each word. If
// LINE_LENGTH were 10, "one two six" would reach 4, then 8, and "six" would need 12, so the lines
// become "one two " and "six ".
std::vector<std::string> CutScene::splitOnLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    size_t length = 0;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        const std::string word = text.substr(start, space == std::string::npos ? std::string::npos : space - start);
        const size_t n = codePoints(word);
        if (length + n + 1 <= LINE_LENGTH) {
            line += word + " ";
            length += n + 1;
            // An exactly full line is stored at once and the count starts over, so the next word
            // can't push the same line again and nothing is left for the check after the loop.
            if (length == LINE_LENGTH) {
                lines.push_back(line);
                line.clear();
                length = 0;
            }
        } else {
            // A word longer than a line stands on a line of its own; no empty line before it.
            if (length > 0) lines.push_back(line);
            line = word + " ";
            length = n + 1;
        }
        if (space == std::string::npos) break;
        start = space + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Assigns each line of the phrase to the next label and then starts typing the first. _curLine
// carries on from the previous phrase and wraps at LINES, so phrases follow one another down the
// panel until clear sets it back to the top.
void CutScene::printPhrase(const std::string& phrase) {
    if (phrase.empty()) return;
    _phraseLabels.clear();
    _phraseIndex = 0;
    for (const std::string& line : splitOnLines(phrase)) {
        TextLabel* label = _labels[size_t(_curLine)].get();
        label->hide();
        // Out of sight until its turn: the typewriter shows it as it starts.
        label->visible = false;
        label->textField->setText(line);
        _phraseLabels.push_back(label);
        _curLine = (_curLine + 1) % LINES;
    }
    if (VorG::sound) VorG::sound->play(Media::DIALOG_PRINT);
    printNext();
}

// Types one label and goes on to the next from its callback, so the lines appear one after
// another. The check at the top ends the chain after the last line, and also when the player has
// been freed while a line was being typed.
void CutScene::printNext() {
    if (_freed || _phraseIndex >= _phraseLabels.size()) return;
    TextLabel* label = _phraseLabels[_phraseIndex];
    label->alpha = 1;
    label->show([this] {
        ++_phraseIndex;
        printNext();
    });
}

void CutScene::showNextMarker() {
    _nextMarker->visible = true;
    _nextMarker->play();
}

// Any key goes on, and so does a mouse press, except one on the skip button or something inside
// it: that press belongs to onSkip and must not also count as an answer. The marker is put away
// once the wait ends.
bool CutScene::doWaitAnyKey() {
    bool go = VorG::keys && VorG::keys->isPressedAny();
    if (!go && VorG::mouse && VorG::mouse->isPressed())
        go = !(VorG::mouse->target && _skipBtn->sprite() && isInside(VorG::mouse->target, _skipBtn.get()));
    if (!go) return false;
    _nextMarker->stop();
    _nextMarker->visible = false;
    return true;
}

// The button's parent is the only record of whether skipping is offered. doSkipMode checks it so
// the button is neither added nor removed twice.
bool CutScene::skipOnFrame() const {
    return _skipBtn && _skipBtn->parent() == this;
}

void CutScene::doSkipMode(bool on) {
    if (on && !skipOnFrame())
        addChild(_skipBtn.get());
    else if (!on && skipOnFrame())
        removeChild(_skipBtn.get());
}

// Moves the panel part of the remaining way on each run, which comes ever closer without arriving,
// so it snaps into place at 0.95. At a rate of 0.5 alpha would go 0.5, 0.75, 0.875, 0.9375 and
// then 0.96875, ending on the fifth run.
bool CutScene::doShow() {
    alpha = VorMath::lerp(alpha, 1, SHOW_RATE);
    y = VorMath::lerp(y, SHOWN_Y, SHOW_RATE);
    if (alpha < 0.95) return false;
    alpha = 1;
    y = SHOWN_Y;
    // The constructor leaves the button at alpha 0, so its appearance is started with the first
    // showing and not repeated while its alpha stays above 0.
    if (_skipBtn->alpha == 0) {
        _skipBtn->alpha = 1;
        _skipBtn->show();
    }
    _visible = true;
    return true;
}

// The mirror of doShow, where alpha alone decides the end. On a panel already at alpha 0 it
// finishes on the first run, so a second hide in the queue does no harm.
bool CutScene::doHide() {
    alpha = VorMath::lerp(alpha, 0, HIDE_RATE);
    y = VorMath::lerp(y, HIDDEN_Y, SHOW_RATE);
    if (alpha > 0.05) return false;
    alpha = 0;
    _visible = false;
    return true;
}

void CutScene::hideSkip() {
    _skipBtn->hide();
}

void CutScene::setCharacter(int32_t upic, const std::string& alias, const std::string& mode, bool fast, double coef) {
    // A portrait number of 0 or less keeps the present picture; the closing steps pass -1 for
    // this.
    if (upic > 0) _upic->gotoAndStop(upic);
    Camera* camera = _universe ? _universe->camera.get() : nullptr;
    if (camera) {
        camera->setSpeedCoef(coef);
        // An unknown mode, such as the "null" that stands for a missing attribute, leaves the
        // camera's mode as it is. The speed and the focus are set all the same.
        if (mode == "car")
            camera->setMode(Camera::MODE_CAR);
        else if (mode == "default")
            camera->setMode(Camera::MODE_HERO);
        else if (mode == "cinema")
            camera->setMode(Camera::MODE_CINEMA);
    }
    if (_universe && _universe->objects) _universe->objects->setCameraFocus(alias, fast);
}

void CutScene::callAction(const std::string& alias) {
    if (_universe && _universe->objects) _universe->objects->callAction(alias, {}, "cutScene");
}

void CutScene::playerSwitchWeapon() {
    if (Player* h = hero(_universe)) h->switchWeapon();
}

void CutScene::onSkip() {
    if (_freed || _skipped) return;
    // One skip a scene: a second click would carry out the important tasks once more.
    _skipped = true;
    // Everything still queued is thrown away, and the ending is rebuilt from the important tasks.
    // They are all queued again, including those that had already run, so such a task must bear
    // being carried out twice.
    _tm->clear();
    // A visible panel leaves before the important tasks run, so their effects are not played out
    // behind the dialog.
    if (_visible) addBlockingStep([this] { return doHide(); });
    for (const Record& r : _importantList) {
        if (!r.step)
            _tm->addPause(r.delay);
        else
            addStep(r.step);
    }
    addStep([this] { setCharacter(-1, "default", "default", false, 0); });
    addStep([this] { hideSkip(); });
    addBlockingStep([this] { return doHide(); });
    // When an option has turned closing off, the skip doesn't close the scene either. A recorded
    // level task still ends the player, since nextLevel calls free.
    if (_closeScript) addStep([this] { close(); });
}

// --- Ending ---

void CutScene::close() {
    if (_freed) return;
    if (GameGui* g = gui()) {
        g->allowShowGui = true;
        g->show();
        if (g->shutter) g->shutter->hide();
    }
    // The callback is moved out of the member before the call, so it can't be run a second time
    // through this player.
    Callback callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
    free();
}

// Ends the scene by leaving the level instead of returning to play. The callback given to create
// is not called on this path; free drops it.
void CutScene::nextLevel(const std::string& levelAlias, const std::string& respawnAlias) {
    if (_freed) return;
    if (G::music) G::music->stop();
    if (VorG::sound) VorG::sound->reset();
    _tmpLevelAlias = levelAlias;
    _tmpRespawnAlias = respawnAlias;
    if (GameGui* g = gui()) {
        Universe* world = _universe;
        if (g->shutter)
            g->shutter->show(
                [world, levelAlias, respawnAlias] {
                    if (world) world->levelCompleted(levelAlias, respawnAlias);
                },
                Shutter::BASIC, true);
        g->hide();
        // The display is allowed again for the next level, but is not shown here as close does.
        g->allowShowGui = true;
    } else if (_universe) {
        _universe->levelCompleted(levelAlias, respawnAlias);
    }
    free();
}

// Takes the player off the screen and releases what its steps hold, but leaves the object for
// sweep to destroy. The flag is set first, so repeated calls return at once and a typing callback
// that arrives late finds nothing to do.
void CutScene::free() {
    if (_freed) return;
    _freed = true;
    // A hero in ghost mode stays invisible; otherwise this undoes what show did.
    if (Player* h = hero(_universe); h && !h->ghostMode()) h->setInvisible(false);
    if (GameGui* g = gui()) g->autoFadeOut = true;
    _tm->clear();
    takeOff(_frame.get());
    takeOff(_nextMarker.get());
    takeOff(_upic.get());
    for (auto& label : _labels)
        label->free();
    _skipBtn->free();
    takeOff(_skipBtn.get());
    _scripts.clear();
    _importantList.clear();
    _callback = nullptr;
    takeOff(this);
}

// An index outside the labels, negative ones included, gives null.
TextLabel* CutScene::label(int32_t index) const {
    return index >= 0 && size_t(index) < _labels.size() ? _labels[size_t(index)].get() : nullptr;
}
