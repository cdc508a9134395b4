#pragma once
// A contact sheet of a picture tool: crops of the screen taken one after another and laid out
// in rows of a fixed number of cells, in the order they were taken.
#include "runtime/Bitmap.h"

#include <cstddef>
#include <string>
#include <vector>

class ContactSheet {
public:
    ContactSheet(int cellWidth, int cellHeight, int columns);

    // The cell of the screen centred on x, its top `above` pixels over y, kept within the screen.
    void take(const rt::Bitmap& screen, double x, double y, int above = 80);
    size_t size() const { return _cells.size(); }
    // The cells in rows on black (one row of black when none was taken).
    bool save(const std::string& path) const;

private:
    int _cellWidth, _cellHeight, _columns;
    std::vector<rt::Bitmap> _cells;
};
