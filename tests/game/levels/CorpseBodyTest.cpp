// A corpse lying in a layout ("corpseN") is built with its cell as a corpse prop of that
// variety, at its place and turn.
#include "LevelBuilderFixture.h"

#include "game/core/Art.h"
#include "game/objects/Corpse.h"
#include "vorrel/physics/VorShape.h"

#include <string>

namespace {

using CorpseBodyTest = LevelBuilderTest;

TEST_F(CorpseBodyTest, ACorpseNamedInTheLayoutIsBuiltWithItsCellInItsVariety) {
    cache._cachedAnimations.setValue(Art::CORPSE, standIn(6, Art::CORPSE));
    FixtureLevel& l = makeLevel();
    // In the first streaming window, turned by 30 degrees about its centre (300, 200).
    l.addLayout("<rect data-name=\"corpse4\" x=\"290\" y=\"190\" width=\"20\" height=\"20\" "
                "transform=\"rotate(30 300 200)\"/>");
    l.load(false);
    const auto corpses = alive<Corpse>(world->objectsGroup);
    ASSERT_EQ(corpses.size(), 1u);
    const Corpse* c = corpses[0];
    EXPECT_EQ(c->variety, 4u);
    EXPECT_NEAR(c->x, 300, 1e-6);
    EXPECT_NEAR(c->y, 200, 1e-6);
    EXPECT_NEAR(c->angle, 30, 1e-6);
    EXPECT_EQ(c->shapes()[0]->height(), 20) << "the box of variety 4";
}

} // namespace
