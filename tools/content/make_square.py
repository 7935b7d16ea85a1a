#!/usr/bin/env python3
"""Writes content/prefabs/park_square.json, the town square of mission 3. Deterministic (fixed seed), standard
library only; the output is committed.

Park square (metres, +Z north): the player looks north-west from the roof of a hotel at the south-east corner (roof
at y = 22). A square with a fountain and lawns lies between z = 20 and z = 100, x = -50 .. 20; a road with parking
bays runs along its east side (x = 26 .. 34) and leaves the square northwards past a bus shelter at z = 150.

  python3 tools/content/make_square.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, capsule_collider, car, lamp, mat, park_tree, prim

# Park square -------------------------------------------------------------------------------------------------------

HOTEL = [("window_grid", (0.82, 0.78, 0.7, 1)), ("window_grid", (0.6, 0.64, 0.72, 1)), ("brick", (0.7, 0.45, 0.36, 1)),
         ("concrete", (0.78, 0.76, 0.72, 1))]


def park():
    rng = random.Random(20270103)
    objects = []
    paving = mat(color=(0.74, 0.7, 0.62, 1), texture="concrete", world_uv=3)
    objects.append(box("Ground", (0, -0.5, 80), (360, 1, 360), mat(color=(0.4, 0.44, 0.34, 1), texture="grass",
                                                                  world_uv=6), tag="Ground"))
    objects.append(box("Square", (-15, 0.04, 60), (70, 0.08, 80), paving, tag="Ground"))
    for k, (x, z) in enumerate([(-38, 40), (-38, 80), (6, 40), (6, 80)]):
        objects.append(box("Lawn %d" % k, (x, 0.09, z), (18, 0.02, 26), mat(color=(0.3, 0.5, 0.22, 1), texture="grass",
                                                                           world_uv=3), collider=False))
    # The fountain in the middle of the square.
    stone = mat(color=(0.8, 0.78, 0.72, 1), texture="concrete", world_uv=1)
    objects.append(node("Fountain", pos=[-15, 0, 60], tag="scene", components=[capsule_collider(5, 1)], children=[
        prim("Basin", "cylinder", (0, 0.45, 0), (10, 0.45, 10), stone),
        prim("Pool", "cylinder", (0, 0.8, 0), (9.2, 0.05, 9.2), mat(color=(0.25, 0.45, 0.55, 1), specular=1.0)),
        prim("Column", "cylinder", (0, 1.8, 0), (0.8, 1.2, 0.8), stone),
        prim("Bowl", "cylinder", (0, 3, 0), (3, 0.15, 3), stone),
        prim("Jet", "capsule", (0, 3.8, 0), (0.3, 0.7, 0.3), mat(shader="additive", color=(0.6, 0.75, 0.85, 1))),
    ]))
    for k in range(10):
        objects.append(park_tree(rng, "Tree %d" % k, -50 + 7.5 * k, 18, autumn=True))
        objects.append(park_tree(rng, "Tree North %d" % k, -50 + 7.5 * k, 102, autumn=True))
    for k, (x, z) in enumerate([(-30, 48), (-30, 72), (0, 48), (0, 72)]):
        objects.append(box("Bench %d" % k, (x, 0.45, z), (2, 0.15, 0.6), mat(color=(0.45, 0.3, 0.18, 1), texture="noise")))
    # The road on the east side with its parking bays and kerbs.
    asphalt = mat(color=(0.34, 0.34, 0.36, 1), texture="ground_asphalt", world_uv=6)
    objects.append(box("Road", (30, 0.02, 80), (10, 0.04, 260), asphalt, tag="Ground"))
    objects.append(box("Kerb West", (24.8, 0.1, 80), (0.4, 0.2, 260), stone, tag="Ground"))
    objects.append(box("Kerb East", (35.2, 0.1, 80), (0.4, 0.2, 260), stone, tag="Ground"))
    objects.append(box("Pavement East", (38, 0.08, 80), (5.2, 0.16, 260), paving, tag="Ground"))
    for k, z in enumerate(range(30, 110, 7)):
        objects.append(box("Bay %d" % k, (26.6, 0.05, z), (2.8, 0.01, 0.12), mat(shader="unlit", color=(0.92, 0.92, 0.9, 1)),
                           collider=False))
    parked = [(0.1, 0.2, 0.55, 1), (0.85, 0.85, 0.88, 1), (0.12, 0.12, 0.13, 1), (0.75, 0.1, 0.1, 1),
              (0.55, 0.55, 0.58, 1)]
    for k, z in enumerate((33.5, 40.5, 54.5, 75.5, 89.5)):
        objects.append(car("Parked Car %d" % k, 27.6, z, 0, parked[k]))
    # The bus shelter the road passes on its way out.
    objects.append(box("Bus Shelter", (38.5, 1.3, 150), (1.6, 2.6, 5), mat(color=(0.5, 0.65, 0.75, 1), specular=1.0)))
    for k, z in enumerate(range(10, 200, 28)):
        objects.append(lamp("Lamp %d" % k, 24.6, z, 1, 6))
    # Blocks around the square: a town hall on the north side, shops west, the road's far side east.
    objects.append(box("Town Hall", (-15, 11, 125), (50, 22, 22), mat(color=(0.86, 0.82, 0.72, 1), texture="window_grid",
                                                                      world_uv=4, top="concrete")))
    objects.append(box("Town Hall Tower", (-15, 28, 125), (8, 34, 8), mat(color=(0.8, 0.75, 0.65, 1), texture="brick",
                                                                          world_uv=2)))
    objects.append(box("Clock", (-15, 38, 120.9), (4, 4, 0.2), mat(shader="unlit", color=(0.95, 0.95, 0.85, 1)),
                       collider=False))
    z = -10.0
    k = 0
    while z < 190:
        d = rng.uniform(16, 24)
        h = rng.choice([14, 18, 22, 26, 30])
        objects.append(block(rng, "West Block %d" % k, -72, z + d / 2, 24, d, h, HOTEL))
        objects.append(block(rng, "East Block %d" % k, 52, z + d / 2, 22, d, h + 4, HOTEL))
        z += d + rng.uniform(1, 3)
        k += 1
    # The hotel the player stands on, at the square's south-east corner.
    objects.append(box("Hotel", (18, 11, -16), (20, 22, 18), mat(color=(0.78, 0.72, 0.64, 1), texture="window_grid",
                                                                 world_uv=3, top="concrete")))
    objects.append(box("Hotel Roof Ledge", (18, 22.5, -6.7), (20, 1, 0.6),
                       mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    write("prefabs/park_square.json", ["The town square and its road of mission 3, seen from the hotel roof at its south-east corner."],
          {"root": node("Park Square", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    park()
