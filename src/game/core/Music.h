#pragma once
// The music player, `music` of G: one track at a time, three queued slots (a main or
// transition track, a normal track and an action track), fades between tracks, the switch
// to the action track when enough enemies are alerted, and pause and resume with the menus.
// It plays on the mixer's channels directly, apart from the sound manager, and runs its
// fades on a task queue of its own that the engine steps every frame, world running or not.
#include "vorrel/VorTaskManager.h"

#include "runtime/MusicTrack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class VorProcessor;

namespace rt {
class SoundChannel;
}

class Music {
public:
    // Slot numbers of nextTrack.
    static constexpr uint32_t MAIN = 1;
    static constexpr uint32_t NORMAL = 2;
    static constexpr uint32_t ACTION = 3;

    double masterVolume = 1;     // the volume a fade-in reaches
    int32_t actionCondition = 3; // alerted enemies from which the player is in action mode
    double fadeSpeed = 0.075;    // volume step of a fade, per frame

    // The number of alerted enemies; unset, the world state's count (`enemiesOnAlert` of
    // G::universe), and 0 without a world.
    std::function<int32_t()> alertCount;

    // Without a processor the fades run on VorG::processor.
    explicit Music(VorProcessor* processor = nullptr);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // Registers the track under the key; a second registration replaces the first.
    void addSound(const std::string& key, const rt::MusicTrack& track);
    // Plays the key once from position (milliseconds) at volume; a track playing fades out first.
    void play(const std::string& key, double position = 0, double volume = 0.6);
    // Queues the key in the slot and starts music when forced or idle.
    void nextTrack(const std::string& key, bool force = false, uint32_t slot = MAIN);
    void clearQueue();
    void stop(bool fade = true, bool clear = true);
    void pause(bool fade = false);
    void resume(bool fade);
    void reset();
    // Once per update of the running world: switches to the action track.
    void update();
    bool isActionMode() const;

    bool enable() const { return _enable; }
    void setEnable(bool value);

    // What the player is doing, for the menus and tests.
    const std::string& curKey() const { return _curKey; }
    bool playing() const { return _playing; }
    bool paused() const { return _paused; }
    bool curTransition() const { return _curTransition; }
    bool curAction() const { return _curAction; }
    int32_t lastPos() const { return _lastPos; }
    double volume() const { return _transform.volume; }
    const std::string& mainTrack() const { return _mainTrack; }
    const std::string& normalTrack() const { return _normalTrack; }
    const std::string& actionTrack() const { return _actionTrack; }
    const std::shared_ptr<rt::SoundChannel>& channel() const { return _channel; }
    bool hasTrack(const std::string& key) const { return _sounds.count(key) > 0; }

private:
    struct Transform {
        double volume = 1;
    };

    void applyVolume();
    bool fadeOut();
    bool fadeIn();
    void onTrackEnd(const rt::SoundChannel* ended);
    // Plays the main slot's key, else the action or the normal track by the mode; false when
    // no slot holds anything to play.
    bool playQueued();
    int32_t channelPosition() const;

    bool _enable = true;
    std::map<std::string, rt::MusicTrack> _sounds;
    bool _curTransition = false;
    bool _curAction = false;
    std::string _curKey = "none";
    bool _playing = false;
    bool _paused = false;
    bool _pauseStorePending = false; // a faded pause has not stored its position yet
    Transform _transform;
    std::shared_ptr<rt::SoundChannel> _channel;
    int32_t _lastPos = 0;
    std::string _mainTrack = "none";
    std::string _normalTrack = "none";
    std::string _actionTrack = "none";
    VorTaskManager _tm;
};
