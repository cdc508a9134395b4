/*
 * Each crop is copied out of the screen when it is taken, so the screen can be redrawn afterwards;
 * the sheet itself is only put together on saving.
 */
#include "shotkit/ContactSheet.h"

#include <algorithm>

ContactSheet::ContactSheet(int cellWidth, int cellHeight, int columns)
    : _cellWidth(cellWidth), _cellHeight(cellHeight), _columns(columns) {}

void ContactSheet::take(const rt::Bitmap& screen, double x, double y, int above) {
    // The cell must be no larger than the screen, since clamp needs its upper bound at or above 0.
    // With x 400 and a 440-pixel cell on an 800-pixel screen, cx is 180.
    const int cx = std::clamp(int(x) - _cellWidth / 2, 0, screen.width() - _cellWidth);
    const int cy = std::clamp(int(y) - above, 0, screen.height() - _cellHeight);
    _cells.emplace_back(_cellWidth, _cellHeight);
    _cells.back().copyPixels(screen, rt::IntRect{cx, cy, _cellWidth, _cellHeight}, 0, 0, false);
}

bool ContactSheet::save(const std::string& path) const {
    // Rounds up so that a part-filled row counts: 4 cells in 3 columns give (4 + 2) / 3 = 2.
    const int rows = int((_cells.size() + _columns - 1) / _columns);
    rt::Bitmap sheet(_columns * _cellWidth, std::max(1, rows) * _cellHeight, 0xFF000000);
    for (size_t i = 0; i < _cells.size(); ++i)
        sheet.copyPixels(_cells[i], rt::IntRect{0, 0, _cellWidth, _cellHeight},
                         int(i % _columns) * _cellWidth, int(i / _columns) * _cellHeight, false);
    return sheet.savePng(path);
}
