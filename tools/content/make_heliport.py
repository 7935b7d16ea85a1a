#!/usr/bin/env python3
"""Writes content/prefabs/city_heliport.json, the city heliport of campaign level 10. Deterministic (fixed seed),
standard library only; the output is committed.

Heliport (metres, +Z north): a fenced concrete apron, x = -30 .. 30 and z = 45 .. 95, beside the river end of an
avenue. The landing pad, a dark disc with its yellow ring and white H, lies in the west half at (-10, 74); the
terminal with its glass front closes the apron to the north, the control tower stands at its north-east corner and
a hangar on the west side. A gate in the east fence opens on the access road (z = 62) that leads to the avenue;
the cars that meet a flight wait on the apron inside it. The avenue runs east to west along z = 30 .. 40 between the
apron and the hotel whose roof (y = 22, its front at z = -42) the player looks north from, over its garden
square. Floodlights stand round the apron, office blocks beyond.

  python3 tools/content/make_heliport.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, park_tree, prim, street_tree

ROOF = 22.0
OFFICES = [("window_grid", (0.62, 0.66, 0.72, 1)), ("window_grid", (0.76, 0.74, 0.7, 1)),
           ("concrete", (0.68, 0.68, 0.66, 1)), ("brick", (0.56, 0.4, 0.34, 1))]
CAR_COLOURS = [(0.75, 0.75, 0.78, 1), (0.1, 0.2, 0.5, 1), (0.55, 0.05, 0.05, 1), (0.85, 0.85, 0.85, 1),
               (0.3, 0.32, 0.3, 1), (0.15, 0.35, 0.25, 1)]
FLOOD = (1, 0.95, 0.8, 1)


def pad(x, z):
    """The landing pad: a dark disc, a yellow ring round it and a white H, flat on the apron."""
    dark = mat(color=(0.2, 0.21, 0.22, 1), texture="concrete", world_uv=3)
    yellow = mat(shader="unlit", color=(0.95, 0.78, 0.1, 1))
    white = mat(shader="unlit", color=(0.95, 0.95, 0.92, 1))
    return node("Landing Pad", pos=[x, 0, z], children=[
        prim("Ring", "cylinder", (0, 0.085, 0), (19, 0.005, 19), yellow),
        prim("Disc", "cylinder", (0, 0.09, 0), (18, 0.005, 18), dark),
        prim("H Left", "box", (-2.2, 0.1, 0), (0.9, 0.01, 7), white),
        prim("H Right", "box", (2.2, 0.1, 0), (0.9, 0.01, 7), white),
        prim("H Bar", "box", (0, 0.1, 0), (3.6, 0.01, 0.9), white),
    ])


def floodlight(name, x, z):
    """A tall mast with a bank of lamps, turned to the apron."""
    metal = mat(color=(0.22, 0.24, 0.26, 1), specular=0.5)
    return node(name, pos=[x, 0, z], tag="scene", components=[{"type": "CapsuleCollider", "radius": 0.2,
                                                               "height": 12, "center": [0, 6, 0]}], children=[
        prim("Mast", "cylinder", (0, 6, 0), (0.25, 6, 0.25), metal),
        prim("Lamps", "box", (0, 12.2, 0), (1.6, 0.6, 0.4), mat(shader="unlit", color=FLOOD)),
    ])


def windsock(x, z):
    metal = mat(color=(0.8, 0.8, 0.8, 1))
    orange = mat(color=(0.95, 0.4, 0.08, 1))
    return node("Windsock", pos=[x, 0, z], tag="scene", components=[{"type": "CapsuleCollider", "radius": 0.1,
                                                                     "height": 6, "center": [0, 3, 0]}], children=[
        prim("Pole", "cylinder", (0, 3, 0), (0.1, 3, 0.1), metal),
        prim("Sock", "cylinder", (0.9, 5.8, 0), (0.5, 0.9, 0.5), orange, rot=[0, 0, 80]),
    ])


def fence(objects, name, x0, z0, x1, z1):
    """A chain-link fence: posts every 4 m and a see-through mesh bullets pass."""
    metal = mat(color=(0.35, 0.37, 0.38, 1))
    link = mat(color=(0.55, 0.57, 0.58, 0.35))
    length = max(abs(x1 - x0), abs(z1 - z0))
    along_x = abs(x1 - x0) > abs(z1 - z0)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    size = (length, 2, 0.04) if along_x else (0.04, 2, length)
    objects.append(box(name, (cx, 1.1, cz), size, link, collider=False))
    steps = int(length // 4)
    for k in range(steps + 1):
        t = k / steps if steps else 0
        px, pz = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
        objects.append(box("%s Post %d" % (name, k), (px, 1.1, pz), (0.08, 2.2, 0.08), metal, collider=False))


def heliport():
    rng = random.Random(20270410)
    objects = []
    objects.append(box("Ground", (0, -0.5, 60), (400, 1, 400), mat(color=(0.36, 0.42, 0.3, 1), texture="grass",
                                                                   world_uv=8), tag="Ground"))
    objects.append(box("Apron", (0, 0.04, 70), (60, 0.08, 50), mat(color=(0.66, 0.66, 0.63, 1), texture="concrete",
                                                                   world_uv=4), tag="Ground"))
    objects.append(pad(-10, 74))
    paint = mat(shader="unlit", color=(0.95, 0.78, 0.1, 1))
    # The walkway painted from the pad to the cars inside the gate.
    for k in range(8):
        objects.append(box("Walkway %d" % k, (-1 + 3.4 * k, 0.09, 66.5 - 0.25 * k), (2, 0.01, 0.25), paint,
                           collider=False))
    # The avenue between the hotel and the heliport, and the access road to the gate.
    asphalt = mat(color=(0.3, 0.3, 0.32, 1), texture="ground_asphalt", world_uv=6)
    objects.append(box("Avenue", (0, 0.03, 35), (400, 0.06, 10), asphalt, tag="Ground"))
    objects.append(box("Access Road", (45, 0.03, 62), (30, 0.06, 7), asphalt, tag="Ground"))
    objects.append(box("Access Bend", (56, 0.03, 48), (7, 0.06, 22), asphalt, tag="Ground"))
    objects.append(box("Pavement South", (0, 0.08, 28), (400, 0.16, 4), mat(color=(0.6, 0.6, 0.58, 1),
                                                                          texture="concrete", world_uv=2), tag="Ground"))
    objects.append(box("Pavement North", (0, 0.08, 42), (400, 0.16, 4), mat(color=(0.6, 0.6, 0.58, 1),
                                                                          texture="concrete", world_uv=2), tag="Ground"))
    for k, x in enumerate(range(-60, 61, 24)):
        objects.append(lamp("Avenue Lamp %d" % k, x, 41, -1, 6))
    for k, x in enumerate((-70, -46, 70, 94)):
        objects.append(street_tree(rng, "Tree %d" % k, x, 27.5))
    for k, (x, yaw) in enumerate(((-38, 90), (-24, 90), (26, 270), (44, 270))):
        objects.append(car("Parked Car %d" % k, x, 31.6 if yaw == 90 else 38.4, yaw, rng.choice(CAR_COLOURS)))
    # The fence round the apron, open at the east gate (z = 58 .. 66).
    fence(objects, "Fence South", -30, 45, 30, 45)
    fence(objects, "Fence West", -30, 45, -30, 95)
    fence(objects, "Fence East South", 30, 45, 30, 58)
    fence(objects, "Fence East North", 30, 66, 30, 95)
    objects.append(box("Gate Post North", (30, 1.4, 66), (0.4, 2.8, 0.4), mat(color=(0.8, 0.2, 0.1, 1))))
    objects.append(box("Gate Post South", (30, 1.4, 58), (0.4, 2.8, 0.4), mat(color=(0.8, 0.2, 0.1, 1))))
    objects.append(box("Gate Barrier", (30.3, 1.1, 63.5), (0.15, 0.15, 5), mat(color=(0.95, 0.95, 0.95, 1)),
                       collider=False, rot=[0, 0, 0]))
    # The leader's black car inside the gate, facing out, and the escort's car behind it.
    objects.append(car("Leader's Car", 27, 62, 90, (0.04, 0.04, 0.05, 1)))
    objects.append(car("Escort Car", 19.5, 58.5, 90, (0.06, 0.06, 0.07, 1)))
    # The terminal across the north side: glass front, a canopy over its doors, its name board lit.
    glass = mat(color=(0.3, 0.42, 0.5, 1), texture="window_grid", world_uv=3, specular=1.0)
    objects.append(box("Terminal", (0, 4.5, 104), (46, 9, 14), glass))
    objects.append(box("Terminal Roof", (0, 9.2, 104), (47, 0.4, 15), mat(color=(0.5, 0.5, 0.52, 1))))
    objects.append(box("Terminal Canopy", (0, 3.4, 95.8), (12, 0.3, 3), mat(color=(0.85, 0.85, 0.85, 1))))
    objects.append(box("Terminal Board", (0, 7.8, 96.9), (10, 1.2, 0.1), mat(shader="unlit",
                                                                            color=(0.15, 0.35, 0.75, 1)),
                       collider=False))
    objects.append(box("Terminal Doors", (0, 1.5, 96.95), (5, 3, 0.1), mat(color=(0.12, 0.14, 0.16, 1)),
                       collider=False))
    # The control tower with its lit cab.
    tower = mat(color=(0.72, 0.72, 0.7, 1), texture="concrete", world_uv=3)
    objects.append(box("Control Tower", (26, 9, 104), (5, 18, 5), tower))
    objects.append(box("Tower Cab", (26, 19.5, 104), (7.5, 3, 7.5), mat(color=(0.55, 0.75, 0.8, 1), specular=1.0)))
    objects.append(box("Tower Cap", (26, 21.2, 104), (8, 0.4, 8), mat(color=(0.4, 0.4, 0.42, 1))))
    # The hangar on the west side, its doors open to the apron.
    objects.append(box("Hangar", (-44, 7, 72), (24, 14, 34), mat(color=(0.6, 0.62, 0.6, 1), texture="concrete",
                                                                 world_uv=5)))
    objects.append(box("Hangar Doors", (-31.95, 5.5, 72), (0.1, 11, 26), mat(color=(0.1, 0.1, 0.11, 1)),
                       collider=False))
    objects.append(windsock(-24, 90))
    for k, (x, z) in enumerate(((-28, 47), (28, 47), (-28, 93), (28, 93), (0, 47))):
        objects.append(floodlight("Floodlight %d" % k, x, z))
    # Office blocks beyond the heliport and down the avenue on both sides.
    for k, (x, z, w, d) in enumerate(((-80, 70, 30, 40), (-90, 120, 40, 30), (80, 90, 30, 40), (60, 140, 40, 30),
                                      (0, 140, 60, 20), (-50, 150, 30, 24))):
        objects.append(block(rng, "Office %d" % k, x, z, w, d, rng.choice([24, 30, 36, 42]), OFFICES))
    for k, x in enumerate((-80, -50, 50, 80)):
        objects.append(block(rng, "South Block %d" % k, x, 8, 26, 24, rng.choice([14, 18, 22, 26]), OFFICES))
    # The hotel's garden square between it and the avenue: lawns, paths and trees kept out of the sight line.
    objects.append(box("Garden Path", (0, 0.02, -8), (6, 0.04, 68), mat(color=(0.7, 0.66, 0.58, 1), texture="concrete",
                                                                      world_uv=2), tag="Ground"))
    objects.append(box("Garden Cross Path", (0, 0.02, -10), (70, 0.04, 4), mat(color=(0.7, 0.66, 0.58, 1),
                                                                             texture="concrete", world_uv=2),
                       tag="Ground"))
    for k, (x, z) in enumerate(((-14, -30), (-22, -16), (-14, 4), (-30, 14), (14, -28), (24, -14), (15, 6),
                                (32, 16))):
        objects.append(park_tree(rng, "Garden Tree %d" % k, x, z))
    objects.append(prim("Fountain", "cylinder", (0, 0.3, -10), (6, 0.3, 6), mat(color=(0.7, 0.7, 0.68, 1),
                                                                              texture="concrete")))
    objects.append(prim("Fountain Water", "cylinder", (0, 0.62, -10), (5.4, 0.02, 5.4),
                        mat(color=(0.3, 0.45, 0.55, 1), specular=1.0)))
    # The hotel the player is on, its roof edge towards the avenue.
    hotel = mat(color=(0.78, 0.72, 0.62, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Hotel", (0, ROOF / 2, -50), (30, ROOF, 16), hotel))
    objects.append(box("Hotel Parapet", (0, ROOF + 0.3, -42.2), (30, 0.6, 0.4), mat(color=(0.6, 0.58, 0.55, 1),
                                                                                texture="concrete", world_uv=2)))
    objects.append(box("Hotel Sign", (0, ROOF - 2, -41.9), (8, 1.4, 0.2), mat(shader="unlit",
                                                                             color=(0.9, 0.25, 0.2, 1)),
                       collider=False))
    write("prefabs/city_heliport.json", ["The city heliport of campaign level 10, seen from the hotel roof across the "
                                         "avenue."],
          {"root": node("City Heliport", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    heliport()
