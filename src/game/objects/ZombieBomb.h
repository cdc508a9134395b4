#pragma once
// The lit bomb a bomb zombie carries, left in its ragdoll's hand when it is killed in any
// other way than by its own blast: a small ball with a flame on its fuse and an alarm that
// goes off 3.5 seconds after it was made, or at its next update after a bullet hits it (the
// bullet silences every alarm still sounding). Blows and other blasts only push it.
//
// The bomb blast (blast) is shared with the bomb zombie's own: it pushes every game object
// whose shape lies in reach and lets each take its damage in its explode hook from the
// source's damage and its own distance to the source.
//
// Pooled in the objects group under its tag; make takes it out of the group and the caller
// adds it back after hanging it on the hand. It joins no layer by itself.
#include "game/objects/BasicObject.h"

#include <string>

class DynamicFireEffect;

class ZombieBomb : public BasicObject {
public:
    static constexpr double DAMAGE = 2; // the blast's damage, read by the struck objects
    static constexpr double POWER = 2;  // the blast's push
    static constexpr double RADIUS = 7.5;
    static constexpr double FUSE = 3.5;       // seconds
    static constexpr double BLAST_REACH = 5;  // metres either side of the blast body's centre
    static constexpr size_t BLAST_SHAPES = 30; // shapes one blast handles at most

    ZombieBomb();
    ~ZombieBomb() override;

    // A bomb of the pool taken out of the objects group (or a new one), at (x, y), created.
    static ZombieBomb* make(double x, double y);
    static std::string getStat();

    // The shape (first time), damage, the base's creation, a new flame, the fuse, the alarm.
    void create() override;
    // The flame goes out, then the base's kill.
    void kill() override;
    // The fuse burns down; at 0 the blast and the kill.
    void update() override;
    // The fuse is cut to 0 and every bomb alarm is stopped.
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // The blast around the bomb, its effects, sound, quake and streak.
    void explosion();
    double delay() const { return _delay; }

    // Pushes every game object other than the source whose shape (at most BLAST_SHAPES of
    // them) overlaps the square of BLAST_REACH metres around the centre of the blast body:
    // push / d on each axis away from the blast body's shape (d the shortest distance in
    // metres, at least 1), handed first to the object's explode hook and applied at the
    // closest point when the hook does not take it. Every shape is measured before any object
    // hears of the blast.
    static void blast(VorBody* body, double push, BasicObject* source);

private:
    double _delay = 0;
    DynamicFireEffect* _fireEffect = nullptr;
};
