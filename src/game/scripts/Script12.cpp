/*
 * Reads one scene by an id with its own level prefix.
 */
#include "game/scripts/Script12.h"

CutScene::Document Script12::returnToBase() {
    return CutScene::readList("s12_returnToBase");
}
