"""The kit of the place generators (the street, the quay, the square and the places to come): primitives with
their colliders, and the furniture every place shares: blocks with their dressing (ledges, a door, shop windows
and a sign, roof units and tanks), cars (one shell for the parked ones, the traffic and the place's own), street
lamps with their litter bins, benches and trees. Each place has a generator of its own (make_city.py,
make_harbour.py, make_square.py) that lays these out; what only one place has (the street's shop fronts, the quay's
cranes) stays in that place's file.

Every part a place holds costs a little every frame whether it is seen or not, and the renderer draws parts alike
but for their colour as one batch: the shared parts use a few materials of their own, and the dressing is kept to a
handful of parts a block.

Tags: a solid part is "scene" unless told otherwise (walls end a bullet's flight); a part without a collider has no
tag, so bullets pass it. Sizes are the scale of a unit primitive, as in content_kit.
"""

import random
import zlib

from content_kit import material, node, r


def mat(shader="lit", color=(1, 1, 1, 1), texture=None, world_uv=None, top=None, specular=None, emission=None):
    return material(shader, color, specular=specular, texture=texture, world_uv=world_uv, emission=emission, top=top)


def prim(name, mesh, pos, scale, material, rot=None, collider=False, tag=None):
    comps = [{"type": "MeshRenderer", "mesh": mesh, "material": material}]
    if collider:
        comps.append({"type": "BoxCollider"})
    return node(name, pos=r(list(pos), 3), rot=rot, scale=r(list(scale), 3), components=comps, tag=tag)


def box(name, pos, size, material, tag="scene", collider=True, rot=None):
    """A box with its collider, tagged `tag`; with collider=False a decoration without a tag."""
    return prim(name, "box", pos, size, material, rot=rot, collider=collider, tag=tag if collider else None)


def capsule_collider(radius, height):
    return {"type": "CapsuleCollider", "radius": radius, "height": r(height), "center": r([0, height / 2, 0])}


# What dresses a block: stone ledges, the street door and what stands on the roof, in materials every block shares
# so they draw together.
# Their speculars are those of the places' other untextured parts (0.5 the lamp posts' steel, none the plain
# surfaces, 1 the glass), so the renderer draws them in the same instanced batches, each with its own colour.
LEDGE = mat(color=(0.62, 0.61, 0.58, 1))
DOOR = mat(color=(0.16, 0.13, 0.11, 1))
ROOF_METAL = mat(color=(0.6, 0.62, 0.64, 1), specular=0.5)
ROOF_DARK = mat(color=(0.3, 0.31, 0.32, 1))
SHOP_GLASS = mat(color=(0.27, 0.34, 0.41, 1), specular=1.0)
# The signs over the shop windows: painted boards a block's name picks from.
SIGN_COLOURS = [(0.7, 0.12, 0.1, 1), (0.1, 0.3, 0.55, 1), (0.12, 0.42, 0.22, 1), (0.85, 0.62, 0.12, 1),
                (0.9, 0.88, 0.82, 1), (0.2, 0.2, 0.22, 1)]


def dress_block(name, x, z, w, d, h, shops=True, front=None, plinth=True, roof=True, canopy=True):
    """The dressing of a block `w` x `d`, `h` tall, standing at (x, z): the parts to add to its children (the block
    is a scaled unit box, so they are given in its unit space).

    A ledge over the ground floor (unless `plinth` is false) and, on a block of 16 m or more, one a storey under the
    roof give the facade its relief. A door under a canopy (unless `canopy` is false) opens on its front, the side
    `front` names ("+x", "-x", "+z" or "-z"; by default the side facing the middle of the place, the origin),
    between shop windows under a sign where `shops` is true (not on a warehouse or a house) and the block has a
    ground floor of shops (7 m or taller). Unless `roof` is false, an air-conditioning box or a vent stack and on a
    big roof a water tank stand in the roof's middle third, clear of its edges. Nothing here has a collider, and the
    draws come from a generator seeded by the block's name, so the place's own sequence of draws (where its blocks
    stand) does not move."""
    def part(label, mesh, pos, size, material):
        return prim(label, mesh, (pos[0] / w, pos[1] / h - 0.5, pos[2] / d), (size[0] / w, size[1] / h, size[2] / d),
                    material)

    pick = random.Random(zlib.crc32(name.encode("utf-8")))
    parts = []
    ledges = ([3.6] if h >= 7 and plinth else []) + ([h - 4] if h >= 16 else [])
    for k, y in enumerate(ledges):
        parts.append(part("Ledge %d" % k, "box", (0, y, 0), (w + 0.3, 0.22, d + 0.3), LEDGE))
    # The front: `out` is its outward side along X (`across_x`) or Z, `face` its width.
    if front is None:
        across_x = abs(x) / max(w, 1) > abs(z) / max(d, 1)
        out = (-1 if x > 0 else 1) if across_x else (-1 if z > 0 else 1)
    else:
        across_x, out = front[1] == "x", -1 if front[0] == "-" else 1
    face = d if across_x else w

    def on_face(label, proud, y, width, height, depth, material):
        """A part on that face, `proud` metres out from the wall, `width` along it, `depth` out of it."""
        reach = out * ((w if across_x else d) / 2 + proud - depth / 2)
        pos = (reach, y, 0) if across_x else (0, y, reach)
        size = (depth, height, width) if across_x else (width, height, depth)
        return part(label, "box", pos, size, material)

    if h >= 5:
        parts.append(on_face("Door", 0.1, 1.25, 1.7, 2.5, 0.12, DOOR))
        if canopy:
            parts.append(on_face("Door Canopy", 1.0, 2.95, 2.4, 0.14, 1.0, ROOF_DARK))
    if shops and h >= 7:
        # The windows run along most of the face behind the door; the sign sits between the canopy and the ledge
        # over the ground floor.
        parts.append(on_face("Shop Window", 0.06, 1.55, face * 0.8, 2.3, 0.1, SHOP_GLASS))
        parts.append(on_face("Sign", 0.12, 3.27, face * 0.4, 0.42, 0.1, mat(color=pick.choice(SIGN_COLOURS))))
    # Roof clutter, kept to the middle third so nothing shows over the rim from the street below.
    if not roof:
        return parts
    ox, oz = pick.uniform(-w / 6, w / 6), pick.uniform(-d / 6, d / 6)
    if pick.random() < 0.6:
        parts.append(part("Roof Unit", "box", (ox, h + 0.5, oz), (1.6, 1.0, 1.2), ROOF_METAL))
    else:
        parts.append(part("Roof Vent", "cylinder", (ox, h + 0.6, oz), (0.5, 0.6, 0.5), ROOF_DARK))
    if w * d > 300 and pick.random() < 0.5:
        tank = (pick.uniform(-w / 8, w / 8), h + 1.1, pick.uniform(-d / 8, d / 8))
        parts.append(part("Water Tank", "cylinder", tank, (2.6, 1.1, 2.6), mat(color=(0.45, 0.36, 0.3, 1),
                                                                             texture="noise")))
    return parts


def block(rng, name, x, z, w, d, h, palette, shops=True, front=None):
    """A plain building block `w` x `d`, `h` tall, faced with one of the palette's (texture, colour) pairs, with a
    roof rim and its dressing (see dress_block: `shops` and `front`)."""
    tex, col = rng.choice(palette)
    b = box(name, (x, h / 2, z), (w, h, d), mat(color=col, texture=tex, world_uv=4 if tex != "brick" else 3,
                                                top="concrete"))
    b["children"] = [prim("Rim", "box", (0, 0.5 + 0.3 / h, 0), (1.02, 0.6 / h, 1.02),
                          mat(color=(0.45, 0.45, 0.45, 1), texture="concrete", world_uv=2))]
    b["children"] += dress_block(name, x, z, w, d, h, shops, front)
    return b


# What every car shares, so the cars of a place draw together (in the batches of the other untextured parts):
# glass, black trim, the tyres and rims, the lamps.
CAR_GLASS = mat(color=(0.16, 0.21, 0.27, 1), specular=1.0)
CAR_TRIM = mat(color=(0.05, 0.05, 0.06, 1))
CAR_TYRE = mat(color=(0.07, 0.07, 0.075, 1))
CAR_RIM = mat(color=(0.5, 0.52, 0.55, 1), specular=0.5)
CAR_HEADLIGHT = mat(shader="unlit", color=(1, 0.97, 0.86, 1))
CAR_TAILLIGHT = mat(shader="unlit", color=(0.78, 0.05, 0.04, 1))


# The top of a car's roof, where a light bar or a taxi sign sits.
CAR_ROOF = 1.49


def car_shell(paint, length=4.4, glass=CAR_GLASS, lights=("LightL", "LightR"), tails=("TailL", "TailR")):
    """The body of a car `length` long (a saloon is 4.4 m) and 1.9 m wide, facing +Z, without its wheels. The parts
    in the paint are "Body", "Nose", "Tail" and "Roof" (the ones a scene recolours): a box amidships whose nose and
    tail are half-ellipses in plan, and a roof on a glass cabin that is half an ellipse from the side, so the
    windscreen and the rear window slope. Black bumpers guard nose and tail, and `lights` and `tails` name the head
    and tail lamps (left, right). Every part a place holds costs a little every frame, so mirrors, handles and the
    like are left out."""
    mid, cabin = length - 1.1, length - 1.8
    centre = -0.2 if length < 5 else -0.5
    end = length / 2
    children = [
        prim("Body", "box", (0, 0.74, 0), (1.84, 0.56, mid), paint),
        prim("Nose", "cylinder", (0, 0.74, mid / 2), (1.84, 0.28, 1.1), paint),
        prim("Tail", "cylinder", (0, 0.74, -mid / 2), (1.84, 0.28, 1.1), paint),
        prim("Cabin", "cylinder", (0, 1.02, centre), (0.92, 0.8, cabin), glass, rot=[0, 0, 90]),
        prim("Roof", "cylinder", (0, 1.42, centre - 0.04), (0.14, 0.81, cabin - 1.1), paint, rot=[0, 0, 90]),
        prim("Bumper Front", "box", (0, 0.5, end - 0.12), (1.3, 0.2, 0.26), CAR_TRIM),
        prim("Bumper Rear", "box", (0, 0.5, 0.12 - end), (1.3, 0.2, 0.26), CAR_TRIM),
    ]
    for side, light, tail in ((-1, lights[0], tails[0]), (1, lights[1], tails[1])):
        children.append(prim(light, "box", (side * 0.58, 0.84, end - 0.16), (0.32, 0.13, 0.12), CAR_HEADLIGHT,
                             rot=[0, side * -18, 0]))
        children.append(prim(tail, "box", (side * 0.58, 0.86, 0.16 - end), (0.3, 0.11, 0.12), CAR_TAILLIGHT,
                             rot=[0, side * 18, 0]))
    return children


# Where the wheels turn (x, z): the tyres stand a little proud of the body's flanks.
WHEEL_SPOTS = [(-0.86, 1.36), (0.86, 1.36), (-0.86, -1.36), (0.86, -1.36)]


def parked_axle(name, z, track=1.72, tyre=0.72):
    """The two wheels of an axle that does not turn, at `z` along the car, `track` apart between the tyres'
    middles, `tyre` across: one tyre-sized drum from wheel to wheel (its middle hides under the body) and one
    rim-sized one a little longer, so each wheel shows a rim proud of its tyre. Two parts where four wheels would be
    eight."""
    width = track + tyre / 3
    axle = prim(name, "cylinder", (0, tyre / 2, z), (tyre, width / 2, tyre), CAR_TYRE, rot=[0, 0, 90])
    axle["children"] = [prim("Rims", "cylinder", (0, 0, 0), (0.58, (width + 0.04) / width, 0.58), CAR_RIM)]
    return axle


def car(name, x, z, yaw, colour, tag="scene", collider=True):
    """A parked saloon, 4.4 m long, facing +Z before `yaw` (see car_shell), on its "Front Wheels" and "Rear
    Wheels"."""
    children = car_shell(mat(color=colour, specular=0.9))
    children += [parked_axle("Front Wheels", WHEEL_SPOTS[0][1]), parked_axle("Rear Wheels", WHEEL_SPOTS[2][1])]
    comps = [{"type": "BoxCollider", "size": [1.9, 1.6, 4.4], "center": [0, 0.8, 0]}] if collider else None
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], tag=tag, children=children, components=comps)


STEEL_GREY = (0.2, 0.22, 0.24, 1)
BIN_GREEN = mat(color=(0.12, 0.24, 0.16, 1), specular=0.5)
BENCH_WOOD = mat(color=(0.5, 0.33, 0.2, 1), texture="noise")


def lamp(name, x, z, facing, height=6, glow=(1, 0.92, 0.7, 1), arm_specular=0.5):
    """A street lamp: a pole `height` tall whose arm reaches over the road on the `facing` side (+1 east, -1 west)."""
    metal = mat(color=STEEL_GREY, specular=0.5)
    arm = metal if arm_specular == 0.5 else mat(color=STEEL_GREY, specular=arm_specular)
    return node(name, pos=[x, 0, z], tag="scene", components=[capsule_collider(0.15, height)], children=[
        prim("Pole", "cylinder", (0, height / 2, 0), (0.18, height / 2, 0.18), metal),
        prim("Arm", "box", (facing * 0.8, height, 0), (1.6, 0.12, 0.12), arm),
        prim("Lamp", "sphere", (facing * 1.5, height - 0.1, 0), (0.45, 0.3, 0.45), mat(shader="unlit", color=glow)),
        prim("Bin", "cylinder", (-facing * 0.3, 0.75, 0), (0.42, 0.34, 0.42), BIN_GREEN),
    ])


def bench(name, x, z, yaw):
    """A park bench 1.8 m long, its seat facing +Z before `yaw`: seat and back on an iron web down its middle; no
    collider, so a round passes it."""
    return node(name, pos=[x, 0, z], rot=[0, yaw, 0], children=[
        prim("Seat", "box", (0, 0.45, 0), (1.8, 0.06, 0.45), BENCH_WOOD),
        prim("Back", "box", (0, 0.75, -0.22), (1.8, 0.4, 0.05), BENCH_WOOD),
        prim("Frame", "box", (0, 0.24, -0.06), (1.6, 0.48, 0.08), BIN_GREEN),
    ])


def tree(rng, name, x, z, heights, trunk, crowns):
    """A tree of a height drawn from `heights`: a trunk of colour `trunk` and crowns, each (offset above the trunk's
    top, size, colour)."""
    h = rng.uniform(*heights)
    children = [prim("Trunk", "cylinder", (0, h / 2, 0), (0.35, h / 2, 0.35), mat(color=trunk, texture="noise"))]
    for k, (offset, size, colour) in enumerate(crowns):
        children.append(prim("Crown" if k == 0 else "Crown%d" % (k + 1), "sphere",
                             (offset[0], h + offset[1], offset[2]), size,
                             mat(color=colour, texture="grass", world_uv=2)))
    return node(name, pos=[x, 0, z], tag="scene", components=[capsule_collider(0.3, h)], children=children)


def street_tree(rng, name, x, z):
    """A full summer tree of a city sidewalk, 4 to 6 m of trunk."""
    return tree(rng, name, x, z, (4, 6), (0.4, 0.28, 0.18, 1),
                [((0, 1.2, 0), (3.2, 2.8, 3.2), (0.28, 0.5, 0.22, 1)),
                 ((0.8, 0.4, 0.5), (2.2, 2.0, 2.2), (0.32, 0.55, 0.25, 1))])


def park_tree(rng, name, x, z, autumn=False):
    """A tree of a square or a park, 4.5 to 7 m of trunk, green or in autumn colours."""
    crown = (0.62, 0.42, 0.16, 1) if autumn else (0.26, 0.48, 0.2, 1)
    return tree(rng, name, x, z, (4.5, 7), (0.36, 0.25, 0.16, 1), [((0, 1.2, 0), (3.4, 3.0, 3.4), crown)])
