// Library references: a clip whose empty groups take their art from the library, the library
// clip itself part of the input. Any input reads or is refused with a ClipError; what reads is
// measured and drawn within the clip's budget.
#include "FuzzSupport.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "runtime/ClipRenderer.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string art = [] {
        const std::string d = fuzz::scratch() + "/assets/art/";
        std::filesystem::create_directories(d);
        std::ofstream(d + "Block_mc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="f1" data-frame="1">)"
                                          << R"(<rect x="-5" y="-5" width="10" height="10"/></g><g data-frame="2">)"
                                          << R"(<use href="#f1" x="2"/></g></svg>)";
        return d;
    }();
    // The input up to a line "<!--clip-->" is the library clip Lib_mc; the rest is the clip read.
    std::string text = fuzz::text(data, size);
    const std::string mark = "<!--clip-->";
    const size_t at = text.find(mark);
    std::filesystem::remove(art + "Lib_mc.svg");
    if (at != std::string::npos) {
        std::ofstream(art + "Lib_mc.svg", std::ios::binary) << text.substr(0, at);
        text.erase(0, at + mark.size());
    }
    rt::ArtLibrary::clearCache();
    try {
        auto clip = rt::ClipData::parse(text, "fuzz.svg", "Fuzz_mc");
        for (const rt::ClipChild& c : clip->children)
            if (c.content) (void)c.content->totalFrames();
        (void)rt::ClipRenderer::clipRect(*clip);
        rt::ClipRenderer::renderFrames(*clip, {-16, -16, 32, 32}, rt::ClipRenderer::Children::All, 1, 2);
    } catch (const rt::ClipError&) {
    }
    return 0;
}
