/*
 * Reads the single trap scene of its level by id.
 */
#include "game/scripts/Script08.h"

CutScene::Document Script08::biobotTrap() {
    return CutScene::readList("s8_biobotTrap");
}
