#pragma once
// How many instances of each class have been constructed in this run, for the console's
// "stats" list. A class counts itself by calling constructed with its name in its
// constructors, and its static getStat answers getStat with its name.
#include <cstdint>
#include <string>

class InstanceCount {
public:
    InstanceCount() = delete;

    // One more instance of the class.
    static void constructed(const std::string& className);
    static int64_t count(const std::string& className);
    // The count, " - " and the class name, as in "3 - Barrel".
    static std::string getStat(const std::string& className);
    // Forgets every count (tests use it).
    static void reset();
};
