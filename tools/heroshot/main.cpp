// A headless scene for looking at the hero's movement: on flat ground with two crates he
// stands, walks right, jumps, walks on, jumps onto a crate and off again, and walks back left,
// driven by the control keys through the keyboard as a player would. Writes every few frames
// of the screen buffer to PNG files, a sheet of the picture around him at each of them and
// frames.txt (his position, the brain's state and the legs' animation at each).
//
//   heroshot [out-dir] [every]     (defaults: /tmp/heroshot 4)
#include "game/ai/PlayerAI.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BoxBig.h"
#include "game/objects/Player.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSprite.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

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

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::BOX_BIG_RAGDOLL});

    ContactSheet sheet(160, 130, 6);
    {
        ShotWorld scene;
        Universe& world = scene.world;
        const double groundTop = 480;
        ShotRig::ground(groundTop, 120);
        BoxBig::make(520, groundTop - 20);
        BoxBig::make(700, groundTop - 20);
        world.start();
        Player* hero = Player::make(140, groundTop - 30);
        world.player = hero;
        hero->updateEquipment();

        const auto backdrop = [&] { rig.plainBackdrop(groundTop); };
        FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
        size_t next = 0;
        bool left = false, right = false, up = false;
        auto set = [&](int32_t code, bool& held, bool want) {
            if (held == want) return;
            if (want)
                rig.keys.keyDown(code);
            else
                rig.keys.keyUp(code);
            held = want;
        };
        for (int f = 1; f <= FRAMES; ++f) {
            while (next < std::size(SCRIPT) && SCRIPT[next].from <= f) {
                set(KEY_A, left, SCRIPT[next].left);
                set(KEY_D, right, SCRIPT[next].right);
                set(KEY_W, up, SCRIPT[next].up);
                ++next;
            }
            const auto input = [&] {
                rig.keys.update();
                // He aims ahead of himself, level with his weapon.
                const double aim = left ? -200 : 200;
                rig.mouse.update(int32_t(hero->x + aim), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                rig.saveFrame(out, "frame", f);
                if (log)
                    std::fprintf(log, "frame %3d  x %6.1f  y %6.1f  state %u  legs %s\n", f, hero->x, hero->y,
                                 hero->control ? hero->control->state : 0u,
                                 hero->spriteLegs ? hero->spriteLegs->currentAnimationName().c_str() : "");
                sheet.take(rig.screen, hero->x, hero->y);
            }
        }
        if (log) std::fclose(log);
    }
    sheet.save(out + "/sheet.png");

    std::printf("wrote %zu frames and sheet.png to %s\n", sheet.size(), out.c_str());
    return 0;
}
