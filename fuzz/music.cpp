// The music: any file in place of a MIDI score is read or refused with a reason, and a score
// that reads plays a while through the synthesiser; any text in place of the music's gains
// gives gains (what is bad reported) that every track takes.
#include "FuzzSupport.h"

#include "game/core/Media.h"
#include "runtime/MidiScore.h"
#include "runtime/MidiStream.h"
#include "runtime/MusicTrack.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch();
    if (size >= 4 && std::memcmp(data, "MThd", 4) == 0) {
        std::string error;
        auto score = rt::MidiScore::parse(std::vector<uint8_t>(data, data + size), &error);
        if (!score) {
            if (error.empty()) std::abort();
            return 0;
        }
        if (!std::isfinite(score->length()) || score->length() < 0) std::abort();
        for (const auto& e : score->events())
            if (!(e.time >= 0) || e.time > score->length() + 1e-9 || e.status < 0x80 || e.status > 0xEF) std::abort();
        static const bool ready = [] {
            rt::MidiStream::prepare(22050);
            return true;
        }();
        (void)ready;
        // A quarter of a second from the start and from the middle.
        for (double at : {0.0, score->length() * 500}) {
            rt::MidiStream stream(score, at, 22050, 1.5f);
            std::vector<float> out(2 * 5512);
            stream.read(out.data(), 5512, true);
            for (float v : out)
                if (!std::isfinite(v)) std::abort();
            stream.stop();
        }
        return 0;
    }
    std::filesystem::create_directories(dir + "/assets/music");
    fuzz::writeFile(dir + "/assets/music/levels.json", data, size);
    for (const auto& [name, db] : Media::musicGains()) {
        if (!std::isfinite(db)) std::abort();
        rt::MusicTrack track;
        track.setGainDb(db);
        if (!std::isfinite(track.gain()) || track.gain() <= 0 || track.gain() > 10) std::abort();
    }
    return 0;
}
