#pragma once
// The creatures an enemy spawn point can make, by the kind word of the layout: one row per
// word with the height offset from the point's centre and the maker. A creature's class
// fills its row's maker when it lands; a row without one makes nothing (the spawn point
// logs it). Any word that no row holds makes the plain zombie of the last row.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BasicEnemy;

class SpawnKinds {
public:
    // A created character at (x, y) facing dir (1 left, -1 right), or none.
    using Maker = std::function<BasicEnemy*(double x, double y, int32_t dir)>;

    struct Row {
        std::string word;
        std::string creature; // for the log line of a row without a maker
        double dy = 0;        // added to the point's centre
        Maker make;
    };

    SpawnKinds() = delete;

    // The fifteen rows; the last, with the empty word, is the plain zombie.
    static std::vector<Row>& rows();
    // The row of the word, or the plain zombie's.
    static Row& find(const std::string& word);
};
