#pragma once
// What the fuzz targets share: a scratch folder of their own (assets and store) and quiet logs.
#include "runtime/Log.h"
#include "runtime/Paths.h"
#include "vorrel/VorG.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// A folder per process, made once: assets (empty unless a target writes into it) and store.
inline const std::string& scratch() {
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("haldrun2_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d / "assets" / "texts");
        std::filesystem::create_directories(d / "store");
        rt::setAssetsDir((d / "assets").string());
        rt::setStoreDir((d / "store").string());
        // Log lines of bad input are expected by the thousand: count them, print none.
        rt::setLogHandler([](const std::string&, int) {});
        VorG::logHandler = [](const std::string&, int) {};
        return d.string();
    }();
    return dir;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  std::streamsize(size));
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzz
