/*
 * Turns a class name into parsed clip data: the name is checked, searched for as an .svg under the
 * asset folders, parsed by ClipData::load and shared through one process-wide map. Failures are
 * not cached, so a later call searches the disk again. The mutex covers only map access, so
 * parsing one clip does not hold up threads loading others.
 */
#include "runtime/ArtLibrary.h"

#include "runtime/ClipError.h"
#include "runtime/Log.h"
#include "runtime/Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace rt {

namespace {
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const ClipData>> cache;
// Classes being read on this thread: a clip that nests itself is refused, not recursed into.
thread_local std::set<std::string> loading;
} // namespace

const std::vector<std::string>& ArtLibrary::folders() {
    static const std::vector<std::string> list = {"art/", "models/", "layouts/"};
    return list;
}

bool ArtLibrary::validName(const std::string& className) {
    // With no '/' or '.' allowed, a name cannot lead out of the searched folders.
    if (className.empty() || className.size() > 200) return false;
    return std::all_of(className.begin(), className.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string ArtLibrary::findFile(const std::string& className) {
    if (!validName(className)) return "";
    std::error_code ec;
    // The first match wins: a name in both art/ and models/ gives the art/ file.
    for (const auto& folder : folders()) {
        std::string path = assetsDir() + folder + className + ".svg";
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

std::shared_ptr<const ClipData> ArtLibrary::load(const std::string& className, bool keep) {
    {
        // Released before parsing, because std::mutex is not recursive and a nested load on this
        // thread would lock it again.
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = cache.find(className);
        if (it != cache.end()) return it->second;
    }
    if (!validName(className)) throw ClipError(className, "not a clip class name");
    std::string path = findFile(className);
    if (path.empty())
        throw ClipError(assetsDir() + "art/" + className + ".svg",
                        "no such clip in " + assetsDir() + " (art/, models/, layouts/)");
    // If A nests B and B nests A, the set holds both when A is asked for again; the throw then
    // unwinds through each catch, which removes its own name.
    if (loading.count(className)) throw ClipError(path, "the clip " + className + " nests itself");
    loading.insert(className);
    std::shared_ptr<const ClipData> clip;
    try {
        clip = ClipData::load(path, className);
    } catch (...) {
        loading.erase(className);
        throw;
    }
    loading.erase(className);
    if (!keep) return clip;
    std::lock_guard<std::mutex> lock(cacheMutex);
    // Another thread may have read it meanwhile: keep the first so every caller shares one.
    auto [it, inserted] = cache.emplace(className, clip);
    return it->second;
}

std::shared_ptr<const ClipData> ArtLibrary::tryLoad(const std::string& className) {
    try {
        return load(className);
    } catch (const std::exception& e) {
        log(e.what(), LogKind::ERROR);
        return nullptr;
    }
}

std::vector<std::string> ArtLibrary::clipNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec, giving an empty list rather than an exception.
    std::filesystem::directory_iterator it(assetsDir() + folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (p.extension() == ".svg" && validName(p.stem().string())) names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ArtLibrary::clearCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    // Callers still holding a clip keep it alive; the next load parses a separate one.
    cache.clear();
}

} // namespace rt
