"""The style's way of painting one part: flat base fill, one shade, one highlight, then the
hue-tinted outline on top so that it hides the seams of the tones."""
import shapes as S
from palette import Material


def part(cmds, mat, shade=None, hl=None, width=1.5, details=()):
    """Shapes of one part. cmds: outline path; shade/hl: inner paths in the same coordinates;
    details: extra (cmds, colour) fills drawn under the outline."""
    if isinstance(mat, str):
        mat = Material(mat)
    if not shade and not hl and not details:
        # one path filled and outlined: the same pixels as two, and cheaper to render
        return [S.Shape(cmds, mat.base, mat.line, width)]
    out = [S.Shape(cmds, mat.base)]
    if shade:
        out.append(S.Shape(shade, mat.shade))
    if hl:
        out.append(S.Shape(hl, mat.hl))
    for d, colour in details:
        out.append(S.Shape(d, colour))
    out.append(S.Shape(cmds, "none", mat.line, width))
    return out


def flat(cmds, colour, outline=None, width=1.0):
    return [S.Shape(cmds, colour, outline, width)]


def silhouette(shapes, colour, width, grown=False):
    """One filled and stroked path under a whole object: every outlined part's outline at once,
    so the object's outer edge reads heavier than the fine lines between its parts. grown: the
    same band as a fill of the outlines moved outward by width / 2 (no stroke), cheaper to draw."""
    cmds = []
    for s in shapes:
        cmds += s.closed_outlines()  # closed, opaque outlines only: see-through glass and open strokes stay out
    if grown:
        from emit import grown as moved_out
        out = S.Shape(moved_out(cmds, width / 2.0), colour)
    else:
        out = S.Shape(cmds, colour, colour, width)
    out.outer = True
    return out


def fine(shapes, width):
    """The same shapes with every outline set to the fine inner width."""
    return [s.restyled(width=width) if s.stroke and not s.outer else s for s in shapes]


def detail(seams=(), bolts=(), seam="#171819", bolt="#B4BAC0", seam_width=1.0, r=0.75):
    """Interior detail as at most two paths: every seam or panel line (open polylines) in one
    stroke, every bolt or rivet head in one fill."""
    out = []
    if seams:
        out.append(S.Shape([c for pts in seams for c in S.poly(pts, closed=False)], "none", seam, seam_width))
    if bolts:
        out.append(S.Shape([c for x, y in bolts for c in S.circle(x, y, r)], bolt))
    return out


def inked(shapes, outer, seams=(), bolts=(), **kw):
    """A machine drawn with a heavy outer silhouette, fine inner lines and its interior detail
    (seams and bolts) on top. outer: (colour, silhouette stroke width, inner outline width), and
    optionally emit.GROWN for the silhouette filled from outlines moved outward."""
    colour, heavy, inner = outer[:3]
    grown = len(outer) > 3 and outer[3] == "grown"
    return [silhouette(shapes, colour, heavy, grown)] + fine(shapes, inner) + detail(seams, bolts, **kw)
