#pragma once
// Collects the runtime's log lines while it lives.
#include "runtime/Log.h"

#include <string>
#include <utility>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        rt::setLogHandler([this](const std::string& text, int kind) { lines.emplace_back(text, kind); });
    }
    ~LogCapture() { rt::setLogHandler({}); }
    std::vector<std::pair<std::string, int>> lines;
};
