#pragma once
// A key lock of one of three colours: it opens only for a hero who carries a key of its
// colour in the inventory bar. The key is used up, the lock goes dark and calls its success
// alias; without the key it refuses with a sound, calls its failure alias and may be tried
// again. A use marker stands above it until it is opened. Nothing collides with it.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <memory>
#include <string>

class VorSprite;

class ButtonKey : public BasicObject, public IActiveObject {
public:
    static constexpr const char* YELLOW = "yellow";
    static constexpr const char* BLUE = "blue";
    static constexpr const char* GREEN = "green";
    static constexpr const char* OFF = "off";
    static constexpr int32_t ACTION_DISTANCE = 30;

    ButtonKey();
    ~ButtonKey() override;

    // A lock of the background objects that no longer exists (or a new one) at (x, y),
    // created, of the colour.
    static ButtonKey* make(const std::string& colour, double x, double y);
    static std::string getStat();
    // The inventory item that opens a lock showing the animation (0 for none).
    static uint32_t keyOf(const std::string& animation);

    std::string successAlias = "null";
    std::string failureAlias = "null";

    void create() override;
    void update() override;
    void render() override;
    void kill() override;
    // Variety 1 yellow, 2 blue, 3 green; shows the colour's looping animation.
    void setVariety(const std::string& colour);
    bool isActivated() const { return _isActivated; }
    VorSprite* marker() const { return _marker.get(); }

    // The key check.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
    bool _isActivated = false;
    std::unique_ptr<VorSprite> _marker;
};
