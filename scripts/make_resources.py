"""Turns src/library/resources into one resource script: make_resources.py FOLDER OUTPUT.rc

Pictures are drawn as text, one character of PALETTE for each pixel:
  bitmaps/ID-name.txt   a bitmap resource; '.' is the button-face grey
  icons/ID-name.txt     an icon, one drawing for each size with an empty line between; '.' is transparent
  cursors/ID-name.txt   a cursor, drawn like an icon of one size; '*' is its hot spot, and black
Every *.rc of the folder (dialogs, menus; UTF-8) is included.
"""
import struct
import sys
from pathlib import Path

PALETTE = {'k': 0x000000, 'm': 0x800000, 'e': 0x008000, 'o': 0x808000, 'n': 0x000080, 'p': 0x800080, 't': 0x008080,
           '.': 0xC0C0C0, 'd': 0x808080, 'r': 0xFF0000, 'g': 0x00FF00, 'y': 0xFFFF00, 'b': 0x0000FF, 'f': 0xFF00FF,
           'c': 0x00FFFF, 'w': 0xFFFFFF}
COLOURS = list(PALETTE)


def packed_rows(rows, bits, value_of):
    stride = (len(rows[0]) * bits + 31) // 32 * 4
    lines = (''.join(format(value_of(pixel), f'0{bits}b') for pixel in row) for row in reversed(rows))
    return b''.join(int(line.ljust(stride * 8, '0'), 2).to_bytes(stride, 'big') for line in lines)


def header(rows, height):
    if len(set(map(len, rows))) != 1:
        raise ValueError('rows differ in length')
    return struct.pack('<IiiHH24x16I', 40, len(rows[0]), height, 1, 4, *PALETTE.values())


def bitmap(text):
    rows = text.split()
    head, pixels = header(rows, len(rows)), packed_rows(rows, 4, COLOURS.index)
    return struct.pack('<2sI4xI', b'BM', 14 + len(head) + len(pixels), 14 + len(head)) + head + pixels


def icon(text):
    drawings = [drawing.split() for drawing in text.strip().split('\n\n')]
    directory, images = struct.pack('<3H', 0, 1, len(drawings)), b''
    for rows in drawings:
        image = (header(rows, 2 * len(rows)) + packed_rows(rows, 4, lambda pixel: COLOURS.index(pixel.replace('.', 'k')))
                 + packed_rows(rows, 1, lambda pixel: pixel == '.'))
        offset = 6 + 16 * len(drawings) + len(images)
        directory += struct.pack('<4B2H2I', len(rows[0]), len(rows), 16, 0, 1, 4, len(image), offset)
        images += image
    return directory + images


def cursor(text):
    rows = text.split()
    y, x = divmod(''.join(rows).index('*'), len(rows[0]))
    picture = bytearray(icon(text.replace('*', 'k')))
    struct.pack_into('<H', picture, 2, 2)
    struct.pack_into('<2H', picture, 10, x, y)
    return picture


def main(folder, output):
    lines = ['#pragma code_page(65001)', '#include <windows.h>', '#include <commctrl.h>']
    for subfolder, kind, suffix, encode in (('bitmaps', 'BITMAP', '.bmp', bitmap), ('icons', 'ICON', '.ico', icon),
                                            ('cursors', 'CURSOR', '.cur', cursor)):
        for drawing in sorted((folder / subfolder).glob('*.txt')):
            picture = output.parent / (drawing.stem + suffix)
            try:
                picture.write_bytes(encode(drawing.read_text()))
            except ValueError as error:
                sys.exit(f'{drawing}: {error}')
            lines.append(f'{drawing.stem.split("-")[0]} {kind} "{picture}"')
    lines += [f'#include "{script}"' for script in sorted(folder.glob('*.rc'))]
    output.write_text('\n'.join(lines) + '\n', encoding='utf-8')


if __name__ == '__main__':
    main(*map(Path, sys.argv[1:]))
