#pragma once
// Every text id the game looks up, grouped by where the text shows. Both language
// documents must hold each of them (a test walks this list); the phrases of the cut
// scenes are listed with the scenes.
#include <string>
#include <vector>

class TextIds {
public:
    TextIds() = delete;

    // The names of the ten achievements by id: "achi_" + name is the title and
    // "achi_desc_" + name the description.
    static const std::vector<std::string>& achievementNames();
    // Every id, each once.
    static const std::vector<std::string>& all();
};
