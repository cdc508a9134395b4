#pragma once
// Reads JSON text for the loaders: every error of the parser (bad syntax, a number too large
// for a double, nesting deeper than the limit) comes back as a message, never as an exception,
// so that each reader can take its documented "reported, defaults" path. The depth limit keeps
// every later walk over the value (dump, checksum, copy) safe from the stack running out.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class JsonReader {
public:
    JsonReader() = delete;

    // Deeper than any of our data nests; lists and records count one level each.
    static constexpr int MAX_DEPTH = 64;

    // The value, or none with the reason in error.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string& error,
                                               int maxDepth = MAX_DEPTH);
    // How deeply a value nests (a number 0, a list of numbers 1), without recursion.
    static int depth(const nlohmann::json& value);
};

} // namespace rt
