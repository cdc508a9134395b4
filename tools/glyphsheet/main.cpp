// The glyphs of both pixel fonts over the Latin and Cyrillic alphabets, digits and signs, on
// one sheet: a row of capitals and a row of small letters per alphabet, each font at two
// sizes, and the words of the Russian texts that once read wrong.
//   glyphsheet [--out FILE] [--scale N]   (default build/glyphsheet.png, scale 2)
#include "runtime/Bitmap.h"
#include "runtime/PixelFont.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::string out = "build/glyphsheet.png";
    int zoom = 2;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--out")
            out = argv[i + 1];
        else if (flag == "--scale")
            zoom = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::vector<std::string> lines = {
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
        "0123456789 .,:;!?-+=()[]/%*#<>&$@«»—…", "ДОСТИЖЕНИЯ ДИЗАЙН ПЕРЕЗАРЯДИТЬ ЩИТ Дизайн щит",
    };
    struct Cut {
        int size;
        bool second;
    };
    const std::vector<Cut> cuts = {{8, false}, {8, true}, {16, false}, {16, true}};
    int width = 0, height = 8;
    for (const Cut& c : cuts) {
        rt::PixelFont f(c.size, c.second);
        for (const auto& l : lines) {
            width = std::max(width, f.render(l, 0xFFFFFF).width());
            height += f.lineHeight();
        }
        height += 8;
    }
    rt::Bitmap sheet(width + 16, height, 0xFF202428);
    int y = 4;
    for (const Cut& c : cuts) {
        rt::PixelFont f(c.size, c.second);
        for (const auto& l : lines) {
            rt::Bitmap b = f.render(l, c.second ? 0xFAD08A : 0xE8E4CB);
            sheet.copyPixels(b, b.rect(), 8, y, true);
            y += f.lineHeight();
        }
        y += 8;
    }
    rt::Bitmap big(sheet.width() * zoom, sheet.height() * zoom);
    for (int py = 0; py < big.height(); ++py)
        for (int px = 0; px < big.width(); ++px)
            big.setPixel(px, py, sheet.getPixel(px / zoom, py / zoom));
    if (!big.savePng(out)) {
        std::fprintf(stderr, "glyphsheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
