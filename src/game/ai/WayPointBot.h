#pragma once
// The route following of the characters that walk way-point routes: the companion, the
// biobots and the walkers. A bot is sent to a way point by its alias; it plans the route with
// the fewest steps over the level's way graph from the point nearest to it, walks from point
// to point, runs the action of the point it reaches, waits where a point holds it, and
// re-plans every REPLAN of countdown once a first route has been found (toward the point
// nearest its target while it is alerted, when the body accepts that target).
//
// One bot per body, kept by value for the body's life; `reset` gives it the values a new
// body starts with. The body calls, in its own hooks:
// - setWayPoint from its IBot::setWayPoint, resumeRoute after its alias setter;
// - at each think, in getConditions: replan (step 1), then after sensing holdDown and
//   walkConditions;
// - in its sensing, breakable for each object in front of it;
// - its walk schedule, every frame: isPointReached and, when that is true, nextWayPoint.
// Countdowns lose twice the frame time once per think, so they run at about half the speed
// of the world clock (a hold of 3 keeps the bot for about 6 seconds).
#include <cstdint>
#include <string>
#include <vector>

class BasicEnemy;
class BasicObject;
class VorCondition;
class WayPoint;

class WayPointBot {
public:
    static constexpr double REACH = 30;   // a point this close (pixels, inclusive) is reached
    static constexpr double REPLAN = 0.2; // re-plan countdown after a successful plan

    explicit WayPointBot(BasicEnemy* body);

    // The route of a body that is a bot keeping one (IBot::route), or none.
    static WayPointBot* of(BasicEnemy* body);

    // The values of a new body: no destination ("null"), no route, no goal, re-plan
    // countdown not running, no hold, no jumps, running.
    void reset();

    // Takes the destination and plans a route to it at once.
    void setWayPoint(const std::string& alias);
    // After the body's alias was set: the way point the object registry remembers for the
    // alias (anything but "null") becomes the destination.
    void resumeRoute(const std::string& alias);

    // Plans from the point nearest to the body to the point bearing the destination's alias.
    // Nothing for "null", without way points or without a point of that alias. On success the
    // goal is the route's second point (index 1), the countdown REPLAN and the body turns
    // toward the goal; on failure the route is empty and goal, index and countdown stay.
    bool refreshWay();
    // The same from the point nearest to the body to the point nearest to the target; false
    // without way points or without a target.
    bool findWayToTarget(const BasicObject* target);

    // Whether the goal is reached (true without one): a route point from the index on within
    // REACH, the nearest of them giving the index, or else the goal itself within REACH. A
    // reach runs the goal's point action and clears the goal.
    bool isPointReached();
    // The next route point becomes the goal (the body turns toward it); past the end there is
    // no goal.
    void nextWayPoint();

    // Think step 1: the re-plan countdown falls; when it has run out: toward the target
    // (when alerted and the body accepts one, else none), and when that finds nothing, to the
    // destination.
    void replan(bool alerted, const BasicObject* acceptedTarget);
    // Think step 2: the hold falls, down to 0.
    void holdDown();
    // Think step 3, with a goal and no hold: with ground under the wheel, no jumps counted and
    // WALK. With moveProperties (companion, biobot): the goal's move words for the current
    // direction ("break" left out), walkMode from SPECIAL_WALK, JUMP withdrawn in the air
    // after more than one jump. Then the body turns toward the goal.
    void walkConditions(VorCondition& conditions, bool moveProperties = true);
    // The sensing rule for a breakable object (of GROUP_BREAKABLE) in front of the body within
    // the object's attack distance, while there is a goal: every move word of the goal for the
    // current direction, "break" included, and the object becomes the body's target. True when
    // the rule applied.
    bool breakable(BasicObject* object, VorCondition& conditions);

    // The goal, or none.
    WayPoint* wayPoint() const { return _wayPoint; }
    const std::string& targetAlias() const { return _targetAlias; }
    const std::vector<WayPoint*>& route() const { return _debugWay; }
    int32_t wayIndex() const { return _wayIndex; }
    // Not a number until a first route was found.
    double updateWayInterval() const { return _updateWayInterval; }

    double holdTime = 0;   // remaining wait at a reached point (seconds of countdown)
    int32_t jumpCount = 0; // jumps since the body last stood on ground with a goal
    bool walkMode = false; // the current stretch is walked, not run

private:
    // Empties the route and searches it between the two points; the success effects.
    bool planBetween(WayPoint* start, WayPoint* end);
    // The goal's hold, action and next way point.
    void doPointAction();
    // Turns the body toward the point: left when it lies to the left, else right.
    void faceToward(const WayPoint* point);
    // Whether the wheel touched ground since the last think.
    bool onGround() const;

    BasicEnemy* _body;
    std::string _targetAlias = "null";
    std::vector<WayPoint*> _debugWay;
    int32_t _wayIndex = 0;
    WayPoint* _wayPoint = nullptr;
    double _updateWayInterval;
};
