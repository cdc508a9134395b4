/*
 * Looks up four scenes by id, an intro and three about a key; choosing between success and failure
 * is left to the caller.
 */
#include "game/scripts/Script07.h"

CutScene::Document Script07::intro() {
    return CutScene::readList("s7_intro");
}

CutScene::Document Script07::needKey() {
    return CutScene::readList("s7_needKey");
}

CutScene::Document Script07::successKey() {
    return CutScene::readList("s7_successKey");
}

CutScene::Document Script07::failureKey() {
    return CutScene::readList("s7_failureKey");
}
