/*
 * Looks up two scenes by id, keeping neither.
 */
#include "game/scripts/Script16.h"

CutScene::Document Script16::sos() {
    return CutScene::readList("s16_sos");
}

CutScene::Document Script16::theEnd() {
    return CutScene::readList("s16_theEnd");
}
