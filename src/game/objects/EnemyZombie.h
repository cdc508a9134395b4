#pragma once
// The plain zombie: patrols, stands and walks, sees the hero and alerts its fellows, walks up
// to what it hates or can break and strikes it with a five-point swing from frame 14, and
// dies into its ragdoll (ZombiePart) spilling coins. Three colours, drawn at every creation,
// with or without a helmet. Bare-headed, a bullet in its head-shot zone kills it at once
// (four flying pieces, the head-shot streak); with a helmet, the first shots to the head
// knock the helmet off (it falls as a loose piece in the zombie's next update) and the zombie
// goes on bare-headed, but with no head-shot zone in that life.
//
// Pooled in the objects layer by its tag (make).
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class PartOf;

class EnemyZombie : public BasicCreature {
public:
    static constexpr uint32_t COLOR_BLUE = 0;
    static constexpr uint32_t COLOR_GREEN = 1;
    static constexpr uint32_t COLOR_ORANGE = 2;
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double HELMET_FORCE = 0.01;   // of the helmet's last bullet, for the loose helmet
    static constexpr double HEAD_SHOT_FORCE = 0.1; // of the head shot's bullet, for the ragdoll

    EnemyZombie();
    ~EnemyZombie() override;

    // A zombie of the pool (or a new one) facing left (1) or right (-1), with a helmet or
    // without, at (x, y), created.
    static EnemyZombie* make(double x, double y, int32_t facing = 1, bool helmet = false);
    static std::string getStat();

    // Write-only before create: whether the next life wears a helmet.
    void setIsHelmet(bool value) { _isHelmet = value; }
    bool isHelmet() const { return _isHelmet; }
    bool isHeadShot() const { return _isHeadShot; }
    uint32_t varietyColor() const { return _varietyColor; }
    PartOf* helmet() const { return _helmet; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }

    void create() override;
    // The helmet proxy (if worn), the head-shot zone (unless shot), then the base's kill.
    void kill() override;
    // When dead: the kill, the ragdoll pushed by the hit, loot, streak, sound, statistics.
    void makeDeadBody() override;
    // Remembers the key and plays it with "_armor" while the helmet is worn, then the colour.
    void switchAnimation(const std::string& key, bool force = false) override;
    // The death, or the loose helmet still to drop; then the brain and the base.
    void update() override;
    void getConditions() override;

private:
    void onHelmetDie(PartOf* part);
    void onHeadShot(PartOf* part);

    std::string _curAnimKey;
    PartOf* _helmet = nullptr;
    bool _isHelmet = false;
    bool _makeHelmet = false;
    PartOf* _headShotTrigger = nullptr;
    bool _isHeadShot = false;
    uint32_t _varietyColor = 0;
};
