/*
 * Hands an address to the system's browser through SDL, but only after checking that it is http or
 * https; refusals and failures are logged and return false.
 */
#include "runtime/OpenUrl.h"

#include "runtime/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace rt {

bool isWebAddress(const std::string& address) {
    std::string lower = address.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    size_t start = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (start == 0 || address.size() == start) return false;
    // Spaces and control characters are refused anywhere in the address; bytes above 127 pass.
    for (unsigned char c : address)
        if (c <= 32 || c == 127) return false;
    return true;
}

bool openUrl(const std::string& address) {
    if (!isWebAddress(address)) {
        log("Refused to open \"" + address + "\": not an http or https address", LogKind::ERROR);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log("Cannot open " + address + ": " + SDL_GetError(), LogKind::ERROR);
        return false;
    }
    return true;
}

} // namespace rt
