#!/usr/bin/env python3
"""Writes content/prefabs/range_grounds.json, the grounds of the firing range: a sunny lane between city blocks with
a raised shooting stand at its near end, distance boards, paper target frames, cover on the lane, the street along
it and the skyline behind the backstop. The targets and the player are placed by hand in content/scenes/Range.json.

    python3 tools/content/make_range.py [--out DIR]

World layout: the stand is at the origin (its top 4 m up) and the player looks along +Z, down the lane (x from -30
to 30). The lane's centre line stays clear up to where the view first meets the ground (about 55 m), so the rifle
does not start firing by itself in auto-fire mode.
"""

from content_kit import box, cyl_y, lit, node, parse_args, part, sphere, write

STAND_HEIGHT = 4.0  # the player stands on top of the stand

# Materials ---------------------------------------------------------------------------------------------------------

ASPHALT = lit([0.55, 0.55, 0.57], specular=0.05, texture="ground_asphalt", world_uv=8)
GRASS = lit([0.56, 0.66, 0.46], specular=0.02, texture="grass", world_uv=6)
GRASS_MOWN = lit([0.66, 0.76, 0.54], specular=0.02, texture="grass", world_uv=6)
CONCRETE = lit([0.85, 0.84, 0.8], specular=0.08, texture="concrete", world_uv=4)
CONCRETE_DARK = lit([0.55, 0.55, 0.55], specular=0.08, texture="concrete", world_uv=4)
BRICK = lit([0.95, 0.92, 0.9], specular=0.05, texture="brick", world_uv=2.5, top="concrete")
METAL = lit([0.35, 0.37, 0.4], specular=0.6)
SAND = lit([0.8, 0.72, 0.55], specular=0.03, texture="concrete", tiling=[1, 1])
WOOD = lit([0.55, 0.38, 0.2], specular=0.1, texture="noise", tiling=[0.5, 3])
WHITE = lit([0.92, 0.92, 0.9], specular=0.1)
RED = lit([0.75, 0.12, 0.1], specular=0.2)
TREE_LEAVES = lit([0.3, 0.5, 0.22], specular=0.05, texture="noise", tiling=[2, 2])
TREE_TRUNK = lit([0.35, 0.25, 0.16], specular=0.05)


def facade(tint, uv=12):
    return lit(tint, specular=0.25, texture="window_grid", world_uv=uv, top="concrete")


# Scenery -----------------------------------------------------------------------------------------------------------

def solid(name, pos, size, material, rot=None, tag=None):
    """A box you can hit: a renderer and a collider of the same size."""
    n = box(name, pos, size, material, rot=rot, components=[{"type": "BoxCollider"}])
    if tag:
        n["tag"] = tag
    return n


def building(name, x, z, w, d, h, material, roof_props=True):
    kids = [box("Walls", [0, h / 2, 0], [w, h, d], material, components=[{"type": "BoxCollider"}]),
            box("Parapet", [0, h + 0.4, 0], [w + 0.4, 0.8, d + 0.4], CONCRETE_DARK)]
    if roof_props:
        kids.append(box("Roof Unit", [w * 0.2, h + 1.2, -d * 0.15], [3, 1.6, 2.2], METAL))
        kids.append(cyl_y("Antenna", [-w * 0.3, h + 4, d * 0.2], 0.12, 8, METAL))
    return node(name, pos=[x, 0, z], children=kids)


def city():
    out = []
    # Left and right blocks along the lane, then the skyline behind the backstop. Heights step up with distance so
    # the far towers rise over the near blocks.
    left = [(-52, 20, 26, 22, 18, [0.85, 0.8, 0.72]), (-50, 52, 22, 24, 30, [0.7, 0.78, 0.85]),
            (-56, 84, 30, 26, 24, [0.9, 0.86, 0.78]), (-50, 118, 24, 28, 42, [0.75, 0.75, 0.8]),
            (-55, 152, 30, 26, 34, [0.88, 0.82, 0.76])]
    right = [(52, 24, 26, 26, 22, [0.78, 0.82, 0.86]), (54, 60, 30, 24, 16, None),
             (50, 92, 22, 26, 38, [0.86, 0.8, 0.74]), (56, 128, 30, 30, 28, [0.72, 0.78, 0.8]),
             (50, 162, 24, 24, 46, [0.9, 0.9, 0.86])]
    for i, (x, z, w, d, h, tint) in enumerate(left + right):
        mat = BRICK if tint is None else facade(tint)
        out.append(building("Block %d" % i, x, z, w, d, h, mat))
    skyline = [(-70, 230, 34, 30, 70, [0.74, 0.8, 0.88]), (-25, 245, 28, 28, 96, [0.82, 0.86, 0.9]),
               (15, 235, 30, 26, 58, [0.88, 0.84, 0.78]), (55, 250, 36, 30, 84, [0.7, 0.76, 0.84]),
               (100, 225, 30, 30, 52, [0.86, 0.82, 0.76]), (-110, 215, 30, 30, 48, [0.8, 0.8, 0.82]),
               (-5, 300, 40, 40, 130, [0.7, 0.78, 0.9]), (80, 310, 40, 40, 110, [0.8, 0.84, 0.9])]
    for i, (x, z, w, d, h, tint) in enumerate(skyline):
        out.append(building("Tower %d" % i, x, z, w, d, h, facade(tint, 14)))
    return node("City", children=out)


def ground():
    kids = [
        # The lane and the pavements sit a hair above the ground, which carries the one big collider.
        part("Lane", "plane", [0, 0.02, 92], [6, 1, 17], GRASS),
        # Mowing stripes down the lane.
        part("Stripe 0", "plane", [-20, 0.025, 92], [0.5, 1, 17], GRASS_MOWN),
        part("Stripe 1", "plane", [-5, 0.025, 92], [1, 1, 17], GRASS_MOWN),
        part("Stripe 2", "plane", [15, 0.025, 92], [1, 1, 17], GRASS_MOWN),
        part("Pavement L", "plane", [-33.5, 0.03, 92], [0.6, 1, 21], CONCRETE),
        part("Pavement R", "plane", [33.5, 0.03, 92], [0.6, 1, 21], CONCRETE),
        part("Kerb L", "box", [-30.2, 0.08, 92], [0.3, 0.16, 210], CONCRETE_DARK),
        part("Kerb R", "box", [30.2, 0.08, 92], [0.3, 0.16, 210], CONCRETE_DARK),
    ]
    comps = [{"type": "MeshRenderer", "mesh": "plane", "material": ASPHALT},
             {"type": "MeshCollider", "mesh": "plane"}]
    g = node("Ground", pos=[0, 0, 80], scale=[60, 1, 60], tag="Ground", components=comps)
    return [g, node("Range Floor", children=kids)]


def stand():
    """The shooting stand the player stands on: a concrete tower with a railing and sandbags at the front."""
    h = STAND_HEIGHT
    kids = [solid("Tower", [0, h / 2, 0], [7, h, 7], CONCRETE, tag="Ground"),
            box("Stair", [-4.4, h / 2 - 0.5, -1], [1.8, h - 1, 5], CONCRETE_DARK)]
    for i, x in enumerate((-3.3, 0, 3.3)):
        kids.append(cyl_y("Post %d" % i, [x, h + 0.55, 3.3], 0.07, 1.1, METAL))
    kids.append(box("Rail", [0, h + 1.1, 3.3], [6.8, 0.06, 0.06], METAL))
    kids.append(box("Mid Rail", [0, h + 0.6, 3.3], [6.8, 0.04, 0.04], METAL))
    for row in range(2):
        for i in range(7):
            x = -2.85 + i * 0.95 + (0.45 if row else 0)
            if x > 3.0:
                continue
            kids.append(part("Sandbag %d%d" % (row, i), "capsule", [x, h + 0.14 + row * 0.24, 2.95],
                             [0.28, 0.44, 0.5], SAND, rot=[0, 0, 90]))
    kids.append(box("Ammo Crate", [2.4, h + 0.2, 1.6], [0.9, 0.4, 0.5], lit([0.3, 0.34, 0.2], specular=0.1)))
    kids.append(box("Crate Lid", [2.4, h + 0.41, 1.6], [0.92, 0.03, 0.52], lit([0.25, 0.29, 0.16], specular=0.1)))
    return node("Stand", children=kids)


def range_props():
    out = []
    # The backstop berm and the wall behind it.
    out.append(solid("Backstop Wall", [0, 4, 182], [64, 8, 2], CONCRETE))
    out.append(solid("Berm", [0, 1.5, 176], [62, 3, 6], SAND, rot=[-12, 0, 0], tag="Ground"))
    # Distance boards on posts along the left edge of the lane.
    for d in (30, 50, 75, 100, 150):
        kids = [cyl_y("Post", [0, 1.0, 0], 0.12, 2.0, WOOD),
                box("Board", [0, 2.2, 0], [2.4, 1.0, 0.08], WHITE),
                box("Stripe", [0, 1.75, -0.05], [2.4, 0.12, 0.02], RED),
                node("Text", pos=[0, 2.2, -0.06], components=[
                    {"type": "TextMesh", "text": "%d m" % d, "characterSize": 0.6, "fontSize": 10,
                     "anchor": "MiddleCenter", "alignment": "Center", "color": [0.1, 0.1, 0.1, 1]}])]
        out.append(node("Marker %dm" % d, pos=[-27, 0, d], children=kids))
    # Paper target frames at the far end.
    for i, x in enumerate((-18, -6, 6, 18)):
        kids = [cyl_y("Leg L", [-0.7, 0.9, 0], 0.1, 1.8, WOOD), cyl_y("Leg R", [0.7, 0.9, 0], 0.1, 1.8, WOOD),
                box("Paper", [0, 1.6, -0.02], [1.4, 1.4, 0.04], WHITE),
                box("Ring", [0, 1.6, -0.05], [0.6, 0.6, 0.02], RED),
                box("Bull", [0, 1.6, -0.07], [0.2, 0.2, 0.02], lit([0.1, 0.1, 0.1], specular=0.1))]
        kids.append(node("Collider", pos=[0, 1.6, 0], components=[{"type": "BoxCollider", "size": [1.6, 1.6, 0.1]}]))
        out.append(node("Paper Target %d" % i, pos=[x, 0, 165], children=kids))
    # Cover on the lane: containers, barriers, barrels, crates.
    containers = [(9, 75, [0.72, 0.2, 0.14]), (-20, 110, [0.16, 0.35, 0.6]), (20, 135, [0.25, 0.5, 0.3])]
    for i, (x, z, c) in enumerate(containers):
        mat = lit(c, specular=0.25)
        kids = [solid("Shell", [0, 1.3, 0], [6.1, 2.6, 2.4], mat),
                box("Ribs", [0, 1.3, -1.22], [6.0, 2.4, 0.05], lit([c[0] * 0.7, c[1] * 0.7, c[2] * 0.7], specular=0.2)),
                box("Doors", [3.06, 1.3, 0], [0.05, 2.4, 2.2], lit([c[0] * 0.8, c[1] * 0.8, c[2] * 0.8], specular=0.2))]
        out.append(node("Container %d" % i, pos=[x, 0, z], children=kids))
    for i, (x, z, a) in enumerate([(-8, 62, 10), (-5, 62, -8), (14, 88, 0), (-14, 140, 15), (4, 120, 0)]):
        out.append(solid("Barrier %d" % i, [x, 0.45, z], [2.6, 0.9, 0.6], CONCRETE, rot=[0, a, 0]))
    barrels = [(12, 72, RED), (12.8, 71.4, lit([0.15, 0.3, 0.6], specular=0.3)), (-22, 106, RED), (23, 131, METAL)]
    for i, (x, z, m) in enumerate(barrels):
        out.append(part("Barrel %d" % i, "cylinder", [x, 0.45, z], [0.6, 0.45, 0.6], m,
                        components=[{"type": "BoxCollider", "size": [0.9, 2, 0.9]}]))
    for i, (x, z) in enumerate([(-10, 95), (-9.2, 95.6), (16, 150)]):
        out.append(solid("Crate %d" % i, [x, 0.5, z], [1, 1, 1], WOOD, rot=[0, 12 * i, 0]))
    return node("Range Props", children=out)


def street():
    out = []
    # Lamp posts along both pavements, trees between them, two parked cars.
    for side in (-1, 1):
        for i, z in enumerate(range(15, 180, 30)):
            x = side * 34.5
            out.append(node("Lamp %s%d" % ("L" if side < 0 else "R", i), pos=[x, 0, z], children=[
                cyl_y("Pole", [0, 3.5, 0], 0.16, 7, METAL),
                box("Arm", [-side * 0.8, 6.9, 0], [1.6, 0.1, 0.12], METAL),
                box("Head", [-side * 1.5, 6.8, 0], [0.6, 0.15, 0.3], lit([0.9, 0.9, 0.8], emission=[0.2, 0.2, 0.15]))]))
        for i, z in enumerate(range(30, 180, 30)):
            x = side * 36.5
            out.append(node("Tree %s%d" % ("L" if side < 0 else "R", i), pos=[x, 0, z], children=[
                cyl_y("Trunk", [0, 1.6, 0], 0.35, 3.2, TREE_TRUNK),
                sphere("Crown", [0, 4.3, 0], 3.4, TREE_LEAVES, scale=[3.4, 3.0, 3.4]),
                sphere("Crown Top", [0.4, 5.6, 0.3], 2.2, TREE_LEAVES)]))
    for i, (x, z, c, a) in enumerate([(-37.6, 70, [0.7, 0.1, 0.1], 0), (37.6, 110, [0.9, 0.9, 0.92], 180)]):
        paint = lit(c, specular=0.7)
        kids = [solid("Body", [0, 0.65, 0], [1.8, 0.7, 4.3], paint),
                box("Cabin", [0, 1.25, -0.2], [1.6, 0.55, 2.2], lit([0.2, 0.25, 0.3], specular=0.9)),
                box("Roof", [0, 1.53, -0.2], [1.62, 0.05, 2.0], paint)]
        for j, (wx, wz) in enumerate([(-0.85, 1.3), (0.85, 1.3), (-0.85, -1.3), (0.85, -1.3)]):
            kids.append(part("Wheel %d" % j, "cylinder", [wx, 0.34, wz], [0.66, 0.12, 0.66],
                             lit([0.06, 0.06, 0.06], specular=0.05), rot=[0, 0, 90]))
        out.append(node("Car %d" % i, pos=[x, 0, z], rot=[0, a, 0], children=kids))
    return node("Street", children=out)


def main():
    parse_args(__doc__)
    grounds = node("Range Grounds", children=ground() + [stand(), range_props(), street(), city()])
    write("prefabs/range_grounds.json", ["The grounds of the firing range: lane, stand, props, street and skyline."],
          {"root": grounds})


if __name__ == "__main__":
    main()
