// The sponsor's settings file: any text gives settings (reported defaults when it is bad).
#include "FuzzSupport.h"

#include "game/core/SponsorSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratch();
    const std::string file = dir + "/assets/sponsor.json";
    fuzz::writeFile(file, data, size);
    SponsorSettings s = SponsorSettings::read(file);
    (void)s.moreGamesPage();
    return 0;
}
