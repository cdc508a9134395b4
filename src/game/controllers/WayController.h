#pragma once
// The way points of the level and the route search between them.
// So far only what the world state calls; the way graph comes with the way registry.
class Universe;

class WayController {
public:
    explicit WayController(Universe* universe) : _universe(universe) {}
    virtual ~WayController() = default;

    // Forgets every way point (emptying their links).
    virtual void clear() {}

protected:
    Universe* _universe;
};
