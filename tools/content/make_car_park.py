#!/usr/bin/env python3
"""Writes content/prefabs/car_park_deck.json, the rooftop car park of mission 5. Deterministic (fixed seed),
standard library only; the output is committed.

Car park (metres, +Z north): the open top deck of a multi-storey car park, its floor at y = 10, spans x = -32 .. 32
and z = 20 .. 110, with a parapet round it. The lift and stair tower stands at its north-west corner; a driving aisle
runs down the west side (x = -24) and along the south side (z = 34) to the ramp head at the south-east corner, where
the ramp goes down to the street. Bays of parked cars fill the middle rows. The player looks north-east over it from
the roof of an office tower to the south-west (roof at y = 26). Streets at ground level run round the car park between
office blocks.

  python3 tools/content/make_car_park.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, street_tree

DECK = 10.0
OFFICES = [("window_grid", (0.62, 0.68, 0.74, 1)), ("window_grid", (0.78, 0.78, 0.76, 1)),
           ("concrete", (0.7, 0.7, 0.68, 1)), ("brick", (0.58, 0.42, 0.36, 1))]
CAR_COLOURS = [(0.75, 0.75, 0.78, 1), (0.1, 0.2, 0.5, 1), (0.55, 0.05, 0.05, 1), (0.85, 0.85, 0.85, 1),
               (0.3, 0.32, 0.3, 1), (0.7, 0.55, 0.2, 1), (0.15, 0.35, 0.25, 1)]


def lifted(o, dy):
    o["position"] = [o["position"][0], round(o["position"][1] + dy, 3), o["position"][2]]
    return o


def deck(rng):
    objects = []
    concrete = mat(color=(0.62, 0.62, 0.6, 1), texture="concrete", world_uv=4)
    paint = mat(shader="unlit", color=(0.92, 0.9, 0.8, 1))
    yellow = mat(shader="unlit", color=(0.95, 0.78, 0.1, 1))
    # The structure: the deck slab, the storeys under it with their open sides, and the parapet.
    objects.append(box("Deck", (0, DECK - 0.3, 65), (64, 0.6, 90), concrete, tag="Ground"))
    objects.append(box("Storeys", (0, (DECK - 0.6) / 2, 65), (62, DECK - 0.6, 88),
                       mat(color=(0.5, 0.5, 0.49, 1), texture="window_grid", world_uv=5)))
    for name, pos, size in [("Parapet South", (0, DECK + 0.55, 20.2), (64, 1.1, 0.4)),
                            ("Parapet North", (0, DECK + 0.55, 109.8), (64, 1.1, 0.4)),
                            ("Parapet West", (-31.8, DECK + 0.55, 65), (0.4, 1.1, 90)),
                            ("Parapet East", (31.8, DECK + 0.55, 71), (0.4, 1.1, 78))]:
        objects.append(box(name, pos, size, concrete))
    # Aisle markings: the west and south aisles the agent runs, the middle aisle, and the arrows to the ramp.
    for name, pos, size in [("Aisle Line West", (-20, DECK + 0.01, 70), (0.15, 0.01, 72)),
                            ("Aisle Line South", (4, DECK + 0.01, 38), (48, 0.01, 0.15)),
                            ("Aisle Line Middle", (4, DECK + 0.01, 72), (48, 0.01, 0.15))]:
        objects.append(box(name, pos, size, paint, collider=False))
    for k, x in enumerate((8, 16, 24)):
        objects.append(box("Arrow %d" % k, (x, DECK + 0.01, 34), (2.4, 0.01, 0.5), yellow, collider=False))
    # Bays: rows facing the aisles, most of them taken.
    rows = [(-13, 42, 104, 0), (-3, 42, 68, 180), (-3, 76, 104, 180), (11, 42, 68, 0), (11, 76, 104, 0),
            (21, 42, 68, 180), (21, 76, 104, 180)]
    k = 0
    for x, z0, z1, yaw in rows:
        z = z0 + 1.5
        while z < z1:
            objects.append(box("Bay Line %d" % k, (x, DECK + 0.01, z - 1.4), (5, 0.01, 0.12), paint, collider=False))
            if rng.random() < 0.62:
                objects.append(lifted(car("Parked Car %d" % k, x, z, yaw, rng.choice(CAR_COLOURS)), DECK))
            z += 2.8
            k += 1
    # The south row, between the south aisle and the parapet: the bays of the agent we protect.
    for j, x in enumerate(range(-16, 28, 3)):
        objects.append(box("South Bay Line %d" % j, (x - 1.4, DECK + 0.01, 25), (0.12, 0.01, 5), paint, collider=False))
        if x not in (10, 25, 28) and rng.random() < 0.5:
            objects.append(lifted(car("South Car %d" % j, x, 25, 180, rng.choice(CAR_COLOURS)), DECK))
    # The lift and stair tower at the north-west corner, with its door onto the deck.
    objects.append(box("Lift Tower", (-26, DECK + 4, 104), (9, 8, 9), mat(color=(0.72, 0.3, 0.15, 1), texture="brick",
                                                                         world_uv=2, top="concrete")))
    objects.append(box("Lift Door", (-26, DECK + 1.2, 99.45), (2.2, 2.4, 0.1), mat(color=(0.75, 0.78, 0.8, 1),
                                                                              specular=0.9), collider=False))
    objects.append(box("Lift Sign", (-26, DECK + 3.2, 99.45), (3, 0.7, 0.1), mat(shader="unlit",
                                                                            color=(0.1, 0.35, 0.75, 1)),
                       collider=False))
    # The ramp head at the south-east corner: the barrier and the ramp down to the street.
    objects.append(box("Ramp", (28, DECK / 2 - 0.2, 14), (6, 0.4, 24), concrete, tag="Ground", rot=[-24, 0, 0]))
    objects.append(box("Barrier Post", (25, DECK + 0.6, 30.5), (0.4, 1.2, 0.4), yellow))
    objects.append(box("Barrier Arm", (27.5, DECK + 1.1, 30.5), (5, 0.12, 0.12), mat(color=(0.9, 0.15, 0.1, 1)),
                       collider=False))
    for k, (x, z) in enumerate([(-30.5, 40), (-30.5, 70), (-30.5, 96), (30.5, 50), (30.5, 85), (0, 108.5),
                                (0, 21.5)]):
        objects.append(lifted(lamp("Deck Lamp %d" % k, x, z, 1 if x < 0 else -1, 5), DECK))
    return objects


def city(rng):
    objects = []
    asphalt = mat(color=(0.3, 0.3, 0.32, 1), texture="ground_asphalt", world_uv=6)
    objects.append(box("Ground", (0, -0.5, 60), (400, 1, 400), mat(color=(0.55, 0.55, 0.53, 1), texture="concrete",
                                                                  world_uv=6), tag="Ground"))
    objects.append(box("Street South", (0, 0.02, 8), (200, 0.04, 12), asphalt, tag="Ground"))
    objects.append(box("Street East", (42, 0.02, 60), (12, 0.04, 200), asphalt, tag="Ground"))
    for k, x in enumerate(range(-60, 80, 14)):
        objects.append(street_tree(rng, "Street Tree %d" % k, x, 1))
    # Office blocks round the car park; the tower the player stands on is the one at the south-west.
    z = 0.0
    k = 0
    while z < 200:
        d = rng.uniform(18, 26)
        objects.append(block(rng, "East Block %d" % k, 64, z + d / 2, 26, d, rng.choice([24, 30, 36, 44]), OFFICES))
        objects.append(block(rng, "West Block %d" % k, -62, z + 30 + d / 2, 24, d, rng.choice([20, 28, 34]), OFFICES))
        z += d + 2
        k += 1
    for k, x in enumerate(range(-40, 60, 24)):
        objects.append(block(rng, "North Block %d" % k, x, 135, 22, 22, rng.choice([26, 32, 40, 48]), OFFICES))
    objects.append(box("Office Tower", (-46, 13, 6), (22, 26, 20), mat(color=(0.55, 0.6, 0.66, 1),
                                                                      texture="window_grid", world_uv=3,
                                                                      top="concrete")))
    objects.append(box("Office Roof Ledge", (-46, 26.25, 16.3), (22, 0.5, 0.6),
                       mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    return objects


def main():
    rng = random.Random(20270105)
    objects = deck(rng) + city(rng)
    write("prefabs/car_park_deck.json",
          ["The rooftop car park of mission 5 and the office blocks round it, seen from an office tower to its south-west."],
          {"root": node("Car Park", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    main()
