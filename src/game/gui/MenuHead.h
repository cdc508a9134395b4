#pragma once
// The frame that the pause, game-over, achievements and congratulations screens share: a
// head built step by step on the screen's queue (small title, big title, the sponsor's logo,
// the top line) and a row of buttons near the bottom between two short lines.
#include <string>

class BasicMenu;

class MenuHead {
public:
    MenuHead() = delete;

    static constexpr double LEFT = 50;        // titles and the top line start here
    static constexpr double ROW_Y = 556;      // the buttons' row
    static constexpr double LINE_Y = 554;     // the lines beside it
    static constexpr double LEFT_LINE_X = 20; // the bottom lines (300 pixels each)
    static constexpr double RIGHT_LINE_X = 480;

    // Queues the head: the small title (size 8); 0.6 s; the big title (size 16); 0.5 s;
    // the sponsor's logo at the top right (a click opens the sponsor's page); 0.3 s; the
    // top line.
    static void queueHead(BasicMenu& menu, const std::string& smallTitle, const std::string& bigTitle);
    // Queues one of the bottom lines (left or right of the buttons).
    static void queueBottomLine(BasicMenu& menu, bool left);
    // The text of an id in the current language (the id itself without texts).
    static std::string text(const std::string& id);
};
