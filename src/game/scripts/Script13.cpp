/*
 * Looks up two scenes by id, keeping neither.
 */
#include "game/scripts/Script13.h"

CutScene::Document Script13::intro() {
    return CutScene::readList("s13_intro");
}

CutScene::Document Script13::invasion() {
    return CutScene::readList("s13_invasion");
}
