#pragma once
// A physics model: the body and joint parts that an editor clip places as
// components (VorBox_com, VorCircle_com, VorRevoluteJoint_com,
// VorPrismaticJoint_com with their data-p-* parameters). Read once, then
// applied to shapes and joints, turned and mirrored as each caller asks.
#include "vorrel/VorPoint.h"
#include "vorrel/physics/VorModelPart.h"

#include <memory>
#include <string>
#include <vector>

namespace rt {
class ClipData;
}
class VorJoint;
class VorShape;

class VorModel {
public:
    // Reads the clip of that class from the art library; bad or missing clips are
    // logged and give an empty model.
    explicit VorModel(const std::string& clipClass = "");

    // Appends a part for every component child, in child order.
    void makeFromClip(const rt::ClipData& clip);
    // The first part with exactly that alias, or null.
    VorModelPart* getBody(const std::string& alias);
    VorModelPart* getJoint(const std::string& alias);
    // Fills the shape (a new one without one) from the body part, turned by
    // rotation degrees and, with a scale, mirrored by its x and y (1 or -1).
    std::shared_ptr<VorShape> applyToShape(const std::string& alias,
                                           std::shared_ptr<VorShape> shape = nullptr, double rotation = 0,
                                           const VorPoint* scale = nullptr);
    // Fills the joint from the joint part; its position is left to the caller
    // (the model's origin in the world), so position plus offset is the anchor.
    VorJoint* applyToJoint(const std::string& alias, double rotation, VorJoint& joint);
    std::unique_ptr<VorJoint> applyToJoint(const std::string& alias, double rotation = 0);
    void free();
    // "[VorModel (alias1, alias2)]" of the body parts.
    std::string toString() const;

    const std::vector<VorModelPart>& bodies() const { return _bodies; }
    const std::vector<VorModelPart>& joints() const { return _joints; }

private:
    std::vector<VorModelPart> _bodies;
    std::vector<VorModelPart> _joints;
};
