/*
 * Keeps the rendered frames of each clip class in one file and gives them back only while
 * everything that shaped them is unchanged. The key from sourceKey goes to load, and after a miss
 * to store together with the fresh frames. load checks the digest at the end of the file, then
 * hands the rest to parse, which checks format, key and sizes before it makes bitmaps. store and
 * parse mirror each other: the order of fields, the limits and the pixel encoding have to change
 * in both, and the digest's start value in both store and load.
 */
#include "runtime/FrameCache.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <thread>

namespace rt {

namespace {

constexpr char MAGIC[4] = {'H', 'F', 'C', '1'};
// Raise this when the layout or the pixel encoding changes: files with another number are then
// misses instead of being read wrongly.
constexpr uint32_t FORMAT = 1;
// The area limit below is tighter than two full sides: 8192 by 2048 is exactly 16 M pixels and
// passes, 8192 by 2049 does not.
constexpr int MAX_SIDE = 8192;
// Also bounds frames that share a bitmap, which add nothing to the pixel total.
constexpr uint32_t MAX_FRAMES = 10000;
// What an entry may hold, read or written: a frame of 4096 by 4096 pixels, and all its frames
// drawn apart together four times that (the largest animation of the game is under a million).
// A file that asks for more is a miss, whatever its digest says.
constexpr uint64_t MOST_FRAME_PIXELS = 16u << 20;
constexpr uint64_t MOST_ENTRY_PIXELS = 64u << 20;

// A fast 64-bit digest over 8-byte words: enough to tell a changed or damaged file.
uint64_t digest(const void* data, size_t n, uint64_t h) {
    // h is a start value or the result of an earlier call, so several pieces can be chained into
    // one digest.
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        // Copied rather than cast, because p + i need not be aligned for a 64-bit read.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0x100000001B3ull;
        // Multiplying carries a change only towards the higher bits; the shift brings it back down
        // before the next word.
        h ^= h >> 29;
    }
    // The last 0 to 7 bytes go in singly: 19 bytes make two words and three single steps.
    for (; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001B3ull;
    h ^= h >> 32;
    return h;
}

// Padded to 16 digits (255 gives 00000000000000ff), so two of these joined always have the same
// length; the 17th byte is the closing zero.
std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// out may already be resized when this returns false, so its content counts only after true. An
// empty file is a success with an empty string.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) return false;
    out.resize(size_t(size));
    in.seekg(0);
    in.read(out.data(), std::streamsize(out.size()));
    return bool(in);
}

// The classes a clip file names in data-clip attributes (the nested clips that may take their
// art from the library).
std::vector<std::string> nestedClasses(const std::string& text) {
    // A plain text search, not an XML parse: names come back unchecked and with repeats, and an
    // attribute without a closing quote ends the search.
    std::vector<std::string> out;
    static const std::string attr = "data-clip=\"";
    for (size_t at = text.find(attr); at != std::string::npos; at = text.find(attr, at + 1)) {
        size_t start = at + attr.size(), end = text.find('"', start);
        if (end == std::string::npos) break;
        out.push_back(text.substr(start, end - start));
    }
    return out;
}

// Frames are stored as words: a word with the top bit set is a run of that many copies of
// the next word; otherwise that many literal pixels follow.
void encode(const Bitmap& bmp, std::vector<uint32_t>& out) {
    // Pixels A A A A B C become 0x80000004, A, 2, B, C. A run costs two words, so only three or
    // more equal pixels are made into one.
    const uint32_t* p = bmp.pixels();
    size_t n = size_t(bmp.width()) * size_t(bmp.height());
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        // The cap keeps the length out of the top bit, which marks a run.
        while (i + run < n && p[i + run] == p[i] && run < 0x7FFFFFFF)
            ++run;
        if (run >= 3) {
            out.push_back(0x80000000u | uint32_t(run));
            out.push_back(p[i]);
            i += run;
            continue;
        }
        size_t start = i;
        while (i < n && i - start < 0x7FFFFFFF) {
            // Literals end where three equal pixels begin. The check above found fewer than three
            // at start, so at least one pixel is taken and the outer loop moves on.
            if (i + 2 < n && p[i] == p[i + 1] && p[i] == p[i + 2]) break;
            ++i;
        }
        out.push_back(uint32_t(i - start));
        out.insert(out.end(), p + start, p + i);
    }
}

// Fills a bitmap whose size is already set; succeeds only if the words run out exactly when its
// last pixel is written.
bool decode(const uint32_t* w, size_t words, Bitmap& bmp) {
    uint32_t* p = bmp.pixels();
    size_t n = size_t(bmp.width()) * size_t(bmp.height()), at = 0, i = 0;
    while (i < words) {
        uint32_t t = w[i++];
        size_t count = t & 0x7FFFFFFF;
        // at never passes n, so the subtraction cannot wrap, and no count can write beyond the
        // bitmap.
        if (count == 0 || count > n - at) return false;
        if (t & 0x80000000u) {
            if (i >= words) return false;
            std::fill(p + at, p + at + count, w[i++]);
        } else {
            if (count > words - i) return false;
            std::memcpy(p + at, w + i, count * 4);
            i += count;
        }
        at += count;
    }
    return at == n;
}

// A cursor over a string it does not own, which has to outlive it. Lengths are compared with what
// is left, never added to the position, so a huge length cannot wrap; a failed take or skip leaves
// the cursor where it was.
class Reader {
public:
    Reader(const std::string& s) : _p(s.data()), _n(s.size()) {}
    bool take(void* out, size_t n) {
        if (n > _n - _at) return false;
        if (n == 0) return true; // out may be null
        std::memcpy(out, _p + _at, n);
        _at += n;
        return true;
    }
    template <class T> bool value(T& v) { return take(&v, sizeof v); }
    const char* here() const { return _p + _at; }
    bool skip(size_t n) {
        if (n > _n - _at) return false;
        _at += n;
        return true;
    }
    size_t left() const { return _n - _at; }

private:
    const char* _p;
    size_t _n, _at = 0;
};

// The counterpart of Reader::value: raw bytes in the machine's own order, so both sides need the
// same type width.
template <class T> void put(std::string& s, const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

} // namespace

// A lone "/" is kept, since cutting it would give the empty name that turns the cache off.
FrameCache::FrameCache(std::string folder) : _folder(std::move(folder)) {
    while (_folder.size() > 1 && _folder.back() == '/')
        _folder.pop_back();
}

const std::string& FrameCache::rendererVersion() {
    // The librsvg numbers are those of the headers compiled against, while cairo reports the
    // library in use at run time.
    static const std::string version =
        "clip renderer " + std::to_string(ClipRenderer::REVISION) + "; librsvg " +
        std::to_string(LIBRSVG_MAJOR_VERSION) + "." + std::to_string(LIBRSVG_MINOR_VERSION) + "." +
        std::to_string(LIBRSVG_MICRO_VERSION) + "; cairo " + cairo_version_string();
    return version;
}

std::string FrameCache::sourceKey(const std::string& className) {
    std::string path = ArtLibrary::findFile(className);
    if (path.empty()) return "";
    // Two digests over the same data from different start values give a key of 32 hex digits.
    uint64_t a = digest(rendererVersion().data(), rendererVersion().size(), 0xCBF29CE484222325ull);
    uint64_t b = digest(rendererVersion().data(), rendererVersion().size(), 0x84222325CBF29CE4ull);
    std::set<std::string> seen;
    std::vector<std::string> todo = {className};
    std::string text;
    while (!todo.empty() && seen.size() < 64) {
        std::string name = todo.back();
        todo.pop_back();
        // Each class counts once, which also ends the walk when clips nest each other.
        if (!seen.insert(name).second) continue;
        std::string file = ArtLibrary::findFile(name);
        // A class without a file still enters the key, marked "?", so the key changes once a file
        // for it appears.
        std::string tag = name + (file.empty() ? "?" : ":");
        a = digest(tag.data(), tag.size(), a);
        b = digest(tag.data(), tag.size(), b);
        if (file.empty()) continue;
        // No key is better than one that leaves a file out: load and store both refuse an empty
        // key.
        if (!readFile(file, text)) return "";
        uint64_t size = text.size();
        a = digest(&size, sizeof size, digest(text.data(), text.size(), a));
        b = digest(&size, sizeof size, digest(text.data(), text.size(), b ^ size));
        for (auto& n : nestedClasses(text))
            if (ArtLibrary::validName(n)) todo.push_back(n);
    }
    return hex(a) + hex(b);
}

// Does not check the name; load and store do so before they call it.
std::string FrameCache::path(const std::string& className) const {
    return _folder + "/" + className + ".frames";
}

std::optional<FrameCache::Entry> FrameCache::load(const std::string& className,
                                                  const std::string& key) const {
    if (_folder.empty() || key.empty() || !ArtLibrary::validName(className)) return std::nullopt;
    std::string data;
    // The minimum size also keeps the subtraction of 8 below from wrapping.
    if (!readFile(path(className), data) || data.size() < 16) return std::nullopt;
    // The last 8 bytes are the digest of everything before them.
    uint64_t stored;
    std::memcpy(&stored, data.data() + data.size() - 8, 8);
    if (digest(data.data(), data.size() - 8, 0x9E3779B97F4A7C15ull) != stored) return std::nullopt;
    // parse accepts no bytes after the last frame, so the digest is cut off first.
    data.resize(data.size() - 8);
    return parse(data, key);
}

std::optional<FrameCache::Entry> FrameCache::parse(const std::string& data, const std::string& key) {
    Reader r(data);
    char magic[4];
    uint32_t format = 0, keyLength = 0;
    if (!r.take(magic, 4) || std::memcmp(magic, MAGIC, 4) != 0) return std::nullopt;
    if (!r.value(format) || format != FORMAT || !r.value(keyLength) || keyLength != key.size())
        return std::nullopt;
    // The length is tested first so that the comparison stays inside the data.
    if (r.left() < keyLength || std::memcmp(r.here(), key.data(), keyLength) != 0) return std::nullopt;
    r.skip(keyLength);
    Entry e;
    int32_t rect[4];
    if (!r.take(rect, sizeof rect) || !r.value(e.frames)) return std::nullopt;
    e.rect = {rect[0], rect[1], rect[2], rect[3]};
    if (e.rect.width < 0 || e.rect.height < 0 || e.rect.width > MAX_SIDE || e.rect.height > MAX_SIDE ||
        e.frames == 0 || e.frames > MAX_FRAMES)
        return std::nullopt;
    const uint64_t framePixels = uint64_t(e.rect.width) * uint64_t(e.rect.height);
    if (framePixels > MOST_FRAME_PIXELS) return std::nullopt;
    uint64_t pixels = 0;
    for (uint32_t f = 0; f < e.frames; ++f) {
        int32_t same;
        // -1 announces a frame with pixels of its own; otherwise this is the index of an earlier
        // frame. Frame 5 may name 0 to 4, and frame 0 none, so the lookup below stays in range.
        if (!r.value(same) || same >= int32_t(f)) return std::nullopt;
        if (same >= 0) {
            e.bitmaps.push_back(e.bitmaps[size_t(same)]);
            continue;
        }
        uint32_t words;
        // Checked before the vector is made, so a false count cannot ask for more memory than the
        // file has bytes.
        if (!r.value(words) || size_t(words) * 4 > r.left()) return std::nullopt;
        // Two words can stand for millions of equal pixels, so the file's size does not bound the
        // memory; this running total does.
        if ((pixels += framePixels) > MOST_ENTRY_PIXELS) return std::nullopt;
        auto bmp = std::make_shared<Bitmap>(e.rect.width, e.rect.height);
        std::vector<uint32_t> w(words);
        r.take(w.data(), size_t(words) * 4);
        if (!bmp->empty() && !decode(w.data(), w.size(), *bmp)) return std::nullopt;
        // A frame without area has to say zero words, as store writes it.
        if (bmp->empty() && words != 0) return std::nullopt;
        e.bitmaps.push_back(std::move(bmp));
    }
    if (r.left() != 0) return std::nullopt;
    return e;
}

bool FrameCache::store(const std::string& className, const std::string& key, const Entry& entry) const {
    if (_folder.empty() || key.empty() || !ArtLibrary::validName(className)) return false;
    if (entry.bitmaps.size() != entry.frames) return false;
    // What load would refuse is not written.
    if (entry.rect.width < 0 || entry.rect.height < 0 || entry.rect.width > MAX_SIDE ||
        entry.rect.height > MAX_SIDE || entry.frames == 0 || entry.frames > MAX_FRAMES)
        return false;
    const uint64_t framePixels = uint64_t(entry.rect.width) * uint64_t(entry.rect.height);
    uint64_t pixels = 0;
    std::string data(MAGIC, 4);
    put(data, FORMAT);
    put(data, uint32_t(key.size()));
    data += key;
    int32_t rect[4] = {entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height};
    data.append(reinterpret_cast<const char*>(rect), sizeof rect);
    put(data, entry.frames);
    std::vector<uint32_t> words;
    for (size_t f = 0; f < entry.bitmaps.size(); ++f) {
        const auto& bmp = entry.bitmaps[f];
        // Frames of a rectangle without area are empty bitmaps, as load gives them.
        const bool fits = entry.rect.empty() ? bmp && bmp->empty()
                                             : bmp && bmp->width() == entry.rect.width && bmp->height() == entry.rect.height;
        if (!fits) return false;
        // Compares pointers, not pixels: bitmaps A, B, A are written as -1, -1, 0, and equal
        // pictures in separate bitmaps are stored twice.
        auto first = std::find(entry.bitmaps.begin(), entry.bitmaps.begin() + long(f), bmp);
        int32_t same = first == entry.bitmaps.begin() + long(f) ? -1 : int32_t(first - entry.bitmaps.begin());
        put(data, same);
        if (same >= 0) continue;
        if ((pixels += framePixels) > MOST_ENTRY_PIXELS || framePixels > MOST_FRAME_PIXELS) return false;
        words.clear();
        if (!bmp->empty()) encode(*bmp, words);
        put(data, uint32_t(words.size()));
        data.append(reinterpret_cast<const char*>(words.data()), words.size() * 4);
    }
    // The digest is worked out before put appends it, so it covers everything but itself.
    put(data, digest(data.data(), data.size(), 0x9E3779B97F4A7C15ull));

    std::error_code ec;
    // An error here is not looked at: without the folder, opening the new file fails below.
    std::filesystem::create_directories(_folder, ec);
    // The serial number gives each call in this process its own temporary file.
    static std::atomic<uint64_t> serial{0};
    std::string tmp = path(className) + ".tmp" + std::to_string(serial++) + "." +
                      std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(data.data(), std::streamsize(data.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    // On POSIX the rename replaces the old file in one step, so a reader finds either the old file
    // or the new one, never half of one.
    std::filesystem::rename(tmp, path(className), ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::string FrameCache::userFolder() {
    // A variable that is set but empty counts as not set. This folder is used as it stands,
    // without a subfolder.
    if (const char* dir = std::getenv("HALDRUN2_CACHE_DIR"); dir && *dir) return dir;
    // A relative path is passed over, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/haldrun2/frames";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/haldrun2/frames";
    // A cache made with this empty name loads and stores nothing.
    return "";
}

} // namespace rt
