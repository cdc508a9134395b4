/*
 * Checks how starts gather nearby spare points through a registry built with a null argument.
 * Points and starts are registered by address, then init() calls bind() on the start, which asks
 * the registry for the points in reach. Registering alone binds nothing, so init() must come last.
 */
#include "game/controllers/RespawnController.h"

#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/PlayerRespawnPoint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A start that collects its spare points as placed starts do.
class TestRespawn : public PlayerRespawn {
public:
    RespawnController* registry = nullptr;
    std::vector<PlayerRespawnPoint*> candidates;
    // Coordinates are cut to whole pixels before the distance test, and matches are appended in
    // registration order.
    void bind() override { registry->getNeighborhoods(int(x), int(y), RespawnController::REACH, candidates); }
};

TEST(RespawnControllerTest, AStartCollectsSparePointsUpToFourHundredPixelsInclusive) {
    RespawnController respawns(nullptr);
    PlayerRespawnPoint at400, at401, diagonal, near;
    at400.x = 400;
    // One pixel past the reach, so this point must be missing from the result.
    at401.y = -401;
    diagonal.x = 240; // 240, 320: exactly 400 away
    diagonal.y = 320;
    near.x = -10;
    for (PlayerRespawnPoint* p : {&at400, &at401, &diagonal, &near})
        respawns.addPoint(p);
    TestRespawn start;
    start.registry = &respawns;
    respawns.addRespawn(&start);
    respawns.init();
    EXPECT_EQ(start.candidates, (std::vector<PlayerRespawnPoint*>{&at400, &diagonal, &near}));

    // The nearest point is 600 pixels away here.
    std::vector<PlayerRespawnPoint*> more = respawns.getNeighborhoods(1000, 0);
    EXPECT_TRUE(more.empty());
}

TEST(RespawnControllerTest, ClearForgetsBothLists) {
    RespawnController respawns(nullptr);
    PlayerRespawnPoint p;
    TestRespawn start;
    start.registry = &respawns;
    respawns.addPoint(&p);
    respawns.addRespawn(&start);
    respawns.clear();
    EXPECT_TRUE(respawns.points().empty());
    EXPECT_TRUE(respawns.respawns().empty());
    respawns.init(); // binds nobody
    EXPECT_TRUE(start.candidates.empty());
    EXPECT_TRUE(respawns.getNeighborhoods(0, 0).empty());
}

} // namespace
