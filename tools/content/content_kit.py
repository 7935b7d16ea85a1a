"""Small helpers for writing the game's JSON content from Python: scene nodes, primitive parts, materials and a
writer that keeps short arrays and objects on one line so the generated files stay readable and diff well.

Only the standard library is used; the generated files are committed, so building the game never needs Python.
"""

import json
import os

# The layer the weapon camera draws (and the aim camera leaves out).
WEAPON_LAYER = 8
# Default ray casts skip this layer: ejected cases must never catch the aim ray.
IGNORE_RAYCAST_LAYER = 2

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(REPO, "content")


def r(v, nd=4):
    """Rounds a number (or every number of a list) so generated files do not carry float noise."""
    if isinstance(v, (list, tuple)):
        return [r(x, nd) for x in v]
    if isinstance(v, float):
        v = round(v, nd)
        if v == int(v):
            return int(v)
        return v
    return v


def place(n, pos=None, rot=None, scale=None):
    """Adds the pose keys that differ from the identity, in the order content files list them."""
    if pos is not None and any(abs(c) > 1e-9 for c in pos):
        n["position"] = r(list(pos))
    if rot is not None and any(abs(c) > 1e-9 for c in rot):
        n["rotation"] = r(list(rot), 3)
    if scale is not None and any(abs(c - 1) > 1e-9 for c in scale):
        n["scale"] = r(list(scale))


def node(name, pos=None, rot=None, scale=None, components=None, children=None, tag=None, active=None, layer=None):
    n = {"name": name}
    if tag is not None:
        n["tag"] = tag
    if layer is not None:
        n["layer"] = layer
    if active is not None:
        n["active"] = active
    place(n, pos, rot, scale)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def instance(prefab, name=None, pos=None, rot=None, scale=None, active=None, overrides=None, tag=None):
    n = {"prefab": prefab}
    if name is not None:
        n["name"] = name
    if tag is not None:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    place(n, pos, rot, scale)
    if overrides:
        n["overrides"] = overrides
    return n


def renderer(mesh, material):
    return {"type": "MeshRenderer", "mesh": mesh, "material": material}


def part(name, mesh, pos, size, material, rot=None, children=None, components=None):
    """A visible primitive. `size` is the object's scale, which for the unit primitives is its size in metres
    (a cylinder or capsule is 2 m tall at scale 1, so callers halve the length they want)."""
    comps = [renderer(mesh, material)] + (components or [])
    return node(name, pos=pos, rot=rot, scale=size, components=comps, children=children)


def box(name, pos, size, material, rot=None, children=None, components=None):
    return part(name, "box", pos, size, material, rot, children, components)


def cyl_z(name, pos, diameter, length, material, children=None, extra_rot=None):
    """A cylinder lying along the local Z axis (the barrel direction)."""
    rot = [90, 0, 0] if extra_rot is None else extra_rot
    return part(name, "cylinder", pos, [diameter, length / 2, diameter], material, rot=rot, children=children)


def cyl_x(name, pos, diameter, length, material):
    """A cylinder lying along the local X axis (bolt handles, side turrets)."""
    return part(name, "cylinder", pos, [diameter, length / 2, diameter], material, rot=[0, 0, 90])


def cyl_y(name, pos, diameter, length, material):
    return part(name, "cylinder", pos, [diameter, length / 2, diameter], material)


def sphere(name, pos, diameter, material, scale=None):
    return part(name, "sphere", pos, scale or [diameter, diameter, diameter], material)


def set_layer(n, layer):
    """Puts a node and everything below it on one layer (prefab instances keep their own template's layers)."""
    n["layer"] = layer
    for c in n.get("children", []):
        if "prefab" not in c:
            set_layer(c, layer)
    return n


def lit(color, specular=None, texture=None, tiling=None, world_uv=None, emission=None, top=None):
    m = {"shader": "lit", "color": r(list(color) + ([1] if len(color) == 3 else []), 3)}
    if texture:
        m["texture"] = texture
    if tiling:
        m["tiling"] = r(list(tiling), 3)
    if world_uv:
        m["worldUv"] = world_uv
    if specular is not None:
        m["specular"] = specular
    if emission:
        m["emission"] = r(list(emission), 3)
    if top:
        m["textures"] = {"_TopTex": top}
    return m


# Compact JSON ------------------------------------------------------------------------------------------------------

def _compact(v):
    return json.dumps(v, separators=(", ", ": "), ensure_ascii=False)


def dumps(v, indent=0, width=116):
    pad = "  " * indent
    flat = _compact(v)
    if len(flat) + len(pad) <= width or not isinstance(v, (list, dict)):
        return flat
    inner = "  " * (indent + 1)
    if isinstance(v, list):
        items = [inner + dumps(x, indent + 1, width) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + dumps(x, indent + 1, width) for k, x in v.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write(rel_path, header, doc):
    """Writes one content file under content/, with a comment header naming the script that made it."""
    path = os.path.join(CONTENT, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["// " + h for h in header]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n" + dumps(doc) + "\n")
    return path
