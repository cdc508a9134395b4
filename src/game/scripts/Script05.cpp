/*
 * Looks up two scenes by id, holding no state.
 */
#include "game/scripts/Script05.h"

CutScene::Document Script05::openDoor() {
    return CutScene::readList("s5_openDoor");
}

CutScene::Document Script05::hiDriver() {
    return CutScene::readList("s5_hiDriver");
}
