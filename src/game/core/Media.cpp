/*
 * Fills the sound manager with effects rendered from JSON recipes and the music player with tracks
 * loaded from MIDI files. Fixed tables drive both: initSounds renders the recipes named in SOUNDS
 * on worker threads and registers the results from the calling thread, while initMusic walks MUSIC
 * and applies the gains read from a separate JSON file. A file that fails to load or parse is
 * logged and left out, and the rest still load.
 */
#include "game/core/Media.h"

#include "game/core/G.h"
#include "game/core/Music.h"
#include "vorrel/VorG.h"
#include "vorrel/VorMath.h"
#include "vorrel/VorSoundManager.h"

#include "runtime/MusicTrack.h"
#include "runtime/Paths.h"
#include "runtime/Synth.h"
#include "runtime/JsonReader.h"
#include "runtime/SynthRecipe.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <vector>

// Each row gives the id a sound is registered under, its family and the recipe it is rendered
// from. Id and recipe may differ: kill_robobot_boss uses the recipe kill_skeleton, so one render
// serves two ids. The array's size is part of its type, so a row too many does not compile, but a
// row too few leaves a blank entry at the end that initSounds would still walk over.
const std::array<Media::Entry, 129> Media::SOUNDS = {{
    {"reload_basic", "weapons", "reload_basic"},
    {"attack_sword", "weapons", "attack_sword"},
    {"attack_waltherp99", "weapons", "attack_waltherp99"},
    {"attack_mossberg590", "weapons", "attack_mossberg590"},
    {"reload_mossberg590", "weapons", "reload_mossberg590"},
    {"attack_ak47", "weapons", "attack_ak47"},
    {"reload_ak47", "weapons", "reload_ak47"},
    {"attack_mp5", "weapons", "attack_mp5"},
    {"attack_revolver", "weapons", "attack_revolver"},
    {"reload_revolver", "weapons", "reload_revolver"},
    {"attack_desert_eagle", "weapons", "attack_desert_eagle"},
    {"attack_flaregun", "weapons", "attack_flaregun"},
    {"attack_mac11", "weapons", "attack_mac11"},
    {"attack_mgl", "weapons", "attack_mgl"},
    {"reload_mgl", "weapons", "reload_mgl"},
    {"attack_rpg7", "weapons", "attack_rpg7"},
    {"reload_rpg7", "weapons", "reload_rpg7"},
    {"shotgun_attack", "weapons", "shotgun_attack"},
    {"shotgun_reload", "weapons", "shotgun_reload"},
    {"machine_gun_attack", "weapons", "machine_gun_attack"},
    {"machine_gun_reload", "weapons", "machine_gun_reload"},
    {"spade_attack", "weapons", "spade_attack"},
    {"pick_attack", "weapons", "pick_attack"},
    {"misfire", "weapons", "misfire"},
    {"radio_talks1", "radio", "radio_talks1"},
    {"radio_talks2", "radio", "radio_talks2"},
    {"radio_talks3", "radio", "radio_talks3"},
    {"radio_talks4", "radio", "radio_talks4"},
    {"radio_talks5", "radio", "radio_talks5"},
    {"collision_box", "collisions", "collision_box"},
    {"collision_barrel", "collisions", "collision_barrel"},
    {"collision_bag", "collisions", "collision_bag"},
    {"collision_wood", "collisions", "collision_wood"},
    {"collision_rock", "collisions", "collision_rock"},
    {"collision_chest", "collisions", "collision_chest"},
    {"collision_weapon", "collisions", "collision_weapon"},
    {"collision_grenade", "collisions", "collision_grenade"},
    {"kill_object", "deaths", "kill_object"},
    {"kill_zombie", "deaths", "kill_zombie"},
    {"kill_hulk", "deaths", "kill_hulk"},
    {"kill_spider", "deaths", "kill_spider"},
    {"kill_rock", "deaths", "kill_rock"},
    {"kill_spider_boss", "deaths", "kill_spider_boss"},
    {"kill_robot", "deaths", "kill_robot"},
    {"kill_wolf_boss", "deaths", "kill_wolf_boss"},
    {"kill_skeleton", "deaths", "kill_skeleton"},
    {"kill_robobot_boss", "deaths", "kill_skeleton"},
    {"kill_barnacle", "deaths", "kill_barnacle"},
    {"kill_fina", "deaths", "kill_fina"},
    {"kill_biobot", "deaths", "kill_biobot"},
    {"hit_ground", "hits", "hit_ground"},
    {"hit_wood", "hits", "hit_wood"},
    {"hit_metal", "hits", "hit_metal"},
    {"hit_meat", "hits", "hit_meat"},
    {"hit_zombie", "hits", "hit_zombie"},
    {"hit_skeleton", "hits", "hit_skeleton"},
    {"hit_meat2", "hits", "hit_meat2"},
    {"hit_robot", "hits", "hit_robot"},
    {"hit_spider_boss", "hits", "hit_spider_boss"},
    {"attack_zombie", "attacks", "attack_zombie"},
    {"attack_hulk", "attacks", "attack_hulk"},
    {"attack_spider", "attacks", "attack_spider"},
    {"attack_spider_mini", "attacks", "attack_spider_mini"},
    {"attack_spider_boss", "attacks", "attack_spider_boss"},
    {"attack_robot", "attacks", "attack_robot"},
    {"attack_wolf_boss", "attacks", "attack_wolf_boss"},
    {"attack_skeleton", "attacks", "attack_skeleton"},
    {"attack_robobot_boss", "attacks", "attack_robobot_boss"},
    {"attack_barnacle", "attacks", "attack_barnacle"},
    {"attack_fina", "attacks", "attack_fina"},
    {"fire_spider", "fire", "fire_spider"},
    {"fire_spider_boss", "fire", "fire_spider_boss"},
    {"fire_robot", "fire", "fire_robot"},
    {"fire_wolf_boss", "fire", "fire_wolf_boss"},
    {"fire_robobot_boss", "fire", "fire_robobot_boss"},
    {"fire_barnacle", "fire", "fire_barnacle"},
    {"headshot_zombie", "headshots", "headshot_zombie"},
    {"headshot_robot", "headshots", "headshot_robot"},
    {"headshot_skeleton", "headshots", "headshot_skeleton"},
    {"wolf_boss_jump", "jumps", "wolf_boss_jump"},
    {"hero_jump", "jumps", "hero_jump"},
    {"hero_dead", "jumps", "hero_dead"},
    {"car_get", "vehicles", "car_get"},
    {"car_engine", "vehicles", "car_engine"},
    {"car_gas", "vehicles", "car_gas"},
    {"trolley_engine", "vehicles", "trolley_engine"},
    {"coin_collision", "pickups", "coin_collision"},
    {"coin_collect", "pickups", "coin_collect"},
    {"ammo_collect", "pickups", "ammo_collect"},
    {"thing_collect", "pickups", "thing_collect"},
    {"action_button", "actions", "action_button"},
    {"action_button_key", "actions", "action_button_key"},
    {"action_need_key", "actions", "action_need_key"},
    {"action_elevator", "actions", "action_elevator"},
    {"action_door_double", "actions", "action_door_double"},
    {"action_drop_items", "actions", "action_drop_items"},
    {"action_present_item", "actions", "action_present_item"},
    {"action_open_chest", "actions", "action_open_chest"},
    {"action_weapon_pickup", "actions", "action_weapon_pickup"},
    {"action_weapon_switch", "actions", "action_weapon_switch"},
    {"action_backdoor1_open", "actions", "action_backdoor1_open"},
    {"action_backdoor2_open", "actions", "action_backdoor2_open"},
    {"action_aidkit", "actions", "action_aidkit"},
    {"actionSpaceShipDoor", "actions", "actionSpaceShipDoor"},
    {"actionOpenLocker", "actions", "actionOpenLocker"},
    {"explosion_barrel", "explosions", "explosion_barrel"},
    {"explosion_bomb", "explosions", "explosion_bomb"},
    {"explosion_toxic", "explosions", "explosion_toxic"},
    {"explosion_flare", "explosions", "explosion_flare"},
    {"explosion_fireball", "explosions", "explosion_fireball"},
    {"bomb_alarm", "explosions", "bomb_alarm"},
    {"electro_shock1", "electro", "electro_shock1"},
    {"electro_shock2", "electro", "electro_shock2"},
    {"electro_shock3", "electro", "electro_shock3"},
    {"electro_shock4", "electro", "electro_shock4"},
    {"button_click", "interface", "button_click"},
    {"button_disabled", "interface", "button_disabled"},
    {"terminal_sound", "interface", "terminal_sound"},
    {"buy_items", "interface", "buy_items"},
    {"ambient_smoke", "ambience", "ambient_smoke"},
    {"jointDead", "ambience", "jointDead"},
    {"mission_new", "progress", "mission_new"},
    {"mission_complete", "progress", "mission_complete"},
    {"achievement", "progress", "achievement"},
    {"moti_double_kill", "streaks", "moti_double_kill"},
    {"moti_triple_kill", "streaks", "moti_triple_kill"},
    {"moti_multi_kill", "streaks", "moti_multi_kill"},
    {"moti_mega_kill", "streaks", "moti_mega_kill"},
    {"dialog_print", "dialogue", "dialog_print"},
}};

// The family names used in the second column of SOUNDS, once each and in the order they first
// appear there. A family added to a row has to be added here by hand, and the size raised with it.
const std::array<const char*, 19> Media::FAMILIES = {
    "weapons",
    "radio",
    "collisions",
    "deaths",
    "hits",
    "attacks",
    "fire",
    "headshots",
    "jumps",
    "vehicles",
    "pickups",
    "actions",
    "explosions",
    "electro",
    "interface",
    "ambience",
    "progress",
    "streaks",
    "dialogue",
};

// One key serves three purposes: it is the file name without its ending, the name looked up in
// levels.json and the key the track is registered under. Renaming one here means renaming the file
// and its gain entry too.
const std::array<const char*, 20> Media::MUSIC = {
    "menu",          "action_music1", "action_music2", "action_music3", "normal_music1",
    "normal_music2", "normal_music3", "normal_music4", "quiet_music1",  "quiet_music2",
    "quiet_music3",  "quiet_music4",  "boss_music1",   "boss_music2",   "boss_music3",
    "transition1",   "transition2",   "transition3",   "transition4",   "transition5",
};

// Takes the recipe name, not the sound id: for kill_robobot_boss the path ends in
// sounds/kill_skeleton.json. The assets directory is joined without a separator, so it must
// already end in one.
std::string Media::recipePath(const std::string& recipe) {
    return rt::assetsDir() + "sounds/" + recipe + ".json";
}

std::string Media::musicPath(const std::string& key) {
    return rt::assetsDir() + "music/" + key + ".mid";
}

namespace {

// What one worker brings back for one recipe. The sound is absent when the file could not be read
// or parsed, and the problems are kept as text so that the calling thread can log them after the
// workers are done.
struct Rendered {
    std::optional<rt::Sound> sound;
    std::vector<std::string> problems;
};

// Runs on several threads at once, so it works on its own locals and logs nothing itself. An
// exception leaving a thread's function would end the program, so failures have to come back in
// problems.
Rendered renderRecipe(const std::string& recipe) {
    Rendered r;
    const std::string path = Media::recipePath(recipe);
    std::ifstream in(path);
    if (!in) {
        r.problems.push_back(path + ": cannot be read");
        return r;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> read = rt::JsonReader::parse(content.str(), error);
    if (!read) {
        r.problems.push_back(path + ": " + error);
        return r;
    }
    const nlohmann::json& doc = *read;
    std::vector<std::string> problems;
    const auto parsed = rt::SynthRecipe::fromJson(doc, &problems);
    // Problems in the recipe's content do not stop the render: the sound is made from what
    // fromJson returned, and a result can carry both a sound and complaints. Only an unreadable
    // file or broken JSON leaves it without a sound.
    for (const auto& p : problems)
        r.problems.push_back(path + ": " + p);
    r.sound = rt::Synth::render(parsed);
    return r;
}

} // namespace

// Without a manager it falls back on the engine's own, and with neither it returns before any
// rendering. The call blocks until all recipes are rendered.
void Media::initSounds(VorSoundManager* manager) {
    if (!manager) manager = VorG::sound;
    if (!manager) return;
    // One render per recipe, spread over a few threads: each render stands alone, so the
    // result is the same whatever the order.
    std::vector<std::string> recipes;
    for (const auto& e : SOUNDS)
        if (std::find(recipes.begin(), recipes.end(), e.recipe) == recipes.end()) recipes.push_back(e.recipe);
    // Sized in full before the threads start and never resized after. Each worker can therefore
    // write its own slot without a lock, and the pointers taken into it below stay valid.
    std::vector<Rendered> results(recipes.size());
    std::atomic<size_t> next{0};
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // one worker. A machine reporting 16 gets six.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; w++)
        threads.emplace_back([&] {
            // The atomic next++ hands each index to exactly one worker, so a thread that drew
            // short recipes simply takes more of them. A worker stops at the first index past the
            // end.
            for (size_t i = next++; i < recipes.size(); i = next++)
                results[i] = renderRecipe(recipes[i]);
        });
    // The joins must come before the results are read: they make the workers' writes visible here,
    // and the threads use locals of this function by reference.
    for (auto& t : threads)
        t.join();
    std::map<std::string, const Rendered*> byRecipe;
    // Logging follows the order of the recipes in the table, not the order in which the threads
    // finished, so the log reads the same on each run.
    for (size_t i = 0; i < recipes.size(); i++) {
        for (const auto& p : results[i].problems)
            VorG::log("Media - " + p, rt::LogKind::ERROR);
        byRecipe[recipes[i]] = &results[i];
    }
    for (const auto& e : SOUNDS) {
        // The lookup cannot miss, because recipes was built from this same table. A missing key
        // would make operator[] insert a null pointer, which the next line would follow.
        const Rendered* r = byRecipe[e.recipe];
        if (r->sound && !r->sound->empty()) manager->addSound(e.id, *r->sound);
    }
}

// Gains by music key, in decibels as setGainDb takes them. The file is optional: when it cannot be
// opened the map is empty and nothing is logged, while a file that opens but does not parse is
// logged.
std::map<std::string, double> Media::musicGains() {
    std::map<std::string, double> gains;
    const std::string path = rt::assetsDir() + "music/levels.json";
    std::ifstream in(path);
    if (!in) return gains;
    try {
        const auto doc = nlohmann::json::parse(in);
        // Thrown into the catch below, so a document of the wrong shape is logged just like a
        // syntax error and gives no gains. A single bad value costs only its own key.
        if (!doc.is_object()) throw std::runtime_error("a record of gains is needed");
        for (const auto& [key, value] : doc.items()) {
            if (value.is_number() && std::isfinite(value.get<double>()))
                gains[key] = value.get<double>();
            else
                VorG::log("Media - " + path + ": the gain of \"" + key + "\" is not a number", rt::LogKind::ERROR);
        }
    } catch (const std::exception& e) {
        VorG::log("Media - " + path + ": " + e.what(), rt::LogKind::ERROR);
    }
    return gains;
}

void Media::initMusic(Music* music) {
    if (!music) music = G::music;
    if (!music) return;
    const auto gains = musicGains();
    rt::MusicTrack::prepare();
    for (const char* key : MUSIC) {
        std::string error;
        const std::string path = musicPath(key);
        if (auto track = rt::MusicTrack::loadMidi(path, &error)) {
            // The gain is set before the track is handed over, so addSound receives it already
            // adjusted. A key without an entry in the gains keeps the level the track was loaded
            // with.
            if (auto g = gains.find(key); g != gains.end()) track->setGainDb(g->second);
            music->addSound(key, *track);
        } else {
            VorG::log("Media - " + path + ": " + error, rt::LogKind::ERROR);
        }
    }
}

// Picks one of the four shock sounds at random and returns a reference to the existing id string,
// so no copy is made.
const std::string& Media::getElectroShock() {
    static const std::string* const shocks[] = {&ELECTRO_SHOCK1, &ELECTRO_SHOCK2, &ELECTRO_SHOCK3,
                                                &ELECTRO_SHOCK4};
    // The clamp keeps the index within the four entries whatever the random call returns at the
    // ends of its range.
    const int32_t i = std::clamp(VorMath::randomRangeInt(0, 3), 0, 3);
    return *shocks[i];
}
