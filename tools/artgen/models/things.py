"""The vehicles, lifts, platforms, the cabinet, the capsule and the debris of crates, barrels,
planks, vehicles, the vertical lift and the capsule.

Vehicles face right, origin at the hull's centre. Wheels sit under the wheel art: the car's and
the trailer's wheels have the radius of their wheel clips. Joints that their users drive (the
suspension springs, the wheel motors, the lift's wheel, the cabinet's doors) have their motor
flag set; where the user sets no torque the part gives it."""
from .model import Model, snap

HULL = dict(density=1.0, friction=0.4, restitution=0.0)
HEAVY = dict(density=2.0, friction=0.4, restitution=0.0)
# The truck rides on soft tyres whose springs are as stiff as their light particles allow: a
# light body (about 8 kg) squashes them by a few pixels instead of flattening them.
TRUCK_BED = dict(density=0.25, friction=0.4, restitution=0.0)
TRUCK_HULL = dict(density=0.12, friction=0.4, restitution=0.0)
TYRE = dict(density=1.0, friction=2.0, restitution=0.1)
DEBRIS = dict(density=1.0, friction=0.6, restitution=0.1)
AXLE = dict(density=1.0, friction=0.0, restitution=0.0, ctype="car", cwith="ground")
FIGURE = dict(density=0.2, friction=0.3, restitution=0.0, ctype="ragdoll", cwith="ground")

R = "things.py"


def piece(m, sh, sheet, alias, frame, x, y):
    w, h = sh.box(sheet, frame)
    m.box(alias, x, y, w, h, oriented=False, **DEBRIS)


# ---------------------------------------------------------------- car
CAR_WHEEL_BACK = (-56.0, 20.0)
CAR_WHEEL_FRONT = (58.0, 20.0)


def car_body(sh):
    r = sh.radius("CarWheel_mc", 1)
    m = Model("CarBody_mc", R)
    (bx, by), (fx, fy) = CAR_WHEEL_BACK, CAR_WHEEL_FRONT
    m.box("axleBack", bx, by, 8, 8, oriented=False, **AXLE)
    m.box("axleFront", fx, fy, 8, 8, oriented=False, **AXLE)
    m.circle("wheelBack", bx, by, r, **TYRE)
    m.circle("wheelFront", fx, fy, r, **TYRE)
    m.box("bed", 1, 3, 172, 24, **HEAVY)
    m.box("cab1", -25, -25, 68, 28, **HULL)
    m.box("cab2", 55, -16, 50, 12, **HULL)
    m.box("cab3", 84, 4, 6, 20, **HULL)
    m.box("cab4", -84, 4, 6, 20, **HULL)
    # the suspension: the axles slide straight down and up
    m.prismatic("springBack", bx, by, motor=(0.0, 60.0), limit=(-6.0, 6.0))
    m.prismatic("springFront", fx, fy, motor=(0.0, 60.0), limit=(-6.0, 6.0))
    m.revolute("motorBack", bx, by, motor=(0.0, 0.0))
    m.revolute("motorFront", fx, fy, motor=(0.0, 0.0))
    # the driver, seen through the cab
    m.box("heroHandBack", -16, -26, 5, 14, oriented=False, **FIGURE)
    m.box("heroBody", -20, -24, 14, 18, oriented=False, **FIGURE)
    m.box("heroHead", -20, -40, 14, 16, oriented=False, **FIGURE)
    m.box("heroHandFront", -24, -26, 5, 14, oriented=False, **FIGURE)
    m.box("lightFront", 84, -14, 6, 6, **HULL)
    m.box("lightBack", -86, -2, 4, 6, **HULL)
    m.revolute("headJoint", -20, -32, limit=(-20.0, 20.0))
    m.revolute("frontHandJoint", -24, -31, limit=(-90.0, 30.0))
    m.revolute("backHandJoint", -16, -31, limit=(-90.0, 30.0))
    m.revolute("truckJoint", -20, -18, limit=(0.0, 0.0))
    return m


def car_ragdoll(sh):
    """The wreck's pieces keep the size drawn on their sheet and lie side by side about the
    car's centre: two body halves on their wheels, the two bonnets on top, the turret on the
    back bonnet."""
    S = "CarParts_mc"
    r = sh.radius(S, 6)
    bbw, bbh = sh.box(S, 1)
    bfw, bfh = sh.box(S, 2)
    bb, bf = (-snap(bbw / 2), 3.0), (snap(bfw / 2), 3.0)
    wb = (bb[0], snap(bb[1] + bbh / 2 - 2))
    wf = (bf[0], snap(bf[1] + bfh / 2 - 2))
    top = bb[1] - bbh / 2
    cbw, cbh = sh.box(S, 4)
    cfw, cfh = sh.box(S, 3)
    cb = (bb[0], snap(top - cbh / 2 + 2))
    cf = (bf[0], snap(top - cfh / 2 + 2))
    ww, wh = sh.box(S, 5)
    wp = (cb[0], snap(cb[1] - cbh / 2 - wh / 2 + 2))
    m = Model("CarRagdoll_mc", R)
    m.circle("wheelBack", wb[0], wb[1], r, **TYRE)
    m.circle("wheelFront", wf[0], wf[1], r, **TYRE)
    piece(m, sh, S, "bodyBack", 1, *bb)
    m.revolute("wheelBack", *wb)
    m.revolute("wheelFront", *wf)
    piece(m, sh, S, "bodyFront", 2, *bf)
    piece(m, sh, S, "capotFront", 3, *cf)
    piece(m, sh, S, "capotBack", 4, *cb)
    piece(m, sh, S, "weapon", 5, *wp)
    m.revolute("bodyJoint", 0, bb[1], limit=(-30.0, 30.0))
    m.revolute("capotFrontJoint", cf[0], snap(top), limit=(-45.0, 45.0))
    m.revolute("capotBackJoint", cb[0], snap(top), limit=(-45.0, 45.0))
    m.revolute("weaponJoint", wp[0], snap(cb[1] - cbh / 2), limit=(-60.0, 60.0))
    return m


# ---------------------------------------------------------------- truck
TRUCK_WHEEL_BACK = (-110.0, 40.0)
TRUCK_WHEEL_FRONT = (124.0, 40.0)


def truck_body(sh):
    m = Model("TruckBody_mc", R)
    (bx, by), (fx, fy) = TRUCK_WHEEL_BACK, TRUCK_WHEEL_FRONT
    m.circle("wheelBack", bx, by, 50, **TYRE)  # places: the soft wheels are made there
    m.box("axleBack1", bx, by, 12, 12, oriented=False, **AXLE)
    m.circle("wheelFront", fx, fy, 50, **TYRE)
    m.box("axleFront1", fx, fy, 12, 12, oriented=False, **AXLE)
    # the bed in six segments of 40 px
    for k in range(4):
        m.box("bed%02d" % (k + 1), -160 + 40 * k, 5, 40, 70, **TRUCK_BED)
    m.prismatic("springBack1", bx, by, motor=(0.0, 400.0), limit=(-10.0, 10.0))
    m.box("bed05", 0, 5, 40, 70, **TRUCK_BED)
    m.box("bed06", 40, 5, 40, 70, **TRUCK_BED)
    m.prismatic("springFront1", fx, fy, motor=(0.0, 400.0), limit=(-10.0, 10.0))
    m.revolute("motorBack1", bx, by, motor=(0.0, 0.0))
    m.revolute("motorFront1", fx, fy, motor=(0.0, 0.0))
    # The cab is hollow: its floor at the door sill (y -20), the roof and the bonnet, and no back
    # wall or windscreen, so the hero can walk in from the bed and stand in the doorway, where
    # the use key reaches the door (120, -70), and walk out over the bonnet.
    m.box("bed07", 128, 10, 114, 60, **TRUCK_BED)
    m.box("bed09", 110, -87, 80, 6, **TRUCK_HULL)
    m.box("bed10", 172, -6, 32, 36, **TRUCK_HULL)
    # rounded corners of the hull
    for k, (x, y) in enumerate(((-174, -24), (-174, 34), (180, 34), (144, -87), (76, -87), (182, 6))):
        m.circle("bed%02d" % (11 + k), x, y, 6, **TRUCK_HULL)
    m.circle("rackFront1", 82, -112, 6, **TRUCK_HULL)
    m.circle("rackBack1", -170, -36, 6, **TRUCK_HULL)
    return m


# ---------------------------------------------------------------- trolley and drilling rig
TROLLEY_WHEELS = ((-50.0, 22.0), (50.0, 22.0))


def trolley_body(sh):
    r = sh.radius("TrolleyParts_mc", 4)
    (bx, by), (fx, fy) = TROLLEY_WHEELS
    m = Model("TrolleyBody_mc", R)
    m.circle("wheelBack", bx, by, r, **TYRE)
    m.circle("wheelFront", fx, fy, r, **TYRE)
    m.box("bed", 0, 10, 150, 12, **HEAVY)
    m.revolute("motorBack", bx, by, motor=(0.0, 0.0))
    m.revolute("motorFront", fx, fy, motor=(0.0, 0.0))
    m.box("cab1", -30, -10, 78, 38, **HULL)
    m.box("cab2", -19, -10, 22, 28, **HULL)
    m.box("cab3", -21, -34, 6, 20, **HULL)
    m.box("cab4", 68, 0, 14, 20, **HULL)
    m.box("cab5", -74, 10, 4, 12, **HULL)
    m.box("cab6", 74, 6, 4, 18, **HULL)
    m.circle("cab7", -66, -26, 4, **HULL)
    m.circle("cab8", 6, -26, 4, **HULL)
    return m


def trolley_ragdoll(sh):
    S = "TrolleyParts_mc"
    r = sh.radius(S, 4)
    (bx, by), (fx, fy) = (-48.0, 16.0), (48.0, 16.0)
    m = Model("TrolleyRagdoll_mc", R)
    m.circle("wheelBack", bx, by, r, **TYRE)
    m.circle("wheelFront", fx, fy, r, **TYRE)
    piece(m, sh, S, "bodyBack", 1, -30, -2)
    m.revolute("wheelBack", bx, by)
    m.revolute("wheelFront", fx, fy)
    piece(m, sh, S, "bodyFront", 2, 30, 8)
    piece(m, sh, S, "fuelTank", 3, -19, -10)
    m.revolute("bodyJoint", 0, 4, limit=(-30.0, 30.0))
    m.revolute("fuelTankJoint", -19, 2, limit=(-45.0, 45.0))
    return m


def drilling_rig_body(sh):
    m = Model("DrillingRigBody_mc", R)
    wb, wf = (-40.0, 34.0), (70.0, 34.0)
    # The rig drives to -x: its back is +x. Its body rests on the wheels' joints alone (it
    # touches no ground), so the wheels are weighty enough for the joints to hold it.
    m.circle("wheelBack", wf[0], wf[1], 14, **dict(TYRE, density=6.0))
    m.circle("wheelFront", wb[0], wb[1], 14, **dict(TYRE, density=6.0))
    m.box("bed", 18, 5, 154, 48, **HULL)
    m.revolute("motorBack", wf[0], wf[1], motor=(0.0, 0.0))
    m.revolute("motorFront", wb[0], wb[1], motor=(0.0, 0.0))
    m.box("cab1", 62, -39, 42, 40, **HULL)
    m.box("cab2", -20, -29, 98, 20, **HULL)
    m.box("cab3", -75, 0, 28, 38, **HULL)
    m.box("cab4", 93, 5, 6, 48, **HULL)
    for k, (x, y) in enumerate(((-56, 26), (92, 26), (44, -56), (80, -56))):
        m.circle("cab%d" % (5 + k), x, y, 5, **HULL)
    m.circle("drill", -108, 0, 30, **HEAVY)
    m.revolute("drillJoint", -108, 0, motor=(0.0, 0.0))
    return m


# ---------------------------------------------------------------- cart and trailer
def cart_body(sh):
    r = sh.radius("CartWheel_mc", 1)
    m = Model("CartBody_mc", R)
    m.box("body", 0, 0, 98, 30, **HEAVY)
    m.box("stopperLeft", -47, -20, 4, 8, **HULL)
    m.box("stopperRight", 47, -20, 4, 8, **HULL)
    m.circle("wheelBack", -32, 17, r, **TYRE)
    m.circle("wheelFront", 32, 17, r, **TYRE)
    m.revolute("jointBack", -32, 17)
    m.revolute("jointFront", 32, 17)
    return m


def two_part_ragdoll(sh, name, sheet, body_y):
    """Two halves side by side about the centre, each on its wheel."""
    m = Model(name, R)
    bw, bh = sh.box(sheet, 1)
    fw, fh = sh.box(sheet, 2)
    back, front = -snap(bw / 2), snap(fw / 2)
    piece(m, sh, sheet, "backPart", 1, back, body_y)
    piece(m, sh, sheet, "frontPart", 2, front, body_y)
    m.revolute("jointCenter", 0, body_y, limit=(-30.0, 30.0))
    r = sh.radius(sheet, 3)
    wy = snap(body_y + max(bh, fh) / 2 - 2)
    m.circle("wheelBack", back, wy, r, **TYRE)
    m.circle("wheelFront", front, wy, r, **TYRE)
    m.revolute("jointBack", back, wy)
    m.revolute("jointFront", front, wy)
    return m


def trailer_body(sh):
    r = sh.radius("TrailerWheel_mc", 1)
    m = Model("TrailerBody_mc", R)
    m.circle("wheelBack", -40, 20, r, **TYRE)
    m.circle("wheelFront", 40, 20, r, **TYRE)
    m.box("body", 0, 0, 132, 40, **HEAVY)
    m.revolute("jointBack", -40, 20)
    m.revolute("jointFront", 40, 20)
    m.box("stopperLeft", -63, -26, 4, 10, **HULL)
    m.box("stopperRight", 63, -26, 4, 10, **HULL)
    return m


# ---------------------------------------------------------------- the capsule and its debris
def time_machine_body(sh):
    m = Model("TimeMachineBody_mc", R)
    m.box("body", 0, 0, 90, 80, **HEAVY)
    m.circle("dome", 0, -40, 45, **HEAVY)
    return m


def time_machine_ragdoll(sh):
    S = "TimeMachineParts_mc"
    m = Model("TimeMachineRagdoll_mc", R)
    piece(m, sh, S, "bottom", 1, 0, 32)
    piece(m, sh, S, "left", 2, -36, -4)
    piece(m, sh, S, "topLeft", 3, -22, -52)
    piece(m, sh, S, "top", 4, 12, -70)
    piece(m, sh, S, "door", 5, 10, 0)
    m.revolute("joint1", -36, 26, limit=(-60.0, 60.0))
    m.revolute("joint2", -36, -34, limit=(-60.0, 60.0))
    m.revolute("joint3", -10, -64, limit=(-60.0, 60.0))
    m.revolute("joint4", 10, 24, limit=(-60.0, 60.0))
    return m


# ---------------------------------------------------------------- lifts, platforms, cabinet
def vpullout_platform_body(sh):
    m = Model("VPulloutPlatformBody_mc", R)
    m.box("body", 0, 0, 112, 20, **HEAVY)
    m.circle("left", -52, 0, 10, **HEAVY)
    m.circle("right", 52, 0, 10, **HEAVY)
    return m


def opening_platform(sh, name, clip):
    """Hinged at its near end ("joint"), the free end rounded by "border"."""
    x0, y0, x1, y1 = sh.stand(clip)
    w, h = snap(x1 - x0 - 4), snap(y1 - y0 - 4)
    m = Model(name, R)
    m.box("body", 0, 0, w, h, **HEAVY)
    m.circle("border", snap(w / 2 - h / 2), 0, snap(h / 2), **HEAVY)
    m.revolute("joint", snap(-w / 2 + h / 2), 0, limit=(0.0, 90.0))
    return m


def helevator_body(sh):
    r = sh.radius("HelevatorWheel_mc", 1)
    m = Model("HelevatorBody_mc", R)
    # The cabin hangs below its wheel, which runs on top of a rail passing over the roof.
    m.circle("wheel", 0, -52, r, **TYRE)
    m.box("bodyTop", 0, -28, 104, 6, **HEAVY)
    m.box("bodyBottom", 0, 19, 104, 6, **HEAVY)
    m.revolute("wheelJoint", 0, -52, motor=(0.0, 3000.0))
    m.box("bodyLeft", -50, -4, 6, 42, **HEAVY)
    m.box("bodyRight", 50, -4, 6, 42, **HEAVY)
    return m


def shop_storage_body(sh):
    x0, y0, x1, y1 = sh.stand("ShopStorage_mc")
    dw, dh = sh.box("ShopStorageDoor_mc", 1)
    m = Model("ShopStorageBody_mc", R)
    m.box("leftWall", snap(x0 + 3), 0, 6, snap(y1 - y0 - 4), **HEAVY)
    m.box("rightWall", snap(x1 - 3), 0, 6, snap(y1 - y0 - 4), **HEAVY)
    # each door object takes its part as its one shape and stands at the part's offset
    m.box("leftDoor", -22, 4, 44, snap(dh / 0.85 - 4), oriented=False, **HULL)
    m.box("rightDoor", 22, 4, 44, snap(dh / 0.85 - 4), oriented=False, **HULL)
    # y grows downwards: a door swinging down and out turns the left hinge positive
    m.revolute("leftJoint", -43, 4, motor=(0.0, 500.0), limit=(0.0, 100.0))
    m.revolute("rightJoint", 43, 4, motor=(0.0, 500.0), limit=(-100.0, 0.0))
    return m


def velevator_ragdoll(sh):
    S = "VelevatorParts_mc"
    m = Model("VelevatorRagdoll_mc", R)
    piece(m, sh, S, "body", 1, 0, 0)
    m.circle("gear1", -14, 12, sh.radius(S, 3), **DEBRIS)
    piece(m, sh, S, "control", 2, -18, -24)
    m.revolute("jointControl", -18, -10, limit=(-45.0, 45.0))
    m.circle("gear2", 14, 12, sh.radius(S, 4), **DEBRIS)
    m.revolute("jointGear1", -14, 12)
    m.revolute("jointGear2", 14, 12)
    return m


# ---------------------------------------------------------------- debris of props
def box_big_ragdoll(sh):
    S = "BoxBigParts_mc"
    m = Model("BoxBigRagdoll_mc", R)
    e = 16.5  # the planks' centres, 38-px crate
    piece(m, sh, S, "top", 1, 0, -e)
    piece(m, sh, S, "right", 2, e, 0)
    piece(m, sh, S, "bottom", 3, 0, e)
    piece(m, sh, S, "left", 4, -e, 0)
    piece(m, sh, S, "center", 5, 0, 0)
    c = 16.0
    m.revolute("jointTop", -c, -c, limit=(-90.0, 90.0))
    m.revolute("jointRight", c, -c, limit=(-90.0, 90.0))
    m.revolute("jointBottom", c, c, limit=(-90.0, 90.0))
    m.revolute("jointLeft", -c, c, limit=(-90.0, 90.0))
    m.revolute("jointCenter", -12, 0, limit=(-45.0, 45.0))
    return m


def box_small_ragdoll(sh):
    """Three pieces of shape lists: top with left, bottom with right, and the centre alone. The
    four side planks lie off the crate's centre, so they are oriented boxes; the centre is a
    plain box."""
    m = Model("BoxSmallRagdoll_mc", R)
    e = 11.0  # 26-px crate
    m.box("top", 0, -e, 22, 4, oriented=True, **DEBRIS)
    m.box("left", -e, 0, 4, 22, oriented=True, **DEBRIS)
    m.box("bottom", 0, e, 22, 4, oriented=True, **DEBRIS)
    m.box("right", e, 0, 4, 22, oriented=True, **DEBRIS)
    w, h = sh.box("BoxSmallParts_mc", 3)
    m.box("center", 0, 0, w, h, oriented=False, **DEBRIS)
    m.revolute("jointLeft", -e, e, limit=(-90.0, 90.0))
    m.revolute("jointCenter", -6, -6, limit=(-45.0, 45.0))
    return m


def barrel_ragdoll(sh):
    S = "BarrelParts_mc"
    m = Model("BarrelRagdoll_mc", R)
    lw, lh = sh.box(S, 1)
    bw, bh = sh.box(S, 2)
    m.box("top", 0, snap(-15 + lh / 2), lw, lh, oriented=False, **DEBRIS)
    m.box("bottom", 0, snap(15 - bh / 2), bw, bh, oriented=False, **DEBRIS)
    m.revolute("joint", 0, snap(-15 + lh), limit=(-45.0, 45.0))
    return m


def wood_ragdoll(sh):
    S = "WoodParts_mc"
    w, h = sh.box(S, 1)
    m = Model("WoodRagdoll_mc", R)
    m.box("part1", -snap(w / 2), 0, w, h, oriented=False, **DEBRIS)
    m.box("part2", snap(w / 2), 0, w, h, oriented=False, **DEBRIS)
    m.revolute("joint", 0, 0, limit=(-60.0, 60.0))
    return m


def build(sh):
    return [
        car_body(sh), truck_body(sh), trolley_body(sh), drilling_rig_body(sh),
        box_big_ragdoll(sh), box_small_ragdoll(sh), barrel_ragdoll(sh), wood_ragdoll(sh),
        cart_body(sh), two_part_ragdoll(sh, "CartRagdoll_mc", "CartParts_mc", -2),
        car_ragdoll(sh), trolley_ragdoll(sh), trailer_body(sh),
        two_part_ragdoll(sh, "TrailerRagdoll_mc", "TrailerParts_mc", -2),
        time_machine_body(sh), vpullout_platform_body(sh),
        opening_platform(sh, "OpeningPlatformSmallBody_mc", "OpeningPlatformSmall_mc"),
        opening_platform(sh, "OpeningPlatformBigBody_mc", "OpeningPlatformBig_mc"),
        helevator_body(sh), shop_storage_body(sh), velevator_ragdoll(sh), time_machine_ragdoll(sh),
    ]
