/*
 * Works out the folders for assets and for stored files. An override kept in a file-wide string
 * wins over the environment and SDL, and is read again at each call, so a setter changes only the
 * paths asked for afterwards.
 */
#include "runtime/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace rt {

namespace {
std::string assetsOverride, storeOverride;

// Empty text stays empty, so that a missing base gives the relative "assets/" and not "/assets/".
std::string withSlash(std::string s) {
    if (!s.empty() && s.back() != '/') s += '/';
    return s;
}
} // namespace

std::string assetsDir() {
    if (!assetsOverride.empty()) return assetsOverride;
    if (const char* env = std::getenv("HALDRUN2_ASSETS"); env && *env) return withSlash(env);
    std::string base;
    if (char* p = SDL_GetBasePath()) {
        base = p;
        SDL_free(p);
    }
    return withSlash(base) + "assets/";
}

void setAssetsDir(const std::string& dir) { assetsOverride = dir.empty() ? "" : withSlash(dir); }

std::string storeDir() {
    std::string dir = storeOverride;
    if (dir.empty()) {
        if (char* p = SDL_GetPrefPath("Haldrun2", "haldrun2")) {
            dir = p;
            SDL_free(p);
        } else {
            dir = "./";
        }
    }
    // The error code keeps a failed creation from throwing; the path is returned all the same.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return withSlash(dir);
}

void setStoreDir(const std::string& dir) { storeOverride = dir.empty() ? "" : withSlash(dir); }

} // namespace rt
