// sceneshot: every phrase of the shipped scene lists as the player shows it: each list is
// played by the scene player with no world around it, and each time it waits for a key the
// dialogue frame (portrait, typed lines, next marker) is taken into a contact sheet with the
// phrase's id above it; a key then lets it go on. Pages of 24 phrases per language
// (phrases-en-1.png, ..., phrases-ru-1.png, ...), to read the texts where the player reads them.
//   sceneshot [--out DIR] [--assets DIR] [--lang en|ru|both] [--scene ID]
#include "game/core/G.h"
#include "game/gui/CutScene.h"
#include "game/gui/TextLabel.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/GuiRig.h"
#include "vorrel/VorG.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 3, PAGE = 24;
constexpr int CELL_WIDTH = 440, CELL_HEIGHT = 124, ABOVE = 18;

struct Shots {
    GuiRig& rig;
    VorKeyboard keys;
    VorMouse mouse;
    std::string out, lang;
    std::unique_ptr<ContactSheet> sheet;
    int pages = 0;
    bool ok = true;

    void step() {
        rig.processor.update();
        keys.update();
        mouse.update(0, 0, 0, 0);
        rig.app.runFrames(1, 28);
    }
    void flush() {
        if (!sheet || sheet->size() == 0) return;
        const std::string path = out + "/phrases-" + lang + "-" + std::to_string(++pages) + ".png";
        const bool saved = sheet->save(path);
        std::printf("sceneshot: %s %s\n", saved ? "wrote" : "could not write", path.c_str());
        ok = ok && saved;
        sheet.reset();
    }
    void take(const std::string& id, TextLabel& caption) {
        caption.textField->setText(id);
        rig.app.runFrames(1, 28);
        if (!sheet) sheet = std::make_unique<ContactSheet>(CELL_WIDTH, CELL_HEIGHT, COLUMNS);
        sheet->take(rig.app.frame(), VorG::widthHalf, CutScene::SHOWN_Y, ABOVE);
        if (int(sheet->size()) == PAGE) flush();
    }

    // Plays one list to its end (or to where it stays open), taking every wait.
    void play(const std::string& id, TextLabel& caption) {
        std::vector<std::string> phrases;
        if (CutScene::Document doc = CutScene::readList(id))
            for (pugi::xml_node task : doc->document_element().children("task"))
                if (std::string(task.attribute("kind").value()) == "phrase" && *task.child_value())
                    phrases.push_back(task.child_value());
        if (phrases.empty()) return;
        CutScene* scene = CutScene::make();
        rig.app.stage().addChild(scene);
        scene->create(id);
        const int32_t space = *VorKeyboard::keyCode("SPACEBAR");
        size_t taken = 0;
        for (int idle = 0; idle < 1200 && !scene->freed() && taken < phrases.size(); ++idle) {
            step();
            if (!scene->nextMarker()->visible) continue;
            take(phrases[taken++], caption);
            keys.keyDown(space);
            for (int i = 0; i < 10 && scene->nextMarker()->visible; ++i)
                step();
            keys.keyUp(space);
            idle = 0;
        }
        if (taken < phrases.size()) {
            std::printf("sceneshot: %s showed %zu of its %zu phrases\n", id.c_str(), taken, phrases.size());
            ok = false;
        }
        CutScene::freeAll();
        CutScene::sweep();
    }
};

} // namespace

int main(int argc, char** argv) {
    std::string out = ".", assets = HALDRUN2_SOURCE_ASSETS, langs = "both", only;
    GuiRig::readFlags(argc, argv, {{"--out", &out}, {"--assets", &assets}, {"--lang", &langs}, {"--scene", &only}});
    rt::setAssetsDir(assets);
    bool ok = true;
    for (const char* lang : {"en", "ru"}) {
        if (langs != "both" && langs != lang) continue;
        GuiRig rig("sceneshot");
        GuiRig::loadTexts(lang);
        Shots shots{rig, {}, {}, out, lang, nullptr};
        VorG::keys = &shots.keys;
        VorG::mouse = &shots.mouse;
        rt::Stage& stage = rig.app.stage();
        auto backdrop = std::make_unique<rt::Shape>();
        backdrop->fillRect(0, 0, 800, 600, 0x3A4456);
        rig.put(std::move(backdrop), 0, 0, stage);
        auto* caption = rig.put(std::make_unique<TextLabel>(8, 0xE0DCC8, TextLabel::SYSTEM), 186,
                                CutScene::SHOWN_Y - ABOVE + 2, stage);
        for (const std::string& id : CutScene::builtInIds())
            if (only.empty() || only == id) shots.play(id, *caption);
        shots.flush();
        ok = ok && shots.ok;
        VorG::keys = nullptr;
        VorG::mouse = nullptr;
    }
    return ok ? 0 : 1;
}
