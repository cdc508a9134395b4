#pragma once
// The shop overlay as a shop terminal of the world uses it. The overlay (gui/ShopMenu) is
// made once for the run and registers itself as instance() when it is made; tests may put
// a double there.
//
// A terminal, on its action, while !isVisible(): reset(); addItem(...) for each of its
// goods (slot = its place in its list); sets terminalID and terminalCallback (its delivery
// function); show(); takes control from the hero. It gives control back on the event
// CLOSE_SHOP, sent through eventCloseShop() (static, so a terminal can listen from its
// creation, before the overlay exists). After a purchase, once the overlay has closed, the
// overlay calls the delivery function once; inside it basketContents() gives the kinds of
// the units bought, one entry per unit, in the order they were added.
#include "vorrel/utils/VorEvent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IShopOverlay {
public:
    static constexpr const char* CLOSE_SHOP = "closeShop";

    virtual ~IShopOverlay() = default;

    // The one overlay, or none until it has been made.
    static IShopOverlay*& instance() {
        static IShopOverlay* overlay = nullptr;
        return overlay;
    }
    // Sent (with no arguments) each time the overlay is closed, by paying or not.
    static VorEvent& eventCloseShop() {
        static VorEvent event;
        return event;
    }

    // From the end of the opening until the closing begins; a terminal opens the shop
    // only while this is false.
    virtual bool isVisible() const = 0;
    // Marks the four slots empty.
    virtual void reset() = 0;
    // Fills slot 0 to 3 (others are ignored); kind 0 leaves the slot empty.
    virtual void addItem(int32_t slot, uint32_t kind, uint32_t price, uint32_t quantity,
                         const std::string& name) = 0;
    // Opens the overlay over the stopped world; nothing while it is open.
    virtual void show(std::function<void()> callback = nullptr) = 0;
    // The units bought in the last deal (kinds, in the order added).
    virtual std::vector<uint32_t> basketContents() const = 0;

    // The number shown after the caption.
    int32_t terminalID = 0;
    // The terminal's delivery function: called once after a purchase, when the overlay
    // has closed (or, should the shop be opened again before its closing ends, at that
    // opening, before the new goods are read).
    std::function<void()> terminalCallback;
};
