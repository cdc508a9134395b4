"""Placing helpers the level modules share: the components with the parameters every instance of
their kind writes, so that each level module says only where a thing stands and what it is for.

Each helper takes the `Layout` first and returns the item it placed. Positions are level pixels;
`floor` is the top of the ground a thing stands on.
"""

# characters stand on their foot wheels: the component's centre is the body's centre
ZOMBIE_UP, HULK_UP, SKELETON_UP, HERO_UP, SPIDER_UP, BOT_UP = 31, 50, 31, 40, 22, 34

# the hero's reach (level01.md): a standing jump lifts him about 84 px, a running jump clears
# about 150 px of gap; a drop of 400 px or more kills him
JUMP_UP, JUMP_GAP, SAFE_DROP = 84, 150, 400


def trigger(L, x0, y0, x1, y1, **params):
    p = dict(alias="null", delay=0, targetAlias="null", targetArea="null", targetTrigger="null",
             targetRespawn="null", targetSpecialAbility="null", targetNPC="null", npcNextPoint="null",
             checkAchievement=False, active=True, once=True, reactionFor="hero", deathly=False,
             disableAttack=False)
    p.update(params)
    return L.area("triggers", "Trigger_com", x0, y0, x1, y1, **p)


def respawn(L, x, floor, alias):
    return L.com("respawns", "Respawn_com", x, floor - HERO_UP, alias=alias, targetAlias="null",
                 impulseX=0, impulseY=0)


def supply(L, x, floor, alias):
    return L.com("respawns", "Supply_com", x, floor - 40, alias=alias)


def checkpoint(L, x0, x1, floor, respawn_alias, supply_alias="null", area="null", supply_dx=60):
    """A respawn point and the trigger that names it (where the hero comes back after a death);
    the trigger also calls a supply point and fires a creator area ahead."""
    mid = (x0 + x1) / 2
    respawn(L, mid, floor, respawn_alias)
    if supply_alias != "null":
        supply(L, mid + supply_dx, floor, supply_alias)
    return trigger(L, x0, floor - 128, x1, floor, targetRespawn=respawn_alias, targetAlias=supply_alias,
                   targetArea=area)


def creator(L, x0, y0, x1, y1, alias, lock=True, layer="physics"):
    return L.area(layer, "Creator_com", x0, y0, x1, y1, alias=alias, lockCells=lock)


def music(L, x0, y0, x1, y1, alias, normal, action, force=True, transition="none", condition=2):
    return L.area("physics", "Music_com", x0, y0, x1, y1, alias=alias, forceSwitch=force, transition=transition,
                  actionCondition=condition, actionTrack=action, normalTrack=normal, fadeSpeed=0.075)


def light(L, layer, kind, x, y, alias="null", on=True, w=44, h=46, mirror=False):
    return L.com(layer, kind, x, y, w, h, mirror=mirror, alias=alias, targetAlias="null",
                 light="on" if on else "off")


def fog(L, x, y, w, h, alias="null", on=True):
    return L.com("shadows", "LightFog1_com", x, y, w, h, alias=alias, targetAlias="null",
                 light="on" if on else "off")


def effect(L, x, y, alias, variety, interval, lower, upper, enabled=True):
    """A particle source: velocities from `lower` (x, y) to `upper` (x, y), y up positive."""
    return L.com("physics", "StaticEffect_com", x, y, 24, 16, alias=alias, enabled=enabled, variety=variety,
                 interval=interval, cycle=True, lowerVelocityX=lower[0], lowerVelocityY=-upper[1],
                 upperVelocityX=upper[0], upperVelocityY=-lower[1], dragX=0, dragY=0, lowerAngularVelocity=-20,
                 upperAngularVelocity=20, angularDrag=0, sound="none")


def items(p, slots, prices=False):
    for i in range(4):
        kind, qty = slots[i][:2] if i < len(slots) else ("", 0)
        p["itemKind%d" % (i + 1)] = kind
        p["itemQuantity%d" % (i + 1)] = qty
        if prices:
            p["itemPrice%d" % (i + 1)] = slots[i][2] if i < len(slots) else 0
    return p


def chest(L, x, floor, variety, alias, slots):
    return L.com("physics", "Chest_com", x, floor - 14, 32, 28,
                 **items(dict(variety=variety, alias=alias, targetAlias="null"), slots))


def locker(L, x, floor, alias, slots):
    return L.com("physics", "Locker_com", x, floor - 40, 40, 80,
                 **items(dict(alias=alias, targetAlias="null"), slots))


def shop(L, x, floor, storage_x, n, slots):
    """A shop terminal and the cabinet it delivers to (keep the cabinet out of the corridor)."""
    L.com("physics", "ShopTerminal_com", x, floor - 32, 48, 64,
          **items(dict(alias="terminal%d" % n, targetAlias="shopStorage%d" % n, terminalID=n), slots, prices=True))
    return L.com("physics", "ShopStorage_com", storage_x, floor - 62, 100, 124, alias="shopStorage%d" % n,
                 targetAlias="null", delay=1)


UP = {"Zombie_com": ZOMBIE_UP, "ZombieArmor_com": ZOMBIE_UP, "ZombieBomb_com": ZOMBIE_UP, "Hulk_com": HULK_UP,
      "SkeletonBasic_com": SKELETON_UP, "SkeletonSheild_com": SKELETON_UP, "SkeletonHelmet_com": SKELETON_UP,
      "SkeletonArmored_com": SKELETON_UP, "Spider_com": SPIDER_UP, "SpiderShooter_com": SPIDER_UP,
      "Mutant_com": ZOMBIE_UP}
SIZE = {"Hulk_com": (44, 96), "Spider_com": (60, 40), "SpiderShooter_com": (60, 40)}
NO_ATTACK_DIR = {"Zombie_com", "ZombieArmor_com", "ZombieBomb_com", "SpiderShooter_com"}


def creature(L, kind, x, floor, alias, lo, hi, attack=1):
    """A creature patrolling from lo to hi on the floor it stands on."""
    w, h = SIZE.get(kind, (28, 62))
    p = dict(alias=alias, enableLimit=True, lowerLimit=lo, upperLimit=hi)
    if kind not in NO_ATTACK_DIR:
        p["attackDir"] = attack
    return L.com("physics", kind, x, floor - UP.get(kind, 31), w, h, **p)


def robot(L, kind, x, floor, alias, lo, hi, attack=1):
    return L.com("physics", kind, x, floor - 40, 34, 80, alias=alias, attackDir=attack, enableLimit=True,
                 lowerLimit=lo, upperLimit=hi)


def wall(L, x0, y0, x1, y1, alias, created, target="null", once=False, delay=0):
    return L.area("physics", "DynamicWall_com", x0, y0, x1, y1, alias=alias, targetAlias=target, delay=delay,
                  created=created, once=once)


def spawn(L, x, floor, alias, kind, quantity, interval=1.5, alert=True, facing=1):
    """An enemy spawn point; `facing` 1 sends them left, -1 right."""
    return L.com("physics", "EnemyRespawn_com", x, floor - 32, alias=alias, interval=interval, kind=kind,
                 quantity=quantity, enableAlert=alert, dir=facing)


def timer(L, x, y, alias, steps, cycle=False, enable=False, layer="physics"):
    """A task timer: up to four (alias, delay) steps. The first step comes at once when it is
    started; each later delay is the wait before its own step."""
    p = dict(alias=alias, cycle=cycle, enable=enable)
    for i in range(4):
        a, d = steps[i] if i < len(steps) else ("null", 0)
        p["targetAlias%d" % (i + 1)] = a
        p["delay%d" % (i + 1)] = d
    return L.com(layer, "TaskManager_com", x, y, 32, 32, **p)


def chain(L, x, y, alias, target, delay=0, effect="none"):
    return L.com("physics", "ActionChain_com", x, y, 16, 16, alias=alias, delay=delay, targetAlias=target,
                 makeEffect=effect)


def scene(L, x, y, alias, scene_id):
    return L.com("physics", "Script_com", x, y, 40, 40, alias=alias, scriptName=scene_id)


def way(L, kind, x, floor, alias="null", action="null", attack="null", hold=0, next_point="null",
        to_left="walk", to_right="walk", layer="wayPoints"):
    return L.com(layer, kind, x, floor - 20, 16, 16, alias=alias, toLeft=to_left, toRight=to_right,
                 actionAlias=action, attackAlias=attack, holdTime=hold, nextWayPoint=next_point)


def button(L, kind, x, floor, alias, target, state="up", once=None, wall_height=44):
    """A floor button (Button_com), a wall switch (ButtonWall_com) or a lift panel."""
    p = dict(alias=alias, targetAlias=target, currentState=state)
    if once is not None:
        p["once"] = once
    if kind == "Button_com":
        return L.com("physics", kind, x, floor - 20, 28, 40, **p)
    return L.com("physics", kind, x, floor - wall_height, 20, 20, **p)


def tutorial(L, x, y, alias, kind):
    return L.com("physics", "GameTutorial_com", x, y, 64, 48, alias=alias, kind=kind, isVisible=False)


def back_door(L, kind, x, floor, alias, enemies=(), exit_respawn="null", exit_level="null", is_open=False,
              can_enter=False, target="null", delay=0.3, quick=False):
    p = dict(alias=alias, targetAlias=target, delay=delay, exitRespawn=exit_respawn, exitLevel=exit_level,
             isOpen=is_open, canEnter=can_enter, quickAnim=quick)
    for i in range(3):
        k, q = enemies[i] if i < len(enemies) else ("none", 0)
        p["enemyKind%d" % (i + 1)] = k
        p["enemyQuantity%d" % (i + 1)] = q
    return L.com("physics", kind, x, floor - 70, 96, 140, **p)


def insects(L, x, y, alias="null", color="green", count=6):
    return L.com("physics", "Insects_com", x, y, 48, 48, alias=alias, color=color, count=count)


def bridge(L, x0, x1, y, creator_joints=True):
    """A plank bridge from x0 to x1 at deck height y: planks of bridge1/bridge2 held at both ends by
    connect places (joint_strong markers) and to each other by strong joint components.
    Returns the number of joint components placed."""
    n = max(2, round((x1 - x0) / 50))
    step = (x1 - x0) / n
    L.body("connect_place", x0 - 6, y, 24, 12)
    L.body("connect_place", x1 + 6, y, 24, 12)
    for i in range(n):
        L.body("bridge1" if i % 2 == 0 else "bridge2", x0 + step * (i + 0.5), y, step + 4, 12)
    L.joint("joint_strong", x0 + 2, y)
    L.joint("joint_strong", x1 - 2, y)
    for i in range(1, n):
        L.com("physics", "Joint_com", x0 + step * i, y, 6, 6, variety="strong", effect="none", sound="none")
    return n - 1
