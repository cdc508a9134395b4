// The language documents: any text either loads or is reported, and lookups stay safe.
#include "FuzzSupport.h"

#include "game/core/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch();
    fuzz::writeFile(dir + "/assets/texts/en.xml", data, size);
    Text texts;
    texts.loadLang("en");
    (void)texts.get("menu_play");
    (void)texts.get("");
    return 0;
}
