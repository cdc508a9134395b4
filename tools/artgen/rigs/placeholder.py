"""Stand-in clips for keys whose art is not drawn yet: the right frame count and rectangle, a
plain marked look (magenta frame, cross, a bar that grows with the frame number and a dot on
the registration point) so that nobody mistakes one for finished art."""
import shapes as S
from emit import Clip
from geom import Mat

MARK = "#E040C0"
FILL = "#E040C0"


def build(name, frames, rect):
    x, y, w, h = rect
    clip = Clip(name, "rigs/placeholder.py", status="placeholder")
    inset = 1.0
    box = S.Shape(S.rrect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, 2), FILL, MARK, 1, 0.35)
    cross = S.Shape(
        S.poly([(x + 3, y + 3), (x + w - 3, y + h - 3)], closed=False)
        + S.poly([(x + w - 3, y + 3), (x + 3, y + h - 3)], closed=False),
        "none", MARK, 1, 0.7)
    dot = S.Shape(S.circle(0, 0, 1.5), "#FFFFFF", MARK, 1)
    mark = clip.define("mark", [box, cross, dot])
    for i in range(frames):
        f = clip.frame()
        f.use(mark, Mat())
        if frames > 1:
            bw = max(1.0, (w - 6) * (i + 1) / frames)
            f.draw(S.Shape(S.rrect(x + 3, y + h - 4.5, bw, 2, 0), "#FFFFFF", None, 0, 0.9))
    clip.min_rect = (x, y, w, h)
    return clip
