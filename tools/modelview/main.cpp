// modelview: draws a physics model's bodies and joints, as the model reader reads them, over
// the art they belong to, so that a model can be judged against its pictures.
//
//   modelview [--assets DIR] [--scale N] [--out model.png] Model_mc [--art Clip_mc[:FRAME][@X,Y] ...]
//
// Body models are drawn over their standing figure, vehicles over their hull and wheels, ragdoll
// and debris models over their Parts sheet laid out piece by piece (each piece's frame centred
// on its part). --art adds or replaces the art: a clip's frame with its registration point at
// (X, Y) of the model. Boxes are blue (sensors yellow), circles green, revolute joints red and
// prismatic joints purple; the model's origin is a white cross.
#include "runtime/ArtLibrary.h"
#include "runtime/Bitmap.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"
#include "vorrel/VorAnimation.h"
#include "vorrel/physics/VorJoint.h"
#include "vorrel/physics/VorModel.h"
#include "vorrel/physics/VorShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One clip frame to draw under the shapes. The defaults let a table entry give just the clip name,
// meaning frame 1 at the model's origin; the player's head is the exception, with y -10.4 to lift
// it above the origin.
struct Art {
    std::string clip;
    int frame = 1;
    double x = 0, y = 0;
};

// Pictures of the models people look at most; every other model takes --art.
const std::map<std::string, std::vector<Art>> FIGURES = {
    {"PlayerBody_mc",
     {{"PlayerLegsStandGreen_mc"}, {"PlayerBodyStandGreen_mc"}, {"PlayerHeadGreen_mc", 1, 0, -10.4}}},
    {"ZombieBody_mc", {{"ZombieArmorBlueStand_mc"}}},
    {"ZombieBombBody_mc", {{"ZombieBombBlueStand_mc"}}},
    {"HulkBody_mc", {{"HulkGreenStand_mc"}}},
    {"SkeletonBody_mc", {{"SkeletonHelmetStand_mc"}}},
    {"SpiderBody_mc", {{"SpiderRedStand_mc"}}},
    {"SpiderMiniBody_mc", {{"SpiderMiniRedStand_mc"}}},
    {"RobotBody_mc", {{"RobotSpadeStand_mc"}}},
    {"ProfessorBody_mc", {{"ProfessorEvilStand_mc"}}},
    {"MutantBody_mc", {{"MutantYellowStand_mc"}}},
    {"FinaBody_mc", {{"FinaArmStand_mc"}}},
    {"DriverBody_mc", {{"DriverStand_mc"}}},
    {"WolfBossBody_mc", {{"WolfBossStand_mc"}}},
    {"RobobotBossBody_mc", {{"RobobotStand_mc"}}},
    {"SpiderBossBody_mc", {{"SpiderBossIdle_mc"}}},
    {"BarnacleBody_mc", {{"BarnacleIdle_mc"}}},
    {"CarBody_mc", {{"CarBack_mc"}, {"CarFront_mc"}}},
    {"TruckBody_mc", {{"TruckBack_mc", 2}, {"TruckFront_mc"}}},
    {"TrolleyBody_mc", {{"TrolleyBack_mc"}, {"TrolleyFront_mc"}}},
    {"DrillingRigBody_mc", {{"DrillingRigBack_mc"}, {"DrillingRigFront_mc"}}},
    {"CartBody_mc", {{"Cart_mc"}}},
    {"TrailerBody_mc", {{"TrailerFront_mc"}}},
    {"TimeMachineBody_mc", {{"TimeMachineCargo_mc"}}},
    {"HelevatorBody_mc", {{"Helevator_mc"}}},
    {"ShopStorageBody_mc", {{"ShopStorage_mc"}}},
    {"VPulloutPlatformBody_mc", {{"VPulloutPlatform_mc"}}},
    {"OpeningPlatformSmallBody_mc", {{"OpeningPlatformSmall_mc"}}},
    {"OpeningPlatformBigBody_mc", {{"OpeningPlatformBig_mc"}}},
};

// Wheels drawn at their parts: model, wheel clip, the body aliases that are wheels.
const std::map<std::string, std::pair<std::string, std::vector<std::string>>> WHEELS = {
    {"CarBody_mc", {"CarWheel_mc", {"wheelBack", "wheelFront"}}},
    {"TrailerBody_mc", {"TrailerWheel_mc", {"wheelBack", "wheelFront"}}},
    {"CartBody_mc", {"CartWheel_mc", {"wheelBack", "wheelFront"}}},
    {"HelevatorBody_mc", {"HelevatorWheel_mc", {"wheel"}}},
};

// Ragdoll and debris models: their sheet and which frame each piece shows.
struct Sheet {
    std::string clip;
    // Part alias to frame number, counted from 1. Two parts may share a frame, as the car's wheels
    // both use 6. The map is walked in alphabetical order of alias, so that order, not the order
    // written below, decides which piece is drawn over which.
    std::map<std::string, int> frames;
};
// The aliases must match those in the model letter for letter, "sheild" included, because a piece
// whose alias finds no body is left out of the picture.
const std::map<std::string, Sheet> SHEETS = {
    {"PlayerRagdoll_mc",
     {"PlayerParts_mc",
      {{"head", 1},
       {"body", 4},
       {"leftHand", 8},
       {"rightHand", 9},
       {"leftLeg", 12},
       {"rightLeg", 16},
       {"backpack", 20}}}},
    {"ZombieRagdoll_mc",
     {"ZombieParts_mc",
      {{"body", 1},
       {"head", 4},
       {"rightLeg", 7},
       {"leftLeg", 10},
       {"leftHand", 13},
       {"rightHand", 16},
       {"helmet", 19}}}},
    {"ZombieBombRagdoll_mc",
     {"ZombieBombParts_mc",
      {{"body", 1}, {"rightLeg", 4}, {"leftLeg", 7}, {"rightHand", 10}, {"leftHand", 13}}}},
    {"HulkRagdoll_mc",
     {"HulkParts_mc",
      {{"body", 1},
       {"head", 2},
       {"rightLeg", 3},
       {"leftLeg", 4},
       {"leftHand", 5},
       {"leftBrush", 6},
       {"rightHand", 7},
       {"rightBrush", 8}}}},
    {"SkeletonRagdoll_mc",
     {"SkeletonParts_mc",
      {{"head", 1},
       {"body", 2},
       {"rightLeg", 3},
       {"leftLeg", 4},
       {"leftHand", 5},
       {"rightHand", 6},
       {"helmet", 7},
       {"sheild", 8},
       {"weapon", 9}}}},
    {"SpiderRagdoll_mc",
     {"SpiderParts_mc",
      {{"frontLeg", 1},
       {"backLeg", 2},
       {"body", 3},
       {"frontHand", 6},
       {"frontLegBg", 7},
       {"backLegBg", 8},
       {"backHand", 9},
       {"gun", 10}}}},
    {"MutantRagdoll_mc",
     {"MutantParts_mc",
      {{"head", 1},
       {"body", 3},
       {"backpack", 5},
       {"leftHand", 6},
       {"rightHand", 8},
       {"leftLeg", 10},
       {"rightLeg", 12},
       {"weapon", 14}}}},
    {"BarnacleRagdoll_mc",
     {"BarnacleParts_mc",
      {{"body", 1},
       {"leftPipe", 2},
       {"rightPipe", 3},
       {"leftPin1", 4},
       {"leftPin2", 5},
       {"rightPin2", 6},
       {"rightPin1", 7}}}},
    {"RobotRagdoll_mc",
     {"RobotParts_mc",
      {{"body", 1},
       {"head", 4},
       {"rightLeg", 7},
       {"leftLeg", 10},
       {"rightHand", 13},
       {"leftHand", 16},
       {"robotWeapon", 19}}}},
    {"ProfessorRagdoll_mc",
     {"ProfessorParts_mc",
      {{"head", 1},
       {"body", 2},
       {"rightLeg", 3},
       {"leftLeg", 4},
       {"rightHand", 5},
       {"leftHand", 6},
       {"weapon", 7}}}},
    {"BiobotRagdoll_mc",
     {"BiobotParts_mc",
      {{"head", 1},
       {"body", 2},
       {"leftHand", 3},
       {"rightHand", 4},
       {"leftLeg", 5},
       {"rightLeg", 6},
       {"weapon", 7}}}},
    {"FinaRagdoll_mc",
     {"FinaArmParts_mc",
      {{"head", 1},
       {"hair1", 2},
       {"hair2", 3},
       {"hair3", 4},
       {"hair4", 5},
       {"body", 6},
       {"rightHand", 7},
       {"leftHand", 8},
       {"rightLeg", 9},
       {"leftLeg", 10},
       {"weapon", 11}}}},
    {"WolfBossRagdoll_mc",
     {"WolfBossParts_mc",
      {{"body", 1},
       {"head", 2},
       {"rightLeg", 3},
       {"leftLeg", 4},
       {"leftHand1", 5},
       {"leftHand2", 6},
       {"rightHand", 7}}}},
    {"SpiderBossRagdoll_mc",
     {"SpiderBossParts_mc",
      {{"head", 1},
       {"body", 2},
       {"leftLeg1", 3},
       {"leftLeg2", 4},
       {"leftLeg3", 5},
       {"rightLeg1", 6},
       {"rightLeg2", 7},
       {"rightLeg3", 8},
       {"leftHand", 9},
       {"rightHand", 10}}}},
    {"RobobotBossRagdoll_mc",
     {"RobobotParts_mc",
      {{"head", 1},
       {"body", 2},
       {"bottom", 3},
       {"leftLeg", 4},
       {"leftFoot", 5},
       {"rightLeg", 6},
       {"rightFoot", 7},
       {"leftHand", 8},
       {"leftBrush", 9},
       {"rightHand", 10},
       {"rightBrush", 11}}}},
    {"CarRagdoll_mc",
     {"CarParts_mc",
      {{"bodyBack", 1},
       {"bodyFront", 2},
       {"capotFront", 3},
       {"capotBack", 4},
       {"weapon", 5},
       {"wheelBack", 6},
       {"wheelFront", 6}}}},
    {"TrolleyRagdoll_mc",
     {"TrolleyParts_mc",
      {{"bodyBack", 1}, {"bodyFront", 2}, {"fuelTank", 3}, {"wheelBack", 4}, {"wheelFront", 4}}}},
    {"CartRagdoll_mc",
     {"CartParts_mc", {{"backPart", 1}, {"frontPart", 2}, {"wheelBack", 3}, {"wheelFront", 3}}}},
    {"TrailerRagdoll_mc",
     {"TrailerParts_mc", {{"backPart", 1}, {"frontPart", 2}, {"wheelBack", 3}, {"wheelFront", 3}}}},
    {"VelevatorRagdoll_mc", {"VelevatorParts_mc", {{"body", 1}, {"control", 2}, {"gear1", 3}, {"gear2", 4}}}},
    {"TimeMachineRagdoll_mc",
     {"TimeMachineParts_mc", {{"bottom", 1}, {"left", 2}, {"topLeft", 3}, {"top", 4}, {"door", 5}}}},
    {"BoxBigRagdoll_mc",
     {"BoxBigParts_mc", {{"top", 1}, {"right", 2}, {"bottom", 3}, {"left", 4}, {"center", 5}}}},
    {"BarrelRagdoll_mc", {"BarrelParts_mc", {{"top", 1}, {"bottom", 2}}}},
    {"WoodRagdoll_mc", {"WoodParts_mc", {{"part1", 1}, {"part2", 2}}}},
};

// Premultiplied source-over.
void blend(rt::Bitmap& dst, int x, int y, rt::Pixel s) {
    uint32_t a = s >> 24;
    // A fully transparent pixel leaves the canvas as it is.
    if (a == 0) return;
    rt::Pixel d = dst.getPixel(x, y);
    // Mixes one channel and returns it shifted back into its place, so the four results can be
    // joined with |. For 0x80400000 over opaque white, a is 128: red becomes 64 + 255 * 127 / 255
    // = 191, green 127 and alpha 255. The limit of 255 keeps a channel from spilling into its
    // neighbour when a colour is larger than its alpha allows.
    auto ch = [&](int sh) {
        uint32_t sc = (s >> sh) & 0xFF, dc = (d >> sh) & 0xFF;
        return std::min<uint32_t>(255, sc + dc * (255 - a) / 255) << sh;
    };
    dst.setPixel(x, y, ch(24) | ch(16) | ch(8) | ch(0));
}

// The picture being drawn. Its methods take model coordinates and turn them into pixels as ox + x
// * k and oy + y * k, so callers do not deal with scale or margin.
struct Canvas {
    rt::Bitmap bmp;
    double ox, oy; // canvas pixel of the model's origin
    int k;         // scale
    void plot(double x, double y, rt::Pixel c) {
        // floor rounds toward the same side for negative values too: -0.5 gives -1, where a plain
        // cast would give 0 and make that pixel column twice as wide.
        int px = int(std::floor(ox + x * k)), py = int(std::floor(oy + y * k));
        bmp.setPixel(px, py, c);
    }
    void line(double x0, double y0, double x1, double y1, rt::Pixel c) {
        double len = std::hypot(x1 - x0, y1 - y0) * k;
        // Two samples per pixel of length leave no gaps: 10 model units at scale 4 are 40 pixels,
        // so n is 80. The minimum of 1 avoids dividing by zero when both ends are the same point.
        int n = std::max(1, int(len * 2));
        for (int i = 0; i <= n; ++i) {
            double t = double(i) / n;
            plot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c);
        }
    }
    // A frame with its registration point at model point (x, y).
    void art(const std::string& clipName, int frame, double x, double y) {
        auto clip = rt::ArtLibrary::tryLoad(clipName);
        // A clip that cannot be loaded is passed over, and the shapes are still drawn.
        if (!clip) return;
        // r.x and r.y tell where the frame's top left corner lies relative to the registration
        // point, which is why they are added to x and y below.
        rt::IntRect r = VorAnimation::renderRect(*clip);
        rt::Bitmap f = rt::ClipRenderer::renderFrame(*clip, frame, r);
        // The frame is rendered at its own size and enlarged here, with px / k picking the source
        // pixel: at scale 4 the columns 0 to 3 all read source column 0. Each art pixel thus stays
        // a sharp block of k by k. The corner is floored once, before px is added, so the blocks
        // join without gaps.
        for (int py = 0; py < f.height() * k; ++py)
            for (int px = 0; px < f.width() * k; ++px)
                blend(bmp, int(std::floor(ox + (x + r.x) * k)) + px, int(std::floor(oy + (y + r.y) * k)) + py,
                      f.getPixel(px / k, py / k));
    }
};

// Returns 2 for main to pass on, which sets a usage message apart from the 1 given when a model is
// empty or the picture cannot be written.
int usage() {
    std::fprintf(stderr, "usage: modelview [--assets DIR] [--scale N] [--out model.png] Model_mc "
                         "[--art Clip_mc[:FRAME][@X,Y] ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string assets = HALDRUN2_SOURCE_ASSETS, out, name;
    int k = 4;
    std::vector<Art> extra;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the flag's value and moves i past it, so the loop does not read it as a model
        // name. A flag at the end of the line gets an empty string; for --scale that reads as 0
        // and is clamped to 1.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--assets")
            assets = next();
        else if (a == "--scale")
            k = std::clamp(std::atoi(next().c_str()), 1, 16);
        else if (a == "--out")
            out = next();
        else if (a == "--art") {
            std::string s = next();
            Art art;
            // find returns npos, the largest value, for a missing mark, so the smaller of the two
            // positions ends the clip name in all forms. In CarBack_mc:2@10,-5 the colon is at 10
            // and the @ at 12: the name is the first 10 characters, atoi stops at the @ with frame
            // 2, and the point is (10, -5).
            size_t at = s.find('@'), colon = s.find(':');
            art.clip = s.substr(0, std::min(at, colon));
            if (colon != std::string::npos) art.frame = std::atoi(s.c_str() + colon + 1);
            // Coordinates that are not read keep their zeros, so @10 alone means (10, 0).
            if (at != std::string::npos) std::sscanf(s.c_str() + at + 1, "%lf,%lf", &art.x, &art.y);
            extra.push_back(art);
        } else if (a == "-h" || a == "--help")
            return usage();
        else
            name = a;
    }
    if (name.empty()) return usage();
    // Has to come before the model is read and the clips are loaded.
    rt::setAssetsDir(assets);
    VorModel model(name);
    if (model.bodies().empty() && model.joints().empty()) {
        std::fprintf(stderr, "modelview: %s holds no model parts\n", name.c_str());
        return 1;
    }

    // The extent of the parts and the art, in model coordinates.
    double x0 = -10, y0 = -10, x1 = 10, y1 = 10;
    auto grow = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const auto& p : model.bodies()) {
        // Half the diagonal reaches the corners at any angle, so a turned box fits without working
        // out its corners: 30 x 40 gives 25 on each side of the centre. It also covers a circle,
        // whose radius is half the larger side.
        double r = std::hypot(p.width, p.height) / 2;
        grow(p.x() - r, p.y() - r);
        grow(p.x() + r, p.y() + r);
    }
    // A single --art switches off the built-in figure, wheels and sheet together, because the
    // tables are consulted only when this list is empty.
    std::vector<Art> arts = extra;
    if (arts.empty()) {
        if (auto it = FIGURES.find(name); it != FIGURES.end()) arts = it->second;
        // Wheels are added after the hull and so are drawn over it. Their places come from the
        // model's own bodies, and an alias the model lacks is skipped.
        if (auto it = WHEELS.find(name); it != WHEELS.end())
            for (const auto& alias : it->second.second)
                if (const VorModelPart* p = model.getBody(alias))
                    arts.push_back({it->second.first, 1, p->x(), p->y()});
        if (auto it = SHEETS.find(name); it != SHEETS.end())
            for (const auto& [alias, frame] : it->second.frames)
                if (const VorModelPart* p = model.getBody(alias))
                    arts.push_back({it->second.clip, frame, p->x(), p->y()});
    }
    // The art counts toward the extent as well, since a figure can reach beyond its bodies. The
    // corners are measured from the registration point, just as Canvas::art places them.
    for (const auto& a : arts)
        if (auto clip = rt::ArtLibrary::tryLoad(a.clip)) {
            rt::IntRect r = VorAnimation::renderRect(*clip);
            grow(a.x + r.x, a.y + r.y);
            grow(a.x + r.x + r.width, a.y + r.y + r.height);
        }
    const int margin = 8;
    // The margin is in pixels and does not grow with the scale. With an extent of -10 to 10 at
    // scale 4 the width is 80 + 16 = 96 and ox is 8 + 40 = 48, so model x -10 falls on pixel 8 and
    // x 10 on pixel 88.
    Canvas c{rt::Bitmap(int((x1 - x0) * k) + 2 * margin, int((y1 - y0) * k) + 2 * margin), margin - x0 * k,
             margin - y0 * k, k};
    // A checkerboard of 8 pixel squares shows where the art is transparent. Its pixels are opaque,
    // so the finished picture has no holes.
    for (int y = 0; y < c.bmp.height(); ++y)
        for (int x = 0; x < c.bmp.width(); ++x)
            c.bmp.setPixel(x, y, ((x / 8 + y / 8) % 2) ? 0xFF3A3F46 : 0xFF30343A);
    // The art is drawn first and in list order, so later entries cover earlier ones and the
    // outlines that follow stay visible on top.
    for (const auto& a : arts)
        c.art(a.clip, a.frame, a.x, a.y);

    for (const auto& p : model.bodies()) {
        // Sensor is tested before shape, so a round sensor is yellow and not green.
        rt::Pixel col = p.isSensor ? 0xFFFFC23F : p.kind == VorShape::CIRCLE ? 0xFF4AE07A : 0xFF3FA7FF;
        if (p.kind == VorShape::CIRCLE) {
            double r = std::max(p.width, p.height) / 2;
            // Sixty-four chords of pi / 32 each make the full turn of 2 pi, and the last one ends
            // where the first began.
            for (int i = 0; i < 64; ++i) {
                double a0 = i * M_PI / 32, a1 = (i + 1) * M_PI / 32;
                c.line(p.x() + r * std::cos(a0), p.y() + r * std::sin(a0), p.x() + r * std::cos(a1),
                       p.y() + r * std::sin(a1), col);
            }
            // A spoke from the centre to the right marks the middle of the circle; it does not
            // follow the part's angle.
            c.line(p.x(), p.y(), p.x() + r, p.y(), col);
        } else {
            // A plain box is drawn unturned, as the game makes it.
            double a = p.kind == VorShape::ORIENTED_BOX ? p.angle * M_PI / 180 : 0;
            double hw = p.width / 2, hh = p.height / 2;
            // The corners run round the box from top left to top right, bottom right and bottom
            // left. Joining each to the next, with j wrapping from 3 to 0, gives the four sides
            // without a diagonal.
            double cx[4] = {-hw, hw, hw, -hw}, cy[4] = {-hh, -hh, hh, hh};
            for (int i = 0; i < 4; ++i) {
                int j = (i + 1) % 4;
                // Turns a corner about the part's centre. As y points down, a positive angle turns
                // clockwise on the screen: with hw 10, hh 5 and 90 degrees the corner (-10, -5)
                // moves to (5, -10).
                auto tx = [&](int n) { return p.x() + cx[n] * std::cos(a) - cy[n] * std::sin(a); };
                auto ty = [&](int n) { return p.y() + cx[n] * std::sin(a) + cy[n] * std::cos(a); };
                c.line(tx(i), ty(i), tx(j), ty(j), col);
            }
        }
        // The angle is printed as read, so a plain box can be listed with an angle that its
        // outline does not show.
        std::printf("body  %-14s %-6s at (%7.1f, %7.1f) %5.1f x %5.1f angle %5.1f%s\n", p.alias.c_str(),
                    p.kind == VorShape::CIRCLE         ? "circle"
                    : p.kind == VorShape::ORIENTED_BOX ? "obox"
                                                       : "box",
                    p.x(), p.y(), p.width, p.height, p.angle, p.isSensor ? " sensor" : "");
    }
    for (const auto& j : model.joints()) {
        rt::Pixel col = j.kind == VorJoint::PRISMATIC ? 0xFFB04AFF : 0xFFFF4A6A;
        double s = 3.0;
        // The cross is measured in model units, 3 each way, so it grows with the scale: 24 pixels
        // wide at scale 4.
        c.line(j.x() - s, j.y() - s, j.x() + s, j.y() + s, col);
        c.line(j.x() - s, j.y() + s, j.x() + s, j.y() - s, col);
        if (j.kind == VorJoint::PRISMATIC) { // the sliding axis
            // The 90 degrees make angle 0 a vertical axis: the cosine is then 0 and the sine 1,
            // and the line runs from 10 units above the joint to 10 below.
            double a = (j.angle + 90) * M_PI / 180;
            c.line(j.x() - 10 * std::cos(a), j.y() - 10 * std::sin(a), j.x() + 10 * std::cos(a),
                   j.y() + 10 * std::sin(a), col);
        }
        std::printf("joint %-14s %-6s at (%7.1f, %7.1f)%s%s\n", j.alias.c_str(),
                    j.kind == VorJoint::PRISMATIC ? "slide" : "hinge", j.x(), j.y(),
                    j.enableMotor ? " motor" : "", j.enableLimit ? " limit" : "");
    }
    // Drawn last, so neither art nor shapes hide the origin.
    c.line(-4, 0, 4, 0, 0xFFFFFFFF);
    c.line(0, -4, 0, 4, 0xFFFFFFFF);
    // Without --out the last three characters of the model name are cut, which removes _mc:
    // CarBody_mc is written as CarBody.png in the current directory.
    if (out.empty()) out = name.substr(0, name.size() - 3) + ".png";
    if (!c.bmp.savePng(out)) {
        std::fprintf(stderr, "modelview: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("modelview: %s\n", out.c_str());
    return 0;
}
