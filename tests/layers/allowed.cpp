// The same ways in, kept to what the layers allow: this compiles.
#include "game/objects/BasicObject.h"
#include "vorrel/physics/VorPhysicsManager.h"
