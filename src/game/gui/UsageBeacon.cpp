#include "game/gui/UsageBeacon.h"

std::function<void(const std::string&, const std::string&)> UsageBeacon::sender;

void UsageBeacon::send(const std::string& host) {
    if (!sender) return;
    try {
        sender(TAG, host);
    } catch (...) {
        // A beacon that fails is of no consequence to the player.
    }
}
