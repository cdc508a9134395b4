"""The tutorial boards: frame 1 English, frame 2 Russian, words drawn in our pixel font across
the top, a pictogram filling the panel, and the key-cap slots left empty (the game puts the player's own keys there). The
origin is the first key-cap slot (the centre for boards without keys)."""
import palette as P
import pixelfont
import shapes as S
from emit import Clip
from geom import Box, rotate, scale, translate
from paint import part
from palette import Material
from rigs import companion, hero, items

RIG = "rigs/tutorials.py"
PANEL, BORDER, TEXT, HIGHLIGHT = "#151B18", "#3E5247", "#7EE1A1", "#B8F930"
ARROWS = [(0, 0), (-28, 26), (0, 26), (28, 26)]

BOARDS = {
    # clip: (English, Russian, key-cap slots, pictogram)
    "TutorialActionElevator_mc": ("CALL THE LIFT", "ВЫЗОВ ЛИФТА", [(0, 0)], "lift"),
    "TutorialActionKey_mc": ("ACTION", "ДЕЙСТВИЕ", [(0, 0)], "hand"),
    "TutorialActionShop_mc": ("OPEN THE SHOP", "МАГАЗИН", [(0, 0)], "coins"),
    "TutorialActionWeapon_mc": ("PICK IT UP", "ПОДОБРАТЬ", [(0, 0)], "gun"),
    "TutorialExploreWorld_mc": ("EXPLORE", "ИССЛЕДУЙ", [], "chest"),
    "TutorialHeroControls_mc": ("MOVE AND JUMP", "ХОДЬБА И ПРЫЖОК", ARROWS, "hero"),
    "TutorialMouseControls_mc": ("AIM AND FIRE", "ЦЕЛЬСЯ И СТРЕЛЯЙ", [], "mouse"),
    "TutorialCarControls_mc": ("DRIVE", "ВОЖДЕНИЕ", ARROWS, "wheel"),
    "TutorialReloadWeapon_mc": ("RELOAD", "ПЕРЕЗАРЯДКА", [(0, 0)], "ammo"),
    "TutorialSwitchWeapon_mc": ("NEXT WEAPON", "СМЕНА ОРУЖИЯ", [(0, 0)], "guns"),
    "TutorialUseAidkit_mc": ("HEAL", "АПТЕЧКА", [(0, 0)], "aidkit"),
    "TutorialHelp_mc": ("HELP HER UP", "ПОМОГИ ЕЙ", [(0, 0)], "help"),
}


def pictogram(kind):
    if kind == "gun":
        return items.fitted(items.weapon_drawing(4), 48)
    if kind == "guns":
        return [s.mapped(translate(0, -6)) for s in items.fitted(items.weapon_drawing(4), 42)] + \
            [s.mapped(translate(4, 8)) for s in items.fitted(items.weapon_drawing(2), 18)]
    if kind == "ammo":
        return part(S.rrect(-10, -6, 20, 12, 2), Material("#5E6A4A"), width=1.0) + \
            [S.Shape(S.rrect(-4, -3, 8, 6, 1.5), P.BRASS, P.line(P.BRASS), 1.0)]
    if kind == "aidkit":
        return part(S.rrect(-10, -8, 20, 16, 3), Material("#E9E6DA"), width=1.0) + \
            [S.Shape(S.poly([(-2, -6), (2, -6), (2, -2), (6, -2), (6, 2), (2, 2), (2, 6), (-2, 6), (-2, 2), (-6, 2), (-6, -2), (-2, -2)]), "#D9463B")]
    if kind == "hero":
        return hero.head_shapes("Green")
    if kind == "help":
        # the companion down on her side, and the arrow of getting her up
        head = companion.painters("Fina")["head"]("Fina")
        return [s.mapped(translate(-6, 4) * rotate(-80)) for s in head] + \
            [S.Shape(S.poly([(12, -14), (19, -5), (15, -5), (15, 6), (9, 6), (9, -5), (5, -5)]), TEXT, "#10251A", 1.0)]
    if kind == "coins":
        out = []
        for k in range(3):
            out += part(S.circle(-10 + 10 * k, 0, 5), Material(P.GOLD), width=1.0)
        return out
    if kind == "chest":
        return part(S.rrect(-14, -4, 28, 14, 2), Material("#7A4E2E"), width=1.5) + \
            part(S.smooth([(-14, -4), (-14, -9), (0, -13), (14, -9), (14, -4)]), Material("#7A4E2E"), width=1.5)
    if kind == "mouse":
        return part(S.rrect(-9, -13, 18, 26, 9), Material("#8C9BB0"), width=1.5) + \
            [S.Shape(S.rrect(-8, -12, 8, 9, 3), HIGHLIGHT, None, 0, 0.8), S.Shape(S.poly([(0, -13), (0, -3)], closed=False), "none", "#2A3440", 1.2)]
    if kind == "wheel":
        return [S.Shape(S.circle(0, 0, 12), "none", "#8C9BB0", 3.0), S.Shape(S.poly([(-12, 0), (12, 0)], closed=False), "none", "#8C9BB0", 2.5)]
    if kind == "lift":
        return part(S.rrect(-20, 4, 40, 6, 1.5), Material("#6A7888"), width=1.2) + \
            [S.Shape(S.poly([(0, -14), (6, -6), (-6, -6)]), TEXT), S.Shape(S.poly([(0, 2), (6, -5), (-6, -5)]), TEXT, None, 0, 0.5)]
    return [S.Shape(S.poly([(-6, 6), (-6, -2), (-4, -3), (-3, -9), (0, -10), (1, -4), (6, -3), (7, 6)]), TEXT, "#10251A", 1.0)]


def fit(shapes, w, h, most=2.5):
    """The shapes centred on the origin and scaled to fill w x h (at most `most` times)."""
    b = Box()
    for s in shapes:
        for x, y in s.points():
            b.add(x, y)
    k = min(most, w / max(1.0, b.x1 - b.x0), h / max(1.0, b.y1 - b.y0))
    m = scale(k) * translate(-(b.x0 + b.x1) / 2, -(b.y0 + b.y1) / 2)
    out = []
    for s in shapes:
        t = s.mapped(m)
        t.width = max(1.0, s.width * min(k, 1.6)) if s.stroke else 0.0
        out.append(t)
    return out


def board(name):
    """The words across the top of the panel, the key-cap slots below them on the left and the
    pictogram filling the rest."""
    en, ru, slots, kind = BOARDS[name]
    c = Clip(name, RIG)
    w, band = 240, 30
    if slots:
        x0 = min(x for x, y in slots) - 16
        caps_top = min(y for x, y in slots) - 16
        caps_bottom = max(y for x, y in slots) + 16
        cap_right = max(x for x, y in slots) + 14
        y0 = caps_top - band
        h = max(104, caps_bottom - y0 + 8)
        px0 = cap_right + 10
    else:
        x0, y0, h = -120, -40, 104
        px0 = x0 + 10
    for words in (en, ru):
        f = c.frame()
        f.draw(S.Shape(S.rrect(x0, y0, w, h, 4), PANEL, BORDER, 1.0, 0.85))
        px = 2.0 if pixelfont.width(words, 2.0) <= w - 20 else 1.5
        f.draw(S.Shape(pixelfont.text(words, x0 + (w - pixelfont.width(words, px)) / 2, y0 + 9, px), TEXT))
        f.draw(S.Shape(S.poly([(x0 + 10, y0 + band - 4), (x0 + w - 10, y0 + band - 4)], closed=False), "none", BORDER, 1.0))
        rx0, ry0, rx1, ry1 = px0, y0 + band + 2, x0 + w - 10, y0 + h - 8
        pic = fit(pictogram(kind), rx1 - rx0, ry1 - ry0)
        f.draw([s.mapped(translate((rx0 + rx1) / 2, (ry0 + ry1) / 2)) for s in pic])
        for sx, sy in slots:  # the cap slots stay empty; a faint corner mark frames them
            for dx, dy in ((-12, -11), (12, -11), (-12, 11), (12, 11)):
                f.draw(S.Shape(S.rrect(sx + dx - (2 if dx > 0 else 0), sy + dy - (1 if dy > 0 else 0), 2, 1, 0), BORDER))
    c.min_rect = (x0, y0, w, h)
    return c


def build():
    return [board(n) for n in BOARDS]
