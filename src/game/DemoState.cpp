#include "game/DemoState.h"

#include "game/DemoSquare.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"

#include <memory>

namespace {
const uint32_t COLOURS[] = {0xFFE8A33C, 0xFF9FC635, 0xFF3CA0E8, 0xC0E8503C, 0xA0F0F0F0};
}

void DemoState::create() {
    for (int32_t i = 0; i < COUNT; ++i)
        spawn();
}

void DemoState::update() {
    VorState::update();
    while (defGroup.numLiving() < COUNT)
        spawn();
}

void DemoState::preProcess() {
    if (VorG::buffer) VorG::buffer->fill(rt::premultiply(BACKGROUND));
}

void DemoState::spawn() {
    auto* square = static_cast<DemoSquare*>(defGroup.getAvail(DemoSquare::TAG));
    if (!square) {
        square = defGroup.add(std::make_unique<DemoSquare>());
        ++_made;
    }
    const double w = double(VorG::width) - DemoSquare::SIZE, h = double(VorG::height) - DemoSquare::SIZE;
    const uint32_t colour = COLOURS[VorMath::randomRangeInt(0, 4)];
    square->create(VorMath::randomRangeNumber(0, w), VorMath::randomRangeNumber(0, h),
                   VorMath::randomRangeNumber(-300, 300), VorMath::randomRangeNumber(-300, 300),
                   VorMath::randomRangeNumber(-180, 180), VorMath::randomRangeNumber(2, 8), colour);
}
