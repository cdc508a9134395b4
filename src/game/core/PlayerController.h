#pragma once
// The player's control keys.
// So far only what the world state asks; the keys come with the control-key settings.
#include <string>

class PlayerController {
public:
    virtual ~PlayerController() = default;

    // Whether the key name is one of the control keys.
    virtual bool isUsesKey(const std::string& keyName) const {
        (void)keyName;
        return false;
    }
};
