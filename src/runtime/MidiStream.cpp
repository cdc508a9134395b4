#include "runtime/MidiStream.h"

#include "runtime/Log.h"
#include "runtime/MidiScore.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

// The synthesiser may be built to share its work out over threads of the OpenMP runtime,
// whose idle threads then spin between two small pieces of work. One score needs no more than
// its own thread: when that runtime is loaded, each stream's thread asks it for one thread.
extern "C" void omp_set_num_threads(int) __attribute__((weak));

namespace rt {

namespace {

constexpr size_t RING_FRAMES = 44100;  // a second made ahead at most
constexpr size_t CHUNK = 64;           // frames made between two looks at the score
constexpr size_t READY_FRAMES = 8192;  // made ahead before the worker rests
constexpr size_t NOTIFY_FRAMES = 1024; // made between two wake-ups of a waiting reader
// The last frames of a play fade out: a score ends on its bar line with its instruments and
// room still ringing, and the player starts the next play there, so the cut must not click.
constexpr size_t END_FADE_FRAMES = 256;

// Synthesisers with the sound font loaded, kept once made: loading the font takes a while, so
// a stream that ends gives its synthesiser back for the next one. Made on the streams'
// threads, never on the game's. It lives for the run.
class SynthPool {
public:
    static SynthPool& get() {
        static SynthPool* pool = new SynthPool; // never freed: streams may end during exit
        return *pool;
    }
    // A synthesiser for the rate, or null when the sound font cannot be loaded, or when
    // `stopping` is set before one is ready. Loading happens on the pool's own thread, so that
    // a stream stopped while it waits ends at once.
    fluid_synth_t* take(int rate, const std::atomic<bool>& stopping) {
        std::unique_lock g(_lock);
        while (!stopping) {
            for (size_t i = 0; i < _idle.size(); i++)
                if (_idle[i].rate == rate) {
                    fluid_synth_t* s = _idle[i].synth;
                    _idle.erase(_idle.begin() + static_cast<std::ptrdiff_t>(i));
                    return s;
                }
            if (_failed) return nullptr;
            if (std::find(_wanted.begin(), _wanted.end(), rate) == _wanted.end()) request(rate);
            _ready.wait_for(g, std::chrono::milliseconds(5));
        }
        return nullptr;
    }
    // Starts loading one synthesiser for the rate ahead of need.
    void prepare(int rate) {
        std::lock_guard g(_lock);
        for (const auto& i : _idle)
            if (i.rate == rate) return;
        if (std::find(_wanted.begin(), _wanted.end(), rate) == _wanted.end()) request(rate);
    }
    void give(fluid_synth_t* synth, int rate) {
        fluid_synth_system_reset(synth);
        // The room's tail of the last score dies away here, so that the next one starts from
        // silence and a score sounds the same whichever synthesiser plays it.
        std::vector<float> l(1024), r(1024);
        for (int i = 0; i < 2 * rate / 1024; i++)
            fluid_synth_write_float(synth, 1024, l.data(), 0, 1, r.data(), 0, 1);
        std::lock_guard g(_lock);
        _idle.push_back({synth, rate});
        _ready.notify_all();
    }

private:
    struct Idle {
        fluid_synth_t* synth;
        int rate;
    };
    SynthPool() {
        // The synthesiser's own chatter stays out of the game's output.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    }
    // With the lock held.
    void request(int rate) {
        _wanted.push_back(rate);
        if (!_loaderStarted) {
            _loaderStarted = true;
            std::thread([this] { load(); }).detach(); // lives for the run, like the pool
        }
        _work.notify_one();
    }
    void load() {
        if (omp_set_num_threads) omp_set_num_threads(1);
        std::unique_lock g(_lock);
        for (;;) {
            _work.wait(g, [&] { return !_wanted.empty(); });
            const int rate = _wanted.front();
            g.unlock();
            fluid_synth_t* synth = make(rate);
            g.lock();
            _wanted.erase(_wanted.begin());
            if (synth)
                _idle.push_back({synth, rate});
            else
                _failed = true;
            _ready.notify_all();
        }
    }
    fluid_synth_t* make(int rate) {
        fluid_settings_t* settings = new_fluid_settings();
        if (!settings) return nullptr;
        fluid_settings_setnum(settings, "synth.sample-rate", rate);
        fluid_settings_setint(settings, "synth.reverb.active", 1);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        // 48 voices bound the cost of the busiest passages (a releasing voice gives way first).
        fluid_settings_setint(settings, "synth.polyphony", 48);
        fluid_settings_setnum(settings, "synth.gain", 0.5);
        // Only the samples of the instruments a score selects are read into memory, when it
        // selects them: the whole General MIDI font would hold about 150 MB for the run, the
        // game's scores use a few dozen of its instruments.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_synth_t* synth = new_fluid_synth(settings);
        if (!synth || fluid_synth_sfload(synth, MidiStream::soundFontPath(), 1) == FLUID_FAILED) {
            if (synth) delete_fluid_synth(synth);
            delete_fluid_settings(settings);
            rt::log(std::string("The sound font ") + MidiStream::soundFontPath() +
                        " cannot be loaded: music plays silently.",
                    LogKind::ERROR);
            return nullptr;
        }
        // Linear interpolation: a third of the cost of the default, and no difference a player hears
        // through the game's effects.
        fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_LINEAR);
        _settings.push_back(settings);
        return synth;
    }

    std::mutex _lock;
    std::condition_variable _ready, _work;
    std::vector<Idle> _idle;
    std::vector<int> _wanted;
    std::vector<fluid_settings_t*> _settings; // loader thread only
    bool _loaderStarted = false;
    bool _failed = false;
};

void send(fluid_synth_t* s, const MidiScore::Event& e, bool notes) {
    const int ch = e.status & 0x0f;
    switch (e.status & 0xf0) {
    case 0x80:
        if (notes) fluid_synth_noteoff(s, ch, e.data1);
        break;
    case 0x90:
        if (notes) fluid_synth_noteon(s, ch, e.data1, e.data2);
        break;
    case 0xb0:
        fluid_synth_cc(s, ch, e.data1, e.data2);
        break;
    case 0xc0:
        fluid_synth_program_change(s, ch, e.data1);
        break;
    case 0xe0:
        fluid_synth_pitch_bend(s, ch, e.data1 | (e.data2 << 7));
        break;
    default:
        break;
    }
}

size_t framesAt(double seconds, int rate) {
    return seconds > 0 && std::isfinite(seconds) ? static_cast<size_t>(std::llround(seconds * rate)) : 0;
}

} // namespace

void MidiStream::prepare(int sampleRate) {
    SynthPool::get().prepare(sampleRate);
}

const char* MidiStream::soundFontPath() {
    return "/usr/share/sounds/sf2/FluidR3_GM.sf2";
}

MidiStream::MidiStream(std::shared_ptr<const MidiScore> score, double startMs, int sampleRate, float gain)
    : _score(std::move(score)), _rate(sampleRate), _gain(gain),
      _startFrame(std::min(framesAt(startMs / 1000, sampleRate), framesAt(_score->length(), sampleRate))),
      _total(framesAt(_score->length(), sampleRate) - _startFrame), _ring(RING_FRAMES * 2) {
    _worker = std::thread([this] { run(); });
}

MidiStream::~MidiStream() {
    stop();
    if (_worker.joinable()) _worker.join();
}

void MidiStream::stop() {
    {
        std::lock_guard g(_lock);
        _stopping = true;
    }
    _changed.notify_all();
}

bool MidiStream::finished() const {
    std::lock_guard g(_lock);
    return _stopping || _readPos >= _total;
}

double MidiStream::positionMs() const {
    std::lock_guard g(_lock);
    return (_startFrame + _readPos) * 1000.0 / _rate;
}

size_t MidiStream::read(float* out, size_t frames, bool wait) {
    std::unique_lock g(_lock);
    size_t done = 0;
    // Piece by piece: the worker makes only so much ahead of what has been read.
    while (done < frames) {
        if (wait) {
            const size_t want = std::min({frames - done, NOTIFY_FRAMES, _total - _readPos});
            _changed.wait(g, [&] { return _stopping || _written - _readPos >= want || _readPos >= _total; });
        }
        if (_stopping) break;
        const size_t n = std::min(frames - done, _written - _readPos);
        if (n == 0) break;
        for (size_t k = 0; k < n; k++) {
            const size_t slot = ((_readPos + k) % RING_FRAMES) * 2;
            out[2 * (done + k)] = _ring[slot];
            out[2 * (done + k) + 1] = _ring[slot + 1];
        }
        _readPos += n;
        done += n;
        _changed.notify_all();
        if (!wait) break;
    }
    return done;
}

void MidiStream::run() {
    if (omp_set_num_threads) omp_set_num_threads(1);
    fluid_synth_t* synth = SynthPool::get().take(_rate, _stopping);
    const auto& events = _score->events();
    size_t next = 0;
    const double startSeconds = double(_startFrame) / _rate;
    if (synth) {
        // From a position into the piece: the instruments and controls set before it, and the
        // notes still held there sound again from it (a chord resumed mid-bar is heard at once).
        std::vector<uint8_t> held(16 * 128, 0); // velocity by channel and key
        while (next < events.size() && events[next].time < startSeconds) {
            const auto& e = events[next++];
            const uint8_t kind = e.status & 0xf0;
            const size_t slot = size_t(e.status & 0x0f) * 128 + e.data1;
            if (kind == 0x90)
                held[slot] = e.data2;
            else if (kind == 0x80)
                held[slot] = 0;
            else
                send(synth, e, false);
        }
        for (size_t slot = 0; slot < held.size(); slot++)
            if (held[slot] > 0)
                fluid_synth_noteon(synth, static_cast<int>(slot / 128), static_cast<int>(slot % 128), held[slot]);
    }
    std::vector<float> left(CHUNK), right(CHUNK);
    size_t made = 0;
    while (made < _total) {
        {
            std::unique_lock g(_lock);
            // Rest while enough is made ahead; a waiting reader wakes it at once.
            _changed.wait(g, [&] {
                return _stopping || (_written - _readPos < READY_FRAMES && _written - _readPos + CHUNK <= RING_FRAMES);
            });
            if (_stopping) break;
        }
        const size_t n = std::min(CHUNK, _total - made);
        if (synth) {
            const double until = startSeconds + double(made + n) / _rate;
            while (next < events.size() && events[next].time < until)
                send(synth, events[next++], true);
            fluid_synth_write_float(synth, static_cast<int>(n), left.data(), 0, 1, right.data(), 0, 1);
        } else {
            std::fill(left.begin(), left.end(), 0.0f);
            std::fill(right.begin(), right.end(), 0.0f);
        }
        {
            std::lock_guard g(_lock);
            for (size_t k = 0; k < n; k++) {
                const size_t slot = ((_written + k) % RING_FRAMES) * 2;
                const size_t toEnd = _total - (made + k); // frames to the end, this one included
                const float g = toEnd < END_FADE_FRAMES ? _gain * float(toEnd) / END_FADE_FRAMES : _gain;
                _ring[slot] = left[k] * g;
                _ring[slot + 1] = right[k] * g;
            }
            _written += n;
        }
        made += n;
        // A waiting reader is woken a block at a time, not for every small piece.
        if (made % NOTIFY_FRAMES < CHUNK || made >= _total) _changed.notify_all();
    }
    if (synth) SynthPool::get().give(synth, _rate);
}

} // namespace rt
