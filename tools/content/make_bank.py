#!/usr/bin/env python3
"""Writes content/prefabs/bank_front.json, the bank front of campaign level 17 in the business district.
Deterministic (fixed seed), standard library only; the output is committed.

The business district by day (metres, +Z north): an avenue of four lanes runs east-west between z = 8 and z = 24,
with a sidewalk on either side (z = 2 .. 8 and 24 .. 30). North of it the City Bank stands back behind a paved
forecourt: six steps rise from z = 36 to the portico (floor at y = 1.5, z = 42 .. 47), whose six columns at z = 44
carry the entablature with its gilt band and the pediment; the banking hall's front is at z = 47.5. Glass office
towers stand either side of the bank and behind it. South of the avenue stands the office block the player is on
(roof at y = 16, its low parapet along z = -6), between two more towers.

  python3 tools/content/make_bank.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import CAR_ROOF, box, car, lamp, mat, prim, street_tree

STONE = (0.86, 0.83, 0.76, 1)
STONE_DARK = (0.72, 0.69, 0.62, 1)
GILT = (0.85, 0.66, 0.22, 1)
# Glass towers: tinted curtain walls in blues, greens and steel greys, each with its own mullion grid.
GLASS = [((0.42, 0.58, 0.72, 1), 0.95), ((0.36, 0.52, 0.56, 1), 0.95), ((0.55, 0.6, 0.66, 1), 0.9),
         ((0.3, 0.42, 0.6, 1), 1.0)]
POLICE_WHITE = (0.93, 0.94, 0.95, 1)
POLICE_BLUE = (0.1, 0.2, 0.55, 1)


def tower(rng, name, x, z, w, d, h):
    """A glass office tower: a curtain wall on a stone base, a plant room on the roof."""
    colour, shine = rng.choice(GLASS)
    glass = mat(color=colour, texture="window_grid", world_uv=3, top="concrete", specular=shine)
    t = box(name, (x, h / 2, z), (w, h, d), glass)
    t["children"] = [
        prim("Base", "box", (0, -0.5 + 3 / h, 0), (1.01, 6 / h, 1.01), mat(color=STONE_DARK, texture="concrete",
                                                                               world_uv=2)),
        prim("Plant Room", "box", (0, 0.5 + 1.5 / h, 0), (0.5, 3 / h, 0.5), mat(color=(0.5, 0.52, 0.54, 1),
                                                                                  texture="concrete", world_uv=2)),
    ]
    return t


def bank():
    """The City Bank: steps, portico with six columns, entablature with a gilt band, pediment and banking hall."""
    stone = mat(color=STONE, texture="concrete", world_uv=3)
    dark = mat(color=STONE_DARK, texture="concrete", world_uv=3)
    parts = []
    for k in range(6):
        # Step k runs from z = 36 + k to the portico; each rises 0.25 m.
        depth = 11 - k
        parts.append(prim("Step %d" % k, "box", (0, 0.125 + 0.25 * k, 36 + k + depth / 2), (34 - k * 0.4, 0.25, depth),
                          stone, collider=True, tag="Ground"))
    parts.append(prim("Portico Floor", "box", (0, 0.75, 44.5), (31.6, 1.5, 5), stone, collider=True, tag="Ground"))
    for k, x in enumerate((-12, -7.2, -2.4, 2.4, 7.2, 12)):
        parts.append(prim("Column %d" % k, "cylinder", (x, 1.5 + 4.25, 44), (1.1, 4.25, 1.1), stone, collider=True,
                          tag="scene"))
        parts.append(prim("Column %d Base" % k, "box", (x, 1.5 + 0.2, 44), (1.5, 0.4, 1.5), dark))
        parts.append(prim("Column %d Capital" % k, "box", (x, 1.5 + 8.3, 44), (1.5, 0.4, 1.5), dark))
    parts.append(prim("Entablature", "box", (0, 12.1, 44.6), (30, 1.8, 6.2), stone, collider=True, tag="scene"))
    parts.append(prim("Gilt Band", "box", (0, 12.2, 41.48), (24, 0.7, 0.04), mat(color=GILT, specular=0.9)))
    for k, x in enumerate(range(-9, 10, 3)):
        # The bank's name in gilt letters, seen from the street as a row of bold strokes.
        parts.append(prim("Letter %d" % k, "box", (x, 12.2, 41.45), (1.6, 0.46, 0.04), mat(color=(0.2, 0.16, 0.1, 1))))
    for k in range(4):
        # The pediment, stepped in: each course narrower and higher.
        parts.append(prim("Pediment %d" % k, "box", (0, 13.3 + 0.5 * k, 44.6), (28 - 7 * k, 0.5, 6), dark,
                          collider=True, tag="scene"))
    parts.append(prim("Hall", "box", (0, 9, 58), (38, 18, 21), mat(color=STONE_DARK, texture="concrete", world_uv=4,
                                                                  top="concrete"), collider=True, tag="scene"))
    parts.append(prim("Doors", "box", (0, 3.3, 47.45), (4.2, 3.6, 0.1), mat(color=(0.32, 0.22, 0.12, 1))))
    parts.append(prim("Door Glow", "box", (0, 3.3, 47.42), (3.6, 3.0, 0.02), mat(shader="unlit",
                                                                               color=(0.95, 0.86, 0.62, 1))))
    for k, x in enumerate((-9.6, -4.8, 4.8, 9.6)):
        parts.append(prim("Window %d" % k, "box", (x, 4.5, 47.45), (2.4, 4, 0.06), mat(color=(0.2, 0.26, 0.3, 1),
                                                                                    specular=1.0)))
    # Brass railings down the middle of the steps and two planters on the forecourt.
    brass = mat(color=GILT, specular=0.9)
    for k, x in enumerate((-1.6, 1.6)):
        parts.append(prim("Railing %d" % k, "box", (x, 1.4, 39), (0.08, 0.08, 6.4), brass, rot=[13, 0, 0]))
    for k, x in enumerate((-10, 10)):
        parts.append(prim("Planter %d" % k, "box", (x, 0.5, 31.5), (3, 1, 1.6), dark, collider=True, tag="scene"))
        parts.append(prim("Planter %d Box" % k, "box", (x, 1.15, 31.5), (2.8, 0.3, 1.4),
                          mat(color=(0.28, 0.45, 0.2, 1), texture="grass", world_uv=2)))
    return node("City Bank", tag="scene", children=parts)


def police_car(name, x, z, yaw, doors_open):
    """A patrol car, white with a blue band and its light bar lit, its front doors (left, right) swung open; the
    policemen shelter in the angle of the open door."""
    c = car(name, x, z, yaw, POLICE_WHITE)
    c["children"] += [
        prim("Door Band", "box", (0, 0.75, 0), (1.92, 0.22, 3.2), mat(color=POLICE_BLUE)),
        prim("Light Bar Blue", "box", (-0.4, CAR_ROOF + 0.06, -0.24), (0.7, 0.14, 0.3), mat(shader="unlit", color=(0.2, 0.4, 1, 1))),
        prim("Light Bar Red", "box", (0.4, CAR_ROOF + 0.06, -0.24), (0.7, 0.14, 0.3), mat(shader="unlit", color=(1, 0.15, 0.15, 1))),
    ]
    paint = mat(color=POLICE_WHITE, specular=0.9)
    for side, open_ in zip((-1, 1), doors_open):
        if not open_:
            continue
        # Hinged at its front edge (z = 1.3 along the car), swung 55 degrees out from the body, its window wound
        # down, so the policeman in its angle shows above it.
        door = node("Door %s" % ("Left" if side < 0 else "Right"), pos=[side * 0.96, 0, 1.3],
                    rot=[0, -side * 55, 0], tag="scene",
                    components=[{"type": "BoxCollider", "size": [0.1, 0.8, 1.2], "center": [0, 0.75, -0.6]}],
                    children=[
                        prim("Panel", "box", (0, 0.75, -0.6), (0.08, 0.8, 1.2), paint),
                        prim("Band", "box", (0, 0.75, -0.6), (0.09, 0.22, 1.2), mat(color=POLICE_BLUE)),
                    ])
        c["children"].append(door)
    return c


def district():
    rng = random.Random(20270317)
    objects = []
    objects.append(box("Ground", (0, -0.5, 40), (400, 1, 400), mat(color=(0.5, 0.5, 0.5, 1), texture="concrete",
                                                                   world_uv=6), tag="Ground"))
    objects.append(box("Avenue", (0, 0.03, 16), (400, 0.06, 16), mat(color=(0.28, 0.28, 0.3, 1),
                                                                    texture="ground_asphalt", world_uv=6),
                       tag="Ground"))
    white = mat(color=(0.92, 0.92, 0.9, 1))
    for k, x in enumerate(range(-190, 191, 10)):
        objects.append(box("Lane Line %d" % k, (x, 0.065, 12), (4, 0.01, 0.16), white, collider=False))
        objects.append(box("Lane Line %d North" % k, (x, 0.065, 20), (4, 0.01, 0.16), white, collider=False))
    objects.append(box("Centre Line", (0, 0.065, 16), (400, 0.01, 0.22), mat(color=(0.95, 0.8, 0.2, 1)),
                       collider=False))
    # A zebra crossing from the office block to the bank's forecourt.
    for k in range(9):
        objects.append(box("Crossing %d" % k, (-24 + 1.2 * k - 4.8, 0.066, 16), (0.6, 0.01, 15), white,
                           collider=False))
    paving = mat(color=(0.7, 0.69, 0.66, 1), texture="concrete", world_uv=3)
    objects.append(box("Sidewalk South", (0, 0.08, 5), (400, 0.16, 6), paving, tag="Ground"))
    objects.append(box("Sidewalk North", (0, 0.08, 27), (400, 0.16, 6), paving, tag="Ground"))
    objects.append(box("Forecourt", (0, 0.1, 33), (40, 0.2, 6), mat(color=(0.78, 0.75, 0.68, 1), texture="concrete",
                                                                   world_uv=2), tag="Ground"))
    objects.append(bank())
    # The patrol cars stopped broadside on the avenue, their far sides to the bank and their doors open on the near
    # side, where the police shelter and return fire.
    objects.append(police_car("Police Car 1", -18, 19.5, 80, (False, True)))
    objects.append(police_car("Police Car 2", -8, 18.5, 100, (False, True)))
    objects.append(police_car("Police Car 3", 1, 19.5, 75, (False, True)))
    # Traffic abandoned further along the avenue, and a van at the kerb.
    for k, (x, z, yaw, colour) in enumerate([(-34, 10.5, 90, (0.15, 0.15, 0.17, 1)), (-44, 21, 270, (0.6, 0.1, 0.1, 1)),
                                             (36, 10.5, 95, (0.75, 0.76, 0.8, 1)), (30, 21.5, 260, (0.2, 0.3, 0.5, 1))]):
        objects.append(car("Car %d" % k, x, z, yaw, colour))
    van = box("Van", (-24, 1.4, 22), (2.2, 2.4, 5.4), mat(color=(0.9, 0.9, 0.88, 1), specular=0.6))
    van["children"] = [prim("Windscreen", "box", (0, 0.22, 0.501), (0.86, 0.3, 0.01),
                            mat(color=(0.15, 0.2, 0.25, 1), specular=1.0))]
    for k, (wx, wz) in enumerate([(-0.5, 0.32), (0.5, 0.32), (-0.5, -0.32), (0.5, -0.32)]):
        van["children"].append(prim("Wheel%d" % k, "cylinder", (wx, -0.45, wz), (0.33, 0.03, 0.13),
                                    mat(color=(0.08, 0.08, 0.08, 1)), rot=[0, 0, 90]))
    objects.append(van)
    # Lamps and trees along both sidewalks, leaving the bank's front open.
    for k, x in enumerate(range(-72, 73, 24)):
        objects.append(lamp("Lamp South %d" % k, x, 2.8, 1, 7))
        if abs(x) > 20:
            objects.append(lamp("Lamp North %d" % k, x, 29.2, -1, 7))
    for k, x in enumerate((-60, -48, -36, 36, 48, 60)):
        objects.append(street_tree(rng, "Tree North %d" % k, x, 28))
    for k, x in enumerate((-54, -30, 30, 54)):
        objects.append(street_tree(rng, "Tree South %d" % k, x, 4))
    # A bus shelter on the north sidewalk west of the bank.
    objects.append(box("Bus Shelter", (-30, 1.3, 28.6), (5, 0.1, 1.6), mat(color=(0.7, 0.8, 0.85, 1), specular=1.0),
                       collider=False))
    objects.append(box("Bus Shelter Roof", (-30, 2.5, 28.6), (5.2, 0.12, 1.8), mat(color=(0.25, 0.27, 0.3, 1))))
    # The glass towers of the district: either side of the bank, behind it, and beside the player's block.
    for name, x, z, w, d, h in (("Tower West", -36, 48, 26, 26, 64), ("Tower East", 36, 50, 24, 30, 52),
                                ("Tower North West", -18, 92, 30, 24, 96), ("Tower North", 18, 96, 28, 28, 78),
                                ("Tower North East", 56, 96, 26, 26, 88), ("Tower Far West", -66, 70, 24, 24, 58),
                                ("Tower Far East", 76, 52, 22, 26, 44)):
        objects.append(tower(rng, name, x, z, w, d, h))
    for name, x, h in (("Tower South West", -36, 40), ("Tower South East", 36, 34)):
        objects.append(tower(rng, name, x, -16, 26, 20, h))
    # The player's office block south of the avenue: stone below, ribbon windows above, the parapet he leans on.
    block = mat(color=(0.66, 0.68, 0.7, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Office Block", (0, 8, -14), (34, 16, 16), block))
    objects.append(box("Office Parapet", (0, 16.25, -6.2), (34, 0.5, 0.4), mat(color=(0.6, 0.6, 0.58, 1),
                                                                         texture="concrete", world_uv=3)))
    write("prefabs/bank_front.json",
          ["The City Bank in the business district by day, seen from the roof of the office block across the avenue."],
          {"root": node("Bank Front", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    district()
