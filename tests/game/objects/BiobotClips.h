#pragma once
// The biobot's clips with the frame counts of its art, for the stand-ins of the tests.
#include "game/core/Art.h"

#include <cstdint>
#include <utility>
#include <vector>

inline const std::vector<std::pair<const char*, uint32_t>>& biobotClips() {
    static const std::vector<std::pair<const char*, uint32_t>> clips = {
        {Art::BIOBOT_STAND, 24}, {Art::BIOBOT_RUN, 16},    {Art::BIOBOT_WALK, 20}, {Art::BIOBOT_FIRE, 19},
        {Art::BIOBOT_JUMP, 20},  {Art::BIOBOT_ATTACK, 18}, {Art::BIOBOT_HEAD, 1},  {Art::BIOBOT_HAND, 4},
        {Art::BIOBOT_PARTS, 7}};
    return clips;
}
