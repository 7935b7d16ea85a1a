#!/usr/bin/env python3
"""Writes content/prefabs/market_lane.json, the street market of campaign level 3. Deterministic (fixed seed),
standard library only; the output is committed.

Market lane (metres, +Z north): a cobbled pedestrian lane, x = -7 .. 7, runs north from z = 0 to the old market
hall across its far end at z = 140. Stalls with striped awnings line both sides (their counters at x = +-5.5) and
leave the middle of the lane open; shop blocks stand behind them. The player looks up the lane from the roof of
the car park at its south end (roof at y = 14).

  python3 tools/content/make_market.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim, street_tree

SHOPS = [("window_grid", (0.86, 0.8, 0.7, 1)), ("brick", (0.62, 0.36, 0.3, 1)), ("window_grid", (0.7, 0.74, 0.8, 1)),
         ("brick", (0.55, 0.42, 0.36, 1)), ("concrete", (0.8, 0.78, 0.74, 1))]
# Awning stripes: reds, greens, blues and white; never yellow, so the killer's cap is the one yellow in the lane.
AWNINGS = [((0.75, 0.12, 0.12, 1), (0.95, 0.95, 0.92, 1)), ((0.12, 0.5, 0.25, 1), (0.95, 0.95, 0.92, 1)),
           ((0.15, 0.3, 0.65, 1), (0.95, 0.95, 0.92, 1)), ((0.55, 0.1, 0.35, 1), (0.85, 0.85, 0.85, 1))]
PRODUCE = [(0.85, 0.2, 0.12, 1), (0.3, 0.6, 0.2, 1), (0.9, 0.45, 0.1, 1), (0.45, 0.15, 0.4, 1), (0.6, 0.35, 0.2, 1)]


def stall(rng, name, x, z, side):
    """A market stall against the lane's `side` (+1 east, -1 west): a counter of crates, two poles and a striped
    awning sloping down towards the lane."""
    a, b = rng.choice(AWNINGS)
    wood = mat(color=(0.5, 0.36, 0.22, 1), texture="noise")
    children = [
        prim("Counter", "box", (0, 0.45, 0), (1.4, 0.9, 3.2), wood, collider=True, tag="scene"),
        prim("Pole Front", "cylinder", (-side * 0.75, 1.2, 1.5), (0.08, 1.2, 0.08), mat(color=(0.3, 0.3, 0.3, 1))),
        prim("Pole Back", "cylinder", (-side * 0.75, 1.2, -1.5), (0.08, 1.2, 0.08), mat(color=(0.3, 0.3, 0.3, 1))),
    ]
    for k in range(4):
        children.append(prim("Awning %d" % k, "box", (side * 0.2, 2.55, -1.2 + 0.8 * k), (2.2, 0.05, 0.8),
                             mat(color=a if k % 2 == 0 else b), rot=[0, 0, side * 12]))
    for k in range(3):
        c = rng.choice(PRODUCE)
        children.append(prim("Crate %d" % k, "box", (0, 0.98, -1 + k), (1.1, 0.16, 0.8), mat(color=c, texture="noise")))
    return node(name, pos=[x, 0, z], tag="scene", children=children)


def market():
    rng = random.Random(20270326)
    objects = []
    objects.append(box("Ground", (0, -0.5, 70), (360, 1, 360), mat(color=(0.42, 0.42, 0.4, 1), texture="ground_asphalt",
                                                                   world_uv=6), tag="Ground"))
    objects.append(box("Lane", (0, 0.04, 70), (14, 0.08, 140), mat(color=(0.6, 0.55, 0.5, 1), texture="brick",
                                                                   world_uv=2), tag="Ground"))
    for side in (-1, 1):
        for k, z in enumerate(range(10, 128, 6)):
            if rng.random() < 0.15:
                continue
            objects.append(stall(rng, "Stall %s %d" % ("West" if side < 0 else "East", k), side * 5.5,
                                 z + rng.uniform(-0.5, 0.5), side))
        for k, z in enumerate(range(6, 136, 16)):
            objects.append(lamp("Lamp %s %d" % ("West" if side < 0 else "East", k), side * 7.3, z, -side, 5))
    # Blocks of shops and flats behind the stalls, their ground floors opening on the lane.
    for side, name in ((-1, "West"), (1, "East")):
        z = 0.0
        k = 0
        while z < 138:
            d = rng.uniform(12, 20)
            h = rng.choice([10, 13, 16, 19])
            objects.append(block(rng, "%s Block %d" % (name, k), side * 15, z + d / 2, 16, d, h, SHOPS))
            z += d + rng.uniform(0.5, 1.5)
            k += 1
    # The old market hall closing the lane's far end, its clock facing the car park.
    hall = mat(color=(0.82, 0.7, 0.55, 1), texture="brick", world_uv=3)
    objects.append(box("Market Hall", (0, 9, 150), (44, 18, 20), hall))
    objects.append(box("Market Hall Gable", (0, 21, 141), (16, 6, 2), hall))
    objects.append(box("Hall Clock", (0, 21, 139.9), (3, 3, 0.2), mat(shader="unlit", color=(0.95, 0.95, 0.88, 1)),
                       collider=False))
    objects.append(box("Hall Doors", (0, 2.5, 139.9), (6, 5, 0.2), mat(color=(0.3, 0.2, 0.12, 1)), collider=False))
    # Delivery vans on the cross street at the south end, and the trees along it.
    for k, (x, colour) in enumerate(((-10, (0.9, 0.9, 0.92, 1)), (11, (0.2, 0.35, 0.6, 1)))):
        objects.append(car("Delivery Car %d" % k, x, -2, 90, colour))
    for k, x in enumerate((-22, -16, 16, 22)):
        objects.append(street_tree(rng, "Tree %d" % k, x, 2))
    # The car park the player stands on, at the lane's south end.
    concrete = mat(color=(0.66, 0.66, 0.64, 1), texture="concrete", world_uv=3)
    objects.append(box("Car Park", (0, 7, -14), (26, 14, 16), concrete))
    for k in range(3):
        objects.append(box("Car Park Deck %d" % k, (0, 3.5 + 4 * k, -5.9), (26, 0.4, 0.2),
                           mat(color=(0.4, 0.4, 0.42, 1)), collider=False))
    objects.append(box("Car Park Parapet", (0, 14.5, -6.2), (26, 1, 0.4), concrete))
    write("prefabs/market_lane.json", ["The street market of campaign level 3, seen from the car park roof at its south end."],
          {"root": node("Market Lane", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    market()
