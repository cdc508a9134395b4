#pragma once
// An enemy spawn point (32 by 32 pixels): each call starts a series of `quantity`
// creatures of its kind at its centre, `interval` seconds apart (one a frame without an
// interval), facing `dir`, alerted when asked; a new call drops the rest of a running
// series and starts again. The kind words are SpawnKinds' rows.
#include "game/invisible/InvisibleObject.h"

#include <cstdint>
#include <memory>
#include <string>

class VorTaskManager;

class EnemyRespawnPoint : public InvisibleObject {
public:
    static constexpr double SIZE = 32;

    explicit EnemyRespawnPoint(double x = 0, double y = 0);
    ~EnemyRespawnPoint() override;

    double interval = 0; // real seconds before each creature
    std::string kind;
    int32_t quantity = 0;
    bool enableAlert = false;
    int32_t dir = 1; // 1 faces left, -1 right

    // Starts the series, then calls back at once.
    void action(Callback callback = {}) override;
    void kill() override;
    // Makes one creature of the kind now.
    void makeOne();

private:
    std::unique_ptr<VorTaskManager> _tm;
};
