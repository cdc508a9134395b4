"""Interior detail for the creatures and robots: inner lines cut into a part (plate seams, panel
lines, folds, fur strokes) and bolt heads, drawn so that they cost as few paths as possible."""
import math

import shapes as S


def scored(shapes, lines=(), zigzags=()):
    """The part's shapes with inner lines cut into it: `lines` are curves through their points,
    `zigzags` sharp polylines (fur tufts, teeth of a seam). When the part has an outline of its
    own (the last stroke, with no fill), everything joins that path and costs nothing;
    otherwise the zigzags join the filled outline as two-point strokes (they have no area) and
    the curves come as one stroke more in the outline's colour and width. Open lines never join
    the silhouette under an inked clip."""
    curves = [c for pts in lines for c in (S.smooth(pts, closed=False) if len(pts) > 2 else S.poly(pts, closed=False))]
    sharp = [c for pts in zigzags for a, b in zip(pts, pts[1:]) for c in (("M",) + tuple(a), ("L",) + tuple(b))]
    if not curves and not sharp:
        return shapes
    out = list(shapes)
    stroked = [i for i, s in enumerate(out) if s.stroke]
    if not stroked:
        raise ValueError("no outline to cut lines with")
    i = stroked[-1]  # the last outlined shape: fills drawn after it (eyes, teeth) carry no line
    last = out[i]
    if last.fill == "none":
        out[i] = last.restyled(cmds=last.cmds + curves + sharp)
        return out
    out[i] = last.restyled(cmds=last.cmds + sharp)
    if any(len(p) > 2 for p in lines):
        out.insert(i + 1, S.Shape(curves, "none", last.stroke, last.width))
    elif curves:
        out[i] = out[i].restyled(cmds=out[i].cmds + curves)
    return out


def bolts(points, colour, r=0.8, rim=None):
    """Bolt or rivet heads as one filled path."""
    if not points:
        return []
    return [S.Shape([c for x, y in points for c in S.circle(x, y, r)], colour, rim, 0.6 if rim else 1.0)]


def trace(shapes):
    """What parts taken off to move on their own leave behind: one unpainted rectangle round
    the box they measured (outlines included), so that their owner keeps the box it was
    measured by."""
    x0 = y0 = math.inf
    x1 = y1 = -math.inf
    for s in shapes:
        pad = s.body_pad()
        for x, y in s.points():
            x0, y0, x1, y1 = min(x0, x - pad), min(y0, y - pad), max(x1, x + pad), max(y1, y + pad)
    return S.Shape(S.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]))


def inside(shape):
    """A part that lies wholly inside the ones around it (a joint's pin on its limb): drawn the
    same, but its outline left unclosed, so that the heavy outer line never strokes round it."""
    return shape.restyled(cmds=[c for c in shape.cmds if c[0] != "Z"])
