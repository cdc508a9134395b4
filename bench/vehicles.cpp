// The truck on its soft tyres driven over rough ground beside the crate scene, in one run:
// first 100 big crates broken into 500 jointed boards that settle on the ground (the heavy
// scene of world objects), then, after a level's clearing, the truck driven right over a row
// of bumps. Each frame's world update, physics step and drawing are timed apart; the truck's
// step is also given as a share of the crates' step of the same run. Then one tyre's fan drawn
// by the canvas beside the same fan filled through cairo, a fill for each triangle, as the
// canvas drew it before (fan_per_cairo is the ratio of the two, in one run).
#include "game/controllers/BodyController.h"
#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/BasicBullet.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxBigPart.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/ZombiePart.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/Truck.h"
#include "game/objects/Ground.h"
#include "runtime/Bitmap.h"
#include "runtime/Paths.h"
#include "runtime/TriangleCanvas.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The clock's ticks become a fraction of a millisecond held in a double, so a phase far shorter
// than 1 ms still adds to the sums in run().
double ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A complete headless game world. The parts that the globals point to are declared ahead of the
// world, and the destructor ends the world while those parts are still alive. Building it also
// plays the crate scene up to the moment after the breaking.
struct Scene {
    VorTypeManager types;
    VorProcessor processor;
    VorKeyboard keys;
    VorMouse mouse;
    rt::Bitmap screen{800, 600, 0xFF000000};
    VorAnimCache cache;
    ModelCollection models;
    std::unique_ptr<Universe> world;
    // Plain pointers, used while the constructor shoots the crates and breakAll() breaks them.
    // Later counts go through the world's object group instead.
    std::vector<BoxBig*> crates;
    double breakMs = 0;

    // The order matters: first the globals, then art and models, then the world, then its objects.
    // Ground::make and the other factories are handed no world, so G::universe is set before the
    // first of them runs.
    Scene() {
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::keys = &keys;
        VorG::mouse = &mouse;
        VorG::buffer = &screen;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        // Half of a 1/35 s frame, about 0.0143 s.
        VorG::elapsed = 1.0 / 35 * 0.5;
        Flag::registerTypes(types);
        G::smoothing = false; // nearest sampling, as the quality option's default
        VorG::animationCache = &cache;
        Art::initAnimationCache();
        for (const char* key : {Art::BOX_BIG, Art::BOX_BIG_PARTS, Art::BULLET, Art::TRUCK_FRONT, Art::TRUCK_BACK,
                                Art::TRUCK_LIGHT_BACK, Art::MARKER_ENTER})
            cache.cacheAnim(key);
        for (const char* key :
             {Art::ZOMBIE_BLUE_STAND, Art::ZOMBIE_BLUE_WALK, Art::ZOMBIE_BLUE_ATTACK, Art::ZOMBIE_GREEN_STAND,
              Art::ZOMBIE_GREEN_WALK, Art::ZOMBIE_GREEN_ATTACK, Art::ZOMBIE_ORANGE_STAND, Art::ZOMBIE_ORANGE_WALK,
              Art::ZOMBIE_ORANGE_ATTACK, Art::ZOMBIE_ARMOR_BLUE_STAND, Art::ZOMBIE_ARMOR_BLUE_WALK,
              Art::ZOMBIE_ARMOR_BLUE_ATTACK, Art::ZOMBIE_ARMOR_GREEN_STAND, Art::ZOMBIE_ARMOR_GREEN_WALK,
              Art::ZOMBIE_ARMOR_GREEN_ATTACK, Art::ZOMBIE_ARMOR_ORANGE_STAND, Art::ZOMBIE_ARMOR_ORANGE_WALK,
              Art::ZOMBIE_ARMOR_ORANGE_ATTACK, Art::ZOMBIE_PARTS, Art::HULK_GREEN_STAND, Art::HULK_GREEN_WALK,
              Art::HULK_GREEN_ATTACK_FRONT, Art::SKELETON_BASIC_STAND, Art::SKELETON_BASIC_WALK,
              Art::SKELETON_BASIC_ATTACK, Art::SKELETON_SHEILD_STAND, Art::SKELETON_SHEILD_WALK,
              Art::SKELETON_SHEILD_ATTACK, Art::SKELETON_HELMET_STAND, Art::SKELETON_HELMET_WALK,
              Art::SKELETON_HELMET_ATTACK, Art::SKELETON_ARMOR_STAND, Art::SKELETON_ARMOR_WALK,
              Art::SKELETON_ARMOR_ATTACK, Art::ZOMBIE_BOMB_BLUE_STAND, Art::ZOMBIE_BOMB_BLUE_WALK,
              Art::ZOMBIE_BOMB_GREEN_STAND, Art::ZOMBIE_BOMB_GREEN_WALK, Art::ZOMBIE_BOMB_ORANGE_STAND,
              Art::ZOMBIE_BOMB_ORANGE_WALK, Art::ZOMBIE_BOMB_PARTS, Art::ZOMBIE_BOMB, Art::HULK_PARTS,
              Art::SKELETON_PARTS, Art::ZOMBIE_PARTICLE})
            cache.cacheAnim(key);
        // Every effect class names all its kinds.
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
        for (const char* key : {ModelCollection::BOX_BIG_RAGDOLL, ModelCollection::ENEMY_ZOMBIE_BODY,
                                ModelCollection::ENEMY_ZOMBIE_RAGDOLL, ModelCollection::ENEMY_HULK_BODY,
                                ModelCollection::ENEMY_SKELETON_BODY, ModelCollection::ENEMY_ZOMBIE_BOMB_BODY,
                                ModelCollection::ENEMY_HULK_RAGDOLL, ModelCollection::ENEMY_SKELETON_RAGDOLL,
                                ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL, ModelCollection::TRUCK_BODY})
            models.add(key, key);
        G::models = &models;
        world = std::make_unique<Universe>();
        world->create();
        G::universe = world.get();
        // Rectangles are placed by their centre, so a height of 80 about y = 560 puts the surface
        // at y = 520.
        Ground::make(Ground::RECT, 400, 560, 2000, 80);
        // Ten rows of ten crates, 40 px apart across and 39 px apart upwards: x runs from 220 to
        // 580 and y from 500 for the bottom row to 149 for the top one.
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                crates.push_back(BoxBig::make(220 + col * 40, 500 - row * 39));
        world->start();
        // Forty full frames let the stack come to rest before it is shot.
        for (int i = 0; i < 40; ++i)
            frame();
        // Every crate takes a deadly bullet; all break in the next world update.
        BasicBullet* b = BasicBullet::make(BasicBullet::PISTOL, 0, -2000, 0, 1, 40)->setDamage(1);
        // One bullet serves all the crates. It is made at (0, -2000), far from the stack, and the
        // hits are given by direct calls at a point 19 px left of each crate's centre, so it must
        // not be killed before the loop ends.
        for (BoxBig* c : crates)
            c->bulletCollision(b, VorPoint(c->x - 19, c->y));
        b->kill();
        // The time covers the breaking, one world update and one drawing. The physics step that
        // follows is left out of it.
        auto t0 = Clock::now();
        breakAll();
        breakMs = ms(t0, Clock::now());
        VorG::physics->update();
    }
    // The world goes first, while the models, the cache and the screen are still reachable through
    // the globals. Those pointers are then cleared, before the members they point to are
    // destroyed.
    ~Scene() {
        world.reset();
        G::universe = nullptr;
        G::models = nullptr;
        VorG::animationCache = nullptr;
        VorG::buffer = nullptr;
    }
    // One world update in which the crates break, with the registry emptied after each.
    void breakAll() {
        for (BoxBig* c : crates) {
            c->update();
            world->bodies->clear();
        }
        // The boards made by the crates' updates are marked before the world's own update gets to
        // see them. An empty slot does no harm here, since dynamic_cast of a null pointer gives
        // null.
        for (VorObject* o : world->objectsGroup.members)
            if (auto* p = dynamic_cast<BoxBigPart*>(o)) p->autoKill = false;
        world->update();
        screen.fill(0xFF2B3440);
        world->render();
    }
    // One untimed frame, used for settling. The physics step comes after the drawing here, while
    // run() steps before it draws.
    void frame() {
        processor.update();
        world->update();
        screen.fill(0xFF2B3440);
        world->render();
        VorG::physics->update();
    }
    // The crates' world cleared as a level load clears it; a floor with a bump every 160 px
    // (30 to 60 px high) and the truck on it, driven right.
    void makeTruck() {
        world->clear();
        world->reset(0, 0);
        // The floor reaches from x = -1000 to 7000 with its surface at y = 520. The last bump
        // stands at 700 + 39 * 160 = 6940, still on it.
        Ground::make(Ground::RECT, 3000, 560, 8000, 80);
        for (int i = 0; i < 40; ++i) {
            // Steps of 37 modulo 31 scatter the heights over 30 to 60 without a random source, so
            // every run has the same ground: i = 0 gives 30, i = 1 gives 36 and i = 5 gives 60.
            const double h = 30 + (i * 37) % 31;
            // A centre at 520 - h / 2 rests the lower edge on the floor's surface. The last
            // argument alternates between -12 and 12.
            Ground::make(Ground::RECT, 700 + i * 160, 520 - h / 2, 60, h, i % 2 ? 12 : -12);
        }
        // The truck starts 400 px before the first bump and 120 px above the floor, and gets 20
        // frames to come down before it is told to drive.
        truck = Truck::make(300, 400);
        for (int i = 0; i < 20; ++i)
            frame();
        truck->isUp = true;
    }
    // Null until makeTruck() has run, which is how the truck's benchmark knows whether the ground
    // must still be built.
    Truck* truck = nullptr;

    int pieces() const {
        // Each test counts as 0 or 1. The null check stands first because the group may hold empty
        // slots.
        int n = 0;
        for (VorObject* o : world->objectsGroup.members)
            n += o && o->exists && o->tag == int32_t(Kind::BOX_BIG_PART);
        return n;
    }
};

// Built on the first call, and shared by both world benchmarks. Callers fetch it ahead of their
// timed loop, so the loading and the breaking stay out of the measurements.
Scene& scene() {
    static Scene s;
    return s;
}

// Milliseconds for each phase: sums while run() is looping, averages per frame once it returns.
struct Times {
    double update = 0, step = 0, draw = 0;
};
// Keeps the crates' averages for the truck's benchmark. The step stays 0 if the crates have not
// been run, and the ratio is then reported as 0.
Times& cratesTimes() {
    static Times t;
    return t;
}

// Four clock readings cut each frame into three adjoining phases, so no work falls between them.
// The processor's update counts as world update, and clearing the screen counts as drawing. A null
// drive means that there is no truck to steer.
Times run(benchmark::State& state, Scene& s, Truck* drive) {
    Times t;
    for (auto _ : state) {
        if (drive) drive->isUp = true; // nobody controls it: the world writes no flags
        auto t0 = Clock::now();
        s.processor.update();
        s.world->update();
        auto t1 = Clock::now();
        VorG::physics->update();
        auto t2 = Clock::now();
        s.screen.fill(0xFF2B3440);
        s.world->render();
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(s.screen.pixels());
        t.update += ms(t0, t1);
        t.step += ms(t1, t2);
        t.draw += ms(t2, t3);
    }
    const double n = double(state.iterations());
    t.update /= n, t.step /= n, t.draw /= n;
    state.counters["update_ms"] = t.update;
    state.counters["step_ms"] = t.step;
    state.counters["draw_ms"] = t.draw;
    state.counters["frame_ms"] = t.update + t.step + t.draw;
    return t;
}

// The crates settling: the reference scene.
void BM_CratesSettling(benchmark::State& state) {
    Scene& s = scene();
    cratesTimes() = run(state, s, nullptr);
    state.counters["pieces"] = s.pieces();
}
// A fixed count, because the cost changes as the pile comes to rest: every run then averages the
// same 150 frames of settling.
BENCHMARK(BM_CratesSettling)->Unit(benchmark::kMillisecond)->Iterations(150);

// The truck over the bumps, after the crates in the same run; step_per_crates is its physics
// step over the crates' step (the tyres may cost at most twice the crates).
void BM_TruckOverRoughGround(benchmark::State& state) {
    Scene& s = scene();
    // A repeated run keeps the ground and the truck, which goes on from where it stopped. The
    // start position is read after this, so the landing is not counted as distance.
    if (!s.truck) s.makeTruck();
    const double x0 = s.truck->x;
    const Times t = run(state, s, s.truck);
    state.counters["moved_px"] = s.truck->x - x0;
    state.counters["step_per_crates"] = cratesTimes().step > 0 ? t.step / cratesTimes().step : 0;
}
BENCHMARK(BM_TruckOverRoughGround)->Unit(benchmark::kMillisecond)->Iterations(300);

// A squashed tyre's fan: 24 triangles from the hub to the rim, 50 px out.
struct Fan {
    std::shared_ptr<const rt::Bitmap> texture = SoftWheel::texture();
    std::vector<rt::Point> vertices, uvs;
    std::vector<int> indices;
    Fan() {
        vertices.push_back({0, 0});
        uvs.push_back({0.5, 0.5});
        // The rim has 25 points, the last repeating the first through k % 24, so no index has to
        // wrap: the triangles run from (0, 1, 2) to (0, 24, 25), and vertex 25 lies on vertex 1.
        for (int k = 0; k <= 24; ++k) {
            const double a = 2 * M_PI * (k % 24) / 24;
            // y grows downwards, so a large sine is the bottom. Only k = 4 to 8 pass 0.8; the
            // lowest point, k = 6, is drawn in from 50 to 42 px, while k = 3 with a sine of 0.71
            // keeps the full 50.
            const double r = 50 - (std::sin(a) > 0.8 ? 8 * std::sin(a) : 0); // flattened at the bottom
            vertices.push_back({r * std::cos(a), r * std::sin(a)});
            // The texture is turned by half a turn, and its radius stays 0.5 where the rim is
            // flattened, so the picture is squeezed there and not cut off.
            uvs.push_back({0.5 + 0.5 * std::cos(M_PI + a), 0.5 + 0.5 * std::sin(M_PI + a)});
            if (k < 24) indices.insert(indices.end(), {0, k + 1, k + 2});
        }
    }
};

// The fan filled through cairo as the canvas did before: one textured fill for each triangle,
// each grown half a pixel about its centre against seams.
void cairoFan(const Fan& fan, rt::Bitmap& target) {
    // The surface wraps the bitmap's own pixels without a copy, so cairo draws straight into the
    // target. The stride assumes rows of four-byte pixels with no padding.
    cairo_surface_t* dst = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels()),
                                                               CAIRO_FORMAT_ARGB32, target.width(), target.height(),
                                                               target.width() * 4);
    cairo_t* cr = cairo_create(dst);
    const rt::Bitmap& tex = *fan.texture;
    // The hub goes to the middle of the target: (55, 55) for the 110 px bitmap, the same place the
    // canvas is given.
    const double tw = tex.width(), th = tex.height(), ox = target.width() / 2.0, oy = target.height() / 2.0;
    for (size_t i = 0; i + 2 < fan.indices.size(); i += 3) {
        rt::Point p[3], uv[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = {fan.vertices[size_t(fan.indices[i + size_t(k)])].x + ox,
                    fan.vertices[size_t(fan.indices[i + size_t(k)])].y + oy};
            uv[k] = fan.uvs[size_t(fan.indices[i + size_t(k)])];
        }
        const double u0 = uv[0].x * tw, v0 = uv[0].y * th;
        // Two edges of the triangle, in texels here and in target pixels below, fix the linear
        // part of the map from texture to target. It is solved by Cramer's rule, so det must not
        // be 0: the triangle needs some area in the texture.
        const double du1 = uv[1].x * tw - u0, dv1 = uv[1].y * th - v0, du2 = uv[2].x * tw - u0, dv2 = uv[2].y * th - v0;
        const double det = du1 * dv2 - du2 * dv1;
        const double dx1 = p[1].x - p[0].x, dy1 = p[1].y - p[0].y, dx2 = p[2].x - p[0].x, dy2 = p[2].y - p[0].y;
        // For the first triangle of the fan this gives a = -100 / tw, b = 0, c = 0 and d = -100 /
        // th: the whole texture spans 100 px and is turned by half a turn.
        const double a = (dx1 * dv2 - dx2 * dv1) / det, b = (dx2 * du1 - dx1 * du2) / det;
        const double c = (dy1 * dv2 - dy2 * dv1) / det, d = (dy2 * du1 - dy1 * du2) / det;
        cairo_matrix_t m;
        // cairo takes the coefficients column by column, hence a, c, b, d. The offset makes the
        // first corner's texel land exactly on p[0].
        cairo_matrix_init(&m, a, c, b, d, p[0].x - a * u0 - b * v0, p[0].y - c * u0 - d * v0);
        // A pattern's matrix leads from the drawing to the pattern, the opposite of the map just
        // built.
        cairo_matrix_invert(&m);
        // cairo asks for writable data, hence the cast. The surface serves only as a source, so
        // the shared texture is not changed.
        cairo_surface_t* src = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<rt::Pixel*>(tex.pixels())), CAIRO_FORMAT_ARGB32, tex.width(),
            tex.height(), tex.width() * 4);
        cairo_pattern_t* pat = cairo_pattern_create_for_surface(src);
        // The grown triangles reach slightly past the texture's edge at the rim. Repeating gives
        // them texels there, where the default would give transparent ones.
        cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pat, CAIRO_FILTER_BILINEAR);
        cairo_pattern_set_matrix(pat, &m);
        const double cx = (p[0].x + p[1].x + p[2].x) / 3, cy = (p[0].y + p[1].y + p[2].y) / 3;
        for (int k = 0; k < 3; ++k) {
            // Each corner moves half a pixel away from the centre, so one 10 px out goes to 10.5.
            // The matrix was made from the corners before growing, so the texture does not shift.
            const double ex = p[k].x - cx, ey = p[k].y - cy, len = std::hypot(ex, ey);
            const double px = p[k].x + ex / len * 0.5, py = p[k].y + ey / len * 0.5;
            if (k == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        cairo_close_path(cr);
        cairo_set_source(cr, pat);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, and the pattern one to its surface,
        // so both may be released here. The fill has also emptied the path for the next triangle.
        cairo_pattern_destroy(pat);
        cairo_surface_destroy(src);
    }
    cairo_destroy(cr);
    // Makes sure that all drawing has reached the target's pixels before the caller reads them.
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
}

// Hands the reference time to BM_TyreFan. It is 0 until the cairo benchmark has finished.
double& cairoFanMs() {
    static double ms = 0;
    return ms;
}

// One tyre's picture through cairo, a fill for each triangle (the reference).
void BM_TyreFanThroughCairo(benchmark::State& state) {
    Fan fan;
    // A fan of 50 px radius about the middle leaves 5 px free on every side, enough for the half
    // pixel of growth.
    rt::Bitmap out(110, 110, 0);
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The clearing is timed in both fan benchmarks, so it weighs on each side of the ratio
        // alike.
        out.fill(0);
        cairoFan(fan, out);
        total += ms(t0, Clock::now());
        benchmark::DoNotOptimize(out.pixels());
    }
    cairoFanMs() = total / double(state.iterations());
    state.counters["fan_ms"] = cairoFanMs();
}
BENCHMARK(BM_TyreFanThroughCairo)->Unit(benchmark::kMillisecond)->Iterations(500);

// The same picture by the canvas, as the tyre draws it every frame.
void BM_TyreFan(benchmark::State& state) {
    Fan fan;
    rt::Bitmap out(110, 110, 0);
    // One canvas serves all iterations, as a tyre would keep its own; clear() empties it at the
    // start of each round.
    rt::TriangleCanvas canvas;
    double total = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        canvas.clear();
        // Describing the fan and drawing it into the bitmap are both timed, since a tyre does both
        // every frame.
        canvas.beginTextureFill(fan.texture, true, true);
        canvas.drawTriangles(fan.vertices, fan.indices, fan.uvs);
        out.fill(0);
        canvas.drawInto(out, 55, 55);
        total += ms(t0, Clock::now());
        benchmark::DoNotOptimize(out.pixels());
    }
    const double t = total / double(state.iterations());
    state.counters["fan_ms"] = t;
    // Below 1 means that the canvas is faster than cairo. Without a reference time the counter is
    // 0, not a division by zero.
    state.counters["fan_per_cairo"] = cairoFanMs() > 0 ? t / cairoFanMs() : 0;
}
BENCHMARK(BM_TyreFan)->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace

// Benchmarks run in the order they are registered by default, and both ratios rely on it: the
// crates before the truck and cairo's fan before the canvas's.
BENCHMARK_MAIN();
