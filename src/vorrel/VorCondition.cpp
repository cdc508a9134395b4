/*
 * Searches and edits a plain list of codes by linear scan, marking removed entries in place so
 * that the indexes of the others do not shift.
 */
#include "vorrel/VorCondition.h"

void VorCondition::remove(uint32_t code) {
    // Slots are 64 bits wide, so the -1 mark differs from every 32-bit code, even 4294967295.
    for (int64_t& c : list)
        if (c == int64_t(code)) c = -1;
}

uint32_t VorCondition::get(int32_t index) const {
    if (index < 0 || size_t(index) >= list.size()) return 0;
    return uint32_t(list[size_t(index)]);
}

int32_t VorCondition::getIndex(uint32_t code) const {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == int64_t(code)) return int32_t(i);
    return -1;
}

std::string VorCondition::toString() const {
    std::string s = "{ VorCondition: [";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) s += ",";
        s += std::to_string(list[i]);
    }
    return s + "] }";
}
