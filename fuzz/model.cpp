// Physics models read from model clips: any clip that reads gives parts that apply to shapes
// and joints, turned and mirrored.
#include "FuzzSupport.h"

#include "runtime/ClipData.h"
#include "runtime/ClipError.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    std::shared_ptr<rt::ClipData> clip;
    try {
        clip = rt::ClipData::parse(fuzz::text(data, size), "fuzz.svg", "Fuzz_mc");
    } catch (const rt::ClipError&) {
        return 0;
    }
    VorModel model;
    model.makeFromClip(*clip);
    const VorPoint mirrored(-1, 1);
    for (const VorModelPart& p : model.bodies()) {
        model.applyToShape(p.alias, nullptr, 30);
        model.applyToShape(p.alias, nullptr, -90, &mirrored);
    }
    for (const VorModelPart& p : model.joints()) {
        VorJoint joint;
        model.applyToJoint(p.alias, 45, joint);
    }
    (void)model.toString();
    return 0;
}
