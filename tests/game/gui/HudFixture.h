#pragma once
// The heads-up display's bars over the game's own GUI art, frames driven by hand.
#include "GuiFixture.h"

#include "runtime/Paths.h"

class HudFixture : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
    }
    rt::DisplayObject hudLayer;
};
