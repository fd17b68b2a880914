#!/usr/bin/env python3
"""Prints src/frame/pinyin/tables.inc: make_pinyin_tables.py [UNIHAN_READINGS.txt.bz2]

The committed tables came from Unihan 15.0 (Debian 12's package unicode-data) and are frozen: index files hold keys
made of them. This script records how they were made. It is no step of the build.
"""
import bz2
import pathlib
import re
import sys
import unicodedata

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "src/frame/pinyin"
CODES = {spelling: int(code) for code, spelling in re.findall(r'\{(\d+), "(\w+)"\}', (FOLDER / "readings.h").read_text())}
INITIALS = [spelling for spelling, code in CODES.items() if code <= CODES["w"]]
FINALS = [spelling for spelling in CODES if spelling not in INITIALS]
FREE_FINALS = [spelling for spelling in FINALS if CODES[spelling] <= CODES["e"]]

OVERRIDES = {"长": ["chang", "zhang"], "嗯": ["en"]}
LEADS, TRAILS = range(0xB0, 0xF8), range(0xA1, 0xFF)
MOST_READINGS, POLYPHONE_FLAG, PER_LINE = 3, 0x8000, 10

HEADER = """\
// Made by scripts/make_pinyin_tables.py, and frozen: index files hold keys made of these values.
// Derived from the Unihan database, Copyright (c) 1991-2022 Unicode, Inc.; see unicode-notice.txt beside this file.
"""


def load(path):
    """Answers {(character, field): [syllable without its marks]}."""
    fields = {}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if match := re.match(r"U\+(\w+)\t(kMandarin|kTGHZ2013)\t(.*)", line):
                plain = "".join(c for c in unicodedata.normalize("NFD", match[3]) if not unicodedata.combining(c))
                fields[chr(int(match[1], 16)), match[2]] = [item.split(":")[-1] for item in plain.split()]
    return fields


def encode(syllable):
    """Answers 0 for a syllable that the codes cannot spell."""
    if syllable in FREE_FINALS:
        return CODES[syllable]
    for initial in INITIALS:
        if syllable.startswith(initial) and syllable[len(initial):] in FINALS:
            return CODES[initial] | CODES[syllable[len(initial):]] << 8
    return 0


def syllables(character, fields):
    standard = fields.get((character, "kTGHZ2013"), [])
    found = filter(encode, dict.fromkeys(fields.get((character, "kMandarin"), []) + standard))
    return OVERRIDES.get(character) or sorted(found, key=lambda syllable: syllable not in standard)[:MOST_READINGS]


def words(values):
    return ", ".join(f"0x{value:04X}" for value in values)


def main():
    fields = load(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/Unihan_Readings.txt.bz2")
    polyphones = []

    def entry(character):
        found = syllables(character, fields)
        if len(found) < 2:
            return encode(found[0]) if found else 0
        polyphones.append((character, found))
        return POLYPHONE_FLAG | len(polyphones) - 1

    print(HEADER)
    print(f"constexpr std::uint16_t GbPinyinTable[{len(LEADS)}][{len(TRAILS)}] = {{")
    for lead in LEADS:
        row = [bytes([lead, trail]).decode("gb2312", "ignore") for trail in TRAILS]
        print(f"    {{  // 0x{lead:X}")
        for start in range(0, len(row), PER_LINE):
            line = row[start:start + PER_LINE]
            print(f"        {words(map(entry, line))},  // {''.join(line) or 'unassigned'}")
        print("    },")
    print("};\n")
    print(f"constexpr std::uint16_t PolyphoneTable[{len(polyphones)}][{MOST_READINGS}] = {{")
    for character, found in polyphones:
        print(f"    {{{words(map(encode, found))}}},  // {character} {' '.join(found)}")
    print("};")


main()
