#pragma once
// The registry of object-type names: every name gets one bit, in the order in
// which names are first asked for during the run. Bits are stored nowhere and
// may differ between runs, so nothing may depend on a particular value.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class VorType;

class VorTypeManager {
public:
    // Type sets are 64 bits wide, so every name the registry accepts has a bit of its own.
    static constexpr uint32_t MAX_TYPES = 64;

    // The name's bit; a new name is registered first. 0 (with an error line) when full.
    uint64_t getType(const std::string& name);
    // The name registered for a bit, or none.
    std::optional<std::string> getTypeName(uint64_t bit) const;
    // True when the name is registered and the set is exactly its bit. Registers nothing.
    bool doesTypeMatch(const VorType& type, const std::string& name) const;
    // True when the name is registered and its bit is in the set. Registers nothing.
    bool doesTypeOverlap(const VorType& type, const std::string& name) const;
    bool doTypesMatch(const VorType& a, const VorType& b) const;
    // False when either set is missing, else whether they share a bit.
    bool doTypesOverlap(const VorType* a, const VorType* b) const;
    // Records a name under a fixed number (0 to 63); nothing in the game calls it.
    void registerFlag(uint32_t position, const std::string& name);

    uint32_t typeCount() const { return _typeCount; }

private:
    // The bit of a registered name, 0 for an unknown one.
    uint64_t knownBit(const std::string& name) const;

    uint32_t _typeCount = 0;
    std::map<std::string, uint32_t> _typeList;
    std::map<uint64_t, std::string> _bitList;
};
