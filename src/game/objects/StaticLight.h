#pragma once
// A switchable light drawn behind the hero: frame 1 is off, frame 2 on. Each call by alias
// switches it and then calls the holders of its target alias. The hanging lamp throws pink
// sparks and buzzes as it comes on.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicSprite.h"

#include <string>

class StaticLight : public BasicSprite, public IActiveObject {
public:
    static constexpr const char* WALL_LAB1 = "wallLab1";
    static constexpr const char* WALL_LAB2 = "wallLab2";
    static constexpr const char* WALL_LAB3 = "wallLab3";
    static constexpr const char* LAMP1 = "lamp1";
    static constexpr const char* BARREL = "barrel";
    static constexpr const char* BOX = "box";

    StaticLight();
    ~StaticLight() override;

    // A light of the background objects that no longer exists (or a new one) of the look at
    // (x, y) turned by rotation degrees, created, on for the state "on" and off otherwise.
    static StaticLight* make(const std::string& variety, double x, double y, const std::string& state,
                             double rotation = 0);
    static std::string getStat();

    std::string targetAlias = "null";

    void create() override;
    void update() override { BasicSprite::update(); }
    void kill() override;
    bool isOn() const { return currentFrame >= 2; }

    // Switches it, then calls the target alias, then the callback.
    void action(Callback callback = {}) override;
    // Off becomes on, on becomes off.
    void changeState() override;
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
};
