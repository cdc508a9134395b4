/*
 * Turns type names into bits and back through the one registry held in VorG. Adding, setting and
 * removing all go through getType, which registers a name it has not met, so even a removal can
 * use up a number. Reading names back registers nothing.
 */
#include "vorrel/physics/VorType.h"

#include "vorrel/VorG.h"
#include "vorrel/physics/VorTypeManager.h"

#include <stdexcept>

namespace {
// Guards every named operation: a set built from a name before the registry exists throws here
// instead of dereferencing null.
VorTypeManager& manager() {
    if (!VorG::typeManager) throw std::runtime_error("VorType - The type manager has not been created.");
    return *VorG::typeManager;
}
} // namespace

VorType::VorType(const std::string& name) {
    setTypeName(name);
}

VorType::VorType(const std::vector<std::string>& names) {
    setTypeNames(names);
}

VorType::VorType(std::initializer_list<std::string> names) {
    setTypeNames(std::vector<std::string>(names));
}

VorType& VorType::wildcard() {
    static VorType all;
    // -1 has all 64 bits on. Callers share this object, so a remove() on it lasts only until the
    // next call.
    all._bits = -1;
    return all;
}

void VorType::add(const std::string& name) {
    // A full registry answers 0, which leaves the set as it was.
    _bits |= int64_t(manager().getType(name));
}

void VorType::remove(const std::string& name) {
    _bits &= ~int64_t(manager().getType(name));
}

std::string VorType::typeName() const {
    const VorTypeManager& m = manager();
    for (uint32_t n = 0; n < m.typeCount() && n < VorTypeManager::MAX_TYPES; ++n) {
        uint64_t bit = uint64_t(1) << n;
        if (uint64_t(_bits) & bit) {
            if (auto name = m.getTypeName(bit)) return *name;
        }
    }
    return "";
}

void VorType::setTypeName(const std::string& name) {
    _bits = int64_t(manager().getType(name));
}

std::vector<std::string> VorType::typeNames() const {
    std::vector<std::string> names;
    const VorTypeManager& m = manager();
    for (uint32_t n = 0; n < m.typeCount() && n < VorTypeManager::MAX_TYPES; ++n) {
        uint64_t bit = uint64_t(1) << n;
        if (uint64_t(_bits) & bit) {
            if (auto name = m.getTypeName(bit)) names.push_back(*name);
        }
    }
    return names;
}

void VorType::setTypeNames(const std::vector<std::string>& names) {
    _bits = 0;
    for (const std::string& name : names)
        add(name);
}
