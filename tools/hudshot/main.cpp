// hudshot: the heads-up display's bars and inventory column in their states, written as
// PNGs to look at them with their art: hud.png has them at their places over a world-coloured
// backdrop at 1:1, bars.png each bar in several states at twice the size.
//   hudshot [--out DIR] [--assets DIR]
#include "game/core/G.h"
#include "game/core/PlayerController.h"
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
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "shotkit/GuiRig.h"
#include "vorrel/VorG.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Owns the weapons, since the weapon bars are given plain pointers. Growth of the vector moves the
// unique_ptrs and not the weapons, so pointers already handed out stay valid until main clears the
// list after a shot.
std::vector<std::unique_ptr<BasicWeapon>> weapons;

// The label becomes a child of the given parent and takes on its scale: under the doubled layer of
// the gallery, size 8 text comes out at 16.
void caption(GuiRig& rig, rt::DisplayObject& parent, double x, double y, const std::string& text) {
    auto l = std::make_unique<TextLabel>(8, 0x9A9678);
    l->textField->setText(text);
    rig.put(std::move(l), x, y, parent);
}

// Returns a borrowed pointer; the weapon itself stays in the list above. Charger and supply are
// filled in before a bar sees the weapon.
BasicWeapon* weapon(uint32_t kind, int32_t charger, int32_t supply) {
    weapons.push_back(BasicWeapon::make(kind));
    weapons.back()->charger = charger;
    weapons.back()->supply = supply;
    return weapons.back().get();
}

// Covers the whole 800x600 picture in one colour. Both scenes call it before they put anything
// else on the stage.
rt::Shape* backdrop(GuiRig& rig, rt::DisplayObject& parent, uint32_t rgb) {
    auto s = std::make_unique<rt::Shape>();
    s->fillRect(0, 0, 800, 600, rgb);
    return rig.put(std::move(s), 0, 0, parent);
}

// The display as the player sees it: armour on, coins moved down, a weapon in hand, keys
// and kits in the column, the companion's big bar.
bool hud(GuiRig& rig, const std::string& path) {
    rt::Stage& stage = rig.app.stage();
    backdrop(rig, stage, 0x3A4456);
    auto* layer = rig.put(std::make_unique<rt::DisplayObject>(), 0, 0, stage);
    auto* w = rig.put(std::make_unique<WeaponBar>(), 34, 24, *layer);
    w->setMax(3);
    w->setWeapon(weapon(ShopData::WEAPON_AK47, 30, 120), true);
    w->setNumOfExistWeapons(3);
    w->setCurWeaponIndex(1);
    auto* health = rig.put(std::make_unique<HealthBar>(), 34, 97, *layer);
    health->update(1, 1);
    auto* coins = rig.put(std::make_unique<CoinsBar>(), CoinsBar::X, CoinsBar::Y, *layer);
    coins->update(1500000);
    // Built on the coins bar and the layer, so both must exist by now. Unlike the other bars it is
    // not placed with put: x is set by hand, and after show the rig takes ownership through keep.
    auto armor = std::make_unique<ArmorBar>(coins, layer);
    armor->x = 34;
    armor->update(1.2, 1.5);
    armor->show();
    rig.keep(std::move(armor));
    auto* inventory = rig.put(std::make_unique<InventoryBar>(), 34, 170, *layer);
    for (uint32_t kind : {InventoryItem::YELLOW_KEY, InventoryItem::AIDKIT, InventoryItem::YELLOW_KEY,
                          InventoryItem::BLUE_KEY, InventoryItem::AIDKIT, InventoryItem::AIDKIT, InventoryItem::GREEN_KEY})
        inventory->addItem(kind);
    auto* big = rig.put(std::make_unique<BigBar>(), VorG::widthHalf - 123, VorG::heightHalf + 196, *layer);
    big->setCaption("FRIEND");
    // Starts fully transparent; show and the 40 frames that follow come before the hit, so the bar
    // has had time to appear.
    big->alpha = 0;
    big->update(1, 1);
    big->show();
    rig.frames(40);
    // The bars were first set to full and given 40 frames, so this drop has a distance to cover.
    // Six frames later the picture is taken; many more would let the trail catch up.
    health->update(0.75, 1); // a hit: the trail is still gliding in the picture
    big->update(0.6, 1);
    rig.frames(6);
    return rig.shoot(path);
}

// Each bar in its states, twice the size.
bool gallery(GuiRig& rig, const std::string& path) {
    rt::Stage& stage = rig.app.stage();
    backdrop(rig, stage, 0x2C3846);
    auto* zoom = rig.put(std::make_unique<rt::DisplayObject>(), 0, 0, stage);
    // Positions below are in halved units: x 96 lands at 192 in the picture, and only 400 by 300
    // units fit on it.
    zoom->scaleX = zoom->scaleY = 2;
    double y = 6;
    HealthBar* hit = nullptr;
    // The first letter of a caption also picks the row's state, so rewording one can change what
    // its bar shows. The row starting with 'h' must stay, because its bar is used through the hit
    // pointer further down.
    for (const char* what : {"full", "hit to 0.75, 3 frames", "0.75 settled", "-0.2"}) {
        caption(rig, *zoom, 4, y, what);
        auto* bar = rig.put(std::make_unique<HealthBar>(), 96, y, *zoom);
        bar->update(1, 1);
        if (what[0] == '0') bar->update(0.75, 1);
        if (what[0] == '-') bar->update(-0.2, 1);
        // This bar is only remembered here and stays full; its hit comes just before the picture,
        // while the '0' row gets the same 0.75 now and has time to settle.
        if (what[0] == 'h') hit = bar;
        y += 18;
    }
    rig.frames(60);
    caption(rig, *zoom, 4, y, "armour 150");
    // Made without a coins bar or layer, so here it can be placed with put like the other bars.
    rig.put(std::make_unique<ArmorBar>(), 96, y, *zoom)->update(1.5, 1.5);
    y += 18;
    caption(rig, *zoom, 4, y, "coins");
    rig.put(std::make_unique<CoinsBar>(), 96, y, *zoom)->update(1500000);
    caption(rig, *zoom, 190, y, "flash");
    rig.put(std::make_unique<CoinsBar>(), 226, y, *zoom)->update(65536, true);
    y += 20;
    caption(rig, *zoom, 4, y, "big bar");
    auto* big = rig.put(std::make_unique<BigBar>(), 96 + 45, y, *zoom);
    big->setCaption("BOSS");
    big->update(0.4, 1);
    y += 24;

    caption(rig, *zoom, 4, y, "weapons");
    auto* w = rig.put(std::make_unique<WeaponBar>(), 96, y, *zoom);
    w->setMax(4);
    w->setWeapon(weapon(ShopData::WEAPON_WALTHER_P99, 8, 40), true);
    w->setNumOfExistWeapons(3);
    w->setCurWeaponIndex(0);
    auto* sliding = rig.put(std::make_unique<WeaponBar>(), 250, y, *zoom);
    // The first weapon is set with true; the later change to the sword leaves that argument out
    // and is the one shown sliding.
    sliding->setWeapon(weapon(ShopData::WEAPON_MOSSBERG_590, 6, 24), true);
    sliding->setMax(2);
    sliding->setNumOfExistWeapons(2);
    sliding->setCurWeaponIndex(1);
    caption(rig, *zoom, 250, y + 64, "5 frames into a slide to a sword");
    y += 80;

    caption(rig, *zoom, 4, y, "inventory");
    auto* inv = rig.put(std::make_unique<InventoryBar>(), 96, y, *zoom);
    for (uint32_t kind : {InventoryItem::YELLOW_KEY, InventoryItem::YELLOW_KEY, InventoryItem::GREEN_KEY,
                          InventoryItem::AIDKIT, InventoryItem::BLUE_KEY})
        inv->addItem(kind);
    rig.frames(20);
    // Everything that moves, caught on its way.
    inv->removeItem(InventoryItem::GREEN_KEY); // slides out, the rest glides up
    // The captions depend on this order: the sword runs for 2 + 3 = 5 frames and the health hit
    // for the last 3. Change a frame count and the caption texts must follow.
    sliding->setWeapon(weapon(ShopData::WEAPON_SWORD, 0, 0));
    rig.frames(2);
    hit->update(0.75, 1);
    rig.frames(3);
    return rig.shoot(path);
}

} // namespace

int main(int argc, char** argv) {
    std::string out = ".", assets = HALDRUN2_SOURCE_ASSETS;
    GuiRig::readFlags(argc, argv, {{"--out", &out}, {"--assets", &assets}});
    rt::setAssetsDir(assets);
    PlayerController controls;
    controls.resetByDefaults();
    // A plain pointer to a local of main, set before either rig is built and cleared once both
    // shots are done.
    G::controls = &controls;
    bool ok = true;
    for (int shot = 0; shot < 2; ++shot) {
        // A new rig for each shot gives the gallery its own stage, without the bars of the first
        // picture.
        GuiRig rig("hudshot");
        // The shot stands left of && so that it runs even when the one before failed; with ok
        // first, a failed hud.png would skip bars.png.
        ok = (shot == 0 ? hud(rig, out + "/hud.png") : gallery(rig, out + "/bars.png")) && ok;
        weapons.clear();
    }
    G::controls = nullptr;
    return ok ? 0 : 1;
}
