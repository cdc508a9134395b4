/*
 * Loads the sponsor's addresses and key from a JSON file into four texts and builds the games page
 * from one of them. A failed load is logged and still gives an object, so callers test for empty
 * texts instead of handling errors. One loaded object is shared for the rest of the run.
 */
#include "game/core/SponsorSettings.h"

#include "runtime/Paths.h"
#include "vorrel/VorG.h"

#include "runtime/JsonReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

std::string SponsorSettings::moreGamesPage() const {
    if (shortHost.empty()) return "";
    // "host" and "host/" both give "host/MoreGames".
    return shortHost + (shortHost.back() == '/' ? "" : "/") + "MoreGames";
}

SponsorSettings SponsorSettings::read(const std::string& path) {
    SponsorSettings settings;
    std::ifstream file(path);
    if (!file) {
        VorG::log("SponsorSettings - Cannot open " + path + "; the sponsor's pages and service stay unset.",
                  rt::LogKind::ERROR);
        return settings;
    }
    std::ostringstream content;
    content << file.rdbuf();
    std::string error;
    std::optional<nlohmann::json> parsed = rt::JsonReader::parse(content.str(), error);
    if (!parsed) {
        VorG::log("SponsorSettings - " + path + ": " + error +
                      "; the sponsor's pages and service stay unset.",
                  rt::LogKind::ERROR);
        return settings;
    }
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object()) {
        VorG::log("SponsorSettings - " + path +
                      " is not a JSON record; the sponsor's pages and service stay unset.",
                  rt::LogKind::ERROR);
        return settings;
    }
    auto text = [&](const char* key, std::string& into) {
        auto it = doc.find(key);
        // A missing field stays empty without a log entry; one of another type is logged, and the
        // fields after it are still read.
        if (it == doc.end()) return;
        if (it->is_string())
            into = it->get<std::string>();
        else
            VorG::log(std::string("SponsorSettings - ") + path + ": \"" + key + "\" is not a text.",
                      rt::LogKind::ERROR);
    };
    text("apiPath", settings.apiPath);
    text("apiKey", settings.apiKey);
    text("shortHost", settings.shortHost);
    text("socialPage", settings.socialPage);
    return settings;
}

const SponsorSettings& SponsorSettings::current() {
    // The file is read once, on the first call; later changes to it are not seen in this run.
    static const SponsorSettings settings = read(rt::assetsDir() + "sponsor.json");
    return settings;
}
