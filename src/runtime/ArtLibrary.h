#pragma once
// The art library: clips found by class name in the assets folder and read once.
#include "runtime/ClipData.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {

class ArtLibrary {
public:
    ArtLibrary() = delete;

    // The folders searched, in order, below assetsDir().
    static const std::vector<std::string>& folders(); // "art/", "models/", "layouts/"
    // The file of a clip class ("" when none); a class name must be letters, digits and '_'.
    static std::string findFile(const std::string& className);
    static bool exists(const std::string& className) { return !findFile(className).empty(); }
    // The clip, read once and kept (with keep false, read but not kept unless it already is:
    // the animation cache renders each clip once and needs no copy afterwards); throws
    // ClipError when it is missing or malformed. Safe to call from several threads.
    static std::shared_ptr<const ClipData> load(const std::string& className, bool keep = true);
    // The same, but a failure is logged (kind 2) and gives none.
    static std::shared_ptr<const ClipData> tryLoad(const std::string& className);
    // The class names of every clip in one folder ("art/"), sorted.
    static std::vector<std::string> clipNames(const std::string& folder = "art/");
    // Forgets every clip read (tests and tools that switch the assets folder).
    static void clearCache();
    static bool validName(const std::string& className);
};

} // namespace rt
