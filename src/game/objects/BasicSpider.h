#pragma once
// What the spider, the spider shooter and the mini spider share above the creature base:
// the foot wheel that counts its ground and wall contacts (tagged as a spider's, so that a
// bullet on it shows the toxic hit), the update that counts frames since the last jump,
// lets a jump zone's grant lapse JUMP_GRANT seconds after the zone last gave it, runs the
// brain and clears the wheel's counters (each think sees the last physics step only), the
// conditions (WALK and STAND only while the wheel touched ground), and green blood whatever
// the blood preference.
#include "game/objects/BasicCreature.h"

#include <cstdint>
#include <string>

class BasicSpider : public BasicCreature {
public:
    static constexpr double JUMP_GRANT = 0.2; // seconds a jump zone's grant lasts

    BasicSpider();
    ~BasicSpider() override;

    // The wheel's tag goes back to a plain enemy wheel; then the base's kill.
    void kill() override;
    void update() override;
    void getConditions() override;
    // The base's blow with three sparks of toxic blood thrown out of the back.
    bool blow(const VorPoint& force, const VorPoint& point, double damage, bool byPlayer = false) override;
    // Plays the key with the colour digit (the shooter has one colour and no digit).
    void switchAnimation(const std::string& key, bool force = false) override;

    uint32_t varietyColor() const { return _varietyColor; }
    double jumpReset() const { return _jumpReset; }

protected:
    bool bleeds() const override { return false; }
    // Shapes, the base's create, health, the colour, the counting foot wheel, the brain.
    void createSpider(uint32_t colour);
    // Whether the jump zones' grant is read and expires (not for the mini spider).
    virtual bool usesJumpZones() const { return true; }
    // Own work of a living update before the brain (the mini spider's bite clock).
    virtual void beforeBrain() {}
    // Whether the colour digit follows animation keys.
    virtual bool coloured() const { return true; }

    uint32_t _varietyColor = 0;
    double _jumpReset = JUMP_GRANT;
};
