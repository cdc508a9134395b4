#pragma once
// The runtime's one log line sink. The framework points it at its console;
// until then lines go to standard error.
#include <functional>
#include <string>

namespace rt {

// The kinds of log lines (the console prints each in its own colour).
class LogKind {
public:
    LogKind() = delete;
    static constexpr int DEFAULT = 1;
    static constexpr int ERROR = 2; // something failed: bad data, a file that cannot be read or written
    static constexpr int DATA = 3;
    static constexpr int RESULT = 4;
};

void log(const std::string& text, int kind = LogKind::DEFAULT);

using LogHandler = std::function<void(const std::string& text, int kind)>;
// Replaces the sink; an empty handler restores standard error.
void setLogHandler(LogHandler handler);

} // namespace rt
