#pragma once
// The heads-up display singleton.
// So far only what the game registry reaches (the coins bar); the display itself comes
// with the menus.
class CoinsBar;

class GameGui {
public:
    virtual ~GameGui() = default;

    CoinsBar* coinsBar = nullptr;
};
