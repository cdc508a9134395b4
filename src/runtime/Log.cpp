/*
 * Hands each line to the installed handler, or writes it to standard error while none is set,
 * marking errors there.
 */
#include "runtime/Log.h"

#include <cstdio>

namespace rt {

namespace {
LogHandler& handler() {
    static LogHandler h;
    return h;
}
} // namespace

void log(const std::string& text, int kind) {
    if (handler()) {
        handler()(text, kind);
        return;
    }
    std::fprintf(stderr, "%s%s\n", kind == 2 ? "error: " : "", text.c_str());
}

void setLogHandler(LogHandler h) { handler() = std::move(h); }

} // namespace rt
