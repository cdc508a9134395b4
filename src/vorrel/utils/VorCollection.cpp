/*
 * Stores, finds and lists values by text key in one sorted map. Since a none is never stored, a
 * missing entry is the only form of absence the lookups have to handle.
 */
#include "vorrel/utils/VorCollection.h"

void VorCollection::setValue(const std::string& key, VorValue value) {
    if (value.isNone())
        _entries.erase(key);
    else
        _entries.insert_or_assign(key, std::move(value));
}

VorValue VorCollection::getValue(const std::string& key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? VorValue() : it->second;
}

std::optional<std::string> VorCollection::getKey(const VorValue& value) const {
    if (value.isNone()) return std::nullopt;
    // The map is ordered by key only, so a search by value walks the entries.
    for (const auto& [key, v] : _entries)
        if (v == value) return key;
    return std::nullopt;
}

std::vector<std::string> VorCollection::keys() const {
    std::vector<std::string> out;
    out.reserve(_entries.size());
    for (const auto& entry : _entries)
        out.push_back(entry.first);
    return out;
}
