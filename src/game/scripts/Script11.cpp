/*
 * Reads the single intro scene of its level by id.
 */
#include "game/scripts/Script11.h"

CutScene::Document Script11::intro() {
    return CutScene::readList("s11_intro");
}
