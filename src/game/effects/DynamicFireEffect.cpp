/*
 * Each update of a lit fire places the emitter, runs a flame timer and a smoke timer, and hands
 * the particles it makes to the world's sorted layer. Everything that differs between kinds comes
 * from the table row info() returns, so update() has one path for them all. make() reuses or
 * builds a fire and clears its settings, so an owner sets kind, target and life time after make(),
 * then lights it.
 */
#include "game/effects/DynamicFireEffect.h"

#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/effects/EffectFlash.h"
#include "vorrel/VorG.h"
#include "vorrel/VorGroup.h"
#include "vorrel/VorMath.h"
#include "vorrel/physics/VorBody.h"

#include <cmath>
#include <cstring>

// The rows are built once, on the first call, so the returned reference stays valid. A number that
// is neither TINY_FIRE nor BIG_FIRE gets the small row, whereas kindOf() turns an unknown word
// into the tiny fire.
const DynamicFireEffect::KindInfo& DynamicFireEffect::info(uint32_t k) {
    static const KindInfo tiny{EffectAnimParticle::TINY_FIRE, 25, 0.18, {EffectAnimParticle::TINY_DUST}, 80, 0.18};
    static const KindInfo small{EffectAnimParticle::SMALL_FIRE,
                                50,
                                0.28,
                                {EffectAnimParticle::SMALL_SMOKE, EffectAnimParticle::SMALL_DUST},
                                65,
                                0.37};
    static const KindInfo big{EffectAnimParticle::BIG_FIRE,
                              75,
                              0.28,
                              {EffectAnimParticle::BIG_SMOKE, EffectAnimParticle::BIG_DUST},
                              65,
                              0.37};
    return k == TINY_FIRE ? tiny : k == BIG_FIRE ? big : small;
}

uint32_t DynamicFireEffect::kindOf(const std::string& word) {
    if (word == "smallFire") return SMALL_FIRE;
    if (word == "bigFire") return BIG_FIRE;
    return TINY_FIRE;
}

DynamicFireEffect::DynamicFireEffect(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
    // The registry is given a bare pointer; for fires from make() the static list in all() is the
    // owner. Without a world the fire is built unregistered and without an alias.
    if (Universe* u = world(); u && u->objects) {
        _alias = u->objects->getUniqueName("staticFire");
        u->objects->add(this);
    }
}

std::vector<std::unique_ptr<DynamicFireEffect>>& DynamicFireEffect::all() {
    static std::vector<std::unique_ptr<DynamicFireEffect>> list;
    return list;
}

DynamicFireEffect* DynamicFireEffect::make(double cx, double cy, double w, double h) {
    Universe* u = world();
    DynamicFireEffect* fire = nullptr;
    for (auto& f : all())
        if (!f->exists || !u || !u->objects->contains(f.get())) {
            fire = f.get();
            break;
        }
    if (!fire) {
        all().push_back(std::make_unique<DynamicFireEffect>(cx, cy, w, h));
        fire = all().back().get();
    } else {
        // The constructor does not run for a reused fire, so the corners must be worked out again
        // from the new centre: (100, 50) with size 40 by 20 gives (80, 40) and (120, 60).
        fire->x = cx;
        fire->y = cy;
        fire->width = w;
        fire->height = h;
        fire->_leftTop.setPoint(cx - w / 2, cy - h / 2);
        fire->_rightBottom.setPoint(cx + w / 2, cy + h / 2);
        fire->_alias = u ? u->objects->getUniqueName("staticFire") : "staticFire1";
    }
    fire->kind = SMALL_FIRE;
    fire->target = nullptr;
    fire->offset.setPoint(0, 0);
    fire->timeLife = -1;
    fire->flameFlash = true;
    fire->_isActivated = false;
    // Zero delays make the first update after lighting throw flame and smoke at once.
    fire->_flameDelay = 0;
    fire->_smokeDelay = 0;
    fire->create();
    return fire;
}

void DynamicFireEffect::action(Callback callback) {
    _isActivated = !_isActivated;
    if (callback) callback();
}

VorPoint DynamicFireEffect::scattered() const {
    // Halves are cut to whole pixels: a width of 25 scatters from -12 to 12, and a size below 2
    // does not scatter on that axis.
    const int32_t hw = int32_t(width / 2), hh = int32_t(height / 2);
    return VorPoint(x + VorMath::randomRangeInt(-hw, hw), y + VorMath::randomRangeInt(-hh, hh));
}

void DynamicFireEffect::update() {
    if (!exists || !_isActivated) return;
    if (target) {
        // Turns the offset by the body's angle: at 90 degrees an offset of (10, 0) lands 10 pixels
        // below the body. As x and y then already hold the offset, ox and oy must be 0 or it would
        // count twice.
        const double a = target->angle * M_PI / 180;
        x = target->x + offset.x * std::cos(a) - offset.y * std::sin(a);
        y = target->y + offset.x * std::sin(a) + offset.y * std::cos(a);
    }
    // Without a target the particles come from the centre plus the offset.
    const double ox = target ? 0 : offset.x, oy = target ? 0 : offset.y;
    const KindInfo& k = info(kind);
    bool made = false;
    // The timers fall by twice the elapsed time, so an interval of 0.28 is spent once elapsed has
    // added up to 0.14. Refilling drops any overshoot, so a long frame still gives one flame, not
    // several.
    _flameDelay -= 2 * VorG::elapsed;
    if (_flameDelay <= 0) {
        const VorPoint p = scattered();
        if (auto* flame = EffectAnimParticle::make(k.flame, p.x + ox, p.y + oy, VorMath::randomRangeInt(0, 1) ? 1 : -1)) {
            // Must follow make(), which sets sortIndex back to 0 on pooled particles.
            flame->sortIndex = 1;
            made = true;
            ++_flames;
        }
        _flameDelay = k.flameInterval;
        if (flameFlash)
            if (EffectFlash* flash = EffectFlash::make(EffectFlash::YELLOW, p.x + ox, p.y + oy)) {
                flash->setSize(k.flashSize, k.flashSize);
                flash->animSpeed = G::getAnimSpeed(0.25);
                flash->setAlpha(0.5);
            }
    }
    _smokeDelay -= 2 * VorG::elapsed;
    if (_smokeDelay <= 0) {
        const VorPoint v(0, -k.smokeVelocity);
        for (const char* name : k.smoke) {
            const VorPoint p = scattered();
            if (auto* e = EffectAnimParticle::make(name, p.x + ox, p.y + oy, 1, &v)) {
                // Dust is told from smoke by the text "Dust" in its kind name, case included; a
                // dust kind named otherwise would be sorted as smoke.
                const bool dust = std::strstr(name, "Dust") != nullptr;
                e->sortIndex = dust && kind != TINY_FIRE ? 3 : 2;
                made = true;
            }
        }
        _smokeDelay = k.smokeInterval;
        // Counts one puff per interval, even when the kind throws both smoke and dust.
        ++_smokes;
    }
    // Highest first: dust behind smoke, smoke behind flames.
    if (made)
        if (Universe* u = world()) u->sortedGroup.sort("sortIndex", VorGroup::DESCENDING);
    if (timeLife > -1) {
        // The life only runs while the fire is lit, since update() returns early otherwise. Going
        // back to -1 keeps a later relighting from ending at once.
        timeLife -= 2 * VorG::elapsed;
        if (timeLife < 0) {
            action();
            timeLife = -1;
        }
    }
}
