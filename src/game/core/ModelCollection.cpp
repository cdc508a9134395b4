/*
 * Builds physics models from art clips and hands them out by key. create() has to run first: it
 * passes each clip name to add(), which loads the clip, turns it into a VorModel and stores that
 * in _collection. After that get() is a plain lookup that loads nothing and throws for an unknown
 * key. A clip that cannot be read does not stop the start: the failure is logged and the remaining
 * clips are still read.
 */
#include "game/core/ModelCollection.h"

#include "runtime/ArtLibrary.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorModel.h"

#include <exception>
#include <memory>
#include <stdexcept>

// Key and clip name are the same constant in each call, so the key passed to get() is also the
// name of the clip. A new constant needs its own add() call; without one get() throws for it.
void ModelCollection::create() {
    add(PLAYER_BODY, PLAYER_BODY);
    add(CAR_BODY, CAR_BODY);
    add(PLAYER_RAGDOLL, PLAYER_RAGDOLL);
    add(TRUCK_BODY, TRUCK_BODY);
    add(TROLLEY_BODY, TROLLEY_BODY);
    add(DRILLING_RIG_BODY, DRILLING_RIG_BODY);
    add(ENEMY_ZOMBIE_BODY, ENEMY_ZOMBIE_BODY);
    add(ENEMY_ZOMBIE_RAGDOLL, ENEMY_ZOMBIE_RAGDOLL);
    add(ENEMY_ZOMBIE_BOMB_BODY, ENEMY_ZOMBIE_BOMB_BODY);
    add(ENEMY_ZOMBIE_BOMB_RAGDOLL, ENEMY_ZOMBIE_BOMB_RAGDOLL);
    add(ENEMY_HULK_BODY, ENEMY_HULK_BODY);
    add(ENEMY_HULK_RAGDOLL, ENEMY_HULK_RAGDOLL);
    add(ENEMY_SPIDER_BODY, ENEMY_SPIDER_BODY);
    add(ENEMY_SPIDER_RAGDOLL, ENEMY_SPIDER_RAGDOLL);
    add(ENEMY_SPIDER_MINI_BODY, ENEMY_SPIDER_MINI_BODY);
    add(ENEMY_SPIDER_BOSS_BODY, ENEMY_SPIDER_BOSS_BODY);
    add(ENEMY_SPIDER_BOSS_RAGDOLL, ENEMY_SPIDER_BOSS_RAGDOLL);
    add(ENEMY_PROFESSOR_BODY, ENEMY_PROFESSOR_BODY);
    add(ENEMY_PROFESSOR_RAGDOLL, ENEMY_PROFESSOR_RAGDOLL);
    add(ENEMY_ROBOT_BODY, ENEMY_ROBOT_BODY);
    add(ENEMY_ROBOT_RAGDOLL, ENEMY_ROBOT_RAGDOLL);
    add(ENEMY_WOLF_BOSS_BODY, ENEMY_WOLF_BOSS_BODY);
    add(ENEMY_WOLF_BOSS_RAGDOLL, ENEMY_WOLF_BOSS_RAGDOLL);
    add(ENEMY_SKELETON_BODY, ENEMY_SKELETON_BODY);
    add(ENEMY_SKELETON_RAGDOLL, ENEMY_SKELETON_RAGDOLL);
    add(ENEMY_MUTANT_BODY, ENEMY_MUTANT_BODY);
    add(ENEMY_MUTANT_RAGDOLL, ENEMY_MUTANT_RAGDOLL);
    add(ENEMY_BIOBOT_RAGDOLL, ENEMY_BIOBOT_RAGDOLL);
    add(ENEMY_ROBOBOT_BOSS_BODY, ENEMY_ROBOBOT_BOSS_BODY);
    add(ENEMY_ROBOBOT_BOSS_RAGDOLL, ENEMY_ROBOBOT_BOSS_RAGDOLL);
    add(ENEMY_BARNACLE_BODY, ENEMY_BARNACLE_BODY);
    add(ENEMY_BARNACLE_RAGDOLL, ENEMY_BARNACLE_RAGDOLL);
    add(ENEMY_FINA_BODY, ENEMY_FINA_BODY);
    add(ENEMY_FINA_RAGDOLL, ENEMY_FINA_RAGDOLL);
    add(ENEMY_DRIVER_BODY, ENEMY_DRIVER_BODY);
    add(BOX_BIG_RAGDOLL, BOX_BIG_RAGDOLL);
    add(BOX_SMALL_RAGDOLL, BOX_SMALL_RAGDOLL);
    add(BARREL_RAGDOLL, BARREL_RAGDOLL);
    add(WOOD_RAGDOLL, WOOD_RAGDOLL);
    add(CART_BODY, CART_BODY);
    add(CART_RAGDOLL, CART_RAGDOLL);
    add(CAR_RAGDOLL, CAR_RAGDOLL);
    add(TROLLEY_RAGDOLL, TROLLEY_RAGDOLL);
    add(TRAILER_BODY, TRAILER_BODY);
    add(TRAILER_RAGDOLL, TRAILER_RAGDOLL);
    add(TIME_MACHINE_BODY, TIME_MACHINE_BODY);
    add(VPULLOUT_PLATFORM_BODY, VPULLOUT_PLATFORM_BODY);
    add(OPENING_PLATFORM_SMALL_BODY, OPENING_PLATFORM_SMALL_BODY);
    add(OPENING_PLATFORM_BIG_BODY, OPENING_PLATFORM_BIG_BODY);
    add(HELEVATOR_BODY, HELEVATOR_BODY);
    add(SHOP_STORAGE, SHOP_STORAGE);
    add(VELEVATOR_RAGDOLL, VELEVATOR_RAGDOLL);
    add(TIME_MACHINE_RAGDOLL, TIME_MACHINE_RAGDOLL);
}

void ModelCollection::add(const std::string& key, const std::string& clip) {
    // Keeping the first model also keeps the pointers get() has already handed out valid, since
    // replacing the entry could destroy the model behind them.
    if (_collection.containsKey(key)) return;
    auto model = std::make_shared<VorModel>();
    try {
        // The clip is read for the model only; the library keeps no copy of it.
        model->makeFromClip(*rt::ArtLibrary::load(clip, false));
    } catch (const std::exception& e) {
        VorG::log("VorModel - The model clip " + clip + " cannot be read: " + e.what(), rt::LogKind::ERROR);
    }
    // Reached after a failed read as well: the key then holds the model as far as it was built, so
    // get() returns it instead of throwing, and a later add() of the same key does not try again.
    _collection.setValue(key, model);
}

VorModel* ModelCollection::get(const std::string& key) const {
    auto model = _collection.getValue(key).shared<VorModel>();
    if (!model) throw std::runtime_error("ModelCollection::get() - Model with \"" + key + "\" not found.");
    // The collection's shared_ptr keeps ownership. The raw pointer is good for as long as the
    // entry stays in _collection, and the caller must not delete it.
    return model.get();
}
