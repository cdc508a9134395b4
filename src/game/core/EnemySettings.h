#pragma once
// The balance table of the characters: per kind the damage of one hit or shot, health,
// armour (the strength of zombies' and skeletons' helmets and shields), the coin value of
// the loot and the power of the character's blast; and per faction group the groups it
// attacks. Characters take their values afresh each time they are created, since
// objects are pooled and re-created.
#include <cstdint>
#include <vector>

class EnemySettings {
public:
    // One character's values; the defaults are those of a kind without a row.
    struct Values {
        double damage = 0.3;
        double health = 1;
        double armor = 0;
        int32_t cost = 0; // coins
        double power = 0;
    };

    // The varieties of ENEMY_ROBOT.
    static constexpr uint32_t ROBOT_SPADE = 0;
    static constexpr uint32_t ROBOT_PICK = 1;

    // The groups that the group attacks, or none when it attacks nobody (also for group
    // 15 and above). Every caller gets the same list, which lives for the run; only
    // membership counts, not the order.
    static const std::vector<uint32_t>* enemiesFor(uint32_t group);

    // The values of a kind's row; the coin value's random part is drawn once per call
    // with the framework's generator. The variety matters only for ENEMY_ROBOT, whose
    // other varieties get the defaults.
    static Values settingsFor(int32_t kind, uint32_t variety = 0);

    // Sets the object's damage, health, armor, cost and power from the row of its kind
    // (its `tag`).
    template <class Object> static void apply(Object& object, uint32_t variety = 0) {
        Values v = settingsFor(object.tag, variety);
        object.damage = v.damage;
        object.health = v.health;
        object.armor = v.armor;
        object.cost = v.cost;
        object.power = v.power;
    }

private:
    // Throws: the class only holds tables.
    EnemySettings();
};
