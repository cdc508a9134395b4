// A headless scene for looking at world objects: a stack of crates and planks on the ground
// shot apart by a gun at the left, with its muzzle fire and cartridge cases, the impact
// splashes, sparks and flashes, and the debris falling apart. Writes every few frames of
// the screen buffer to PNG files.
//
//   crateshot [out-dir] [frames] [every]     (defaults: /tmp/crateshot 120 6)
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectBulletCase.h"
#include "game/effects/EffectShot.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Wood.h"
#include "shotkit/ShotClips.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/crateshot";
    int frames = argc > 2 ? std::atoi(argv[2]) : 120;
    int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 6;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    // The clips of this scene only, rendered now.
    rig.renderClips({Art::BOX_BIG, Art::BOX_SMALL, Art::WOOD, Art::BOX_BIG_PARTS, Art::BOX_SMALL_PARTS,
                     Art::WOOD_PARTS, Art::BULLET});
    rig.renderClips(ShotClips::effects());
    rig.addModels({ModelCollection::BOX_BIG_RAGDOLL, ModelCollection::BOX_SMALL_RAGDOLL,
                   ModelCollection::WOOD_RAGDOLL});

    {
        ShotWorld scene;
        const double groundTop = 520;
        ShotRig::ground(groundTop, 80);
        // A stack: three big crates, two small ones and a plank on top, a big crate beside.
        for (int i = 0; i < 3; ++i)
            BoxBig::make(470 + i * 40, groundTop - 20);
        BoxSmall::make(490, groundTop - 40 - 14);
        BoxSmall::make(530, groundTop - 40 - 14);
        Wood::make(Wood::WOOD1, 510, groundTop - 40 - 28 - 10);
        BoxBig::make(650, groundTop - 20);
        scene.world.start();

        const double gunX = 200, gunY = groundTop - 22;
        int shot = 0;
        for (int f = 1; f <= frames; ++f) {
            // A burst every 8 frames after the stack has settled, aimed a little higher each time.
            if (f > 20 && f % 8 == 0 && shot < 9) {
                double angle = -2.0 - 2.0 * (shot % 4);
                BasicBullet::make(BasicBullet::AK47, gunX + 20, gunY, angle, 1, 40)->setDamage(0.6)->byPlayer = true;
                EffectShot::make(EffectShot::SHOT_AK47, gunX + 18, gunY, angle, 1);
                EffectBulletCase::make(BasicBullet::AK47, gunX, gunY - 4, 1);
                ++shot;
            }
            rig.step(scene.world, [&] {
                rig.plainBackdrop(groundTop);
                rig.screen.fillRect({int(gunX) - 14, int(gunY) - 5, 34, 10}, 0xFF202020);
            });
            if (f % every == 0) rig.saveFrame(out, "frame", f);
        }
    }
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
