/*
 * Builds the nodes of a way graph and tells which movement conditions apply when a character
 * leaves one. The constructor registers a node with the world's WayController, bind later asks
 * that controller for neighbours, and getProperties hands out the codes parsed from text. Without
 * a world the controller is null and bind adds no links.
 */
#include "game/objects/WayPoint.h"

#include "game/ai/Condition.h"
#include "game/controllers/WayController.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "vorrel/VorCondition.h"

#include <memory>

// The initialiser list sets position and alias before the registry receives this pointer.
WayPoint::WayPoint(const std::string& alias, double x, double y) : x(x), y(y), alias(alias) {
    Universe* u = G::universe;
    _controller = u ? u->wayController.get() : nullptr;
    if (_controller) _controller->addWayPoint(this);
}

WayPoint* WayPoint::make(const std::string& alias, double x, double y) {
    auto made = std::make_unique<WayPoint>(alias, x, y);
    // Read before the moves below, which leave made empty.
    WayPoint* raw = made.get();
    if (made->_controller) {
        made->_controller->keep(std::move(made));
    } else {
        static std::vector<std::unique_ptr<WayPoint>> aside;
        aside.push_back(std::move(made));
    }
    return raw;
}

void WayPoint::applyLeftProp(const std::string& text) {
    parse(text, _leftProp);
}

void WayPoint::applyRightProp(const std::string& text) {
    parse(text, _rightProp);
}

void WayPoint::parse(const std::string& text, std::vector<uint32_t>& into) {
    size_t start = 0;
    // For "jump,walk" (size 9) start goes 0, 5, 10 and the loop ends. A trailing comma yields one
    // last empty piece, which matches no word.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        if (piece == "jump")
            into.push_back(Condition::JUMP);
        else if (piece == "break")
            into.push_back(Condition::CAN_BREAK);
        else if (piece == "walk")
            into.push_back(Condition::SPECIAL_WALK);
        start = end + 1;
    }
}

bool WayPoint::isFightProp(uint32_t code) {
    return code == Condition::CAN_BREAK;
}

void WayPoint::bind() {
    // destroy leaves this flag set, so binding again after it does not refill links.
    if (_isLinked) return;
    _isLinked = true;
    if (_controller) _controller->getWayNeighborhood(this, links);
}

void WayPoint::destroy() {
    links.clear();
}

void WayPoint::getProperties(int32_t direction, VorCondition& conditions, bool fight) const {
    const std::vector<uint32_t>* side = direction == 1 ? &_leftProp : direction == -1 ? &_rightProp : nullptr;
    if (!side) return;
    for (uint32_t code : *side)
        if (fight || !isFightProp(code)) conditions.add(code);
}
