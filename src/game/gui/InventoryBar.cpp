#include "game/gui/InventoryBar.h"

#include "game/core/LevelRecord.h"

#include "game/core/AchiController.h"
#include "game/core/G.h"
#include "game/gui/InventoryItem.h"

#include <algorithm>
#include <utility>

InventoryBar::InventoryBar() {
    mouseEnabled = false;
    mouseChildren = false;
}

InventoryBar::InventoryBar(NoParts) {}

InventoryBar::~InventoryBar() = default;

int32_t InventoryBar::itemsNum() const {
    return int32_t(_items.size());
}

const InventoryItem* InventoryBar::getItem(int32_t index) const {
    return index >= 0 && index < itemsNum() ? _items[size_t(index)].get() : nullptr;
}

int32_t InventoryBar::leavingNum() const {
    return int32_t(std::count_if(_leaving.begin(), _leaving.end(), [](const auto& e) { return !e->dead(); }));
}

InventoryItem* InventoryBar::find(uint32_t kind) const {
    for (const auto& e : _items)
        if (e->kind() == kind) return e.get();
    return nullptr;
}

bool InventoryBar::containsItem(uint32_t kind) const {
    return find(kind) != nullptr;
}

// Entries that have slid out are destroyed here, never from their own step.
void InventoryBar::sweep() {
    _leaving.erase(std::remove_if(_leaving.begin(), _leaving.end(), [](const auto& e) { return e->dead(); }),
                   _leaving.end());
}

void InventoryBar::clear() {
    sweep();
    for (auto& e : _items)
        e->kill();
    _items.clear();
}

void InventoryBar::addItem(uint32_t kind) {
    sweep();
    if (InventoryItem* e = find(kind)) {
        // A stack stops at the most the save data keeps.
        e->setQuantity(std::min<int32_t>(e->quantity() + 1, int32_t(LevelRecord::MAX_QUANTITY)));
        if (kind == InventoryItem::AIDKIT && G::achievements)
            G::achievements->updateAchievement(AchiController::MEDIC, e->quantity(), false);
        return;
    }
    auto entry = std::make_unique<InventoryItem>();
    entry->setKind(kind);
    InventoryItem* e = entry.get();
    _items.push_back(std::move(entry));
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->place(0, SPACING * double(i));
    addChild(e);
    e->show();
}

void InventoryBar::removeItem(uint32_t kind) {
    sweep();
    auto it = std::find_if(_items.begin(), _items.end(), [kind](const auto& e) { return e->kind() == kind; });
    if (it == _items.end()) return;
    InventoryItem* e = it->get();
    e->setQuantity(e->quantity() - 1);
    if (e->quantity() > 0) return;
    std::unique_ptr<InventoryItem> leaving = std::move(*it);
    _items.erase(it);
    leaving->hide();
    _leaving.push_back(std::move(leaving));
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i]->move(0, SPACING * double(i));
}

VorPoint InventoryBar::getFreePlace(uint32_t kind, VorPoint* out) const {
    VorPoint p;
    if (const InventoryItem* e = find(kind))
        p.setPoint(x, y + e->y);
    else if (!_items.empty())
        p.setPoint(x + 30, y + _items.back()->y + 29);
    else
        p.setPoint(x + 30, y + 10);
    if (out) *out = p;
    return p;
}
