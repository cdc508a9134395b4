#pragma once
// The skeleton: a sword fighter in four varieties, bare (BASIC), with a pair of shields
// (SHEILD), a helmet (HELMET) or both (ARMORED). Helmet and shields are light proxies that
// only bullets wear down; a lost helmet or shield falls as a loose piece in a later update
// (at most one a frame, the helmet first) and the variety falls with it, the swing or step
// going on at the same frame in the new look. One shield lost loses the pair. The shields
// follow the walking direction: the one in front is solid, the one behind a sensor, so shots
// from behind reach the body. A bullet in the head-shot zone kills at once, helmet or not.
// Skeletons do not bleed: blows show a blow effect only.
//
// Pooled in the objects layer by its tag (make); while it lives its foot wheel bears its tag
// and group, so bullets on the wheel look like hits on bone.
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class PartOf;

class EnemySkeleton : public BasicCreature {
public:
    static constexpr uint32_t BASIC = 0;
    static constexpr uint32_t SHEILD = 1;
    static constexpr uint32_t HELMET = 2;
    static constexpr uint32_t ARMORED = 3;
    static constexpr double HEAD_SHOT_HEALTH = 0.1;
    static constexpr double ARMOR_FORCE = 0.01;    // of the last bullet, for a loose piece
    static constexpr double HEAD_SHOT_FORCE = 0.1; // of the head shot's bullet, for the ragdoll

    EnemySkeleton();
    ~EnemySkeleton() override;

    static EnemySkeleton* make(uint32_t variety, double x, double y, int32_t facing = 1);
    static std::string getStat();

    bool isHelmet() const { return _isHelmet; }
    bool isSheild() const { return _isSheild; }
    bool isHeadShot() const { return _isHeadShot; }
    PartOf* helmet() const { return _helmet; }
    PartOf* sheildLeft() const { return _sheildLeft; }
    PartOf* sheildRight() const { return _sheildRight; }
    PartOf* headShotTrigger() const { return _headShotTrigger; }

    void create() override;
    void kill() override;
    void makeDeadBody() override;
    void update() override;
    void getConditions() override;
    // Remembers the key and plays it followed by the variety digit.
    void switchAnimation(const std::string& key, bool restart = false) override;
    // The direction, and the shields with it: the front one solid, the rear one a sensor.
    void setDir(int32_t value) override;

protected:
    bool bleeds() const override { return false; }

private:
    void onHelmetDie(PartOf* part);
    void onSheildDie(PartOf* part);
    void onHeadShot(PartOf* part);
    // The variety from the armour left.
    void updateVariety();
    // Plays the current key again in the variety's look at the same frame.
    void switchLook();
    static void setSensor(PartOf* p, bool sensor);

    std::string _curAnimKey;
    PartOf* _helmet = nullptr;
    PartOf* _sheildLeft = nullptr;
    PartOf* _sheildRight = nullptr;
    PartOf* _headShotTrigger = nullptr;
    bool _isHelmet = false;
    bool _isSheild = false;
    bool _makeHelmet = false;
    bool _makeSheild = false;
    bool _isHeadShot = false;
};
