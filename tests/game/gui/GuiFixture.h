#pragma once
// Frames of the GUI without an engine: a processor runs the task queues at 35 frames a
// second, the art comes from small fixture clips, and a stage takes the pointer.
#include "runtime/ArtLibrary.h"
#include "runtime/Paths.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include <gtest/gtest.h>

#include <string>

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        VorG::reset();
        VorG::processor = &processor;
        VorG::elapsed = 0.5 / 35; // a frame at 35 per second, times the time scale
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        rt::setAssetsDir(std::string(HALDRUN2_TEST_DATA) + "/gui");
        rt::ArtLibrary::clearCache();
    }
    void TearDown() override {
        rt::ArtLibrary::clearCache();
        rt::setAssetsDir("");
        VorG::reset();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            processor.update();
    }
    // Frames until the condition holds (at most limit); the number run.
    template <class F> int framesUntil(F done, int limit = 200) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }

    VorProcessor processor;
    rt::Stage stage{800, 600};
};
