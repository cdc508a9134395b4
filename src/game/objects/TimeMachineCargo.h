#pragma once
// The capsule: the time machine's cargo, a light breakable body of the hero's faction that
// he must keep whole and bring to the exit. Creatures attack it like the hero; cars do not
// crush it. Bullets, blows (two and a half times their power) and blasts wear it down through
// its damage frames, and a captioned big bar of the heads-up display can show its health.
// Its own next update after the deciding hit bursts it into burning, jointed debris with a
// blast of its own, and two seconds later, on its own task queue, the game is over.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorTaskManager;

class TimeMachineCargo : public BasicObject, public IActiveObject, public ISpecialAbility {
public:
    static constexpr double HEALTH = 6;
    static constexpr double POWER = 3;  // the blast's push per axis at one metre
    static constexpr double DAMAGE = 3; // what the blast carries
    static constexpr double BLAST_REACH = 5; // metres to each side of the bottom piece
    static constexpr size_t BLAST_SHAPES = 100;
    static constexpr double GAME_OVER_DELAY = 2; // seconds from the burst to the game over
    static constexpr int32_t GAME_OVER_CONDITION = 2;

    TimeMachineCargo();
    ~TimeMachineCargo() override;

    // A destroyed capsule of the objects group (or a new one) at (x, y) turned by rotation
    // degrees, created.
    static TimeMachineCargo* make(double x, double y, double rotation = 0);
    static std::string getStat();

    bool showHealthBar() const { return _showHealthBar; }
    // False hides the big bar; true shows it with the capsule's caption and current health.
    void setShowHealthBar(bool value);
    VorTaskManager* tasks() const { return _tm.get(); }

    void create() override;
    // The burst when dead, else the base update.
    void update() override;
    // Hides a shown bar, leaves the object registry, empties the task queue, then the base kill.
    void kill() override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point, bool byPlayer = false) override;
    void makeDeadBody() override;

    // The frame that fits the health: 1 whole, the last one most damaged.
    void updateHealthFrame();

    // IActiveObject
    void action(Callback callback = {}) override { (void)callback; }
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    // ISpecialAbility: toggles the health bar.
    void activateSpecialAbility() override { setShowHealthBar(!_showHealthBar); }

private:
    // The bar shows the health, when it is shown and the health changed since it last did.
    void updateBar();
    // Pushes and damages everything in reach of the bottom piece, then sounds and shakes.
    void blast(BasicObject* bottom);

    std::unique_ptr<VorTaskManager> _tm;
    std::string _alias = "null";
    bool _showHealthBar = false;
    double _barHealth = -1; // the health last sent to the bar by a hit
};
