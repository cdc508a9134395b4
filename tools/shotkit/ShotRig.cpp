/*
 * Wires the framework's globals to the rig's own members, so the rig must outlive whatever uses
 * them. Clips and models are prepared first; then step() advances a world and draws it into the
 * screen buffer, which saveFrame() writes out. Controls stay unset unless useControls() is called.
 */
#include "shotkit/ShotRig.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/objects/Ground.h"
#include "runtime/FrameCache.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cstdio>
#include <cstdlib>

ShotRig::ShotRig() {
    const char* env = std::getenv("HALDRUN2_ASSETS");
    rt::setAssetsDir(env ? env : HALDRUN2_SOURCE_ASSETS);
    VorG::typeManager = &types;
    VorG::processor = &processor;
    VorG::keys = &keys;
    VorG::mouse = &mouse;
    VorG::buffer = &screen;
    VorG::width = WIDTH, VorG::height = HEIGHT, VorG::widthHalf = WIDTH / 2, VorG::heightHalf = HEIGHT / 2;
    VorG::elapsed = 1.0 / 35 * 0.5;
    Flag::registerTypes(types);
    G::smoothing = true;
    // The cache has to be in place before Art sets up the clips.
    VorG::animationCache = &cache;
    Art::initAnimationCache();
    G::models = &models;
}

ShotRig::~ShotRig() {
    G::models = nullptr;
    // Controls that someone else has installed since are left alone.
    if (G::controls == &controls) G::controls = nullptr;
    VorG::animationCache = nullptr;
}

void ShotRig::useControls() {
    controls.resetByDefaults();
    G::controls = &controls;
}

void ShotRig::renderAllClips() {
    // The folder is set before start(), so that the run already uses it.
    cache.frameCacheFolder = rt::FrameCache::userFolder();
    cache.start();
}

void ShotRig::renderClips(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        cache.cacheAnim(key);
}

void ShotRig::renderClips(const std::vector<const char*>& keys) {
    for (const char* key : keys)
        cache.cacheAnim(key);
}

void ShotRig::addModels(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        models.add(key, key);
}

void ShotRig::ground(double top, double depth) {
    // The position given is the centre: top 500 and depth 100 put it at y 550. A width of 1600
    // around x 400 covers -400 to 1200.
    Ground::make(Ground::RECT, 400, top + depth / 2, 1600, depth);
}

void ShotRig::plainBackdrop(double floorTop, uint32_t wall) {
    screen.fill(wall);
    screen.fillRect({0, int(floorTop), WIDTH, HEIGHT - int(floorTop)}, FLOOR);
}

void ShotRig::step(Universe& world, const std::function<void()>& backdrop,
                   const std::function<void()>& input) {
    processor.update();
    if (input) input();
    world.update();
    // Scroll is zeroed after the update, so whatever the update did to it cannot shift the
    // picture. The backdrop comes before the render because it would otherwise paint over the
    // world.
    VorG::scroll.setPoint(0, 0);
    backdrop();
    world.render();
    VorG::physics->update();
}

bool ShotRig::saveFrame(const std::string& dir, const std::string& name, int frame) const {
    char file[128];
    // Frame 7 of "fire" becomes "/fire_007.png"; the slash joins it to dir.
    std::snprintf(file, sizeof file, "/%s_%03d.png", name.c_str(), frame);
    return screen.savePng(dir + file);
}
