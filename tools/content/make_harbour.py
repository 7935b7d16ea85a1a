#!/usr/bin/env python3
"""Writes content/prefabs/harbour_quay.json, the harbour quay of mission 1. Deterministic (fixed seed), standard
library only; the output is committed.

Harbour quay (metres, +Z north along the quay, +X east towards the water): the player looks north from the roof of a
harbour office at the south end (roof at y = 16). The quay runs from z = -20 to z = 190 between the warehouses
(x < -12) and the quay edge (x = 14); the harbour basin and a moored freighter lie east of it, container stacks and
cranes along it, and a guarded gate closes it at z = 170.

  python3 tools/content/make_harbour.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, capsule_collider, lamp, mat, prim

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
        objects.append(block(rng, "Warehouse %d" % i, -14 - w / 2, z + d / 2, w, d, h, WAREHOUSE, shops=False))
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


if __name__ == "__main__":
    parse_args(__doc__)
    harbour()
