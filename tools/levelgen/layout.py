"""The layout model the level modules fill and the SVG writer of the layout clips.

A level module builds one `Layout`: ground rectangles, named bodies, joint markers, component
instances on their editor layers, and the art (a list of `Art` elements per clip). The writer
puts them into one clip in the project's clip format (docs/clip-format.md): Inkscape layers,
the art layer first so that the markers draw on top in the editor, then the markers in the
order the builder reads them, and last the e_tile windows of every 128-pixel cell that has art.
"""

TILE = 128

# marker colours per editor layer (see-through fill, visible stroke): only for people in the editor
LAYER_COLOURS = {
    "ground": "#2fbf4f", "bodies": "#c07a2a", "joints": "#ff2a2a", "backObjects": "#e0d040",
    "shadows": "#a0a0ff", "physics": "#ff00ff", "respawns": "#20e0e0", "actions": "#ff8020",
    "triggers": "#40a0ff", "destroyers": "#ff4060",
}

# the order in which the layers stand in the clip (and so are read by the builder)
LAYER_ORDER = ["ground", "bodies", "backObjects", "shadows", "physics", "joints", "respawns", "actions",
               "triggers", "destroyers"]


def num(v):
    """Numbers as the files write them: integers without a point, others with at most two decimals."""
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, int):
        return str(v)
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0")


def esc(s):
    return str(s).replace("&", "&amp;").replace("<", "&lt;").replace('"', "&quot;")


class Item:
    """One marker child: a component instance (kind), a named body or ground (name)."""

    def __init__(self, layer, x, y, w, h, kind=None, name=None, rotation=0, mirror=False, circle=False,
                 params=None):
        self.layer, self.x, self.y, self.w, self.h = layer, x, y, w, h
        self.kind, self.name, self.rotation, self.mirror, self.circle = kind, name, rotation, mirror, circle
        self.params = params or {}

    def bounds(self):
        """The axis-aligned box of the marker as drawn (rotation taken into account)."""
        import math
        a = math.radians(self.rotation)
        hw = (abs(math.cos(a)) * self.w + abs(math.sin(a)) * self.h) / 2
        hh = (abs(math.sin(a)) * self.w + abs(math.cos(a)) * self.h) / 2
        return (self.x - hw, self.y - hh, self.x + hw, self.y + hh)

    def svg(self, index):
        colour = LAYER_COLOURS.get(self.layer, "#ff00ff")
        attrs = []
        if self.kind:
            attrs.append('data-kind="%s"' % self.kind)
            for k in sorted(self.params):
                attrs.append('data-p-%s="%s"' % (k, esc(num(self.params[k]) if not isinstance(self.params[k], str)
                                                          else self.params[k])))
        if self.name:
            attrs.append('data-name="%s"' % self.name)
        style = 'style="fill:%s;fill-opacity:0.25;stroke:%s;stroke-width:1"' % (colour, colour)
        ident = 'id="%s%d"' % ("c" if self.kind else "n", index)
        if self.circle:
            r = max(self.w, self.h) / 2
            return '<circle %s %s cx="%s" cy="%s" r="%s" %s/>' % (ident, " ".join(attrs), num(self.x), num(self.y),
                                                                 num(r), style)
        x0, y0 = self.x - self.w / 2, self.y - self.h / 2
        tr = ""
        if self.mirror:
            # a horizontal mirror about the centre: x' = 2 cx - x
            tr = ' transform="matrix(-1 0 0 1 %s 0)"' % num(2 * self.x)
        elif self.rotation:
            tr = ' transform="rotate(%s %s %s)"' % (num(self.rotation), num(self.x), num(self.y))
        return '<rect %s %s x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            ident, " ".join(attrs), num(x0), num(y0), num(self.w), num(self.h), tr, style)


class Layout:
    def __init__(self, cols, rows):
        self.cols, self.rows = cols, rows
        self.width, self.height = cols * TILE, rows * TILE
        self.items = []

    # --- markers -------------------------------------------------------------------------------
    def com(self, layer, kind, x, y, w=32, h=32, /, rotation=0, mirror=False, **params):
        it = Item(layer, x, y, w, h, kind=kind, rotation=rotation, mirror=mirror, params=params)
        self.items.append(it)
        return it

    def area(self, layer, kind, x0, y0, x1, y1, /, **params):
        """A component whose rectangle is an area, given by its corners."""
        return self.com(layer, kind, (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, **params)

    def body(self, name, x, y, w, h, rotation=0, circle=False):
        it = Item("bodies", x, y, w, h, name=name, rotation=rotation, circle=circle)
        self.items.append(it)
        return it

    def ground(self, x0, y0, x1, y1, name="ground"):
        it = Item("ground", (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, name=name)
        self.items.append(it)
        return it

    def circle(self, x, y, r, name="circle"):
        it = Item("ground", x, y, 2 * r, 2 * r, name=name, circle=True)
        self.items.append(it)
        return it

    def joint(self, name, x, y):
        it = Item("joints", x, y, 6, 6, name=name)
        self.items.append(it)
        return it

    def of_kind(self, kind):
        return [i for i in self.items if i.kind == kind]


def cells_of_box(box, cols, rows):
    """The grid cells a box (x0, y0, x1, y1) touches with some area."""
    x0, y0, x1, y1 = box
    c0, c1 = int(max(0, x0) // TILE), int((min(cols * TILE, x1) - 0.001) // TILE)
    r0, r1 = int(max(0, y0) // TILE), int((min(rows * TILE, y1) - 0.001) // TILE)
    return {(c, r) for c in range(c0, c1 + 1) for r in range(r0, r1 + 1) if 0 <= c < cols and 0 <= r < rows}


HEADER = '<!-- generated by tools/levelgen from %s; edit the generator -->\n'
ROOT = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" '
        'xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" width="%d" height="%d" '
        'viewBox="0 0 %d %d">\n')


def layer(label, body):
    return ('<g inkscape:groupmode="layer" inkscape:label="%s" id="layer-%s">\n%s</g>\n'
            % (label, label, "".join(line + "\n" for line in body)))


def write_clip(source, width, height, art, defs=(), items=(), tiles=(), layer_order=LAYER_ORDER,
               art_label="art"):
    """The text of one clip: art (a list of SVG element strings) with its defs, the marker items by
    layer in `layer_order`, and the e_tile windows (cells) last."""
    out = [HEADER % source, ROOT % (width, height, width, height)]
    if defs:
        out.append("<defs>\n" + "".join(d + "\n" for d in defs) + "</defs>\n")
    out.append(layer(art_label, art))
    index = 0
    for name in layer_order:
        body = []
        for it in items:
            if it.layer == name:
                index += 1
                body.append(it.svg(index))
        if body:
            out.append(layer(name, body))
    if tiles:
        body = ['<rect data-name="e_tile" x="%d" y="%d" width="%d" height="%d" fill="none" stroke="none"/>'
                % (c * TILE, r * TILE, TILE, TILE) for (c, r) in sorted(tiles, key=lambda t: (t[1], t[0]))]
        out.append(layer("tiles", body))
    out.append("</svg>\n")
    return "".join(out)


SECTION_COLS = 24


def split(L, offsets=(0, 3072, 6144)):
    """The section clips of a level laid out whole: each item goes to the section that holds its
    x, moved left by the section's offset, a creature's patrol limits with it (the builder adds
    the offset back to positions and to those limits, and to nothing else)."""
    import copy
    width = SECTION_COLS * TILE
    parts = [Layout(SECTION_COLS, L.rows) for _ in offsets]
    for it in L.items:
        k = max(i for i, x0 in enumerate(offsets) if it.x >= x0 or i == 0)
        c = copy.copy(it)
        c.params = dict(it.params)
        c.x = it.x - offsets[k]
        if "enableLimit" in c.params:
            for key in ("lowerLimit", "upperLimit"):
                if key in c.params:
                    c.params[key] = c.params[key] - offsets[k]
        parts[k].items.append(c)
    assert all(p.width == width for p in parts)
    return parts
