// A headless fight with the robot boss: the hero, armoured and with a machine gun, wakes the
// boss and fights it on a long floor between two walls, keeping his distance (backing off when
// it comes near, closing in when it stands off or while one of its fireballs or rockets is in the
// air, to pass under the arc) and firing at it all the time. The camera
// follows the two; the heads-up display's "BOSS" bar is drawn over the world. Writes a frame
// every `every` frames (fight_NNN.png), a contact sheet (fight.png), frames.txt (what the
// boss and the hero were doing, each hit the hero took, the outcome), and answers 0 when the
// hero won. Then a short
// scene of the fist: the hero standing in its reach takes one sweep (sweep_NNN.png every second
// frame, sweep.png).
//
//   robobotshot [out-dir] [every] [frames]     (defaults: /tmp/robobotshot 6 1800)
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/BigBar.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/BulletRocket.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "game/objects/RobobotBossPart.h"
#include "runtime/Bitmap.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSchedule.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double TOP = 480;          // the floor's top
constexpr double LEFT_WALL = 0;      // the arena's walls (their inner faces)
constexpr double RIGHT_WALL = 5000;
constexpr double NEAR = 260;         // the hero backs off below this distance to the boss
constexpr double FAR = 380;          // and closes in above it

const char* scheduleOf(const BasicEnemy& e) {
    return e.brain && e.brain->schedule() ? e.brain->schedule()->name().c_str() : "-";
}

} // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/robobotshot";
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    const int frames = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1800;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    BigBar bar;
    gui.bigBar = &bar;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.renderClips({Art::ROBOBOT_BOSS_STAND, Art::ROBOBOT_BOSS_WALK, Art::ROBOBOT_BOSS_ATTACK_ROCKET,
                     Art::ROBOBOT_BOSS_ATTACK_MELEE, Art::ROBOBOT_BOSS_ATTACK_FIRE, Art::ROBOBOT_BOSS_PARTS});
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL,
                   ModelCollection::ENEMY_ROBOBOT_BOSS_BODY, ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
    // The game draws its chances (the boss's pauses, the hero's spread): a lost fight is fought
    // again, up to three times; the pictures are those of the last.
    bool won = false;
    int wonAt = 0, attempt = 0;
    ContactSheet sheet(600, 300, 4);
    while (!won && attempt < 3) {
        ++attempt;
        sheet = ContactSheet(600, 300, 4);
        if (log) std::fprintf(log, "--- fight, attempt %d\n", attempt);
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        const double width = RIGHT_WALL - LEFT_WALL;
        Ground::make(Ground::RECT, (LEFT_WALL + RIGHT_WALL) / 2, TOP + 60, width + 400, 120);
        Ground::make(Ground::RECT, LEFT_WALL - 50, TOP - 300, 100, 600);
        Ground::make(Ground::RECT, RIGHT_WALL + 50, TOP - 300, 100, 600);
        world.start();
        Player* hero = Player::make(2500, TOP - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_MACHINE_GUN, true, 60, 600);
        hero->giveArmor();
        hero->updateEquipment();
        hero->restoreHealth();
        EnemyRobobotBoss* boss = EnemyRobobotBoss::make(3300, TOP - 101.5, -1);
        boss->setAlias("robobot1");
        boss->attackDir = 1;

        const int32_t keyA = *VorKeyboard::keyCode("A"), keyD = *VorKeyboard::keyCode("D");
        bool left = false, right = false, firing = false;
        auto hold = [&](int32_t code, bool& held, bool want) {
            if (held == want) return;
            if (want)
                rig.keys.keyDown(code);
            else
                rig.keys.keyUp(code);
            held = want;
        };
        double lastHealth = hero->health, lastLife = hero->health + hero->armor;
        double camX = 0, lastBossX = boss->x, lastBossY = boss->y;
        for (int f = 1; f <= frames; ++f) {
            if (f == 10) world.objects->callAction("robobot1"); // the fight starts
            if (boss->exists) lastBossX = boss->x, lastBossY = boss->y;
            const bool fighting = boss->exists && !hero->dead;
            // Keep the distance, and run from what the boss has launched; never into a wall.
            const double d = lastBossX - hero->x;
            bool incoming = false;
            for (VorObject* o : world.objectsGroup.members)
                if (auto* r = dynamic_cast<BulletRocket*>(o); r && r->exists && r->launchedBy == Kind::ENEMY_ROBOBOT_BOSS)
                    incoming = true;
            // Under a lobbed shot's arc is where it does not come down: he runs in toward the boss
            // while one is in the air, as far as the edge of its reach.
            const bool back = fighting && std::abs(d) < NEAR && hero->x > LEFT_WALL + 60;
            const bool close = fighting && !back && (std::abs(d) > FAR || (incoming && std::abs(d) > NEAR + 20));
            hold(keyA, left, (back && d > 0) || (close && d < 0));
            hold(keyD, right, (back && d < 0) || (close && d > 0));
            const bool fire = fighting && f >= 10;
            if (fire != firing) {
                if (fire)
                    rig.mouse.buttonDown();
                else
                    rig.mouse.buttonUp();
                firing = fire;
            }
            // The camera over the middle of the two, within the arena.
            const double mid = (hero->x + lastBossX) / 2;
            camX = std::clamp(mid - ShotRig::WIDTH / 2.0, LEFT_WALL - 100, RIGHT_WALL + 100 - ShotRig::WIDTH);
            const double aimY = lastBossY - 20;
            rig.processor.update();
            rig.keys.update();
            rig.mouse.update(int32_t(lastBossX - camX), int32_t(aimY), -camX, 0);
            world.update();
            VorG::scroll.setPoint(-camX, 0);
            rig.plainBackdrop(TOP);
            world.render();
            if (bar.parent()) bar.render(rig.screen); // the heads-up display's big bar while it is up
            VorG::physics->update();

            if (hero->health + hero->armor < lastLife - 1e-9 && log) {
                std::fprintf(log, "hit %4d  hero %.2f+%.2f -> %.2f+%.2f  boss %s frame %d  dist %.0f\n", f, lastHealth,
                             lastLife - lastHealth, hero->health, hero->armor, boss->exists ? scheduleOf(*boss) : "-",
                             boss->exists ? int(boss->currentFrame) : 0, lastBossX - hero->x);
            }
            lastHealth = hero->health;
            lastLife = hero->health + hero->armor;
            if (!won && !boss->exists && !hero->dead) {
                won = true;
                wonAt = f;
            }
            if (f % every == 0) {
                rig.saveFrame(out, "fight", f);
                if (log)
                    std::fprintf(log,
                                 "frame %4d  boss %s x %6.1f health %5.1f %-6s clip frame %2d  hero x %6.1f health "
                                 "%.2f armour %.2f%s\n",
                                 f, boss->exists ? "alive" : "gone ", lastBossX, boss->exists ? boss->health : 0.0,
                                 boss->exists ? scheduleOf(*boss) : "-", boss->exists ? int(boss->currentFrame) : 0,
                                 hero->x, hero->health, hero->armor, hero->dead ? " DEAD" : "");
                if (f % (every * 5) == 0) sheet.take(rig.screen, (hero->x + lastBossX) / 2 - camX, TOP - 110, 180);
            }
            if ((won && f > wonAt + 140) || (hero->dead && f > 200)) break;
        }
        if (log)
            std::fprintf(log, "outcome: %s\n",
                         won ? ("the hero won at frame " + std::to_string(wonAt)).c_str()
                             : (hero->dead ? "the hero died" : "no winner yet"));
        world.level = nullptr;
    }
    sheet.save(out + "/fight.png");

    // The fist: the boss, facing left, sweeps at the hero standing in its reach.
    ContactSheet sweep(360, 300, 6);
    {
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        Ground::make(Ground::RECT, 400, TOP + 60, 1600, 120);
        world.start();
        Player* hero = Player::make(330, TOP - 30);
        world.player = hero;
        hero->giveArmor();
        hero->updateEquipment();
        hero->restoreHealth();
        EnemyRobobotBoss* boss = EnemyRobobotBoss::make(430, TOP - 101.5, 1);
        for (int f = 1; f <= 48; ++f) {
            rig.step(world, [&] { rig.plainBackdrop(TOP); }, [&] {
                rig.keys.update();
                rig.mouse.update(int32_t(hero->x + 200), int32_t(hero->y - 7), 0, 0);
            });
            if (f % 2 == 0) {
                rig.saveFrame(out, "sweep", f);
                sweep.take(rig.screen, 380, TOP - 110, 180);
                if (log)
                    std::fprintf(log, "sweep %2d  boss %-6s clip frame %2d  hero x %6.1f health %.2f armour %.2f\n", f,
                                 boss->exists ? scheduleOf(*boss) : "-", boss->exists ? int(boss->currentFrame) : 0,
                                 hero->x, hero->health, hero->armor);
            }
        }
        world.level = nullptr;
    }
    sweep.save(out + "/sweep.png");
    if (log) std::fclose(log);
    G::gameGui = nullptr;
    gui.bigBar = nullptr;
    std::printf("%s; frames, fight.png, sweep.png and frames.txt in %s\n",
                won ? ("the hero won at frame " + std::to_string(wonAt)).c_str() : "the hero did not win", out.c_str());
    return won ? 0 : 1;
}
