#!/usr/bin/env python3
"""Writes content/prefabs/city_park.json, the city park with its playground of campaign level 19. Deterministic
(fixed seed), standard library only; the output is committed.

City park (metres, +Z north, +X east): the player looks north over the park from the roof of a block of flats on
its south side (roof at y = 16, front wall at z = -8), across the street that runs along the park's railings
(z = -6 .. 3). Lawns and old trees fill x = -70 .. 70, z = 4 .. 140. A gravel avenue runs north from the south
gate at x = 0, crossed at z = 30 by the long walk from the west gate to the east gate. West of the avenue lies the
playground on its red safety floor (x = -32 .. -12, z = 42 .. 58) with its sandbox, swings, slide and roundabout;
a path comes down to its north side from the north-west gate. East of the avenue: the ice-cream kiosk on the long
walk and the duck pond. City blocks stand beyond the park on three sides.

  python3 tools/content/make_park.py [--out DIR]
"""
import math
import random

from content_kit import node, parse_args, write
from place_kit import block, box, capsule_collider, car, lamp, mat, park_tree, prim

FRONTS = [("window_grid", (0.86, 0.8, 0.7, 1)), ("window_grid", (0.7, 0.74, 0.78, 1)), ("brick", (0.66, 0.4, 0.32, 1)),
          ("concrete", (0.8, 0.78, 0.72, 1))]
PLAYER = (0, -8)
# Where the killer walks and where the man he is after stands: no tree may stand in the player's line to them.
SIGHTS = [(-60, 92), (-46, 80), (-22, 60), (-23, 47), (-16, 54), (-36, 68)]


def in_view(x, z, margin=5.0):
    """True when (x, z) lies within `margin` of the player's line to one of the sight points."""
    px, pz = PLAYER
    for sx, sz in SIGHTS:
        dx, dz = sx - px, sz - pz
        t = max(0.0, min(1.0, ((x - px) * dx + (z - pz) * dz) / (dx * dx + dz * dz)))
        if math.hypot(x - (px + t * dx), z - (pz + t * dz)) < margin:
            return True
    return False


def path(name, a, b, width, gravel):
    """A straight gravel path from a to b (x, z), tagged "Ground"."""
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    yaw = math.degrees(math.atan2(bx - ax, bz - az))
    return box(name, ((ax + bx) / 2, 0.03, (az + bz) / 2), (width, 0.06, length), gravel, tag="Ground",
               rot=[0, round(yaw, 2), 0])


def bench(name, x, z, yaw):
    wood = mat(color=(0.5, 0.32, 0.18, 1), texture="noise")
    iron = mat(color=(0.12, 0.14, 0.12, 1), specular=0.5)
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], children=[
        prim("Seat", "box", (0, 0.45, 0), (1.8, 0.08, 0.5), wood, collider=True, tag="scene"),
        prim("Back", "box", (0, 0.8, -0.24), (1.8, 0.4, 0.06), wood),
        prim("Leg L", "box", (-0.8, 0.22, 0), (0.08, 0.44, 0.5), iron),
        prim("Leg R", "box", (0.8, 0.22, 0), (0.08, 0.44, 0.5), iron),
    ])


def playground():
    """The playground on its red safety floor: sandbox, swings, slide, roundabout and a low fence."""
    floor = mat(color=(0.72, 0.26, 0.2, 1), texture="noise")
    wood = mat(color=(0.62, 0.42, 0.22, 1), texture="noise")
    sand = mat(color=(0.9, 0.82, 0.6, 1), texture="noise")
    blue = mat(color=(0.15, 0.4, 0.85, 1), specular=0.6)
    yellow = mat(color=(0.98, 0.8, 0.1, 1), specular=0.6)
    green = mat(color=(0.2, 0.7, 0.3, 1), specular=0.6)
    chain = mat(color=(0.6, 0.62, 0.64, 1), specular=0.8)
    parts = [box("Safety Floor", (0, 0.04, 0), (20, 0.08, 16), floor, tag="Ground")]
    # The sandbox in the south-west corner, its kerb of wooden planks.
    parts.append(box("Sand", (-4, 0.1, -3), (4, 0.08, 4), sand, tag="Ground"))
    for k, (x, z, w, d) in enumerate([(-4, -5, 4.3, 0.3), (-4, -1, 4.3, 0.3), (-6, -3, 0.3, 4), (-2, -3, 0.3, 4)]):
        parts.append(box("Sandbox Kerb %d" % k, (x, 0.18, z), (w, 0.3, d), wood, collider=False))
    # The swings in the north-east: a blue frame and three seats on their chains.
    sx, sz = 6, 4
    for k, x in enumerate((-3, 3)):
        parts.append(box("Swing Post %d" % k, (sx + x, 1.3, sz), (0.14, 2.6, 0.14), blue))
    parts.append(box("Swing Bar", (sx, 2.6, sz), (6.2, 0.14, 0.14), blue, collider=False))
    for k, x in enumerate((-1.8, 0, 1.8)):
        parts.append(box("Swing Chain %d" % k, (sx + x, 1.6, sz), (0.03, 1.9, 0.03), chain, collider=False))
        parts.append(box("Swing Seat %d" % k, (sx + x, 0.62, sz), (0.5, 0.05, 0.25), yellow, collider=False))
    # The slide in the north-west: a tower, its ladder and the chute down to the south.
    parts.append(box("Slide Tower", (-6, 0.9, 5), (1.4, 1.8, 1.4), wood))
    parts.append(box("Slide Roof", (-6, 2.5, 5), (1.6, 0.1, 1.6), green, collider=False))
    parts.append(box("Slide Chute", (-6, 0.95, 2.6), (0.7, 0.08, 3.4), yellow, collider=False, rot=[-28, 0, 0]))
    parts.append(box("Slide Ladder", (-6, 0.9, 6.0), (0.6, 1.8, 0.06), wood, collider=False, rot=[15, 0, 0]))
    # The roundabout in the south-east.
    parts.append(prim("Roundabout", "cylinder", (5, 0.3, -3), (2.6, 0.1, 2.6), green))
    parts.append(prim("Roundabout Rail", "cylinder", (5, 0.7, -3), (0.12, 0.4, 0.12), blue))
    # A low fence round three sides, open to the north path and to the long walk on the south.
    fence = mat(color=(0.95, 0.95, 0.92, 1))
    for k, (x, z, w, d) in enumerate([(-10, 0, 0.08, 16), (10, 0, 0.08, 16), (-6.5, -8, 7, 0.08), (6.5, -8, 7, 0.08),
                                      (-6.5, 8, 7, 0.08), (6.5, 8, 7, 0.08)]):
        parts.append(box("Fence %d" % k, (x, 0.45, z), (w, 0.9, d), fence, collider=False))
    return node("Playground", pos=[-22, 0, 50], children=parts)


def kiosk():
    """The ice-cream kiosk on the long walk: a white hut with a striped awning, its counter and two café tables."""
    white = mat(color=(0.94, 0.93, 0.9, 1))
    pink = mat(color=(0.95, 0.45, 0.6, 1))
    parts = [
        box("Hut", (0, 1.4, 0), (4, 2.8, 3), white),
        box("Hut Roof", (0, 2.95, 0), (4.4, 0.3, 3.4), pink, collider=False),
        box("Counter", (0, 1.0, -1.65), (3.2, 0.1, 0.4), mat(color=(0.4, 0.3, 0.2, 1)), collider=False),
        box("Sign", (0, 3.4, -1.6), (2.4, 0.6, 0.1), mat(shader="unlit", color=(1, 0.85, 0.9, 1)), collider=False),
        box("Cone", (1.6, 3.5, -1.6), (0.35, 0.8, 0.1), mat(shader="unlit", color=(0.95, 0.75, 0.35, 1)),
            collider=False),
    ]
    for k in range(6):
        colour = pink if k % 2 == 0 else white
        parts.append(box("Awning %d" % k, (-1.75 + k * 0.7, 2.45, -2.1), (0.7, 0.06, 1.2), colour, collider=False,
                         rot=[-18, 0, 0]))
    for k, x in enumerate((-3.5, 3.5)):
        parts.append(prim("Table %d" % k, "cylinder", (x, 0.72, -3.5), (0.8, 0.04, 0.8), white))
        parts.append(prim("Table Leg %d" % k, "cylinder", (x, 0.36, -3.5), (0.08, 0.36, 0.08), white))
        parts.append(prim("Parasol %d" % k, "cylinder", (x, 2.2, -3.5), (2.2, 0.06, 2.2), pink))
        parts.append(prim("Parasol Pole %d" % k, "cylinder", (x, 1.45, -3.5), (0.05, 0.75, 0.05), white))
    return node("Ice Cream Kiosk", pos=[16, 0, 36], children=parts)


def pond():
    """The duck pond with its stone rim, reeds and a few ducks."""
    stone = mat(color=(0.7, 0.68, 0.62, 1), texture="concrete", world_uv=1)
    parts = [
        prim("Rim", "cylinder", (0, 0.08, 0), (26, 0.08, 16), stone),
        prim("Water", "cylinder", (0, 0.14, 0), (24.4, 0.04, 14.6), mat(color=(0.2, 0.42, 0.5, 1), specular=1.0)),
    ]
    rng = random.Random(19)
    for k in range(9):
        a = rng.uniform(0, 2 * math.pi)
        parts.append(prim("Reeds %d" % k, "cylinder", (11 * math.cos(a), 0.5, 6.6 * math.sin(a)), (0.9, 0.5, 0.9),
                          mat(color=(0.36, 0.5, 0.2, 1), texture="grass", world_uv=1)))
    for k in range(4):
        parts.append(prim("Duck %d" % k, "sphere", (rng.uniform(-7, 7), 0.25, rng.uniform(-3, 3)), (0.35, 0.25, 0.5),
                          mat(color=(0.95, 0.95, 0.9, 1) if k % 2 else (0.45, 0.35, 0.2, 1))))
    return node("Duck Pond", pos=[34, 0, 72], tag="Ground", components=[{"type": "BoxCollider", "size": [26, 0.3, 16]}],
                children=parts)


def city_park():
    rng = random.Random(20270119)
    objects = []
    grass = mat(color=(0.34, 0.52, 0.24, 1), texture="grass", world_uv=5)
    gravel = mat(color=(0.8, 0.74, 0.62, 1), texture="concrete", world_uv=2)
    paving = mat(color=(0.62, 0.6, 0.56, 1), texture="concrete", world_uv=3)
    asphalt = mat(color=(0.3, 0.3, 0.32, 1), texture="ground_asphalt", world_uv=6)
    iron = mat(color=(0.1, 0.12, 0.1, 1), specular=0.5)
    # The ground: the lawns, the street along the south railings and its pavements.
    objects.append(box("Lawns", (0, -0.5, 80), (400, 1, 400), grass, tag="Ground"))
    objects.append(box("Street", (0, 0.02, -1.5), (240, 0.04, 8), asphalt, tag="Ground"))
    objects.append(box("Pavement Park", (0, 0.08, 3.2), (240, 0.16, 2.4), paving, tag="Ground"))
    objects.append(box("Pavement Flats", (0, 0.08, -6.6), (240, 0.16, 2.4), paving, tag="Ground"))
    for k, x in enumerate(range(-110, 111, 8)):
        objects.append(box("Lane Mark %d" % k, (x, 0.05, -1.5), (3.5, 0.01, 0.15),
                           mat(shader="unlit", color=(0.9, 0.9, 0.86, 1)), collider=False))
    # The railings along the south side, open at the gate, and the gate's two stone piers.
    for k, (x0, x1) in enumerate([(-70, -3), (3, 70)]):
        objects.append(box("Railing %d" % k, ((x0 + x1) / 2, 0.6, 4.6), (x1 - x0, 1.2, 0.06), iron, collider=False))
    for k, x in enumerate((-3, 3)):
        objects.append(box("Gate Pier %d" % k, (x, 1.1, 4.6), (0.7, 2.2, 0.7), paving))
    # The paths: the avenue, the long walk, the north-west path down to the playground and the pond path.
    objects.append(path("Avenue", (0, 4), (0, 140), 5, gravel))
    objects.append(path("Long Walk", (-70, 30), (70, 30), 4, gravel))
    objects.append(path("North West Path", (-70, 100), (-22, 60), 3, gravel))
    objects.append(path("Playground Path", (-22, 30), (-22, 42), 3, gravel))
    objects.append(path("Pond Path", (0, 50), (34, 60), 2.6, gravel))
    objects.append(playground())
    objects.append(kiosk())
    objects.append(pond())
    # Benches along the avenue and the long walk, and by the playground for the parents.
    for k, (x, z, yaw) in enumerate([(-3.6, 14, 90), (3.6, 20, -90), (-3.6, 44, 90), (3.6, 62, -90), (-12, 27.6, 0),
                                     (-30, 27.6, 0), (26, 32.4, 180), (-9.8, 48, -90), (-9.8, 53, -90),
                                     (30, 62.6, 180)]):
        objects.append(bench("Bench %d" % k, x, z, yaw))
    # Lamps along the avenue and the long walk.
    for k, z in enumerate(range(12, 140, 22)):
        objects.append(lamp("Avenue Lamp %d" % k, 3.2 if k % 2 else -3.2, z, -1 if k % 2 else 1, 4.5))
    for k, x in enumerate((-56, -40, 40, 56)):
        objects.append(lamp("Walk Lamp %d" % k, x, 32.6, -1, 4.5))
    # Old trees on the lawns, clear of the paths, the playground, the kiosk, the pond and the player's lines of
    # sight to the north-west path and the playground.
    keep_out = [(-4, 4, 0, 140), (-70, 70, 27, 33), (-34, -10, 40, 60), (8, 24, 28, 42), (18, 50, 60, 84),
                (-24, -20, 28, 44)]
    placed = 0
    for attempt in range(400):
        if placed >= 46:
            break
        x, z = rng.uniform(-66, 66), rng.uniform(8, 136)
        if any(x0 - 2 < x < x1 + 2 and z0 - 2 < z < z1 + 2 for x0, x1, z0, z1 in keep_out) or in_view(x, z):
            continue
        # The north-west path: a tree may stand beside it, not on it.
        if abs((x + 70) * -40 - (z - 100) * 48) / math.hypot(48, -40) < 3.5 and -72 < x < -20:
            continue
        objects.append(park_tree(rng, "Tree %d" % placed, round(x, 1), round(z, 1)))
        placed += 1
    # Hedges behind the playground, low enough to see over from the roof.
    hedge = mat(color=(0.2, 0.4, 0.16, 1), texture="grass", world_uv=2)
    objects.append(box("Hedge West", (-36, 0.6, 50), (1.2, 1.2, 18), hedge))
    objects.append(box("Hedge North East", (-6, 0.6, 60), (10, 1.2, 1.2), hedge))
    # The cars parked along the street on the park's side.
    parked = [(0.85, 0.85, 0.88, 1), (0.1, 0.25, 0.55, 1), (0.7, 0.12, 0.1, 1), (0.2, 0.2, 0.22, 1),
              (0.9, 0.75, 0.2, 1), (0.4, 0.55, 0.4, 1)]
    for k, x in enumerate((-44, -31, -17, 14, 27, 41)):
        objects.append(car("Parked Car %d" % k, x, 0.9, 90, parked[k]))
    # The block of flats the player is on, and its roof's parapet.
    objects.append(box("Flats", (0, 8, -16), (36, 16, 16), mat(color=(0.84, 0.76, 0.62, 1), texture="window_grid",
                                                                 world_uv=3, top="concrete")))
    objects.append(box("Flats Parapet", (0, 16.5, -8.3), (36, 1, 0.5),
                       mat(color=(0.6, 0.56, 0.5, 1), texture="concrete", world_uv=2)))
    for k, x in enumerate((-60, -34, 34, 60)):
        objects.append(block(rng, "South Block %d" % k, x, -18, 22, 20, rng.choice([12, 14, 18]), FRONTS))
    # The city round the park: blocks beyond the north, west and east railings.
    for k in range(7):
        x = -78 + k * 26
        objects.append(block(rng, "North Block %d" % k, x, 162, 24, 20, rng.choice([18, 24, 30, 36]), FRONTS))
    for k in range(6):
        z = 18 + k * 24
        objects.append(block(rng, "West Block %d" % k, -92, z, 20, 22, rng.choice([14, 18, 22]), FRONTS))
        objects.append(block(rng, "East Block %d" % k, 92, z, 20, 22, rng.choice([14, 18, 22]), FRONTS))
    write("prefabs/city_park.json", ["The city park with its playground of campaign level 19, seen from the roof of the "
                                     "flats across the street on its south side."],
          {"root": node("City Park", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    city_park()
