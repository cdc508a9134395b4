#pragma once
// The invisible foot wheel of a walking character: a circle from its model's part "wheel",
// jointed under the body, turned by the walk schedules and braked through the joint's limit.
// While `allowContacts` is on it counts ground contacts (the contact point under the wheel,
// between 190 and 350 degrees from the point to the centre) and contacts with level ground
// at its side; the owner clears the counters. It raises dust on level ground (a landing
// puff, walking dust) and hands bullets and blows on itself to its body.
//
// Pooled in the objects layer by class.
#include "game/objects/BasicWheel.h"

#include <cstdint>
#include <optional>
#include <string>

class BasicBullet;
class VorContact;

class EnemyWheel : public BasicWheel {
public:
    // Sides of the last wall contact.
    static constexpr uint32_t NONE = 0;
    static constexpr uint32_t LEFT = 1;
    static constexpr uint32_t RIGHT = 2;
    // The angles (degrees, from the contact point to the centre) that count as ground.
    static constexpr double GROUND_FROM = 190;
    static constexpr double GROUND_TO = 350;

    EnemyWheel();
    ~EnemyWheel() override;

    int32_t numContacts = 0;  // ground contacts since the owner last cleared it
    int32_t wallContacts = 0; // contacts with ground at the side since the last clearing
    uint32_t wallPosition = NONE;
    bool allowContacts = false; // whether contacts are counted at all

    // A killed wheel of the objects layer, or a new one: its collision flag (Flag::ENEMY
    // when none is given), the model of that key, placed at (x, y), created, then given its
    // parent.
    static EnemyWheel* make(BasicObject* parent, const std::string& modelKey, double x, double y,
                            const std::optional<std::string>& flag = std::nullopt);

    // The shape of the model's part "wheel", moved by the part's offset, angle 0, dust on.
    void create() override;
    // Back to its tag and the unknown group, parent forgotten, then the base kill.
    void kill() override;
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // The parent's answer; false without a parent.
    bool blow(const VorPoint& impulse, const VorPoint& point, double power, bool byPlayer = false) override;
    // Counting and dust; the object base's contact rules do not apply.
    void addContact(const VorContact& c) override;
    // No more dust from this wheel.
    void disableDust() { _allowDust = false; }

private:
    double _lastSmallDust = 0;
    double _dustInterval = 0;
};
