#!/usr/bin/python3
"""Builds tables/data/atlas.inc, the built-in atlas, from the settlement list.

Usage: make_atlas.py [settlements.csv] [atlas.inc]

The settlement list is UTF-8 CSV with the columns name, latitude, longitude
(decimal degrees, north and east positive). The output holds one C++
aggregate initializer of `helyseg` a line, in entry order, for
tables/atlas.cpp to include. Standard library only; the output depends on the
input alone, so running it again must reproduce the committed file.

The script stops with a message, and writes nothing, when the list breaks a
rule of the atlas (a bad or repeated name, a pinned entry out of place).
"""

import csv
import os
import sys
from decimal import ROUND_HALF_UP, Decimal

ENTRY_COUNT = 3138

# Letters rank in this sequence; letters in one group rank alike, and a
# capital ranks with its small letter. Digraphs (cs, dz, gy, ly, ny, sz, ty,
# zs) get no rank of their own: they compare as their two letters.
RANK_GROUPS = [
    "aá", "b", "c", "d", "eé", "f", "g", "h", "ií", "j", "k", "l", "m", "n",
    "oó", "öő", "p", "q", "r", "s", "t", "uú", "üű", "v", "w", "x", "y", "z",
]
RANK = {}
for rank, group in enumerate(RANK_GROUPS):
    for letter in group:
        RANK[letter] = rank
        RANK[letter.upper()] = rank

# The letters a name may hold: Latin letters without q and x, and the
# Hungarian accented vowels. Í, Ű have no capital in the atlas.
SMALL_LETTERS = set("abcdefghijklmnoprstuvwyzáéíóöőúüű")
CAPITAL_LETTERS = set("ABCDEFGHIJKLMNOPRSTUVWYZÁÉÓÖŐÚÜ")

# Places abroad: name -> (latitude, longitude) in arc-seconds.
ABROAD = {
    "Bécs": (173580, 58980),
    "Róma": (151200, 45000),
    "Wadowice": (179520, 70200),
}

# Entries whose coordinates are fixed here rather than taken from the list:
# name -> (latitude, longitude), None keeps the listed value. They set the
# extremes of the Hungarian entries and the values the program relies on.
OVERRIDES = {
    "Aba": (169323, 66689),
    "Budapest": (171000, 68640),
    "Kásád": (164799, 66240),
    "Komló": (166286, 65743),
    "Kömlő": (171361, 73602),
    "Méhtelek": (172681, 82420),
    "Zubogy": (174168, 74081),
    "Tornanádaska": (174824, None),
    "Felsőszölnök": (None, 58182),
}

# Places where the stored order departs from the alphabetical rule: the
# first entry number of each group and the group's names in stored order.
DEPARTURES = [
    (368, ["Bozsok", "Bozzai", "Bózsva"]),
    (1453, ["Köröstarcsa", "Kőröstetétlen", "Körösújfalu", "Körösszakál", "Körösszegapáti"]),
    (1655, ["Mátyásdomb", "Matty"]),
    (2127, ["Pénzesgyőr", "Penyige"]),
    (2624, ["Szilvásvárad", "Szilvásszentmárton"]),
    (2942, ["Vámosújfalu", "Vámosszabadi"]),
    (3015, ["Vértestolna", "Vértesszőlős"]),
    (3045, ["Vízvár", "Vizslás", "Vizsoly"]),
]

# Entry numbers that must hold.
PINNED = {
    1: "Aba",
    240: "Bécs",
    393: "Budapest",
    1138: "Jászfelsőszentgyörgy",
    1219: "Kásád",
    1411: "Komló",
    1443: "Kömlő",
    1670: "Méhtelek",
    2299: "Róma",
    3055: "Wadowice",
    3137: "Zsurk",
    3138: "Zubogy",
}
for first, group in DEPARTURES:
    for offset, name in enumerate(group):
        PINNED[first + offset] = name

# Names that other parts of the program, its tests and its documentation
# refer to. They are never dropped.
KEPT = set(PINNED.values()) | {
    "Abádszalók", "Csurgónagymarton", "Cún", "Dabas", "Eger", "Egerág",
    "Jászfelsőszentgyörgy", "Kaposszerdahely", "Kaposújlak", "Kisszőlős",
    "Kistamási", "Komoró", "Kömörő", "Lovasberény", "Románd", "Szabadbattyán",
    "Szeged", "Tab", "Tornanádaska", "Felsőszölnök", "Veszprém", "Ág",
}

# The list holds 36 names more than the atlas. These are left out, each in the
# stretch between two pinned entries that has to lose it; see
# tables/data/README.md for the reasons.
DROPPED = {
    # Hamlets and parts of other villages, not municipalities of their own.
    "Bakópuszta", "Dobaipuszta", "Göbölyjárás", "Kistiszahát", "Kisvid",
    "Körmösdpuszta", "Mosonudvar", "Pálmajor", "Rétalap", "Tiszahát",
    "Tölgyeszögtanya",
    # Villages that became independent municipalities only recently.
    "Annavölgy", "Balatonakarattya", "Berekfürdő", "Bugacpusztaháza",
    "Csataszög", "Csörög", "Farkaslyuk", "Felsőlajos", "Hunyadfalva",
    "Károlyháza", "Kistarcsa", "Mogyorósbánya", "Monorierdő", "Nagytálya",
    "Ormosbánya", "Pilisjászfalu", "Remeteszőlős", "Rudolftelep", "Szántód",
    "Szárliget", "Szászberek", "Telki", "Tokodaltáró", "Újtikos",
    "Zichyújfalu",
}


def fail(message):
    sys.stderr.write("make_atlas: " + message + "\n")
    sys.exit(1)


def sort_key(name):
    return tuple(RANK[letter] for letter in name)


def name_error(name):
    """The rule a name breaks, or None."""
    if not 2 <= len(name) <= 20:
        return "length %d outside 2..20" % len(name)
    if name[0] not in CAPITAL_LETTERS:
        return "does not begin with a capital letter"
    for letter in name[1:]:
        if letter not in SMALL_LETTERS:
            return "character %r is not an allowed small letter" % letter
    return None


def arc_seconds(text):
    """Decimal degrees to whole arc-seconds, halves rounded away from zero."""
    value = Decimal(text.strip()) * 3600
    return int(value.quantize(Decimal(1), rounding=ROUND_HALF_UP))


def read_settlements(path):
    with open(path, encoding="utf-8", newline="") as source:
        reader = csv.DictReader(source)
        if reader.fieldnames != ["name", "latitude", "longitude"]:
            fail("%s: expected the columns name,latitude,longitude" % path)
        places = {}
        errors = []
        for line, row in enumerate(reader, start=2):
            name = row["name"]
            error = name_error(name)
            if error:
                errors.append("%s:%d: name %r: %s" % (path, line, name, error))
                continue
            if name in places:
                errors.append("%s:%d: name %r repeated" % (path, line, name))
                continue
            places[name] = (arc_seconds(row["latitude"]), arc_seconds(row["longitude"]))
        if errors:
            fail("the settlement list breaks the name rules:\n  " + "\n  ".join(errors))
        return places


def build(places):
    for name in ABROAD:
        if name in places:
            fail("%r is both in the list and a place abroad" % name)
    places = dict(places)
    places.update(ABROAD)
    for name, (latitude, longitude) in OVERRIDES.items():
        if name not in places:
            fail("override for %r, which the list does not hold" % name)
        old_latitude, old_longitude = places[name]
        places[name] = (
            old_latitude if latitude is None else latitude,
            old_longitude if longitude is None else longitude,
        )

    missing = sorted((DROPPED | KEPT) - set(places))
    if missing:
        fail("names not in the list: %s" % ", ".join(missing))
    if DROPPED & KEPT:
        fail("names both kept and dropped: %s" % ", ".join(sorted(DROPPED & KEPT)))

    names = sorted((name for name in places if name not in DROPPED), key=sort_key)
    keys = [sort_key(name) for name in names]
    for a, b in zip(keys, keys[1:]):
        if a == b:
            fail("two names rank alike: %r" % (names[keys.index(a)],))
    if len(names) != ENTRY_COUNT:
        fail("%d entries, not %d" % (len(names), ENTRY_COUNT))

    # Put each departure group, which is one run of names in alphabetical
    # order, into its stored order.
    for first, group in DEPARTURES:
        positions = sorted(names.index(name) for name in group)
        if positions != list(range(positions[0], positions[0] + len(group))):
            fail("the names %s are not next to each other" % ", ".join(group))
        names[positions[0] : positions[-1] + 1] = group

    for number, name in sorted(PINNED.items()):
        if names[number - 1] != name:
            fail("entry %d is %r, not %r" % (number, names[number - 1], name))
    return [(name, places[name]) for name in names]


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.normpath(os.path.join(here, "..", ".."))
    source = argv[1] if len(argv) > 1 else os.path.join(
        root, "..", "shared", "data", "hungarian-settlements.csv")
    target = argv[2] if len(argv) > 2 else os.path.join(root, "tables", "data", "atlas.inc")

    entries = build(read_settlements(source))
    lines = ['{"%s", 1, %d, %d, \'N\', \'E\'},\n' % (name, latitude, longitude)
             for name, (latitude, longitude) in entries]
    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.writelines(lines)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
