#pragma once
// A tutorial hint placed in the level: a picture with one frame per language (English, then
// Russian) explaining one control or situation. Where it names keys it draws key caps that
// show the letters the player has bound at the time it is made. Triggers and scripts fade it
// in and out by alias. No shapes; always made new (it bears the back doors' tag, so the
// hints' own pool finds nothing).
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"
#include "vorrel/VorTaskManager.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class VorSprite;

class Tutorial : public BasicObject, public IActiveObject {
public:
    static constexpr const char* ACTION_ELEVATOR = "actionElevator";
    static constexpr const char* ACTION_KEY = "actionKey";
    static constexpr const char* ACTION_SHOP = "actionShop";
    static constexpr const char* ACTION_WEAPON = "actionWeapon";
    static constexpr const char* EXPLORE_WORLD = "exploreWorld";
    static constexpr const char* HERO_CONTROLS = "heroControls";
    static constexpr const char* MOUSE_CONTROLS = "mouseControls";
    static constexpr const char* CAR_CONTROLS = "carControls";
    static constexpr const char* RELOAD_WEAPON = "reloadWeapon";
    static constexpr const char* SWITCH_WEAPON = "switchWeapon";
    static constexpr const char* USE_AIDKIT = "useAidkit";
    static constexpr const char* HELP_FRIEND = "helpFriend";

    Tutorial();
    ~Tutorial() override;

    // A new hint of the kind at (x, y), shown or hidden.
    static Tutorial* make(const std::string& kind, double x, double y, bool isVisible);
    static std::string getStat();

    bool isVisible() const { return _isVisible; }
    // Sets the flag and the opacity (1 or 0) at once.
    void setIsVisible(bool value);
    const std::vector<std::unique_ptr<VorSprite>>& keys() const { return _keys; }

    void create() override;
    void kill() override;
    void update() override;
    void render() override;

    // IActiveObject: fades a hidden hint in or a shown one out (the callback is ignored).
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y + 10); }
    int32_t getActionDistance() override { return 0; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    // An alias other than "null" registers the hint (once).
    void setAlias(const std::string& value) override;
    bool isNeedToUpdate() const override { return false; }

private:
    void makeKeys();
    void addKey(const std::string& letter, double dx, double dy);
    void fadeTo(double target);
    void setAllAlpha(double value);

    std::string _alias = "null";
    bool _isVisible = false;
    bool _isRegistered = false;
    std::vector<std::unique_ptr<VorSprite>> _keys;
    std::unique_ptr<VorTaskManager> _tm;
};
