/*
 * Checks a JSON record field by field without throwing on a wrong type. The typed readers fetch
 * through find, test type and range, and report trouble through fail, which keeps the first
 * message. A caller can therefore read every field in a row and ask ok once at the end.
 */
#include "game/helpers/RecordCheck.h"

#include <cmath>

// Only a reference is kept, so the record must outlive this object and the pointers list returns.
RecordCheck::RecordCheck(const nlohmann::json& record) : _record(record) {
    if (!record.is_object()) fail("not a record with fields");
}

void RecordCheck::fail(const std::string& why) {
    if (_fault.empty()) _fault = why;
}

bool RecordCheck::has(const char* field) const {
    return _record.is_object() && _record.contains(field);
}

// Optional excuses only absence: a field present with a wrong type, null included, is still a
// fault in the readers. A record that is no object adds nothing here, as the constructor has
// already reported it.
const nlohmann::json* RecordCheck::find(const char* field, bool optional) {
    if (!_record.is_object()) return nullptr;
    auto it = _record.find(field);
    if (it == _record.end()) {
        if (!optional) fail(std::string(field) + " is missing");
        return nullptr;
    }
    return &*it;
}

// The unsigned case comes first because the library's is_number_integer is also true for unsigned
// values, and one above INT64_MAX would turn negative when read as int64_t. A number stored as
// floating point, such as 3.0, is refused.
std::optional<int64_t> RecordCheck::asInteger(const nlohmann::json& value, int64_t min, int64_t max) {
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        if (u > uint64_t(INT64_MAX)) return std::nullopt;
        int64_t v = int64_t(u);
        if (v < min || v > max) return std::nullopt;
        return v;
    }
    if (!value.is_number_integer()) return std::nullopt;
    int64_t v = value.get<int64_t>();
    if (v < min || v > max) return std::nullopt;
    return v;
}

std::optional<int64_t> RecordCheck::integer(const char* field, int64_t min, int64_t max, bool optional) {
    const nlohmann::json* v = find(field, optional);
    if (!v) return std::nullopt;
    std::optional<int64_t> n = asInteger(*v, min, max);
    if (!n)
        fail(std::string(field) + " is not a whole number from " + std::to_string(min) + " to " +
             std::to_string(max));
    return n;
}

std::optional<double> RecordCheck::real(const char* field, double min, double max) {
    const nlohmann::json* v = find(field, false);
    if (!v) return std::nullopt;
    // The type is tested first since get<double> throws on a non-number. The finite test is needed
    // because NaN compares false with both bounds and would pass them.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < min ||
        v->get<double>() > max) {
        fail(std::string(field) + " is not a number in range");
        return std::nullopt;
    }
    return v->get<double>();
}

std::optional<bool> RecordCheck::boolean(const char* field, bool optional) {
    const nlohmann::json* v = find(field, optional);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) {
        fail(std::string(field) + " is not true or false");
        return std::nullopt;
    }
    return v->get<bool>();
}

std::optional<std::string> RecordCheck::text(const char* field, bool optional) {
    const nlohmann::json* v = find(field, optional);
    if (!v) return std::nullopt;
    if (!v->is_string()) {
        fail(std::string(field) + " is not a text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

// The size limits are inclusive, and entries are not looked at; asInteger can check them one by
// one.
const nlohmann::json* RecordCheck::list(const char* field, size_t minSize, size_t maxSize, bool optional) {
    const nlohmann::json* v = find(field, optional);
    if (!v) return nullptr;
    if (!v->is_array() || v->size() < minSize || v->size() > maxSize) {
        fail(std::string(field) + " is not a list of " +
             (minSize == maxSize ? std::to_string(minSize)
                                 : std::to_string(minSize) + " to " + std::to_string(maxSize)) +
             " entries");
        return nullptr;
    }
    return v;
}
