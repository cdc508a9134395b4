/*
 * Looks up two scenes by id, keeping neither.
 */
#include "game/scripts/Script15.h"

CutScene::Document Script15::intro() {
    return CutScene::readList("s15_intro");
}

CutScene::Document Script15::controlCenter() {
    return CutScene::readList("s15_controlCenter");
}
