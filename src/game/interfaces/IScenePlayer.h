#pragma once
// What a scene starter needs of the cut-scene player: play the scene of an id and call
// back once when it closes, also when the scene cannot be played at all (an unknown id, a
// missing or broken list), never for a scene that stays open or ends in a level change.
// The scenes' subsystem sets `current`; while none is set no scene can play.
#include <functional>
#include <string>

class IScenePlayer {
public:
    virtual ~IScenePlayer() = default;

    virtual void play(const std::string& sceneId, std::function<void()> onClose) = 0;

    // The player in use (not owned); none until the scenes' subsystem sets it.
    static inline IScenePlayer* current = nullptr;
};
