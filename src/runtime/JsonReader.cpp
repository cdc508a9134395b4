/*
 * Parses JSON under a nesting limit and measures the nesting of a finished value. The limit is
 * enforced while parsing, by an exception thrown from the parser's callback and turned into a
 * message before parse returns.
 */
#include "runtime/JsonReader.h"

#include <utility>
#include <vector>

namespace rt {

namespace {
// Not a std::exception, so it is told apart from the parser's own errors.
struct TooDeep {};
} // namespace

std::optional<nlohmann::json> JsonReader::parse(std::string_view text, std::string& error, int maxDepth) {
    try {
        // The parser reports the depth of every value as it reads it: stop at the first too deep.
        auto guard = [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxDepth) throw TooDeep{};
            return true;
        };
        return nlohmann::json::parse(text.begin(), text.end(), guard);
    } catch (const TooDeep&) {
        error = "the data nests deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

int JsonReader::depth(const nlohmann::json& value) {
    int deepest = 0;
    // Each value waits with the number of containers around it. For [[1], 2] the outer list gives
    // 1 and the inner 2; an empty list still counts as 1.
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 0}};
    while (!todo.empty()) {
        auto [v, d] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, d + 1);
        for (const auto& child : *v)
            todo.emplace_back(&child, d + 1);
    }
    return deepest;
}

} // namespace rt
