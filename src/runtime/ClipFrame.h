#pragma once
#include "runtime/ClipChild.h"

#include <vector>

namespace rt {

// One frame of a clip: its number (from 1) and every child shown in it, in document order
// (children outside the frame groups included).
struct ClipFrame {
    int number = 1;
    std::vector<ClipChild> children;
};

} // namespace rt
