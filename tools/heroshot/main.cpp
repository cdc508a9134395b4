// A headless scene for looking at the hero's movement: on flat ground with two crates he
// stands, walks right, jumps, walks on, jumps onto a crate and off again, and walks back left,
// driven by the control keys through the keyboard as a player would. Writes every few frames
// of the screen buffer to PNG files, a sheet of the picture around him at each of them and
// frames.txt (his position, the brain's state and the legs' animation at each).
//
//   heroshot [out-dir] [every]     (defaults: /tmp/heroshot 4)
#include "game/ai/PlayerAI.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "game/core/Universe.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/FrameCache.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/VorSprite.h"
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

// Key codes of the default bindings.
constexpr int32_t KEY_A = 65, KEY_D = 68, KEY_W = 87;

// What the player holds from a frame on (until the next entry).
struct Input {
    int from;
    bool left, right, up;
};
const Input SCRIPT[] = {
    {1, false, false, false},   // stand
    {20, false, true, false},   // walk right for a second
    {55, false, true, true},    // jump while walking
    {57, false, true, false},   // steer right in the air, land, walk on
    {100, false, false, false}, // stop before the crate
    {115, false, false, true},  // jump from standing
    {117, false, true, false},  // steer towards the crate
    {126, false, false, false}, // let go above it and drop onto it
    {150, false, true, false},  // walk off its far side and fall
    {168, false, false, false}, // stand
    {185, true, false, false},  // walk back left against the crate
    {215, true, false, true},   // and jump back onto it
    {217, true, false, false},  // steering left
    {226, false, false, false}, // drop onto it and stand
};
constexpr int FRAMES = 270;

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/heroshot";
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

    // Every clip of the start-up run, rendered now (kept between runs like the game's own).
    VorAnimCache cache;
    cache.frameCacheFolder = rt::FrameCache::userFolder();
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    cache.start();

    ModelCollection models;
    for (const char* key : {ModelCollection::PLAYER_BODY, ModelCollection::BOX_BIG_RAGDOLL})
        models.add(key, key);
    G::models = &models;

    constexpr int CELL_W = 160, CELL_H = 130, COLUMNS = 6;
    std::vector<rt::Bitmap> cells;
    {
        Universe world;
        world.create();
        G::universe = &world;

        const double groundTop = 480;
        Ground::make(Ground::RECT, 400, groundTop + 60, 1600, 120);
        BoxBig::make(520, groundTop - 20);
        BoxBig::make(700, groundTop - 20);
        world.start();
        Player* hero = Player::make(140, groundTop - 30);
        world.player = hero;
        hero->updateEquipment();

        FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
        size_t next = 0;
        bool left = false, right = false, up = false;
        auto set = [&](int32_t code, bool& held, bool want) {
            if (held == want) return;
            if (want)
                keys.keyDown(code);
            else
                keys.keyUp(code);
            held = want;
        };
        for (int f = 1; f <= FRAMES; ++f) {
            while (next < std::size(SCRIPT) && SCRIPT[next].from <= f) {
                set(KEY_A, left, SCRIPT[next].left);
                set(KEY_D, right, SCRIPT[next].right);
                set(KEY_W, up, SCRIPT[next].up);
                ++next;
            }
            processor.update();
            keys.update();
            // He aims ahead of himself, level with his weapon.
            const double aim = left ? -200 : 200;
            mouse.update(int32_t(hero->x + aim), int32_t(hero->y - 7), 0, 0);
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
                if (log)
                    std::fprintf(log, "frame %3d  x %6.1f  y %6.1f  state %u  legs %s\n", f, hero->x, hero->y,
                                 hero->control ? hero->control->state : 0u,
                                 hero->spriteLegs ? hero->spriteLegs->currentAnimationName().c_str() : "");
                const int cx = std::clamp(int(hero->x) - CELL_W / 2, 0, 800 - CELL_W);
                const int cy = std::clamp(int(hero->y) - 80, 0, 600 - CELL_H);
                cells.emplace_back(CELL_W, CELL_H);
                cells.back().copyPixels(screen, rt::IntRect{cx, cy, CELL_W, CELL_H}, 0, 0, false);
            }
        }
        if (log) std::fclose(log);
        G::universe = nullptr;
    }
    // The sheet: the cells in rows, frame order.
    const int rows = int((cells.size() + COLUMNS - 1) / COLUMNS);
    rt::Bitmap sheet(COLUMNS * CELL_W, std::max(1, rows) * CELL_H, 0xFF000000);
    for (size_t i = 0; i < cells.size(); ++i)
        sheet.copyPixels(cells[i], rt::IntRect{0, 0, CELL_W, CELL_H}, int(i % COLUMNS) * CELL_W,
                         int(i / COLUMNS) * CELL_H, false);
    sheet.savePng(out + "/sheet.png");

    G::models = nullptr;
    G::controls = nullptr;
    VorG::animationCache = nullptr;
    std::printf("wrote %zu frames and sheet.png to %s\n", cells.size(), out.c_str());
    return 0;
}
