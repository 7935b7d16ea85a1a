#!/usr/bin/env python3
"""Writes content/prefabs/sports_ground.json, the city sports ground of campaign level 18. Deterministic (fixed
seed), standard library only; the output is committed.

Sports ground (metres, +Z north): a football pitch, 105 x 68, centred on (0, 60), striped in two greens and lined in
white, inside a red running track of eight lanes (its straights along z = 13.7 .. 23.5 and 96.5 .. 106.3, its bends
round x = +-42.2). The main stand closes the ground to the north (its front at z = 108): a concrete podium with the
players' tunnel through its middle (x = -2.5 .. 2.5), its red hood reaching out over the track, and the covered
tiers above it; the dugouts sit either side of the tunnel by the halfway line. The south stand, whose top tier
(y = 12, z = -5 .. -8) the player looks north from, climbs away from the track under its own roof; open terraces
fill the two ends, the scoreboard stands over the west one and a floodlight mast at each corner. Advertising boards
ring the pitch; the car park and the city's blocks lie beyond.

  python3 tools/content/make_sports_ground.py [--out DIR]
"""
import math
import random

from content_kit import node, parse_args, write
from place_kit import block, box, car, mat, prim, street_tree

CX, CZ = 0.0, 60.0            # the pitch's centre spot
PITCH_X, PITCH_Z = 52.5, 34.0  # half its length and width
BEND_X = 42.2                  # the track's bends turn round x = +-BEND_X
INNER_R, OUTER_R = 36.5, 46.3  # the track's inner and outer edge about a bend's centre
TOP_TIER = 12.0                # the south stand's top tier, where the player stands
OFFICES = [("window_grid", (0.62, 0.66, 0.72, 1)), ("window_grid", (0.76, 0.74, 0.7, 1)),
           ("concrete", (0.68, 0.68, 0.66, 1)), ("brick", (0.56, 0.4, 0.34, 1))]
CAR_COLOURS = [(0.75, 0.75, 0.78, 1), (0.1, 0.2, 0.5, 1), (0.55, 0.05, 0.05, 1), (0.85, 0.85, 0.85, 1),
               (0.3, 0.32, 0.3, 1), (0.15, 0.35, 0.25, 1)]
WHITE = mat(shader="unlit", color=(0.93, 0.94, 0.92, 1))
CONCRETE = mat(color=(0.62, 0.62, 0.6, 1), texture="concrete", world_uv=3)
STEEL = mat(color=(0.3, 0.32, 0.35, 1), specular=0.5)
FLOOD = (1, 0.97, 0.86, 1)


def line(name, x, z, length_x, length_z):
    """A painted white line 12 cm wide, flat on the grass."""
    return box(name, (x, 0.065, z), (max(length_x, 0.12), 0.01, max(length_z, 0.12)), WHITE, collider=False)


def arc(objects, name, x, z, radius, start, end, steps):
    """A painted arc of `steps` short straight pieces, from angle `start` to `end` (degrees, 0 = +X, toward +Z)."""
    span = math.radians(end - start) / steps
    piece = 2 * radius * math.sin(abs(span) / 2) + 0.05
    for k in range(steps):
        a = math.radians(start) + span * (k + 0.5)
        px, pz = x + radius * math.cos(a), z + radius * math.sin(a)
        objects.append(box("%s %d" % (name, k), (px, 0.065, pz), (0.12, 0.01, piece), WHITE, collider=False,
                           rot=[0, -math.degrees(a), 0]))


def track(objects):
    """The running track round the pitch: red straights and bends, the infield's grass inside them and the lane
    lines along the straights. Flat paint only: the ground below is what bullets strike."""
    red = mat(color=(0.66, 0.26, 0.18, 1), texture="concrete", world_uv=4)
    infield = mat(color=(0.3, 0.5, 0.24, 1), texture="grass", world_uv=6)
    objects.append(prim("Track Straights", "box", (CX, 0.02, CZ), (2 * BEND_X, 0.02, 2 * OUTER_R), red))
    objects.append(prim("Infield", "box", (CX, 0.035, CZ), (2 * BEND_X, 0.02, 2 * INNER_R), infield))
    for side, sx in (("West", -1), ("East", 1)):
        objects.append(prim("Track Bend " + side, "cylinder", (CX + sx * BEND_X, 0.02, CZ),
                            (2 * OUTER_R, 0.01, 2 * OUTER_R), red))
        objects.append(prim("Infield Bend " + side, "cylinder", (CX + sx * BEND_X, 0.035, CZ),
                            (2 * INNER_R, 0.01, 2 * INNER_R), infield))
    lane = (OUTER_R - INNER_R) / 8
    for k in range(1, 8):
        for side, sz in (("South", -1), ("North", 1)):
            objects.append(box("Lane %s %d" % (side, k), (CX, 0.04, CZ + sz * (INNER_R + lane * k)),
                               (2 * BEND_X, 0.01, 0.06), WHITE, collider=False))


def pitch(objects):
    """The pitch: ten stripes of mown grass and its markings, and a goal at each end."""
    light = mat(color=(0.3, 0.56, 0.24, 1), texture="grass", world_uv=5)
    dark = mat(color=(0.24, 0.46, 0.2, 1), texture="grass", world_uv=5)
    stripe = 2 * PITCH_X / 10
    for k in range(10):
        objects.append(prim("Stripe %d" % k, "box", (CX - PITCH_X + stripe * (k + 0.5), 0.05, CZ),
                            (stripe, 0.02, 2 * PITCH_Z), light if k % 2 == 0 else dark))
    objects.append(line("Touchline South", CX, CZ - PITCH_Z, 2 * PITCH_X, 0))
    objects.append(line("Touchline North", CX, CZ + PITCH_Z, 2 * PITCH_X, 0))
    objects.append(line("Halfway Line", CX, CZ, 0, 2 * PITCH_Z))
    arc(objects, "Centre Circle", CX, CZ, 9.15, 0, 360, 28)
    objects.append(box("Centre Spot", (CX, 0.066, CZ), (0.4, 0.01, 0.4), WHITE, collider=False))
    for side, sx in (("West", -1), ("East", 1)):
        gx = CX + sx * PITCH_X
        objects.append(line("Goal Line " + side, gx, CZ, 0, 2 * PITCH_Z))
        objects.append(line("Penalty Box %s Front" % side, gx - sx * 16.5, CZ, 0, 40.3))
        objects.append(line("Penalty Box %s South" % side, gx - sx * 8.25, CZ - 20.15, 16.5, 0))
        objects.append(line("Penalty Box %s North" % side, gx - sx * 8.25, CZ + 20.15, 16.5, 0))
        objects.append(line("Goal Area %s Front" % side, gx - sx * 5.5, CZ, 0, 18.3))
        objects.append(line("Goal Area %s South" % side, gx - sx * 2.75, CZ - 9.15, 5.5, 0))
        objects.append(line("Goal Area %s North" % side, gx - sx * 2.75, CZ + 9.15, 5.5, 0))
        objects.append(box("Penalty Spot " + side, (gx - sx * 11, 0.066, CZ), (0.3, 0.01, 0.3), WHITE,
                           collider=False))
        start = 180 - 53 if sx > 0 else -53
        arc(objects, "Penalty Arc " + side, gx - sx * 11, CZ, 9.15, start, start + 106, 8)
        goal(objects, side, gx, sx)


def goal(objects, side, gx, sx):
    post = mat(color=(0.96, 0.96, 0.95, 1), specular=0.6)
    net = mat(color=(0.9, 0.9, 0.9, 0.3))
    for k, dz in enumerate((-3.66, 3.66)):
        objects.append(box("Goal %s Post %d" % (side, k), (gx, 1.22, CZ + dz), (0.12, 2.44, 0.12), post,
                           collider=False))
    objects.append(box("Goal %s Bar" % side, (gx, 2.44, CZ), (0.12, 0.12, 7.44), post, collider=False))
    objects.append(box("Goal %s Net Back" % side, (gx + sx * 2, 1.1, CZ), (0.03, 2.2, 7.32), net, collider=False))
    objects.append(box("Goal %s Net Roof" % side, (gx + sx * 1, 2.4, CZ), (2, 0.03, 7.32), net, collider=False))


def boards(objects):
    """Advertising boards a metre high round the pitch, in the sponsors' colours; bullets pass them."""
    colours = [(0.1, 0.3, 0.7, 1), (0.9, 0.15, 0.1, 1), (0.95, 0.95, 0.95, 1), (0.1, 0.55, 0.3, 1),
               (0.95, 0.7, 0.1, 1), (0.15, 0.15, 0.18, 1)]
    panel = 7.0
    count = int(2 * PITCH_X // panel)
    for side, z in (("South", CZ - PITCH_Z - 4), ("North", CZ + PITCH_Z + 3.5)):
        for k in range(count):
            x = CX - PITCH_X + panel * (k + 0.5)
            if side == "North" and abs(x) < 6:
                continue  # the way from the tunnel onto the pitch
            objects.append(box("Board %s %d" % (side, k), (x, 0.5, z), (panel - 0.1, 1, 0.12),
                               mat(shader="unlit", color=colours[(k * 7 + len(side)) % len(colours)]),
                               collider=False))


def south_stand(objects):
    """The player's stand: ten rows of blue seats climbing south from the track to the top tier, a back wall and a
    roof held on its back wall."""
    seats = [mat(color=(0.12, 0.28, 0.62, 1), texture="noise", world_uv=2),
             mat(color=(0.14, 0.32, 0.7, 1), texture="noise", world_uv=2)]
    rows, front, back = 10, 12.0, -5.0
    tread, rise = (front - back) / rows, (TOP_TIER - 1) / rows
    for k in range(rows):
        top = 1 + rise * (k + 1)
        near = front - tread * k
        objects.append(box("South Stand Tier %d" % k, (CX, top / 2, (near + back) / 2), (92, top, near - back),
                           seats[k % 2]))
    objects.append(box("South Stand Front Wall", (CX, 0.5, 12.3), (92, 1, 0.6), CONCRETE))
    objects.append(box("South Stand Top Tier", (CX, TOP_TIER / 2, -6.5), (92, TOP_TIER, 3), CONCRETE))
    objects.append(box("South Stand Back Wall", (CX, (TOP_TIER + 7) / 2, -8.4), (92, TOP_TIER + 7, 0.8), CONCRETE))
    objects.append(box("South Stand Roof", (CX, TOP_TIER + 7.2, 0), (94, 0.4, 17), mat(color=(0.78, 0.8, 0.82, 1),
                                                                                       specular=0.5)))
    objects.append(box("South Stand Fascia", (CX, TOP_TIER + 6.6, 8.6), (94, 1.0, 0.3), mat(
        shader="unlit", color=(0.1, 0.22, 0.55, 1)), collider=False))
    for k, x in enumerate((-46, 46)):
        objects.append(box("South Stand End Wall %d" % k, (x, (TOP_TIER + 7) / 2, 2), (0.6, TOP_TIER + 7, 21),
                           CONCRETE))


def main_stand(objects):
    """The main stand on the north side: a podium 3.2 m tall with the players' tunnel through it, red seats above
    under a deep roof, glazed boxes along the back."""
    front, back, podium = 108.0, 132.0, 3.2
    half_gap = 2.5
    for side, sx in (("West", -1), ("East", 1)):
        inner, outer = half_gap, 50.0
        objects.append(box("Main Stand Podium " + side, (sx * (inner + outer) / 2, podium / 2, (front + back) / 2),
                           (outer - inner, podium, back - front), CONCRETE))
    seats = [mat(color=(0.62, 0.1, 0.1, 1), texture="noise", world_uv=2),
             mat(color=(0.7, 0.12, 0.12, 1), texture="noise", world_uv=2)]
    rows, rise, tread = 12, 0.9, 1.5
    for k in range(rows):
        top = podium + rise * (k + 1)
        near = front + tread * k
        objects.append(box("Main Stand Tier %d" % k, (CX, podium + (top - podium) / 2, (near + back) / 2),
                           (100, top - podium, back - near), seats[k % 2]))
    objects.append(box("Main Stand Boxes", (CX, podium + rows * rise + 2, back - 1.5), (100, 4, 3),
                       mat(color=(0.3, 0.4, 0.5, 1), texture="window_grid", world_uv=3, specular=1.0)))
    objects.append(box("Main Stand Roof", (CX, podium + rows * rise + 5, front + 11), (104, 0.5, 24),
                       mat(color=(0.74, 0.76, 0.78, 1), specular=0.5)))
    objects.append(box("Main Stand Fascia", (CX, podium + rows * rise + 4.4, front - 0.8), (104, 1.2, 0.3),
                       mat(shader="unlit", color=(0.62, 0.08, 0.08, 1)), collider=False))
    for k, x in enumerate((-40, -13, 13, 40)):
        objects.append(box("Main Stand Column %d" % k, (x, (podium + rows * rise + 5) / 2, back - 0.5),
                           (0.5, podium + rows * rise + 5, 0.5), STEEL))
    # The tunnel: a dark passage under the tiers and the red hood the teams come out under.
    objects.append(box("Tunnel Back", (CX, podium / 2, front + 14), (2 * half_gap, podium, 0.4),
                       mat(color=(0.05, 0.05, 0.06, 1))))
    objects.append(box("Tunnel Ceiling", (CX, podium - 0.1, front + 7), (2 * half_gap, 0.2, 14),
                       mat(color=(0.08, 0.08, 0.09, 1)), collider=False))
    hood = mat(color=(0.75, 0.08, 0.08, 1), specular=0.3)
    objects.append(box("Tunnel Hood Roof", (CX, 2.7, front - 3), (4.6, 0.08, 6), hood, collider=False))
    for side, sx in (("West", -1), ("East", 1)):
        objects.append(box("Tunnel Hood " + side, (sx * 2.3, 1.35, front - 3), (0.06, 2.7, 6), hood, collider=False))
        objects.append(box("Tunnel Hood Band " + side, (sx * 2.34, 2.2, front - 3), (0.02, 0.3, 6), WHITE,
                           collider=False))
    # The dugouts either side of the tunnel, on the infield by the halfway line.
    perspex = mat(color=(0.6, 0.7, 0.8, 0.45), specular=1.0)
    for side, x in (("West", -12), ("East", 12)):
        objects.append(box("Dugout %s Bench" % side, (x, 0.45, 97.8), (7, 0.9, 0.8), mat(color=(0.12, 0.12, 0.14, 1)),
                           collider=False))
        objects.append(box("Dugout %s Shelter" % side, (x, 2.1, 98.3), (7.4, 0.08, 1.8), perspex, collider=False))
        objects.append(box("Dugout %s Back" % side, (x, 1.1, 99.2), (7.4, 2.2, 0.06), perspex, collider=False))


def end_terraces(objects):
    """Open concrete terraces behind the two bends, and the scoreboard on its frame over the west one."""
    steps = mat(color=(0.55, 0.55, 0.53, 1), texture="concrete", world_uv=2)
    for side, sx in (("West", -1), ("East", 1)):
        for k in range(8):
            x = sx * (BEND_X + OUTER_R + 2 + 1.4 * k)
            top = 0.8 * (k + 1)
            objects.append(box("%s Terrace %d" % (side, k), (x, top / 2, CZ), (1.4, top, 84), steps))
    objects.append(box("Scoreboard", (-(BEND_X + OUTER_R + 8), 14, CZ), (0.6, 6, 16),
                       mat(shader="unlit", color=(0.04, 0.04, 0.05, 1))))
    objects.append(box("Scoreboard Lights", (-(BEND_X + OUTER_R + 7.68), 14.6, CZ), (0.04, 2, 12),
                       mat(shader="unlit", color=(0.95, 0.62, 0.12, 1)), collider=False))
    for k, dz in enumerate((-7, 7)):
        objects.append(box("Scoreboard Leg %d" % k, (-(BEND_X + OUTER_R + 8), 5.5, CZ + dz), (0.4, 11, 0.4), STEEL))


def floodlight(name, x, z, yaw):
    """A mast 36 m tall at a corner of the ground, its bank of lamps turned to the pitch."""
    head = node("Lamp Bank", pos=[0, 36, 0], rot=[0, yaw, 0], children=[
        prim("Frame", "box", (0, 0, 0), (6.4, 3.4, 0.4), STEEL),
        prim("Lamps", "box", (0, 0, 0.25), (6, 3, 0.1), mat(shader="unlit", color=FLOOD)),
    ])
    return node(name, pos=[x, 0, z], tag="scene", components=[{"type": "CapsuleCollider", "radius": 0.5,
                                                               "height": 36, "center": [0, 18, 0]}], children=[
        prim("Mast", "cylinder", (0, 18, 0), (1.0, 18, 1.0), STEEL),
        head,
    ])


def surroundings(objects, rng):
    asphalt = mat(color=(0.33, 0.33, 0.35, 1), texture="ground_asphalt", world_uv=6)
    objects.append(box("Ground", (0, -0.5, 60), (520, 1, 520), asphalt, tag="Ground"))
    for k, (x, z, yaw) in enumerate(((-112, -40, 315), (112, -40, 45), (-112, 160, 225), (112, 160, 135))):
        objects.append(floodlight("Floodlight %d" % k, x, z, yaw))
    # The car park west of the ground and the street along its south side.
    for k in range(10):
        objects.append(car("Parked Car %d" % k, -150 + 6 * (k % 5), 20 + 40 * (k // 5), 0, rng.choice(CAR_COLOURS)))
    for k, x in enumerate(range(-120, 121, 30)):
        objects.append(street_tree(rng, "Tree %d" % k, x, -30))
    for k, (x, z, w, d) in enumerate(((-190, 60, 40, 80), (190, 40, 40, 60), (180, 150, 50, 40),
                                      (-170, 190, 60, 30), (0, 200, 80, 30), (90, 210, 40, 30))):
        objects.append(block(rng, "Block %d" % k, x, z, w, d, rng.choice([24, 32, 40, 48]), OFFICES))
    for k, x in enumerate((-100, -60, 60, 100)):
        objects.append(block(rng, "South Block %d" % k, x, -60, 30, 24, rng.choice([16, 20, 24]), OFFICES))


def sports_ground():
    rng = random.Random(20270418)
    objects = []
    surroundings(objects, rng)
    track(objects)
    pitch(objects)
    boards(objects)
    south_stand(objects)
    main_stand(objects)
    end_terraces(objects)
    write("prefabs/sports_ground.json", ["The city sports ground of campaign level 18, seen from the top of its south "
                                         "stand."],
          {"root": node("Sports Ground", children=objects)})


if __name__ == "__main__":
    parse_args(__doc__)
    sports_ground()
