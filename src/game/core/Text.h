#pragma once
// The game's texts in English and Russian, looked up by id.
//
// Each language is one document, assets/texts/<code>.xml: UTF-8 (a byte-order mark is
// skipped), root `langData`, an empty `lang` element naming the language, then one
// `text` element per text with its `id` attribute, directly under the root. A text is
// the element's character content without leading and trailing white space; a second
// element with the same id replaces the first. An id the current language lacks shows
// as the id itself, so a missing text is visible on screen rather than an error.
//
// The current language's code is kept apart, in `G::lang`.
#include <cstdint>
#include <string>
#include <unordered_map>

class Text {
public:
    static constexpr const char* LANG_EN = "en";
    static constexpr const char* LANG_RU = "ru";

    // The texts of the current language, by id.
    std::unordered_map<std::string, std::string> strings;

    // Loads the English document. Throws when an instance exists already.
    Text();
    ~Text();
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // The instance, made on the first call.
    static Text* getInstance();

    // The current language's text for the id, or the id itself when there is none.
    std::string get(const std::string& id) const;

    // "en" loads the English document, "ru" the Russian one; any other code changes
    // nothing. A document that cannot be read or parsed is reported (file and line) and
    // the texts of the language loaded before stay in place. True when loaded.
    bool loadLang(const std::string& code);

    // The frame for the language in the clips with one frame per language (tutorial
    // boards, the respawn popup's key): 1 for "en", 2 for "ru", 1 for any other code.
    static int32_t getTutorialFrame(const std::string& code);

    // Where the document of a language lies: assets/texts/<code>.xml.
    static std::string documentPath(const std::string& code);

private:
    static Text* _instance;

    bool loadDocument(const std::string& path);
};
