#pragma once
// The loading screen, screen 3, on the road of every full level load: it prints which stage
// loads, starts the load, follows its progress with a spinner, prints "100% - ok" and the
// line that progress is saved, and hands over to play on its own: the music reset, the hero's
// saved state applied, the heads-up display made current, the backdrop hidden, then the
// world started, the level's opening script run and the curtain opened (to the letterbox
// while that script runs), and the white screen faded out.
#include "game/gui/BasicMenu.h"
#include "vorrel/utils/VorEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TextLabel;

class LoadingMenu : public BasicMenu {
public:
    LoadingMenu();
    ~LoadingMenu() override;

    void show(Callback callback = nullptr) override;
    void hide(Callback callback = nullptr) override;
    void free() override;

    // The progress line once the first report has come, else nullptr.
    TextLabel* progressLabel() const { return _progressLabel; }
    // The loading text before the percentage ("caching... " in English).
    static std::string progressText();

    static constexpr std::array<const char*, 4> PRE_SYMBOLS = {"|", "/", "-", "\\"};

private:
    void open();
    void onProgress(const VorEvent::Args& args);
    void onComplete();
    // The callback of the last hide: from here on the screen is on its way out, so nothing
    // after the flow's change reaches it.
    static void startPlay();
    static void beginLevel();

    TextLabel* _progressLabel = nullptr;
    double _progressY = 0;
    int _preIndex = 0;
    bool _inLoad = false; // the load is being started from a step of the queue
    VorEvent::Listener _progressListener, _completeListener;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
