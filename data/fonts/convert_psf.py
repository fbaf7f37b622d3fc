#!/usr/bin/env python3
"""Writes the readable code page 437 glyph files from Debian's console fonts.

This was run once to make cp437-8x8.txt and cp437-8x14.txt; the build does not need it, and the
text files are what people edit from then on. Run it again only to start over from the fonts:

    python3 convert_psf.py /usr/share/consolefonts/Uni2-VGA8.psf.gz 8 cp437-8x8.txt
    python3 convert_psf.py /usr/share/consolefonts/Uni2-VGA14.psf.gz 14 cp437-8x14.txt

Codes whose character the font lacks are written as blank glyphs marked "missing"; they were then
drawn by hand in the text files.
"""
import gzip
import struct
import sys

# The graphic characters that code page 437 shows for the control codes 1-31 and for 127.
CONTROL_GLYPHS = {
    1: 0x263A, 2: 0x263B, 3: 0x2665, 4: 0x2666, 5: 0x2663, 6: 0x2660, 7: 0x2022, 8: 0x25D8,
    9: 0x25CB, 10: 0x25D9, 11: 0x2642, 12: 0x2640, 13: 0x266A, 14: 0x266B, 15: 0x263C,
    16: 0x25BA, 17: 0x25C4, 18: 0x2195, 19: 0x203C, 20: 0x00B6, 21: 0x00A7, 22: 0x25AC,
    23: 0x21A8, 24: 0x2191, 25: 0x2193, 26: 0x2192, 27: 0x2190, 28: 0x221F, 29: 0x2194,
    30: 0x25B2, 31: 0x25BC, 127: 0x2302,
}


# Box drawing 179-218 as the arms each glyph has (up, down, left, right; 1 single, 2 double). They
# are generated rather than taken from the fonts, which draw every double line as a single one.
BOX_ARMS = {
    179: (1, 1, 0, 0), 180: (1, 1, 1, 0), 181: (1, 1, 2, 0), 182: (2, 2, 1, 0),
    183: (0, 2, 1, 0), 184: (0, 1, 2, 0), 185: (2, 2, 2, 0), 186: (2, 2, 0, 0),
    187: (0, 2, 2, 0), 188: (2, 0, 2, 0), 189: (2, 0, 1, 0), 190: (1, 0, 2, 0),
    191: (0, 1, 1, 0), 192: (1, 0, 0, 1), 193: (1, 0, 1, 1), 194: (0, 1, 1, 1),
    195: (1, 1, 0, 1), 196: (0, 0, 1, 1), 197: (1, 1, 1, 1), 198: (1, 1, 0, 2),
    199: (2, 2, 0, 1), 200: (2, 0, 0, 2), 201: (0, 2, 0, 2), 202: (2, 0, 2, 2),
    203: (0, 2, 2, 2), 204: (2, 2, 0, 2), 205: (0, 0, 2, 2), 206: (2, 2, 2, 2),
    207: (1, 0, 2, 2), 208: (2, 0, 1, 1), 209: (0, 1, 2, 2), 210: (0, 2, 1, 1),
    211: (2, 0, 0, 1), 212: (1, 0, 0, 2), 213: (0, 1, 0, 2), 214: (0, 2, 0, 1),
    215: (2, 2, 1, 1), 216: (1, 1, 2, 2), 217: (1, 0, 1, 0), 218: (0, 1, 0, 1),
}


def box_glyph(arms, height):
    """A single line is columns 3-4 or row `mid`; a double line is columns 2-3 and 5-6 or rows
    mid - 1 and mid + 1. Every arm runs to the cell's edge so neighbouring cells join."""
    up, down, left, right = arms
    mid = 4 if height == 8 else 7
    last = height - 1
    lit = set()

    def hline(row, x0, x1):
        lit.update((x, row) for x in range(x0, x1 + 1))

    def vline(cols, y0, y1):
        lit.update((x, y) for x in cols for y in range(y0, y1 + 1))

    vertical, horizontal = max(up, down), max(left, right)
    single, inner_left, inner_right = (3, 4), (2, 3), (5, 6)
    if vertical == 0:
        for row in ([mid] if horizontal == 1 else [mid - 1, mid + 1]):
            hline(row, 0, 7)
    elif horizontal == 0:
        for cols in ([single] if vertical == 1 else [inner_left, inner_right]):
            vline(cols, 0, last)
    elif vertical == 1 and horizontal == 1:
        if up:
            vline(single, 0, mid)
        if down:
            vline(single, mid, last)
        if left:
            hline(mid, 0, 4)
        if right:
            hline(mid, 3, 7)
    elif vertical == 1:
        # A single line meeting a double one stops at the nearer line when the double line runs
        # through, and reaches the farther one at a corner or a side junction.
        through = left and right
        if up and down:
            vline(single, 0, last)
        else:
            if up:
                vline(single, 0, mid - 1 if through else mid + 1)
            if down:
                vline(single, mid + 1 if through else mid - 1, last)
        for row in (mid - 1, mid + 1):
            if left:
                hline(row, 0, 4)
            if right:
                hline(row, 3, 7)
    elif horizontal == 1:
        through = up and down
        for cols in (inner_left, inner_right):
            if up:
                vline(cols, 0, mid)
            if down:
                vline(cols, mid, last)
        if left and right:
            hline(mid, 0, 7)
        elif left:
            hline(mid, 0, 3 if through else 6)
        elif right:
            hline(mid, 5 if through else 2, 7)
    else:
        # Double meets double: each quarter between two arms gets an inner corner, and each side
        # without an arm gets the outer line that closes the shape.
        if up and left:
            hline(mid - 1, 0, 3)
            vline(inner_left, 0, mid - 1)
        if up and right:
            hline(mid - 1, 5, 7)
            vline(inner_right, 0, mid - 1)
        if down and left:
            hline(mid + 1, 0, 3)
            vline(inner_left, mid + 1, last)
        if down and right:
            hline(mid + 1, 5, 7)
            vline(inner_right, mid + 1, last)
        if not up:
            hline(mid - 1, 0 if left else 2, 7 if right else 6)
        if not down:
            hline(mid + 1, 0 if left else 2, 7 if right else 6)
        if not left:
            vline(inner_left, 0 if up else mid - 1, last if down else mid + 1)
        if not right:
            vline(inner_right, 0 if up else mid - 1, last if down else mid + 1)
    return bytes(sum(0x80 >> x for x in range(8) if (x, y) in lit) for y in range(height))


def drawn(picture):
    rows = picture.split()
    return bytes(sum(0x80 >> x for x, c in enumerate(row) if c == "#") for row in rows)


# Glyphs the fonts lack, or give a wrong picture for (the 8 x 8 font shows other letters in place
# of most of the Greek ones, and arrows in place of the triangles 30 and 31), drawn by hand.
DRAWN_8 = {
    16: "#....... ###..... #####... #######. #####... ###..... #....... ........",
    17: "......#. ....###. ..#####. #######. ..#####. ....###. ......#. ........",
    30: "...##... ...##... ..####.. ..####.. .######. .######. ######## ........",
    31: "######## .######. .######. ..####.. ..####.. ...##... ...##... ........",
    158: "###..... #..#.... #..#.#.. ###.###. #....#.. #....#.# #.....#. ........",
    169: "........ ........ ........ #######. ##...... ##...... ........ ........",
    224: "........ ........ .###.##. ##.###.. ##..#... ##.###.. .###.##. ........",
    226: "#######. ##...##. ##...... ##...... ##...... ##...... ##...... ........",
    227: "........ #######. .##.##.. .##.##.. .##.##.. .##.##.. .##.##.. ........",
    228: "#######. ##...##. .##..... ..##.... .##..... ##...##. #######. ........",
    229: "........ ........ .######. ##.##... ##.##... ##.##... .###.... ........",
    231: "........ .###.##. ##.###.. ...##... ...##... ...##... ...##... ........",
    232: "######.. ..##.... .####... ##..##.. ##..##.. .####... ..##.... ######..",
    233: "..###... .##.##.. ##...##. #######. ##...##. .##.##.. ..###... ........",
    234: "..###... .##.##.. ##...##. ##...##. .##.##.. .##.##.. ###.###. ........",
    235: "..####.. .##..... ..##.... .#####.. ##..##.. ##..##.. .####... ........",
    236: "........ ........ .##..##. #..##..# #..##..# .##..##. ........ ........",
    237: "......## .....##. .######. ##.##.## ##.##.## .######. .##..... ##......",
    238: "..####.. .##..... ##...... ######.. ##...... .##..... ..####.. ........",
    239: ".#####.. ##...##. ##...##. ##...##. ##...##. ##...##. ##...##. ........",
    240: "........ #######. ........ #######. ........ #######. ........ ........",
    244: "....###. ...##.## ...##.## ...##... ...##... ...##... ...##... ...##...",
    245: "...##... ...##... ...##... ...##... ...##... ##.##... ##.##... .###....",
    252: "##.##... .##.##.. .##.##.. .##.##.. ........ ........ ........ ........",
}

DRAWN_14 = {
    16: "........ #....... ##...... ###..... ####.... #####... #######. "
        "#####... ####.... ###..... ##...... #....... ........ ........",
    17: "........ ......#. .....##. ....###. ...####. ..#####. #######. "
        "..#####. ...####. ....###. .....##. ......#. ........ ........",
    20: "........ ........ .####### ##.##.## ##.##.## ##.##.## .####.## "
        "...##.## ...##.## ...##.## ...##.## ...##.## ........ ........",
    30: "........ ........ ........ ...##... ...##... ..####.. ..####.. "
        ".######. .######. ######## ######## ........ ........ ........",
    31: "........ ........ ........ ######## ######## .######. .######. "
        "..####.. ..####.. ...##... ...##... ........ ........ ........",
    158: "........ ........ ####.... ##.##... ##.##.#. ####.### ##....#. "
         "##....#. ##....#. ##....#. ##.....# ........ ........ ........",
    169: "........ ........ ........ ........ ........ ........ ........ "
         "#######. ##...... ##...... ##...... ........ ........ ........",
    236: "........ ........ ........ ........ ........ .##..##. #..##..# "
         "#..##..# #..##..# .##..##. ........ ........ ........ ........",
    239: "........ ........ ........ .#####.. ##...##. ##...##. ##...##. "
         "##...##. ##...##. ##...##. ##...##. ##...##. ........ ........",
    240: "........ ........ ........ ........ #######. ........ ........ "
         "#######. ........ ........ #######. ........ ........ ........",
    252: "........ ........ ##.##... .##.##.. .##.##.. .##.##.. .##.##.. "
         "........ ........ ........ ........ ........ ........ ........",
}


def cp437_to_unicode(code):
    if code == 0:
        return 0
    if code in CONTROL_GLYPHS:
        return CONTROL_GLYPHS[code]
    return ord(bytes([code]).decode("cp437"))


def read_psf1(path):
    data = gzip.open(path).read()
    magic, mode, height = struct.unpack_from("<HBB", data, 0)
    assert magic == 0x0436, "not a PSF1 font"
    count = 512 if mode & 1 else 256
    assert mode & 2, "the font has no Unicode table"
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = {}
    pos = 4 + count * height
    for index in range(count):
        in_sequence = False
        while True:
            (value,) = struct.unpack_from("<H", data, pos)
            pos += 2
            if value == 0xFFFF:
                break
            if value == 0xFFFE:
                in_sequence = True
            elif not in_sequence:
                table.setdefault(value, index)
    return height, glyphs, table


def main():
    path, height, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    font_height, glyphs, table = read_psf1(path)
    assert font_height == height, f"the font is {font_height} rows high"
    lines = [
        f"Code page 437 glyphs, 8 x {height}: a block per code, its header line \"code N U+XXXX\"",
        f"then {height} rows of 8 pixels, '#' lit, '.' unlit. Blocks marked \"box\" or \"drawn\" are",
        "our own; the others come from Debian's public-domain console font Uni2-VGA"
        f"{height}.",
        "",
    ]
    for code in range(256):
        character = cp437_to_unicode(code)
        index = table.get(character)
        hand = (DRAWN_8 if height == 8 else DRAWN_14).get(code)
        if code == 0:
            rows = bytes(height)
            note = ""
        elif code in BOX_ARMS:
            rows = box_glyph(BOX_ARMS[code], height)
            note = " box"
        elif hand is not None:
            rows = drawn(hand)
            assert len(rows) == height, f"drawn glyph {code} has {len(rows)} rows"
            note = " drawn"
        elif index is None:
            rows = bytes(height)
            note = " missing"
        else:
            rows = glyphs[index]
            note = ""
        lines.append(f"code {code} U+{character:04X}{note}")
        for row in rows:
            lines.append("".join("#" if row & (0x80 >> bit) else "." for bit in range(8)))
        lines.append("")
    with open(output, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()
