/*
 * Ties three scene functions to their list ids.
 */
#include "game/scripts/Script03.h"

CutScene::Document Script03::hello() {
    return CutScene::readList("s3_hello");
}

// The id is spelt with underscores, unlike the function's name.
CutScene::Document Script03::whatsUp() {
    return CutScene::readList("s3_whats_up");
}

CutScene::Document Script03::mission() {
    return CutScene::readList("s3_mission");
}
