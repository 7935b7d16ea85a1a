#!/usr/bin/env python3
"""Writes content/prefabs/building_site.json, the building site of campaign level 16, and
content/prefabs/crane_load.json, the load that hangs from a tower crane's hook. Deterministic (fixed seed),
standard library only; the output is committed.

Building site (metres, +Z north, +X east): the player looks north from the roof of an office tower (roof at
y = 30, its front at z = -50) over its surface car park and Foundry Road (z = 24 .. 36) at a building site behind a
blue hoarding (z = 40) with its gate at x = -6. Inside the gate stand the site office (a two-storey stack of
portable cabins, its door at x = 0 facing the gate) and the stacked materials; behind them the half-built concrete
frame of a five-storey block (z = 74 .. 98) in its scaffolding, and two tower cranes, one each side of it. City
blocks close the site in on three sides.

  python3 tools/content/make_building_site.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim

FRONTS = [("window_grid", (0.6, 0.6, 0.62, 1)), ("concrete", (0.56, 0.55, 0.53, 1)), ("brick", (0.46, 0.3, 0.26, 1)),
          ("window_grid", (0.48, 0.52, 0.58, 1))]
GATE_X = -6
GATE_WIDTH = 5
HOARDING_Z = 40
FRAME_X = (-22, 14)
FRAME_Z = (74, 98)
STOREY = 3.4


def hoarding():
    """The blue plywood hoarding along the road with the gate gap, its posts and the contractor's boards."""
    ply = mat(color=(0.16, 0.3, 0.52, 1), texture="noise", world_uv=3)
    board = mat(color=(0.95, 0.95, 0.92, 1))
    parts = []
    west_end, east_end = -70, 70
    gap_w, gap_e = GATE_X - GATE_WIDTH / 2, GATE_X + GATE_WIDTH / 2
    for name, a, b in (("West", west_end, gap_w), ("East", gap_e, east_end)):
        parts.append(box("Hoarding " + name, ((a + b) / 2, 1.2, HOARDING_Z), (b - a, 2.4, 0.12), ply))
    for k, x in enumerate(range(west_end, east_end + 1, 10)):
        if gap_w - 1 < x < gap_e + 1:
            continue
        parts.append(prim("Post %d" % k, "box", (x, 1.25, HOARDING_Z - 0.1), (0.12, 2.5, 0.12),
                          mat(color=(0.3, 0.3, 0.32, 1))))
    for k, x in enumerate((-40, -22, 14, 34)):
        parts.append(prim("Board %d" % k, "box", (x, 1.5, HOARDING_Z - 0.08), (6, 1.2, 0.02), board))
        parts.append(prim("Board Stripe %d" % k, "box", (x, 1.05, HOARDING_Z - 0.09), (6, 0.2, 0.02),
                          mat(color=(0.95, 0.6, 0.08, 1))))
    # The gate: two open mesh leaves folded back inside, a warning sign on the post.
    steel = mat(color=(0.55, 0.56, 0.58, 1), specular=0.5)
    for side, x in (("West", gap_w), ("East", gap_e)):
        sign = 1 if side == "East" else -1
        parts.append(prim("Gate Leaf " + side, "box", (x + sign * 0.1, 1.1, HOARDING_Z + 1.3), (0.06, 2.2, 2.4),
                          steel))
    parts.append(prim("Gate Sign", "box", (gap_e + 0.8, 1.7, HOARDING_Z - 0.08), (0.9, 0.6, 0.02),
                      mat(color=(0.98, 0.82, 0.1, 1))))
    return node("Hoarding", children=parts)


def site_office():
    """The site office: two portable cabins stacked, the stairs to the upper one, the lit windows and the door at
    x = 0 facing the gate."""
    cabin = mat(color=(0.86, 0.84, 0.78, 1), specular=0.3)
    trim = mat(color=(0.22, 0.4, 0.26, 1))
    lit_window = mat(shader="unlit", color=(1, 0.88, 0.6, 1))
    parts = [
        box("Cabin Lower", (2.5, 1.35, 54), (7, 2.7, 3), cabin),
        box("Cabin Upper", (3, 4.05, 54.2), (7, 2.7, 3), cabin),
        prim("Cabin Lower Roof", "box", (2.5, 2.72, 54), (7.1, 0.06, 3.1), trim),
        prim("Cabin Upper Roof", "box", (3, 5.42, 54.2), (7.1, 0.08, 3.1), trim),
        prim("Door", "box", (0, 1.05, 52.48), (0.9, 2.0, 0.04), trim),
        prim("Step", "box", (0, 0.1, 52.1), (1.4, 0.2, 0.8), mat(color=(0.4, 0.4, 0.42, 1))),
        prim("Stairs", "box", (7.4, 2.0, 53.4), (1, 0.12, 5), mat(color=(0.4, 0.4, 0.42, 1)), rot=[32, 0, 0]),
    ]
    for k, x in enumerate((1.8, 3.8, 5.4)):
        parts.append(prim("Window Lower %d" % k, "box", (x, 1.6, 52.48), (1.1, 0.8, 0.03), lit_window))
    for k, x in enumerate((1.0, 3.0, 5.0)):
        parts.append(prim("Window Upper %d" % k, "box", (x, 4.3, 52.68), (1.1, 0.8, 0.03), lit_window))
    parts.append(prim("Sign", "box", (3, 2.45, 52.47), (3.2, 0.34, 0.02), mat(color=(0.98, 0.82, 0.1, 1))))
    return node("Site Office", children=parts)


def materials(rng):
    """Stacked materials in the yard: pallets of blocks, a pipe stack, bundles of reinforcing bar, a sand heap and a
    skip."""
    pallet = mat(color=(0.55, 0.42, 0.26, 1), texture="noise", world_uv=2)
    blocks = mat(color=(0.7, 0.7, 0.68, 1), texture="concrete", world_uv=2)
    bricks = mat(color=(0.6, 0.3, 0.22, 1), texture="brick", world_uv=3)
    parts = []
    for k, (x, z) in enumerate([(-20, 48), (-17.8, 48), (-20, 50.4), (16, 47.5), (18.2, 47.5), (16, 49.9)]):
        load = blocks if k % 2 else bricks
        h = rng.choice([0.9, 1.1, 1.3])
        parts.append(box("Pallet %d" % k, (x, 0.08, z), (1.2, 0.16, 1.2), pallet))
        parts.append(box("Pallet Load %d" % k, (x, 0.16 + h / 2, z), (1.1, h, 1.1), load))
    pipe = mat(color=(0.25, 0.27, 0.3, 1), specular=0.6)
    for row in range(3):
        for k in range(4 - row):
            x = 24 + k * 0.62 + row * 0.31
            parts.append(prim("Pipe %d %d" % (row, k), "cylinder", (x, 0.3 + row * 0.54, 60), (0.6, 3, 0.6), pipe,
                              rot=[90, 0, 0]))
    parts.append(box("Pipe Stack", (25, 0.9, 60), (2.6, 1.8, 6), pipe, collider=True))
    parts[-1]["components"] = [c for c in parts[-1]["components"] if c["type"] == "BoxCollider"]
    rebar = mat(color=(0.42, 0.24, 0.14, 1), specular=0.4)
    for k in range(3):
        parts.append(box("Rebar Bundle %d" % k, (-26, 0.15 + k * 0.3, 58 + k * 0.2), (0.6, 0.3, 9), rebar))
    parts.append(prim("Sand Heap", "sphere", (-14, 0, 62), (5, 2.4, 4), mat(color=(0.72, 0.62, 0.42, 1),
                                                                             texture="noise", world_uv=2)))
    skip = mat(color=(0.95, 0.6, 0.1, 1), specular=0.3)
    parts.append(box("Skip", (12, 0.75, 60), (2, 1.5, 3.6), skip))
    return node("Materials", children=parts)


def frame():
    """The half-built frame: five storeys of columns, the slabs of the first four, the top storey's columns only
    part-way up; scaffolding on its south face."""
    concrete = mat(color=(0.66, 0.65, 0.62, 1), texture="concrete", world_uv=3)
    x0, x1 = FRAME_X
    z0, z1 = FRAME_Z
    parts = []
    xs = list(range(x0, x1 + 1, 6))
    zs = list(range(z0, z1 + 1, 8))
    for storey in range(5):
        y = storey * STOREY
        for i, x in enumerate(xs):
            for j, z in enumerate(zs):
                if storey == 4 and (i + j) % 2:
                    continue
                parts.append(box("Column %d %d %d" % (storey, i, j), (x, y + STOREY / 2, z), (0.5, STOREY, 0.5),
                                 concrete))
        if storey < 4:
            parts.append(box("Slab %d" % (storey + 1), ((x0 + x1) / 2, y + STOREY, (z0 + z1) / 2),
                             (x1 - x0 + 1, 0.3, z1 - z0 + 1), concrete))
    # Scaffolding: standards, ledgers at each lift and boards, along the south face.
    steel = mat(color=(0.6, 0.62, 0.64, 1), specular=0.5)
    boards = mat(color=(0.6, 0.48, 0.3, 1))
    sz = z0 - 1.4
    for k, x in enumerate(range(x0, x1 + 1, 3)):
        for d, z in (("Front", sz - 0.6), ("Back", sz + 0.6)):
            parts.append(prim("Standard %s %d" % (d, k), "cylinder", (x, 7.5, z), (0.08, 7.5, 0.08), steel))
    for lift in range(1, 5):
        y = lift * STOREY
        for d, z in (("Front", sz - 0.6), ("Back", sz + 0.6)):
            parts.append(prim("Ledger %s %d" % (d, lift), "box", (sum(FRAME_X) / 2, y + 1, z),
                              (x1 - x0, 0.06, 0.06), steel))
        parts.append(prim("Boards %d" % lift, "box", (sum(FRAME_X) / 2, y, sz), (x1 - x0, 0.06, 1.2), boards))
    parts.append(prim("Safety Net", "box", (sum(FRAME_X) / 2, 7.5, sz - 0.65), (x1 - x0, 15, 0.02),
                      mat(shader="transparent", color=(0.2, 0.45, 0.25, 0.35))))
    return node("Concrete Frame", children=parts)


def tower_crane(name, x, z, height, yaw, jib, counter):
    """A tower crane: lattice mast (four chords and a red top), slewing unit and cab, the jib `jib` m long on the
    `yaw` heading, the counter-jib with its weights and the apex; the trolley sits two thirds out along the jib."""
    yellow = mat(color=(0.95, 0.72, 0.08, 1), specular=0.4)
    dark = mat(color=(0.2, 0.2, 0.22, 1))
    parts = []
    for k, (dx, dz) in enumerate([(-0.8, -0.8), (0.8, -0.8), (-0.8, 0.8), (0.8, 0.8)]):
        parts.append(prim("Chord %d" % k, "box", (dx, height / 2, dz), (0.18, height, 0.18), yellow))
    for k in range(int(height / 4)):
        y = 2 + k * 4
        parts.append(prim("Brace %d" % k, "box", (0, y, -0.8), (1.6, 0.1, 0.1), yellow, rot=[0, 0, 40]))
        parts.append(prim("Brace Side %d" % k, "box", (-0.8, y + 2, 0), (0.1, 0.1, 1.6), yellow, rot=[40, 0, 0]))
    parts.append(box("Mast Core", (0, height / 2, 0), (1.6, height, 1.6), yellow, collider=True))
    parts[-1]["components"] = [c for c in parts[-1]["components"] if c["type"] == "BoxCollider"]
    parts.append(prim("Base", "box", (0, 0.5, 0), (4, 1, 4), mat(color=(0.6, 0.6, 0.58, 1), texture="concrete")))
    top = [
        prim("Slewing Unit", "box", (0, 0.6, 0), (2.4, 1.2, 2.4), yellow),
        prim("Cab", "box", (1.5, 0.2, 1.2), (1.6, 2, 1.8), mat(color=(0.85, 0.85, 0.82, 1))),
        prim("Cab Glass", "box", (1.5, 0.4, 2.12), (1.4, 1.2, 0.04), mat(color=(0.3, 0.4, 0.5, 1), specular=1.0)),
        prim("Apex", "box", (0, 4.6, 0), (0.6, 7, 0.6), yellow),
        prim("Jib", "box", (0, 1.6, jib / 2), (1.4, 1.4, jib), yellow),
        prim("Jib Top Chord", "box", (0, 2.4, jib / 2), (0.15, 0.15, jib), dark),
        prim("Counter Jib", "box", (0, 1.6, -counter / 2), (1.6, 0.8, counter), yellow),
        prim("Counterweight", "box", (0, 0.8, -counter + 2), (2.2, 2.4, 3), mat(color=(0.55, 0.55, 0.53, 1),
                                                                                   texture="concrete")),
        prim("Pendant Front", "box", (0, 5.0, jib / 4), (0.06, 0.06, jib / 2 + 2), dark, rot=[-11, 0, 0]),
        prim("Pendant Back", "box", (0, 5.0, -counter / 2), (0.06, 0.06, counter + 1), dark, rot=[20, 0, 0]),
        prim("Trolley", "box", (0, 0.75, jib * 2 / 3), (1.2, 0.4, 1.4), dark),
        prim("Warning Light", "sphere", (0, 8.2, 0), (0.5, 0.5, 0.5), mat(shader="unlit", color=(1, 0.15, 0.1, 1))),
    ]
    parts.append(node("Top", pos=[0, height, 0], rot=[0, yaw, 0], children=top))
    return node(name, pos=[x, 0, z], children=parts)


def crane_load():
    """What hangs from a crane's hook, pivoting at the trolley (its root): two falls of cable, the hook block, the
    slings and a bundle of steel beams in red primer; no colliders, so a swing never stops a bullet short."""
    dark = mat(color=(0.12, 0.12, 0.13, 1))
    drop = 16.0
    parts = [
        prim("Cable Left", "box", (-0.12, -drop / 2, 0), (0.1, drop, 0.1), dark),
        prim("Cable Right", "box", (0.12, -drop / 2, 0), (0.1, drop, 0.1), dark),
        prim("Hook Block", "box", (0, -drop - 0.4, 0), (0.7, 0.9, 0.45), mat(color=(0.95, 0.72, 0.08, 1))),
        prim("Sling Left", "box", (-1.1, -drop - 1.5, 0), (0.06, 2.2, 0.06), dark, rot=[0, 0, -40]),
        prim("Sling Right", "box", (1.1, -drop - 1.5, 0), (0.06, 2.2, 0.06), dark, rot=[0, 0, 40]),
        prim("Beams", "box", (0, -drop - 2.8, 0), (5.2, 0.5, 0.7), mat(color=(0.6, 0.2, 0.12, 1), specular=0.3)),
        prim("Beam Ends", "box", (0, -drop - 2.8, 0), (5.3, 0.12, 0.74), mat(color=(0.45, 0.14, 0.08, 1))),
    ]
    return node("Crane Load", children=parts)


def site():
    rng = random.Random(20270116)
    objects = []
    asphalt = mat(color=(0.22, 0.22, 0.24, 1), texture="ground_asphalt", world_uv=6, specular=0.5)
    paving = mat(color=(0.52, 0.51, 0.49, 1), texture="concrete", world_uv=3)
    mud = mat(color=(0.4, 0.34, 0.26, 1), texture="noise", world_uv=5)
    gravel = mat(color=(0.5, 0.48, 0.44, 1), texture="noise", world_uv=3)
    white = mat(shader="unlit", color=(0.85, 0.85, 0.8, 1))
    # The ground: the city's paving all round, the road, its pavements, the site's mud and its gravel track.
    objects.append(box("City Ground", (0, -0.5, 40), (600, 1, 500), paving, tag="Ground"))
    objects.append(box("Foundry Road", (0, 0.02, 30), (300, 0.04, 12), asphalt, tag="Ground"))
    objects.append(box("South Pavement", (0, 0.08, 22), (300, 0.16, 4), paving, tag="Ground"))
    objects.append(box("North Pavement", (0, 0.08, 37.8), (300, 0.16, 3.6), paving, tag="Ground"))
    for k, x in enumerate(range(-140, 141, 8)):
        objects.append(box("Centre Line %d" % k, (x, 0.05, 30), (4, 0.01, 0.15), white, collider=False))
    objects.append(box("Site Mud", (0, 0.03, 86), (140, 0.06, 92), mud, tag="Ground"))
    objects.append(box("Site Track", (GATE_X + 3, 0.07, 54), (8, 0.04, 28), gravel, tag="Ground"))
    objects.append(hoarding())
    objects.append(site_office())
    objects.append(materials(rng))
    objects.append(frame())
    objects.append(tower_crane("Tower Crane West", -30, 88, 44, 110, 48, 14))
    objects.append(tower_crane("Tower Crane East", 24, 104, 50, 235, 42, 12))
    # Floodlights on masts in the yard, lit for the dusk.
    for k, (x, z) in enumerate([(-32, 44), (30, 44), (-4, 70)]):
        objects.append(node("Floodlight %d" % k, pos=[x, 0, z], tag="scene", children=[
            prim("Mast", "cylinder", (0, 4.5, 0), (0.2, 4.5, 0.2), mat(color=(0.3, 0.3, 0.32, 1))),
            prim("Lamp", "box", (0, 9.1, 0.2), (1.2, 0.5, 0.2), mat(shader="unlit", color=(1, 0.97, 0.86, 1)))],
            components=[{"type": "CapsuleCollider", "radius": 0.15, "height": 9, "center": [0, 4.5, 0]}]))
    # Street lamps along both pavements; none on the south side stands between the roof and the gate.
    for k, x in enumerate(range(-80, 81, 24)):
        objects.append(lamp("Lamp North %d" % k, x + 12, 39.2, -1, 7, glow=(1, 0.8, 0.5, 1)))
    for k, x in enumerate((-84, -56, -28, 20, 48, 76)):
        objects.append(lamp("Lamp South %d" % k, x, 20.6, 1, 7, glow=(1, 0.8, 0.5, 1)))
    # Cars parked along the south kerb.
    for k, x in enumerate((-52, -38, -24, 22, 36, 50)):
        colour = rng.choice([(0.7, 0.7, 0.72, 1), (0.2, 0.25, 0.4, 1), (0.55, 0.1, 0.1, 1), (0.9, 0.9, 0.88, 1)])
        objects.append(car("Parked Car %d" % k, x, 25.6, 90 if k % 2 else -90, colour))
    # The player's side: the office tower and its surface car park down to the road.
    objects.append(box("Office Tower", (0, 15, -58), (44, 30, 16), mat(color=(0.5, 0.54, 0.6, 1), texture="window_grid",
                                                                        world_uv=3, top="concrete")))
    objects.append(box("Office Tower Parapet", (0, 30.5, -50.3), (44, 1, 0.5),
                       mat(color=(0.42, 0.42, 0.44, 1), texture="concrete", world_uv=2)))
    objects.append(box("Office Car Park", (0, 0.03, -14), (70, 0.06, 68), asphalt, tag="Ground"))
    for row, z in enumerate((-36, -20, -4, 10)):
        for k in range(7):
            if rng.random() < 0.35:
                continue
            colour = rng.choice([(0.7, 0.7, 0.72, 1), (0.15, 0.15, 0.17, 1), (0.3, 0.35, 0.5, 1), (0.6, 0.58, 0.5, 1)])
            objects.append(car("Office Car %d %d" % (row, k), -24 + k * 8, z, 0 if row % 2 else 180, colour))
    # City blocks round the site and beyond it, and either side of the office tower.
    for k, x in enumerate((-92, -64, 64, 92)):
        objects.append(block(rng, "Road Block %d" % k, x, -40, 24, 30, rng.choice([12, 16, 20]), FRONTS))
    for k, z in enumerate((60, 92, 124)):
        objects.append(block(rng, "West Block %d" % k, -90, z, 30, 28, rng.choice([14, 18, 24]), FRONTS))
        objects.append(block(rng, "East Block %d" % k, 90, z, 30, 28, rng.choice([16, 20, 26]), FRONTS))
    for k, x in enumerate(range(-100, 101, 33)):
        objects.append(block(rng, "Far Block %d" % k, x, 160, 30, 30, rng.choice([22, 28, 36, 44]), FRONTS))
    write("prefabs/building_site.json", ["The building site of campaign level 16 behind its hoarding on Foundry Road, "
                                         "seen from the office tower's roof south of it."],
          {"root": node("Building Site", children=objects)})
    write("prefabs/crane_load.json", ["A tower crane's load on its hook, a bundle of steel beams on slings; the root "
                                      "is the trolley, from which it swings."], {"root": crane_load()})


if __name__ == "__main__":
    parse_args(__doc__)
    site()
