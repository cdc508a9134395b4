#pragma once
// The physics world's contact listener: turns contact-point notices into
// VorContact records and hands them to the bodies. The game subclasses it.
// Every call runs inside the physics step (the world is locked): body and
// joint requests made from here are postponed by VorPhysicsManager.
class VorContactPoint;

class VorContactManager {
public:
    virtual ~VorContactManager() = default;

    // A point begins: addContact of both bodies with one record.
    virtual void onContactAdd(const VorContactPoint& point);
    // Every step while the point lasts; nothing here.
    virtual void onContactPersist(const VorContactPoint& point);
    // The point ends: removeContact of both bodies with one record.
    virtual void onContactRemove(const VorContactPoint& point);
    // After the solver has handled a point (impulses set); nothing here.
    virtual void onContactResult(const VorContactPoint& result);

    // Points begun minus points ended.
    int contactCount() const { return _count; }

protected:
    int _count = 0;
};
