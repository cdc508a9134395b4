#pragma once
// A node of the characters' way graph, placed in a level.
// So far only what the way registry reads; the placed object comes with the world objects.
#include <string>
#include <vector>

class WayPoint {
public:
    virtual ~WayPoint() = default;

    double x = 0, y = 0; // world pixels
    std::string alias;
    // The points this one leads to, filled by bind.
    std::vector<WayPoint*> links;
    // Points closer than this (pixels) are linked from this one.
    double linkRadius = 120;

    // The first call fills links with the way registry's neighbourhood of the point; later
    // calls do nothing.
    virtual void bind() = 0;
    // Empties links.
    virtual void destroy() = 0;
};
