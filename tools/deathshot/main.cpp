// A headless scene for looking at the hero's death and return: on flat ground he stands with
// a pistol and some coins, a killing blow strikes him, he falls into his ragdoll, spills
// coins and throws out his weapon; after the respawn offer the spirit flies from the ragdoll
// to the respawn point and makes him there again, blinking in ghost mode while the old
// pieces fade. Writes every few frames of the screen buffer to PNG files, a sheet of them and
// frames.txt (what happened at each).
//
//   deathshot [out-dir] [every]     (defaults: /tmp/deathshot 4)
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "game/core/Universe.h"
#include "game/controllers/ObjectController.h"
#include "game/effects/EffectSpirit.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/levels/LevelBase.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/PlayerPart.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/FrameCache.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int BLOW_FRAME = 12;   // the killing blow lands
constexpr int SPIRIT_FRAME = 110; // the player asks for the respawn
constexpr int FRAMES = 400;

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/deathshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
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
    G::greenBlood = false;
    PlayerController controls;
    controls.resetByDefaults();
    G::controls = &controls;
    GameGui gui; // the display's gate for the respawn; it draws nothing here
    G::gameGui = &gui;

    // Every clip of the start-up run, rendered now (kept between runs like the game's own).
    VorAnimCache cache;
    cache.frameCacheFolder = rt::FrameCache::userFolder();
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    cache.start();

    ModelCollection models;
    for (const char* key : {ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL})
        models.add(key, key);
    G::models = &models;

    constexpr int CELL_W = 200, CELL_H = 130, COLUMNS = 6;
    std::vector<rt::Bitmap> cells;
    {
        Universe world;
        world.create();
        G::universe = &world;
        LevelBase level;
        level.respawnAlias = "respawn1";
        world.level = &level;
        PlayerRespawn respawn;
        respawn.setAlias("respawn1");
        respawn.x = 220;
        respawn.y = 450;
        world.objects->add(&respawn);

        const double groundTop = 480;
        Ground::make(Ground::RECT, 400, groundTop + 60, 1600, 120);
        world.start();
        Player* hero = Player::make(520, groundTop - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
        hero->updateEquipment();
        hero->restoreHealth();
        G::numCoins = 180;

        FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
        for (int f = 1; f <= FRAMES; ++f) {
            if (f == BLOW_FRAME) {
                hero->blow(VorPoint(-5, -4), VorPoint(hero->x + 6, hero->y - 8), 2);
                if (log) std::fprintf(log, "frame %3d  blow of power 2: health %.2f dead %d\n", f, hero->health, hero->dead);
            }
            if (f == SPIRIT_FRAME) {
                keys.keyDown(*VorKeyboard::keyCode("SPACEBAR")); // the player presses the space bar
                keys.keyUp(*VorKeyboard::keyCode("SPACEBAR"));
                if (log) std::fprintf(log, "frame %3d  respawn asked\n", f);
            }
            processor.update();
            keys.update();
            mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
            world.update();
            VorG::scroll.setPoint(0, 0);
            screen.fill(0xFF2B3440);
            screen.fillRect({0, int(groundTop), 800, 600 - int(groundTop)}, 0xFF4A4036);
            world.render();
            VorG::physics->update();
            if (f % every == 0) {
                char name[64];
                std::snprintf(name, sizeof name, "/frame_%03d.png", f);
                screen.savePng(out + name);
                int pieces = 0;
                for (VorObject* o : world.objectsGroup.members)
                    if (auto* p = dynamic_cast<PlayerPart*>(o)) pieces += p->exists;
                if (log)
                    std::fprintf(log, "frame %3d  hero %s x %6.1f  ghost %d  pieces %d  coins %d\n", f,
                                 hero->exists ? "in play" : "dead   ", hero->x, int(hero->ghostMode()), pieces,
                                 int(G::numCoins));
                // The cell follows what the camera follows (the ragdoll, the spirit, the hero).
                const VorSprite* t = world.camera->getTarget();
                const double tx = t ? t->x : hero->x, ty = t ? t->y : hero->y;
                const int cx = std::clamp(int(tx) - CELL_W / 2, 0, 800 - CELL_W);
                const int cy = std::clamp(int(ty) - 80, 0, 600 - CELL_H);
                cells.emplace_back(CELL_W, CELL_H);
                cells.back().copyPixels(screen, rt::IntRect{cx, cy, CELL_W, CELL_H}, 0, 0, false);
            }
        }
        if (log) std::fclose(log);
        world.objects->remove(&respawn);
        world.level = nullptr;
        G::universe = nullptr;
    }
    // The sheet: the cells in rows, frame order.
    const int rows = int((cells.size() + COLUMNS - 1) / COLUMNS);
    rt::Bitmap sheet(COLUMNS * CELL_W, std::max(1, rows) * CELL_H, 0xFF000000);
    for (size_t i = 0; i < cells.size(); ++i)
        sheet.copyPixels(cells[i], rt::IntRect{0, 0, CELL_W, CELL_H}, int(i % COLUMNS) * CELL_W,
                         int(i / COLUMNS) * CELL_H, false);
    sheet.savePng(out + "/sheet.png");

    G::gameGui = nullptr;
    G::models = nullptr;
    G::controls = nullptr;
    VorG::animationCache = nullptr;
    std::printf("wrote %zu frames and sheet.png to %s\n", cells.size(), out.c_str());
    return 0;
}
