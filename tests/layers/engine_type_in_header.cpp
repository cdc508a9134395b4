// Planted: a framework header that names one of the physics engine's types, compiled as any
// source outside the bridge is. The build must refuse the name.
#include "vorrel/physics/VorBody.h"

class b2Fixture;
