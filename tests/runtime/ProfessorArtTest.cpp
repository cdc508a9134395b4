// The bystander professor is not a copy of the dad: his stand holds the near arm back, so his red
// tie shows on the coat's front in every frame; the dad wears none.
#include "runtime/ArtLibrary.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace rt;

namespace {

// Opaque pixels of the tie's red (#B5322C, also as it blends into its darker outline): red well
// above green and blue, which neither skin nor coat nor shoes are.
int tiePixels(const std::string& clipName, int frame) {
    auto clip = ArtLibrary::load(clipName);
    const ClipBox b = *clip->boundsRect();
    const IntRect r{int(b.x), int(b.y), int(b.width), int(b.height)};
    const Bitmap f = ClipRenderer::renderFrame(*clip, frame, r);
    int n = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const uint32_t p = f.getPixel(x, y);
            const int a = int(p >> 24), red = int((p >> 16) & 0xFF), green = int((p >> 8) & 0xFF), blue = int(p & 0xFF);
            n += a > 200 && red - green > 60 && red - blue > 60;
        }
    return n;
}

class ProfessorArt : public ::testing::Test {
protected:
    void SetUp() override { setAssetsDir(HALDRUN2_ASSETS_DIR), ArtLibrary::clearCache(); }
    void TearDown() override { ArtLibrary::clearCache(), setAssetsDir(""); }
};

} // namespace

TEST_F(ProfessorArt, the_professors_tie_shows_in_every_stand_frame_and_the_dad_wears_none) {
    for (int frame = 1; frame <= 24; frame += 1) {
        SCOPED_TRACE(frame);
        EXPECT_GE(tiePixels("ProfessorStand_mc", frame), 6);
        EXPECT_EQ(tiePixels("DadStand_mc", frame), 0);
    }
}
