"""Checks the clips of a folder against its manifest, reading the SVG text on its own (it shares
no code with the writer): every clip parses, has the manifest's frame count, integer e_bounds
that hold the ink of every frame (outlines included), and the registration point inside; and
that every figure stands out from the back walls of the worlds it walks in."""
import json
import math
import os
import re
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}href"
NUM = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def _mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def parse_transform(text):
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in NUM.findall(args)]
        if name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            n = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                n = _mul(_mul((1, 0, 0, 1, v[1], v[2]), n), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "matrix":
            n = tuple(v[:6])
        else:
            raise ValueError("unknown transform " + name)
        m = _mul(m, n)
    return m


def _apply(m, x, y):
    return (m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5])


def path_points(d):
    """Every end and control point of a path (arcs add their radius box), absolute."""
    toks = re.findall(r"[MmLlHhVvCcSsQqTtAaZz]|" + NUM.pattern, d)
    pts = []
    i, cmd = 0, None
    x = y = sx = sy = 0.0

    def take(n):
        nonlocal i
        vals = [float(t) for t in toks[i : i + n]]
        if len(vals) < n or any(isinstance(t, str) and t.isalpha() for t in toks[i : i + n]):
            raise ValueError("bad path data")
        i += n
        return vals

    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        elif cmd is None:
            raise ValueError("path data without a command")
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c in "ML":
            px, py = take(2)
            x, y = ox + px, oy + py
            pts.append((x, y))
            if c == "M":
                sx, sy = x, y
                cmd = "l" if rel else "L"
        elif c == "H":
            (px,) = take(1)
            x = (x if rel else 0) + px
            pts.append((x, y))
        elif c == "V":
            (py,) = take(1)
            y = (y if rel else 0) + py
            pts.append((x, y))
        elif c in "CSQT":
            n = {"C": 6, "S": 4, "Q": 4, "T": 2}[c]
            v = take(n)
            for k in range(0, n, 2):
                pts.append((ox + v[k], oy + v[k + 1]))
            x, y = pts[-1]
        elif c == "A":
            rx, ry, _, _, _, px, py = take(7)
            nx, ny = ox + px, oy + py
            r = max(abs(rx), abs(ry))
            for qx, qy in ((x, y), (nx, ny)):
                pts.extend([(qx - 2 * r, qy - 2 * r), (qx + 2 * r, qy + 2 * r)])
            x, y = nx, ny
        else:
            raise ValueError("bad path command " + c)
    return pts


def element_points(el):
    tag = el.tag.replace(SVG, "")
    g = lambda k: float(el.get(k, 0))
    if tag == "path":
        return path_points(el.get("d", ""))
    if tag == "rect":
        x, y, w, h = g("x"), g("y"), g("width"), g("height")
        return [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
    if tag in ("circle", "ellipse"):
        cx, cy = g("cx"), g("cy")
        rx = g("r") if tag == "circle" else g("rx")
        ry = g("r") if tag == "circle" else g("ry")
        return [(cx - rx, cy - ry), (cx + rx, cy - ry), (cx - rx, cy + ry), (cx + rx, cy + ry)]
    if tag in ("polygon", "polyline"):
        v = [float(t) for t in NUM.findall(el.get("points", ""))]
        return list(zip(v[0::2], v[1::2]))
    if tag == "line":
        return [(g("x1"), g("y1")), (g("x2"), g("y2"))]
    return []


class Ink:
    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, pad):
        self.x0, self.y0 = min(self.x0, x - pad), min(self.y0, y - pad)
        self.x1, self.y1 = max(self.x1, x + pad), max(self.y1, y + pad)


def walk(el, m, stroke, ids, ink, depth=0):
    if depth > 20:
        raise ValueError("references nested too deep")
    if el.get("display") == "none" or el.get("data-name") == "e_bounds":
        return
    m = _mul(m, parse_transform(el.get("transform")))
    if el.get("stroke") is not None:
        stroke = (el.get("stroke") != "none", stroke[1])
    if el.get("stroke-width") is not None:
        stroke = (stroke[0], float(el.get("stroke-width")))
    tag = el.tag.replace(SVG, "")
    if tag == "defs":
        return
    if tag == "use":
        ref = (el.get(XLINK) or el.get("href") or "").lstrip("#")
        if ref not in ids:
            raise ValueError("use of a missing id " + ref)
        m2 = _mul(m, (1, 0, 0, 1, float(el.get("x", 0)), float(el.get("y", 0))))
        walk(ids[ref], m2, stroke, ids, ink, depth + 1)
        return
    pts = element_points(el)
    if pts:
        k = max(math.hypot(m[0], m[1]), math.hypot(m[2], m[3]))
        pad = stroke[1] / 2 * k if stroke[0] else 0.0
        for x, y in pts:
            px, py = _apply(m, x, y)
            ink.add(px, py, pad)
    for ch in el:
        walk(ch, m, stroke, ids, ink, depth)


def check_clip(path, frames_expected):
    """The problems of one clip file (empty when it is sound)."""
    errs = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["does not parse: %s" % e]
    if root.tag != SVG + "svg":
        return ["root is not <svg>"]
    ids = {el.get("id"): el for el in root.iter() if el.get("id")}
    frames = [el for el in root if el.get("data-frame") is not None]
    nums = [el.get("data-frame") for el in frames]
    count = len(frames) or 1
    if nums and nums != [str(i) for i in range(1, len(nums) + 1)]:
        errs.append("frame groups are not numbered 1..%d in order" % len(nums))
    if frames_expected is not None and count != frames_expected:
        errs.append("has %d frames, the manifest says %d" % (count, frames_expected))
    eb = [el for el in root if el.get("data-name") == "e_bounds"]
    if len(eb) != 1:
        errs.append("needs exactly one top-level e_bounds rectangle")
        return errs
    r = eb[0]
    try:
        vals = [float(r.get(k)) for k in ("x", "y", "width", "height")]
    except (TypeError, ValueError):
        return errs + ["e_bounds lacks x, y, width or height"]
    if any(v != int(v) for v in vals) or any(not re.fullmatch(r"-?\d+", r.get(k)) for k in ("x", "y", "width", "height")):
        errs.append("e_bounds is not integer: %s" % vals)
    x, y, w, h = vals
    if w <= 0 or h <= 0:
        errs.append("e_bounds is empty")
    if not (x <= 0 <= x + w and y <= 0 <= y + h):
        errs.append("registration point (0, 0) lies outside e_bounds")
    shared = Ink()
    try:
        for el in root:
            if el in frames or el is r:
                continue
            walk(el, (1, 0, 0, 1, 0, 0), (False, 1.0), ids, shared)
        for fr in frames or [root]:
            ink = Ink()
            if frames:
                walk(fr, (1, 0, 0, 1, 0, 0), (False, 1.0), ids, ink)
            for box, label in ((ink, "frame %s" % fr.get("data-frame", "1")), (shared, "shared art")):
                if box.x0 > box.x1:
                    continue
                eps = 1e-6
                if box.x0 < x - eps or box.y0 < y - eps or box.x1 > x + w + eps or box.y1 > y + h + eps:
                    errs.append("%s has ink at (%.1f, %.1f)-(%.1f, %.1f) outside e_bounds" % (
                        label, box.x0, box.y0, box.x1, box.y1))
                    break
    except (ValueError, IndexError) as e:
        errs.append("bad geometry: %s" % e)
    return errs


def check_folder(folder):
    """All problems of the folder: clips against the manifest, and the key table."""
    errs = []
    with open(os.path.join(folder, "manifest.json"), encoding="utf-8") as f:
        man = json.load(f)
    clips = man["clips"]
    files = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".svg"))
    for name in files:
        if name not in clips:
            errs.append("%s.svg is not in the manifest" % name)
            continue
        for e in check_clip(os.path.join(folder, name + ".svg"), clips[name]["frames"]):
            errs.append("%s: %s" % (name, e))
    for name in clips:
        if name not in files:
            errs.append("%s is in the manifest but has no file" % name)
    keys = man["keys"]
    if len(keys) != 430 or len({k["key"] for k in keys}) != 430:
        errs.append("the key table needs 430 distinct keys, has %d" % len(keys))
    for k in keys:
        if k["clip"] not in clips:
            errs.append("key %s has no clip %s" % (k["key"], k["clip"]))
    for name in files:
        if name in clips and loops(name):
            e = check_loop(os.path.join(folder, name + ".svg"))
            if e:
                errs.append("%s: %s" % (name, e))
    if not errs:
        errs += check_contrast(folder, clips, keys)
    return errs


# The clips the game plays as loops. A loop restarts at frame 1 + its speed, so at speed 1 it
# shows 2..N, 2..N: its last frame must be a copy of its first (a closing frame), and the cycle is
# then seamless at every speed and played backwards. Characters' stand, walk and run cycles, the
# idles, and the looping props, markers, pick-ups and projectiles.
LOOP_PATTERNS = (
    r"(?!PlayerLegsJump).*(Stand|Walk|Run)_mc", r"PlayerBody(Stand|Run)[A-Za-z]+_mc", r"PlayerLegsRun[A-Za-z]+_mc",
    r"(Barnacle|SpiderBoss|SpiderBossBlock)Idle_mc", r"BarnacleSuck_mc",
    r"FinaArmWork_mc", r"FinaHair_mc", r"Coin(Big|Small)(Gold|Silver|Bronze)_mc", r"ThingHighlight_mc",
    r"ZombieBomb_mc", r"WallFanBig_mc", r"TwoGears_mc", r"FlasherLamp1_mc", r"ShopTerminal_mc",
    r"Bullet(Toxic|Rocket|Flare|RocketRPG7|Fireball)_mc", r"ButtonKey(Blue|Green|Yellow)_mc",
    r"Marker(Use|Enter|Attack)_mc", r"WorkIndicator_mc", r"HelpPulsar_mc", r"NextMarker_mc",
    r"TimeMachine(Works)?_mc",
)


def loops(name):
    return any(re.fullmatch(p, name) for p in LOOP_PATTERNS)


def _frame_text(el):
    text = ET.tostring(el, encoding="unicode")
    return re.sub(r'\s(id|data-frame)="[^"]*"', "", text, count=2)


def check_loop(path):
    """Why a looping clip does not close (its last frame is not a copy of its first), or None."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError:
        return None  # check_clip reports it
    frames = [el for el in root if el.get("data-frame") is not None]
    if len(frames) < 2:
        return None
    if _frame_text(frames[0]) != _frame_text(frames[-1]):
        return "a loop whose last frame (%d) is not a copy of frame 1" % len(frames)
    return None


# Figures must read over every backdrop tone of the worlds they appear in: the dark and the light
# tone of each world's back walls, and on the surface each band of the sky (top, mid, the warm
# horizon) and the near hills behind the road. Drawn at 1:1, a figure's pixels are weighed by how
# far each stands from the tone in CIE lightness L*, up to READ_CONTRAST (a pixel that far counts
# whole, one half as far counts half; every tone is a colour of its own, so a shade that sinks
# into the backdrop is not carried by its base). Pixels of the outer line that sink into the tone
# leave the figure (the shape is then its fills'), those that stand apart are its edge. The mean
# must reach READ_SHARE.
READ_CONTRAST = 30.0
READ_SHARE = 0.5
WORLD_TONES = {
    "lab": {"dark": "#1E2733", "light": "#3E4C5E"},
    "caves": {"dark": "#241C17", "light": "#5E4B3C"},
    "surface": {"sky top": "#2E3E63", "near hills": "#3A4456", "sky mid": "#6E6A8A", "horizon": "#D59A66"},
    "base": {"dark": "#34372F", "light": "#7A8070"},
}
ALL_WORLDS = ("lab", "caves", "surface", "base")
# family -> the worlds its figures appear in (where no level places them: the world they are drawn for)
FIGURE_WORLDS = {
    2: ALL_WORLDS, 3: ALL_WORLDS, 4: ALL_WORLDS, 5: ALL_WORLDS,
    15: ("lab", "caves", "surface"), 16: ("lab", "caves"), 17: ("lab", "caves", "surface"),
    18: ALL_WORLDS, 19: ("lab", "caves", "base"), 20: ("caves",), 21: ("lab", "caves", "surface"),
    22: ("caves",), 23: ALL_WORLDS, 24: ("lab", "caves", "base"), 25: ALL_WORLDS,
    26: ("lab", "surface"), 27: ("caves",), 28: ("lab", "caves"),
}
# clips of other families that stand in a world as figures do (the truck and the capsule it
# carries on the surface roads)
MORE_FIGURES = {
    "TruckFront_mc": ("surface",), "TruckBack_mc": ("surface",), "TimeMachineCargo_mc": ("surface",),
}
NOT_FIGURES = ("ZombieBomb_mc",)  # the thrown bomb is a prop of its family


def lightness(colour):
    """CIE L* (0..100) of a #RRGGBB colour."""
    c = colour.lstrip("#")
    lin = []
    for i in (0, 2, 4):
        v = int(c[i : i + 2], 16) / 255.0
        lin.append(v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4)
    y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    return 116.0 * y ** (1.0 / 3.0) - 16.0 if y > 216.0 / 24389.0 else y * 24389.0 / 27.0


# --- what a figure looks like on screen: its first frame drawn into 1-px cells ---------------------

def _subpaths(d):
    """A path's subpaths as point lists (curves flattened), each with whether it is closed."""
    toks = re.findall(r"[MmLlHhVvCcSsQqTtZz]|" + NUM.pattern, d)
    subs, cur = [], None
    i, cmd = 0, None
    x = y = 0.0

    def take(n):
        nonlocal i
        vals = [float(t) for t in toks[i : i + n]]
        if len(vals) < n:
            raise ValueError("bad path data")
        i += n
        return vals

    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            i += 1
            if cmd in "Zz":
                if cur:
                    cur[1] = True
                    x, y = cur[0][0]
                cur = None
                continue
        elif cmd is None:
            raise ValueError("path data without a command")
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "M":
            px, py = take(2)
            x, y = ox + px, oy + py
            cur = [[(x, y)], False]
            subs.append(cur)
            cmd = "l" if rel else "L"
            continue
        if cur is None:
            cur = [[(x, y)], False]
            subs.append(cur)
        if c == "L":
            px, py = take(2)
            x, y = ox + px, oy + py
            cur[0].append((x, y))
        elif c == "H":
            (px,) = take(1)
            x = (x if rel else 0) + px
            cur[0].append((x, y))
        elif c == "V":
            (py,) = take(1)
            y = (y if rel else 0) + py
            cur[0].append((x, y))
        elif c in "CQ":
            v = take(6 if c == "C" else 4)
            p = [(x, y)] + [(ox + v[k], oy + v[k + 1]) for k in range(0, len(v), 2)]
            for s in range(1, 9):
                u = s / 8
                if c == "C":
                    w = ((1 - u) ** 3, 3 * u * (1 - u) ** 2, 3 * u * u * (1 - u), u ** 3)
                else:
                    w = ((1 - u) ** 2, 2 * u * (1 - u), u * u)
                cur[0].append((sum(a * q[0] for a, q in zip(w, p)), sum(a * q[1] for a, q in zip(w, p))))
            x, y = p[-1]
        else:
            raise ValueError("path command %s is not drawn by the contrast check" % c)
    return [(pts, closed) for pts, closed in subs]


def _fill_cells(polys, cells, colour):
    """Paint every 1-px cell whose centre lies inside the polygons (nonzero winding)."""
    edges = []
    for pts in polys:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    if not edges:
        return
    ys = [e[1] for e in edges] + [e[3] for e in edges]
    for row in range(math.floor(min(ys)), math.ceil(max(ys)) + 1):
        cy = row + 0.5
        hits = []
        for x0, y0, x1, y1 in edges:
            if (y0 <= cy < y1) or (y1 <= cy < y0):
                hits.append((x0 + (cy - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
        hits.sort()
        wind = 0
        for (xa, da), (xb, _) in zip(hits, hits[1:]):
            wind += da
            if wind:
                for col in range(math.ceil(xa - 0.5), math.ceil(xb - 0.5)):
                    cells[(col, row)] = colour


def _stroke_polys(pts, closed, half):
    """The polygons a round-joined line of half-width `half` covers along a polyline."""
    out = []
    seq = pts + pts[:1] if closed else pts
    for (x0, y0), (x1, y1) in zip(seq, seq[1:]):
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy)
        if n < 1e-9:
            continue
        nx, ny = -dy / n * half, dx / n * half
        out.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    if half >= 0.75:
        for x, y in pts:
            out.append([(x + half * math.cos(a * math.pi / 4), y + half * math.sin(a * math.pi / 4)) for a in range(8)])
    return out


def _solid(colour):
    return colour if re.fullmatch(r"#[0-9A-Fa-f]{6}", colour or "") else None


def _paint(el, m, style, ids, cells, depth=0, outline=False):
    if depth > 20 or el.get("display") == "none" or el.get("data-name") == "e_bounds":
        return
    tag = el.tag.replace(SVG, "")
    if tag == "defs":
        return
    if el.get("opacity") is not None and float(el.get("opacity")) < 0.5:
        return  # see-through parts (glows, shadows) show the backdrop more than themselves
    m = _mul(m, parse_transform(el.get("transform")))
    outline = outline or el.get("class") == "silhouette"
    style = dict(style)
    for k in ("fill", "stroke", "stroke-width"):
        if el.get(k) is not None:
            style[k] = el.get(k)
    if tag == "use":
        ref = (el.get(XLINK) or el.get("href") or "").lstrip("#")
        if ref in ids:
            _paint(ids[ref], m, style, ids, cells, depth + 1, outline)
        return
    g = lambda k: float(el.get(k, 0))
    subs = []
    if tag == "path":
        subs = _subpaths(el.get("d", ""))
    elif tag == "rect":
        x, y, w, h = g("x"), g("y"), g("width"), g("height")
        subs = [([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], True)]
    elif tag in ("circle", "ellipse"):
        rx = g("r") if tag == "circle" else g("rx")
        ry = g("r") if tag == "circle" else g("ry")
        subs = [([(g("cx") + rx * math.cos(a * math.pi / 12), g("cy") + ry * math.sin(a * math.pi / 12))
                  for a in range(24)], True)]
    elif tag in ("polygon", "polyline"):
        v = [float(t) for t in NUM.findall(el.get("points", ""))]
        subs = [(list(zip(v[0::2], v[1::2])), tag == "polygon")]
    if subs:
        subs = [([_apply(m, x, y) for x, y in pts], closed) for pts, closed in subs]
        fill = _solid(style.get("fill"))
        if fill and tag != "polyline":
            _fill_cells([pts for pts, _ in subs if len(pts) > 2], cells, (fill.upper(), outline))
        stroke = _solid(style.get("stroke"))
        if stroke:
            k = max(math.hypot(m[0], m[1]), math.hypot(m[2], m[3]))
            half = float(style.get("stroke-width", 1)) * k / 2
            polys = []
            for pts, closed in subs:
                polys += _stroke_polys(pts, closed, half)
            for poly in polys:
                _fill_cells([poly], cells, (stroke.upper(), outline))
    for ch in el:
        _paint(ch, m, style, ids, cells, depth, outline)


def visible_colours(path):
    """The colours a clip's first frame shows, drawn at 1:1 in painting order: (colour, whether it
    is the figure's outer line) -> share of the covered pixels. Every tone counts as its own colour
    (a shade is a colour of its own), the outer line by the pixels of it that show."""
    root = ET.parse(path).getroot()
    ids = {el.get("id"): el for el in root.iter() if el.get("id")}
    frames = [el for el in root if el.get("data-frame") is not None]
    cells = {}
    _paint(frames[0] if frames else root, (1, 0, 0, 1, 0, 0), {"fill": "#000000"}, ids, cells)
    counts = {}
    for c in cells.values():
        counts[c] = counts.get(c, 0) + 1
    total = len(cells)
    return {c: n / total for c, n in counts.items()} if total else {}


def readability(colours, tone):
    """How well a figure's visible colours (visible_colours) stand out from one backdrop tone:
    0 (sunk into it) .. 1 (every pixel READ_CONTRAST or more away in L*)."""
    lt = lightness(tone)
    num = den = 0.0
    for (colour, outer), share in colours.items():
        d = abs(lightness(colour) - lt)
        if outer and d < READ_CONTRAST:
            continue
        num += share * min(d, READ_CONTRAST) / READ_CONTRAST
        den += share
    return num / den if den else 0.0


def check_contrast(folder, clips, keys):
    """Problems of figures that sink into a backdrop tone of a world they appear in."""
    errs = []
    family = {}
    for k in keys:
        family.setdefault(k["clip"], k["family"])
    for name in sorted(clips):
        worlds = MORE_FIGURES.get(name) or FIGURE_WORLDS.get(family.get(name))
        if not worlds or name.endswith("Parts_mc") or name in NOT_FIGURES or clips[name]["status"] != "final":
            continue
        colours = visible_colours(os.path.join(folder, name + ".svg"))
        for w in worlds:
            for tone_name, tone in WORLD_TONES[w].items():
                r = readability(colours, tone)
                if r < READ_SHARE:
                    errs.append("%s: reads %.2f over the %s %s tone %s, needs %.2f" % (
                        name, r, w, tone_name, tone, READ_SHARE))
    return errs
