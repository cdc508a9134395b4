#pragma once
// Every dispatch of the runtime (frame, timer, key, pointer, focus) runs its
// handler through guard(): an exception is logged as an error and the runtime
// goes on with the next handler or event.
#include "runtime/Log.h"

#include <exception>
#include <utility>

namespace rt {

template <class F> void guard(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        log(e.what(), LogKind::ERROR);
    } catch (...) {
        log("An unknown exception left an event handler.", LogKind::ERROR);
    }
}

} // namespace rt
