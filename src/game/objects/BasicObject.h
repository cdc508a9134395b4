#pragma once
// The base of every physics-backed world object: a rigid-body sprite with a collision
// category by name, a world layer it joins once, a faction group, the attack and loot
// numbers the tables fill in, the player's control flags, conveyor riding, three optional
// contact rules (dust, death from cars, death from soft wheels), the damage hooks and the
// three builders that turn the parts of a physics model into shapes, bodies and joints.
//
// Delayed death: the damage hooks only lower health, set `dead` and record the hit point
// and force; the object's own next update plays the destruction (makeDeadBody), never a
// contact callback.
//
// Ownership: the bodies makeFromPart constructs belong to the object's layer group, the
// joints makeJointFromPart constructs to this object (reused once neither the engine nor
// the joint registry holds them).
#include "vorrel/VorGroup.h"
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorPhysicsManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicBullet;
class Universe;
class VorContact;
class VorJoint;
class VorModel;
class VorShape;

class BasicObject : public VorBody {
public:
    BasicObject();
    ~BasicObject() override;

    // Control: whether it obeys the player, and its direction and fire inputs.
    bool isControlled = false;
    bool isUp = false;
    bool isRight = false;
    bool isDown = false;
    bool isLeft = false;
    bool isAttack = false;

    uint32_t group = 0;                       // faction group (Kind::GROUP_*)
    std::optional<std::string> collisionFlag; // collision category name; none keeps the body's
    uint32_t variety = 0;
    double defAnimationSpeed = 1;
    double damage = 0; // what it deals as the source of a blast or an attack
    double armor = 0;
    double power = 0;
    int32_t cost = 0;
    int32_t distanceForAttack = 65; // pixels an attacker's strike point must come within
    bool canTransported = false;    // conveyors may carry it
    // The world layer the object joins at its first creation; 0 joins none.
    uint32_t layer = 0;

    // --- Hooks ---
    virtual void applySmoothing(bool on) { smoothing = on; }
    // Smoothing from the option, the category, the body (reset), then the layer once.
    void create() override;
    // Plays the destruction: effects, sounds, kill, debris, loot. Nothing here.
    virtual void makeDeadBody() {}
    // Stops every sound bound to this object, then revives it with a new body.
    void reset(double x, double y) override;
    // Conveyor carriage, then the body's update.
    void update() override;
    // 0.2 s of conveyor carriage at (vx, vy) pixels per second.
    virtual void onTransporter(double vx, double vy);
    // Dust, death from cars, death from soft wheels.
    void addContact(const VorContact& c) override;
    // A registered joint attached to this body broke (the engine joint still exists).
    virtual void jointDies(VorJoint* joint) { (void)joint; }
    // A bullet struck the object at the world point. Nothing here.
    virtual void bulletCollision(BasicBullet* bullet, const VorPoint& point) { (void)bullet, (void)point; }
    // A melee blow or a hard push; true when the object absorbed it (the striker then shows
    // no sparks of its own).
    virtual bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) {
        (void)impulse, (void)point, (void)power, (void)byPlayer;
        return false;
    }
    // A blast: impulse in pixel units at the nearest point; true when the object handled it
    // itself (the caller then applies no impulse). The base handles nothing.
    virtual bool explode(BasicObject* source, const VorPoint& impulse, const VorPoint& point,
                         bool byPlayer = false) {
        (void)source, (void)impulse, (void)point, (void)byPlayer;
        return false;
    }

    // The model the builders read, and the key it is known by (for messages).
    void setModel(VorModel* model, const std::string& name = "");
    // The model of that key from the catalogue G::models.
    void setModel(const std::string& key);
    VorModel* model() const { return _model; }

    const VorPoint& hitPoint() const { return _hitPoint; }
    const VorPoint& hitForce() const { return _hitForce; }

    // Clears the five inputs.
    void clearInputs() { isUp = isRight = isDown = isLeft = isAttack = false; }

    // Shortest blast distance in metres: a blast from an object's very centre still deals
    // a finite amount.
    static constexpr double MIN_BLAST_DISTANCE = 0.1;
    // Pixels a metre, the world's scale: objects convert between their pixels and the engine's
    // metres and impulses with it.
    static constexpr double PIXELS_PER_METRE = VorPhysicsManager::PIXELS_PER_METRE;
    // A lethal hit keeps its force for the ragdoll: a blow's force times BLOW_FACTOR, a blast's
    // push times BLAST_FACTOR; the ragdoll's trunk takes the kept force divided by BLAST_FACTOR.
    static constexpr double BLOW_FACTOR = 30;
    static constexpr double BLAST_FACTOR = 20;

    // What a blast does to one object: the push it gets (pixel units) and where (world pixels).
    struct BlastHit {
        BasicObject* target;
        VorPoint push, point;
    };
    // Every game object but `skip` (and objects tagged `skipTag` when it is not 0) whose shape,
    // among the first maxShapes found, overlaps the square of `reach` metres to each side of the
    // body's centre; each pushed away from the body's first shape by power / distance, the
    // distance in metres and never under 1. All are measured before any is told: an object's
    // handling may remove bodies that come later.
    static std::vector<BlastHit> blastHits(const VorBody& from, double reach, double power, size_t maxShapes,
                                           const VorObject* skip, int32_t skipTag = 0);

    // Pools of the factories. The first member of group g that no longer exists and bears
    // the tag (and is a T), else a new T owned by g (kept aside when there is no group).
    template <class T> static T* takeOrMake(VorGroup* g, int32_t poolTag) {
        if (g)
            if (auto* found = dynamic_cast<T*>(g->getAvail(poolTag))) return found;
        return own(g, std::make_unique<T>());
    }
    // The first member of class T in g that no longer exists, else a new one.
    template <class T> static T* recycleIn(VorGroup* g) {
        if (g)
            if (T* found = g->getAvailable<T>()) return found;
        return own(g, std::make_unique<T>());
    }
    template <class T> static T* own(VorGroup* g, std::unique_ptr<T> made) {
        if (g) return g->add(std::move(made));
        T* raw = made.get();
        orphans().push_back(std::move(made));
        return raw;
    }
    static std::vector<std::unique_ptr<VorObject>>& orphans();

protected:
    // The car tags (car, truck, trolley; the soft tyre's particles bear the car tag).
    static bool isCar(uint32_t tag);
    // Whether the object is the truck's soft wheel or one of its particles.
    static bool isWheel(const BasicObject* other);

    // One new shape per alias, in order, filled from the model's body parts; with a scale
    // its x and y become the parts' mirror factors. Throws when the model or a part is missing.
    std::vector<std::shared_ptr<VorShape>> makeShapesFrom(const std::vector<std::string>& aliases,
                                                          const VorPoint* scale = nullptr);
    // A plain body shaped and placed like one body part, created in the world; pooled by tag
    // in the layer it joins (the object's layer, else the objects layer). Throws when the
    // model or the part is missing.
    virtual VorBody* makeFromPart(const std::string& alias, double x, double y, double angle = 0,
                                  int32_t scaleX = 1, int32_t tag = 0);
    // A joint made from one joint part and created between the bodies (a null body is the
    // world's ground). Limits are multiplied by the scale and swapped when crossed. Not
    // registered. Throws when the model or the part is missing.
    VorJoint* makeJointFromPart(const std::string& alias, VorBody* a, VorBody* b, double x, double y,
                                double angle = 0, int32_t scaleX = 1);
    // The category and mask of the object's collisionFlag onto a body (nothing without one).
    void applyCollisionFlag(VorBody& body) const;
    // "Model "NAME"" or "Model" for messages.
    std::string modelLabel() const;
    // Marks the object dead by a hit: hit point and force recorded.
    void markDead(const VorPoint& point, const VorPoint& force);
    // The blast distance between two centres in metres, never below MIN_BLAST_DISTANCE.
    static double blastDistance(const VorPoint& a, const VorPoint& b);

    Universe* _universe = nullptr;
    bool _isAdded = false;
    VorModel* _model = nullptr;
    std::string _modelName;
    bool _isCanSleep = true;
    bool _isCanRotate = true;
    bool _allowDust = false;
    bool _allowDeathFromCar = false;
    bool _allowDeathFromWheel = false;
    double _dustDelay = 0;
    bool _onTransporter = false;
    double _transporterInterval = 0;
    VorPoint _hitPoint;
    VorPoint _hitForce;
    VorPoint _movement;

private:
    std::vector<std::unique_ptr<VorJoint>> _joints;
};
