/*
 * Handles the frame, visibility, stacking requests and dragging that the overlay's windows share.
 * A press in the title strip stores the pointer's offset from the corner, followPointer then moves
 * the window by it, and a release over the window or hide() ends the drag. draw paints the frame
 * first and then calls drawContent, so content lies on top.
 */
#include "vorrel/debug/VorDebugWindow.h"

#include "runtime/Bitmap.h"
#include "vorrel/debug/VorDebugFont.h"
#include "vorrel/debug/VorDebugger.h"

#include <cmath>
#include <utility>

namespace {
// Black at the given opacity, premultiplied.
rt::Pixel veil(double opacity) {
    // The colour channels of black are zero at any opacity, so the alpha byte alone makes a
    // premultiplied pixel: 0.97 gives 247.
    return rt::Pixel(std::lround(opacity * 255)) << 24;
}
} // namespace

VorDebugWindow::VorDebugWindow(VorDebugger* parentWindow, std::string windowTitle, double wx, double wy,
                               double w, double h)
    : x(wx), y(wy), width(w), height(h), title(std::move(windowTitle)), _parent(parentWindow) {}

void VorDebugWindow::show() {
    if (_isVisible) return;
    _isVisible = true;
    if (_parent) _parent->raise(this);
}

void VorDebugWindow::hide() {
    if (!_isVisible) return;
    _isVisible = false;
    // Ends the drag, or the window would jump to the pointer when shown again.
    _dragging = false;
}

bool VorDebugWindow::contains(double sx, double sy) const {
    return sx >= x && sx < x + width && sy >= y && sy < y + height;
}

bool VorDebugWindow::mouseDown(double sx, double sy) {
    if (!_isVisible || !contains(sx, sy)) return false;
    if (sy - y < TITLE_HEIGHT) {
        // The last 14 pixels of the strip are the close mark: 614 up to 628 for x 10 and width
        // 618.
        if (sx >= x + width - TITLE_HEIGHT) {
            hide();
            return true;
        }
        _dragging = true;
        _grabX = sx - x;
        _grabY = sy - y;
    }
    if (_parent) _parent->raise(this);
    return true;
}

void VorDebugWindow::mouseUp(double sx, double sy) {
    if (contains(sx, sy)) _dragging = false;
}

void VorDebugWindow::followPointer(double sx, double sy) {
    if (!_dragging) return;
    x = sx - _grabX;
    y = sy - _grabY;
}

void VorDebugWindow::draw(rt::Bitmap& target) {
    if (!_isVisible) return;
    // Rounding down keeps the frame and its content on the same whole pixels, also at negative
    // positions: -0.5 becomes -1.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const int w = int(width), h = int(height);
    rt::Bitmap back(w, h, veil(0.7));
    back.fillRect({0, 0, w, TITLE_HEIGHT}, veil(0.97));
    target.copyPixels(back, back.rect(), ix, iy, true);
    const int textTop = iy + (TITLE_HEIGHT - VorDebugFont::lineHeight()) / 2;
    VorDebugFont::drawText(target, ix + 4, textTop, title, TITLE_COLOR);
    VorDebugFont::drawText(target, ix + w - TITLE_HEIGHT + 3, textTop, "X", CLOSE_COLOR);
    drawContent(target);
}
