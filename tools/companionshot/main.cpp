// Headless scenes for looking at the companion: she runs her way-point route up behind the
// hero and fires bursts at a zombie ahead of them; she falls to a blow, lies as her ragdoll
// under the help pointer and is revived by the hero's action key; the girl and her dad walk a
// route. Writes a contact sheet per scene (follow.png, revival.png, walkers.png) and
// frames.txt (what she was doing at each frame taken).
//
//   companionshot [out-dir] [every]     (defaults: /tmp/companionshot 4)
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicNpc.h"
#include "game/objects/EnemyFina.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/FinaPart.h"
#include "game/objects/Player.h"
#include "game/objects/WayPoint.h"
#include "runtime/Bitmap.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSchedule.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* scheduleOf(const BasicEnemy* e) {
    return e && e->exists && e->brain && e->brain->schedule() ? e->brain->schedule()->name().c_str() : "-";
}

// The companion alive in the world, or none.
EnemyFina* companion(Universe& world) {
    for (VorObject* o : world.objectsGroup.members)
        if (auto* f = dynamic_cast<EnemyFina*>(o); f && f->exists) return f;
    return nullptr;
}

// Way points "NAME0".."NAMEn-1" on the floor line from x0, 100 px apart, bound.
void row(Universe& world, const std::string& name, double x0, int n, double y) {
    for (int i = 0; i < n; ++i)
        WayPoint::make(name + std::to_string(i), x0 + 100.0 * i, y);
    world.wayController->init();
}

// One scene on a floor whose top is `top`, the hero at hx; `setup` places the rest, `each` runs
// before every frame; every `every` frames a cell of the sheet around `centre`.
void scene(ShotRig& rig, const std::string& file, int frames, int every, double top, double hx,
           const std::function<void(Universe&, Player*)>& setup,
           const std::function<void(int, Universe&, Player*)>& each,
           const std::function<VorPoint(Universe&, Player*)>& centre, FILE* log) {
    ContactSheet sheet(440, 200, 4);
    {
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        ShotRig::ground(top, 120);
        world.start();
        Player* hero = Player::make(hx, top - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
        hero->updateEquipment();
        hero->restoreHealth();
        setup(world, hero);
        if (log) std::fprintf(log, "--- %s\n", file.c_str());
        for (int f = 1; f <= frames; ++f) {
            each(f, world, hero);
            const auto input = [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x + 200), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, [&] { rig.plainBackdrop(top); }, input);
            if (f % every == 0) {
                EnemyFina* fina = companion(world);
                if (log)
                    std::fprintf(log, "frame %3d  companion %s x %6.1f %-6s frame %2d aim %d  hero x %6.1f\n", f,
                                 fina ? "alive" : "down ", fina ? fina->x : 0.0, scheduleOf(fina),
                                 fina ? int(fina->currentFrame) : 0, fina && fina->aimMode, hero->x);
                const VorPoint c = centre(world, hero);
                sheet.take(rig.screen, c.x, c.y, 120);
            }
        }
        world.level = nullptr;
    }
    sheet.save(file);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/companionshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL, ModelCollection::ENEMY_MUTANT_BODY,
                   ModelCollection::ENEMY_FINA_BODY, ModelCollection::ENEMY_FINA_RAGDOLL,
                   ModelCollection::ENEMY_ZOMBIE_BODY, ModelCollection::ENEMY_ZOMBIE_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
    const double top = 480;
    const int right = *VorKeyboard::keyCode("D");

    // She runs her route up behind the walking hero; a zombie comes at them and she fires.
    scene(
        rig, out + "/follow.png", 200, every, top, 320,
        [&](Universe& world, Player*) {
            row(world, "w", 160, 6, top - 34);
            EnemyFina* f = EnemyFina::make(160, top - 34, -1);
            f->setAlias("fina");
            world.objects->setWayPointForNPC("fina", "w5", "cutScene");
            EnemyZombie::make(760, top - 34, 1);
        },
        [&](int f, Universe&, Player* hero) {
            hero->health = hero->totalHealth;
            if (f == 1) rig.keys.keyDown(right);
            if (f == 40) rig.keys.keyUp(right);
        },
        [&](Universe& world, Player* hero) {
            EnemyFina* f = companion(world);
            return VorPoint(f ? (f->x + hero->x) / 2 + 60 : hero->x, top - 60);
        },
        log);

    // A blow fells her; the hero walks to her body and revives her with the action key.
    scene(
        rig, out + "/revival.png", 160, every, top, 520,
        [&](Universe&, Player*) {
            EnemyFina* f = EnemyFina::make(400, top - 34);
            f->setAlias("fina");
        },
        [&](int f, Universe& world, Player* hero) {
            hero->health = hero->totalHealth;
            EnemyFina* fina = companion(world);
            if (f == 12 && fina) fina->blow(VorPoint(3, -4), VorPoint(fina->x + 5, fina->y - 10), 100);
            if (f == 60) rig.keys.keyDown(*VorKeyboard::keyCode("A"));
            if (f == 84) rig.keys.keyUp(*VorKeyboard::keyCode("A"));
            if (f == 96) world.objects->callDistanceAction(hero->x, hero->y); // the action key
        },
        [&](Universe&, Player*) { return VorPoint(440, top - 60); }, log);

    // The girl and her dad walk a route handed to their alias.
    scene(
        rig, out + "/walkers.png", 240, every, top, 760,
        [&](Universe& world, Player*) {
            row(world, "n", 200, 5, top - 34);
            BasicNpc::make(BasicNpc::FINA, 200, top - 34)->setAlias("family");
            BasicNpc::make(BasicNpc::DAD, 160, top - 34)->setAlias("family");
            world.objects->setWayPointForNPC("family", "n4", "cutScene");
        },
        [&](int, Universe&, Player* hero) { hero->health = hero->totalHealth; },
        [&](Universe&, Player*) { return VorPoint(380, top - 60); }, log);

    if (log) std::fclose(log);
    G::gameGui = nullptr;
    std::printf("wrote follow.png, revival.png and walkers.png to %s\n", out.c_str());
    return 0;
}
