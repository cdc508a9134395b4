// hudplay: the whole heads-up display in play over a plain world, written as PNGs: the
// display faded in with its bars and buttons, the curtain open, a red flash, combo texts,
// an achievement popup, the respawn popup and the help pointer (play.png); a scene's
// letterbox with the white screen coming up (scene.png); the automatic-pause sign
// (autopause.png).
//   hudplay [--out DIR] [--assets DIR] [--lang en|ru]
#include "game/core/G.h"
#include "game/core/PlayerController.h"
#include "game/gui/ArmorBar.h"
#include "game/gui/BigBar.h"
#include "game/gui/CoinsBar.h"
#include "game/gui/GameGui.h"
#include "game/gui/HealthBar.h"
#include "game/gui/InventoryBar.h"
#include "game/gui/InventoryItem.h"
#include "game/gui/Shutter.h"
#include "game/gui/WeaponBar.h"
#include "game/helpers/ShopData.h"
#include "game/objects/BasicWeapon.h"
#include "runtime/Paths.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "shotkit/GuiRig.h"
#include "vorrel/VorG.h"
#include "vorrel/VorObject.h"
#include "vorrel/physics/VorPhysicsManager.h"
#include "vorrel/utils/VorKeyboard.h"

#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    std::string out = "/tmp/hudplay", assets = HALDRUN2_SOURCE_ASSETS, lang = "en";
    GuiRig::readFlags(argc, argv, {{"--out", &out}, {"--assets", &assets}, {"--lang", &lang}});
    rt::setAssetsDir(assets);
    std::filesystem::create_directories(out);
    GuiRig rig("hudplay");
    VorKeyboard keys;
    VorPhysicsManager physics;
    physics.pause = false; // the help pointer counts only while the world runs
    PlayerController controls;
    controls.resetByDefaults();
    VorG::keys = &keys;
    VorG::physics = &physics;
    G::controls = &controls;
    G::lang = lang;
    GuiRig::loadTexts(lang);

    // The world behind: a level's back wall and its floor.
    rt::Stage& stage = rig.app.stage();
    auto wall = std::make_unique<rt::Shape>();
    wall->fillRect(0, 0, 800, 600, 0x353930);
    wall->fillRect(0, 470, 800, 6, 0x6A7160);
    wall->fillRect(0, 476, 800, 124, 0x4A4F42);
    stage.addChild(wall.get());

    auto gui = std::make_unique<GameGui>(GameGui::Display{});
    G::gameGui = gui.get();
    stage.addChild(gui.get());

    auto weapon = BasicWeapon::make(ShopData::WEAPON_AK47);
    weapon->charger = 30;
    weapon->supply = 120;
    gui->weaponBar->setMax(3);
    gui->weaponBar->setWeapon(weapon.get(), true);
    gui->weaponBar->setNumOfExistWeapons(2);
    gui->weaponBar->setCurWeaponIndex(1);
    gui->weaponBar->setCharger(weapon->charger);
    gui->weaponBar->setSupply(weapon->supply);
    gui->healthBar->update(1, 1);
    gui->coinsBar->update(12345);
    gui->armorBar->update(0.8, 1);
    gui->armorBar->show();
    for (uint32_t kind : {InventoryItem::YELLOW_KEY, InventoryItem::AIDKIT, InventoryItem::AIDKIT})
        gui->inventoryBar->addItem(kind);

    // Play: the display shown, the curtain open, a hit, a fallen companion, combo texts.
    gui->show();
    gui->shutter->hide();
    rig.frames(40);
    gui->showBigBar(G::getText("title_friend"));
    gui->bigBar->update(0.7, 1);
    gui->healthBar->update(0.62, 1);
    gui->showDamage(0.62, 1);
    VorObject companion(720, 430);
    gui->setHelpPointer(&companion);
    gui->showMotivator("moti_headshot");
    rig.frames(4);
    gui->showMotivator("moti_double_kill");
    rig.frames(4);
    gui->showMotivator("moti_friend_needs_help");
    gui->popupAchievement(4);
    gui->showPopupRespawn();
    rig.frames(60);
    bool ok = rig.shoot(out + "/play.png");

    // A scene: the display hidden, the letterbox bars, the white screen coming up.
    gui->clearMoti();
    gui->hidePopupRespawn();
    gui->setHelpPointer(nullptr);
    gui->hideBigBar();
    gui->hide();
    gui->shutter->show(nullptr, Shutter::CUT_SCENE);
    rig.frames(40);
    gui->fadeIn(2);
    rig.frames(12);
    ok = rig.shoot(out + "/scene.png") && ok;

    // The automatic pause over play.
    gui->fadeOut(8);
    gui->shutter->hide();
    gui->show();
    rig.frames(40);
    gui->showAutoPause();
    rig.frames(20);
    ok = rig.shoot(out + "/autopause.png") && ok;

    G::gameGui = nullptr;
    gui.reset();
    G::controls = nullptr;
    return ok ? 0 : 1;
}
