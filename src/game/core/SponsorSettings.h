#pragma once
// The deployment settings of the sponsor: the address and key of its achievement
// service and the addresses of its pages. They live in assets/sponsor.json, not in
// code:
//   { "apiPath": "...", "apiKey": "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX",
//     "shortHost": "https://...", "socialPage": "https://..." }
// A missing field is empty; an empty address opens nothing.
#include <string>

class SponsorSettings {
public:
    std::string apiPath;    // address of the remote achievement module
    std::string apiKey;     // the key that names the game to the service
    std::string shortHost;  // the sponsor's short-address host; its games page is "MoreGames" there
    std::string socialPage; // the sponsor's page on a social network

    // The games page: shortHost with the path "MoreGames"; empty when there is no host.
    std::string moreGamesPage() const;

    // Reads the settings from a file; a file that cannot be read or parsed is reported
    // with its name and gives empty settings.
    static SponsorSettings read(const std::string& path);
    // The settings of assets/sponsor.json, read on the first call.
    static const SponsorSettings& current();
};
