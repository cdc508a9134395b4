#pragma once
// The shop overlay over a world without an engine: the game's art, silent sounds that can
// be counted, a recording heads-up display, and a terminal of the level as the overlay's
// user sees it (its goods and stock, its delivery, its close listener).
#include "../WorldFixture.h"
#include "game/core/G.h"
#include "game/gui/GraphicButton.h"
#include "game/gui/ShopCart.h"
#include "game/gui/ShopItem.h"
#include "game/gui/ShopMenu.h"
#include "game/support/GameDoubles.h"
#include "runtime/ArtLibrary.h"
#include "runtime/Mixer.h"
#include "runtime/Paths.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "vorrel/VorSound.h"
#include "vorrel/VorSoundManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shoptest {

// A shop terminal: opens the shop with its goods while it is not visible, gets control
// back on "closeShop", and on delivery takes one unit per unit bought.
struct Terminal {
    struct Good {
        uint32_t kind, price, quantity;
        std::string name;
    };
    int32_t id = 1;
    std::vector<Good> goods;
    std::vector<std::vector<uint32_t>> deliveries; // the basket read at each delivery
    int closes = 0;
    VorEvent::Listener listener;

    explicit Terminal(std::vector<Good> g, int32_t number = 1) : id(number), goods(std::move(g)) {
        listener = IShopOverlay::eventCloseShop().addListener([this](const VorEvent::Args&) { ++closes; });
    }
    ~Terminal() { IShopOverlay::eventCloseShop().removeListener(listener); }

    bool open() {
        IShopOverlay* shop = IShopOverlay::instance();
        if (!shop || shop->isVisible()) return false;
        shop->reset();
        for (size_t i = 0; i < goods.size(); ++i)
            shop->addItem(int32_t(i), goods[i].kind, goods[i].price, goods[i].quantity, goods[i].name);
        shop->terminalID = id;
        shop->terminalCallback = [this] {
            std::vector<uint32_t> basket = IShopOverlay::instance()->basketContents();
            deliveries.push_back(basket);
            for (uint32_t kind : basket)
                for (Good& g : goods)
                    if (g.kind == kind && g.quantity > 0) {
                        --g.quantity;
                        break;
                    }
        };
        shop->show();
        return true;
    }
};

} // namespace shoptest

class ShopTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        rt::setAssetsDir(HALDRUN2_ASSETS_DIR);
        rt::ArtLibrary::clearCache();
        VorG::width = 800, VorG::height = 600, VorG::widthHalf = 400, VorG::heightHalf = 300;
        rt::Mixer::setCurrent(&mixer);
        VorSoundManager::masterVolume = 1;
        sound = std::make_unique<VorSoundManager>();
        for (const char* id : {"button_click", "button_disabled", "terminal_sound", "buy_items", "action_present_item"})
            sound->addSound(id, rt::Sound(std::vector<int16_t>(size_t(rt::Mixer::RATE) * 20, 0), 1, rt::Mixer::RATE));
        VorG::sound = sound.get();
        G::gameGui = &gui;
        BasicMenu::flowRoot = &flow;
        stage.addChild(&flow);
        world->start();
        ShopMenu::getInstance();
    }
    void TearDown() override {
        ShopMenu::destroyInstance();
        BasicMenu::flowRoot = nullptr;
        VorG::sound = nullptr;
        sound.reset();
        rt::Mixer::setCurrent(nullptr);
        rt::ArtLibrary::clearCache();
        rt::setAssetsDir("");
        WorldTest::TearDown();
    }
    template <class F> int framesUntil(F done, int limit = 400) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            ++n;
        }
        return n;
    }
    // Every sound played so far, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (VorSound* s : sound->members)
            if (s) out.push_back(s->key);
        return out;
    }
    static void press(GraphicButton* b) {
        b->pointerOver();
        b->pointerDown();
        b->pointerUp();
    }
    ShopMenu* shop() { return ShopMenu::getInstance(); }
    // Opens the shop through the terminal and runs it until it is open.
    void openWith(shoptest::Terminal& t, int32_t coins) {
        G::numCoins = coins;
        ASSERT_TRUE(t.open());
        framesUntil([this] { return shop()->isVisible(); });
        ASSERT_TRUE(shop()->isVisible());
        // The cart's buttons answer once they have faded in.
        framesUntil([this] { return shop()->cart()->btnClose()->onClick != nullptr; });
    }
    void add(int32_t slot, int times = 1) {
        for (int i = 0; i < times; ++i)
            press(shop()->item(slot)->btnAdd());
    }

    rt::Mixer mixer{rt::Mixer::Output::Headless};
    std::unique_ptr<VorSoundManager> sound;
    doubles::RecordingGui gui;
    rt::Stage stage{800, 600};
    rt::DisplayObject flow;
};
