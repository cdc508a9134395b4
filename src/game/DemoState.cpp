/*
 * Runs a demo scene in two phases, split by _ready. First the clips go to the animation cache
 * while render draws a progress bar; when the cache reports its finish, buildScene makes the
 * sounds, the physics world, the ground, the walkers and the first crates. From then on update
 * drops crates and ends those that expire or fall, and burst turns an expired crate into a blast
 * that pushes its neighbours. Positions are in world pixels, and VorG::scroll is added to them for
 * drawing.
 */
#include "game/DemoState.h"

#include "game/DemoBlast.h"
#include "game/DemoCrate.h"
#include "game/DemoWalker.h"
#include "runtime/Bitmap.h"
#include "runtime/Synth.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/utils/VorKeyboard.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// The clips of the demo, by the keys the demo's objects ask for.
const char* const CLIPS[][2] = {
    {"demo_crate_small", "BoxSmall_mc"},
    {"demo_crate_big", "BoxBig_mc"},
    {"demo_zombie_walk", "ZombieBlueWalk_mc"},
    {"demo_hero_legs", "PlayerLegsRunGray_mc"},
    {"demo_hero_body", "PlayerBodyRunGray_mc"},
    {"demo_hero_head", "PlayerHeadGray_mc"},
    {"demo_blast", "EffectExplosionBasic_mc"},
};
constexpr double BURST_RADIUS = 140; // pixels
constexpr double BURST_SPEED = 520;  // pixels per second at the blast's centre

// Registered as demo_thud, the name DemoCrate::update plays on a hard landing.
rt::Sound thud() {
    rt::SynthRecipe r;
    r.wave = rt::SynthRecipe::Wave::Noise;
    r.duration = 0.16;
    r.frequency = 900;
    r.frequencyEnd = 120;
    r.attack = 0.002;
    r.decay = 0.05;
    r.sustain = 0.3;
    r.release = 0.08;
    r.lowPass = 700;
    r.volume = 0.6;
    return rt::Synth::render(r);
}

rt::Sound boom() {
    rt::SynthRecipe r;
    r.wave = rt::SynthRecipe::Wave::Noise;
    r.duration = 0.7;
    r.frequency = 500;
    r.frequencyEnd = 40;
    r.noise = 0.4;
    r.attack = 0.004;
    r.decay = 0.2;
    r.sustain = 0.4;
    r.release = 0.4;
    r.lowPass = 900;
    r.volume = 0.8;
    r.seed = 7;
    return rt::Synth::render(r);
}
} // namespace

DemoState::DemoState() = default;

DemoState::~DemoState() {
    // The listeners capture this, so they must leave the cache before the state is gone.
    if (VorG::animationCache) {
        VorG::animationCache->eventProcess.removeListener(_onProcess);
        VorG::animationCache->eventFinish.removeListener(_onFinish);
    }
    // The bodies go before their world.
    _crates.free();
    _ground.reset();
    // The global pointer is cleared only if it still names this state's world; another world set
    // since then stays in place.
    if (VorG::physics == _physics.get()) VorG::physics = nullptr;
}

void DemoState::create() {
    VorAnimCache* cache = VorG::animationCache;
    if (!cache) return;
    _onProcess = cache->eventProcess.addListener([this](const VorEvent::Args& a) {
        if (!a.empty()) _progress = a[0].number();
    });
    _onFinish = cache->eventFinish.addListener([this](const VorEvent::Args&) {
        _progress = 100;
        buildScene();
    });
    // Both listeners are in place before the clips are queued and the cache started, so no
    // progress or finish event is missed.
    for (const auto& clip : CLIPS)
        cache->addClip(clip[0], clip[1]);
    cache->start();
}

void DemoState::buildScene() {
    // A repeated finish event must not build a second world and a second set of walkers.
    if (_ready) return;
    _ready = true;
    if (VorG::sound) {
        VorG::sound->addSound("demo_thud", thud());
        VorG::sound->addSound("demo_boom", boom());
    }

    _physics = std::make_unique<VorPhysicsManager>();
    _physics->setBounds(-1000, -1500, 1800, 1200);
    _physics->create();
    _physics->pause = false;
    VorG::physics = _physics.get();

    // A static strip under the whole walk, drawn by preProcess.
    _ground = std::make_unique<VorBody>();
    auto strip = std::make_shared<VorShape>();
    strip->setWidth(DEMO_WALK_RIGHT - DEMO_WALK_LEFT + 400);
    strip->setHeight(200);
    strip->setFriction(0.8);
    _ground->setShapes({strip});
    _ground->setCanMove(false);
    _ground->x = (DEMO_WALK_LEFT + DEMO_WALK_RIGHT) / 2;
    // The strip is placed by its centre: 200 high and 100 below GROUND_TOP, its upper edge lies
    // exactly at GROUND_TOP, where the walkers start. The extra 400 of width gives 200 beyond each
    // end of the walk, as preProcess paints it.
    _ground->y = GROUND_TOP + 100;
    _ground->create();

    _zombie = _walkers.add(std::make_unique<DemoZombie>());
    _zombie->start(620, GROUND_TOP);
    _hero = _walkers.add(std::make_unique<DemoHero>());
    _hero->start(120, GROUND_TOP);

    // The first crates come down one above the other, so they have stacked within a few seconds.
    for (int i = 0; i < 6; ++i)
        dropCrate(VorMath::randomRangeNumber(330, 470), 300 - 90.0 * i);

    // The walkers pass in front of the crates, the blasts in front of both.
    defGroup.add(&_crates);
    defGroup.add(&_walkers);
    defGroup.add(&_blasts);
}

DemoCrate* DemoState::dropCrate(double x, double y) {
    if (!_ready) return nullptr;
    auto* crate = _crates.recycle<DemoCrate>();
    const bool big = VorMath::randomRangeInt(0, 2) == 0;
    // The life is counted in updates, since DemoCrate::update takes one off each time: 280 to 560
    // of them.
    crate->spawn(x, y, VorMath::randomRangeNumber(-45, 45), big ? "demo_crate_big" : "demo_crate_small",
                 big ? DemoCrate::BIG : DemoCrate::SMALL, VorMath::randomRangeInt(35 * 8, 35 * 16));
    crate->setAngularVelocity(VorMath::randomRangeNumber(-2, 2));
    ++_dropped;
    return crate;
}

void DemoState::burst(DemoCrate* crate) {
    // The centre is copied first, because the crate is killed before the blast and the pushes are
    // worked out from it.
    const double bx = crate->x, by = crate->y;
    crate->kill();
    _blasts.recycle<DemoBlast>()->start(bx, by);
    ++_bursts;
    if (VorG::sound) VorG::sound->play("demo_boom", crate, false, 1, 2);
    for (VorObject* m : _crates.members) {
        auto* other = static_cast<DemoCrate*>(m);
        if (!other || !other->exists) continue;
        const double dx = other->x - bx, dy = other->y - by, d = std::hypot(dx, dy);
        if (d >= BURST_RADIUS) continue;
        // The push fades evenly to nothing at the radius: at 70 of 140 pixels it is 520 * 0.5 =
        // 260. For a crate level with the centre and to its right, the direction is (1, -0.3),
        // which adds 260 to the right and 78 upward to the speed it already has.
        const double push = BURST_SPEED * (1 - d / BURST_RADIUS);
        VorPoint v = other->getVelocity();
        // Always up and away, also for a crate straight above or at the centre.
        const double ux = d > 1 ? dx / d : 0, uy = d > 1 ? std::min(dy / d, -0.3) : -1;
        other->setVelocity(VorPoint(v.x + ux * push, v.y + uy * push));
        other->setAngularVelocity(VorMath::randomRangeNumber(-6, 6));
        other->wakeUp();
    }
}

void DemoState::update() {
    if (VorKeyboard* keys = VorG::keys) {
        if (keys->isDown("LEFT")) VorG::scroll.x += SCROLL_SPEED;
        if (keys->isDown("RIGHT")) VorG::scroll.x -= SCROLL_SPEED;
        if (keys->isDown("UP")) VorG::scroll.y += SCROLL_SPEED;
        if (keys->isDown("DOWN")) VorG::scroll.y -= SCROLL_SPEED;
        VorG::scroll.x = std::clamp(VorG::scroll.x, -500.0, 500.0);
        VorG::scroll.y = std::clamp(VorG::scroll.y, 0.0, 400.0);
        // World position is screen position minus scroll, so the crate appears near the middle of
        // the view, 40 pixels above its top edge. With widthHalf 400 and scroll.x 100, it drops
        // around x = 300. MAX_CRATES does not limit these drops, only the timed ones below.
        if (_ready && keys->isPressed("SPACEBAR"))
            dropCrate(double(VorG::widthHalf) - VorG::scroll.x + VorMath::randomRangeNumber(-80, 80),
                      -VorG::scroll.y - 40);
    }
    if (!_ready) return;
    ++_frame;
    if (_frame % SPAWN_EVERY == 0 && _crates.numLiving() < MAX_CRATES)
        dropCrate(VorMath::randomRangeNumber(250, 550), -60);
    VorState::update();
    // Checked after the base update, so a crate whose life ends in this frame bursts in it. The
    // burst takes its blast from _blasts, so nothing is added to _crates during the loop.
    for (VorObject* m : _crates.members) {
        auto* crate = static_cast<DemoCrate*>(m);
        if (!crate || !crate->exists) continue;
        if (crate->expired())
            burst(crate);
        else if (crate->y > GROUND_TOP + 600)
            crate->kill(); // fell off the end of the ground
    }
}

void DemoState::preProcess() {
    rt::Bitmap* buffer = VorG::buffer;
    if (!buffer) return;
    // Filled before the _ready check, so the progress bar also gets a fresh background.
    buffer->fill(rt::premultiply(BACKGROUND));
    if (!_ready) return;
    // Floor keeps the edge moving evenly across zero: -0.5 becomes -1, where a plain cast would
    // give 0.
    const int left = int(std::floor(DEMO_WALK_LEFT - 200 + VorG::scroll.x));
    const int top = int(std::floor(GROUND_TOP + VorG::scroll.y));
    const int w = int(DEMO_WALK_RIGHT - DEMO_WALK_LEFT + 400);
    buffer->fillRect({left, top, w, int(VorG::height)}, rt::premultiply(GROUND));
    buffer->fillRect({left, top, w, 3}, rt::premultiply(0xFF6B5841));
}

void DemoState::render() {
    if (_ready) {
        VorState::render();
        return;
    }
    rt::Bitmap* buffer = VorG::buffer;
    if (!buffer) return;
    // The cache's progress: a frame and its fill in the middle of the screen.
    const int w = 300, h = 14;
    const int x = int(VorG::widthHalf) - w / 2, y = int(VorG::heightHalf) - h / 2;
    buffer->fillRect({x - 2, y - 2, w + 4, h + 4}, rt::premultiply(0xFFB0B8C0));
    buffer->fillRect({x, y, w, h}, rt::premultiply(BACKGROUND));
    // _progress is a percentage: at 50 the fill is 150 of the 300 pixels.
    buffer->fillRect({x, y, int(w * _progress / 100), h}, rt::premultiply(0xFFE8A33C));
}

void DemoState::free() {
    // The base lets go first, as defGroup holds pointers to the three groups freed below. The
    // ground and the physics world stay until the destructor, which frees the crates again before
    // dropping them.
    VorState::free();
    _crates.free();
    _blasts.free();
    _walkers.free();
}
