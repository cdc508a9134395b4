"""Sizes of the pieces drawn on the Parts sheets, so that every ragdoll or debris box has the size
of the picture it carries: a box takes 85 % of its piece's ink (outlines included, at the widths the
parts are drawn with before a clip thins them, a heavy silhouette left out), so that
pieces lying side by side do not fight."""
from .model import snap

INK = 0.85


class Sheets:
    def __init__(self, made):
        self.made = made  # every art clip of this run, by name

    def ink(self, sheet, frame):
        """(width, height) of the ink of a sheet frame (1-based)."""
        b = self.made[sheet].frames[frame - 1].core
        return b.x1 - b.x0, b.y1 - b.y0

    def centre(self, sheet, frame):
        b = self.made[sheet].frames[frame - 1].core
        return (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2

    def box(self, sheet, frame):
        """The model box of a piece: (width, height)."""
        w, h = self.ink(sheet, frame)
        return max(2.0, snap(w * INK)), max(2.0, snap(h * INK))

    def radius(self, sheet, frame):
        w, h = self.ink(sheet, frame)
        return max(1.0, snap(max(w, h) / 2 * 0.95))

    def stand(self, clip):
        """Ink box (x0, y0, x1, y1) of frame 1 of a clip: the standing figure."""
        b = self.made[clip].frames[0].core
        return b.x0, b.y0, b.x1, b.y1
