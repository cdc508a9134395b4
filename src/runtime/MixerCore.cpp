/*
 * Adds each active channel to a float accumulator, or just advances it when there is none, and
 * sorts out those that ended. Sounds are resampled here from a 32.32 position, while streams
 * deliver frames that are used one for one. Both paths slide the gains from the last block's
 * values to the current targets, so that a change of volume or pan makes no step in the sound.
 */
#include "runtime/MixerCore.h"

#include "runtime/SoundChannel.h"

#include <algorithm>

namespace rt {

namespace {
constexpr uint64_t ONE = uint64_t(1) << 32;
}

void MixerCore::mix(float* acc, size_t frames) {
    size_t kept = 0;
    // Survivors close up in place and keep their order: if B of A, B, C ends, C moves to slot 1
    // and the list is cut to 2.
    for (size_t i = 0; i < active.size(); i++) {
        auto& ch = active[i];
        if (mixChannel(*ch, acc, frames)) {
            ch->_ended = true;
            ended.push_back(std::move(ch));
        } else {
            if (kept != i) active[kept] = std::move(ch);
            kept++;
        }
    }
    active.resize(kept);
}

bool MixerCore::mixStream(SoundChannel& ch, float* acc, size_t frames) {
    if (_scratch.size() < frames * 2) _scratch.resize(frames * 2);
    // Read even when acc is null, because reading is what advances the stream.
    const size_t n = ch._stream->read(_scratch.data(), frames, waitForStreams);
    // Volume 0.8 with pan 0.5 gives 0.4 on the left and 0.8 on the right.
    const float targetL = ch._volume * (ch._pan > 0 ? 1 - ch._pan : 1);
    const float targetR = ch._volume * (ch._pan < 0 ? 1 + ch._pan : 1);
    // The first block starts at its targets; there is no earlier gain to slide from.
    if (!ch._started) {
        ch._gainL = targetL;
        ch._gainR = targetR;
        ch._started = true;
    }
    if (acc && n > 0) {
        float gl = ch._gainL, gr = ch._gainR;
        const float dl = (targetL - gl) / static_cast<float>(n), dr = (targetR - gr) / static_cast<float>(n);
        const float* s = _scratch.data();
        for (size_t k = 0; k < n; k++, gl += dl, gr += dr) {
            acc[2 * k] += s[2 * k] * gl;
            acc[2 * k + 1] += s[2 * k + 1] * gr;
        }
    }
    ch._gainL = targetL;
    ch._gainR = targetR;
    // A short read alone is no end, as the stream may merely be late; it must also say that it has
    // finished.
    return n < frames && ch._stream->finished();
}

bool MixerCore::mixChannel(SoundChannel& ch, float* acc, size_t frames) {
    if (ch._stream) return mixStream(ch, acc, frames);
    const auto& samples = ch._sound.samples();
    const size_t length = ch._sound.frames();
    const uint64_t end = static_cast<uint64_t>(length) << 32;
    if (ch._pos >= end) return true;
    // Frames of the sound per frame of output, 32.32.
    const uint64_t step = (static_cast<uint64_t>(ch._sound.sampleRate()) << 32) / sampleRate;
    const int nch = ch._sound.channels();

    // Linear balance: the far side falls to 0 at full pan, the near side stays at the volume.
    const float targetL = ch._volume * (ch._pan > 0 ? 1 - ch._pan : 1);
    const float targetR = ch._volume * (ch._pan < 0 ? 1 + ch._pan : 1);
    if (!ch._started) {
        ch._gainL = targetL;
        ch._gainR = targetR;
        ch._started = true;
    }
    // Folded into the gains, so that bringing 16-bit samples to -1 .. 1 costs no extra
    // multiplication per sample.
    const float scale = 1.0f / 32768.0f;
    float gl = ch._gainL * scale, gr = ch._gainR * scale;
    const float dl = (targetL * scale - gl) / static_cast<float>(frames);
    const float dr = (targetR * scale - gr) / static_cast<float>(frames);

    size_t done = 0;
    bool finished = false;
    while (done < frames) {
        // Output frames until the position reaches the end, rounded up: 3 frames left at a step of
        // 2 give 2, at a step of one half 6.
        const uint64_t avail = (end - ch._pos + step - 1) / step;
        const size_t n = static_cast<size_t>(std::min<uint64_t>(frames - done, avail));
        if (acc) {
            float* out = acc + done * 2;
            const int16_t* s = samples.data();
            // At equal rates each step is one whole frame, so samples are taken without
            // interpolation.
            if (step == ONE) {
                size_t idx = static_cast<size_t>(ch._pos >> 32);
                if (nch == 1) {
                    for (size_t k = 0; k < n; k++, gl += dl, gr += dr) {
                        const float v = s[idx + k];
                        out[2 * k] += v * gl;
                        out[2 * k + 1] += v * gr;
                    }
                } else {
                    const int16_t* p = s + idx * 2;
                    for (size_t k = 0; k < n; k++, gl += dl, gr += dr) {
                        out[2 * k] += p[2 * k] * gl;
                        out[2 * k + 1] += p[2 * k + 1] * gr;
                    }
                }
            } else {
                uint64_t pos = ch._pos;
                for (size_t k = 0; k < n; k++, pos += step, gl += dl, gr += dr) {
                    const size_t i0 = static_cast<size_t>(pos >> 32);
                    // The last frame has no successor and is blended with itself, which keeps the
                    // index inside the samples.
                    const size_t i1 = i0 + 1 < length ? i0 + 1 : i0;
                    const float f = static_cast<float>(pos & 0xffffffffu) * (1.0f / 4294967296.0f);
                    if (nch == 1) {
                        const float v = s[i0] + (s[i1] - s[i0]) * f;
                        out[2 * k] += v * gl;
                        out[2 * k + 1] += v * gr;
                    } else {
                        out[2 * k] += (s[2 * i0] + (s[2 * i1] - s[2 * i0]) * f) * gl;
                        out[2 * k + 1] += (s[2 * i0 + 1] + (s[2 * i1 + 1] - s[2 * i0 + 1]) * f) * gr;
                    }
                }
            }
        } else {
            gl += dl * n;
            gr += dr * n;
        }
        ch._pos += step * n;
        done += n;
        if (ch._pos >= end) {
            // A repeat returns to the channel's start, not to 0, and the loop fills the rest of
            // the block from there. A count of 1 or less ends here.
            if (--ch._repeatsLeft > 0) {
                ch._pos = ch._start;
            } else {
                ch._pos = end;
                finished = true;
                break;
            }
        }
    }
    // The exact targets are stored, not the summed gains, so rounding does not build up from block
    // to block.
    ch._gainL = targetL;
    ch._gainR = targetR;
    return finished;
}

} // namespace rt
