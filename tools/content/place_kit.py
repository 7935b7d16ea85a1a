"""The kit of the place generators (the street, the quay, the square and the places to come): primitives with
their colliders, and the furniture every place shares: blocks, cars, street lamps and trees. Each place has a
generator of its own (make_city.py, make_harbour.py, make_square.py) that lays these out; what only one place has
(the street's shop fronts, the quay's cranes) stays in that place's file.

Tags: a solid part is "scene" unless told otherwise (walls end a bullet's flight); a part without a collider has no
tag, so bullets pass it. Sizes are the scale of a unit primitive, as in content_kit.
"""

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


def block(rng, name, x, z, w, d, h, palette):
    """A plain building block `w` x `d`, `h` tall, faced with one of the palette's (texture, colour) pairs, with a
    roof rim."""
    tex, col = rng.choice(palette)
    b = box(name, (x, h / 2, z), (w, h, d), mat(color=col, texture=tex, world_uv=4 if tex != "brick" else 3,
                                                top="concrete"))
    b["children"] = [prim("Rim", "box", (0, 0.5 + 0.3 / h, 0), (1.02, 0.6 / h, 1.02),
                          mat(color=(0.45, 0.45, 0.45, 1), texture="concrete", world_uv=2))]
    return b


def car(name, x, z, yaw, colour, tag="scene", collider=True):
    """A saloon, 4.4 m long, facing +Z before `yaw`: body, cabin, roof, four wheels and headlights."""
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


STEEL_GREY = (0.2, 0.22, 0.24, 1)


def lamp(name, x, z, facing, height=6, glow=(1, 0.92, 0.7, 1), arm_specular=0.5):
    """A street lamp: a pole `height` tall whose arm reaches over the road on the `facing` side (+1 east, -1 west)."""
    metal = mat(color=STEEL_GREY, specular=0.5)
    arm = metal if arm_specular == 0.5 else mat(color=STEEL_GREY, specular=arm_specular)
    return node(name, pos=[x, 0, z], tag="scene", components=[capsule_collider(0.15, height)], children=[
        prim("Pole", "cylinder", (0, height / 2, 0), (0.18, height / 2, 0.18), metal),
        prim("Arm", "box", (facing * 0.8, height, 0), (1.6, 0.12, 0.12), arm),
        prim("Lamp", "sphere", (facing * 1.5, height - 0.1, 0), (0.45, 0.3, 0.45), mat(shader="unlit", color=glow)),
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
