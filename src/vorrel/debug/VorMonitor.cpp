/*
 * Holds reported names and values in two parallel vectors and draws them as two columns. add() and
 * remove() change the vectors and call redraw(), which only adapts the window height; the texts
 * are built from the vectors in drawContent(). Between beginUpdate() and endUpdate() the redraws
 * are held back and one follows at the end.
 */
#include "vorrel/debug/VorMonitor.h"

#include "vorrel/VorG.h"
#include "vorrel/debug/VorDebugFont.h"
#include "vorrel/utils/VorMouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

VorMonitor::VorMonitor(VorDebugger* parentWindow)
    : VorDebugWindow(parentWindow, "Monitor", 10, 224, 160, 24) {}

std::string VorMonitor::textOf(const VorValue& value) {
    if (value.isNone()) return "null";
    if (value.isBool()) return value.boolean() ? "true" : "false";
    if (value.isText()) return value.text();
    if (value.isNumber()) {
        char buf[32];
        // Fifteen significant digits hide the binary rounding tail: 0.1 prints as "0.1" and 3 as
        // "3".
        std::snprintf(buf, sizeof buf, "%.15g", value.number());
        return buf;
    }
    return "[object]";
}

void VorMonitor::add(const std::string& name, const VorValue& value) {
    auto it = std::find(_keys.begin(), _keys.end(), name);
    if (it != _keys.end()) {
        // The same index in both vectors belongs to one name; a known name keeps its row.
        _values[size_t(it - _keys.begin())] = value;
    } else {
        _keys.push_back(name);
        _values.push_back(value);
    }
    if (!_updating) redraw();
}

void VorMonitor::remove(const std::string& name) {
    auto it = std::find(_keys.begin(), _keys.end(), name);
    if (it != _keys.end()) {
        // The value goes first, because erasing from _keys invalidates the iterator that gives the
        // index.
        _values.erase(_values.begin() + (it - _keys.begin()));
        _keys.erase(it);
    }
    if (!_updating) redraw();
}

void VorMonitor::endUpdate() {
    if (!_updating) return;
    _updating = false;
    redraw();
}

void VorMonitor::update() {
    if (VorG::mouse) followPointer(VorG::mouse->screenX, VorG::mouse->screenY);
}

void VorMonitor::show() {
    if (_isVisible) return;
    _isVisible = true; // a hidden monitor does not redraw: mark it shown first
    redraw();
    _isVisible = false;
    VorDebugWindow::show();
}

std::vector<std::string> VorMonitor::nameColumn() const {
    // valueColumn() has the same placeholder, since drawContent() uses one index for both columns.
    if (_keys.empty()) return {"-"};
    return _keys;
}

std::vector<std::string> VorMonitor::valueColumn() const {
    if (_keys.empty()) return {"-"};
    std::vector<std::string> out;
    out.reserve(_values.size());
    for (const VorValue& v : _values)
        out.push_back(textOf(v));
    return out;
}

void VorMonitor::redraw() {
    // Nothing while hidden: many objects report values every frame.
    if (!_isVisible) return;
    ++redraws;
    // An empty monitor still needs a row for its placeholder. With a line height of 10, three
    // names give 20 + 30 = 50.
    const size_t n = std::max<size_t>(1, _keys.size());
    _height = 20 + double(n) * VorDebugFont::lineHeight();
    // Compared in whole pixels; the starting value -1 makes the first redraw set the height.
    if (int32_t(_height) != _oldHeight) {
        _oldHeight = int32_t(_height);
        height = _height;
    }
}

void VorMonitor::drawContent(rt::Bitmap& target) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y)) + TITLE_HEIGHT + 2;
    const int step = VorDebugFont::lineHeight();
    const auto names = nameColumn();
    const auto values = valueColumn();
    for (size_t i = 0; i < names.size(); ++i) {
        VorDebugFont::drawText(target, ix + 4, iy + int(i) * step, names[i], LABEL_COLOR);
        VorDebugFont::drawText(target, ix + 80, iy + int(i) * step, values[i], 0xFFFFFF);
    }
}
