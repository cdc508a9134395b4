#include "game/gui/GuiArt.h"

#include "runtime/MovieClip.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSoundManager.h"

std::unique_ptr<rt::MovieClip> GuiArt::make(const std::string& className, int frame) {
    auto clip = rt::MovieClip::create(className);
    clip->gotoAndStop(frame);
    return clip;
}

void GuiArt::playClick() {
    if (VorG::sound) VorG::sound->play(BUTTON_CLICK);
}
