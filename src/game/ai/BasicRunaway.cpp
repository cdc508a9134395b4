/*
 * Reuses the walk's steps; its own duration constants hide the base's.
 */
#include "game/ai/BasicRunaway.h"

#include "game/ai/BasicAI.h"
#include "game/ai/Condition.h"

BasicRunaway::BasicRunaway(BasicEnemy* body)
    : BasicMove(BasicAI::SCHEDULE_RUNAWAY, body, MIN_DURATION, MAX_DURATION, {Condition::OBSTACLE}) {}
