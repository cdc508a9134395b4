#pragma once

// Something a VorProcessor calls once per frame.
class IUpdateObject {
public:
    virtual ~IUpdateObject() = default;
    virtual void update() = 0;
};
