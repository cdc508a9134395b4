// Headless scenes for looking at the vehicles with the game's own art:
//   car      the hero boards the armed car, drives it while the turret fires at the pointer,
//            then the car is thrown over onto its roof and blows up into its debris
//   trolley  a trolley whose lever is switched by the use key, rolling off with its exhaust
//   rig      a drilling rig switched on, drilling its way left until its band stops it
// Writes every few frames of the screen buffer to PNG files.
//
//   vehicleshot SCENE [out-dir] [frames] [every]     (defaults: /tmp/vehicleshot-SCENE 150 6)
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Car.h"
#include "game/objects/DrillingRig.h"
#include "game/objects/Player.h"
#include "game/objects/Trolley.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "car";
    std::string out = argc > 2 ? argv[2] : "/tmp/vehicleshot-" + scene;
    int frames = argc > 3 ? std::atoi(argv[3]) : 150;
    int every = argc > 4 ? std::max(1, std::atoi(argv[4])) : 6;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL, ModelCollection::CAR_BODY, ModelCollection::CAR_RAGDOLL,
                   ModelCollection::TROLLEY_BODY, ModelCollection::TROLLEY_RAGDOLL,
                   ModelCollection::DRILLING_RIG_BODY, ModelCollection::BOX_BIG_RAGDOLL});
    {
        ShotWorld shot;
        Universe& world = shot.world;
        const double floor = 500;
        ShotRig::ground(floor, 100);
        world.start();
        const int32_t KEY_W = *VorKeyboard::keyCode("W");
        std::function<void(int)> script = [](int) {};
        std::function<void()> pointer = [&rig] { rig.mouse.update(0, 0, 0, 0); };

        if (scene == "car") {
            Player* hero = Player::make(150, floor - 30);
            world.player = hero;
            hero->updateEquipment();
            Car* car = Car::make(200, floor - 45);
            BoxBig::make(700, floor - 20);
            BoxBig::make(700, floor - 60);
            pointer = [&rig] { rig.mouse.update(720, 380, 0, 0); };
            script = [&world, &rig, car, KEY_W](int f) {
                if (f == 8) world.objects->callDistanceAction(car->x, car->y);
                if (f == 30) rig.mouse.buttonDown();
                if (f == 34) rig.keys.keyDown(KEY_W);
                if (f == 70) rig.keys.keyUp(KEY_W);
                if (f == 85) rig.mouse.buttonUp();
                if (f == 90)
                    if (auto* driven = dynamic_cast<Car*>(world.player)) {
                        driven->setVelocity(VorPoint(40, -380));
                        driven->setAngularVelocity(-4.5);
                    }
            };
        } else if (scene == "trolley") {
            Trolley* t = Trolley::make(160, floor - 58);
            script = [&world, t](int f) {
                if (f == 10) {
                    const VorPoint p = t->getActionPoint();
                    world.objects->callDistanceAction(p.x, p.y);
                }
            };
        } else if (scene == "rig") {
            DrillingRig* r = DrillingRig::make(640, floor - 66);
            r->enableLimit = true;
            r->lowerLimit = 300;
            r->upperLimit = 900;
            BoxBig::make(420, floor - 20);
            script = [r](int f) {
                if (f == 10) r->action();
            };
        } else {
            std::fprintf(stderr, "vehicleshot: unknown scene \"%s\" (car, trolley, rig)\n", scene.c_str());
            return 2;
        }

        for (int f = 1; f <= frames; ++f) {
            script(f);
            rig.step(world, [&] { rig.plainBackdrop(floor); }, [&] {
                rig.keys.update();
                pointer();
            });
            if (f % every == 0) rig.saveFrame(out, "frame", f);
        }
    }
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
