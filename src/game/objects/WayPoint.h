#pragma once
// A node of the characters' way graph, placed in a level: its neighbours (links), how a
// character must move when it leaves to the left or to the right (jump, walk slowly, break
// what is in the way), and what it does on arriving (wait, call an object, go on).
// Not a world object: not drawn, no body, not in the object registry. The way registry
// keeps every node of the level and frees the ones it was handed when the world is cleared.
#include <cstdint>
#include <string>
#include <vector>

class VorCondition;
class WayController;

class WayPoint {
public:
    // A node that belongs to no registry (the registry's own tests build these).
    WayPoint() = default;
    // A node registered with the world's way registry, in the order of construction.
    WayPoint(const std::string& alias, double x, double y);
    virtual ~WayPoint() = default;
    WayPoint(const WayPoint&) = delete;
    WayPoint& operator=(const WayPoint&) = delete;

    // A new node registered with the world's way registry, which owns it until it is cleared
    // (kept aside, never leaked, without a world).
    static WayPoint* make(const std::string& alias, double x, double y);

    double x = 0, y = 0; // world pixels
    std::string alias;
    // The points this one leads to, filled by bind.
    std::vector<WayPoint*> links;
    // Points closer than this (pixels) are linked from this one.
    double linkRadius = 120;
    double holdTime = 0;                 // seconds a character waits on arriving
    std::string actionAlias = "null";    // called by a character on arriving
    std::string attackAlias = "null";    // copied from the layout; nothing reads it
    std::string nextWayPoint = "null";   // where a character is sent on after arriving

    // Comma-separated move words ("jump", "break", "walk") appended to one side's list;
    // any other piece, blanks included, is skipped.
    void applyLeftProp(const std::string& text);
    void applyRightProp(const std::string& text);
    const std::vector<uint32_t>& leftProp() const { return _leftProp; }
    const std::vector<uint32_t>& rightProp() const { return _rightProp; }

    // The first call fills links with the way registry's neighbourhood of the point; later
    // calls do nothing.
    virtual void bind();
    // Empties links.
    virtual void destroy();
    // Adds the codes of the side a character leaves by (DIR_LEFT 1: left, DIR_RIGHT -1:
    // right, nothing else) to its conditions; fight codes only with the fight flag.
    void getProperties(int32_t direction, VorCondition& conditions, bool fight = false) const;

private:
    static void parse(const std::string& text, std::vector<uint32_t>& into);
    static bool isFightProp(uint32_t code);

    std::vector<uint32_t> _leftProp, _rightProp;
    bool _isLinked = false;
    WayController* _controller = nullptr;
};
