// The local store: any file in place of the store or its backup opens (falling back or starting
// empty), and what it holds can be written and saved again.
#include "FuzzSupport.h"

#include "runtime/StoreFile.h"
#include "vorrel/VorCookie.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch();
    const std::string file = dir + "/store/fuzz.json";
    std::filesystem::remove(file);
    std::filesystem::remove(file + ".bak");
    // The first byte picks the copy the input lands in: the file itself or its backup.
    const bool asBackup = size > 0 && (data[0] & 1);
    fuzz::writeFile(asBackup ? file + ".bak" : file, data, size);
    VorCookie cookie;
    if (!cookie.bind("fuzz")) return 0;
    if (cookie.data.is_object())
        for (auto it = cookie.data.begin(); it != cookie.data.end(); ++it)
            (void)cookie.read(it.key());
    (void)cookie.toString();
    cookie.write("written", {{"n", 1}, {"list", {1, 2, 3}}});
    rt::StoreFile again;
    again.open("fuzz");
    return 0;
}
