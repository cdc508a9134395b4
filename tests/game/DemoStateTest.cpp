#include "game/DemoState.h"
#include "game/DemoSquare.h"
#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/Stage.h"
#include "vorrel/VorG.h"
#include "vorrel/Vorrel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DemoStateTest, SquaresAreReusedFromThePoolAndDrawnIntoTheBuffer) {
    VorG::reset();
    rt::AppOptions options;
    options.headless = true;
    rt::App app(options);
    auto engine = std::make_unique<Vorrel>(800, 600, Vorrel::stateClass<DemoState>());
    VorG::setFramerate(35);
    app.stage().addChild(engine.get());
    auto* demo = static_cast<DemoState*>(VorG::state());
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->made(), DemoState::COUNT);

    // Ten seconds: every square's life (at most 8 s) ends at least once.
    app.runFrames(350, 28);
    EXPECT_EQ(demo->made(), DemoState::COUNT);
    EXPECT_EQ(demo->defGroup.size(), DemoState::COUNT);
    EXPECT_EQ(demo->defGroup.numLiving(), DemoState::COUNT);

    int drawn = 0;
    const rt::Pixel background = rt::premultiply(DemoState::BACKGROUND);
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 800; x += 4)
            if (VorG::buffer->getPixel(x, y) != background) ++drawn;
    EXPECT_GT(drawn, 100);
    engine.reset();
}

} // namespace
