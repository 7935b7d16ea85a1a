#!/usr/bin/env python3
"""Writes content/prefabs/grand_hotel.json, the forecourt of the grand hotel of campaign level 14 in the evening.
Deterministic (fixed seed), standard library only; the output is committed.

Forecourt (metres, +Z north): the hotel's cream stone front stands along z = 62, x = -40 .. 40, eight lit floors
with a taller centre over the entrance and its gold name board, and two wings that come forward to z = 50 at
x = +-40 .. +-52 and close the forecourt at its sides. A canopy in burgundy and gold reaches from the doors over the
front terrace (z = 52 .. 62, a kerb above the drive) to z = 50, 4 m up on two brass posts, a red carpet under it;
flags fly at the back of the terrace. The drive runs in from the boulevard by two gaps in a low hedge (x = +-24.5)
and two ramps to the lane along the terrace (z = 44 .. 52); between them lies a lawn with a fountain. The boulevard (z = 4 .. 22, a planted median at z = 13) separates the forecourt from the office
block whose roof (y = 16, its front at z = 0) the player looks north from. Lamps line the terrace and the
boulevard; towers stand beyond the hotel.

  python3 tools/content/make_hotel.py [--out DIR]
"""
import random

from content_kit import node, parse_args, write
from place_kit import CAR_ROOF, block, box, car, car_shell, lamp, mat, prim, parked_axle, street_tree

ROOF = 16.0
TOWERS = [("window_grid", (0.5, 0.56, 0.66, 1)), ("window_grid", (0.62, 0.6, 0.58, 1)),
          ("concrete", (0.52, 0.52, 0.54, 1)), ("brick", (0.46, 0.34, 0.3, 1))]
CAR_COLOURS = [(0.72, 0.72, 0.75, 1), (0.12, 0.18, 0.42, 1), (0.45, 0.05, 0.06, 1), (0.86, 0.86, 0.86, 1),
               (0.22, 0.24, 0.22, 1)]
STONE = (0.86, 0.8, 0.68, 1)
GOLD = (0.86, 0.68, 0.26, 1)
BURGUNDY = (0.42, 0.05, 0.08, 1)
WARM = (1, 0.86, 0.6, 1)


def lit_windows(rng, objects, name, pos, size, floors):
    """A face of windows in the evening: each floor a band of the window grid, some of its rooms lit warm and the
    rest dark. `size` is the face's (width, height, depth); a face across x when its width is the larger."""
    x, y, z = pos
    across_x = size[0] >= size[2]
    length = size[0] if across_x else size[2]
    storey = size[1] / floors
    bays = max(1, int(length // 5))
    for f in range(floors):
        for b in range(bays):
            lit = rng.random() < 0.45
            colour = (0.7, 0.6, 0.42, 1) if lit else (0.2, 0.22, 0.26, 1)
            glow = (0.36, 0.26, 0.12) if lit else None
            offset = -length / 2 + (b + 0.5) * length / bays
            at = (x + offset, y - size[1] / 2 + (f + 0.5) * storey, z) if across_x else \
                (x, y - size[1] / 2 + (f + 0.5) * storey, z + offset)
            dims = (length / bays - 0.3, storey - 0.9, size[2]) if across_x else (size[0], storey - 0.9,
                                                                                   length / bays - 0.3)
            objects.append(box("%s %d %d" % (name, f, b), at, dims, mat(color=colour, texture="window_grid",
                                                                        world_uv=3, emission=glow),
                               collider=False))


def canopy():
    """The canopy over the entrance: a burgundy roof with a gold edge from the wall to z = 50, on two brass posts,
    a row of warm bulbs under its edge and a red carpet from the doors to the kerb."""
    brass = mat(color=GOLD, specular=0.9)
    bulb = mat(shader="unlit", color=WARM)
    parts = [
        box("Canopy Roof", (0, 4.2, 56), (10, 0.35, 12), mat(color=BURGUNDY), tag="scene"),
        box("Canopy Edge", (0, 4.2, 50.05), (10.2, 0.45, 0.12), brass, collider=False),
        box("Canopy Side West", (-5.05, 4.2, 56), (0.12, 0.45, 12), brass, collider=False),
        box("Canopy Side East", (5.05, 4.2, 56), (0.12, 0.45, 12), brass, collider=False),
        box("Canopy Post West", (-4.7, 2.0, 50.4), (0.16, 4.0, 0.16), brass),
        box("Canopy Post East", (4.7, 2.0, 50.4), (0.16, 4.0, 0.16), brass),
        box("Red Carpet", (0, 0.17, 57), (2.4, 0.02, 10), mat(color=(0.62, 0.06, 0.08, 1)), collider=False),
    ]
    for k in range(9):
        parts.append(prim("Canopy Bulb %d" % k, "sphere", (-4 + k, 3.95, 50.2), (0.14, 0.14, 0.14), bulb))
    parts.append(node("Canopy Light", pos=[0, 3.6, 54], components=[
        {"type": "Light", "lightType": "Point", "color": [1, 0.85, 0.62], "intensity": 1.4, "range": 12}]))
    return node("Canopy", children=parts)


def limousine(name, x, z, yaw):
    """A black stretch limousine, 7 m long, facing +Z before `yaw`: the cars' shell stretched, its grille and sills
    in chrome."""
    paint = mat(color=(0.03, 0.03, 0.035, 1), specular=1.0)
    chrome = mat(color=(0.8, 0.8, 0.82, 1), specular=1.0)
    children = car_shell(paint, length=7.0, glass=mat(color=(0.08, 0.09, 0.1, 1), specular=1.0))
    children += [prim("Grille", "box", (0, 0.72, 3.47), (0.9, 0.3, 0.08), chrome),
                 prim("Sill", "box", (0, 0.47, 0), (1.86, 0.06, 5.6), chrome)]
    children += [parked_axle("Front Wheels", 2.4), parked_axle("Rear Wheels", -2.5)]
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], tag="scene", children=children,
                components=[{"type": "BoxCollider", "size": [1.95, 1.5, 7.0], "center": [0, 0.75, 0]}])


def taxi(name, x, z, yaw):
    cab = car(name, x, z, yaw, (0.95, 0.72, 0.08, 1))
    cab["children"].append(prim("Sign", "box", (0, CAR_ROOF + 0.09, -0.24), (0.6, 0.2, 0.25), mat(shader="unlit",
                                                                                       color=(1, 0.95, 0.7, 1))))
    return cab


def flag_pole(name, x, z, colour):
    metal = mat(color=(0.78, 0.78, 0.8, 1), specular=0.8)
    return node(name, pos=[x, 0, z], tag="scene", components=[{"type": "CapsuleCollider", "radius": 0.08,
                                                               "height": 9, "center": [0, 4.5, 0]}], children=[
        prim("Pole", "cylinder", (0, 4.5, 0), (0.1, 4.5, 0.1), metal),
        prim("Flag", "box", (0.8, 8.2, 0), (1.5, 0.95, 0.03), mat(color=colour)),
    ])


def planter(name, x, z):
    """A stone urn with a clipped shrub, beside the doors and along the terrace."""
    return node(name, pos=[x, 0.16, z], tag="scene", components=[{"type": "BoxCollider", "size": [0.9, 1.6, 0.9],
                                                                  "center": [0, 0.8, 0]}], children=[
        prim("Urn", "cylinder", (0, 0.4, 0), (0.8, 0.4, 0.8), mat(color=STONE, texture="concrete", world_uv=2)),
        prim("Shrub", "sphere", (0, 1.15, 0), (0.95, 0.95, 0.95), mat(color=(0.16, 0.32, 0.16, 1), texture="grass",
                                                                      world_uv=2)),
    ])


def hotel():
    rng = random.Random(20270414)
    objects = []
    asphalt = mat(color=(0.24, 0.24, 0.26, 1), texture="ground_asphalt", world_uv=6)
    paving = mat(color=(0.62, 0.6, 0.56, 1), texture="concrete", world_uv=2)
    terrace = mat(color=(0.78, 0.74, 0.66, 1), texture="concrete", world_uv=3)
    objects.append(box("Ground", (0, -0.5, 40), (400, 1, 400), asphalt, tag="Ground"))
    # The boulevard, its median planted with trees, and both pavements.
    objects.append(box("Boulevard", (0, 0.03, 13), (400, 0.06, 18), asphalt, tag="Ground"))
    objects.append(box("Median", (0, 0.1, 13), (400, 0.2, 1.6), paving, tag="Ground"))
    dash = mat(shader="unlit", color=(0.85, 0.85, 0.8, 1))
    for k, x in enumerate(range(-90, 91, 10)):
        objects.append(box("Lane Mark South %d" % k, (x, 0.065, 8.4), (3, 0.01, 0.15), dash, collider=False))
        objects.append(box("Lane Mark North %d" % k, (x, 0.065, 17.6), (3, 0.01, 0.15), dash, collider=False))
    objects.append(box("Pavement South", (0, 0.08, 2), (400, 0.16, 4), paving, tag="Ground"))
    objects.append(box("Pavement North", (0, 0.08, 26), (400, 0.16, 8), paving, tag="Ground"))
    for k, x in enumerate((-66, -44, 44, 66)):
        objects.append(street_tree(rng, "Median Tree %d" % k, x, 13))
    # Spaced so that none stands in the sight lines from the roof to the terrace.
    for k, x in enumerate((-75, -45, -15, 15, 45, 75)):
        objects.append(lamp("Boulevard Lamp %d" % k, x, 23, -1, 7, glow=WARM))
    # Cars parked along the south kerb, under the player's building.
    for k, x in enumerate((-34, -22, 24, 38)):
        objects.append(car("Parked Car %d" % k, x, 5.4, 90 if k % 2 else 270, rng.choice(CAR_COLOURS)))

    # The forecourt: the ramps and the lane of the drive, the lawn between the ramps and the hedge along the
    # pavement, kept low so that it hides no one's head from the roof.
    objects.append(box("Forecourt Paving", (0, 0.02, 45), (104, 0.04, 30), mat(color=(0.46, 0.42, 0.38, 1),
                                                                              texture="brick", world_uv=2),
                       tag="Ground"))
    objects.append(box("Lawn", (0, 0.06, 37.5), (44, 0.08, 11), mat(color=(0.22, 0.36, 0.18, 1), texture="grass",
                                                                    world_uv=4), tag="Ground"))
    for side, x in (("West", -37), ("East", 37)):
        objects.append(box("Hedge %s" % side, (x, 0.5, 30.8), (20, 1.0, 1.2), mat(color=(0.14, 0.28, 0.14, 1),
                                                                              texture="grass", world_uv=2)))
    objects.append(box("Hedge Centre", (0, 0.45, 30.8), (44, 0.9, 1.2), mat(color=(0.14, 0.28, 0.14, 1),
                                                                          texture="grass", world_uv=2)))
    stone = mat(color=STONE, texture="concrete", world_uv=2)
    objects.append(prim("Fountain", "cylinder", (0, 0.35, 38), (7, 0.35, 7), stone))
    objects.append(prim("Fountain Water", "cylinder", (0, 0.72, 38), (6.4, 0.02, 6.4),
                        mat(color=(0.22, 0.36, 0.48, 1), specular=1.0)))
    objects.append(prim("Fountain Bowl", "cylinder", (0, 1.4, 38), (1.6, 0.2, 1.6), stone))
    objects.append(prim("Fountain Jet", "cylinder", (0, 1.9, 38), (0.25, 0.6, 0.25),
                        mat(shader="transparent", color=(0.8, 0.9, 1, 0.5))))
    # The flags stand at the back of the terrace, behind everyone on it.
    for k, (x, colour) in enumerate(((-19, (0.12, 0.22, 0.55, 1)), (-16, (0.86, 0.86, 0.84, 1)),
                                     (16, (0.62, 0.08, 0.1, 1)), (19, (0.12, 0.22, 0.55, 1)))):
        objects.append(flag_pole("Flag Pole %d" % k, x, 61.3, colour))
    # The terrace in front of the doors, a kerb above the lane, its lamps, urns and benches.
    objects.append(box("Terrace", (0, 0.08, 57), (80, 0.16, 10), terrace, tag="Ground"))
    objects.append(box("Terrace Kerb", (0, 0.08, 51.95), (80, 0.18, 0.2), stone, tag="Ground"))
    for k, x in enumerate((-34, -20, 20, 34)):
        objects.append(lamp("Terrace Lamp %d" % k, x, 52.6, 1 if x < 0 else -1, 5, glow=WARM, arm_specular=0.9))
        objects.append(node("Terrace Light %d" % k, pos=[x + (1.5 if x < 0 else -1.5), 4.6, 53.6], components=[
            {"type": "Light", "lightType": "Point", "color": [1, 0.84, 0.6], "intensity": 1.2, "range": 11}]))
    for k, x in enumerate((-7.5, 7.5, -14, 14, -27, 27)):
        objects.append(planter("Urn %d" % k, x, 60.6 if abs(x) < 10 else 59.6))
    for k, x in enumerate((-24, 24)):
        objects.append(box("Bench %d" % k, (x, 0.62, 60.8), (2.4, 0.1, 0.6), mat(color=(0.3, 0.2, 0.12, 1))))
    objects.append(canopy())
    # The personality's limousine at the kerb under the canopy's edge, facing east; a taxi behind it and a guest's
    # car further along the lane.
    objects.append(limousine("Limousine", 3.6, 50.2, 90))
    objects.append(taxi("Taxi", -10, 48.6, 90))
    objects.append(car("Guest Car", 17, 48.2, 270, (0.45, 0.05, 0.06, 1)))

    # The hotel: eight lit floors of cream stone, a taller centre with the name board over the doors, and the two
    # wings that close the forecourt.
    objects.append(box("Hotel", (0, 15, 71), (80, 30, 18), mat(color=STONE, texture="window_grid", world_uv=4,
                                                               top="concrete")))
    lit_windows(rng, objects, "Hotel Windows West", (-24, 17, 61.95), (30, 20, 0.05), 6)
    lit_windows(rng, objects, "Hotel Windows East", (24, 17, 61.95), (30, 20, 0.05), 6)
    objects.append(box("Hotel Centre", (0, 19, 70), (18, 38, 17.6), mat(color=(0.9, 0.85, 0.74, 1),
                                                                        texture="concrete", world_uv=4)))
    lit_windows(rng, objects, "Centre Windows", (0, 21, 61.15), (14, 24, 0.05), 7)
    objects.append(box("Hotel Cornice", (0, 30.3, 61.6), (81, 0.6, 1.2), stone, collider=False))
    objects.append(box("Name Board", (0, 35, 61.1), (12, 1.8, 0.2), mat(shader="unlit", color=GOLD),
                       collider=False))
    objects.append(box("Lobby Glow", (0, 2.6, 61.1), (8, 5, 0.05), mat(shader="unlit", color=(1, 0.82, 0.55, 1)),
                       collider=False))
    objects.append(box("Revolving Door", (0, 1.6, 60.9), (3, 3.2, 0.4), mat(color=(0.16, 0.14, 0.12, 1),
                                                                           specular=0.9)))
    for k, x in enumerate((-6.5, -4.2, 4.2, 6.5)):
        objects.append(node("Column %d" % k, pos=[x, 0.16, 60.9], tag="scene", components=[
            {"type": "CapsuleCollider", "radius": 0.4, "height": 6, "center": [0, 3, 0]}], children=[
            prim("Shaft", "cylinder", (0, 3, 0), (0.7, 3, 0.7), stone),
            prim("Capital", "box", (0, 6.1, 0), (1.1, 0.25, 1.1), stone)]))
    for side, x in (("West", -46), ("East", 46)):
        objects.append(box("Wing %s" % side, (x, 12, 66), (12, 24, 32), mat(color=STONE, texture="window_grid",
                                                                           world_uv=4, top="concrete")))
        lit_windows(rng, objects, "Wing %s Windows" % side, (x + (6.03 if x < 0 else -6.03), 13, 62), (0.05, 16, 20),
                    5)
    # Towers of the city beyond the hotel, and blocks along the boulevard to either side.
    for k, (x, z, w, d) in enumerate(((-80, 110, 30, 30), (-30, 120, 36, 24), (30, 118, 30, 30), (84, 104, 34, 30),
                                      (0, 160, 60, 24), (-110, 60, 30, 40), (112, 64, 30, 40))):
        objects.append(block(rng, "Tower %d" % k, x, z, w, d, rng.choice([40, 48, 56, 64]), TOWERS))
    for k, x in enumerate((-84, 84)):
        objects.append(block(rng, "Boulevard Block %d" % k, x, 44, 30, 26, rng.choice([18, 22, 26]), TOWERS))
    # The office block the player is on, and its neighbours along the south pavement.
    objects.append(box("Office", (0, ROOF / 2, -8), (30, ROOF, 16), mat(color=(0.58, 0.6, 0.62, 1),
                                                                        texture="window_grid", world_uv=4,
                                                                        top="concrete")))
    objects.append(box("Office Parapet", (0, ROOF + 0.3, -0.2), (30, 0.6, 0.4), mat(color=(0.5, 0.5, 0.52, 1),
                                                                                texture="concrete", world_uv=2)))
    for k, x in enumerate((-40, 40, -72, 72)):
        objects.append(block(rng, "South Block %d" % k, x, -12, 30, 22, rng.choice([12, 18, 24, 30]), TOWERS))
    write("prefabs/grand_hotel.json", ["The forecourt of the grand hotel of campaign level 14 in the evening, seen "
                                       "from an office roof across the boulevard."],
          {"root": node("Grand Hotel", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    hotel()
