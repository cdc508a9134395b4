#pragma once
// The congratulations screen (6), after the last level: the epilogue typed line by line,
// the results, and the score counted up on a big bar that is full at 1,450,000.
#include "game/gui/BasicMenu.h"

#include <cstdint>
#include <memory>

class BigBar;
class TextLabel;
class Tracker;

class CongratsMenu : public BasicMenu {
public:
    static constexpr int32_t FULL_SCORE = 1450000;
    static constexpr int EPILOGUE_LINES = 5;
    static constexpr const char* SOUND_PRINT = "dialog_print";

    CongratsMenu();
    ~CongratsMenu() override;

    // Shows the menu backdrop first when it is not shown, then builds.
    void show(Callback callback = nullptr) override;
    // Drops the build steps not yet run, hides the elements and the bar, waits 1 s.
    void hide(Callback callback = nullptr) override;

    // The trophies multiplier: the trophies found, 1 for none.
    static int32_t multiplier(const Tracker& statistic);
    // trunc(trunc((kills + money + objects + shots) * multiplier) * 0.7), held within 32 bits.
    static int32_t score(const Tracker& statistic);
    // One frame of the count toward the score; `last` tells the count has ended.
    static int32_t countStep(int32_t current, int32_t score, bool& last);

    void goMainMenu();
    uint32_t nextScreen() const { return _nextScreen; }
    int32_t currentScore() const { return _currentScore; }
    int32_t targetScore() const { return _score; }
    BigBar* bigBar() const { return _bigBar.get(); }
    TextLabel* scoreLabel() const { return _scoreLabel; }
    bool counting() const { return _counting; }

private:
    void build();
    bool updateScores();

    uint32_t _nextScreen = 0;
    std::unique_ptr<BigBar> _bigBar;
    TextLabel* _scoreLabel = nullptr;
    int32_t _currentScore = 0;
    int32_t _score = 0;
    bool _counting = false;
};
