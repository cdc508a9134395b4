#pragma once
// The one table of the editor component kinds a layout may place (docs/layout-format.md):
// per kind its name ("Zombie_com"), how it is built (at the scan, stored in its cell and
// built with it, or entered as a pending joint or action), the kind tag of its stored
// record, its parameters with their types and defaults, and the function that makes it.
//
// Adding a kind is one row in ComponentKinds.cpp (kept in the vocabulary's order); a row
// without a maker is recognised (the child is consumed, the layout checker counts it) and
// logged once per load as not built yet.
#include "vorrel/VorPoint.h"
#include "vorrel/utils/VorCollection.h"
#include "vorrel/utils/VorValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
struct ClipChild;
}

class BasicObject;
class LevelBase;
class VorData;

// A parameter of a kind: its name (data-p-NAME), type and the value an instance that leaves
// it out reads (none: unset).
// The property under which a stored record names the component that filed it.
inline constexpr const char* COMPONENT_KEY = "@component";

struct ComponentParam {
    enum Type { TEXT, FLAG, INT, REAL };
    const char* name;
    Type type = TEXT;
    VorValue fallback = {};
    // A horizontal level position: the section offset is added to it (patrol limits).
    bool shifted = false;
};

// One placed instance as the makers read it: the position with the section offset added.
class ComponentInstance {
public:
    ComponentInstance(const rt::ClipChild& child, const VorPoint& offset,
                      const std::vector<ComponentParam>& params);

    const rt::ClipChild& child;
    VorPoint offset;
    double x = 0, y = 0;          // centre, level pixels
    double width = 0, height = 0; // displayed size with the rotation taken off
    double rotation = 0;          // degrees clockwise
    double scaleX = 1;            // negative when mirrored

    // The parameter converted to its declared type (a shifted one with the offset added);
    // unset or of the wrong type (logged) it reads as its fallback.
    VorValue value(const std::string& name) const;
    std::string text(const std::string& name) const { return value(name).text(); }
    bool flag(const std::string& name) const { return value(name).boolean(); }
    double number(const std::string& name) const { return value(name).number(); }
    // Every declared parameter that reads as something, by name (the stored properties).
    std::shared_ptr<VorCollection> properties() const;

private:
    const std::vector<ComponentParam>& _params;
};

struct ComponentKind {
    enum Way { SCAN, STORED, PENDING };
    // Builds a scan or pending kind from its instance (registering it, or adding the pending
    // entry to the level).
    using Scan = std::function<void(LevelBase& level, const ComponentInstance& c)>;
    // Builds a stored record when its cell is built; returns the body for its joint
    // rectangle (or none). The properties are the record's userData.
    using Make = std::function<BasicObject*(const VorData& record, const VorCollection& properties)>;

    int32_t number;   // place in the vocabulary (test order)
    const char* name; // "Zombie_com"
    Way way;
    uint32_t kind = 0;                  // Kind tag of the stored record
    std::vector<ComponentParam> params; // in the order they are set
    bool jointRect = false;             // stored with a joint rectangle
    Scan scan = nullptr;                // SCAN, PENDING
    Make make = nullptr;                // STORED
};

class ComponentKinds {
public:
    ComponentKinds() = delete;

    // Every kind, in test order.
    static const std::vector<ComponentKind>& all();
    // The kind of a data-kind name, or none.
    static const ComponentKind* find(const std::string& name);
    // The row that filed a stored record (its properties name it under COMPONENT_KEY), or none
    // for a named body.
    static const ComponentKind* ofRecord(const VorCollection* properties);
    // The maker of the named body records (Kind WOOD, ROCK, BRIDGE, CORPSE, GROUND,
    // SPACE_SHIP_DOOR), or none.
    static ComponentKind::Make bodyMaker(uint32_t kindTag);
    // A child's rotation and horizontal scale as the layout means them: a child mirrored by its
    // transform (matrix(-1 0 0 1 ..): a negative determinant, which the clip reader gives as a
    // turn of 180 degrees with a negative scaleY) reads as scaleX negative with the rotation of
    // the matrix without the mirror.
    static void placement(const rt::ClipChild& child, double& rotation, double& scaleX);
};
