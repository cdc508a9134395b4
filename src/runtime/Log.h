#pragma once
// The runtime's one log line sink. The framework points it at its console;
// until then lines go to standard error.
#include <functional>
#include <string>

namespace rt {

// Kinds: 1 default, 2 error, 3 data, 4 result.
void log(const std::string& text, int kind = 1);

using LogHandler = std::function<void(const std::string& text, int kind)>;
// Replaces the sink; an empty handler restores standard error.
void setLogHandler(LogHandler handler);

} // namespace rt
