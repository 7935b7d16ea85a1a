#!/usr/bin/env python3
"""Writes content/prefabs/freight_depot.json, the lorry depot of campaign level 11. Deterministic (fixed seed),
standard library only; the output is committed.

Freight depot (metres, +Z north, +X east): the player looks north from the roof of the depot's office block (roof at
y = 14) over the lorry park to the warehouse's loading dock (z = 30 .. 42, its deck at y = 1). The warehouse stands
on the dock's north half; its wide loading bay at x = 0 opens onto the dock's front. Lorries stand in the parking
lanes either side of the sight line, floodlight masts light the park, and more warehouses and the town's blocks close
it to the north.

  python3 tools/content/make_depot.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim

FRONTS = [("brick", (0.55, 0.34, 0.26, 1)), ("concrete", (0.62, 0.6, 0.56, 1)), ("window_grid", (0.6, 0.56, 0.5, 1)),
          ("brick", (0.46, 0.3, 0.24, 1))]
LANES = (-40, -28, -16, -4, 10, 18, 26, 50, 58)  # the centre line of each parking lane
DOCK_TOP = 1.0
TRAILER_COLOURS = [(0.86, 0.86, 0.84, 1), (0.16, 0.3, 0.5, 1), (0.22, 0.36, 0.22, 1), (0.7, 0.62, 0.2, 1),
                   (0.55, 0.2, 0.14, 1)]
CAB_COLOURS = [(0.8, 0.1, 0.08, 1), (0.1, 0.2, 0.55, 1), (0.9, 0.9, 0.9, 1), (0.15, 0.15, 0.16, 1)]


def lorry(rng, name, x, z, facing):
    """An articulated lorry 16 m long, parked along X with its cab to the `facing` side (+1 east, -1 west): a box
    trailer on a dark chassis, the cab, its windscreen and six wheels."""
    dark = mat(color=(0.1, 0.1, 0.1, 1))
    parts = [
        prim("Chassis", "box", (0, 0.9, 0), (15.6, 0.35, 2.3), dark),
        prim("Trailer", "box", (-facing * 1.4, 2.6, 0), (12.6, 3.0, 2.5),
             mat(color=rng.choice(TRAILER_COLOURS), texture="concrete", world_uv=2)),
        prim("Cab", "box", (facing * 6.4, 1.9, 0), (2.4, 2.6, 2.5), mat(color=rng.choice(CAB_COLOURS), specular=0.8)),
        prim("Windscreen", "box", (facing * 7.61, 2.5, 0), (0.04, 1.0, 2.2), mat(color=(0.15, 0.2, 0.25, 1),
                                                                                  specular=1.0)),
    ]
    for i, wx in enumerate((-6.2, -5, 6.2)):
        parts.append(prim("Wheels %d" % i, "cylinder", (-facing * wx if i < 2 else facing * wx, 0.5, 0),
                          (1.0, 1.3, 1.0), dark, rot=[90, 0, 0]))
    comps = [{"type": "BoxCollider", "size": [15.6, 4.1, 2.5], "center": [0, 2.05, 0]}]
    return node(name, pos=[x, 0, z], tag="scene", components=comps, children=parts)


def warehouse(wall, roof):
    """The warehouse on the dock's north half: its wide loading bay open onto the dock at x = 0 and two shut roller
    doors either side."""
    h = 8.0
    y = DOCK_TOP
    shutter = mat(color=(0.62, 0.64, 0.66, 1), texture="concrete", world_uv=1)
    parts = [
        prim("Back Wall", "box", (0, y + h / 2, 41.7), (34, h, 0.6), wall, collider=True, tag="scene"),
        prim("West Front", "box", (-10.25, y + h / 2, 36), (13.5, h, 0.6), wall, collider=True, tag="scene"),
        prim("East Front", "box", (10.25, y + h / 2, 36), (13.5, h, 0.6), wall, collider=True, tag="scene"),
        prim("Lintel", "box", (0, y + 6, 36), (7, 4, 0.6), wall, collider=True, tag="scene"),
        # The dark inside of the bay ends a round that goes past the men in it, as the back wall would.
        prim("Bay Dark", "box", (0, y + 2, 38.8), (7, 4, 5.2), mat(color=(0.06, 0.05, 0.05, 1)), collider=True,
             tag="scene"),
        prim("West End", "box", (-16.7, y + h / 2, 38.85), (0.6, h, 6.3), wall, collider=True, tag="scene"),
        prim("East End", "box", (16.7, y + h / 2, 38.85), (0.6, h, 6.3), wall, collider=True, tag="scene"),
        prim("Roof", "box", (0, y + h + 0.2, 38.85), (35, 0.4, 7), roof, collider=True, tag="scene"),
        prim("Canopy", "box", (0, y + 4.6, 34.6), (34, 0.15, 2.6), mat(color=(0.3, 0.34, 0.38, 1))),
        prim("Sign", "box", (0, y + 6.9, 35.66), (10, 1.1, 0.1), mat(shader="unlit", color=(0.95, 0.6, 0.12, 1))),
    ]
    for i, x in enumerate((-12, -7.5, 7.5, 12)):
        parts.append(prim("Roller Door %d" % i, "box", (x, y + 1.9, 35.66), (3.6, 3.8, 0.08), shutter))
    for i, x in enumerate((-15, -4, 4, 15)):
        parts.append(prim("Canopy Post %d" % i, "cylinder", (x, y + 2.3, 33.6), (0.14, 2.3, 0.14),
                          mat(color=(0.3, 0.34, 0.38, 1)), collider=True, tag="scene"))
    return node("Depot Warehouse", children=parts)


def depot():
    rng = random.Random(20270111)
    objects = []
    asphalt = mat(color=(0.36, 0.36, 0.38, 1), texture="ground_asphalt", world_uv=6)
    paint = mat(shader="unlit", color=(0.86, 0.84, 0.72, 1))
    concrete = mat(color=(0.66, 0.64, 0.6, 1), texture="concrete", world_uv=3)
    cladding = mat(color=(0.5, 0.56, 0.6, 1), texture="concrete", world_uv=2)
    roof = mat(color=(0.4, 0.4, 0.42, 1), texture="concrete", world_uv=2)
    objects.append(box("Lorry Park", (0, -0.5, 40), (400, 1, 240), asphalt, tag="Ground"))
    # The parking lanes' painted edges, with the lorries parked in them, none across the sight line from the office
    # roof to the loading bay.
    for k, z in enumerate(LANES):
        for side, dz in (("North", 1.9), ("South", -1.9)):
            objects.append(box("Lane %d %s Line" % (k, side), (0, 0.03, z + dz), (200, 0.02, 0.14), paint,
                               collider=False))
    spots = [(0, -46), (0, -22), (0, 30), (1, 16), (1, 34), (2, -38), (2, -16), (3, 20), (3, 52), (4, -34), (4, 30),
             (5, -52), (5, 24), (5, 42), (6, -30), (6, 34), (7, -20), (7, 22), (8, -40), (8, 28)]
    for k, (lane, x) in enumerate(spots):
        objects.append(lorry(rng, "Lorry %d" % k, x, LANES[lane], 1 if x < 0 else -1))
    # The loading dock with its yellow edge line, and the warehouse on it.
    objects.append(box("Loading Dock", (0, DOCK_TOP / 2, 36), (60, DOCK_TOP, 12), concrete, tag="Ground"))
    objects.append(box("Dock Edge", (0, DOCK_TOP + 0.01, 30.35), (60, 0.02, 0.3),
                       mat(shader="unlit", color=(0.95, 0.8, 0.1, 1)), collider=False))
    objects.append(warehouse(cladding, roof))
    for k, x in enumerate((-26, 26)):
        objects.append(lamp("Dock Lamp %d" % k, x, 31.5, 1 if x < 0 else -1, 6 + DOCK_TOP))
    # Floodlight masts over the park, the footway along its south side and the cars of the staff by the office.
    for k, (x, z) in enumerate(((-60, -10), (60, -10), (-60, 44), (60, 44))):
        objects.append(lamp("Floodlight %d" % k, x, z, 1 if x < 0 else -1, 14, glow=(1, 0.96, 0.85, 1)))
    objects.append(box("Footway", (0, 0.08, -10), (240, 0.16, 3), concrete, tag="Ground"))
    objects.append(box("Staff Car Park", (0, 0.02, -50), (240, 0.04, 7), mat(color=(0.3, 0.3, 0.32, 1),
                                                                           texture="ground_asphalt", world_uv=6)))
    for k, (x, colour) in enumerate(((-34, (0.7, 0.1, 0.1, 1)), (-18, (0.85, 0.85, 0.85, 1)),
                                     (16, (0.15, 0.25, 0.45, 1)), (38, (0.2, 0.2, 0.2, 1)))):
        objects.append(car("Parked Car %d" % k, x, -51.5, 90, colour))
    # The office block the player stands on.
    objects.append(box("Depot Office", (0, 7, -60), (8, 14, 6), mat(color=(0.6, 0.62, 0.64, 1), texture="window_grid",
                                                                   world_uv=3, top="concrete")))
    objects.append(box("Depot Office Ledge", (0, 14.45, -57.2), (8, 0.9, 0.4), roof))
    # Warehouses behind the dock and the blocks of the town around the depot.
    x = -150.0
    k = 0
    while x < 150:
        w = rng.uniform(18, 30)
        objects.append(block(rng, "Warehouse %d" % k, x + w / 2, 72, w, 14, rng.choice([9, 11, 13]), FRONTS, shops=False))
        x += w + rng.uniform(1, 4)
        k += 1
    for k, x in enumerate(range(-140, 141, 28)):
        objects.append(block(rng, "North Block %d" % k, x, 100, 24, 18, rng.choice([18, 24, 30, 36]), FRONTS))
    for k, x in enumerate((-70, -44, -22, 22, 44, 70)):
        objects.append(block(rng, "South Block %d" % k, x, -76, 18, 14, rng.choice([10, 14, 18]), FRONTS))
    write("prefabs/freight_depot.json", ["The lorry depot of campaign level 11 at dusk, seen from the roof of the "
                                         "depot's office block."],
          {"root": node("Freight Depot", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    depot()
