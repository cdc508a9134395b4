// Headless scenes for looking at the shooting and the climbing creatures: a mutant firing
// bursts at the hero and then killed by him; a barnacle on the ceiling catching the hero with
// its tongue and reeling him up; a spider leaping a kerb inside a jump zone toward the hero.
// Writes a contact sheet per scene (mutant.png, barnacle.png, spider.png) and frames.txt
// (what each creature was doing at each frame taken).
//
//   enemyshot [out-dir] [every]     (defaults: /tmp/enemyshot 4)
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/invisible/SensorJump.h"
#include "game/levels/LevelBase.h"
#include "game/objects/EnemyBarnacle.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "runtime/Bitmap.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSchedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* scheduleOf(const BasicEnemy& e) {
    return e.brain && e.brain->schedule() ? e.brain->schedule()->name().c_str() : "-";
}

// One scene: the hero at hx on ground whose top is groundTop, `setup` places the creature,
// `each` runs before every frame; every `every` frames a cell of the sheet around (cx, cy).
// The rig draws no level ground but the floor: `solid` lists the other ground to paint.
void scene(ShotRig& rig, const std::string& file, int frames, int every, double groundTop, double hx,
           const std::vector<rt::IntRect>& solid,
           const std::function<BasicEnemy*(Universe&, Player*)>& setup,
           const std::function<void(int, Player*, BasicEnemy*)>& each,
           const std::function<VorPoint(Player*, BasicEnemy*)>& centre, FILE* log) {
    ContactSheet sheet(300, 340, 5);
    {
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        ShotRig::ground(groundTop, 120);
        world.start();
        Player* hero = Player::make(hx, groundTop - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
        hero->updateEquipment();
        hero->restoreHealth();
        hero->health = hero->totalHealth = 50;
        BasicEnemy* e = setup(world, hero);
        const auto backdrop = [&] {
            rig.plainBackdrop(groundTop);
            for (const rt::IntRect& r : solid)
                rig.screen.fillRect(r, ShotRig::FLOOR);
        };
        if (log) std::fprintf(log, "--- %s\n", file.c_str());
        for (int f = 1; f <= frames; ++f) {
            each(f, hero, e);
            const auto input = [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                if (log)
                    std::fprintf(log, "frame %3d  creature %s x %6.1f y %6.1f  %-7s frame %2d  hero x %6.1f y %6.1f %s\n",
                                 f, e->exists ? "alive" : "gone ", e->x, e->y, scheduleOf(*e), int(e->currentFrame),
                                 hero->x, hero->y, hero->isFreeze() ? "frozen" : "");
                const VorPoint c = centre(hero, e);
                sheet.take(rig.screen, c.x, c.y, 200);
            }
        }
        world.level = nullptr;
    }
    sheet.save(file);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/enemyshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL, ModelCollection::ENEMY_MUTANT_BODY,
                   ModelCollection::ENEMY_MUTANT_RAGDOLL, ModelCollection::ENEMY_SPIDER_BODY,
                   ModelCollection::ENEMY_SPIDER_RAGDOLL, ModelCollection::ENEMY_BARNACLE_BODY,
                   ModelCollection::ENEMY_BARNACLE_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
    const double top = 480;

    // The mutant fires bursts from 200 px, then the hero's blow kills it.
    scene(
        rig, out + "/mutant.png", 160, every, top, 560, {},
        [&](Universe&, Player*) -> BasicEnemy* { return EnemyMutant::make(360, top - 34); },
        [&](int f, Player* hero, BasicEnemy* e) {
            hero->health = hero->totalHealth;
            if (f == 120 && e->exists) e->blow(VorPoint(-4, -3), VorPoint(e->x, e->y - 10), 10, true);
        },
        [&](Player* hero, BasicEnemy* e) { return VorPoint((hero->x + e->x) / 2, top - 60); }, log);

    // The barnacle on a ceiling catches the hero below it and reels him up.
    scene(
        rig, out + "/barnacle.png", 200, every, top, 440, {{100, 160, 600, 40}},
        [&](Universe&, Player*) -> BasicEnemy* {
            Ground::make(Ground::RECT, 400, 180, 600, 40);
            return EnemyBarnacle::make(400, 240);
        },
        [&](int, Player* hero, BasicEnemy*) { hero->health = hero->totalHealth; },
        [&](Player*, BasicEnemy* e) { return VorPoint(e->x, 360); }, log);

    // A spider leaps a kerb inside a jump zone on its way to the hero.
    std::unique_ptr<SensorJump> zone; // lives in the scene's world only
    scene(
        rig, out + "/spider.png", 140, every / 2 > 0 ? every / 2 : 1, top, 640, {{373, int(top) - 10, 14, 10}},
        [&](Universe&, Player*) -> BasicEnemy* {
            EnemySpider* s = EnemySpider::make(300, top - 20, -1);
            s->setDir(BasicEnemy::DIR_RIGHT);
            Ground::make(Ground::RECT, 380, top - 5, 14, 10); // a kerb to leap
            zone = std::make_unique<SensorJump>(380, top - 60, 300, 160);
            zone->create();
            return s;
        },
        [&](int f, Player* hero, BasicEnemy*) {
            hero->health = hero->totalHealth;
            if (zone) zone->update();
            if (f == 140) zone.reset();
        },
        [&](Player*, BasicEnemy* e) { return VorPoint(e->x, top - 60); }, log);

    if (log) std::fclose(log);
    G::gameGui = nullptr;
    std::printf("wrote mutant.png, barnacle.png and spider.png to %s\n", out.c_str());
    return 0;
}
