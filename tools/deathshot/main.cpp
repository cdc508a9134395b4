// A headless scene for looking at the hero's death and return: on flat ground he stands with
// a pistol and some coins, a killing blow strikes him, he falls into his ragdoll, spills
// coins and throws out his weapon; after the respawn offer the spirit flies from the ragdoll
// to the respawn point and makes him there again, blinking in ghost mode while the old
// pieces fade. Writes every few frames of the screen buffer to PNG files, a sheet of them and
// frames.txt (what happened at each).
//
//   deathshot [out-dir] [every]     (defaults: /tmp/deathshot 4)
#include "game/controllers/ObjectController.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSprite.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int BLOW_FRAME = 12;   // the killing blow lands
constexpr int SPIRIT_FRAME = 110; // the player asks for the respawn
constexpr int FRAMES = 400;

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/deathshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui; // the display's gate for the respawn; it draws nothing here
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL});

    ContactSheet sheet(200, 130, 6);
    {
        ShotWorld scene;
        Universe& world = scene.world;
        LevelBase level;
        level.respawnAlias = "respawn1";
        world.level = &level;
        PlayerRespawn respawn(220, 450); // joins the registries as it is constructed
        respawn.setAlias("respawn1");

        const double groundTop = 480;
        ShotRig::ground(groundTop, 120);
        world.start();
        Player* hero = Player::make(520, groundTop - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
        hero->updateEquipment();
        hero->restoreHealth();
        G::numCoins = 180;

        const auto backdrop = [&] { rig.plainBackdrop(groundTop); };
        FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
        for (int f = 1; f <= FRAMES; ++f) {
            if (f == BLOW_FRAME) {
                hero->blow(VorPoint(-5, -4), VorPoint(hero->x + 6, hero->y - 8), 2);
                if (log) std::fprintf(log, "frame %3d  blow of power 2: health %.2f dead %d\n", f, hero->health, hero->dead);
            }
            if (f == SPIRIT_FRAME) {
                rig.keys.keyDown(*VorKeyboard::keyCode("SPACEBAR")); // the player presses the space bar
                rig.keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
                if (log) std::fprintf(log, "frame %3d  respawn asked\n", f);
            }
            const auto input = [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                rig.saveFrame(out, "frame", f);
                int pieces = 0;
                for (VorObject* o : world.objectsGroup.members)
                    if (auto* p = dynamic_cast<PlayerPart*>(o)) pieces += p->exists;
                if (log)
                    std::fprintf(log, "frame %3d  hero %s x %6.1f  ghost %d  pieces %d  coins %d\n", f,
                                 hero->exists ? "in play" : "dead   ", hero->x, int(hero->ghostMode()), pieces,
                                 int(G::numCoins));
                // The cell follows what the camera follows (the ragdoll, the spirit, the hero).
                const VorSprite* t = world.camera->getTarget();
                sheet.take(rig.screen, t ? t->x : hero->x, t ? t->y : hero->y);
            }
        }
        if (log) std::fclose(log);
        world.objects->remove(&respawn);
        world.level = nullptr;
    }
    sheet.save(out + "/sheet.png");

    G::gameGui = nullptr;
    std::printf("wrote %zu frames and sheet.png to %s\n", sheet.size(), out.c_str());
    return 0;
}
