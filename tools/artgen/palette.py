"""Colour slots of the game's characters and effects, and the three tone rules of the style:
one shade, one highlight and a hue-tinted outline per material."""


def _rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    """a toward b by t (0..1)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(base):
    """The one shade tone: base darkened by 28 %."""
    return _hex(tuple(v * 0.72 for v in _rgb(base)))


def hl(base):
    """The one highlight tone: base lightened by 22 % toward white."""
    return mix(base, "#FFFFFF", 0.22)


def line(base):
    """Outline colour: the base darkened to about 20 % lightness in its own hue."""
    return mix(base, "#0A0A0A", 0.75)


class Material:
    """A named base colour with its derived tones."""

    def __init__(self, base, outline=None):
        self.base = base
        self.shade = shade(base)
        self.hl = hl(base)
        self.line = outline or line(base)


# Hero
SKIN = "#E8B48A"
HAIR = "#B58867"
BOOTS = "#A88A6C"
GLOVES = "#2F2A25"
BACKPACK = "#A78F5E"
SUITS = {
    "Green": "#769D4A",
    "Orange": "#D9822B",
    "Gray": "#8C9296",
}
SUIT_TRIM = "#E9E6DA"
ARMOR_PLATES = ("#8A929A", "#B7C0C8")
NAKED_VEST = "#D8D4C8"
NAKED_SHORTS = "#8393AD"

# Guns and tools
GUN_METAL = "#3C4046"
GUN_STEEL = "#7E868E"
GUN_WOOD = "#8A5A32"
WRENCH = "#9AA3AC"

# Zombies
ZOMBIE_SKIN = {"Blue": "#7E9CC0", "Green": "#8DB36A", "Orange": "#D49A5A"}
ZOMBIE_RAGS = "#A18E81"
WOUND = "#4A2A2A"
ZOMBIE_EYES = "#F5E97A"
METAL_HELMET = "#8E969E"
HULK_SKIN = "#92BA68"
HULK_SHADE = "#749E50"

# Skeletons
BONE = "#E6DFC8"
BONE_LINE = "#5A5244"  # the inner lines: a mid bone tone, so thin bones keep their light over dark walls
SWORD = "#AEB6BE"
WOOD = "#C08452"
IRON_RIM = "#6E7378"

# Blood (green is the default of the game, red the alternative)
BLOOD = {
    "red": ("#B3161B", "#6E0B0E", "#E0483A"),
    "green": ("#7BC043", "#3C6E1F", "#C6F06A"),
}

# Effects
FIRE = ("#FFF4B0", "#FFD25A", "#FF9A2E", "#E0521E", "#8A2A14")
SMOKE = ("#6E6A64", "#3E3B38")
DUST = ("#A89878", "#7A6B52")
SPARK = {
    "Yellow": ("#FFE36A", "#FFFFFF"),
    "Orange": ("#FF9A2E", "#FFE36A"),
    "Blue": ("#8FD8FF", "#FFFFFF"),
    "Pink": ("#FF7AD9", "#FFFFFF"),
    "Green": ("#9BE04A", "#D6FF7A"),
}
TOXIC = ("#9BE04A", "#4E8A22", "#D6FF7A")
HEALING = ("#7EE1A1", "#E8FFE8")
GOLD = "#FFD24A"
BRASS = "#D9B24A"

# Worlds: the tones the level painters (tools/levelgen) paint the back walls in: dark, wall and light;
# on the surface "void" is the top of the sky, "dark" its middle band, "wall" the near hills behind
# the road, "light" the far hills and "accent" the warm horizon. Figures must read over all of them.
WORLDS = {
    "lab": dict(void="#10151C", dark="#1E2733", wall="#2C3846", light="#3E4C5E", solid="#56657A",
                solid_shade="#3A4554", lip="#8C9BB0", accent="#E3B23C"),
    "caves": dict(void="#0E0B09", dark="#241C17", wall="#3E3128", light="#5E4B3C", solid="#4A3A2E",
                  solid_shade="#2E241D", lip="#8A745E", accent="#6E4A2B"),
    "surface": dict(void="#2E3E63", dark="#6E6A8A", wall="#3A4456", light="#4A5570", solid="#6A4E35",
                    solid_shade="#4A3625", lip="#A9C25A", accent="#D59A66"),
    "base": dict(void="#111310", dark="#34372F", wall="#555A4E", light="#7A8070", solid="#6A6F62",
                 solid_shade="#44483F", lip="#8E9482", accent="#4C5838"),
}
