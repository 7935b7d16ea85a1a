#!/usr/bin/env python3
"""Writes content/prefabs/river_bank.json, the river front of mission 6. Deterministic (fixed seed), standard
library only; the output is committed.

River front (metres, +Z north, +X east): the player looks north across the river from the roof of an office block on
the south embankment (roof at y = 20). The river runs east-west between quay walls at z = 10 and z = 60, an old
stone bridge crosses it at x = -45, and on the north bank a riverside road (z = 64 .. 72) passes the pavement in
front of the City Bank, whose columned front stands at z = 80 facing the river.

  python3 tools/content/make_bridge.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, lamp, mat, prim, street_tree

# River front -------------------------------------------------------------------------------------------------------

FRONTS = [("window_grid", (0.76, 0.72, 0.66, 1)), ("window_grid", (0.58, 0.62, 0.7, 1)), ("brick", (0.6, 0.38, 0.3, 1)),
          ("concrete", (0.72, 0.7, 0.66, 1))]


def bank(stone):
    """The City Bank: a pale stone hall with four columns, steps and a gold band where its name runs."""
    parts = [
        prim("Hall", "box", (0, 9, 6), (30, 18, 12), mat(color=(0.86, 0.83, 0.76, 1), texture="window_grid",
                                                             world_uv=4, top="concrete"), collider=True, tag="scene"),
        prim("Pediment", "box", (0, 15.5, -0.8), (22, 3, 1.6), stone, collider=True, tag="scene"),
        prim("Name Band", "box", (0, 13.3, -1.65), (14, 1.1, 0.1), mat(shader="unlit", color=(0.85, 0.68, 0.2, 1))),
        prim("Door", "box", (0, 2.2, -0.05), (3.2, 4.4, 0.1), mat(color=(0.2, 0.14, 0.08, 1))),
    ]
    for i, x in enumerate((-9, -3, 3, 9)):
        parts.append(prim("Column %d" % i, "cylinder", (x, 7, -1.4), (1.1, 7, 1.1), stone, collider=True, tag="scene"))
    for i in range(3):
        parts.append(prim("Step %d" % i, "box", (0, 0.08 + 0.16 * i, -2.4 + 0.6 * i), (20, 0.16, 1.2 - 0.6 * i + 1.2),
                          stone, collider=True, tag="Ground"))
    return node("City Bank", pos=[0, 0, 80], children=parts)


def bridge(stone):
    """The old bridge at x = -45: a deck level with both banks on three arches, with parapets."""
    parts = [prim("Deck", "box", (0, -0.4, 35), (13, 0.8, 54), stone, collider=True, tag="Ground")]
    for i, z in enumerate((17, 35, 53)):
        parts.append(prim("Pier %d" % i, "box", (0, -3, z), (12, 5, 3), stone, collider=True, tag="scene"))
    for side, x in (("West", -6.3), ("East", 6.3)):
        parts.append(prim("Parapet " + side, "box", (x, 0.5, 35), (0.5, 1, 54), stone, collider=True, tag="scene"))
    return node("Old Bridge", pos=[-45, 0, 0], children=parts)


def river():
    rng = random.Random(20270106)
    objects = []
    paving = mat(color=(0.66, 0.64, 0.6, 1), texture="concrete", world_uv=3)
    stone = mat(color=(0.7, 0.66, 0.58, 1), texture="concrete", world_uv=2)
    asphalt = mat(color=(0.3, 0.3, 0.32, 1), texture="ground_asphalt", world_uv=6)
    # The two banks, the water between them and the quay walls that drop to it.
    objects.append(box("South Bank", (0, -0.5, -60), (400, 1, 140), paving, tag="Ground"))
    objects.append(box("North Bank", (0, -0.5, 150), (400, 1, 180), paving, tag="Ground"))
    objects.append(box("Water", (0, -2.6, 35), (400, 0.2, 50),
                       mat(color=(0.16, 0.26, 0.3, 1), texture="noise", world_uv=8, specular=1.0), tag="Ground"))
    for name, z in (("Quay Wall South", 9.5), ("Quay Wall North", 60.5)):
        objects.append(box(name, (0, -1.5, z), (400, 3, 1), stone))
    # The river walk on the south bank, its railing and trees; the road along the north bank and its pavement.
    for k, x in enumerate(range(-150, 151, 6)):
        objects.append(box("Railing Post %d" % k, (x, 0.5, 9.2), (0.12, 1, 0.12), mat(color=(0.1, 0.12, 0.12, 1)),
                           collider=False))
    objects.append(box("Railing", (0, 1, 9.2), (300, 0.08, 0.08), mat(color=(0.1, 0.12, 0.12, 1)), collider=False))
    for k, x in enumerate(range(-130, 131, 16)):
        if abs(x) > 12:
            objects.append(street_tree(rng, "River Walk Tree %d" % k, x, 4))
    objects.append(box("Riverside Road", (0, 0.02, 67.5), (400, 0.04, 8), asphalt, tag="Ground"))
    objects.append(box("Road Line", (0, 0.05, 67.5), (400, 0.01, 0.15), mat(shader="unlit", color=(0.9, 0.9, 0.85, 1)),
                       collider=False))
    objects.append(box("Kerb", (0, 0.1, 71.7), (400, 0.2, 0.4), stone, tag="Ground"))
    objects.append(box("Bank Pavement", (0, 0.08, 75.5), (400, 0.16, 7.2), paving, tag="Ground"))
    for k, x in enumerate(range(-120, 121, 24)):
        objects.append(lamp("Lamp %d" % k, x, 63.2, 1 if k % 2 else -1, 6))
    # The bank and the blocks on either side of it; the side street east of the bank where the road turns off.
    objects.append(bank(stone))
    x = -19.0
    k = 0
    while x > -160:
        w = rng.uniform(14, 22)
        objects.append(block(rng, "North Block West %d" % k, x - w / 2, 88, w, 16, rng.choice([16, 20, 24, 28]), FRONTS))
        x -= w + rng.uniform(0.5, 2)
        k += 1
    x = 19.0
    k = 0
    while x < 160:
        w = rng.uniform(14, 22)
        if not (52 < x + w / 2 < 72):
            objects.append(block(rng, "North Block East %d" % k, x + w / 2, 88, w, 16, rng.choice([16, 20, 24, 28]),
                                 FRONTS))
        x += w + rng.uniform(0.5, 2)
        k += 1
    objects.append(bridge(stone))
    # Blocks of the south embankment either side of the player's office.
    for k, x in enumerate((-60, -36, 30, 54, 80)):
        objects.append(block(rng, "South Block %d" % k, x, -14, 20, 18, rng.choice([14, 18, 22]), FRONTS))
    objects.append(box("Office", (0, 10, -13), (18, 20, 18), mat(color=(0.62, 0.64, 0.68, 1), texture="window_grid",
                                                                 world_uv=3, top="concrete")))
    objects.append(box("Office Roof Ledge", (0, 20.5, -3.7), (18, 1, 0.6),
                       mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    write("prefabs/river_bank.json", ["The river front of mission 6 and the City Bank across the water, seen from an "
                                      "office roof on the south embankment."],
          {"root": node("River Front", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    river()
