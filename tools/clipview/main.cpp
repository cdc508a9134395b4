// clipview: renders clips of the art library to a PNG contact sheet, every frame in a cell
// with its number, the frame rectangle and the registration point, so that art can be judged.
//
//   clipview [--assets DIR] [--folder art/] [--scale N] [--out sheet.png] [--columns N] [Clip_mc ...]
//
// Without clip names it renders every clip of the folder.
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipError.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"
#include "runtime/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace rt;

namespace {

constexpr Pixel BACKGROUND = 0xFF1E2430, CHECK_A = 0xFF3A4150, CHECK_B = 0xFF444C5C;
constexpr Pixel BOUNDS = 0xFFFF4FD8, ORIGIN = 0xFF40E0FF, LABEL = 0xE8E8E8, NUMBER = 0xA8B0C0,
                ERROR = 0xFF6A5A;
constexpr int PAD = 8, LABEL_H = 18, NUMBER_H = 14;

struct Sheet {
    std::string name;
    std::string error;
    int frames = 0;
    IntRect rect;
    std::vector<Bitmap> bitmaps;
};

void hline(Bitmap& b, int x, int y, int w, Pixel p) {
    b.fillRect({x, y, w, 1}, p);
}
void vline(Bitmap& b, int x, int y, int h, Pixel p) {
    b.fillRect({x, y, 1, h}, p);
}

void text(Bitmap& dst, const TextRenderer& font, const std::string& s, uint32_t rgb, int x, int y) {
    Bitmap t = font.render(s, rgb);
    if (!t.empty()) dst.copyPixels(t, t.rect(), x, y, true);
}

// The frame at the given scale, nearest sampling, so single pixels stay visible.
Bitmap scaled(const Bitmap& src, int k) {
    if (k == 1) return src;
    Bitmap out(src.width() * k, src.height() * k);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, src.getPixel(x / k, y / k));
    return out;
}

int usage() {
    std::fprintf(stderr,
                 "usage: clipview [--assets DIR] [--folder art/] [--scale N] [--columns N] [--out sheet.png] "
                 "[Clip_mc ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "clipview.png", folder = "art/";
    int scale = 1, columns = 10;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets")
            setAssetsDir(next());
        else if (a == "--folder")
            folder = next();
        else if (a == "--out")
            out = next();
        else if (a == "--scale")
            scale = std::clamp(std::atoi(next().c_str()), 1, 8);
        else if (a == "--columns")
            columns = std::clamp(std::atoi(next().c_str()), 1, 100);
        else if (a == "-h" || a == "--help")
            return usage();
        else if (!a.empty() && a[0] == '-')
            return usage();
        else
            names.push_back(a);
    }
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // Run from the build tree, the tool looks at the source tree's assets.
    std::error_code ec;
    if (!std::filesystem::is_directory(assetsDir() + folder, ec)) setAssetsDir(HALDRUN2_SOURCE_ASSETS);
    if (names.empty()) names = ArtLibrary::clipNames(folder);
    if (names.empty()) {
        std::fprintf(stderr, "clipview: no clips in %s%s\n", assetsDir().c_str(), folder.c_str());
        return 1;
    }

    std::vector<Sheet> sheets;
    int failures = 0;
    for (const auto& name : names) {
        Sheet s;
        s.name = name;
        try {
            auto clip = ArtLibrary::load(name);
            ClipBox r = ClipRenderer::clipRect(*clip);
            // Rounded up as the animation cache rounds them.
            s.rect = {int(std::ceil(r.x)), int(std::ceil(r.y)), int(std::ceil(r.width)),
                      int(std::ceil(r.height))};
            s.frames = int(clip->totalFrames());
            for (auto& b : ClipRenderer::renderFrames(*clip, s.rect))
                s.bitmaps.push_back(scaled(b, scale));
        } catch (const ClipError& e) {
            s.error = e.what();
            ++failures;
        }
        sheets.push_back(std::move(s));
    }

    // Layout: per clip a label line, then its frames in cells of its own frame size, at most
    // `columns` to a row; the sheet is cut into pages of about PAGE_H pixels.
    const int PAGE_W = 1600, PAGE_H = 6000;
    struct Placed {
        const Sheet* sheet;
        int cellW, cellH, perRow, height;
    };
    std::vector<std::vector<Placed>> pages(1);
    int pageHeight = PAD, widest = 480;
    for (auto& s : sheets) {
        Placed p{&s, 0, 0, 1, LABEL_H + PAD};
        if (!s.bitmaps.empty()) {
            p.cellW = std::max(48, s.bitmaps[0].width() + 2 * PAD);
            p.cellH = s.bitmaps[0].height() + 2 * PAD + NUMBER_H;
            p.perRow = std::clamp((PAGE_W - PAD) / p.cellW, 1, columns);
            int rows = (int(s.bitmaps.size()) + p.perRow - 1) / p.perRow;
            p.height += rows * p.cellH;
            widest = std::max(widest, p.perRow * p.cellW + 2 * PAD);
        }
        if (pageHeight + p.height > PAGE_H && !pages.back().empty()) {
            pages.emplace_back();
            pageHeight = PAD;
        }
        pages.back().push_back(p);
        pageHeight += p.height;
    }
    TextRenderer labelFont(FontFace::Bold, 13), numberFont(FontFace::Mono, 10);

    for (size_t page = 0; page < pages.size(); ++page) {
        int height = PAD;
        for (const auto& p : pages[page])
            height += p.height;
        Bitmap sheet(widest, height, BACKGROUND);
        int y = PAD;
        for (const auto& p : pages[page]) {
            const Sheet& s = *p.sheet;
            std::string label = s.name;
            if (s.error.empty())
                label += "  " + std::to_string(s.frames) + (s.frames == 1 ? " frame  " : " frames  ") +
                         "rect " + std::to_string(s.rect.x) + ", " + std::to_string(s.rect.y) + ", " +
                         std::to_string(s.rect.width) + " x " + std::to_string(s.rect.height);
            text(sheet, labelFont, label, LABEL, PAD, y);
            if (!s.error.empty())
                text(sheet, numberFont, s.error, ERROR, PAD + labelFont.textWidth(label) + 12, y + 2);
            y += LABEL_H;
            for (size_t i = 0; i < s.bitmaps.size(); ++i) {
                const Bitmap& b = s.bitmaps[i];
                int bx = PAD + int(i % p.perRow) * p.cellW + PAD, by = y + int(i / p.perRow) * p.cellH + PAD;
                // A checkerboard under the frame shows its transparency.
                for (int ty = 0; ty < b.height(); ty += 8)
                    for (int tx = 0; tx < b.width(); tx += 8)
                        sheet.fillRect(
                            {bx + tx, by + ty, std::min(8, b.width() - tx), std::min(8, b.height() - ty)},
                            ((tx + ty) / 8) % 2 ? CHECK_A : CHECK_B);
                sheet.copyPixels(b, b.rect(), bx, by, true);
                // The frame rectangle, one pixel outside the frame.
                hline(sheet, bx - 1, by - 1, b.width() + 2, BOUNDS);
                hline(sheet, bx - 1, by + b.height(), b.width() + 2, BOUNDS);
                vline(sheet, bx - 1, by - 1, b.height() + 2, BOUNDS);
                vline(sheet, bx + b.width(), by - 1, b.height() + 2, BOUNDS);
                // The registration point: a small cross at clip (0, 0).
                int ox = bx + (-s.rect.x) * scale, oy = by + (-s.rect.y) * scale;
                hline(sheet, ox - 3, oy, 7, ORIGIN);
                vline(sheet, ox, oy - 3, 7, ORIGIN);
                text(sheet, numberFont, std::to_string(i + 1), NUMBER, bx, by + b.height() + 2);
            }
            int rows = s.bitmaps.empty() ? 0 : (int(s.bitmaps.size()) + p.perRow - 1) / p.perRow;
            y += rows * p.cellH + PAD;
        }
        // Pages after the first are named sheet-2.png, sheet-3.png, ...
        std::string path = out;
        if (page > 0) {
            size_t dot = out.rfind('.');
            std::string stem = dot == std::string::npos ? out : out.substr(0, dot);
            path = stem + "-" + std::to_string(page + 1) + (dot == std::string::npos ? "" : out.substr(dot));
        }
        if (!sheet.savePng(path)) return 1;
        std::printf("clipview: page %zu of %zu, %zu clips, %dx%d written to %s\n", page + 1, pages.size(),
                    pages[page].size(), sheet.width(), sheet.height(), path.c_str());
    }
    std::printf("clipview: %zu clips, %d unreadable\n", sheets.size(), failures);
    return failures ? 1 : 0;
}
