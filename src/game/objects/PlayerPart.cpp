/*
 * Builds the hero's ragdoll from pooled pieces and makes it bleed when it tears. The factory takes
 * each piece out of the objects layer, gives it a body from the shared ragdoll model, joins the
 * limbs and head to the torso, and only then puts the pieces back in a fixed order and dresses
 * them. The joints go to the world's registry together with their breaking strength, and a broken
 * one comes back as a call on the piece, which queues blood puffs on its own task manager. Since
 * pieces are reused, whatever an earlier life may have changed is set again before use.
 */
#include "game/objects/PlayerPart.h"

#include "game/controllers/JointController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectSpark.h"
#include "game/helpers/InstanceCount.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorTaskManager.h"
#include "vorrel/physics/VorJoint.h"

PlayerPart::PlayerPart() {
    tag = int32_t(Kind::PLAYER_PART);
    group = Kind::GROUP_ENEMY_PART;
    autoKill = false;
    _tm = std::make_unique<VorTaskManager>();
    InstanceCount::constructed("PlayerPart");
}

PlayerPart::~PlayerPart() = default;

std::string PlayerPart::getStat() {
    return InstanceCount::getStat("PlayerPart");
}

PlayerPart* PlayerPart::getPart(uint32_t slot) {
    Universe* u = G::universe;
    PlayerPart* p = nullptr;
    if (u) {
        p = dynamic_cast<PlayerPart*>(u->getAvailFrom(int32_t(Universe::LAYER_OBJECTS), int32_t(Kind::PLAYER_PART)));
        if (!p) p = u->objectsGroup.add(std::make_unique<PlayerPart>());
        // Done for reused and new pieces alike, so the caller has to add the piece again or it
        // stays out of the layer.
        u->objectsGroup.remove(p); // back in a slot of its own once built
    } else {
        p = own<PlayerPart>(nullptr, std::make_unique<PlayerPart>());
    }
    // A reused piece may have been let go to fade in its last life and may have filled another
    // slot, so both values are set each time.
    p->autoKill = false;
    p->variety = slot;
    return p;
}

VorBody* PlayerPart::makeFromPart(const std::string& alias, double px, double py, double a, int32_t scaleX,
                                  int32_t t) {
    // A reused piece still has its animation, so it is added only the first time.
    if (_animations.find("def") == _animations.end()) addAnimFromCache(Art::PLAYER_PARTS, "def", true);
    smoothing = G::smoothing;
    // A piece that faded out before would otherwise come back transparent.
    setAlpha(1);
    _lifeTime = LIFE_TIME;
    return BasicPart::makeFromPart(alias, px, py, a, scaleX, t);
}

std::vector<PlayerPart*> PlayerPart::make(double x, double y, int32_t facing, const std::optional<Look>& look,
                                          double angle) {
    // The bare head here differs from a default-built Look, whose helmet value "basic" shows the
    // basic head.
    const Look dress = look ? *look : Look{"green_", "naked_", false};
    const int32_t s = facing < 0 ? -1 : 1;
    auto piece = [&](uint32_t slot, const char* alias) {
        PlayerPart* p = getPart(slot);
        // The model has to be set before the body is made, because the alias names a part of that
        // model. All pieces get the same origin, angle and mirroring.
        p->setModel(ModelCollection::PLAYER_RAGDOLL);
        p->makeFromPart(alias, x, y, angle, s);
        return p;
    };
    PlayerPart* head = piece(HEAD, "head");
    PlayerPart* body = piece(BODY, "body");
    PlayerPart* backpack = dress.backpack ? piece(BACKPACK, "backpack") : nullptr;
    PlayerPart* rightHand = piece(HAND_RIGHT, "rightHand");
    PlayerPart* leftHand = piece(HAND_LEFT, "leftHand");
    PlayerPart* rightLeg = piece(LEG_RIGHT, "rightLeg");
    PlayerPart* leftLeg = piece(LEG_LEFT, "leftLeg");

    Universe* u = G::universe;
    // The torso is one end of each joint, so a torn joint frees just one piece. All bodies must
    // exist before the first call.
    auto join = [&](const char* alias, PlayerPart* other) {
        VorJoint* j = body->makeJointFromPart(alias, body, other, x, y, angle, s);
        if (u && u->joints) u->joints->add(j, STRENGTH_OF_JOINT);
    };
    join("jointHead", head);
    join("jointRightHand", rightHand);
    join("jointLeftHand", leftHand);
    join("jointRightLeg", rightLeg);
    join("jointLeftLeg", leftLeg);
    if (backpack) join("jointLeftHand", backpack); // the backpack hangs where the left hand does

    if (u)
        for (PlayerPart* p : {rightHand, backpack, body, rightLeg, leftLeg, head, leftHand})
            if (p) u->objectsGroup.add(p);

    // playDeath() takes entries 0 and 1 as head and body. The optional backpack goes last so that
    // it shifts no other index.
    std::vector<PlayerPart*> pieces = {head, body, rightHand, leftHand, rightLeg, leftLeg};
    if (backpack) pieces.push_back(backpack);
    for (PlayerPart* p : pieces)
        p->updateVisual(dress);
    return pieces;
}

// Unknown names fall back instead of failing: an unlisted suit shows green, an unlisted helmet the
// basic head and an unlisted slot the backpack. Hands know only naked or clothed, so the left leg
// in "gray_" is frame 14 while the left hand stays on frame 8.
int32_t PlayerPart::frameOf(uint32_t slot, const Look& look) {
    auto bySuit = [&](int32_t green, int32_t orange, int32_t gray, int32_t naked) {
        if (look.suit == "orange_") return orange;
        if (look.suit == "gray_") return gray;
        if (look.suit == "naked_") return naked;
        return green;
    };
    const bool naked = look.suit == "naked_";
    switch (slot) {
    case HEAD: return look.helmet == "naked_" ? HEAD_NAKED : look.helmet == "helmet" ? HEAD_HELMET : HEAD_BASIC;
    case BODY: return bySuit(BODY_GREEN, BODY_ORANGE, BODY_GRAY, BODY_NAKED);
    case HAND_LEFT: return naked ? HAND_LEFT_NAKED : HAND_LEFT_BASIC;
    case HAND_RIGHT: return naked ? HAND_RIGHT_NAKED : HAND_RIGHT_BASIC;
    case LEG_LEFT: return bySuit(LEG_LEFT_GREEN, LEG_LEFT_ORANGE, LEG_LEFT_GRAY, LEG_LEFT_NAKED);
    case LEG_RIGHT: return bySuit(LEG_RIGHT_GREEN, LEG_RIGHT_ORANGE, LEG_RIGHT_GRAY, LEG_RIGHT_NAKED);
    default: return BACKPACK_BASIC;
    }
}

void PlayerPart::updateVisual(const Look& look) {
    gotoAndStop(frameOf(variety, look));
}

void PlayerPart::jointDies(VorJoint* joint) {
    (void)joint;
    // A head that has lost its body cannot be pushed, so it only bleeds like the other pieces.
    if (variety == HEAD && hasBody()) {
        VorPoint v = getVelocity();
        // The cut speed is used twice, as the new velocity and as the sideways part of the upward
        // kick: 100 becomes 2, and the impulse is (2, -15).
        v.x *= 0.02;
        setVelocity(v);
        applyImpulse(VorPoint(v.x, -15));
        setAngularVelocity(getAngularVelocity() / 5);
        bloodFountain(4);
        return;
    }
    bloodFountain(2);
}

// Each puff reads the position when its task runs, so the blood follows the moving piece. Puffs
// from a second torn joint join the same queue behind the first.
void PlayerPart::bloodFountain(int32_t puffs) {
    for (int32_t i = 0; i < puffs; ++i) {
        _tm->addInstantTask([this] {
            VorPoint v(VorMath::randomRangeInt(-5, 5), VorMath::randomRangeInt(-1, -5));
            EffectSpark::make(G::greenBlood ? EffectSpark::TOXIC_BLOOD : EffectSpark::BLOOD, x, y, 0, 1, &v);
        });
        _tm->addPause(0.08);
    }
}
