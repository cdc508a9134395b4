/*
 * Turns the bytes of a MIDI file into a list of timed channel messages. Parsing first walks the
 * track chunks, collecting messages by tick and tempo changes in one map shared by all tracks.
 * Only when every track is read are the messages merged by tick and their ticks turned into
 * seconds, because a tempo found in one track times the others as well. Any failure gives null and
 * no partial score.
 */
#include "runtime/MidiScore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace rt {

namespace {

// A cursor over part of the bytes. Reading past the end gives 0 and clears ok, which stays
// cleared, so callers can read several fields and check once.
struct Reader {
    const std::vector<uint8_t>& b;
    size_t pos, end;
    bool ok = true;
    uint32_t byte() {
        if (pos >= end) {
            ok = false;
            return 0;
        }
        return b[pos++];
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; i++)
            v = (v << 8) | byte();
        return v;
    }
    // Seven bits a byte, high group first, the top bit meaning that more follow: 0x81 0x48 gives 1
    // * 128 + 72 = 200.
    uint32_t varLen() {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            const uint32_t c = byte();
            v = (v << 7) | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        ok = false; // longer than four bytes
        return v;
    }
};

struct TickEvent {
    uint64_t tick;
    size_t order;
    uint8_t status, data1, data2;
};

// The result is discarded by the comma operator at the call sites in parse, which return the null
// pointer after it.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

} // namespace

std::shared_ptr<const MidiScore> MidiScore::parse(const std::vector<uint8_t>& bytes, std::string* error) {
    Reader r{bytes, 0, bytes.size()};
    if (r.be(4) != 0x4d546864) return fail(error, "not a MIDI file (no MThd)"), nullptr;
    const uint32_t headerLength = r.be(4);
    const uint32_t format = r.be(2), tracks = r.be(2), division = r.be(2);
    if (!r.ok || headerLength < 6) return fail(error, "the header is cut short"), nullptr;
    if (format > 1) return fail(error, "only formats 0 and 1 are read"), nullptr;
    if (division == 0 || (division & 0x8000)) return fail(error, "only ticks per quarter note are read"), nullptr;
    // Goes by the stated length, not the 6 bytes read, so that a longer header is stepped over. A
    // length beyond the file is caught by the check at the next chunk.
    r.pos = 8 + headerLength;

    std::vector<TickEvent> events;
    std::map<uint64_t, uint32_t> tempos; // tick -> microseconds per quarter note
    uint64_t lastTick = 0;
    size_t order = 0;
    for (uint32_t t = 0; t < tracks; t++) {
        if (r.pos + 8 > bytes.size()) return fail(error, "a track is missing"), nullptr;
        const uint32_t id = r.be(4), length = r.be(4);
        if (r.pos + length > bytes.size()) return fail(error, "a track is cut short"), nullptr;
        if (id != 0x4d54726b) { // not MTrk: skip the chunk
            r.pos += length;
            // A skipped chunk does not count as a track. At t = 0 the unsigned value wraps and the
            // loop's increment brings it back to 0; the position has moved on, so the loop still
            // ends.
            t--;
            continue;
        }
        // Bounded to this chunk, so a damaged track cannot read into the next. The outer reader
        // moves on by the stated length, wherever the track's own events end.
        Reader tr{bytes, r.pos, r.pos + length};
        r.pos += length;
        uint64_t tick = 0;
        uint8_t running = 0;
        bool ended = false;
        while (tr.ok && tr.pos < tr.end && !ended) {
            tick += tr.varLen();
            uint32_t status = tr.byte();
            if (status < 0x80) { // running status: this byte is the first data byte
                if (!running) return fail(error, "data without a status"), nullptr;
                // Puts the data byte back to be read again below as d1, under the status of the
                // previous channel message.
                tr.pos--;
                status = running;
            }
            if (status == 0xff) {
                const uint32_t type = tr.byte(), len = tr.varLen();
                if (type == 0x51 && len == 3) {
                    const uint32_t us = tr.be(3);
                    // A zero tempo is ignored. Of several changes at one tick the last one read
                    // wins, across tracks too.
                    if (us > 0) tempos[tick] = us;
                } else {
                    tr.pos += len;
                }
                if (type == 0x2f) ended = true;
                // Meta and system exclusive events cancel running status, so the next event has to
                // bring its own status byte.
                running = 0;
            } else if (status == 0xf0 || status == 0xf7) {
                tr.pos += tr.varLen();
                running = 0;
            } else if (status >= 0xf0) {
                return fail(error, "an unknown system message"), nullptr;
            } else {
                running = static_cast<uint8_t>(status);
                const uint8_t d1 = static_cast<uint8_t>(tr.byte() & 0x7f);
                const uint32_t kind = status & 0xf0;
                // Program change and channel pressure carry a single data byte; reading a second
                // would swallow the next delta time.
                const uint8_t d2 = (kind == 0xc0 || kind == 0xd0) ? 0 : static_cast<uint8_t>(tr.byte() & 0x7f);
                events.push_back({tick, order++, static_cast<uint8_t>(status), d1, d2});
            }
            // The skips above move the position without a check, so one that leaves the chunk is
            // caught here.
            if (tr.pos > tr.end) tr.ok = false;
        }
        if (!tr.ok) return fail(error, "a track is cut short"), nullptr;
        lastTick = std::max(lastTick, tick);
    }
    // Tracks were read one after another and are interleaved here. Messages at the same tick keep
    // their reading order, earlier tracks first.
    std::stable_sort(events.begin(), events.end(), [](const TickEvent& a, const TickEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });

    auto score = std::make_shared<MidiScore>();
    // Seconds at a tick, through the tempo map.
    std::vector<std::pair<uint64_t, uint32_t>> map(tempos.begin(), tempos.end());
    // The lookup below needs an entry at tick 0. The default of 500000 microseconds a quarter note
    // is 120 a minute.
    if (map.empty() || map.front().first != 0) map.insert(map.begin(), {0, 500000});
    score->_tempo = 60e6 / map.front().second;
    std::vector<double> startSeconds(map.size(), 0);
    // Each entry's start adds up the stretches before it. With 480 ticks a quarter note, 500000
    // from tick 0 and 250000 from tick 960, the second entry starts at 960 * 0.5 / 480 = 1 second.
    for (size_t i = 1; i < map.size(); i++)
        startSeconds[i] = startSeconds[i - 1] +
                          double(map[i].first - map[i - 1].first) * map[i - 1].second / 1e6 / division;
    auto seconds = [&](uint64_t tick) {
        // The entry before the first one later than the tick is the tempo in force. Continuing
        // that example, tick 1440 falls in the second entry: 1 + 480 * 0.25 / 480 = 1.25 seconds.
        size_t i = std::upper_bound(map.begin(), map.end(), tick,
                                    [](uint64_t t, const auto& m) { return t < m.first; }) -
                   map.begin() - 1;
        return startSeconds[i] + double(tick - map[i].first) * map[i].second / 1e6 / division;
    };
    score->_events.reserve(events.size());
    for (const auto& e : events)
        score->_events.push_back({seconds(e.tick), e.status, e.data1, e.data2});
    score->_length = seconds(lastTick);
    return score;
}

std::shared_ptr<const MidiScore> MidiScore::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot be read";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(bytes, error);
}

} // namespace rt
