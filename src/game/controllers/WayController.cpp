/*
 * Holds the level's way points and searches routes between them over their links, breadth first.
 * The registry list is separate from the list of owned points: keep takes ownership, addWayPoint
 * makes a point findable. Registration comes before init, which binds the points. The search uses
 * positions in the registry list as node numbers, so that list must not change while it runs.
 */
#include "game/controllers/WayController.h"

#include "game/objects/WayPoint.h"

#include <cstddef>

WayController::WayController(Universe* universe) : _universe(universe) {}

WayController::~WayController() = default;

void WayController::keep(std::unique_ptr<WayPoint> point) {
    if (point) _kept.push_back(std::move(point));
}

void WayController::addWayPoint(WayPoint* point) {
    _wayPoints.push_back(point);
}

void WayController::clear() {
    // Every point is destroyed before the owned ones are freed; the other way round, destroy would
    // be called on deleted objects.
    for (WayPoint* p : _wayPoints)
        if (p) p->destroy();
    _wayPoints.clear();
    _kept.clear();
}

void WayController::init() {
    // A point bound here may not add points; the count is read once all the same.
    const size_t n = _wayPoints.size();
    for (size_t i = 0; i < n && i < _wayPoints.size(); ++i)
        if (_wayPoints[i]) _wayPoints[i]->bind();
}

WayPoint* WayController::getWayPointWithAlias(const std::string& alias) const {
    for (WayPoint* p : _wayPoints)
        if (p && p->alias == alias) return p;
    return nullptr;
}

WayPoint* WayController::findCurrentPoint(double x, double y) const {
    WayPoint* nearest = nullptr;
    double best = 0;
    for (WayPoint* p : _wayPoints) {
        if (!p) continue;
        const double dx = p->x - x, dy = p->y - y, d = dx * dx + dy * dy;
        // The first point is taken whatever its distance. On a tie the earlier registered one
        // stays, and nullptr comes back only when there are no points.
        if (!nearest || d < best) {
            nearest = p;
            best = d;
        }
    }
    return nearest;
}

std::vector<WayPoint*>& WayController::getWayNeighborhood(const WayPoint* point,
                                                          std::vector<WayPoint*>& list) const {
    if (!point) return list;
    // The radius of the asking point alone decides, so two points with different radii may
    // disagree on being neighbours. The edge is outside: with a radius of 100, a point 60 across
    // and 80 down is left out.
    const double r2 = point->linkRadius * point->linkRadius;
    for (WayPoint* p : _wayPoints) {
        if (!p || p == point) continue;
        const double dx = p->x - point->x, dy = p->y - point->y;
        if (dx * dx + dy * dy < r2) list.push_back(p);
    }
    return list;
}

std::vector<WayPoint*> WayController::getWayNeighborhood(const WayPoint* point) const {
    std::vector<WayPoint*> list;
    getWayNeighborhood(point, list);
    return list;
}

int WayController::indexOf(const WayPoint* point) const {
    if (!point) return -1;
    for (size_t i = 0; i < _wayPoints.size(); ++i)
        if (_wayPoints[i] == point) return int(i);
    return -1;
}

// Searches from the goal towards the start, so that following the parents from the start yields
// the route in walking order. With goal G, middle M and start S, parent[M] is G and parent[S] is
// M, giving S, M, G.
bool WayController::findWay(const WayPoint* start, const WayPoint* goal,
                            std::vector<WayPoint*>& route) const {
    const int g = indexOf(goal), s = indexOf(start);
    if (g < 0 || s < 0) return false;
    const size_t n = _wayPoints.size();
    std::vector<bool> visited(n, false);
    std::vector<int> queue;
    std::vector<int> parent(n, -1);
    queue.reserve(n);
    queue.push_back(g);
    // Marked at once, so with start and goal the same the search cannot reach the start and
    // returns false.
    visited[size_t(g)] = true;
    bool found = false;
    for (size_t next = 0; next < queue.size() && !found; ++next) {
        const int c = queue[next];
        for (const WayPoint* link : _wayPoints[size_t(c)]->links) {
            const int i = indexOf(link);
            // A link to a point that is not registered is ignored.
            if (i < 0) continue;
            if (visited[size_t(i)]) continue;
            queue.push_back(i);
            // Marking on queueing lets each point in once, so the queue never outgrows its
            // reserve.
            visited[size_t(i)] = true;
            parent[size_t(i)] = c;
            // The start counts only when first reached, so a point is never its own route.
            if (i == s) {
                found = true;
                break;
            }
        }
    }
    if (!found) return false;
    // Ends after the goal, whose parent is still -1. The points are appended to what the route
    // held; on failure it is left untouched.
    for (int i = s; i >= 0; i = parent[size_t(i)])
        route.push_back(_wayPoints[size_t(i)]);
    return true;
}
