#pragma once
// An invisible, immovable anchor at the end of a wire. An outgoing anchor watches its chain
// of segments: when a segment between it and the chain's far end dies, it fires its target
// alias once and electric sparks play at the cut end. An incoming anchor is a passive end.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/BasicObject.h"

#include <string>

class WireConnection : public BasicObject, public IActiveObject {
public:
    static constexpr uint32_t OUT = 1;
    static constexpr uint32_t IN = 2;
    static constexpr int32_t MAX_STEPS = 100; // a chain this long fires at once

    WireConnection();
    ~WireConnection() override;

    // An anchor of the static group that no longer exists (or a new one) of width by height
    // pixels at (x, y) turned by rotation degrees, created.
    static WireConnection* make(uint32_t variety, double x, double y, double width, double height,
                                double rotation = 0);
    static std::string getStat();

    std::string targetAlias = "null";
    VorBody* firstBody = nullptr; // the segment jointed to an outgoing anchor

    void create() override;
    void update() override { BasicObject::update(); }
    void kill() override;
    // Walks the chain from firstBody; fires when it meets a dead segment. Nothing for IN.
    virtual void testWire();

    // Fires once: the target alias, then the callback; the anchor leaves the registry.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(0, 0); }
    int32_t getActionDistance() override { return -1; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }
    bool isActivated() const { return _isActivated; }

private:
    std::string _alias;
    bool _isActivated = false;
};
