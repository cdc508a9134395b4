#pragma once
// A switch the hero works with the use key: it calls the objects of its target alias and
// flips between its two frames when a target answers. The same class is the control panel
// of the lifts, whose frames the lift flips itself. It re-arms one second after a press and
// may be limited to a single press. An animated use marker stands above it while it can be
// worked. Nothing collides with it.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorSprite;

class Button : public BasicObject, public IActiveObject {
public:
    static constexpr const char* BASIC_BUTTON = "basic_button";
    static constexpr const char* WALL_BUTTON = "wall_button";
    static constexpr const char* VELEVATOR_CONTROL = "velevator_control";
    static constexpr const char* HELEVATOR_CONTROL = "helevator_control";
    static constexpr double REARM_TIME = 1; // seconds between presses
    static constexpr int32_t ACTION_DISTANCE = 30;

    Button();
    ~Button() override;

    // A button of the background objects that no longer exists (or a new one) at (x, y),
    // showing the look, created, in the state ("up", "left" and "on" show frame 1).
    static Button* make(const std::string& look, const std::string& state, double x, double y);
    static std::string getStat();

    std::string targetAlias = "null";
    bool once = false;

    void create() override;
    void update() override;
    void render() override;
    void kill() override;

    // "up", "left" or "on" give state 1, anything else 2; shows that frame.
    void setCurrentState(const std::string& state);
    uint32_t currentState() const { return _currentState; }
    bool isActivated() const { return _isActivated; }
    double delay() const { return _delay; }
    VorSprite* marker() const { return _marker.get(); }

    // The press: calls the target alias; the first answer flips a plain button.
    void action(Callback callback = {}) override;
    // Clicks and flips the frame between 1 and 2.
    void changeState() override;
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    bool isPlain() const;
    // The answer the targets call; only its first call per press counts.
    void answer(uint64_t press);

    std::string _alias;
    uint32_t _currentState = 1;
    Callback _callback;
    bool _isDoCallback = false;
    double _delay = 0;
    bool _isActivated = false;
    uint64_t _press = 0; // which press an answer belongs to
    std::unique_ptr<VorSprite> _marker;
};
