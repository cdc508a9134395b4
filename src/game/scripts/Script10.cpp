/*
 * Looks up three scenes by id and returns them as read, without checking the result.
 */
#include "game/scripts/Script10.h"

CutScene::Document Script10::timeMachine() {
    return CutScene::readList("s10_timeMachine");
}

CutScene::Document Script10::drillingRig() {
    return CutScene::readList("s10_drillingRig");
}

CutScene::Document Script10::driverIsDead() {
    return CutScene::readList("s10_driverIsDead");
}
