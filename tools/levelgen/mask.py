"""A coarse occupancy grid of the level (8-pixel cells) for the art painters: which pixels are
solid, eroded copies for the tones that give the walls their depth, exposed edges, and merging a
mask back into few rectangles."""

STEP = 8


class Mask:
    def __init__(self, width, height):
        self.w, self.h = width // STEP, height // STEP
        self.cells = bytearray(self.w * self.h)

    def copy(self):
        m = Mask(0, 0)
        m.w, m.h, m.cells = self.w, self.h, bytearray(self.cells)
        return m

    def fill(self, x0, y0, x1, y1, value=1):
        c0, c1 = max(0, int(x0) // STEP), min(self.w, -(-int(x1) // STEP))
        r0, r1 = max(0, int(y0) // STEP), min(self.h, -(-int(y1) // STEP))
        for r in range(r0, r1):
            row = r * self.w
            for c in range(c0, c1):
                self.cells[row + c] = value

    def get(self, c, r, outside=1):
        if c < 0 or r < 0 or c >= self.w or r >= self.h:
            return outside
        return self.cells[r * self.w + c]

    def eroded(self, n):
        """Cells that are solid with all cells within n (Chebyshev distance) solid too; the level's
        border counts as solid."""
        m = self.copy()
        for _ in range(n):
            src = bytes(m.cells)
            w, h = m.w, m.h
            for r in range(h):
                for c in range(w):
                    i = r * w + c
                    if not src[i]:
                        continue
                    for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
                        cc, rr = c + dc, r + dr
                        if 0 <= cc < w and 0 <= rr < h and not src[rr * w + cc]:
                            m.cells[i] = 0
                            break
        return m

    def rects(self):
        """The mask as rectangles (x, y, w, h) in pixels: runs of each row, merged with the same
        run of the rows below."""
        open_runs = {}
        out = []
        for r in range(self.h + 1):
            runs = set()
            if r < self.h:
                c = 0
                row = r * self.w
                while c < self.w:
                    if self.cells[row + c]:
                        s = c
                        while c < self.w and self.cells[row + c]:
                            c += 1
                        runs.add((s, c))
                    else:
                        c += 1
            for run in list(open_runs):
                if run not in runs:
                    r0 = open_runs.pop(run)
                    out.append((run[0] * STEP, r0 * STEP, (run[1] - run[0]) * STEP, (r - r0) * STEP))
            for run in runs:
                if run not in open_runs:
                    open_runs[run] = r
        out.sort(key=lambda t: (t[1], t[0]))
        return out

    def edge_runs(self, side):
        """Runs of solid cells whose neighbour on `side` ("top", "bottom", "left", "right") is
        open, as (x0, y0, x1, y1) pixel boxes of the edge line itself (zero thickness)."""
        out = []
        if side in ("top", "bottom"):
            dr = -1 if side == "top" else 1
            for r in range(self.h):
                c = 0
                while c < self.w:
                    if self.get(c, r) and not self.get(c, r + dr):
                        s = c
                        while c < self.w and self.get(c, r) and not self.get(c, r + dr):
                            c += 1
                        y = r * STEP if side == "top" else (r + 1) * STEP
                        out.append((s * STEP, y, c * STEP, y))
                    else:
                        c += 1
        else:
            dc = -1 if side == "left" else 1
            for c in range(self.w):
                r = 0
                while r < self.h:
                    if self.get(c, r) and not self.get(c + dc, r):
                        s = r
                        while r < self.h and self.get(c, r) and not self.get(c + dc, r):
                            r += 1
                        x = c * STEP if side == "left" else (c + 1) * STEP
                        out.append((x, s * STEP, x, r * STEP))
                    else:
                        r += 1
        return out
