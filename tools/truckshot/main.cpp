// Headless scenes for looking at the vehicles with the game's own art:
//   truck    the truck driven right over two bumps, its soft tyres squashing on them
//   capsule  the time machine's capsule shot to pieces: its debris burning, the blast
// Writes every few frames of the screen buffer to PNG files.
//
//   truckshot SCENE [out-dir] [frames] [every]     (defaults: /tmp/truckshot-SCENE 120 6)
#include "game/core/Art.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/Ground.h"
#include "game/objects/TimeMachine.h"
#include "game/objects/TimeMachineCargo.h"
#include "game/objects/Truck.h"
#include "vorrel/VorSprite.h"
#include "shotkit/ShotClips.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "truck";
    std::string out = argc > 2 ? argv[2] : "/tmp/truckshot-" + scene;
    int frames = argc > 3 ? std::atoi(argv[3]) : 120;
    int every = argc > 4 ? std::max(1, std::atoi(argv[4])) : 6;
    std::filesystem::create_directories(out);

    ShotRig rig;
    rig.renderClips(ShotClips::effects());
    rig.renderClips({Art::TRUCK_FRONT, Art::TRUCK_BACK, Art::TRUCK_LIGHT_BACK, Art::MARKER_ENTER, Art::TIME_MACHINE,
                     Art::TIME_MACHINE_WORKS, Art::TIME_MACHINE_CARGO, Art::TIME_MACHINE_PARTS, Art::BULLET});
    rig.addModels({ModelCollection::TRUCK_BODY, ModelCollection::TIME_MACHINE_RAGDOLL});
    {
        ShotWorld shot;
        Universe& world = shot.world;
        const double floor = 520;
        ShotRig::ground(floor, 80);
        std::function<void(int)> script = [](int) {};
        if (scene == "truck") {
            Ground::make(Ground::RECT, 470, floor - 18, 70, 36, -10);
            Ground::make(Ground::RECT, 640, floor - 14, 50, 28, 8);
            Truck* truck = Truck::make(200, floor - 130);
            script = [truck](int f) {
                truck->isUp = f > 15 && f < 105; // nobody controls it: the world writes no flags
                truck->back()->gotoAndStop(2);  // the cab as when the hero drives
            };
        } else if (scene == "capsule") {
            TimeMachine* machine = TimeMachine::make(true, 620, floor - 64);
            machine->setCanEnter(true);
            TimeMachineCargo* capsule = TimeMachineCargo::make(360, floor - 40);
            script = [capsule](int f) {
                if (f == 12) {
                    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 0, -2000, 0, 1, 40)->setDamage(10);
                    capsule->bulletCollision(b, VorPoint(capsule->x - 30, capsule->y));
                    b->kill();
                }
            };
        } else {
            std::fprintf(stderr, "truckshot: unknown scene \"%s\" (truck, capsule)\n", scene.c_str());
            return 2;
        }
        world.start();
        for (int f = 1; f <= frames; ++f) {
            script(f);
            rig.step(world, [&] { rig.plainBackdrop(floor); });
            if (f % every == 0) rig.saveFrame(out, "frame", f);
        }
    }
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
