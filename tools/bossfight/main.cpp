// A headless fight with the spider boss: the hero (of the normal health) wakes it by its
// alias and holds his rifle's trigger on its body; he keeps out from under it, takes its
// first strike and, from then on, steps back whenever it winds up and comes in again once it
// recovers; the boss rolls after him, strikes and blocks to heal until it falls apart. Writes every `every`-th frame as fight_NNN.png, a
// contact sheet of them around the boss (fight.png) and frames.txt (the boss's schedule,
// clip frame and health, the hero's place and health at each frame taken); the last line says
// who won.
//
//   bossfight [out-dir] [every] [frames]     (defaults: /tmp/bossfight 6 1400)
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/EnemySpiderBoss.h"
#include "game/objects/Player.h"
#include "game/objects/SpiderBossPart.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorSchedule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t KEY_A = 65, KEY_D = 68;

const char* scheduleOf(const EnemySpiderBoss& b) {
    return b.brain && b.brain->schedule() ? b.brain->schedule()->name().c_str() : "-";
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/bossfight";
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    const int frames = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1400;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    // The boss's clips are weak: a level that places it asks for them while it loads.
    rig.renderClips({Art::SPIDER_BOSS_ATTACK, Art::SPIDER_BOSS_BLOCK, Art::SPIDER_BOSS_BLOCK_IDLE, Art::SPIDER_BOSS_FIRE,
                     Art::SPIDER_BOSS_IDLE, Art::SPIDER_BOSS_PARTS});
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL,
                   ModelCollection::ENEMY_SPIDER_BOSS_BODY, ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");
    ContactSheet sheet(360, 330, 6);
    const double top = 520;
    int won = 0;
    double heroHealth = 0;
    {
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        ShotRig::ground(top, 120);
        world.start();
        Player* hero = Player::make(230, top - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_AK47, true, 30, 600);
        hero->updateEquipment();
        hero->restoreHealth();
        EnemySpiderBoss* boss = EnemySpiderBoss::make(560, top - 150);
        boss->setAlias("spiderBoss");
        const auto backdrop = [&] { rig.plainBackdrop(top); };
        bool back = false, forth = false, firing = false;
        int retreat = 0, windUps = 0;
        bool wasWindUp = false;
        auto hold = [&](int32_t code, bool& held, bool want) {
            if (held == want) return;
            if (want)
                rig.keys.keyDown(code);
            else
                rig.keys.keyUp(code);
            held = want;
        };
        for (int f = 1; f <= frames; ++f) {
            if (f == 20) world.objects->callAction("spiderBoss");
            const bool alive = boss->exists;
            // He keeps out from under it (its toxic shots go down at 50 to 130 degrees) and
            // takes its first strike; from the second on he steps back while it winds up and
            // comes in again once it recovers.
            const bool windUp = alive && std::string(scheduleOf(*boss)) == "attack" && boss->currentFrame < 12;
            if (windUp && !wasWindUp && ++windUps > 1) retreat = 40;
            wasWindUp = windUp;
            const double gap = boss->x - hero->x;
            if (alive && windUps > 1 && gap < 125 && retreat == 0) retreat = 20;
            const bool away = retreat > 0;
            if (retreat > 0) --retreat;
            hold(KEY_A, back, alive && away && hero->x > 40);
            hold(KEY_D, forth, alive && !away && gap > (windUps > 1 ? 200 : 118));
            const bool want = alive && f > 30;
            if (want != firing) {
                if (want)
                    rig.mouse.buttonDown();
                else
                    rig.mouse.buttonUp();
                firing = want;
            }
            const auto input = [&] {
                rig.keys.update();
                const double ax = alive ? boss->x - 10 : hero->x + 200, ay = alive ? boss->y - 10 : hero->y - 7;
                rig.mouse.update(int32_t(ax), int32_t(ay), 0, 0);
            };
            rig.step(world, backdrop, input);
            if (f % every == 0) {
                rig.saveFrame(out, "fight", f);
                if (log)
                    std::fprintf(log, "frame %4d  boss %s x %6.1f  %-6s clip %-10s %2d  health %5.2f  hero x %6.1f health %5.2f\n",
                                 f, boss->exists ? "alive" : "gone ", boss->x, boss->exists ? scheduleOf(*boss) : "-",
                                 boss->exists ? boss->currentAnimationName().c_str() : "-", int(boss->currentFrame),
                                 boss->exists ? boss->health : 0.0, hero->x, hero->health);
                sheet.take(rig.screen, boss->exists ? boss->x - 60 : 420, top - 20, 290);
            }
            if (!won && !boss->exists) won = f;
            if (hero->health <= 0 && !won) won = -f;
        }
        heroHealth = hero->health;
        world.level = nullptr;
    }
    sheet.save(out + "/fight.png");
    const std::string result = won > 0 ? "the hero won at frame " + std::to_string(won)
                               : won < 0 ? "the hero fell at frame " + std::to_string(-won)
                                         : "no one won";
    if (log) {
        std::fprintf(log, "%s; hero health %.2f\n", result.c_str(), heroHealth);
        std::fclose(log);
    }
    G::gameGui = nullptr;
    std::printf("%s; wrote %zu frames, fight.png and frames.txt to %s\n", result.c_str(), sheet.size(), out.c_str());
    return won > 0 ? 0 : 1;
}
