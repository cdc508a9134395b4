// The scene player over a world without an engine: lists given in memory or read from a
// scenes folder of fixture files, recording targets bearing the aliases, a curtain that
// arrives at once and a screen flow that records level changes.
#include "../objects/LevelObjectsFixture.h"
#include "game/support/HeroLooks.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Camera.h"
#include "game/core/Media.h"
#include "game/core/Text.h"
#include "game/gui/CutScene.h"
#include "game/gui/TextButton.h"
#include "game/gui/TextLabel.h"
#include "game/interfaces/IScenePlayer.h"
#include "game/core/Kind.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "game/objects/CameraAnchor.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "vorrel/VorTaskManager.h"

#include <pugixml.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The caller owns the document, and its nodes stay valid only as long as it is held. Text that is
// not well-formed XML gives an empty Document.
CutScene::Document parse(const std::string& xml) {
    auto doc = std::make_unique<pugi::xml_document>();
    if (!doc->load_string(xml.c_str())) return nullptr;
    return doc;
}

std::string list(const std::string& tasks) {
    return "<cutScene>" + tasks + "</cutScene>";
}

// Gives each test its own texts by id, a count of closing callbacks and, on request, a temporary
// assets folder. Tests hand a list to play() and then step frames, reading the result from
// recording doubles for the curtain, the display and the screen flow.
class CutSceneTest : public LevelObjectsTest {
protected:
    void SetUp() override {
        LevelObjectsTest::SetUp();
        // Twenty seconds of silence under the typing sound's name, so plays() can count its
        // starts.
        sound->addSound(Media::DIALOG_PRINT,
                        rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        texts["t_short"] = "abcdef ghij";
        texts["t_two"] = "first line of the phrase is here ok second";
        // Exactly 40 characters, so the pause after the phrase comes to 40 x 0.03 = 1.2 seconds.
        texts["t_forty"] = std::string(39, 'x') + "!";
        // An id without a text comes back as itself. The function captures the fixture, so
        // TearDown has to clear it before the fixture is gone.
        G::getText = [this](const std::string& id) {
            auto it = texts.find(id);
            return it == texts.end() ? id : it->second;
        };
    }
    void TearDown() override {
        // The players go first, while the world, the texts and the doubles they work with still
        // exist.
        CutScene::freeAll();
        G::getText = nullptr;
        // Filled only by sceneFiles. The assets directory is set back before the folder is
        // deleted, so later tests do not look for their art in a removed place.
        if (!folder.empty()) {
            rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
            fs::remove_all(folder);
        }
        LevelObjectsTest::TearDown();
    }

    // A player playing the list under a registered id.
    CutScene* play(const std::string& xml) {
        CutScene* scene = CutScene::make();
        // The source is a function that parses the text again at each call, so no two readings
        // share a document.
        scene->registerScript("test", [xml] { return parse(xml); });
        scene->create("test", [this] { ++callbacks; });
        return scene;
    }
    // A scenes folder of the files (name -> content) beside the game's art.
    void sceneFiles(const std::vector<std::pair<std::string, std::string>>& files) {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = fs::path(::testing::TempDir()) / ("scenes_" + std::to_string(::getpid()));
        // Clears what a run that ended early may have left under the same name.
        fs::remove_all(folder);
        fs::create_directories(folder / "scenes");
        // Only the scenes are replaced. The other asset folders are linked in, so art, models and
        // texts still load after the assets directory moves here.
        for (const char* sub : {"art", "models", "texts"})
            fs::create_directory_symlink(fs::path(HALDRUN2_ASSETS_DIR) / sub, folder / sub);
        for (const auto& [name, text] : files)
            std::ofstream(folder / "scenes" / name) << text;
        rt::setAssetsDir(folder.string());
    }
    std::string lineOf(CutScene* scene, int i) const { return scene->label(i)->textField->text(); }
    // Matches any part of a log line of the given kind. In these tests 2 is the error kind and 1
    // an ordinary message.
    bool logged(const std::string& text, int kind) const {
        for (const auto& [t, k] : logs)
            if (k == kind && t.find(text) != std::string::npos) return true;
        return false;
    }

    std::map<std::string, std::string> texts;
    int callbacks = 0;
    fs::path folder;
};

TEST(CutSceneSplit, CutsAtSingleSpacesIntoLinesOfThirtyFiveCharacters) {
    const std::string w34(34, 'a'), w30(30, 'b'), w40(40, 'c');
    // 34 Cyrillic letters (two bytes each) and a space make a full line of 35 characters.
    std::string cyr;
    for (int i = 0; i < 34; ++i)
        cyr += "\xD0\xB4";
    // The space that follows each word counts towards the 35: 30 + 1 + 3 + 1 = 35 still fits,
    // while a word of four letters would make 36 and starts a new line. Splitting is at each
    // single space, so two in a row enclose an empty word that adds only its own space.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one short line", "go on", {"go on "}},
        {"a trailing space that ends at 35 closes the line", w34 + " z", {w34 + " ", "z "}},
        {"a word that would pass 35 starts a line", w30 + " abcd", {w30 + " ", "abcd "}},
        {"a word that just fits", w30 + " abc", {w30 + " abc "}},
        {"trailing spaces are kept, one more", "ab  ", {"ab   "}},
        {"two spaces in a row give an empty word", "a  b", {"a  b "}},
        {"a word longer than a line stands alone", "short " + w40 + " end", {"short ", w40 + " ", "end "}},
        {"a long first word has no empty line before it", w40, {w40 + " "}},
        {"characters, not bytes, are counted", cyr + " z", {cyr + " ", "z "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutScene::splitOnLines(c.text), c.lines) << c.name;
}

TEST(CutSceneNames, OnlyPlainNamesAreSceneFileNames) {
    for (const char* ok : {"s1_intro", "a-b", "X9"})
        EXPECT_TRUE(CutScene::isPlainName(ok)) << ok;
    // The id becomes a file name in the scenes folder, so separators, dots, spaces, the empty name
    // and even a trailing newline must be refused.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "a b", "..", "a.xml", "/etc/passwd", "s1_intro\n"})
        EXPECT_FALSE(CutScene::isPlainName(bad)) << bad;
}

TEST_F(CutSceneTest, TypesAPhraseOneCharacterAFrameLineAfterLineWithItsSound) {
    CutScene* scene = play(list("<task kind='phrase' wait='true'>t_two</task>"));
    const std::vector<std::string> lines = CutScene::splitOnLines(texts["t_two"]);
    ASSERT_EQ(lines.size(), 2u);
    // framesUntil returns the number of frames it took, so a value below the limit means that the
    // first character really came.
    ASSERT_EQ(framesUntil([&] { return !lineOf(scene, 0).empty(); }, 10) < 10, true);
    EXPECT_EQ(plays(Media::DIALOG_PRINT), 1);
    // Each frame one more character of the first line, the second line still empty.
    for (size_t n = 1; n <= lines[0].size(); ++n) {
        // The count starts at 1, because the wait above ended on the frame that typed the first
        // character.
        EXPECT_EQ(lineOf(scene, 0), lines[0].substr(0, n));
        EXPECT_FALSE(scene->label(1)->visible);
        frame();
    }
    EXPECT_EQ(lineOf(scene, 0), lines[0]);
    // The change of line may take a few frames, so the exact count of one character a frame starts
    // again only when the second line has its first.
    framesUntil([&] { return !lineOf(scene, 1).empty(); }, 5);
    for (size_t n = 1; n <= lines[1].size(); ++n) {
        EXPECT_EQ(lineOf(scene, 1), lines[1].substr(0, n));
        frame();
    }
    EXPECT_EQ(lineOf(scene, 1), lines[1]);
    EXPECT_EQ(plays(Media::DIALOG_PRINT), 1); // once a phrase
    // The typewriter's caret fades behind the last character.
    frame(12);
    // The wait for a key holds the scene open, so its labels can still be read here.
    ASSERT_FALSE(scene->freed());
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(scene->label(i)->caretLayer()->rects().empty()) << i;
}

TEST_F(CutSceneTest, APhraseWithoutDelayPausesThreeHundredthsOfASecondACharacter) {
    // The phrase's print step takes a frame like a pause of 0; a 40-character phrase then
    // waits 1.2 seconds, one with a delay waits its delay before printing and not after.
    auto framesToAction = [&](const std::string& tasks) {
        // Each run gets a new target and removes it at the end, so the alias stays unique and its
        // count starts from 0.
        CallTarget* t = target("after");
        // The last option keeps the scene open, so it does not start to close on its own, and
        // freeAll ends it instead.
        play(list(tasks + "<task kind='action' alias='after'/><task kind='option' closeScript='false'/>"));
        const int n = framesUntil([&] { return t->actions > 0; }, 400);
        CutScene::freeAll();
        world->objects->remove(t);
        return n;
    };
    const int phrase = framesToAction("<task kind='phrase'>t_forty</task>");
    const int reference = framesToAction("<task kind='pause' delay='0'/><task kind='pause' delay='1.2'/>");
    // Both lists have two timed steps: printing matches the pause of 0 and the wait after it the
    // pause of 1.2, so the counts must agree exactly and not only roughly.
    EXPECT_EQ(phrase, reference);
    const int delayed = framesToAction("<task kind='phrase' delay='1'>t_forty</task>");
    const int delayedReference = framesToAction("<task kind='pause' delay='1'/><task kind='pause' delay='0'/>");
    EXPECT_EQ(delayed, delayedReference);
    // A pause of 1.2 seconds against one of 1 second must differ by more than five frames, or the
    // two cases would prove nothing apart.
    EXPECT_GT(phrase, delayed + 5);
}

TEST_F(CutSceneTest, WaitsForAKeyAfterAPhraseWithItsMarker) {
    CallTarget* t = target("after");
    CutScene* scene =
        play(list("<task kind='phrase' wait='true'>t_short</task><task kind='action' alias='after'/>"));
    // Far more frames than the eleven characters need. The phrase is finished, and the next task
    // is still held back by the wait.
    frame(60);
    EXPECT_TRUE(scene->nextMarker()->visible);
    EXPECT_TRUE(scene->nextMarker()->playing());
    EXPECT_EQ(t->actions, 0);
    keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
    // Held from the frame after it went down; the next task the frame after the wait.
    EXPECT_EQ(framesUntil([&] { return t->actions > 0; }, 10), 4);
    keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
    EXPECT_FALSE(scene->nextMarker()->visible);
}

TEST_F(CutSceneTest, AMousePressEndsTheWaitUnlessItIsOnTheSkipButton) {
    CallTarget* t = target("after");
    CutScene* scene = play(list("<task kind='dialog' visible='true'/>"
                                "<task kind='phrase' wait='true'>t_short</task><task kind='action' alias='after'/>"
                                "<task kind='option' closeScript='false'/>"));
    framesUntil([&] { return scene->nextMarker()->visible; }, 100);
    ASSERT_TRUE(scene->nextMarker()->visible);
    // The press is aimed at the skip button's art. If it ended the wait as well, the scene would
    // move on by a task before the skip was handled.
    mouse.buttonDown(scene->skipButton()->sprite());
    frame(3);
    mouse.buttonUp();
    frame(3);
    EXPECT_TRUE(scene->nextMarker()->visible);
    EXPECT_EQ(t->actions, 0);
    // A press on nothing in particular. It is held for three frames, as the first one was, so the
    // target alone makes the difference.
    mouse.buttonDown(nullptr);
    frame(3);
    mouse.buttonUp();
    EXPECT_FALSE(scene->nextMarker()->visible);
    EXPECT_EQ(t->actions, 1);
}

TEST_F(CutSceneTest, ClosesWithTheCameraOnTheHeroTheDisplayAllowedAndOneCallback) {
    CameraAnchor* anchor = CameraAnchor::make(900, 300);
    anchor->setAlias("cam");
    world->objects->add(anchor);
    CutScene* scene = play(list("<task kind='dialog' visible='true'/>"
                                "<task kind='camera' alias='cam' mode='cinema' speedCoef='78' upic='7'/>"
                                "<task kind='pause' delay='0.5'/><task kind='dialog' visible='false'/>"));
    // Checked straight after create with no frame run: the display is already forbidden and the
    // letterbox asked for, but the callback has not come.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(gui.allowShowGui);
    EXPECT_EQ(shutter.shows, 1); // the letterbox
    framesUntil([&] { return world->camera->getTarget() == anchor; }, 50);
    EXPECT_EQ(world->camera->mode(), Camera::MODE_CINEMA);
    EXPECT_EQ(world->camera->speedCoef(), 78);
    // The portrait's frame comes from upic on the camera task, not from the dialog task.
    EXPECT_EQ(scene->portrait()->currentFrame(), 7);
    EXPECT_TRUE(scene->isShown());
    framesUntil([&] { return callbacks > 0; }, 200);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(scene->freed());
    // Closing undoes the camera task: MODE_CINEMA and the coefficient 78 both return to their
    // normal values.
    EXPECT_EQ(world->camera->mode(), Camera::MODE_HERO);
    EXPECT_EQ(world->camera->speedCoef(), Camera::DEFAULT_SPEED_COEF);
    EXPECT_TRUE(gui.allowShowGui);
    EXPECT_EQ(gui.count("show"), 1);
    EXPECT_EQ(shutter.hides, 1);
    EXPECT_TRUE(CutScene::players().empty());
    // Extra frames after the close, to show that the callback does not come a second time.
    frame(20);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CutSceneTest, ASkipReplaysExactlyTheImportantTasksInOrderThenCloses) {
    CallTarget* a = target("a");
    CallTarget* b = target("b");
    CallTarget* c = target("c");
    CallTarget* d = target("d");
    std::vector<std::string> order;
    // The clock is called while a target performs its action, so it serves as a hook that notes
    // the order across all four targets. The returned 0.0 has no part in the test.
    for (CallTarget* t : {a, b, c, d})
        t->clock = [&order, t] {
            order.push_back(t->alias());
            return 0.0;
        };
    CutScene* scene = play(list("<task kind='action' alias='a' important='true'/>"
                                "<task kind='action' alias='b'/>"
                                "<task kind='dialog' visible='true'/>"
                                "<task kind='phrase' wait='true'>t_short</task>"
                                "<task kind='action' alias='c' important='true'/>"
                                "<task kind='phrase' important='true' clear='true'>t_short</task>"
                                "<task kind='action' alias='d' important='True'/>"
                                "<task kind='dialog' visible='false'/>"));
    // By now a and b have run in the normal way and the scene waits for a key, which fixes the
    // point at which the skip arrives.
    framesUntil([&] { return scene->nextMarker()->visible; }, 200);
    ASSERT_TRUE(scene->skipOnFrame());
    ASSERT_TRUE(scene->skipButton()->visible);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    scene->skipButton()->eventClick.send();
    scene->skipButton()->eventClick.send(); // a second click changes nothing
    framesUntil([&] { return callbacks > 0; }, 200);
    // The first two entries come from normal play. The skip then runs a again although it was
    // already called, leaves out b, which is not important, and calls c. The last target is left
    // out because its attribute reads True with a capital letter.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "c"}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(scene->freed());
}

TEST_F(CutSceneTest, AFrameWithoutSkipShowsNoButtonUntilALaterFrameAllowsIt) {
    // canSkip belongs to one showing of the frame. The second dialog task does not name it and
    // gets the button back, so skipping is allowed by default.
    CutScene* scene = play(list("<task kind='dialog' visible='true' canSkip='false'/>"
                                "<task kind='pause' delay='0.3'/>"
                                "<task kind='dialog' visible='false'/>"
                                "<task kind='dialog' visible='true'/>"
                                "<task kind='option' closeScript='false'/>"));
    framesUntil([&] { return scene->isShown(); }, 50);
    EXPECT_FALSE(scene->skipOnFrame());
    // The frame has to be seen hidden before the next wait. Without this step isShown would still
    // be true from the first showing, and the test would check the wrong one.
    framesUntil([&] { return !scene->isShown(); }, 50);
    framesUntil([&] { return scene->isShown(); }, 50);
    EXPECT_TRUE(scene->skipOnFrame());
    EXPECT_TRUE(scene->skipButton()->visible);
}

TEST_F(CutSceneTest, ALevelTaskChangesLevelThroughTheCurtainAndFreesThePlayer) {
    world->start();
    CallTarget* after = target("after");
    // Holds back the curtain's closing callback until held() is called, so the state between
    // freeing the player and changing the level can be examined.
    shutter.holdShow = true;
    CutScene* scene = play(list("<task kind='level' levelAlias='level3' respawnAlias='respawn1' important='true'/>"
                                "<task kind='action' alias='after'/>"
                                "<task kind='fade' visible='true'/>"));
    framesUntil([&] { return scene->freed(); }, 20);
    ASSERT_TRUE(scene->freed());
    EXPECT_EQ(shutter.shows, 2); // the letterbox, then the full curtain
    EXPECT_TRUE(game.calls.empty()); // not before the curtain has closed
    // Raised by hand, so that the check after held() shows the curtain's callback clearing it.
    world->isCutScene = true;
    shutter.held();
    EXPECT_FALSE(world->isCutScene);
    frame(5);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"nextLevel level3 respawn1"}));
    // The level task ends the scene for good: the action and the fade listed after it never run,
    // and the closing callback is not called either.
    EXPECT_EQ(after->actions, 0);
    EXPECT_FALSE(gui.isFade());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(gui.autoFadeOut);
    EXPECT_TRUE(CutScene::players().empty());
}

TEST_F(CutSceneTest, AFastFadeRaisesTheWhiteScreenWhileReadingAndFreeingAllowsTheAutoFadeAgain) {
    play(list("<task kind='fade' visible='false' fast='true'/><task kind='option' closeScript='false'/>"));
    EXPECT_TRUE(gui.isFade()); // before the first step
    EXPECT_FALSE(gui.autoFadeOut);
    frame(3);
    // Freed without a close, so the automatic fade has to be allowed again by freeing itself.
    CutScene::freeAll();
    EXPECT_TRUE(gui.autoFadeOut);
}

TEST_F(CutSceneTest, AnOpenSceneKeepsControlUntilItsLevelIsCleared) {
    // The list says true and then false. The scene stays open, so the earlier true is not enough
    // to close it.
    CutScene* scene = play(list("<task kind='option' closeScript='true'/><task kind='option' closeScript='false'/>"));
    frame(50);
    EXPECT_FALSE(scene->freed());
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(gui.allowShowGui);
    // Clearing the level frees the player without the closing callback, since nobody is left to
    // take control back.
    world->clear();
    EXPECT_TRUE(CutScene::players().empty());
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CutSceneTest, APlayerFreedInsideItsOwnStepIsDestroyedOnlyAfterIt) {
    // An action that clears the level while the scene's step runs: the scene is freed with
    // the level, yet its step goes on over a live object (the sanitizers watch this).
    CallTarget* clearer = target("clearer");
    clearer->clock = [this] {
        world->clear();
        return 0.0;
    };
    CutScene* scene = play(list("<task kind='action' alias='clearer'/><task kind='action' alias='clearer'/>"));
    framesUntil([&] { return scene->freed(); }, 10);
    ASSERT_TRUE(scene->freed());
    // The second task names the same target, so a count of 1 shows that no further step ran after
    // the player was freed.
    EXPECT_EQ(clearer->actions, 1);
    EXPECT_TRUE(CutScene::players().empty());
    // A scene started from a step of another plays on its own.
    CutScene* second = nullptr;
    int secondClosed = 0;
    CallTarget* chain = target("chain");
    // Makes a new player from inside a running step of another. The lambda writes to locals by
    // reference, so the test has to see the second scene close before it returns.
    chain->clock = [&] {
        second = CutScene::make();
        second->registerScript("two", [] { return parse(list("<task kind='pause' delay='0.1'/>")); });
        second->create("two", [&] { ++secondClosed; });
        return 0.0;
    };
    CutScene* third = play(list("<task kind='action' alias='chain'/>"));
    framesUntil([&] { return secondClosed > 0; }, 100);
    EXPECT_EQ(secondClosed, 1);
    // The outer scene has no option task and closes by itself, without waiting for the scene it
    // started.
    EXPECT_TRUE(third->freed());
    EXPECT_TRUE(CutScene::players().empty());
}

TEST_F(CutSceneTest, ARefusedMissingOrBrokenListEndsThroughCloseSoControlComesBack) {
    // The first file breaks off inside a tag and cannot be parsed. The second is whole and serves
    // the last part of the test.
    sceneFiles({{"broken.xml", "<cutScene><task kind='pause'"}, {"fine.xml", list("<task kind='pause'/>")}});
    struct Case {
        std::string id;
        std::string line; // a log line of the error kind
    } cases[] = {
        {"../x", "Refused the script name \"../x\""},
        {"a/b", "Refused the script name \"a/b\""},
        {"", "Refused the script name \"\""},
        {"missing", "missing.xml: the file cannot be read."},
        {"broken", "broken.xml:1:"},
    };
    for (const auto& c : cases) {
        logs.clear();
        callbacks = 0;
        // Set to false by hand, so that finding it true at the end proves this close gave control
        // back and not the round before.
        gui.allowShowGui = false;
        CutScene* scene = CutScene::make();
        scene->create(c.id, [this] { ++callbacks; });
        EXPECT_EQ(callbacks, 0) << c.id; // never inside create
        EXPECT_TRUE(logged(c.line, 2)) << c.id;
        // The failed list still goes through the ordinary close, which needs frames. The caller
        // can therefore finish its own work after create before the callback arrives.
        frame(2);
        EXPECT_EQ(callbacks, 1) << c.id;
        EXPECT_TRUE(scene->freed()) << c.id;
        EXPECT_TRUE(gui.allowShowGui) << c.id;
    }
    // A plain name is read from the folder, with its lines.
    logs.clear();
    callbacks = 0;
    // This id was never registered, so it is looked up as a file of that name in the scenes
    // folder.
    CutScene::make()->create("fine", [this] { ++callbacks; });
    EXPECT_TRUE(logged("Loading script \"fine\" from file...", 1));
    EXPECT_TRUE(logged("Script has been loaded.", 1));
    framesUntil([&] { return callbacks > 0; }, 50);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CutSceneTest, ARegisteredIdWithoutAListIsLoggedAndGivesControlBack) {
    CutScene* scene = CutScene::make();
    // The id is known but its source gives no document. Unlike an unreadable file this is logged
    // as an ordinary message, and the callback still comes within two frames.
    scene->registerScript("empty", [] { return CutScene::Document(); });
    scene->create("empty", [this] { ++callbacks; });
    EXPECT_TRUE(logged("Can't find script with name \"empty\".", 1));
    EXPECT_EQ(callbacks, 0);
    frame(2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CutSceneTest, TasksReadTheirAttributesAsWritten) {
    CallTarget* t = target("t");
    // Kinds without a name are skipped; "True" is not "true"; unknown kinds only wait their delay.
    CutScene* scene = play(list("<task alias='t'/><task kind='' alias='t'/>"
                                "<task kind='action' alias='t' important='True'/>"
                                "<task kind='jump' delay='0.2'/>"
                                "<task kind='pause' delay='lots'/>"
                                "<task kind='camera' alias='null' speedCoef='inf'/>"));
    EXPECT_EQ(scene->importantCount(), 0u);
    // Logged while the list is read, before any frame has run.
    EXPECT_TRUE(logged("Unknown task kind \"jump\"", 2));
    framesUntil([&] { return callbacks > 0; }, 100);
    // Three tasks name this alias, but two have a missing or empty kind and are skipped, so one
    // call remains.
    EXPECT_EQ(t->actions, 1);
    EXPECT_EQ(world->camera->speedCoef(), Camera::DEFAULT_SPEED_COEF);
}

} // namespace

namespace {

// The game's own lists and texts.
class SceneListsTest : public CutSceneTest {
protected:
    void SetUp() override {
        CutSceneTest::SetUp();
        G::text = Text::getInstance();
        G::text->loadLang("en");
        G::getText = [](const std::string& id) { return G::text->get(id); };
    }
    void TearDown() override {
        // The text store is a shared instance and a test may have left another language loaded, so
        // English is put back for the tests that follow.
        G::text->loadLang("en");
        CutSceneTest::TearDown();
    }
    // The phrase ids of a list, in order.
    static std::vector<std::string> phraseIds(const pugi::xml_document& doc) {
        std::vector<std::string> ids;
        // A phrase task with an empty body has no id to look up and is left out.
        for (pugi::xml_node task : doc.document_element().children("task"))
            if (std::string(task.attribute("kind").value()) == "phrase" && *task.child_value())
                ids.push_back(task.child_value());
        return ids;
    }
};

TEST_F(SceneListsTest, EveryRegisteredListParsesWithKnownKindsAndKnownTexts) {
    // Made only to ask which ids are registered. It never plays a list.
    CutScene* scene = CutScene::make();
    const auto& kinds = CutScene::taskKinds();
    std::vector<std::string> ids = CutScene::builtInIds();
    ASSERT_EQ(ids.size(), 35u);
    // A repeated id would shrink the set, so this shows that all 35 are different.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 35u);
    for (const std::string& id : ids)
        EXPECT_TRUE(scene->containsScript(id)) << id;
    ids.push_back("s2_prisoner4"); // read by its file name
    // A set, so a phrase used by several lists counts once and is looked up once in each language.
    std::set<std::string> phrases;
    for (const std::string& id : ids) {
        CutScene::Document doc = CutScene::readList(id);
        ASSERT_TRUE(doc) << id;
        int options = 0;
        for (pugi::xml_node task : doc->document_element().children("task")) {
            const std::string kind = task.attribute("kind").value();
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end()) << id << ": " << kind;
            options += kind == "option";
        }
        EXPECT_EQ(options, 1) << id; // one, deciding whether the scene closes
        for (const std::string& p : phraseIds(*doc))
            phrases.insert(p);
    }
    EXPECT_EQ(phrases.size(), 189u);
    for (const char* lang : {"en", "ru"}) {
        G::text->loadLang(lang);
        for (const std::string& p : phrases) {
            const std::string text = G::text->get(p);
            // An id without a text comes back as itself, so a text equal to its id means that the
            // entry is missing.
            EXPECT_NE(text, p) << lang << ": " << p << " is missing";
            // Four lines of the dialogue frame after a clear.
            const std::vector<std::string> lines = CutScene::splitOnLines(text);
            EXPECT_LE(lines.size(), size_t(CutScene::LINES)) << lang << ": " << p;
            // Counts characters and not bytes by leaving out UTF-8 continuation bytes: of the pair
            // 0xD0 0xB4 only the first is counted. A single word longer than a line would fail
            // here, because splitOnLines leaves it whole.
            for (const std::string& line : lines)
                EXPECT_LE(std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; }),
                          long(CutScene::LINE_LENGTH))
                    << lang << ": " << p;
        }
    }
}

// A stand-in layout of level 1's opening: the two camera anchors, the creator and the tutorial
// board it calls, and a hero stand-in for the camera to come back to.
TEST_F(SceneListsTest, TheLevelOneOpeningPlaysToItsEndOverALayoutWithItsAliases) {
    // Wide enough to hold both anchors, the farther one at x 3000.
    world->camera->setArea(4000, 1200);
    world->start();
    // An anchor takes the hero's place, as this test needs only something for the camera to return
    // to.
    CameraAnchor* hero = CameraAnchor::make(400, 600);
    world->player = hero;
    CameraAnchor* intro1 = CameraAnchor::make(1800, 500);
    intro1->setAlias("cameraIntro1");
    CameraAnchor* intro2 = CameraAnchor::make(3000, 700);
    intro2->setAlias("cameraIntro2");
    for (CameraAnchor* a : {intro1, intro2})
        world->objects->add(a);
    CallTarget* creator = target("creator0");
    CallTarget* tutorial = target("tutorial1");
    // The camera starts on the hero, so finding it on the first anchor later is the scene's own
    // doing.
    world->camera->setTarget(hero, true);

    CutScene* scene = CutScene::make();
    scene->create("s1_intro", [this] { ++callbacks; });
    EXPECT_TRUE(gui.isFade()); // the white screen is up before the first step
    EXPECT_FALSE(gui.allowShowGui);

    frame(3);
    EXPECT_EQ(creator->actions, 1);
    EXPECT_EQ(world->camera->getTarget(), intro1);
    EXPECT_EQ(world->camera->mode(), Camera::MODE_CINEMA);
    framesUntil([&] { return world->camera->getTarget() == intro2; }, 200);
    ASSERT_EQ(world->camera->getTarget(), intro2);
    // The scroll is the negative of the camera's position, so the sign is turned to make a pan to
    // the right grow.
    const double startX = -VorG::scroll.x;
    frame(60);
    EXPECT_GT(-VorG::scroll.x, startX + 100) << "the camera pans towards the second anchor";
    framesUntil([&] { return world->camera->getTarget() == hero; }, 300);
    EXPECT_EQ(world->camera->getTarget(), hero);

    // Four phrases, each typed and waiting for a key.
    const std::vector<std::string> turn = {"s1_dlg1_hero1", "s1_dlg1_hero1a", "s1_dlg1_hero2", "s1_dlg1_hero3"};
    for (const std::string& id : turn) {
        // The marker shows only when the phrase is fully typed, so whole lines can be compared
        // after this wait.
        framesUntil([&] { return scene->nextMarker()->visible; }, 400);
        ASSERT_TRUE(scene->nextMarker()->visible) << id;
        EXPECT_TRUE(scene->isShown());
        EXPECT_EQ(scene->y, CutScene::SHOWN_Y);
        const std::vector<std::string> lines = CutScene::splitOnLines(G::getText(id));
        ASSERT_LE(lines.size(), 4u) << id;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lineOf(scene, int(i)), lines[i]) << id;
        // The tutorial is checked in each round, because it must not be called while a phrase is
        // still waiting.
        EXPECT_EQ(tutorial->actions, 0);
        keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
        // The key stays down until the marker goes, then two frames pass with it up, so that one
        // press does not answer the next phrase as well.
        framesUntil([&] { return !scene->nextMarker()->visible; }, 10);
        keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
        frame(2);
    }
    framesUntil([&] { return callbacks > 0; }, 200);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(tutorial->actions, 1);
    EXPECT_EQ(creator->actions, 1);
    EXPECT_EQ(world->camera->getTarget(), hero);
    EXPECT_EQ(world->camera->mode(), Camera::MODE_HERO);
    EXPECT_TRUE(gui.allowShowGui);
    EXPECT_TRUE(scene->freed());
}

TEST_F(SceneListsTest, SkippingTheLevelOneOpeningStillCallsTheTutorialAndCloses) {
    world->start();
    CallTarget* creator = target("creator0");
    CallTarget* tutorial = target("tutorial1");
    CutScene* scene = CutScene::make();
    scene->create("s1_intro", [this] { ++callbacks; });
    // The creator has already been called when the first phrase waits. Its count of 1 at the end
    // shows that the skip does not call it again, while the tutorial is reached through the skip
    // alone.
    framesUntil([&] { return scene->nextMarker()->visible; }, 600);
    ASSERT_TRUE(scene->skipButton()->visible);
    scene->skipButton()->eventClick.send();
    framesUntil([&] { return callbacks > 0; }, 200);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(creator->actions, 1);
    EXPECT_EQ(tutorial->actions, 1);
}

} // namespace

namespace {

TEST_F(CutSceneTest, SceneStartersPlayThroughTheScenePlayer) {
    IScenePlayer* starter = CutScene::scenePlayer();
    // The file must be in place before play, which finds the list by its name in the scenes
    // folder.
    sceneFiles({{"tiny.xml", list("<task kind='pause' delay='0.1'/>")}});
    int closed = 0;
    starter->play("tiny", [&] { ++closed; });
    // The player is listed and the display forbidden as soon as play returns, before any frame.
    ASSERT_EQ(CutScene::players().size(), 1u);
    EXPECT_FALSE(gui.allowShowGui);
    framesUntil([&] { return closed > 0; }, 100);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(CutScene::players().empty());
}

} // namespace

namespace {

// The level-1 opening with a real hero: enemies ignore him while it plays, and a skip still
// switches his weapon and gives him back to the enemies.
class SceneHeroTest : public SceneListsTest {
protected:
    void SetUp() override {
        SceneListsTest::SetUp();
        // The looks, the body model and the switch sound are set up before the hero is made and
        // his weapons are changed.
        looks.install();
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        sound->addSound("action_weapon_switch",
                        rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        // The order of the list gives the indices: the sword is 0 and the AK47 is 1, so a switch
        // shows as weaponIndex going from 0 to 1.
        hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_SWORD));
        hero->weaponList.push_back(BasicWeapon::make(ShopData::WEAPON_AK47));
        hero->updateEquipment();
        // Ten frames let the hero settle in the running world before a scene starts.
        frame(10);
    }
    doubles::HeroLooks looks;
    Player* hero = nullptr;
};

TEST_F(SceneHeroTest, TheHeroIsIgnoredWhileTheOpeningPlaysAndASkipStillSwitchesHisWeapon) {
    // The opening calls this alias, so the target has to exist although the test does not look at
    // it.
    target("creator0");
    CallTarget* tutorial = target("tutorial1");
    ASSERT_EQ(hero->weaponIndex, 0);
    ASSERT_EQ(hero->group, Kind::GROUP_PLAYER);
    CutScene* scene = CutScene::make();
    scene->create("s1_intro", [this] { ++callbacks; });
    // The hero's group changes inside create, before the first step of the scene.
    EXPECT_EQ(hero->group, Kind::GROUP_UNKNOWN); // no faction hunts him
    framesUntil([&] { return scene->nextMarker()->visible; }, 600);
    ASSERT_TRUE(scene->skipButton()->visible);
    // Still the sword when the first phrase waits, so the change seen at the end belongs to the
    // skip.
    EXPECT_EQ(hero->weaponIndex, 0);
    scene->skipButton()->eventClick.send();
    framesUntil([&] { return callbacks > 0; }, 200);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(hero->weaponIndex, 1);
    EXPECT_EQ(tutorial->actions, 1);
    // The close gives back the group he had before the scene.
    EXPECT_EQ(hero->group, Kind::GROUP_PLAYER);
    EXPECT_EQ(world->camera->getTarget(), hero);
}

} // namespace

namespace {

TEST_F(SceneListsTest, LevelTwoScenesShowTheFrameWithoutSkipAndStayOpen) {
    world->start();
    CutScene* scene = CutScene::make();
    scene->create("s2_prisoner1", [this] { ++callbacks; });
    framesUntil([&] { return scene->nextMarker()->visible; }, 400);
    ASSERT_TRUE(scene->isShown());
    EXPECT_FALSE(scene->skipOnFrame());
    for (int i = 0; i < 2; ++i) {
        // In the first pass the marker is already up and this returns at once. In the second it
        // waits for the next phrase to be typed.
        framesUntil([&] { return scene->nextMarker()->visible; }, 400);
        keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
        framesUntil([&] { return !scene->nextMarker()->visible; }, 10);
        keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
        frame(2);
    }
    frame(200);
    EXPECT_FALSE(scene->freed());
    // The queue is empty, so the scene is not waiting for a task. It stays open and keeps control
    // because its list does not close it.
    EXPECT_EQ(scene->tasks()->size(), 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(gui.allowShowGui);
    EXPECT_EQ(world->objects->getWayPointForNPC("biobot1"), "buttonPoint");
}

TEST_F(SceneListsTest, SkippingTheTimeMachineSceneCallsItsTenImportantAliasesInOrder) {
    world->start();
    std::vector<std::string> called;
    // Eleven targets for ten important aliases: flasher1 takes part in the scene but must not be
    // called again by the skip.
    for (const char* alias : {"flasher1", "chain1", "someLight1", "taskLamp3", "taskLamp2", "taskLamp1", "taskLamp4",
                              "timeMachine1", "taskChain1", "backDoor1", "trigCreator2"}) {
        CallTarget* t = target(alias);
        t->clock = [&called, t] {
            called.push_back(t->alias());
            return 0.0;
        };
    }
    CutScene* scene = CutScene::make();
    scene->create("s10_timeMachine", [this] { ++callbacks; });
    framesUntil([&] { return scene->nextMarker()->visible; }, 2000);
    ASSERT_TRUE(scene->skipButton()->visible);
    // Calls made in normal play are already in the list, so the replay is cut off from this
    // position on.
    const size_t before = called.size();
    scene->skipButton()->eventClick.send();
    framesUntil([&] { return callbacks > 0; }, 300);
    EXPECT_EQ(callbacks, 1);
    const std::vector<std::string> replay(called.begin() + long(before), called.end());
    EXPECT_EQ(replay, (std::vector<std::string>{"chain1", "someLight1", "taskLamp3", "taskLamp2", "taskLamp1",
                                                "taskLamp4", "timeMachine1", "taskChain1", "backDoor1",
                                                "trigCreator2"}));
}

} // namespace
