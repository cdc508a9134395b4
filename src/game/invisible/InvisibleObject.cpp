#include "game/invisible/InvisibleObject.h"

#include "game/core/Universe.h"

void InvisibleObject::create() {
    exists = true;
    if (Universe* u = Universe::instance()) u->objects->add(this);
}

void InvisibleObject::kill() {
    exists = false;
    if (Universe* u = Universe::instance()) u->objects->remove(this);
}
