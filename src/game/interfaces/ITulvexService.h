#pragma once
// The sponsor's achievement service as the game sees it: one operation that submits an
// achievement key. Nothing is reported back. The entry class makes the service and
// hands it over; the game submits through `G::sendToTulvex`.
#include <string>

class ITulvexService {
public:
    virtual ~ITulvexService() = default;
    virtual void submit(const std::string& key) = 0;
    // How the console names the service when the game first takes it up.
    virtual std::string toString() const = 0;
};
