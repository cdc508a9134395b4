#pragma once
// The rifle-armed mutant: patrols and walks (running while alert), sees the hero and takes
// over its fellows' alerts, and, with a target in sight and its pause after a burst over,
// stands braced and fires bursts of rifle bullets at it. While attacking it draws its own
// weapon arm and head over the body, both turned toward the target every frame (the head
// clamped, both bobbing with the attack); a shot leaves every 0.2 s of firing time, counted
// across bursts. Placed with allowAttack off it aims without firing until its action. It
// never breaks crates, chatters over its radio now and then, and dies into its ragdoll
// (MutantPart); a bullet in its head-shot zone kills it at once.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PartOf;
class VorSprite;

class EnemyMutant : public BasicCreature {
public:
    static constexpr uint32_t YELLOW = 0;
    static constexpr uint32_t GREEN = 1;
    // Pivots of the weapon arm and the head, and the muzzle, from the body's position (for a
    // body facing left).
    static constexpr double WEAPON_X = 7;
    static constexpr double WEAPON_Y = -7.5;
    static constexpr double HEAD_X = -0.8;
    static constexpr double HEAD_Y = -18;
    static constexpr double BULLET_X = -36;
    static constexpr double BULLET_Y = -8;
    // A shot: its push, its damage, the spread either way (degrees) and the firing time
    // between two shots (seconds).
    static constexpr double BULLET_FORCE = 40;
    static constexpr double BULLET_DAMAGE = 0.3;
    static constexpr double SPREAD = 8;
    static constexpr double SHOT_INTERVAL = 0.2;
    // Walking speeds of the wheel while alert and otherwise.
    static constexpr double ALERT_SPEED = 16;
    static constexpr double CALM_SPEED = 10;
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double HEAD_SHOT_FORCE = 0.1;

    EnemyMutant();
    ~EnemyMutant() override;

    // A mutant of the pool (or a new one) facing left (1) or right (-1) at (x, y), created.
    static EnemyMutant* make(double x, double y, int32_t facing = 1);
    static std::string getStat();

    bool aimMode = false;        // the attack animation is on: head and weapon aimed and drawn
    double attackInterval = 0;   // pause after a burst; vision offers an attack only at 0 or below
    bool allowAttack = true;     // false: aims but does not fire (until action)

    void create() override;
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, loot, streak, sound, statistics.
    void makeDeadBody() override;
    void update() override;
    void render() override;
    // Remembers the key (aimMode follows "attack") and plays it with the colour digit.
    void switchAnimation(const std::string& key, bool force = false) override;
    // Its own look: every body seen is a candidate; the farther hostile wins (see the .cpp).
    void vision() override;
    // The base's sense without crates, and pull-out platforms alone as odd obstacles.
    void sense() override;
    void getConditions() override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // Fire is allowed from now on; then the base's action (face attackDir, alert now).
    void action(Callback callback = {}) override;

    // One shot from the weapon's muzzle along the weapon's angle, within the spread.
    void fireAttack();

    uint32_t varietyColor() const { return _varietyColor; }
    bool isHeadShot() const { return _isHeadShot; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }
    VorSprite* spriteWeapon() const { return _spriteWeapon.get(); }
    VorSprite* spriteHead() const { return _spriteHead.get(); }
    double aimAngle() const { return _aimAngle; }

protected:
    bool bleeds() const override { return false; }

private:
    struct Candidate {
        BasicObject* object = nullptr;
        int32_t sortIndex = 0;
        bool canAttack = false;
        double alertTime = 0;
        int32_t alertId = 0;
    };
    void aimToTarget();
    void onHeadShot(PartOf* part);
    void radioTalkUpdate();

    std::string _curAnimKey;
    uint32_t _varietyColor = 0;
    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    double _aimAngle = 0;
    double _groupOffset = 0;
    double _radioTalkDelay = 0;
    std::vector<Candidate> _targets;
    // The mutant's own display group: the head, then the weapon over it; in no world layer.
    std::unique_ptr<VorSprite> _spriteHead;
    std::unique_ptr<VorSprite> _spriteWeapon;
};
