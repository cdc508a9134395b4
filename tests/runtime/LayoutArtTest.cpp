// The level art of assets/layouts is rasterised at every level load: it must keep to the plain
// markup the runtime draws straight with cairo, and it must draw something: in its first cell,
// or, for the section clips of the truck roads (levels 11 to 14), which leave the sky open over
// the far background, in the first cell of their bottom row (the road's ground).
#include "runtime/ClipData.h"
#include "runtime/ClipPainter.h"
#include "runtime/ClipRenderer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>

using namespace rt;

TEST(LayoutArt, LayoutsAreDrawnStraight) {
    const std::filesystem::path folder = std::filesystem::path(HALDRUN2_ASSETS_DIR) / "layouts";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no layouts yet";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        auto clip = ClipData::load(entry.path().string(), entry.path().stem().string());
        ASSERT_TRUE(clip) << entry.path();
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(ClipRenderer::frameDocument(*clip, ClipRenderer::Children::None).c_str()));
        EXPECT_TRUE(ClipPainter(doc.document_element()).plain()) << entry.path() << " is left to librsvg";
        const std::string name = entry.path().stem().string();
        const bool road = name.size() >= 8 && name.compare(0, 6, "Level1") == 0 && name[6] >= '1' && name[6] <= '4' &&
                          name[7] >= 'a' && name[7] <= 'c';
        const int top = road ? 6 * 128 : 0; // the roads are 7 cells high
        Bitmap corner = ClipRenderer::renderFrame(*clip, 1, {0, top, 128, 128}, ClipRenderer::Children::None);
        EXPECT_EQ(corner.getPixel(64, 64) >> 24, 0xFFu) << entry.path() << " draws nothing opaque in its first cell";
    }
    EXPECT_GT(files, 0);
}
