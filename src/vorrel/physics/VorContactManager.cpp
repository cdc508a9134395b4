/*
 * Turns each begin or end notice into one stack-built VorContact that both bodies receive in turn,
 * so a hook must copy whatever it wants to keep after returning.
 */
#include "vorrel/physics/VorContactManager.h"

#include "vorrel/physics/VorBody.h"
#include "vorrel/physics/VorContact.h"
#include "vorrel/physics/VorContactPoint.h"

void VorContactManager::onContactAdd(const VorContactPoint& point) {
    VorContact c(point);
    ++_count; // counted first, so a hook that throws leaves the count balanced
    if (c.collider) c.collider->addContact(c);
    if (c.collidee) c.collidee->addContact(c);
}

void VorContactManager::onContactPersist(const VorContactPoint&) {}

void VorContactManager::onContactRemove(const VorContactPoint& point) {
    VorContact c(point);
    --_count;
    // A null side is an engine body without a VorBody; the other side is still told.
    if (c.collider) c.collider->removeContact(c);
    if (c.collidee) c.collidee->removeContact(c);
}

void VorContactManager::onContactResult(const VorContactPoint&) {}
