#!/usr/bin/env python3
"""Writes content/prefabs/rail_yard.json, the goods yard of campaign level 11. Deterministic (fixed seed), standard
library only; the output is committed.

Goods yard (metres, +Z north, +X east): the player looks north from the roof of the signal box 50 m south of the yard
(roof at y = 14). Five tracks run east-west across the yard; between the third and the fourth stands the goods
platform (z = 30 .. 42, its deck at y = 1) with the brick goods shed on its north half, whose wide door at x = 0
opens onto the platform's front. Freight wagons stand on the sidings either side of the sight line, a footbridge
crosses the yard at x = -46, and warehouses and blocks close it to the north.

  python3 tools/content/make_railyard.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim

FRONTS = [("brick", (0.55, 0.34, 0.26, 1)), ("concrete", (0.62, 0.6, 0.56, 1)), ("window_grid", (0.6, 0.56, 0.5, 1)),
          ("brick", (0.46, 0.3, 0.24, 1))]
TRACKS = (10, 18, 26, 48, 56)  # the centre line of each track
SIDINGS = (-40, -28, -16, -4)  # the sidings between the signal box and the yard
PLATFORM_TOP = 1.0
WAGON_COLOURS = [(0.45, 0.2, 0.12, 1), (0.16, 0.3, 0.5, 1), (0.22, 0.36, 0.22, 1), (0.5, 0.46, 0.4, 1),
                 (0.62, 0.4, 0.12, 1)]


def track(k, z, steel, sleepers):
    """A track along X: its bed of sleepers and two rails, no collider above the ballast (rounds fly over them)."""
    return node("Track %d" % k, pos=[0, 0, z], children=[
        prim("Bed", "box", (0, 0.06, 0), (400, 0.12, 2.6), sleepers),
        prim("Rail North", "box", (0, 0.2, 0.72), (400, 0.16, 0.08), steel),
        prim("Rail South", "box", (0, 0.2, -0.72), (400, 0.16, 0.08), steel)])


def wagon(name, x, z, colour, tank=False):
    """A freight wagon 14 m long on its track: a van body (or a tank) on a dark frame and four wheels."""
    paint = mat(color=colour, texture="concrete", world_uv=2)
    dark = mat(color=(0.1, 0.1, 0.1, 1))
    parts = [prim("Frame", "box", (0, 1.1, 0), (14, 0.4, 2.8), dark)]
    if tank:
        parts.append(prim("Tank", "cylinder", (0, 2.7, 0), (2.8, 6.6, 2.8), paint, rot=[0, 0, 90]))
    else:
        parts.append(prim("Van", "box", (0, 2.8, 0), (14, 3, 2.9), paint))
        parts.append(prim("Roof", "box", (0, 4.35, 0), (14.1, 0.1, 3.0), mat(color=(0.3, 0.3, 0.3, 1))))
    for i, wx in enumerate((-5, -3.6, 3.6, 5)):
        parts.append(prim("Wheels %d" % i, "cylinder", (wx, 0.5, 0), (0.9, 1.5, 0.9), dark, rot=[90, 0, 0]))
    comps = [{"type": "BoxCollider", "size": [14, 4.4, 2.9], "center": [0, 2.2, 0]}]
    return node(name, pos=[x, 0, z], tag="scene", components=comps, children=parts)


def goods_shed(brick, stone):
    """The brick goods shed on the platform's north half, its wide door open onto the platform at x = 0."""
    h = 7.0
    y = PLATFORM_TOP
    parts = [
        prim("Back Wall", "box", (0, y + h / 2, 41.7), (34, h, 0.6), brick, collider=True, tag="scene"),
        prim("West Front", "box", (-10.25, y + h / 2, 36), (13.5, h, 0.6), brick, collider=True, tag="scene"),
        prim("East Front", "box", (10.25, y + h / 2, 36), (13.5, h, 0.6), brick, collider=True, tag="scene"),
        prim("Lintel", "box", (0, y + 5.5, 36), (7, 3, 0.6), brick, collider=True, tag="scene"),
        # The dark inside of the door ends a round that goes past the men in it, as the back wall would.
        prim("Door Dark", "box", (0, y + 2, 38.8), (7, 4, 5.2), mat(color=(0.06, 0.05, 0.05, 1)), collider=True,
             tag="scene"),
        prim("West End", "box", (-16.7, y + h / 2, 38.85), (0.6, h, 6.3), brick, collider=True, tag="scene"),
        prim("East End", "box", (16.7, y + h / 2, 38.85), (0.6, h, 6.3), brick, collider=True, tag="scene"),
        prim("Roof", "box", (0, y + h + 0.2, 38.85), (35, 0.4, 7), stone, collider=True, tag="scene"),
        prim("Canopy", "box", (0, y + 4.6, 34.6), (34, 0.15, 2.6), mat(color=(0.22, 0.26, 0.24, 1))),
        prim("Name Board", "box", (0, y + 6.4, 35.66), (9, 0.9, 0.1), mat(shader="unlit", color=(0.9, 0.86, 0.7, 1))),
    ]
    for i, x in enumerate((-15, -8, 8, 15)):
        parts.append(prim("Canopy Post %d" % i, "cylinder", (x, y + 2.3, 33.6), (0.14, 2.3, 0.14),
                          mat(color=(0.22, 0.26, 0.24, 1)), collider=True, tag="scene"))
    return node("Goods Shed", children=parts)


def footbridge(steel):
    """The footbridge over the yard at x = -46: a deck 7 m up on lattice towers at both ends, with its stairs."""
    parts = [prim("Deck", "box", (0, 7, 33), (3, 0.3, 58), steel, collider=True, tag="Ground")]
    for side, x in (("West", -1.45), ("East", 1.45)):
        parts.append(prim("Parapet " + side, "box", (x, 7.7, 33), (0.1, 1.1, 58), steel))
    for i, z in enumerate((4, 33, 62)):
        parts.append(prim("Tower %d" % i, "box", (0, 3.4, z), (2.6, 6.8, 1.2), steel, collider=True, tag="scene"))
    for i, (z0, z1) in enumerate(((4, -6), (62, 72))):
        parts.append(prim("Stairs %d" % i, "box", (4, 3.5, (z0 + z1) / 2), (2.2, 0.3, 12.2), steel,
                          rot=[35 if z1 < z0 else -35, 0, 0]))
    return node("Footbridge", pos=[-46, 0, 0], children=parts)


def yard():
    rng = random.Random(20270111)
    objects = []
    ballast = mat(color=(0.5, 0.47, 0.43, 1), texture="concrete", world_uv=6)
    sleepers = mat(color=(0.3, 0.24, 0.2, 1), texture="noise", world_uv=1)
    steel = mat(color=(0.55, 0.55, 0.56, 1), specular=0.9)
    concrete = mat(color=(0.66, 0.64, 0.6, 1), texture="concrete", world_uv=3)
    brick = mat(color=(0.52, 0.3, 0.22, 1), texture="brick", world_uv=3)
    stone = mat(color=(0.4, 0.4, 0.42, 1), texture="concrete", world_uv=2)
    girder = mat(color=(0.2, 0.28, 0.26, 1), specular=0.4)
    objects.append(box("Yard", (0, -0.5, 40), (400, 1, 240), ballast, tag="Ground"))
    for k, z in enumerate(TRACKS):
        objects.append(track(k, z, steel, sleepers))
    # The goods platform with its white edge line, and the shed on it.
    objects.append(box("Goods Platform", (0, PLATFORM_TOP / 2, 36), (60, PLATFORM_TOP, 12), concrete, tag="Ground"))
    objects.append(box("Platform Edge", (0, PLATFORM_TOP + 0.01, 30.35), (60, 0.02, 0.3),
                       mat(shader="unlit", color=(0.92, 0.9, 0.8, 1)), collider=False))
    objects.append(goods_shed(brick, stone))
    for k, x in enumerate((-26, 26)):
        objects.append(lamp("Platform Lamp %d" % k, x, 31.5, 1 if x < 0 else -1, 6 + PLATFORM_TOP))
    # Wagons on the sidings, none across the sight line from the signal box to the shed's door.
    spots = [(0, -34), (0, 30), (1, -52), (1, 24), (1, 40), (2, -30), (2, 34), (3, -20), (3, 4), (3, 22), (4, -40),
             (4, 12), (4, 28)]
    for k, (t, x) in enumerate(spots):
        objects.append(wagon("Wagon %d" % k, x, TRACKS[t], rng.choice(WAGON_COLOURS), tank=(k % 4 == 3)))
    # The sidings on the near side, their wagons parked clear of the middle, and the yard road by the signal box.
    for k, z in enumerate(SIDINGS):
        objects.append(track(len(TRACKS) + k, z, steel, sleepers))
    near = [(0, -46), (0, -22), (0, 30), (1, 16), (1, 34), (2, -38), (2, -16), (3, 20), (3, 52)]
    for k, (t, x) in enumerate(near):
        objects.append(wagon("Siding Wagon %d" % k, x, SIDINGS[t], rng.choice(WAGON_COLOURS), tank=(k % 3 == 1)))
    objects.append(box("Yard Road", (0, 0.02, -50), (240, 0.04, 7), mat(color=(0.3, 0.3, 0.32, 1),
                                                                      texture="ground_asphalt", world_uv=6)))
    for k, (x, colour) in enumerate(((-34, (0.7, 0.1, 0.1, 1)), (-18, (0.85, 0.85, 0.85, 1)),
                                     (16, (0.15, 0.25, 0.45, 1)), (38, (0.2, 0.2, 0.2, 1)))):
        objects.append(car("Parked Car %d" % k, x, -51.5, 90, colour))
    objects.append(footbridge(girder))
    # Catenary masts along the yard's south edge and the signal box the player stands on.
    for k, x in enumerate(range(-120, 121, 30)):
        if abs(x) > 6:
            objects.append(box("Mast %d" % k, (x, 4, 3), (0.3, 8, 0.3), girder))
    objects.append(box("Signal Box", (0, 7, -60), (8, 14, 6), mat(color=(0.5, 0.32, 0.24, 1), texture="brick",
                                                                world_uv=3, top="concrete")))
    objects.append(box("Signal Box Ledge", (0, 14.45, -57.2), (8, 0.9, 0.4), stone))
    objects.append(box("Signal Box Windows", (0, 11.5, -56.97), (7, 2.2, 0.05), mat(color=(0.2, 0.26, 0.3, 1),
                                                                                     specular=1.0), collider=False))
    # Warehouses behind the far tracks and the blocks of the town around the yard.
    x = -150.0
    k = 0
    while x < 150:
        w = rng.uniform(18, 30)
        objects.append(block(rng, "Warehouse %d" % k, x + w / 2, 72, w, 14, rng.choice([9, 11, 13]), FRONTS))
        x += w + rng.uniform(1, 4)
        k += 1
    for k, x in enumerate(range(-140, 141, 28)):
        objects.append(block(rng, "North Block %d" % k, x, 100, 24, 18, rng.choice([18, 24, 30, 36]), FRONTS))
    for k, x in enumerate((-70, -44, -22, 22, 44, 70)):
        objects.append(block(rng, "South Block %d" % k, x, -76, 18, 14, rng.choice([10, 14, 18]), FRONTS))
    write("prefabs/rail_yard.json", ["The goods yard of campaign level 11 at dusk, seen from the roof of the signal "
                                     "box at its south edge."],
          {"root": node("Rail Yard", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    yard()
