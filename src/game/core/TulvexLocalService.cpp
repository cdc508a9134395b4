#include "game/core/TulvexLocalService.h"

#include "vorrel/VorCookie.h"
#include "vorrel/VorG.h"

#include <algorithm>
#include <limits>

TulvexLocalService::TulvexLocalService() : _store(std::make_unique<VorCookie>()) {
    // An unbound store (logged by the store) only means that keys are not kept.
    _store->bind(STORE_NAME);
}

TulvexLocalService::~TulvexLocalService() = default;

void TulvexLocalService::submit(const std::string& key) {
    VorG::log("Achievement key submitted: " + key, rt::LogKind::RESULT);
    if (!_store->name) return;
    nlohmann::json record = _store->read(STORE_KEY);
    if (!record.is_object()) record = nlohmann::json::object();
    // A count at the top of its range stays there instead of wrapping round.
    const int64_t before = submissions(key);
    record[key] = before == std::numeric_limits<int64_t>::max() ? before : before + 1;
    _store->write(STORE_KEY, record);
}

std::string TulvexLocalService::toString() const {
    return std::string("[TulvexLocalService ") + STORE_NAME + "]";
}

int64_t TulvexLocalService::submissions(const std::string& key) const {
    if (!_store->name) return 0;
    nlohmann::json record = _store->read(STORE_KEY);
    if (!record.is_object() || !record.contains(key) || !record[key].is_number_integer()) return 0;
    // A count stored past the range (written by hand, or by another program) reads as the top.
    if (record[key].is_number_unsigned())
        return int64_t(std::min<uint64_t>(record[key].get<uint64_t>(), std::numeric_limits<int64_t>::max()));
    return record[key].get<int64_t>();
}
