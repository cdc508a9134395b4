"""Where the game puts the hero's back hand while a gun's Shot clip plays.

The back hand is its own sprite at the far shoulder: the game turns it toward the grip point of
the gun's table for the frame (raised by the frame number while the shot plays and the frame is
below the recoil bound), and a stretched hand is scaled along its arm by the grip's distance over
the resting grip's, times 0.8 near level (0.95 beyond). A gun clip that wants the fist on its
fore-grip must put the fore-grip where this fist lands. Clip coordinates (hero coordinates +
(11.8, 6.8)), facing right, aiming level."""
import math

from geom import rotate, translate

ORIGIN = (11.8, 6.8)
SHOULDER = (23.0, 0.0)  # the far shoulder, where the back hand sprite stands


def grip_target(xs, ys, recoil, f, playing=True):
    """(point, distance before the raise): the table's grip for frame f in clip coordinates."""
    i = max(0, min(f, len(xs)) - 1)
    x, y = xs[i] + ORIGIN[0], ys[i] + ORIGIN[1]
    dist = math.hypot(x - SHOULDER[0], y - SHOULDER[1])
    if playing and f < recoil:
        y -= f
    return (x, y), dist


def hand_pose(xs, ys, recoil, f, stretched, playing=True):
    """(angle in degrees, stretch along the arm) the game gives the back hand on frame f."""
    (tx, ty), dist = grip_target(xs, ys, recoil, f, playing)
    _, rest = grip_target(xs, ys, recoil, 1, False)
    a = math.degrees(math.atan2(ty - SHOULDER[1], tx - SHOULDER[0]))
    if not stretched:
        return a, 1.0
    turned = a % 360.0
    return a, (dist / rest) * (0.8 if turned > 310 or turned < 40 else 0.95)


def fist(xs, ys, recoil, f, fist_local, stretched, playing=True):
    """Where the fist lands: `fist_local` is its place on the back hand clip (the far shoulder
    at the origin, the arm along +x)."""
    a, k = hand_pose(xs, ys, recoil, f, stretched, playing)
    return (translate(*SHOULDER) * rotate(a)).apply(fist_local[0] * k, fist_local[1])


def hold(grip, target, pivot):
    """The move of a long gun that brings its fore-grip `grip` onto `target`: it turns about
    `pivot` (the butt on the shoulder, or the trigger hand) and slides along its own length,
    as a gun kicks up and back in the hands; without a pivot (a pistol in both hands) it only
    moves. Both points in the resting gun's coordinates."""
    if pivot is None:
        return translate(target[0] - grip[0], target[1] - grip[1])
    vx, vy = grip[0] - pivot[0], grip[1] - pivot[1]
    tx, ty = target[0] - pivot[0], target[1] - pivot[1]
    r2 = tx * tx + ty * ty
    d = -vx + math.sqrt(max(0.0, r2 - vy * vy))
    turn = math.degrees(math.atan2(ty, tx) - math.atan2(vy, vx + d))
    return translate(*pivot) * rotate(turn) * translate(d, 0.0) * translate(-pivot[0], -pivot[1])
