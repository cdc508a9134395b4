/*
 * Gives each animation a compile-time name for the text under which its frames are cached, so a
 * mistyped constant fails to compile where a mistyped text would not. Data runs one way:
 * initAnimationCache registers the keys once, sprites then ask for frames by the same constants,
 * and a boss level queues its weak keys through cacheLevelAnims before the cache is started again.
 * The constants are grouped by the thing drawn, and within a group mostly by variant and pose.
 * Constant and text often differ in wording, so neither can be derived from the other.
 */
#pragma once
// The catalogue of animation keys. Every sprite of the world takes its frames from the animation
// cache under one of these keys (addAnimFromCache of VorSprite); initAnimationCache is the one
// place that ties each key to a clip of the art library. A key ending in "Parts_mc" is the sheet
// of an object's ragdoll or debris pieces, one piece a frame.
#include <cstdint>
#include <string>
#include <vector>

// Holds static members only and no state of its own; what the two void functions change lives in
// the animation cache. The constants are constexpr members, which C++17 treats as inline, so the
// header can be included widely without a separate definition. Each points to a string literal,
// which lives as long as the program, so a pointer kept from here does not dangle. Compare keys by
// content, not by pointer.
class Art {
public:
    // Deleted because the class serves only as a scope; everything is reached as Art::NAME.
    Art() = delete;

    // 1 hero: weapons in front of the body and the hand behind it
    static constexpr const char* PLAYER_SWORD_ATTACK = "PlayerSwordAttack_mc";
    // The text for a _BG constant is not uniform: sword, AK47 and MP5 use "BackHand", the other
    // weapons that have one use "Bg". Go through the constant and don't assemble the text.
    static constexpr const char* PLAYER_SWORD_BG = "PlayerSwordBackHand_mc";
    // From here the firearms come as a shot and a reload key, some with a _BG key for what lies
    // behind the body.
    static constexpr const char* PLAYER_WALTHER_P99_SHOT = "PlayerWaltherP99Shot_mc";
    static constexpr const char* PLAYER_WALTHER_P99_RELOAD = "PlayerWaltherP99Reload_mc";
    static constexpr const char* PLAYER_WALTHER_P99_BG = "PlayerWaltherP99Bg_mc";
    // This weapon and the plain SHOTGUN further down have separate sets of three keys, so a change
    // to one leaves the other as it is.
    static constexpr const char* PLAYER_MOSSBERG_590_SHOT = "PlayerMossberg590Shot_mc";
    static constexpr const char* PLAYER_MOSSBERG_590_RELOAD = "PlayerMossberg590Reload_mc";
    static constexpr const char* PLAYER_MOSSBERG_590_BG = "PlayerMossberg590Bg_mc";
    // The constant writes AK47 in capitals but the text has "Ak47"; string comparison is
    // case-sensitive, so the two spellings are not interchangeable.
    static constexpr const char* PLAYER_AK47_SHOT = "PlayerAk47Shot_mc";
    static constexpr const char* PLAYER_AK47_RELOAD = "PlayerAk47Reload_mc";
    static constexpr const char* PLAYER_AK47_BG = "PlayerAk47BackHand_mc";
    // As with the AK47, the text mixes case ("Mp5") and the back layer ends in "BackHand".
    static constexpr const char* PLAYER_MP5_SHOT = "PlayerMp5Shot_mc";
    static constexpr const char* PLAYER_MP5_RELOAD = "PlayerMp5Reload_mc";
    static constexpr const char* PLAYER_MP5_BG = "PlayerMp5BackHand_mc";
    // The three MAGNUM_357 keys say "Revolver" in their texts. Searching the art by the constant's
    // name finds nothing; search for the text instead.
    static constexpr const char* PLAYER_MAGNUM_357_SHOT = "PlayerRevolverShot_mc";
    static constexpr const char* PLAYER_MAGNUM_357_RELOAD = "PlayerRevolverReload_mc";
    static constexpr const char* PLAYER_MAGNUM_357_BG = "PlayerRevolverBg_mc";
    // No _BG key exists for this weapon, nor for the flare gun, MAC11, MGL and RPG7 below. Code
    // that picks a back layer by weapon needs a case for having none.
    static constexpr const char* PLAYER_DESERT_EAGLE_SHOT = "PlayerDesertEagleShot_mc";
    static constexpr const char* PLAYER_DESERT_EAGLE_RELOAD = "PlayerDesertEagleReload_mc";
    static constexpr const char* PLAYER_FLARE_GUN_SHOT = "PlayerFlareGunShot_mc";
    static constexpr const char* PLAYER_FLARE_GUN_RELOAD = "PlayerFlareGunReload_mc";
    static constexpr const char* PLAYER_MAC11_SHOT = "PlayerMac11Shot_mc";
    static constexpr const char* PLAYER_MAC11_RELOAD = "PlayerMac11Reload_mc";
    // Here the text keeps the capitals, "MGL", and so does "RPG7" below, unlike "Ak47", "Mp5" and
    // "Mac11" above.
    static constexpr const char* PLAYER_MGL_SHOT = "PlayerMGLShot_mc";
    static constexpr const char* PLAYER_MGL_RELOAD = "PlayerMGLReload_mc";
    static constexpr const char* PLAYER_RPG7_SHOT = "PlayerRPG7Shot_mc";
    static constexpr const char* PLAYER_RPG7_RELOAD = "PlayerRPG7Reload_mc";
    // A melee weapon has one attack key in place of shot and reload. The naked variant also has a
    // back layer, while PLAYER_WENCH_ATTACK has none.
    static constexpr const char* PLAYER_WENCH_NAKED_ATTACK = "PlayerWenchNakedAttack_mc";
    static constexpr const char* PLAYER_WENCH_NAKED_BG = "PlayerWenchNakedBg_mc";
    static constexpr const char* PLAYER_WENCH_ATTACK = "PlayerWenchAttack_mc";
    // The last two firearms of the group again have the full set of shot, reload and back layer.
    static constexpr const char* PLAYER_SHOTGUN_SHOT = "PlayerShotgunShot_mc";
    static constexpr const char* PLAYER_SHOTGUN_RELOAD = "PlayerShotgunReload_mc";
    static constexpr const char* PLAYER_SHOTGUN_BG = "PlayerShotgunBg_mc";
    static constexpr const char* PLAYER_MACHINE_GUN_SHOT = "PlayerMachineGunShot_mc";
    static constexpr const char* PLAYER_MACHINE_GUN_RELOAD = "PlayerMachineGunReload_mc";
    static constexpr const char* PLAYER_MACHINE_GUN_BG = "PlayerMachineGunBg_mc";
    // Spade and pick have an attack key only, with neither a reload nor a back layer.
    static constexpr const char* PLAYER_SPADE_ATTACK = "PlayerSpadeAttack_mc";
    static constexpr const char* PLAYER_PICK_ATTACK = "PlayerPickAttack_mc";

    // 2 hero: heads
    static constexpr const char* PLAYER_HEAD_GREEN = "PlayerHeadGreen_mc";
    // Heads have one key per look and none per pose, while the bodies and legs below have three
    // poses for each look.
    static constexpr const char* PLAYER_HEAD_ORANGE = "PlayerHeadOrange_mc";
    static constexpr const char* PLAYER_HEAD_GRAY = "PlayerHeadGray_mc";
    // The looks don't line up by name: heads have HELMET where bodies have ARMORED, and legs have
    // neither. A suit's three parts therefore have to be chosen one by one, not by pasting one
    // word into three names.
    static constexpr const char* PLAYER_HEAD_HELMET = "PlayerHeadHelmet_mc";
    // Head and legs write "Naked" in the text; the bodies write "Nacked".
    static constexpr const char* PLAYER_HEAD_NAKED = "PlayerHeadNaked_mc";

    // 3 hero: bodies
    static constexpr const char* PLAYER_BODY_STAND_GREEN = "PlayerBodyStandGreen_mc";
    // Bodies are a grid of five looks by three poses, stand, run and jump, so a new look needs
    // three keys here.
    static constexpr const char* PLAYER_BODY_RUN_GREEN = "PlayerBodyRunGreen_mc";
    static constexpr const char* PLAYER_BODY_JUMP_GREEN = "PlayerBodyJumpGreen_mc";
    static constexpr const char* PLAYER_BODY_STAND_ORANGE = "PlayerBodyStandOrange_mc";
    static constexpr const char* PLAYER_BODY_RUN_ORANGE = "PlayerBodyRunOrange_mc";
    static constexpr const char* PLAYER_BODY_JUMP_ORANGE = "PlayerBodyJumpOrange_mc";
    static constexpr const char* PLAYER_BODY_STAND_GRAY = "PlayerBodyStandGray_mc";
    static constexpr const char* PLAYER_BODY_RUN_GRAY = "PlayerBodyRunGray_mc";
    static constexpr const char* PLAYER_BODY_JUMP_GRAY = "PlayerBodyJumpGray_mc";
    // The armored body has no matching legs set; the legs stop at green, orange, gray and naked.
    static constexpr const char* PLAYER_BODY_STAND_ARMORED = "PlayerBodyStandArmored_mc";
    static constexpr const char* PLAYER_BODY_RUN_ARMORED = "PlayerBodyRunArmored_mc";
    static constexpr const char* PLAYER_BODY_JUMP_ARMORED = "PlayerBodyJumpArmored_mc";
    // The text of these three reads "Nacked" although the constant reads NAKED. The text is what a
    // lookup by key compares, so it has to match to the letter wherever it is written out.
    static constexpr const char* PLAYER_BODY_STAND_NAKED = "PlayerBodyStandNacked_mc";
    static constexpr const char* PLAYER_BODY_RUN_NAKED = "PlayerBodyRunNacked_mc";
    static constexpr const char* PLAYER_BODY_JUMP_NAKED = "PlayerBodyJumpNacked_mc";

    // 4 hero: legs
    static constexpr const char* PLAYER_LEGS_STAND_GREEN = "PlayerLegsStandGreen_mc";
    // Legs are a separate grid of four looks by the same three poses. Body and legs are separate
    // clips, so a change of pose means changing both keys.
    static constexpr const char* PLAYER_LEGS_RUN_GREEN = "PlayerLegsRunGreen_mc";
    static constexpr const char* PLAYER_LEGS_JUMP_GREEN = "PlayerLegsJumpGreen_mc";
    static constexpr const char* PLAYER_LEGS_STAND_ORANGE = "PlayerLegsStandOrange_mc";
    static constexpr const char* PLAYER_LEGS_RUN_ORANGE = "PlayerLegsRunOrange_mc";
    static constexpr const char* PLAYER_LEGS_JUMP_ORANGE = "PlayerLegsJumpOrange_mc";
    static constexpr const char* PLAYER_LEGS_STAND_GRAY = "PlayerLegsStandGray_mc";
    static constexpr const char* PLAYER_LEGS_RUN_GRAY = "PlayerLegsRunGray_mc";
    static constexpr const char* PLAYER_LEGS_JUMP_GRAY = "PlayerLegsJumpGray_mc";
    // The legs' text has "Naked", one letter shorter than the body's "Nacked".
    static constexpr const char* PLAYER_LEGS_STAND_NAKED = "PlayerLegsStandNaked_mc";
    static constexpr const char* PLAYER_LEGS_RUN_NAKED = "PlayerLegsRunNaked_mc";
    static constexpr const char* PLAYER_LEGS_JUMP_NAKED = "PlayerLegsJumpNaked_mc";

    // 5 hero: backpack
    static constexpr const char* PLAYER_BACKPACK_STAND = "PlayerBackpackStand_mc";
    // The backpack follows the poses of body and legs but has no look of its own, so one set of
    // three goes with every suit.
    static constexpr const char* PLAYER_BACKPACK_RUN = "PlayerBackpackRun_mc";
    static constexpr const char* PLAYER_BACKPACK_JUMP = "PlayerBackpackJump_mc";

    // 6 hero: ragdoll pieces
    static constexpr const char* PLAYER_PARTS = "PlayerParts_mc";

    // 7 car
    static constexpr const char* CAR_FRONT = "CarFront_mc";
    // The car is split into front and back clips with the wheel and shadow apart, so each can be
    // placed or turned by itself.
    static constexpr const char* CAR_BACK = "CarBack_mc";
    static constexpr const char* CAR_WHEEL = "CarWheel_mc";
    static constexpr const char* CAR_SHADOW = "CarShadow_mc";
    // The digit is part of the name in both constant and text, which leaves room for a second
    // weapon without renaming this one.
    static constexpr const char* CAR_WEAPON1 = "CarWeapon1_mc";
    static constexpr const char* CAR_WEAPON1_PROPS = "CarWeapon1Props_mc";
    // The text swaps the words: "HeroCarParts", not "CarHeroParts". It is a separate sheet from
    // CAR_PARTS below, and both end in "Parts_mc", one piece a frame.
    static constexpr const char* CAR_HERO_PARTS = "HeroCarParts_mc";
    // Light keys reverse the order as well: LIGHT_FRONT stands for "FrontLight" and LIGHT_BACK for
    // "BackLight".
    static constexpr const char* CAR_LIGHT_FRONT = "CarFrontLight_mc";
    static constexpr const char* CAR_LIGHT_BACK = "CarBackLight_mc";
    // The pieces of the car itself, as against those of CAR_HERO_PARTS above. A piece is picked by
    // its frame, so reordering the sheet changes which piece appears.
    static constexpr const char* CAR_PARTS = "CarParts_mc";

    // 8 truck
    static constexpr const char* TRUCK_BACK = "TruckBack_mc";
    // The truck has just three keys: no wheel, shadow or pieces under its own name.
    static constexpr const char* TRUCK_FRONT = "TruckFront_mc";
    // Word order turns round here as it does for the car: "TruckBackLight".
    static constexpr const char* TRUCK_LIGHT_BACK = "TruckBackLight_mc";

    // 9 trolley
    static constexpr const char* TROLLEY_FRONT = "TrolleyFront_mc";
    // Front and back are separate clips here too, with the lever on its own so that it can move
    // against them.
    static constexpr const char* TROLLEY_BACK = "TrolleyBack_mc";
    static constexpr const char* TROLLEY_LEVER = "TrolleyLever_mc";
    static constexpr const char* TROLLEY_PARTS = "TrolleyParts_mc";

    // 10 trailer
    static constexpr const char* TRAILER_FRONT = "TrailerFront_mc";
    // The trailer brings its own wheel clip and does not share the car's.
    static constexpr const char* TRAILER_WHEEL = "TrailerWheel_mc";
    static constexpr const char* TRAILER_PARTS = "TrailerParts_mc";

    // 11 drilling rig
    static constexpr const char* DRILLING_RIG_FRONT = "DrillingRigFront_mc";
    // The rig has a front and a back only, with no sheet of pieces.
    static constexpr const char* DRILLING_RIG_BACK = "DrillingRigBack_mc";

    // 12 props, containers, doors and the time machine
    static constexpr const char* BOX_BIG = "BoxBig_mc";
    // The two box sizes are separate keys, and each has its own debris sheet in group 13.
    static constexpr const char* BOX_SMALL = "BoxSmall_mc";
    static constexpr const char* BARREL = "Barrel_mc";
    // The fuel barrel has its own clip but no debris key of its own; group 13 has the one
    // BARREL_PARTS.
    static constexpr const char* BARREL_FUEL = "BarrelFuel_mc";
    static constexpr const char* WOOD = "Wood_mc";
    static constexpr const char* ROPE = "Rope_mc";
    static constexpr const char* BRIDGE = "Bridge_mc";
    static constexpr const char* CORPSE = "Corpse_mc";
    // The three chests differ by metal, named first here, while the coins of group 14 name it
    // last.
    static constexpr const char* BRONZE_CHEST = "BronzeChest_mc";
    static constexpr const char* SILVER_CHEST = "SilverChest_mc";
    static constexpr const char* GOLD_CHEST = "GoldChest_mc";
    static constexpr const char* GEAR = "Gear_mc";
    static constexpr const char* CART = "Cart_mc";
    // The cart's wheel is apart from the cart, as for car and trailer; its debris sheet CART_PARTS
    // is in the next group.
    static constexpr const char* CART_WHEEL = "CartWheel_mc";
    static constexpr const char* BAG = "Bag_mc";
    static constexpr const char* LOCKER = "Locker_mc";
    static constexpr const char* DOOR_DOUBLE = "DoorDouble_mc";
    // "DoorPart", singular: the text does not end in "Parts_mc", so the rule of one piece a frame
    // does not extend to it.
    static constexpr const char* DOOR_PART = "DoorPart_mc";
    // Not to be confused with FLASHER_LAMP1 of group 29, which is a different key.
    static constexpr const char* FLASHER = "Flasher_mc";
    static constexpr const char* TIME_MACHINE = "TimeMachine_mc";
    // A second clip for the same machine beside TIME_MACHINE; a sprite that shows both states
    // needs both keys.
    static constexpr const char* TIME_MACHINE_WORKS = "TimeMachineWorks_mc";
    static constexpr const char* TIME_MACHINE_CARGO = "TimeMachineCargo_mc";
    // This sheet of pieces stands with its object and not in group 13, so look in both places for
    // debris.
    static constexpr const char* TIME_MACHINE_PARTS = "TimeMachineParts_mc";

    // 13 debris of props
    static constexpr const char* BOX_BIG_PARTS = "BoxBigParts_mc";
    // Debris constants are the prop's constant plus _PARTS, and the texts follow suit. Only five
    // props have one, so the name can't be formed for any prop at will.
    static constexpr const char* BOX_SMALL_PARTS = "BoxSmallParts_mc";
    static constexpr const char* BARREL_PARTS = "BarrelParts_mc";
    static constexpr const char* WOOD_PARTS = "WoodParts_mc";
    static constexpr const char* CART_PARTS = "CartParts_mc";

    // 14 pick-ups
    static constexpr const char* COIN_BIG_GOLD = "CoinBigGold_mc";
    // Coins are two sizes by three metals, six keys in all. Size comes before metal in both
    // constant and text.
    static constexpr const char* COIN_BIG_SILVER = "CoinBigSilver_mc";
    static constexpr const char* COIN_BIG_BRONZE = "CoinBigBronze_mc";
    static constexpr const char* COIN_SMALL_GOLD = "CoinSmallGold_mc";
    static constexpr const char* COIN_SMALL_SILVER = "CoinSmallSilver_mc";
    static constexpr const char* COIN_SMALL_BRONZE = "CoinSmallBronze_mc";
    // Ammunition has a single key, not one per weapon.
    static constexpr const char* AMMO = "Ammo_mc";
    // One key again, while the hero's clips in group 1 have a set per weapon. The key alone
    // therefore does not tell which weapon lies on the ground.
    static constexpr const char* WEAPON = "Weapon_mc";
    // There is one key for the coloured keys, whereas the buttons that match colours in group 38
    // have one clip each.
    static constexpr const char* COLOR_KEY = "ColorKey_mc";
    static constexpr const char* THING_HIGHLIGHT = "ThingHighlight_mc";
    static constexpr const char* AIDKIT = "Aidkit_mc";
    static constexpr const char* ARMOR = "Armor_mc";
    // The plural is part of the text: "Trophies_mc". It has one key in all.
    static constexpr const char* TROPHIES = "Trophies_mc";

    // 15 zombies
    static constexpr const char* ZOMBIE_BLUE_STAND = "ZombieBlueStand_mc";
    // The group is a grid: blue, green and orange, each plain or armored, each with stand, walk
    // and attack. That makes 2 x 3 x 3 = 18 keys, and the shared sheet of pieces makes 19.
    static constexpr const char* ZOMBIE_BLUE_WALK = "ZombieBlueWalk_mc";
    static constexpr const char* ZOMBIE_BLUE_ATTACK = "ZombieBlueAttack_mc";
    static constexpr const char* ZOMBIE_GREEN_STAND = "ZombieGreenStand_mc";
    static constexpr const char* ZOMBIE_GREEN_WALK = "ZombieGreenWalk_mc";
    static constexpr const char* ZOMBIE_GREEN_ATTACK = "ZombieGreenAttack_mc";
    static constexpr const char* ZOMBIE_ORANGE_STAND = "ZombieOrangeStand_mc";
    static constexpr const char* ZOMBIE_ORANGE_WALK = "ZombieOrangeWalk_mc";
    static constexpr const char* ZOMBIE_ORANGE_ATTACK = "ZombieOrangeAttack_mc";
    // ARMOR comes before the colour, so an armored key is the plain one with a word put in the
    // middle, not added at the end.
    static constexpr const char* ZOMBIE_ARMOR_BLUE_STAND = "ZombieArmorBlueStand_mc";
    static constexpr const char* ZOMBIE_ARMOR_BLUE_WALK = "ZombieArmorBlueWalk_mc";
    static constexpr const char* ZOMBIE_ARMOR_BLUE_ATTACK = "ZombieArmorBlueAttack_mc";
    static constexpr const char* ZOMBIE_ARMOR_GREEN_STAND = "ZombieArmorGreenStand_mc";
    static constexpr const char* ZOMBIE_ARMOR_GREEN_WALK = "ZombieArmorGreenWalk_mc";
    static constexpr const char* ZOMBIE_ARMOR_GREEN_ATTACK = "ZombieArmorGreenAttack_mc";
    static constexpr const char* ZOMBIE_ARMOR_ORANGE_STAND = "ZombieArmorOrangeStand_mc";
    static constexpr const char* ZOMBIE_ARMOR_ORANGE_WALK = "ZombieArmorOrangeWalk_mc";
    static constexpr const char* ZOMBIE_ARMOR_ORANGE_ATTACK = "ZombieArmorOrangeAttack_mc";
    // One sheet serves all six looks. Telling a blue piece from an orange one has to rest on the
    // frame, not on the key.
    static constexpr const char* ZOMBIE_PARTS = "ZombieParts_mc";

    // 16 bomb zombies and their bomb
    static constexpr const char* ZOMBIE_BOMB_BLUE_STAND = "ZombieBombBlueStand_mc";
    // Bomb zombies come in the same three colours but have stand and walk only. There is no attack
    // key to ask for, unlike in group 15.
    static constexpr const char* ZOMBIE_BOMB_BLUE_WALK = "ZombieBombBlueWalk_mc";
    static constexpr const char* ZOMBIE_BOMB_GREEN_STAND = "ZombieBombGreenStand_mc";
    static constexpr const char* ZOMBIE_BOMB_GREEN_WALK = "ZombieBombGreenWalk_mc";
    static constexpr const char* ZOMBIE_BOMB_ORANGE_STAND = "ZombieBombOrangeStand_mc";
    static constexpr const char* ZOMBIE_BOMB_ORANGE_WALK = "ZombieBombOrangeWalk_mc";
    // The sheet of pieces is separate from ZOMBIE_PARTS, so the two families don't share frames.
    static constexpr const char* ZOMBIE_BOMB_PARTS = "ZombieBombParts_mc";
    // The bomb itself. The zombies' constants all begin with this name, so search for the whole
    // word when renaming it.
    static constexpr const char* ZOMBIE_BOMB = "ZombieBomb_mc";

    // 17 giant zombie
    static constexpr const char* HULK_GREEN_STAND = "HulkGreenStand_mc";
    // The colour is in the name although green is the only one; a second colour would need four
    // more keys.
    static constexpr const char* HULK_GREEN_WALK = "HulkGreenWalk_mc";
    // Two attack clips, told apart by the direction of the blow. The bare name HULK_GREEN_ATTACK
    // does not exist, so code has to choose one.
    static constexpr const char* HULK_GREEN_ATTACK_FRONT = "HulkGreenAttackFront_mc";
    static constexpr const char* HULK_GREEN_ATTACK_GROUND = "HulkGreenAttackGround_mc";
    // Carries no colour, like the sheets of the other enemy families.
    static constexpr const char* HULK_PARTS = "HulkParts_mc";

    // 18 skeletons
    static constexpr const char* SKELETON_ARMOR_ATTACK = "SkeletonArmorAttack_mc";
    // Each of the four kinds has attack, stand and walk, listed in that order; the zombies are
    // listed stand, walk, attack. Take care when copying rows between groups.
    static constexpr const char* SKELETON_ARMOR_STAND = "SkeletonArmorStand_mc";
    static constexpr const char* SKELETON_ARMOR_WALK = "SkeletonArmorWalk_mc";
    static constexpr const char* SKELETON_BASIC_ATTACK = "SkeletonBasicAttack_mc";
    static constexpr const char* SKELETON_BASIC_STAND = "SkeletonBasicStand_mc";
    static constexpr const char* SKELETON_BASIC_WALK = "SkeletonBasicWalk_mc";
    static constexpr const char* SKELETON_HELMET_ATTACK = "SkeletonHelmetAttack_mc";
    static constexpr const char* SKELETON_HELMET_STAND = "SkeletonHelmetStand_mc";
    static constexpr const char* SKELETON_HELMET_WALK = "SkeletonHelmetWalk_mc";
    // SHEILD is spelled this way in the constants and "Sheild" in the texts, and both have to be
    // used as they stand.
    static constexpr const char* SKELETON_SHEILD_ATTACK = "SkeletonSheildAttack_mc";
    static constexpr const char* SKELETON_SHEILD_STAND = "SkeletonSheildStand_mc";
    static constexpr const char* SKELETON_SHEILD_WALK = "SkeletonSheildWalk_mc";
    // One sheet for all four kinds, as for the zombies: 4 x 3 clips and this one make 13 keys.
    static constexpr const char* SKELETON_PARTS = "SkeletonParts_mc";

    // 19 spiders
    static constexpr const char* SPIDER_RED_STAND = "SpiderRedStand_mc";
    // The red and orange spiders have a fourth pose, the jump, which zombies and skeletons lack.
    static constexpr const char* SPIDER_RED_WALK = "SpiderRedWalk_mc";
    static constexpr const char* SPIDER_RED_ATTACK = "SpiderRedAttack_mc";
    static constexpr const char* SPIDER_RED_JUMP = "SpiderRedJump_mc";
    static constexpr const char* SPIDER_ORANGE_STAND = "SpiderOrangeStand_mc";
    static constexpr const char* SPIDER_ORANGE_WALK = "SpiderOrangeWalk_mc";
    static constexpr const char* SPIDER_ORANGE_ATTACK = "SpiderOrangeAttack_mc";
    static constexpr const char* SPIDER_ORANGE_JUMP = "SpiderOrangeJump_mc";
    // The family's only sheet of pieces, standing between the orange and the shooting spiders and
    // not at the end of the group.
    static constexpr const char* SPIDER_PARTS = "SpiderParts_mc";
    // The shooting spider has the same four poses as the red one, but the jump comes before the
    // attack here.
    static constexpr const char* SPIDER_SHOOTER_STAND = "SpiderShooterStand_mc";
    static constexpr const char* SPIDER_SHOOTER_WALK = "SpiderShooterWalk_mc";
    static constexpr const char* SPIDER_SHOOTER_JUMP = "SpiderShooterJump_mc";
    static constexpr const char* SPIDER_SHOOTER_ATTACK = "SpiderShooterAttack_mc";
    // The three mini spiders have stand, walk and jump but no attack key. Behaviour shared with
    // the larger spiders must not ask for one.
    static constexpr const char* SPIDER_MINI_GREEN_STAND = "SpiderMiniGreenStand_mc";
    static constexpr const char* SPIDER_MINI_GREEN_WALK = "SpiderMiniGreenWalk_mc";
    static constexpr const char* SPIDER_MINI_GREEN_JUMP = "SpiderMiniGreenJump_mc";
    static constexpr const char* SPIDER_MINI_RED_STAND = "SpiderMiniRedStand_mc";
    static constexpr const char* SPIDER_MINI_RED_WALK = "SpiderMiniRedWalk_mc";
    static constexpr const char* SPIDER_MINI_RED_JUMP = "SpiderMiniRedJump_mc";
    static constexpr const char* SPIDER_MINI_YELLOW_STAND = "SpiderMiniYellowStand_mc";
    static constexpr const char* SPIDER_MINI_YELLOW_WALK = "SpiderMiniYellowWalk_mc";
    static constexpr const char* SPIDER_MINI_YELLOW_JUMP = "SpiderMiniYellowJump_mc";

    // 20 spider boss (weak)
    static constexpr const char* SPIDER_BOSS_ATTACK = "SpiderBossAttack_mc";
    // Weak keys: registering them does not queue them for the first caching run. A sprite of this
    // boss has frames to show only after something has queued them.
    static constexpr const char* SPIDER_BOSS_BLOCK = "SpiderBossBlock_mc";
    // Two clips for blocking, BLOCK and BLOCK_IDLE, beside the plain SPIDER_BOSS_IDLE. The longer
    // name contains the shorter, so match whole names.
    static constexpr const char* SPIDER_BOSS_BLOCK_IDLE = "SpiderBossBlockIdle_mc";
    static constexpr const char* SPIDER_BOSS_FIRE = "SpiderBossFire_mc";
    static constexpr const char* SPIDER_BOSS_IDLE = "SpiderBossIdle_mc";
    // The sheet of pieces counts among the six weak keys, so the debris depends on the same
    // queueing as the boss.
    static constexpr const char* SPIDER_BOSS_PARTS = "SpiderBossParts_mc";

    // 21 robots
    static constexpr const char* ROBOT_SPADE_STAND = "RobotSpadeStand_mc";
    // Robots are listed pose by pose, spade, pick and gun each time, and not kind by kind as the
    // zombies are.
    static constexpr const char* ROBOT_PICK_STAND = "RobotPickStand_mc";
    static constexpr const char* ROBOT_GUN_STAND = "RobotGunStand_mc";
    static constexpr const char* ROBOT_SPADE_WALK = "RobotSpadeWalk_mc";
    static constexpr const char* ROBOT_PICK_WALK = "RobotPickWalk_mc";
    static constexpr const char* ROBOT_GUN_WALK = "RobotGunWalk_mc";
    static constexpr const char* ROBOT_SPADE_ATTACK = "RobotSpadeAttack_mc";
    static constexpr const char* ROBOT_PICK_ATTACK = "RobotPickAttack_mc";
    static constexpr const char* ROBOT_GUN_ATTACK = "RobotGunAttack_mc";
    // Only the gun robot has a fire clip, and it has ROBOT_GUN_ATTACK as well, so the two must be
    // told apart.
    static constexpr const char* ROBOT_GUN_FIRE = "RobotGunFire_mc";
    // One sheet for the three kinds: 3 x 3 clips, the fire clip and this one make 11 keys.
    static constexpr const char* ROBOT_PARTS = "RobotParts_mc";

    // 22 wolf boss (weak)
    static constexpr const char* WOLF_BOSS_ATTACK = "WolfBossAttack_mc";
    // This group is what bossAnimsOfLevel returns for level 9, so a clip added here must be weak
    // and be added to that list too, or the level would not queue it.
    static constexpr const char* WOLF_BOSS_FIRE = "WolfBossFire_mc";
    static constexpr const char* WOLF_BOSS_JUMP = "WolfBossJump_mc";
    static constexpr const char* WOLF_BOSS_STAND = "WolfBossStand_mc";
    static constexpr const char* WOLF_BOSS_WALK = "WolfBossWalk_mc";
    // The last of the six. Being weak, it is wanted by the level as much as the living boss's
    // clips are.
    static constexpr const char* WOLF_BOSS_PARTS = "WolfBossParts_mc";

    // 23 mutants
    static constexpr const char* MUTANT_YELLOW_STAND = "MutantYellowStand_mc";
    // Yellow and green have the same six keys: stand, walk, run, attack, hand and head.
    static constexpr const char* MUTANT_YELLOW_WALK = "MutantYellowWalk_mc";
    static constexpr const char* MUTANT_YELLOW_RUN = "MutantYellowRun_mc";
    static constexpr const char* MUTANT_YELLOW_ATTACK = "MutantYellowAttack_mc";
    // Hand and head are clips apart from the body poses, which lets a sprite turn them without a
    // clip for each angle.
    static constexpr const char* MUTANT_YELLOW_HAND = "MutantYellowHand_mc";
    static constexpr const char* MUTANT_YELLOW_HEAD = "MutantYellowHead_mc";
    // The green set repeats the yellow one key for key; keep the two in step so that code can swap
    // the colour without a special case.
    static constexpr const char* MUTANT_GREEN_STAND = "MutantGreenStand_mc";
    static constexpr const char* MUTANT_GREEN_WALK = "MutantGreenWalk_mc";
    static constexpr const char* MUTANT_GREEN_RUN = "MutantGreenRun_mc";
    static constexpr const char* MUTANT_GREEN_ATTACK = "MutantGreenAttack_mc";
    static constexpr const char* MUTANT_GREEN_HAND = "MutantGreenHand_mc";
    static constexpr const char* MUTANT_GREEN_HEAD = "MutantGreenHead_mc";
    // Shared by both colours, giving 2 x 6 + 1 = 13 keys.
    static constexpr const char* MUTANT_PARTS = "MutantParts_mc";

    // 24 biobot
    static constexpr const char* BIOBOT_STAND = "BiobotStand_mc";
    // The biobot has the poses of a mutant plus fire and jump, and no colour in its names.
    static constexpr const char* BIOBOT_RUN = "BiobotRun_mc";
    static constexpr const char* BIOBOT_WALK = "BiobotWalk_mc";
    static constexpr const char* BIOBOT_FIRE = "BiobotFire_mc";
    static constexpr const char* BIOBOT_ATTACK = "BiobotAttack_mc";
    static constexpr const char* BIOBOT_JUMP = "BiobotJump_mc";
    // Head and hand are separate from the poses here as well, in the reverse order to the mutants.
    static constexpr const char* BIOBOT_HEAD = "BiobotHead_mc";
    static constexpr const char* BIOBOT_HAND = "BiobotHand_mc";
    static constexpr const char* BIOBOT_PARTS = "BiobotParts_mc";

    // 25 companion and bystanders
    static constexpr const char* FINA_ARM_STAND = "FinaArmStand_mc";
    // FINA_ARM has the full set of poses, against only two for FINA_BASIC below. The word is part
    // of the text too.
    static constexpr const char* FINA_ARM_RUN = "FinaArmRun_mc";
    static constexpr const char* FINA_ARM_WALK = "FinaArmWalk_mc";
    static constexpr const char* FINA_ARM_ATTACK = "FinaArmAttack_mc";
    static constexpr const char* FINA_ARM_FIRE = "FinaArmFire_mc";
    // A work clip is found in this set alone among the characters listed here.
    static constexpr const char* FINA_ARM_WORK = "FinaArmWork_mc";
    static constexpr const char* FINA_ARM_JUMP = "FinaArmJump_mc";
    // The hand belongs to the FINA_ARM set by name, while head and hair below do not.
    static constexpr const char* FINA_ARM_HAND = "FinaArmHand_mc";
    // Head and hair leave out ARM in both constant and text, so they can't be found by the prefix
    // FINA_ARM.
    static constexpr const char* FINA_HEAD = "FinaHead_mc";
    static constexpr const char* FINA_HAIR = "FinaHair_mc";
    static constexpr const char* FINA_ARM_PARTS = "FinaArmParts_mc";
    // The basic variant has stand and walk only. Asking it for run, attack or jump has no key
    // behind it.
    static constexpr const char* FINA_BASIC_STAND = "FinaBasicStand_mc";
    static constexpr const char* FINA_BASIC_WALK = "FinaBasicWalk_mc";
    // The other two characters of this group have no sheet of pieces: two poses for this one and a
    // stand for the driver.
    static constexpr const char* DAD_STAND = "DadStand_mc";
    static constexpr const char* DAD_WALK = "DadWalk_mc";
    static constexpr const char* DRIVER_STAND = "DriverStand_mc";

    // 26 robot boss (weak)
    static constexpr const char* ROBOBOT_BOSS_STAND = "RobobotStand_mc";
    // The constants say ROBOBOT_BOSS but the texts say only "Robobot", unlike the spider and wolf
    // bosses, whose texts include "Boss". A search for "Boss" in the texts misses these six.
    static constexpr const char* ROBOBOT_BOSS_WALK = "RobobotWalk_mc";
    // Three attacks by kind: rocket, melee and fire. There is no plain attack key.
    static constexpr const char* ROBOBOT_BOSS_ATTACK_ROCKET = "RobobotAttackRocket_mc";
    static constexpr const char* ROBOBOT_BOSS_ATTACK_MELEE = "RobobotAttackMelee_mc";
    static constexpr const char* ROBOBOT_BOSS_ATTACK_FIRE = "RobobotAttackFire_mc";
    // One of the six weak keys that levels 13 and 16 queue. Both levels get the same list, so a
    // change to the group reaches both.
    static constexpr const char* ROBOBOT_BOSS_PARTS = "RobobotParts_mc";

    // 27 barnacle
    static constexpr const char* BARNACLE_STAND = "BarnacleIdle_mc";
    // STAND in the constants of this group is "Idle" in the texts; only the other words carry over
    // unchanged.
    static constexpr const char* BARNACLE_ATTACK = "BarnacleAttack_mc";
    static constexpr const char* BARNACLE_SUCK = "BarnacleSuck_mc";
    // A transition clip: its text is "ToIdle", matching the "Idle" of BARNACLE_STAND.
    static constexpr const char* BARNACLE_TO_STAND = "BarnacleToIdle_mc";
    // The tongue is a clip of its own, so it can be placed or stretched apart from the body.
    static constexpr const char* BARNACLE_TONGUE = "BarnacleTongue_mc";
    static constexpr const char* BARNACLE_PARTS = "BarnacleParts_mc";

    // 28 professors and the miner
    static constexpr const char* PROFESSOR_STAND = "ProfessorStand_mc";
    // PROFESSOR_STAND above and this one are two characters with separate clips; only the evil one
    // walks and attacks.
    static constexpr const char* PROFESSOR_EVIL_STAND = "ProfessorEvilStand_mc";
    static constexpr const char* PROFESSOR_EVIL_WALK = "ProfessorEvilWalk_mc";
    static constexpr const char* PROFESSOR_EVIL_ATTACK = "ProfessorEvilAttack_mc";
    // Gun and head drop "Evil" in the text though the constants have it: "ProfessorGun" and
    // "ProfessorHead".
    static constexpr const char* PROFESSOR_EVIL_GUN = "ProfessorGun_mc";
    static constexpr const char* PROFESSOR_EVIL_HEAD = "ProfessorHead_mc";
    // Named without EVIL in constant and text alike.
    static constexpr const char* PROFESSOR_PARTS = "ProfessorParts_mc";
    // Spelled MINNER in the constant and "Minner" in the text, with the one pose.
    static constexpr const char* MINNER_STAND = "MinnerStand_mc";

    // 29 wall fan, lights, fog, flashes, gears, flasher lamp
    static constexpr const char* WALL_FAN_BIG = "WallFanBig_mc";
    // The three WALL_LAB constants name texts that start with "LightLabWall", so they belong with
    // the lights and not with the wall fan above.
    static constexpr const char* WALL_LAB1 = "LightLabWall1_mc";
    static constexpr const char* WALL_LAB2 = "LightLabWall2_mc";
    static constexpr const char* WALL_LAB3 = "LightLabWall3_mc";
    // LIGHT_ here names single lamps and objects; the car's and truck's lights are in their own
    // groups.
    static constexpr const char* LIGHT_LAMP1 = "LightLamp1_mc";
    static constexpr const char* LIGHT_BARREL = "LightBarrel_mc";
    static constexpr const char* LIGHT_BOX = "LightBox_mc";
    // Two numbered variants of the fog, distinct from FOG_OF_WAR in group 37.
    static constexpr const char* LIGHT_FOG1 = "LightFog1_mc";
    static constexpr const char* LIGHT_FOG2 = "LightFog2_mc";
    // Five colours of one flash. The colour is the last word, so the choice comes down to picking
    // one of five constants.
    static constexpr const char* FLASH_YELLOW = "FlashYellow_mc";
    static constexpr const char* FLASH_BLUE = "FlashBlue_mc";
    static constexpr const char* FLASH_GREEN = "FlashGreen_mc";
    static constexpr const char* FLASH_RED = "FlashRed_mc";
    static constexpr const char* FLASH_PURPLE = "FlashPurple_mc";
    static constexpr const char* TWO_GEARS = "TwoGears_mc";
    // Numbered, and longer by a word than FLASHER of group 12.
    static constexpr const char* FLASHER_LAMP1 = "FlasherLamp1_mc";

    // 30 space ship, rock and shop
    static constexpr const char* SPACE_SHIP = "SpaceShip_mc";
    // The door is apart from the ship, as the storage door is from the storage below, so that it
    // can open while the rest stays still.
    static constexpr const char* SPACE_SHIP_DOOR = "SpaceShipDoor_mc";
    static constexpr const char* ROCK = "Rock_mc";
    // These pieces stand beside the rock and not with the debris of group 13.
    static constexpr const char* ROCK_PARTS = "RockParts_mc";
    static constexpr const char* SHOP_TERMINAL = "ShopTerminal_mc";
    static constexpr const char* SHOP_STORAGE = "ShopStorage_mc";
    static constexpr const char* SHOP_STORAGE_DOOR = "ShopStorageDoor_mc";

    // 31 projectiles and spent cases
    static constexpr const char* BULLET = "Bullet_mc";
    // Spent cases are BULLET_CASE in the constant but "EffectBulletCase" in the text, so they sort
    // among the effects and not among the bullets.
    static constexpr const char* BULLET_CASE_BASIC = "EffectBulletCaseBasic_mc";
    static constexpr const char* BULLET_CASE_SHOTGUN = "EffectBulletCaseShotgun_mc";
    static constexpr const char* BULLET_CASE_AK47 = "EffectBulletCaseAk47_mc";
    static constexpr const char* BULLET_TOXIC = "BulletToxic_mc";
    // A general rocket; BULLET_ROCKET_RPG7 below has its own clip. The shorter name is contained
    // in the longer one.
    static constexpr const char* BULLET_ROCKET = "BulletRocket_mc";
    static constexpr const char* BULLET_FLARE = "BulletFlare_mc";
    static constexpr const char* BULLET_GRENADE = "BulletGrenade_mc";
    static constexpr const char* BULLET_ROCKET_RPG7 = "BulletRocketRPG7_mc";
    // "Fireball" has a small b here, while the smoke of group 36 writes "FireBall".
    static constexpr const char* BULLET_FIREBALL = "BulletFireball_mc";

    // 32 muzzle flashes
    static constexpr const char* EFFECT_SHOT_PISTOL = "EffectPistolShot_mc";
    // The words turn round in this group: EFFECT_SHOT_SHOTGUN is "EffectShotgunShot", with the
    // weapon first in the text.
    static constexpr const char* EFFECT_SHOT_SHOTGUN = "EffectShotgunShot_mc";
    static constexpr const char* EFFECT_SHOT_TOXIC = "EffectToxicShot_mc";
    static constexpr const char* EFFECT_SHOT_ROBOT = "EffectRobotShot_mc";
    static constexpr const char* EFFECT_SHOT_AK47 = "EffectAk47Shot_mc";
    // "Revolver" in the text, as for the hero's clips of the same weapon in group 1.
    static constexpr const char* EFFECT_SHOT_MAGNUM_357 = "EffectRevolverShot_mc";
    static constexpr const char* EFFECT_SHOT_MGL = "EffectMGLShot_mc";

    // 33 hits
    static constexpr const char* EFFECT_HIT_TO_GROUND = "EffectHitToGround_mc";
    // Hits are named for what is struck, so the choice depends on the target and not on the
    // bullet.
    static constexpr const char* EFFECT_HIT_TO_WOOD = "EffectHitToWood_mc";
    static constexpr const char* EFFECT_HIT_TO_ENEMY = "EffectHitToEnemy_mc";
    // A toxic enemy has a hit clip apart from EFFECT_HIT_TO_ENEMY, and EFFECT_HIT_TO_TOXIC below
    // is a third. The names are close, so check which is meant.
    static constexpr const char* EFFECT_HIT_TO_TOXIC_ENEMY = "EffectHitToToxicEnemy_mc";
    static constexpr const char* EFFECT_HIT_TO_MEAT = "EffectHitToMeat_mc";
    static constexpr const char* EFFECT_HIT_TO_METAL = "EffectHitToMetal_mc";
    static constexpr const char* EFFECT_HIT_TO_TOXIC = "EffectHitToToxic_mc";

    // 34 explosions and bursts
    static constexpr const char* EFFECT_EXPLOSION = "EffectExplosion_mc";
    // The plain EFFECT_EXPLOSION above and this one are two clips; "Basic" is not another word for
    // the plain one.
    static constexpr const char* EFFECT_EXPLOSION_BASIC = "EffectExplosionBasic_mc";
    static constexpr const char* EFFECT_EXPLOSION_ROCK = "EffectExplosionRock_mc";
    // Not all keys of the group carry EXPLOSION: this one, the falling dust, the healing and the
    // two vehicle smokes do not.
    static constexpr const char* EFFECT_BLOW = "EffectBlow_mc";
    static constexpr const char* EFFECT_FALLING_DUST = "EffectFallingDust_mc";
    static constexpr const char* EFFECT_EXPLOSION_BOMB = "EffectExplosionBomb_mc";
    static constexpr const char* EFFECT_EXPLOSION_HEADSHOT1 = "EffectExplosionHeadshot1_mc";
    // Only the first headshot has a green version; HEADSHOT2 has none.
    static constexpr const char* EFFECT_EXPLOSION_HEADSHOT1_GREEN = "EffectExplosionHeadshot1Green_mc";
    static constexpr const char* EFFECT_EXPLOSION_HEADSHOT2 = "EffectExplosionHeadshot2_mc";
    static constexpr const char* EFFECT_EXPLOSION_JOINT = "EffectExplosionJoint_mc";
    // Toxic has a normal and a small size, blood only a small one, so size and substance can't be
    // combined freely.
    static constexpr const char* EFFECT_EXPLOSION_TOXIC = "EffectExplosionToxic_mc";
    static constexpr const char* EFFECT_EXPLOSION_TOXIC_SMALL = "EffectExplosionToxicSmall_mc";
    static constexpr const char* EFFECT_EXPLOSION_BLOOD_SMALL = "EffectExplosionBloodSmall_mc";
    static constexpr const char* EFFECT_EXPLOSION_FLARE = "EffectExplosionFlare_mc";
    static constexpr const char* EFFECT_EXPLOSION_MINI = "EffectExplosionMini_mc";
    // The healing effect; its particle PARTICLE_HEALING is a separate key in the next group.
    static constexpr const char* EFFECT_HEALING = "EffectHealing_mc";
    // Truck and trolley each have their own smoke, kept here and not with the general smoke of
    // group 36.
    static constexpr const char* EFFECT_TRUCK_SMOKE = "EffectTruckSmoke_mc";
    static constexpr const char* EFFECT_TROLLEY_SMOKE = "EffectTrolleySmoke_mc";

    // 35 particles
    static constexpr const char* PARTICLE_SPARK_ORANGE = "ParticleSparkOrange_mc";
    // Sparks come in five colours: orange, yellow, blue, pink and green.
    static constexpr const char* PARTICLE_SPARK_YELLOW = "ParticleSparkYellow_mc";
    static constexpr const char* PARTICLE_SPARK_BLUE = "ParticleSparkBlue_mc";
    static constexpr const char* PARTICLE_SPARK_PINK = "ParticleSparkPink_mc";
    static constexpr const char* PARTICLE_SPARK_GREEN = "ParticleSparkGreen_mc";
    static constexpr const char* PARTICLE_BLOOD = "ParticleBlood_mc";
    // Toxic blood and toxic blob are different clips, although only the last word differs.
    static constexpr const char* PARTICLE_TOXIC_BLOOD = "ParticleToxicBlood_mc";
    static constexpr const char* PARTICLE_TOXIC_BLOB = "ParticleToxicBlob_mc";
    static constexpr const char* PARTICLE_HEALING = "ParticleHealing_mc";
    static constexpr const char* PARTICLE_GOLD = "ParticleGold_mc";
    // The smoke of a rocket is a particle, while that of a fireball is an effect in group 36.
    static constexpr const char* PARTICLE_ROCKET_SMOKE = "ParticleRocketSmoke_mc";
    static constexpr const char* PARTICLE_FLARE_BLOB = "ParticleFlareBlob_mc";
    static constexpr const char* PARTICLE_BUBBLE_GREEN = "ParticleBubbleGreen_mc";
    static constexpr const char* PARTICLE_MAGIC_FLY = "ParticleMagicFly_mc";
    static constexpr const char* PARTICLE_LEAF = "ParticleLeaf_mc";

    // 36 smoke, fire and dust
    static constexpr const char* EFFECT_SMOKE_BIG_WHITE = "EffectSmokeBigWhite_mc";
    // Smoke is white or gray, each in a big and a plain size, which makes four keys.
    static constexpr const char* EFFECT_SMOKE_BIG_GRAY = "EffectSmokeBigGray_mc";
    static constexpr const char* EFFECT_SMOKE_WHITE = "EffectSmokeWhite_mc";
    static constexpr const char* EFFECT_SMOKE_GRAY = "EffectSmokeGray_mc";
    // Fire, smoke and dust come in small and big with all three. EFFECT_SMALL_SMOKE and the smoke
    // keys above are different clips.
    static constexpr const char* EFFECT_SMALL_FIRE = "EffectSmallFire_mc";
    static constexpr const char* EFFECT_SMALL_SMOKE = "EffectSmallSmoke_mc";
    static constexpr const char* EFFECT_SMALL_DUST = "EffectSmallDust_mc";
    static constexpr const char* EFFECT_BIG_FIRE = "EffectBigFire_mc";
    static constexpr const char* EFFECT_BIG_SMOKE = "EffectBigSmoke_mc";
    static constexpr const char* EFFECT_BIG_DUST = "EffectBigDust_mc";
    // The tiny size has fire and dust but no smoke, so a size can't be picked for all three alike.
    static constexpr const char* EFFECT_TINY_FIRE = "EffectTinyFire_mc";
    static constexpr const char* EFFECT_TINY_DUST = "EffectTinyDust_mc";
    static constexpr const char* EFFECT_DUST_ROCK = "EffectDustRock_mc";
    // Capital B in "FireBall", unlike "BulletFireball"; as strings these two spellings differ.
    static constexpr const char* EFFECT_FIREBALL_SMOKE = "EffectFireBallSmoke_mc";
    static constexpr const char* EFFECT_ELECTRO_SHOCK = "EffectElectroShock_mc";
    // Dust has two numbered variants and small dust three, so a random pick needs the right upper
    // bound for each: 2 here, 3 for EFFECT_DUST_SMALL.
    static constexpr const char* EFFECT_DUST1 = "EffectDust1_mc";
    static constexpr const char* EFFECT_DUST2 = "EffectDust2_mc";
    static constexpr const char* EFFECT_DUST_SMALL1 = "EffectDustSmall1_mc";
    static constexpr const char* EFFECT_DUST_SMALL2 = "EffectDustSmall2_mc";
    static constexpr const char* EFFECT_DUST_SMALL3 = "EffectDustSmall3_mc";
    static constexpr const char* EFFECT_BACK_SMOKE = "EffectBackSmoke_mc";

    // 37 fog of war and debris particles
    static constexpr const char* FOG_OF_WAR = "FogOfWar_mc";
    // The word PARTICLE comes last in these two, so they are not found under the prefix PARTICLE_
    // of group 35.
    static constexpr const char* ZOMBIE_PARTICLE = "ZombieParticle_mc";
    static constexpr const char* ROBOT_PARTICLE = "RobotParticle_mc";

    // 38 lifts, platforms, back doors and buttons
    static constexpr const char* VELEVATOR_SHADOW = "VelevatorShadow_mc";
    // BODY is in the constant alone; the text is just "Velevator". HELEVATOR_BODY below does the
    // same.
    static constexpr const char* VELEVATOR_BODY = "Velevator_mc";
    static constexpr const char* VELEVATOR_PARTS = "VelevatorParts_mc";
    static constexpr const char* VELEVATOR_CONTROL = "VelevatorControl_mc";
    // A static control beside the ordinary one, for both kinds of lift.
    static constexpr const char* VELEVATOR_CONTROL_STATIC = "VelevatorControlStatic_mc";
    static constexpr const char* HELEVATOR_BODY = "Helevator_mc";
    // The two lifts don't have the same parts: this kind has a background and wheels, the other a
    // shadow and a sheet of pieces.
    static constexpr const char* HELEVATOR_BACKGROUND = "HelevatorBackground_mc";
    static constexpr const char* HELEVATOR_CONTROL = "HelevatorControl_mc";
    static constexpr const char* HELEVATOR_WHEEL = "HelevatorWheel_mc";
    static constexpr const char* HELEVATOR_CONTROL_STATIC = "HelevatorControlStatic_mc";
    static constexpr const char* VPULLOUT_PLATFORM = "VPulloutPlatform_mc";
    // A general shadow, apart from CAR_SHADOW and VELEVATOR_SHADOW.
    static constexpr const char* SHADOW = "Shadow_mc";
    // Opening platforms have two sizes, each a clip of its own.
    static constexpr const char* OPENING_PLATFORM_SMALL = "OpeningPlatformSmall_mc";
    static constexpr const char* OPENING_PLATFORM_BIG = "OpeningPlatformBig_mc";
    static constexpr const char* BACK_DOOR1 = "BackDoor1_mc";
    static constexpr const char* BACK_DOOR2 = "BackDoor2_mc";
    // The text reads "Buttom", while the four-letter-key neighbours below begin with "Button". Use
    // the constant to get it right.
    static constexpr const char* BUTTON = "Buttom_mc";
    static constexpr const char* BUTTON_WALL = "ButtonWall_mc";
    // Three colours and an off state make four clips, so showing a button as off means changing
    // its key.
    static constexpr const char* BUTTON_KEY_BLUE = "ButtonKeyBlue_mc";
    static constexpr const char* BUTTON_KEY_GREEN = "ButtonKeyGreen_mc";
    static constexpr const char* BUTTON_KEY_YELLOW = "ButtonKeyYellow_mc";
    static constexpr const char* BUTTON_KEY_OFF = "ButtonKeyOff_mc";

    // 39 markers and the aim cross
    static constexpr const char* MARKER_USE = "MarkerUse_mc";
    // Three markers with the same prefix, one for each thing the player can do at a spot.
    static constexpr const char* MARKER_ENTER = "MarkerEnter_mc";
    static constexpr const char* MARKER_ATTACK = "MarkerAttack_mc";
    static constexpr const char* AIM_CROSS = "AimCross_mc";
    // Indicator and progress are two clips, so they can be shown one over the other.
    static constexpr const char* WORK_INDICATOR = "WorkIndicator_mc";
    static constexpr const char* WORK_PROGRESS = "WorkProgress_mc";

    // 40 tutorial hints
    static constexpr const char* TUTORIAL_ACTION_ELEVATOR = "TutorialActionElevator_mc";
    // ACTION hints name the thing acted on. TUTORIAL_KEY further down is a different hint from
    // TUTORIAL_ACTION_KEY.
    static constexpr const char* TUTORIAL_ACTION_KEY = "TutorialActionKey_mc";
    static constexpr const char* TUTORIAL_ACTION_SHOP = "TutorialActionShop_mc";
    static constexpr const char* TUTORIAL_ACTION_WEAPON = "TutorialActionWeapon_mc";
    static constexpr const char* TUTORIAL_EXPLORE_WORLD = "TutorialExploreWorld_mc";
    // Hero, mouse and car controls each have their own hint, and all three end in CONTROLS.
    static constexpr const char* TUTORIAL_HERO_CONTROLS = "TutorialHeroControls_mc";
    static constexpr const char* TUTORIAL_MOUSE_CONTROLS = "TutorialMouseControls_mc";
    static constexpr const char* TUTORIAL_CAR_CONTROLS = "TutorialCarControls_mc";
    static constexpr const char* TUTORIAL_RELOAD_WEAPON = "TutorialReloadWeapon_mc";
    static constexpr const char* TUTORIAL_SWITCH_WEAPON = "TutorialSwitchWeapon_mc";
    static constexpr const char* TUTORIAL_USE_AIDKIT = "TutorialUseAidkit_mc";
    static constexpr const char* TUTORIAL_KEY = "TutorialKey_mc";
    // The text is only "TutorialHelp"; FRIEND appears in the constant alone.
    static constexpr const char* TUTORIAL_HELP_FRIEND = "TutorialHelp_mc";

    // Registers the 430 keys with the animation cache of VorG, family by family in the order
    // above: 412 are queued for the first caching run, the 18 keys of the three bosses are
    // weak and wait for a level that needs them. No guard: called once, before the cache's
    // first start.
    static void initAnimationCache();

    // The boss keys a level has rendered while it loads, in registration order: the wolf boss's
    // six for level 9, the robot boss's six for levels 13 and 16, none for every other level
    // (the spider boss's keys are queued by no level).
    static std::vector<std::string> bossAnimsOfLevel(int32_t level);
    // What the constructor of a boss level does: queues its boss keys (cacheWeakAnim of the
    // cache). A level without a boss queues nothing. The level then calls removeWeakAnim and
    // start once its tile maps are built.
    static void cacheLevelAnims(int32_t level);
};
