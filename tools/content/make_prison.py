#!/usr/bin/env python3
"""Writes content/prefabs/prison_road.json, the road outside the city prison of campaign level 12. Deterministic
(fixed seed), standard library only; the output is committed.

Prison road (metres, +Z north): the road runs east and west along the prison's outer wall, its asphalt at
z = 44 .. 56 between a sidewalk on each side (z = 40 .. 44 and 56 .. 60). The wall, 7 m high under its wire,
stands at z = 62 with the prison's gate open in the middle (x = -6 .. 6), guard towers along it and the cell blocks
behind. South of the road lies the visitors' car park, and south of that the block of flats the player looks out
from (roof at y = 20, its parapet at z = -46), beyond a strip of green: the street is 87 to 105 m away. The open street in front of the gate, x = -38 .. 38 along the road
and both sidewalks, is kept free of cars and posts: the scene's runners have it to themselves and its people.

  python3 tools/content/make_prison.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, park_tree, prim, street_tree

CONCRETE = (0.66, 0.66, 0.64, 1)
WALL = (0.6, 0.6, 0.58, 1)
CELL_BLOCK = (0.55, 0.55, 0.56, 1)
# The flats and shops across the road from the prison: brick, plaster and dull greens, never orange.
HOUSES = [("brick", (0.58, 0.36, 0.3, 1)), ("window_grid", (0.78, 0.76, 0.7, 1)), ("window_grid", (0.6, 0.66, 0.6, 1)),
          ("brick", (0.5, 0.4, 0.36, 1)), ("concrete", (0.74, 0.72, 0.7, 1))]
CARS = [(0.85, 0.85, 0.87, 1), (0.15, 0.2, 0.35, 1), (0.25, 0.25, 0.27, 1), (0.45, 0.08, 0.08, 1), (0.3, 0.4, 0.3, 1)]


def wire_coil(name, x0, x1, z, y):
    """Razor wire along the top of a wall: a row of thin grey rings, no collider (bullets pass it)."""
    steel = mat(color=(0.5, 0.52, 0.55, 1), specular=0.8)
    rings = []
    x = x0
    k = 0
    while x <= x1:
        rings.append(prim("Ring %d" % k, "cylinder", (x - x0, 0, 0), (0.7, 0.04, 0.7), steel, rot=[0, 0, 90]))
        x += 0.9
        k += 1
    return node(name, pos=[x0, y, z], children=rings)


def guard_tower(name, x, z):
    """A guard tower on the wall's line: a concrete shaft, a glazed cabin under a flat roof and a searchlight."""
    concrete = mat(color=WALL, texture="concrete", world_uv=2)
    return node(name, pos=[x, 0, z], tag="scene", children=[
        prim("Shaft", "box", (0, 5.5, 0), (2.4, 11, 2.4), concrete, collider=True, tag="scene"),
        prim("Cabin", "box", (0, 12.4, 0), (3.6, 2.4, 3.6), mat(color=(0.15, 0.2, 0.25, 1), specular=1.0),
             collider=True, tag="scene"),
        prim("Roof", "box", (0, 13.8, 0), (4.2, 0.4, 4.2), concrete, collider=True, tag="scene"),
        prim("Searchlight", "sphere", (0, 14.4, -1.6), (0.6, 0.5, 0.6), mat(shader="unlit", color=(1, 0.96, 0.8, 1))),
    ])


def prison():
    rng = random.Random(20270312)
    objects = []
    objects.append(box("Ground", (0, -0.5, 60), (360, 1, 360), mat(color=(0.4, 0.41, 0.38, 1), texture="ground_asphalt",
                                                                   world_uv=6), tag="Ground"))
    asphalt = mat(color=(0.3, 0.3, 0.31, 1), texture="ground_asphalt", world_uv=4)
    paving = mat(color=(0.64, 0.63, 0.6, 1), texture="concrete", world_uv=2)
    objects.append(box("Prison Road", (0, 0.04, 50), (300, 0.08, 12), asphalt, tag="Ground"))
    objects.append(box("South Sidewalk", (0, 0.04, 42), (300, 0.08, 4), paving, tag="Ground"))
    objects.append(box("North Sidewalk", (0, 0.04, 58), (300, 0.08, 4), paving, tag="Ground"))
    paint = mat(shader="unlit", color=(0.9, 0.9, 0.86, 1))
    for k, x in enumerate(range(-140, 141, 8)):
        objects.append(box("Road Line %d" % k, (x, 0.085, 50), (3, 0.01, 0.15), paint, collider=False))
    # The visitors' car park between the road and the flats, its cars in two rows on either side of the drive.
    objects.append(box("Car Park", (0, 0.03, 17), (90, 0.06, 42), mat(color=(0.36, 0.36, 0.37, 1),
                                                                       texture="ground_asphalt", world_uv=4),
                       tag="Ground"))
    for side in (-1, 1):
        for row, z in enumerate((2, 14, 28)):
            for k in range(4):
                if rng.random() < 0.25:
                    continue
                x = side * (12 + 3.2 * k)
                objects.append(car("Parked Car %s %d %d" % ("West" if side < 0 else "East", row, k), x, z,
                                   rng.choice((0, 180)), rng.choice(CARS)))
    # A patrol car and a prison van parked either side of the gate, beyond the open street.
    objects.append(car("Patrol Car", 46, 53, 270, (0.92, 0.92, 0.94, 1)))
    objects.append(box("Patrol Car Stripe", (46, 0.95, 53), (4.45, 0.2, 1.95), mat(color=(0.1, 0.2, 0.6, 1)),
                       collider=False))
    van = mat(color=(0.2, 0.24, 0.3, 1), specular=0.6)
    objects.append(node("Prison Van", pos=[-48, 0, 53], rot=[0, 90, 0], tag="scene",
                        components=[{"type": "BoxCollider", "size": [2.2, 2.8, 6], "center": [0, 1.4, 0]}],
                        children=[prim("Body", "box", (0, 1.5, 0), (2.2, 2.4, 6), van),
                                  prim("Cab Glass", "box", (0, 1.9, 3.01), (1.9, 0.8, 0.02),
                                       mat(color=(0.12, 0.15, 0.2, 1), specular=1.0))]))
    # Lamps on the south sidewalk's outer edge, and trees beyond the open street.
    for k, x in enumerate(range(-100, 101, 25)):
        objects.append(lamp("Lamp %d" % k, x, 40.3, 1, 7))
    for k, x in enumerate((-70, -58, 58, 70)):
        objects.append(street_tree(rng, "Tree %d" % k, x, 38))
    # The prison's outer wall with its wire and towers, open at the gate.
    wall = mat(color=WALL, texture="concrete", world_uv=3)
    for name, x0, x1 in (("Prison Wall West", -110, -6), ("Prison Wall East", 6, 110)):
        objects.append(box(name, ((x0 + x1) / 2, 3.5, 62.4), (x1 - x0, 7, 0.8), wall))
        objects.append(wire_coil(name + " Wire", x0 + 0.5, x1 - 0.5, 62.4, 7.4))
    objects.append(box("Gate Pier West", (-6.8, 4.5, 62.4), (1.6, 9, 1.6), wall))
    objects.append(box("Gate Pier East", (6.8, 4.5, 62.4), (1.6, 9, 1.6), wall))
    objects.append(box("Gate Lintel", (0, 8.4, 62.4), (15.2, 1.2, 1.6), wall))
    steel = mat(color=(0.22, 0.26, 0.3, 1), specular=0.7)
    # The gate's two leaves stand open into the road: the way they got out.
    objects.append(box("Gate Leaf West", (-4.6, 3, 59.9), (5.6, 6, 0.2), steel, rot=[0, -60, 0]))
    objects.append(box("Gate Leaf East", (4.6, 3, 59.9), (5.6, 6, 0.2), steel, rot=[0, 60, 0]))
    objects.append(box("Gate Sign", (0, 8.4, 61.5), (9, 0.8, 0.1), mat(shader="unlit", color=(0.1, 0.25, 0.55, 1)),
                       collider=False))
    for k, x in enumerate((-90, -50, 50, 90)):
        objects.append(guard_tower("Guard Tower %d" % k, x, 63.2))
    # Inside: the yard seen through the gate, and the cell blocks rising over the wall.
    objects.append(box("Prison Yard", (0, 0.03, 80), (200, 0.06, 34), mat(color=(0.5, 0.5, 0.48, 1),
                                                                        texture="concrete", world_uv=4),
                       tag="Ground"))
    cells = mat(color=CELL_BLOCK, texture="window_grid", world_uv=3, top="concrete")
    for k, (x, w, h) in enumerate(((-60, 44, 16), (0, 50, 20), (60, 44, 16))):
        objects.append(box("Cell Block %d" % k, (x, h / 2, 100), (w, h, 18), cells))
    objects.append(box("Chimney", (28, 14, 112), (3, 28, 3), mat(color=(0.5, 0.38, 0.32, 1), texture="brick",
                                                                world_uv=2)))
    # The houses along the south side beyond the car park, and the flats the player is on.
    for side, name in ((-1, "West"), (1, "East")):
        x = 50.0
        k = 0
        while x < 150:
            w = rng.uniform(14, 22)
            h = rng.choice([9, 12, 15, 18])
            objects.append(block(rng, "%s House %d" % (name, k), side * (x + w / 2), 20, w, 28, h, HOUSES, shops=False))
            x += w + rng.uniform(1, 3)
            k += 1
    # The green between the car park and the flats, its trees low in the view from the roof.
    objects.append(box("Green", (0, 0.03, -24), (120, 0.06, 40), mat(color=(0.36, 0.46, 0.26, 1), texture="grass",
                                                                     world_uv=4), tag="Ground"))
    objects.append(box("Green Path", (0, 0.07, -24), (3, 0.04, 40), paving, collider=False))
    for k in range(10):
        x = rng.choice((-1, 1)) * rng.uniform(5, 50)
        objects.append(park_tree(rng, "Green Tree %d" % k, x, rng.uniform(-40, -12)))
    flats = mat(color=(0.7, 0.66, 0.6, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Flats", (0, 10, -53), (34, 20, 14), flats))
    objects.append(box("Flats Parapet", (0, 20.5, -46.3), (34, 1, 0.4), mat(color=CONCRETE, texture="concrete",
                                                                           world_uv=2)))
    objects.append(box("Roof Plant", (9, 21.2, -55), (4, 2.4, 3), mat(color=(0.5, 0.5, 0.52, 1), texture="concrete")))
    write("prefabs/prison_road.json",
          ["The road outside the city prison of campaign level 12, seen from the roof of the flats across from its gate."],
          {"root": node("Prison Road", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    prison()
