#!/usr/bin/env python3
"""Writes content/prefabs/train_station.json, the railway station of campaign level 6. Deterministic (fixed seed),
standard library only; the output is committed.

Train station (metres, +Z north): an island platform (x = 4 .. 12, top at y = 1) runs north from the station hall
at its south end (z = -6) to z = 150, with the ticket gate at z = 4. A train stands at the platform on the west
track (x = 0), its front at z = 150, its carriage doors on the platform side; a second, empty track lies east of the
platform (x = 16). A footbridge crosses both tracks at z = 112. The player looks south down the line from the roof
of an office tower north-east of the station (x = 23 .. 37, z = 128 .. 142, roof at y = 28), 75 to 130 m from the
platform's south half; a parcel depot stands beside the line, and blocks of the city behind both sides.

  python3 tools/content/make_station.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim

PLATFORM_TOP = 1.0
TRAIN_X = 0.0
TRAIN_FRONT = 150.0
CARRIAGE = 22.0
DOORS_OPEN_CARRIAGE = 2  # counted from the front: the carriage whose doors stand open

CITY = [("window_grid", (0.7, 0.72, 0.76, 1)), ("window_grid", (0.62, 0.58, 0.52, 1)), ("brick", (0.62, 0.4, 0.32, 1)),
        ("concrete", (0.7, 0.7, 0.68, 1))]


def track(name, x, z0, z1):
    steel = mat(color=(0.55, 0.55, 0.58, 1), specular=0.9)
    bed = mat(color=(0.38, 0.35, 0.32, 1), texture="noise", world_uv=2)
    length = z1 - z0
    mid = (z0 + z1) / 2
    children = [
        box("Ballast", (0, 0.1, 0), (3.4, 0.2, length), bed, tag="Ground"),
        prim("Rail West", "box", (-0.72, 0.3, 0), (0.08, 0.16, length), steel),
        prim("Rail East", "box", (0.72, 0.3, 0), (0.08, 0.16, length), steel),
    ]
    sleeper = mat(color=(0.3, 0.24, 0.18, 1), texture="noise")
    for k, z in enumerate(range(int(z0) + 1, int(z1), 3)):
        children.append(prim("Sleeper %d" % k, "box", (0, 0.22, z - mid), (2.6, 0.08, 0.25), sleeper))
    return node(name, pos=[x, 0, mid], children=children)


def carriage(k, front):
    """One carriage facing north, `front` its north end; doors on both sides, open on the platform's (east) side
    only for the carriage the agent runs for."""
    body = mat(color=(0.82, 0.84, 0.86, 1), specular=0.7)
    stripe = mat(color=(0.1, 0.35, 0.7, 1))
    glass = mat(color=(0.12, 0.16, 0.2, 1), specular=1.0)
    z = front - CARRIAGE / 2
    children = [
        box("Body", (0, 2.2, 0), (3.0, 3.2, CARRIAGE - 0.6), body),
        prim("Roof", "box", (0, 3.85, 0), (2.8, 0.2, CARRIAGE - 0.8), mat(color=(0.5, 0.52, 0.55, 1))),
        prim("Stripe East", "box", (1.505, 1.4, 0), (0.02, 0.3, CARRIAGE - 0.6), stripe),
        prim("Stripe West", "box", (-1.505, 1.4, 0), (0.02, 0.3, CARRIAGE - 0.6), stripe),
        prim("Windows East", "box", (1.51, 2.6, 0), (0.02, 0.9, CARRIAGE - 2), glass),
        prim("Windows West", "box", (-1.51, 2.6, 0), (0.02, 0.9, CARRIAGE - 2), glass),
    ]
    open_doors = k == DOORS_OPEN_CARRIAGE
    door = mat(color=(0.1, 0.35, 0.7, 1)) if not open_doors else mat(shader="unlit", color=(0.95, 0.9, 0.6, 1))
    for d, dz in enumerate((-CARRIAGE / 4, CARRIAGE / 4)):
        children.append(prim("Door East %d" % d, "box", (1.52, 1.9, dz), (0.03, 2.2, 1.4), door))
    return node("Carriage %d" % (k + 1), pos=[TRAIN_X, 0.3, z], children=children)


def station():
    rng = random.Random(20270106)
    objects = []
    objects.append(box("Ground", (10, -0.5, 70), (360, 1, 360), mat(color=(0.36, 0.34, 0.32, 1), texture="noise",
                                                                   world_uv=8), tag="Ground"))
    objects.append(track("West Track", TRAIN_X, -6, 200))
    objects.append(track("East Track", 16, -6, 200))
    # The island platform with its yellow safety lines and a tactile strip down the middle.
    paving = mat(color=(0.66, 0.64, 0.6, 1), texture="concrete", world_uv=3)
    objects.append(box("Platform", (8, PLATFORM_TOP / 2, 72), (8, PLATFORM_TOP, 156), paving, tag="Ground"))
    line = mat(shader="unlit", color=(0.95, 0.82, 0.1, 1))
    for side, x in (("West", 4.4), ("East", 11.6)):
        objects.append(box("Safety Line %s" % side, (x, PLATFORM_TOP + 0.01, 72), (0.15, 0.02, 156), line,
                           collider=False))
    # A canopy over the southern end, by the hall, on columns along the west edge (the lamps stand there too), so the
    # middle of the platform is clear; the north of the platform lies open to the sky.
    steel = mat(color=(0.25, 0.3, 0.32, 1), specular=0.6)
    for k, z in enumerate(range(-2, 12, 6)):
        objects.append(box("Canopy Column %d" % k, (4.8, PLATFORM_TOP + 2.2, z), (0.3, 4.4, 0.3), steel))
    objects.append(box("Canopy", (8, PLATFORM_TOP + 4.5, 4), (9, 0.25, 20), mat(color=(0.3, 0.36, 0.4, 1))))
    # Benches, bins and the departure board along the platform.
    wood = mat(color=(0.45, 0.3, 0.18, 1), texture="noise")
    for k, z in enumerate((14, 26, 44, 78, 96, 120)):
        objects.append(box("Bench %d" % k, (10.6, PLATFORM_TOP + 0.45, z), (0.6, 0.15, 2), wood))
    for k, z in enumerate((20, 50, 86, 110)):
        objects.append(box("Bin %d" % k, (10.9, PLATFORM_TOP + 0.45, z), (0.5, 0.9, 0.5),
                           mat(color=(0.15, 0.4, 0.2, 1))))
    objects.append(node("Departure Board", pos=[4.9, PLATFORM_TOP, 36], tag="scene", children=[
        prim("Post", "box", (0, 1.6, 0), (0.15, 3.2, 0.15), steel),
        prim("Board", "box", (0, 3.1, 0), (2.6, 0.7, 0.15), mat(color=(0.05, 0.05, 0.08, 1))),
        prim("Text", "box", (0, 3.1, 0.08), (2.3, 0.45, 0.01), mat(shader="unlit", color=(1, 0.6, 0.1, 1))),
    ]))
    for k, z in enumerate(range(6, 150, 18)):
        objects.append(lamp("Platform Lamp %d" % k, 4.7, z, 1, 5))
    # The ticket gate at the platform's south end and the hall behind it.
    for k, x in enumerate((4.6, 6.2, 9.8, 11.4)):
        objects.append(box("Gate Post %d" % k, (x, PLATFORM_TOP + 0.5, 4), (0.3, 1.0, 1.2), steel))
    objects.append(box("Station Hall", (8, 7, -20), (44, 14, 28), mat(color=(0.78, 0.7, 0.58, 1), texture="brick",
                                                                     world_uv=3, top="concrete")))
    objects.append(box("Hall Clock", (8, 11, -5.9), (3, 3, 0.2), mat(shader="unlit", color=(0.95, 0.95, 0.88, 1)),
                       collider=False))
    # The train at the platform, four carriages, its front to the north.
    for k in range(4):
        objects.append(carriage(k, TRAIN_FRONT - k * CARRIAGE))
    # The footbridge over both tracks.
    objects.append(box("Footbridge Deck", (8, 7, 112), (34, 0.4, 3), mat(color=(0.5, 0.52, 0.5, 1),
                                                                        texture="concrete", world_uv=2)))
    for k, x in enumerate((-6, 8, 22)):
        objects.append(box("Footbridge Pier %d" % k, (x, 3.5, 112), (0.6, 7, 0.6), steel))
    for side, z in (("South", 110.6), ("North", 113.4)):
        objects.append(box("Footbridge Rail %s" % side, (8, 7.7, z), (34, 1, 0.1), steel, collider=False))
    # The office tower north-east of the station that the player stands on, looking down the line.
    objects.append(box("Office Tower", (30, 14, 135), (14, 28, 14), mat(color=(0.56, 0.6, 0.66, 1),
                                                                             texture="window_grid", world_uv=4,
                                                                             top="concrete")))
    objects.append(box("Tower Roof Ledge", (30, 28.2, 128.2), (14, 0.4, 0.4), mat(color=(0.45, 0.45, 0.45, 1),
                                                                                texture="concrete", world_uv=2)))
    # The parcel depot, its loading yard and the vans, east of the line.
    objects.append(box("Parcel Depot", (30, 6, 52), (12, 12, 30), mat(color=(0.6, 0.62, 0.66, 1),
                                                                      texture="window_grid", world_uv=4,
                                                                      top="concrete")))
    objects.append(box("Lineside Fence", (21, 1, 72), (0.1, 2, 156), mat(color=(0.3, 0.32, 0.3, 1)), collider=False))
    for k, (z, colour) in enumerate(((30, (0.9, 0.9, 0.92, 1)), (78, (0.75, 0.1, 0.1, 1)), (92, (0.2, 0.2, 0.22, 1)))):
        objects.append(car("Depot Van %d" % k, 27, z, 0, colour))
    # The city behind both sides of the line.
    z = -30.0
    k = 0
    while z < 210:
        d = rng.uniform(18, 26)
        h = rng.choice([16, 20, 24, 28, 34])
        objects.append(block(rng, "West Block %d" % k, -24, z + d / 2, 22, d, h, CITY))
        if not 30 < z + d / 2 < 74 and not 117 < z + d / 2 < 153:
            objects.append(block(rng, "East Block %d" % k, 48, z + d / 2, 20, d, h + 4, CITY))
        z += d + rng.uniform(1, 3)
        k += 1
    write("prefabs/train_station.json",
          ["The railway station of campaign level 6, seen from the parcel depot's roof east of the line."],
          {"root": node("Train Station", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    station()
