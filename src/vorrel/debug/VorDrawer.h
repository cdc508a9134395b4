#pragma once
// The debug vector drawer: outlines and fills in world pixels, drawn into a
// screen-sized canvas laid over everything while shown. Every drawing operation
// does nothing while the drawer is hidden. The game installs none.
#include "runtime/Bitmap.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

class VorDrawer {
public:
    VorDrawer();

    double lineThickness = 1;
    double thicknessAlpha = 0.3;
    double fillAlpha = 0.1;
    bool drawSpriteCenter = true;
    bool drawSpriteBorders = true;
    bool drawSpriteBounds = true;
    bool drawTileBorders = true;
    // Where world (0, 0) lands on the canvas: the scroll, set by update().
    double x = 0, y = 0;

    void drawBasicRectangle(double x, double y, double width, double height, uint32_t color);
    void drawBasicSolidRectangle(double x, double y, double width, double height, uint32_t color);
    void drawRectangle(double x1, double y1, double x2, double y2, uint32_t color);
    void drawSolidRectangle(double x1, double y1, double x2, double y2, uint32_t color);
    // An open line through the points; missing entries after the first are skipped,
    // nothing when the list is empty or its first entry is missing.
    void drawPolygon(const std::vector<std::optional<VorPoint>>& points, uint32_t color);
    void drawSolidPolygon(const std::vector<std::optional<VorPoint>>& points, uint32_t color);
    void drawLine(double x1, double y1, double x2, double y2, uint32_t color);
    void drawCross(double x, double y, uint32_t color);

    void show() { _isVisible = true; }
    void hide() { _isVisible = false; }
    bool isVisible() const { return _isVisible; }
    void clear() { _canvas.fill(0); }
    // When VorG::debug is on, follows the scroll so that world coordinates land on the screen.
    void update();
    // Lays the canvas over the target.
    void draw(rt::Bitmap& target) const;
    const rt::Bitmap& canvas() const { return _canvas; }

private:
    void line(double x1, double y1, double x2, double y2, uint32_t color);
    void fill(const std::vector<VorPoint>& path, uint32_t color);

    rt::Bitmap _canvas;
    bool _isVisible = false;
};
