#pragma once
// The named local store: keyed values that survive between runs. Values are plain data
// (numbers, texts, booleans, lists and records of these, nested) and come back as written.
// Every write is saved to disk at once; a value the store cannot hold (see
// rt::StoreFile::unstorable) is refused with a log line and changes nothing.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class StoreFile;
}

class VorCookie {
public:
    // The live record of the bound store (null while unbound): what read reads and write
    // changes; forceSave saves it as it stands.
    nlohmann::json data;
    std::optional<std::string> name;

    VorCookie();
    ~VorCookie();

    // Opens, creating when missing, the store of that name; false (logged) when the store
    // cannot be opened, leaving the object unbound.
    bool bind(const std::string& name);
    // Stores the value under the key and saves; minimumSize in bytes.
    bool write(const std::string& key, const nlohmann::json& value, uint32_t minimumSize = 0);
    // Stores every key of the record `values` and saves them in one write, so that they reach
    // the disk together or not at all; one value the store cannot hold refuses them all.
    bool writeAll(const nlohmann::json& values, uint32_t minimumSize = 0);
    // The value under the key, or null.
    nlohmann::json read(const std::string& key) const;
    // True only when the store was written to disk.
    bool forceSave(uint32_t minimumSize = 0);
    // Deletes every key and saves.
    bool clear(uint32_t minimumSize = 0);
    std::string toString() const;

private:
    std::unique_ptr<rt::StoreFile> _share;
};
