// The frame cache's files: any content is a miss or an entry within the bounds of one, and an
// entry that reads is stored and read back the same.
#include "FuzzSupport.h"

#include "runtime/FrameCache.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch();
    // The seeds are written under this key (of the length a real key has).
    static const std::string key = "0123456789abcdef0123456789abcdef";
    auto entry = rt::FrameCache::parse(fuzz::text(data, size), key);
    if (!entry) return 0;
    if (entry->bitmaps.size() != entry->frames) std::abort();
    rt::FrameCache cache(dir + "/frames");
    if (!cache.store("Fuzz_mc", key, *entry)) std::abort();
    auto back = cache.load("Fuzz_mc", key);
    if (!back || back->frames != entry->frames || back->rect.x != entry->rect.x ||
        back->rect.width != entry->rect.width || back->rect.height != entry->rect.height)
        std::abort();
    for (size_t f = 0; f < entry->bitmaps.size(); ++f)
        if (!(*back->bitmaps[f] == *entry->bitmaps[f])) std::abort();
    return 0;
}
