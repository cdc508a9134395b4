// Pictures of the armed hero drawn by the world from the game's own art, for people to look
// at: standing, aiming up and down to either side, firing a pistol, a shotgun and the rocket
// launcher, and a wrench swing. Runs only when HALDRUN2_PICTURES names a folder to write
// hero_pictures.png into (rendering the art takes a while).
#include "WorldObjectsFixture.h"

#include "game/support/GameDoubles.h"
#include "game/support/HeroLooks.h"
#include "game/core/PlayerController.h"
#include "game/objects/Ground.h"
#include "game/objects/Player.h"
#include "runtime/Matrix.h"
#include "vorrel/VorSprite.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class HeroPictures : public WorldObjectsTest {
protected:
    void SetUp() override {
        const char* dir = std::getenv("HALDRUN2_PICTURES");
        if (!dir || !*dir) GTEST_SKIP() << "set HALDRUN2_PICTURES to a folder to draw the pictures";
        folder = dir;
        WorldObjectsTest::SetUp();
        Art::initAnimationCache();
        cache.replaceExisting = true;
        for (const auto& [key, frames] : doubles::HeroLooks::clipFrames())
            cache.cacheAnim(key);
        for (const char* key : {Art::BULLET, Art::BULLET_TOXIC, Art::BULLET_ROCKET, Art::BULLET_FLARE, Art::BULLET_GRENADE,
                                Art::BULLET_FIREBALL, Art::BULLET_ROCKET_RPG7, Art::EFFECT_SHOT_AK47, Art::EFFECT_SHOT_PISTOL, Art::EFFECT_SHOT_SHOTGUN,
                                Art::EFFECT_SHOT_ROBOT, Art::FLASH_YELLOW, Art::EFFECT_FIREBALL_SMOKE,
                                Art::BULLET_CASE_BASIC, Art::BULLET_CASE_SHOTGUN, Art::PARTICLE_SPARK_ORANGE,
                                Art::PARTICLE_SPARK_YELLOW})
            cache.cacheAnim(key);
        models.add(ModelCollection::PLAYER_BODY, ModelCollection::PLAYER_BODY);
        controls.resetByDefaults();
        G::controls = &controls;
        G::gameGui = &gui;
        Ground::make(Ground::RECT, 400, 520, 1600, 40);
        world->start();
        hero = Player::make(400, 470);
        world->player = hero;
        hero->updateEquipment();
        step(700, 463, 15);
    }
    void step(double mx, double my, int n = 1) {
        for (int i = 0; i < n; ++i) {
            processor.update();
            keys.update();
            mouse.update(int32_t(mx), int32_t(my), VorG::scroll.x, VorG::scroll.y);
            world->update();
            screen.fill(rt::premultiply(0xFF5E6E7E));
            world->render();
            VorG::physics->update();
        }
    }
    void arm(uint32_t kind) {
        hero->weaponList.clear();
        hero->weaponList.push_back(BasicWeapon::make(kind));
        hero->weaponList[0]->charger = hero->weaponList[0]->chargerCapacity;
        hero->weaponIndex = 0;
        hero->updateEquipment();
    }
    void fire(double mx, double my, int after) {
        mouse.buttonDown();
        step(mx, my);
        mouse.buttonUp();
        step(mx, my, after);
    }
    // The picture around the hero, into the next cell of the sheet.
    void capture() {
        const int cx = int(hero->x) - CELL_W / 2 + 20, cy = int(hero->y) - 70;
        cells.emplace_back(CELL_W, CELL_H);
        cells.back().copyPixels(screen, rt::IntRect{cx, cy, CELL_W, CELL_H}, 0, 0, false);
    }
    // The cells in rows of three, twice their size.
    void writeSheet() {
        const int scale = 2, columns = 3, rows = (int(cells.size()) + columns - 1) / columns;
        rt::Bitmap sheet(CELL_W * columns * scale, CELL_H * rows * scale, rt::premultiply(0xFF202020));
        for (size_t i = 0; i < cells.size(); ++i) {
            rt::Matrix m;
            m.scale(scale, scale);
            m.translate(double(int(i) % columns) * CELL_W * scale, double(int(i) / columns) * CELL_H * scale);
            sheet.draw(cells[i], m, nullptr, rt::BlendMode::Normal, nullptr, false);
        }
        ASSERT_TRUE(sheet.savePng(folder + "/hero_pictures.png"));
    }

    static constexpr int CELL_W = 160, CELL_H = 110;
    std::string folder;
    doubles::RecordingGui gui;
    PlayerController controls;
    Player* hero = nullptr;
    std::vector<rt::Bitmap> cells;
};

TEST_F(HeroPictures, StandingAimingFiringAndSwinging) {
    step(700, 463, 4);
    capture(); // 1 standing, aiming level to the right
    step(650, 250, 2);
    capture(); // 2 aiming up, right
    step(650, 700, 2);
    capture(); // 3 aiming down, right
    step(150, 250, 2);
    capture(); // 4 aiming up, left
    step(150, 700, 2);
    capture(); // 5 aiming down, left
    arm(2);
    step(700, 440, 25);
    fire(700, 440, 1);
    capture(); // 6 the pistol fires
    arm(14);
    step(700, 463, 25);
    fire(700, 463, 1);
    capture(); // 7 the shotgun fires
    arm(11);
    step(700, 420, 25);
    fire(700, 420, 2);
    capture(); // 8 the rocket leaves
    arm(12);
    step(700, 463, 25);
    fire(700, 463, 12);
    capture(); // 9 the wrench swings
    writeSheet();
}

} // namespace
