// The clip reader and renderer: any SVG text either reads into a clip or is refused with a
// ClipError; a clip that reads is measured and its frames rendered over a small rectangle.
#include "FuzzSupport.h"

#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "runtime/ClipRenderer.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    std::shared_ptr<rt::ClipData> clip;
    try {
        clip = rt::ClipData::parse(fuzz::text(data, size), "fuzz.svg", "Fuzz_mc");
    } catch (const rt::ClipError&) {
        return 0;
    }
    for (uint32_t f = 1; f <= std::min(clip->totalFrames(), 3u); ++f)
        for (const rt::ClipChild& c : clip->childrenOfFrame(int(f)))
            (void)clip->getChildByName(c.name, int(f));
    rt::ClipBox r = rt::ClipRenderer::clipRect(*clip);
    rt::ClipRenderer::inkRect(*clip, 1);
    // Rendering is the slow part: a rectangle of at most 64 by 64 around the clip's corner.
    rt::IntRect rect{-32, -32, 64, 64};
    if (!r.empty && std::isfinite(r.x) && std::isfinite(r.y) && std::fabs(r.x) < 1e6 && std::fabs(r.y) < 1e6)
        rect = {int(std::floor(r.x)), int(std::floor(r.y)), std::clamp(int(std::ceil(r.width)), 1, 64),
                std::clamp(int(std::ceil(r.height)), 1, 64)};
    for (auto children : {rt::ClipRenderer::Children::All, rt::ClipRenderer::Children::None})
        rt::ClipRenderer::renderFrames(*clip, rect, children, 1, 2);
    return 0;
}
