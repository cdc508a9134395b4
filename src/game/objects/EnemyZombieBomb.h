#pragma once
// The bomb zombie: a zombie carrying a lit bomb, with no blow of its own. As soon as a
// hostile stands within reach in front of it, or a breakable object blocks its way while it
// sees a hostile, it blows itself up (ZombieBombAttack): in that very update it falls into a
// ragdoll without the bomb and the bomb blast goes off around the ragdoll's trunk, credited to
// nobody. Killed in any other way it falls into a ragdoll whose left hand still holds the lit
// bomb (a ZombieBomb), which goes off on its own fuse.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class DynamicFireEffect;

class EnemyZombieBomb : public BasicCreature {
public:
    static constexpr uint32_t COLOR_BLUE = 0;
    static constexpr uint32_t COLOR_GREEN = 1;
    static constexpr uint32_t COLOR_ORANGE = 2;

    bool isExplosion = false; // the ragdoll comes without the bomb (set by the self-blast)

    EnemyZombieBomb();
    ~EnemyZombieBomb() override;

    static EnemyZombieBomb* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    void create() override;
    void kill() override;
    // When dead: the kill, the ragdoll (with the lit bomb unless isExplosion) pushed by the
    // hit, the flame put out, loot, streak and statistics; the trunk becomes the blast body.
    void makeDeadBody() override;
    // The bomb blast around the ragdoll's trunk, with its sound, quake and streak; only
    // meaningful right after makeDeadBody.
    void explosion();
    // Plays the key followed by the colour digit.
    void switchAnimation(const std::string& key, bool force = false) override;
    // The death; else the brain (which may blow the zombie up: then nothing more touches
    // the body), the flame's side, the base update.
    void update() override;
    void getConditions() override;

    uint32_t varietyColor() const { return _varietyColor; }
    DynamicFireEffect* fireEffect() const { return _fireEffect; }

private:
    uint32_t _varietyColor = 0;
    DynamicFireEffect* _fireEffect = nullptr;
    double _oldScale = 0;
    VorBody* _tmpBody = nullptr;
};
