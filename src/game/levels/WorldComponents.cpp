/*
 * Turns stored level-layout records into live game objects. A maker takes position, size, rotation
 * or mirroring from the record and the rest from a parameter collection, creates the object
 * through its class's factory, then writes the remaining fields. Makers that serve several looks
 * or varieties are closures with that choice fixed in advance. The small readers at the top
 * convert parameters, and the tables in the middle declare the names, types and defaults. Names
 * are matched as plain strings, so a table and its maker have to change together. Fields are
 * written after the factory returns because a factory may reset them, as ActionMarker's does
 * through create().
 */
#include "game/levels/WorldComponents.h"

#include "game/objects/ActionMarker.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Bag.h"
#include "game/objects/Button.h"
#include "game/objects/Chest.h"
#include "game/objects/ButtonKey.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/Flasher.h"
#include "game/objects/Helevator.h"
#include "game/objects/ItemRecord.h"
#include "game/objects/Locker.h"
#include "game/objects/OpeningPlatform.h"
#include "game/objects/ShopStorage.h"
#include "game/objects/ShopTerminal.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "game/objects/StaticObject.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingWeapon.h"
#include "game/objects/Tutorial.h"
#include "game/objects/VPulloutPlatform.h"
#include "game/objects/Velevator.h"
#include "game/objects/WireConnection.h"
#include "game/objects/WorkMarker.h"
#include "game/helpers/ShopData.h"
#include "vorrel/helpers/VorData.h"
#include "vorrel/utils/VorCollection.h"

#include <optional>
#include <string>
#include <vector>

namespace {
constexpr ComponentParam::Type TEXT = ComponentParam::TEXT;
constexpr ComponentParam::Type FLAG = ComponentParam::FLAG;
constexpr ComponentParam::Type INT = ComponentParam::INT;
constexpr ComponentParam::Type REAL = ComponentParam::REAL;

// A key read without a fallback of its own gets the word "null", the same text ActionMarker starts
// its alias and target with. An unset target is therefore a four-letter string, not an empty one.
std::string text(const VorCollection& p, const std::string& key, const std::string& fallback = "null") {
    return p.getValue(key).text(fallback);
}
// The result stays a double. Makers that fill whole-number fields cast it to int32_t, which drops
// the fraction, so 2.9 becomes 2.
double number(const VorCollection& p, const std::string& key, double fallback = 0) {
    return p.getValue(key).number(fallback);
}
bool flag(const VorCollection& p, const std::string& key, bool fallback = false) {
    return p.getValue(key).boolean(fallback);
}
// The alias is set only when the key is there and holds text; otherwise the object keeps the alias
// its factory gave it. A null object is accepted, which is why tutorial and someWeapon can call
// this without a check of their own.
template <class T> void alias(T* o, const VorCollection& p) {
    if (o && p.containsKey("alias") && p.getValue("alias").isText()) o->setAlias(text(p, "alias"));
}
// The four goods slots of a container (with prices for a terminal); a slot left empty still
// passes on with an empty item name.
std::vector<std::optional<ItemRecord>> items(const VorCollection& p, bool priced) {
    std::vector<std::optional<ItemRecord>> out;
    // Counting starts at 1 because the number becomes part of the key: i = 2 reads itemKind2,
    // itemQuantity2 and, when priced, itemPrice2.
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        ItemRecord r;
        r.itemKind = text(p, "itemKind" + n, "");
        r.itemQuantity = number(p, "itemQuantity" + n);
        // Without prices the field keeps ItemRecord's own initial value and the price keys are not
        // looked up.
        if (priced) r.itemPrice = number(p, "itemPrice" + n);
        // Every optional in the result holds a record, so a test for an empty optional would not
        // find an unused slot; the empty itemKind marks it.
        out.emplace_back(r);
    }
    return out;
}
// SLOTS and PRICES have to stand above the tables built from them. Objects at this level are
// constructed from top to bottom within one file, and join copies the rows while CHEST,
// SHOP_TERMINAL and LOCKER are being built.
const std::vector<ComponentParam> SLOTS = {
    {"itemKind1", TEXT, ""}, {"itemQuantity1", REAL, 0}, {"itemKind2", TEXT, ""}, {"itemQuantity2", REAL, 0},
    {"itemKind3", TEXT, ""}, {"itemQuantity3", REAL, 0}, {"itemKind4", TEXT, ""}, {"itemQuantity4", REAL, 0}};
// Kept apart from SLOTS because only the shop terminal reads prices; it calls items with priced
// set to true.
const std::vector<ComponentParam> PRICES = {
    {"itemPrice1", REAL, 0}, {"itemPrice2", REAL, 0}, {"itemPrice3", REAL, 0}, {"itemPrice4", REAL, 0}};
// The first list is taken by value and extended, so the caller's tables stay unchanged and the
// rows of a come before those of b.
std::vector<ComponentParam> join(std::vector<ComponentParam> a, const std::vector<ComponentParam>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

// The variety default is given twice, here and as the fallback in chest, so a change to one needs
// the same change to the other.
const std::vector<ComponentParam> WorldComponents::CHEST =
    join({{"variety", TEXT, "bronze"}, {"alias"}, {"targetAlias", TEXT, "null"}}, SLOTS);
// The inner join adds the eight slot rows and the outer one the four prices, which with the three
// rows of its own makes fifteen.
const std::vector<ComponentParam> WorldComponents::SHOP_TERMINAL =
    join(join({{"alias"}, {"targetAlias", TEXT, "null"}, {"terminalID", INT, 0}}, SLOTS), PRICES);
const std::vector<ComponentParam> WorldComponents::SHOP_STORAGE = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"delay", REAL, 0}};
// The numbered enemy pairs match the loop over 1, 2 and 3 in backDoor. A fourth pair would need
// both a longer table and a longer loop.
const std::vector<ComponentParam> WorldComponents::BACK_DOOR = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"delay", REAL, 0}, {"exitRespawn", TEXT, "null"},
    {"exitLevel", TEXT, "null"}, {"isOpen", FLAG, false}, {"canEnter", FLAG, false}, {"quickAnim", FLAG, false},
    {"enemyKind1", TEXT, "none"}, {"enemyQuantity1", INT, 0}, {"enemyKind2", TEXT, "none"},
    {"enemyQuantity2", INT, 0}, {"enemyKind3", TEXT, "none"}, {"enemyQuantity3", INT, 0}};
const std::vector<ComponentParam> WorldComponents::ACTION_MARKER = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"delay", REAL, 0}, {"display", FLAG, false}};
const std::vector<ComponentParam> WorldComponents::TUTORIAL = {
    {"alias"}, {"isVisible", FLAG, false}, {"kind", TEXT, ""}};
const std::vector<ComponentParam> WorldComponents::WIRE_OUT = {{"alias"}, {"targetAlias", TEXT, "null"}};
const std::vector<ComponentParam> WorldComponents::WIRE_IN = {{"alias"}};
const std::vector<ComponentParam> WorldComponents::DOOR_DOUBLE = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"isOpen", FLAG, false}, {"once", FLAG, false}};
const std::vector<ComponentParam> WorldComponents::VELEVATOR = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"currentState", TEXT, ""}, {"lowerLimit", REAL, 0},
    {"upperLimit", REAL, 0}};
const std::vector<ComponentParam> WorldComponents::VPULLOUT = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"currentDir", TEXT, ""}, {"lowerLimit", REAL, 0},
    {"upperLimit", REAL, 0}, {"autoAction", FLAG, false}, {"actionDelay", REAL, 0}};
const std::vector<ComponentParam> WorldComponents::OPENING_PLATFORM = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"delay", REAL, 0}, {"currentDir", TEXT, ""},
    {"lowerLimit", REAL, 0}, {"upperLimit", REAL, 0}, {"autoAction", FLAG, false}, {"actionDelay", REAL, 0}};
const std::vector<ComponentParam> WorldComponents::BUTTON = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"currentState", TEXT, ""}};
// The same rows as BUTTON plus once, for makers created by button with readsOnce set to true.
const std::vector<ComponentParam> WorldComponents::BUTTON_ONCE = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"currentState", TEXT, ""}, {"once", FLAG, false}};
const std::vector<ComponentParam> WorldComponents::LIGHT = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"light", TEXT, "off"}};
const std::vector<ComponentParam> WorldComponents::FOG = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"light", TEXT, "off"}};
const std::vector<ComponentParam> WorldComponents::WALL_FAN = {
    {"animationReverse", FLAG, false}, {"animationSpeed", REAL, 1}};
const std::vector<ComponentParam> WorldComponents::LOCKER = join({{"alias"}, {"targetAlias", TEXT, "null"}}, SLOTS);
const std::vector<ComponentParam> WorldComponents::FLASHER = {
    {"alias"}, {"delay", REAL, 0}, {"activated", FLAG, false}};
const std::vector<ComponentParam> WorldComponents::COLOR_KEY = {{"variety", TEXT, "yellow"}};
const std::vector<ComponentParam> WorldComponents::SOME_WEAPON = {{"alias"}, {"variety", TEXT, ""}};
const std::vector<ComponentParam> WorldComponents::WORK_MARKER = {
    {"alias"}, {"targetAlias", TEXT, "null"}, {"targetTrigger", TEXT, "null"}, {"totalProgress", REAL, 0},
    {"targetNPC", TEXT, "null"}, {"targetWayPoint", TEXT, "null"}};
// A copy taken at start-up, so it must stay below the definition of VELEVATOR; later rows added
// there reach both elevators.
const std::vector<ComponentParam> WorldComponents::HELEVATOR = WorldComponents::VELEVATOR;
const std::vector<ComponentParam> WorldComponents::BUTTON_KEY = {
    {"variety", TEXT, "yellow"}, {"alias"}, {"successAlias", TEXT, "null"}, {"failureAlias", TEXT, "null"}};

// Null comes back both when the factory gives nothing and when the chest was made, so the caller
// cannot tell the two apart from the result. Most makers here follow this pattern.
BasicObject* WorldComponents::chest(const VorData& r, const VorCollection& p) {
    Chest* c = Chest::make(text(p, "variety", Chest::BRONZE), r.x, r.y, r.rotation);
    if (!c) return nullptr;
    alias(c, p);
    c->targetAlias = text(p, "targetAlias");
    c->setItems(items(p, false));
    return nullptr;
}

BasicObject* WorldComponents::shopTerminal(const VorData& r, const VorCollection& p) {
    ShopTerminal* t = ShopTerminal::make(r.x, r.y);
    if (!t) return nullptr;
    alias(t, p);
    t->targetAlias = text(p, "targetAlias");
    t->terminalID = int32_t(number(p, "terminalID"));
    // The one place that asks for prices, so the goods and their prices arrive together in a
    // single list of four records.
    t->setItems(items(p, true));
    return nullptr;
}

BasicObject* WorldComponents::shopStorage(const VorData& r, const VorCollection& p) {
    ShopStorage* s = ShopStorage::make(r.x, r.y);
    if (!s) return nullptr;
    alias(s, p);
    s->targetAlias = text(p, "targetAlias");
    s->delay = number(p, "delay");
    return nullptr;
}

// The closure keeps only the pointer, not the characters, so look must outlive the returned maker.
// A string literal does; the c_str() of a temporary string would not.
ComponentKind::Make WorldComponents::backDoor(const char* look) {
    return [look](const VorData& r, const VorCollection& p) -> BasicObject* {
        BackDoor* d = BackDoor::make(look, r.x, r.y);
        if (!d) return nullptr;
        alias(d, p);
        d->delay = number(p, "delay");
        d->targetAlias = text(p, "targetAlias");
        d->exitRespawn = text(p, "exitRespawn");
        d->exitLevel = text(p, "exitLevel");
        // enterable before it opens: an open door shows its marker only when it can be entered
        d->canEnter = flag(p, "canEnter");
        d->setIsOpen(flag(p, "isOpen"));
        d->quickAnim = flag(p, "quickAnim");
        // The door gets three addEnemy calls whatever the layout says. An unset pair is passed on
        // as "none" with a quantity of 0.
        for (const char* n : {"1", "2", "3"})
            d->addEnemy(text(p, std::string("enemyKind") + n, "none"),
                        int32_t(number(p, std::string("enemyQuantity") + n)));
        return nullptr;
    };
}

BasicObject* WorldComponents::actionMarker(const VorData& r, const VorCollection& p) {
    ActionMarker* m = ActionMarker::make(r.x, r.y);
    if (!m) return nullptr;
    alias(m, p);
    m->targetAlias = text(p, "targetAlias");
    m->delay = number(p, "delay");
    // ActionMarker::create sets the alpha to 1 inside make, so this has to come afterwards. A
    // marker with display off is invisible but still fires when called, because action does not
    // look at the alpha.
    m->setAlpha(flag(p, "display") ? 1 : 0);
    return nullptr;
}

// Kind and visibility go in through the factory, leaving only the alias to set. The pointer is not
// used here except by alias, which accepts null.
BasicObject* WorldComponents::tutorial(const VorData& r, const VorCollection& p) {
    Tutorial* t = Tutorial::make(text(p, "kind", ""), r.x, r.y, flag(p, "isVisible"));
    alias(t, p);
    return nullptr;
}

// One closure serves both ends of a wire. The body is handed back, unlike in most makers, so that
// joints can attach to it.
ComponentKind::Make WorldComponents::wire(uint32_t variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        WireConnection* w = WireConnection::make(variety, r.x, r.y, r.width, r.height, r.rotation);
        if (!w) return nullptr;
        alias(w, p);
        // WIRE_IN declares no targetAlias, so only the outgoing end reads one; the other end keeps
        // the target it was made with.
        if (variety == WireConnection::OUT) w->targetAlias = text(p, "targetAlias");
        return w;
    };
}

// The open state and the once flag are factory arguments, so they are fixed before the alias and
// target are written.
BasicObject* WorldComponents::doorDouble(const VorData& r, const VorCollection& p) {
    DoorDouble* d = DoorDouble::make(r.x, r.y, flag(p, "isOpen"), flag(p, "once"));
    if (!d) return nullptr;
    alias(d, p);
    d->targetAlias = text(p, "targetAlias");
    return nullptr;
}

// The starting state and both limits go to the factory unchecked: an empty state or a lower limit
// above the upper one is passed on as it stands.
BasicObject* WorldComponents::velevator(const VorData& r, const VorCollection& p) {
    Velevator* v = Velevator::make(r.x, r.y, text(p, "currentState", ""), number(p, "lowerLimit"),
                                   number(p, "upperLimit"));
    if (!v) return nullptr;
    alias(v, p);
    v->targetAlias = text(p, "targetAlias");
    return nullptr;
}

// Direction and limits belong to the factory call, while autoAction and actionDelay are plain
// fields written once the platform exists.
BasicObject* WorldComponents::vPulloutPlatform(const VorData& r, const VorCollection& p) {
    VPulloutPlatform* v = VPulloutPlatform::make(r.x, r.y, text(p, "currentDir", ""), number(p, "lowerLimit"),
                                                 number(p, "upperLimit"));
    if (!v) return nullptr;
    alias(v, p);
    v->targetAlias = text(p, "targetAlias");
    v->autoAction = flag(p, "autoAction");
    v->actionDelay = number(p, "actionDelay");
    return nullptr;
}

ComponentKind::Make WorldComponents::openingPlatform(const char* variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        // Only the sign of the record's scale counts: -0.4 gives -1, while 2.5 and 0 both give 1.
        // Stretching the component in the layout therefore mirrors the platform at most and does
        // not resize it.
        const double scaleX = r.scaleX < 0 ? -1 : 1;
        OpeningPlatform* o = OpeningPlatform::make(variety, r.x, r.y, text(p, "currentDir", ""), scaleX,
                                                   number(p, "lowerLimit"), number(p, "upperLimit"));
        if (!o) return nullptr;
        alias(o, p);
        o->targetAlias = text(p, "targetAlias");
        o->delay = number(p, "delay");
        o->autoAction = flag(p, "autoAction");
        o->actionDelay = number(p, "actionDelay");
        return nullptr;
    };
}

// The readsOnce choice should agree with the table of the row: true with BUTTON_ONCE, false with
// BUTTON, which has no once parameter.
ComponentKind::Make WorldComponents::button(const char* look, bool readsOnce) {
    return [look, readsOnce](const VorData& r, const VorCollection& p) -> BasicObject* {
        Button* b = Button::make(look, text(p, "currentState", ""), r.x, r.y);
        if (!b) return nullptr;
        alias(b, p);
        b->targetAlias = text(p, "targetAlias");
        // With readsOnce false the parameter is not even looked up and the field is written as
        // false, so a stray once in the layout has no effect.
        b->once = readsOnce && flag(p, "once");
        return nullptr;
    };
}

ComponentKind::Make WorldComponents::light(const char* variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        StaticLight* l = StaticLight::make(variety, r.x, r.y, text(p, "light", "off"), r.rotation);
        if (!l) return nullptr;
        alias(l, p);
        l->targetAlias = text(p, "targetAlias");
        // Mirroring is written straight to the scale after the light is made, whereas
        // openingPlatform passes its sign to the factory. Again only the sign is used.
        l->scale.x = r.scaleX < 0 ? -1 : 1;
        return nullptr;
    };
}

// Unlike a light, a fog takes its width and height from the record, and the record's scale is not
// read.
ComponentKind::Make WorldComponents::fog(const char* variety) {
    return [variety](const VorData& r, const VorCollection& p) -> BasicObject* {
        StaticFog* f = StaticFog::make(variety, r.x, r.y, r.width, r.height, text(p, "light", "off"), r.rotation);
        if (!f) return nullptr;
        alias(f, p);
        f->targetAlias = text(p, "targetAlias");
        return nullptr;
    };
}

// No parameters are read, so no alias is set here. The factory's result goes straight back to the
// caller, null included.
BasicObject* WorldComponents::bag(const VorData& r, const VorCollection&) {
    return Bag::make(r.x, r.y, r.rotation);
}

BasicObject* WorldComponents::locker(const VorData& r, const VorCollection& p) {
    Locker* l = Locker::make(r.x, r.y);
    if (!l) return nullptr;
    alias(l, p);
    l->targetAlias = text(p, "targetAlias");
    // Filled like a chest, without prices.
    l->setItems(items(p, false));
    return nullptr;
}

// A flasher has an alias to be called by but no target of its own, which is why FLASHER declares
// none.
BasicObject* WorldComponents::flasher(const VorData& r, const VorCollection& p) {
    Flasher* f = Flasher::make(flag(p, "activated"), r.x, r.y);
    if (!f) return nullptr;
    alias(f, p);
    f->delay = number(p, "delay");
    return nullptr;
}

// COLOR_KEY declares only the variety, so no alias is set; the key is returned so that joints can
// find it.
BasicObject* WorldComponents::colorKey(const VorData& r, const VorCollection& p) {
    // any colour but the three makes a yellow key
    return ThingColorKey::make(ThingColorKey::getKind(text(p, "variety", "yellow")), r.x, r.y, r.rotation, {0, 0});
}

// The variety text is translated to a kind by ShopData, with an empty text passed on when none is
// given. A null weapon passes through alias and is returned as null.
BasicObject* WorldComponents::someWeapon(const VorData& r, const VorCollection& p) {
    ThingWeapon* w = ThingWeapon::make(ShopData::stringToKind(text(p, "variety", "")), r.x, r.y, r.rotation, {0, 0});
    alias(w, p);
    return w;
}

// The four target fields are names read as text, each becoming "null" when left out; totalProgress
// is the only number and falls back to 0.
BasicObject* WorldComponents::workMarker(const VorData& r, const VorCollection& p) {
    WorkMarker* m = WorkMarker::make(r.x, r.y);
    if (!m) return nullptr;
    alias(m, p);
    m->targetTrigger = text(p, "targetTrigger");
    m->targetAlias = text(p, "targetAlias");
    m->totalProgress = number(p, "totalProgress");
    m->targetNPC = text(p, "targetNPC");
    m->targetWayPoint = text(p, "targetWayPoint");
    m->setAlpha(0); // shown only by its special ability
    return nullptr;
}

// Reads the same parameters as velevator, so HELEVATOR can be a copy of that table.
BasicObject* WorldComponents::helevator(const VorData& r, const VorCollection& p) {
    Helevator* h = Helevator::make(r.x, r.y, text(p, "currentState", ""), number(p, "lowerLimit"),
                                   number(p, "upperLimit"));
    if (!h) return nullptr;
    alias(h, p);
    h->targetAlias = text(p, "targetAlias");
    return nullptr;
}

// Two targets replace the usual targetAlias, one for each outcome, and either may stay at "null".
BasicObject* WorldComponents::buttonKey(const VorData& r, const VorCollection& p) {
    ButtonKey* k = ButtonKey::make(text(p, "variety", "yellow"), r.x, r.y);
    if (!k) return nullptr;
    alias(k, p);
    k->successAlias = text(p, "successAlias");
    k->failureAlias = text(p, "failureAlias");
    return nullptr;
}

// The fallback of 1 is spelled out because number would otherwise fall back to 0. The object is
// not kept, since nothing remains to be set on it.
BasicObject* WorldComponents::wallFan(const VorData& r, const VorCollection& p) {
    StaticObject::make(StaticObject::WALL_FAN_BIG, r.x, r.y, flag(p, "animationReverse"),
                       number(p, "animationSpeed", 1));
    return nullptr;
}
