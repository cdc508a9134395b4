"""Interior detail for the creatures and robots: inner lines cut into a part (plate seams, panel
lines, folds, fur strokes) and bolt heads, drawn so that they cost as few paths as possible."""
import shapes as S


def scored(shapes, lines, closed=False):
    """The part's shapes with inner lines (point lists) cut into it. When the part has an outline
    of its own (a stroke with no fill, drawn last), the lines join that path and cost nothing;
    otherwise they come as one stroke more in the outline's colour and width. Open lines never
    join the silhouette under an inked clip."""
    cmds = [c for pts in lines for c in (S.smooth(pts, closed=False) if len(pts) > 2 else S.poly(pts, closed=closed))]
    if not cmds:
        return shapes
    out = list(shapes)
    last = out[-1]
    if last.stroke and last.fill == "none":
        out[-1] = last.restyled(cmds=last.cmds + cmds)
    elif any(len(p) > 2 for p in lines):
        out.append(S.Shape(cmds, "none", last.stroke, last.width))
    else:  # straight cuts have no area: the filled outline can carry them
        out[-1] = last.restyled(cmds=last.cmds + cmds)
    return out


def bolts(points, colour, r=0.8, rim=None):
    """Bolt or rivet heads as one filled path."""
    if not points:
        return []
    return [S.Shape([c for x, y in points for c in S.circle(x, y, r)], colour, rim, 0.6 if rim else 1.0)]
