#pragma once
// What containers, the shop terminal and the back doors ask of the hero: the ammunition
// kinds of the firearms he carries and his move to another place of the level.
#include <cstdint>
#include <vector>

class Player;

class HeroSupply {
public:
    HeroSupply() = delete;

    // The ammunition kind of every carried firearm, in the order of his weapon list (melee
    // weapons have none), appended to the list, which is returned.
    static std::vector<uint32_t>& ammoKinds(const Player& hero, std::vector<uint32_t>& list);
    // Forced: the ammunition of one carried firearm drawn at random, ShopData::NONE when he
    // carries none. Unforced: that choice only while the gun's reserve is below its clip
    // times a random 2 or 3, and then with a chance of 0.55; else ShopData::NONE.
    static uint32_t ammoKind(const Player& hero, bool forced = false);
    // The living hero's body to (x, y) with angle 0 and his foot wheel under it at the same
    // offset; velocities stay as they were.
    static void teleport(Player& hero, double x, double y);
};
