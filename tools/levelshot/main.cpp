// Headless scenes of the placed level objects, written as PNG frames to look at them with
// their art: a sliding door and a back door opening, a chest spilling its goods, the shop
// terminal beside a delivery cabinet making and dropping a basket, and tutorial hints in
// English and Russian.
//
//   levelshot [out-dir] [scene]     scenes: door chest shop hint terminal all (defaults: /tmp/levelshot all)
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "game/core/Text.h"
#include "game/core/Universe.h"
#include "game/gui/BasicMenu.h"
#include "game/gui/ShopMenu.h"
#include "game/helpers/ShopData.h"
#include "game/interfaces/IShopOverlay.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Chest.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/Ground.h"
#include "game/objects/ShopStorage.h"
#include "game/objects/ShopTerminal.h"
#include "game/objects/Tutorial.h"
#include "runtime/App.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapView.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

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
    std::vector<uint32_t> units;
    bool isVisible() const override { return false; }
    void reset() override {}
    void addItem(int32_t, uint32_t, uint32_t, uint32_t, const std::string&) override {}
    void show(std::function<void()>) override {}
    std::vector<uint32_t> basketContents() const override { return units; }
};

struct Scene {
    VorProcessor& processor;
    rt::Bitmap& screen;
    std::string out;
    Universe* world = nullptr;
    static constexpr double GROUND = 480;

    void frames(const std::string& name, int n, const std::vector<int>& keep) {
        for (int f = 1; f <= n; ++f) {
            processor.update();
            world->update();
            VorG::scroll.setPoint(0, 0);
            screen.fill(0xFF353930);
            screen.fillRect({0, int(GROUND), 800, 600 - int(GROUND)}, 0xFF4A4036);
            world->render();
            VorG::physics->update();
            // LEVELSHOT_TRACE prints the cabinet doors' places and angles every frame.
            if (std::getenv("LEVELSHOT_TRACE"))
                for (VorObject* o : world->objectsGroup.members)
                    if (o && o->exists && o->tag == 112) std::printf("%s f%d door %.0f %.0f %.1f\n", name.c_str(), f, o->x, o->y, o->angle);
            for (int k : keep)
                if (k == f) {
                    char file[128];
                    std::snprintf(file, sizeof file, "/%s_%03d.png", name.c_str(), f);
                    screen.savePng(out + file);
                }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/levelshot";
    const std::string which = argc > 2 ? argv[2] : "all";
    std::filesystem::create_directories(out);

    const char* env = std::getenv("HALDRUN2_ASSETS");
    rt::setAssetsDir(env ? env : HALDRUN2_SOURCE_ASSETS);
    VorTypeManager types;
    VorProcessor processor;
    VorKeyboard keys;
    VorMouse mouse;
    rt::Bitmap screen(800, 600, 0xFF000000);
    VorG::typeManager = &types;
    VorG::processor = &processor;
    VorG::keys = &keys;
    VorG::mouse = &mouse;
    VorG::buffer = &screen;
    VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
    VorG::elapsed = 1.0 / 35 * 0.5;
    Flag::registerTypes(types);
    G::smoothing = true;
    PlayerController controls;
    controls.resetByDefaults();
    G::controls = &controls;

    VorAnimCache cache;
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    for (const char* key :
         {Art::DOOR_DOUBLE, Art::DOOR_PART, Art::FLASHER_LAMP1, Art::BACK_DOOR1, Art::BACK_DOOR2, Art::MARKER_ENTER,
          Art::MARKER_USE, Art::BRONZE_CHEST, Art::SILVER_CHEST, Art::GOLD_CHEST, Art::SHOP_TERMINAL,
          Art::SHOP_STORAGE, Art::SHOP_STORAGE_DOOR, Art::COIN_BIG_GOLD, Art::COIN_BIG_SILVER, Art::COIN_BIG_BRONZE,
          Art::COIN_SMALL_GOLD, Art::COIN_SMALL_SILVER, Art::COIN_SMALL_BRONZE, Art::AMMO, Art::WEAPON, Art::AIDKIT,
          Art::ARMOR, Art::THING_HIGHLIGHT, Art::COLOR_KEY, Art::PARTICLE_GOLD, Art::TUTORIAL_KEY,
          Art::TUTORIAL_ACTION_ELEVATOR, Art::TUTORIAL_ACTION_KEY, Art::TUTORIAL_ACTION_SHOP,
          Art::TUTORIAL_ACTION_WEAPON, Art::TUTORIAL_EXPLORE_WORLD, Art::TUTORIAL_HERO_CONTROLS,
          Art::TUTORIAL_MOUSE_CONTROLS, Art::TUTORIAL_CAR_CONTROLS, Art::TUTORIAL_RELOAD_WEAPON,
          Art::TUTORIAL_SWITCH_WEAPON, Art::TUTORIAL_USE_AIDKIT, Art::TUTORIAL_HELP_FRIEND})
        cache.cacheAnim(key);
    // Sparks, flashes and explosions name all their kinds in their constructors.
    for (const char* key :
         {Art::EFFECT_EXPLOSION_BASIC, Art::EFFECT_EXPLOSION, Art::EFFECT_BLOW, Art::EFFECT_ELECTRO_SHOCK,
          Art::EFFECT_FALLING_DUST, Art::EFFECT_EXPLOSION_ROCK, Art::EFFECT_EXPLOSION_BOMB,
          Art::EFFECT_EXPLOSION_HEADSHOT1, Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT2,
          Art::EFFECT_EXPLOSION_JOINT, Art::EFFECT_EXPLOSION_TOXIC, Art::EFFECT_EXPLOSION_TOXIC_SMALL,
          Art::EFFECT_EXPLOSION_BLOOD_SMALL, Art::EFFECT_EXPLOSION_FLARE, Art::EFFECT_EXPLOSION_MINI,
          Art::EFFECT_HEALING, Art::EFFECT_TRUCK_SMOKE, Art::EFFECT_TROLLEY_SMOKE, Art::EFFECT_FIREBALL_SMOKE,
          Art::PARTICLE_SPARK_ORANGE, Art::PARTICLE_SPARK_YELLOW, Art::PARTICLE_SPARK_BLUE, Art::PARTICLE_SPARK_PINK,
          Art::PARTICLE_SPARK_GREEN, Art::PARTICLE_BLOOD, Art::PARTICLE_TOXIC_BLOOD, Art::PARTICLE_TOXIC_BLOB,
          Art::PARTICLE_HEALING, Art::PARTICLE_ROCKET_SMOKE, Art::PARTICLE_FLARE_BLOB, Art::PARTICLE_BUBBLE_GREEN,
          Art::FLASH_YELLOW, Art::FLASH_BLUE, Art::FLASH_GREEN, Art::FLASH_RED, Art::FLASH_PURPLE})
        cache.cacheAnim(key);
    ModelCollection models;
    models.add(ModelCollection::SHOP_STORAGE, ModelCollection::SHOP_STORAGE);
    G::models = &models;
    Basket basket;
    IShopOverlay::instance() = &basket;

    auto run = [&](const std::string& name, const std::function<void(Scene&)>& body) {
        if (which != "all" && which != name) return;
        Universe world;
        world.create();
        G::universe = &world;
        Ground::make(Ground::RECT, 400, Scene::GROUND + 40, 1600, 80);
        world.start();
        Scene s{processor, screen, out, &world};
        body(s);
        world.clear();
        G::universe = nullptr;
    };

    run("door", [](Scene& s) {
        DoorDouble* door = DoorDouble::make(250, Scene::GROUND - 74, false);
        BackDoor* back = BackDoor::make(BackDoor::BACK_DOOR1, 520, Scene::GROUND - 50);
        BackDoor* back2 = BackDoor::make(BackDoor::BACK_DOOR2, 680, Scene::GROUND - 50);
        back->canEnter = true;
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
        basket.units = {ShopData::WEAPON_WALTHER_P99, ShopData::AIDKIT, ShopData::AIDKIT, ShopData::AMMO_MP5};
        cabinet->delay = 0.5;
        cabinet->action();
        s.frames("shop", 80, {2, 12, 30, 50, 80});
    });
    run("hint", [](Scene& s) {
        for (const char* lang : {"en", "ru"}) {
            G::lang = lang;
            Tutorial::make(Tutorial::HERO_CONTROLS, 200, 200, true);
            Tutorial::make(Tutorial::ACTION_SHOP, 560, 200, true);
            Tutorial::make(Tutorial::USE_AIDKIT, 380, 380, true);
            s.frames(std::string("hint_") + lang, 2, {2});
            s.world->clear();
            s.world->reset(0, 0);
            s.world->start();
        }
        G::lang = "en";
    });

    // The terminal opened with the use key: the shop overlay over the world, filled with its goods.
    if (which == "all" || which == "terminal") {
        rt::AppOptions o;
        o.headless = true;
        rt::App app(o);
        G::text = Text::getInstance();
        G::text->loadLang("en");
        G::getText = [](const std::string& id) { return G::text->get(id); };
        G::numCoins = 260;
        IShopOverlay::instance() = nullptr;
        rt::BitmapView view(&screen, true);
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
            t->targetAlias = "cabinet1";
            t->terminalID = 2;
            t->setItems({ItemRecord{"weaponMP5", 1, 150}, ItemRecord{"ammoMP5", 6, 15},
                         ItemRecord{"aidkit", 3, 40}, ItemRecord{"coin", 10, 1}});
            s.frames("terminal", 5, {});
            t->action();
            for (int i = 0; i < 140; ++i) {
                s.frames("terminal", 1, {});
                app.runFrames(1, 28);
            }
            app.screenshot(s.out + "/terminal_overlay.png");
        });
        ShopMenu::destroyInstance();
        BasicMenu::flowRoot = nullptr;
        BasicMenu::logoLayer = nullptr;
        root.removeChildren();
        app.stage().removeChildren();
    }

    IShopOverlay::instance() = nullptr;
    G::models = nullptr;
    G::controls = nullptr;
    VorG::animationCache = nullptr;
    std::printf("wrote scenes to %s\n", out.c_str());
    return 0;
}
