#pragma once
// The game's fast projectile: a small pooled body launched by one impulse, flying straight
// (gravity cancelled each update), living at most 0.6 real seconds and dying at its first
// contact. The contact calls the target's bulletCollision and marks the bullet dead; its
// next update draws the impact and plays the sound chosen by the target's kind (impactFor),
// and counts the hit when the hero fired at a creature.
#include "game/objects/BasicObject.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <string>

class BasicBullet : public BasicObject {
public:
    // Looks: frames of the bullet art.
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t PISTOL = 1;
    static constexpr uint32_t SHOTGUN = 2;
    static constexpr uint32_t AK47 = 3;
    static constexpr uint32_t MP5 = 1;
    static constexpr uint32_t MAGNUM_357 = 1;
    static constexpr uint32_t DESERT_EAGLE = 1;

    double initialForce = 0; // launch impulse, already times the facing
    bool byPlayer = false;   // the hero fired it (set after make)
    VorPoint speed;          // pixels per second right after the launch

    BasicBullet();

    // Makes and launches one bullet: look (frame), position, angle in degrees (clockwise on
    // screen, 0 right), facing +1 or -1, force, and whether it is an enemy round.
    static BasicBullet* make(uint32_t look, double x, double y, double angle, int32_t facing, double force,
                             bool enemy = false);
    BasicBullet* setDamage(double value) {
        damage = value;
        return this;
    }

    void create() override;
    void update() override;
    void addContact(const VorContact& c) override;
    // Blasts neither hurt nor push bullets.
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;

    // What a bullet leaves on a target of a kind: the impact effect (null for none), the
    // sound ("" for none), the flash (null for none) at half scale or sized 60 by 60, one
    // spark, whether it counts as a hit, whether the impact faces against the bullet, and
    // whether the flash comes before the impact.
    struct Impact {
        const char* hit = nullptr;
        std::string sound;
        const char* flash = nullptr;
        bool halfFlash = false;
        bool spark = false;
        bool counted = false;
        bool mirrored = false;
        bool flashFirst = false;
    };
    static Impact impactFor(uint32_t kind, uint32_t variety, bool greenBlood);

    uint32_t targetKind() const { return _targetKind; }
    double lifeTime() const { return _lifeTime; }

protected:
    // The impact of a bullet that died by contact.
    virtual void makeHitEffect();

    double _restitution = 0.1;
    bool _gravity = false; // false: gravity cancelled
    bool _limitedTime = true;
    double _lifeTime = 0;
    uint32_t _targetKind = 0;
    uint32_t _targetVariety = 0;
    double _effectAngle = 0;
    VorPoint _effectPos;
};
