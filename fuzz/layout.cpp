// Level layouts: any clip file is either refused by the clip reader or read by the level
// builder: scanned, its cells streamed and built, its pending joints and actions tried, and
// the world cleared again. A joint the layout cannot make is the builder's documented throw.
#include "FuzzSupport.h"

#include "game/core/Art.h"
#include "game/core/Flag.h"
#include "game/core/G.h"
#include "game/core/Universe.h"
#include "game/levels/LevelBase.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/physics/VorTypeManager.h"

#include <memory>
#include <stdexcept>

namespace {

class FuzzLevel : public LevelBase {
public:
    explicit FuzzLevel(std::shared_ptr<const rt::ClipData> clip) {
        addForeground(std::move(clip));
        _gridSize.setPoint(24, 14);
    }
};

struct World {
    VorTypeManager types;
    VorProcessor processor;
    VorAnimCache cache;
    std::unique_ptr<Universe> universe;
    World() {
        fuzz::scratch();
        VorG::typeManager = &types;
        VorG::processor = &processor;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        VorG::elapsed = 0.5 / 35;
        Flag::registerTypes(types);
        for (const char* key : {Art::WOOD, Art::ROCK, Art::BRIDGE, Art::BOX_BIG, Art::BOX_SMALL}) {
            auto a = std::make_shared<VorAnimation>();
            a->width = a->height = 4;
            a->totalFrames = 22;
            for (int i = 0; i < 22; ++i)
                a->frames->push_back(std::make_shared<const rt::Bitmap>(4, 4, 0xFF808080u));
            cache._cachedAnimations.setValue(key, a);
        }
        VorG::animationCache = &cache;
        universe = std::make_unique<Universe>();
        universe->create();
        G::universe = universe.get();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    std::shared_ptr<const rt::ClipData> clip;
    try {
        clip = rt::ClipData::parse(fuzz::text(data, size), "fuzz.svg", "Fuzz_mc");
    } catch (const rt::ClipError&) {
        return 0;
    }
    {
        FuzzLevel level(clip);
        world.universe->level = &level;
        try {
            level.load(false);
            level.lockCellsFromArea(0, 0, 23, 13, true);
            level.makeFromArea(0, 0, 23, 13);
            level.makeFromArea(-1, 0, 30, 20);
            for (int i = 0; i < 3; ++i)
                world.universe->update();
        } catch (const std::runtime_error&) {
            // "LevelBase::makeJoint() - Can`t make joint ..." for a joint whose bodies have none.
        }
        world.universe->level = nullptr;
        world.universe->clear();
        if (VorG::physics) VorG::physics->clearWorld();
    }
    return 0;
}
