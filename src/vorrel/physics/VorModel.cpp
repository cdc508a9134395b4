/*
 * Turns the component children of a clip's first frame into two lists of parts and copies single
 * parts into shapes or joints on request. makeFromClip gives each fitting child a ParamReader,
 * which overwrites a part's defaults with the values it can parse, and then moves the part into
 * the body or the joint list. The applyTo methods look a part up by alias, write the requested
 * rotation into it and copy its fields out. That rotation stays in the part, so two callers using
 * one alias see each other's last turn.
 */
#include "vorrel/physics/VorModel.h"

#include "runtime/ArtLibrary.h"
#include "runtime/ClipData.h"
#include "vorrel/VorG.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// Reads the parameters of one component; what cannot be read is reported with
// the file and keeps the part's default.
class ParamReader {
public:
    ParamReader(const rt::ClipData& clip, const rt::ClipChild& child) : _clip(clip), _child(child) {}

    void text(const char* name, std::string& out) const {
        if (auto v = _child.param(name)) out = *v;
    }
    // Parses into a local first, so out changes only after the whole text has passed. A missing
    // parameter is silent, while a present but unusable one is logged through bad().
    void number(const char* name, double& out) const {
        auto v = _child.param(name);
        if (!v) return;
        const char* s = v->c_str();
        char* end = nullptr;
        errno = 0;
        double d = std::strtod(s, &end);
        // strtod skips leading blanks itself; trailing ones are skipped here, so " 12 " passes
        // while "12px" stops at the p and is refused.
        while (end && (*end == ' ' || *end == '\t'))
            ++end;
        // end == s means no digits at all, which covers the empty text. ERANGE catches values such
        // as 1e999, and isfinite catches "inf" and "nan", which strtod accepts as numbers.
        if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(d)) {
            bad(name, *v, "a number");
            return;
        }
        out = d;
    }
    // Empty text counts as false here, whereas number() reports it and keeps the default.
    void flag(const char* name, bool& out) const {
        auto v = _child.param(name);
        if (!v) return;
        if (*v == "true" || *v == "1")
            out = true;
        else if (*v == "false" || *v == "0" || v->empty())
            out = false;
        else
            bad(name, *v, "true or false");
    }
    // Comma-separated names, nothing trimmed; none for the empty text.
    void names(const char* name, std::optional<std::vector<std::string>>& out) const {
        auto v = _child.param(name);
        if (!v || v->empty()) {
            out.reset();
            return;
        }
        std::vector<std::string> list;
        size_t start = 0;
        while (true) {
            size_t comma = v->find(',', start);
            // An empty name between or after commas is kept: "a,,b" gives "a", "" and "b", and
            // "a," gives "a" and "".
            list.push_back(v->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        out = std::move(list);
    }

private:
    void bad(const char* name, const std::string& value, const char* wanted) const {
        VorG::log("VorModel - " + _clip.file + ": " + _child.kind + " \"" +
                      _child.param("alias").value_or("") + "\": data-p-" + name + " \"" + value +
                      "\" is not " + wanted + "; the default is kept.",
                  rt::LogKind::ERROR);
    }
    // Held by reference: the reader is made per child inside the loop of makeFromClip and must not
    // outlive the clip.
    const rt::ClipData& _clip;
    const rt::ClipChild& _child;
};

// The result points into the list itself, so it is valid only until the list grows or is cleared.
template <class List> VorModelPart* findPart(List& list, const std::string& alias) {
    auto it = std::find_if(list.begin(), list.end(), [&](const VorModelPart& p) { return p.alias == alias; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

// An empty name skips the library and leaves a model that makeFromClip can fill later. The catch
// keeps a failed load from leaving the constructor as an exception.
VorModel::VorModel(const std::string& clipClass) {
    if (clipClass.empty()) return;
    try {
        makeFromClip(*rt::ArtLibrary::load(clipClass));
    } catch (const std::exception& e) {
        VorG::log(std::string("VorModel - The model clip ") + clipClass + " cannot be read: " + e.what(),
                  rt::LogKind::ERROR);
    }
}

void VorModel::makeFromClip(const rt::ClipData& clip) {
    for (const rt::ClipChild& child : clip.childrenOfFrame(1)) {
        const bool box = child.kind == "VorBox_com";
        const bool circle = child.kind == "VorCircle_com";
        const bool revolute = child.kind == "VorRevoluteJoint_com";
        const bool prismatic = child.kind == "VorPrismaticJoint_com";
        if (!box && !circle && !revolute && !prismatic) continue;

        ParamReader read(clip, child);
        VorModelPart part;
        read.text("alias", part.alias);
        // Placed through the setters because they also compute the turned position that x() and
        // y() return; writing _x alone would leave x() at its old value.
        part.setX(child.x);
        part.setY(child.y);
        // The reader gives the size with the rotation taken out already.
        part.angle = child.rotation;
        if (box || circle) {
            bool oriented = false;
            if (box) read.flag("orientedBox", oriented);
            part.kind = circle ? VorShape::CIRCLE : oriented ? VorShape::ORIENTED_BOX : VorShape::BOX;
            read.number("density", part.density);
            read.number("friction", part.friction);
            read.number("restitution", part.restitution);
            read.flag("isSensor", part.isSensor);
            part.width = child.width;
            part.height = child.height;
            read.names("collisionType", part.collisionType);
            read.names("collidesWith", part.collidesWithTypes);
            _bodies.push_back(std::move(part));
        } else {
            part.kind = revolute ? VorJoint::REVOLUTE : VorJoint::PRISMATIC;
            read.flag("enableMotor", part.enableMotor);
            read.number("motorSpeed", part.motorSpeed);
            // Only the limit that fits the joint kind is read; the other keeps its default of 0.
            if (revolute)
                read.number("maxMotorTorque", part.maxMotorTorque);
            else
                read.number("maxMotorForce", part.maxMotorForce);
            read.flag("enableLimit", part.enableLimit);
            read.number("lowerLimit", part.lowerLimit);
            read.number("upperLimit", part.upperLimit);
            _joints.push_back(std::move(part));
        }
    }
}

VorModelPart* VorModel::getBody(const std::string& alias) {
    return findPart(_bodies, alias);
}

VorModelPart* VorModel::getJoint(const std::string& alias) {
    return findPart(_joints, alias);
}

// Rotation and scale are stored in the part, not just used for this call. A null scale therefore
// leaves the mirror factors of an earlier call in force. An unknown alias returns null and leaves
// a passed shape untouched.
std::shared_ptr<VorShape> VorModel::applyToShape(const std::string& alias, std::shared_ptr<VorShape> shape,
                                                 double rotation, const VorPoint* scale) {
    VorModelPart* part = getBody(alias);
    if (!part) {
        VorG::log("VorModel::applyToShape() - Can not find model part with alias name \"" + alias + "\".",
                  rt::LogKind::ERROR);
        return nullptr;
    }
    if (scale) {
        // Stored as whole numbers, cut toward zero: -1 stays -1, while 0.5 becomes 0.
        part->scaleX = int(scale->x);
        part->scaleY = int(scale->y);
    }
    // Must come before the offset is read below, since x() and y() derive from it. A part placed
    // at (10, 0) and turned by 180 reads (-10, 0), and with scaleX -1 it reads (10, 0) again.
    part->setRotation(rotation);
    if (!shape) shape = std::make_shared<VorShape>();
    shape->setKind(part->kind);
    shape->setDensity(part->density);
    shape->setFriction(part->friction);
    shape->setRestitution(part->restitution);
    shape->setIsSensor(part->isSensor);
    shape->setWidth(part->width);
    shape->setHeight(part->height);
    shape->setAngle(part->angle);
    // Half the longer side, set for boxes too: a 40 by 30 part gets radius 20.
    shape->setRadius(std::max(part->width, part->height) / 2);
    shape->offset().setPoint(part->x(), part->y());
    return shape;
}

VorJoint* VorModel::applyToJoint(const std::string& alias, double rotation, VorJoint& joint) {
    VorModelPart* part = getJoint(alias);
    if (!part) {
        VorG::log("VorModel::applyToJoint() - Can not find joint part with alias name \"" + alias + "\".",
                  rt::LogKind::ERROR);
        return nullptr;
    }
    part->setRotation(rotation);
    joint.setKind(part->kind);
    joint.setEnableMotor(part->enableMotor);
    joint.setMotorSpeed(part->motorSpeed);
    joint.setMaxMotorTorque(part->maxMotorTorque);
    joint.setMaxMotorForce(part->maxMotorForce);
    joint.setEnableLimit(part->enableLimit);
    joint.setLowerLimit(part->lowerLimit);
    joint.setUpperLimit(part->upperLimit);
    // The placed angle and the model's turn add up: a part placed at 30 degrees in a model turned
    // by 60 gives 90.
    joint.setRotation(part->angle + rotation);
    joint.offset.setPoint(part->x(), part->y());
    return &joint;
}

// The new joint is discarded when the alias is unknown, so the caller gets null and not a joint
// with default values.
std::unique_ptr<VorJoint> VorModel::applyToJoint(const std::string& alias, double rotation) {
    auto joint = std::make_unique<VorJoint>();
    if (!applyToJoint(alias, rotation, *joint)) return nullptr;
    return joint;
}

// Pointers obtained from getBody or getJoint dangle after this.
void VorModel::free() {
    _bodies.clear();
    _joints.clear();
}

std::string VorModel::toString() const {
    std::string s = "[VorModel (";
    for (size_t i = 0; i < _bodies.size(); ++i) {
        if (i) s += ", ";
        s += _bodies[i].alias;
    }
    return s + ")]";
}
