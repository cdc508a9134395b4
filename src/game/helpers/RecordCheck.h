#pragma once
// Reads the fields of one stored record with their types and ranges, and keeps the first
// thing found wrong, so that a damaged record can be reported by what is wrong and replaced
// by its defaults as a whole. A field found wrong reads as none.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

class RecordCheck {
public:
    // The record must be a record with named fields.
    explicit RecordCheck(const nlohmann::json& record);

    bool ok() const { return _fault.empty(); }
    // What was found wrong first, or empty.
    const std::string& fault() const { return _fault; }
    // Keeps the first fault only.
    void fail(const std::string& why);

    bool has(const char* field) const;
    // A whole number within min to max. A missing field is a fault unless it is optional.
    std::optional<int64_t> integer(const char* field, int64_t min, int64_t max, bool optional = false);
    // A number within min to max.
    std::optional<double> real(const char* field, double min, double max);
    std::optional<bool> boolean(const char* field, bool optional = false);
    std::optional<std::string> text(const char* field, bool optional = false);
    // A list of minSize to maxSize entries; none (and a fault unless optional) otherwise.
    const nlohmann::json* list(const char* field, size_t minSize, size_t maxSize, bool optional = false);

    // A list entry or a value alone: a whole number within min to max, or none.
    static std::optional<int64_t> asInteger(const nlohmann::json& value, int64_t min, int64_t max);

private:
    const nlohmann::json* find(const char* field, bool optional);

    const nlohmann::json& _record;
    std::string _fault;
};
