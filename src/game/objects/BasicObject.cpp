/*
 * Gives world objects their collision filter, their place in a layer, conveyor carriage and
 * contact deaths, and builds shapes, bodies and joints from a physics model. A model must be set
 * before the builders run, since they throw without one. create sets the filter, makes the body
 * and then joins the layer once. Contacts do not destroy anything: they set the dead flag with the
 * hit point and force, which the object acts on later. The body and joint builders look for a
 * retired item to reuse before they construct a new one.
 */
#include "game/objects/BasicObject.h"

#include "game/controllers/JointController.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/effects/EffectAnimParticle.h"
#include "game/objects/Ground.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/SoftWheelPart.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorShape.h"
#include "vorrel/physics/VorType.h"

#include <cmath>
#include <stdexcept>
#include <typeinfo>

BasicObject::BasicObject() {
    tag = int32_t(Kind::NONE);
    // This may be null for an object built before the universe; later uses then fall back to
    // G::universe as it is at that moment.
    _universe = G::universe;
}

BasicObject::~BasicObject() = default;

std::vector<std::unique_ptr<VorObject>>& BasicObject::orphans() {
    // The list is made on first use and destroyed at program exit. It owns objects made without a
    // group, so the raw pointers that own returns stay valid as long as their entries remain.
    static std::vector<std::unique_ptr<VorObject>> kept;
    return kept;
}

void BasicObject::create() {
    applySmoothing(G::smoothing);
    // The filter is set before the body is created, so the body enters the world with the right
    // category and mask.
    applyCollisionFlag(*this);
    VorBody::create();
    // The flag keeps a second creation from adding the object to its layer twice. It is set just
    // when a universe was there, so an object created without one tries again at its next
    // creation.
    if (layer != 0 && !_isAdded) {
        if (Universe* u = _universe ? _universe : G::universe) {
            u->addToLayer(this, layer);
            _isAdded = true;
        }
    }
}

void BasicObject::applyCollisionFlag(VorBody& body) const {
    if (!collisionFlag) return;
    body.setCollisionType(VorType(*collisionFlag));
    body.setCollidesWithTypes(VorType(Flag::getCollidesWith(*collisionFlag)));
}

void BasicObject::reset(double x, double y) {
    if (VorG::sound) VorG::sound->resetFor(this);
    VorBody::reset(x, y);
}

void BasicObject::update() {
    if (_onTransporter) {
        // The carriage speed is set before the body's update, so it takes effect in the same step
        // and overrides the object's own velocity.
        setVelocity(_movement);
        // Time is counted off at twice its rate, so the 0.2 set by onTransporter lasts about 0.1
        // of elapsed time unless the conveyor renews it. With a step of 0.01 each update takes off
        // 0.02.
        _transporterInterval -= 2 * VorG::elapsed;
        if (_transporterInterval <= 0) _onTransporter = false;
    }
    VorBody::update();
}

void BasicObject::onTransporter(double vx, double vy) {
    _onTransporter = true;
    _transporterInterval = 0.2;
    _movement.setPoint(vx, vy);
}

void BasicObject::addContact(const VorContact& c) {
    const double speed = c.velocity.length();
    VorBody* otherBody = c.collider && c.collider->tag != tag ? c.collider : c.collidee;
    auto* other = dynamic_cast<BasicObject*>(otherBody);

    if (_allowDust && speed > 100 &&
        (dynamic_cast<Ground*>(c.collider) || dynamic_cast<Ground*>(c.collidee))) {
        Universe* u = _universe ? _universe : G::universe;
        // Without a universe the clock reads 0, the difference below stays 0 and no dust appears.
        double now = u ? u->elapsedTime : 0;
        // At most one puff appears in 0.2 of world time, however many contacts a step reports.
        if (now - _dustDelay > 0.2) {
            std::string kind = "dustSmall" + std::to_string(VorMath::randomRangeInt(1, 3));
            int32_t facing = VorMath::randomRangeInt(0, 1) == 0 ? -1 : 1;
            // The dust follows the object at 0.3 of its horizontal speed: a velocity of 100 gives
            // a drift of 30. It has no vertical drift.
            VorPoint drift(0.3 * velocity.x, 0);
            if (EffectAnimParticle* dust = EffectAnimParticle::make(kind, c.position.x, c.position.y, facing, &drift))
                dust->moves = true;
            _dustDelay = now;
        }
    }
    // The speed is that of the contact, not of the car, and must exceed 200. The return keeps the
    // wheel rule from being tried on a hit that has already killed.
    if (_allowDeathFromCar && other && !dead && isCar(uint32_t(other->tag)) && speed > 200) {
        markDead(c.position, other->velocity);
        return;
    }
    // A soft wheel needs more than 500: a contact at 300 kills by the car rule, if that is allowed
    // and the tag fits, but not by this one.
    if (_allowDeathFromWheel && other && !dead && isWheel(other) && speed > 500)
        markDead(c.position, other->velocity);
}

bool BasicObject::isCar(uint32_t t) {
    return t == Kind::CAR || t == Kind::TRUCK || t == Kind::TROLLEY;
}

// A null pointer gives false, since both casts then yield null.
bool BasicObject::isWheel(const BasicObject* other) {
    return dynamic_cast<const SoftWheel*>(other) || dynamic_cast<const SoftWheelPart*>(other);
}

// Health is left alone and nothing is removed here. A second call would overwrite the first hit,
// so the contact rules test dead before they call it.
void BasicObject::markDead(const VorPoint& point, const VorPoint& force) {
    dead = true;
    _hitPoint.copyPoint(point);
    _hitForce.copyPoint(force);
}

double BasicObject::blastDistance(const VorPoint& a, const VorPoint& b) {
    double d = VorMath::distance(a.x, a.y, b.x, b.y) / PIXELS_PER_METRE;
    // Two objects at the same centre give 0.1 instead of 0, so a division by the result stays
    // finite. A distance that is not a finite number gives 0.1 as well.
    return std::isfinite(d) && d > MIN_BLAST_DISTANCE ? d : MIN_BLAST_DISTANCE;
}

// The pointer is kept without ownership, so the model must outlive its use here. A null model is
// accepted at this point, and the builders throw on it later.
void BasicObject::setModel(VorModel* m, const std::string& name) {
    _model = m;
    _modelName = name;
}

void BasicObject::setModel(const std::string& key) {
    if (!G::models) throw std::runtime_error("BasicObject::setModel() - No model catalogue for \"" + key + "\".");
    setModel(G::models->get(key), key);
}

std::string BasicObject::modelLabel() const {
    return _modelName.empty() ? std::string("Model") : "Model \"" + _modelName + "\"";
}

// Just a missing model throws; a missing part is logged and replaced. The result therefore has as
// many shapes as there are aliases, in the same order, and callers may index it by alias position.
std::vector<std::shared_ptr<VorShape>> BasicObject::makeShapesFrom(const std::vector<std::string>& aliases,
                                                                   const VorPoint* scale) {
    if (!_model)
        throw std::runtime_error("BasicObject::makeShapesFrom() - Model is not initialized (parts asked for: \"" +
                                 (aliases.empty() ? std::string() : aliases.front()) + "\").");
    // The alias list may be empty, which with a model set gives an empty result.
    std::vector<std::shared_ptr<VorShape>> out;
    out.reserve(aliases.size());
    for (const std::string& alias : aliases) {
        // A part the model lacks (a typo in a model clip) is reported and keeps its place in
        // the list as a default shape, a box of 20 by 20 pixels: the object is still built.
        if (!_model->getBody(alias)) {
            VorG::log("BasicObject::makeShapesFrom() - " + modelLabel() + " has no part \"" + alias +
                          "\"; a default shape stands in for it.",
                      rt::LogKind::ERROR);
            out.push_back(std::make_shared<VorShape>());
            continue;
        }
        out.push_back(_model->applyToShape(alias, nullptr, 0, scale));
    }
    return out;
}

// Reuses or constructs a plain body, fills its single box shape from the model part, places it and
// creates it in the world. Unlike makeShapesFrom, it throws when the part is missing.
VorBody* BasicObject::makeFromPart(const std::string& alias, double x, double y, double angle, int32_t scaleX,
                                   int32_t poolTag) {
    if (!_model)
        throw std::runtime_error("BasicObject::makeFromPart() - Model is not initialized (part \"" + alias + "\").");
    VorModelPart* part = _model->getBody(alias);
    if (!part)
        throw std::runtime_error("BasicObject::makeShapesFrom() - " + modelLabel() + " part \"" + alias +
                                 "\" not found.");
    // The mirror factor is written into the model's own part and stays there after the call, so it
    // has to be set each time before the part is read.
    part->scaleX = scaleX;

    Universe* u = _universe ? _universe : G::universe;
    VorBody* body = nullptr;
    bool made = false;
    // A killed plain body of the tag is taken from the layer the new ones go to.
    VorGroup* home = u ? u->layerGroup(layer != 0 ? layer : Universe::LAYER_OBJECTS) : nullptr;
    if (home)
        for (VorObject* m : home->members)
            if (m && !m->exists && m->tag == poolTag && typeid(*m) == typeid(VorBody)) {
                body = static_cast<VorBody*>(m);
                break;
            }
    std::unique_ptr<VorBody> fresh;
    if (!body) {
        fresh = std::make_unique<VorBody>();
        body = fresh.get();
        made = true;
        auto shape = std::make_shared<VorShape>();
        shape->setKind(VorShape::ORIENTED_BOX);
        body->setShapes({shape});
        // Sleep, rotation and the collision filter are set on a new body and not on a reused one,
        // which keeps those it was made with. Parts that share a pool tag should therefore agree
        // in these.
        body->setCanSleep(_isCanSleep);
        body->setCanRotate(_isCanRotate);
        body->tag = poolTag;
        bool hasType = part->collisionType && !part->collisionType->empty();
        bool hasMask = part->collidesWithTypes && !part->collidesWithTypes->empty();
        // A part that names just one of the two sets that one, and the other keeps the body's
        // default.
        if (hasType || hasMask) {
            if (hasType) body->setCollisionType(VorType(*part->collisionType));
            if (hasMask) body->setCollidesWithTypes(VorType(*part->collidesWithTypes));
        } else {
            // A part that names no category would keep the engine's default filter: the
            // lowest category bit, whatever took it, meeting every category. It
            // takes the owner's category instead, or that of a loose object, so the hero,
            // creatures, loose objects, ragdolls and bullets all meet it.
            std::string flag = collisionFlag ? *collisionFlag : std::string(Flag::OBJECT);
            body->setCollisionType(VorType(flag));
            body->setCollidesWithTypes(VorType(Flag::getCollidesWith(flag)));
        }
    }
    std::shared_ptr<VorShape> shape = body->shapes().empty() ? nullptr : body->shapes().front();
    _model->applyToShape(alias, shape, angle);
    // The part's place goes into the body's position below, so the shape must sit at the body's
    // origin; an offset left here would shift it away from that place.
    if (shape) shape->setOffset(VorPoint(0, 0));
    body->setPosition(x + part->x(), y + part->y());
    body->angle = part->angle + angle;
    body->create();
    // A reused body was found in its layer and is still a member, so just a new one is added.
    if (made) {
        if (u && layer != 0)
            u->addToLayer(std::move(fresh), layer);
        else if (u)
            u->addToLayer(std::move(fresh), Universe::LAYER_OBJECTS);
    }
    return body;
}

VorJoint* BasicObject::makeJointFromPart(const std::string& alias, VorBody* a, VorBody* b, double x, double y,
                                         double angle, int32_t scaleX) {
    if (!_model)
        throw std::runtime_error("Can not make part with alias \"" + alias + "\". Model is not initialized.");
    VorModelPart* part = _model->getJoint(alias);
    if (!part)
        throw std::runtime_error("Can not make part with alias \"" + alias + "\". " + modelLabel() +
                                 " has no such joint.");
    // As with bodies, the factor stays in the model's part, so it is set before the joint is
    // filled.
    part->scaleX = scaleX;

    // A joint of ours that neither the engine nor the registry holds any more is reused.
    Universe* u = _universe ? _universe : G::universe;
    VorJoint* joint = nullptr;
    for (auto& j : _joints)
        if (!j->hasJoint() && !(u && u->joints && u->joints->contains(j.get()))) {
            joint = j.get();
            break;
        }
    if (!joint) {
        // The list holds pointers, so joints handed out earlier keep their address when it grows.
        _joints.push_back(std::make_unique<VorJoint>());
        joint = _joints.back().get();
    }
    _model->applyToJoint(alias, angle, *joint);
    // Mirroring turns the range round. Limits of -0.5 and 1 with a scale of -1 become 0.5 and -1,
    // and the swap restores the order as -1 and 0.5.
    double lo = joint->lowerLimit() * scaleX, hi = joint->upperLimit() * scaleX;
    if (lo > hi) std::swap(lo, hi);
    joint->setLowerLimit(lo);
    joint->setUpperLimit(hi);
    joint->setPosition(x, y);
    // A missing body is the world's ground body, which comes first.
    if (!a)
        joint->create(nullptr, b);
    else if (!b)
        joint->create(nullptr, a);
    else
        joint->create(a, b);
    return joint;
}

std::vector<BasicObject::BlastHit> BasicObject::blastHits(const VorBody& from, double reach, double power,
                                                          size_t maxShapes, const VorObject* skip, int32_t skipTag) {
    std::vector<BlastHit> hits;
    VorPhysicsManager* physics = VorG::physics;
    // Without physics there is nothing to measure, and the caller gets an empty list.
    if (!physics) return hits;
    const double scale = physics->scale;
    const VorPoint c = from.worldCenter();
    // The reach is in metres and the query in pixels. This is half the side, so a reach of 3
    // covers a square 6 metres wide around the centre.
    const double half = reach * scale;
    for (const VorPhysicsManager::ShapeReach& r :
         physics->measureShapesAround(from, VorRect(c.x - half, c.y - half, c.x + half, c.y + half), maxShapes)) {
        // Bodies that are not game objects drop out here, after the query, so their shapes still
        // count towards maxShapes.
        auto* target = dynamic_cast<BasicObject*>(r.body);
        if (!target || target == skip) continue;
        if (skipTag != 0 && target->tag == skipTag) continue;
        // Metres; a source touching or inside the object counts as one metre away.
        double d = r.distance / scale;
        // Written as a negated test so that a distance that is not a number also becomes 1.
        if (!(d >= 1)) d = 1;
        // Power 12 at 3 metres gives 4 times the scale. That amount goes on both axes and just the
        // signs follow the direction, so the push is always diagonal; where the coordinates are
        // equal the sign is negative.
        const double k = power / d * scale;
        hits.push_back({target, VorPoint(r.from.x < r.to.x ? k : -k, r.from.y < r.to.y ? k : -k), r.to});
    }
    return hits;
}
