#pragma once
// The debug vector drawer: outlines and fills in world pixels, drawn into a
// screen-sized canvas laid over everything while shown. Every drawing operation
// does nothing while the drawer is hidden. The game installs none.
#include "runtime/Bitmap.h"
#include "runtime/DisplayObject.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

class VorDrawer : public rt::DisplayObject {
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
    double originX = 0, originY = 0;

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

    // On top of the stage, or off it.
    void show();
    void hide();
    bool isVisible() const { return _isVisible; }
    void clear() { _canvas.fill(0); }
    // When VorG::debug is on, follows the scroll so that world coordinates land on the screen.
    void update();
    // Lays the canvas over the target.
    void paint(rt::Bitmap& target) const;
    void draw(rt::Bitmap& target, const rt::Matrix& matrix, double alpha, rt::BlendMode blend) override;
    const rt::Bitmap& canvas() const { return _canvas; }

private:
    void line(double x1, double y1, double x2, double y2, uint32_t color);
    void fill(const std::vector<VorPoint>& path, uint32_t color);

    rt::Bitmap _canvas;
    bool _isVisible = false;
};
