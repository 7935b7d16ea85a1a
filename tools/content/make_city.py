#!/usr/bin/env python3
"""Writes content/prefabs/city_street.json: a city street built from primitives, seen from a rooftop at its south
end. Deterministic (fixed seed), standard library only; the output is committed, so the build never runs this.

Layout (metres, +Z north along the street, +X east): the road runs from z = -30 to z = 230 between x = -7 and 7,
sidewalks 4 m wide on both sides, building blocks behind them, a cross street at z = 100. The player's building
stands at the south end (its roof at y = 18); the street is the level's stage.

  python3 tools/content/make_city.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import bench, box, car, dress_block, lamp, mat, prim, street_tree

rng = random.Random(20261223)


FACADES = [
    ("window_grid", (0.82, 0.80, 0.76, 1)), ("window_grid", (0.70, 0.74, 0.80, 1)),
    ("brick", (0.78, 0.52, 0.42, 1)), ("brick", (0.66, 0.44, 0.36, 1)),
    ("window_grid", (0.92, 0.88, 0.78, 1)), ("concrete", (0.74, 0.74, 0.72, 1)),
]


def building(name, x, z, w, d, h):
    tex, col = rng.choice(FACADES)
    tint = rng.uniform(0.9, 1.05)
    col = tuple(min(1, c * tint) for c in col[:3]) + (1,)
    b = box(name, (x, h / 2, z), (w, h, d), mat(color=col, texture=tex, world_uv=4 if tex != "brick" else 3,
                                                top="concrete"))
    children = []
    # A roof rim, rooftop boxes and a water tank on some.
    children.append(prim("Rim", "box", (0, 0.5 + 0.3 / h, 0), (1.02, 0.6 / h, 1.02),
                         mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    if rng.random() < 0.5:
        children.append(prim("Vent", "box", (rng.uniform(-0.3, 0.3), 0.5 + 1.0 / h, rng.uniform(-0.3, 0.3)),
                             (2.5 / w, 2.0 / h, 2.5 / d), mat(color=(0.6, 0.62, 0.64, 1), specular=0.4)))
    if rng.random() < 0.3:
        children.append(prim("Tank", "cylinder", (rng.uniform(-0.2, 0.2), 0.5 + 2.5 / h, rng.uniform(-0.2, 0.2)),
                             (3.0 / w, 1.5 / h, 3.0 / d), mat(color=(0.45, 0.36, 0.3, 1), texture="noise")))
    # Shop front with an awning at street level.
    children.append(prim("Shopfront", "box", (0, -0.5 + 1.6 / h, 0), (1.005, 3.2 / h, 1.005),
                         mat(color=(0.25, 0.3, 0.35, 1), specular=0.8)))
    awning = rng.choice([(0.7, 0.15, 0.12, 1), (0.12, 0.35, 0.6, 1), (0.15, 0.5, 0.25, 1), (0.85, 0.6, 0.1, 1)])
    # The street's own shop fronts, awnings (over the door), vents and tanks stand in for the kit's; the door opens
    # on the street.
    b["children"] = children + dress_block(name, x, z, w, d, h, shops=False, front="-x" if x > 0 else "+x",
                                           plinth=False, roof=False, canopy=False)
    return b, awning


# Parked cars take their colours from this list, in the order the street's draws pick them.
CAR_COLOURS = [(0.75, 0.1, 0.1, 1), (0.1, 0.2, 0.55, 1), (0.85, 0.85, 0.88, 1), (0.12, 0.12, 0.13, 1),
               (0.9, 0.7, 0.1, 1), (0.3, 0.45, 0.35, 1)]


def street_lamp(name, x, z, facing):
    return lamp(name, x, z, facing, glow=(1, 0.95, 0.8, 1), arm_specular=None)


def main():
    parse_args(__doc__)
    objects = []
    asphalt = mat(color=(0.42, 0.42, 0.44, 1), texture="ground_asphalt", world_uv=6)
    pavement = mat(color=(0.72, 0.7, 0.66, 1), texture="concrete", world_uv=3)
    # Ground: one big slab for the bullets (tag "Ground") and the road and sidewalks on top of it.
    objects.append(box("Ground", (0, -0.5, 100), (400, 1, 400),
                       mat(color=(0.36, 0.42, 0.3, 1), texture="grass", world_uv=5), tag="Ground"))
    objects.append(box("Road", (0, 0.01, 100), (14, 0.02, 260), asphalt, collider=False))
    objects.append(box("Cross Road", (0, 0.012, 100), (220, 0.02, 12), asphalt, collider=False))
    for side in (-1, 1):
        objects.append(box("Sidewalk %s" % ("West" if side < 0 else "East"), (side * 9, 0.08, 100), (4, 0.16, 260),
                           pavement, tag="Ground"))
    # Lane markings and crosswalks.
    for i, z in enumerate(range(-25, 230, 12)):
        if 90 < z < 110:
            continue
        marking = mat(shader="unlit", color=(0.95, 0.95, 0.9, 1))
        objects.append(box("Lane %d" % i, (0, 0.025, z), (0.2, 0.01, 5), marking, collider=False))
    for j, z in enumerate((92.5, 107.5)):
        for k in range(-3, 4):
            objects.append(box("Crosswalk %d %d" % (j, k + 3), (k * 1.8, 0.026, z), (0.9, 0.01, 3),
                               mat(shader="unlit", color=(0.96, 0.96, 0.94, 1)), collider=False))
    # Buildings along both sides, with gaps at the cross street.
    count = 0
    awnings = []
    for side in (-1, 1):
        edge = -30.0  # south edge of the next building
        crossed = False
        while edge < 225:
            w = rng.uniform(12, 20)
            d = rng.uniform(14, 22)
            if not crossed and edge + d > 88:
                # Leave the cross street open.
                edge = 112.0
                crossed = True
            z = edge + d / 2
            h = rng.choice([12, 15, 18, 22, 26, 30, 36, 42])
            x = side * (11 + w / 2)
            b, awning = building("Building %d" % count, x, z, w, d, h)
            objects.append(b)
            awnings.append(box("Awning %d" % count, (side * 11.6, 3.4, z), (1.4, 0.12, d * 0.7),
                               mat(color=awning), collider=False))
            count += 1
            edge = z + d / 2 + rng.uniform(0.5, 3)
    objects.extend(awnings)
    # Distant skyline beyond the blocks.
    for i in range(24):
        rng.uniform(0, 360)  # an unused draw, kept so the skyline stays where it stands
        x = rng.choice([-1, 1]) * rng.uniform(45, 140)
        z = rng.uniform(-40, 320)
        h = rng.uniform(30, 90)
        tex, col = rng.choice(FACADES)
        objects.append(box("Tower %d" % i, (x, h / 2, z), (rng.uniform(14, 24), h, rng.uniform(14, 24)),
                           mat(color=col, texture=tex, world_uv=5, top="concrete"), tag="scene"))
    # Street furniture.
    for i, z in enumerate(range(0, 225, 25)):
        objects.append(street_lamp("Lamp %d" % (2 * i), -7.6, z + 5, 1))
        objects.append(street_lamp("Lamp %d" % (2 * i + 1), 7.6, z + 17, -1))
    for i, z in enumerate(range(8, 220, 30)):
        objects.append(street_tree(rng, "Tree %d" % (2 * i), -10.5, z))
        objects.append(street_tree(rng, "Tree %d" % (2 * i + 1), 10.5, z + 14))
    # Benches on the sidewalks, each half-way between two trees of its side, their backs to the shops.
    for i, (west, east) in enumerate([(23, 37), (53, 67), (143, 127), (173, 187)]):
        objects.append(bench("Bench %d" % (2 * i), -10.3, west, 90))
        objects.append(bench("Bench %d" % (2 * i + 1), 10.3, east, -90))
    for i, z in enumerate([20, 34, 61, 128, 150, 176, 199]):
        side = -1 if i % 2 == 0 else 1
        objects.append(car("Parked Car %d" % i, side * 5.6, z, 0 if side < 0 else 180, rng.choice(CAR_COLOURS)))
    # The player's building: the rooftop at the south end, looking north up the street.
    objects.append(box("Sniper Building", (0, 9, -42), (26, 18, 18),
                       mat(color=(0.7, 0.66, 0.6, 1), texture="brick", world_uv=3, top="concrete"), tag="scene"))
    objects.append(box("Sniper Roof Ledge", (0, 18.5, -33.6), (26, 1, 0.8),
                       mat(color=(0.55, 0.55, 0.55, 1), texture="concrete", world_uv=2), tag="scene"))
    write("prefabs/city_street.json", ["The city street of the level scenes, seen from the rooftop at its south end."],
          {"root": node("City Street", children=objects)})


if __name__ == "__main__":
    main()
