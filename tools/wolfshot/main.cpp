// Headless scenes of the wolf boss, each a contact sheet and numbered frames:
// - pace: the wolf alone before it is woken: walks, turns, stands and stomps, the screen
//   shaking on the stomp (pace.png);
// - sweep: woken beside a hero who stands his ground: it walks up, winds up the claw, sweeps
//   him and recovers (sweep.png, a cell every second frame);
// - fight: an armoured hero with a rifle wakes it in a wide walled arena and fights it by a
//   scripted hand (aim at the wolf, hold the trigger, back away when it comes close, jump
//   when cornered) until one of them falls (fight.png and fight_NNN.png).
// frames.txt says what the wolf was doing at each frame taken, and the hero's health; the
// tool says who won the fight and exits 0 only when the hero did.
//
//   wolfshot [out-dir] [every] [max-seconds] [arena-width]     (defaults: /tmp/wolfshot 6 90 3000)
//
// In the fight the wolf starts at x 400 and the hero at 1000; the arena's walls stand at 0 and
// at its width.
#include "game/ai/BasicAI.h"
#include "game/ai/BasicSchedule.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/gui/GameGui.h"
#include "game/helpers/ShopData.h"
#include "game/levels/LevelBase.h"
#include "game/objects/EnemyWolfBoss.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "runtime/Bitmap.h"
#include "shotkit/ContactSheet.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSchedule.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr double TOP = 480;    // the floor's top
constexpr double STAND = 81.5; // the wolf's centre over the floor
constexpr double CLOSE = 230;  // the hero backs away from a wolf nearer than this
constexpr double CORNER = 120; // ... unless the wall is this near behind him: then he jumps

const char* scheduleOf(const BasicEnemy& e) {
    return e.brain && e.brain->schedule() ? e.brain->schedule()->name().c_str() : "-";
}

struct Scene {
    std::string name;
    double left, right;   // the inner faces of the arena's walls
    double heroX, wolfX;  // where they start; no hero when heroX < 0
    bool wake;            // the wolf's alias is called at frame 35
    bool scripted;        // the hero fights by the scripted hand; else he stands, his health kept
    int frames, every, cellEvery;
};

// Plays one scene; true when the wolf fell and the hero stands.
bool play(ShotRig& rig, const std::string& out, const Scene& s, FILE* log) {
    const int32_t keyLeft = *VorKeyboard::keyCode("A");
    const int32_t keyRight = *VorKeyboard::keyCode("D");
    const int32_t keyJump = *VorKeyboard::keyCode("W");
    ContactSheet sheet(500, 280, 5);
    bool lost = false;
    int deathFrame = -1;
    {
        ShotWorld shot;
        Universe& world = shot.world;
        LevelBase level;
        world.level = &level;
        Ground::make(Ground::RECT, (s.left + s.right) / 2, TOP + 60, s.right - s.left + 400, 120);
        Ground::make(Ground::RECT, s.left - 40, TOP - 300, 80, 600);
        Ground::make(Ground::RECT, s.right + 40, TOP - 300, 80, 600);
        world.start();

        Player* hero = Player::make(s.heroX < 0 ? s.right - 60 : s.heroX, TOP - 30);
        world.player = hero;
        hero->giveWeapon(ShopData::WEAPON_AK47, true, 30, 600);
        hero->updateEquipment();
        hero->health = hero->totalHealth = 2; // a hero of the late levels: upgraded, armoured
        hero->totalArmor = 6;
        hero->giveArmor();
        if (s.heroX < 0) hero->visible = false;
        EnemyWolfBoss* wolf = EnemyWolfBoss::make(s.wolfX, TOP - STAND);
        wolf->setAlias("wolfBoss1");
        wolf->attackDir = s.heroX > s.wolfX ? BasicEnemy::DIR_RIGHT : BasicEnemy::DIR_LEFT;

        double lastX = wolf->x, lastY = wolf->y;
        double camX = std::clamp(s.heroX < 0 ? wolf->x : (hero->x + wolf->x) / 2, s.left + 360, s.right - 360);
        bool left = false, right = false, up = false;
        auto hold = [&](int32_t code, bool& held, bool want) {
            if (held == want) return;
            if (want)
                rig.keys.keyDown(code);
            else
                rig.keys.keyUp(code);
            held = want;
        };
        if (log) std::fprintf(log, "--- %s\n", s.name.c_str());
        for (int f = 1; f <= s.frames; ++f) {
            if (f == 35 && s.wake) world.objects->callAction("wolfBoss1"); // the scene's call wakes it
            const bool alive = wolf->exists && !wolf->dead;
            if (alive) lastX = wolf->x, lastY = wolf->y;
            if (s.scripted) {
                const double gap = lastX - hero->x; // > 0: the wolf is to the right
                const bool wallBehind = gap > 0 ? hero->x - s.left < CORNER : s.right - hero->x < CORNER;
                const bool near = alive && f > 35 && std::abs(gap) < CLOSE;
                hold(keyLeft, left, near && (gap > 0) != wallBehind);
                hold(keyRight, right, near && (gap < 0) != wallBehind);
                hold(keyJump, up, near && wallBehind);
                if (alive && f > 35)
                    rig.mouse.buttonDown();
                else
                    rig.mouse.buttonUp();
            } else {
                hero->health = hero->totalHealth;
                hero->armor = hero->totalArmor;
            }
            // The camera follows the middle of the fight, within the arena; the quake shakes it.
            const double want =
                std::clamp(s.heroX < 0 ? lastX : (hero->x + lastX) / 2, s.left + 360, s.right - 360);
            camX += (want - camX) * 0.1;
            const double sx = -(camX - 400);
            rig.processor.update();
            rig.keys.update();
            rig.mouse.update(int32_t(lastX + sx), int32_t(lastY - 30), sx, 0);
            world.update();
            const bool shaking = world.earthquake->isStarted();
            const VorVector& shake = world.earthquake->offset();
            VorG::scroll.setPoint(sx + (shaking ? shake.x : 0), shaking ? shake.y : 0);
            rig.plainBackdrop(TOP + VorG::scroll.y);
            world.render();
            VorG::physics->update();

            if (deathFrame < 0 && !wolf->exists) deathFrame = f;
            if (hero->dead) lost = true;
            if (f % s.every == 0) {
                if (s.scripted) rig.saveFrame(out, s.name, f);
                if (log)
                    std::fprintf(log,
                                 "frame %4d  wolf %s x %6.1f health %5.2f %-6s frame %2d  hero x %6.1f health %.2f "
                                 "armour %.2f%s\n",
                                 f, wolf->exists ? "alive" : "gone ", lastX, wolf->exists ? wolf->health : 0.0,
                                 wolf->exists ? scheduleOf(*wolf) : "-", int(wolf->currentFrame), hero->x,
                                 hero->health, hero->armor, shaking ? "  shake" : "");
            }
            if (f % s.cellEvery == 0) sheet.take(rig.screen, 400, 470, 250);
            if (lost || (deathFrame > 0 && f > deathFrame + 90)) break;
        }
        hold(keyLeft, left, false);
        hold(keyRight, right, false);
        hold(keyJump, up, false);
        rig.mouse.buttonUp();
        world.level = nullptr;
    }
    sheet.save(out + "/" + s.name + ".png");
    return deathFrame > 0 && !lost;
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/wolfshot";
    const int every = argc > 2 ? std::max(1, std::atoi(argv[2])) : 6;
    const double seconds = argc > 3 ? std::max(1.0, std::atof(argv[3])) : 90;
    const double width = argc > 4 ? std::max(1200.0, std::atof(argv[4])) : 3000;
    std::filesystem::create_directories(out);

    ShotRig rig;
    G::greenBlood = false;
    rig.useControls();
    GameGui gui;
    G::gameGui = &gui;
    rig.renderAllClips();
    rig.renderClips({Art::WOLF_BOSS_ATTACK, Art::WOLF_BOSS_FIRE, Art::WOLF_BOSS_JUMP, Art::WOLF_BOSS_STAND,
                     Art::WOLF_BOSS_WALK, Art::WOLF_BOSS_PARTS});
    rig.addModels({ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_RAGDOLL,
                   ModelCollection::ENEMY_WOLF_BOSS_BODY, ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL});
    FILE* log = std::fopen((out + "/frames.txt").c_str(), "w");

    play(rig, out, {"pace", 0, 1400, -1, 700, false, false, 35 * 10, every, 10}, log);
    play(rig, out, {"sweep", 0, 800, 560, 300, true, false, 35 * 3, 2, 3}, log);
    const int limit = int(seconds * 35);
    const bool won = play(rig, out, {"fight", 0, width, 1000, 400, true, true, limit, every, every * 4}, log);

    if (log) std::fclose(log);
    G::gameGui = nullptr;
    std::printf("%s; wrote pace.png, sweep.png, fight.png, fight_NNN.png and frames.txt to %s\n",
                won ? "the hero won the fight" : "the hero did not win the fight", out.c_str());
    return won ? 0 : 1;
}
