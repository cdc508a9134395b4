/*
 * Looks up three scenes by id, leaving their order to the caller.
 */
#include "game/scripts/Script09.h"

CutScene::Document Script09::intro() {
    return CutScene::readList("s9_intro");
}

CutScene::Document Script09::boss() {
    return CutScene::readList("s9_boss");
}

CutScene::Document Script09::workIsFinished() {
    return CutScene::readList("s9_workIsFinished");
}
