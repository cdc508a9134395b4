// The biobots' components of a layout: both make a biobot facing left at the instance's centre
// with its alias; the plain one reads its attack direction from "attackDir", the advanced one
// from "attackDit" (the name its layouts use).
#include "LevelBuilderFixture.h"

#include "../objects/BiobotClips.h"
#include "game/controllers/ObjectController.h"
#include "game/objects/EnemyBiobot.h"

#include <string>
#include <vector>

namespace {

// Loads a layout with a single biobot as a level and inspects the creature that results. The
// helper below writes the instance as a rect of 48 by 48, taking 24 off each centre coordinate
// because a rect is placed by its corner. The fixture registers models and clips before a load,
// and each case then builds and dismantles a level of its own.
std::string component(const std::string& kind, const std::string& params, double cx, double cy) {
    return "<rect data-kind=\"" + kind + "\" " + params + " x=\"" + std::to_string(cx - 24) + "\" y=\"" +
           std::to_string(cy - 24) + "\" width=\"48\" height=\"48\"/>";
}

class BiobotComponentsTest : public LevelBuilderTest {
protected:
    void SetUp() override {
        LevelBuilderTest::SetUp();
        for (const char* key : {ModelCollection::ENEMY_MUTANT_BODY, ModelCollection::ENEMY_BIOBOT_RAGDOLL})
            models.add(key, key);
        for (const auto& [key, frames] : biobotClips())
            cache._cachedAnimations.setValue(key, standIn(frames, key));
    }
};

} // namespace

TEST_F(BiobotComponentsTest, each_biobot_kind_reads_its_own_direction_key) {
    // The key that belongs to the kind gives -1; the other kind's key is ignored, which leaves the
    // default of 1. Attacks are allowed unless the instance says "false".
    struct Case {
        const char* kind;
        const char* params;
        double attackDir;
        bool allowAttack;
    };
    const Case cases[] = {
        {"Biobot_com", "data-p-attackDir=\"-1\" data-p-allowAttack=\"false\"", -1, false},
        {"Biobot_com", "data-p-attackDit=\"-1\"", 1, true}, // not its key
        {"BiobotAdvanced_com", "data-p-attackDit=\"-1\"", -1, true},
        {"BiobotAdvanced_com", "data-p-attackDir=\"-1\"", 1, true}, // not its key
        {"Biobot_com", "", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.params);
        FixtureLevel& l = makeLevel(72, 14);
        // The layout is placed 3072 pixels in, so x 300 becomes 3372 in the world, and the scroll
        // is set to match.
        l.addLayout(component(c.kind, std::string("data-p-alias=\"bio\" ") + c.params, 300, 1500), 3072);
        VorG::scroll.setPoint(-3072, -1200);
        l.load(false);
        const std::vector<EnemyBiobot*> b = alive<EnemyBiobot>(world->objectsGroup);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_DOUBLE_EQ(b[0]->x, 3072 + 300);
        EXPECT_EQ(b[0]->scale.x, 1) << "facing left";
        EXPECT_EQ(b[0]->alias(), "bio");
        EXPECT_EQ(world->objects->getObject("bio"), b[0]);
        EXPECT_DOUBLE_EQ(b[0]->attackDir, c.attackDir);
        EXPECT_EQ(b[0]->allowAttack, c.allowAttack);
        b[0]->kill();
        // The next case uses the alias "bio" again, so the old entry must not answer for it.
        world->objects->clear();
        level.reset();
        // The level has just been let go, so the world must not keep a pointer to it.
        world->level = nullptr;
    }
}
