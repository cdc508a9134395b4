#pragma once
// What the layout's world-object, container and mechanism components build when their cell is
// built (the rows of ComponentKinds name these): each makes its object through the class's
// factory from the stored record and then sets the fields its parameters give. A maker returns
// the body when its row has a joint rectangle (so that pending joints and actions find it).
#include "game/levels/ComponentKinds.h"

class WorldComponents {
public:
    WorldComponents() = delete;

    static BasicObject* chest(const VorData& record, const VorCollection& p);
    static BasicObject* shopTerminal(const VorData& record, const VorCollection& p);
    static BasicObject* shopStorage(const VorData& record, const VorCollection& p);
    static ComponentKind::Make backDoor(const char* look);
    static BasicObject* actionMarker(const VorData& record, const VorCollection& p);
    static BasicObject* tutorial(const VorData& record, const VorCollection& p);
    static ComponentKind::Make wire(uint32_t variety);
    static BasicObject* doorDouble(const VorData& record, const VorCollection& p);
    static BasicObject* velevator(const VorData& record, const VorCollection& p);
    static BasicObject* vPulloutPlatform(const VorData& record, const VorCollection& p);
    static ComponentKind::Make openingPlatform(const char* variety);
    static ComponentKind::Make button(const char* look, bool readsOnce);
    static ComponentKind::Make light(const char* variety);
    static ComponentKind::Make fog(const char* variety);
    static BasicObject* bag(const VorData& record, const VorCollection& p);
    static BasicObject* locker(const VorData& record, const VorCollection& p);
    static BasicObject* flasher(const VorData& record, const VorCollection& p);
    static BasicObject* colorKey(const VorData& record, const VorCollection& p);
    static BasicObject* someWeapon(const VorData& record, const VorCollection& p);
    static BasicObject* workMarker(const VorData& record, const VorCollection& p);
    static BasicObject* helevator(const VorData& record, const VorCollection& p);
    static BasicObject* buttonKey(const VorData& record, const VorCollection& p);
    static BasicObject* wallFan(const VorData& record, const VorCollection& p);

    // The parameters the rows declare.
    static const std::vector<ComponentParam> CHEST, SHOP_TERMINAL, SHOP_STORAGE, BACK_DOOR, ACTION_MARKER,
        TUTORIAL, WIRE_OUT, WIRE_IN, DOOR_DOUBLE, VELEVATOR, VPULLOUT, OPENING_PLATFORM, BUTTON, BUTTON_ONCE,
        LIGHT, FOG, WALL_FAN, LOCKER, FLASHER, COLOR_KEY, SOME_WEAPON, WORK_MARKER, HELEVATOR, BUTTON_KEY;
};
