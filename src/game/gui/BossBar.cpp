#include "game/gui/BossBar.h"

#include "game/core/G.h"
#include "game/gui/BigBar.h"
#include "game/gui/GameGui.h"

void BossBar::set(double health, double total) {
    _sent = health;
    if (G::gameGui && G::gameGui->bigBar) G::gameGui->bigBar->update(health, total);
}

bool BossBar::follow(double health, double total) {
    if (_sent && *_sent == health) return false;
    set(health, total);
    return true;
}

void BossBar::show() {
    if (G::gameGui) G::gameGui->showBigBar(CAPTION);
}

void BossBar::hide() {
    if (G::gameGui) G::gameGui->hideBigBar();
}
