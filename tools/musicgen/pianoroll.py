#!/usr/bin/env python3
"""pianoroll: draws a Standard MIDI File as a piano roll PNG, to look a track over by eye.
Time runs across (a thin line at every bar, a strong one every fourth), pitch up, a colour a
channel, drums (channel 10) in a strip of their own at the bottom; brighter is louder.
    tools/musicgen/pianoroll.py assets/music/menu.mid menu.png [--from BAR] [--bars N] [--px PX]
"""
import struct
import sys
import zlib

COLOURS = [(230, 90, 70), (90, 160, 230), (240, 200, 70), (120, 210, 120), (200, 120, 220), (90, 220, 210),
           (240, 150, 60), (180, 180, 180), (160, 120, 80), (220, 220, 220), (250, 120, 160), (130, 130, 250),
           (200, 240, 120), (120, 200, 160), (240, 240, 140), (170, 170, 250)]


def read_midi(path):
    data = open(path, "rb").read()
    assert data[:4] == b"MThd"
    hl, fmt, ntracks, ppq = struct.unpack(">IHHH", data[4:14])
    pos = 8 + hl
    notes = []  # (start tick, end tick, channel, pitch, velocity)
    end_tick = 0
    for _ in range(ntracks):
        cid, length = struct.unpack(">4sI", data[pos:pos + 8])
        pos += 8
        chunk, pos = data[pos:pos + length], pos + length
        if cid != b"MTrk":
            continue
        i, tick, running, held = 0, 0, 0, {}

        def vlq():
            nonlocal i
            v = 0
            while True:
                c = chunk[i]
                i += 1
                v = (v << 7) | (c & 0x7F)
                if not c & 0x80:
                    return v

        while i < len(chunk):
            tick += vlq()
            status = chunk[i]
            if status == 0xFF:
                i += 2
                n = vlq()
                i += n
                continue
            if status in (0xF0, 0xF7):
                i += 1
                i += vlq()
                continue
            if status & 0x80:
                running = status
                i += 1
            kind, ch = running & 0xF0, running & 0x0F
            size = 1 if kind in (0xC0, 0xD0) else 2
            a = chunk[i]
            b = chunk[i + 1] if size == 2 else 0
            i += size
            if kind == 0x90 and b > 0:
                held.setdefault((ch, a), []).append((tick, b))
            elif kind in (0x80, 0x90):
                if held.get((ch, a)):
                    t0, v = held[(ch, a)].pop(0)
                    notes.append((t0, tick, ch, a, v))
        end_tick = max(end_tick, tick)
    return ppq, notes, end_tick


def write_png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main(args):
    src, out = args[0], args[1]
    opts = dict(zip(args[2::2], args[3::2]))
    ppq, notes, end_tick = read_midi(src)
    bar_ticks = 4 * ppq
    first = int(opts.get("--from", 0))
    bars = int(opts.get("--bars", (end_tick + bar_ticks - 1) // bar_ticks - first))
    px = int(opts.get("--px", 48))  # pixels a bar
    pitched = [n for n in notes if n[2] != 9]
    lo = min(n[3] for n in pitched) - 1
    hi = max(n[3] for n in pitched) + 1
    row = 4
    drum_rows = sorted({n[3] for n in notes if n[2] == 9})
    w = bars * px + 1
    h = (hi - lo + 1) * row + 8 + len(drum_rows) * row
    pix = bytearray([16, 16, 20] * (w * h))

    def put(x, y, c):
        if 0 <= x < w and 0 <= y < h:
            pix[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes(c)

    for y in range(hi - lo + 1):  # the C of every octave a little lighter
        if (hi - y) % 12 == 0:
            for x in range(w):
                for k in range(row):
                    put(x, y * row + k, (30, 30, 38))
    for b in range(bars + 1):
        c = (90, 90, 100) if b % 4 == 0 else (45, 45, 52)
        for y in range(h):
            put(b * px, y, c)
    t0 = first * bar_ticks
    scale = px / bar_ticks
    for start, end, ch, p, v in notes:
        if end < t0 or start > t0 + bars * bar_ticks:
            continue
        x0 = int((start - t0) * scale)
        x1 = max(x0 + 1, int((end - t0) * scale) - 1)
        if ch == 9:
            y0 = (hi - lo + 1) * row + 8 + drum_rows.index(p) * row
            x1 = x0 + 1
        else:
            y0 = (hi - p) * row
        shade = 0.35 + 0.65 * v / 127
        c = tuple(int(k * shade) for k in COLOURS[ch % 16])
        for x in range(x0, x1 + 1):
            for k in range(row - 1):
                put(x, y0 + k, c)
    write_png(out, w, h, pix)


if __name__ == "__main__":
    main(sys.argv[1:])
