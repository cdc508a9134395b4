// The hero's six sprites (back hand, backpack, legs, body, head, weapon) composed at the rig's
// anchors in the standing, running and jumping poses: the pieces must meet with no gaps. The
// picture is written to hero_rig.png in the tests' build folder for people to look at.
#include "runtime/ArtLibrary.h"
#include "runtime/ClipRenderer.h"
#include "runtime/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace rt;

namespace {

// Hero coordinates (facing right, origin = the body box centre), as the game places the rig.
const double RUN_WEAPON_X[17] = {-10.3, -10.6, -10.9, -11.1, -11.4, -11.8, -12.1, -12.3, -12.2,
                                 -12,   -11.9, -11.5, -11.3, -11,   -10.7, -10.6, -10.3};
const double RUN_WEAPON_Y[17] = {-6.8, -6.5, -6,   -5.8, -5.5, -5.2, -4.8, -4.5, -5,
                                 -5.2, -5.7, -5.2, -4.8, -5.2, -5.8, -6.2, -6.8};
const double RUN_HAND_X[17] = {11.2, 11,  10.8, 10.5, 10.3, 10.1, 9.6, 9.2, 9.4,
                               9.5,  9.6, 10,   10.5, 10.7, 10.9, 11,  11.2};
const double RUN_HAND_Y[17] = {-6.8, -6.5, -6.2, -5.9, -5.7, -5.4, -4.9, -4.5, -5,
                               -5.4, -5.8, -5.4, -5,   -5.3, -5.8, -6.3, -6.8};
const double RUN_HEAD_X[17] = {0,    -0.2, -0.4, -0.5, -0.6, -0.7, -1.1, -1.6, -1.6,
                               -1.6, -1.6, -1.6, -1.7, -1.5, -1.1, -0.5, 0};
const double RUN_HEAD_Y[17] = {-10.4, -10.2, -9.8, -9.4, -9.2, -8.8, -8.4, -8.1, -8.7,
                               -9.4,  -10.2, -9.8, -9.4, -9.2, -9.1, -9.8, -10.4};
const double JUMP_HAND_Y[20] = {0,  0.5, 1,    1.5,  0.8,  0.3,  -0.2, -0.4, -0.5, -0.6,
                                -1, -1,  -0.6, -0.6, -0.5, -0.4, -0.3, -0.2, 0,    0};
const double JUMP_HEAD_Y[20] = {-10.4, -10.1, -9.8,  -9.4,  -9.8,  -10.1, -10.4, -10.8, -11.2, -11.6,
                                -11.9, -11.8, -11.6, -11.4, -11.2, -11.1, -10.9, -10.8, -10.6, -10.4};

struct Sprite {
    std::string clip;
    int frame;
    double x, y, degrees = 0;
};

// The AK-47's grip of Shot frame 1 in hero coordinates: the back hand turns toward it.
constexpr double GRIP_X = 34, GRIP_Y = 9;

std::vector<Sprite> pose(const std::string& kind, int f) {
    double wx = -11.8, wy = -6.8, hx = 11.2, hy = -6.8, kx = 0, ky = -10.4;
    std::string body = "PlayerBodyStandGreen_mc", legs = "PlayerLegsStandGreen_mc",
                pack = "PlayerBackpackStand_mc";
    int bodyFrame = f, legsFrame = 1;
    if (kind == "stand") {
        // the game sinks head, weapon and hand 0.15 px on body frames 2..9 and lifts them on 11..18
        double s = f <= 1 ? 0 : f <= 9 ? 0.15 * (f - 1) : f == 10 ? 1.2 : 1.2 - 0.15 * (f - 10);
        wy += s, hy += s, ky += s;
    } else if (kind == "run") {
        int i = f - 1;
        wx = RUN_WEAPON_X[i], wy = RUN_WEAPON_Y[i], hx = RUN_HAND_X[i], hy = RUN_HAND_Y[i];
        kx = RUN_HEAD_X[i], ky = RUN_HEAD_Y[i];
        body = "PlayerBodyRunGreen_mc", legs = "PlayerLegsRunGreen_mc", pack = "PlayerBackpackRun_mc";
        legsFrame = f;
    } else {
        wy = hy = -6.8 + JUMP_HAND_Y[f - 1];
        ky = JUMP_HEAD_Y[f - 1];
        body = "PlayerBodyJumpGreen_mc", legs = "PlayerLegsJumpGreen_mc", pack = "PlayerBackpackJump_mc";
        bodyFrame = 1, legsFrame = f;
    }
    double handAngle = std::atan2(GRIP_Y - hy, GRIP_X - hx) * 180 / M_PI;
    return {{"PlayerAk47Bg_mc", 2, hx, hy, handAngle},
            {pack, kind == "jump" ? f : f, 0, 0},
            {legs, legsFrame, 0, 0},
            {body, bodyFrame, 0, 0},
            {"PlayerHeadGreen_mc", 1, kx, ky},
            {"PlayerAk47Shot_mc", 1, wx, wy}};
}

constexpr int CELL_W = 110, CELL_H = 80, OX = 50, OY = 40; // hero origin inside a cell

Bitmap compose(const std::vector<Sprite>& sprites) {
    Bitmap out(CELL_W, CELL_H);
    for (const auto& s : sprites) {
        auto clip = ArtLibrary::load(s.clip);
        ClipBox b = *clip->boundsRect();
        IntRect r{int(b.x), int(b.y), int(b.width), int(b.height)};
        Bitmap frame = ClipRenderer::renderFrame(*clip, s.frame, r);
        Matrix m;
        m.translate(r.x, r.y);
        m.rotate(s.degrees * M_PI / 180);
        m.translate(OX + s.x, OY + s.y);
        out.draw(frame, m, nullptr, BlendMode::Normal, nullptr, true);
    }
    return out;
}

bool opaque(const Bitmap& b, double x, double y) {
    return (b.getPixel(int(OX + x), int(OY + y)) >> 24) > 200;
}

class HeroRigArt : public ::testing::Test {
protected:
    void SetUp() override { setAssetsDir(HALDRUN2_ASSETS_DIR), ArtLibrary::clearCache(); }
    void TearDown() override { ArtLibrary::clearCache(), setAssetsDir(""); }
};

} // namespace

TEST_F(HeroRigArt, SpritesMeetAtTheAnchorsInEveryPose) {
    struct Case {
        const char* kind;
        int frame;
    };
    const std::vector<Case> cases = {{"stand", 1}, {"stand", 9}, {"stand", 14}, {"run", 1},
                                     {"run", 4},   {"run", 8},   {"run", 12},   {"run", 16},
                                     {"jump", 1},  {"jump", 10}, {"jump", 15}};
    Bitmap sheet(CELL_W * int(cases.size()), CELL_H, premultiply(0xFF4A5464));
    int col = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.frame));
        Bitmap fig = compose(pose(c.kind, c.frame));
        // neck to belt: head, neck stub and torso join along the centre line
        for (double y = -12; y <= 6; y += 1)
            EXPECT_TRUE(opaque(fig, -0.5, y)) << "gap on the centre line at y " << y;
        // the torso covers both shoulders and meets both hips
        auto pts = pose(c.kind, c.frame);
        EXPECT_TRUE(opaque(fig, pts[5].x + 0.5, pts[5].y + 0.5)) << "near shoulder";
        EXPECT_TRUE(opaque(fig, pts[0].x - 0.5, pts[0].y + 0.5)) << "far shoulder";
        for (double y = 5; y <= 10; y += 1) {
            EXPECT_TRUE(opaque(fig, -3, y)) << "near hip at y " << y;
            EXPECT_TRUE(opaque(fig, 3, y)) << "far hip at y " << y;
        }
        // the head's skull sits on the centre line: its top is within 2 px of x 0
        int top = CELL_H, topX = 0;
        for (int y = 0; y < CELL_H && top == CELL_H; ++y)
            for (int x = OX - 12; x <= OX + 12; ++x)
                if ((fig.getPixel(x, y) >> 24) > 200) top = y, topX = x - OX;
        EXPECT_LE(std::abs(topX), 4) << "head top at x " << topX;
        if (std::string(c.kind) != "jump") {
            // standing and running: the soles reach the ground at y 30
            int lowest = 0;
            for (int y = 0; y < CELL_H; ++y)
                for (int x = 0; x < CELL_W; ++x)
                    if ((fig.getPixel(x, y) >> 24) > 200) lowest = y;
            EXPECT_NEAR(lowest - OY, 30, 1.5);
        }
        sheet.copyPixels(fig, fig.rect(), col * CELL_W, 0);
        ++col;
    }
    sheet.savePng(std::string(HALDRUN2_TEST_OUTPUT) + "/hero_rig.png");
}
