#pragma once
// The developer's overlay: a bar across the top of the screen with the
// framework's name and three buttons, and the windows hanging from it (console,
// performance window, monitor). The windows are parts of the bar: they show only
// while it does. With enable false, show() never opens it; log lines, samples and
// watched values still collect while it is closed.
#include "runtime/DisplayObject.h"
#include "vorrel/utils/VorValue.h"

#include <memory>
#include <string>
#include <vector>

class VorConsole;
class VorPerfomance;
class VorMonitor;
class VorDebugWindow;

class VorDebugger : public rt::DisplayObject {
public:
    static constexpr const char* FONT_NAME = "system";
    static constexpr int FONT_SIZE = 8;
    static constexpr int BAR_HEIGHT = 14;
    static constexpr uint32_t TITLE_COLOR = 0xC7A863;

    VorDebugger();
    ~VorDebugger() override;
    VorDebugger(const VorDebugger&) = delete;
    VorDebugger& operator=(const VorDebugger&) = delete;

    VorConsole* console;
    VorPerfomance* perfomance;
    VorMonitor* monitor;
    bool enable = true;

    bool _isVisible = false;
    bool _isConsoleVisible = true, _isPerfomanceVisible = true, _isMonitorVisible = true;

    void show();
    void hide();
    bool isVisible() const { return _isVisible; }
    // Every frame, last: the performance window, and the console and monitor when shown.
    void update();

    void watchValue(const std::string& name, const VorValue& value);
    void removeValue(const std::string& name);
    void beginWatch();
    void endWatch();

    // The bar's title: name, version and the build flag.
    static std::string title();
    // The rectangle of button i (0 console, 1 performance, 2 monitor) on the bar.
    static void buttonRect(int i, double& x, double& y, double& w, double& h);

    // Pointer presses and releases in screen pixels (while shown): windows first, topmost
    // first; then the bar's buttons toggle their windows.
    void pointerDown(double screenX, double screenY);
    void pointerUp(double screenX, double screenY);

    // Puts a window on top of the others (its show() and a press on it call this).
    void raise(VorDebugWindow* window);
    // Paints the bar and its open windows into the target (nothing while hidden).
    void paint(rt::Bitmap& target);

    // In the display tree: on top of the stage while shown, taking the pointer over the bar
    // and the open windows.
    void draw(rt::Bitmap& target, const rt::Matrix& matrix, double alpha, rt::BlendMode blend) override;
    bool hitTestLocal(double localX, double localY) const override;

private:
    void toggle(VorDebugWindow* window);

    int _downId = 0, _upId = 0;

    std::vector<std::unique_ptr<VorDebugWindow>> _owned;
    std::vector<VorDebugWindow*> _order; // bottom to top
};
