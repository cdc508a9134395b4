#pragma once
// The kind tags and faction groups of the world's objects.
//
// A kind is what an object carries in its `tag`: its pool key, the key under which
// the level builder stores a placed component, the key of the enemy settings and the
// value the game dispatches on when something is hit, touched or killed. A kind is a
// pool key, not a class identity: a few classes carry another class's kind, so a
// factory keeps a dead member found by kind only when it is of its own class.
//
// Two pairs of names share one value and so stand for one kind whatever name is
// written: CAR_PART and TRANSPORT_WHEEL (552), ENEMY_FINA_PART and ENEMY_FINA_TRIGGER
// (5001). A dispatch on kinds must never list both names of a pair as separate cases.
// DOOR_UP, DOOR_DOWN, TRUCK_PART and DRILLING_RIG_PART are carried by nothing and stay
// reserved. The value 666 is no kind: a rocket records it as its launcher when the hero
// fired it, and the explosion service counts such a blast as the hero's.
//
// Faction groups are a scale of their own (0 to 15): every physics-backed object
// carries one in its `group`, and the enemy settings tell which groups attack which.
#include <cstdint>

class Kind {
public:
    Kind() = delete;

    // 0 to 4: none and the hero.
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t PLAYER = 1;
    static constexpr uint32_t PLAYER_CAR_PART = 2; // the hero's body parts while he drives a car
    static constexpr uint32_t PLAYER_PART = 3;     // his ragdoll parts
    static constexpr uint32_t SOFT_WHEEL = 4;      // storage key of a placed soft wheel only

    static constexpr uint32_t SHADOW = 91; // the shadow sprite of a pull-out platform

    // 100 to 112: static ground and the shop.
    static constexpr uint32_t GROUND = 100;
    static constexpr uint32_t WIRE_CONNECTION = 101;
    static constexpr uint32_t ROCK = 102;
    static constexpr uint32_t ROCK_PART = 103;
    static constexpr uint32_t TRANSPORTER = 104;
    static constexpr uint32_t WALL = 105;
    static constexpr uint32_t SHOP_TERMINAL = 110;
    static constexpr uint32_t SHOP_STORAGE = 111;
    static constexpr uint32_t SHOP_STORAGE_DOOR = 112;

    // 200 to 206: the foot wheels of characters.
    static constexpr uint32_t PLAYER_WHEEL = 200;
    static constexpr uint32_t ENEMY_WHEEL = 201;
    static constexpr uint32_t SPIDER_WHEEL = 202;
    static constexpr uint32_t ROBOT_WHEEL = 203;
    static constexpr uint32_t BIOBOT_WHEEL = 204;
    static constexpr uint32_t FINA_WHEEL = 205;
    static constexpr uint32_t NPC_WHEEL = 206;

    // 300 to 310: props and containers.
    static constexpr uint32_t BOX_BIG = 300;
    static constexpr uint32_t BOX_SMALL = 301;
    static constexpr uint32_t BARREL = 302;
    static constexpr uint32_t WOOD = 303;
    static constexpr uint32_t BRIDGE = 304;
    static constexpr uint32_t CORPSE = 305;
    static constexpr uint32_t CHEST = 306;
    static constexpr uint32_t GEAR = 307;
    static constexpr uint32_t CART = 308;
    static constexpr uint32_t BAG = 309;
    static constexpr uint32_t LOCKER = 310;

    // 361 to 364: doors.
    static constexpr uint32_t DOOR_DOUBLE = 361;
    static constexpr uint32_t DOOR_UP = 362;   // reserved
    static constexpr uint32_t DOOR_DOWN = 363; // reserved
    static constexpr uint32_t DOOR_PART = 364;

    // 400 to 406: debris and small loose bodies.
    static constexpr uint32_t BOX_BIG_PART = 400;
    static constexpr uint32_t BOX_SMALL_PART = 401;
    static constexpr uint32_t BARREL_PART = 402;
    static constexpr uint32_t WOOD_PART = 403;
    static constexpr uint32_t ROPE = 404;
    static constexpr uint32_t ZOMBIE_BOMB = 405;
    static constexpr uint32_t CART_PART = 406;

    // 500 to 548: characters with their parts, protective proxies and head-shot zones.
    // Helmets, shields, the head-shot zones 540 to 545 and the boss heads are kinds of
    // the light proxy bodies that characters attach; a proxy is made under PART_OF and
    // then takes the kind it is given.
    static constexpr uint32_t ENEMY_ZOMBIE = 500;
    static constexpr uint32_t ENEMY_ZOMBIE_HELMET = 501;
    static constexpr uint32_t ENEMY_ZOMBIE_PART = 502;
    static constexpr uint32_t ENEMY_ZOMBIE_BOMB = 503;
    static constexpr uint32_t ENEMY_ZOMBIE_BOMB_PART = 504;
    static constexpr uint32_t ENEMY_SPIDER = 505;
    static constexpr uint32_t ENEMY_SPIDER_PART = 506;
    static constexpr uint32_t ENEMY_SKELETON = 510;
    static constexpr uint32_t ENEMY_SKELETON_HELMET = 511;
    static constexpr uint32_t ENEMY_SKELETON_SHEILD = 512;
    static constexpr uint32_t ENEMY_SKELETON_PART = 513;
    static constexpr uint32_t ENEMY_SPIDER_SHOOTER = 514;
    static constexpr uint32_t ENEMY_SPIDER_MINI = 515;
    static constexpr uint32_t ENEMY_ROBOT = 516;
    static constexpr uint32_t ENEMY_ROBOT_SHOOTER = 517;
    static constexpr uint32_t ENEMY_ROBOT_PART = 518;
    static constexpr uint32_t ENEMY_MUTANT = 519;
    static constexpr uint32_t ENEMY_MUTANT_PART = 520;
    static constexpr uint32_t ENEMY_BIOBOT = 521;
    static constexpr uint32_t ENEMY_BIOBOT_PART = 522;
    static constexpr uint32_t ENEMY_MINNER = 529;
    static constexpr uint32_t ENEMY_PROFESSOR = 530;
    static constexpr uint32_t ENEMY_SPIDER_BOSS = 531;
    static constexpr uint32_t ENEMY_SPIDER_BOSS_HEAD = 532;
    static constexpr uint32_t ENEMY_SPIDER_BOSS_PART = 533;
    static constexpr uint32_t ENEMY_WOLF_BOSS = 534;
    static constexpr uint32_t ENEMY_WOLF_BOSS_HEAD = 535;
    static constexpr uint32_t ENEMY_WOLF_BOSS_PART = 536;
    static constexpr uint32_t ENEMY_ROBOBOT_BOSS = 537;
    static constexpr uint32_t EMEMY_ROBOBOT_BOSS_PART = 538;
    static constexpr uint32_t ENEMY_ROBOBOT_BOSS_WHEEL = 539;
    static constexpr uint32_t ENEMY_ZOMBIE_TRIGGER = 540;
    static constexpr uint32_t ENEMY_ROBOT_TRIGGER = 541;
    static constexpr uint32_t ENEMY_SKELETON_TRIGGER = 542;
    static constexpr uint32_t ENEMY_MUTANT_TRIGGER = 543;
    static constexpr uint32_t ENEMY_BIOBOT_TRIGGER = 544;
    static constexpr uint32_t ENEMY_PROFESSOR_TRIGGER = 545;
    static constexpr uint32_t ENEMY_BARNACLE = 546;
    static constexpr uint32_t ENEMY_BARNACLE_TONGUE = 547;
    static constexpr uint32_t ENEMY_BARNACLE_PART = 548;

    // 550 to 572: vehicles, their parts, the driver, the proxy body and the space ship.
    static constexpr uint32_t CAR = 550;
    static constexpr uint32_t CAR_AXLE = 551;
    static constexpr uint32_t CAR_PART = 552;        // car debris, pooled in the objects layer
    static constexpr uint32_t TRANSPORT_WHEEL = 552; // the same kind as CAR_PART
    static constexpr uint32_t ENEMY_DRIVER = 553;
    static constexpr uint32_t TRUCK = 554;
    static constexpr uint32_t TRUCK_PART = 555; // reserved
    static constexpr uint32_t TROLLEY = 556;
    static constexpr uint32_t TROLLEY_PART = 557;
    static constexpr uint32_t TRAILER = 558;
    static constexpr uint32_t TRAILER_PART = 559;
    static constexpr uint32_t DRILLING_RIG = 560;
    static constexpr uint32_t DRILLING_RIG_PART = 561; // reserved
    static constexpr uint32_t PART_OF = 570;
    static constexpr uint32_t SPACE_SHIP = 571;
    static constexpr uint32_t SPACE_SHIP_DOOR = 572;

    // 604 to 652: scenery without bodies.
    static constexpr uint32_t STATIC_OBJECT = 604;
    static constexpr uint32_t STATIC_LIGHT = 605;
    static constexpr uint32_t STATIC_FOG = 606;
    static constexpr uint32_t STATIC_FOG_OF_WAR = 607;
    static constexpr uint32_t STATIC_EFFECT = 650;
    static constexpr uint32_t STATIC_FIRE = 651;
    static constexpr uint32_t STATIC_INSECTS = 652;

    // 700 to 702: projectiles.
    static constexpr uint32_t BULLET = 700;
    static constexpr uint32_t BULLET_ROCKET = 702;

    // 800 to 806: buttons and lifts.
    static constexpr uint32_t BUTTON = 800;
    static constexpr uint32_t BUTTON_KEY = 801;
    static constexpr uint32_t VELEVATOR = 803; // the vertical lift
    static constexpr uint32_t VELEVATOR_PART = 804;
    static constexpr uint32_t HELEVATOR = 805; // the horizontal lift
    static constexpr uint32_t HELEVATOR_PART = 806;

    // 900 to 961: platforms, exits, the time machine and markers.
    static constexpr uint32_t VPULLOUT_PLATFORM = 900;
    static constexpr uint32_t OPENING_PLATFORM = 950;
    static constexpr uint32_t BACK_DOOR = 951;
    static constexpr uint32_t FLASHER = 952;
    static constexpr uint32_t TIME_MACHINE = 953;
    static constexpr uint32_t TIME_MACHINE_CARGO = 954;
    static constexpr uint32_t TIME_MACHINE_PART = 955;
    static constexpr uint32_t ACTION_MARKER = 960;
    static constexpr uint32_t WORK_MARKER = 961;

    // 1010 to 1014: pick-ups lying in the world.
    static constexpr uint32_t COIN = 1010;
    static constexpr uint32_t AMMO = 1011;
    static constexpr uint32_t WEAPON = 1012;
    static constexpr uint32_t COLOR_KEY = 1013;
    static constexpr uint32_t STUFF = 1014; // aid kit or body armour

    static constexpr uint32_t CAMERA_ANCHOR = 1500;
    static constexpr uint32_t TUTORIAL = 1501;

    // 5000 to 5371: characters numbered outside the 500 range.
    static constexpr uint32_t ENEMY_FINA = 5000; // the companion
    static constexpr uint32_t ENEMY_FINA_PART = 5001;
    static constexpr uint32_t ENEMY_FINA_TRIGGER = 5001; // the same kind as ENEMY_FINA_PART
    static constexpr uint32_t BASIC_NPC = 5002;          // bystanders
    static constexpr uint32_t ENEMY_HULK = 5055;
    static constexpr uint32_t ENEMY_HULK_PART = 5056;
    static constexpr uint32_t ENEMY_PROFESSOR_EVIL = 5311; // the armed professor
    static constexpr uint32_t ENEMY_PROFESSOR_EVIL_PART = 5312;
    static constexpr uint32_t ENEMY_ROBOBOT_BOSS_HEAD = 5371;

    // Faction groups.
    static constexpr uint32_t GROUP_UNKNOWN =
        0; // proxies, the space ship, orphaned foot wheels, the invisible hero
    static constexpr uint32_t GROUP_PLAYER =
        1; // the hero and his wheel, companion, bystanders, driver, capsule, the driven car
    static constexpr uint32_t GROUP_ZOMBIE = 2;    // zombies, hulks, bomb zombies
    static constexpr uint32_t GROUP_BREAKABLE = 3; // props, ropes, bags, carts and the vehicles nobody drives
    static constexpr uint32_t GROUP_SPIDER = 4;    // spiders of every size and the spider boss
    static constexpr uint32_t GROUP_ENEMY_PART = 5; // ragdoll parts of every character, the hero's included
    static constexpr uint32_t GROUP_PROFESSOR = 6;  // the professor
    static constexpr uint32_t GROUP_ROBOT = 7;      // robots with spade or pick, robot shooters
    static constexpr uint32_t GROUP_WOLF = 8;       // the wolf boss
    static constexpr uint32_t GROUP_SKELETON = 9;   // skeletons
    static constexpr uint32_t GROUP_MUTANT = 10;    // mutants and the armed professor
    static constexpr uint32_t GROUP_MINNER = 11;    // the miner
    static constexpr uint32_t GROUP_ROBOBOT = 12;   // the robot boss
    static constexpr uint32_t GROUP_BARNACLE = 13;  // barnacles and their tongues
    static constexpr uint32_t GROUP_BIOBOT = 14;    // biobots
    static constexpr uint32_t GROUP_CAR = 15;       // the soft wheels of the truck
};
