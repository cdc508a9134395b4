#pragma once
// A spot where the companion works. Switched on by its special ability, it fades in, shows
// a progress bar, puts the companion into working mode while she stands in its square and
// fills the bar while she plays her work animation; when the work is done it fires its
// targets (action, change of state, the character sent to a way point) and fades away.
// A call of its action by alias fires it at once. Never reached by the use key; no shapes.
// Pooled in the front-effects layer.
//
// Like the action marker it records the world's restart counter when fired, and its kill
// empties its queue.
#include "game/interfaces/IActiveObject.h"
#include "game/interfaces/ISpecialAbility.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorPoint.h"
#include "vorrel/VorTaskManager.h"

#include <array>
#include <memory>
#include <string>

class EnemyFina;
class VorSprite;

class WorkMarker : public BasicObject, public IActiveObject, public ISpecialAbility {
public:
    // The bar's height above the marker for each frame of the indicator (it bobs along).
    static constexpr std::array<double, 18> OFFSETS = {32, 33, 34, 34, 35, 35, 34, 33, 32,
                                                       31, 31, 30, 30, 29, 30, 31, 32, 32};
    static constexpr double HALF_SQUARE = 60; // pixels from the marker to the square's sides

    WorkMarker();
    ~WorkMarker() override;

    std::string targetAlias = "null";    // called with action when the work is done
    std::string targetTrigger = "null";  // told to change state when the work is done
    std::string targetNPC = "null";      // the character sent on ...
    std::string targetWayPoint = "null"; // ... to this way point
    double totalProgress = 0;            // the amount of work (units of VorG::elapsed)

    static WorkMarker* make(double x, double y);
    static std::string getStat();

    const VorPoint& leftTop() const { return _leftTop; }
    const VorPoint& rightBottom() const { return _rightBottom; }
    double currentProgress() const { return _currentProgress; }
    bool isActive() const { return _isActive; }
    bool isActivated() const { return _isActivated; }
    VorSprite* progressBar() const { return _progressBar.get(); }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;

    // IActiveObject: fires once (the callback is ignored).
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    // ISpecialAbility: fades in over one second and switches the marker on.
    void activateSpecialAbility() override;

private:
    void findCompanion();
    bool inSquare(double px, double py) const;
    void fire();

    std::string _alias = "null";
    std::unique_ptr<VorSprite> _progressBar;
    VorPoint _leftTop, _rightBottom;
    double _currentProgress = 0;
    bool _isActive = false;
    bool _isActivated = false;
    int32_t _universeID = 0;
    EnemyFina* _fina = nullptr;
    std::unique_ptr<VorTaskManager> _tm;
};
