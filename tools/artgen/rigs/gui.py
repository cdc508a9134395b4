"""The GUI clips: the start-up splash, bar and backdrop, the menus' logos, buttons, lines and
popups, the heads-up display's bars, icons and buttons, the notices, the dialogue frame, the
shop and the trophy overlay. One look for all of them: dark green-black panels with a 1-px
border, the game's pixel font for words, pictograms in the text green, hover in the highlight
green, pressed one pixel lower and darker. Buttons and logos are registered at their centre,
HUD parts at their top-left, full-screen art at (0, 0) with 800x600."""
import math

import palette as P
import pixelfont
import shapes as S
from emit import Clip, radial_gradient
from geom import num, rotate, scale, translate
from paint import part
from palette import Material
from rigs import companion, hero, items, people, weapons

RIG = "rigs/gui.py"

PANEL, PANEL_LIGHT, BORDER = "#151B18", "#1F2722", "#3E5247"
TEXT, LABEL, HIGHLIGHT, HOVER = "#7EE1A1", "#86E3A9", "#B8F930", "#FFF000"
TITLE, BODY, MUTED, DANGER = "#FA9A00", "#E8E4CB", "#9A9678", "#E0483A"
DARK = "#0C100E"

# Digits and signs the shared pixel font lacks (5 x 7 cells, as its letters).
EXTRA_GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "Ё": ["01010", "00000", "11111", "10000", "11110", "10000", "11111"],
    "Щ": ["10101", "10101", "10101", "10101", "10101", "11111", "00001"],
    "Ш": ["10101", "10101", "10101", "10101", "10101", "10101", "11111"],
}


def glyph_rows(ch):
    return EXTRA_GLYPHS.get(ch) or pixelfont.GLYPHS.get(ch) or pixelfont.GLYPHS[" "]


def word(s, cx, cy, px=1.0):
    """A line of capitals centred on (cx, cy), 6 cells a character, as one path."""
    w = (6 * len(s) - 1) * px
    x0, y0 = cx - w / 2, cy - 3.5 * px
    cmds = []
    for i, ch in enumerate(s):
        x = x0 + i * 6 * px
        for r, row in enumerate(glyph_rows(ch)):
            c = 0
            while c < 5:
                if row[c] == "1":
                    c1 = c
                    while c1 < 5 and row[c1] == "1":
                        c1 += 1
                    cmds += S.poly([(x + c * px, y0 + r * px), (x + c1 * px, y0 + r * px),
                                    (x + c1 * px, y0 + (r + 1) * px), (x + c * px, y0 + (r + 1) * px)])
                    c = c1
                else:
                    c += 1
    return cmds


def panel(x, y, w, h, r=3, fill=PANEL, border=BORDER, width=1.0, opacity=1.0):
    return S.Shape(S.rrect(x, y, w, h, r), fill, border, width, opacity)


def line_shape(pts, colour, width=1.0, closed=False):
    return S.Shape(S.poly(pts, closed=closed), "none", colour, width)


# ---------------------------------------------------------------- pictograms (about 24 px)

def picto(kind, colour):
    """Pictogram shapes centred on the origin, about 20 px across, in one colour."""
    c = colour
    fill = lambda cmds: S.Shape(cmds, c)  # noqa: E731
    stroke = lambda pts, w=2.0, closed=False: S.Shape(S.poly(pts, closed=closed), "none", c, w)  # noqa: E731
    if kind == "play":
        return [fill(S.poly([(-6, -9), (9, 0), (-6, 9)]))]
    if kind == "cup":
        return [fill(S.concat(S.rrect(-7, -9, 14, 9, 3), S.rrect(-2, 0, 4, 6), S.rrect(-6, 6, 12, 3, 1))),
                S.Shape(S.ellipse(-8, -5, 3, 3), "none", c, 1.5), S.Shape(S.ellipse(8, -5, 3, 3), "none", c, 1.5)]
    if kind == "heart":
        return [fill(S.smooth([(0, 9), (-9, 0), (-8, -7), (-3, -8), (0, -4), (3, -8), (8, -7), (9, 0)]))]
    if kind == "speaker":
        return [fill(S.poly([(-9, -3), (-5, -3), (1, -9), (1, 9), (-5, 3), (-9, 3)])),
                S.Shape(S.poly([(4, -5), (7, 0), (4, 5)], closed=False), "none", c, 1.6),
                S.Shape(S.poly([(7, -8), (11, 0), (7, 8)], closed=False), "none", c, 1.6)]
    if kind == "speaker_off":
        return [fill(S.poly([(-9, -3), (-5, -3), (1, -9), (1, 9), (-5, 3), (-9, 3)])),
                stroke([(4, -5), (11, 5)]), stroke([(11, -5), (4, 5)])]
    if kind == "question":
        return [fill(word("?", 0, 0, 2.4))]
    if kind == "about":
        return [fill(word("I", 0, 1, 2.4)), fill(S.rrect(-1.5, -10, 3, 2))]
    if kind == "home":
        return [fill(S.poly([(0, -9), (10, 0), (6, 0), (6, 8), (-6, 8), (-6, 0), (-10, 0)]))]
    if kind == "resume":
        return [fill(S.poly([(-5, -8), (8, 0), (-5, 8)]))]
    if kind == "restart":
        pts = [(9 * math.cos(math.radians(a)), 9 * math.sin(math.radians(a))) for a in range(-60, 241, 20)]
        return [stroke(pts, 2.4), fill(S.poly([(5, -11), (11, -6), (4, -3)]))]
    if kind == "trash":
        return [fill(S.concat(S.rrect(-7, -5, 14, 13, 1.5), S.rrect(-9, -8, 18, 2), S.rrect(-3, -10, 6, 2)))]
    if kind == "yes":
        return [stroke([(-8, 0), (-2, 6), (9, -7)], 3.0)]
    if kind == "no":
        return [stroke([(-7, -7), (7, 7)], 3.0), stroke([(7, -7), (-7, 7)], 3.0)]
    if kind == "like":
        return [fill(S.concat(S.rrect(-9, -2, 4, 10, 1), S.poly([(-4, -2), (0, -9), (3, -9), (2, -3), (8, -3),
                                                                 (8, 1), (6, 8), (-4, 8)])))]
    if kind == "games":
        return [fill(S.concat(S.rrect(-9, -9, 8, 8, 1.5), S.rrect(1, -9, 8, 8, 1.5), S.rrect(-9, 1, 8, 8, 1.5),
                              S.rrect(1, 1, 8, 8, 1.5)))]
    if kind == "pause":
        return [fill(S.concat(S.rrect(-6, -8, 4, 16), S.rrect(2, -8, 4, 16)))]
    if kind == "quality":
        return [fill(S.star(0, 0, 9, 4.5, 5, -90))]
    if kind == "quality_off":
        return [S.Shape(S.star(0, 0, 9, 4.5, 5, -90), "none", c, 1.4)]
    if kind == "music":
        return [fill(S.concat(S.ellipse(-5, 6, 3.5, 2.6), S.ellipse(5, 4, 3.5, 2.6),
                              S.poly([(-2, 6), (-2, -7), (8, -9), (8, 4), (7, 4), (7, -5), (-1, -4), (-1, 6)])))]
    if kind == "music_off":
        return picto("music", colour) + [stroke([(-9, -9), (9, 9)], 2.0)]
    if kind == "skip":
        return [fill(S.concat(S.poly([(-9, -6), (-1, 0), (-9, 6)]), S.poly([(-1, -6), (7, 0), (-1, 6)]),
                              S.rrect(7, -6, 2, 12)))]
    return [fill(S.circle(0, 0, 6))]


# ---------------------------------------------------------------- buttons and logos

def button(name, w, h, face, frames=3, glow=False, r=4, label=None):
    """A button of three frames (normal, hover, pressed), and a glow as frame 4 when asked.
    face(colour) gives the shapes drawn on it, centred on the origin."""
    c = Clip(name, RIG)
    x, y = -w / 2, -h / 2
    looks = [(PANEL, BORDER, TEXT, 0), (PANEL_LIGHT, HIGHLIGHT, HIGHLIGHT, 0), (DARK, TEXT, TEXT, 1)]
    for fill, border, ink, dy in looks[:3]:
        f = c.frame()
        f.draw(panel(x, y + dy, w, h, r, fill, border, 1.0))
        f.draw(S.Shape(S.rrect(x + 2, y + 2 + dy, w - 4, 2, 1), border, None, 0, 0.35))
        f.draw([s.mapped(translate(0, dy)) for s in face(ink)])
    if frames == 4 or glow:
        f = c.frame()
        for k, op in ((4, 0.18), (2, 0.3), (0, 0.45)):
            f.draw(S.Shape(S.rrect(x - k, y - k, w + 2 * k, h + 2 * k, r + k), TEXT, None, 0, op))
    c.min_rect = (x - 5, y - 5, w + 10, h + 10)
    return c


def picto_button(name, size, kind, glow=False):
    return button(name, size, size, lambda ink: picto(kind, ink), 4 if glow else 3, glow)


def word_button(name, w, h, text, glow=False, px=1.0):
    return button(name, w, h, lambda ink: [S.Shape(word(text, 0, 0, px), ink)], 4 if glow else 3, glow)


def logo(name, w, h, draw):
    """A logo of four frames: normal, hover, pressed, and the glow drawn over it."""
    c = Clip(name, RIG)
    for look in ("normal", "hover", "pressed", "glow"):
        f = c.frame()
        f.draw(draw(look))
    c.min_rect = (-w / 2, -h / 2, w, h)
    return c


def logo_haldrun(look):
    ink = {"normal": TEXT, "hover": HIGHLIGHT, "pressed": TEXT, "glow": TEXT}[look]
    if look == "glow":
        return [S.Shape(word("HALDRUN 2", 0, -12, 5.0), "none", TEXT, 5.0, 0.35),
                S.Shape(word("HALDRUN 2", 0, -12, 5.0), "none", HIGHLIGHT, 2.0, 0.4)]
    out = [S.Shape(S.rrect(-170, -55, 340, 110, 6), PANEL, BORDER, 1.5, 0.9)]
    out.append(S.Shape(word("HALDRUN 2", 2, -10, 5.0), DARK))  # drop shadow
    out.append(S.Shape(word("HALDRUN 2", 0, -12, 5.0), ink, P.line(TEXT), 1.0))
    out.append(S.Shape(word("TM", 150, -38, 1.0), MUTED))
    out.append(S.Shape(S.rrect(-130, 22, 260, 3, 1.5), TITLE))
    out.append(S.Shape(word("THE RETURN", 0, 38, 2.0), TITLE if look != "hover" else HOVER))
    return out


def logo_infantry(look):
    """The hero himself, standing easy in the military suit (the controls and pause screens hang
    their callouts round him): his own legs, body, pack and head, his arms at his sides."""
    if look == "glow":
        return [S.Shape(S.ellipse(0, -10, 46, 90), TEXT, None, 0, 0.16)]
    suit = "Gray"
    near_sh, far_sh = hero.NEAR_SHOULDER, hero.FAR_SHOULDER
    hang = 21.5  # the fists at the hips, the forearms a little forward, the elbows back
    fig = weapons.arm(far_sh, (far_sh[0] + 4.0, far_sh[1] + hang), near=False, bend=-1)
    fig += hero.backpack_shapes(0, 0)
    fig += hero.legs((-5.0, hero.ANKLE_Y), (4.5, hero.ANKLE_Y), 0.0, 0.0, 0.0, suit)
    fig += hero.torso(near_sh, far_sh, hero.NECK, 0.0, suit)
    fig += [s.mapped(translate(*hero.NECK)) for s in hero.head_shapes(suit)]
    fig += weapons.arm(near_sh, (near_sh[0] + 4.0, near_sh[1] + hang), near=True, bend=-1)
    out = [s.mapped(translate(0, -20) * scale(2.9)) for s in fig]
    if look == "hover":
        out.append(S.Shape(S.rrect(-58, -108, 116, 182, 10), "none", HIGHLIGHT, 1.5, 0.7))
    return out


def logo_rip(look):
    if look == "glow":
        return [S.Shape(S.ellipse(0, 0, 58, 58), DANGER, None, 0, 0.2)]
    stone = Material("#8E969E" if look != "hover" else "#B7C0C8")
    out = part(S.concat([("M", -34, 44), ("L", -34, -20), ("C", -34, -52, 34, -52, 34, -20), ("L", 34, 44), ("Z",)]),
               stone, width=2.0)
    out.append(S.Shape(word("RIP", 0, -8, 3.0), "#3C4046"))
    out.append(S.Shape(S.rrect(-46, 42, 92, 8, 3), "#3A4A2E", P.line("#3A4A2E"), 1.5))
    return out


def sponsor_face(ink, text="TULVEX"):
    return [S.Shape(S.circle(-40, 0, 10), "none", ink, 2.0), S.Shape(S.circle(-40, 0, 4), ink),
            S.Shape(word(text, 8, -4, 1.6), ink), S.Shape(word("GAMES", 8, 9, 1.0), MUTED)]


def stage_button(name, trophy):
    def face(ink):
        out = []
        if trophy:
            out.append(S.Shape(S.star(20, -14, 5, 2.4, 5, -90), TITLE))
        return out
    return button(name, 56, 48, face, 3, r=5)


# ---------------------------------------------------------------- start-up

def splash():
    """The sponsor's splash: a panel that opens, the name typed in, a light sweeping across,
    and a last frame that holds the whole card (its last frame starts the caching)."""
    c = Clip("TulvexSplash_mc", RIG)
    n = 105
    w, h = 400, 200
    for i in range(n):
        f = c.frame()
        t = i / (n - 1)
        open_ = min(1.0, i / 14)
        ph = max(2.0, h * open_)
        f.draw(panel(-w / 2, -ph / 2, w, ph, 6, PANEL, BORDER, 1.5))
        if i >= 14:
            letters = min(6, (i - 14) // 4 + 1)
            f.draw(S.Shape(word("TULVEX"[:letters], -(6 - letters) * 15, -18, 5.0), TEXT))
            f.draw(S.Shape(S.circle(-120, -18, 16), "none", TEXT, 3.0, min(1.0, (i - 14) / 10)))
            f.draw(S.Shape(S.circle(-120, -18, 6), TEXT, None, 0, min(1.0, (i - 14) / 10)))
        if i >= 42:
            f.draw(S.Shape(word("GAMES", 0, 22, 2.0), MUTED, None, 0, min(1.0, (i - 42) / 8)))
            f.draw(S.Shape(S.rrect(-150, 40, 300 * min(1.0, (i - 42) / 20), 3, 1.5), TITLE))
        if 50 <= i < 80:
            sx = -w / 2 + (w + 60) * (i - 50) / 30 - 30
            lim = w / 2 - 4
            pts = [(max(-lim, min(lim, x)), y) for x, y in
                   ((sx - 10, -h / 2 + 4), (sx + 10, -h / 2 + 4), (sx - 10, h / 2 - 4), (sx - 30, h / 2 - 4))]
            f.draw(S.Shape(S.poly(pts), HIGHLIGHT, None, 0, 0.25))
        if i >= 70:
            f.draw(S.Shape(word("PRESENTS", 0, 66, 1.0), BODY, None, 0, min(1.0, (i - 70) / 10)))
        del t
    c.rect = (-w // 2 - 2, -h // 2 - 2, w + 4, h + 4)
    return c


def progress_bar():
    c = Clip("ProgressBar_mc", RIG)
    w, h = 240, 16
    for i in range(50):
        f = c.frame()
        f.draw(S.Shape(S.rrect(0.5, 0.5, w - 1, h - 1, 3), PANEL, BORDER, 1.0))
        fw = (w - 6) * i / 49
        if fw > 0:
            f.draw(S.Shape(S.rrect(3, 3, fw, h - 6, 1.5), TEXT))
            f.draw(S.Shape(S.rrect(3, 3, fw, 2, 1), HIGHLIGHT, None, 0, 0.6))
        for k in range(1, 8):
            f.draw(S.Shape(S.rrect(k * w / 8 - 0.5, 3, 1, h - 6), DARK, None, 0, 0.5))
    c.rect = (0, 0, w, h)
    return c


def full_screen(name, draw):
    c = Clip(name, RIG)
    c.rect = (0, 0, 800, 600)
    for shapes in draw(c):
        c.frame().draw(shapes)
    return c


def linear_gradient(ref, stops, vertical=True):
    s = ['<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">' % (ref, "0" if vertical else "1", "1" if vertical else "0")]
    for off, col, op in stops:
        s.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(off, 3), col, num(op, 3)))
    s.append("</linearGradient>")
    return "".join(s)


def menu_bg(c):
    c.add_def(linear_gradient("bg", [(0, "#0E1311", 1), (0.55, "#151B18", 1), (1, "#0A0D0B", 1)]))
    out = [S.Shape(S.rrect(0, 0, 800, 600), "none", grad="bg")]
    for x in range(0, 800, 40):
        out.append(S.Shape(S.rrect(x, 0, 1, 600), BORDER, None, 0, 0.12))
    for y in range(0, 600, 40):
        out.append(S.Shape(S.rrect(0, y, 800, 1), BORDER, None, 0, 0.12))
    out.append(S.Shape(S.rrect(0, 0, 800, 3), BORDER, None, 0, 0.6))
    out.append(S.Shape(S.rrect(0, 597, 800, 3), BORDER, None, 0, 0.6))
    return [out]


def vignette(c, ref, colour, inner, edge):
    c.add_def('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.72"><stop offset="%s" stop-color="%s" stop-opacity="0"/>'
              '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>' % (ref, num(inner, 3), colour, colour, num(edge, 3)))
    return S.Shape(S.rrect(0, 0, 800, 600), "none", grad=ref)


# ---------------------------------------------------------------- menus' parts

def dec_arrow():
    """The stage map's arrows, registered at their top-left corner: the path places them in
    the gaps between stage buttons, 14x6 across a row and 8x13 between rows."""
    c = Clip("DecArrow_mc", RIG)
    across = [(0, 2), (8, 2), (8, 0), (14, 3), (8, 6), (8, 4), (0, 4)]  # pointing right
    down = [(3, 0), (5, 0), (5, 7), (8, 7), (4, 13), (0, 7), (3, 7)]
    frames = [
        [(x, 13 - y) for x, y in down],   # 1 up
        across,                           # 2 right
        down,                             # 3 down
        [(14 - x, y) for x, y in across],  # 4 left
    ]
    for pts in frames:
        c.frame().draw(S.Shape(S.poly(pts), TEXT, P.line(TEXT), 0.5))
    c.rect = (-1, -1, 16, 15)
    return c


def dec_line():
    c = Clip("DecLine_mc", RIG)
    f = c.frame()
    f.draw(S.Shape(S.rrect(0, 2, 700, 2), BORDER))
    f.draw(S.Shape(S.rrect(0, 0, 60, 6, 1), TEXT))
    f.draw(S.Shape(S.rrect(640, 0, 60, 6, 1), TEXT))
    f = c.frame()
    f.draw(S.Shape(S.rrect(0, 2, 300, 2), BORDER))
    f.draw(S.Shape(S.rrect(120, 0, 60, 6, 1), TEXT))
    c.rect = (-2, -2, 704, 10)
    return c


def callout_line():
    """Eight callouts around the hero's figure: a line from the origin toward the figure, under
    the texts, bending at its end to the part of the body the action belongs to. Frames 1-4
    stand right of the figure (texts end at the origin, the line runs left), top to bottom;
    5-8 stand left of it (texts start there, the line runs right), bottom to top."""
    c = Clip("DecInfatrymanLine_mc", RIG)
    right = [16, 0, 14, -16]  # the bend at each height, top to bottom
    for side, bends in ((-1, right), (1, list(reversed(right)))):
        for dy in bends:
            f = c.frame()
            pts = [(0, 0), (side * 58, 0), (side * 76, dy)] if dy else [(0, 0), (side * 80, 0)]
            f.draw(line_shape(pts, BORDER, 1.0))
            end = pts[-1]
            f.draw(S.Shape(S.circle(end[0], end[1], 3), TEXT))
            f.draw(S.Shape(S.rrect(-1.5, -1.5, 3, 3), TEXT))
    return c


def popup_bg(name, w, h):
    c = Clip(name, RIG)
    f = c.frame()
    f.draw(panel(-w / 2, -h / 2, w, h, 6, PANEL, BORDER, 1.5))
    f.draw(S.Shape(S.rrect(-w / 2 + 6, -h / 2 + 6, w - 12, 3, 1.5), TEXT, None, 0, 0.6))
    f.draw(S.Shape(S.rrect(-w / 2 + 6, h / 2 - 9, w - 12, 3, 1.5), BORDER))
    return c


def key_cap(f, w, look=0, x=None, y=-13):
    """A key cap w wide and 26 high, centred on the origin unless its left edge is given."""
    fill, border = [(PANEL_LIGHT, BORDER), ("#2A3A30", HIGHLIGHT), (DARK, TEXT)][look]
    dy = 1 if look == 2 else 0
    x = -w / 2 if x is None else x
    f.draw(panel(x, y + dy, w, 26, 3, fill, border, 1.0))
    f.draw(S.Shape(S.rrect(x + 2, y + 22 + dy, w - 4, 2, 1), DARK, None, 0, 0.6))


def btn_key():
    c = Clip("BtnKey_mc", RIG)
    for look in range(3):
        key_cap(c.frame(), 26, look)
    return c


def some_key():
    """The keyboard's other keys, registered at their top-left corner as the popup places
    them: a row of function keys, tab, backslash, caps lock, enter, shift, the keys right of
    the letters and the bottom row with its space bar."""
    c = Clip("SomeKey_mc", RIG)
    widths = [32] * 12 + [58, 36, 70, 62, 58, 32, 32, 32, 36, 38, 36, 260, 32, 40]
    for w in widths:
        key_cap(c.frame(), w, x=0, y=0)
    c.rect = (-1, -1, 262, 28)
    return c


def weapon_icon(kind, w, h, colour=None):
    shapes = items.fitted(items.weapon_drawing(kind), w)
    b_h = max(abs(y) for s in shapes for _x, y in s.points())
    if b_h * 2 > h:
        k = h / (b_h * 2)
        shapes = [s.mapped(scale(k)) for s in shapes]
    if colour:
        shapes = [S.Shape(s.cmds, colour if s.fill != "none" else "none", None, 0) for s in shapes]
    return shapes


def weapon_line():
    c = Clip("WeaponLine_mc", RIG)
    f = c.frame()
    f.draw(panel(0, 0, 200, 30, 3, PANEL, BORDER, 1.0))
    f.draw(S.Shape(S.rrect(76, 14, 118, 2), BORDER))
    c.rect = (-1, -1, 202, 32)
    return c


def weapon_icons():
    c = Clip("WeaponIcon_mc", RIG)
    for kind in range(1, 18):
        c.frame().draw(weapon_icon(kind, 58, 22))
    return c


ACHI = ["head", "silent", "medic", "knife", "guns", "crusher", "coins", "cup", "skull", "crown"]


def achi_picto(kind, k=1.0):
    def sc(shapes):
        return [s.mapped(scale(k)) for s in shapes]
    if kind == "head":
        return sc([S.Shape(S.circle(0, 0, 8), "none", DANGER, 2.0), S.Shape(S.poly([(-12, 0), (12, 0)], closed=False), "none", DANGER, 1.5),
                   S.Shape(S.poly([(0, -12), (0, 12)], closed=False), "none", DANGER, 1.5)])
    if kind == "silent":
        return sc([S.Shape(S.poly([(-9, -3), (-5, -3), (1, -9), (1, 9), (-5, 3), (-9, 3)]), TEXT),
                   S.Shape(S.poly([(4, -5), (11, 5)], closed=False), "none", DANGER, 2.0)])
    if kind == "medic":
        return sc([S.Shape(S.poly([(-3, -10), (3, -10), (3, -3), (10, -3), (10, 3), (3, 3), (3, 10), (-3, 10), (-3, 3), (-10, 3), (-10, -3), (-3, -3)]), "#D9463B", "#E9E6DA", 1.5)])
    if kind == "knife":
        return sc([S.Shape(S.poly([(-11, 9), (-7, 5), (8, -10), (10, -8), (-5, 7)]), "#AEB6BE", P.line("#AEB6BE"), 1.0),
                   S.Shape(S.rrect(-12, 6, 6, 4, 1), "#8A5A32")])
    if kind == "guns":
        return sc([s.mapped(translate(0, -4)) for s in weapon_icon(4, 24, 10)] + [s.mapped(translate(0, 6)) for s in weapon_icon(2, 12, 8)])
    if kind == "crusher":
        return sc([S.Shape(S.rrect(-10, -10, 20, 12, 2), "#8E969E", P.line("#8E969E"), 1.5), S.Shape(S.rrect(-2, 2, 4, 8), "#8E969E")])
    if kind == "coins":
        return sc([S.Shape(S.circle(-4, 2, 6), P.GOLD, P.line(P.GOLD), 1.0), S.Shape(S.circle(4, -2, 6), P.GOLD, P.line(P.GOLD), 1.0)])
    if kind == "cup":
        return sc(picto("cup", TITLE))
    if kind == "skull":
        return sc([S.Shape(S.concat(S.circle(0, -2, 8), S.rrect(-5, 4, 10, 6, 2)), P.BONE, P.BONE_LINE, 1.2),
                   S.Shape(S.concat(S.circle(-3, -2, 2), S.circle(3, -2, 2)), "#3B352A")])
    return sc([S.Shape(S.poly([(-10, 6), (-10, -6), (-5, 0), (0, -9), (5, 0), (10, -6), (10, 6)]), TITLE, P.line(TITLE), 1.2)])


def achi_icons(name, size, top_left=True):
    c = Clip(name, RIG)
    for kind in ACHI:
        f = c.frame()
        o = size / 2 if top_left else 0
        f.draw(panel(o - size / 2, o - size / 2, size, size, 4, PANEL_LIGHT, BORDER, 1.0))
        f.draw([s.mapped(translate(o, o)) for s in achi_picto(kind, size / 30)])
    return c


def achi_progress():
    c = Clip("AchiProgress_mc", RIG)
    for i in range(10):
        f = c.frame()
        f.draw(S.Shape(S.rrect(0, 0, 42, 42, 4), DARK))
        h = 42 * (i + 1) / 10
        f.draw(S.Shape(S.rrect(0, 42 - h, 42, h, 2), TEXT))
    c.rect = (0, 0, 42, 42)
    return c


def leds():
    """The LED board's picture, read pixel by pixel by the credits: white no LED, black a
    sparkle, any other colour a steady LED. Crisp one-pixel cells only."""
    c = Clip("LedsDravik_mc", RIG)
    f = c.frame()
    f.draw(S.Shape(S.rrect(0, 0, 120, 9), "#FFFFFF"))
    f.draw(S.Shape(word("HALDRUN 2", 60, 4.5, 1.0), "#00FF00"))
    for x, y in ((2, 1), (117, 7), (58, 0)):
        f.draw(S.Shape(S.rrect(x, y, 1, 1), "#000000"))
    c.rect = (0, 0, 120, 9)
    return c


# ---------------------------------------------------------------- heads-up display

def hud_button(name, kind):
    c = Clip(name, RIG)
    for fill, border, ink, dy in [(PANEL, BORDER, TEXT, 0), (PANEL_LIGHT, HIGHLIGHT, HIGHLIGHT, 0), (DARK, TEXT, TEXT, 1)]:
        f = c.frame()
        f.draw(panel(0, dy, 20, 20, 3, fill, border, 1.0))
        f.draw([s.mapped(translate(10, 10 + dy) * scale(0.62)) for s in picto(kind, ink)])
    c.rect = (-1, -1, 22, 23)
    return c


def bar(name, w, h, colour, frames=50):
    c = Clip(name, RIG)
    for i in range(frames):
        f = c.frame()
        fw = w * i / (frames - 1)
        if fw > 0:
            f.draw(S.Shape(S.rrect(0, 0, fw, h), colour))
            f.draw(S.Shape(S.rrect(0, 0, fw, max(1, h / 4)), "#FFFFFF", None, 0, 0.3))
    c.rect = (0, 0, w, h)
    return c


def bar_bg(name, w, h, bar_w, bar_h):
    # The bars stand at the same place as their background: the frame lies around them.
    x, y = -(w - bar_w) / 2, -(h - bar_h) / 2
    c = Clip(name, RIG)
    f = c.frame()
    f.draw(S.Shape(S.rrect(x, y, w, h, 2), DARK, BORDER, 1.0))
    c.rect = (x - 1, y - 1, w + 2, h + 2)
    return c


def text_gui(name, align):
    c = Clip(name, RIG)
    f = c.frame()
    # The code aligns the text in the field's box: a left-aligned box starts at the origin, a
    # right-aligned one ends there.
    x = 0 if align == "left" else -60
    f.items.append('<text data-name="tf" data-font="main" data-size="8" data-width="60" data-height="14" '
                   'x="%d" y="10" fill="%s">0</text>' % (x, TEXT))
    c.rect = (x, 0, 60, 14)
    return c


def icons_gui():
    c = Clip("IconsGui_mc", RIG)
    c.frame().draw(S.Shape(S.circle(8, 8, 3), BORDER))
    c.frame().draw(S.Shape(S.smooth([(8, 14), (2, 7), (3, 2), (6, 2), (8, 5), (10, 2), (13, 2), (14, 7)]), "#E0483A", P.line("#E0483A"), 1.0))
    c.frame().draw(S.Shape(S.poly([(8, 1), (14, 3), (13, 10), (8, 15), (3, 10), (2, 3)]), "#6FB7E3", P.line("#6FB7E3"), 1.0))
    c.frame().draw([S.Shape(S.circle(8, 8, 6), P.GOLD, P.line(P.GOLD), 1.0), S.Shape(S.rrect(7, 4, 2, 8), P.hl(P.GOLD))])
    c.rect = (0, 0, 16, 16)
    return c


def key_picto(colour):
    return [S.Shape(S.concat(S.circle(6, 10, 4), S.rrect(9, 9, 9, 2), S.rrect(15, 9, 2, 5), S.rrect(12, 9, 2, 4)),
                    colour, P.line(colour), 1.0)]


def icons_things():
    c = Clip("IconsThings_mc", RIG)
    for colour in ("#E3C23A", "#79B543", "#4A8FD9"):  # yellow, green, blue
        c.frame().draw(key_picto(colour))
    c.frame().draw([S.Shape(S.rrect(2, 4, 16, 13, 2), "#E9E6DA", P.line("#E9E6DA"), 1.0),
                    S.Shape(S.poly([(9, 6), (11, 6), (11, 9), (14, 9), (14, 11), (11, 11), (11, 14), (9, 14), (9, 11), (6, 11), (6, 9), (9, 9)]), "#D9463B")])
    c.rect = (0, 0, 20, 20)
    return c


# The icon frames of the heads-up display's weapon panel, by weapon kind, with the x of
# the ammunition counter beside each.
BIG_ICONS = [(1, 43), (2, 47), (3, 86), (4, 91), (5, 86), (6, 51), (7, 54), (8, 38), (9, 60), (10, 73), (11, 94),
             (12, 43), (14, 76), (15, 91), (16, 43), (17, 43)]


def icons_weapons_big():
    c = Clip("IconsWeaponsBig_mc", RIG)
    for kind, charger in BIG_ICONS:
        w = charger - 4
        c.frame().draw([s.mapped(translate(w / 2, 15)) for s in weapon_icon(kind, w - 4, 26)])
    c.rect = (0, 0, 94, 30)
    return c


def icons_weapon_bar():
    c = Clip("IconsWeaponBar_mc", RIG)
    for i in range(9):
        f = c.frame()
        if i < 4:
            f.draw(S.Shape(S.rrect(0, 0, 14, 6, 1), BORDER))
        elif i < 8:
            f.draw(S.Shape(S.rrect(0, 0, 14, 6, 1), HIGHLIGHT))
        else:
            f.draw(S.Shape(S.rrect(0.5, 0.5, 13, 5, 1), "none", BORDER, 1.0))
    c.rect = (-1, -1, 16, 8)
    return c


def shutter(name, top):
    c = Clip(name, RIG)
    f = c.frame()
    y0 = -620 if top else 0
    f.draw(S.Shape(S.rrect(0, y0, 800, 620), PANEL))
    edge = -14 if top else 0
    f.draw(S.Shape(S.rrect(0, edge, 800, 14), "#26231E"))
    for x in range(-20, 820, 28):
        pts = [(max(0, min(800, px)), py) for px, py in ((x, edge), (x + 14, edge), (x + 28, edge + 14), (x + 14, edge + 14))]
        f.draw(S.Shape(S.poly(pts), "#E3B23C"))
    f.draw(S.Shape(S.rrect(0, edge - 3 if top else 14, 800, 3), BORDER))
    c.rect = (0, y0, 800, 620)
    return c


# ---------------------------------------------------------------- notices and dialogue

def pulsar():
    c = Clip("HelpPulsar_mc", RIG)
    for i in range(12):
        f = c.frame()
        t = (i % 11) / 11
        f.draw(S.Shape(S.circle(0, 0, 5 + 9 * t), "none", HIGHLIGHT, 2.0, 1 - t * 0.8))
        f.draw(S.Shape(S.circle(0, 0, 4), HIGHLIGHT))
    c.min_rect = (-16, -16, 32, 32)
    return c


def indicator():
    c = Clip("HelpIndicator_mc", RIG)
    for i in range(20):
        f = c.frame()
        f.draw(S.Shape(S.circle(0, 0, 13), DARK, BORDER, 1.0, 0.8))
        a1 = -90 + 360 * (i + 1) / 20
        pts = [(0, 0)] + [(11 * math.cos(math.radians(a)), 11 * math.sin(math.radians(a)))
                          for a in [-90 + (a1 + 90) * k / 12 for k in range(13)]]
        f.draw(S.Shape(S.poly(pts), TEXT))
    c.min_rect = (-16, -16, 32, 32)
    return c


def help_arrow():
    c = Clip("HelpArrow_mc", RIG)
    c.frame().draw(S.Shape(S.poly([(-14, -5), (2, -5), (2, -11), (15, 0), (2, 11), (2, 5), (-14, 5)]), HIGHLIGHT, P.line(HIGHLIGHT), 1.0))
    return c


def respawn_bg():
    c = Clip("RespawnBG_mc", RIG)
    c.frame().draw(panel(-150, -20, 300, 40, 5, PANEL, BORDER, 1.0, 0.92))
    return c


def respawn_space():
    c = Clip("RespawnSpacebar_mc", RIG)
    for text in ("SPACE", "ПРОБЕЛ"):
        f = c.frame()
        f.draw(panel(-30, -8, 60, 16, 3, PANEL_LIGHT, HIGHLIGHT, 1.0))
        f.draw(S.Shape(word(text, 0, 0, 1.0), HIGHLIGHT))
    return c


def dialog_frame():
    c = Clip("DialogFrame_mc", RIG)
    f = c.frame()
    # opaque: where it stands on the letterbox bar it covers the bar's stripe, not shows it through
    f.draw(panel(-210, 0, 420, 95, 6, PANEL, BORDER, 1.5, 1.0))
    f.draw(panel(-204, 6, 72, 72, 4, DARK, BORDER, 1.0))  # the portrait's place
    f.draw(S.Shape(S.rrect(-120, 88, 320, 2, 1), BORDER))
    return c


def next_marker():
    c = Clip("NextMarker_mc", RIG)
    for i in range(12):
        dy = 2 * math.sin(2 * math.pi * (i % 11) / 11)
        c.frame().draw(S.Shape(S.poly([(-5, -3 + dy), (5, -3 + dy), (0, 4 + dy)]), HIGHLIGHT))
    c.min_rect = (-6, -6, 12, 12)
    return c


def fina_head():
    braid = people.braid_chain([companion.BRAID_ROOT] * 2, [companion.BRAID_REST] * 2, [(0.0, 0.0)] * 2, loop=False)[0]
    return [people.braid_shape(companion.BRAID_ROOT, braid, companion.FINA["hair"])] + \
        companion.painters("Fina")["head"]("Fina")


# speaker -> (its head's shapes, neck at the origin; 1 faces right as drawn, -1 is mirrored)
HEADS = {
    "hero": (lambda: hero.head_shapes("Green"), 1),
    "fina": (fina_head, -1),
    "dad": (lambda: people.head("Dad"), -1),
    "driver": (lambda: people.head("Driver"), -1),
}


def portraits():
    """Dialogue portraits: 1, 8, 9 the hero; 5 a radio voice; 6, 10 the companion; 7 the
    father; 11 the driver; 2-4 spare."""
    c = Clip("Upics_mc", RIG)
    who = ["hero", "spare", "spare", "spare", "radio", "fina", "dad", "hero", "hero", "fina", "driver"]
    for k in who:
        f = c.frame()
        f.draw(S.Shape(S.rrect(-32, -32, 64, 64, 4), PANEL_LIGHT, BORDER, 1.0))
        if k in HEADS:
            # every speaker in one style: the head of his own figure, outlined as it is in play,
            # in profile facing the text (the game's people face left: mirrored), inside the frame
            f.draw([s.mapped(translate(-2, 22) * scale(HEADS[k][1] * 2.4, 2.4)) for s in HEADS[k][0]()])
        elif k == "radio":
            f.draw([S.Shape(S.rrect(-14, -10, 28, 24, 3), "#3E4A3A", P.line("#3E4A3A"), 1.5),
                    S.Shape(S.poly([(8, -10), (14, -24)], closed=False), "none", "#8E969E", 2.0),
                    S.Shape(S.circle(-5, 2, 5), "#26231E"), S.Shape(S.rrect(3, -4, 7, 3), TEXT)])
        else:
            f.draw(S.Shape(word("?", 0, 0, 3.0), MUTED))
    return c


# ---------------------------------------------------------------- shop and trophy overlay

def shop_bg():
    """The shop's panel: 20 frames opening (it stops there), 10 closing."""
    c = Clip("ShopBG_mc", RIG)
    opening = [min(1.0, (i + 1) / 20) for i in range(20)]
    closing = [1 - (i + 1) / 10 for i in range(10)]
    for t in opening + closing:
        f = c.frame()
        h = max(4.0, 400 * (1 - (1 - t) ** 2))
        f.draw(panel(-300, -h / 2, 600, h, 6, PANEL, BORDER, 1.5, 0.96))
    c.rect = (-302, -202, 604, 404)
    return c


def shop_borders():
    c = Clip("ShopBorders_mc", RIG)
    f = c.frame()
    f.draw(S.Shape(S.rrect(-300, -200, 600, 400, 6), "none", BORDER, 2.0))
    f.draw(S.Shape(S.rrect(-290, -160, 580, 2), BORDER))
    f.draw(S.Shape(S.rrect(-290, 150, 580, 2), BORDER))
    f.draw(S.Shape(word("SHOP", 0, -180, 2.0), TITLE))
    return c


def shop_off():
    c = Clip("ButtonShopOff_mc", RIG)
    for look in (0, 2):
        f = c.frame()
        dy = 1 if look else 0
        f.draw(panel(-12, -12 + dy, 24, 24, 4, DARK if look else PANEL_LIGHT, DANGER, 1.0))
        f.draw([s.mapped(translate(0, dy) * scale(0.7)) for s in picto("no", DANGER)])
    return c


def shop_item(kind):
    if kind in items.AMMO_BOX or 101 < kind < 120:
        box = Material("#5E6A4A")
        return part(S.rrect(-14, -10, 28, 20, 2), box, width=1.2) + [
            S.Shape(S.rrect(-6, -4, 12, 8, 2), P.BRASS, P.line(P.BRASS), 1.0), S.Shape(word(str(kind - 100), 0, 14, 1.0), BODY)]
    if kind == 300:
        return [S.Shape(S.rrect(-14, -11, 28, 22, 3), "#E9E6DA", P.line("#E9E6DA"), 1.2),
                S.Shape(S.poly([(-3, -8), (3, -8), (3, -3), (8, -3), (8, 3), (3, 3), (3, 8), (-3, 8), (-3, 3), (-8, 3), (-8, -3), (-3, -3)]), "#D9463B")]
    if kind == 301:
        return [S.Shape(S.poly([(0, -15), (13, -10), (11, 6), (0, 15), (-11, 6), (-13, -10)]), "#8A929A", P.line("#8A929A"), 1.5),
                S.Shape(S.rrect(-2, -10, 4, 20, 1), "#B7C0C8")]
    return weapon_icon(kind, 42, 30)


def shop_icons():
    c = Clip("ShopIcons_mc", RIG)
    kinds = list(range(1, 12)) + [15, 14, 300, 301] + list(range(102, 112)) + [115, 114]
    for kind in kinds:
        for disabled in (False, True):
            f = c.frame()
            f.draw(panel(-24, -24, 48, 48, 4, PANEL_LIGHT if not disabled else DARK, BORDER, 1.0))
            shapes = shop_item(kind)
            if disabled:
                shapes = [S.Shape(s.cmds, "#4A524D" if s.fill != "none" else "none", "#2A302C" if s.stroke else None, s.width) for s in shapes]
            f.draw(shapes)
    return c


def graphic_button():
    c = Clip("GraphicButton_mc", RIG)
    faces = {
        "add": lambda ink: [S.Shape(S.concat(S.rrect(-5, -1, 10, 2), S.rrect(-1, -5, 2, 10)), ink)],
        "close": lambda ink: [s.mapped(scale(0.5)) for s in picto("no", ink)],
        "buy": lambda ink: [S.Shape(word("BUY", 0, 0, 1.0), ink)],
        "up": lambda ink: [S.Shape(S.poly([(-5, 3), (0, -3), (5, 3)]), ink)],
        "down": lambda ink: [S.Shape(S.poly([(-5, -3), (0, 3), (5, -3)]), ink)],
    }
    for k in ("add", "close", "buy", "up", "down"):
        for fill, border, ink in [(PANEL_LIGHT, BORDER, TEXT), ("#2A3A30", HIGHLIGHT, HIGHLIGHT), (DARK, "#2A302C", "#4A524D")]:
            f = c.frame()
            f.draw(panel(-14, -10, 28, 20, 3, fill, border, 1.0))
            f.draw(faces[k](ink))
    return c


def coin_icon():
    c = Clip("CoinIcon_mc", RIG)
    for colour in (P.GOLD, DANGER, "#FFFFFF"):
        c.frame().draw([S.Shape(S.circle(0, 0, 6.5), colour, P.line(colour), 1.0), S.Shape(S.rrect(-1, -4, 2, 8), P.hl(colour))])
    return c


def quantity_dot():
    c = Clip("QuantityDot_mc", RIG)
    c.frame().draw(S.Shape(S.rrect(0, 0, 4, 4), TEXT))
    c.frame().draw(S.Shape(S.rrect(0, 0, 4, 4), "#2A302C"))
    c.rect = (0, 0, 4, 4)
    return c


def cart_icon():
    c = Clip("CartIcon_mc", RIG)
    for n in range(10):
        f = c.frame()
        f.draw(S.Shape(S.poly([(-18, -10), (-12, -10), (-8, 6), (12, 6), (16, -6), (-10, -6)], closed=False), "none", TEXT, 2.0))
        f.draw(S.Shape(S.concat(S.circle(-6, 11, 2.5), S.circle(10, 11, 2.5)), TEXT))
        if n:
            f.draw(S.Shape(S.circle(13, -11, 5), TITLE))
            f.draw(S.Shape(word(str(n), 13, -11, 1.0), DARK))
    c.min_rect = (-20, -16, 40, 32)
    return c


def present_effect():
    c = Clip("PresentEffect_mc", RIG)
    for i in range(30):
        f = c.frame()
        t = (i + 1) / 30
        r = 40 + 110 * min(1.0, t * 1.5)
        for k in range(12):
            a = math.radians(k * 30 + i * 2)
            b = math.radians(k * 30 + 9 + i * 2)
            f.draw(S.Shape(S.poly([(0, 0), (r * math.cos(a), r * math.sin(a)), (r * math.cos(b), r * math.sin(b))]), TITLE, None, 0, 0.35))
        f.draw(S.Shape(S.circle(0, 0, 30 + 20 * t), HIGHLIGHT, None, 0, 0.25))
    c.rect = (-152, -152, 304, 304)
    return c


def build():
    clips = [
        splash(), progress_bar(), full_screen("MenuBg_mc", menu_bg),
        logo("LogoHaldrun2TM_mc", 360, 120, logo_haldrun), logo("LogoInfantryMan_mc", 120, 200, logo_infantry),
        logo("LogoRip_mc", 120, 120, logo_rip),
    ]
    for name, text in (("BtnTulvexBasic_mc", "TULVEX"), ("BtnTulvexCredits_mc", "TULVEX"),
                       ("BtnTulvexLoading_mc", "TULVEX"), ("BtnTulvexMainMenu_mc", "TULVEX")):
        clips.append(button(name, 120, 40, lambda ink, t=text: sponsor_face(ink, t), 4))
    for name, kind in (("BtnStart_mc", "play"), ("BtnAchievements_mc", "cup"), ("BtnLike_mc", "like"),
                       ("BtnMenuSound_mc", "speaker"), ("BtnMenuSoundOff_mc", "speaker_off"),
                       ("BtnHelpMainMenu_mc", "question")):
        clips.append(picto_button(name, 36, kind, glow=name == "BtnStart_mc"))
    clips.append(word_button("BtnMoreGames_mc", 140, 32, "MORE GAMES"))
    clips.append(word_button("BtnMoreGamesRu_mc", 140, 32, "ЕЩЁ ИГРЫ"))
    clips.append(word_button("BtnAbout_mc", 140, 32, "ABOUT"))
    clips.append(word_button("BtnAboutRu_mc", 140, 32, "ОБ ИГРЕ"))
    clips.append(button("BtnLang_mc", 36, 36, lambda ink: [S.Shape(S.rrect(-12, -12, 24, 24, 3), "none", ink, 1.0, 0.5)]))
    for name, kind in (("BtnMainMenu_mc", "home"), ("BtnResume_mc", "resume"), ("BtnRestart_mc", "restart"),
                       ("BtnClearSaves_mc", "trash"), ("BtnHelpLevelMenu_mc", "question"), ("BtnYes_mc", "yes"),
                       ("BtnNo_mc", "no")):
        clips.append(picto_button(name, 36, kind))
    clips += [stage_button("BtnStage_mc", False), stage_button("BtnStageTrophy_mc", True)]
    clips += [dec_arrow(), dec_line(), callout_line(), popup_bg("PopupConfirmBg_mc", 360, 160),
              popup_bg("PopupKeyboardBg_mc", 588, 294), btn_key(), some_key(), weapon_line(), weapon_icons(),
              achi_icons("AchiIcon_mc", 42), achi_progress(), leds()]
    clips.append(full_screen("FadeDefault_mc", lambda c: [[vignette(c, "v", "#000000", 0.55, 0.55)]]))
    clips.append(full_screen("FadeDamage_mc", lambda c: [[vignette(c, "d", "#D02A1E", 0.35, 0.8)]]))
    clips.append(full_screen("FadeWhite_mc", lambda c: [[S.Shape(S.rrect(0, 0, 800, 600), "#FFFFFF")]]))
    clips.append(full_screen("AutoPause_mc", lambda c: [[S.Shape(S.rrect(0, 0, 800, 600), DARK, None, 0, 0.6)] +
                                                        [s.mapped(translate(400, 300) * scale(3.0)) for s in picto("pause", TEXT)]]))
    for name, kind in (("BtnGameQuality_mc", "quality"), ("BtnGameQualityOff_mc", "quality_off"),
                       ("BtnGameSound_mc", "speaker"), ("BtnGameSoundOff_mc", "speaker_off"),
                       ("BtnGameMusic_mc", "music"), ("BtnGameMusicOff_mc", "music_off"),
                       ("BtnGamePause_mc", "pause"), ("BtnGameHelp_mc", "question")):
        clips.append(hud_button(name, kind))
    clips += [bar_bg("BarBg_mc", 104, 12, 100, 8), bar("BarRed_mc", 100, 8, "#D9463B"), bar("BarOrange_mc", 100, 8, "#E2892E"),
              bar("BarBlue_mc", 100, 8, "#4A8FD9"), bar_bg("BarBigBg_mc", 250, 16, 246, 10), bar("BarRedBig_mc", 246, 10, "#D9463B"),
              bar("BarOrangeBig_mc", 246, 10, "#E2892E")]
    clips += [text_gui("TextGuiLeft_mc", "left"), text_gui("TextGuiRight_mc", "right"),
              text_gui("TextCharger_mc", "right"), text_gui("TextSupply_mc", "left")]
    clips += [icons_gui(), icons_things(), icons_weapons_big(), icons_weapon_bar(), shutter("ShutterTop_mc", True),
              shutter("ShutterBottom_mc", False), respawn_bg(), respawn_space(), achi_icons("AchiIngameIcon_mc", 32, False),
              pulsar(), indicator(), help_arrow(), dialog_frame(), next_marker(), portraits(),
              button("BtnSkip_mc", 60, 18, lambda ink: [s.mapped(scale(0.6)) for s in picto("skip", ink)], r=3)]
    clips.append(full_screen("FadeShop_mc", lambda c: [[S.Shape(S.rrect(0, 0, 800, 600), DARK, None, 0, 0.7)]]))
    clips += [shop_bg(), shop_borders(), shop_off(), shop_icons(), graphic_button(), coin_icon(), quantity_dot(),
              cart_icon()]
    clips.append(full_screen("FadePresentScreen_mc", lambda c: [[S.Shape(S.rrect(0, 0, 800, 600), DARK, None, 0, 0.75)]]))
    clips.append(present_effect())
    return clips
