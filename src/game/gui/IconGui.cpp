#include "game/gui/IconGui.h"

#include "game/gui/GuiArt.h"
#include "runtime/MovieClip.h"

IconGui::IconGui(uint32_t frame) : _clip(GuiArt::make("IconsGui_mc", int(frame))) {
    addChild(_clip.get());
    mouseEnabled = false;
    mouseChildren = false;
}

IconGui::~IconGui() = default;
