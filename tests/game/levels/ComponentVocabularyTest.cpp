// One layout holding an instance of every component kind, loaded headless with the game's
// models and a stand-in for every clip: each kind makes the class it stands for (found in the
// world's layers or registries, by its alias where it takes one); kinds built at the scan
// exist when the load ends, stored kinds exist only once their own cell is built, and the two
// pending kinds act only when a creator area over them fires. Then a table of parameter cases
// read from the records and objects a layout gives.
#include "LevelBuilderFixture.h"

#include "game/controllers/ObjectController.h"
#include "game/controllers/RespawnController.h"
#include "game/controllers/WayController.h"
#include "game/core/Art.h"
#include "game/effects/DynamicFireEffect.h"
#include "game/effects/Insects.h"
#include "game/effects/StaticEffect.h"
#include "game/invisible/ActionArea.h"
#include "game/invisible/ActionChain.h"
#include "game/invisible/EnemyRespawnPoint.h"
#include "game/invisible/ExitTrigger.h"
#include "game/invisible/LockTrigger.h"
#include "game/invisible/PlayerRespawn.h"
#include "game/invisible/PlayerRespawnPoint.h"
#include "game/invisible/Script.h"
#include "game/invisible/SensorJump.h"
#include "game/invisible/SensorMusic.h"
#include "game/invisible/SensorTrigger.h"
#include "game/invisible/StaticTask.h"
#include "game/invisible/SupplyPoint.h"
#include "game/invisible/TeleportTrigger.h"
#include "game/levels/ComponentKinds.h"
#include "game/objects/ActionMarker.h"
#include "game/objects/BackDoor.h"
#include "game/objects/Bag.h"
#include "game/objects/Barrel.h"
#include "game/objects/BasicNpc.h"
#include "game/objects/BoxBig.h"
#include "game/objects/BoxSmall.h"
#include "game/objects/Button.h"
#include "game/objects/ButtonKey.h"
#include "game/objects/CameraAnchor.h"
#include "game/objects/Car.h"
#include "game/objects/Cart.h"
#include "game/objects/Chest.h"
#include "game/objects/DoorDouble.h"
#include "game/objects/DrillingRig.h"
#include "game/objects/EnemyBarnacle.h"
#include "game/objects/EnemyBiobot.h"
#include "game/objects/EnemyDriver.h"
#include "game/objects/EnemyEvilProfessor.h"
#include "game/objects/EnemyFina.h"
#include "game/objects/EnemyHulk.h"
#include "game/objects/EnemyMinner.h"
#include "game/objects/EnemyMutant.h"
#include "game/objects/EnemyProfessor.h"
#include "game/objects/EnemyRobot.h"
#include "game/objects/EnemyRobobotBoss.h"
#include "game/objects/EnemyRobotShooter.h"
#include "game/objects/EnemyWolfBoss.h"
#include "game/objects/EnemySkeleton.h"
#include "game/objects/EnemySpider.h"
#include "game/objects/EnemySpiderMini.h"
#include "game/objects/EnemySpiderBoss.h"
#include "game/objects/EnemySpiderShooter.h"
#include "game/objects/EnemyZombie.h"
#include "game/objects/EnemyZombieBomb.h"
#include "game/objects/Flasher.h"
#include "game/objects/FogOfWar.h"
#include "game/objects/Gear.h"
#include "game/objects/Helevator.h"
#include "game/objects/Locker.h"
#include "game/objects/OpeningPlatform.h"
#include "game/objects/Rope.h"
#include "game/objects/ShopStorage.h"
#include "game/objects/ShopTerminal.h"
#include "game/objects/SoftWheel.h"
#include "game/objects/SpaceShip.h"
#include "game/objects/StaticFog.h"
#include "game/objects/StaticLight.h"
#include "game/objects/StaticObject.h"
#include "game/objects/ThingColorKey.h"
#include "game/objects/ThingWeapon.h"
#include "game/objects/TimeMachine.h"
#include "game/objects/TimeMachineCargo.h"
#include "game/objects/Trailer.h"
#include "game/objects/Transporter.h"
#include "game/objects/Trolley.h"
#include "game/objects/Truck.h"
#include "game/objects/Tutorial.h"
#include "game/objects/VPulloutPlatform.h"
#include "game/objects/Velevator.h"
#include "game/objects/Wall.h"
#include "game/objects/WayPoint.h"
#include "game/objects/WireConnection.h"
#include "game/objects/WorkMarker.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Converts a centre and size into the top-left corner that a rect element stores: cx 300 with w 48
// gives x 276, and cy 448 with h 48 gives y 424. The attribute text goes in verbatim, so the
// caller must supply names and quotes already in XML form.
std::string rect(const std::string& attrs, double cx, double cy, double w, double h) {
    return "<rect " + attrs + " x=\"" + std::to_string(cx - w / 2) + "\" y=\"" + std::to_string(cy - h / 2) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
}

// What the world shows: every existing member of a layer or of the static group, and every
// entry of the object registry and of the respawn registry.
struct Seen {
    // Addresses already listed in one of the four vectors. look() uses it to list a thing once,
    // and added() uses it to tell old from new. An address is that of the base pointer the thing
    // was reached by, so an object with two bases may be entered twice; this does no harm, because
    // a check needs only one match.
    std::set<const void*> objects;
    std::vector<VorObject*> layered;
    std::vector<IActiveObject*> registered;
    std::vector<PlayerRespawnPoint*> respawnPoints;
    std::vector<WayPoint*> wayPoints;
};

// Whether what appeared holds a T for which the test holds.
using Check = std::function<bool(const Seen&)>;
// Builds a check that captures the test by value, so a row of the table can keep it for the whole
// run. It goes through the lists in turn and stops at the first match. An empty test accepts any
// T, and since the match is by dynamic_cast, a class derived from T passes as well.
template <class T> Check made(std::function<bool(const T&)> test = {}) {
    return [test](const Seen& s) {
        for (VorObject* o : s.layered)
            if (auto* t = dynamic_cast<T*>(o); t && (!test || test(*t))) return true;
        // Objects that stand in no layer are found here, through the active-object registry. Those
        // already met in a layer under the same address were left out of this list by look().
        for (IActiveObject* o : s.registered)
            if (auto* t = dynamic_cast<T*>(o); t && (!test || test(*t))) return true;
        // The respawn registry is searched just for respawn point classes. The condition is
        // settled at compile time, so for other types this loop is not generated at all.
        if constexpr (std::is_base_of_v<PlayerRespawnPoint, T>)
            for (PlayerRespawnPoint* p : s.respawnPoints)
                if (auto* t = dynamic_cast<T*>(p); t && (!test || test(*t))) return true;
        // Way points are asked for by their exact class, so no cast is needed and the test alone
        // decides.
        if constexpr (std::is_same_v<WayPoint, T>)
            for (WayPoint* p : s.wayPoints)
                if (!test || test(*p)) return true;
        return false;
    };
}
// One row of the expected table. The check stays empty for the two pending kinds, which make
// nothing at the scan or with a cell; a std::function without a target throws when called, so the
// walk over the kinds must skip those two before using it.
struct Expected {
    int32_t number;
    const char* name;
    Check check;
    const char* params = ""; // what an instance needs beyond its alias
};

// The class each kind makes.
const std::vector<Expected>& expected() {
    // Built once, on the first call, and shared by the tests. The rows must keep the order of
    // ComponentKinds::all(), because both tests pair the two lists by index. Several kinds share a
    // class, such as 7 and 8 (Barrel) or 25 and 28 (EnemyZombie), and there the row proves the
    // class only. Where a row carries a test, kinds are told apart by a field: 99 and 100 both
    // make way points, with link radius 120 and 60.
    static const std::vector<Expected> rows = {
        {1, "Respawn_com", made<PlayerRespawn>()},
        {2, "RespawnPoint_com", made<PlayerRespawnPoint>()},
        {3, "EnemyRespawn_com", made<EnemyRespawnPoint>()},
        {4, "Supply_com", made<SupplyPoint>()},
        {5, "BoxBig_com", made<BoxBig>()},
        {6, "BoxSmall_com", made<BoxSmall>()},
        {7, "Barrel_com", made<Barrel>()},
        {8, "BarrelFuel_com", made<Barrel>()},
        {9, "Bag_com", made<Bag>()},
        {10, "Rope_com", made<Rope>()},
        {11, "Gear_com", made<Gear>()},
        {12, "Chest_com", made<Chest>()},
        {13, "Locker_com", made<Locker>()},
        {14, "ShopTerminal_com", made<ShopTerminal>()},
        {15, "ShopStorage_com", made<ShopStorage>()},
        {16, "BackDoor1_com", made<BackDoor>()},
        {17, "BackDoor2_com", made<BackDoor>()},
        {18, "Flasher_com", made<Flasher>()},
        {19, "TimeMachine_com", made<TimeMachine>()},
        {20, "TimeMachineCargo_com", made<TimeMachineCargo>()},
        {21, "ColorKey_com", made<ThingColorKey>()},
        {22, "SomeWeapon_com", made<ThingWeapon>()},
        {23, "ActionMarker_com", made<ActionMarker>()},
        {24, "WorkMarker_com", made<WorkMarker>()},
        {25, "Zombie_com", made<EnemyZombie>()},
        {26, "ZombieBomb_com", made<EnemyZombieBomb>()},
        {27, "Hulk_com", made<EnemyHulk>()},
        {28, "ZombieArmor_com", made<EnemyZombie>()},
        {29, "Spider_com", made<EnemySpider>()},
        {30, "SpiderShooter_com", made<EnemySpiderShooter>()},
        {31, "SpiderMini_com", made<EnemySpiderMini>()},
        {32, "SpiderBoss_com", made<EnemySpiderBoss>()},
        {33, "Professor_com", made<EnemyProfessor>()},
        {34, "Minner_com", made<EnemyMinner>()},
        {35, "Driver_com", made<EnemyDriver>()},
        {36, "RobotPick_com", made<EnemyRobot>([](const EnemyRobot& r) { return r.variety == EnemyRobot::PICK; })},
        {37, "RobotSpade_com", made<EnemyRobot>([](const EnemyRobot& r) { return r.variety == EnemyRobot::SPADE; })},
        {38, "RobotGun_com", made<EnemyRobotShooter>()},
        {39, "SkeletonBasic_com",
         made<EnemySkeleton>([](const EnemySkeleton& s) { return s.variety == EnemySkeleton::BASIC; })},
        {40, "SkeletonHelmet_com",
         made<EnemySkeleton>([](const EnemySkeleton& s) { return s.variety == EnemySkeleton::HELMET; })},
        {41, "SkeletonSheild_com",
         made<EnemySkeleton>([](const EnemySkeleton& s) { return s.variety == EnemySkeleton::SHEILD; })},
        {42, "SkeletonArmored_com",
         made<EnemySkeleton>([](const EnemySkeleton& s) { return s.variety == EnemySkeleton::ARMORED; })},
        {43, "WolfBoss_com", made<EnemyWolfBoss>()},
        {44, "Mutant_com", made<EnemyMutant>()},
        {45, "Biobot_com", made<EnemyBiobot>()},
        {46, "Fina_com", made<EnemyFina>()},
        {47, "NpcFina_com", made<BasicNpc>([](const BasicNpc& n) { return n.variety == BasicNpc::FINA; })},
        {48, "NpcDad_com", made<BasicNpc>([](const BasicNpc& n) { return n.variety == BasicNpc::DAD; })},
        {49, "BiobotAdvanced_com", made<EnemyBiobot>()},
        {50, "Robobot_com", made<EnemyRobobotBoss>()},
        {51, "ProfessorEvil_com", made<EnemyEvilProfessor>()},
        {52, "Barnacle_com", made<EnemyBarnacle>()},
        {53, "GameTutorial_com", made<Tutorial>()},
        {54, "WireOut_com",
         made<WireConnection>([](const WireConnection& w) { return w.variety == WireConnection::OUT; })},
        {55, "WireIn_com",
         made<WireConnection>([](const WireConnection& w) { return w.variety == WireConnection::IN; })},
        {56, "DoorDouble_com", made<DoorDouble>()},
        {57, "Creator_com", made<ActionArea>([](const ActionArea& a) { return a.variety == ActionArea::CREATOR; })},
        {58, "Destructor_com",
         made<ActionArea>([](const ActionArea& a) { return a.variety == ActionArea::DESTRUCTOR; })},
        {59, "Exit_com", made<ExitTrigger>()},
        {60, "Lock_com", made<LockTrigger>()},
        {61, "Trigger_com", made<SensorTrigger>()},
        {62, "Music_com", made<SensorMusic>()},
        {63, "Action_com", nullptr}, // a pending action: checked on the level
        {64, "Script_com", made<Script>()},
        {65, "Joint_com", nullptr}, // a pending joint: checked on the level
        {66, "ActionChain_com", made<ActionChain>()},
        {67, "Cart_com", made<Cart>()},
        {68, "Car_com", made<Car>()},
        {69, "Truck_com", made<Truck>()},
        {70, "Velevator_com", made<Velevator>()},
        {71, "Helevator_com", made<Helevator>()},
        {72, "VelevatorControl_com", made<Button>()},
        {73, "HelevatorControl_com", made<Button>()},
        {74, "VPulloutPlatform_com", made<VPulloutPlatform>()},
        {75, "OpeningPlatformSmall_com", made<OpeningPlatform>()},
        {76, "OpeningPlatformBig_com", made<OpeningPlatform>()},
        {77, "Button_com", made<Button>()},
        {78, "ButtonWall_com", made<Button>()},
        {79, "ButtonKey_com", made<ButtonKey>()},
        {80, "FogOfWar_com", made<FogOfWar>()},
        {81, "Insects_com", made<Insects>()},
        {82, "StaticEffect_com", made<StaticEffect>()},
        {83, "FireEffect_com", made<DynamicFireEffect>()},
        {84, "LightWallLab1_com", made<StaticLight>()},
        {85, "LightWallLab2_com", made<StaticLight>()},
        {86, "LightLamp1_com", made<StaticLight>()},
        {87, "LightBarrel_com", made<StaticLight>()},
        {88, "LightBox_com", made<StaticLight>()},
        {89, "LightFog1_com", made<StaticFog>()},
        {90, "LightFog2_com", made<StaticFog>()},
        {91, "TaskManager_com", made<StaticTask>()},
        {92, "WallFanBig_com", made<StaticObject>()},
        {93, "JumpArea_com", made<SensorJump>()},
        {94, "Transporter_com", made<Transporter>()},
        {95, "DynamicWall_com", made<Wall>()},
        {96, "CameraAnchor_com", made<CameraAnchor>()},
        {97, "SpaceShip_com", made<SpaceShip>([](const SpaceShip& s) { return s.variety == SpaceShip::SHIP; })},
        {98, "SoftWheel_com", made<SoftWheel>()},
        {99, "WayPoint_com", made<WayPoint>([](const WayPoint& p) { return p.linkRadius == 120; })},
        {100, "WayPointSmall_com", made<WayPoint>([](const WayPoint& p) { return p.linkRadius == 60; })},
        {101, "Trolley_com", made<Trolley>()},
        {102, "Trailer_com", made<Trailer>()},
        {103, "DrillingRig_com", made<DrillingRig>()},
        {104, "Teleport_com", made<TeleportTrigger>()},
    };
    return rows;
}

// Gives the tests a level in which any component can be built, and a way to see what a step
// created: take look() before and after the step and pass both to added().
class ComponentVocabularyTest : public LevelBuilderTest {
protected:
    // Stored kinds lie one to a cell along row ROW; the creator area holds cells AREA and AREA + 1.
    static constexpr int32_t ROW = 3;
    // Kind n lies in column n, so columns 1 to 104 are taken. Columns 112 and 113 keep the creator
    // area and its planks clear of them and still fit in a level 120 cells wide.
    static constexpr int32_t AREA = 112;

    // The fixture's own set-up must come first, since it supplies the cache and the models that
    // are filled here.
    void SetUp() override {
        LevelBuilderTest::SetUp();
        // Every clip the game registers, as a stand-in (those the fixtures gave keep theirs).
        Art::initAnimationCache();
        for (const std::string& key : cache._classes.keys())
            if (!cache._cachedAnimations.containsKey(key)) cache._cachedAnimations.setValue(key, standIn(60, key));
        // By now each registered key has a clip, so whatever the registration queued is dropped
        // instead of being worked through.
        cache._queue.clear();
        // The bosses' clips are weak: a level drops them unless it is a boss's level. Here every
        // boss is placed, so they stay.
        cache._weakList.clear();
        models.create();
    }

    // Level coordinate of the middle of a cell 128 pixels wide, for columns and rows alike: cell 3
    // spans 384 to 512 and gives 448.
    static double cellCentre(int32_t cell) { return cell * 128.0 + 64; }

    // The world's objects now.
    Seen look() const {
        // Takes a snapshot by address. The order of the four passes matters: what stands in a
        // layer is listed there, and a later pass adds it again only if it meets it under another
        // address.
        Seen s;
        // Both the drawn layers and the static group are read, as kinds differ in where their
        // object is put. Empty slots and members that no longer exist are passed over, so a member
        // that was switched off does not count as made.
        for (VorGroup* g : {&world->bgEffects, &world->bgObjectsGroup, &world->playerGroup, &world->objectsGroup,
                            &world->sortedGroup, &world->fgObjectsGroup, &world->fogGroup, &world->effectsGroup,
                            &world->frontEffectsGroup, &world->staticGroup})
            for (VorObject* o : g->members)
                if (o && o->exists && s.objects.insert(o).second) s.layered.push_back(o);
        // The registry entries are tested for null only, since this interface is not asked here
        // whether the object exists.
        for (IActiveObject* o : world->objects->members)
            if (o && s.objects.insert(o).second) s.registered.push_back(o);
        // Respawn points and way points are kept by their own controllers, so without these two
        // passes the kinds that make them could go unseen.
        for (PlayerRespawnPoint* p : world->respawnController->points())
            if (p && s.objects.insert(p).second) s.respawnPoints.push_back(p);
        for (WayPoint* p : world->wayController->wayPoints())
            if (p && s.objects.insert(p).second) s.wayPoints.push_back(p);
        return s;
    }
    // What `after` holds that `before` did not.
    static Seen added(const Seen& before, const Seen& after) {
        // Filters each list against the addresses of the earlier snapshot. The result's own
        // address set stays empty, so it can be handed to a check, which reads just the lists, but
        // not used as the `before` of another comparison.
        Seen s;
        for (VorObject* o : after.layered)
            if (!before.objects.count(o)) s.layered.push_back(o);
        for (IActiveObject* o : after.registered)
            if (!before.objects.count(o)) s.registered.push_back(o);
        for (PlayerRespawnPoint* p : after.respawnPoints)
            if (!before.objects.count(p)) s.respawnPoints.push_back(p);
        for (WayPoint* p : after.wayPoints)
            if (!before.objects.count(p)) s.wayPoints.push_back(p);
        return s;
    }
};

} // namespace

// Guards the table itself: its size, its order, its names, and how many kinds are built in each
// way. The three counts add up to the whole, 18 + 84 + 2 = 104, so no kind can fall outside the
// three ways.
TEST_F(ComponentVocabularyTest, the_table_holds_the_104_kinds_in_order_18_at_the_scan_84_stored_2_pending) {
    const std::vector<ComponentKind>& all = ComponentKinds::all();
    // Both sizes are asserted, not merely expected, because the loop below indexes the two lists
    // with the same i and would read past the shorter one.
    ASSERT_EQ(all.size(), 104u);
    ASSERT_EQ(expected().size(), 104u);
    int scan = 0, stored = 0, pending = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        // Numbers start at 1 while indexes start at 0, so entry 0 must carry number 1 and entry
        // 103 number 104. The other test relies on this when it uses the number as a column.
        EXPECT_EQ(all[i].number, int32_t(i + 1));
        EXPECT_STREQ(all[i].name, expected()[i].name);
        // Each comparison yields 0 or 1, so the three sums count the kinds of each way.
        scan += all[i].way == ComponentKind::SCAN;
        stored += all[i].way == ComponentKind::STORED;
        pending += all[i].way == ComponentKind::PENDING;
    }
    EXPECT_EQ(scan, 18);
    EXPECT_EQ(stored, 84);
    EXPECT_EQ(pending, 2);
}

// Runs in three stages: one layout with every kind is loaded; then the kinds are walked in order,
// with scan kinds looked up in what the load made and stored kinds built one cell at a time; last,
// the creator area is fired for the two pending kinds. The area has to come last, because the
// pending entries are checked as untouched just before it.
TEST_F(ComponentVocabularyTest, one_of_each_kind_makes_its_class_stored_ones_with_their_cell_pending_ones_with_the_area) {
    const std::vector<ComponentKind>& all = ComponentKinds::all();
    // Asks the kind's own parameter list, so the layout gives an alias exactly where the kind
    // declares one, and the registry is checked for the same kinds. The name is turned into a
    // string so that the text is compared and not the pointer.
    auto hasAlias = [](const ComponentKind& k) {
        return std::any_of(k.params.begin(), k.params.end(),
                           [](const ComponentParam& p) { return std::string(p.name) == "alias"; });
    };
    // The alias is derived from the number, so it is unique and can be worked out again later: the
    // creator area, number 57, is "kind57" and the action, number 63, is "kind63".
    auto aliasOf = [](const ComponentKind& k) {
        std::string a = "kind";
        a += std::to_string(k.number);
        return a;
    };
    // The creator area over cells AREA and AREA + 1 of ROW, two planks across their border,
    // the joint component where they overlap and the action component on the first plank.
    const double areaX = AREA * 128.0 + 128, y = cellCentre(ROW);
    // Measured from the left edge of cell AREA, plank A covers 64 to 144 and plank B 134 to 214,
    // so they overlap from 134 to 144. The joint, 6 wide around 139, covers 136 to 142 and lies
    // wholly inside that overlap. The area spans 0 to 256 and takes in both planks.
    const double plankA = AREA * 128.0 + 104, plankB = AREA * 128.0 + 174, joint = AREA * 128.0 + 139;
    std::string layout = rect("data-name=\"wood1\"", plankA, y, 80, 20) + rect("data-name=\"wood2\"", plankB, y, 80, 20);
    // Writes one element per kind. Ordinary kinds go to the column of their number in ROW, which
    // gives each stored kind a cell of its own. The creator, the joint and the action are placed
    // around the planks instead, and the last two also need a parameter saying what to do.
    for (const ComponentKind& k : all) {
        std::string attrs = "data-kind=\"";
        attrs += k.name;
        attrs += "\"";
        if (hasAlias(k)) attrs += " data-p-alias=\"" + aliasOf(k) + "\"";
        const std::string name = k.name;
        if (name == "Creator_com")
            layout += rect(attrs, areaX, y, 256, 128);
        else if (name == "Joint_com")
            layout += rect(attrs + " data-p-variety=\"basic\"", joint, y, 6, 6);
        else if (name == "Action_com")
            layout += rect(attrs + " data-p-action=\"destroyBody\"", plankA, y, 4, 4);
        else
            layout += rect(attrs, cellCentre(k.number), y, 48, 48);
    }
    // 120 columns hold the kinds and the creator area. 14 rows make the level 1792 pixels high,
    // which leaves room for a first window starting at 1200, well below ROW, whose cells end at
    // 512.
    FixtureLevel& l = makeLevel(120, 14);
    l.addLayout(layout);
    VorG::scroll.setPoint(0, -1200); // the first window shows the empty rows below
    // Taken before the load, so that whatever the level or the world already holds is not credited
    // to a component.
    const Seen start = look();
    l.load(false);
    const Seen loaded = added(start, look());

    // Where the alias of a kind that takes one leads: the object registry, except for way points
    // (the way registry) and the passive end of a wire, which nothing ever calls.
    auto registered = [&](const ComponentKind& k) {
        // Answers whether the alias leads where it should for this kind. For the wire's passive
        // end the sense is turned round: the answer is true when the registry does not know the
        // alias, so callers can expect true for every kind.
        const std::string name = k.name;
        if (name == "WayPoint_com" || name == "WayPointSmall_com")
            return world->wayController->getWayPointWithAlias(aliasOf(k)) != nullptr;
        if (name == "WireIn_com") return world->objects->getObject(aliasOf(k)) == nullptr;
        return world->objects->getObject(aliasOf(k)) != nullptr;
    };
    // Counts the kinds that were really checked: 18 at the scan and 84 by cell make 102, and the
    // pending pair brings it to 104. A kind skipped by mistake would show in the final comparison.
    int built = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const ComponentKind& k = all[i];
        const Expected& e = expected()[i];
        SCOPED_TRACE(k.name);
        if (k.way == ComponentKind::SCAN) {
            // Compared with everything the load made, so two scan kinds of the same class could
            // satisfy each other unless their rows carry a test that separates them.
            EXPECT_TRUE(e.check(loaded)) << "made at the scan";
            if (hasAlias(k)) {
                EXPECT_TRUE(registered(k)) << "registered under its alias";
            }
            ++built;
            continue;
        }
        // These rows have no check to call; both kinds are dealt with after the loop.
        if (k.way == ComponentKind::PENDING) continue;
        // Stored: filed in its own cell, nothing of it before the cell is built.
        const std::vector<VorData>& records = this->records(k.number, ROW);
        // One component lies in this cell, so one record is filed there. The assertion also guards
        // the read of the first record that follows.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].kind, k.kind);
        // Tested against the snapshot taken at the end of the load and not against the world as it
        // is now. By the time kind 8 is reached, the barrel of kind 7 already exists, and a fresh
        // look would find it.
        EXPECT_FALSE(e.check(loaded)) << "not before its cell";
        const Seen before = look();
        // The area runs from the cell to itself, so a single cell is built. With a snapshot on
        // either side, whatever appears between them belongs to this kind, even when an earlier
        // kind has made the same class.
        l.makeFromArea(k.number, ROW, k.number, ROW);
        const Seen now = added(before, look());
        EXPECT_TRUE(e.check(now)) << "made with its cell";
        if (hasAlias(k)) {
            EXPECT_TRUE(registered(k)) << "registered under its alias";
        }
        ++built;
    }

    // The pending kinds: entered, acting only when the creator area fires.
    ASSERT_EQ(l.pendingJoints().size(), 1u);
    ASSERT_EQ(l.pendingActions().size(), 1u);
    // The loop built cells up to column 104 and never the two under the creator area, so both
    // entries must still be waiting.
    EXPECT_FALSE(l.pendingJoints()[0].created);
    EXPECT_FALSE(l.pendingActions()[0].created);
    // Inside the test this name is the fixture's list of recorded triggers, which hides the
    // function template of the same name used by the table. It must be empty here, so that the
    // single entry found later is known to come from the area.
    EXPECT_TRUE(made.empty());
    IActiveObject* creator = world->objects->getObject("kind57");
    ASSERT_NE(creator, nullptr);
    // Fires the area directly through the interface, with no body having to enter it. Nothing else
    // in this test builds the area's cells, so the planks and what is attached to them must result
    // from this one call.
    creator->action();
    EXPECT_TRUE(l.pendingJoints()[0].created) << "Joint_com joined the planks";
    EXPECT_NE(l.pendingJoints()[0].joint, nullptr);
    EXPECT_TRUE(l.pendingActions()[0].created);
    // The builder hands the attached action to its trigger maker (recorded by the fixture).
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].alias, "kind63");
    EXPECT_EQ(made[0].kind, LevelBase::ACTION_DESTROY_BODY);
    // The action sits at the centre of plank A, at 104 from the cell's left edge, while plank B
    // begins at 134. Only the first plank is therefore beneath it.
    EXPECT_NE(made[0].body, nullptr) << "the plank under it";
    built += 2;
    EXPECT_EQ(built, int(all.size()));
}

// Reads the stored record instead of the finished object, so it shows what the layout reader
// passes on before any class applies it. Each case loads a new level with a single component.
TEST_F(ComponentVocabularyTest, parameters_read_their_defaults_their_own_keys_and_the_section_offset_where_due) {
    struct Case {
        const char* kind;
        const char* params;
        int32_t offset; // the section's
        const char* property;
        // The expected value also decides how the two are compared, since its type selects the
        // number, boolean or text branch. It must therefore have the type the parameter is read
        // as.
        VorValue value;
    };
    // An offset of 0 isolates the reading of the value. The cases with 3072 or 6144 show whether
    // the offset enters: 100 in a section at 6144 becomes 6244 for a patrol limit but stays 100
    // for a lift. The target alias defaults to the text "null", which is an ordinary string and
    // not a missing value.
    const Case cases[] = {
        // Defaults when the instance leaves the parameter out.
        {"BarrelFuel_com", "", 0, "damage", VorValue(3.0)},
        {"DoorDouble_com", "", 0, "once", VorValue(false)},
        {"Button_com", "", 0, "once", VorValue(false)},
        {"RobotPick_com", "", 0, "allowDropWeapon", VorValue(true)},
        {"RobotPick_com", "", 0, "targetAlias", VorValue(std::string("null"))},
        {"Mutant_com", "", 0, "allowAttack", VorValue(true)},
        // Given values; the advanced biobot's direction under its own key.
        {"DoorDouble_com", "data-p-once=\"true\"", 0, "once", VorValue(true)},
        {"Button_com", "data-p-once=\"true\"", 0, "once", VorValue(true)},
        {"BiobotAdvanced_com", "data-p-attackDit=\"-1\"", 0, "attackDit", VorValue(-1.0)},
        {"BarrelFuel_com", "data-p-damage=\"many\"", 0, "damage", VorValue(3.0)}, // wrong type: default
        // Patrol limits are level positions: the section offset is added...
        {"Zombie_com", "data-p-lowerLimit=\"100\"", 6144, "lowerLimit", VorValue(6244.0)},
        {"Zombie_com", "data-p-upperLimit=\"600\"", 6144, "upperLimit", VorValue(6744.0)},
        {"RobotGun_com", "data-p-upperLimit=\"600\"", 3072, "upperLimit", VorValue(3672.0)},
        // ...but lift, platform and rig limits are taken as they stand.
        {"Velevator_com", "data-p-lowerLimit=\"100\"", 6144, "lowerLimit", VorValue(100.0)},
        {"Helevator_com", "data-p-upperLimit=\"600\"", 3072, "upperLimit", VorValue(600.0)},
        {"VPulloutPlatform_com", "data-p-lowerLimit=\"100\"", 3072, "lowerLimit", VorValue(100.0)},
        {"DrillingRig_com", "data-p-upperLimit=\"600\"", 3072, "upperLimit", VorValue(600.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.params + " +" + std::to_string(c.offset));
        FixtureLevel& l = makeLevel(72, 14);
        l.addLayout(rect(std::string("data-kind=\"") + c.kind + "\" " + c.params, 300, cellCentre(ROW), 48, 48),
                    c.offset);
        // Keeps the first window below row 3, so the load files the component without building its
        // cell.
        VorG::scroll.setPoint(0, -1200);
        l.load(false);
        // The record is looked up by its shifted position: 300 lies in column 2, 300 + 3072 = 3372
        // in column 26, and 300 + 6144 = 6444 in column 50. All are within the 72 columns of the
        // level.
        const std::vector<VorData>& r = records(LevelBase::cellOf(300 + c.offset), ROW);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_DOUBLE_EQ(r[0].x, 300 + c.offset) << "the position gets the offset";
        const VorCollection* p = r[0].userData.shared<VorCollection>().get();
        ASSERT_NE(p, nullptr);
        const VorValue v = p->getValue(c.property);
        // Each branch reads with a fallback that cannot equal the expected value: -99999 for
        // numbers, the opposite for booleans and "unset" for text. A property that is absent or of
        // another type thus fails, where a plain default such as 0 or false could pass by chance.
        if (c.value.isNumber()) {
            EXPECT_DOUBLE_EQ(v.number(-99999), c.value.number());
        } else if (c.value.isBool()) {
            EXPECT_EQ(v.boolean(!c.value.boolean()), c.value.boolean());
        } else {
            EXPECT_EQ(v.text("unset"), c.value.text());
        }
    }
}

// Contrasts two positions of one component in a section at 3072. Its own place is relative to the
// section, while the target names a point of the level, so a teleport can lead into another
// section.
TEST_F(ComponentVocabularyTest, a_teleport_target_is_a_level_position_whatever_the_section) {
    FixtureLevel& l = makeLevel(72, 14);
    l.addLayout(rect("data-kind=\"Teleport_com\" data-p-alias=\"tp\" data-p-targetPoint=\"100:200\"", 300,
                     cellCentre(ROW), 48, 48),
                3072);
    VorG::scroll.setPoint(0, -1200);
    l.load(false);
    // No cell is built by hand here, so the teleport must be registered by the end of the load.
    // The cast gives null both for an unknown alias and for an object of another class, and the
    // assertion covers both.
    auto* t = dynamic_cast<TeleportTrigger*>(world->objects->getObject("tp"));
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x, 3072 + 300) << "its own position is shifted";
    // The text "100:200" is split into x and y. Had the section offset been added, x would be
    // 3172.
    EXPECT_DOUBLE_EQ(t->targetPoint().x, 100);
    EXPECT_DOUBLE_EQ(t->targetPoint().y, 200);
}
