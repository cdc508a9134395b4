#pragma once
// Switchable overlay fog drawn over the scene: each call by alias shows or hides it and
// then calls the holders of its target alias.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicSprite.h"

#include <string>

class StaticFog : public BasicSprite, public IActiveObject {
public:
    static constexpr const char* FOG1 = "fog1";
    static constexpr const char* FOG2 = "fog2";
    static constexpr double ALPHA = 0.8;

    StaticFog();
    ~StaticFog() override;

    // A new overlay of the look covering width by height pixels at (x, y) turned by
    // rotation degrees, created, shown for the state "on" and hidden otherwise.
    static StaticFog* make(const std::string& variety, double x, double y, double width, double height,
                           const std::string& state, double rotation = 0);
    static std::string getStat();

    std::string targetAlias = "null";

    void create() override;
    void update() override { BasicSprite::update(); }
    void kill() override;

    // Shows or hides it, then calls the target alias, then the callback.
    void action(Callback callback = {}) override;
    void changeState() override { visible = !visible; }
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

private:
    std::string _alias;
};
