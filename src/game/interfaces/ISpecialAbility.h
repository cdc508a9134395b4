#pragma once
// An object with a special ability that a sensor or a scene can trigger by alias.
#include <string>

class ISpecialAbility {
public:
    virtual ~ISpecialAbility() = default;

    virtual void activateSpecialAbility() = 0;
    virtual std::string alias() const = 0;
    virtual void setAlias(const std::string& value) = 0;
};
