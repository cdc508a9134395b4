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
    GameGui* gui = G::gameGui;
    if (!gui) return;
    if (!_up) {
        _up = true;
        ++gui->bossBars;
    }
    gui->showBigBar(CAPTION); // fades in a bar that is not up
    // A bar already up (the companion's) keeps its place and fade but is the boss's now.
    if (gui->bigBar) gui->bigBar->setCaption(CAPTION);
}

void BossBar::hide() {
    GameGui* gui = G::gameGui;
    if (!gui || !_up) return; // a boss that never showed its bar leaves the bar alone
    _up = false;
    gui->bossBars = gui->bossBars > 0 ? gui->bossBars - 1 : 0;
    if (gui->bossBars == 0) gui->hideBigBar();
}
