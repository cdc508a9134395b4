#pragma once
// The alert state of a character, which the allies it meets read to take the alert up.
#include <cstdint>

class IEnemyObject {
public:
    virtual ~IEnemyObject() = default;

    virtual bool isAlert() const = 0;
    // The world clock, in whole seconds, when the alert was taken up.
    virtual int32_t alertTime() const = 0;
    // A rank of the alert that allies compare with their own.
    virtual int32_t alertId() const = 0;
};
