/*
 * Plans routes of way points through WayController and leads one body along them by setting its
 * direction and adding conditions; the moving itself is left to the body. Plans toward an alias
 * and plans toward a target both end in planBetween, which on success sets route, index, goal and
 * countdown together. isPointReached leaves the index on the reached point and clears the goal, so
 * nextWayPoint has to follow it to step on.
 */
#include "game/ai/WayPointBot.h"

#include "game/ai/Condition.h"
#include "game/controllers/ObjectController.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/interfaces/IBot.h"
#include "game/objects/BasicEnemy.h"
#include "game/objects/EnemyWheel.h"
#include "game/objects/WayPoint.h"
#include "vorrel/VorCondition.h"
#include "vorrel/VorG.h"

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

WayController* ways() {
    return G::universe ? G::universe->wayController.get() : nullptr;
}

ObjectController* registry() {
    return G::universe ? G::universe->objects.get() : nullptr;
}

double distance(const WayPoint* p, const BasicEnemy* b) {
    return std::hypot(p->x - b->x, p->y - b->y);
}

} // namespace

WayPointBot::WayPointBot(BasicEnemy* body) : _body(body), _updateWayInterval(std::numeric_limits<double>::quiet_NaN()) {}

// A null body, or one that is not an IBot, gives null from the cast and so no route.
WayPointBot* WayPointBot::of(BasicEnemy* body) {
    auto* bot = dynamic_cast<IBot*>(body);
    return bot ? bot->route() : nullptr;
}

// The "null" alias makes refreshWay refuse and the not-a-number countdown keeps replan idle, so
// nothing is planned until a new destination or target is given.
void WayPointBot::reset() {
    _targetAlias = "null";
    _debugWay.clear();
    _wayIndex = 0;
    _wayPoint = nullptr;
    _updateWayInterval = std::numeric_limits<double>::quiet_NaN();
    holdTime = 0;
    jumpCount = 0;
    walkMode = false;
}

void WayPointBot::setWayPoint(const std::string& alias) {
    // Stored before planning and kept if planning fails, so a later replan can try the same
    // destination again.
    _targetAlias = alias;
    refreshWay();
}

void WayPointBot::resumeRoute(const std::string& alias) {
    ObjectController* r = registry();
    if (!r) return;
    const std::string point = r->getWayPointForNPC(alias);
    if (point != "null") setWayPoint(point);
}

bool WayPointBot::planBetween(WayPoint* start, WayPoint* end) {
    WayController* w = ways();
    _debugWay.clear();
    // A route of one point means start and end are the same; there is nothing to walk to, so it
    // counts as a failure.
    if (!w || !w->findWay(start, end, _debugWay) || _debugWay.size() < 2) {
        _debugWay.clear();
        return false;
    }
    // Index 0 is the point the body already stands nearest to. For a route A, B, C the goal
    // becomes B.
    _wayIndex = 1;
    _wayPoint = _debugWay[1];
    _updateWayInterval = REPLAN;
    faceToward(_wayPoint);
    return true;
}

bool WayPointBot::refreshWay() {
    if (_targetAlias == "null") return false;
    WayController* w = ways();
    if (!w) return false;
    WayPoint* start = w->findCurrentPoint(_body->x, _body->y);
    WayPoint* end = w->getWayPointWithAlias(_targetAlias);
    if (!start || !end) return false;
    return planBetween(start, end);
}

bool WayPointBot::findWayToTarget(const BasicObject* target) {
    WayController* w = ways();
    if (!w || !target) return false;
    WayPoint* start = w->findCurrentPoint(_body->x, _body->y);
    WayPoint* end = w->findCurrentPoint(target->x, target->y);
    if (!start || !end) return false;
    return planBetween(start, end);
}

bool WayPointBot::isPointReached() {
    if (!_wayPoint) return true;
    int32_t nearest = -1;
    double best = 0;
    // Later points count too, so a body that cut a corner skips ahead. With index 1 and points 1,
    // 2 and 3 at distances 40, 25 and 28, point 2 is taken and nextWayPoint goes on to 3.
    for (size_t i = size_t(std::max(_wayIndex, 0)); i < _debugWay.size(); ++i) {
        const double d = distance(_debugWay[i], _body);
        if (d <= REACH && (nearest < 0 || d < best)) {
            nearest = int32_t(i);
            best = d;
        }
    }
    if (nearest >= 0) {
        // The action run is that of the goal, even when the nearest point found is a later one.
        doPointAction(); // may hand the bot a new route; the index still counts in it
        _wayIndex = nearest;
        _wayPoint = nullptr;
        return true;
    }
    // Catches a goal that is no longer in the route, as after a failed plan, which empties the
    // route but keeps the goal.
    if (distance(_wayPoint, _body) <= REACH) {
        doPointAction();
        _wayPoint = nullptr;
        return true;
    }
    return false;
}

void WayPointBot::nextWayPoint() {
    ++_wayIndex;
    if (_wayIndex >= 0 && size_t(_wayIndex) < _debugWay.size()) {
        _wayPoint = _debugWay[size_t(_wayIndex)];
        faceToward(_wayPoint);
    } else {
        _wayPoint = nullptr;
    }
}

void WayPointBot::doPointAction() {
    // Copied first: the hand-over below may replace the route that holds the goal.
    WayPoint* goal = _wayPoint;
    if (!goal) return;
    const std::string action = goal->actionAlias, next = goal->nextWayPoint;
    // A point without a hold leaves a wait that is already running untouched.
    if (goal->holdTime > 0) holdTime = goal->holdTime;
    ObjectController* r = registry();
    if (!r) return;
    const std::string self = _body->alias();
    if (action != "null") r->callAction(action, {}, self);
    if (next != "null") r->setWayPointForNPC(self, next, self);
}

void WayPointBot::replan(bool alerted, const BasicObject* acceptedTarget) {
    _updateWayInterval -= 2 * VorG::elapsed;
    // Every comparison with not-a-number is false, so the negated test also returns before a first
    // route. Once running, 0.2 with a frame time of 0.05 falls to 0.1, then to 0, and plans. A
    // failed plan leaves the countdown spent, so the next think tries again.
    if (!(_updateWayInterval <= 0)) return; // not running before a first route
    if (alerted && findWayToTarget(acceptedTarget)) return;
    refreshWay();
}

void WayPointBot::holdDown() {
    if (holdTime > 0) {
        holdTime -= 2 * VorG::elapsed;
        if (holdTime < 0) holdTime = 0;
    }
}

void WayPointBot::walkConditions(VorCondition& conditions, bool moveProperties) {
    // A held bot gets no WALK and no turn, and its jump count stays as it is.
    if (!_wayPoint || holdTime > 0) return;
    const bool ground = onGround();
    if (ground) {
        jumpCount = 0;
        conditions.add(Condition::WALK);
    }
    if (moveProperties) {
        // The move words are read for the direction held before the turn below, which therefore
        // affects them from the next think on.
        _wayPoint->getProperties(_body->dir(), conditions);
        walkMode = conditions.contains(Condition::SPECIAL_WALK);
        // Has to come after getProperties, which may have just added JUMP. In the air a count of 1
        // still allows another jump, a count of 2 does not.
        if (!ground && jumpCount > 1) conditions.remove(Condition::JUMP);
    }
    // A goal at exactly the body's x matches neither branch and keeps the direction, which avoids
    // flipping back and forth on the spot.
    if (_body->dir() == BasicEnemy::DIR_LEFT && _wayPoint->x > _body->x)
        _body->setDir(BasicEnemy::DIR_RIGHT);
    else if (_body->dir() == BasicEnemy::DIR_RIGHT && _wayPoint->x < _body->x)
        _body->setDir(BasicEnemy::DIR_LEFT);
}

bool WayPointBot::breakable(BasicObject* object, VorCondition& conditions) {
    // These tests come before conditions or targetToAttack are written, so a refused object does
    // not replace the current target.
    if (!object || !_wayPoint || object->group != Kind::GROUP_BREAKABLE || !_body->canAttack(object)) return false;
    _wayPoint->getProperties(_body->dir(), conditions, true);
    _body->targetToAttack = object;
    return true;
}

void WayPointBot::faceToward(const WayPoint* point) {
    if (point) _body->setDir(point->x < _body->x ? BasicEnemy::DIR_LEFT : BasicEnemy::DIR_RIGHT);
}

bool WayPointBot::onGround() const {
    // A body without a wheel counts as airborne.
    return _body->wheel && _body->wheel->numContacts > 0;
}
