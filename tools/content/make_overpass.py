#!/usr/bin/env python3
"""Writes content/prefabs/rail_overpass.json, the rail yard overpass of mission 4, and the two props its story needs:
content/prefabs/armoured_car.json (the escorted police car) and content/prefabs/rocket.json. Deterministic (fixed
seed), standard library only; the output is committed.

Rail overpass (metres, +Z north): a rail yard lies in a cutting 7 m below the streets, between retaining walls at
z = 20 and z = 120, six tracks running east-west with wagons standing on them. A road bridge carries the city's
avenue (x = -4.5 .. 4.5, pavements to x = +-7.5) over it on three piers, with stone gate towers at its south end and
low pillars at its north end. South of the yard the avenue runs south between blocks; the player looks north over
the bridge from the roof of the station hotel just east of it (roof at y = 18). North of the yard a lay-by on the
west side (z = 128 .. 140) and the avenue's first blocks, with gaps between them where a man could wait beside the
road.

  python3 tools/content/make_overpass.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, lamp, mat, parked_axle, prim, street_tree

YARD_SOUTH, YARD_NORTH = 20, 120
FLOOR_Y = -7

STONE = mat(color=(0.66, 0.62, 0.55, 1), texture="concrete", world_uv=2)
DARK_STONE = mat(color=(0.45, 0.42, 0.38, 1), texture="concrete", world_uv=2)
ASPHALT = mat(color=(0.3, 0.3, 0.32, 1), texture="ground_asphalt", world_uv=6)
PAVING = mat(color=(0.7, 0.67, 0.6, 1), texture="concrete", world_uv=3)
IRON = mat(color=(0.16, 0.24, 0.2, 1), specular=0.5)
PAINT = mat(shader="unlit", color=(0.92, 0.92, 0.88, 1))

TOWN = [("window_grid", (0.78, 0.72, 0.62, 1)), ("window_grid", (0.62, 0.66, 0.72, 1)),
        ("brick", (0.62, 0.36, 0.28, 1)), ("brick", (0.5, 0.3, 0.26, 1)), ("concrete", (0.74, 0.72, 0.68, 1))]


def avenue(objects, name, z0, z1):
    """The avenue on land between z0 and z1: road, kerbs, pavements and the centre line."""
    zc, length = (z0 + z1) / 2, z1 - z0
    objects.append(box(name + " Road", (0, 0.02, zc), (9, 0.04, length), ASPHALT, tag="Ground"))
    for side in (-1, 1):
        objects.append(box(name + " Kerb %s" % ("West" if side < 0 else "East"), (side * 4.6, 0.1, zc),
                           (0.2, 0.2, length), STONE, tag="Ground"))
        objects.append(box(name + " Pavement %s" % ("West" if side < 0 else "East"), (side * 7.5, 0.08, zc),
                           (5.6, 0.16, length), PAVING, tag="Ground"))
    for k, z in enumerate(range(int(z0) + 3, int(z1) - 3, 9)):
        objects.append(box(name + " Line %d" % k, (0, 0.05, z + 2), (0.15, 0.01, 4), PAINT, collider=False))


def bridge(objects):
    length = YARD_NORTH - YARD_SOUTH + 12
    zc = (YARD_SOUTH + YARD_NORTH) / 2
    objects.append(box("Bridge Deck", (0, -0.6, zc), (16, 1.2, length), DARK_STONE))
    objects.append(box("Bridge Road", (0, 0.02, zc), (9, 0.04, length), ASPHALT, tag="Ground"))
    for side in (-1, 1):
        label = "West" if side < 0 else "East"
        objects.append(box("Bridge Pavement " + label, (side * 6.1, 0.08, zc), (2.8, 0.16, length), PAVING,
                           tag="Ground"))
        objects.append(box("Bridge Kerb " + label, (side * 4.6, 0.1, zc), (0.2, 0.2, length), STONE, tag="Ground"))
        # The parapet: a low stone wall with an iron rail on posts.
        objects.append(box("Parapet " + label, (side * 7.7, 0.35, zc), (0.4, 0.7, length), STONE))
        objects.append(box("Rail " + label, (side * 7.7, 1.1, zc), (0.08, 0.08, length), IRON, collider=False))
        for k, z in enumerate(range(YARD_SOUTH - 6, YARD_NORTH + 7, 3)):
            objects.append(box("Rail Post %s %d" % (label, k), (side * 7.7, 0.9, z), (0.08, 0.4, 0.08), IRON,
                               collider=False))
        objects.append(box("Cornice " + label, (side * 8.05, -0.3, zc), (0.3, 0.5, length), STONE, collider=False))
    for k, z in enumerate(range(YARD_SOUTH + 4, YARD_NORTH - 3, 3)):
        objects.append(box("Bridge Line %d" % k, (0, 0.05, z), (0.15, 0.01, 1.5), PAINT, collider=False))
    # Three piers between the tracks.
    for k, z in enumerate((YARD_SOUTH + 19.5, YARD_SOUTH + 49.5, YARD_SOUTH + 79.5)):
        objects.append(box("Pier %d" % k, (0, FLOOR_Y / 2 - 0.8, z), (14, -FLOOR_Y - 0.4, 4), STONE))
    # Gate towers with lanterns at the south end; at the north end low pillars, which keep the north avenue's kerbs in
    # sight of the hotel roof.
    for end, z, h in (("South", YARD_SOUTH - 4, 10), ("North", YARD_NORTH + 4, 2.4)):
        for side in (-1, 1):
            label = "%s %s" % (end, "West" if side < 0 else "East")
            objects.append(box("Gate Tower " + label, (side * 9.8, h / 2, z), (3.6, h, 3.6), STONE))
            objects.append(prim("Gate Roof " + label, "box", (side * 9.8, h + 0.3, z), (4.2, 0.6, 4.2), DARK_STONE))
            objects.append(prim("Lantern " + label, "sphere", (side * 9.8, h + 1.2, z), (0.8, 0.9, 0.8),
                                mat(shader="unlit", color=(1, 0.85, 0.55, 1))))
    for k, z in enumerate(range(YARD_SOUTH + 10, YARD_NORTH - 5, 20)):
        objects.append(lamp("Bridge Lamp West %d" % k, -7.4, z, 1, 7))
        objects.append(lamp("Bridge Lamp East %d" % k, 7.4, z + 10, -1, 7))


def yard(objects, rng):
    """The rail yard in its cutting: gravel, six tracks, wagons standing on them and a signal gantry."""
    zc = (YARD_SOUTH + YARD_NORTH) / 2
    objects.append(box("Yard Floor", (0, FLOOR_Y - 0.5, zc), (700, 1, YARD_NORTH - YARD_SOUTH),
                       mat(color=(0.42, 0.38, 0.34, 1), texture="noise", world_uv=6), tag="Ground"))
    for name, z, face in (("Retaining Wall South", YARD_SOUTH, 1), ("Retaining Wall North", YARD_NORTH, -1)):
        objects.append(box(name, (0, (FLOOR_Y - 1) / 2, z), (700, -FLOOR_Y + 1, 1.2), DARK_STONE))
        objects.append(box(name + " Coping", (0, 0.15, z), (700, 0.3, 1.4), STONE, collider=False))
        # The walk along the top of the wall, with its railing over the drop.
        objects.append(box(name + " Walk", (0, 0.06, z - face * 5), (700, 0.12, 9), PAVING, tag="Ground"))
        objects.append(box(name + " Railing", (0, 1, z + face * 0.3), (700, 0.06, 0.06), IRON, collider=False))
    ballast = mat(color=(0.3, 0.28, 0.26, 1), texture="noise", world_uv=2)
    steel = mat(color=(0.55, 0.55, 0.56, 1), specular=0.9)
    tracks = [YARD_SOUTH + 12 + 15 * k for k in range(6)]
    for k, z in enumerate(tracks):
        objects.append(box("Ballast %d" % k, (0, FLOOR_Y + 0.08, z), (700, 0.16, 3.2), ballast, collider=False))
        for side in (-1, 1):
            objects.append(box("Rail %d %d" % (k, side), (0, FLOOR_Y + 0.24, z + side * 0.72), (700, 0.14, 0.08),
                               steel, collider=False))
    wagons = [(0.45, 0.16, 0.1, 1), (0.18, 0.3, 0.45, 1), (0.3, 0.35, 0.22, 1), (0.6, 0.5, 0.2, 1),
              (0.35, 0.35, 0.37, 1)]
    for k, z in enumerate(tracks):
        if k in (1, 4):
            continue  # two tracks stay clear, so the yard reads as working
        x = rng.uniform(-160, -40) if k % 2 else rng.uniform(30, 120)
        for j in range(rng.randint(3, 6)):
            objects.append(box("Wagon %d %d" % (k, j), (x + j * 15 * (1 if k % 2 else -1), FLOOR_Y + 2.3, z),
                               (14, 3.4, 3), mat(color=rng.choice(wagons), texture="noise", world_uv=3)))
    objects.append(box("Locomotive", (-34, FLOOR_Y + 2.6, tracks[2]), (18, 4, 3.1),
                       mat(color=(0.85, 0.6, 0.1, 1), specular=0.6)))
    # A signal gantry across the tracks east of the bridge, with its lamps.
    for side, z in (("South", YARD_SOUTH + 4), ("North", YARD_NORTH - 4)):
        objects.append(box("Gantry Leg " + side, (40, FLOOR_Y + 4, z), (0.5, 8, 0.5), IRON))
    objects.append(box("Gantry Beam", (40, FLOOR_Y + 8, zc), (0.6, 0.6, YARD_NORTH - YARD_SOUTH - 8), IRON))
    for k, z in enumerate(tracks):
        objects.append(prim("Signal %d" % k, "sphere", (39.6, FLOOR_Y + 7.2, z), (0.4, 0.4, 0.4),
                            mat(shader="unlit", color=(0.9, 0.15, 0.1, 1) if k % 2 else (0.2, 0.9, 0.3, 1))))


def sides(objects, rng):
    ground = mat(color=(0.42, 0.42, 0.4, 1), texture="concrete", world_uv=8)
    objects.append(box("South Side", (0, -0.5, YARD_SOUTH - 180), (700, 1, 360), ground, tag="Ground"))
    objects.append(box("North Side", (0, -0.5, YARD_NORTH + 180), (700, 1, 360), ground, tag="Ground"))
    avenue(objects, "South Avenue", -240, YARD_SOUTH - 6)
    avenue(objects, "North Avenue", YARD_NORTH + 6, 300)
    # The station hotel the player stands on, east of the bridge's south end, and its roof ledge.
    objects.append(box("Station Hotel", (20, 9, 2), (16, 18, 16), mat(color=(0.8, 0.76, 0.66, 1),
                                                                      texture="window_grid", world_uv=3,
                                                                      top="concrete")))
    objects.append(box("Hotel Roof Ledge", (20, 18.25, 9.75), (16, 0.5, 0.5), STONE))
    objects.append(box("Hotel Sign", (20, 16.2, 10.05), (9, 1.6, 0.1), mat(shader="unlit", color=(0.85, 0.2, 0.15, 1)),
                       collider=False))
    # South side blocks along the avenue, both sides, and the row along the yard's south side.
    z = -230.0
    k = 0
    while z < -8:
        d = rng.uniform(18, 28)
        for side in (-1, 1):
            w = rng.uniform(14, 22)
            objects.append(block(rng, "South Block %d %s" % (k, "W" if side < 0 else "E"), side * (10.5 + w / 2),
                                 z + d / 2, w, d, rng.choice([12, 15, 18, 22]), TOWN))
        z += d + rng.uniform(3, 6)
        k += 1
    for k, x in enumerate((-22, -46, -70, 40, 62)):
        objects.append(block(rng, "Yard Row %d" % k, x, 0, 20, 18, rng.choice([10, 14, 16]), TOWN))
    # North side: the lay-by west of the avenue, then blocks with gaps (a yard, an alley) beside the road.
    objects.append(box("Lay-by", (-11.5, 0.09, 134), (4, 0.02, 12), ASPHALT, collider=False))
    for side, gaps in ((-1, (185, 262)), (1, (150,))):
        z = YARD_NORTH + 26.0
        k = 0
        while z < 290:
            d = rng.uniform(16, 24)
            if any(z - 4 < g < z + d + 4 for g in gaps):
                z += 4
                continue
            w = rng.uniform(14, 22)
            objects.append(block(rng, "North Block %d %s" % (k, "W" if side < 0 else "E"), side * (10.5 + w / 2),
                                 z + d / 2, w, d, rng.choice([12, 15, 18, 24]), TOWN))
            z += d + rng.uniform(2, 5)
            k += 1
    for k, x in enumerate((-30, -55, -80, 30, 55, 80)):
        objects.append(block(rng, "North Row %d" % k, x, YARD_NORTH + 18, 20, 14, rng.choice([12, 16, 20]),
                             TOWN))
    for k, z in enumerate(range(-200, 0, 24)):
        objects.append(street_tree(rng, "South Tree %d" % k, 8.6, z + 12))
    # Far skyline beyond both sides.
    for k in range(18):
        h = rng.uniform(25, 70)
        z = rng.choice([rng.uniform(320, 420), rng.uniform(-420, -300)])
        objects.append(box("Skyline %d" % k, (rng.uniform(-250, 250), h / 2, z), (rng.uniform(16, 28), h,
                                                                                   rng.uniform(16, 28)),
                           mat(color=(0.55, 0.58, 0.66, 1), texture="window_grid", world_uv=5)))


def armoured_car():
    """The escorted police car, 5 m long, facing +Z: its hull and engine are separate colliders, both protected. The
    engine, at the front, is named and tagged "Eng" (the ambush watches for its name, the rocket for its tag);
    "hummerchild" is the point just ahead of it that the rocket is aimed at."""
    navy = mat(color=(0.1, 0.14, 0.28, 1), specular=0.8)
    white = mat(color=(0.92, 0.92, 0.92, 1), specular=0.6)
    glass = mat(color=(0.12, 0.16, 0.2, 1), specular=1.0)
    black = mat(color=(0.07, 0.07, 0.07, 1))
    # A shot at any part of it is a shot at the car the player protects (Hit_Normal).
    shot = {"type": "Hit_Normal", "ParticleHit": {"prefab": "fx_sparks"}}
    hull = node("Hull", pos=[0, 0, -0.45], tag="scene", components=[
        {"type": "BoxCollider", "size": [2.2, 1.6, 4.1], "center": [0, 1.2, 0]}, shot], children=[
        prim("Body", "box", (0, 0.95, 0), (2.2, 1.0, 4.1), navy),
        prim("Stripe", "box", (0, 1.05, 0), (2.22, 0.22, 4.0), white),
        # The cabin is half an ellipse from the side, so its screens slope, under a roof rounded the same way.
        prim("Cabin", "cylinder", (0, 1.45, -0.3), (1.3, 1.0, 3.4), glass, rot=[0, 0, 90]),
        prim("Roof", "cylinder", (0, 2.04, -0.3), (0.16, 1.02, 2.2), navy, rot=[0, 0, 90]),
        prim("Light Bar Red", "box", (-0.35, 2.16, -0.3), (0.6, 0.14, 0.3), mat(shader="unlit", color=(1, 0.1, 0.1, 1))),
        prim("Light Bar Blue", "box", (0.35, 2.16, -0.3), (0.6, 0.14, 0.3), mat(shader="unlit", color=(0.1, 0.3, 1, 1))),
    ])
    engine = node("Eng", pos=[0, 0, 2.05], tag="Eng", components=[
        {"type": "BoxCollider", "size": [2.2, 0.9, 0.9], "center": [0, 0.9, 0]}, shot], children=[
        prim("Bonnet", "box", (0, 0.9, 0), (2.2, 0.9, 0.9), navy),
        prim("Grille", "box", (0, 0.85, 0.46), (1.6, 0.5, 0.04), black),
        prim("LightL", "box", (-0.75, 1.05, 0.46), (0.35, 0.18, 0.03), mat(shader="unlit", color=(1, 1, 0.9, 1))),
        prim("LightR", "box", (0.75, 1.05, 0.46), (0.35, 0.18, 0.03), mat(shader="unlit", color=(1, 1, 0.9, 1))),
    ])
    children = [hull, engine, node("hummerchild", pos=[0, 0.9, 3.4])]
    children += [parked_axle("Front Wheels", 1.6, track=2.2, tyre=0.9), parked_axle("Rear Wheels", -1.6, track=2.2,
                                                                              tyre=0.9)]
    return {"root": node("ArmouredCar", children=children)}


def rocket():
    """The rocket: a 1.1 m olive body with a warhead and fins, facing +Z; "vam" is its exhaust plume."""
    olive = mat(color=(0.3, 0.34, 0.22, 1), specular=0.4)
    return {"root": node("Rocket", children=[
        prim("Body", "cylinder", (0, 0, 0), (0.14, 0.5, 0.14), olive, rot=[90, 0, 0]),
        prim("Warhead", "sphere", (0, 0, 0.55), (0.16, 0.16, 0.3), mat(color=(0.4, 0.38, 0.3, 1), specular=0.6)),
        prim("Fins", "box", (0, 0, -0.45), (0.4, 0.03, 0.15), olive),
        prim("Fins2", "box", (0, 0, -0.45), (0.03, 0.4, 0.15), olive),
        node("vam", pos=[0, 0, -0.6], children=[
            prim("Flame", "sphere", (0, 0, -0.2), (0.22, 0.22, 0.5), mat(shader="additive", color=(1, 0.6, 0.2, 1))),
            prim("Smoke", "sphere", (0, 0, -0.8), (0.3, 0.3, 0.8), mat(shader="transparent",
                                                                      color=(0.75, 0.75, 0.72, 0.5))),
        ]),
    ])}


def main():
    rng = random.Random(20270104)
    objects = []
    yard(objects, rng)
    bridge(objects)
    sides(objects, rng)
    write("prefabs/rail_overpass.json", ["The rail yard overpass of mission 4, seen from the station hotel's roof at "
                                         "its south end."], {"root": node("Rail Overpass", children=objects)})
    write("prefabs/armoured_car.json", ["The escorted police car of mission 4; its engine is \"Eng\"."], armoured_car())
    write("prefabs/rocket.json", ["The ambush's rocket of mission 4, body and exhaust plume; the scene adds what "
                                  "flies it."], rocket())


if __name__ == "__main__":
    parse_args(__doc__)
    main()
