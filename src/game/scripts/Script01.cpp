/*
 * Ties three scene functions to fixed list ids; nothing is kept here between calls.
 */
#include "game/scripts/Script01.h"

CutScene::Document Script01::intro() {
    return CutScene::readList("s1_intro");
}

CutScene::Document Script01::trapped() {
    return CutScene::readList("s1_trapped");
}

CutScene::Document Script01::openTrap() {
    return CutScene::readList("s1_openTrap");
}
