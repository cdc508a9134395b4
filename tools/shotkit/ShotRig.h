#pragma once
// The engine of a headless picture tool of the world: the framework's globals on an 800x600
// screen buffer (the assets from HALDRUN2_ASSETS, else the source tree), the flag types,
// smoothed sprites, the clip cache with the game's clips registered, the scene's models and,
// where the scene asks for them, the default controls. A frame of a world is stepped as the
// game steps it, with the camera fixed at the origin, and the screen is written as PNG.
#include "game/core/ModelCollection.h"
#include "game/core/PlayerController.h"
#include "runtime/Bitmap.h"
#include "vorrel/VorAnimCache.h"
#include "vorrel/VorProcessor.h"
#include "vorrel/physics/VorTypeManager.h"
#include "vorrel/utils/VorKeyboard.h"
#include "vorrel/utils/VorMouse.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class Universe;

class ShotRig {
public:
    static constexpr int WIDTH = 800, HEIGHT = 600;
    static constexpr uint32_t WALL = 0xFF2B3440, FLOOR = 0xFF4A4036;

    ShotRig();
    ~ShotRig();
    ShotRig(const ShotRig&) = delete;
    ShotRig& operator=(const ShotRig&) = delete;

    VorTypeManager types;
    VorProcessor processor;
    VorKeyboard keys;
    VorMouse mouse;
    rt::Bitmap screen{WIDTH, HEIGHT, 0xFF000000};
    VorAnimCache cache;
    ModelCollection models;
    PlayerController controls;

    // The default key bindings as the game's controls.
    void useControls();
    // Every clip of the start-up run rendered now, the frames kept between runs like the game's.
    void renderAllClips();
    // Only these clips rendered now.
    void renderClips(std::initializer_list<const char*> keys);
    void renderClips(const std::vector<const char*>& keys);
    // Each model under its own key.
    void addModels(std::initializer_list<const char*> keys);

    // A flat ground wider than the screen, its top at `top`, `depth` deep.
    static void ground(double top, double depth);
    // The wall colour over the screen and the floor colour below floorTop.
    void plainBackdrop(double floorTop, uint32_t wall = WALL);

    // One frame: the timers, then `input` (keys and pointer), the world, the picture over
    // `backdrop` with the camera at the origin, the physics step.
    void step(Universe& world, const std::function<void()>& backdrop,
              const std::function<void()>& input = {});
    // The screen to DIR/NAME_NNN.png (NNN the frame, three digits at least).
    bool saveFrame(const std::string& dir, const std::string& name, int frame) const;
};
