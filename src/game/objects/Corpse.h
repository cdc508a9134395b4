#pragma once
// A dead body lying in a level as a prop: a small box that can be pushed around and that
// bursts into rock dust when it is shot down or run over. Its variety (1 to 6) picks the
// frame of its art and the size of its box.
//
// Pooled in the objects layer by its tag.
#include "game/objects/BasicObject.h"

#include <cstdint>
#include <memory>

class BasicBullet;

class Corpse : public BasicObject {
public:
    Corpse();
    ~Corpse() override;

    // A dead corpse of the objects layer (else a new one) moved to the end of the layer's
    // list, placed at (x, y) turned by angle degrees, of the variety, created.
    static Corpse* make(uint32_t variety, double x, double y, double angle = 0);
    // The box size of a variety (5 by 5 for any variety outside 1 to 6).
    static VorPoint boxSize(uint32_t variety);

    // The box sized by variety, the variety's frame, health 1, the body, the dust clock.
    void create() override;
    // A corpse marked dead bursts (makeDeadBody) and is killed.
    void update() override;
    // Health -= the bullet's damage; at zero or below the corpse is marked dead.
    void bulletCollision(BasicBullet* bullet, const VorPoint& point) override;
    // A rock blast at the corpse, mirrored at even odds.
    void makeDeadBody() override;

private:
    std::shared_ptr<VorShape> _box;
};
