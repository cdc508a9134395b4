// Headless scenes of the zombies, written as PNG frames and one contact sheet a scene:
// - zombie: a zombie alerted by the hero walks up to him, strikes him, and falls into its
//   ragdoll when the hero's blow kills it;
// - skeleton: an armoured skeleton is shot, first one shield (both go, the variety drops),
//   then the helmet, then in the head;
// - bomb: an alerted bomb zombie walks to a crate it cannot pass and blows itself up, and a
//   second one, shot, leaves its lit bomb, which goes off on its fuse.
//
//   zombieshot [out-dir] [every]     (defaults: /tmp/zombieshot 3)
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/physics/VorContact.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr double GROUND_TOP = 480;

// A bullet of the hero's striking the object at the point.
void shoot(BasicObject* target, const VorPoint& at, double damage) {
    if (!target) return;
    BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, at.x - 30, at.y, 0, 1, 40)->setDamage(damage);
    b->byPlayer = true;
    b->speed.setPoint(600, 0);
    VorContact c;
    c.collider = b;
    c.collidee = target;
    c.position = at;
    b->addContact(c);
}

struct Scene {
    const char* name;
    int frames;
    // Builds the scene; returns what happens at a frame (and the x the sheet centres on).
    std::function<std::function<double(int)>(Universe&, Player*)> build;
};

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/zombieshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL, ModelCollection::ENEMY_ZOMBIE_BODY,
                   ModelCollection::ENEMY_ZOMBIE_RAGDOLL, ModelCollection::ENEMY_SKELETON_BODY,
                   ModelCollection::ENEMY_SKELETON_RAGDOLL, ModelCollection::ENEMY_ZOMBIE_BOMB_BODY,
                   ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL, ModelCollection::BOX_BIG_RAGDOLL});

    const Scene scenes[] = {
        {"zombie", 240,
         [](Universe&, Player* hero) -> std::function<double(int)> {
             EnemyZombie* z = EnemyZombie::make(260, GROUND_TOP - 40, -1);
             return [z, hero](int f) {
                 if (f == 5) {
                     z->attackDir = -1;
                     z->action(); // alerted: it walks for the hero
                 }
                 if (f == 165) hero->teleport(hero->x + 90, hero->y); // he steps back and strikes
                 if (f == 170 && z->exists && !z->dead)
                     z->blow(VorPoint(4, -3), VorPoint(z->x + 8, z->y - 10), 5, true);
                 return z->exists ? (z->x + hero->x) / 2 : hero->x - 60;
             };
         }},
        {"skeleton", 150,
         [](Universe&, Player* hero) -> std::function<double(int)> {
             hero->teleport(830, hero->y); // out of its sight
             EnemySkeleton* s = EnemySkeleton::make(EnemySkeleton::ARMORED, 400, GROUND_TOP - 40, 1);
             s->enableLimit = true; // a short patrol, so it stays in the picture
             s->lowerLimit = 370;
             s->upperLimit = 430;
             return [s](int f) {
                 if (f == 30 && s->sheildLeft())
                     shoot(s->sheildLeft(), VorPoint(s->sheildLeft()->x, s->sheildLeft()->y), 1);
                 if (f == 70 && s->helmet()) shoot(s->helmet(), VorPoint(s->helmet()->x, s->helmet()->y), 1);
                 if (f == 110 && s->headShotTrigger())
                     shoot(s->headShotTrigger(), VorPoint(s->headShotTrigger()->x, s->headShotTrigger()->y), 1);
                 return 400.0;
             };
         }},
        {"bomb", 300,
         [](Universe&, Player* hero) -> std::function<double(int)> {
             hero->teleport(-160, hero->y); // out of sight, off the picture
             BoxBig::make(300, GROUND_TOP - 30);
             EnemyZombieBomb* z = EnemyZombieBomb::make(370, GROUND_TOP - 40, 1);
             EnemyZombieBomb* other = EnemyZombieBomb::make(540, GROUND_TOP - 40, -1);
             return [z, other](int f) {
                 if (f == 5) z->action();
                 if (f == 20 && other->exists) shoot(other, VorPoint(other->x, other->y), 1);
                 return 430.0;
             };
         }},
    };

    for (const Scene& sc : scenes) {
        ContactSheet sheet(320, 170, 5);
        {
            ShotWorld scene;
            Universe& world = scene.world;
            LevelBase level;
            world.level = &level;
            ShotRig::ground(GROUND_TOP, 120);
            world.start();
            Player* hero = Player::make(480, GROUND_TOP - 30);
            world.player = hero;
            hero->giveWeapon(ShopData::WEAPON_WALTHER_P99, true, 8, 24);
            hero->updateEquipment();
            hero->restoreHealth();
            hero->health = hero->totalHealth = 20; // he takes the blows and stays
            const std::function<double(int)> at = sc.build(world, hero);
            const auto backdrop = [&] { rig.plainBackdrop(GROUND_TOP); };
            for (int f = 1; f <= sc.frames; ++f) {
                const double cx = at(f);
                const auto input = [&] {
                    rig.keys.update();
                    rig.mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
                };
                rig.step(world, backdrop, input);
                if (f % every == 0) {
                    rig.saveFrame(out, sc.name, f);
                    sheet.take(rig.screen, cx, GROUND_TOP - 50, 100);
                }
            }
            world.level = nullptr;
        }
        sheet.save(out + "/" + sc.name + "_sheet.png");
        std::printf("%s: %zu frames\n", sc.name, sheet.size());
    }
    G::gameGui = nullptr;
    return 0;
}
