#pragma once
// The level-objects fixture with a level built from small layouts written in the test: a
// level of the given grid whose foreground (and background) clips are SVG texts, with the
// builder's protected steps in reach, and an action-trigger maker that records what it is
// asked to make.
#include "../objects/LevelObjectsFixture.h"

#include "game/levels/LevelBase.h"
#include "runtime/ClipData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class FixtureLevel : public LevelBase {
public:
    explicit FixtureLevel(double cols = 24, double rows = 14) { _gridSize.setPoint(cols, rows); }

    // A layout clip from SVG text (only the elements; the root is added), at a section offset.
    void addLayout(const std::string& body, int32_t xOffset = 0) {
        addForeground(parse(body, "Fixture_mc"), xOffset);
    }
    void addArt(const std::string& body, int32_t xOffset = 0) {
        addBackground(parse(body, "FixtureBG_mc"), xOffset);
    }
    void addMissing(const std::string& className) { addForeground(className); }

    static std::shared_ptr<const rt::ClipData> parse(const std::string& body, const std::string& className) {
        const std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3072\" height=\"1792\">" + body + "</svg>";
        return rt::ClipData::parse(svg, className + ".svg", className);
    }

    using LevelBase::_onLoadCameraTargetAlias;
    using LevelBase::_onLoadScript;
    // The far background of the fixture: none, unless a test names one.
    std::string farClass = "NoFarBackground_mc";

protected:
    std::string farBackgroundClass() const override { return farClass; }
};

class LevelBuilderTest : public LevelObjectsTest {
protected:
    struct MadeAction {
        uint32_t kind;
        std::string alias;
        VorJoint* joint;
        BasicObject* body;
    };

    void SetUp() override {
        LevelObjectsTest::SetUp();
        VorG::scroll.setPoint(0, 0);
        cache._cachedAnimations.setValue(Art::ROCK, standIn(22, Art::ROCK));
        // The tile maps cut every step at once, inside the load (an engine made by an earlier
        // test may have left the runtime's intervals as their default).
        for (VorTileMap* m : {&world->background, &world->bgTileMap, &world->fgTileMap}) {
            m->startInterval = nullptr;
            m->stopInterval = nullptr;
        }
        LevelBase::actionTriggerMaker = [this](const LevelBase::PendingAction& a, VorJoint* j,
                                               BasicObject* b) {
            made.push_back({a.kind, a.alias, j, b});
        };
    }
    void TearDown() override {
        LevelBase::actionTriggerMaker = nullptr;
        level.reset();
        LevelObjectsTest::TearDown();
    }

    FixtureLevel& makeLevel(double cols = 24, double rows = 14) {
        level = std::make_unique<FixtureLevel>(cols, rows);
        world->level = level.get();
        return *level;
    }
    // The records of a cell.
    const std::vector<VorData>& records(int32_t col, int32_t row) const {
        return level->cell(col, row)->list;
    }
    // The cells built so far, as (column, row).
    std::vector<std::pair<int32_t, int32_t>> builtCells() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t row = 0; row < int32_t(level->gridSize().y); ++row)
            for (int32_t col = 0; col < int32_t(level->gridSize().x); ++col)
                if (level->cell(col, row)->created) out.emplace_back(col, row);
        return out;
    }
    // Existing members of a group of a class.
    template <class T> std::vector<T*> alive(VorGroup& g) const {
        std::vector<T*> out;
        for (VorObject* m : g.members)
            if (auto* t = dynamic_cast<T*>(m); t && t->exists) out.push_back(t);
        return out;
    }

    std::unique_ptr<FixtureLevel> level;
    std::vector<MadeAction> made;
};
