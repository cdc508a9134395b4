// Headless scenes of the placed level objects, written as PNG frames to look at them with
// their art: a sliding door and a back door opening, a chest spilling its goods, the shop
// terminal beside a delivery cabinet making and dropping a basket, and tutorial hints in
// English and Russian.
//
//   levelshot [out-dir] [scene]     scenes: door chest shop hint terminal all (defaults: /tmp/levelshot all)
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/ShopMenu.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Chest.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/ShopStorage.h"
#include "game/objects/ShopTerminal.h"
#include "game/objects/Tutorial.h"
#include "runtime/App.h"
#include "runtime/BitmapView.h"
#include "shotkit/GuiRig.h"
#include "shotkit/ShotClips.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// A basket for the cabinet without the overlay.
class Basket : public IShopOverlay {
public:
    // The goods lying in the basket, one entry per piece, so the shop scene lists AIDKIT twice.
    // basketContents hands out a copy, and changing units later does not alter a list already
    // returned.
    std::vector<uint32_t> units;
    bool isVisible() const override { return false; }
    void reset() override {}
    void addItem(int32_t, uint32_t, uint32_t, uint32_t, const std::string&) override {}
    // The callback is dropped without being called, so nothing may count on it running while this
    // basket is installed.
    void show(std::function<void()>) override {}
    std::vector<uint32_t> basketContents() const override { return units; }
};

// What a scene body gets to work with during one run. The rig and the world are borrowed, and the
// world lives inside run, so a Scene must not be kept after its body returns.
struct Scene {
    ShotRig& rig;
    std::string out;
    Universe* world = nullptr;
    // y grows downward, so objects are placed by subtracting from this: the sliding door at GROUND
    // - 74 has y 406, above the ground line.
    static constexpr double GROUND = 480;

    // Steps the world n times and saves the steps listed in keep. Counting restarts at 1 on each
    // call, so a frame number is not the time within a scene: chest saves 20 before its action and
    // 10 after it. Calls that share a name need different keep numbers, because saveFrame would
    // otherwise receive the same name and number twice.
    void frames(const std::string& name, int n, const std::vector<int>& keep) {
        for (int f = 1; f <= n; ++f) {
            rig.step(*world, [this] { rig.plainBackdrop(GROUND, 0xFF353930); });
            // LEVELSHOT_TRACE prints the cabinet doors' places and angles every frame.
            if (std::getenv("LEVELSHOT_TRACE"))
                for (VorObject* o : world->objectsGroup.members)
                    if (o && o->exists && o->tag == 112) std::printf("%s f%d door %.0f %.0f %.1f\n", name.c_str(), f, o->x, o->y, o->angle);
            // An empty keep steps the world without saving anything, as the terminal scene does; a
            // number above n is not reached.
            for (int k : keep)
                if (k == f) rig.saveFrame(out, name, f);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/levelshot";
    const std::string which = argc > 2 ? argv[2] : "all";
    // Missing parent directories are made too, and an existing directory is accepted. A failure
    // throws before any scene has run.
    std::filesystem::create_directories(out);

    ShotRig rig;
    rig.useControls();
    // One list covers the scenes together and is rendered once, before the first run, whichever
    // scene was asked for.
    rig.renderClips({Art::DOOR_DOUBLE,
                     Art::DOOR_PART,
                     Art::FLASHER_LAMP1,
                     Art::BACK_DOOR1,
                     Art::BACK_DOOR2,
                     Art::MARKER_ENTER,
                     Art::MARKER_USE,
                     Art::BRONZE_CHEST,
                     Art::SILVER_CHEST,
                     Art::GOLD_CHEST,
                     Art::SHOP_TERMINAL,
                     Art::SHOP_STORAGE,
                     Art::SHOP_STORAGE_DOOR,
                     Art::COIN_BIG_GOLD,
                     Art::COIN_BIG_SILVER,
                     Art::COIN_BIG_BRONZE,
                     Art::COIN_SMALL_GOLD,
                     Art::COIN_SMALL_SILVER,
                     Art::COIN_SMALL_BRONZE,
                     Art::AMMO,
                     Art::WEAPON,
                     Art::AIDKIT,
                     Art::ARMOR,
                     Art::THING_HIGHLIGHT,
                     Art::COLOR_KEY,
                     Art::PARTICLE_GOLD,
                     Art::TUTORIAL_KEY,
                     Art::TUTORIAL_ACTION_ELEVATOR,
                     Art::TUTORIAL_ACTION_KEY,
                     Art::TUTORIAL_ACTION_SHOP,
                     Art::TUTORIAL_ACTION_WEAPON,
                     Art::TUTORIAL_EXPLORE_WORLD,
                     Art::TUTORIAL_HERO_CONTROLS,
                     Art::TUTORIAL_MOUSE_CONTROLS,
                     Art::TUTORIAL_CAR_CONTROLS,
                     Art::TUTORIAL_RELOAD_WEAPON,
                     Art::TUTORIAL_SWITCH_WEAPON,
                     Art::TUTORIAL_USE_AIDKIT,
                     Art::TUTORIAL_HELP_FRIEND});
    // Sparks, flashes and explosions name all their kinds in their constructors.
    rig.renderClips(ShotClips::effects());
    rig.addModels({ModelCollection::SHOP_STORAGE});
    Basket basket;
    // The global points at a local of main, so it has to be reset before main returns.
    IShopOverlay::instance() = &basket;

    // Gives a scene its own world, so nothing placed by one scene shows up in the next. The name
    // is checked first, so a scene that was not asked for costs nothing. The ground is laid before
    // the world starts, and the world is cleared after the body, while shot is still alive.
    auto run = [&](const std::string& name, const std::function<void(Scene&)>& body) {
        if (which != "all" && which != name) return;
        ShotWorld shot;
        ShotRig::ground(Scene::GROUND, 80);
        shot.world.start();
        Scene s{rig, out, &shot.world};
        body(s);
        shot.world.clear();
    };

    run("door", [](Scene& s) {
        DoorDouble* door = DoorDouble::make(250, Scene::GROUND - 74, false);
        BackDoor* back = BackDoor::make(BackDoor::BACK_DOOR1, 520, Scene::GROUND - 50);
        BackDoor* back2 = BackDoor::make(BackDoor::BACK_DOOR2, 680, Scene::GROUND - 50);
        back->canEnter = true;
        // Five steps pass before any action, so frame 5 shows the doors at rest; 15, 30 and 60 are
        // then counted from the action.
        s.frames("door", 5, {5});
        door->action();
        back->action();
        back2->action();
        s.frames("door", 60, {15, 30, 60});
    });
    run("chest", [](Scene& s) {
        Chest* chest = Chest::make(Chest::GOLD, 400, Scene::GROUND - 14);
        chest->setItems({ItemRecord{"coin", 60, 0}, ItemRecord{"aidkit", 1, 0}, ItemRecord{"armor", 1, 0},
                         ItemRecord{"weaponMP5", 1, 0}});
        // The bronze and silver chests get no goods and no action; they stand beside the gold one
        // for comparison.
        Chest::make(Chest::BRONZE, 200, Scene::GROUND - 14);
        Chest::make(Chest::SILVER, 600, Scene::GROUND - 14);
        s.frames("chest", 20, {20});
        chest->action();
        s.frames("chest", 70, {10, 25, 45, 70});
    });
    run("shop", [&basket](Scene& s) {
        ShopTerminal::make(250, Scene::GROUND - 40);
        ShopStorage* cabinet = ShopStorage::make(500, Scene::GROUND - 90);
        s.frames("shop", 10, {10});
        // The basket is filled and the delay set before action, so both are in place when the
        // cabinet starts. The ten steps above ran with an empty basket.
        basket.units = {ShopData::WEAPON_WALTHER_P99, ShopData::AIDKIT, ShopData::AIDKIT, ShopData::AMMO_MP5};
        cabinet->delay = 0.5;
        cabinet->action();
        s.frames("shop", 80, {2, 12, 30, 50, 80});
    });
    run("hint", [](Scene& s) {
        for (const char* lang : {"en", "ru"}) {
            // The language is switched before the hints are made, and the world is emptied and
            // restarted after each pass, so the Russian hints do not lie over the English ones.
            G::lang = lang;
            Tutorial::make(Tutorial::HERO_CONTROLS, 200, 200, true);
            Tutorial::make(Tutorial::ACTION_SHOP, 560, 200, true);
            Tutorial::make(Tutorial::USE_AIDKIT, 380, 380, true);
            s.frames(std::string("hint_") + lang, 2, {2});
            s.world->clear();
            s.world->reset(0, 0);
            s.world->start();
        }
        // The language is global and would otherwise stay Russian for the terminal scene.
        G::lang = "en";
    });

    // The terminal opened with the use key: the shop overlay over the world, filled with its goods.
    if (which == "all" || which == "terminal") {
        rt::AppOptions o;
        o.headless = true;
        rt::App app(o);
        GuiRig::loadTexts("en");
        G::numCoins = 260;
        IShopOverlay::instance() = nullptr;
        // Shows the rig's screen on the app's stage. It is added before root, so the menus lie
        // over the world picture.
        rt::BitmapView view(&rig.screen, true);
        rt::DisplayObject root, logos;
        app.stage().addChild(&view);
        app.stage().addChild(&root);
        root.addChild(&logos);
        BasicMenu::flowRoot = &root;
        BasicMenu::logoLayer = &logos;
        ShopMenu::getInstance();
        run("terminal", [&](Scene& s) {
            ShopStorage::make(560, Scene::GROUND - 90)->setAlias("cabinet1");
            ShopTerminal* t = ShopTerminal::make(300, Scene::GROUND - 40);
            // Must equal the alias given to the cabinet above, since the terminal names its
            // cabinet by this text.
            t->targetAlias = "cabinet1";
            t->terminalID = 2;
            t->setItems({ItemRecord{"weaponMP5", 1, 150}, ItemRecord{"ammoMP5", 6, 15},
                         ItemRecord{"aidkit", 3, 40}, ItemRecord{"coin", 10, 1}});
            s.frames("terminal", 5, {});
            t->action();
            // World and app advance in turn, one frame each, so the overlay moves on together with
            // the world beneath it. The picture comes from the app because the rig's frames hold
            // the world without the menu.
            for (int i = 0; i < 140; ++i) {
                s.frames("terminal", 1, {});
                app.runFrames(1, 28);
            }
            app.screenshot(s.out + "/terminal_overlay.png");
        });
        // The menu goes first, while its layers still exist. The globals are then cleared and the
        // children detached before root, logos and view leave scope, so neither the globals nor
        // the stage keep pointers to dead objects.
        ShopMenu::destroyInstance();
        BasicMenu::flowRoot = nullptr;
        BasicMenu::logoLayer = nullptr;
        root.removeChildren();
        app.stage().removeChildren();
    }

    IShopOverlay::instance() = nullptr;
    std::printf("wrote scenes to %s\n", out.c_str());
    return 0;
}
