#pragma once
// What the mixer and its channels share: the lock, the playing channels and the end
// notices waiting for the game thread. Internal to the runtime.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace rt {

class SoundChannel;

class MixerCore {
public:
    explicit MixerCore(int sampleRate) : sampleRate(sampleRate) {}

    // Adds every playing channel into acc (interleaved stereo, frames * 2 values), or only
    // advances them when acc is null. Channels that reach their end move to `ended`.
    // The caller holds `lock`.
    void mix(float* acc, size_t frames);

    const int sampleRate;
    // Headless: streams are waited for, so that every sample of theirs is heard.
    bool waitForStreams = false;
    std::mutex lock;
    std::vector<std::shared_ptr<SoundChannel>> active;
    std::vector<std::shared_ptr<SoundChannel>> ended;

private:
    // Mixes one channel; true when it ended.
    bool mixChannel(SoundChannel& ch, float* acc, size_t frames);
    bool mixStream(SoundChannel& ch, float* acc, size_t frames);
    std::vector<float> _scratch;
};

} // namespace rt
