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
