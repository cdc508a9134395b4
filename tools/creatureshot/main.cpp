// A headless scene for looking at a creature on the enemy base: the test creature patrols
// between its limits on flat ground while the hero stands out of its sight; the hero steps
// closer, the creature sees him, drops its patrol, walks up and strikes him again and again.
// Writes every few frames of the screen buffer to PNG files, a sheet of them and frames.txt
// (the creature's place, schedule, direction and alert, and the hero's health, per frame
// written).
//
//   creatureshot [out-dir] [every]     (defaults: /tmp/creatureshot 3)
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/Player.h"
#include "game/support/TestCreature.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int STEP_CLOSER = 160; // the hero steps into sight
constexpr int FRAMES = 420;

const char* scheduleName(const doubles::TestCreature& c) {
    return c.brain && c.brain->schedule() ? c.brain->schedule()->name().c_str() : "-";
}

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/creatureshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL, ModelCollection::ENEMY_ZOMBIE_BODY});

    ContactSheet sheet(320, 150, 4);
    {
        ShotWorld scene;
        Universe& world = scene.world;
        LevelBase level;
        world.level = &level;

        const double groundTop = 480;
        ShotRig::ground(groundTop, 120);
        world.start();
        Player* hero = Player::make(760, groundTop - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
        hero->updateEquipment();
        hero->restoreHealth();
        hero->health = hero->totalHealth = 20; // he takes the blows and stays

        doubles::TestCreature* creature = doubles::TestCreature::make(260, groundTop - 32);
        creature->enableLimit = true;
        creature->lowerLimit = 170;
        creature->upperLimit = 330;

        const auto backdrop = [&] { rig.plainBackdrop(groundTop); };
        FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
        for (int f = 1; f <= FRAMES; ++f) {
            if (f == STEP_CLOSER) {
                hero->teleport(480, hero->y);
                if (log) std::fprintf(log, "frame %3d  the hero steps closer (x 480)\n", f);
            }
            const auto input = [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                rig.saveFrame(out, "frame", f);
                if (log)
                    std::fprintf(log, "frame %3d  creature x %6.1f  %-7s dir %2d  alert %d id %4d  limit %d  hero %5.2f\n",
                                 f, creature->x, scheduleName(*creature), creature->dir(), int(creature->isAlert()),
                                 creature->alertId(), int(creature->enableLimit), hero->health);
                // The cell follows the creature, and holds the hero too once he is near.
                const double mid = std::abs(hero->x - creature->x) < 280 ? (creature->x + hero->x) / 2 : creature->x;
                sheet.take(rig.screen, mid, groundTop - 40, 100);
            }
        }
        if (log) std::fclose(log);
        world.level = nullptr;
    }
    sheet.save(out + "/sheet.png");

    G::gameGui = nullptr;
    std::printf("wrote %zu frames and sheet.png to %s\n", sheet.size(), out.c_str());
    return 0;
}
