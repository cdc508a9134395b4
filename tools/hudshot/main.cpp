// hudshot: the heads-up display's bars and inventory column in their states, written as
// PNGs to look at them with their art: hud.png has them at their places over a world-coloured
// backdrop at 1:1, bars.png each bar in several states at twice the size.
//   hudshot [--out DIR] [--assets DIR]
#include "game/core/PlayerController.h"
#include "game/core/G.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/BigBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/TextLabel.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "runtime/App.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "vorrel/VorG.h"
#include "vorrel/VorProcessor.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::unique_ptr<rt::DisplayObject>> keep;
std::vector<std::unique_ptr<BasicWeapon>> weapons;
VorProcessor* processor = nullptr;

template <class T> T* put(std::unique_ptr<T> o, double x, double y, rt::DisplayObject& parent) {
    o->x = x;
    o->y = y;
    T* p = o.get();
    parent.addChild(p);
    keep.push_back(std::move(o));
    return p;
}

void frames(int n) {
    for (int i = 0; i < n; ++i)
        processor->update();
}

void caption(rt::DisplayObject& parent, double x, double y, const std::string& text) {
    auto l = std::make_unique<TextLabel>(8, 0x9A9678);
    l->textField->setText(text);
    put(std::move(l), x, y, parent);
}

BasicWeapon* weapon(uint32_t kind, int32_t charger, int32_t supply) {
    weapons.push_back(BasicWeapon::make(kind));
    weapons.back()->charger = charger;
    weapons.back()->supply = supply;
    return weapons.back().get();
}

rt::Shape* backdrop(rt::DisplayObject& parent, uint32_t rgb) {
    auto s = std::make_unique<rt::Shape>();
    s->fillRect(0, 0, 800, 600, rgb);
    return put(std::move(s), 0, 0, parent);
}

bool shoot(rt::App& app, const std::string& path) {
    app.runFrames(1, 28);
    bool ok = app.screenshot(path);
    std::printf("hudshot: %s %s\n", ok ? "wrote" : "could not write", path.c_str());
    return ok;
}

// The display as the player sees it: armour on, coins moved down, a weapon in hand, keys
// and kits in the column, the companion's big bar.
bool hud(rt::App& app, const std::string& path) {
    rt::Stage& stage = app.stage();
    backdrop(stage, 0x3A4456);
    auto* layer = put(std::make_unique<rt::DisplayObject>(), 0, 0, stage);
    auto* w = put(std::make_unique<WeaponBar>(), 34, 24, *layer);
    w->setMax(3);
    w->setWeapon(weapon(ShopData::WEAPON_AK47, 30, 120), true);
    w->setNumOfExistWeapons(3);
    w->setCurWeaponIndex(1);
    auto* health = put(std::make_unique<HealthBar>(), 34, 97, *layer);
    health->update(1, 1);
    auto* coins = put(std::make_unique<CoinsBar>(), CoinsBar::X, CoinsBar::Y, *layer);
    coins->update(1500000);
    auto armor = std::make_unique<ArmorBar>(coins, layer);
    armor->x = 34;
    armor->update(1.2, 1.5);
    armor->show();
    keep.push_back(std::move(armor));
    auto* inventory = put(std::make_unique<InventoryBar>(), 34, 170, *layer);
    for (uint32_t kind : {InventoryItem::YELLOW_KEY, InventoryItem::AIDKIT, InventoryItem::YELLOW_KEY,
                          InventoryItem::BLUE_KEY, InventoryItem::AIDKIT, InventoryItem::AIDKIT, InventoryItem::GREEN_KEY})
        inventory->addItem(kind);
    auto* big = put(std::make_unique<BigBar>(), VorG::widthHalf - 123, VorG::heightHalf + 196, *layer);
    big->setCaption("FRIEND");
    big->alpha = 0;
    big->update(1, 1);
    big->show();
    frames(40);
    health->update(0.75, 1); // a hit: the trail is still gliding in the picture
    big->update(0.6, 1);
    frames(6);
    return shoot(app, path);
}

// Each bar in its states, twice the size.
bool gallery(rt::App& app, const std::string& path) {
    rt::Stage& stage = app.stage();
    backdrop(stage, 0x2C3846);
    auto* zoom = put(std::make_unique<rt::DisplayObject>(), 0, 0, stage);
    zoom->scaleX = zoom->scaleY = 2;
    double y = 6;
    HealthBar* hit = nullptr;
    for (const char* what : {"full", "hit to 0.75, 3 frames", "0.75 settled", "-0.2"}) {
        caption(*zoom, 4, y, what);
        auto* bar = put(std::make_unique<HealthBar>(), 96, y, *zoom);
        bar->update(1, 1);
        if (what[0] == '0') bar->update(0.75, 1);
        if (what[0] == '-') bar->update(-0.2, 1);
        if (what[0] == 'h') hit = bar;
        y += 18;
    }
    frames(60);
    caption(*zoom, 4, y, "armour 150");
    put(std::make_unique<ArmorBar>(), 96, y, *zoom)->update(1.5, 1.5);
    y += 18;
    caption(*zoom, 4, y, "coins");
    put(std::make_unique<CoinsBar>(), 96, y, *zoom)->update(1500000);
    caption(*zoom, 190, y, "flash");
    put(std::make_unique<CoinsBar>(), 226, y, *zoom)->update(65536, true);
    y += 20;
    caption(*zoom, 4, y, "big bar");
    auto* big = put(std::make_unique<BigBar>(), 96 + 45, y, *zoom);
    big->setCaption("BOSS");
    big->update(0.4, 1);
    y += 24;

    caption(*zoom, 4, y, "weapons");
    auto* w = put(std::make_unique<WeaponBar>(), 96, y, *zoom);
    w->setMax(4);
    w->setWeapon(weapon(ShopData::WEAPON_WALTHER_P99, 8, 40), true);
    w->setNumOfExistWeapons(3);
    w->setCurWeaponIndex(0);
    auto* sliding = put(std::make_unique<WeaponBar>(), 250, y, *zoom);
    sliding->setWeapon(weapon(ShopData::WEAPON_MOSSBERG_590, 6, 24), true);
    sliding->setMax(2);
    sliding->setNumOfExistWeapons(2);
    sliding->setCurWeaponIndex(1);
    caption(*zoom, 250, y + 64, "5 frames into a slide to a sword");
    y += 80;

    caption(*zoom, 4, y, "inventory");
    auto* inv = put(std::make_unique<InventoryBar>(), 96, y, *zoom);
    for (uint32_t kind : {InventoryItem::YELLOW_KEY, InventoryItem::YELLOW_KEY, InventoryItem::GREEN_KEY,
                          InventoryItem::AIDKIT, InventoryItem::BLUE_KEY})
        inv->addItem(kind);
    frames(20);
    // Everything that moves, caught on its way.
    inv->removeItem(InventoryItem::GREEN_KEY); // slides out, the rest glides up
    sliding->setWeapon(weapon(ShopData::WEAPON_SWORD, 0, 0));
    frames(2);
    hit->update(0.75, 1);
    frames(3);
    return shoot(app, path);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = ".", assets = HALDRUN2_SOURCE_ASSETS;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--out") out = argv[i + 1];
        else if (a == "--assets") assets = argv[i + 1];
    }
    rt::setAssetsDir(assets);
    PlayerController controls;
    controls.resetByDefaults();
    G::controls = &controls;
    bool ok = true;
    for (int shot = 0; shot < 2; ++shot) {
        rt::AppOptions o;
        o.headless = true;
        rt::App app(o);
        VorProcessor p;
        processor = &p;
        VorG::processor = &p;
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        VorG::elapsed = 0.5 / 35;
        ok = (shot == 0 ? hud(app, out + "/hud.png") : gallery(app, out + "/bars.png")) && ok;
        keep.clear();
        weapons.clear();
        VorG::reset();
    }
    G::controls = nullptr;
    return ok ? 0 : 1;
}
