/*
 * Hands its track settings to the music once, when a poll finds the living hero inside or an alias
 * call comes. update() paces the polls by world time and calls action(), which queues the tracks
 * and kills the sensor.
 */
#include "game/invisible/SensorMusic.h"

#include "game/core/G.h"
#include "game/core/Music.h"
#include "game/core/Universe.h"
#include "game/objects/BasicObject.h"
#include "runtime/Log.h"
#include "vorrel/VorG.h"

SensorMusic::SensorMusic(double px, double py, double w, double h) : InvisibleObject(px, py, w, h) {
    _isNeedToUpdate = true;
    // Without this stamp the first update could already poll in a world older than 0.1 seconds.
    if (Universe* u = world()) _lastPoll = u->elapsedTime;
}

void SensorMusic::update() {
    Universe* u = world();
    if (!exists || !u || !(u->elapsedTime - _lastPoll > POLL_INTERVAL)) return;
    _lastPoll = u->elapsedTime;
    BasicObject* hero = u->player;
    if (hero && hero->exists && !hero->dead && isInside(hero->x, hero->y)) action();
}

void SensorMusic::action(Callback callback) {
    (void)callback;
    if (Music* m = G::music) {
        m->actionCondition = actionCondition;
        m->fadeSpeed = fadeSpeed;
        if (transition != "none") {
            // The transition alone carries forceSwitch; the other two tracks are queued unforced
            // so they do not cut it off.
            m->nextTrack(transition, forceSwitch, Music::MAIN);
            m->nextTrack(actionTrack, false, Music::ACTION);
            m->nextTrack(normalTrack, false, Music::NORMAL);
        } else {
            m->nextTrack(actionTrack, forceSwitch, Music::ACTION);
            m->nextTrack(normalTrack, forceSwitch, Music::NORMAL);
        }
    }
    VorG::log("Music: " + _alias, rt::LogKind::RESULT);
    kill();
}
