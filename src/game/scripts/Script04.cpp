/*
 * Reads the one platform scene of its level by id.
 */
#include "game/scripts/Script04.h"

CutScene::Document Script04::downPlatform() {
    return CutScene::readList("s4_downPlatform");
}
