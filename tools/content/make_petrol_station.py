#!/usr/bin/env python3
"""Writes content/prefabs/petrol_station.json, the petrol station of campaign level 8. Deterministic (fixed seed),
standard library only; the output is committed.

Petrol station at the edge of town (metres, +Z north): a main road runs east-west between z = 12 and z = 24. North
of it lies the station's forecourt, x = -24 .. 24, z = 24 .. 64: four pump islands under a flat canopy (its roof at
y = 5.6, over x = -13 .. 13, z = 38 .. 52), the shop across the back at z = 58 .. 68 and the price sign at the
forecourt's south-east corner. South of the road stands the block of flats the player is on (roof at y = 14, its
parapet along z = -6). Warehouses and a row of low houses close the view to the north.

  python3 tools/content/make_petrol_station.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import CAR_ROOF, block, box, car, lamp, mat, park_tree, prim

SHEDS = [("concrete", (0.66, 0.64, 0.6, 1)), ("window_grid", (0.55, 0.6, 0.66, 1)), ("brick", (0.5, 0.34, 0.28, 1))]
HOUSES = [("brick", (0.62, 0.4, 0.32, 1)), ("concrete", (0.82, 0.78, 0.7, 1)), ("brick", (0.48, 0.36, 0.3, 1))]
# The station's own colours: green and white, with no orange anywhere, so the gunmen's caps are the one orange on
# the forecourt.
GREEN = (0.1, 0.45, 0.3, 1)
WHITE = (0.92, 0.93, 0.9, 1)


def pump(name, x, z):
    """A pump island: a kerb, two pumps with their screens and a bin."""
    children = [
        prim("Kerb", "box", (0, 0.1, 0), (1.4, 0.2, 6), mat(color=(0.7, 0.7, 0.68, 1), texture="concrete"),
             collider=True, tag="scene"),
    ]
    for k, dz in enumerate((-1.6, 1.6)):
        children.append(prim("Pump %d" % k, "box", (0, 1.0, dz), (0.7, 1.6, 0.9), mat(color=WHITE), collider=True,
                             tag="scene"))
        children.append(prim("Pump %d Band" % k, "box", (0, 1.55, dz), (0.72, 0.22, 0.92), mat(color=GREEN)))
        children.append(prim("Pump %d Screen" % k, "box", (0, 1.25, dz - 0.46), (0.4, 0.25, 0.02),
                             mat(shader="unlit", color=(0.6, 0.85, 0.75, 1))))
    children.append(prim("Bin", "cylinder", (0, 0.55, 2.7), (0.4, 0.35, 0.4), mat(color=(0.2, 0.22, 0.2, 1))))
    return node(name, pos=[x, 0, z], tag="scene", children=children)


def canopy():
    """The flat canopy over the pumps on six posts, its white fascia with a green band and lights underneath."""
    parts = [
        prim("Roof", "box", (0, 5.9, 45), (26, 0.6, 14), mat(color=WHITE), collider=True, tag="scene"),
        prim("Fascia Band", "box", (0, 5.9, 37.98), (26.05, 0.3, 0.05), mat(color=GREEN)),
        prim("Fascia Band Back", "box", (0, 5.9, 52.02), (26.05, 0.3, 0.05), mat(color=GREEN)),
    ]
    for k, (x, z) in enumerate([(x, z) for x in (-11, 0, 11) for z in (40, 50)]):
        parts.append(prim("Post %d" % k, "box", (x, 2.8, z), (0.4, 5.6, 0.4), mat(color=WHITE), collider=True,
                          tag="scene"))
    glow = mat(shader="unlit", color=(1, 0.97, 0.88, 1))
    for k, (x, z) in enumerate([(x, z) for x in (-8, -3, 3, 8) for z in (41, 45, 49)]):
        parts.append(prim("Light %d" % k, "box", (x, 5.58, z), (1.6, 0.04, 0.6), glow))
    return node("Canopy", tag="scene", children=parts)


def shop():
    wall = mat(color=(0.86, 0.86, 0.82, 1), texture="concrete", world_uv=3)
    parts = [
        prim("Walls", "box", (0, 2.2, 63), (22, 4.4, 10), wall, collider=True, tag="scene"),
        prim("Front Band", "box", (0, 3.9, 57.97), (22.05, 0.7, 0.05), mat(color=GREEN)),
        prim("Window", "box", (-4, 1.6, 57.96), (10, 2.2, 0.04), mat(color=(0.55, 0.7, 0.72, 1), specular=1.0)),
        prim("Window Glow", "box", (-4, 1.6, 57.98), (9.6, 1.9, 0.02), mat(shader="unlit", color=(0.95, 0.92, 0.78, 1))),
        prim("Door", "box", (5, 1.2, 57.96), (2.2, 2.4, 0.04), mat(color=(0.4, 0.5, 0.55, 1), specular=1.0)),
    ]
    return node("Shop", tag="scene", children=parts)


def price_sign():
    return node("Price Sign", pos=[20, 0, 27], tag="scene", children=[
        prim("Pole", "box", (0, 3.5, 0), (0.5, 7, 0.5), mat(color=(0.3, 0.32, 0.34, 1)), collider=True, tag="scene"),
        prim("Board", "box", (0, 7.4, 0), (3, 3.2, 0.4), mat(color=WHITE), collider=True, tag="scene"),
        prim("Board Band", "box", (0, 8.5, -0.21), (3.02, 0.8, 0.02), mat(color=GREEN)),
        prim("Prices", "box", (0, 6.9, -0.21), (2.4, 1.6, 0.02), mat(shader="unlit", color=(0.1, 0.95, 0.5, 1))),
    ])


def station():
    rng = random.Random(20270308)
    objects = []
    objects.append(box("Ground", (0, -0.5, 60), (360, 1, 360),
                       mat(color=(0.34, 0.4, 0.3, 1), texture="grass", world_uv=8), tag="Ground"))
    objects.append(box("Road", (0, 0.03, 18), (360, 0.06, 12),
                       mat(color=(0.3, 0.3, 0.31, 1), texture="ground_asphalt", world_uv=6), tag="Ground"))
    for k, x in enumerate(range(-170, 171, 10)):
        objects.append(box("Road Line %d" % k, (x, 0.065, 18), (4, 0.01, 0.18), mat(color=WHITE), collider=False))
    objects.append(box("Pavement South", (0, 0.08, 9), (360, 0.16, 6),
                       mat(color=(0.6, 0.6, 0.58, 1), texture="concrete", world_uv=3), tag="Ground"))
    objects.append(box("Forecourt", (0, 0.05, 44), (48, 0.1, 40),
                       mat(color=(0.58, 0.58, 0.56, 1), texture="concrete", world_uv=4), tag="Ground"))
    objects.append(canopy())
    for k, (x, z) in enumerate([(-8, 45), (-3, 45), (3, 45), (8, 45)]):
        objects.append(pump("Pump Island %d" % k, x, z))
    objects.append(shop())
    objects.append(price_sign())
    # An air-and-water post and a stack of gas bottles beside the shop.
    objects.append(box("Gas Cage", (-15, 1, 61), (3, 2, 1.6), mat(color=(0.75, 0.78, 0.8, 1), texture="window_grid")))
    objects.append(box("Air Post", (15, 0.7, 56), (0.5, 1.4, 0.5), mat(color=GREEN)))
    # Cars of customers at the pumps and by the shop.
    for k, (x, z, yaw, colour) in enumerate([(-5.5, 44, 0, (0.75, 0.76, 0.8, 1)), (16.5, 44.5, 170, (0.2, 0.3, 0.55, 1)),
                                             (-18, 52, 90, (0.15, 0.15, 0.16, 1))]):
        objects.append(car("Customer Car %d" % k, x, z, yaw, colour))
    # The police car the gunmen have stopped on the road, nose to the east, its light bar on the roof.
    police = car("Police Car", -1.5, 21.6, 90, WHITE)
    police["children"] += [
        prim("Door Band", "box", (0, 0.75, 0), (1.92, 0.22, 3.2), mat(color=(0.1, 0.2, 0.55, 1))),
        prim("Light Bar Blue", "box", (-0.4, CAR_ROOF + 0.06, -0.24), (0.7, 0.14, 0.3), mat(shader="unlit", color=(0.2, 0.4, 1, 1))),
        prim("Light Bar Red", "box", (0.4, CAR_ROOF + 0.06, -0.24), (0.7, 0.14, 0.3), mat(shader="unlit", color=(1, 0.15, 0.15, 1))),
    ]
    objects.append(police)
    # Lamps along the road, a hedge along the forecourt's west side and trees at its corners.
    for k, x in enumerate(range(-60, 61, 24)):
        objects.append(lamp("Road Lamp %d" % k, x, 6.8, 1, 7))
    objects.append(box("Hedge", (-26, 0.6, 44), (1.4, 1.2, 40), mat(color=(0.2, 0.36, 0.18, 1), texture="grass",
                                                                    world_uv=2)))
    for k, (x, z) in enumerate([(-30, 28), (-30, 62), (30, 64), (34, 30)]):
        objects.append(park_tree(rng, "Tree %d" % k, x, z))
    # Warehouses behind the station and a row of low houses to either side.
    for k, x in enumerate(range(-60, 61, 30)):
        objects.append(block(rng, "Warehouse %d" % k, x + rng.uniform(-3, 3), 92, 26, 22, rng.choice([8, 10, 12]),
                             SHEDS, shops=False))
    for side, name in ((-1, "West"), (1, "East")):
        for k in range(4):
            x = side * (42 + 14 * k)
            objects.append(block(rng, "%s House %d" % (name, k), x, 44 + rng.uniform(-4, 4), 10, 12,
                                 rng.choice([6, 7, 9]), HOUSES, shops=False))
    # The player's block of flats south of the road, and its neighbours.
    flats = mat(color=(0.7, 0.66, 0.6, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Flats", (0, 7, -14), (30, 14, 16), flats))
    objects.append(box("Flats Parapet", (0, 14.5, -6.2), (30, 1, 0.4),
                       mat(color=(0.6, 0.6, 0.58, 1), texture="concrete", world_uv=3)))
    for k, x in enumerate((-34, 34)):
        objects.append(block(rng, "Flats Neighbour %d" % k, x, -14, 28, 16, rng.choice([12, 16]), HOUSES, shops=False))
    write("prefabs/petrol_station.json",
          ["The petrol station of campaign level 8 at the edge of town, seen from the roof of the flats across the road."],
          {"root": node("Petrol Station", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    station()
