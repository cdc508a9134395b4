#include "game/core/TulvexLocalService.h"

#include "vorrel/VorCookie.h"
#include "vorrel/VorG.h"

TulvexLocalService::TulvexLocalService() : _store(std::make_unique<VorCookie>()) {
    // An unbound store (logged by the store) only means that keys are not kept.
    _store->bind(STORE_NAME);
}

TulvexLocalService::~TulvexLocalService() = default;

void TulvexLocalService::submit(const std::string& key) {
    VorG::log("Achievement key submitted: " + key, 4);
    if (!_store->name) return;
    nlohmann::json record = _store->read(STORE_KEY);
    if (!record.is_object()) record = nlohmann::json::object();
    int64_t count = submissions(key) + 1;
    record[key] = count;
    _store->write(STORE_KEY, record);
}

std::string TulvexLocalService::toString() const {
    return std::string("[TulvexLocalService ") + STORE_NAME + "]";
}

int64_t TulvexLocalService::submissions(const std::string& key) const {
    if (!_store->name) return 0;
    nlohmann::json record = _store->read(STORE_KEY);
    if (!record.is_object() || !record.contains(key) || !record[key].is_number_integer()) return 0;
    return record[key].get<int64_t>();
}
