#!/usr/bin/env python3
"""Writes the places of the mission scenes that are not the city street, and the drone that hangs over them:
content/prefabs/harbour_quay.json (mission 1), content/prefabs/park_square.json (mission 3) and
content/prefabs/drone.json, and the green car of mission 3 (content/prefabs/green_car.json). Deterministic (fixed seeds), standard library only; the output is committed.

Harbour quay (metres, +Z north along the quay, +X east towards the water): the player looks north from the roof of a
harbour office at the south end (roof at y = 16). The quay runs from z = -20 to z = 190 between the warehouses
(x < -12) and the quay edge (x = 14); the harbour basin and a moored freighter lie east of it, container stacks and
cranes along it, and a guarded gate closes it at z = 170.

Park square (metres, +Z north): the player looks north-west from the roof of a hotel at the south-east corner (roof
at y = 22). A square with a fountain and lawns lies between z = 20 and z = 100, x = -50 .. 20; a road with parking
bays runs along its east side (x = 26 .. 34) and leaves the square northwards past a bus shelter at z = 150.

  python3 tools/content/make_districts.py [--out DIR]
"""
import random

from content_kit import material, node, parse_args, r, write

BUILDING_TEXTURES = ["window_grid", "brick", "concrete"]


def mat(shader="lit", color=(1, 1, 1, 1), texture=None, world_uv=None, top=None, specular=None, emission=None):
    return material(shader, color, specular=specular, texture=texture, world_uv=world_uv, emission=emission, top=top)


def prim(name, mesh, pos, scale, material, rot=None, collider=False, tag=None):
    comps = [{"type": "MeshRenderer", "mesh": mesh, "material": material}]
    if collider:
        comps.append({"type": "BoxCollider"})
    return node(name, pos=r(list(pos), 3), rot=rot, scale=r(list(scale), 3), components=comps, tag=tag)


def box(name, pos, size, material, tag="scene", collider=True, rot=None):
    return prim(name, "box", pos, size, material, rot=rot, collider=collider, tag=tag if collider else None)


def capsule_collider(radius, height):
    return {"type": "CapsuleCollider", "radius": radius, "height": r(height), "center": r([0, height / 2, 0])}


def block(rng, name, x, z, w, d, h, palette):
    tex, col = rng.choice(palette)
    b = box(name, (x, h / 2, z), (w, h, d), mat(color=col, texture=tex, world_uv=4 if tex != "brick" else 3,
                                                top="concrete"))
    b["children"] = [prim("Rim", "box", (0, 0.5 + 0.3 / h, 0), (1.02, 0.6 / h, 1.02),
                          mat(color=(0.45, 0.45, 0.45, 1), texture="concrete", world_uv=2))]
    return b


def car(name, x, z, yaw, colour, tag="scene", collider=True):
    paint = mat(color=colour, specular=0.9)
    glass = mat(color=(0.15, 0.2, 0.25, 1), specular=1.0)
    wheel = mat(color=(0.08, 0.08, 0.08, 1))
    children = [
        prim("Body", "box", (0, 0.75, 0), (1.9, 0.8, 4.4), paint),
        prim("Cabin", "box", (0, 1.45, -0.2), (1.7, 0.65, 2.3), glass),
        prim("Roof", "box", (0, 1.8, -0.2), (1.72, 0.08, 2.1), paint),
    ]
    for i, (wx, wz) in enumerate([(-0.95, 1.4), (0.95, 1.4), (-0.95, -1.4), (0.95, -1.4)]):
        children.append(prim("Wheel%d" % i, "cylinder", (wx, 0.38, wz), (0.7, 0.14, 0.7), wheel, rot=[0, 0, 90]))
    headlight = mat(shader="unlit", color=(1, 1, 0.9, 1))
    children.append(prim("LightL", "box", (-0.6, 0.8, 2.21), (0.35, 0.18, 0.02), headlight))
    children.append(prim("LightR", "box", (0.6, 0.8, 2.21), (0.35, 0.18, 0.02), headlight))
    comps = [{"type": "BoxCollider", "size": [1.9, 1.6, 4.4], "center": [0, 0.8, 0]}] if collider else None
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], tag=tag, children=children, components=comps)


def lamp(name, x, z, facing, height=6):
    metal = mat(color=(0.2, 0.22, 0.24, 1), specular=0.5)
    return node(name, pos=[x, 0, z], tag="scene", components=[capsule_collider(0.15, height)], children=[
        prim("Pole", "cylinder", (0, height / 2, 0), (0.18, height / 2, 0.18), metal),
        prim("Arm", "box", (facing * 0.8, height, 0), (1.6, 0.12, 0.12), metal),
        prim("Lamp", "sphere", (facing * 1.5, height - 0.1, 0), (0.45, 0.3, 0.45),
             mat(shader="unlit", color=(1, 0.92, 0.7, 1))),
    ])


def tree(rng, name, x, z, autumn=False):
    h = rng.uniform(4.5, 7)
    crown = (0.62, 0.42, 0.16, 1) if autumn else (0.26, 0.48, 0.2, 1)
    return node(name, pos=[x, 0, z], tag="scene", components=[capsule_collider(0.3, h)], children=[
        prim("Trunk", "cylinder", (0, h / 2, 0), (0.35, h / 2, 0.35), mat(color=(0.36, 0.25, 0.16, 1), texture="noise")),
        prim("Crown", "sphere", (0, h + 1.2, 0), (3.4, 3.0, 3.4), mat(color=crown, texture="grass", world_uv=2)),
    ])


# Harbour quay ------------------------------------------------------------------------------------------------------

CONTAINER_COLOURS = [(0.7, 0.18, 0.12, 1), (0.12, 0.32, 0.55, 1), (0.2, 0.45, 0.3, 1), (0.8, 0.55, 0.12, 1),
                     (0.55, 0.55, 0.58, 1), (0.45, 0.2, 0.35, 1)]
WAREHOUSE = [("brick", (0.62, 0.4, 0.32, 1)), ("concrete", (0.66, 0.66, 0.63, 1)), ("brick", (0.5, 0.36, 0.3, 1))]


def container(name, pos, yaw, colour):
    ribbed = mat(color=colour, texture="noise", world_uv=2, specular=0.3)
    return box(name, pos, (2.44, 2.6, 6.1), ribbed, rot=[0, yaw, 0])


def crane(name, x, z):
    steel = mat(color=(0.85, 0.6, 0.1, 1), specular=0.4)
    legs = []
    for i, (lx, lz) in enumerate([(-4, -4), (4, -4), (-4, 4), (4, 4)]):
        legs.append(prim("Leg%d" % i, "box", (lx, 11, lz), (0.8, 22, 0.8), steel))
    return node(name, pos=[x, 0, z], tag="scene", components=[{"type": "BoxCollider", "size": [9, 2, 9],
                                                                "center": [0, 22, 0]}], children=legs + [
        prim("Deck", "box", (0, 22.5, 0), (9, 1.6, 9), steel),
        prim("Boom", "box", (14, 24, 0), (40, 1.2, 1.6), steel),
        prim("Cab", "box", (3, 21, 0), (2.4, 2, 2.4), mat(color=(0.2, 0.25, 0.3, 1), specular=0.9)),
        prim("Cable", "box", (22, 17, 0), (0.06, 13, 0.06), mat(color=(0.1, 0.1, 0.1, 1))),
    ])


def harbour():
    rng = random.Random(20270101)
    objects = []
    concrete = mat(color=(0.6, 0.6, 0.58, 1), texture="concrete", world_uv=4)
    objects.append(box("Ground", (-40, -0.5, 90), (120, 1, 320), mat(color=(0.5, 0.5, 0.48, 1), texture="concrete",
                                                                    world_uv=6), tag="Ground"))
    objects.append(box("Quay", (0, 0.05, 85), (28, 0.1, 220), concrete, tag="Ground"))
    objects.append(box("Quay Edge", (14.2, -0.6, 85), (0.6, 1.4, 220), mat(color=(0.35, 0.35, 0.34, 1),
                                                                           texture="concrete", world_uv=2)))
    # The harbour basin: dark water below the quay edge, out to the breakwater.
    objects.append(box("Water", (110, -1.6, 110), (190, 0.2, 420),
                       mat(color=(0.12, 0.24, 0.3, 1), texture="noise", world_uv=8, specular=1.0), tag="Ground"))
    objects.append(box("Breakwater", (200, -0.5, 110), (8, 3, 420), concrete))
    # Rail tracks along the quay for the cranes.
    for i, x in enumerate((3.5, 11.5)):
        objects.append(box("Rail %d" % i, (x, 0.12, 85), (0.15, 0.05, 220), mat(color=(0.3, 0.28, 0.26, 1),
                                                                                  specular=0.8), collider=False))
    # Painted lane along the warehouses.
    for i, z in enumerate(range(-10, 180, 10)):
        objects.append(box("Lane %d" % i, (-4, 0.11, z), (0.18, 0.01, 5), mat(shader="unlit",
                                                                             color=(0.9, 0.8, 0.2, 1)),
                           collider=False))
    # Warehouses along the west side.
    z = -20.0
    i = 0
    while z < 175:
        d = rng.uniform(24, 34)
        h = rng.choice([10, 12, 14, 16])
        w = rng.uniform(18, 26)
        objects.append(block(rng, "Warehouse %d" % i, -14 - w / 2, z + d / 2, w, d, h, WAREHOUSE))
        objects.append(box("Door %d" % i, (-13.9, 2.5, z + d / 2), (0.2, 5, 6),
                           mat(color=(0.3, 0.33, 0.36, 1), texture="noise", specular=0.4), collider=False))
        z += d + rng.uniform(1, 4)
        i += 1
    # Container stacks on the quay, a clear walk left between them and the warehouses.
    for j, (cz, stack) in enumerate([(30, 2), (42, 3), (70, 1), (84, 2), (110, 3), (124, 2), (150, 1)]):
        for k in range(stack):
            objects.append(container("Container %d %d" % (j, k), (7.5, 1.35 + 2.65 * k, cz + rng.uniform(-0.3, 0.3)),
                                     rng.choice([0, 180]), rng.choice(CONTAINER_COLOURS)))
    for j, cz in enumerate((58, 98, 138)):
        objects.append(crane("Crane %d" % j, 7.5, cz))
    # Bollards along the edge.
    for j, bz in enumerate(range(0, 180, 12)):
        objects.append(node("Bollard %d" % j, pos=[13.2, 0, bz], tag="scene", components=[capsule_collider(0.25, 0.8)],
                            children=[prim("Post", "cylinder", (0, 0.4, 0), (0.4, 0.4, 0.4),
                                           mat(color=(0.15, 0.15, 0.16, 1), specular=0.5))]))
    for j, lz in enumerate(range(5, 175, 30)):
        objects.append(lamp("Lamp %d" % j, -10.5, lz, 1, 8))
    # A freighter moored along the quay.
    hull = mat(color=(0.18, 0.2, 0.28, 1), texture="noise", world_uv=4, specular=0.4)
    objects.append(node("Freighter", pos=[26, 0, 95], tag="scene",
                        components=[{"type": "BoxCollider", "size": [16, 12, 110], "center": [0, 3, 0]}], children=[
        prim("Hull", "box", (0, 2, 0), (16, 10, 110), hull),
        prim("Waterline", "box", (0, -2.4, 0), (16.05, 1.2, 110.05), mat(color=(0.55, 0.12, 0.1, 1))),
        prim("Deckhouse", "box", (0, 11, -42), (14, 8, 12), mat(color=(0.9, 0.9, 0.86, 1), texture="window_grid",
                                                                world_uv=3)),
        prim("Funnel", "cylinder", (0, 17.5, -44), (3, 3, 3), mat(color=(0.7, 0.15, 0.1, 1))),
    ]))
    for k in range(4):
        objects.append(container("Deck Container %d" % k, (26, 8.3, 70 + 14 * k), 0, CONTAINER_COLOURS[k]))
    # The gate at the north end: a guard hut, a barrier and a fence across the quay.
    objects.append(box("Gate Hut", (-7, 1.5, 172), (3, 3, 3), mat(color=(0.85, 0.85, 0.8, 1), texture="window_grid",
                                                                  world_uv=2)))
    objects.append(box("Gate Barrier", (0, 1, 170.5), (9, 0.15, 0.15), mat(color=(0.85, 0.1, 0.1, 1)), collider=False))
    objects.append(box("Fence West", (-11, 1.5, 174), (6, 3, 0.1), mat(color=(0.5, 0.52, 0.55, 1), specular=0.6)))
    objects.append(box("Fence East", (9.5, 1.5, 174), (9, 3, 0.1), mat(color=(0.5, 0.52, 0.55, 1), specular=0.6)))
    objects.append(box("Gate Sign", (0, 4.2, 174.2), (6, 1.2, 0.1), mat(shader="unlit", color=(0.95, 0.8, 0.15, 1)),
                       collider=False))
    # Far shore skyline beyond the basin and behind the gate.
    for k in range(14):
        h = rng.uniform(20, 60)
        objects.append(box("Skyline %d" % k, (rng.uniform(230, 320), h / 2, rng.uniform(-40, 320)),
                           (rng.uniform(14, 24), h, rng.uniform(14, 24)),
                           mat(color=(0.55, 0.58, 0.64, 1), texture="window_grid", world_uv=5)))
    for k in range(8):
        h = rng.uniform(18, 40)
        objects.append(block(rng, "North Block %d" % k, rng.uniform(-60, 20), rng.uniform(200, 260),
                             rng.uniform(14, 22), rng.uniform(14, 22), h, WAREHOUSE))
    # The harbour office the player stands on.
    objects.append(box("Harbour Office", (-2, 8, -30), (22, 16, 16),
                       mat(color=(0.72, 0.7, 0.64, 1), texture="window_grid", world_uv=3, top="concrete")))
    objects.append(box("Office Roof Ledge", (-2, 16.5, -22.3), (22, 1, 0.6),
                       mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    write("prefabs/harbour_quay.json", ["The harbour quay of mission 1, seen from the harbour office's roof at its south end."],
          {"root": node("Harbour Quay", children=objects)})


# Park square -------------------------------------------------------------------------------------------------------

HOTEL = [("window_grid", (0.82, 0.78, 0.7, 1)), ("window_grid", (0.6, 0.64, 0.72, 1)), ("brick", (0.7, 0.45, 0.36, 1)),
         ("concrete", (0.78, 0.76, 0.72, 1))]


def park():
    rng = random.Random(20270103)
    objects = []
    paving = mat(color=(0.74, 0.7, 0.62, 1), texture="concrete", world_uv=3)
    objects.append(box("Ground", (0, -0.5, 80), (360, 1, 360), mat(color=(0.4, 0.44, 0.34, 1), texture="grass",
                                                                  world_uv=6), tag="Ground"))
    objects.append(box("Square", (-15, 0.04, 60), (70, 0.08, 80), paving, tag="Ground"))
    for k, (x, z) in enumerate([(-38, 40), (-38, 80), (6, 40), (6, 80)]):
        objects.append(box("Lawn %d" % k, (x, 0.09, z), (18, 0.02, 26), mat(color=(0.3, 0.5, 0.22, 1), texture="grass",
                                                                           world_uv=3), collider=False))
    # The fountain in the middle of the square.
    stone = mat(color=(0.8, 0.78, 0.72, 1), texture="concrete", world_uv=1)
    objects.append(node("Fountain", pos=[-15, 0, 60], tag="scene", components=[capsule_collider(5, 1)], children=[
        prim("Basin", "cylinder", (0, 0.45, 0), (10, 0.45, 10), stone),
        prim("Pool", "cylinder", (0, 0.8, 0), (9.2, 0.05, 9.2), mat(color=(0.25, 0.45, 0.55, 1), specular=1.0)),
        prim("Column", "cylinder", (0, 1.8, 0), (0.8, 1.2, 0.8), stone),
        prim("Bowl", "cylinder", (0, 3, 0), (3, 0.15, 3), stone),
        prim("Jet", "capsule", (0, 3.8, 0), (0.3, 0.7, 0.3), mat(shader="additive", color=(0.6, 0.75, 0.85, 1))),
    ]))
    for k in range(10):
        objects.append(tree(rng, "Tree %d" % k, -50 + 7.5 * k, 18, autumn=True))
        objects.append(tree(rng, "Tree North %d" % k, -50 + 7.5 * k, 102, autumn=True))
    for k, (x, z) in enumerate([(-30, 48), (-30, 72), (0, 48), (0, 72)]):
        objects.append(box("Bench %d" % k, (x, 0.45, z), (2, 0.15, 0.6), mat(color=(0.45, 0.3, 0.18, 1), texture="noise")))
    # The road on the east side with its parking bays and kerbs.
    asphalt = mat(color=(0.34, 0.34, 0.36, 1), texture="ground_asphalt", world_uv=6)
    objects.append(box("Road", (30, 0.02, 80), (10, 0.04, 260), asphalt, tag="Ground"))
    objects.append(box("Kerb West", (24.8, 0.1, 80), (0.4, 0.2, 260), stone, tag="Ground"))
    objects.append(box("Kerb East", (35.2, 0.1, 80), (0.4, 0.2, 260), stone, tag="Ground"))
    objects.append(box("Pavement East", (38, 0.08, 80), (5.2, 0.16, 260), paving, tag="Ground"))
    for k, z in enumerate(range(30, 110, 7)):
        objects.append(box("Bay %d" % k, (26.6, 0.05, z), (2.8, 0.01, 0.12), mat(shader="unlit", color=(0.92, 0.92, 0.9, 1)),
                           collider=False))
    parked = [(0.1, 0.2, 0.55, 1), (0.85, 0.85, 0.88, 1), (0.12, 0.12, 0.13, 1), (0.75, 0.1, 0.1, 1),
              (0.55, 0.55, 0.58, 1)]
    for k, z in enumerate((33.5, 40.5, 54.5, 75.5, 89.5)):
        objects.append(car("Parked Car %d" % k, 27.6, z, 0, parked[k]))
    # The bus shelter the road passes on its way out.
    objects.append(box("Bus Shelter", (38.5, 1.3, 150), (1.6, 2.6, 5), mat(color=(0.5, 0.65, 0.75, 1), specular=1.0)))
    for k, z in enumerate(range(10, 200, 28)):
        objects.append(lamp("Lamp %d" % k, 24.6, z, 1, 6))
    # Blocks around the square: a town hall on the north side, shops west, the road's far side east.
    objects.append(box("Town Hall", (-15, 11, 125), (50, 22, 22), mat(color=(0.86, 0.82, 0.72, 1), texture="window_grid",
                                                                      world_uv=4, top="concrete")))
    objects.append(box("Town Hall Tower", (-15, 28, 125), (8, 34, 8), mat(color=(0.8, 0.75, 0.65, 1), texture="brick",
                                                                          world_uv=2)))
    objects.append(box("Clock", (-15, 38, 120.9), (4, 4, 0.2), mat(shader="unlit", color=(0.95, 0.95, 0.85, 1)),
                       collider=False))
    z = -10.0
    k = 0
    while z < 190:
        d = rng.uniform(16, 24)
        h = rng.choice([14, 18, 22, 26, 30])
        objects.append(block(rng, "West Block %d" % k, -72, z + d / 2, 24, d, h, HOTEL))
        objects.append(block(rng, "East Block %d" % k, 52, z + d / 2, 22, d, h + 4, HOTEL))
        z += d + rng.uniform(1, 3)
        k += 1
    # The hotel the player stands on, at the square's south-east corner.
    objects.append(box("Hotel", (18, 11, -16), (20, 22, 18), mat(color=(0.78, 0.72, 0.64, 1), texture="window_grid",
                                                                 world_uv=3, top="concrete")))
    objects.append(box("Hotel Roof Ledge", (18, 22.5, -6.7), (20, 1, 0.6),
                       mat(color=(0.5, 0.5, 0.5, 1), texture="concrete", world_uv=2)))
    write("prefabs/park_square.json", ["The town square and its road of mission 3, seen from the hotel roof at its south-east corner."],
          {"root": node("Park Square", children=objects)})


# Drone -------------------------------------------------------------------------------------------------------------

def drone():
    body = mat(color=(0.15, 0.16, 0.18, 1), specular=0.7)
    arm = mat(color=(0.25, 0.26, 0.28, 1))
    rotor = mat(shader="additive", color=(0.35, 0.35, 0.38, 1))
    children = [prim("Body", "box", (0, 0, 0), (0.5, 0.18, 0.5), body),
                prim("Eye", "sphere", (0, -0.08, 0.26), (0.12, 0.12, 0.12), mat(shader="unlit", color=(1, 0.2, 0.1, 1))),
                prim("Gun", "box", (0, -0.15, 0.25), (0.06, 0.06, 0.35), body)]
    for k, (x, z) in enumerate([(-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45)]):
        children.append(prim("Arm%d" % k, "box", (x / 2, 0.02, z / 2), (0.05, 0.04, 0.7), arm, rot=[0, 45 if x * z > 0 else -45, 0]))
        children.append(prim("Rotor%d" % k, "cylinder", (x, 0.08, z), (0.5, 0.01, 0.5), rotor))
    write("prefabs/drone.json", ["A quadcopter with a gun under its nose; a scene adds its DroneAttack and muzzle point."],
          {"root": node("Drone", children=children)})


def green_car():
    write("prefabs/green_car.json", ["The green saloon of mission 3, the car Miller meets; a scene adds what drives it."],
          {"root": car("Green Car", 0, 0, 0, (0.08, 0.5, 0.18, 1))})


def street_props():
    write("prefabs/sedan_red.json", ["A red saloon for the street; a scene adds what drives it."],
          {"root": car("Red Sedan", 0, 0, 0, (0.72, 0.08, 0.08, 1))})
    write("prefabs/sedan_blue.json", ["A blue saloon for the street; a scene adds what drives it."],
          {"root": car("Blue Sedan", 0, 0, 0, (0.1, 0.22, 0.6, 1))})
    red = mat(color=(0.8, 0.1, 0.08, 1), specular=0.6)
    write("prefabs/hydrant.json", ["A fire hydrant on the kerb; its collider is a trigger, so a car drives into it."],
          {"root": node("Hydrant", components=[{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1, 0.6],
                                                 "center": [0, 0.5, 0]}], children=[
              prim("Barrel", "cylinder", (0, 0.4, 0), (0.32, 0.4, 0.32), red),
              prim("Cap", "sphere", (0, 0.82, 0), (0.34, 0.22, 0.34), red),
              prim("Nozzle", "cylinder", (0, 0.55, 0.18), (0.14, 0.08, 0.14), red, rot=[90, 0, 0])])})
    steam = mat(shader="additive", color=(0.55, 0.58, 0.6, 1))
    puffs = [prim("Puff%d" % k, "sphere", (0.1 * (k % 2), 0.9 + 0.9 * k, 0.05 * k), (0.5 + 0.35 * k,) * 3, steam)
             for k in range(5)]
    write("prefabs/steam_spray.json", ["Steam and water shooting up from a broken hydrant."],
          {"root": node("Steam", layer=2, children=puffs)})


parse_args(__doc__)
green_car()
street_props()
harbour()
park()
drone()
