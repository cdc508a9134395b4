#pragma once
// Instances of the GUI's art clips, stopped at a frame, and the click sound of buttons.
#include <memory>
#include <string>

namespace rt {
class MovieClip;
}

class GuiArt {
public:
    GuiArt() = delete;

    static constexpr const char* BUTTON_CLICK = "button_click";

    // The clip of the art library by class name, stopped at the frame; throws the art
    // library's error when the clip is missing (a fault of the program's data).
    static std::unique_ptr<rt::MovieClip> make(const std::string& className, int frame = 1);
    // The click sound of the buttons, when the sound manager is there.
    static void playClick();
};
