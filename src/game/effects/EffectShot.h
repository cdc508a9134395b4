#pragma once
// The muzzle fire of a gun (7 kinds). Stays where it was made unless a caller turns
// `moves` on. Effects layer; dies at the end of its animation.
#include "game/effects/BasicEffect.h"
#include "vorrel/VorPoint.h"

#include <string>

class EffectShot : public BasicEffect {
public:
    static constexpr const char* SHOT_PISTOL = "pistol_shot";
    static constexpr const char* SHOT_SHOTGUN = "shotgun_shot";
    static constexpr const char* SHOT_TOXIC = "toxic_shot";
    static constexpr const char* SHOT_ROBOT = "robot_shot";
    static constexpr const char* SHOT_AK47 = "ak47_shot";
    static constexpr const char* SHOT_MAGNUM_357 = "revolver_shot";
    static constexpr const char* SHOT_MGL = "mgl_shot";

    EffectShot();

    // A velocity point is halved in place and copied.
    static EffectShot* make(const std::string& kind, double x, double y, double angle = 0, double scaleX = 1,
                            VorPoint* velocity = nullptr);
};
