// Headless scenes for looking at the robots and the armed professor: a gun robot firing its
// rockets at the hero and then shot in the head; a spade robot swinging at the hero and falling
// apart with its tool; the armed professor firing bursts at the hero, then shot in the head; a
// biobot walking its route toward the hero, firing bursts between stretches, then blown apart.
// Writes a contact sheet per scene (gunrobot.png, spaderobot.png, professor.png, biobot.png)
// and frames.txt (what each character was doing at each frame taken).
//
//   robotshot [out-dir] [every]     (defaults: /tmp/robotshot 4)
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/EnemyBiobot.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/PartOf.h"
#include "game/objects/Player.h"
#include "game/objects/WayPoint.h"
#include "runtime/Bitmap.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSchedule.h"
#include "vorrel/physics/VorContact.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* scheduleOf(const BasicEnemy& e) {
    return e.brain && e.brain->schedule() ? e.brain->schedule()->name().c_str() : "-";
}

// A bullet of the damage (the hero's) that has just struck the object at its centre.
void shoot(BasicObject* at, double damage) {
    if (!at) return;
    BasicBullet* b =
        BasicBullet::make(BasicBullet::PISTOL, at->x + 30, at->y, 180, -1, 40)->setDamage(damage);
    b->byPlayer = true;
    VorContact c;
    c.collider = b;
    c.collidee = at;
    c.position.setPoint(at->x, at->y);
    b->addContact(c);
}

// One scene: the hero at hx on the floor whose top is groundTop, `setup` places the character,
// `each` runs before every frame; every `every` frames a cell of the sheet around (cx, cy).
void scene(ShotRig& rig, const std::string& file, int frames, int every, double groundTop, double hx,
           const std::function<BasicEnemy*(Universe&, Player*)>& setup,
           const std::function<void(int, Player*, BasicEnemy*)>& each,
           const std::function<VorPoint(Player*, BasicEnemy*)>& centre, FILE* log) {
    ContactSheet sheet(300, 300, 5);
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
        const auto backdrop = [&] { rig.plainBackdrop(groundTop); };
        if (log) std::fprintf(log, "--- %s\n", file.c_str());
        const double ex = e->x, ey = e->y;
        for (int f = 1; f <= frames; ++f) {
            each(f, hero, e);
            const auto input = [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x - 200), int32_t(hero->y - 7), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                const bool alive = e->exists;
                if (log)
                    std::fprintf(
                        log,
                        "frame %3d  %s x %6.1f y %6.1f  %-7s frame %2d  hero x %6.1f y %6.1f health %.2f\n",
                        f, alive ? "alive" : "gone ", alive ? e->x : ex, alive ? e->y : ey, scheduleOf(*e),
                        int(e->currentFrame), hero->x, hero->y, hero->health);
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
    std::string out = argc > 1 ? argv[1] : "/tmp/robotshot";
    int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL,
                   ModelCollection::ENEMY_ROBOT_BODY, ModelCollection::ENEMY_ROBOT_RAGDOLL,
                   ModelCollection::ENEMY_PROFESSOR_BODY, ModelCollection::ENEMY_PROFESSOR_RAGDOLL,
                   ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_BIOBOT_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
    const double top = 480;
    double lastX = 0, lastY = 0; // where the character was last seen alive (its ragdoll lies there)
    const auto follow = [&](BasicEnemy* e, double dy) {
        if (e->exists) lastX = e->x, lastY = e->y;
        return VorPoint(lastX, lastY + dy);
    };

    // The gun robot fires rockets at the hero 300 px away, then a bullet in its head.
    scene(
        rig, out + "/gunrobot.png", 150, every, top, 660,
        [&](Universe&, Player*) -> BasicEnemy* { return EnemyRobotShooter::make(360, top - 39, -1); },
        [&](int f, Player* hero, BasicEnemy* e) {
            hero->health = hero->totalHealth;
            if (f == 120 && e->exists) shoot(e->headTrigger, 0.1);
        },
        [&](Player* hero, BasicEnemy* e) { return VorPoint((hero->x + follow(e, 0).x) / 2, top - 80); }, log);

    // A spade robot walks up to the hero and swings, then falls apart with its tool.
    scene(
        rig, out + "/spaderobot.png", 120, every, top, 480,
        [&](Universe&, Player*) -> BasicEnemy* {
            EnemyRobot* r = EnemyRobot::make(EnemyRobot::SPADE, 380, top - 39, -1);
            r->allowDropWeapon = false;
            return r;
        },
        [&](int f, Player* hero, BasicEnemy* e) {
            hero->health = hero->totalHealth;
            if (f == 90 && e->exists) e->blow(VorPoint(-6, -4), VorPoint(e->x, e->y - 10), 10, true);
        },
        [&](Player*, BasicEnemy* e) { return follow(e, -20); }, log);

    // The armed professor fires bursts at the hero, then four bullets in his head.
    scene(
        rig, out + "/professor.png", 130, every, top, 640,
        [&](Universe&, Player*) -> BasicEnemy* { return EnemyEvilProfessor::make(400, top - 30, -1); },
        [&](int f, Player* hero, BasicEnemy* e) {
            hero->health = hero->totalHealth;
            if (f == 100 && e->exists)
                for (int i = 0; i < 4; ++i)
                    shoot(e->headTrigger, 0.3);
        },
        [&](Player* hero, BasicEnemy* e) { return VorPoint((hero->x + follow(e, 0).x) / 2, top - 80); }, log);

    // A biobot sent along way points 100 px apart toward the hero at the far end: it walks,
    // sees him, fires bursts and walks on between them; then a blast tears it apart.
    scene(
        rig, out + "/biobot.png", 200, every, top, 800,
        [&](Universe& world, Player*) -> BasicEnemy* {
            for (int i = 0; i <= 5; ++i) {
                std::string name = "w";
                name += std::to_string(i);
                WayPoint::make(name, 150 + 100.0 * i, top - 34);
            }
            world.wayController->init();
            EnemyBiobot* b = EnemyBiobot::make(150, top - 34, -1);
            b->setAlias("bio1");
            world.objects->setWayPointForNPC("bio1", "w5", "cutScene");
            return b;
        },
        [&](int f, Player* hero, BasicEnemy* e) {
            hero->health = hero->totalHealth;
            if (f == 170 && e->exists) e->blow(VorPoint(-600, -900), VorPoint(e->x + 6, e->y - 4), 10, true);
        },
        [&](Player*, BasicEnemy* e) { return follow(e, -30); },
        log);

    if (log) std::fclose(log);
    G::gameGui = nullptr;
    std::printf("wrote gunrobot.png, spaderobot.png, professor.png and biobot.png to %s\n", out.c_str());
    return 0;
}
