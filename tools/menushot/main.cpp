// menushot: the pause, achievements, game-over and congratulations screens and the shop and
// trophy overlays as the player sees them, built step by step on their queues with sample
// statistics, written as PNGs (pause.png, achievements.png, controls.png, gameover.png,
// congrats.png, shop.png, trophy.png) to look at their layout and art.
//   menushot [--out DIR] [--assets DIR] [--lang en|ru]
#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/core/Tracker.h"
#include "game/gui/AchiMenu.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/CongratsMenu.h"
#include "game/gui/ControlsMenu.h"
#include "game/gui/GameOverMenu.h"
#include "game/gui/GraphicButton.h"
#include "game/gui/PauseMenu.h"
#include "game/gui/PresentMenu.h"
#include "game/gui/ShopItem.h"
#include "game/gui/ShopMenu.h"
#include "game/helpers/ShopData.h"
#include "runtime/MovieClip.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "shotkit/GuiRig.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// The screen flow's display: the menu backdrop, the logo layer, then the screens.
struct Flow {
    // Declared ahead of the two backgrounds, so these layers are destroyed after them.
    rt::DisplayObject root, logos;
    // Just one of backdrop and world is set, depending on inGame; the other stays null.
    std::unique_ptr<rt::MovieClip> backdrop;
    std::unique_ptr<rt::Shape> world;

    // The order of addChild is the drawing order: background, logos, then whatever screen the
    // caller adds to root. The two BasicMenu pointers are global, so one Flow has to end before
    // the next is built; a late destructor would clear the pointers of its successor.
    Flow(rt::Stage& stage, bool inGame) {
        if (inGame) {
            world = std::make_unique<rt::Shape>();
            world->fillRect(0, 0, 800, 600, 0x3A4456);
            // The ground strip fills the rest of the picture: 430 + 170 = 600.
            world->fillRect(0, 430, 800, 170, 0x353930);
            root.addChild(world.get());
        } else {
            backdrop = rt::MovieClip::create("MenuBg_mc");
            root.addChild(backdrop.get());
        }
        root.addChild(&logos);
        stage.addChild(&root);
        BasicMenu::flowRoot = &root;
        BasicMenu::logoLayer = &logos;
    }
    ~Flow() {
        BasicMenu::flowRoot = nullptr;
        BasicMenu::logoLayer = nullptr;
        // Children are detached before the members that own them are destroyed, so root does not
        // hold a pointer to a dead child.
        root.removeChildren();
        if (root.parent()) root.parent()->removeChild(&root);
    }
};

// Takes one picture of a screen of type T in a Flow of its own. The screen joins root before show,
// runs for the given number of frames, and then more, if there is one, can bring it to a special
// moment before the shot. The result is whether the shot succeeded.
template <class T>
bool screen(GuiRig& rig, const std::string& path, int run, std::function<void(T&)> more = {}) {
    Flow flow(rig.app.stage(), false);
    auto s = std::make_unique<T>();
    flow.root.addChild(s.get());
    s->show();
    rig.frames(run);
    if (more) more(*s);
    bool ok = rig.shoot(path);
    s->free();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::string out = ".", assets = HALDRUN2_SOURCE_ASSETS, lang = "en";
    GuiRig::readFlags(argc, argv, {{"--out", &out}, {"--assets", &assets}, {"--lang", &lang}});
    // Set before the rig is built and the texts are loaded, so that both work with the chosen
    // directory.
    rt::setAssetsDir(assets);
    GuiRig rig("menushot");

    G::lang = lang;
    GuiRig::loadTexts(lang);
    Tracker stats;
    stats.basicList[Tracker::DEATHS] = 7;
    stats.basicList[Tracker::PLAY_TIME] = 3725000;
    stats.basicList[Tracker::SHOTS] = 1840;
    stats.basicList[Tracker::ACCURACY] = 1217;
    stats.basicList[Tracker::KILLS] = 1432;
    stats.basicList[Tracker::MONEY] = 15280;
    stats.basicList[Tracker::HEADSHOTS] = 214;
    stats.basicList[Tracker::OBJECTS] = 3016;
    // Weapon 4 is tracked 40 times against 12 for weapon 2, so the sample has a clear favourite.
    for (int i = 0; i < 40; ++i)
        stats.trackWeapon(4);
    for (int i = 0; i < 12; ++i)
        stats.trackWeapon(2);
    for (int level : {1, 3, 4, 8, 11})
        stats.trackTrophy(level);
    // The screens take the statistics through this global, which points at a local and is reset at
    // the end of main.
    G::statistic = &stats;
    AchiController achi;
    achi.updateAchievement(AchiController::SILENT_STORM);
    achi.updateAchievement(AchiController::MEDIC, 10);
    achi.updateAchievement(AchiController::COLD_STEEL, 50);
    achi.updateAchievement(AchiController::HEAD_HUNTER, 31);
    achi.updateAchievement(AchiController::CRUSHER, 640);
    achi.updateAchievement(AchiController::ARMS_GEEK, 3);
    G::achievements = &achi;

    bool ok = true;
    // The &= operator does not short-circuit, so a failed picture does not stop the later ones; it
    // only turns the exit code to 1.
    ok &= screen<PauseMenu>(rig, out + "/pause.png", 260);
    ok &= screen<AchiMenu>(rig, out + "/achievements.png", 200);
    ok &= screen<ControlsMenu>(rig, out + "/controls.png", 200);
    G::gameOverCondition = 2;
    ok &= screen<GameOverMenu>(rig, out + "/gameover.png", 200);
    // No fixed run is given, as the start of the count is awaited frame by frame. The limit of
    // 2000 frames keeps the loop from running forever if counting never begins; the picture
    // follows 40 frames after the loop ends.
    ok &= screen<CongratsMenu>(rig, out + "/congrats.png", 0, [&rig](CongratsMenu& c) {
        for (int n = 0; n < 2000 && !c.counting(); ++n)
            rig.frames(1);
        rig.frames(40);
    });

    {
        // The braces end this Flow before the trophy's Flow is made, which keeps the global layer
        // pointers in order.
        Flow flow(rig.app.stage(), true);
        G::numCoins = 260;
        ShopMenu* shop = ShopMenu::getInstance();
        shop->reset();
        shop->addItem(0, ShopData::WEAPON_AK47, 120, 1, ShopData::getItemName(ShopData::WEAPON_AK47));
        shop->addItem(1, ShopData::AMMO_AK47, 15, 12, ShopData::getItemName(ShopData::AMMO_AK47));
        shop->addItem(2, ShopData::AIDKIT, 40, 2, ShopData::getItemName(ShopData::AIDKIT));
        shop->addItem(3, ShopData::ARMOR, 90, 1, ShopData::getItemName(ShopData::ARMOR));
        shop->terminalID = 3;
        shop->show();
        rig.frames(140);
        // Plays a whole click on the slot's add button. The closing pointerOut takes the pointer
        // off the button again, so it is not left hovered for the picture.
        auto add = [shop](int32_t slot) {
            GraphicButton* b = shop->item(slot)->btnAdd();
            b->pointerOver();
            b->pointerDown();
            b->pointerUp();
            b->pointerOut();
        };
        add(0);
        add(1);
        // Slot 1 is clicked twice, to show a basket line with more than one piece.
        add(1);
        add(2);
        rig.frames(60);
        ok &= rig.shoot(out + "/shop.png");
        // The menu is destroyed while the Flow it was shown in is still alive.
        ShopMenu::destroyInstance();
    }
    {
        Flow flow(rig.app.stage(), true);
        PresentMenu* p = PresentMenu::create();
        p->init(ShopData::TROPHY_LIFE);
        p->show();
        rig.frames(60);
        ok &= rig.shoot(out + "/trophy.png");
        PresentMenu::destroyInstance();
    }
    // Both globals point at locals of main, so they are reset before those go out of scope.
    G::statistic = nullptr;
    G::achievements = nullptr;
    return ok ? 0 : 1;
}
