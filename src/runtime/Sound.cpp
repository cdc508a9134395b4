/*
 * Loads WAV files into 16-bit samples in memory and writes such samples back to disk. Loading goes
 * through SDL, first to decode the file and then to convert it, and ends in the constructor that
 * saved or generated samples would also use. Writing builds the header by hand, then adds the
 * samples one by one.
 */
#include "runtime/Sound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace rt {

// The channel count is clamped before the body uses it as a divisor. An incomplete last frame is
// dropped: 5 samples in stereo become 4.
Sound::Sound(std::vector<int16_t> samples, int channels, int sampleRate)
    : _channels(std::clamp(channels, 1, 2)), _sampleRate(std::max(1, sampleRate)) {
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(_channels));
    _samples = std::make_shared<const std::vector<int16_t>>(std::move(samples));
}

const std::vector<int16_t>& Sound::samples() const {
    static const std::vector<int16_t> none;
    return _samples ? *_samples : none;
}

std::optional<Sound> Sound::loadWav(const std::string& path, std::string* error) {
    auto failed = [error](const char* what) {
        if (error) *error = std::string(what) + SDL_GetError();
        return std::nullopt;
    };
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return failed("");
    const int channels = std::min<int>(spec.channels, 2);
    SDL_AudioCVT cvt;
    // Source and target rates are the same, so only the sample format and the channel count can
    // change.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq) <
        0) {
        SDL_FreeWAV(buffer);
        return failed("cannot convert the samples: ");
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate result,
    // len_mult times the input. SDL's own buffer lacks that room, hence the copy; it is freed as
    // soon as the copy is made.
    std::vector<Uint8> work(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return failed("cannot convert the samples: ");
    // len_cvt holds the converted size only when a conversion ran; otherwise the loaded length is
    // already right.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / 2);
    std::memcpy(samples.data(), work.data(), samples.size() * 2);
    return Sound(std::move(samples), channels, spec.freq);
}

namespace {
// Shifting out the low byte first gives the little-endian order of WAV on any machine.
void put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}
void put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}
} // namespace

bool Sound::saveWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto& s = samples();
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 100 stereo frames are 400 data bytes, so 436 is written.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<uint16_t>(_channels));
    put32(out, static_cast<uint32_t>(_sampleRate));
    // Bytes per second, at two bytes a sample: 44100 Hz stereo gives 176400.
    put32(out, static_cast<uint32_t>(_sampleRate * _channels * 2));
    put16(out, static_cast<uint16_t>(_channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t v : s)
        put16(out, static_cast<uint16_t>(v));
    // Buffered bytes may fail only when written out, so the flush must come before the stream's
    // state is read.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace rt
