#pragma once
#include <string>

namespace rt {

// The assets folder: $HALDRUN2_ASSETS when set, else "assets" beside the executable.
// Always ends with '/'.
std::string assetsDir();
// Overrides the assets folder (tools and tests); an empty text restores the default.
void setAssetsDir(const std::string& dir);

// The folder of the local store files: the one set by setStoreDir (scripted runs,
// tests, tools), else the user's preference folder. Always ends with '/'; created when missing.
std::string storeDir();
void setStoreDir(const std::string& dir);

} // namespace rt
