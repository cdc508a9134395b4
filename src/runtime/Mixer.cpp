/*
 * Puts sounds and streams on a shared core as channels and moves them forward, by render() when
 * SDL's callback or a headless caller asks for samples, by pump() on the real clock when no device
 * opened. Mixing moves a finished channel from the active list to the ended list, and pump() later
 * takes it from there to run its end handler on the calling thread. The core's lock guards both
 * lists, since the audio thread may be mixing meanwhile.
 */
#include "runtime/Mixer.h"

#include "runtime/Log.h"
#include "runtime/MixerCore.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rt {

namespace {
Mixer* currentOverride = nullptr;
std::atomic<bool> silenceLogged{false};

// A block of the audio thread; 1024 frames is 23 ms at 44.1 kHz.
constexpr int DEVICE_FRAMES = 1024;
} // namespace

Mixer::Mixer(Output output) : _core(std::make_shared<MixerCore>(RATE)) {
    if (output == Output::Headless) {
        _core->waitForStreams = true;
        return;
    }
    // Silent until a device opens, so that either failure below leaves pump() to keep the time.
    _clocked = true;
    _lastPump = std::chrono::steady_clock::now();
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _audioInit = true;
        SDL_AudioSpec want{}, have{};
        want.freq = RATE;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = DEVICE_FRAMES;
        want.callback = &Mixer::audioCallback;
        want.userdata = this;
        // No changes allowed: SDL converts to the device's own format behind the callback.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (_device == 0) why = SDL_GetError();
    } else {
        why = SDL_GetError();
    }
    if (_device != 0) {
        _clocked = false;
        // SDL opens devices paused: the callback first runs from here, with the core already made.
        SDL_PauseAudioDevice(_device, 0);
    } else if (!silenceLogged.exchange(true)) {
        rt::log("No audio device (" + why + "): the game runs without sound.", LogKind::DEFAULT);
    }
}

Mixer::~Mixer() {
    if (currentOverride == this) currentOverride = nullptr;
    // Closing waits for a running callback, so render() no longer uses the core or _acc when they
    // are freed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    if (_audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The playing channels and the core hold each other: let go of the channels, so that both
    // are freed once nobody else holds them.
    std::vector<std::shared_ptr<SoundChannel>> active, ended;
    {
        std::lock_guard g(_core->lock);
        active.swap(_core->active);
        ended.swap(_core->ended);
    }
}

Mixer& Mixer::current() {
    if (currentOverride) return *currentOverride;
    static Mixer deviceMixer(Output::Device);
    return deviceMixer;
}

void Mixer::setCurrent(Mixer* mixer) {
    currentOverride = mixer;
}

std::shared_ptr<SoundChannel> Mixer::play(const Sound& sound, double startMs, int repeats, double volume,
                                          double pan) {
    const double startFrames =
        std::max(0.0, std::isfinite(startMs) ? startMs : 0.0) * sound.sampleRate() / 1000;
    const uint64_t length = static_cast<uint64_t>(sound.frames());
    // Positions are 32.32 fixed point. The comparison is made in doubles, so a huge start becomes
    // the length before it could overflow: 500 ms at 22050 Hz gives 11025 << 32.
    const uint64_t start = startFrames >= static_cast<double>(length)
                               ? length << 32
                               : static_cast<uint64_t>(std::llround(startFrames)) << 32;
    auto ch = std::make_shared<SoundChannel>(_core, sound, start, repeats, volume, pan);
    std::lock_guard g(_core->lock);
    if (start >= (length << 32)) {
        // Left for the next pump() instead of being told here, so the caller has the channel
        // before its end is raised.
        ch->_ended = true;
        _core->ended.push_back(ch);
    } else {
        _core->active.push_back(ch);
    }
    return ch;
}

std::shared_ptr<SoundChannel> Mixer::playStream(std::shared_ptr<AudioStream> stream, double volume) {
    // Asked before the stream is moved into the channel, which leaves this pointer null.
    const bool over = stream->finished();
    auto ch = std::make_shared<SoundChannel>(_core, std::move(stream), volume);
    std::lock_guard g(_core->lock);
    if (over) {
        ch->_ended = true;
        _core->ended.push_back(ch);
    } else {
        _core->active.push_back(ch);
    }
    return ch;
}

void Mixer::render(int16_t* out, size_t frames) {
    if (_acc.size() < frames * 2) _acc.resize(frames * 2);
    std::fill(_acc.begin(), _acc.begin() + frames * 2, 0.0f);
    {
        std::lock_guard g(_core->lock);
        _core->mix(_acc.data(), frames);
    }
    for (size_t i = 0; i < frames * 2; i++) {
        // The upper limit is one step below 1 because 1.0 * 32768 does not fit 16 bits; -1 gives
        // exactly -32768.
        const float v = std::clamp(_acc[i], -1.0f, 32767.0f / 32768.0f);
        out[i] = static_cast<int16_t>(std::lrint(v * 32768.0f));
    }
}

void Mixer::pump() {
    if (_clocked) {
        const auto now = std::chrono::steady_clock::now();
        _pendingFrames += std::chrono::duration<double>(now - _lastPump).count() * RATE;
        _lastPump = now;
        const auto whole = static_cast<size_t>(_pendingFrames);
        // The fraction is carried over so that no time is lost: 16.5 ms is 727.65 frames, of which
        // 727 are mixed now and 0.65 waits.
        _pendingFrames -= static_cast<double>(whole);
        if (whole > 0) {
            std::lock_guard g(_core->lock);
            _core->mix(nullptr, whole);
        }
    }
    std::vector<std::shared_ptr<SoundChannel>> ended;
    {
        std::lock_guard g(_core->lock);
        // Taken out under the lock and told without it, since a handler may call play(), which
        // locks again.
        ended.swap(_core->ended);
    }
    for (auto& ch : ended) {
        bool stopped;
        {
            std::lock_guard g(_core->lock);
            // Read anew for each channel, as an earlier handler in this loop may have stopped this
            // one.
            stopped = ch->_stopped;
        }
        if (stopped || !ch->_onEnd) continue;
        auto handler = std::move(ch->_onEnd);
        ch->_onEnd = nullptr;
        handler();
    }
}

size_t Mixer::playingCount() const {
    std::lock_guard g(_core->lock);
    return _core->active.size();
}

void Mixer::audioCallback(void* self, uint8_t* stream, int bytes) {
    static_cast<Mixer*>(self)->render(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 4);
}

} // namespace rt
