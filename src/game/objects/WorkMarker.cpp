/*
 * Runs a marker at which EnemyFina does timed work. After activateSpecialAbility, update calls
 * findCompanion, adds elapsed time while she plays her work animation and moves the bar. When the
 * total is reached, action fires the targets through the object registry, and queued tasks fade
 * the marker out and kill it. The progress bar is a separate sprite, so update and render must
 * carry it along.
 */
#include "game/objects/WorkMarker.h"

#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/G.h"
#include "game/core/Kind.h"
#include "game/core/Universe.h"
#include "game/helpers/InstanceCount.h"
#include "game/objects/EnemyFina.h"
#include "vorrel/VorG.h"
#include "vorrel/VorSprite.h"

#include <algorithm>
#include <cmath>

WorkMarker::WorkMarker() {
    InstanceCount::constructed("WorkMarker");
    tag = int32_t(Kind::WORK_MARKER);
    layer = Universe::LAYER_FRONT_EFFECTS;
    addAnimFromCache(Art::WORK_INDICATOR, "def", true);
    _progressBar = std::make_unique<VorSprite>();
    _progressBar->addAnimFromCache(Art::WORK_PROGRESS, "def", true);
    _progressBar->stop();
    _tm = std::make_unique<VorTaskManager>();
}

WorkMarker::~WorkMarker() = default;

std::string WorkMarker::getStat() {
    return InstanceCount::getStat("WorkMarker");
}

WorkMarker* WorkMarker::make(double x, double y) {
    Universe* u = G::universe;
    WorkMarker* m = takeOrMake<WorkMarker>(u ? &u->frontEffectsGroup : nullptr, int32_t(Kind::WORK_MARKER));
    // create computes the square from x and y, so the position must be set first.
    m->setPosition(x, y);
    m->create();
    return m;
}

void WorkMarker::create() {
    _alias = "null";
    targetAlias = "null";
    _isActivated = false;
    _currentProgress = 0;
    _fina = nullptr;
    _progressBar->gotoAndStop(1);
    _isActive = false;
    // Drops tasks left from an earlier life of a reused marker.
    _tm->clear();
    BasicObject::create();
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->add(this);
    // At x = 200 the square spans 140 to 260. update does not recompute it if the marker moves.
    _leftTop.setPoint(x - HALF_SQUARE, y - HALF_SQUARE);
    _rightBottom.setPoint(x + HALF_SQUARE, y + HALF_SQUARE);
    visible = true;
    repeat = true;
    animSpeed = G::getAnimSpeed(0.5);
    play();
}

void WorkMarker::kill() {
    _tm->clear();
    _isActive = false;
    _fina = nullptr;
    Universe* u = _universe ? _universe : G::universe;
    if (u && u->objects) u->objects->remove(this);
    BasicObject::kill();
}

bool WorkMarker::inSquare(double px, double py) const {
    return px >= _leftTop.x && px <= _rightBottom.x && py >= _leftTop.y && py <= _rightBottom.y;
}

void WorkMarker::findCompanion() {
    _fina = nullptr;
    Universe* u = _universe ? _universe : G::universe;
    if (!u || !u->objects) return;
    ObjectController& reg = *u->objects;
    const size_t n = reg.members.size();
    // The list may change during the walk: n keeps new members out, and the second test stops the
    // index from passing the end of a shrunken list.
    for (size_t i = 0; i < n && i < reg.members.size(); ++i) {
        auto* fina = dynamic_cast<EnemyFina*>(reg.members[i]);
        if (!fina) continue;
        const VorPoint c = fina->worldCenter();
        if (inSquare(c.x, c.y)) {
            fina->setWorkingMode(true);
            _fina = fina;
            return;
        }
        // She is outside the square but still in working mode, so she is released and sent to her
        // own target.
        if (fina->workingMode()) {
            fina->setWorkingMode(false);
            fina->setWayPoint(fina->targetAlias());
            _fina = fina;
            return;
        }
    }
}

void WorkMarker::update() {
    if (_isActive && exists) {
        findCompanion();
        if (_fina && !_fina->dead && _fina->currentAnimationName() == EnemyFina::ANIMATION_WORK) {
            _currentProgress += VorG::elapsed;
            const double frames = double(std::max<uint32_t>(1, _progressBar->totalFrames));
            // A total of 0 counts as finished at once. With a total of 4, progress 1 and 20
            // frames, share is 0.25 and the bar shows frame 5.
            const double share = totalProgress > 0 ? _currentProgress / totalProgress : 1;
            _progressBar->gotoAndStop(std::clamp(std::floor(share * frames), 1.0, frames));
            if (_currentProgress >= totalProgress) {
                // kill sets _fina to null, so a copy is kept across action.
                EnemyFina* fina = _fina;
                action();
                fina->setWorkingMode(false);
                // Stops findCompanion from putting her back to work while the marker fades.
                _isActive = false;
            }
        }
    }
    BasicObject::update();
    _progressBar->setAlpha(alpha());
    // Frames count from 1: frame 5 gives index 4 and lifts the bar 35 pixels.
    const size_t frame = size_t(std::clamp<int>(int(currentFrame) - 1, 0, int(OFFSETS.size()) - 1));
    _progressBar->setPosition(x, y - OFFSETS[frame]);
}

void WorkMarker::render() {
    if (exists && visible) _progressBar->render();
    BasicObject::render();
}

void WorkMarker::action(Callback callback) {
    (void)callback;
    if (_isActivated || !exists) return;
    Universe* u = _universe ? _universe : G::universe;
    _universeID = u ? u->ID : 0;
    // Set before fire, so a target that calls this marker back finds it already done.
    _isActivated = true;
    fire();
}

void WorkMarker::fire() {
    Universe* u = _universe ? _universe : G::universe;
    if (!u || !exists || u->ID != _universeID) return;
    if (u->objects) {
        u->objects->callAction(targetAlias, {}, _alias);
        u->objects->callChangeState(targetTrigger, _alias);
        u->objects->setWayPointForNPC(targetNPC, targetWayPoint, _alias);
    }
    // Drops a fade-in that may still be queued, which would work against the fade-out.
    _tm->clear();
    _tm->addTask([this] {
        setAlpha(std::max(0.0, alpha() - 2 * VorG::elapsed));
        return alpha() <= 0;
    });
    _tm->addInstantTask([this] { kill(); });
}

void WorkMarker::activateSpecialAbility() {
    setAlpha(0);
    _isActive = true;
    // Alpha rises by 2 per unit of VorG::elapsed, so the fade takes half a unit.
    _tm->addTask([this] {
        setAlpha(std::min(1.0, alpha() + 2 * VorG::elapsed));
        return alpha() >= 1;
    });
}
