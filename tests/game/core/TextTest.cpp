/*
 * Checks the lookup of texts by id, the switch between the English and Russian documents, and the
 * documents shipped with the game. The first fixture points the assets directory at small test
 * documents and loads English from there; the second then points it at the shipped assets. Text is
 * a singleton, so its table outlives a single test and each SetUp loads it afresh. Tests change
 * the language with loadLang, read texts with get or straight from the strings table, and look at
 * the captured log for errors. The later tests compare the shipped texts with the id lists, the
 * scene files, the room on the screens and the font.
 */
#include "game/core/Text.h"
#include "game/core/TextIds.h"

#include "runtime/Paths.h"
#include "runtime/PixelFont.h"
#include "vorrel/VorG.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ends in a slash so that a directory name can be appended directly.
const std::string FIXTURES = std::string(HALDRUN2_TEST_DATA) + "/texts/";

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
        // The directory has to be set before loadLang, which looks for the document under it.
        useAssets(FIXTURES + "good");
        text = Text::getInstance();
        ASSERT_TRUE(text->loadLang("en"));
        // Drops whatever the loading logged, so that a test sees only the lines it caused itself.
        logs.clear();
    }
    void TearDown() override {
        // Both settings are global: the directory would leak into later tests, and the handler
        // would point to a destroyed fixture.
        rt::setAssetsDir("");
        VorG::logHandler = nullptr;
    }
    static void useAssets(const std::string& dir) { rt::setAssetsDir(dir); }

    // Picks the lines logged with kind 2; lines of other kinds do not count as errors here.
    std::vector<std::string> errors() const {
        std::vector<std::string> lines;
        for (auto& [line, kind] : logs)
            if (kind == 2) lines.push_back(line);
        return lines;
    }

    // The shared instance, which the fixture does not own and must not delete.
    Text* text = nullptr;
    std::vector<std::pair<std::string, int>> logs;
};

TEST_F(TextTest, LooksTextsUpByIdAndShowsMissingIdsAsThemselves) {
    EXPECT_EQ(text->get("plain"), "hello");
    EXPECT_EQ(text->get("no_such_id"), "no_such_id");
    // The empty id follows the same rule: it is missing, so it is shown as itself.
    EXPECT_EQ(text->get(""), "");
    EXPECT_EQ(text->get("escaped"), "fish & chips");
}

TEST_F(TextTest, EmptyElementsGiveTheEmptyText) {
    EXPECT_EQ(text->get("empty"), "");
    EXPECT_EQ(text->get("selfclosed"), "");
}

TEST_F(TextTest, BlanksAroundATextAreTrimmedButNotInside) {
    // The three blanks between the words stay three, so runs of blanks are not collapsed.
    EXPECT_EQ(text->get("padded"), "spaced   out");
}

TEST_F(TextTest, ALaterElementWithTheSameIdReplacesTheFirst) {
    EXPECT_EQ(text->get("dup"), "second");
}

TEST_F(TextTest, OnlyTextElementsDirectlyUnderTheRootCount) {
    EXPECT_EQ(text->get("commented"), "commented");
    EXPECT_EQ(text->get("nested"), "nested");
}

// The "only_en" id shows that a load replaces the table instead of merging into it: after Russian
// is loaded, its English text must be gone.
TEST_F(TextTest, SwitchingToRussianAndBackReplacesTheWholeTable) {
    ASSERT_TRUE(text->loadLang(Text::LANG_RU));
    EXPECT_EQ(text->get("plain"), "привет");
    EXPECT_EQ(text->get("padded"), "с пробелами");
    // Ids only the English document has fall back to the id.
    EXPECT_EQ(text->get("only_en"), "only_en");
    ASSERT_TRUE(text->loadLang(Text::LANG_EN));
    EXPECT_EQ(text->get("plain"), "hello");
    EXPECT_EQ(text->get("only_en"), "english only");
}

TEST_F(TextTest, OtherLanguageCodesChangeNothing) {
    // A code has to match exactly, so "EN" fails by its case alone, and codes with path pieces
    // such as "../en" or "en.xml" must not reach a document either.
    for (const char* code : {"de", "EN", "", "../en", "en.xml"}) {
        EXPECT_FALSE(text->loadLang(code)) << code;
        EXPECT_EQ(text->get("plain"), "hello") << code;
    }
    // An unknown code is refused through the return value alone, without an error line.
    EXPECT_TRUE(errors().empty());
}

TEST_F(TextTest, TutorialFrameByLanguage) {
    EXPECT_EQ(Text::getTutorialFrame("en"), 1);
    EXPECT_EQ(Text::getTutorialFrame("ru"), 2);
    // Codes other than "ru" get the English frame, the empty code included.
    EXPECT_EQ(Text::getTutorialFrame("fr"), 1);
    EXPECT_EQ(Text::getTutorialFrame(""), 1);
}

TEST_F(TextTest, ASecondInstanceIsRefused) {
    try {
        // SetUp has already made the instance through getInstance, so this construction must
        // throw.
        Text second;
        FAIL() << "a second Text was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Text is a singleton class. Please use getInstance() to get the reference.");
    }
    // The failed construction must not have replaced or cleared the shared instance.
    EXPECT_EQ(Text::getInstance(), text);
}

// A bad document is reported with its file and line, and the language loaded before
// stays in place.
TEST_F(TextTest, BadDocumentsKeepTheTextsThatWereLoaded) {
    struct Case {
        const char* dir;
        std::string expected; // part of the error line
    };
    // The three cases fail at different points: parsing, the check of the root element, and
    // opening the file. The last one names no line, as there is no document to point into.
    const Case cases[] = {
        {"broken", "/broken/texts/ru.xml:4: "},
        {"wrongroot", "/wrongroot/texts/ru.xml:2: the root element is not langData"},
        {"missing", "/missing/texts/ru.xml"},
    };
    for (const Case& c : cases) {
        logs.clear();
        // Only the directory changes here; the table still holds the English texts of the "good"
        // fixture, which the failed load must leave alone.
        useAssets(FIXTURES + c.dir);
        EXPECT_FALSE(text->loadLang("ru")) << c.dir;
        EXPECT_EQ(text->get("plain"), "hello") << c.dir;
        EXPECT_EQ(text->get("dup"), "second") << c.dir;
        // Exactly one line per failure, and an ASSERT because errors()[0] is read next.
        ASSERT_EQ(errors().size(), 1u) << c.dir;
        EXPECT_NE(errors()[0].find(c.expected), std::string::npos) << errors()[0];
    }
}

// The shipped documents.
class ShippedTextTest : public TextTest {
protected:
    void SetUp() override {
        // The base loads the fixture's English before the directory changes, so the table does not
        // hold shipped texts until a test calls loadLang itself.
        TextTest::SetUp();
        useAssets(HALDRUN2_ASSETS_DIR);
    }

    // The ids of the text elements of a document, as written (duplicates kept).
    static std::vector<std::string> idsIn(const std::string& code) {
        // Reads the raw file instead of the loaded table, because the table keeps one text per id
        // and would hide duplicates.
        std::ifstream file(Text::documentPath(code));
        std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::string> ids;
        // Finds only this exact spelling: id as the first attribute, after one blank, in double
        // quotes. The shipped documents have to keep to it for the tests that use this list.
        for (size_t at = body.find("<text id=\""); at != std::string::npos;
             at = body.find("<text id=\"", at)) {
            // Skips the 10 characters of the opening <text id=", so at stands on the id. In <text
            // id="txt_of"> the next quote is 6 further on, which gives "txt_of".
            at += 10;
            ids.push_back(body.substr(at, body.find('"', at) - at));
        }
        return ids;
    }
};

TEST_F(ShippedTextTest, EveryIdTheGameUsesExistsInBothDocuments) {
    // Guards against an empty or cut list, with which the loop below would pass without checking
    // much.
    ASSERT_GT(TextIds::all().size(), 150u);
    for (const char* code : {"en", "ru"}) {
        ASSERT_TRUE(text->loadLang(code)) << code;
        for (const std::string& id : TextIds::all()) {
            // Looks in the table itself, since get returns the id for a missing text and the check
            // for emptiness would then pass.
            ASSERT_TRUE(text->strings.count(id)) << id << " is missing in " << code;
            EXPECT_FALSE(text->get(id).empty()) << id << " is empty in " << code;
        }
    }
    EXPECT_TRUE(errors().empty());
    // Puts English back, as the singleton lives on after the test.
    text->loadLang("en");
}

// The text ids that the phrase tasks of the shipped scene task lists name.
std::set<std::string> scenePhraseIds() {
    // A set, because scenes may share a phrase and only the id matters here.
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HALDRUN2_ASSETS_DIR) + "/scenes")) {
        if (entry.path().extension() != ".xml") continue;
        pugi::xml_document doc;
        // An EXPECT, as the ASSERT macros return without a value and so work only in void
        // functions.
        EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
        for (pugi::xml_node task : doc.document_element().children("task")) {
            const std::string id = task.child_value();
            // Tasks of other kinds may carry content that is not a text id, and a phrase task
            // without content names none.
            if (std::string(task.attribute("kind").value()) == "phrase" && !id.empty()) ids.insert(id);
        }
    }
    return ids;
}

TEST_F(ShippedTextTest, DocumentsHoldEachIdOnceAndNoIdTheGameDoesNotUse) {
    std::set<std::string> used(TextIds::all().begin(), TextIds::all().end());
    // The set drops repeats, so equal sizes mean that the list has none.
    EXPECT_EQ(used.size(), TextIds::all().size()) << "the list names an id twice";
    // The scenes' phrases are named by their task lists.
    const std::set<std::string> phrases = scenePhraseIds();
    // If the scenes gave no phrases, the comparison below would blame the documents for what went
    // wrong here.
    ASSERT_FALSE(phrases.empty());
    // Keeps the two groups apart, so an id has one source: the list in the code or the scene
    // files.
    for (const std::string& id : phrases) EXPECT_FALSE(used.count(id)) << id << " is also a screen's text";
    used.insert(phrases.begin(), phrases.end());
    for (const char* code : {"en", "ru"}) {
        std::vector<std::string> ids = idsIn(code);
        std::set<std::string> unique(ids.begin(), ids.end());
        EXPECT_EQ(unique.size(), ids.size()) << code << " names an id twice";
        // Equal sets check both directions at once: an id that is used but absent fails, and so
        // does one that is present but unused.
        EXPECT_EQ(unique, used) << code;
    }
}

TEST_F(ShippedTextTest, FixedEnglishTexts) {
    // Compared character by character, so case counts too: "CAR" and "B" are capitals while most
    // captions are lower case.
    const std::pair<const char*, const char*> fixed[] = {
        {"txt_progress", "caching..."},
        {"txt_loading_stage", "loading stage"},
        {"txt_of", "of 16"},
        {"txt_shop_terminal", "shop terminal #"},
        {"txt_cash", "cash:"},
        {"txt_goods_for_pay", "goods for the pay ="},
        {"txt_pause_key", "esc/p"},
        {"txt_turn_off_key", "m"},
        {"txt_switch_weapons_key", "1,2,3,4"},
        {"txt_blood_mode_key", "B"},
        {"txt_car", "CAR"},
        {"hint_lang", "English is selected"},
        {"txt_select_stage", "select a stage"},
        {"txt_haldrun_map", "haldrun map"},
        {"btn_stage", "stage"},
        {"hint_clear_save_data", "clear save data"},
        {"hint_configure_controls", "configure controls"},
        {"hint_main_menu", "main menu"},
        {"txt_confirm_remove_saves1", "you really want to"},
        {"txt_confirm_remove_saves2", "clear save data?"},
        {"txt_configure", "configure"},
        {"txt_controls", "controls"},
        {"txt_jump", "jump/gas"},
        {"txt_brake", "brake"},
        {"txt_move_to", "move to"},
        {"txt_left", "left"},
        {"txt_right", "right"},
        {"txt_action", "action"},
        {"txt_key", "key"},
        {"txt_reload", "reload"},
        {"txt_weapon", "weapon"},
        {"txt_next", "next"},
        {"txt_use", "use first"},
        {"txt_first_aidkit", "aid-kit"},
        {"txt_pause", "pause"},
        {"txt_turn_off", "mute"},
        {"txt_switch_weapons", "switch weapons"},
        {"txt_blood_mode", "change blood mode"},
        {"hint_accept_changes", "accept changes"},
        {"hint_reset_by_defaults", "reset by default"},
        {"txt_confirm_reset_controls1", "you really want to"},
        {"txt_confirm_reset_controls2", "reset controls to default?"},
        {"txt_select_a_key", "select a key"},
        {"txt_please_wait", "please wait"},
        {"txt_progress_is_saved", "your progress is saved..."},
        {"txt_game_is_paused", "game is paused"},
        {"txt_statistics", "statistics"},
        {"txt_deaths", "defeats"},
        {"txt_play_time", "play time"},
        {"txt_accuracy", "accuracy"},
        {"txt_trophies", "trophies"},
        {"txt_kills", "destroyed"},
        {"txt_coins", "money"},
        {"txt_headshots", "headshots"},
        {"txt_objects", "crushed"},
        {"txt_favourite_gun", "favourite gun"},
        {"hint_resume", "resume to game"},
        {"hint_restart", "restart level"},
        {"txt_confirm_quit1", "You really want to"},
        {"txt_confirm_quit2", "quit?"},
        {"txt_game_over", "game over"},
        {"txt_friend_is_died", "friend has died"},
        {"txt_rip_friend1", "you did not save"},
        {"txt_rip_friend2", "the friend"},
        {"txt_capsule_is_destroyed", "capsule has been destroyed"},
        {"txt_rip_capsule1", "capsule has been"},
        {"txt_rip_capsule2", "destroyed"},
        {"txt_you_need_capsule", "you need the capsule"},
        {"txt_game_is_completed", "game is completed"},
        {"txt_congrats", "congratulations!"},
    };
    // Needed because SetUp leaves the fixture's texts in the table, not the shipped ones.
    ASSERT_TRUE(text->loadLang("en"));
    for (auto& [id, english] : fixed)
        EXPECT_EQ(text->get(id), english) << id;
}

// Texts that screens join with numbers or show as key caps: the Russian ones keep the
// key hints as they are and end in the same mark as the English, so that what is
// joined after them still reads ("торговый терминал №" 3, "наличные:" 120).
TEST_F(ShippedTextTest, RussianKeepsKeyHintsAndJoiningMarks) {
    const char* sameInBoth[] = {"txt_pause_key", "txt_turn_off_key", "txt_switch_weapons_key",
                                "txt_blood_mode_key"};
    const std::pair<const char*, const char*> endings[] = {
        {"txt_shop_terminal", "№"}, {"txt_cash", ":"},       {"txt_goods_for_pay", "="},
        {"txt_progress", "..."},    {"txt_of", "16"},       {"txt_confirm_quit2", "?"},
        {"txt_confirm_remove_saves2", "?"}, {"txt_confirm_reset_controls2", "?"},
    };
    ASSERT_TRUE(text->loadLang("en"));
    // Holds copies of the English texts, since loading Russian replaces the table they come from.
    std::map<std::string, std::string> english;
    for (const char* id : sameInBoth)
        english[id] = text->get(id);
    ASSERT_TRUE(text->loadLang("ru"));
    for (const char* id : sameInBoth)
        EXPECT_EQ(text->get(id), english[id]) << id;
    for (auto& [id, ending] : endings) {
        const std::string ru = text->get(id);
        const std::string end(ending);
        // The size is compared first: for a text shorter than its ending the unsigned subtraction
        // would wrap, and compare would throw. Comparing bytes is enough, even for "№", which
        // takes three of them in UTF-8.
        EXPECT_TRUE(ru.size() >= end.size() && ru.compare(ru.size() - end.size(), end.size(), end) == 0)
            << id << ": " << ru;
    }
    text->loadLang("en");
}

// The lines a word-wrapping memo of the screens makes of a text: split on single blanks,
// a word joins the line (with its blank) while the line stays within the length, a line
// filled exactly is closed at once. Lengths count characters, not bytes.
std::vector<std::string> memoLines(const std::string& text, size_t length) {
    // Continuation bytes of UTF-8 have the form 10xxxxxx. Leaving them out counts one per
    // character, so "№" is 1 and not 3.
    auto chars = [](const std::string& s) {
        return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        // For the last word the count is npos, which takes the rest of the text.
        const std::string word = text.substr(start, blank == std::string::npos ? blank : blank - start);
        // The 1 is the blank after the word. With length 10, "goods for the pay =" goes: "goods "
        // is 6, "for " makes it 10 and closes the line; "the pay " is 8, "= " makes it 10 and
        // closes the second. That is two lines, just what the cart has room for.
        if (chars(line) + chars(word) + 1 <= length) {
            line += word + " ";
            if (chars(line) == length) lines.push_back(std::exchange(line, ""));
        } else {
            // The word starts the next line. If the current line is still empty, an empty line is
            // pushed, which marks a word that does not fit even alone. As its blank counts, a word
            // of 16 characters is already too long for a length of 16.
            lines.push_back(std::exchange(line, word + " "));
        }
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    // A line filled exactly was closed in the loop and left nothing here. An empty text still
    // gives one line, made of a single blank.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Memos drop the lines they have no room for: the achievement popup shows a description
// in 2 lines of 24 characters (the achievements screen in 2 of 30), a shop entry a name
// in 3 of 16, the cart its total label in 2 of 10.
TEST_F(ShippedTextTest, TextsShownInMemosFitTheirLines) {
    // The room for one text: length in characters per line, lines as the most that are shown.
    struct Memo {
        std::string id;
        size_t length, lines;
    };
    std::vector<Memo> memos = {{"txt_goods_for_pay", 10, 2}, {"txt_aidkit", 16, 3},
                               {"txt_armor", 16, 3},         {"txt_coin", 16, 3}};
    // Uses the popup's 24 characters, the tighter of the two places; what fits there in two lines
    // also fits the 30 of the achievements screen.
    for (const std::string& name : TextIds::achievementNames())
        memos.push_back({"achi_desc_" + name, 24, 2});
    for (const std::string& id : TextIds::all())
        if (id.rfind("txt_weapon_", 0) == 0 || id.rfind("txt_ammo_", 0) == 0) memos.push_back({id, 16, 3});
    for (const char* code : {"en", "ru"}) {
        ASSERT_TRUE(text->loadLang(code));
        for (const Memo& m : memos) {
            const std::vector<std::string> lines = memoLines(text->get(m.id), m.length);
            EXPECT_LE(lines.size(), m.lines) << code << " " << m.id << ": \"" << text->get(m.id) << "\"";
            // An empty line comes from memoLines when a word was too long for a fresh line.
            EXPECT_TRUE(std::find(lines.begin(), lines.end(), "") == lines.end())
                << code << " " << m.id << " has a word longer than a line";
        }
    }
    text->loadLang("en");
}

// Every character of every shipped text (the scenes' lines among them) is drawn by its own
// glyph: none is a control character, and none falls back to the font's box.
TEST_F(ShippedTextTest, EveryCharacterHasAGlyphAndNoneIsAControlCharacter) {
    // Characters without a glyph share the box, so comparing the returned pointers is enough to
    // detect the fallback.
    const uint8_t* box = rt::PixelFont::glyph(U'\uE000'); // a private-use point: surely lacked
    for (const char* code : {"en", "ru"}) {
        ASSERT_TRUE(text->loadLang(code));
        // Walks the whole table and not TextIds, which would leave out the phrases that only the
        // scenes name.
        for (const auto& [id, value] : text->strings) {
            // Decoding first matters, as a Cyrillic letter is two bytes in UTF-8 and the font is
            // asked by code point.
            for (char32_t c : rt::PixelFont::decode(value)) {
                // Tabs (0x09) and line breaks (0x0A) left inside a text fall under this limit as
                // well.
                EXPECT_FALSE(c < 0x20 || c == 0x7F) << code << " " << id << " holds the control character " << int(c);
                EXPECT_NE(rt::PixelFont::glyph(c), box) << code << " " << id << ": no glyph for U+" << std::hex
                                                        << uint32_t(c) << std::dec << " in \"" << value << "\"";
            }
        }
    }
    text->loadLang("en");
}

// The other tests compare ids, marks and lengths, which English texts in the Russian document
// could also meet; these two lines pin the wording itself.
TEST_F(ShippedTextTest, RussianDocumentIsRussian) {
    ASSERT_TRUE(text->loadLang("ru"));
    EXPECT_EQ(text->get("txt_game_over"), "игра окончена");
    EXPECT_EQ(text->get("hint_lang"), "Выбран русский язык");
    text->loadLang("en");
}

} // namespace
