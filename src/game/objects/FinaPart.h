#pragma once
// A piece of the fallen companion (model "FinaRagdoll_mc", art "FinaArmParts_mc", frame =
// piece code): head, four locks of hair, body, two hands, two legs and the loose rifle. Nine
// joints of STRENGTH_OF_JOINT hold her together, far above any other ragdoll's; a torn one
// makes the head hop off and both pieces bleed. Shots push the pieces but never break them,
// and only the rifle fades out; the pieces stay out of the body registry, so its limit never
// takes them away.
//
// The body piece bears the alias "finaBody" in the object registry and remembers the alias
// and the destination of the companion who fell. Using it (the action key within
// ACTION_DISTANCE, or a call of its alias) revives her: every companion piece goes, and a new
// companion stands at the body with full health, that alias and that destination, the help
// pointer cleared.
//
// A killed piece leaves the objects group, so pieces are in practice constructed anew.
#include "game/interfaces/IActiveObject.h"
#include "game/objects/CreaturePart.h"

#include <cstdint>
#include <string>
#include <vector>

class FinaPart : public CreaturePart, public IActiveObject {
public:
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t HAIR01 = 2;
    static constexpr uint32_t HAIR02 = 3;
    static constexpr uint32_t HAIR03 = 4;
    static constexpr uint32_t HAIR04 = 5;
    static constexpr uint32_t BODY = 6;
    static constexpr uint32_t RIGHT_HAND = 7;
    static constexpr uint32_t LEFT_HAND = 8;
    static constexpr uint32_t RIGHT_LEG = 9;
    static constexpr uint32_t LEFT_LEG = 10;
    static constexpr uint32_t WEAPON = 11;
    static constexpr double STRENGTH_OF_JOINT = 1000;
    static constexpr int32_t ACTION_DISTANCE = 45;
    static constexpr const char* BODY_ALIAS = "finaBody";

    FinaPart();
    ~FinaPart() override;

    // On the body piece: the alias and the destination of the companion who fell.
    std::string npcAlias;
    std::string npcWayPoint;

    // The ragdoll at (x, y) facing left (1) or right (-1). Returns body, head, right hand,
    // left hand, right leg, left leg, weapon, hair1, hair2, hair3, hair4.
    static std::vector<BasicObject*> make(double x, double y, int32_t facing = 1);
    // A free piece of the tag from the objects layer, or a new one, of that piece code.
    static FinaPart* getPart(uint32_t variety);
    static std::string getStat();

    // Leaves the objects group (the body piece also the object registry), then the base kill.
    void kill() override;
    // Shots never break the pieces.
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;

    // --- The object registry ---
    void update() override { CreaturePart::update(); }
    // On the body piece: the revival. Other pieces do nothing.
    void action(Callback callback = {}) override;
    void changeState() override {}
    VorPoint getActionPoint() override { return VorPoint(x, y); }
    int32_t getActionDistance() override { return ACTION_DISTANCE; }
    void debugDraw(VorDrawer* layer) override { (void)layer; }
    std::string alias() const override { return _alias; }
    void setAlias(const std::string& value) override { _alias = value; }
    bool isNeedToUpdate() const override { return false; }

protected:
    // Clears the remembered companion; only the rifle fades; the body piece takes the alias
    // "finaBody" and enters the object registry; then the piece is built.
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

private:
    std::string _alias;
};
