#!/usr/bin/env python3
"""soundgen: writes the first drafts of the game's sound recipes into assets/sounds/.

Each sound is voiced from a few building blocks (a gunshot, a hit on a material, a creature's
voice, a click...) with its own settings. The JSON files it writes are what the game reads
and what a person tunes afterwards; run this again only to start a sound over:

    tools/soundgen/soundgen.py [--force] [ID ...]

Without --force, files that exist are left alone.
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sounds")


def L(wave, dur, **kw):
    d = {"wave": wave, "duration": round(dur, 4)}
    d.update({k: (round(v, 4) if isinstance(v, float) else v) for k, v in kw.items()})
    return d


def hit(dur, decay, **kw):
    """A voice that starts at once and dies away: no sustain."""
    return L(kw.pop("wave", "noise"), dur, attack=kw.pop("attack", 0.001), decay=decay, sustain=0,
             release=kw.pop("release", 0.001), **kw)


def sound(family, text, layers, volume=0.85, reverb=0.0, reverbTime=0.3, loop=False, limit=1.0):
    d = {"family": family, "description": text, "volume": volume}
    if loop:
        d["loop"] = True
    if limit < 1:
        d["limit"] = limit
    if reverb:
        d["reverb"] = reverb
        d["reverbTime"] = reverbTime
    d["layers"] = layers
    return d


# ---- weapons -------------------------------------------------------------------------------

def gunshot(text, crack, body, bodyQ, boom, tail, drive, seed, extra=(), rev=0.25, revT=0.5, repeat=1, every=0.1):
    layers = [
        hit(0.04, 0.03, frequency=20000, highPass=crack, seed=seed, gain=0.8, curve=2),
        hit(tail * 0.6, tail * 0.5, frequency=20000, bandPass=body, resonance=bodyQ, drive=drive,
            seed=seed + 1, gain=1.2, curve=2.5),
        hit(0.18, 0.16, wave="sine", frequency=boom * 3, frequencyEnd=boom, sweep=0.05, drive=drive * 0.5,
            gain=0.9, curve=2),
        hit(tail, tail, frequency=20000, lowPass=3000, lowPassEnd=300, seed=seed + 2, gain=0.5, curve=3),
    ]
    for l in layers:
        if repeat > 1:
            l["repeat"] = repeat
            l["every"] = every
            l["detune"] = -0.3
    return sound("weapons", text, layers + list(extra), 0.88, rev, revT)


def click(at, freq, q=6.0, dur=0.02, gain=1.0, seed=1, metal=0):
    """A mechanical click: a very short band of noise, with a ring when metal is given."""
    out = [hit(dur, dur * 0.8, frequency=20000, bandPass=freq, resonance=q, offset=at, gain=gain, seed=seed, curve=2)]
    if metal:
        out.append(hit(0.08, 0.07, wave="sine", frequency=metal, fmRatio=1.41, fmDepth=2.0, fmDepthEnd=0.2,
                       offset=at, gain=gain * 0.25, curve=2))
    return out


def slide(at, f0, f1, dur, gain=0.7, seed=1):
    return [L("noise", dur, frequency=20000, bandPass=f0, resonance=3.0, offset=at, attack=dur * 0.3,
              decay=dur * 0.3, sustain=0.5, release=dur * 0.3, gain=gain, seed=seed, highPass=f1 * 0.5)]


def swing(text, f0, f1, dur, ring=0, ringMod=1.41, thud=0, seed=3):
    layers = [L("noise", dur, frequency=20000, bandPass=f0, resonance=2.0, attack=dur * 0.5, decay=dur * 0.4,
                sustain=0, release=0.01, seed=seed, gain=1.0, lowPass=f1)]
    if ring:
        layers.append(L("sine", 0.6, frequency=ring, fmRatio=ringMod, fmDepth=1.5, fmDepthEnd=0.1, attack=0.002,
                        decay=0.5, sustain=0, release=0.05, offset=dur * 0.6, gain=0.35, curve=2))
    if thud:
        layers.append(hit(0.12, 0.1, wave="sine", frequency=thud * 2, frequencyEnd=thud, offset=dur * 0.7,
                          gain=0.6, curve=2))
    return sound("weapons", text, layers, 0.8, 0.15, 0.3)


def reload(text, parts, rev=0.1):
    layers = []
    for p in parts:
        layers += p
    return sound("weapons", text, layers, 0.8, rev, 0.2)


SOUNDS = {}


def add(id_, recipe):
    SOUNDS[id_] = recipe


def shot(text, crack, blast, q, blastLen, drive, thump, thumpEnd, low, tail, tailLp, seed, extra=(), crackLen=0.006,
         crackGain=1.0, echoes=(), rev=0.2, revT=0.5, repeat=1, every=0.1, limit=0.4):
    """A gunshot in three parts: the crack (a few milliseconds of bright noise: the bullet and
    the powder's first snap), the body (the muzzle blast: a driven band of noise with a low
    whump and a short falling thump, tens of milliseconds, not a ringing tone) and the tail
    (the report rolling away, and for the bigger guns its echo off the land)."""
    layers = [
        hit(crackLen, crackLen, frequency=20000, highPass=crack, drive=0.5, seed=seed, gain=crackGain, curve=1.5),
        hit(blastLen, blastLen, frequency=20000, bandPass=blast, resonance=q, drive=drive, seed=seed + 1, gain=1.2,
            curve=3),
        hit(blastLen * 1.6, blastLen * 1.5, frequency=20000, lowPass=low, lowPassEnd=low / 3, highPass=50,
            drive=drive * 0.5, seed=seed + 2, gain=1.0, curve=2.5),
        hit(blastLen * 0.8, blastLen * 0.7, wave="sine", frequency=thump, frequencyEnd=thumpEnd, sweep=0.02,
            drive=0.3, gain=0.7, curve=2.5),
    ]
    for l in layers:
        if repeat > 1:
            l["repeat"] = repeat
            l["every"] = every
            l["detune"] = -0.4
    layers.append(L("noise", tail, frequency=20000, lowPass=tailLp, lowPassEnd=tailLp / 6, highPass=60, attack=0.01,
                    decay=tail * 0.9, sustain=0, release=0.01, offset=0.01 + (repeat - 1) * every, seed=seed + 3,
                    gain=0.35, curve=2))
    for k, (at, gain) in enumerate(echoes):
        layers.append(hit(blastLen * 2, blastLen * 2, frequency=20000, lowPass=blast * 1.2, highPass=120,
                          offset=at + (repeat - 1) * every, seed=seed + 4 + k, gain=gain, curve=2))
    # The crack would set the level alone: the limiter holds it so the body can be heard.
    return sound("weapons", text, layers + list(extra), 0.88, rev, revT, limit=limit)


def action(at, parts):
    """Mechanics after a shot: (offset from `at`, click arguments) for each clack."""
    out = []
    for dt, args in parts:
        out += click(at + dt, *args)
    return out


add("attack_waltherp99", shot("A light pistol: a bright snap, a short tight body and the slide's clack", 4000, 2200, 1.4,
                              0.07, 0.4, 320, 160, 900, 0.3, 2500, 11,
                              extra=action(0.06, [(0, (3800, 7, 0.015, 0.35, 14, 3200))]), rev=0.2, revT=0.4,
                              limit=0.22))
add("attack_desert_eagle", shot("A heavy pistol: a hard crack, a big chesty boom and a heavy slide", 2500, 700, 0.8,
                                0.13, 0.8, 150, 60, 450, 0.45, 1800, 21,
                                extra=action(0.09, [(0, (2400, 5, 0.03, 0.9, 24, 1700))]), rev=0.3, revT=0.6,
                                limit=0.22))
add("attack_revolver", shot("A revolver: a round boom and the cylinder's steel ringing on", 3000, 1300, 1.1, 0.1,
                            0.6, 180, 90, 700, 0.45, 2000, 31,
                            extra=[hit(0.7, 0.65, wave="sine", frequency=1250, fmRatio=2.76, fmDepth=1.4,
                                       fmDepthEnd=0.3, gain=0.3, curve=2),
                                   hit(0.6, 0.55, wave="sine", frequency=2930, gain=0.15, curve=2.5)],
                            rev=0.35, revT=0.8))
add("attack_mossberg590", shot("A pump shotgun: a wide blast and the pump racked after it", 2000, 600, 0.6, 0.16, 0.8,
                               130, 60, 400, 0.6, 1200, 41, crackLen=0.01, crackGain=0.6,
                               extra=slide(0.42, 1300, 1000, 0.07, 0.7, 45) + action(0.42, [
                                   (0.07, (1100, 4, 0.03, 1.0, 46, 900)), (0.16, (1600, 5, 0.03, 1.0, 47, 1300))])
                               + slide(0.5, 1500, 1200, 0.07, 0.7, 48), rev=0.35, revT=0.8))
add("shotgun_attack", shot("A double shotgun: both barrels at once, a dark, broad boom that rolls away", 1500, 380,
                           0.5, 0.22, 1.0, 110, 60, 300, 1.0, 900, 51, crackLen=0.012, crackGain=0.5,
                           echoes=[(0.28, 0.3), (0.55, 0.15)], rev=0.4, revT=1.0))
add("attack_ak47", shot("An assault rifle: a supersonic crack, a harsh mid blast and its echo off the hills", 5500,
                        650, 0.8, 0.09, 0.9, 200, 90, 700, 0.6, 3000, 61, crackLen=0.004, crackGain=1.3,
                        echoes=[(0.14, 0.3), (0.31, 0.15)], rev=0.15, revT=0.4, limit=0.22))
add("attack_mp5", shot("A submachine gun: a quick double tap of light pops, the bolt ticking", 3500, 1500, 1.2, 0.05,
                       0.3, 300, 180, 1200, 0.18, 3500, 71, crackLen=0.004, repeat=2, every=0.075,
                       extra=action(0.035, [(0, (5000, 8, 0.01, 0.3, 75)), (0.075, (5200, 8, 0.01, 0.3, 76))]),
                       rev=0.2, revT=0.4, limit=0.22))
add("attack_mac11", shot("A machine pistol: a thin, very quick rattle of three", 6000, 3200, 2.2, 0.035, 0.4, 400, 250,
                         1500, 0.15, 4000, 81, crackLen=0.003, repeat=3, every=0.045, rev=0.15, revT=0.3,
                         limit=0.22))
add("machine_gun_attack", shot("A heavy machine gun: three deep, hard shots and a long roll", 3500, 500, 0.8, 0.08,
                               1.0, 160, 60, 450, 0.6, 1500, 91, repeat=3, every=0.09, echoes=[(0.2, 0.2)],
                               rev=0.3, revT=0.7))
add("attack_flaregun", sound("weapons", "A flare gun: a hollow pop and a fizzing whoosh", [
    hit(0.08, 0.06, wave="sine", frequency=500, frequencyEnd=180, gain=0.9, curve=2),
    hit(0.05, 0.04, frequency=20000, bandPass=1500, resonance=2.0, seed=101, gain=0.8),
    L("noise", 0.7, frequency=20000, bandPass=3000, resonance=1.5, attack=0.05, decay=0.3, sustain=0.4,
      release=0.3, offset=0.03, seed=102, gain=0.5, tremoloRate=23, tremoloDepth=0.4),
], 0.85, 0.2, 0.4))
add("attack_mgl", sound("weapons", "A grenade launcher: a hollow tube's thoonk, a low push and the drum's clack", [
    hit(0.004, 0.004, frequency=20000, highPass=2500, seed=110, gain=0.6, curve=1.5),
    hit(0.12, 0.11, frequency=20000, bandPass=320, resonance=4.0, drive=0.4, seed=111, gain=1.4, curve=2),
    hit(0.16, 0.14, wave="sine", frequency=190, frequencyEnd=75, sweep=0.05, gain=1.0, drive=0.3, curve=2),
    hit(0.2, 0.18, frequency=20000, lowPass=600, lowPassEnd=200, highPass=55, seed=113, gain=0.7, curve=2),
] + click(0.22, 2200, 5, 0.025, 0.5, 112, metal=1800), 0.88, 0.25, 0.5, limit=0.5))
add("attack_rpg7", sound("weapons", "A rocket launcher: the ignition bang and a roaring whoosh flying away", [
    hit(0.15, 0.12, frequency=20000, lowPass=2500, highPass=55, seed=121, gain=1.0, drive=0.6),
    hit(0.15, 0.13, wave="sine", frequency=160, frequencyEnd=70, sweep=0.05, gain=0.9, curve=2),
    L("noise", 1.2, frequency=20000, bandPass=2500, bandPassEnd=700, resonance=0.8, attack=0.05, decay=0.2,
      sustain=0.6, release=0.8, offset=0.04, seed=122, gain=0.9, tremoloRate=31, tremoloDepth=0.25),
    L("noise", 1.0, frequency=20000, lowPass=500, lowPassEnd=200, highPass=60, attack=0.05, decay=0.2, sustain=0.5,
      release=0.6, offset=0.04, seed=123, gain=0.6, tremoloRate=13, tremoloDepth=0.3),
], 0.88, 0.3, 0.8))
add("attack_sword", swing("A sword: a fast swish and a bright steel ring", 2500, 6000, 0.22, ring=2100, ringMod=1.5))
add("spade_attack", swing("A spade: a broad swoosh ending in a dull clang", 900, 2500, 0.3, ring=620, ringMod=2.3,
                          thud=110, seed=5))
add("pick_attack", swing("A pick: a heavy swoosh and a hard clink", 1300, 3500, 0.28, ring=1450, ringMod=3.1, thud=140,
                         seed=7))
add("misfire", sound("weapons", "A misfire: a dry, empty click of the hammer", click(0, 3200, 8, 0.015, 1.0, 131)
                     + click(0.012, 1400, 4, 0.02, 0.5, 132), 0.7, 0.05, 0.15))
add("reload_basic", reload("A magazine change: out, in and the slide", [
    click(0.0, 1800, 5, 0.03, 0.7, 141), slide(0.08, 2500, 2000, 0.12, 0.4, 142),
    click(0.35, 2600, 6, 0.025, 1.0, 143, metal=2400), click(0.55, 3500, 7, 0.02, 0.9, 144),
    slide(0.57, 4000, 3000, 0.08, 0.5, 145), click(0.66, 3000, 7, 0.02, 1.0, 146, metal=3100)]))
add("reload_mossberg590", reload("A pump shotgun: two shells in and a hard pump", [
    click(0.0, 1500, 4, 0.03, 0.8, 151), click(0.22, 1600, 4, 0.03, 0.8, 152),
    slide(0.45, 1200, 1000, 0.1, 0.9, 153), click(0.55, 1100, 4, 0.03, 1.0, 154, metal=900),
    slide(0.62, 1500, 1200, 0.09, 0.9, 155), click(0.71, 1800, 5, 0.03, 1.0, 156, metal=1300)]))
add("shotgun_reload", reload("A break-action shotgun: the barrels open, two shells, snapped shut", [
    click(0.0, 900, 3, 0.05, 0.9, 161, metal=700), slide(0.1, 1400, 900, 0.15, 0.4, 162),
    click(0.35, 2000, 5, 0.03, 0.7, 163), click(0.5, 2100, 5, 0.03, 0.7, 164),
    click(0.75, 800, 3, 0.06, 1.0, 165, metal=600)]))
add("reload_ak47", reload("An assault rifle: the curved magazine rocked in and the bolt racked", [
    click(0.0, 1300, 4, 0.04, 0.8, 171), slide(0.1, 1700, 1300, 0.15, 0.35, 172),
    click(0.4, 1500, 4, 0.05, 1.0, 173, metal=1100), slide(0.65, 2000, 1500, 0.1, 0.6, 174),
    click(0.76, 1200, 4, 0.04, 1.0, 175, metal=950)]))
add("reload_revolver", reload("A revolver: the cylinder swung out, six rounds, swung shut and spun", [
    click(0.0, 2400, 6, 0.03, 0.8, 181, metal=2000)] + [
    click(0.15 + 0.09 * i, 3800 + 150 * i, 9, 0.012, 0.5, 182 + i) for i in range(6)] + [
    click(0.75, 2200, 6, 0.03, 1.0, 190, metal=1900),
    [L("noise", 0.25, frequency=20000, bandPass=5000, resonance=8.0, offset=0.8, attack=0.01, decay=0.1, sustain=0.3,
       release=0.1, gain=0.3, seed=191, tremoloRate=40, tremoloDepth=0.9)]]))
add("reload_mgl", reload("A grenade launcher: the drum opened, turned click by click, closed", [
    click(0.0, 1000, 3, 0.05, 1.0, 201, metal=800)] + [
    click(0.2 + 0.1 * i, 1900, 6, 0.02, 0.6, 202 + i) for i in range(5)] + [
    click(0.8, 900, 3, 0.06, 1.0, 210, metal=650)]))
add("reload_rpg7", reload("A rocket launcher: the heavy rocket slid home with a deep clunk", [
    slide(0.0, 700, 500, 0.35, 0.8, 211), click(0.4, 500, 2, 0.08, 1.0, 212, metal=420),
    [hit(0.2, 0.18, wave="sine", frequency=160, frequencyEnd=70, offset=0.4, gain=0.8, curve=2)],
    click(0.7, 2500, 6, 0.02, 0.6, 213)]))
add("machine_gun_reload", reload("A machine gun: the cover up, the belt laid in with its rattle, cover down, charged", [
    click(0.0, 1100, 3, 0.05, 1.0, 221, metal=850),
    [L("noise", 0.35, frequency=20000, bandPass=3000, resonance=4.0, offset=0.15, attack=0.02, decay=0.1,
       sustain=0.6, release=0.1, gain=0.5, seed=222, tremoloRate=28, tremoloDepth=0.95)],
    click(0.6, 1000, 3, 0.05, 1.0, 223, metal=800), slide(0.8, 1600, 1200, 0.12, 0.8, 224),
    click(0.93, 1400, 4, 0.04, 1.0, 225, metal=1050)]))

# ---- radio talk: a garbled voice through a small speaker -------------------------------------


def radio(n):
    layers = [L("noise", 1.6 + 0.15 * n, frequency=20000, bandPass=1800, resonance=1.2, attack=0.01, decay=0.05,
                sustain=0.15, release=0.05, gain=0.3, seed=300 + n)]
    t = 0.1
    for k in range(5 + n):
        f = 140 + 25 * ((k * 7 + n * 3) % 5)
        d = 0.12 + 0.05 * ((k * 3 + n) % 4)
        layers.append(L("saw", d, frequency=f, frequencyEnd=f * (0.85 + 0.06 * ((k + n) % 4)), bandPass=1400 + 150 * n,
                        resonance=1.5, attack=0.01, decay=0.03, sustain=0.8, release=0.03, offset=t, crush=4,
                        vibratoRate=6 + n, vibratoDepth=1.0, drive=0.5, gain=0.8, seed=310 + k))
        t += d + 0.03 + 0.02 * ((k + n) % 3)
    layers.append(hit(0.03, 0.02, frequency=20000, bandPass=2500, resonance=3.0, offset=t, gain=0.8, seed=330 + n))
    return sound("radio", "Radio chatter %d: a mutter through a crackling speaker" % n, layers, 0.75)


for n in range(1, 6):
    add("radio_talks%d" % n, radio(n))

# ---- impacts by material ---------------------------------------------------------------------


def wood(text, f, size, seed, family="collisions", extra=()):
    layers = [hit(0.03, 0.025, frequency=20000, bandPass=f * 3, resonance=2.0, seed=seed, gain=0.7),
              hit(0.12 * size, 0.1 * size, wave="triangle", frequency=f, frequencyEnd=f * 0.9, gain=0.8, curve=2.5),
              hit(0.1 * size, 0.08 * size, frequency=20000, bandPass=f * 1.3, resonance=5.0, seed=seed + 1, gain=0.8,
                  curve=2)]
    return sound(family, text, layers + list(extra), 0.82, 0.15, 0.25)


def metal(text, f, ratio, size, seed, family="collisions", extra=()):
    layers = [hit(0.02, 0.015, frequency=20000, highPass=2000, seed=seed, gain=0.6),
              hit(0.5 * size, 0.45 * size, wave="sine", frequency=f, fmRatio=ratio, fmDepth=3.0, fmDepthEnd=0.3,
                  gain=0.6, curve=2),
              hit(0.4 * size, 0.35 * size, wave="sine", frequency=f * 2.71, gain=0.25, curve=2.5),
              hit(0.08, 0.06, wave="sine", frequency=f * 0.5, frequencyEnd=f * 0.35, gain=0.5, curve=2)]
    return sound(family, text, layers + list(extra), 0.82, 0.2, 0.4)


def thud(text, f, size, seed, family="collisions", lp=600, extra=()):
    layers = [hit(0.2 * size, 0.18 * size, wave="sine", frequency=f * 2, frequencyEnd=f, sweep=0.04, gain=1.0, curve=2),
              hit(0.1 * size, 0.09 * size, frequency=20000, lowPass=lp, seed=seed, gain=0.8, curve=2)]
    return sound(family, text, layers + list(extra), 0.82, 0.1, 0.25)


def stone(text, f, size, seed, family="collisions", extra=()):
    """Stone: hard and dry, a bright crack and a dense knock that do not ring, and grit
    scattering after."""
    layers = [hit(0.02, 0.018, frequency=20000, bandPass=f * 3, resonance=1.2, drive=0.6, seed=seed, gain=1.0),
              hit(0.08 * size, 0.07 * size, frequency=20000, bandPass=f, resonance=2.0, seed=seed + 1, gain=0.9,
                  curve=3),
              hit(0.06 * size, 0.05 * size, wave="sine", frequency=f / 5, frequencyEnd=f / 9, gain=0.5, curve=2.5),
              dict(hit(0.006, 0.005, frequency=20000, bandPass=f * 4, resonance=4.0, offset=0.015, seed=seed + 2,
                       gain=0.35), repeat=5, every=0.021, detune=2)]
    return sound(family, text, layers + list(extra), 0.82, 0.08, 0.2, limit=0.5)


def splat(text, f, seed, family, wet=1.0, crunch=0):
    layers = [hit(0.08, 0.07, frequency=20000, bandPass=f, resonance=1.5, seed=seed, gain=0.9, drive=0.3),
              hit(0.15, 0.13, wave="sine", frequency=f / 6, frequencyEnd=f / 12, gain=0.7, curve=2),
              L("noise", 0.25 * wet, frequency=300 + f / 4, lowPass=f * 1.5, attack=0.01, decay=0.1, sustain=0.2,
                release=0.1, offset=0.02, seed=seed + 1, gain=0.5 * wet, tremoloRate=18, tremoloDepth=0.6)]
    if crunch:
        layers += [hit(0.015, 0.012, frequency=20000, bandPass=crunch, resonance=6.0, offset=0.01 + 0.02 * i,
                       seed=seed + 5 + i, gain=0.7) for i in range(3)]
    return sound(family, text, layers, 0.82, 0.05, 0.15)


add("collision_box", wood("A wooden crate knocks on the ground", 210, 1.2, 401))
add("collision_wood", wood("A plank clacks against something", 330, 0.9, 411))
add("collision_chest", wood("A heavy chest lands with a deep knock and its iron bands", 150, 1.5, 421,
                            extra=[hit(0.3, 0.25, wave="sine", frequency=480, fmRatio=2.2, fmDepth=1.5, gain=0.15)]))
add("collision_barrel", metal("A steel barrel booms hollow", 180, 1.87, 1.4, 431))
add("collision_weapon", metal("A gun clatters on the ground", 900, 2.4, 0.5, 441,
                              extra=click(0.06, 2600, 5, 0.02, 0.5, 442)))
add("collision_grenade", metal("A grenade clinks and bounces", 1700, 1.63, 0.35, 451,
                               extra=click(0.09, 3500, 6, 0.015, 0.4, 452)))
add("collision_bag", thud("A sack of goods flops down", 90, 1.0, 461, lp=400,
                          extra=[L("noise", 0.15, frequency=20000, bandPass=2500, resonance=1.0, attack=0.01, decay=0.1,
                                   sustain=0, release=0.02, offset=0.02, gain=0.25, seed=462)]))
add("collision_rock", stone("A stone cracks down on stone, grit scattering", 900, 1.5, 471))

add("hit_ground", thud("A bullet kicks up dirt", 150, 0.6, 501, family="hits", lp=1500,
                       extra=[L("noise", 0.2, frequency=20000, highPass=2500, attack=0.005, decay=0.15, sustain=0,
                                release=0.02, offset=0.01, gain=0.35, seed=502)]))
add("hit_wood", wood("A bullet splinters wood", 420, 0.7, 511, family="hits",
                     extra=[hit(0.05, 0.04, frequency=20000, highPass=4000, gain=0.4, seed=512, offset=0.005)]))
add("hit_metal", metal("A bullet rings off metal", 2300, 1.41, 0.6, 521, family="hits",
                       extra=[L("sine", 0.25, frequency=3500, frequencyEnd=1800, attack=0.005, decay=0.2, sustain=0,
                                release=0.02, gain=0.2)]))
add("hit_meat", splat("A bullet thuds into flesh", 900, 531, "hits"))
add("hit_meat2", splat("A bullet tears through flesh, wetter", 700, 541, "hits", wet=1.6))
add("hit_zombie", splat("A bullet slaps into rotten flesh", 600, 551, "hits", wet=2.0))
add("hit_skeleton", splat("A bullet cracks on bone", 2500, 561, "hits", wet=0.2, crunch=3000))
add("hit_robot", metal("A bullet clangs on a robot's plates, with a spark", 1100, 3.3, 0.5, 571, family="hits",
                       extra=[L("saw", 0.15, frequency=60, crush=6, highPass=1500, attack=0.002, decay=0.12,
                                sustain=0, release=0.02, gain=0.3, tremoloRate=120, tremoloDepth=1.0)]))
add("hit_spider_boss", splat("A bullet strikes the spider boss's shell", 1600, 581, "hits", wet=0.6, crunch=1800))

# ---- creatures: attacks, fire, deaths, head shots ------------------------------------------


def growl(text, family, f, dur, rough, seed, rise=0.9, band=800, extra=(), crush=1, vib=5):
    layers = [L("saw", dur, frequency=f, frequencyEnd=f * rise, bandPass=band, resonance=1.2, attack=dur * 0.15,
                decay=dur * 0.3, sustain=0.7, release=dur * 0.4, vibratoRate=vib, vibratoDepth=1.5, drive=rough,
                crush=crush, gain=1.0, seed=seed),
              L("noise", dur, frequency=20000, bandPass=band * 1.5, resonance=1.0, attack=dur * 0.2, decay=dur * 0.3,
                sustain=0.5, release=dur * 0.4, gain=0.35 * (0.5 + rough), seed=seed + 1),
              L("square", dur * 0.9, frequency=f * 0.5, frequencyEnd=f * 0.5 * rise, lowPass=500, duty=0.3,
                attack=dur * 0.2, decay=dur * 0.3, sustain=0.6, release=dur * 0.3, gain=0.4, vibratoRate=vib * 1.3,
                vibratoDepth=1.0)]
    return sound(family, text, layers + list(extra), 0.85, 0.15, 0.35)


def screech(text, family, f, f1, dur, seed, fm=2.0, extra=()):
    layers = [L("sine", dur, frequency=f, frequencyEnd=f1, fmRatio=fm, fmDepth=4.0, fmDepthEnd=1.0,
                attack=0.01, decay=dur * 0.4, sustain=0.6, release=dur * 0.4, vibratoRate=17, vibratoDepth=0.8,
                drive=0.3, gain=0.8, seed=seed),
              L("noise", dur, frequency=20000, bandPass=f * 2, resonance=2.0, attack=0.01, decay=dur * 0.5,
                sustain=0.3, release=dur * 0.3, gain=0.4, seed=seed + 1)]
    return sound(family, text, layers + list(extra), 0.82, 0.15, 0.3)


def robotic(text, family, f, dur, seed, fm=3.5, extra=(), crush=8):
    layers = [L("square", dur, frequency=f, frequencyEnd=f * 0.7, duty=0.25, crush=crush, lowPass=3000,
                attack=0.005, decay=dur * 0.3, sustain=0.7, release=dur * 0.3, tremoloRate=30, tremoloDepth=0.5,
                gain=0.7, seed=seed),
              L("sine", dur, frequency=f * 2, fmRatio=fm, fmDepth=5.0, fmDepthEnd=0.5, attack=0.005,
                decay=dur * 0.5, sustain=0.3, release=dur * 0.3, gain=0.5)]
    return sound(family, text, layers + list(extra), 0.82, 0.2, 0.3)


def zap(text, family, f, dur, seed, extra=()):
    layers = [L("saw", dur, frequency=f, frequencyEnd=f * 0.4, fmRatio=1.01, fmDepth=8.0, fmDepthEnd=2.0, drive=0.5,
                attack=0.002, decay=dur * 0.4, sustain=0.4, release=dur * 0.4, highPass=300, gain=0.7, seed=seed),
              L("noise", dur, frequency=20000, highPass=3000, attack=0.002, decay=dur * 0.3, sustain=0.2,
                release=dur * 0.3, tremoloRate=60, tremoloDepth=0.9, gain=0.4, seed=seed + 1)]
    return sound(family, text, layers + list(extra), 0.82, 0.2, 0.3)


def spit(text, family, f, dur, seed, extra=()):
    layers = [L("noise", dur, frequency=20000, bandPass=f, resonance=1.5, lowPassEnd=f * 0.3, lowPass=f * 2,
                attack=0.01, decay=dur * 0.5, sustain=0.2, release=dur * 0.3, gain=1.0, seed=seed),
              hit(dur * 0.5, dur * 0.4, wave="sine", frequency=f / 4, frequencyEnd=f / 10, gain=0.6, curve=2)]
    return sound(family, text, layers + list(extra), 0.82, 0.1, 0.3)


def swipe(text, family, f, dur, seed, extra=()):
    layers = [L("noise", dur, frequency=20000, bandPass=f, resonance=1.5, lowPass=f * 3, attack=dur * 0.5,
                decay=dur * 0.4, sustain=0, release=0.01, gain=0.8, seed=seed)]
    return sound(family, text, layers + list(extra), 0.82, 0.1, 0.25)


def snarl(text, f, dur, band, seed, rough=0.25, snapAt=None, extra=()):
    """An attack cry: short, rising and rattling in the throat, ending in the strike. The drive
    stays light: heavy drive holds the level up until the very end, and the cry stops dead."""
    layers = [L("saw", dur, frequency=f, frequencyEnd=f * 1.35, sweep=dur * 0.6, bandPass=band, bandPassEnd=band * 1.4,
                resonance=1.5, attack=0.03, decay=dur * 0.25, sustain=0.8, release=dur * 0.45, vibratoRate=11,
                vibratoDepth=0.8, drive=rough, gain=1.0, seed=seed, curve=1.5),
              L("noise", dur, frequency=20000, bandPass=band * 2, resonance=1.2, attack=0.02, decay=dur * 0.25,
                sustain=0.6, release=dur * 0.45, tremoloRate=23, tremoloDepth=0.5, gain=0.4, seed=seed + 1, curve=1.5)]
    at = dur * 0.85 if snapAt is None else snapAt
    layers += click(at, 1800, 3, 0.04, 0.9, seed + 2)
    layers.append(hit(0.1, 0.08, wave="sine", frequency=180, frequencyEnd=80, offset=at, gain=0.6, curve=2))
    return sound("attacks", text, layers + list(extra), 0.85, 0.15, 0.3)


def moan(text, f, dur, band, seed, rough=0.25, fall=1.0, start=0.0, extra=()):
    """A death: a long moan falling away, gurgling as it goes, fading (never cut) into the body's fall."""
    layers = [L("saw", dur, frequency=f, frequencyEnd=f * 0.45, bandPass=band, bandPassEnd=band * 0.5, resonance=1.3,
                attack=0.04, decay=dur * 0.3, sustain=0.6, release=dur * 0.55, vibratoRate=4, vibratoDepth=1.8,
                tremoloRate=9, tremoloDepth=0.45, drive=rough, gain=1.0, seed=seed),
              L("noise", dur * 0.8, frequency=300, lowPass=700, attack=dur * 0.2, decay=dur * 0.3, sustain=0.5,
                release=dur * 0.3, offset=dur * 0.15, tremoloRate=17, tremoloDepth=0.8, gain=0.45, seed=seed + 1),
              hit(0.3 * fall, 0.28 * fall, wave="sine", frequency=130, frequencyEnd=65, offset=dur * 0.8, gain=0.7,
                  curve=2),
              hit(0.25 * fall, 0.22 * fall, frequency=20000, lowPass=600, highPass=60, offset=dur * 0.8,
                  seed=seed + 2, gain=0.7, curve=2)]
    for l in layers:
        l["offset"] = round(l.get("offset", 0) + start, 4)
    return sound("deaths", text, layers + list(extra), 0.85, 0.2, 0.5)


add("attack_zombie", snarl("A zombie lunges with a rising snarl and snaps its jaws", 105, 0.45, 800, 601))
add("attack_hulk", snarl("The giant zombie roars and smashes the ground", 65, 0.7, 450, 611, rough=0.4, snapAt=0.55,
                         extra=[hit(0.35, 0.3, frequency=20000, lowPass=250, highPass=55, offset=0.55, gain=1.2,
                                    drive=0.5, seed=615, curve=1.8)]))
add("attack_spider", sound("attacks", "A spider hisses, chittering, and its fangs snap", [
    L("noise", 0.26, frequency=20000, bandPass=4500, bandPassEnd=3000, resonance=1.0, attack=0.02, decay=0.1,
      sustain=0.6, release=0.08, tremoloRate=30, tremoloDepth=0.5, gain=0.8, seed=621),
    L("sine", 0.18, frequency=1400, frequencyEnd=900, fmRatio=2.0, fmDepth=3.0, fmDepthEnd=1.0, attack=0.01,
      decay=0.08, sustain=0.5, release=0.06, offset=0.05, drive=0.3, gain=0.35)]
    + click(0.26, 3000, 5, 0.02, 0.9, 622) + click(0.285, 2200, 4, 0.02, 0.7, 623), 0.82, 0.12, 0.25))
add("attack_spider_mini", sound("attacks", "A small spider chitters: a quick run of dry ticks and a thin squeak", [
    dict(hit(0.012, 0.01, frequency=20000, bandPass=5000, resonance=3.0, seed=631, gain=0.9), repeat=7, every=0.028,
         detune=0.5),
    L("sine", 0.15, frequency=2400, frequencyEnd=2000, attack=0.01, decay=0.06, sustain=0.4, release=0.05,
      offset=0.05, vibratoRate=25, vibratoDepth=0.7, gain=0.3)], 0.8, 0.08, 0.2))
add("attack_spider_boss", sound("attacks", "The spider boss shrieks, rising, and stabs down with a leg", [
    L("sine", 0.5, frequency=380, frequencyEnd=620, fmRatio=1.5, fmDepth=4.0, fmDepthEnd=2.0, attack=0.02, decay=0.15,
      sustain=0.7, release=0.15, vibratoRate=17, vibratoDepth=0.8, drive=0.3, gain=0.8),
    L("noise", 0.5, frequency=20000, bandPass=1500, bandPassEnd=2500, resonance=1.5, attack=0.02, decay=0.2,
      sustain=0.4, release=0.15, tremoloRate=30, tremoloDepth=0.5, gain=0.4, seed=641),
    hit(0.03, 0.025, frequency=20000, bandPass=2500, resonance=1.5, offset=0.48, drive=0.5, seed=642, gain=1.0),
    hit(0.3, 0.28, frequency=20000, lowPass=250, highPass=55, offset=0.48, drive=0.5, seed=643, gain=1.3, curve=1.8),
    hit(0.2, 0.18, wave="sine", frequency=160, frequencyEnd=70, offset=0.48, gain=0.8, curve=2)], 0.85, 0.2, 0.4))
add("attack_robot", sound("attacks", "A robot swings a servo arm: the motor whines up, air hisses, the arm clanks home",
                          [L("saw", 0.35, frequency=300, frequencyEnd=900, sweep=0.3, bandPass=1200, bandPassEnd=2400,
                             resonance=2.0, attack=0.03, decay=0.1, sustain=0.7, release=0.05, gain=0.6, seed=651),
                           L("noise", 0.3, frequency=20000, highPass=3000, attack=0.05, decay=0.1, sustain=0.5,
                             release=0.1, offset=0.05, gain=0.3, seed=652)]
                          + click(0.34, 1400, 4, 0.03, 1.0, 653, metal=1100), 0.82, 0.15, 0.3))
add("attack_wolf_boss", snarl("The wolf boss snarls and bites", 130, 0.55, 1100, 661, rough=0.35))
add("attack_skeleton", swipe("A skeleton slashes, bones rattling", "attacks", 2000, 0.25, 671,
                             extra=[hit(0.015, 0.012, frequency=20000, bandPass=2800 + 300 * i, resonance=7.0,
                                        offset=0.05 + 0.04 * i, gain=0.6, seed=672 + i) for i in range(4)]))
add("attack_robobot_boss", robotic("The robot boss's hydraulic smash", "attacks", 90, 0.8, 681, crush=12,
                                   extra=[L("noise", 0.5, frequency=20000, lowPass=1200, attack=0.2, decay=0.1,
                                            sustain=0.5, release=0.2, gain=0.5, seed=682),
                                          hit(0.4, 0.35, wave="sine", frequency=80, frequencyEnd=35, offset=0.45,
                                              gain=1.0, drive=0.6)]))
add("attack_barnacle", spit("The barnacle's tongue lashes out, wet", "attacks", 1200, 0.4, 691,
                            extra=[L("sine", 0.25, frequency=300, frequencyEnd=900, attack=0.01, decay=0.1, sustain=0.4,
                                     release=0.1, gain=0.3)]))
add("attack_fina", swipe("The companion's quick kick", "attacks", 1500, 0.18, 701,
                         extra=[L("triangle", 0.15, frequency=520, frequencyEnd=420, attack=0.01, decay=0.05,
                                  sustain=0.6, release=0.05, offset=0.03, vibratoRate=7, vibratoDepth=0.5,
                                  gain=0.5), hit(0.1, 0.08, wave="sine", frequency=160, frequencyEnd=90,
                                                 offset=0.15, gain=0.5)]))

add("fire_spider", spit("A spider spits venom", "fire", 1800, 0.35, 711))
add("fire_spider_boss", spit("The spider boss spews a stream of acid", "fire", 900, 0.8, 721,
                             extra=[L("noise", 0.7, frequency=20000, bandPass=400, resonance=1.0, attack=0.05,
                                      decay=0.2, sustain=0.6, release=0.3, tremoloRate=12, tremoloDepth=0.5,
                                      gain=0.5, seed=722)]))
add("fire_robot", zap("A robot fires its laser", "fire", 1800, 0.3, 731))
add("fire_wolf_boss", sound("fire", "The wolf boss breathes a fireball", [
    L("noise", 0.8, frequency=20000, lowPass=1500, lowPassEnd=500, attack=0.08, decay=0.2, sustain=0.6, release=0.4,
      tremoloRate=14, tremoloDepth=0.4, drive=0.4, gain=1.0, seed=741),
    hit(0.3, 0.25, wave="sine", frequency=110, frequencyEnd=50, gain=0.7)], 0.85, 0.25, 0.5))
add("fire_robobot_boss", zap("The robot boss fires its plasma cannon", "fire", 600, 0.7, 751,
                             extra=[hit(0.4, 0.35, wave="sine", frequency=120, frequencyEnd=40, gain=0.9, drive=0.4)]))
add("fire_barnacle", spit("The barnacle spits a glob", "fire", 700, 0.3, 761,
                          extra=[hit(0.05, 0.04, wave="sine", frequency=600, frequencyEnd=250, gain=0.6)]))


def death(text, base, seed, extra=(), body=1.0):
    layers = list(base["layers"]) + [
        hit(0.35 * body, 0.3 * body, wave="sine", frequency=100, frequencyEnd=45, offset=0.25 * body, gain=0.7, curve=2),
        hit(0.2, 0.18, frequency=20000, lowPass=700, offset=0.25 * body, seed=seed, gain=0.5)] + list(extra)
    return sound("deaths", text, layers, 0.85, base.get("reverb", 0.15), base.get("reverbTime", 0.35))


add("kill_object", sound("deaths", "Something breaks apart: a crunch of wood and debris", [
    hit(0.05, 0.04, frequency=20000, bandPass=1500, resonance=1.5, seed=801, gain=1.0, drive=0.4),
    hit(0.3, 0.28, frequency=20000, lowPass=1800, lowPassEnd=400, seed=802, gain=0.8, curve=2)] +
    [hit(0.05, 0.04, wave="triangle", frequency=260 + 70 * i, offset=0.03 + 0.05 * i, gain=0.5, curve=2)
     for i in range(5)], 0.85, 0.15, 0.3))
add("kill_zombie", moan("A zombie dies: a long gurgling moan falling away, and the body drops", 95, 1.1, 650, 811))
add("kill_hulk", moan("The giant zombie falls: a huge groan sinking, and a heavy crash", 60, 1.5, 420, 821, rough=0.4,
                      fall=1.6))
add("kill_spider", sound("deaths", "A spider squeals, falling, bursts wetly and its legs clatter still", [
    L("sine", 0.4, frequency=1600, frequencyEnd=400, fmRatio=2.0, fmDepth=3.0, fmDepthEnd=0.5, attack=0.01, decay=0.15,
      sustain=0.5, release=0.15, vibratoRate=17, vibratoDepth=0.8, drive=0.3, gain=0.7),
    hit(0.2, 0.18, frequency=20000, bandPass=900, resonance=1.2, lowPass=2500, offset=0.32, drive=0.3, seed=831,
        gain=1.0, curve=1.5),
    L("noise", 0.3, frequency=500, lowPass=1200, attack=0.01, decay=0.1, sustain=0.3, release=0.15, offset=0.34,
      tremoloRate=18, tremoloDepth=0.7, seed=832, gain=0.5),
    hit(0.12, 0.1, wave="sine", frequency=200, frequencyEnd=90, offset=0.32, gain=0.6, curve=2),
    dict(hit(0.01, 0.008, frequency=20000, bandPass=3500, resonance=4.0, offset=0.5, seed=833, gain=0.4), repeat=4,
         every=0.05, detune=-1)], 0.82, 0.12, 0.3))
add("kill_rock", sound("deaths", "A rock shatters into chips", [
    hit(0.06, 0.05, frequency=20000, bandPass=2500, resonance=1.5, seed=841, gain=1.0, drive=0.5),
    hit(0.3, 0.25, wave="sine", frequency=140, frequencyEnd=60, gain=0.7, curve=2)] +
    [hit(0.03, 0.025, frequency=20000, bandPass=2000 + 400 * i, resonance=4.0, offset=0.05 + 0.045 * i, seed=842 + i,
         gain=0.5) for i in range(6)], 0.85, 0.15, 0.3))
add("kill_spider_boss", sound("deaths", "The spider boss dies: a long shriek sinking and gurgling away, the huge body "
                                        "crashing down and its legs clattering still", [
    L("sine", 1.3, frequency=620, frequencyEnd=140, fmRatio=1.3, fmDepth=4.0, fmDepthEnd=0.5, attack=0.02, decay=0.4,
      sustain=0.6, release=0.7, vibratoRate=6, vibratoDepth=1.5, tremoloRate=9, tremoloDepth=0.4, drive=0.2, gain=0.8),
    L("noise", 0.9, frequency=400, lowPass=900, attack=0.2, decay=0.3, sustain=0.5, release=0.3, offset=0.3,
      tremoloRate=17, tremoloDepth=0.8, gain=0.4, seed=851),
    hit(0.5, 0.45, frequency=20000, lowPass=250, highPass=55, offset=1.0, drive=0.6, seed=852, gain=1.4, curve=1.6),
    hit(0.3, 0.28, wave="sine", frequency=140, frequencyEnd=60, offset=1.0, gain=0.8, curve=2),
    dict(hit(0.015, 0.012, frequency=20000, bandPass=2800, resonance=4.0, offset=1.1, seed=853, gain=0.5), repeat=6,
         every=0.07, detune=-1)], 0.85, 0.25, 0.6))
add("kill_robot", sound("deaths", "A robot dies: sparks crackle, its whine winds down, and it crashes in pieces", [
    L("saw", 0.2, frequency=120, crush=6, highPass=1500, attack=0.002, decay=0.1, sustain=0.5, release=0.05,
      tremoloRate=60, tremoloDepth=1.0, gain=0.5, seed=861),
    L("square", 0.9, frequency=1100, frequencyEnd=60, duty=0.3, lowPass=3000, attack=0.01, decay=0.3, sustain=0.6,
      release=0.4, gain=0.5, seed=862),
    hit(0.5, 0.45, wave="sine", frequency=380, fmRatio=2.7, fmDepth=3.0, fmDepthEnd=0.3, offset=0.7, gain=0.5,
        curve=2),
    hit(0.25, 0.22, frequency=20000, lowPass=1200, highPass=60, offset=0.7, drive=0.4, seed=863, gain=0.9, curve=2),
    dict(hit(0.02, 0.015, frequency=20000, bandPass=3000, resonance=4.0, offset=0.75, seed=864, gain=0.4), repeat=4,
         every=0.06, detune=-2)], 0.82, 0.2, 0.4))
add("kill_wolf_boss", moan("The wolf boss howls its last: a howl rising and sinking away, and the fall", 330, 1.3,
                           1200, 871, fall=1.8, start=0.4,
                           extra=[L("saw", 0.45, frequency=190, frequencyEnd=330, bandPass=900, bandPassEnd=1200,
                                    resonance=1.3, attack=0.05, decay=0.1, sustain=0.8, release=0.05, vibratoRate=5,
                                    vibratoDepth=0.6, drive=0.5, gain=0.9, seed=873)]))
add("kill_skeleton", sound("deaths", "A skeleton collapses into a rattling heap of bones", [
    hit(0.025, 0.02, frequency=20000, bandPass=2200 + 350 * (i % 5), resonance=6.0, offset=0.04 * i + 0.01 * (i % 3),
        seed=881 + i, gain=0.7) for i in range(14)] + [
    hit(0.15, 0.12, wave="triangle", frequency=600 + 90 * i, offset=0.07 * i, gain=0.35, curve=2.5) for i in range(5)] + [
    hit(0.25, 0.2, frequency=20000, lowPass=900, offset=0.5, seed=899, gain=0.5)], 0.85, 0.2, 0.4))
add("kill_barnacle", death("The barnacle chokes and splatters",
                           spit("", "deaths", 600, 0.6, 901), 902,
                           extra=[L("sine", 0.5, frequency=400, frequencyEnd=90, attack=0.01, decay=0.2, sustain=0.5,
                                    release=0.2, vibratoRate=11, vibratoDepth=2.0, gain=0.4)]))
add("kill_fina", death("The companion cries out and falls",
                       sound("", "", [L("triangle", 0.6, frequency=620, frequencyEnd=300, attack=0.02, decay=0.2,
                                        sustain=0.6, release=0.3, vibratoRate=6, vibratoDepth=0.8, gain=0.8),
                                      L("sine", 0.6, frequency=1240, frequencyEnd=600, attack=0.02, decay=0.2,
                                        sustain=0.4, release=0.3, vibratoRate=6, vibratoDepth=0.8, gain=0.3)]), 911))
add("kill_biobot", death("A biobot's machine voice breaks off in a wet crunch",
                         robotic("", "deaths", 180, 0.7, 921, fm=1.7, crush=5), 922,
                         extra=[hit(0.15, 0.12, frequency=20000, bandPass=700, resonance=1.5, offset=0.5, seed=923)]))

add("headshot_zombie", splat("A zombie's head bursts", 500, 931, "headshots", wet=2.5, crunch=1500))
add("headshot_robot", sound("headshots", "A robot's head pops with sparks and a falling whine", [
    hit(0.05, 0.04, frequency=20000, highPass=1500, seed=941, gain=1.0, drive=0.5),
    L("sine", 0.6, frequency=1800, frequencyEnd=100, attack=0.005, decay=0.2, sustain=0.5, release=0.3, crush=6,
      gain=0.6),
    L("noise", 0.4, frequency=20000, highPass=4000, attack=0.005, decay=0.2, sustain=0.2, release=0.1,
      tremoloRate=45, tremoloDepth=1.0, offset=0.02, gain=0.5, seed=942)], 0.85, 0.2, 0.3))
add("headshot_skeleton", sound("headshots", "A skull cracks and flies off", [
    hit(0.04, 0.03, frequency=20000, bandPass=3000, resonance=3.0, seed=951, gain=1.0, drive=0.4),
    hit(0.2, 0.18, wave="triangle", frequency=750, frequencyEnd=650, gain=0.5, curve=2.5)] + [
    hit(0.02, 0.015, frequency=20000, bandPass=3500, resonance=6.0, offset=0.15 + 0.08 * i, seed=952 + i,
        gain=0.5 - 0.1 * i) for i in range(3)], 0.85, 0.15, 0.3))

add("wolf_boss_jump", sound("jumps", "The wolf boss leaps with a grunt and lands with a stomp", [
    L("saw", 0.25, frequency=150, frequencyEnd=200, bandPass=900, resonance=1.0, attack=0.02, decay=0.1, sustain=0.5,
      release=0.1, drive=0.6, gain=0.6),
    hit(0.5, 0.45, wave="sine", frequency=100, frequencyEnd=35, offset=0.45, gain=1.2, drive=0.5),
    hit(0.3, 0.25, frequency=20000, lowPass=600, offset=0.45, seed=961, gain=0.8)], 0.88, 0.2, 0.5))
add("hero_jump", sound("jumps", "The hero jumps: a short breath and a scuff", [
    L("noise", 0.12, frequency=20000, bandPass=1200, resonance=1.2, attack=0.02, decay=0.05, sustain=0.3,
      release=0.04, gain=0.6, seed=971),
    hit(0.06, 0.05, wave="sine", frequency=220, frequencyEnd=140, gain=0.5)], 0.75))
add("hero_dead", sound("jumps", "The hero's death: a cry and a heavy fall", [
    L("saw", 0.7, frequency=210, frequencyEnd=120, bandPass=900, resonance=1.2, attack=0.02, decay=0.2, sustain=0.6,
      release=0.3, vibratoRate=5, vibratoDepth=1.0, drive=0.3, gain=0.8),
    hit(0.4, 0.35, wave="sine", frequency=90, frequencyEnd=40, offset=0.6, gain=1.0),
    hit(0.25, 0.2, frequency=20000, lowPass=800, offset=0.6, seed=981, gain=0.6)], 0.85, 0.25, 0.6))

# ---- vehicles ----------------------------------------------------------------------------------


def engine(text, f, dur, rough, seed, rise=1.0, extra=()):
    layers = [L("saw", dur, frequency=f, frequencyEnd=f * rise, lowPass=f * 8, attack=0.05, decay=0.05, sustain=1.0,
                release=0.05, tremoloRate=f / 2, tremoloDepth=0.6, drive=rough, gain=1.0, seed=seed),
              L("noise", dur, frequency=20000, lowPass=f * 5, attack=0.05, decay=0.05, sustain=1.0, release=0.05,
                tremoloRate=f / 4, tremoloDepth=0.5, gain=0.4, seed=seed + 1)]
    return sound("vehicles", text, layers + list(extra), 0.8, loop=True)


add("car_get", sound("vehicles", "Into the car: the door, and the engine turning over", [
    hit(0.1, 0.08, frequency=20000, lowPass=1200, seed=1001, gain=1.0),
    hit(0.2, 0.15, wave="sine", frequency=160, frequencyEnd=90, gain=0.7)] + click(0.05, 2200, 4, 0.03, 0.6, 1002) + [
    L("saw", 0.8, frequency=30, frequencyEnd=50, lowPass=500, attack=0.05, decay=0.1, sustain=0.8, release=0.2,
      offset=0.35, tremoloRate=9, tremoloDepth=0.8, drive=0.5, gain=0.8, seed=1003)], 0.85, 0.1, 0.3))
add("car_engine", engine("The car's engine idling (loops)", 42, 1.0, 0.5, 1011))
add("car_gas", engine("The car's engine under throttle: higher, rougher, the intake roaring (loops)", 90, 1.0, 0.9,
                     1021, extra=[L("noise", 1.0, frequency=20000, bandPass=700, resonance=0.9, attack=0.05,
                                    decay=0.05, sustain=1.0, release=0.05, tremoloRate=45, tremoloDepth=0.7,
                                    gain=0.6, seed=1023)]))
add("trolley_engine", sound("vehicles", "The trolley's electric motor: a steady whine over a mains hum and the wheels "
                                         "on the rail (loops)", [
    L("triangle", 1.0, frequency=440, vibratoRate=3, vibratoDepth=0.1, attack=0.05, decay=0.05, sustain=1.0,
      release=0.05, gain=0.6),
    L("sine", 1.0, frequency=1320, attack=0.05, decay=0.05, sustain=1.0, release=0.05, tremoloRate=6, tremoloDepth=0.3,
      gain=0.25),
    L("square", 1.0, frequency=100, duty=0.5, lowPass=400, attack=0.05, decay=0.05, sustain=1.0, release=0.05,
      gain=0.3),
    L("noise", 1.0, frequency=20000, bandPass=3500, resonance=1.0, attack=0.05, decay=0.05, sustain=1.0, release=0.05,
      tremoloRate=4, tremoloDepth=0.6, gain=0.2, seed=1031)], 0.8, loop=True))

# ---- pick-ups, actions, interface --------------------------------------------------------------


def chime(family, text, notes, wave="triangle", step=0.07, dur=0.25, volume=0.75, fm=0, rev=0.15):
    layers = [L(wave, dur, frequency=f, attack=0.003, decay=dur * 0.8, sustain=0.0, release=0.02,
                offset=i * step, gain=0.8, curve=1.5, fmRatio=fm, fmDepth=1.0 if fm else 0)
              for i, f in enumerate(notes)]
    return sound(family, text, layers, volume, rev, 0.3)


add("coin_collision", metal("A coin tinkles on the ground", 3100, 1.5, 0.2, 1101, family="pickups"))
add("coin_collect", chime("pickups", "A coin picked up: two bright notes", [1319, 1976], "square", 0.06, 0.18))
add("ammo_collect", sound("pickups", "Ammunition picked up: the clack of a box of rounds", click(0, 1800, 4, 0.03, 1.0, 1111,
                                                                                          metal=1500)
                          + click(0.06, 2600, 5, 0.02, 0.7, 1112) + [
    L("triangle", 0.15, frequency=660, frequencyEnd=990, offset=0.08, attack=0.005, decay=0.1, sustain=0.2,
      release=0.03, gain=0.4)], 0.78))
add("thing_collect", chime("pickups", "An item picked up: a rising three-note arpeggio", [784, 988, 1175], "triangle",
                           0.07, 0.3, fm=2))
add("action_button", sound("actions", "A wall button pressed: a firm click and a low beep", click(0, 2000, 5, 0.02, 1.0,
                                                                                              1201)
                           + [L("square", 0.12, frequency=440, duty=0.3, lowPass=2000, offset=0.04, attack=0.003,
                                decay=0.05, sustain=0.5, release=0.03, gain=0.4)], 0.75))
add("action_button_key", sound("actions", "A key lock opened: the key turns and the bolt clacks",
                               click(0, 3000, 6, 0.02, 0.7, 1211) + click(0.12, 2500, 6, 0.02, 0.7, 1212)
                               + click(0.3, 1200, 3, 0.04, 1.0, 1213, metal=1000), 0.78))
add("action_need_key", sound("actions", "Locked: two low buzzes", [
    L("square", 0.12, frequency=180, duty=0.4, lowPass=1500, offset=i * 0.16, attack=0.003, decay=0.03, sustain=0.8,
      release=0.02, gain=0.7) for i in range(2)], 0.7))
add("action_elevator", sound("actions", "A lift starts: the motor hums up and a chime", [
    L("saw", 1.2, frequency=55, frequencyEnd=70, lowPass=600, attack=0.3, decay=0.2, sustain=0.8, release=0.3,
      tremoloRate=25, tremoloDepth=0.3, gain=0.8, seed=1221),
    L("sine", 0.4, frequency=1047, offset=0.0, attack=0.005, decay=0.35, sustain=0, release=0.02, gain=0.3)], 0.8,
    0.2, 0.4))
add("action_door_double", sound("actions", "A double door slides open with a pneumatic hiss", [
    L("noise", 0.7, frequency=20000, bandPass=3000, resonance=1.0, attack=0.02, decay=0.2, sustain=0.5, release=0.3,
      gain=0.6, seed=1231),
    L("saw", 0.8, frequency=70, frequencyEnd=90, lowPass=500, attack=0.1, decay=0.2, sustain=0.7, release=0.2,
      gain=0.7, seed=1232)] + click(0.8, 900, 3, 0.05, 0.9, 1233, metal=700), 0.82, 0.2, 0.4))
add("action_drop_items", sound("actions", "Items dropped: a soft rustle and a bump", [
    L("noise", 0.25, frequency=20000, bandPass=2000, resonance=1.0, attack=0.02, decay=0.15, sustain=0.2,
      release=0.05, gain=0.5, seed=1241),
    hit(0.15, 0.12, wave="sine", frequency=150, frequencyEnd=80, offset=0.15, gain=0.8)], 0.75))
add("action_present_item", chime("actions", "An item shown off: a short fanfare", [523, 659, 784, 1047], "square", 0.09,
                                 0.35, volume=0.7))
add("action_open_chest", sound("actions", "A chest opens: the creaking lid and a sparkle", [
    L("saw", 0.5, frequency=300, frequencyEnd=420, bandPass=900, resonance=4.0, attack=0.05, decay=0.2, sustain=0.5,
      release=0.2, vibratoRate=13, vibratoDepth=0.8, gain=0.6, seed=1251)] + [
    L("sine", 0.3, frequency=f, offset=0.4 + i * 0.05, attack=0.003, decay=0.25, sustain=0, release=0.02, gain=0.3)
    for i, f in enumerate([1568, 1976, 2349])], 0.78, 0.2, 0.4))
add("action_weapon_pickup", sound("actions", "A weapon picked up: a heavy rattle and the cocking", [
    hit(0.1, 0.08, frequency=20000, lowPass=1500, seed=1261, gain=0.8)] + click(0.1, 1500, 4, 0.03, 0.8, 1262, metal=1200)
    + slide(0.2, 2200, 1600, 0.08, 0.5, 1263) + click(0.3, 2400, 5, 0.03, 1.0, 1264, metal=2000), 0.8))
add("action_weapon_switch", sound("actions", "Weapons switched: a quick cloth swish and a click",
                                  [L("noise", 0.1, frequency=20000, bandPass=2500, resonance=1.5, attack=0.04,
                                     decay=0.05, sustain=0, release=0.01, gain=0.5, seed=1271)]
                                  + click(0.1, 2800, 6, 0.02, 1.0, 1272), 0.72))
add("action_backdoor1_open", sound("actions", "A back door opens: a long rusty creak", [
    L("saw", 1.0, frequency=180, frequencyEnd=260, bandPass=700, resonance=6.0, attack=0.1, decay=0.3, sustain=0.6,
      release=0.3, vibratoRate=19, vibratoDepth=1.5, gain=0.8, seed=1281),
    hit(0.2, 0.15, wave="sine", frequency=120, frequencyEnd=70, offset=0.95, gain=0.6)], 0.8, 0.25, 0.5))
add("action_backdoor2_open", sound("actions", "A heavy back door grinds open", [
    L("noise", 1.1, frequency=20000, lowPass=900, attack=0.1, decay=0.3, sustain=0.6, release=0.3, tremoloRate=11,
      tremoloDepth=0.6, gain=0.8, seed=1291),
    L("saw", 1.0, frequency=45, lowPass=400, attack=0.1, decay=0.3, sustain=0.7, release=0.3, gain=0.6, seed=1292),
    ] + click(1.05, 700, 2, 0.08, 1.0, 1293, metal=500), 0.82, 0.25, 0.6))
add("action_aidkit", chime("actions", "An aid kit used: a soft, warm rising tone", [392, 494, 587, 784], "sine", 0.08,
                           0.5, fm=1, rev=0.3))
add("actionSpaceShipDoor", sound("actions", "The spaceship's door: a sci-fi whoosh and seal", [
    L("sine", 0.8, frequency=200, frequencyEnd=1200, fmRatio=0.5, fmDepth=3.0, fmDepthEnd=0.5, attack=0.05, decay=0.3,
      sustain=0.5, release=0.3, gain=0.6),
    L("noise", 0.7, frequency=20000, bandPass=2500, resonance=1.0, attack=0.1, decay=0.2, sustain=0.5, release=0.3,
      gain=0.5, seed=1301)], 0.8, 0.35, 0.8))
add("actionOpenLocker", sound("actions", "A locker opens: the latch and the tinny door", click(0, 2600, 6, 0.02, 0.9, 1311)
                              + [hit(0.3, 0.25, wave="sine", frequency=680, fmRatio=2.9, fmDepth=2.0, fmDepthEnd=0.2,
                                     offset=0.1, gain=0.6, curve=2),
                                 L("saw", 0.25, frequency=500, frequencyEnd=650, bandPass=1500, resonance=5.0,
                                   attack=0.02, decay=0.1, sustain=0.4, release=0.1, offset=0.1, gain=0.3)], 0.78))


def blast(text, size, lp, seed, extra=(), punch=(170, 70), rumble=7):
    """An explosion: a bright first crack, then a body whose weight sits in 60-200 Hz (driven
    low noise and a punch falling to about 65 Hz, which a small speaker still plays: nothing
    of it is a sub-bass tone), the debris and crackle in the middle, and a rolling rumble."""
    layers = [hit(0.06, 0.05, frequency=20000, lowPass=6000, seed=seed, gain=0.9, drive=0.8),
              hit(0.9 * size, 0.85 * size, frequency=20000, lowPass=220, lowPassEnd=120, highPass=55, drive=0.7,
                  seed=seed + 1, gain=2.2, curve=1.6),
              hit(0.4 * size, 0.35 * size, wave="sine", frequency=punch[0], frequencyEnd=punch[1], sweep=0.15,
                  drive=0.5, gain=1.0, curve=2),
              L("noise", 1.6 * size, frequency=20000, lowPass=lp, lowPassEnd=150, highPass=60, attack=0.02,
                decay=0.5 * size, sustain=0.35, release=1.0 * size, tremoloRate=rumble, tremoloDepth=0.4,
                seed=seed + 2, gain=0.8, curve=1.5),
              L("noise", 0.6 * size, frequency=20000, bandPass=1500, resonance=0.9, attack=0.01, decay=0.3 * size,
                sustain=0.2, release=0.3 * size, offset=0.05, tremoloRate=23, tremoloDepth=0.6, seed=seed + 3,
                gain=0.25)]
    return sound("explosions", text, layers + list(extra), 0.89, 0.3, 0.9)


add("explosion_barrel", blast("A barrel explodes: a deep boom with steel debris clanging", 1.0, 900, 1401,
                              extra=[hit(0.4, 0.35, wave="sine", frequency=430, fmRatio=1.87, fmDepth=2.0,
                                         offset=0.15, gain=0.2, curve=2),
                                     hit(0.3, 0.28, wave="sine", frequency=760, fmRatio=2.41, fmDepth=1.5,
                                         offset=0.38, gain=0.12, curve=2)]))
add("explosion_bomb", blast("A bomb explodes: the biggest blast, a long roll of thunder", 1.5, 700, 1411,
                            punch=(140, 60), rumble=5))
add("explosion_toxic", blast("A toxic blob bursts: a wet boom and bubbling", 0.6, 1200, 1421, punch=(200, 90),
                             extra=[L("sine", 0.8, frequency=300, frequencyEnd=150, vibratoRate=14, vibratoDepth=5.0,
                                      attack=0.05, decay=0.3, sustain=0.4, release=0.3, offset=0.15, gain=0.5),
                                    L("noise", 0.7, frequency=20000, bandPass=700, bandPassEnd=300, resonance=3.0,
                                      attack=0.05, decay=0.3, sustain=0.4, release=0.3, offset=0.1, tremoloRate=11,
                                      tremoloDepth=0.8, gain=0.5, seed=1422)]))
add("explosion_flare", blast("A flare bursts: a bright pop and fizzing sparks", 0.35, 3000, 1431, punch=(400, 150),
                             extra=[L("noise", 0.8, frequency=20000, highPass=5000, attack=0.01, decay=0.3, sustain=0.3,
                                      release=0.4, tremoloRate=37, tremoloDepth=0.8, gain=0.5, seed=1432)]))
add("explosion_fireball", blast("A fireball bursts: a roaring whoomp that swells and burns out", 0.8, 1400, 1441,
                                punch=(150, 70), rumble=13,
                                extra=[L("noise", 1.1, frequency=20000, lowPass=500, lowPassEnd=1800, highPass=80,
                                         attack=0.15, decay=0.3, sustain=0.6, release=0.6, tremoloRate=17,
                                         tremoloDepth=0.5, drive=0.4, gain=0.9, seed=1442)]))
add("bomb_alarm", sound("explosions", "A bomb's alarm: fast, urgent beeping", [
    L("square", 0.09, frequency=1760, duty=0.5, lowPass=5000, offset=i * 0.15, attack=0.002, decay=0.02, sustain=0.8,
      release=0.01, gain=0.7) for i in range(4)], 0.7))


def shock(n):
    layers = [L("saw", 0.3 + 0.12 * n, frequency=50 * (1 + n % 2), crush=2 + n, drive=0.8, highPass=200,
                attack=0.002, decay=0.1, sustain=0.6, release=0.1, tremoloRate=50 + 23 * n, tremoloDepth=0.8,
                gain=0.7, seed=1500 + n),
              L("noise", 0.3 + 0.12 * n, frequency=20000, highPass=2500 + 500 * n, attack=0.002, decay=0.1,
                sustain=0.5, release=0.1, tremoloRate=70 + 11 * n, tremoloDepth=1.0, gain=0.5, seed=1510 + n)]
    layers += [hit(0.02, 0.015, frequency=20000, highPass=1500, offset=0.05 + 0.07 * k * n % 0.4, gain=0.8,
                   seed=1520 + 10 * n + k) for k in range(n + 1)]
    return sound("electro", "Electric shock %d: a crackling arc" % n, layers, 0.82, 0.1, 0.2)


for n in range(1, 5):
    add("electro_shock%d" % n, shock(n))

add("button_click", sound("interface", "A menu button: a short clean click", [
    hit(0.03, 0.025, wave="sine", frequency=1800, frequencyEnd=1200, gain=1.0, curve=1.5),
    hit(0.01, 0.008, frequency=20000, bandPass=4000, resonance=3.0, gain=0.4, seed=1601)], 0.65))
add("button_disabled", sound("interface", "A disabled button: a dull low blip", [
    hit(0.08, 0.07, wave="triangle", frequency=220, frequencyEnd=180, gain=1.0)], 0.6))
add("terminal_sound", sound("interface", "A terminal message: computer chirps", [
    L("square", 0.04, frequency=f, duty=0.5, lowPass=4000, offset=i * 0.05, attack=0.002, decay=0.01, sustain=0.8,
      release=0.01, gain=0.6) for i, f in enumerate([1200, 1600, 1000, 2000, 1400])], 0.6))
add("buy_items", chime("interface", "Bought: a cash register ring", [2093, 2637], "sine", 0.05, 0.4, fm=3.5, volume=0.7))

add("ambient_smoke", sound("ambience", "Smoke venting: a steady soft hiss (loops)", [
    L("noise", 2.0, frequency=20000, bandPass=2500, resonance=0.8, attack=0.2, decay=0.1, sustain=0.9, release=0.2,
      tremoloRate=0.5, tremoloDepth=0.3, gain=1.0, seed=1701)], 0.6, loop=True))
add("jointDead", sound("ambience", "A joint snaps: a sharp crack and a creak", [
    hit(0.03, 0.025, frequency=20000, bandPass=1800, resonance=2.0, seed=1711, gain=1.0, drive=0.5),
    L("saw", 0.2, frequency=300, frequencyEnd=200, bandPass=800, resonance=5.0, attack=0.005, decay=0.1, sustain=0.3,
      release=0.08, offset=0.02, gain=0.4)], 0.8, 0.1, 0.25))

add("mission_new", chime("progress", "A new mission: an inviting two-note call", [587, 880], "triangle", 0.15, 0.5,
                         fm=1, rev=0.3))
add("mission_complete", chime("progress", "A mission complete: a bright rising four-note call",
                              [523, 659, 784, 1047, 1319], "triangle", 0.1, 0.6, fm=2, rev=0.3))
add("achievement", chime("progress", "An achievement: a sparkling fanfare", [784, 1047, 1319, 1568, 2093], "square",
                         0.06, 0.5, volume=0.7, rev=0.35))


def streak(n, text):
    notes = [392, 523, 659, 784, 1047, 1319][: n + 2]
    layers = [L("saw", 0.16, frequency=f, lowPass=3000, attack=0.005, decay=0.05, sustain=0.7, release=0.05,
                offset=i * 0.08, vibratoRate=6, vibratoDepth=0.2, gain=0.6) for i, f in enumerate(notes)]
    layers += [hit(0.3 + 0.1 * n, 0.3, wave="sine", frequency=90 - 10 * n, frequencyEnd=50, gain=0.5),
               L("square", 0.25 + 0.1 * n, frequency=notes[-1] * 2, duty=0.25, lowPass=4000, offset=len(notes) * 0.08,
                 attack=0.005, decay=0.1, sustain=0.5, release=0.1, vibratoRate=8, vibratoDepth=0.5, gain=0.4)]
    return sound("streaks", text, layers, 0.78, 0.3, 0.5)


add("moti_double_kill", streak(1, "A double kill: a short rising stab"))
add("moti_triple_kill", streak(2, "A triple kill: a longer rising stab"))
add("moti_multi_kill", streak(3, "A multi kill: a rising run with a ringing top"))
add("moti_mega_kill", streak(4, "A mega kill: the full run and a long top note"))

add("dialog_print", sound("dialogue", "A letter of dialogue typed: a tiny soft tick", [
    hit(0.02, 0.015, wave="square", frequency=2400, duty=0.5, lowPass=5000, gain=0.8),
    hit(0.008, 0.006, frequency=20000, bandPass=5000, resonance=2.0, gain=0.3, seed=1801)], 0.5))


def main(args):
    force = "--force" in args
    only = [a for a in args if not a.startswith("--")]
    os.makedirs(OUT, exist_ok=True)
    written = 0
    for id_, recipe in sorted(SOUNDS.items()):
        if only and id_ not in only:
            continue
        path = os.path.join(OUT, id_ + ".json")
        if os.path.exists(path) and not force:
            continue
        with open(path, "w") as f:
            json.dump(recipe, f, indent=2)
            f.write("\n")
        written += 1
    print("%d recipes, %d written" % (len(SOUNDS), written))


if __name__ == "__main__":
    main(sys.argv[1:])
