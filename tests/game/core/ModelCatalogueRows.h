// The model catalogue as the tests expect it: every key in the order it is read, with the kinds
// of its components in declared order.
#pragma once
#include "game/core/ModelCollection.h"

namespace model_catalogue {

// One model of the catalogue with the make-up expected of it. The clip test splits the letters
// into bodies (B and C) and joints (R and P) and compares each group in order with what the reader
// produced. "BCR" is thus checked as bodies "BC" and joints "R". Letters of all rows are also
// added up there, so changing a row means changing those totals too.
struct Row {
    // The key the model is looked up by in ModelCollection, and the label a failure is traced
    // with. A key listed twice would have its letters counted twice in the totals.
    const char* key;
    // B stands for plain and oriented boxes alike, and sensors have no letter of their own. The
    // order within the bodies and within the joints is significant; how the two are interleaved
    // records the declaration but drops out of the comparison. CAR_BODY's 23 letters, for example,
    // split into the 15 bodies "BBCCBBBBBBBBBBB" and the 8 joints "PPRRRRRR".
    const char* kinds; // B box, C circle, R revolute joint, P prismatic joint, in declared order
};

// The catalogue in the order it is read.
const Row CATALOGUE[] = {
    {ModelCollection::PLAYER_BODY, "BCR"},
    {ModelCollection::CAR_BODY, "BBCCBBBBBPPRRBBBBBBRRRR"},
    {ModelCollection::PLAYER_RAGDOLL, "BBBBBBBRRRRR"},
    {ModelCollection::TRUCK_BODY, "CBCBBBBBPBBPRRBBBCCCCCCCC"},
    {ModelCollection::TROLLEY_BODY, "CCBRRBBBBBBCC"},
    {ModelCollection::DRILLING_RIG_BODY, "CCBRRBBBBCCCCCR"},
    {ModelCollection::ENEMY_ZOMBIE_BODY, "BBCRBRBR"},
    {ModelCollection::ENEMY_ZOMBIE_RAGDOLL, "BBBBBBBRRRRRR"},
    {ModelCollection::ENEMY_ZOMBIE_BOMB_BODY, "BBCR"},
    {ModelCollection::ENEMY_ZOMBIE_BOMB_RAGDOLL, "BBBBBBRRRRR"},
    {ModelCollection::ENEMY_HULK_BODY, "BBCRBR"},
    {ModelCollection::ENEMY_HULK_RAGDOLL, "BBBBBBBBRRRRRRR"},
    {ModelCollection::ENEMY_SPIDER_BODY, "BBCR"},
    {ModelCollection::ENEMY_SPIDER_RAGDOLL, "BBRBRBRBRBRBRBR"},
    {ModelCollection::ENEMY_SPIDER_MINI_BODY, "BBCR"},
    {ModelCollection::ENEMY_SPIDER_BOSS_BODY, "BBCBBBPRCRRBR"},
    {ModelCollection::ENEMY_SPIDER_BOSS_RAGDOLL, "BBRBBBBBBBBRRRRRRRR"},
    {ModelCollection::ENEMY_PROFESSOR_BODY, "BCRBBR"},
    {ModelCollection::ENEMY_PROFESSOR_RAGDOLL, "BBBBBBBRRRRR"},
    {ModelCollection::ENEMY_ROBOT_BODY, "BBCRBR"},
    {ModelCollection::ENEMY_ROBOT_RAGDOLL, "BBBBBBBRRRRR"},
    {ModelCollection::ENEMY_WOLF_BOSS_BODY, "BBBCRBRR"},
    {ModelCollection::ENEMY_WOLF_BOSS_RAGDOLL, "BBBBBBBRRRRRR"},
    {ModelCollection::ENEMY_SKELETON_BODY, "BBCRBRBRBB"},
    {ModelCollection::ENEMY_SKELETON_RAGDOLL, "BBBBBBBBBRRRRRRRR"},
    {ModelCollection::ENEMY_MUTANT_BODY, "BBCRBR"},
    {ModelCollection::ENEMY_MUTANT_RAGDOLL, "BBBBBBBBRRRRRRR"},
    {ModelCollection::ENEMY_BIOBOT_RAGDOLL, "BBBBBBBRRRRR"},
    {ModelCollection::ENEMY_ROBOBOT_BOSS_BODY, "BBCRBR"},
    {ModelCollection::ENEMY_ROBOBOT_BOSS_RAGDOLL, "BBBBBBBRRRRRBBBBRRRRR"},
    {ModelCollection::ENEMY_BARNACLE_BODY, "BBBBBB"},
    {ModelCollection::ENEMY_BARNACLE_RAGDOLL, "BBBBBBBRRRRRRR"},
    {ModelCollection::ENEMY_FINA_BODY, "BBCRBR"},
    {ModelCollection::ENEMY_FINA_RAGDOLL, "BBBBBBBBBBBRRRRRRRRR"},
    {ModelCollection::ENEMY_DRIVER_BODY, "BCRBBR"},
    {ModelCollection::BOX_BIG_RAGDOLL, "BBBBBRRRRR"},
    {ModelCollection::BOX_SMALL_RAGDOLL, "BBBBBRR"},
    {ModelCollection::BARREL_RAGDOLL, "BBR"},
    {ModelCollection::WOOD_RAGDOLL, "BBR"},
    {ModelCollection::CART_BODY, "BBBCCRR"},
    {ModelCollection::CART_RAGDOLL, "BBRCCRR"},
    {ModelCollection::CAR_RAGDOLL, "CCBRRBBBBRRRR"},
    {ModelCollection::TROLLEY_RAGDOLL, "CCBRRBBRR"},
    {ModelCollection::TRAILER_BODY, "CCBRRBB"},
    {ModelCollection::TRAILER_RAGDOLL, "BBRCCRR"},
    {ModelCollection::TIME_MACHINE_BODY, "BC"},
    {ModelCollection::VPULLOUT_PLATFORM_BODY, "BCC"},
    {ModelCollection::OPENING_PLATFORM_SMALL_BODY, "BCR"},
    {ModelCollection::OPENING_PLATFORM_BIG_BODY, "BCR"},
    {ModelCollection::HELEVATOR_BODY, "CBBRBB"},
    {ModelCollection::SHOP_STORAGE, "BBBBRR"},
    {ModelCollection::VELEVATOR_RAGDOLL, "BCBRCRR"},
    {ModelCollection::TIME_MACHINE_RAGDOLL, "BBBBBRRRR"},
};
} // namespace model_catalogue
