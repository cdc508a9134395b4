#include "game/core/ContactManager.h"

#include "game/objects/BasicWheel.h"
#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorContactPoint.h"

void ContactManager::onContactAdd(const VorContactPoint& point) {
    ++_count; // counted first, so a hook that throws leaves the count balanced
    if (point.isSensor1() || point.isSensor2()) return;
    const VorContact record(point);
    if (record.collider) record.collider->addContact(record);
    if (record.collidee) record.collidee->addContact(record);
}

void ContactManager::onContactPersist(const VorContactPoint& point) {
    const VorContact record(point);
    const bool sensor1 = point.isSensor1(), sensor2 = point.isSensor2();
    VorBody* a = record.collider;
    VorBody* b = record.collidee;

    // Foot wheels learn every step whether they still have ground (only A when both are wheels).
    if (dynamic_cast<BasicWheel*>(a) && !sensor2)
        a->addContact(VorContact(point));
    else if (dynamic_cast<BasicWheel*>(b) && !sensor1)
        b->addContact(VorContact(point));

    if (sensor1 && !sensor2 && a) a->addSensorContact(record);
    if (sensor2 && !sensor1 && b) b->addSensorContact(record);
}
