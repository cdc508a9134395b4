#pragma once
// A list of condition codes (unsigned 32-bit; the game's run from 0 to 15). A
// removed code leaves -1 in its slot, so the length never shrinks but by clear().
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class VorCondition {
public:
    // The codes in the order added; a removed slot holds -1.
    std::vector<int64_t> list;

    // Appends the code; duplicates are allowed.
    void add(uint32_t code) { list.push_back(code); }
    // Writes -1 into every slot that holds the code.
    void remove(uint32_t code);
    // The code at the index; 0 past the end; a removed slot reads 4294967295.
    uint32_t get(int32_t index) const;
    // The first index holding the code, or -1.
    int32_t getIndex(uint32_t code) const;
    bool contains(uint32_t code) const { return getIndex(code) >= 0; }
    void clear() { list.clear(); }
    std::string toString() const;
    // The number of slots, removed ones included.
    int32_t size() const { return int32_t(list.size()); }
};
