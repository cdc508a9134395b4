// Headless scenes for looking at the props and mechanisms with the game's own art:
//   barrels  three fuel barrels set off in a chain by a shot
//   lift     a vertical lift sent down by its button, its panel following
//   bridge   a rope bridge between two anchors and a wire that is shot through
//   lights   wall lights, a lamp switched on, a flasher, overlay fog and a fading cover
// Writes every few frames of the screen buffer to PNG files.
//
//   propshot SCENE [out-dir] [frames] [every]     (defaults: /tmp/propshot-SCENE 120 6)
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/Barrel.h"
#include "game/objects/Bridge.h"
#include "game/objects/Button.h"
#include "game/objects/Flasher.h"
#include "game/objects/FogOfWar.h"
#include "game/objects/Ground.h"
#include "game/objects/Rope.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "game/objects/Velevator.h"
#include "game/objects/WireConnection.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const EFFECTS[] = {
    Art::EFFECT_EXPLOSION_BASIC, Art::EFFECT_EXPLOSION, Art::EFFECT_BLOW, Art::EFFECT_ELECTRO_SHOCK,
    Art::EFFECT_FALLING_DUST, Art::EFFECT_EXPLOSION_ROCK, Art::EFFECT_EXPLOSION_BOMB, Art::EFFECT_EXPLOSION_HEADSHOT1,
    Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT2, Art::EFFECT_EXPLOSION_JOINT,
    Art::EFFECT_EXPLOSION_TOXIC, Art::EFFECT_EXPLOSION_TOXIC_SMALL, Art::EFFECT_EXPLOSION_BLOOD_SMALL,
    Art::EFFECT_EXPLOSION_FLARE, Art::EFFECT_EXPLOSION_MINI, Art::EFFECT_HEALING, Art::EFFECT_TRUCK_SMOKE,
    Art::EFFECT_TROLLEY_SMOKE, Art::EFFECT_SMOKE_BIG_WHITE, Art::EFFECT_SMOKE_BIG_GRAY, Art::EFFECT_SMOKE_WHITE,
    Art::EFFECT_SMOKE_GRAY, Art::EFFECT_SMALL_FIRE, Art::EFFECT_SMALL_SMOKE, Art::EFFECT_SMALL_DUST,
    Art::EFFECT_BIG_FIRE, Art::EFFECT_BIG_SMOKE, Art::EFFECT_BIG_DUST, Art::EFFECT_TINY_FIRE, Art::EFFECT_TINY_DUST,
    Art::EFFECT_DUST_ROCK, Art::EFFECT_DUST1, Art::EFFECT_DUST2, Art::EFFECT_DUST_SMALL1, Art::EFFECT_DUST_SMALL2,
    Art::EFFECT_DUST_SMALL3, Art::EFFECT_BACK_SMOKE, Art::PARTICLE_LEAF, Art::PARTICLE_SPARK_ORANGE,
    Art::PARTICLE_SPARK_YELLOW, Art::PARTICLE_SPARK_BLUE, Art::PARTICLE_SPARK_PINK, Art::PARTICLE_SPARK_GREEN,
    Art::PARTICLE_BLOOD, Art::PARTICLE_TOXIC_BLOOD, Art::PARTICLE_TOXIC_BLOB, Art::PARTICLE_HEALING,
    Art::PARTICLE_GOLD, Art::PARTICLE_ROCKET_SMOKE, Art::PARTICLE_FLARE_BLOB, Art::EFFECT_FIREBALL_SMOKE,
    Art::PARTICLE_BUBBLE_GREEN, Art::FLASH_YELLOW, Art::FLASH_BLUE, Art::FLASH_GREEN, Art::FLASH_RED,
    Art::FLASH_PURPLE, Art::EFFECT_HIT_TO_GROUND, Art::EFFECT_HIT_TO_WOOD, Art::EFFECT_HIT_TO_METAL};

const char* const PROPS[] = {
    Art::BARREL, Art::BARREL_FUEL, Art::BARREL_PARTS, Art::BUTTON, Art::BUTTON_WALL, Art::VELEVATOR_CONTROL_STATIC,
    Art::HELEVATOR_CONTROL_STATIC, Art::MARKER_USE, Art::VELEVATOR_BODY, Art::VELEVATOR_SHADOW, Art::TWO_GEARS,
    Art::VELEVATOR_CONTROL, Art::ROPE, Art::BRIDGE, Art::FLASHER, Art::WALL_LAB1, Art::WALL_LAB2, Art::WALL_LAB3,
    Art::LIGHT_LAMP1, Art::LIGHT_BARREL, Art::LIGHT_BOX, Art::LIGHT_FOG1, Art::LIGHT_FOG2, Art::FOG_OF_WAR};

// A backdrop of a lab wall and a floor.
void backdrop(rt::Bitmap& screen, double floor) {
    screen.fill(0xFF2B3440);
    for (int x = 0; x < 800; x += 64)
        screen.fillRect({x, 0, 2, int(floor)}, 0xFF323C49);
    screen.fillRect({0, int(floor), 800, 600 - int(floor)}, 0xFF4A4036);
}

} // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "barrels";
    std::string out = argc > 2 ? argv[2] : "/tmp/propshot-" + scene;
    int frames = argc > 3 ? std::atoi(argv[3]) : 120;
    int every = argc > 4 ? std::max(1, std::atoi(argv[4])) : 6;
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

    VorAnimCache cache;
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    for (const char* key : EFFECTS)
        cache.cacheAnim(key);
    for (const char* key : PROPS)
        cache.cacheAnim(key);

    ModelCollection models;
    for (const char* key : {ModelCollection::BARREL_RAGDOLL, ModelCollection::VELEVATOR_RAGDOLL})
        models.add(key, key);
    G::models = &models;

    std::vector<std::unique_ptr<VorJoint>> joints;
    {
        Universe world;
        world.create();
        G::universe = &world;
        const double floor = 520;
        Ground::make(Ground::RECT, 400, floor + 40, 1600, 80);
        std::function<void(int)> script = [](int) {};

        if (scene == "barrels") {
            for (int i = 0; i < 3; ++i)
                Barrel::make(Barrel::FUEL, 300 + 100 * i, floor - 15);
            Barrel::make(Barrel::BASIC, 620, floor - 15);
            script = [&](int f) {
                if (f == 10)
                    for (VorObject* o : world.objectsGroup.members)
                        if (auto* b = dynamic_cast<Barrel*>(o); b && b->isFuel()) {
                            b->action();
                            break;
                        }
            };
        } else if (scene == "lift") {
            Velevator* lift = Velevator::make(420, 300, "up", 300, 480);
            lift->setAlias("lift");
            lift->targetAlias = "panel";
            Button* panel = Button::make(Button::VELEVATOR_CONTROL, "up", 560, floor - 40);
            panel->setAlias("panel");
            panel->targetAlias = "lift";
            Button::make(Button::WALL_BUTTON, "up", 660, floor - 60);
            script = [&world](int f) {
                if (f == 10) world.objects->callDistanceAction(560, 480);
            };
        } else if (scene == "bridge") {
            // A rope bridge hanging between two posts, and a wire above it feeding a lamp.
            StaticLight* lamp = StaticLight::make(StaticLight::LAMP1, 700, 120, "on");
            lamp->setAlias("lamp");
            auto chain = [&](const std::string& look, double x0, double x1, double y, int n, bool watched) {
                WireConnection* a = WireConnection::make(watched ? WireConnection::OUT : WireConnection::IN, x0, y, 8, 8);
                a->targetAlias = watched ? "lamp" : "null";
                std::vector<VorBody*> bodies{a};
                const double step = (x1 - x0) / (n + 1);
                for (int i = 1; i <= n; ++i)
                    bodies.push_back(Rope::make(look, x0 + step * i, y, 90));
                bodies.push_back(WireConnection::make(WireConnection::IN, x1, y, 8, 8));
                for (size_t i = 0; i + 1 < bodies.size(); ++i) {
                    joints.push_back(std::make_unique<VorJoint>());
                    joints.back()->setPosition(x0 + step * (double(i) + 0.5), y);
                    joints.back()->create(bodies[i], bodies[i + 1]);
                    if (auto* r = dynamic_cast<Rope*>(bodies[i])) r->addLink(bodies[i + 1]);
                    if (auto* r = dynamic_cast<Rope*>(bodies[i + 1])) r->addLink(bodies[i]);
                }
                if (watched) a->firstBody = bodies[1];
                return bodies;
            };
            Ground::make(Ground::RECT, 180, floor - 100, 40, 200);
            Ground::make(Ground::RECT, 620, floor - 100, 40, 200);
            std::vector<VorBody*> bridge = chain(Rope::ROPE, 200, 600, floor - 200, 26, false);
            std::vector<VorBody*> wire = chain(Rope::WIRE, 200, 680, 140, 30, true);
            for (int i = 0; i < 5; ++i)
                Bridge::make(1, 280 + 60 * i, floor - 215, 0);
            script = [wire](int f) {
                if (f == 50)
                    if (auto* r = dynamic_cast<Rope*>(wire[12])) r->bulletCollision(nullptr, VorPoint(r->x, r->y));
            };
        } else if (scene == "lights") {
            StaticLight::make(StaticLight::WALL_LAB1, 120, 200, "on");
            StaticLight::make(StaticLight::WALL_LAB2, 260, 200, "on");
            StaticLight::make(StaticLight::WALL_LAB3, 400, 200, "off");
            StaticLight* lamp = StaticLight::make(StaticLight::LAMP1, 540, 140, "off");
            lamp->setAlias("lamp");
            StaticLight::make(StaticLight::BARREL, 660, floor - 20, "on");
            StaticLight::make(StaticLight::BOX, 740, floor - 20, "on", 30);
            Flasher::make(true, 400, 320);
            StaticFog* fog = StaticFog::make(StaticFog::FOG1, 250, floor - 40, 420, 90, "off");
            fog->setAlias("fog");
            StaticFog::make(StaticFog::FOG2, 600, 360, 300, 120, "on");
            FogOfWar* cover = FogOfWar::make(700, 300, 200, 160);
            cover->setAlias("cover");
            cover->delay = 1.5;
            script = [&world](int f) {
                if (f == 20) world.objects->callAction("lamp");
                if (f == 30) world.objects->callAction("fog");
                if (f == 40) world.objects->callAction("cover");
            };
        } else {
            std::fprintf(stderr, "propshot: unknown scene \"%s\" (barrels, lift, bridge, lights)\n", scene.c_str());
            return 2;
        }

        world.start();
        for (int f = 1; f <= frames; ++f) {
            script(f);
            processor.update();
            world.update();
            VorG::scroll.setPoint(0, 0);
            backdrop(screen, floor);
            world.render();
            VorG::physics->update();
            if (f % every == 0) {
                char name[64];
                std::snprintf(name, sizeof name, "/frame_%03d.png", f);
                screen.savePng(out + name);
            }
        }
        for (auto& j : joints)
            if (world.joints) world.joints->forget(j.get());
        G::universe = nullptr;
    }
    joints.clear();
    G::models = nullptr;
    VorG::animationCache = nullptr;
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
