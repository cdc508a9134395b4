#include "runtime/Fonts.h"

// The font files are embedded into the binary when it is built, so the game
// never looks for a font on the player's machine.
#define HALDRUN2_INCBIN(name, file)                                                                       \
    asm(".section .rodata\n.balign 16\n.global " #name "\n" #name ":\n.incbin \"" file "\"\n.global " #name  \
        "_end\n" #name "_end:\n.byte 0\n.previous\n")

HALDRUN2_INCBIN(haldrun2_font_regular, FONT_DIR "/DejaVuSans.ttf");
HALDRUN2_INCBIN(haldrun2_font_bold, FONT_DIR "/DejaVuSans-Bold.ttf");
HALDRUN2_INCBIN(haldrun2_font_mono, FONT_DIR "/DejaVuSansMono.ttf");

extern "C" const unsigned char haldrun2_font_regular[], haldrun2_font_regular_end[];
extern "C" const unsigned char haldrun2_font_bold[], haldrun2_font_bold_end[];
extern "C" const unsigned char haldrun2_font_mono[], haldrun2_font_mono_end[];

namespace rt {

FontData embeddedFont(FontFace face) {
    switch (face) {
    case FontFace::Bold:
        return {haldrun2_font_bold, size_t(haldrun2_font_bold_end - haldrun2_font_bold)};
    case FontFace::Mono:
        return {haldrun2_font_mono, size_t(haldrun2_font_mono_end - haldrun2_font_mono)};
    case FontFace::Regular:
    case FontFace::Main: // pixel fonts have no file: the plain face stands in
    case FontFace::Second:
        break;
    }
    return {haldrun2_font_regular, size_t(haldrun2_font_regular_end - haldrun2_font_regular)};
}

} // namespace rt
