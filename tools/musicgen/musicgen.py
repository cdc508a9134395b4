#!/usr/bin/env python3
"""musicgen: composes the game's twenty music tracks and writes them as Standard MIDI Files
(format 1, one track per instrument) into assets/music/, for the General MIDI synthesiser.

Each track is described below by its style, key, tempo and form; the composer turns that into
a melody built on a motif of its own, harmony, a bass line and drums. The same description
always gives the same file (the random choices are seeded per track), so
    tools/musicgen/musicgen.py check
tells whether the committed files are what the descriptions make. The files can be opened and
edited in any score editor; edit the description and write again to change a track here.
    tools/musicgen/musicgen.py [write|check] [KEY ...]
"""
import os
import random
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "music")
PPQ = 480

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]
HARMONIC = [0, 2, 3, 5, 7, 8, 11]

# General MIDI programs (0-based) and drum notes.
P = dict(piano=0, epiano=4, celesta=8, glock=9, vibes=11, marimba=12, organ=19, nylon=24, steel=25, cleangtr=27,
         mutedgtr=28, overdrive=29, distortion=30, acbass=32, fingerbass=33, pickbass=34, synbass=38, synbass2=39,
         strings=48, slowstrings=49, synstrings=50, choir=52, voice=53, timpani=47, brass=61, synbrass=62,
         trumpet=56, horn=60, flute=73, panflute=75, sqlead=80, sawlead=81, fifths=86, basslead=87, pad=88,
         warmpad=89, polysynth=90, halopad=94, sweep=95, harp=46, oboe=68, clarinet=71, cello=42, contrabass=43,
         tubular=14, taiko=116)
KICK, SNARE, CLAP, HAT, OPENHAT, PEDAL, CRASH, RIDE, TOM_LO, TOM_MID, TOM_HI, SHAKER, TAMB, RIMSHOT, CHINA = (
    36, 38, 39, 42, 46, 44, 49, 51, 41, 45, 48, 82, 54, 37, 52)


class Song:
    def __init__(self, tempo, name):
        self.tempo = tempo
        self.name = name
        self.tracks = {}  # channel -> [program, volume, pan, events]
        self.human = None  # a Random: every onset off a bar line moves a few ticks, every velocity a little

    def channel(self, ch, program, volume=100, pan=64, reverb=40):
        self.tracks[ch] = [program, volume, pan, reverb, []]

    def note(self, ch, beat, length, pitch, vel):
        if pitch < 0 or pitch > 127:
            return
        t0 = int(round(beat * PPQ))
        t1 = max(t0 + 1, int(round((beat + length) * PPQ)) - 2)
        if self.human and t0 % (4 * PPQ):
            shift = self.human.randint(-6, 6)
            t0, t1 = max(0, t0 + shift), max(t0 + shift + 1, t1 + shift)
            vel += self.human.randint(-4, 4)
        vel = max(1, min(127, int(vel)))
        self.tracks[ch][4].append((t0, 1, 0x90 | ch, pitch, vel))
        self.tracks[ch][4].append((t1, 0, 0x80 | ch, pitch, 0))

    def cc(self, ch, beat, control, value):
        self.tracks[ch][4].append((int(round(beat * PPQ)), 0, 0xB0 | ch, control, value))

    def write(self, path, end_beat):
        def vlq(v):
            out = [v & 0x7F]
            v >>= 7
            while v:
                out.append(0x80 | (v & 0x7F))
                v >>= 7
            return bytes(reversed(out))

        def chunk(events, end_tick, head=b""):
            data = bytearray(head)
            last = 0
            for tick, _, status, a, b in sorted(events, key=lambda e: (e[0], e[1])):
                data += vlq(tick - last)
                data += bytes([status, a]) if status & 0xF0 in (0xC0, 0xD0) else bytes([status, a, b])
                last = tick
            data += vlq(max(0, end_tick - last)) + b"\xff\x2f\x00"
            return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)

        end_tick = int(round(end_beat * PPQ))
        # The file ends on its loop point: a note still held there is let go there (its ring-out is
        # the synthesiser's), and nothing starts after it.
        for tr in self.tracks.values():
            tr[4] = [(min(e[0], end_tick),) + e[1:] for e in tr[4] if e[0] < end_tick or e[2] & 0xF0 == 0x80]
        us = int(round(60_000_000 / self.tempo))
        name = self.name.encode()
        head = (b"\x00\xff\x03" + vlq(len(name)) + name + b"\x00\xff\x51\x03" + us.to_bytes(3, "big") +
                b"\x00\xff\x58\x04\x04\x02\x18\x08")
        chunks = [chunk([], end_tick, head)]
        for ch in sorted(self.tracks):
            program, volume, pan, reverb, events = self.tracks[ch]
            setup = [(0, 0, 0xB0 | ch, 7, volume), (0, 0, 0xB0 | ch, 10, pan), (0, 0, 0xB0 | ch, 91, reverb)]
            if ch != 9:
                setup.append((0, 0, 0xC0 | ch, program, 0))
            chunks.append(chunk(setup + events, end_tick))
        data = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ) + b"".join(chunks)
        with open(path, "wb") as f:
            f.write(data)
        return data


def over(scale, degree):
    """The scale to take a chord's tones from: in harmonic minor only the dominant and the
    leading-tone chord have the raised seventh; held under the tonic or the relative major it
    makes a sour chord (a minor triad with a major seventh, an augmented triad)."""
    return MINOR if scale is HARMONIC and degree % 7 not in (4, 6) else scale


def chord_tones(scale, root, degree, octave, count=3):
    """The triad (or more) on a scale degree, as MIDI notes; the key's root note is in octave 2."""
    scale = over(scale, degree)
    out = []
    for k in range(count):
        d = degree + 2 * k
        out.append(root + 12 * (octave - 2) + scale[d % 7] + 12 * (d // 7))
    return out


def make_motif(rng, beats, density):
    """A rhythm: (start, length) in beats, and contour steps."""
    grid = [0.5, 1.0, 1.5, 0.5, 0.25] if density > 0.6 else [1.0, 0.5, 2.0, 1.5, 1.0]
    t, rhythm = 0.0, []
    while t < beats - 0.01:
        d = rng.choice(grid)
        d = min(d, beats - t)
        if rng.random() < 0.85 or not rhythm:
            rhythm.append((t, d))
        t += d
    steps = [rng.choice([-2, -1, -1, 1, 1, 2, 3, -3, 0]) for _ in rhythm]
    return rhythm, steps


def melody_line(song, ch, rng, scale, root, octave, prog, start_bar, bars, motif, vel, bar_beats=4,
                answer=False, hold_end=True):
    """The motif over the chords, two bars at a time; every other phrase answers the first."""
    rhythm, steps = motif
    motif_beats = 2 * bar_beats
    for phrase in range(0, bars, 2):
        deg_chord = prog[(phrase // 1) % len(prog)]
        deg = deg_chord + (0 if (phrase // 2) % 2 == 0 or not answer else 2)
        for i, ((t, d), s) in enumerate(zip(rhythm, steps)):
            beat = (start_bar + phrase) * bar_beats + t
            bar_index = phrase + int(t // bar_beats)
            if bar_index >= bars:
                break
            chord = prog[bar_index % len(prog)]
            deg += s
            # Strong beats fall on a tone of the chord.
            if abs(t - round(t)) < 0.01 and int(round(t)) % 2 == 0:
                choices = [chord + 7 * k + j for j in (0, 2, 4) for k in (-1, 0, 1)]
                deg = min(choices, key=lambda c: abs(c - deg))
            deg = max(-3, min(11, deg))
            pitch = root + 12 * (octave - 2) + over(scale, chord)[deg % 7] + 12 * (deg // 7)
            accent = 12 if abs(t - round(t)) < 0.01 and int(round(t)) % bar_beats == 0 else 0
            length = d * (0.95 if rng.random() < 0.8 else 0.6)
            song.note(ch, beat, length, pitch, vel + accent + rng.randint(-6, 6))
        if hold_end and phrase + 2 >= bars:
            pass


def pad(song, ch, scale, root, octave, prog, start_bar, bars, vel, bar_beats=4, voices=4):
    for b in range(bars):
        chord = chord_tones(scale, root, prog[b % len(prog)], octave, voices)
        for p in chord:
            song.note(ch, (start_bar + b) * bar_beats, bar_beats, p, vel)


def arpeggio(song, ch, scale, root, octave, prog, start_bar, bars, vel, step=0.5, pattern=(0, 1, 2, 3, 2, 1),
             bar_beats=4):
    for b in range(bars):
        chord = chord_tones(scale, root, prog[b % len(prog)], octave, 4)
        n = int(bar_beats / step)
        for k in range(n):
            p = chord[pattern[k % len(pattern)] % len(chord)]
            song.note(ch, (start_bar + b) * bar_beats + k * step, step * 1.5, p, vel - (6 if k % 2 else 0))


def bassline(song, ch, scale, root, octave, prog, start_bar, bars, vel, style, bar_beats=4, rng=None):
    for b in range(bars):
        deg = prog[b % len(prog)]
        sc = over(scale, deg)
        r = root + 12 * (octave - 2) + sc[deg % 7]
        fifth = root + 12 * (octave - 2) + sc[(deg + 4) % 7] + (12 if (deg + 4) >= 7 else 0)
        base = (start_bar + b) * bar_beats
        if style == "drive":  # eighths with an octave jump
            for k in range(8):
                p = r + 12 if k in (3, 7) else r
                song.note(ch, base + k * 0.5, 0.45, p, vel + (10 if k % 2 == 0 else 0))
        elif style == "walk":
            for k, p in enumerate([r, fifth, r + 12, fifth]):
                song.note(ch, base + k, 0.9, p, vel)
        elif style == "pulse":
            song.note(ch, base, 1.5, r, vel + 8)
            song.note(ch, base + 1.5, 0.5, r, vel)
            song.note(ch, base + 2, 1.5, fifth, vel + 4)
            song.note(ch, base + 3.5, 0.5, r, vel)
        elif style == "chug":  # heavy sixteenth gallops on the root
            for k in range(16):
                if k % 4 != 3:
                    song.note(ch, base + k * 0.25, 0.22, r, vel + (14 if k % 4 == 0 else 0))
        elif style == "gallop":  # an eighth and two sixteenths, the last beat pushed up an octave
            for k in range(4):
                p = r + 12 if k == 3 and b % 2 else r
                song.note(ch, base + k, 0.45, p, vel + (12 if k == 0 else 4))
                song.note(ch, base + k + 0.5, 0.22, p, vel - 4)
                song.note(ch, base + k + 0.75, 0.22, p, vel - 2)
        elif style == "octaves":  # syncopated octaves that leave the half-time snare room
            for t, p, v in ((0, r, 14), (0.75, r + 12, 0), (1.5, r, 6), (2.5, r + 12, 4), (3, fifth, 8), (3.5, r + 12, 0)):
                song.note(ch, base + t, 0.4, p, vel + v)
        elif style == "pedal":  # the root held, pushed back in by sixteenths before the next bar
            song.note(ch, base, 2.9, r, vel + 10)
            for k, t in enumerate((3, 3.25, 3.5, 3.75)):
                song.note(ch, base + t, 0.22, r if k < 2 else fifth - 12 * (k == 3), vel + 2 * k)
        else:  # "long"
            song.note(ch, base, bar_beats * 0.98, r, vel)


def drums(song, start_bar, bars, vel, style, bar_beats=4, fill_every=4, crash_first=True):
    ch = 9
    for b in range(bars):
        base = (start_bar + b) * bar_beats
        fill = fill_every and (b % fill_every == fill_every - 1)
        if crash_first and b == 0:
            song.note(ch, base, 1, CRASH, vel + 10)
        if style == "rock":
            for k in range(8):
                song.note(ch, base + k * 0.5, 0.25, HAT, vel - 25 + (10 if k % 2 == 0 else 0))
            song.note(ch, base, 0.5, KICK, vel + 10)
            song.note(ch, base + 1.5, 0.5, KICK, vel)
            song.note(ch, base + 2, 0.5, KICK, vel + 6)
            song.note(ch, base + 1, 0.5, SNARE, vel + 8)
            if not fill:
                song.note(ch, base + 3, 0.5, SNARE, vel + 8)
            elif (b // fill_every) % 2 == 0:
                for k, t in enumerate([3, 3.25, 3.5, 3.75]):
                    song.note(ch, base + t, 0.25, [SNARE, TOM_HI, TOM_MID, TOM_LO][k], vel + 4)
            else:  # the other fill: the snare doubling up into the bar line
                for k, t in enumerate([2.5, 3, 3.25, 3.5, 3.75]):
                    song.note(ch, base + t, 0.25, SNARE, vel - 8 + 4 * k)
        elif style == "metal":
            for k in range(16):
                song.note(ch, base + k * 0.25, 0.2, KICK, vel - 4 + (10 if k % 4 == 0 else 0))
            for t in (1, 3):
                song.note(ch, base + t, 0.5, SNARE, vel + 12)
            for k in range(4):
                song.note(ch, base + k, 0.5, RIDE if not fill else CHINA, vel - 10)
            if fill and (b // fill_every) % 2 == 0:
                for k, t in enumerate([2, 2.5, 3, 3.5]):
                    song.note(ch, base + t, 0.5, [TOM_HI, TOM_MID, TOM_LO, TOM_LO][k], vel + 6)
            elif fill:  # every other fill a roll of sixteenths down the kit
                for k in range(8):
                    song.note(ch, base + 2 + k * 0.25, 0.25, [SNARE, SNARE, TOM_HI, TOM_HI, TOM_MID, TOM_MID, TOM_LO, TOM_LO][k], vel + 2 * k)
        elif style == "halftime":  # a heavy half-time groove: the snare on three, a china over it
            second = (b // fill_every) % 2 if fill_every else 0
            for k in range(8):
                song.note(ch, base + k * 0.5, 0.25, HAT, vel - 22 + (8 if k % 2 == 0 else 0))
            for t in ((0, 0.75, 1.75) if not second else (0, 1.5, 1.75)):
                song.note(ch, base + t, 0.4, KICK, vel + 8)
            song.note(ch, base + 2, 0.5, SNARE, vel + 14)
            song.note(ch, base + 2, 0.5, CHINA, vel - 6)
            if not fill:
                song.note(ch, base + 3.5, 0.4, KICK, vel)
            else:
                pattern = ((3, TOM_HI), (3.25, TOM_HI), (3.5, TOM_MID), (3.75, TOM_LO)) if not second else (
                    (2.5, SNARE), (2.75, SNARE), (3, TOM_MID), (3.25, TOM_MID), (3.5, TOM_LO), (3.75, KICK))
                for t, dr in pattern:
                    song.note(ch, base + t, 0.25, dr, vel + 6)
        elif style == "tribal":  # toms in sixteenths around a low pulse, the snare only on four
            accents = (0, 0.75, 1.5, 2, 2.75, 3.5) if b % 2 == 0 else (0, 0.5, 1.5, 2.25, 3, 3.5)
            for k in range(16):
                t = k * 0.25
                accent = any(abs(t - a) < 1e-6 for a in accents)
                song.note(ch, base + t, 0.2, TOM_LO if accent else TOM_MID, vel + (6 if accent else -28))
            song.note(ch, base, 0.5, KICK, vel + 10)
            song.note(ch, base + 2, 0.5, KICK, vel + 4)
            song.note(ch, base + 3, 0.5, SNARE, vel + 10)
            song.note(ch, base + 1, 0.5, RIMSHOT, vel - 12)
            if fill:
                for k, t in enumerate((3, 3.25, 3.5, 3.75)):
                    song.note(ch, base + t, 0.25, [TOM_HI, TOM_HI, TOM_MID, TOM_LO][k], vel + 10)
        elif style == "light":
            for k in range(4):
                song.note(ch, base + k, 0.5, PEDAL if k % 2 else HAT, vel - 30)
                song.note(ch, base + k + 0.5, 0.25, SHAKER, vel - 35)
            song.note(ch, base, 0.5, KICK, vel - 5)
            song.note(ch, base + 2.5, 0.5, KICK, vel - 15)
            song.note(ch, base + 2, 0.5, RIMSHOT if not fill else SNARE, vel - 10)
        elif style == "march":
            for k in range(4):
                song.note(ch, base + k, 0.5, KICK if k % 2 == 0 else SNARE, vel + (6 if k == 0 else 0))
                song.note(ch, base + k + 0.5, 0.25, SNARE, vel - 30)
            song.note(ch, base + 3.75, 0.25, SNARE, vel - 20)
        elif style == "soft":
            song.note(ch, base, 1, RIDE, vel - 35)
            song.note(ch, base + 2, 1, RIDE, vel - 40)
            if b % 2 == 1:
                song.note(ch, base + 3.5, 0.5, SHAKER, vel - 40)


def timpani_note(root):
    """The key's root where a timpani sounds well (about G2 to D3)."""
    n = root
    while n < 43:
        n += 12
    while n > 55:
        n -= 12
    return n


def timpani_roll(song, ch, beat, length, pitch, vel0, vel1):
    n = int(length / 0.125)
    for k in range(n):
        song.note(ch, beat + k * 0.125, 0.125, pitch, vel0 + (vel1 - vel0) * k / max(1, n - 1))


# ---- the tracks ------------------------------------------------------------------------------------

def compose(key, d):
    rng = random.Random(d["seed"])
    song = Song(d["tempo"], key)
    song.human = random.Random(d["seed"] * 7 + 1)
    scale = d["scale"]
    root = d["root"]
    style = d["style"]
    prog_a, prog_b = d["progA"], d["progB"]
    motif = make_motif(rng, 8, d.get("density", 0.5))
    motif_b = make_motif(rng, 8, d.get("density", 0.5) + 0.2)
    form = d["form"]  # list of (section, bars)
    # Channels: 0 lead, 1 harmony, 2 bass, 3 second voice, 4 colour, 9 drums.
    song.channel(0, P[d["lead"]], d.get("leadVol", 100), 70, 50)
    song.channel(1, P[d["harmony"]], d.get("harmonyVol", 80), 50, 70)
    song.channel(2, P[d["bass"]], d.get("bassVol", 105), 64, 20)
    song.channel(3, P[d.get("second", "strings")], d.get("secondVol", 70), 84, 70)
    if d.get("drums"):
        song.channel(9, 0, d.get("drumVol", 100), 64, 30)
    song.channel(4, P[d.get("colour", "timpani")], d.get("colourVol", 90), 40, 60)
    bar = 0
    for section, bars in form:
        prog = prog_b if section in ("B", "bridge") else prog_a
        if section == "intro":
            # The loop comes back here from the last bar, so the band is already playing: the
            # bass in its own style and the drums a little softer, no slow swell from silence.
            pad(song, 1, scale, root, 3, prog, bar, bars, 55)
            if d.get("introArp"):
                arpeggio(song, 3, scale, root, 4, prog, bar, bars, 60)
            if style == "quiet":  # a struck voice, so the loop's first beat is heard at once
                arpeggio(song, 4, scale, root, 4, prog, bar, bars, 74, step=1.0, pattern=(0, 2, 1, 3))
            bassline(song, 2, scale, root, 2, prog, bar, bars, 82, d["bassStyle"])
            if d.get("drums"):
                drums(song, bar, bars, d.get("drumVel", 95) - 12, d["drums"], fill_every=bars)
        elif section in ("A", "A2", "B"):
            lead_vel = 88 if section != "A2" else 96
            melody_line(song, 0, rng, scale, root, d["leadOct"], prog, bar, bars,
                        motif if section != "B" else motif_b, lead_vel, answer=True)
            if section == "A2":  # the theme doubled an octave below by the second voice
                melody_line(song, 3, random.Random(d["seed"]), scale, root, d["leadOct"] - 1, prog, bar, bars,
                            motif, 70, answer=True)
            if d.get("arp"):
                arpeggio(song, 1, scale, root, 3, prog, bar, bars, 62, step=d.get("arpStep", 0.5))
            else:
                pad(song, 1, scale, root, 3, prog, bar, bars, 58)
            if section == "B" and not d.get("arp"):
                arpeggio(song, 3, scale, root, 4, prog, bar, bars, 55, step=0.5)
            bassline(song, 2, scale, root, 2, prog, bar, bars, 92, d["bassStyle"])
            if d.get("drums"):
                drums(song, bar, bars, d.get("drumVel", 95), d["drums"])
            if style == "boss" and section == "B":
                for b in range(0, bars, 2):
                    song.note(4, (bar + b) * 4, 2, timpani_note(root), 100)
        elif section == "break":
            pad(song, 1, scale, root, 3, prog, bar, bars, 50)
            arpeggio(song, 3, scale, root, 4, prog, bar, bars, 58, step=0.5, pattern=(0, 2, 1, 3))
            bassline(song, 2, scale, root, 2, prog, bar, bars, 80, "long")
            if d.get("drums") and style in ("action", "boss"):
                drums(song, bar, bars, 85, "light", fill_every=0, crash_first=False)
        bar += bars
    if style == "quiet":
        # Without a drum fill to lead back, the last bar's chord runs up on the colour voice.
        prog = prog_a
        last = prog[(bar - 1) % len(prog)]
        arpeggio(song, 4, scale, root, 4, [last], bar - 1, 1, 84, step=0.5, pattern=(0, 1, 2, 3, 1, 2, 3, 4))
        for p in chord_tones(scale, root, last, 3, 2):  # and the second voice swells under it
            for k in range(4):
                song.note(3, (bar - 1) * 4 + k, 1, p, 62 + 6 * k)
    # The track loops: the player starts it again the moment it ends, so it ends on the bar line
    # after the last bar (its drum fill leading back into the first), with no closing chord and
    # no ring-out to fall silent in.
    return song, bar * 4


def transition(key, d):
    """A short bridge between level parts: a swell from a timpani roll into a held chord."""
    rng = random.Random(d["seed"])
    song = Song(d["tempo"], key)
    scale, root = d["scale"], d["root"]
    prog = d["prog"]
    bars = d["bars"]
    song.channel(0, P[d["lead"]], 100, 70, 50)
    song.channel(1, P[d["harmony"]], 85, 50, 70)
    song.channel(2, P[d["bass"]], 100, 64, 20)
    song.channel(4, P["timpani"], 100, 40, 60)
    song.channel(9, 0, 90, 64, 40)
    motif = make_motif(rng, 8, 0.5)
    pad(song, 1, scale, root, 3, prog, 0, bars, 62)
    bassline(song, 2, scale, root, 2, prog, 0, bars, 85, "long")
    melody_line(song, 0, rng, scale, root, 4, prog, 1, bars - 1, motif, 92)
    timpani_roll(song, 4, 0, 4, timpani_note(root), 40, 95)
    song.note(9, 0, 1, CRASH, 70)
    for b in range(1, bars):
        song.note(4, b * 4, 1, timpani_note(root) + (7 if b % 2 else 0), 80)
    # The last chord is held to the end and the next track follows at once: the bridge hands
    # over on its final hit instead of dying away into silence first.
    end = bars * 4
    for p in chord_tones(scale, root, 0, 3, 4):
        song.note(1, end, 2, p, 75)
    song.note(0, end, 2, root + 24, 90)
    song.note(2, end, 2, root, 95)
    song.note(4, end, 1.5, timpani_note(root), 105)
    song.note(9, end, 2, CRASH, 105)
    song.note(9, end, 1, KICK, 110)
    return song, end + 2 + 0.25 * d["tempo"] / 60


# ---- the main menu's theme, written out note by note ------------------------------------------

# Note names for the written-out pieces: "A4" is MIDI 69, "G#4" 68, "Bb3" 58; "-" is a rest.
def pitch(name):
    names = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)
    n = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def phrase(text):
    """A line of "NAME:beats" (or "-:beats" for a rest), bars apart by "|": [(beat, length, pitch)]."""
    out, t = [], 0.0
    for bar in text.split("|"):
        for tok in bar.split():
            name, beats = tok.split(":")
            beats = float(beats)
            if name != "-":
                out.append((t, beats, pitch(name)))
            t += beats
    return out


class Player:
    """Plays written lines onto a song with a person's timing and touch: every onset a few ticks
    off the grid, the velocity shaped by where the note falls in the bar and a little chance."""

    def __init__(self, song, rng, swing=0.0):
        self.song, self.rng, self.swing = song, rng, swing

    def note(self, ch, beat, length, p, vel, loose=8):
        off = 0.0 if abs(beat - round(beat)) < 1e-6 and int(round(beat)) % 4 == 0 else self.rng.randint(-loose, loose) / PPQ
        if self.swing and abs((beat % 1) - 0.5) < 1e-6:
            off += self.swing
        self.song.note(ch, max(0.0, beat + off), length, p, vel + self.rng.randint(-5, 5))

    def line(self, ch, start_beat, notes, vel, legato=0.95, shape=True):
        for t, d, p in notes:
            v = vel
            if shape:
                if abs(t % 4) < 1e-6:
                    v += 8
                elif abs(t % 1) > 1e-6:
                    v -= 6
            self.note(ch, start_beat + t, d * legato, p, v)


def chord_notes(name, octave=3):
    """A chord by name ("Am", "F", "E", "Dm", "Esus4", "G/B") as a close voicing from C of the octave."""
    bass = None
    if "/" in name:
        name, bass = name.split("/")
    root = name[0] + (name[1] if len(name) > 1 and name[1] in "#b" else "")
    kind = name[len(root):]
    r = pitch(root + str(octave)) % 12
    shape = dict(m=[0, 3, 7], sus4=[0, 5, 7], m7=[0, 3, 7, 10], maj7=[0, 4, 7, 11], add9=[0, 4, 7, 14]).get(kind, [0, 4, 7])
    base = 12 * (octave + 1)
    tones = sorted(base + (r + i) % 12 + (12 if (r + i) % 12 < 4 else 0) for i in shape)
    low = pitch(bass + "1") if bass else 12 * 2 + r  # the bass an octave or two under
    while low < 28:
        low += 12
    return tones, low


def compose_menu(key, d):
    rng = random.Random(d["seed"])
    song = Song(d["tempo"], key)
    pl = Player(song, rng, swing=0.02)
    LEAD, PAD, BASS, COUNTER, KEYS, DR = 0, 1, 2, 3, 4, 9
    song.channel(LEAD, P["piano"], 104, 70, 45)
    song.channel(PAD, P["slowstrings"], 78, 50, 75)
    song.channel(BASS, P["fingerbass"], 100, 64, 20)
    song.channel(COUNTER, P["cello"], 78, 88, 60)
    song.channel(KEYS, P["harp"], 70, 36, 60)
    song.channel(DR, 0, 92, 64, 30)

    # The theme: a question (bars 1-4), its answer closing on the tonic (5-8), a second half
    # that climbs and stops on the dominant (9-16).
    theme = phrase(
        "A4:1.5 C5:0.5 E5:1 D5:0.5 C5:0.5 | C5:1.5 A4:0.5 F4:2 | G4:1 C5:1 E5:1.5 D5:0.5 | D5:2 B4:1 G4:1 |"
        "A4:1.5 C5:0.5 E5:1 A5:1 | G5:0.5 F5:0.5 E5:0.5 D5:0.5 C5:2 | D5:1 F5:1 E5:1 D5:0.5 B4:0.5 |"
        " C5:0.5 B4:0.5 A4:3 |"
        "E5:1.5 E5:0.5 A5:1 G5:0.5 E5:0.5 | F5:1.5 E5:0.5 C5:2 | E5:1 G5:1 E5:1 C5:1 | D5:3 B4:1 |"
        "C5:1 A4:1 F5:1.5 E5:0.5 | D5:1 A4:1 F5:1 D5:1 | E5:1.5 D5:0.5 B4:1 G#4:1 | B4:2 E5:2")
    theme_chords = ["Am", "F", "C", "G", "Am", "F", "Dm", "Am", "Am", "F", "C", "G/B", "F", "Dm", "E", "E"]
    # The same tune played again, grown: runs into the phrase ends, the top note higher.
    theme2 = phrase(
        "A4:1.5 C5:0.5 E5:1 D5:0.5 C5:0.5 | C5:1.5 A4:0.5 F4:1 G4:0.5 A4:0.5 | G4:1 C5:1 E5:1.5 D5:0.5 |"
        " D5:1 E5:0.5 D5:0.5 B4:1 G4:1 |"
        "A4:1.5 C5:0.5 E5:1 A5:1 | B5:0.5 A5:0.5 G5:0.5 F5:0.5 E5:1 C5:1 | D5:1 F5:1 E5:1 D5:0.5 B4:0.5 |"
        " C5:0.5 B4:0.5 A4:2 E5:1 |"
        "E5:1.5 E5:0.5 A5:1 G5:0.5 E5:0.5 | F5:1.5 E5:0.5 C5:1 A5:1 | G5:1 C6:1 G5:1 E5:1 | D5:2 E5:0.5 D5:0.5 B4:1 |"
        "C5:1 A4:1 F5:1.5 E5:0.5 | D5:1 A5:1 F5:1 D5:1 | E5:1.5 D5:0.5 B4:1 G#4:1 | A4:4")
    theme2_chords = theme_chords[:15] + ["Am"]
    # The middle: the relative major, long notes over a moving bass, ending on the dominant.
    middle = phrase(
        "A5:2 G5:1 F5:1 | G5:2 D5:2 | E5:1.5 F5:0.5 G5:2 | E5:2 C5:2 |"
        "A5:1 C6:1 A5:1 F5:1 | G5:1.5 F5:0.5 D5:2 | A5:2 G#5:2 | B5:1 G#5:1 E5:2")
    middle_chords = ["F", "G", "C", "Am", "F", "G", "E", "E"]
    intro_chords = ["Am", "F", "C", "E"]
    break_chords = ["Am", "F", "Am", "Esus4"]
    turn = phrase("D5:2 F5:2 | A5:2 C6:1 A5:1 | G#5:2 B5:2 | E5:2 -:2")
    turn_chords = ["Dm", "F", "E", "E"]

    def strings(bar, chords, vel, octave=3):
        for i, c in enumerate(chords):
            tones, _ = chord_notes(c, octave)
            for p in tones:
                song.note(PAD, (bar + i) * 4, 4, p, vel + rng.randint(-3, 3))

    def bass(bar, chords, vel, moving=True):
        for i, c in enumerate(chords):
            _, low = chord_notes(c)
            nxt = chord_notes(chords[(i + 1) % len(chords)])[1]
            b0 = (bar + i) * 4
            if not moving:
                pl.note(BASS, b0, 3.9, low, vel)
                continue
            tones, _ = chord_notes(c, 1)
            above = sorted(t + 12 * k for t in tones for k in (0, 1, 2) if t + 12 * k > low)

            def tone(near):
                return min(above, key=lambda x: abs(x - near))

            pl.note(BASS, b0, 1.4, low, vel + 8)
            pl.note(BASS, b0 + 1.5, 0.45, low + 12, vel - 8)
            pl.note(BASS, b0 + 2, 1.0, tone(low + 7), vel)
            pl.note(BASS, b0 + 3, 0.5, tone(low + (4 if i % 2 else 10)), vel - 6)
            # The last eighth leads to the next root from a half step below or a step above.
            pl.note(BASS, b0 + 3.5, 0.45, nxt - 1 if nxt > low else nxt + 2, vel - 4)

    def harp(bar, chords, vel, pattern=(0, 1, 2, 3, 2, 1, 2, 1)):
        for i, c in enumerate(chords):
            tones, _ = chord_notes(c, 4)
            tones = tones + [tones[0] + 12]
            for k in range(8):
                pl.note(KEYS, (bar + i) * 4 + k * 0.5, 1.0, tones[pattern[k] % len(tones)], vel - (8 if k % 2 else 0), 6)

    def groove(bar, bars, vel, kind="main", fill_last=True):
        for i in range(bars):
            b0 = (bar + i) * 4
            last = fill_last and i == bars - 1
            varied = i % 4 == 3 and not last
            if i == 0:
                song.note(DR, b0, 1, CRASH, vel + 6)
            if kind == "sparse":
                song.note(DR, b0, 0.5, KICK, vel - 10)
                for k in range(8):
                    pl.note(DR, b0 + k * 0.5, 0.2, SHAKER, vel - 38 + (8 if k % 2 else 0), 5)
                if last:
                    for k, t in enumerate((3, 3.25, 3.5, 3.75)):
                        pl.note(DR, b0 + t, 0.25, SNARE, vel - 30 + 8 * k, 3)
                continue
            cym = RIDE if kind == "ride" else HAT
            for k in range(8):
                if last and k >= 6:
                    break
                accent = 12 if k % 2 == 0 else 0
                pl.note(DR, b0 + k * 0.5, 0.25, cym, vel - 34 + accent, 6)
            if i % 2 == 1 and not last:
                pl.note(DR, b0 + 3.5, 0.4, OPENHAT, vel - 30)
            pl.note(DR, b0, 0.5, KICK, vel + 4)
            pl.note(DR, b0 + 1.5 if varied else b0 + 2.5, 0.5, KICK, vel - 6)
            if varied:
                pl.note(DR, b0 + 2.5, 0.5, KICK, vel - 10)
            pl.note(DR, b0 + 1, 0.5, SNARE if kind != "ride" else RIMSHOT, vel - 4)
            if not last:
                pl.note(DR, b0 + 3, 0.5, SNARE if kind != "ride" else RIMSHOT, vel - 2)
                if varied:
                    pl.note(DR, b0 + 3.75, 0.25, SNARE, vel - 40, 2)
            else:
                # The fill: sixteenths down the toms into the next downbeat.
                for k, (t, dr) in enumerate(((3, SNARE), (3.25, SNARE), (3.5, TOM_HI), (3.75, TOM_MID))):
                    pl.note(DR, b0 + t, 0.25, dr, vel - 14 + 5 * k, 3)
                pl.note(DR, b0 + 2, 0.5, TOM_LO, vel - 10)

    def counter(bar, chords, vel):
        # A slow line under the tune: a chord tone a bar, moving by step where it can.
        prev = None
        for i, c in enumerate(chords):
            tones, _ = chord_notes(c, 3)
            cand = [t - 12 for t in tones] + tones
            p = cand[1] if prev is None else min(cand, key=lambda x: (abs(x - prev) == 0, abs(x - prev)))
            pl.note(COUNTER, (bar + i) * 4, 3.9, p, vel)
            prev = p

    bar = 0
    # Intro: harp and strings over the bass, the drums coming in.
    strings(bar, intro_chords, 56)
    harp(bar, intro_chords, 76)
    bass(bar, intro_chords, 84)
    groove(bar, 4, 84, "sparse")
    bar += 4
    # A: the theme.
    pl.line(LEAD, bar * 4, theme, 86)
    strings(bar, theme_chords, 56)
    bass(bar, theme_chords, 90)
    groove(bar, 8, 90)
    groove(bar + 8, 8, 92)
    bar += 16
    # B: the middle, the piano high, harp under it, the ride.
    pl.line(LEAD, bar * 4, middle, 90)
    strings(bar, middle_chords, 60)
    harp(bar, middle_chords, 60)
    bass(bar, middle_chords, 92)
    groove(bar, 8, 90, "ride")
    bar += 8
    # Break: the tune's first bar echoed by the harp, strings and cello alone.
    strings(bar, break_chords, 54)
    harp(bar, break_chords, 62, pattern=(0, 2, 1, 3, 2, 1, 0, 1))
    counter(bar, break_chords, 70)
    bass(bar, break_chords, 78, moving=False)
    groove(bar, 4, 82, "sparse")
    bar += 4
    # A2: the theme grown, the cello under it.
    pl.line(LEAD, bar * 4, theme2, 94)
    strings(bar, theme2_chords, 60)
    counter(bar, theme2_chords, 72)
    bass(bar, theme2_chords, 94)
    groove(bar, 8, 94)
    groove(bar + 8, 8, 96)
    bar += 16
    # The turn back to the start: up to the dominant, a fill, and round again.
    pl.line(LEAD, bar * 4, turn, 90)
    strings(bar, turn_chords, 60)
    counter(bar, turn_chords, 70)
    bass(bar, turn_chords, 90)
    groove(bar, 4, 92)
    bar += 4
    return song, bar * 4


def full(form_bars):
    return form_bars


def form(intro, a, b, brk, a2):
    out = [("intro", intro), ("A", a), ("B", b)]
    if brk:
        out.append(("break", brk))
    out.append(("A2", a2))
    return out


TRACKS = {
    # The main menu's theme: a singable minor-key tune on a piano and strings, with a steady beat.
    "menu": dict(kind="menu", seed=101, tempo=104, root=45, scale=MINOR, style="theme", lead="piano", leadOct=4,
                 harmony="slowstrings", bass="fingerbass", second="strings", colour="timpani", drums="light",
                 bassStyle="pulse", progA=[0, 5, 2, 6], progB=[3, 0, 4, 4], density=0.4, introArp=True,
                 form=form(4, 16, 8, 4, 16)),
    # Action: driving, 140-170 beats a minute, rock drums, eighth-note bass.
    "action_music1": dict(kind="full", seed=201, tempo=152, root=40, scale=MINOR, style="action", lead="sawlead",
                          leadOct=4, harmony="overdrive", bass="pickbass", second="synbrass", colour="timpani",
                          drums="rock", bassStyle="drive", progA=[0, 5, 6, 4], progB=[3, 4, 0, 6], density=0.8,
                          harmonyVol=70, form=form(2, 16, 16, 4, 16)),
    "action_music2": dict(kind="full", seed=202, tempo=164, root=38, scale=HARMONIC, style="action", lead="trumpet",
                          leadOct=4, harmony="synstrings", bass="synbass", second="brass", colour="timpani",
                          drums="rock", bassStyle="drive", progA=[0, 0, 5, 4], progB=[5, 3, 4, 4], density=0.8,
                          arp=True, arpStep=0.25, form=form(2, 16, 16, 8, 16)),
    "action_music3": dict(kind="full", seed=203, tempo=144, root=43, scale=MINOR, style="action", lead="distortion",
                          leadOct=3, harmony="polysynth", bass="fingerbass", second="strings", colour="taiko",
                          drums="rock", bassStyle="drive", progA=[0, 6, 5, 6], progB=[2, 6, 3, 4], density=0.7,
                          leadVol=90, form=form(4, 16, 8, 4, 16)),
    # Normal: walking the levels, calmer, light drums.
    "normal_music1": dict(kind="full", seed=301, tempo=112, root=50, scale=MINOR, style="normal", lead="flute",
                          leadOct=4, harmony="warmpad", bass="fingerbass", second="strings", colour="marimba",
                          drums="light", bassStyle="walk", progA=[0, 3, 6, 2], progB=[5, 6, 0, 0], density=0.5,
                          arp=True, form=form(4, 16, 8, 4, 16)),
    "normal_music2": dict(kind="full", seed=302, tempo=100, root=48, scale=MAJOR, style="normal", lead="cleangtr",
                          leadOct=4, harmony="epiano", bass="acbass", second="strings", colour="vibes",
                          drums="light", bassStyle="walk", progA=[5, 3, 0, 4], progB=[1, 4, 0, 5], density=0.5,
                          form=form(4, 16, 8, 0, 16)),
    "normal_music3": dict(kind="full", seed=303, tempo=118, root=52, scale=MINOR, style="normal", lead="oboe",
                          leadOct=4, harmony="strings", bass="fingerbass", second="horn", colour="glock",
                          drums="march", drumVel=75, bassStyle="pulse", progA=[0, 4, 5, 3], progB=[3, 0, 4, 4],
                          density=0.5, form=form(2, 16, 16, 4, 16)),
    "normal_music4": dict(kind="full", seed=304, tempo=96, root=41, scale=MINOR, style="normal", lead="sqlead",
                          leadOct=4, harmony="halopad", bass="synbass2", second="synstrings", colour="celesta",
                          drums="light", bassStyle="pulse", progA=[0, 6, 5, 4], progB=[2, 5, 6, 6], density=0.4,
                          arp=True, arpStep=0.5, leadVol=85, form=form(4, 16, 8, 4, 8)),
    # Quiet: exploration and tension, no drums or only a soft ride.
    "quiet_music1": dict(kind="full", seed=401, tempo=72, root=45, scale=MINOR, style="quiet", lead="harp",
                         leadOct=4, harmony="warmpad", bass="contrabass", second="slowstrings", colour="celesta",
                         drums=None, bassStyle="long", progA=[0, 5, 3, 4], progB=[5, 2, 6, 4], density=0.3, arp=True,
                         arpStep=0.5, form=form(2, 8, 8, 0, 8)),
    "quiet_music2": dict(kind="full", seed=402, tempo=80, root=47, scale=MINOR, style="quiet", lead="vibes",
                         leadOct=4, harmony="halopad", bass="fingerbass", second="choir", colour="glock",
                         drums="soft", bassStyle="long", progA=[0, 3, 0, 4], progB=[5, 3, 6, 4], density=0.3,
                         form=form(2, 8, 8, 4, 8)),
    "quiet_music3": dict(kind="full", seed=403, tempo=66, root=50, scale=MAJOR, style="quiet", lead="nylon",
                         leadOct=4, harmony="slowstrings", bass="acbass", second="flute", colour="harp",
                         drums=None, bassStyle="long", progA=[0, 4, 5, 3], progB=[1, 4, 3, 4], density=0.3,
                         arp=True, arpStep=0.5, form=form(2, 8, 8, 0, 8)),
    "quiet_music4": dict(kind="full", seed=404, tempo=76, root=42, scale=HARMONIC, style="quiet", lead="clarinet",
                         leadOct=3, harmony="pad", bass="contrabass", second="cello", colour="tubular",
                         drums="soft", bassStyle="long", progA=[0, 5, 3, 4], progB=[5, 5, 4, 4], density=0.3,
                         form=form(2, 8, 8, 4, 8)),
    # Bosses: heavy, distorted guitars, galloping bass, double kick, brass and timpani.
    "boss_music1": dict(kind="full", seed=501, tempo=138, root=40, scale=HARMONIC, style="boss", lead="brass",
                        leadOct=3, harmony="distortion", bass="pickbass", second="choir", colour="timpani",
                        drums="metal", bassStyle="gallop", progA=[0, 0, 5, 4], progB=[5, 1, 4, 4], density=0.6,
                        harmonyVol=75, form=form(2, 16, 16, 4, 16)),
    "boss_music2": dict(kind="full", seed=502, tempo=148, root=38, scale=MINOR, style="boss", lead="distortion",
                        leadOct=3, harmony="synbrass", bass="synbass", second="strings", colour="taiko",
                        drums="halftime", bassStyle="octaves", progA=[0, 6, 5, 4], progB=[3, 5, 6, 4], density=0.7,
                        leadVol=90, form=form(2, 16, 16, 4, 16)),
    "boss_music3": dict(kind="full", seed=503, tempo=128, root=36, scale=HARMONIC, style="boss", lead="choir",
                        leadOct=4, harmony="organ", bass="synbass2", second="brass", colour="timpani",
                        drums="tribal", bassStyle="pedal", progA=[0, 5, 0, 4], progB=[3, 4, 5, 4], density=0.5,
                        form=form(2, 16, 16, 4, 16)),
    # Transitions: 8-20 seconds, swelling and ending on a held chord.
    "transition1": dict(kind="transition", seed=601, tempo=90, root=45, scale=MINOR, lead="brass",
                        harmony="strings", bass="contrabass", prog=[0, 5, 3, 4], bars=4),
    "transition2": dict(kind="transition", seed=602, tempo=120, root=40, scale=HARMONIC, lead="trumpet",
                        harmony="synstrings", bass="fingerbass", prog=[0, 5, 4, 4], bars=6),
    "transition3": dict(kind="transition", seed=603, tempo=100, root=50, scale=MINOR, lead="horn",
                        harmony="slowstrings", bass="contrabass", prog=[5, 3, 4, 4], bars=5),
    "transition4": dict(kind="transition", seed=604, tempo=76, root=48, scale=MAJOR, lead="flute",
                        harmony="warmpad", bass="acbass", prog=[0, 3, 4, 4], bars=3),
    "transition5": dict(kind="transition", seed=605, tempo=132, root=38, scale=MINOR, lead="distortion",
                        harmony="synbrass", bass="synbass", prog=[0, 6, 5, 4], bars=8),
}


def build(key):
    d = TRACKS[key]
    song, end = dict(full=compose, menu=compose_menu, transition=transition)[d["kind"]](key, d)
    return song, end


def main(args):
    mode = "write"
    if args and args[0] in ("write", "check"):
        mode = args.pop(0)
    keys = args or list(TRACKS)
    os.makedirs(OUT, exist_ok=True)
    bad = 0
    for key in keys:
        song, end = build(key)
        path = os.path.join(OUT, key + ".mid")
        seconds = end * 60 / song.tempo
        if mode == "check":
            tmp = path + ".check"
            data = song.write(tmp, end)
            os.remove(tmp)
            same = os.path.exists(path) and open(path, "rb").read() == data
            if not same:
                print("%s differs from its description" % path)
                bad += 1
        else:
            song.write(path, end)
            print("%-14s %5.1f s at %3d a minute" % (key, seconds, song.tempo))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
