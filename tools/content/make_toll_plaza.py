#!/usr/bin/env python3
"""Writes content/prefabs/toll_plaza.json, the motorway toll plaza at the edge of the city of campaign level 13.
Deterministic (fixed seed), standard library only; the output is committed.

Toll plaza (metres, +Z north, +X east): the motorway leaves the city northwards. The player looks north over the
plaza from the roof of the toll company's office 50 m south of it (roof at y = 20). Eight lanes (x = -24 .. 24) run
through a row of toll booths under a long canopy at z = 60; in front of the booths a painted crossing for the toll
staff crosses every lane at z = 46, from the bus stop and the staff car park on the west verge to the lay-by on the
east verge, where the outbound hard shoulder runs on north into open country.

  python3 tools/content/make_toll_plaza.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, lamp, mat, prim

FRONTS = [("window_grid", (0.62, 0.6, 0.58, 1)), ("concrete", (0.6, 0.58, 0.55, 1)), ("brick", (0.5, 0.34, 0.28, 1))]
LANES = 8
LANE_WIDTH = 6.0


def booth(k, x, steel, glass):
    """A toll booth on its island: a kerbed island, a glazed kiosk with its lit sign, and the barrier arm."""
    island = mat(color=(0.74, 0.72, 0.66, 1), texture="concrete", world_uv=2)
    parts = [
        prim("Island", "box", (0, 0.12, 0), (1.6, 0.24, 14), island, collider=True, tag="Ground"),
        prim("Kiosk", "box", (0, 1.5, 0), (1.3, 2.5, 2.6), glass, collider=True, tag="scene"),
        prim("Kiosk Roof", "box", (0, 2.85, 0), (1.5, 0.2, 2.8), steel),
        prim("Lane Light", "box", (0, 5.2, -0.5), (0.5, 0.5, 0.1),
             mat(shader="unlit", color=(0.2, 0.95, 0.3, 1) if k % 3 else (0.95, 0.15, 0.1, 1))),
        prim("Barrier", "box", (2.2, 1.1, -1.6), (3.6, 0.1, 0.1), mat(shader="unlit", color=(0.95, 0.2, 0.15, 1))),
        prim("Bollard", "cylinder", (0, 0.7, -6.6), (0.5, 0.45, 0.5), mat(color=(0.95, 0.75, 0.1, 1))),
    ]
    return node("Toll Booth %d" % k, pos=[x, 0, 60], children=parts)


def canopy(steel):
    """The canopy over the booths, on a row of columns, its fascia lit along the front."""
    width = LANES * LANE_WIDTH + 4
    parts = [
        prim("Roof", "box", (0, 7.2, 0), (width, 0.6, 10), mat(color=(0.82, 0.82, 0.8, 1), specular=0.4)),
        prim("Fascia", "box", (0, 7.0, -5.05), (width, 1.0, 0.1), mat(color=(0.1, 0.28, 0.55, 1))),
        prim("Fascia Light", "box", (0, 6.45, -5.1), (width, 0.08, 0.06), mat(shader="unlit", color=(1, 0.95, 0.8, 1))),
    ]
    for k in range(LANES + 1):
        x = -LANES * LANE_WIDTH / 2 + k * LANE_WIDTH
        parts.append(prim("Column %d" % k, "box", (x, 3.5, 0), (0.5, 7, 0.5), steel, collider=True, tag="scene"))
    return node("Canopy", pos=[0, 0, 60], children=parts)


def plaza():
    rng = random.Random(20270113)
    objects = []
    asphalt = mat(color=(0.24, 0.24, 0.26, 1), texture="ground_asphalt", world_uv=6, specular=0.6)
    verge = mat(color=(0.3, 0.36, 0.22, 1), texture="grass", world_uv=4)
    paving = mat(color=(0.55, 0.54, 0.5, 1), texture="concrete", world_uv=3)
    steel = mat(color=(0.55, 0.57, 0.6, 1), specular=0.6)
    glass = mat(color=(0.5, 0.62, 0.7, 1), specular=1.0)
    white = mat(shader="unlit", color=(0.88, 0.88, 0.84, 1))
    width = LANES * LANE_WIDTH
    # The ground: grass verges either side, the carriageway of the plaza and the motorway narrowing away north.
    objects.append(box("Verges", (0, -0.5, 60), (500, 1, 400), verge, tag="Ground"))
    objects.append(box("Plaza", (0, 0.02, 60), (width, 0.04, 120), asphalt, tag="Ground"))
    objects.append(box("Motorway North", (0, 0.02, 220), (30, 0.04, 200), asphalt, tag="Ground"))
    objects.append(box("Motorway South", (0, 0.02, -70), (30, 0.04, 140), asphalt, tag="Ground"))
    for k in range(1, LANES):
        x = -width / 2 + k * LANE_WIDTH
        for j, z in enumerate(range(4, 118, 8)):
            if 40 < z < 52:
                continue
            objects.append(box("Lane Mark %d %d" % (k, j), (x, 0.05, z), (0.15, 0.01, 4), white, collider=False))
    # The staff crossing in front of the booths, zebra-striped, and the stop line before it.
    for k in range(int(width / 1.5)):
        x = -width / 2 + 0.75 + k * 1.5
        objects.append(box("Crossing Stripe %d" % k, (x, 0.05, 46), (0.8, 0.01, 3), white, collider=False))
    objects.append(box("Stop Line", (0, 0.05, 43.6), (width, 0.01, 0.3), white, collider=False))
    # The booths and the canopy over them.
    for k in range(LANES - 1):
        objects.append(booth(k, -width / 2 + (k + 1) * LANE_WIDTH, steel, glass))
    objects.append(canopy(steel))
    # The west verge: the footpath from the city, the bus shelter and the staff car park.
    objects.append(box("West Footpath", (-26.5, 0.08, 20), (3, 0.16, 120), paving, tag="Ground"))
    objects.append(node("Bus Shelter", pos=[-30, 0, 36], children=[
        prim("Back", "box", (-1, 1.3, 0), (0.1, 2.4, 4), glass, collider=True, tag="scene"),
        prim("Shelter Roof", "box", (-0.3, 2.55, 0), (1.6, 0.1, 4.2), steel),
        prim("Bench", "box", (-0.7, 0.45, 0), (0.5, 0.1, 3), mat(color=(0.35, 0.22, 0.12, 1))),
        prim("Sign", "box", (0.6, 2.2, 2.3), (0.05, 0.6, 0.6), mat(shader="unlit", color=(0.95, 0.8, 0.1, 1))),
    ]))
    objects.append(box("Staff Car Park", (-42, 0.03, 40), (20, 0.06, 30), asphalt, tag="Ground"))
    for k in range(6):
        colour = rng.choice([(0.7, 0.7, 0.72, 1), (0.2, 0.25, 0.4, 1), (0.55, 0.1, 0.1, 1), (0.9, 0.9, 0.88, 1)])
        objects.append(car("Staff Car %d" % k, -48 + (k % 3) * 6, 32 + (k // 3) * 14, 0, colour))
    # The east verge: its footpath and the lay-by where the hard shoulder widens beyond the booths.
    objects.append(box("East Footpath", (26.5, 0.08, 20), (3, 0.16, 120), paving, tag="Ground"))
    objects.append(box("Lay-by", (30, 0.03, 84), (6, 0.06, 24), asphalt, tag="Ground"))
    objects.append(box("Lay-by Kerb", (33.2, 0.1, 84), (0.4, 0.2, 24), paving, tag="Ground"))
    # Lamps down both verges, lit for the dusk.
    for k, z in enumerate(range(-40, 121, 20)):
        objects.append(lamp("Lamp West %d" % k, -28.5, z, 1, 10, glow=(1, 0.78, 0.45, 1)))
        objects.append(lamp("Lamp East %d" % k, 28.5, z, -1, 10, glow=(1, 0.78, 0.45, 1)))
    # The edge of the city behind the player: the toll company's office and warehouses either side of it.
    objects.append(box("Toll Office", (0, 10, -56), (40, 20, 16), mat(color=(0.58, 0.6, 0.62, 1), texture="window_grid",
                                                                       world_uv=3, top="concrete")))
    objects.append(box("Toll Office Parapet", (0, 20.5, -48.3), (40, 1, 0.5),
                       mat(color=(0.45, 0.45, 0.46, 1), texture="concrete", world_uv=2)))
    for k, x in enumerate((-70, -48, 48, 70)):
        objects.append(block(rng, "Warehouse %d" % k, x, -60, 20, 24, rng.choice([8, 10, 12]), FRONTS, shops=False))
    # Open country beyond: a line of hills and distant pylons.
    for k in range(9):
        x = -200 + k * 50 + rng.uniform(-8, 8)
        h = rng.uniform(14, 30)
        objects.append(prim("Hill %d" % k, "sphere", (x, 0, 330 + rng.uniform(-20, 20)), (90, h * 2, 50),
                            mat(color=(0.18, 0.22, 0.16, 1))))
    for k, z in enumerate((140, 200, 260)):
        objects.append(node("Pylon %d" % k, pos=[-70, 0, z], children=[
            prim("Mast", "box", (0, 12, 0), (1, 24, 1), steel),
            prim("Arm", "box", (0, 21, 0), (10, 0.4, 0.4), steel)]))
    write("prefabs/toll_plaza.json", ["The motorway toll plaza at the edge of the city of campaign level 13, seen from "
                                      "the toll company's office roof south of the booths."],
          {"root": node("Toll Plaza", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    plaza()
