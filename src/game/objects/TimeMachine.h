#pragma once
// The time machine: a level exit standing in the background art. Its body has no shapes, so
// nothing meets it and it stays where it was placed. Made enterable by the layout, it shows an
// enter marker and runs its working look; the use key at its action point, or a call by
// alias, then takes control from the hero, closes the curtain and loads the level and respawn
// point the layout named. A machine that is not enterable (or names "null" for either) only
// starts and stops its animation when used. Pooled in the background-objects layer by its tag.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorSprite;

class TimeMachine : public BasicObject, public IActiveObject {
public:
    static constexpr const char* DEF = "def";
    static constexpr const char* WORKS = "works";
    static constexpr double ANIM_SPEED = 0.5; // frames per update of both looks

    TimeMachine();
    ~TimeMachine() override;

    std::string levelAlias = "null";   // the level to load; "complete" ends the game
    std::string respawnAlias = "null"; // the respawn point in that level

    // A removed machine of the background objects (or a new one) at (x, y), created; its look
    // plays from frame 1 when activated, else stands at frame 1.
    static TimeMachine* make(bool activated, double x, double y);
    static std::string getStat();

    bool canEnter() const { return _canEnter; }
    // On a change to true: the working look plays and the marker shows; to false: the plain
    // look stops and the marker hides. Writing the value it has does nothing.
    void setCanEnter(bool value);
    VorSprite* marker() const { return _marker.get(); }

    void create() override;
    void update() override;
    void render() override;
    void kill() override;

    // IActiveObject
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x + 9, y + 22); }
    int32_t getActionDistance() override { return 30; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    void showMarker(bool on);

    std::unique_ptr<VorSprite> _marker;
    std::string _alias = "undefinedTimeMachine";
    bool _canEnter = false;
};
