// Planted: a game source that includes the physics engine itself.
#include "game/objects/BasicObject.h"

#include <box2d/box2d.h>
