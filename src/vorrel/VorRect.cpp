/*
 * Sets and copies a rectangle's four values and draws it through a temporary VorPolygon.
 */
#include "vorrel/VorRect.h"

#include "vorrel/VorPolygon.h"

void VorRect::setRect(double nx, double ny, double nwidth, double nheight) {
    x = nx;
    y = ny;
    width = nwidth;
    height = nheight;
}

void VorRect::copyRect(const VorRect& rect) {
    setRect(rect.x, rect.y, rect.width, rect.height);
}

void VorRect::draw(rt::Bitmap& target) const {
    VorPolygon shape;
    // The lock makes endModify compute the world vertices once instead of after each corner.
    shape.beginModify();
    shape.addVertex(x, y);
    shape.addVertex(width, y);
    shape.addVertex(width, height);
    shape.addVertex(x, height);
    shape.endModify();
    shape.draw(target);
}
