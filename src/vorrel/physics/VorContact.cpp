/*
 * Copies one engine notice into a pixel record, multiplying metres by the world's scale: at 30, a
 * point at 2 m lands at 60.
 */
#include "vorrel/physics/VorContact.h"

#include "vorrel/physics/VorContactPoint.h"

VorContact::VorContact(const VorContactPoint& point)
    : collider(point.body1()), collidee(point.body2()), normal(point.normal()), contactPoint(&point) {
    VorPoint p = point.position();
    position.setPoint(p.x * point.scale, p.y * point.scale);
    VorPoint v = point.velocity();
    velocity.x = v.x * point.scale;
    velocity.y = v.y * point.scale;
}
