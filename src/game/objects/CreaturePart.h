#pragma once
// The common part of the creatures' ragdoll pieces (zombies, the giant zombie, skeletons,
// mutants, spiders, the bomb zombie, the barnacle): a BasicPart that shows one still frame of
// its class's piece art (the frame of its piece code, plus its colour where the class has
// colours), built from one body of its class's ragdoll model, with a task queue of its own
// for the blood that spurts when one of its joints tears.
//
// Each family class fixes its tag, model, art and piece table in its constructor and offers
// the static make / getPart / getStat (and makeSingle where a living creature sheds a piece).
// Pieces are pooled by tag in the objects layer: getPart takes a free piece out of its slot
// so that make adds it back in drawing order.
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/objects/BasicPart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VorJoint;
class VorTaskManager;

class CreaturePart : public BasicPart {
public:
    // One piece code of a family: its model body, the first frame of its art and whether
    // the colour is added to it.
    struct Piece {
        uint32_t code;
        const char* alias;
        int32_t frame;
        bool coloured;
    };
    // What a piece does when one of its registered joints tears.
    enum class Tear {
        HEAD_HOPS_AND_BLEEDS, // the head hops off and bleeds 4 sparks, any other piece 2
        HEAD_HOPS,            // the head hops off without blood, other pieces do nothing
        BLEEDS,               // every piece bleeds 2 sparks
    };

    uint32_t varietyColor = 0; // added to the frame of the coloured pieces

    ~CreaturePart() override;

    // The piece built from the model body of that alias at (x, y) (plus the body's offset,
    // mirrored by the facing), showing the frame of its code; health 1, full opacity, a new
    // life. Throws when the model or the part is missing.
    VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0, int32_t scaleX = 1,
                          int32_t tag = 0) override;
    // Builds the piece of its own code (variety) from that code's model body.
    void build(double x, double y, int32_t facing);
    // The reaction of the family to a torn joint (see Tear).
    void jointDies(VorJoint* joint) override;
    // The frame of the art the piece shows for its code and colour (0 for an unknown code).
    int32_t frameOfCode() const;
    // The model body alias of a piece code of this family ("" for an unknown code).
    std::string aliasOf(uint32_t code) const;

    // The burst of a head shot at the head of a ragdoll made at (x, y) with the facing:
    // a flash, three sparks and an explosion, in the green or red kinds by the green-blood
    // preference, or the skeleton's yellow flash, orange sparks and basic explosion.
    static void headShotBurst(const VorPoint& head, bool skeleton);
    // The ragdoll origin plus the model body's offset, mirrored by the facing.
    static VorPoint partPoint(const std::string& modelKey, const std::string& alias, double x, double y,
                              int32_t facing);

protected:
    CreaturePart(uint32_t tag, const char* modelKey, const char* artKey, std::vector<Piece> pieces, Tear tear,
                 bool greenOnly = false);

    // A free piece of the class's tag from the objects layer, taken out of its slot, or a
    // new one; its code and colour set.
    template <class T> static T* takePart(uint32_t poolTag, uint32_t code, uint32_t colour) {
        Universe* u = G::universe;
        T* p = nullptr;
        if (u) {
            p = dynamic_cast<T*>(u->getAvailFrom(int32_t(Universe::LAYER_OBJECTS), int32_t(poolTag)));
            if (!p) p = u->objectsGroup.add(std::make_unique<T>());
            u->objectsGroup.remove(p); // make adds it back in drawing order
        } else {
            p = own<T>(nullptr, std::make_unique<T>());
        }
        p->variety = code;
        p->varietyColor = colour;
        return p;
    }
    // Registers the joint from the model joint of that alias between two pieces (a null
    // first piece is the world's ground) with the world's joint registry at the strength;
    // nothing when the second piece (or a named first piece) was not made.
    static VorJoint* join(const char* alias, CreaturePart* a, CreaturePart* b, double x, double y, int32_t facing,
                          double strength, bool world = false, bool registered = true);
    // Adds the pieces that were made to the objects group, in order.
    static void addToWorld(std::initializer_list<BasicObject*> pieces);
    // Registers the listed pieces with the body registry, in order.
    static void registerBodies(const std::vector<BasicObject*>& pieces);

    // n sparks of blood, 0.08 s apart, on the piece's own task queue.
    void bloodFountain(int32_t sparks);

    std::vector<Piece> _pieces;
    Tear _tear;
    bool _greenOnly;
    std::string _art;
    double _extraLife = 0; // random life added to LIFE_TIME at each build (the barnacle's)
    std::unique_ptr<VorTaskManager> _tm;
};
