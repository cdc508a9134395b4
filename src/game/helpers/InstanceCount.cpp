/*
 * Keeps one table of construction counts by class name, which only grows until reset, since
 * nothing here counts destruction.
 */
#include "game/helpers/InstanceCount.h"

#include <map>

namespace {

// Built on first use, so constructors of static objects can count themselves whatever the
// initialisation order.
std::map<std::string, int64_t>& counts() {
    static std::map<std::string, int64_t> table;
    return table;
}

} // namespace

void InstanceCount::constructed(const std::string& className) {
    ++counts()[className];
}

int64_t InstanceCount::count(const std::string& className) {
    // Looked up with find because operator[] would add an entry for a class never counted.
    auto it = counts().find(className);
    return it == counts().end() ? 0 : it->second;
}

std::string InstanceCount::getStat(const std::string& className) {
    return std::to_string(count(className)) + " - " + className;
}

void InstanceCount::reset() {
    counts().clear();
}
