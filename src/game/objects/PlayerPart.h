#pragma once
// A piece of the hero's ragdoll: head, body, two hands, two legs and, with the backpack
// trophy, the backpack, each built from one body of the model "PlayerRagdoll_mc" and joined
// to the body piece by joints that tear at STRENGTH_OF_JOINT. The pieces are made with
// autoKill off, so the ragdoll lies still while the hero is dead; the world lets them fade
// when it makes the hero again. A breaking joint makes both pieces it held bleed.
//
// Pooled in the objects layer by its tag; the hero's pieces never enter the body registry.
#include "game/objects/BasicPart.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VorTaskManager;

class PlayerPart : public BasicPart {
public:
    // Slots (the piece's variety).
    static constexpr uint32_t HEAD = 1;
    static constexpr uint32_t BODY = 2;
    static constexpr uint32_t HAND_LEFT = 3;
    static constexpr uint32_t HAND_RIGHT = 4;
    static constexpr uint32_t LEG_LEFT = 5;
    static constexpr uint32_t LEG_RIGHT = 6;
    static constexpr uint32_t BACKPACK = 7;
    // Frames of the pieces' art.
    static constexpr int32_t HEAD_BASIC = 1;
    static constexpr int32_t HEAD_HELMET = 2;
    static constexpr int32_t HEAD_NAKED = 3;
    static constexpr int32_t BODY_GREEN = 4;
    static constexpr int32_t BODY_ORANGE = 5;
    static constexpr int32_t BODY_GRAY = 6;
    static constexpr int32_t BODY_NAKED = 7;
    static constexpr int32_t HAND_LEFT_BASIC = 8;
    static constexpr int32_t HAND_RIGHT_BASIC = 9;
    static constexpr int32_t HAND_LEFT_NAKED = 10;
    static constexpr int32_t HAND_RIGHT_NAKED = 11;
    static constexpr int32_t LEG_LEFT_GREEN = 12;
    static constexpr int32_t LEG_LEFT_ORANGE = 13;
    static constexpr int32_t LEG_LEFT_GRAY = 14;
    static constexpr int32_t LEG_LEFT_NAKED = 15;
    static constexpr int32_t LEG_RIGHT_GREEN = 16;
    static constexpr int32_t LEG_RIGHT_ORANGE = 17;
    static constexpr int32_t LEG_RIGHT_GRAY = 18;
    static constexpr int32_t LEG_RIGHT_NAKED = 19;
    static constexpr int32_t BACKPACK_BASIC = 20;
    // The reaction force at which the joint registry tears a ragdoll joint.
    static constexpr double STRENGTH_OF_JOINT = 50;

    // How the ragdoll is dressed: the hero's suit prefix ("green_", "orange_", "gray_",
    // "naked_"), his head key ("naked_", "green_", "helmet"; any other value shows the basic
    // head) and whether he wears the backpack.
    struct Look {
        std::string suit = "green_";
        std::string helmet = "basic";
        bool backpack = false;
    };

    PlayerPart();
    ~PlayerPart() override;

    // The ragdoll at (x, y) facing right (1) or left (-1), turned by angle degrees, in the
    // look (without one: green suit, bare head, no backpack). Returns the pieces head, body,
    // right hand, left hand, right leg, left leg, then the backpack when there is one.
    static std::vector<PlayerPart*> make(double x, double y, int32_t facing = 1,
                                         const std::optional<Look>& look = std::nullopt, double angle = 0);
    // A free piece of the objects layer, taken out of its slot (make puts it back), or a new
    // one; autoKill off, the slot set.
    static PlayerPart* getPart(uint32_t slot);
    // The number of constructions and the class name, for the debug statistics.
    static std::string getStat();
    // The frame of the slot in the look.
    static int32_t frameOf(uint32_t slot, const Look& look);

    // Stops the piece on the frame of its slot in the look.
    void updateVisual(const Look& look);
    // The head keeps 2 % of its sideways speed, jumps up and spins slower, and bleeds four
    // puffs; any other piece bleeds two.
    void jointDies(VorJoint* joint) override;

protected:
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;

private:
    // Puffs of blood from the piece, 0.08 s apart, on its own task queue.
    void bloodFountain(int32_t puffs);

    std::unique_ptr<VorTaskManager> _tm;
};
