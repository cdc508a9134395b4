/*
 * Keeps two maps in step, name to number and bit to name, and hands out numbers from a counter.
 * Number n stands for bit 1 << n, so the fourth name registered through getType in an empty
 * registry gets number 3 and bit 8. Only getType and registerFlag add names; the comparisons by
 * name go through knownBit, so asking about an unknown name uses up no number.
 */
#include "vorrel/physics/VorTypeManager.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorType.h"

uint64_t VorTypeManager::getType(const std::string& name) {
    auto it = _typeList.find(name);
    if (it != _typeList.end()) return uint64_t(1) << it->second;
    if (_typeCount >= MAX_TYPES) {
        VorG::log("VorTypeManager::getType() - Only 64 unique object types can be created.",
                  rt::LogKind::ERROR);
        return 0;
    }
    uint32_t number = _typeCount++;
    _typeList[name] = number;
    _bitList[uint64_t(1) << number] = name;
    return uint64_t(1) << number;
}

std::optional<std::string> VorTypeManager::getTypeName(uint64_t bit) const {
    auto it = _bitList.find(bit);
    if (it == _bitList.end()) return std::nullopt;
    return it->second;
}

uint64_t VorTypeManager::knownBit(const std::string& name) const {
    auto it = _typeList.find(name);
    return it == _typeList.end() ? 0 : uint64_t(1) << it->second;
}

bool VorTypeManager::doesTypeMatch(const VorType& type, const std::string& name) const {
    uint64_t bit = knownBit(name);
    // The whole set must equal the bit: bits 6 overlap a name with bit 2 but do not match it.
    return bit != 0 && uint64_t(type.bits()) == bit;
}

bool VorTypeManager::doesTypeOverlap(const VorType& type, const std::string& name) const {
    uint64_t bit = knownBit(name);
    return bit != 0 && (uint64_t(type.bits()) & bit) != 0;
}

bool VorTypeManager::doTypesMatch(const VorType& a, const VorType& b) const {
    return a.bits() == b.bits();
}

bool VorTypeManager::doTypesOverlap(const VorType* a, const VorType* b) const {
    if (!a || !b) return false;
    return a->andType(*b);
}

void VorTypeManager::registerFlag(uint32_t position, const std::string& name) {
    if (position >= MAX_TYPES) {
        VorG::log("VorTypeManager::registerFlag() - Only 64 unique object types can be created.",
                  rt::LogKind::ERROR);
        return;
    }
    uint64_t bit = uint64_t(1) << position;
    if (_bitList.count(bit))
        VorG::log("VorTypeManager::registerFlag() - Bit already in use.", rt::LogKind::ERROR);
    auto it = _typeList.find(name);
    if (it != _typeList.end() && it->second != 0)
        VorG::log("VorTypeManager::registerFlag() - Name already assigned to another bit.",
                  rt::LogKind::ERROR);
    // Moves the counter past the position so that getType cannot hand it out again: position 10
    // with a count of 3 gives 11.
    if (_typeCount <= position) _typeCount = position + 1;
    // Erased before the new entry is written, so a name registered again at its own number keeps
    // its entry.
    if (it != _typeList.end()) _bitList.erase(uint64_t(1) << it->second);
    _typeList[name] = position;
    _bitList[bit] = name;
}
