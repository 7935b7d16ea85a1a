#!/usr/bin/env python3
"""Writes content/prefabs/mall_plaza.json, the shopping-centre plaza of campaign level 20. Deterministic (fixed
seed), standard library only; the output is committed.

Mall plaza (metres, +Z north): a paved plaza, x = -46 .. 46, runs north from the kerb of the high street (z = 14) to
the glass front of the shopping centre at z = 80. The centre's entrance, a two-storey glass atrium under a canopy,
is in the middle (x = -8 .. 8); shop units with their signs line the ground floor on either side, and on the east
wing an escalator rises from the plaza to the upper terrace. In the plaza: a fountain, planters with trees, benches
with a litter bin beside each, and lamps. The player looks over the street and the plaza from the roof of the
office block behind the row of shops south of the street (roof at y = 24).

  python3 tools/content/make_mall_plaza.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, park_tree, prim

FRONT_Z = 80.0  # the shopping centre's glass front
GLASS = (0.34, 0.47, 0.56, 1)
FRAME = (0.78, 0.79, 0.8, 1)
# The shop signs: bright boards over the units, none of them a dark grey, so the man in the grey hood stands out
# against the front in the scope.
SIGNS = [(0.85, 0.12, 0.16, 1), (0.1, 0.45, 0.8, 1), (0.95, 0.7, 0.1, 1), (0.15, 0.6, 0.3, 1),
         (0.6, 0.2, 0.6, 1), (0.95, 0.45, 0.12, 1), (0.2, 0.7, 0.75, 1)]
DISPLAYS = [(0.9, 0.86, 0.78, 1), (0.95, 0.92, 0.86, 1), (0.86, 0.9, 0.95, 1)]
BLOCKS = [("window_grid", (0.8, 0.78, 0.74, 1)), ("concrete", (0.72, 0.72, 0.7, 1)), ("brick", (0.6, 0.42, 0.36, 1)),
          ("window_grid", (0.66, 0.72, 0.78, 1))]


def shop_unit(name, x, width, rng):
    """A shop on the centre's ground floor, `width` wide at `x`: a lit display window between two piers, its sign
    board above it and a striped blind."""
    sign = rng.choice(SIGNS)
    display = rng.choice(DISPLAYS)
    z = FRONT_Z - 0.15
    children = [
        prim("Window", "box", (0, 2.1, 0), (width - 0.8, 3.4, 0.1), mat(color=GLASS, specular=1.0)),
        prim("Display", "box", (0, 1.2, 0.5), (width - 1.4, 1.4, 0.6), mat(shader="unlit", color=display)),
        prim("Sign", "box", (0, 4.4, -0.15), (width - 1.2, 0.9, 0.25), mat(shader="unlit", color=sign)),
        prim("Sign Stripe", "box", (0, 4.4, -0.3), (width - 3, 0.18, 0.05), mat(shader="unlit", color=(1, 1, 1, 1))),
        prim("Pier West", "box", (-width / 2 + 0.2, 2.5, -0.1), (0.4, 5, 0.4), mat(color=FRAME, specular=0.4)),
        prim("Pier East", "box", (width / 2 - 0.2, 2.5, -0.1), (0.4, 5, 0.4), mat(color=FRAME, specular=0.4)),
    ]
    return node(name, pos=[x, 0, z], children=children)


def shopping_centre(rng):
    """The centre: a long hall whose front is glass, shop units on the ground floor, a terrace along the upper floor,
    and the entrance atrium in the middle."""
    out = []
    wall = mat(color=(0.86, 0.85, 0.82, 1), texture="concrete", world_uv=4, top="concrete")
    out.append(box("Shopping Centre", (0, 8, FRONT_Z + 20), (100, 16, 40), wall))
    # The upper floor: a band of glass over the shops, framed, with a rim on the roof.
    out.append(box("Upper Glass", (0, 10.5, FRONT_Z - 0.05), (100, 6.6, 0.1),
                   mat(color=GLASS, texture="window_grid", world_uv=3, specular=1.0), collider=False))
    out.append(box("Floor Band", (0, 5.4, FRONT_Z - 0.3), (100, 0.8, 0.6), mat(color=FRAME, specular=0.4),
                   collider=False))
    out.append(box("Roof Rim", (0, 16.3, FRONT_Z - 0.3), (100, 0.6, 0.6), mat(color=FRAME, specular=0.4),
                   collider=False))
    for k, x in enumerate(range(-48, 49, 6)):
        out.append(box("Mullion %d" % k, (x, 10.5, FRONT_Z - 0.15), (0.2, 6.6, 0.2), mat(color=FRAME, specular=0.5),
                       collider=False))
    # Shop units west and east of the entrance.
    x = -50.0
    k = 0
    while x < -9:
        w = rng.choice([7, 8, 9])
        w = min(w, -9 - x)
        if w >= 5:
            out.append(shop_unit("Shop West %d" % k, x + w / 2, w, rng))
        x += w
        k += 1
    x = 9.0
    k = 0
    while x < 50:
        w = rng.choice([7, 8, 9])
        w = min(w, 50 - x)
        if w >= 5:
            out.append(shop_unit("Shop East %d" % k, x + w / 2, w, rng))
        x += w
        k += 1
    # The entrance: a two-storey glass atrium standing out of the front, its doors and the canopy over them, and the
    # centre's name board on top.
    atrium = mat(color=(0.4, 0.55, 0.64, 1), specular=1.0)
    out.append(box("Atrium", (0, 7, FRONT_Z + 1), (16, 14, 6), atrium, collider=False))
    out.append(box("Atrium Back", (0, 7, FRONT_Z + 3.6), (16, 14, 0.4), mat(color=(0.3, 0.32, 0.34, 1))))
    for k, x in enumerate((-8, -4, 0, 4, 8)):
        out.append(box("Atrium Frame %d" % k, (x, 7, FRONT_Z - 2.05), (0.25, 14, 0.25), mat(color=FRAME, specular=0.5),
                       collider=False))
    out.append(box("Atrium Top", (0, 14.2, FRONT_Z + 1), (16.4, 0.4, 6.4), mat(color=FRAME, specular=0.4),
                   collider=False))
    out.append(box("Entrance Doors", (0, 1.4, FRONT_Z - 2.1), (7, 2.8, 0.1), mat(color=(0.12, 0.16, 0.2, 1),
                                                                               specular=1.0), collider=False))
    out.append(box("Canopy", (0, 3.6, FRONT_Z - 4.5), (12, 0.3, 5), mat(color=FRAME, specular=0.5), collider=False))
    for k, x in enumerate((-5.6, 5.6)):
        out.append(prim("Canopy Post %d" % k, "cylinder", (x, 1.75, FRONT_Z - 6.6), (0.2, 1.75, 0.2),
                        mat(color=FRAME, specular=0.5), collider=True, tag="scene"))
    out.append(box("Name Board", (0, 15.2, FRONT_Z - 2.3), (11, 1.6, 0.3), mat(shader="unlit", color=(0.1, 0.3, 0.62, 1)),
                   collider=False))
    out.append(box("Name Board Letters", (0, 15.2, FRONT_Z - 2.5), (8.4, 0.5, 0.05),
                   mat(shader="unlit", color=(1, 1, 1, 1)), collider=False))
    return out


def terrace_and_escalator():
    """The upper terrace along the east wing, 5 m up, with its glass balustrade, and the escalator that climbs to it
    from the plaza, two moving stairs between glass sides."""
    out = []
    deck = mat(color=(0.74, 0.74, 0.72, 1), texture="concrete", world_uv=3)
    rail = mat(color=(0.55, 0.7, 0.74, 1), specular=1.0)
    steel = mat(color=(0.2, 0.22, 0.24, 1), specular=0.6)
    out.append(box("Terrace", (29, 5.1, FRONT_Z - 3), (38, 0.4, 6), deck))
    out.append(box("Terrace Balustrade", (29, 5.85, FRONT_Z - 5.95), (38, 1.1, 0.08), rail, collider=False))
    out.append(box("Terrace Handrail", (29, 6.45, FRONT_Z - 5.95), (38, 0.08, 0.12), steel, collider=False))
    for k, x in enumerate(range(12, 48, 6)):
        out.append(prim("Terrace Column %d" % k, "cylinder", (x, 2.5, FRONT_Z - 5.4), (0.4, 2.5, 0.4),
                        mat(color=FRAME, specular=0.4), collider=True, tag="scene"))
    # The escalator: it climbs north from the plaza at 30 degrees onto the terrace's west end.
    run = 5.0 / 0.577
    mid_z = FRONT_Z - 6 - run / 2
    for k, x in enumerate((12.4, 14.2)):
        children = [
            prim("Steps", "box", (0, 0, 0), (1.1, 0.3, run / 0.866), mat(color=(0.25, 0.26, 0.28, 1), specular=0.5)),
            prim("Side West", "box", (-0.62, 0.55, 0), (0.08, 1.0, run / 0.866), rail),
            prim("Side East", "box", (0.62, 0.55, 0), (0.08, 1.0, run / 0.866), rail),
            prim("Handrail West", "box", (-0.62, 1.1, 0), (0.1, 0.08, run / 0.866), mat(color=(0.05, 0.05, 0.05, 1))),
            prim("Handrail East", "box", (0.62, 1.1, 0), (0.1, 0.08, run / 0.866), mat(color=(0.05, 0.05, 0.05, 1))),
        ]
        out.append(node("Escalator %d" % k, pos=[x, 2.5, mid_z], rot=[-30, 0, 0], children=children))
    out.append(box("Escalator Truss", (13.3, 1.2, mid_z + 1), (3.2, 0.6, run * 0.6), steel, collider=False,
                   rot=[-30, 0, 0]))
    return out


def bench(name, x, z, yaw):
    """A slatted bench on two concrete feet, facing +Z before `yaw`."""
    wood = mat(color=(0.55, 0.36, 0.2, 1), texture="noise")
    foot = mat(color=(0.6, 0.6, 0.58, 1), texture="concrete")
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], tag="scene",
                components=[{"type": "BoxCollider", "size": [2.2, 0.9, 0.7], "center": [0, 0.45, 0]}],
                children=[
                    prim("Seat", "box", (0, 0.45, 0), (2.2, 0.08, 0.5), wood),
                    prim("Back", "box", (0, 0.8, -0.25), (2.2, 0.45, 0.06), wood, rot=[-10, 0, 0]),
                    prim("Foot West", "box", (-0.9, 0.22, 0), (0.12, 0.44, 0.5), foot),
                    prim("Foot East", "box", (0.9, 0.22, 0), (0.12, 0.44, 0.5), foot),
                ])


def litter_bin(name, x, z):
    return node(name, pos=[x, 0, z], tag="scene",
                components=[{"type": "CapsuleCollider", "radius": 0.3, "height": 0.95, "center": [0, 0.475, 0]}],
                children=[
                    prim("Can", "cylinder", (0, 0.45, 0), (0.55, 0.45, 0.55), mat(color=(0.16, 0.32, 0.22, 1),
                                                                                 specular=0.5)),
                    prim("Lid", "cylinder", (0, 0.93, 0), (0.6, 0.04, 0.6), mat(color=(0.12, 0.12, 0.12, 1))),
                ])


def planter(rng, name, x, z, with_tree):
    """A square concrete planter of shrubs, with a tree in it when asked."""
    stone = mat(color=(0.7, 0.68, 0.64, 1), texture="concrete", world_uv=2)
    children = [prim("Soil", "box", (0, 0.62, 0), (2.6, 0.1, 2.6), mat(color=(0.3, 0.22, 0.15, 1), texture="noise"))]
    for k in range(3):
        children.append(prim("Shrub %d" % k, "sphere", (rng.uniform(-0.7, 0.7), 0.9, rng.uniform(-0.7, 0.7)),
                             (1.1, 0.7, 1.1), mat(color=(0.22, 0.42, 0.2, 1), texture="grass", world_uv=2)))
    p = box(name, (x, 0.3, z), (3, 0.6, 3), stone)
    out = [p, node(name + " Shrubs", pos=[x, 0, z], children=children)]
    if with_tree:
        out.append(park_tree(rng, name + " Tree", x, z))
    return out


def fountain(x, z):
    stone = mat(color=(0.58, 0.56, 0.54, 1), texture="concrete", world_uv=2)
    water = mat(color=(0.22, 0.42, 0.58, 1), specular=1.0)
    return [
        prim("Fountain Basin", "cylinder", (x, 0.35, z), (9, 0.35, 9), stone, collider=True, tag="scene"),
        prim("Fountain Water", "cylinder", (x, 0.66, z), (8.4, 0.02, 8.4), water),
        prim("Fountain Bowl", "cylinder", (x, 1.5, z), (2.4, 0.15, 2.4), stone),
        prim("Fountain Stem", "cylinder", (x, 1.0, z), (0.5, 0.5, 0.5), stone),
        prim("Fountain Spout", "cylinder", (x, 2.3, z), (0.25, 0.7, 0.25),
             mat(shader="additive", color=(0.7, 0.85, 1, 0.5))),
    ]


def plaza():
    rng = random.Random(20270103)
    objects = []
    objects.append(box("Ground", (0, -0.5, 40), (360, 1, 360), mat(color=(0.4, 0.4, 0.4, 1), texture="ground_asphalt",
                                                                   world_uv=6), tag="Ground"))
    # The high street in front of the plaza, its kerbs and pavements.
    objects.append(box("High Street", (0, 0.02, 7), (200, 0.04, 12), mat(color=(0.3, 0.3, 0.31, 1),
                                                                        texture="ground_asphalt", world_uv=5),
                       tag="Ground"))
    for k, z in enumerate((0.6, 13.4)):
        objects.append(box("Kerb %d" % k, (0, 0.08, z), (200, 0.16, 0.3), mat(color=(0.62, 0.62, 0.6, 1)),
                           tag="Ground"))
    for k in range(12):
        objects.append(box("Lane Mark %d" % k, (-88 + 16 * k, 0.05, 7), (5, 0.01, 0.15),
                           mat(shader="unlit", color=(0.9, 0.9, 0.85, 1)), collider=False))
    # The plaza's paving: light stone squares with darker bands leading to the entrance.
    objects.append(box("Plaza", (0, 0.06, 47), (92, 0.12, 66), mat(color=(0.8, 0.77, 0.72, 1), texture="concrete",
                                                                   world_uv=2), tag="Ground"))
    for k, x in enumerate((-30, -15, 15, 30)):
        objects.append(box("Paving Band %d" % k, (x, 0.125, 47), (1.2, 0.01, 66),
                           mat(color=(0.52, 0.5, 0.48, 1), texture="concrete", world_uv=2), collider=False))
    objects.append(box("Entrance Walk", (0, 0.125, 63), (8, 0.01, 34), mat(color=(0.62, 0.55, 0.5, 1),
                                                                         texture="brick", world_uv=2),
                       collider=False))
    objects += shopping_centre(rng)
    objects += terrace_and_escalator()
    objects += fountain(0, 40)
    # Planters with trees down both sides of the plaza, and lower ones by the front.
    for k, (x, z) in enumerate(((-38, 24), (-38, 44), (-38, 64), (38, 24), (38, 44), (38, 64))):
        objects += planter(rng, "Planter %d" % k, x, z, True)
    for k, (x, z) in enumerate(((-22, 70), (22, 70), (-22, 30), (22, 30))):
        objects += planter(rng, "Front Planter %d" % k, x, z, False)
    # Benches facing the plaza with a bin beside each; the one west of the entrance is where the sleeper kneels.
    for k, (x, z, yaw) in enumerate(((-12, 64, 180), (12, 64, 180), (-26, 50, 90), (26, 50, -90),
                                     (-8, 34, 0), (8, 34, 0), (-26, 34, 90), (26, 34, -90))):
        objects.append(bench("Bench %d" % k, x, z, yaw))
        bx = x + (1.7 if yaw in (0, 180) else 0)
        bz = z + (0 if yaw in (0, 180) else 1.7)
        objects.append(litter_bin("Bin %d" % k, bx, bz))
    for k, (x, z) in enumerate(((-30, 16), (-10, 16), (10, 16), (30, 16), (-30, 74), (30, 74), (-44, 46), (44, 46))):
        objects.append(lamp("Lamp %d" % k, x, z, 1 if x < 0 else -1, 5))
    # Cars parked along the far side of the high street.
    colours = [(0.7, 0.1, 0.1, 1), (0.85, 0.85, 0.88, 1), (0.15, 0.25, 0.5, 1), (0.2, 0.2, 0.22, 1),
               (0.55, 0.6, 0.3, 1)]
    for k, x in enumerate((-40, -33, -18, 20, 34, 41)):
        objects.append(car("Parked Car %d" % k, x, 11.8, 90 if k % 2 else -90, colours[k % len(colours)]))
    # Blocks framing the plaza east and west, and the office block the player stands on, south of the street.
    for side, name in ((-1, "West"), (1, "East")):
        z = 16.0
        k = 0
        while z < 78:
            d = rng.uniform(14, 22)
            h = rng.choice([12, 15, 18, 21])
            objects.append(block(rng, "%s Block %d" % (name, k), side * 56, z + d / 2, 18, d, h, BLOCKS))
            z += d + rng.uniform(0.5, 1.5)
            k += 1
    # South of the street: a row of low shops along its pavement, and behind them the office block the player
    # stands on, tall enough to see over them.
    objects.append(block(rng, "Street Shops", 0, -10.5, 80, 19, 7, BLOCKS))
    for k, x in enumerate(range(-36, 37, 8)):
        objects.append(box("Street Shop Awning %d" % k, (x, 3.2, -0.6), (6.5, 0.12, 1.4),
                           mat(color=SIGNS[k % len(SIGNS)]), collider=False, rot=[12, 0, 0]))
    office = mat(color=(0.7, 0.73, 0.76, 1), texture="window_grid", world_uv=4, top="concrete")
    objects.append(box("Office Block", (0, 12, -32), (40, 24, 20), office))
    objects.append(box("Office Parapet", (0, 24.5, -22.2), (40, 1, 0.4), mat(color=(0.6, 0.6, 0.6, 1),
                                                                            texture="concrete", world_uv=2)))
    for k, x in enumerate((-52, 52)):
        objects.append(block(rng, "South Block %d" % k, x, -12, 22, 22, rng.choice([14, 20]), BLOCKS))
    write("prefabs/mall_plaza.json", ["The shopping-centre plaza of campaign level 20, seen from the office roof across "
                                      "the high street."],
          {"root": node("Mall Plaza", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    plaza()
