/*
 * Hand-filled SDL events go through InputEvent::fromSdl and the returned fields are checked, with
 * no window or event queue involved. An event that has no counterpart comes back as an empty
 * result. A second test feeds address strings to isWebAddress and openUrl.
 */
#include "runtime/InputEvent.h"
#include "runtime/OpenUrl.h"

#include <SDL.h>
#include <gtest/gtest.h>

TEST(InputEvent, FromSdlEvents) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_p;
    e.key.keysym.scancode = SDL_SCANCODE_P;
    e.key.keysym.mod = KMOD_LSHIFT;
    e.key.repeat = 1;
    auto k = rt::InputEvent::fromSdl(e);
    ASSERT_TRUE(k);
    EXPECT_EQ(rt::InputEvent::Kind::KeyDown, k->kind);
    EXPECT_EQ(SDLK_p, k->key);
    EXPECT_EQ(SDL_SCANCODE_P, k->scancode);
    EXPECT_EQ(KMOD_LSHIFT, k->mods);
    EXPECT_TRUE(k->repeat);

    // The event kinds share one union, so leftover key fields would be read as wheel fields
    // without this reset.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    auto w = rt::InputEvent::fromSdl(e);
    ASSERT_TRUE(w);
    // A flipped wheel reports its y with the sign reversed, so 1 comes out as -1.
    EXPECT_EQ(-1, w->wheel);

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(rt::InputEvent::Kind::FocusLost, rt::InputEvent::fromSdl(e)->kind);
    e.window.event = SDL_WINDOWEVENT_LEAVE;
    EXPECT_EQ(rt::InputEvent::Kind::MouseLeave, rt::InputEvent::fromSdl(e)->kind);
    e.window.event = SDL_WINDOWEVENT_MOVED;
    EXPECT_FALSE(rt::InputEvent::fromSdl(e));

    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 12;
    e.button.y = 34;
    auto up = rt::InputEvent::fromSdl(e);
    ASSERT_TRUE(up);
    EXPECT_EQ(rt::InputEvent::Kind::MouseUp, up->kind);
    EXPECT_EQ(1, up->button);
    EXPECT_DOUBLE_EQ(34, up->y);
}

TEST(OpenUrl, OnlyPlainWebAddresses) {
    EXPECT_TRUE(rt::isWebAddress("https://example.org/games"));
    EXPECT_TRUE(rt::isWebAddress("HTTP://example.org"));
    // A scheme alone is not enough: something must follow the slashes.
    EXPECT_FALSE(rt::isWebAddress("https://"));
    EXPECT_FALSE(rt::isWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(rt::isWebAddress("javascript:alert(1)"));
    // A space or a line break spoils an address even when its scheme is accepted.
    EXPECT_FALSE(rt::isWebAddress("https://example.org/a b"));
    EXPECT_FALSE(rt::isWebAddress("https://example.org/\n--flag"));
    EXPECT_FALSE(rt::isWebAddress("example.org"));
    EXPECT_FALSE(rt::openUrl("ftp://example.org"));
}
