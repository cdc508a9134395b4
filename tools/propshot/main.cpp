// Headless scenes for looking at the props and mechanisms with the game's own art:
//   barrels  three fuel barrels set off in a chain by a shot
//   lift     a vertical lift sent down by its button, its panel following
//   bridge   a rope bridge between two anchors and a wire that is shot through
//   lights   wall lights, a lamp switched on, a flasher, overlay fog and a fading cover
// Writes every few frames of the screen buffer to PNG files.
//
//   propshot SCENE [out-dir] [frames] [every]     (defaults: /tmp/propshot-SCENE 120 6)
#include "game/controllers/JointController.h"
#include "game/controllers/ObjectController.h"
#include "game/core/Art.h"
#include "game/core/ModelCollection.h"
#include "game/core/Universe.h"
#include "game/objects/Barrel.h"
#include "game/objects/Bridge.h"
#include "game/objects/Button.h"
#include "game/objects/Flasher.h"
#include "game/objects/FogOfWar.h"
#include "game/objects/Ground.h"
#include "game/objects/Rope.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "game/objects/Velevator.h"
#include "game/objects/WireConnection.h"
#include "shotkit/ShotClips.h"
#include "shotkit/ShotRig.h"
#include "shotkit/ShotWorld.h"
#include "vorrel/physics/VorJoint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Clips and models are prepared once, then the named scene is built inside a ShotWorld that lives
// in its own block. Each branch places its objects and may replace `script`, a callback given the
// frame number that triggers the scene's event at a fixed frame. The shared loop then runs the
// script, steps and draws the world, and saves some of the frames. Only the bridge scene fills
// `joints`, which are owned outside that block and taken off the world before it ends.
const std::vector<const char*> PROPS{Art::BARREL,
                                     Art::BARREL_FUEL,
                                     Art::BARREL_PARTS,
                                     Art::BUTTON,
                                     Art::BUTTON_WALL,
                                     Art::VELEVATOR_CONTROL_STATIC,
                                     Art::HELEVATOR_CONTROL_STATIC,
                                     Art::MARKER_USE,
                                     Art::VELEVATOR_BODY,
                                     Art::VELEVATOR_SHADOW,
                                     Art::TWO_GEARS,
                                     Art::VELEVATOR_CONTROL,
                                     Art::ROPE,
                                     Art::BRIDGE,
                                     Art::FLASHER,
                                     Art::WALL_LAB1,
                                     Art::WALL_LAB2,
                                     Art::WALL_LAB3,
                                     Art::LIGHT_LAMP1,
                                     Art::LIGHT_BARREL,
                                     Art::LIGHT_BOX,
                                     Art::LIGHT_FOG1,
                                     Art::LIGHT_FOG2,
                                     Art::FOG_OF_WAR};

// A backdrop of a lab wall and a floor.
void backdrop(ShotRig& rig, double floor) {
    rig.plainBackdrop(floor);
    for (int x = 0; x < 800; x += 64)
        rig.screen.fillRect({x, 0, 2, int(floor)}, 0xFF323C49);
}

} // namespace

int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : "barrels";
    std::string out = argc > 2 ? argv[2] : "/tmp/propshot-" + scene;
    // Text that is not a number gives 0 here, so the loop does not run and no picture is written.
    int frames = argc > 3 ? std::atoi(argv[3]) : 120;
    // At least 1, because `every` is a divisor both in the loop and in the closing message.
    int every = argc > 4 ? std::max(1, std::atoi(argv[4])) : 6;
    std::filesystem::create_directories(out);

    ShotRig rig;
    rig.renderClips(ShotClips::effects());
    rig.renderClips(PROPS);
    rig.addModels({ModelCollection::BARREL_RAGDOLL, ModelCollection::VELEVATOR_RAGDOLL});

    // Declared before the world's block so that the joints are still alive while the world is torn
    // down.
    std::vector<std::unique_ptr<VorJoint>> joints;
    {
        ShotWorld shot;
        Universe& world = shot.world;
        const double floor = 520;
        ShotRig::ground(floor, 80);
        // A do-nothing default keeps the call in the loop valid, since calling an empty
        // std::function throws.
        std::function<void(int)> script = [](int) {};

        if (scene == "barrels") {
            for (int i = 0; i < 3; ++i)
                Barrel::make(Barrel::FUEL, 300 + 100 * i, floor - 15);
            Barrel::make(Barrel::BASIC, 620, floor - 15);
            script = [&](int f) {
                // Only the first fuel barrel in the group is set off, so the others can go only by
                // the chain. Leaving the loop at once also means the group is not walked further
                // after the action has run.
                if (f == 10)
                    for (VorObject* o : world.objectsGroup.members)
                        if (auto* b = dynamic_cast<Barrel*>(o); b && b->isFuel()) {
                            b->action();
                            break;
                        }
            };
        } else if (scene == "lift") {
            Velevator* lift = Velevator::make(420, 300, "up", 300, 480);
            lift->setAlias("lift");
            // The two point at each other by alias: the lift targets the panel and the panel
            // targets the lift, so each string must match the other's alias.
            lift->targetAlias = "panel";
            Button* panel = Button::make(Button::VELEVATOR_CONTROL, "up", 560, floor - 40);
            panel->setAlias("panel");
            panel->targetAlias = "lift";
            Button::make(Button::WALL_BUTTON, "up", 660, floor - 60);
            script = [&world](int f) {
                // The point is the panel's own position: x 560 and y 520 - 40 = 480. Moving the
                // panel means changing these numbers too.
                if (f == 10) world.objects->callDistanceAction(560, 480);
            };
        } else if (scene == "bridge") {
            // A rope bridge hanging between two posts, and a wire above it feeding a lamp.
            StaticLight* lamp = StaticLight::make(StaticLight::LAMP1, 700, 120, "on");
            lamp->setAlias("lamp");
            // Strings n rope pieces between two fixed ends, giving n + 2 bodies and n + 1 joints.
            // With `watched`, the first end is an OUT connection aimed at the lamp.
            auto chain = [&](const std::string& look, double x0, double x1, double y, int n, bool watched) {
                WireConnection* a = WireConnection::make(watched ? WireConnection::OUT : WireConnection::IN, x0, y, 8, 8);
                a->targetAlias = watched ? "lamp" : "null";
                std::vector<VorBody*> bodies{a};
                // n pieces leave n + 1 gaps: the wire's 30 pieces over 480 px stand about 15.5 px
                // apart.
                const double step = (x1 - x0) / (n + 1);
                for (int i = 1; i <= n; ++i)
                    bodies.push_back(Rope::make(look, x0 + step * i, y, 90));
                bodies.push_back(WireConnection::make(WireConnection::IN, x1, y, 8, 8));
                for (size_t i = 0; i + 1 < bodies.size(); ++i) {
                    joints.push_back(std::make_unique<VorJoint>());
                    // Halfway between the neighbours: bodies i and i + 1 stand at x0 + step * i
                    // and one step further, so the joint goes at i + 0.5.
                    joints.back()->setPosition(x0 + step * (double(i) + 0.5), y);
                    joints.back()->create(bodies[i], bodies[i + 1]);
                    // Neighbouring pieces are linked in both directions. The end connections are
                    // not ropes, so the casts skip them.
                    if (auto* r = dynamic_cast<Rope*>(bodies[i])) r->addLink(bodies[i + 1]);
                    if (auto* r = dynamic_cast<Rope*>(bodies[i + 1])) r->addLink(bodies[i]);
                }
                // Index 0 is the connection itself, so index 1 is the first rope piece; this needs
                // n to be at least 1.
                if (watched) a->firstBody = bodies[1];
                return bodies;
            };
            // Ground is placed by its centre, so the posts span x 160 to 200 and 600 to 640, with
            // tops at y 320. The rope's ends at 200 and 600, y 320, therefore sit on their inner
            // top corners.
            Ground::make(Ground::RECT, 180, floor - 100, 40, 200);
            Ground::make(Ground::RECT, 620, floor - 100, 40, 200);
            std::vector<VorBody*> bridge = chain(Rope::ROPE, 200, 600, floor - 200, 26, false);
            std::vector<VorBody*> wire = chain(Rope::WIRE, 200, 680, 140, 30, true);
            // Five planks at x 280 to 520, 15 px above the line of the rope.
            for (int i = 0; i < 5; ++i)
                Bridge::make(1, 280 + 60 * i, floor - 215, 0);
            // The vector is copied into the script because the local one is gone by the time the
            // loop calls it.
            script = [wire](int f) {
                if (f == 50)
                    if (auto* r = dynamic_cast<Rope*>(wire[12])) r->bulletCollision(nullptr, VorPoint(r->x, r->y));
            };
        } else if (scene == "lights") {
            StaticLight::make(StaticLight::WALL_LAB1, 120, 200, "on");
            StaticLight::make(StaticLight::WALL_LAB2, 260, 200, "on");
            StaticLight::make(StaticLight::WALL_LAB3, 400, 200, "off");
            StaticLight* lamp = StaticLight::make(StaticLight::LAMP1, 540, 140, "off");
            lamp->setAlias("lamp");
            StaticLight::make(StaticLight::BARREL, 660, floor - 20, "on");
            StaticLight::make(StaticLight::BOX, 740, floor - 20, "on", 30);
            Flasher::make(true, 400, 320);
            StaticFog* fog = StaticFog::make(StaticFog::FOG1, 250, floor - 40, 420, 90, "off");
            fog->setAlias("fog");
            StaticFog::make(StaticFog::FOG2, 600, 360, 300, 120, "on");
            FogOfWar* cover = FogOfWar::make(700, 300, 200, 160);
            cover->setAlias("cover");
            cover->delay = 1.5;
            // The names must match the aliases set above. The lamp and the fog start "off", and
            // the three events are spaced ten frames apart; a run shorter than 40 frames misses
            // the cover's.
            script = [&world](int f) {
                if (f == 20) world.objects->callAction("lamp");
                if (f == 30) world.objects->callAction("fog");
                if (f == 40) world.objects->callAction("cover");
            };
        } else {
            std::fprintf(stderr, "propshot: unknown scene \"%s\" (barrels, lift, bridge, lights)\n", scene.c_str());
            // The output directory has already been created by now, but no frame has been drawn.
            return 2;
        }

        world.start();
        for (int f = 1; f <= frames; ++f) {
            // The script runs before the step, so what it triggers is in place when that same
            // frame is updated and drawn.
            script(f);
            rig.step(world, [&] { backdrop(rig, floor); });
            // Frames count from 1, so the first picture is frame `every`: the defaults save 6, 12
            // and so on up to 120, 20 files in all.
            if (f % every == 0) rig.saveFrame(out, "frame", f);
        }
        // The world must drop its pointers to these joints while both still exist; the joints
        // themselves are freed only after the block closes.
        for (auto& j : joints)
            if (world.joints) world.joints->forget(j.get());
    }
    joints.clear();
    std::printf("wrote %d frames to %s\n", frames / every, out.c_str());
    return 0;
}
