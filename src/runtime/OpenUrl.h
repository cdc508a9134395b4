#pragma once
#include <string>

namespace rt {

// Asks the system to open a web page in the browser. Only http:// and https://
// addresses without spaces or control characters are opened (no shell is
// involved); anything else is refused with a log line. False when refused or
// when the system could not open it.
bool openUrl(const std::string& address);
// The check alone.
bool isWebAddress(const std::string& address);

} // namespace rt
