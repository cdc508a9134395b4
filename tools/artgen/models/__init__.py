"""The physics model clips of assets/models/: the 53 models in their catalogue order, made from
the same rigs and sheets as the art, so that a ragdoll's boxes keep the size of the pieces they
carry and a body model matches its standing figure."""
import os

from . import characters, things
from .sheets import Sheets

# The catalogue: every model clip and the kinds of its components in declared order
# (B box, C circle, R revolute joint, P prismatic joint).
CATALOGUE = [
    ("PlayerBody_mc", "BCR"), ("CarBody_mc", "BBCCBBBBBPPRRBBBBBBRRRR"), ("PlayerRagdoll_mc", "BBBBBBBRRRRR"),
    ("TruckBody_mc", "CBCBBBBBPBBPRRBBBCCCCCCCC"), ("TrolleyBody_mc", "CCBRRBBBBBBCC"),
    ("DrillingRigBody_mc", "CCBRRBBBBCCCCCR"), ("ZombieBody_mc", "BBCRBRBR"), ("ZombieRagdoll_mc", "BBBBBBBRRRRRR"),
    ("ZombieBombBody_mc", "BBCR"), ("ZombieBombRagdoll_mc", "BBBBBBRRRRR"), ("HulkBody_mc", "BBCRBR"),
    ("HulkRagdoll_mc", "BBBBBBBBRRRRRRR"), ("SpiderBody_mc", "BBCR"), ("SpiderRagdoll_mc", "BBRBRBRBRBRBRBR"),
    ("SpiderMiniBody_mc", "BBCR"), ("SpiderBossBody_mc", "BBCBBBPRCRRBR"),
    ("SpiderBossRagdoll_mc", "BBRBBBBBBBBRRRRRRRR"), ("ProfessorBody_mc", "BCRBBR"),
    ("ProfessorRagdoll_mc", "BBBBBBBRRRRR"), ("RobotBody_mc", "BBCRBR"), ("RobotRagdoll_mc", "BBBBBBBRRRRR"),
    ("WolfBossBody_mc", "BBBCRBRR"), ("WolfBossRagdoll_mc", "BBBBBBBRRRRRR"), ("SkeletonBody_mc", "BBCRBRBRBB"),
    ("SkeletonRagdoll_mc", "BBBBBBBBBRRRRRRRR"), ("MutantBody_mc", "BBCRBR"), ("MutantRagdoll_mc", "BBBBBBBBRRRRRRR"),
    ("BiobotRagdoll_mc", "BBBBBBBRRRRR"), ("RobobotBossBody_mc", "BBCRBR"),
    ("RobobotBossRagdoll_mc", "BBBBBBBRRRRRBBBBRRRRR"), ("BarnacleBody_mc", "BBBBBB"),
    ("BarnacleRagdoll_mc", "BBBBBBBRRRRRRR"), ("FinaBody_mc", "BBCRBR"), ("FinaRagdoll_mc", "BBBBBBBBBBBRRRRRRRRR"),
    ("DriverBody_mc", "BCRBBR"), ("BoxBigRagdoll_mc", "BBBBBRRRRR"), ("BoxSmallRagdoll_mc", "BBBBBRR"),
    ("BarrelRagdoll_mc", "BBR"), ("WoodRagdoll_mc", "BBR"), ("CartBody_mc", "BBBCCRR"), ("CartRagdoll_mc", "BBRCCRR"),
    ("CarRagdoll_mc", "CCBRRBBBBRRRR"), ("TrolleyRagdoll_mc", "CCBRRBBRR"), ("TrailerBody_mc", "CCBRRBB"),
    ("TrailerRagdoll_mc", "BBRCCRR"), ("TimeMachineBody_mc", "BC"), ("VPulloutPlatformBody_mc", "BCC"),
    ("OpeningPlatformSmallBody_mc", "BCR"), ("OpeningPlatformBigBody_mc", "BCR"), ("HelevatorBody_mc", "CBBRBB"),
    ("ShopStorageBody_mc", "BBBBRR"), ("VelevatorRagdoll_mc", "BCBRCRR"), ("TimeMachineRagdoll_mc", "BBBBBRRRR"),
]


def build(made):
    """Every model clip by name, checked against the catalogue; made holds this run's art clips."""
    sh = Sheets(made)
    models = characters.bodies(sh) + characters.ragdolls(sh) + things.build(sh)
    out = {}
    for m in models:
        if m.name in out:
            raise SystemExit("model %s is built twice" % m.name)
        out[m.name] = m
    want = dict(CATALOGUE)
    for name, kinds in CATALOGUE:
        if name not in out:
            raise SystemExit("model %s is not built" % name)
        if out[name].kinds() != kinds:
            raise SystemExit("model %s declares %s, the catalogue wants %s" % (name, out[name].kinds(), kinds))
    extra = sorted(set(out) - set(want))
    if extra:
        raise SystemExit("models outside the catalogue: %s" % ", ".join(extra))
    return out


def write(folder, models):
    os.makedirs(folder, exist_ok=True)
    for name in sorted(models):
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(models[name].svg())
