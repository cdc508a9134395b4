// clipview: renders clips of the art library to a PNG contact sheet, every frame in a cell
// with its number, the frame rectangle and the registration point, so that art can be judged.
//
//   clipview [--assets DIR] [--folder art/] [--scale N] [--out sheet.png] [--columns N]
//            [--background RRGGBB] [Clip_mc ...]
//   clipview [--assets DIR] --scene scene.txt [--out scene.png]
//
// Without clip names it renders every clip of the folder. --background puts the frames on one
// flat colour (a world's wall) instead of the checkerboard.
//
// A scene file draws clips at 1:1 over flat colours, one command a line ('#' starts a comment):
//   size W H                      the picture (first line)
//   rect X Y W H RRGGBB           a filled rectangle
//   clip Name_mc FRAME X Y [flip] [rot DEG] [sx K] [feet]
//                                 the frame with its registration point at (X, Y); flip mirrors
//                                 it (scale.x -1), sx stretches it along its own x by K (as the
//                                 game stretches the back hand), rot turns it clockwise about
//                                 that point; with feet, Y is the ground line the frame's ink
//                                 stands on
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
#include <fstream>
#include <sstream>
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
                 "[--background RRGGBB] [Clip_mc ...]\n"
                 "       clipview [--assets DIR] --scene scene.txt [--out scene.png]\n");
    return 2;
}

bool parseColour(const std::string& s, Pixel& out) {
    std::string h = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    if (h.size() != 6 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    out = 0xFF000000u | uint32_t(std::stoul(h, nullptr, 16));
    return true;
}

// Premultiplied source-over of one pixel.
Pixel over(Pixel dst, Pixel src) {
    uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        out |= std::min(255u, s + (d * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

// Draws a frame bitmap whose pixel (ox, oy) is the registration point at scene point (x, y),
// mirrored, stretched along its x by sx and turned about that point; bilinear sampling as the
// game turns its sprites.
void place(Bitmap& dst, const Bitmap& src, double ox, double oy, double x, double y, bool flip, double deg,
           double sx = 1.0) {
    double r = deg * M_PI / 180.0, c = std::cos(r), s = std::sin(r);
    double reach = std::hypot(std::max(ox, src.width() - ox) * std::max(1.0, sx), std::max(oy, src.height() - oy)) + 2;
    int x0 = int(std::floor(x - reach)), x1 = int(std::ceil(x + reach));
    int y0 = int(std::floor(y - reach)), y1 = int(std::ceil(y + reach));
    auto sample = [&](double u, double v) -> Pixel {
        int iu = int(std::floor(u)), iv = int(std::floor(v));
        double fu = u - iu, fv = v - iv;
        double acc[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            int px = iu + (k & 1), py = iv + (k >> 1);
            double w = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
            Pixel p = src.getPixel(px, py);
            for (int ch = 0; ch < 4; ++ch)
                acc[ch] += w * double((p >> (8 * ch)) & 0xFF);
        }
        Pixel out = 0;
        for (int ch = 0; ch < 4; ++ch)
            out |= uint32_t(std::clamp(int(std::lround(acc[ch])), 0, 255)) << (8 * ch);
        return out;
    };
    for (int py = std::max(0, y0); py < std::min(dst.height(), y1); ++py)
        for (int px = std::max(0, x0); px < std::min(dst.width(), x1); ++px) {
            // scene -> clip: undo the turn, then the mirror
            double dx = px + 0.5 - x, dy = py + 0.5 - y;
            double u = c * dx + s * dy, v = -s * dx + c * dy;
            if (flip) u = -u;
            u /= sx;
            Pixel p = sample(u + ox - 0.5, v + oy - 0.5);
            if (p >> 24) dst.setPixel(px, py, over(dst.getPixel(px, py), p));
        }
}

int renderScene(const std::string& file, const std::string& out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "clipview: cannot read %s\n", file.c_str());
        return 1;
    }
    Bitmap scene;
    std::string line;
    int lineNo = 0, failures = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        line = line.substr(0, line.find('#'));
        std::istringstream ws(line);
        std::string cmd;
        if (!(ws >> cmd)) continue;
        auto bad = [&](const std::string& why) {
            std::fprintf(stderr, "clipview: %s:%d: %s\n", file.c_str(), lineNo, why.c_str());
            ++failures;
        };
        if (cmd == "size") {
            int w = 0, h = 0;
            if (!(ws >> w >> h) || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
                bad("size needs a width and a height up to 8192");
                return 1;
            }
            scene = Bitmap(w, h, 0xFF000000u);
        } else if (scene.empty()) {
            bad("the first command must be size");
            return 1;
        } else if (cmd == "rect") {
            int x, y, w, h;
            std::string col;
            Pixel p;
            if (!(ws >> x >> y >> w >> h >> col) || !parseColour(col, p))
                bad("rect needs X Y W H RRGGBB");
            else
                scene.fillRect({x, y, w, h}, p);
        } else if (cmd == "clip") {
            std::string name, word;
            int frame;
            double x, y, deg = 0, sx = 1;
            bool flip = false, feet = false;
            if (!(ws >> name >> frame >> x >> y)) {
                bad("clip needs Name_mc FRAME X Y");
                continue;
            }
            while (ws >> word) {
                if (word == "flip")
                    flip = true;
                else if (word == "feet")
                    feet = true;
                else if (word == "rot" && (ws >> deg))
                    continue;
                else if (word == "sx" && (ws >> sx) && sx > 0.05 && sx < 20)
                    continue;
                else
                    bad("unknown clip option " + word);
            }
            try {
                auto clip = ArtLibrary::load(name);
                ClipBox r = ClipRenderer::clipRect(*clip);
                IntRect rect{int(std::ceil(r.x)), int(std::ceil(r.y)), int(std::ceil(r.width)),
                             int(std::ceil(r.height))};
                frame = std::clamp(frame, 1, int(clip->totalFrames()));
                if (feet) {
                    ClipBox ink = ClipRenderer::inkRect(*clip, frame);
                    if (!ink.empty) y -= ink.bottom();
                }
                Bitmap b = ClipRenderer::renderFrame(*clip, frame, rect);
                place(scene, b, -rect.x, -rect.y, x, y, flip, deg, sx);
            } catch (const ClipError& e) {
                bad(name + ": " + e.what());
            }
        } else {
            bad("unknown command " + cmd);
        }
    }
    if (scene.empty() || !scene.savePng(out)) return 1;
    std::printf("clipview: scene %s, %dx%d written to %s\n", file.c_str(), scene.width(), scene.height(),
                out.c_str());
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "clipview.png", folder = "art/", sceneFile;
    Pixel background = 0;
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
        else if (a == "--scene")
            sceneFile = next();
        else if (a == "--background") {
            if (!parseColour(next(), background)) return usage();
        } else if (a == "--columns")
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
    if (!sceneFile.empty()) return renderScene(sceneFile, out == "clipview.png" ? "scene.png" : out);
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
                // A checkerboard under the frame shows its transparency; a world's wall colour
                // shows how the figure reads in play.
                if (background)
                    sheet.fillRect({bx, by, b.width(), b.height()}, background);
                else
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
