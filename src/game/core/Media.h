#pragma once
// The catalogue of the game's sounds: one text id per sound effect, registered with the
// sound manager at start, and the keys of the music tracks, registered with the music
// player. Objects never name a sound asset; they play ids of this catalogue.
//
// Each sound is a recipe in assets/sounds/ (NAME.json, a record a person can read and edit),
// rendered by the runtime's synthesiser when the catalogue is registered; each track is a
// Standard MIDI File in assets/music/ (KEY.mid).
#include <array>
#include <cstddef>
#include <map>
#include <string>

class Music;
class VorSoundManager;

class Media {
public:
    Media() = delete;
    // weapons
    static inline const std::string RELOAD_BASIC = "reload_basic";
    static inline const std::string ATTACK_SWORD = "attack_sword";
    static inline const std::string ATTACK_WALTHER_P99 = "attack_waltherp99";
    static inline const std::string ATTACK_MOSSBERG_590 = "attack_mossberg590";
    static inline const std::string RELOAD_MOSSBERG_590 = "reload_mossberg590";
    static inline const std::string ATTACK_AK47 = "attack_ak47";
    static inline const std::string RELOAD_AK47 = "reload_ak47";
    static inline const std::string ATTACK_MP5 = "attack_mp5";
    static inline const std::string ATTACK_MAGNUM_357 = "attack_revolver";
    static inline const std::string RELOAD_MAGNUM_357 = "reload_revolver";
    static inline const std::string ATTACK_DESERT_EAGLE = "attack_desert_eagle";
    static inline const std::string ATTACK_FLARE_GUN = "attack_flaregun";
    static inline const std::string ATTACK_MAC11 = "attack_mac11";
    static inline const std::string ATTACK_MGL = "attack_mgl";
    static inline const std::string RELOAD_MGL = "reload_mgl";
    static inline const std::string ATTACK_RPG7 = "attack_rpg7";
    static inline const std::string RELOAD_RPG7 = "reload_rpg7";
    static inline const std::string ATTACK_SHOTGUN = "shotgun_attack";
    static inline const std::string RELOAD_SHOTGUN = "shotgun_reload";
    static inline const std::string ATTACK_MACHINE_GUN = "machine_gun_attack";
    static inline const std::string RELOAD_MACHINE_GUN = "machine_gun_reload";
    static inline const std::string ATTACK_SPADE = "spade_attack";
    static inline const std::string ATTACK_PICK = "pick_attack";
    static inline const std::string MISFIRE = "misfire";
    // radio
    static inline const std::string RADIO_TALKS1 = "radio_talks1";
    static inline const std::string RADIO_TALKS2 = "radio_talks2";
    static inline const std::string RADIO_TALKS3 = "radio_talks3";
    static inline const std::string RADIO_TALKS4 = "radio_talks4";
    static inline const std::string RADIO_TALKS5 = "radio_talks5";
    // collisions
    static inline const std::string COLLISION_BOX = "collision_box";
    static inline const std::string COLLISION_BARREL = "collision_barrel";
    static inline const std::string COLLISION_BAG = "collision_bag";
    static inline const std::string COLLISION_WOOD = "collision_wood";
    static inline const std::string COLLISION_ROCK = "collision_rock";
    static inline const std::string COLLISION_CHEST = "collision_chest";
    static inline const std::string COLLISION_WEAPON = "collision_weapon";
    static inline const std::string COLLISION_GRENADE = "collision_grenade";
    // deaths
    static inline const std::string KILL_OBJECT = "kill_object";
    static inline const std::string KILL_ZOMBIE = "kill_zombie";
    static inline const std::string KILL_HULK = "kill_hulk";
    static inline const std::string KILL_SPIDER = "kill_spider";
    static inline const std::string KILL_ROCK = "kill_rock";
    static inline const std::string KILL_SPIDER_BOSS = "kill_spider_boss";
    static inline const std::string KILL_ROBOT = "kill_robot";
    static inline const std::string KILL_WOLF_BOSS = "kill_wolf_boss";
    static inline const std::string KILL_SKELETON = "kill_skeleton";
    static inline const std::string KILL_ROBOBOT_BOSS = "kill_robobot_boss";
    static inline const std::string KILL_BARNACLE = "kill_barnacle";
    static inline const std::string KILL_FINA = "kill_fina";
    static inline const std::string KILL_BIOBOT = "kill_biobot";
    // hits
    static inline const std::string HIT_TO_GROUND = "hit_ground";
    static inline const std::string HIT_TO_WOOD = "hit_wood";
    static inline const std::string HIT_TO_METAL = "hit_metal";
    static inline const std::string HIT_TO_MEAT = "hit_meat";
    static inline const std::string HIT_TO_ZOMBIE = "hit_zombie";
    static inline const std::string HIT_TO_SKELETON = "hit_skeleton";
    static inline const std::string HIT_TO_MEAT2 = "hit_meat2";
    static inline const std::string HIT_TO_ROBOT = "hit_robot";
    static inline const std::string HIT_TO_SPIDER_BOSS = "hit_spider_boss";
    // attacks
    static inline const std::string ATTACK_ZOMBIE = "attack_zombie";
    static inline const std::string ATTACK_HULK = "attack_hulk";
    static inline const std::string ATTACK_SPIDER = "attack_spider";
    static inline const std::string ATTACK_SPIDER_MINI = "attack_spider_mini";
    static inline const std::string ATTACK_SPIDER_BOSS = "attack_spider_boss";
    static inline const std::string ATTACK_ROBOT = "attack_robot";
    static inline const std::string ATTACK_WOLF_BOSS = "attack_wolf_boss";
    static inline const std::string ATTACK_SKELETON = "attack_skeleton";
    static inline const std::string ATTACK_ROBOBOT_BOSS = "attack_robobot_boss";
    static inline const std::string ATTACK_BARNACLE = "attack_barnacle";
    static inline const std::string ATTACK_FINA = "attack_fina";
    // fire
    static inline const std::string FIRE_SPIDER = "fire_spider";
    static inline const std::string FIRE_SPIDER_BOSS = "fire_spider_boss";
    static inline const std::string FIRE_ROBOT = "fire_robot";
    static inline const std::string FIRE_WOLF_BOSS = "fire_wolf_boss";
    static inline const std::string FIRE_ROBOBOT_BOSS = "fire_robobot_boss";
    static inline const std::string FIRE_BARNACLE = "fire_barnacle";
    // headshots
    static inline const std::string HEADSHOT_ZOMBIE = "headshot_zombie";
    static inline const std::string HEADSHOT_ROBOT = "headshot_robot";
    static inline const std::string HEADSHOT_SKELETON = "headshot_skeleton";
    // jumps
    static inline const std::string WOLF_BOSS_JUMP = "wolf_boss_jump";
    static inline const std::string HERO_JUMP = "hero_jump";
    static inline const std::string HERO_DEAD = "hero_dead";
    // vehicles
    static inline const std::string CAR_GET = "car_get";
    static inline const std::string CAR_ENGINE = "car_engine";
    static inline const std::string CAR_ENGINE_GAS = "car_gas";
    static inline const std::string TROLLEY_ENGINE = "trolley_engine";
    // pickups
    static inline const std::string COIN_COLLISION = "coin_collision";
    static inline const std::string COIN_COLLECT = "coin_collect";
    static inline const std::string AMMO_COLLECT = "ammo_collect";
    static inline const std::string THING_COLLECT = "thing_collect";
    // actions
    static inline const std::string ACTION_BUTTON = "action_button";
    static inline const std::string ACTION_BUTTON_KEY = "action_button_key";
    static inline const std::string ACTION_NEED_KEY = "action_need_key";
    static inline const std::string ACTION_ELEVATOR = "action_elevator";
    static inline const std::string ACTION_DOOR_DOUBLE = "action_door_double";
    static inline const std::string ACTION_DROP_ITEMS = "action_drop_items";
    static inline const std::string ACTION_PRESENT_ITEM = "action_present_item";
    static inline const std::string ACTION_OPEN_CHEST = "action_open_chest";
    static inline const std::string ACTION_WEAPON_PICKUP = "action_weapon_pickup";
    static inline const std::string ACTION_WEAPON_SWITCH = "action_weapon_switch";
    static inline const std::string ACTION_BACKDOOR1_OPEN = "action_backdoor1_open";
    static inline const std::string ACTION_BACKDOOR2_OPEN = "action_backdoor2_open";
    static inline const std::string ACTION_AIDKIT = "action_aidkit";
    static inline const std::string ACTION_SPACESHIP_DOOR = "actionSpaceShipDoor";
    static inline const std::string ACTION_OPEN_LOCKER = "actionOpenLocker";
    // explosions
    static inline const std::string EXPLOSION_BARREL = "explosion_barrel";
    static inline const std::string EXPLOSION_BOMB = "explosion_bomb";
    static inline const std::string EXPLOSION_TOXIC = "explosion_toxic";
    static inline const std::string EXPLOSION_FLARE = "explosion_flare";
    static inline const std::string EXPLOSION_FIREBALL = "explosion_fireball";
    static inline const std::string BOMB_ALARM = "bomb_alarm";
    // electro
    static inline const std::string ELECTRO_SHOCK1 = "electro_shock1";
    static inline const std::string ELECTRO_SHOCK2 = "electro_shock2";
    static inline const std::string ELECTRO_SHOCK3 = "electro_shock3";
    static inline const std::string ELECTRO_SHOCK4 = "electro_shock4";
    // interface
    static inline const std::string BUTTON_CLICK = "button_click";
    static inline const std::string BUTTON_DISABLED = "button_disabled";
    static inline const std::string TERMINAL_MESSAGE = "terminal_sound";
    static inline const std::string BUY_ITEMS = "buy_items";
    // ambience
    static inline const std::string AMBIENT_SMOKE = "ambient_smoke";
    static inline const std::string JOINT_DEAD = "jointDead";
    // progress
    static inline const std::string MISSION_NEW = "mission_new";
    static inline const std::string MISSION_COMPLETE = "mission_complete";
    static inline const std::string ACHIEVEMENT = "achievement";
    // streaks
    static inline const std::string MOTI_DOUBLE_KILL = "moti_double_kill";
    static inline const std::string MOTI_TRIPLE_KILL = "moti_triple_kill";
    static inline const std::string MOTI_MULTI_KILL = "moti_multi_kill";
    static inline const std::string MOTI_MEGA_KILL = "moti_mega_kill";
    // dialogue
    static inline const std::string DIALOG_PRINT = "dialog_print";

    // One sound of the catalogue: its id, its family and the recipe it is rendered from
    // (assets/sounds/NAME.json). Two ids share a recipe only where they share a sound.
    struct Entry {
        const char* id;
        const char* family;
        const char* recipe;
    };
    static const std::array<Entry, 129> SOUNDS;
    static const std::array<const char*, 19> FAMILIES;
    static const std::array<const char*, 20> MUSIC;

    // Registers the sound ids with the sound manager (VorG::sound unless one is given), each
    // with its rendered recipe; a recipe that cannot be read is reported and its id left out.
    static void initSounds(VorSoundManager* manager = nullptr);
    // Registers the music keys with the player (G::music unless one is given); a track that
    // cannot be read is reported and its key left out.
    static void initMusic(Music* music = nullptr);
    // One of the four electro-shock ids, each as likely.
    static const std::string& getElectroShock();

    // The gain of each track in decibels, from assets/music/levels.json (which soundcheck
    // --gains writes): what brings it to the one loudness all music plays at.
    static std::map<std::string, double> musicGains();

    // The recipe file of a sound, and the track file of a music key.
    static std::string recipePath(const std::string& recipe);
    static std::string musicPath(const std::string& key);
};
