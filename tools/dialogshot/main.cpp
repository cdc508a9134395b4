// dialogshot: a scene's dialogue as the player sees it, written as a PNG: the scene is played
// over a backdrop of the world's colour with the heads-up display's curtain as a letterbox,
// a key goes down at every wait until the wanted phrase, and the picture is taken once that
// phrase is typed and waits for the key.
//   dialogshot [--scene ID] [--phrase N] [--lang en|ru] [--out FILE] [--assets DIR]
#include "game/core/G.h"
#include "game/gui/CutScene.h"
#include "game/gui/GameGui.h"
#include "game/gui/Shutter.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "shotkit/GuiRig.h"
#include "vorrel/VorG.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    std::string scene = "s3_hello", phrase = "1", lang = "en", out = "scene.png", assets = HALDRUN2_SOURCE_ASSETS;
    GuiRig::readFlags(argc, argv,
                      {{"--scene", &scene}, {"--phrase", &phrase}, {"--lang", &lang}, {"--out", &out}, {"--assets", &assets}});
    rt::setAssetsDir(assets);
    const int wanted = std::max(1, std::atoi(phrase.c_str()));
    bool ok = false;
    {
        GuiRig rig("dialogshot");
        GuiRig::loadTexts(lang);
        VorKeyboard keys;
        VorMouse mouse;
        VorG::keys = &keys;
        VorG::mouse = &mouse;
        rt::Stage& stage = rig.app.stage();
        auto backdrop = std::make_unique<rt::Shape>();
        backdrop->fillRect(0, 0, 800, 600, 0x3A4456);
        rig.put(std::move(backdrop), 0, 0, stage);
        GameGui* gui = rig.put(std::make_unique<GameGui>(), 0, 0, stage);
        G::gameGui = gui;
        gui->shutter->hide(); // open, as in play
        rig.frames(40);

        CutScene* player = CutScene::make();
        player->create(scene);
        int waits = 0;
        bool held = false;
        for (int frame = 0; frame < 20000 && !player->freed(); ++frame) {
            rig.processor.update();
            keys.update();
            if (held) {
                keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
                held = false;
            }
            if (player->nextMarker()->visible) {
                if (++waits == wanted) break;
                keys.keyDown(*VorKeyboard::keyCode("SPACEBAR"));
                // Held until the wait has seen it.
                for (int i = 0; i < 3 && player->nextMarker()->visible; ++i) {
                    rig.processor.update();
                    keys.update();
                }
                held = true;
            }
        }
        if (player->freed() || !player->nextMarker()->visible)
            std::printf("dialogshot: %s has fewer than %d phrases that wait\n", scene.c_str(), wanted);
        else {
            // The typing ends about when the wait begins: a moment more lets the caret fade.
            rig.frames(12);
            ok = rig.shoot(out);
        }
        CutScene::freeAll();
        G::gameGui = nullptr;
        VorG::keys = nullptr;
        VorG::mouse = nullptr;
    }
    return ok ? 0 : 1;
}
