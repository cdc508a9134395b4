// A headless scene of the level's emitters with the game's own art: a tiny, a small and a
// big fire on the floor, an electric discharge sparking in mid-air, swarms of pink
// and green flies and a source of falling leaves. Writes every few frames of the screen
// buffer to PNG files.
//
//   emittershot [out-dir] [frames] [every]     (defaults: /tmp/emittershot 120 12)
#include "game/core/Art.h"
#include "game/core/Universe.h"
#include "game/effects/DynamicElectroEffect.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/effects/Insects.h"
#include "game/effects/StaticEffect.h"
#include "shotkit/ShotClips.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Renders the clips first, then builds a world of emitters above a floor, starts it and steps it
// frame by frame, saving every few screens. Fires and the discharge are set going with action(),
// the insects and leaves with create(), all before world.start(). The emitters are killed and
// freed while the world still exists.
int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/emittershot";
    const int frames = argc > 2 ? std::atoi(argv[2]) : 120;
    // At least 1, since the loop takes f % every: text that atoi reads as 0 would otherwise divide
    // by zero.
    const int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 12;
    std::filesystem::create_directories(out);

    ShotRig rig;
    rig.renderClips(ShotClips::effects());
    rig.renderClips({Art::PARTICLE_MAGIC_FLY});

    // Declared outside the world's block, so it would outlive the world if it were not cleared by
    // hand at the end.
    std::vector<std::unique_ptr<InvisibleObject>> owned;
    {
        ShotWorld shot;
        Universe& world = shot.world;
        const double floor = 500;
        ShotRig::ground(floor, 100);

        const double fireY = floor - 12;
        const struct {
            uint32_t kind;
            double x, size;
        } fires[] = {{DynamicFireEffect::TINY_FIRE, 120, 8},
                     {DynamicFireEffect::SMALL_FIRE, 260, 24},
                     {DynamicFireEffect::BIG_FIRE, 440, 40}};
        for (const auto& f : fires) {
            // Half as high as wide: the big fire is 40 by 20, centred on y 488 for a floor at 500.
            auto fire = std::make_unique<DynamicFireEffect>(f.x, fireY, f.size, f.size / 2);
            fire->kind = f.kind;
            fire->action();
            owned.push_back(std::move(fire));
        }
        // Kept out of the owned list, so it needs its own kill() below.
        DynamicElectroEffect* shock = DynamicElectroEffect::make(640, 380, 16, 16);
        shock->action();

        auto pink = std::make_unique<Insects>(200, 200, 260, 160);
        pink->count = 12;
        pink->create();
        auto green = std::make_unique<Insects>(620, 180, 200, 140);
        green->color = "green";
        green->count = 10;
        green->create();
        auto leaves = std::make_unique<StaticEffect>(420, 20, 700, 20);
        leaves->variety = EffectAnimParticle::LEAF;
        leaves->interval = 0.12;
        leaves->cycle = true;
        leaves->lowerVelocity.setPoint(-30, 40);
        leaves->upperVelocity.setPoint(30, 90);
        leaves->lowerAngularVelocity = -90;
        leaves->upperAngularVelocity = 90;
        leaves->setEnabled(true);
        leaves->create();
        owned.push_back(std::move(pink));
        owned.push_back(std::move(green));
        owned.push_back(std::move(leaves));

        world.start();
        for (int f = 1; f <= frames; ++f) {
            rig.step(world, [&] { rig.plainBackdrop(floor, 0xFF5E6B78); });
            // Counting starts at 1, so the defaults save frames 12, 24 and on to 120.
            if (f % every == 0) rig.saveFrame(out, "frame", f);
        }
        shock->kill();
        for (auto& o : owned)
            if (o->exists) o->kill();
        // Destroys the emitters before the closing brace takes down the world.
        owned.clear();
    }
    // Whole division matches the saves: 120 frames at every 50 gives 2, frames 50 and 100.
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
