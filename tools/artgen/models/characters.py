"""The live bodies and the ragdolls of the hero and of every creature, robot, boss, companion and
bystander.

Body models: the origin is the centre of the "body" box; the foot wheel touches the ground where
the standing figure's soles are; the "sensor" box and the head-shot and helmet boxes are centred
on x = 0, since they are not mirrored with the facing; a proxy's joint sits at its centre and is
locked (limit 0..0), so that the proxy rides with the body.

Ragdolls: one box per piece of the Parts sheet, of the size of the picture it carries, centred
where the piece stood in the upright figure (plain side view, arms hanging), shifted down by
5 px for the characters whose death builds the ragdoll 5 px above their position; joints at the
rig's pivots."""
from rigs import bosses, companion, hulk, mutant, people, robot, skeleton, wolf, zombie

from .model import Model, snap

HEAD_LIMIT = (-30.0, 30.0)
ARM_LIMIT = (-150.0, 150.0)
LEG_LIMIT = (-40.0, 110.0)
LOCK = (0.0, 0.0)

PIECE = dict(density=1.0, friction=0.6, restitution=0.1)
# The hero's ragdoll is lighter: its joints tear at a reaction force of 50, and pieces of
# full density already reach that when the body lands on its legs after a fall of 2 px.
HERO_PIECE = dict(density=0.4, friction=0.6, restitution=0.1)
BODY = dict(density=1.0, friction=0.0, restitution=0.0)
WHEEL = dict(density=1.0, friction=2.0, restitution=0.0)
PROXY = dict(density=0.1, friction=0.2, restitution=0.0)


class Anchors:
    """A two-legged figure upright: neck, shoulders and hips in model coordinates, the soles' y."""

    def __init__(self, neck, shoulder_y, shoulder_x, hip_y, hip_x, soles):
        self.neck = neck
        self.shoulder_y = shoulder_y
        self.shoulder_x = shoulder_x  # (left, right); left is the near side, -x
        self.hip_y = hip_y
        self.hip_x = hip_x
        self.soles = soles

    @staticmethod
    def of(d, soles):
        """From a humanoid rig's dimensions; the ragdoll's shoulders lie within 3 px of the centreline."""
        sx = max(1.5, min(3.0, abs(d.shoulder_near[0])))
        return Anchors((d.neck[0], d.hip_y + d.neck[1]), d.hip_y + d.shoulder_near[1], (-sx, sx), d.hip_y,
                       (-d.hip_dx, d.hip_dx), soles)


class Ragdoll:
    """Pieces placed from anchors and sheet sizes; joints collected to be written after the boxes."""

    def __init__(self, sheets, sheet, name, rig, shift, material=PIECE):
        self.sh = sheets
        self.sheet = sheet
        self.m = Model(name, rig)
        self.shift = shift
        self.material = material
        self.joints = []

    def size(self, frame):
        return self.sh.box(self.sheet, frame)

    def ink_h(self, frame):
        return self.sh.ink(self.sheet, frame)[1]

    def piece(self, alias, frame, x, y):
        w, h = self.size(frame)
        self.m.box(alias, snap(x), snap(y + self.shift), w, h, oriented=False, **self.material)
        return self

    def joint(self, alias, x, y, limit=None):
        self.joints.append((alias, snap(x), snap(y + self.shift), limit))
        return self

    # the usual pieces of an upright figure
    def head(self, alias, frame, a, dx=0.0):
        self.piece(alias, frame, a.neck[0] + dx, a.neck[1] - self.ink_h(frame) / 2 + 3)

    def body(self, alias, frame, a):
        self.piece(alias, frame, 0.0, (a.neck[1] + a.hip_y) / 2 + 2)

    def arm(self, alias, frame, a, side):
        self.piece(alias, frame, a.shoulder_x[side], a.shoulder_y + self.ink_h(frame) / 2 - 2)

    def leg(self, alias, frame, a, side):
        self.piece(alias, frame, a.hip_x[side], a.soles - self.ink_h(frame) / 2)

    def limb_joints(self, a):
        self.joint("jointRightHand", a.shoulder_x[1], a.shoulder_y + 1, ARM_LIMIT)
        self.joint("jointLeftHand", a.shoulder_x[0], a.shoulder_y + 1, ARM_LIMIT)
        self.joint("jointRightLeg", a.hip_x[1], a.hip_y + 1, LEG_LIMIT)
        self.joint("jointLeftLeg", a.hip_x[0], a.hip_y + 1, LEG_LIMIT)

    def centre(self, alias):
        p = self.m.get(alias)
        return p.x, p.y - self.shift

    def done(self, order=None):
        js = self.joints
        if order:
            by = {j[0]: j for j in js}
            js = [by[n] for n in order]
        for alias, x, y, limit in js:
            self.m.revolute(alias, x, y, limit=limit)
        return self.m


def soles(sh, clip):
    return sh.stand(clip)[3] - 1.0  # the ink's lowest point less the outline


def standard_ragdoll(sh, name, sheet, rig, a, frames, shift, extra=None, head_dx=0.0, material=PIECE):
    """head, body, rightHand, leftHand, rightLeg, leftLeg (+ extras) with jointHead and the limb joints."""
    r = Ragdoll(sh, sheet, name, rig, shift, material)
    r.head("head", frames["head"], a, head_dx)
    r.body("body", frames["body"], a)
    r.arm("rightHand", frames["rightHand"], a, 1)
    r.arm("leftHand", frames["leftHand"], a, 0)
    r.leg("rightLeg", frames["rightLeg"], a, 1)
    r.leg("leftLeg", frames["leftLeg"], a, 0)
    r.joint("jointHead", a.neck[0], a.neck[1] + 1, HEAD_LIMIT)
    r.limb_joints(a)
    if extra:
        extra(r)
    return r


# ---------------------------------------------------------------- live bodies

def character_body(name, rig, body, wheel_r, soles_y, sensor=None, order="body sensor wheel joint", proxies=(),
                   density=None, body_y=0):
    """order names the components in declared order: body, sensor, wheel, joint (the foot wheel's),
    and proxies as (alias, joint alias, x, y, w, h); density (body, wheel) replaces the common ones;
    body_y moves the body's box down from the centre."""
    m = Model(name, rig)
    bw, bh = body
    wy = snap(soles_y - wheel_r)
    sw, sh_ = sensor or (bw + 24, bh + 16)
    todo = {
        "body": lambda: m.box("body", 0, body_y, bw, bh, **dict(BODY, **({"density": density[0]} if density else {}))),
        "sensor": lambda: m.box("sensor", 0, 0, sw, sh_, sensor=True, density=0.0, friction=0.0),
        "wheel": lambda: m.circle("wheel", 0, wy, wheel_r, **dict(WHEEL, **({"density": density[1]} if density else {}))),
        # the walker switches the limit on to stand still and off to walk
        "joint": lambda: m.revolute("revoluteJoint", 0, wy, limit=LOCK, limit_on=False),
    }
    for alias, jalias, x, y, w, h in proxies:
        todo[alias] = (lambda a=alias, x=x, y=y, w=w, h=h: m.box(a, x, y, w, h, **PROXY))
        todo[jalias] = (lambda a=jalias, x=x, y=y: m.revolute(a, x, y, limit=LOCK))
    for step in order.split():
        todo[step]()
    return m


def head_box(sh, clip, width):
    """A head-shot zone over the top of a standing figure, centred on x = 0."""
    x0, y0, x1, y1 = sh.stand(clip)
    return snap(y0 + width / 2 + 1)


def bodies(sh):
    out = []
    # hero: 16x36, wheel r 9 at (0, 21); light (0.37 kg in all), so that his jump impulse lifts him
    # about 1.6 times his height and the air steering answers at once
    out.append(character_body("PlayerBody_mc", "characters.py", (16, 36), 9, 30, order="body wheel joint",
                              density=(0.4, 0.4)))

    z_soles = soles(sh, "ZombieBlueStand_mc")
    zy = head_box(sh, "ZombieBlueStand_mc", 14)
    hy = head_box(sh, "ZombieArmorBlueStand_mc", 10)
    out.append(character_body("ZombieBody_mc", "characters.py", (18, 36), 9, z_soles,
                              order="body sensor wheel joint helmet helmetJoint headshot jointHeadshot",
                              proxies=[("helmet", "helmetJoint", 0, hy, 18, 10), ("headshot", "jointHeadshot", 0, zy, 14, 14)]))
    out.append(character_body("ZombieBombBody_mc", "characters.py", (18, 36), 9, soles(sh, "ZombieBombBlueStand_mc")))

    hulk_y = head_box(sh, "HulkGreenStand_mc", 18)
    out.append(character_body("HulkBody_mc", "characters.py", (40, 60), 14, soles(sh, "HulkGreenStand_mc"),
                              sensor=(72, 84), order="body sensor wheel joint headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, hulk_y, 18, 16)]))

    out.append(character_body("SpiderBody_mc", "characters.py", (40, 24), 9, soles(sh, "SpiderRedStand_mc"), sensor=(68, 44)))
    out.append(character_body("SpiderMiniBody_mc", "characters.py", (18, 12), 5, soles(sh, "SpiderMiniRedStand_mc"),
                              sensor=(36, 26)))

    out.append(spider_boss_body(sh))

    prof_y = head_box(sh, "ProfessorEvilStand_mc", 12)
    out.append(character_body("ProfessorBody_mc", "characters.py", (16, 36), 9, soles(sh, "ProfessorStand_mc"),
                              order="body wheel joint sensor headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, prof_y, 12, 12)]))

    robot_y = head_box(sh, "RobotSpadeStand_mc", 16)
    out.append(character_body("RobotBody_mc", "characters.py", (26, 44), 11, soles(sh, "RobotSpadeStand_mc"),
                              sensor=(52, 62), order="body sensor wheel joint headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, robot_y, 16, 14)]))

    # the wolf boss's head is at its front: a zone for each facing
    x0, y0, x1, y1 = sh.stand("WolfBossStand_mc")
    wy = snap(y0 + 22)
    out.append(character_body("WolfBossBody_mc", "characters.py", (70, 110), 20, soles(sh, "WolfBossStand_mc"),
                              sensor=(150, 150), order="body sensor headLeft wheel joint headRight jointHeadLeft jointHeadRight",
                              proxies=[("headLeft", "jointHeadLeft", snap(x0 + 26), wy, 44, 40),
                                       ("headRight", "jointHeadRight", -snap(x0 + 26), wy, 44, 40)]))

    skel_y = head_box(sh, "SkeletonBasicStand_mc", 12)
    helm_y = head_box(sh, "SkeletonHelmetStand_mc", 8)
    s_soles = soles(sh, "SkeletonBasicStand_mc")
    m = character_body("SkeletonBody_mc", "characters.py", (14, 38), 9, s_soles,
                       order="body sensor wheel joint headshot jointHeadshot",
                       proxies=[("headshot", "jointHeadshot", 0, skel_y, 12, 12)])
    m.box("helmet", 0, helm_y, 16, 8, **PROXY)
    m.revolute("helmetJoint", 0, snap(helm_y + 6), limit=LOCK)
    m.box("sheildLeft", -12, 2, 6, 26, **PROXY)
    m.box("sheildRight", 12, 2, 6, 26, **PROXY)
    out.append(m)

    # shared by mutants, biobots, the companion and the bystanders; the wheel is the mutant's
    # and the biobot's (the companion and the bystanders take theirs from FinaBody_mc)
    mut_y = head_box(sh, "MutantYellowStand_mc", 14)
    out.append(character_body("MutantBody_mc", "characters.py", (18, 38), 10, soles(sh, "MutantYellowStand_mc") - 2,
                              order="body sensor wheel joint headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, mut_y, 14, 14)]))

    rb_x0, rb_y0, rb_x1, rb_y1 = sh.stand("RobobotStand_mc")
    # The hull's box ends under the head proxy: the rack's tubes fire from inside the head's box
    # (a sensor during the salvo), and a rocket born inside the hull would strike the boss itself.
    rb_head_y = snap(rb_y0 + 22)
    rb_hull_top, rb_hull_bottom = rb_head_y + 20 + 2, 65
    out.append(character_body("RobobotBossBody_mc", "characters.py", (90, rb_hull_bottom - rb_hull_top), 24,
                              soles(sh, "RobobotStand_mc"), sensor=(170, 190),
                              order="body sensor wheel joint head jointHead",
                              proxies=[("head", "jointHead", 0, rb_head_y, 44, 40)],
                              body_y=(rb_hull_top + rb_hull_bottom) / 2))

    out.append(barnacle_body(sh))

    fina_y = head_box(sh, "FinaArmStand_mc", 12)
    out.append(character_body("FinaBody_mc", "characters.py", (16, 34), 9, soles(sh, "FinaArmStand_mc"),
                              order="body sensor wheel joint headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, fina_y, 12, 12)]))

    drv_y = head_box(sh, "DriverStand_mc", 12)
    out.append(character_body("DriverBody_mc", "characters.py", (16, 36), 9, soles(sh, "DriverStand_mc"),
                              order="body wheel joint sensor headshot jointHeadshot",
                              proxies=[("headshot", "jointHeadshot", 0, drv_y, 12, 12)]))
    return out


def spider_boss_body(sh):
    """A big body on a spring over a wheeled carriage: body1 and body2 are the body's shapes,
    base2 hangs from it on the prismatic spring "baseJoint", base1 carries the two wheels. The
    body is light (1.5 kg) so that the spring's motor (50 N against 20 m/s2) holds it up at rest,
    where the figure's feet stand on the ground, and an attack's slower drive lets it sink by
    the 10 px of travel (the legs are drawn rigid: more would push the feet through the
    floor); the sensor reaches down under the body to the
    carriage, so that a hostile standing right below it (where base2 hides it from its vision
    rays) is still felt. The carriage keeps low, under the centre of a hero standing beside it:
    small wheels and a flat base1 on the ground, so that its rays from below the body to him
    (whose points all lie above his centre) never meet it."""
    x0, y0, x1, y1 = sh.stand("SpiderBossIdle_mc")
    ground = y1 - 1
    wr = 9.0
    wy = snap(ground - wr)
    hang = snap(ground - 16.0)  # base2 and the spring hang where a 16-px wheel's axle would be
    m = Model("SpiderBossBody_mc", "characters.py")
    carriage = dict(density=2.0, friction=0.6, restitution=0.0, ctype="enemy", cwith="ground,rock,bridge")
    light = dict(BODY, density=0.1)
    m.box("body1", -20, -20, 150, 70, **light)
    m.box("body2", 70, -10, 60, 50, **light)
    m.circle("wheelLeft", -90, wy, wr, **dict(carriage, friction=2.0))
    m.box("sensor", 0, 15, 300, 250, sensor=True, density=0.0, friction=0.0)
    m.box("base1", 0, wy, 200, 8, oriented=False, **carriage)
    m.box("base2", 0, snap(hang - 30), 40, 24, oriented=False, **carriage)
    m.prismatic("baseJoint", 0, snap(hang - 42), motor=(0.0, 2000.0), limit=(-10.0, 0.0))
    m.revolute("joint1", 0, snap(hang - 18), limit=LOCK)
    m.circle("wheelRight", 90, wy, wr, **dict(carriage, friction=2.0))
    m.revolute("jointLeft", -90, wy)
    m.revolute("jointRight", 90, wy)
    m.box("head", snap(x0 + 30), -20, 50, 44, **PROXY)
    m.revolute("jointHead", snap(x0 + 50), -20, limit=LOCK)
    return m


def barnacle_body(sh):
    """Hangs mouth down from the ceiling; its six boxes are its whole body. The sensor reaches
    down to where the tongue strikes."""
    x0, y0, x1, y1 = sh.stand("BarnacleIdle_mc")
    m = Model("BarnacleBody_mc", "characters.py")
    m.box("body", 0, 0, 36, 44, **BODY)
    m.box("body01", 0, snap(y0 + 8), 44, 14, **BODY)
    m.box("body02", -18, 12, 8, 24, **BODY)
    m.box("body03", 18, 12, 8, 24, **BODY)
    m.box("body04", 0, snap(y1 - 8), 24, 12, **BODY)
    m.box("sensor", 0, 150, 220, 260, sensor=True, density=0.0, friction=0.0)
    return m


# ---------------------------------------------------------------- ragdolls

def ragdolls(sh):
    out = []

    # hero (faces right; the ragdoll is built at the hero's position)
    a = Anchors((0.0, -10.4), -6.8, (-3.0, 3.0), 8.0, (-3.0, 3.0), 30.0)

    def backpack(r):
        r.piece("backpack", 20, -9.0, -1.0)

    r = standard_ragdoll(sh, "PlayerRagdoll_mc", "PlayerParts_mc", "characters.py", a,
                         dict(head=1, body=4, leftHand=8, rightHand=9, leftLeg=12, rightLeg=16), 0.0, backpack, head_dx=1.0,
                         material=HERO_PIECE)
    out.append(r.done(["jointHead", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"]))

    # zombie: helmet, head, body, limbs; built 5 px above the zombie
    za = Anchors.of(zombie.DIMS, soles(sh, "ZombieBlueStand_mc"))
    za.neck = (0.0, za.neck[1])
    r = Ragdoll(sh, "ZombieParts_mc", "ZombieRagdoll_mc", "characters.py", 5.0)
    head_h = r.ink_h(4)
    helmet_h = r.ink_h(19)
    r.piece("helmet", 19, 0.0, za.neck[1] - head_h + helmet_h / 2 + 3)
    r.head("head", 4, za)
    r.body("body", 1, za)
    r.arm("rightHand", 16, za, 1)
    r.arm("leftHand", 13, za, 0)
    r.leg("rightLeg", 7, za, 1)
    r.leg("leftLeg", 10, za, 0)
    hx, hy = r.centre("head")
    r.joint("jointHelmet", hx, hy - 2, LOCK)
    r.joint("jointHead", za.neck[0], za.neck[1] + 1, HEAD_LIMIT)
    r.limb_joints(za)
    out.append(r.done())

    # bomb zombie: no head piece; the bomb drops at "bomb", by the left hand
    ba = Anchors.of(zombie.DIMS, soles(sh, "ZombieBombBlueStand_mc"))
    r = Ragdoll(sh, "ZombieBombParts_mc", "ZombieBombRagdoll_mc", "characters.py", 5.0)
    r.body("body", 1, ba)
    r.arm("rightHand", 10, ba, 1)
    r.arm("leftHand", 13, ba, 0)
    r.leg("rightLeg", 4, ba, 1)
    r.leg("leftLeg", 7, ba, 0)
    lx, ly = r.centre("leftHand")
    bomb_y = ly + r.ink_h(13) / 2
    r.m.box("bomb", snap(lx - 4), snap(bomb_y + 5), 13, 13, **PIECE)
    r.joint("jointBomb", lx - 2, bomb_y - 3, ARM_LIMIT)
    r.limb_joints(ba)
    out.append(r.done(["jointBomb", "jointRightHand", "jointLeftHand", "jointRightLeg", "jointLeftLeg"]))

    # giant zombie: arm and brush (forearm with fist) on each side
    ha = Anchors.of(hulk.DIMS, soles(sh, "HulkGreenStand_mc"))
    ha.shoulder_x = (-4.0, 4.0)
    r = Ragdoll(sh, "HulkParts_mc", "HulkRagdoll_mc", "characters.py", 5.0)
    r.head("head", 2, ha)
    r.body("body", 1, ha)
    upper = r.ink_h(7)
    for alias, brush, f_arm, f_brush, side in (("rightHand", "rightBrush", 7, 8, 1), ("leftHand", "leftBrush", 5, 6, 0)):
        r.arm(alias, f_arm, ha, side)
        r.piece(brush, f_brush, ha.shoulder_x[side], ha.shoulder_y + upper - 4 + r.ink_h(f_brush) / 2 - 2)
    r.leg("rightLeg", 3, ha, 1)
    r.leg("leftLeg", 4, ha, 0)
    elbow = ha.shoulder_y + upper - 4
    r.joint("jointHead", ha.neck[0], ha.neck[1] + 1, HEAD_LIMIT)
    r.joint("jointRightHand", ha.shoulder_x[1], ha.shoulder_y + 1, ARM_LIMIT)
    r.joint("jointLeftHand", ha.shoulder_x[0], ha.shoulder_y + 1, ARM_LIMIT)
    r.joint("jointRightBrush", ha.shoulder_x[1], elbow, (-10.0, 140.0))
    r.joint("jointLeftBrush", ha.shoulder_x[0], elbow, (-10.0, 140.0))
    r.joint("jointRightLeg", ha.hip_x[1], ha.hip_y + 1, LEG_LIMIT)
    r.joint("jointLeftLeg", ha.hip_x[0], ha.hip_y + 1, LEG_LIMIT)
    out.append(r.done())

    # skeleton: helmet, shield (on the right arm), head, body, limbs, sword (lies loose)
    sa = Anchors.of(skeleton.DIMS, soles(sh, "SkeletonBasicStand_mc"))
    sa.neck = (0.0, sa.neck[1])
    r = Ragdoll(sh, "SkeletonParts_mc", "SkeletonRagdoll_mc", "characters.py", 5.0)
    r.piece("helmet", 7, 0.0, sa.neck[1] - r.ink_h(1) + r.ink_h(7) / 2 + 2)
    r.piece("sheild", 8, 8.0, sa.shoulder_y + 10)
    r.head("head", 1, sa)
    r.body("body", 2, sa)
    r.arm("rightHand", 6, sa, 1)
    r.arm("leftHand", 5, sa, 0)
    r.leg("rightLeg", 3, sa, 1)
    r.leg("leftLeg", 4, sa, 0)
    r.piece("weapon", 9, -10.0, sa.shoulder_y + 14)
    hx, hy = r.centre("head")
    r.joint("jointHelmet", hx, hy - 2, LOCK)
    r.joint("jointSheild", 6.0, sa.shoulder_y + 4, (-60.0, 60.0))
    r.joint("jointHead", sa.neck[0], sa.neck[1] + 1, HEAD_LIMIT)
    r.limb_joints(sa)
    r.joint("jointWeapon", -9.0, sa.shoulder_y + 4, ARM_LIMIT)
    out.append(r.done())

    # mutant: head, backpack, body, limbs, rifle (lies loose)
    ma = Anchors.of(mutant.DIMS, soles(sh, "MutantYellowStand_mc"))
    r = Ragdoll(sh, "MutantParts_mc", "MutantRagdoll_mc", "characters.py", 5.0)
    r.head("head", 1, ma)
    # on the back (+x), near enough to the left shoulder's joint that hangs it
    r.piece("backpack", 5, 4.0, ma.shoulder_y + r.ink_h(5) / 2 - 1)
    r.body("body", 3, ma)
    r.arm("rightHand", 8, ma, 1)
    r.arm("leftHand", 6, ma, 0)
    r.leg("rightLeg", 12, ma, 1)
    r.leg("leftLeg", 10, ma, 0)
    r.piece("weapon", 14, -14.0, ma.hip_y - 4)
    r.joint("jointHead", ma.neck[0], ma.neck[1] + 1, HEAD_LIMIT)
    r.limb_joints(ma)
    r.joint("jointBackpack", 8.0, ma.shoulder_y + 2, (-40.0, 40.0))
    r.joint("jointWeapon", -8.0, ma.hip_y - 4, ARM_LIMIT)
    out.append(r.done())

    # robots: the spade or pick lies loose
    ra = Anchors.of(robot.dims("Spade"), soles(sh, "RobotSpadeStand_mc"))

    def robot_weapon(r):
        r.piece("robotWeapon", 19, -16.0, ra.hip_y - 2)

    r = standard_ragdoll(sh, "RobotRagdoll_mc", "RobotParts_mc", "characters.py", ra,
                         dict(body=1, head=4, rightLeg=7, leftLeg=10, rightHand=13, leftHand=16), 5.0, robot_weapon)
    out.append(r.done())

    pa = Anchors.of(people.DIMS, soles(sh, "ProfessorEvilStand_mc"))

    def gun(r):
        r.piece("weapon", 7, -12.0, pa.hip_y - 2)

    r = standard_ragdoll(sh, "ProfessorRagdoll_mc", "ProfessorParts_mc", "characters.py", pa,
                         dict(head=1, body=2, rightLeg=3, leftLeg=4, rightHand=5, leftHand=6), 5.0, gun)
    out.append(r.done())

    out += [wolf_ragdoll(sh)]

    fa = Anchors.of(companion.dims(4.5), soles(sh, "BiobotStand_mc"))

    def rifle(r):
        r.piece("weapon", 7, -10.0, fa.hip_y)

    r = standard_ragdoll(sh, "BiobotRagdoll_mc", "BiobotParts_mc", "characters.py", fa,
                         dict(head=1, body=2, leftHand=3, rightHand=4, leftLeg=5, rightLeg=6), 5.0, rifle)
    out.append(r.done())

    out.append(robobot_ragdoll(sh))
    out.append(barnacle_ragdoll(sh))
    out.append(fina_ragdoll(sh))
    out.append(spider_ragdoll(sh))
    out.append(spider_boss_ragdoll(sh))
    return out


def wolf_ragdoll(sh):
    a = Anchors.of(wolf.DIMS, soles(sh, "WolfBossStand_mc"))
    a.shoulder_x = (-4.0, 4.0)
    r = Ragdoll(sh, "WolfBossParts_mc", "WolfBossRagdoll_mc", "characters.py", 0.0)
    r.body("body", 1, a)
    hw, hh = r.sh.ink("WolfBossParts_mc", 2)
    r.piece("head", 2, a.neck[0] - 10, a.neck[1] - hh / 2 + 8)
    r.arm("leftHand1", 5, a, 0)
    upper = r.ink_h(5)
    r.piece("leftHand2", 6, a.shoulder_x[0], a.shoulder_y + upper - 4 + r.ink_h(6) / 2 - 2)
    r.arm("rightHand", 7, a, 1)
    r.leg("leftLeg", 4, a, 0)
    r.leg("rightLeg", 3, a, 1)
    r.joint("jointHead", a.neck[0], a.neck[1] + 2, HEAD_LIMIT)
    r.joint("jointLeftHand", a.shoulder_x[0], a.shoulder_y + 2, ARM_LIMIT)
    r.joint("jointLeftHand2", a.shoulder_x[0], a.shoulder_y + upper - 4, (-10.0, 140.0))
    r.joint("jointRightHand", a.shoulder_x[1], a.shoulder_y + 2, ARM_LIMIT)
    r.joint("jointRightLeg", a.hip_x[1], a.hip_y + 2, LEG_LIMIT)
    r.joint("jointLeftLeg", a.hip_x[0], a.hip_y + 2, LEG_LIMIT)
    return r.done()


def robobot_ragdoll(sh):
    """Declared as seven boxes, five joints, four boxes, five joints."""
    a = Anchors.of(bosses.DIMS, soles(sh, "RobobotStand_mc"))
    a.shoulder_x = (-6.0, 6.0)
    r = Ragdoll(sh, "RobobotParts_mc", "RobobotBossRagdoll_mc", "characters.py", 0.0)
    leg_bh, foot_bh = r.size(4)[1], r.size(5)[1]
    leg_y = a.hip_y - 2 + leg_bh / 2  # the legs hang from the hips, the feet from the legs
    leg_bottom = leg_y + leg_bh / 2
    foot_y = leg_bottom - 3 + foot_bh / 2
    r.piece("bottom", 3, 0.0, a.hip_y - 2)
    r.body("body", 2, a)
    r.head("head", 1, a)
    upper = r.ink_h(8)
    for arm, brush, fa, fb, side in (("leftHand", "leftBrush", 8, 9, 0), ("rightHand", "rightBrush", 10, 11, 1)):
        r.arm(arm, fa, a, side)
        r.piece(brush, fb, a.shoulder_x[side], a.shoulder_y + upper - 6 + r.ink_h(fb) / 2 - 2)
    first = len(r.m.parts)
    r.piece("leftLeg", 4, a.hip_x[0], leg_y)
    r.piece("leftFoot", 5, a.hip_x[0] - 6, foot_y)
    r.piece("rightLeg", 6, a.hip_x[1], leg_y)
    r.piece("rightFoot", 7, a.hip_x[1] - 6, foot_y)
    later = r.m.parts[first:]
    del r.m.parts[first:]
    elbow = a.shoulder_y + upper - 6
    ankle = leg_bottom - 2
    joints = [("jointHead", a.neck[0], a.neck[1] + 2, HEAD_LIMIT), ("jointBottom", 0.0, a.hip_y - 6, (-20.0, 20.0)),
              ("jointLeftHand", a.shoulder_x[0], a.shoulder_y + 2, ARM_LIMIT),
              ("jointRightHand", a.shoulder_x[1], a.shoulder_y + 2, ARM_LIMIT),
              ("jointLeftBrush", a.shoulder_x[0], elbow, (-10.0, 140.0))]
    for alias, x, y, lim in joints:
        r.m.revolute(alias, snap(x), snap(y), limit=lim)
    r.m.parts += later
    for alias, x, y, lim in (("jointRightBrush", a.shoulder_x[1], elbow, (-10.0, 140.0)),
                             ("jointLeftLeg", a.hip_x[0], a.hip_y + 2, LEG_LIMIT),
                             ("jointRightLeg", a.hip_x[1], a.hip_y + 2, LEG_LIMIT),
                             ("jointLeftFoot", a.hip_x[0], ankle, (-30.0, 30.0)),
                             ("jointRightFoot", a.hip_x[1], ankle, (-30.0, 30.0))):
        r.m.revolute(alias, snap(x), snap(y), limit=lim)
    return r.m


def barnacle_ragdoll(sh):
    """Still hangs from the ceiling by its body and its left pipe."""
    x0, y0, x1, y1 = sh.stand("BarnacleIdle_mc")
    r = Ragdoll(sh, "BarnacleParts_mc", "BarnacleRagdoll_mc", "characters.py", 0.0)
    bw, bh = r.sh.ink("BarnacleParts_mc", 1)
    r.piece("body", 1, 0.0, y0 + bh / 2)
    pipe_y = y0 + bh - 6 + r.ink_h(2) / 2
    r.piece("leftPipe", 2, -14.0, pipe_y)
    r.piece("rightPipe", 3, 14.0, pipe_y)
    pin_y = y0 + 6
    r.piece("leftPin1", 4, -20.0, pin_y)
    r.piece("leftPin2", 5, -10.0, pin_y - 2)
    r.piece("rightPin1", 7, 20.0, pin_y)
    r.piece("rightPin2", 6, 10.0, pin_y - 2)
    top = y0 + 2
    r.joint("jointBody", 0.0, top)
    r.joint("jointLeftPipe", -14.0, pipe_y - r.ink_h(2) / 2 + 2)
    r.joint("jointBodyPipe", 14.0, pipe_y - r.ink_h(3) / 2 + 2, (-60.0, 60.0))
    r.joint("jointLeftPin1", -20.0, pin_y, LOCK)
    r.joint("jointLeftPin2", -10.0, pin_y - 2, LOCK)
    r.joint("jointRightPin1", 20.0, pin_y, LOCK)
    r.joint("jointRightPin2", 10.0, pin_y - 2, LOCK)
    return r.done()


def fina_ragdoll(sh):
    """The companion; her braid hangs behind the head in four links."""
    a = Anchors.of(companion.dims(4.5), soles(sh, "FinaArmStand_mc"))
    r = Ragdoll(sh, "FinaArmParts_mc", "FinaRagdoll_mc", "characters.py", 5.0)
    r.head("head", 1, a)
    r.body("body", 6, a)
    hx, hy = r.centre("head")
    links = []
    x, y = hx + 7, hy
    for k in range(4):
        w, h = r.sh.ink("FinaArmParts_mc", 2 + k)
        y += h / 2 + (2 if k else 0)
        links.append((x, y))
        r.piece("hair%d" % (k + 1), 2 + k, x, y)
        y += h / 2
        x += 1
    r.arm("rightHand", 7, a, 1)
    r.arm("leftHand", 8, a, 0)
    r.leg("rightLeg", 9, a, 1)
    r.leg("leftLeg", 10, a, 0)
    r.piece("weapon", 11, -10.0, a.hip_y)
    r.joint("jointHead", a.neck[0], a.neck[1] + 1, HEAD_LIMIT)
    for k, (lx, ly) in enumerate(links):
        r.joint("jointHair%d" % (k + 1), lx, ly - r.sh.ink("FinaArmParts_mc", 2 + k)[1] / 2, (-60.0, 60.0))
    r.limb_joints(a)
    return r.done()


def spider_ragdoll(sh):
    """Body, then each loose piece followed by its joint: hands or gun in front, two legs each side."""
    x0, y0, x1, y1 = sh.stand("SpiderRedStand_mc")
    ground = y1 - 1
    m = Model("SpiderRagdoll_mc", "characters.py")
    S = "SpiderParts_mc"
    bw, bh = sh.box(S, 3)
    m.box("body", 0, -4, bw, bh, oriented=False, **PIECE)

    def piece(alias, joint, frame, x, y, jx, jy):
        w, h = sh.box(S, frame)
        m.box(alias, snap(x), snap(y), w, h, oriented=False, **PIECE)
        m.revolute(joint, snap(jx), snap(jy), limit=LEG_LIMIT)

    leg_y = ground - sh.ink(S, 1)[1] / 2
    top = leg_y - sh.box(S, 1)[1] / 2 + 1  # the legs hang from the body's underside
    piece("frontHand", "jointFrontHand", 6, -22, -14, -14, -10)
    piece("backHand", "jointBackHand", 9, -18, -10, -12, -8)
    piece("gun", "jointGun", 10, -20, -8, -14, -6)
    piece("frontLeg", "jointFrontLeg", 1, -16, leg_y, -8, top)
    piece("backLeg", "jointBackLeg", 2, 16, leg_y, 8, top)
    piece("frontLegBg", "jointFrontLegBg", 7, -12, leg_y - 2, -6, top - 1)
    piece("backLegBg", "jointBackLegBg", 8, 12, leg_y - 2, 6, top - 1)
    return m


def spider_boss_ragdoll(sh):
    """The body with the head at its front (-x), the hands on the head, three legs spread out on
    each side of the body."""
    S = "SpiderBossParts_mc"
    m = Model("SpiderBossRagdoll_mc", "characters.py")
    bx, by = 20.0, -10.0
    bw, bh = sh.box(S, 2)
    m.box("body", bx, by, bw, bh, oriented=False, **PIECE)
    hw, hh = sh.box(S, 1)
    hx = snap(bx - bw / 2 - hw / 2 + 12)
    m.box("head", hx, by - 10, hw, hh, oriented=False, **PIECE)
    m.revolute("jointHead", snap(bx - bw / 2 + 4), by - 5, limit=HEAD_LIMIT)
    hands = [("leftHand", 9, by + 10), ("rightHand", 10, by + 20)]
    for alias, f, y in hands:
        w, h = sh.box(S, f)
        m.box(alias, snap(hx - hw / 2 - w / 2 + 24), y, w, h, oriented=False, **PIECE)
    legs = [("leftLeg1", 3, -1, by - 12), ("leftLeg2", 4, -1, by + 2), ("leftLeg3", 5, -1, by + 16),
            ("rightLeg1", 6, 1, by - 12), ("rightLeg2", 7, 1, by + 2), ("rightLeg3", 8, 1, by + 16)]
    anchors = []
    for alias, f, side, y in legs:
        w, h = sh.box(S, f)
        m.box(alias, snap(bx + side * (bw / 2 + w / 2 - 18)), y, w, h, oriented=False, **PIECE)
        anchors.append(("joint" + alias[0].upper() + alias[1:], snap(bx + side * (bw / 2 - 8)), y))
    for alias, x, y in anchors:
        m.revolute(alias, x, y, limit=LEG_LIMIT)
    for alias, f, y in hands:
        m.revolute("joint" + alias[0].upper() + alias[1:], snap(hx - hw / 2 + 8), y, limit=ARM_LIMIT)
    return m
