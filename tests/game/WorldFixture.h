#pragma once
// A world state without an engine: the registry's managers made here, the world made and
// created (its paused physics world), and one frame = the task queues, the keys and the
// mouse, the world's update and render, then one physics step.
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        G::reset();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::keys = &keys;
        VorG::mouse = &mouse;
        VorG::elapsed = 1.0 / 35 * 0.5;
        VorG::logHandler = [this](const std::string& text, int kind) { logs.emplace_back(text, kind); };
        world = makeWorld();
        world->create();
        G::universe = world.get();
    }
    void TearDown() override {
        world.reset();
        G::reset();
        VorG::reset();
    }
    virtual std::unique_ptr<Universe> makeWorld() { return std::make_unique<Universe>(); }

    // One engine frame.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            processor.update();
            keys.update();
            mouse.update(0, 0, VorG::scroll.x, VorG::scroll.y);
            world->update();
            world->render();
            if (VorG::physics) VorG::physics->update();
        }
    }
    // Log lines of a kind.
    std::vector<std::string> lines(int kind = 1) const {
        std::vector<std::string> out;
        for (const auto& [text, k] : logs)
            if (k == kind) out.push_back(text);
        return out;
    }

    VorTypeManager types;
    VorProcessor processor;
    VorKeyboard keys;
    VorMouse mouse;
    std::vector<std::pair<std::string, int>> logs;
    std::unique_ptr<Universe> world;
};
