#pragma once
// The way registry: every way point of the current level, the links between them, the
// point nearest to a place and the route with the fewest steps between two points.
// Filled while a level is placed, bound once it has been, emptied at every level load.
#include <memory>
#include <string>
#include <vector>

class Universe;
class WayPoint;

class WayController {
public:
    explicit WayController(Universe* universe);
    ~WayController();

    // Appends the point; a point's place in the list is its number in the route search.
    void addWayPoint(WayPoint* point);
    // Takes ownership of a registered point until the next clear (the points a level places).
    void keep(std::unique_ptr<WayPoint> point);
    // Empties every point's links, then forgets them all and frees those it keeps.
    void clear();
    // Binds every point in order: each fills its links once.
    void init();

    // The first point bearing the alias, or none.
    WayPoint* getWayPointWithAlias(const std::string& alias) const;
    // The point nearest to (x, y) in world pixels, or none without points.
    WayPoint* findCurrentPoint(double x, double y) const;
    // Appends, in registration order, every other point closer to the point than its link
    // radius; returns the list.
    std::vector<WayPoint*>& getWayNeighborhood(const WayPoint* point, std::vector<WayPoint*>& list) const;
    std::vector<WayPoint*> getWayNeighborhood(const WayPoint* point) const;
    // Searches the route from the goal's side over the links. On success appends the
    // route, start first and goal last, and returns true; otherwise leaves the list as it
    // was. A point is no route to itself.
    bool findWay(const WayPoint* start, const WayPoint* goal, std::vector<WayPoint*>& route) const;

    const std::vector<WayPoint*>& wayPoints() const { return _wayPoints; }

private:
    // The point's number, or -1 when it is not registered.
    int indexOf(const WayPoint* point) const;

    Universe* _universe;
    std::vector<WayPoint*> _wayPoints;
    std::vector<std::unique_ptr<WayPoint>> _kept;
};
