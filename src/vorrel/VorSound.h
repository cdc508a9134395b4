#pragma once
// One sound player of the sound manager: plays a sound flat or following an object, whose
// distance from the middle of the screen sets the volume and whose horizontal offset the pan.
// It is in use (`exists`) from play until killed; a channel that plays to its end kills it,
// which frees it for reuse by its key.
#include "vorrel/VorObject.h"

#include "runtime/Sound.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class SoundChannel;
}

class VorSound : public VorObject {
public:
    std::string key = "nokey";

    // Starts playing at once: play(target, 0, repeats, power). No sound: plays nothing.
    explicit VorSound(std::optional<rt::Sound> sound, VorObject* target = nullptr, int repeats = 1,
                      double power = 1);
    ~VorSound() override;

    void kill() override;
    // start in milliseconds; repeats 0 or 1 play once; power multiplies the hearing distance.
    // A channel still playing goes on; either channel's end kills the player.
    void play(VorObject* target = nullptr, double start = 0, int repeats = 1, double power = 1);
    void update() override;
    // Silences without freeing: the player stays in use until killed.
    void stop();
    void pause();
    void unpause();

    VorObject* target() const { return _target; }
    // The volume applied to the channel, master volume included.
    double volume() const { return _soundTransform.volume; }
    // Only for a flat sound with a channel: the volume becomes v times the master volume.
    void setVolume(double v);
    double pan() const { return _soundTransform.pan; }

private:
    struct Transform {
        double volume = 1, pan = 0;
    };

    void updateTransform();
    void stopListening();

    std::optional<rt::Sound> _sound;
    Transform _soundTransform;
    std::shared_ptr<rt::SoundChannel> _soundChannel;
    VorObject* _target = nullptr;
    int _repeat = 1;
    double _power = 1;
    bool _paused = false;
    double _pausePosition = 0; // milliseconds
    // Channels started in this use whose end kills the player.
    std::vector<std::shared_ptr<rt::SoundChannel>> _listening;
};
