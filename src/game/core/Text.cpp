/*
 * Keeps the texts of one language in a map and fills it from an XML document. Construction
 * registers the single instance and loads English; loading another language replaces the map's
 * content, and lookups read whatever it then holds. A document is opened, parsed and checked for
 * its root before the map is cleared, so a failure in those steps leaves the former texts usable.
 */
#include "game/core/Text.h"

#include "runtime/Paths.h"
#include "vorrel/VorG.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

Text* Text::_instance = nullptr;

namespace {

// The line (from 1) of a byte offset into the parsed text.
long lineAt(const std::string& data, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, ptrdiff_t(data.size()));
    return 1 + long(std::count(data.begin(), data.begin() + offset, '\n'));
}

std::string trimmed(const std::string& s) {
    const char* blanks = " \t\r\n\f\v";
    size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// The character content directly inside the element: every text and CDATA child joined.
std::string contentOf(const pugi::xml_node& element) {
    std::string text;
    for (pugi::xml_node child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

} // namespace

Text::Text() {
    if (_instance)
        throw std::runtime_error("Text is a singleton class. Please use getInstance() to get the reference.");
    _instance = this;
    // The result is not checked: if the English document fails to load, the object still works and
    // get returns the ids.
    loadLang(LANG_EN);
}

Text::~Text() {
    if (_instance == this) _instance = nullptr;
}

Text* Text::getInstance() {
    // Nothing is assigned here because the constructor sets _instance itself.
    if (!_instance) new Text(); // lives for the run
    return _instance;
}

std::string Text::get(const std::string& id) const {
    auto it = strings.find(id);
    return it == strings.end() ? id : it->second;
}

bool Text::loadLang(const std::string& code) {
    if (code != LANG_EN && code != LANG_RU) return false;
    return loadDocument(documentPath(code));
}

int32_t Text::getTutorialFrame(const std::string& code) {
    return code == LANG_RU ? 2 : 1;
}

std::string Text::documentPath(const std::string& code) {
    return rt::assetsDir() + "texts/" + code + ".xml";
}

bool Text::loadDocument(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        VorG::log("Text::loadLang() - Cannot open the language document " + path + ".", rt::LogKind::ERROR);
        return false;
    }
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // rfind from position 0 tests only the start of the data. The mark is removed before parsing,
    // so the parser's offsets fit the same text lineAt counts in.
    if (data.rfind("\xEF\xBB\xBF", 0) == 0) data.erase(0, 3);

    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(data.data(), data.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        std::ostringstream line;
        line << "Text::loadLang() - " << path << ":" << lineAt(data, parsed.offset) << ": "
             << parsed.description() << "; the texts stay as they were.";
        VorG::log(line.str(), rt::LogKind::ERROR);
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "langData") {
        std::ostringstream line;
        line << "Text::loadLang() - " << path << ":" << lineAt(data, root.offset_debug())
             << ": the root element is not langData; the texts stay as they were.";
        VorG::log(line.str(), rt::LogKind::ERROR);
        return false;
    }

    // The previous language is dropped whole: an id only it had falls back to the id.
    strings.clear();
    // Only elements directly under the root are taken.
    for (pugi::xml_node element : root.children("text"))
        strings[element.attribute("id").value()] = trimmed(contentOf(element));
    return true;
}
