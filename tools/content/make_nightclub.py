#!/usr/bin/env python3
"""Writes content/prefabs/nightclub_street.json, the nightclub street of campaign level 15. Deterministic (fixed
seed), standard library only; the output is committed.

Nightclub street (metres, +Z north), at night: Club Street runs east to west along z = 20 .. 30 between a north
pavement (z = 30 .. 35) and a south one (z = 15 .. 20). The club, the Velvet, fronts the north pavement at z = 35 over
x = -14 .. 14: its neon name over a lit doorway at x = 0, a canopy and a red carpet out to the kerb, and the queue's
velvet rope along the front west of the door. A bar with a red sign stands west of it, a kebab shop with a lit window
east of it, and the black car of the club's best guest waits at the kerb in front of the kebab shop (x = 20 .. 25).
Across the street a car park (z = -20 .. 15) lies between the south pavement and the office block (its roof at
y = 20, its front at z = -22) the player looks north from. The street's own lights are its eight local lights: the
club's door and its two neon washes, the kebab shop's window and four street lamps; the car park is lit by its
lamps' glow only, so every light the renderer takes falls on the street.

  python3 tools/content/make_nightclub.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, mat, prim

ROOF = 20.0
FLATS = [("window_grid", (0.34, 0.32, 0.36, 1)), ("window_grid", (0.4, 0.36, 0.3, 1)), ("brick", (0.3, 0.22, 0.2, 1)),
         ("concrete", (0.32, 0.32, 0.34, 1))]
CAR_COLOURS = [(0.55, 0.56, 0.6, 1), (0.1, 0.18, 0.45, 1), (0.5, 0.06, 0.06, 1), (0.72, 0.72, 0.7, 1),
               (0.25, 0.27, 0.25, 1), (0.9, 0.7, 0.1, 1)]
PINK = (1, 0.16, 0.7, 1)
CYAN = (0.1, 0.9, 1, 1)
SODIUM = (1, 0.78, 0.45)


def glow(colour):
    return mat(shader="unlit", color=colour)


def light(name, pos, colour, intensity, reach):
    return node(name, pos=list(pos), components=[{"type": "Light", "lightType": "Point", "color": list(colour),
                                                  "intensity": intensity, "range": reach}])


def street_lamp(name, x, z, towards, lit=True):
    """A street lamp on a kerb whose arm reaches over the road, north (towards = +1) or south (-1); a lit one carries
    its point light under the head."""
    metal = mat(color=(0.16, 0.17, 0.18, 1), specular=0.5)
    children = [
        prim("Pole", "cylinder", (0, 3, 0), (0.18, 3, 0.18), metal),
        prim("Arm", "box", (0, 6, towards * 0.8), (0.12, 0.12, 1.6), metal),
        prim("Lamp", "sphere", (0, 5.9, towards * 1.5), (0.45, 0.3, 0.45), glow((1, 0.82, 0.5, 1))),
    ]
    if lit:
        children.append(light("Light", (0, 5.6, towards * 1.5), SODIUM, 2.4, 18))
    return node(name, pos=[x, 0, z], tag="scene", components=[{"type": "CapsuleCollider", "radius": 0.15,
                                                               "height": 6, "center": [0, 3, 0]}], children=children)


def club(objects):
    """The Velvet: a dark front, its neon name and strips, the lit doorway with its canopy and carpet, the queue's
    rope and the lit windows of the dance floor upstairs."""
    front = mat(color=(0.1, 0.08, 0.12, 1), texture="brick", world_uv=3, top="concrete")
    objects.append(box("Club", (0, 6, 43), (28, 12, 16), front))
    objects.append(box("Club Doorway", (0, 1.4, 34.96), (2.6, 2.8, 0.1), glow((1, 0.62, 0.3, 1)), collider=False))
    objects.append(box("Club Door Frame", (0, 2.9, 34.93), (3, 0.2, 0.14), glow((1, 0.85, 0.4, 1)), collider=False))
    objects.append(box("Club Sign Board", (0, 6.2, 34.9), (11, 2.2, 0.16), mat(color=(0.05, 0.04, 0.06, 1)),
                       collider=False))
    objects.append(node("Club Sign", pos=[0, 6.2, 34.78], components=[
        {"type": "TextMesh", "text": "VELVET", "characterSize": 1.7, "fontSize": 10, "anchor": "MiddleCenter",
         "alignment": "Center", "color": list(PINK)}]))
    objects.append(box("Club Sign Rim Top", (0, 7.35, 34.8), (11.2, 0.1, 0.1), glow(CYAN), collider=False))
    objects.append(box("Club Sign Rim Bottom", (0, 5.05, 34.8), (11.2, 0.1, 0.1), glow(CYAN), collider=False))
    objects.append(box("Club Neon Strip", (0, 4.1, 34.92), (28, 0.12, 0.1), glow(PINK), collider=False))
    for k, x in enumerate((-13.9, 13.9)):
        objects.append(box("Club Neon Edge %d" % k, (x, 6, 34.92), (0.12, 11.6, 0.12), glow(CYAN), collider=False))
    for row, y in enumerate((8.6, 10.4)):
        for k in range(6):
            objects.append(box("Club Window %d %d" % (row, k), (-11 + 4.4 * k, y, 34.96), (2.6, 1.1, 0.06),
                               glow((0.5, 0.2, 0.8, 1) if (row + k) % 2 else (0.3, 0.15, 0.6, 1)), collider=False))
    # The canopy over the door stays short of the kerb, so the scope sees a man once he is out on the pavement.
    objects.append(box("Club Canopy", (0, 3.2, 33.6), (4, 0.22, 2.8), mat(color=(0.06, 0.05, 0.07, 1)),
                       collider=False))
    objects.append(box("Club Canopy Lights", (0, 3.08, 33.6), (3.6, 0.04, 2.4), glow((1, 0.9, 0.6, 1)),
                       collider=False))
    carpet = mat(color=(0.55, 0.04, 0.06, 1))
    objects.append(box("Red Carpet", (0, 0.165, 32.6), (2, 0.01, 4.6), carpet, collider=False))
    brass = mat(color=(0.85, 0.65, 0.2, 1), specular=0.9)
    rope = mat(color=(0.6, 0.04, 0.08, 1))
    for k in range(6):
        objects.append(box("Rope Post %d" % k, (-2.2 - 2.2 * k, 0.66, 33.2), (0.08, 1, 0.08), brass, collider=False))
    objects.append(box("Velvet Rope", (-7.7, 0.98, 33.2), (11, 0.05, 0.05), rope, collider=False))
    objects.append(light("Door Light", (0, 2.6, 32.6), (1, 0.8, 0.55), 2.2, 9))
    objects.append(light("Pink Wash", (-7, 4.6, 32), (1, 0.3, 0.75), 1.6, 12))
    objects.append(light("Cyan Wash", (7, 4.6, 32), (0.3, 0.85, 1), 1.4, 12))


def neighbours(objects, rng):
    """The bar west of the club, the kebab shop east of it, and the flats beyond both."""
    objects.append(box("Bar", (-24, 4.5, 43), (18, 9, 16), mat(color=(0.26, 0.16, 0.13, 1), texture="brick",
                                                                 world_uv=3, top="concrete")))
    objects.append(box("Bar Window", (-24, 1.6, 34.96), (12, 1.8, 0.06), glow((0.55, 0.22, 0.12, 1)), collider=False))
    objects.append(box("Bar Sign", (-24, 3.6, 34.9), (6, 0.9, 0.12), glow((1, 0.12, 0.08, 1)), collider=False))
    objects.append(box("Kebab Shop", (22, 5, 43), (16, 10, 16), mat(color=(0.42, 0.4, 0.36, 1), texture="concrete",
                                                                      world_uv=3, top="concrete")))
    objects.append(box("Kebab Window", (22, 1.5, 34.96), (10, 2.2, 0.06), glow((1, 0.9, 0.55, 1)), collider=False))
    objects.append(box("Kebab Sign", (22, 3.3, 34.9), (8, 0.7, 0.12), glow((1, 0.75, 0.1, 1)), collider=False))
    objects.append(light("Kebab Glow", (17, 2.6, 32.4), (1, 0.9, 0.7), 1.5, 11))
    objects.append(box("Shutter", (-42, 1.5, 34.96), (8, 3, 0.06), mat(color=(0.3, 0.3, 0.32, 1)), collider=False))
    for k, (x, w) in enumerate(((-44, 12), (38, 12), (56, 24), (-62, 24))):
        objects.append(block(rng, "Street Block %d" % k, x, 43, w, 16, rng.choice([14, 16, 18, 22]), FLATS))
    for k, (x, z, w, d) in enumerate(((-40, 72, 36, 24), (0, 76, 40, 30), (42, 70, 36, 26), (-80, 64, 30, 30),
                                      (82, 66, 30, 30), (0, 120, 80, 20))):
        objects.append(block(rng, "Tower %d" % k, x, z, w, d, rng.choice([28, 34, 40, 46]), FLATS))
    # Lit windows here and there on the flats over the street: people are up late.
    for k in range(14):
        x = rng.choice((-44, 38, 56, -62)) + rng.uniform(-4, 4)
        y = rng.choice((6.5, 9.5, 12.5))
        objects.append(box("Lit Window %d" % k, (x, y, 34.95), (1.4, 1.1, 0.06),
                           glow((1, 0.85, 0.55, 1) if k % 3 else (0.6, 0.75, 1, 1)), collider=False))


def street(objects):
    asphalt = mat(color=(0.12, 0.12, 0.13, 1), texture="ground_asphalt", world_uv=6)
    paving = mat(color=(0.3, 0.3, 0.31, 1), texture="concrete", world_uv=2)
    objects.append(box("Club Street", (0, 0.03, 25), (400, 0.06, 10), asphalt, tag="Ground"))
    objects.append(box("Pavement North", (0, 0.08, 32.5), (400, 0.16, 5), paving, tag="Ground"))
    objects.append(box("Pavement South", (0, 0.08, 17.5), (400, 0.16, 5), paving, tag="Ground"))
    line = mat(color=(0.7, 0.7, 0.66, 1))
    for k in range(-10, 11):
        objects.append(box("Centre Line %d" % (k + 10), (k * 6, 0.065, 25), (3, 0.01, 0.15), line, collider=False))
    # A zebra crossing west of the club, where the clubbers cross from the car park.
    for k in range(6):
        objects.append(box("Zebra %d" % k, (-16, 0.065, 21 + 1.6 * k), (3.5, 0.01, 0.8), line, collider=False))
    for k, x in enumerate((-22, 34)):
        objects.append(street_lamp("North Lamp %d" % k, x, 30.6, -1))
    for k, x in enumerate((-8, 20)):
        objects.append(street_lamp("South Lamp %d" % k, x, 19.4, 1))


def car_park(objects, rng):
    """The car park across the street from the club, a low wall along the pavement and the bays in rows."""
    objects.append(box("Car Park", (0, 0.02, -3), (64, 0.04, 34), mat(color=(0.16, 0.16, 0.17, 1),
                                                                     texture="ground_asphalt", world_uv=6),
                       tag="Ground"))
    paint = mat(color=(0.6, 0.6, 0.56, 1))
    for row, z in enumerate((6, -10)):
        for k in range(11):
            objects.append(box("Bay Line %d %d" % (row, k), (-25 + 5 * k, 0.045, z), (0.12, 0.01, 5), paint,
                               collider=False))
    wall = mat(color=(0.36, 0.35, 0.33, 1), texture="concrete", world_uv=2)
    objects.append(box("Car Park Wall West", (-19, 0.5, 14.6), (26, 1, 0.3), wall))
    objects.append(box("Car Park Wall East", (19, 0.5, 14.6), (26, 1, 0.3), wall))
    parked = [(-22.5, 6, 0), (-12.5, 6, 180), (-7.5, 6, 0), (2.5, 6, 180), (12.5, 6, 0), (17.5, 6, 0),
              (-17.5, -10, 180), (-2.5, -10, 0), (7.5, -10, 180), (22.5, -10, 0)]
    for k, (x, z, yaw) in enumerate(parked):
        objects.append(car("Parked Car %d" % k, x, z, yaw, rng.choice(CAR_COLOURS)))
    for k, (x, z) in enumerate(((-28, -2), (28, -2), (0, -18))):
        objects.append(street_lamp("Car Park Lamp %d" % k, x, z, 1, lit=False))
    for k, (x, w) in enumerate(((-52, 36), (52, 36))):
        objects.append(block(rng, "South Block %d" % k, x, -4, w, 30, rng.choice([10, 12, 14]), FLATS))


def nightclub():
    rng = random.Random(20270415)
    objects = []
    objects.append(box("Ground", (0, -0.5, 30), (400, 1, 400), mat(color=(0.14, 0.14, 0.15, 1), texture="concrete",
                                                                   world_uv=8), tag="Ground"))
    street(objects)
    club(objects)
    neighbours(objects, rng)
    # The cars parked along the north kerb west of the club, and the black car waiting east of it, facing east.
    for k, x in enumerate((-40, -33, -27)):
        objects.append(car("Kerb Car %d" % k, x, 28.8, 90, rng.choice(CAR_COLOURS)))
    objects.append(car("Black Car", 23, 28.8, 90, (0.03, 0.03, 0.035, 1)))
    car_park(objects, rng)
    # The office block the player is on, its parapet towards the street.
    office = mat(color=(0.3, 0.32, 0.36, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Office Block", (22, ROOF / 2, -31), (34, ROOF, 18), office))
    objects.append(box("Office Parapet", (22, ROOF + 0.3, -22.2), (34, 0.6, 0.4), mat(color=(0.28, 0.28, 0.3, 1),
                                                                                  texture="concrete", world_uv=2)))
    write("prefabs/nightclub_street.json", ["The nightclub street of campaign level 15 at night, seen from the roof of "
                                            "the office block across the car park."],
          {"root": node("Nightclub Street", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    nightclub()
