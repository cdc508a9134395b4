/*
 * Ties five scene functions to fixed list ids and passes on whatever CutScene::readList returns,
 * so a caller that wants a scene twice reads it twice.
 */
#include "game/scripts/Script02.h"

CutScene::Document Script02::prisoner1() {
    return CutScene::readList("s2_prisoner1");
}

CutScene::Document Script02::prisoner2() {
    return CutScene::readList("s2_prisoner2");
}

CutScene::Document Script02::prisoner3() {
    return CutScene::readList("s2_prisoner3");
}

CutScene::Document Script02::cameraFocus() {
    return CutScene::readList("s2_cameraFocus");
}

CutScene::Document Script02::prisoner4() {
    return CutScene::readList("s2_prisoner4");
}
