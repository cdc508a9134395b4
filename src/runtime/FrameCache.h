#pragma once
// A folder of rendered clip frames, so that a later start reads the frames instead of drawing
// them again. One file per clip class, keyed by the content of the clip's file (and of the
// library files it takes art from) and by the renderer's version: a changed clip, a new
// renderer or a file that is cut, corrupted or of another format is a miss, and the frames
// rendered afresh replace it. Safe to use from several threads for different classes.
#include "runtime/Bitmap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class FrameCache {
public:
    struct Entry {
        IntRect rect; // of every frame, in clip coordinates
        uint32_t frames = 0;
        // Frame i + 1 at index i; frames drawn alike share one bitmap.
        std::vector<std::shared_ptr<const Bitmap>> bitmaps;
    };

    // Files go to folder (made when first written); an empty folder caches nothing.
    explicit FrameCache(std::string folder);

    const std::string& folder() const { return _folder; }

    // The key of a clip class's frames: a digest of its file, of the files of the classes it
    // nests from the library, and of the renderer's version. Empty when the class has no file.
    static std::string sourceKey(const std::string& className);
    // The frames stored for the class under that key, or none.
    std::optional<Entry> load(const std::string& className, const std::string& key) const;
    // The frames in a file's content before its digest, when it is of this format and key and
    // within the bounds of an entry; else none.
    static std::optional<Entry> parse(const std::string& content, const std::string& key);
    // Stores the frames (written to a new file, then moved over the old one); false when the
    // file cannot be written or the entry is larger than load reads (a frame of more than 16 M
    // pixels, or frames drawn apart of more than 64 M pixels together).
    bool store(const std::string& className, const std::string& key, const Entry& entry) const;
    // Where a class's file lives.
    std::string path(const std::string& className) const;

    // The user's cache folder for the game's frames: $HALDRUN2_CACHE_DIR when set (tests and
    // scripted runs), else $XDG_CACHE_HOME/haldrun2/frames, else ~/.cache/haldrun2/frames;
    // empty when none can be found.
    static std::string userFolder();
    // The renderer's version text, part of every key.
    static const std::string& rendererVersion();

private:
    std::string _folder;
};

} // namespace rt
