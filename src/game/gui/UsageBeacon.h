#pragma once
// The usage-tracking beacon sent when a game starts. It sends nothing unless a sender is
// configured, and a sender only ever receives the game's tracking tag and the host's name;
// whatever the sender raises is swallowed, so the beacon never stops the game.
#include <functional>
#include <string>

class UsageBeacon {
public:
    UsageBeacon() = delete;

    // The game's tracking tag: eight lower-case hexadecimal characters.
    static constexpr const char* TAG = "4a1d7c93";

    // The configured sender; none by default (nothing is sent).
    static std::function<void(const std::string& tag, const std::string& host)> sender;

    // Hands the tag to the sender, if there is one; never throws.
    static void send(const std::string& host);
};
