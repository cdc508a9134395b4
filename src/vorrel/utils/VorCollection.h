#pragma once
#include "vorrel/utils/VorValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A map from text keys to values in which a stored none counts as absent.
class VorCollection {
public:
    VorCollection() = default;
    virtual ~VorCollection() = default;

    // Storing none removes the key.
    void setValue(const std::string& key, VorValue value);
    // None when absent.
    VorValue getValue(const std::string& key) const;
    // The first key (in key order) whose value equals the value; none for none.
    std::optional<std::string> getKey(const VorValue& value) const;
    void remove(const std::string& key) { _entries.erase(key); }
    bool containsKey(const std::string& key) const { return _entries.count(key) != 0; }
    bool containsValue(const VorValue& value) const { return getKey(value).has_value(); }
    void clear() { _entries.clear(); }
    int32_t size() const { return int32_t(_entries.size()); }
    bool isEmpty() const { return size() <= 0; }
    // The keys that hold a value, in key order (the console lists its commands so).
    std::vector<std::string> keys() const;

private:
    // Only keys holding a value are kept: removing is erasing.
    std::map<std::string, VorValue, std::less<>> _entries;
};
