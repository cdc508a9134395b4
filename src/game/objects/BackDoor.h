#pragma once
// A doorway in the background art. Once called it waits its delay, plays its opening
// animation, lets out its queue of enemies 0.2 s apart through the creature factories,
// calls its target and, when it can be entered, shows an enter marker: the hero's use key
// then takes him to another level through the curtain, or teleports him to a respawn point
// of the same level (any number of times). Its body has no shapes. Pooled in the
// background-objects layer by its tag.
//
// The releases, the marker and the teleport wait on the door's own task queue, which its
// kill empties: nothing queued acts once the level is cleared or left.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorPoint.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VorSprite;

class BackDoor : public BasicObject, public IActiveObject {
public:
    static constexpr const char* BACK_DOOR1 = "back_door1";
    static constexpr const char* BACK_DOOR2 = "back_door2";
    static constexpr double RELEASE_INTERVAL = 0.2; // seconds between two releases

    BackDoor();
    ~BackDoor() override;

    std::string targetAlias = "null";
    double delay = 0; // seconds between the first call and the opening
    std::string exitRespawn = "null";
    std::string exitLevel = "null";
    bool canEnter = false;
    bool quickAnim = false;     // the first look opens from frame 25
    double enemyInterval = 0.3; // from the layout; the releases keep their fixed interval

    // A door of the look at (x, y) (world pixels).
    static BackDoor* make(const std::string& look, double x, double y);
    static std::string getStat();
    // The frame the look shows open (49 or 44).
    static int32_t openFrame(const std::string& look);

    // Appends the kind quantity times; "none" or 0 adds nothing.
    void addEnemy(const std::string& kind, int32_t quantity);
    const std::vector<std::string>& enemies() const { return _enemies; }
    bool isOpen() const { return _isOpen; }
    // Open shows the open frame (and the marker when enterable), shut frame 1 without it.
    void setIsOpen(bool value);
    VorSprite* marker() const { return _marker.get(); }
    const std::string& look() const { return _look; }
    bool isActivated() const { return _isActivated; }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;

    // IActiveObject
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y + 10); }
    int32_t getActionDistance() override { return _isOpen ? 50 : 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    void setLook(const std::string& look);
    void open();
    void activate();
    void release(const std::string& kind);
    void enter();
    void teleport();
    void unregister();

    std::string _look = BACK_DOOR1;
    std::string _alias = "undefinedBackDoor";
    bool _isOpen = false;
    Callback _callback;
    bool _isActivated = false;
    bool _isOpening = false; // the opening animation runs and activates when it completes
    std::unique_ptr<VorTaskManager> _tm;
    std::vector<std::string> _enemies;
    std::unique_ptr<VorSprite> _marker;
    VorPoint _teleportTarget;
    VorEvent::Listener _onAnimComplete;
};
