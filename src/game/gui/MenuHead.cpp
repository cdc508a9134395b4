/*
 * Queues a heading and a lower line as steps on the given menu's own queue, so they appear in the
 * order of the calls, among whatever else the menu queues.
 */
#include "game/gui/MenuHead.h"

#include "game/core/G.h"
#include "game/gui/BasicMenu.h"
#include "vorrel/VorTaskManager.h"

void MenuHead::queueHead(BasicMenu& menu, const std::string& smallTitle, const std::string& bigTitle) {
    // The steps keep a plain pointer, so the menu must outlive its queue; the titles are copied
    // into them.
    BasicMenu* m = &menu;
    VorTaskManager* tm = menu.tm();
    tm->addInstantTask([m, smallTitle] { m->makeLabel(LEFT, 30, smallTitle, 8); });
    tm->addPause(0.6);
    tm->addInstantTask([m, bigTitle] { m->makeLabel(LEFT, 44, bigTitle, 16); });
    tm->addPause(0.5);
    tm->addInstantTask([m] { m->makeAnimatedLogo(690, 52, "BtnTulvexBasic_mc", [] { G::gotoSponsor(); }); });
    tm->addPause(0.3);
    tm->addInstantTask([m] { m->makeDecorationLine(LEFT, 84, 1); });
}

void MenuHead::queueBottomLine(BasicMenu& menu, bool left) {
    BasicMenu* m = &menu;
    menu.tm()->addInstantTask([m, left] { m->makeDecorationLine(left ? LEFT_LINE_X : RIGHT_LINE_X, LINE_Y, 2); });
}

std::string MenuHead::text(const std::string& id) {
    return G::getText ? G::getText(id) : id;
}
