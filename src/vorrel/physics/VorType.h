#pragma once
// A set of object types: one bit per registered name (see VorTypeManager).
// Bodies carry two sets, their own category and the categories they collide
// with; the physics bridge compares them in its own contact filter, so sets
// are as wide as the registry (64 bits) rather than the engine's 16.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class VorType {
public:
    // The empty set.
    VorType() = default;
    // Exactly the name's bit.
    explicit VorType(const std::string& name);
    explicit VorType(const char* name) : VorType(std::string(name)) {}
    // The bits of every name, registered in list order.
    explicit VorType(const std::vector<std::string>& names);
    VorType(std::initializer_list<std::string> names);

    // One shared set with every bit on; each read turns all of them on again.
    static VorType& wildcard();

    void add(const std::string& name);
    // Clears the name's bit; a new name is registered and nothing is cleared.
    void remove(const std::string& name);
    // True when the two sets share a bit.
    bool andType(const VorType& other) const { return (_bits & other._bits) != 0; }

    int64_t bits() const { return _bits; }
    // The name of the lowest set bit that has one, "" when none.
    std::string typeName() const;
    void setTypeName(const std::string& name);
    // The names of all set bits, by increasing number.
    std::vector<std::string> typeNames() const;
    void setTypeNames(const std::vector<std::string>& names);

    bool operator==(const VorType& other) const { return _bits == other._bits; }

private:
    int64_t _bits = 0;
};
