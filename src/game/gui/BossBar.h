#pragma once
// The heads-up display's big bar as a boss uses it: captioned "BOSS" (the same in every
// language) and fed with the boss's health. A boss keeps one and calls, in its life:
// - set(health, total) when it is made: the bar shows that share whether or not it is up;
// - show() when it is woken: the bar comes up captioned "BOSS", and a bar already up (the
//   companion's, another boss's) takes that caption; while any boss's bar is up the companion
//   leaves the bar alone (GameGui::bossBars);
// - follow(health, total) every update: the bar moves only when the health did;
// - hide() when it dies: the bar goes once no other boss's is up (nothing unless shown).
// The bar itself is the display's single big bar (GameGui::bigBar); without a display (tools,
// tests without one) every call does nothing.
#include <optional>

class BossBar {
public:
    static constexpr const char* CAPTION = "BOSS";

    // The bar to (health, total), remembered as the health last sent.
    void set(double health, double total);
    // The bar to (health, total) when the health differs from the one last sent (or none was
    // sent yet); true when it was sent.
    bool follow(double health, double total);
    // Forgets the health last sent, so that the next follow sends whatever it is.
    void forget() { _sent.reset(); }
    void show();
    void hide();

    const std::optional<double>& sent() const { return _sent; }
    // Between show() and hide().
    bool up() const { return _up; }

private:
    std::optional<double> _sent;
    bool _up = false;
};
