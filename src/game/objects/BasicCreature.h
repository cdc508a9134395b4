#pragma once
// The part the zombie, the giant zombie, the skeleton and the bomb zombie share above the
// enemy base: the damage hooks and the hit forces they record for the ragdoll.
// - a car, truck or trolley meeting the living body faster than VEHICLE_SPEED kills it
//   (hit force: the vehicle's velocity) with a blow effect, and nothing else of that contact
//   is handled;
// - a bullet takes its damage (lethal: the hit force is the bullet's velocity);
// - a blow takes the given damage (lethal: force x BLOW_FACTOR, otherwise the force pushes
//   the body), shows the blow effect and, for a creature that bleeds, three sparks of blood
//   thrown out of its back; it always answers true;
// - a blast takes the source's damage divided by the distance to the source in metres
//   (never below BasicObject::MIN_BLAST_DISTANCE, and a source of no finite damage deals
//   none); a lethal one records push x BLAST_FACTOR and answers true, so the blast gives the
//   living body no push.
// Only the killing hit's credit decides whether the kill is the hero's. The ragdoll's trunk
// receives the recorded hit force times TRUNK_FACTOR.
#include "game/objects/BasicEnemy.h"

#include <memory>
#include <string>
#include <vector>

class VorTaskManager;

class BasicCreature : public BasicEnemy {
public:
    static constexpr double VEHICLE_SPEED = 200; // pixels per second of the contact
    static constexpr double TRUNK_FACTOR = 1 / BLAST_FACTOR; // the recorded force, back to a push
    static constexpr double HEAD_SHOT_PAUSE = 0.025; // seconds between the head-shot particles

    BasicCreature();
    ~BasicCreature() override;

    void addContact(const VorContact& c) override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                 bool byPlayer = false) override;

    // The damage a blast of the source deals at the distance (pixels) between the centres:
    // the source's damage / metres, 0 for a source without a finite positive damage.
    static double blastDamage(const BasicObject* source, double distancePixels);

protected:
    // Whether a blow shows blood (skeletons show none).
    virtual bool bleeds() const { return true; }

    // The ragdoll's trunk pushed by the recorded hit force (x TRUNK_FACTOR) at the hit point;
    // with a head (the second entry, unless shot off) its spin is stopped.
    void pushRagdoll(const std::vector<BasicObject*>& pieces, bool headShot);
    // Four flying pieces of the particle kind (the zombie's flesh unless told), HEAD_SHOT_PAUSE
    // apart, away from the shot.
    void throwHeadShotParticles(const char* particle = nullptr);
    // Loot, the head-shot streak, the sound at the object and the kill in the statistics.
    void reportHeadShot(const std::string& soundId, BasicObject* at);
    // Loot, the kill streak, the sound at the object and the kill in the statistics.
    void reportKill(const std::string& soundId, BasicObject* at);
    // A proxy (helmet, shield, head-shot zone) of the kind on the model body of that alias, at
    // the body's place, joined to the creature by the model joint, in the collision group.
    PartOf* makeProxy(uint32_t kind, const char* body, const char* jointName, double health, uint32_t group);

    std::unique_ptr<VorTaskManager> _tm; // the head-shot particles
};
