#pragma once
// The achievement service that stays on this machine: every submitted key is counted in
// the local store "haldrun2_tulvex" (record "submitted": key -> number of submissions)
// and written to the log. Nothing is downloaded or sent anywhere.
#include "game/interfaces/ITulvexService.h"

#include <cstdint>
#include <memory>
#include <string>

class VorCookie;

class TulvexLocalService : public ITulvexService {
public:
    static constexpr const char* STORE_NAME = "haldrun2_tulvex";
    static constexpr const char* STORE_KEY = "submitted";

    TulvexLocalService();
    ~TulvexLocalService() override;

    void submit(const std::string& key) override;
    std::string toString() const override;

    // How many times the key has been submitted on this machine, over all runs.
    int64_t submissions(const std::string& key) const;

private:
    std::unique_ptr<VorCookie> _store;
};
