#include "game/gui/HealthBar.h"

#include "game/gui/GuiArt.h"
#include "game/gui/IconGui.h"
#include "game/gui/StatusBar.h"
#include "game/gui/TextGui.h"
#include "runtime/MovieClip.h"

#include <cmath>
#include <string>

HealthBar::HealthBar() : HealthBar(StatusBar::RED, IconGui::HEALTH) {}

HealthBar::HealthBar(NoParts) {}

HealthBar::HealthBar(uint32_t frontKind, uint32_t iconFrame)
    : _background(GuiArt::make("BarBg_mc")), _back(std::make_unique<StatusBar>(StatusBar::ORANGE)),
      _front(std::make_unique<StatusBar>(frontKind)), _label(std::make_unique<TextGui>(TextGui::ALIGN_RIGHT)),
      _icon(std::make_unique<IconGui>(iconFrame)) {
    _background->x = _back->x = _front->x = 39;
    _label->x = 36;
    _label->y = 1;
    _icon->y = -1;
    addChild(_background.get());
    addChild(_back.get());
    addChild(_front.get());
    addChild(_label.get());
    addChild(_icon.get());
    mouseEnabled = false;
    mouseChildren = false;
}

HealthBar::~HealthBar() = default;

int32_t HealthBar::percent(double value) {
    const double v = value * 100;
    if (!(v > 0)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    return int32_t(v);
}

void HealthBar::update(double health, double totalHealth) {
    if (!_front) return;
    _front->rapidUpdate(health, totalHealth);
    _back->smoothUpdate(health, totalHealth);
    _label->setText(std::to_string(percent(health)));
}
