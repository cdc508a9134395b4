// A headless scene for looking at world objects: a stack of crates and planks on the ground
// shot apart by a gun at the left, with its muzzle fire and cartridge cases, the impact
// splashes, sparks and flashes, and the debris falling apart. Writes every few frames of
// the screen buffer to PNG files.
//
//   crateshot [out-dir] [frames] [every]     (defaults: /tmp/crateshot 120 6)
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectBulletCase.h"
#include "game/effects/EffectShot.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Ground.h"
#include "game/objects/Wood.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "/tmp/crateshot";
    int frames = argc > 2 ? std::atoi(argv[2]) : 120;
    int every = argc > 3 ? std::max(1, std::atoi(argv[3])) : 6;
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

    // The clips of this scene only, rendered now.
    VorAnimCache cache;
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    for (const auto& key : {Art::BOX_BIG, Art::BOX_SMALL, Art::WOOD, Art::BOX_BIG_PARTS, Art::BOX_SMALL_PARTS,
                            Art::WOOD_PARTS, Art::BULLET})
        cache.cacheAnim(key);
    // Every effect class names all its kinds: render the keys their constructors ask for.
    for (const char* key :
         {Art::EFFECT_EXPLOSION_BASIC, Art::EFFECT_EXPLOSION, Art::EFFECT_BLOW, Art::EFFECT_ELECTRO_SHOCK,
          Art::EFFECT_FALLING_DUST, Art::EFFECT_EXPLOSION_ROCK, Art::EFFECT_EXPLOSION_BOMB,
          Art::EFFECT_EXPLOSION_HEADSHOT1, Art::EFFECT_EXPLOSION_HEADSHOT1_GREEN, Art::EFFECT_EXPLOSION_HEADSHOT2,
          Art::EFFECT_EXPLOSION_JOINT, Art::EFFECT_EXPLOSION_TOXIC, Art::EFFECT_EXPLOSION_TOXIC_SMALL,
          Art::EFFECT_EXPLOSION_BLOOD_SMALL, Art::EFFECT_EXPLOSION_FLARE, Art::EFFECT_EXPLOSION_MINI,
          Art::EFFECT_HEALING, Art::EFFECT_TRUCK_SMOKE, Art::EFFECT_TROLLEY_SMOKE, Art::EFFECT_SMOKE_BIG_WHITE,
          Art::EFFECT_SMOKE_BIG_GRAY, Art::EFFECT_SMOKE_WHITE, Art::EFFECT_SMOKE_GRAY, Art::EFFECT_SMALL_FIRE,
          Art::EFFECT_SMALL_SMOKE, Art::EFFECT_SMALL_DUST, Art::EFFECT_BIG_FIRE, Art::EFFECT_BIG_SMOKE,
          Art::EFFECT_BIG_DUST, Art::EFFECT_TINY_FIRE, Art::EFFECT_TINY_DUST, Art::EFFECT_DUST_ROCK, Art::EFFECT_DUST1,
          Art::EFFECT_DUST2, Art::EFFECT_DUST_SMALL1, Art::EFFECT_DUST_SMALL2, Art::EFFECT_DUST_SMALL3,
          Art::EFFECT_BACK_SMOKE, Art::PARTICLE_LEAF, Art::PARTICLE_SPARK_ORANGE, Art::PARTICLE_SPARK_YELLOW,
          Art::PARTICLE_SPARK_BLUE, Art::PARTICLE_SPARK_PINK, Art::PARTICLE_SPARK_GREEN, Art::PARTICLE_BLOOD,
          Art::PARTICLE_TOXIC_BLOOD, Art::PARTICLE_TOXIC_BLOB, Art::PARTICLE_HEALING, Art::PARTICLE_GOLD,
          Art::PARTICLE_ROCKET_SMOKE, Art::PARTICLE_FLARE_BLOB, Art::EFFECT_FIREBALL_SMOKE, Art::PARTICLE_BUBBLE_GREEN,
          Art::FLASH_YELLOW, Art::FLASH_BLUE, Art::FLASH_GREEN, Art::FLASH_RED, Art::FLASH_PURPLE,
          Art::EFFECT_SHOT_PISTOL, Art::EFFECT_SHOT_SHOTGUN, Art::EFFECT_SHOT_TOXIC, Art::EFFECT_SHOT_ROBOT,
          Art::EFFECT_SHOT_AK47, Art::EFFECT_SHOT_MAGNUM_357, Art::EFFECT_SHOT_MGL, Art::EFFECT_HIT_TO_GROUND,
          Art::EFFECT_HIT_TO_WOOD, Art::EFFECT_HIT_TO_ENEMY, Art::EFFECT_HIT_TO_TOXIC_ENEMY, Art::EFFECT_HIT_TO_MEAT,
          Art::EFFECT_HIT_TO_METAL, Art::EFFECT_HIT_TO_TOXIC, Art::BULLET_CASE_BASIC, Art::BULLET_CASE_SHOTGUN,
          Art::BULLET_CASE_AK47})
        cache.cacheAnim(key);

    ModelCollection models;
    for (const char* key :
         {ModelCollection::BOX_BIG_RAGDOLL, ModelCollection::BOX_SMALL_RAGDOLL, ModelCollection::WOOD_RAGDOLL})
        models.add(key, key);
    G::models = &models;

    {
        Universe world;
        world.create();
        G::universe = &world;

        const double groundTop = 520;
        Ground::make(Ground::RECT, 400, groundTop + 40, 1600, 80);
        // A stack: three big crates, two small ones and a plank on top, a big crate beside.
        for (int i = 0; i < 3; ++i)
            BoxBig::make(470 + i * 40, groundTop - 20);
        BoxSmall::make(490, groundTop - 40 - 14);
        BoxSmall::make(530, groundTop - 40 - 14);
        Wood::make(Wood::WOOD1, 510, groundTop - 40 - 28 - 10);
        BoxBig::make(650, groundTop - 20);
        world.start();

        const double gunX = 200, gunY = groundTop - 22;
        int shot = 0;
        for (int f = 1; f <= frames; ++f) {
            // A burst every 8 frames after the stack has settled, aimed a little higher each time.
            if (f > 20 && f % 8 == 0 && shot < 9) {
                double angle = -2.0 - 2.0 * (shot % 4);
                BasicBullet::make(BasicBullet::AK47, gunX + 20, gunY, angle, 1, 40)->setDamage(0.6)->byPlayer = true;
                EffectShot::make(EffectShot::SHOT_AK47, gunX + 18, gunY, angle, 1);
                EffectBulletCase::make(BasicBullet::AK47, gunX, gunY - 4, 1);
                ++shot;
            }
            processor.update();
            world.update();
            VorG::scroll.setPoint(0, 0);
            screen.fill(0xFF2B3440);
            screen.fillRect({0, int(groundTop), 800, 600 - int(groundTop)}, 0xFF4A4036);
            screen.fillRect({int(gunX) - 14, int(gunY) - 5, 34, 10}, 0xFF202020);
            world.render();
            VorG::physics->update();
            if (f % every == 0) {
                char name[64];
                std::snprintf(name, sizeof name, "/frame_%03d.png", f);
                screen.savePng(out + name);
            }
        }
        G::universe = nullptr;
    }
    G::models = nullptr;
    VorG::animationCache = nullptr;
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
