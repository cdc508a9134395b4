#pragma once
// A hero respawn (32 by 32 pixels): where the hero appears when the level loads and where
// his spirit brings him back. It joins the object and respawn registries when it is
// constructed; at the end of the load it binds the spare points within 400 pixels, and a
// respawn after a death picks, among itself and them, the one nearest the camera's target.
// Called by alias it makes the hero at once, optionally launched by an impulse that takes
// his control for 1.5 seconds of play.
#include "game/invisible/InvisibleObject.h"
#include "vorrel/VorPoint.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VorTaskManager;

class PlayerRespawn : public InvisibleObject {
public:
    static constexpr double SIZE = 32;
    static constexpr double LAUNCH_CONTROL_DELAY = 1.5; // world seconds without control after a launch

    explicit PlayerRespawn(double x = 0, double y = 0);
    ~PlayerRespawn() override;

    std::string targetAlias = "null";
    VorPoint impulse; // pixel units, applied at the hero's centre of mass
    // Whole pixels to the camera's target, as of the last choice of spot.
    int32_t distance = 0;

    // Makes the hero at the respawn's own centre, without a target call or a choice.
    virtual void respawn();
    // Calls the target alias, then answers the centre of the candidate nearest the
    // camera's target (or the player object when the camera follows nothing).
    virtual VorPoint getRespawnPoint();
    // The candidates: itself, then every spare point at most 400 pixels away, in
    // registration order.
    virtual void bind();
    // Respawns the hero at the chosen spot with the launch, then the callback.
    void action(Callback callback = {}) override;
    void kill() override;
    const std::vector<InvisibleObject*>& candidates() const { return _candidates; }

private:
    std::vector<InvisibleObject*> _candidates;
    std::unique_ptr<VorTaskManager> _tm;
};
