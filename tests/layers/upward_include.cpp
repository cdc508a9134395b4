// Planted: the runtime reaching up into the game. The build must not find the header.
#include "game/core/G.h"
