#pragma once
// The world of MechanismsTest with what the vehicles name: stand-ins for their clips (with
// the frame counts of the game's art), their physics models from the game's assets, their
// sounds, and a long floor to drive on.
#include "MechanismsFixture.h"
#include "VehicleAssets.h"

#include "game/objects/Ground.h"

class VehiclesTest : public MechanismsTest {
protected:
    void SetUp() override {
        MechanismsTest::SetUp();
        VehicleAssets::install(cache, models, *sound, standIn);
    }
    // A floor whose top is at y = top, 4000 px wide about x = 0.
    Ground* floorAt(double top) { return Ground::make(Ground::RECT, 0, top + 20, 4000, 40); }
};
