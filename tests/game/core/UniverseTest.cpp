#include "../WorldFixture.h"

#include "vorrel/VorGroup.h"
#include "vorrel/VorObject.h"

#include <stdexcept>

namespace {

using UniverseTest = WorldTest;

TEST_F(UniverseTest, IsTheOnlyInstanceAndMakesAPausedWorldWithTheGamesListener) {
    EXPECT_EQ(Universe::getInstance(), world.get());
    try {
        Universe second;
        FAIL() << "a second world was made";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Universe already exists. Use getInstance() method.");
    }
    ASSERT_NE(VorG::physics, nullptr);
    EXPECT_EQ(VorG::physics, world->physics());
    EXPECT_TRUE(VorG::physics->pause);
    EXPECT_DOUBLE_EQ(VorG::physics->gravity().x, 0);
    EXPECT_DOUBLE_EQ(VorG::physics->gravity().y, 20);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.x, -10000);
    EXPECT_DOUBLE_EQ(VorG::physics->_worldBounds.width, 10000);
}

TEST_F(UniverseTest, TwelveLayersInDrawingOrderWithTheirTags) {
    const std::vector<VorObject*> expected = {&world->background,     &world->bgEffects,      &world->bgTileMap,
                                              &world->bgObjectsGroup, &world->playerGroup,    &world->objectsGroup,
                                              &world->sortedGroup,    &world->fgObjectsGroup, &world->fogGroup,
                                              &world->effectsGroup,   &world->fgTileMap,      &world->frontEffectsGroup};
    EXPECT_EQ(world->defGroup.members, expected);
    const std::vector<int32_t> tags = {0, 0, 0, 1, 0, 2, 3, 4, 5, 6, 0, 7};
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(expected[i]->tag, tags[i]) << i;
    EXPECT_DOUBLE_EQ(world->background.scrollFactor.x, 0.1);
    EXPECT_DOUBLE_EQ(world->background.scrollFactor.y, 0.1);
    EXPECT_FALSE(world->defGroup.contains(&world->textsGroup));
    EXPECT_FALSE(world->defGroup.contains(&world->staticGroup));
}

} // namespace
