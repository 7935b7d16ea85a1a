"""The shared kit of the content generators: scene nodes, primitive parts, materials, the command line every
generator takes, and a writer that keeps short arrays and objects on one line so the generated files stay readable
and diff well.

Generators build geometry (the city, the characters' bodies, the rifle models and their clips); scenes and the
prefabs that carry gameplay numbers are written by hand. Only the standard library is used, and the output must not
depend on the machine: the generated files are committed, so building the game never needs Python, and
tools/content/check_generated.py fails when a committed file differs from what its generator writes.

Every generator takes `--out DIR` (default: the repository's content/ folder) and writes its files below it.
"""

import argparse
import json
import os
import sys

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


def material(shader, color, specular=None, texture=None, tiling=None, world_uv=None, emission=None, top=None):
    """A material in its content form; a colour without alpha is opaque."""
    m = {"shader": shader, "color": r(list(color) + ([1] if len(color) == 3 else []), 3)}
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


def lit(color, specular=None, texture=None, tiling=None, world_uv=None, emission=None, top=None):
    return material("lit", color, specular, texture, tiling, world_uv, emission, top)


# Compact JSON ------------------------------------------------------------------------------------------------------
# A value that fits on the rest of its line stays on it. A longer object packs its keys onto lines (the next lines
# start one column after its brace); a longer array puts its items on the lines below, two columns in from where its
# line starts, each object on a line of its own. Closing brackets end the last line, as in the hand-written scenes.

WIDTH = 120


def _compact(v):
    return json.dumps(v, separators=(", ", ": "), ensure_ascii=False)


def _render(v, col, line_start, width, tail=0, cont=None):
    """`v` written from column `col` of a line whose text starts at column `line_start`, with `tail` characters
    (commas, closing brackets) to follow it: a list of lines, the first one without its leading part, the others with
    their indentation."""
    flat = _compact(v)
    if col + len(flat) + tail <= width or not isinstance(v, (list, dict)) or not v:
        return [flat]
    if isinstance(v, dict):
        items = [(json.dumps(k, ensure_ascii=False) + ": ", x) for k, x in v.items()]
        lines, cont = ["{"], col + 1 if cont is None else cont
    else:
        items = [("", x) for x in v]
        lines, cont = ["["], line_start + 2
    alone = isinstance(v, list)  # a list's items go below its bracket
    for i, (prefix, x) in enumerate(items):
        text = prefix + _compact(x)
        last = i == len(items) - 1
        after = tail + 1 if last else 1  # what follows this item on its line
        end = (col if len(lines) == 1 else 0) + len(lines[-1])
        sep = "" if i == 0 else ", "
        own_line = alone or (isinstance(v, list) and isinstance(x, dict))
        if not own_line and end + len(sep) + len(text) + after <= width:
            lines[-1] += sep + text
            continue
        fits_below = cont + len(text) + after <= width
        opens_here = (i == 0 and not alone) or (last and not own_line and isinstance(x, list) and not fits_below)
        if opens_here and end + len(sep) + len(prefix) + 2 <= width:
            # A container opened at the end of this line, its contents on the lines below.
            here = line_start if len(lines) == 1 else len(lines[-1]) - len(lines[-1].lstrip(" "))
            sub = _render(x, end + len(sep) + len(prefix), here, width, after)
            lines[-1] += sep + prefix + sub[0]
        else:
            if i > 0:
                lines[-1] += ","
            if fits_below:
                lines.append(" " * cont + text)
                alone = False
                continue
            sub = _render(x, cont + len(prefix), cont, width, after)
            lines.append(" " * cont + prefix + sub[0])
        lines.extend(sub[1:])
        alone = len(sub) > 1
    lines[-1] += "]" if isinstance(v, list) else "}"
    return lines


def dumps(v, width=WIDTH):
    if isinstance(v, dict) and len(v) == 1 and isinstance(next(iter(v.values())), dict):
        # A prefab's {"root": {...}}: the root's keys line up with the file's left edge.
        key, inner = next(iter(v.items()))
        prefix = "{" + json.dumps(key) + ": "
        lines = _render(inner, len(prefix), 0, width, 1, cont=2)
        return prefix + "\n".join(lines) + "}"
    return "\n".join(_render(v, 0, 0, width))


# Command line and output ------------------------------------------------------------------------------------------

GENERATED_MARK = "// Generated by tools/content/"
_out = CONTENT


def _script_name():
    main = sys.modules.get("__main__")
    return os.path.basename(getattr(main, "__file__", "") or "generator")


def parse_args(description=None):
    """Reads the command line every generator shares: `--out DIR`, the content folder to write into."""
    global _out
    if description:
        description = description.strip().split("\n\n")[0]
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--out", default=CONTENT, metavar="DIR",
                        help="content folder to write into (default: the repository's content/)")
    _out = parser.parse_args().out
    return _out


def write(rel_path, header, doc):
    """Writes one content file below the output folder (see parse_args). The first line names the generator, the
    header lines follow as comments."""
    path = os.path.join(_out, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = [GENERATED_MARK + _script_name() + ": edit the script and run it again, not this file."]
    lines += ["// " + h for h in header]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n" + dumps(doc) + "\n")
    return path
