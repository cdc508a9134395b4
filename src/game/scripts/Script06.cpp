/*
 * Looks up three scenes by id; a renamed list must be renamed here as well.
 */
#include "game/scripts/Script06.h"

CutScene::Document Script06::goBiobots() {
    return CutScene::readList("s6_goBiobots");
}

CutScene::Document Script06::returnToBase() {
    return CutScene::readList("s6_returnToBase");
}

CutScene::Document Script06::prepareToJourney() {
    return CutScene::readList("s6_prepareToJourney");
}
