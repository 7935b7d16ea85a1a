#!/usr/bin/env python3
"""Writes the character prefabs (enemy, civilians, boss, the civilian ragdoll), the two bullets, the impact effects
and the Range's stand-in targets into content/prefabs/. Standard library only; the output is committed, so the
build never runs this.

  python3 tools/content/make_characters.py [--out DIR]

Characters stand on their root (the feet at y = 0), face +Z and are about 1.8 m tall. The rig follows the animator's
part names (Hips, Spine, Head, LeftArm/RightArm with LeftForearm/RightForearm, LeftLeg/RightLeg with
LeftShin/RightShin); meshes hang below the pivots as children, so the poses swing whole limbs.
"""
from content_kit import box as kit_box, lit as kit_lit, material, node as kit_node, parse_args, part, r, sphere
from content_kit import write as kit_write

SKIN = [0.86, 0.67, 0.53, 1]
SKIN_DARK = [0.55, 0.38, 0.27, 1]
BLACK = [0.08, 0.08, 0.09, 1]
BLOOD = [0.5, 0.02, 0.02, 0.92]


def r3(v):
    return r(list(v), 3)


def lit(color, specular=None):
    return kit_lit(color, specular=specular)


def mesh(name, kind, pos, scale, mat, rot=None, collider=None, tag=None, receiver=None, layer=None):
    comps = [{"type": "MeshRenderer", "mesh": kind, "material": mat}]
    if collider:
        comps.append(collider)
    if receiver:
        comps.append(receiver)
    return kit_node(name, pos=r3(pos), rot=rot, scale=r3(scale), components=comps, tag=tag, layer=layer)


def node(name, pos, children, components=None, tag=None):
    return kit_node(name, pos=r3(pos), components=components, children=children, tag=tag)


def receiver(kind="AS_BulletHiter", extra=None):
    r = {"type": kind, "ParticleHit": {"prefab": "fx_blood"}, "DecayFX": {"prefab": "fx_blood_pool"},
         "DecayDuration": 10}
    if extra:
        r.update(extra)
    return r


def state(name, pose, value=None, lo=None, hi=None, fade=None, speed=None):
    s = {"name": name, "pose": pose}
    if value is not None:
        s["value"] = value
    if lo is not None:
        s["min"] = lo
    if hi is not None:
        s["max"] = hi
    if fade is not None:
        s["fade"] = fade
    if speed is not None:
        s["speed"] = speed
    return s


# The "Speed" codes the game's scripts set, per kind of character. The ranges first carry what the walk driver writes
# (metres per second of the path mover); exact codes are matched before ranges.
BASE_STATES = [
    state("idle", "idle", hi=0.1),
    state("walk", "walk", lo=0.1, hi=2.4),
    state("run", "run", lo=2.4, hi=1000),
    state("alarm run", "run", value=2.5),
    state("death", "death_fall", value=3.1, fade=0.1),
]
ENEMY_STATES = BASE_STATES + [
    state("stand", "idle", value=0.2),
    state("aim", "shoot", value=0.3),
    state("fire at hostage", "shoot", value=2.2),
    state("shot down", "death_fall", value=3.5, fade=0.1),
    state("threaten", "shoot", value=4.5),
    state("take aim", "shoot", value=7.5),
    state("fire", "shoot", value=8.5),
    state("hold fire", "kneel", value=9.5),
]
CIVILIAN_STATES = BASE_STATES + [
    state("panic run", "panic", value=2.5),
    state("flee", "run", value=2.2),
    state("killed", "death_fall", value=3.2, fade=0.1),
    state("executed", "death_fall", value=3.3, fade=0.1),
    state("shot down", "death_fall", value=3.5, fade=0.1),
    state("hostage", "hands_up", value=5.5),
    state("spared", "wave", value=6.5),
    state("stroll", "walk", value=1.5),
]
BOSS_STATES = BASE_STATES + [
    state("threaten", "shoot", value=4.5),
    state("escape", "run", value=5.5),
    state("getaway", "run", value=2.9),
    state("shot down", "death_fall", value=3.5, fade=0.1),
    state("attack", "shoot", value=7.9),
]
# The alarm run of civilians is a panicked run, not the plain run of the base list.
CIVILIAN_STATES = [s for s in CIVILIAN_STATES if not (s["name"] == "alarm run")]


# Natural skin tones and hair colours a crowd draws from (LookVariety); a look that names its hair keeps it.
SKIN_TONES = [[0.93, 0.77, 0.65, 1], [0.86, 0.67, 0.53, 1], [0.78, 0.58, 0.43, 1], [0.66, 0.47, 0.33, 1],
              [0.5, 0.34, 0.23, 1], [0.37, 0.25, 0.17, 1]]
HAIR_COLOURS = [[0.06, 0.05, 0.04, 1], [0.15, 0.1, 0.06, 1], [0.3, 0.19, 0.1, 1], [0.48, 0.32, 0.17, 1],
                [0.72, 0.56, 0.32, 1], [0.45, 0.43, 0.41, 1]]
LIPS = [0.55, 0.3, 0.28, 1]
EYES = [0.05, 0.04, 0.04, 1]


def shade(color, k):
    """`color` darker (k < 1) or lighter, alpha kept."""
    return [min(1.0, c * k) for c in color[:3]] + [color[3] if len(color) > 3 else 1]


def hair_styles(hair):
    """The hair styles a head can wear, each a node of a few meshes in the hair's material, by name."""
    def nape(width=0.232):
        # The back of the head down to the neck, hidden inside the skull at the front.
        return mesh("Nape", "sphere", [0, 0.1, -0.04], [width, 0.16, 0.2], hair)

    return {
        "short": [mesh("Hair", "sphere", [0, 0.17, -0.015], [0.245, 0.2, 0.245], hair), nape()],
        "crop": [mesh("Hair", "sphere", [0, 0.185, -0.01], [0.234, 0.17, 0.24], hair), nape(0.225)],
        "side": [mesh("Hair", "sphere", [0, 0.17, -0.015], [0.245, 0.2, 0.245], hair), nape(),
                 mesh("Quiff", "sphere", [0.025, 0.245, 0.06], [0.17, 0.07, 0.11], hair, rot=[0, 0, -8])],
        "receding": [mesh("Hair", "sphere", [0, 0.14, -0.045], [0.242, 0.17, 0.2], hair), nape(0.23)],
        "long": [mesh("Hair", "sphere", [0, 0.17, -0.02], [0.25, 0.21, 0.25], hair),
                 mesh("HairBack", "capsule", [0, 0.05, -0.075], [0.235, 0.11, 0.11], hair)],
        "pony": [mesh("Hair", "sphere", [0, 0.17, -0.015], [0.248, 0.2, 0.248], hair),
                 mesh("Ponytail", "capsule", [0, 0.06, -0.14], [0.08, 0.11, 0.08], hair, rot=[-15, 0, 0])],
        "bob": [mesh("Hair", "sphere", [0, 0.145, -0.02], [0.262, 0.235, 0.262], hair)],
        "bun": [mesh("Hair", "sphere", [0, 0.17, -0.015], [0.246, 0.2, 0.246], hair),
                mesh("Bun", "sphere", [0, 0.255, -0.1], [0.1, 0.1, 0.1], hair)],
    }


def hat_parts(look):
    """The headwear of `look["hat"]`, shaped by `look["hat_kind"]`: a cap with a visor (the default), a knitted
    beanie, a hard hat, a peaked uniform cap or a broad-brimmed hat; hat_scale makes it bigger for the scope."""
    k = look.get("hat_scale", 1)
    hat = lit(look["hat"])
    kind = look.get("hat_kind", "cap")
    if kind == "beanie":
        # A turned-up band round the brow, lighter than the dome so the cap does not read as hair.
        return [mesh("Cap", "sphere", [0, 0.225, -0.008], [0.25 * k, 0.17 * k, 0.255 * k], hat),
                mesh("CapBand", "cylinder", [0, 0.2, -0.008], [0.254 * k, 0.03, 0.259 * k],
                     lit([min(1.0, c * 1.6 + 0.08) for c in look["hat"][:3]] + [1]))]
    if kind == "hard":
        return [mesh("Cap", "sphere", [0, 0.25, 0], [0.27 * k, 0.19 * k, 0.29 * k], lit(look["hat"], 0.5)),
                mesh("Brim", "cylinder", [0, 0.2, 0.01], [0.31 * k, 0.008, 0.34 * k], lit(look["hat"], 0.5)),
                mesh("Ridge", "box", [0, 0.25 + 0.09 * k, 0], [0.035, 0.03, 0.24 * k], lit(look["hat"], 0.5))]
    if kind == "peaked":
        return [mesh("Cap", "cylinder", [0, 0.26, 0.005], [0.27 * k, 0.04 * k, 0.28 * k], hat),
                mesh("CapBand", "cylinder", [0, 0.205, 0], [0.24 * k, 0.03, 0.245 * k], lit(BLACK)),
                mesh("Visor", "box", [0, 0.19, 0.125 * k], [0.19 * k, 0.012, 0.08 * k], lit(BLACK, 0.8),
                     rot=[12, 0, 0])]
    if kind == "broad":
        return [mesh("Cap", "cylinder", [0, 0.215 + 0.045 * k, 0], [0.2 * k, 0.045 * k, 0.21 * k], hat),
                mesh("HatBand", "cylinder", [0, 0.225, 0], [0.205 * k, 0.018, 0.215 * k], lit(shade(look["hat"], 0.5))),
                mesh("Brim", "cylinder", [0, 0.215, 0], [0.3 * k, 0.008, 0.31 * k], hat)]
    return [mesh("Cap", "cylinder", [0, 0.23, 0], [0.25 * k, 0.04 * k, 0.25 * k], hat),
            mesh("CapTop", "sphere", [0, 0.26, 0], [0.25 * k, 0.12 * k, 0.25 * k], hat),
            mesh("Visor", "box", [0, 0.205, 0.13 * k], [0.2 * k, 0.015, 0.1 * k], hat)]


def vest_node(colour):
    """A hi-vis vest over the torso, with two reflective bands; no collider, so a shot still meets the torso."""
    band = lit([0.85, 0.86, 0.84, 1], 0.9)
    return node("Vest", [0, 0.3, 0], [
        mesh("VestBody", "capsule", [0, 0, 0], [0.43, 0.18, 0.26], lit(colour)),
        mesh("VestBandLow", "cylinder", [0, -0.09, 0], [0.438, 0.02, 0.268], band),
        mesh("VestBandHigh", "cylinder", [0, 0.05, 0], [0.438, 0.02, 0.268], band)])


def character(name, look, head_tag, body_tag, head_receiver, body_receiver, root_tag=None, states=BASE_STATES,
              cries=("cry_male", "scream"), status=None, weapon=False, scale=1.0, scores=True):
    """look: dict of materials and options: shirt, trousers, shoes, hair, skin, skirt, hair_long, hair_style, hat,
    hat_kind, hat_scale, tie, glasses, vest (a hi-vis vest of that colour), shades, belt, short_sleeves, phone (held to the right ear), launcher (a
    rocket tube over the right shoulder), coat (the skirts of a long coat down to the knees), hood (pulled up),
    backpack, bag (a shopping bag in the left hand). scores=False: a kill adds nothing to the level's score.

    The body is shaped from primitives that carry no collider: a chest over a narrower waist and rounded hips,
    shoulders, a neck, tapered arms with hands, calves and shoes, a face (eyes, brows, nose, mouth, ears, jaw) and
    hair in one of several styles. The colliders stay on the rig's own nodes at their old sizes: the Head's sphere,
    the Torso's box (which draws nothing now) and the thighs."""
    skin = lit(look.get("skin", SKIN))
    shirt = lit(look["shirt"])
    trousers = lit(look["trousers"])
    shoes = lit(look.get("shoes", BLACK))
    hair = lit(look.get("hair", [0.15, 0.1, 0.06, 1]))
    woman = bool(look.get("skirt") or look.get("hair_long"))
    s = scale

    def body_hit():
        return receiver(body_receiver)

    # The head: skull and jaw, the face, the ears, then the hair styles (one switched on) and what is worn on top.
    eyes = lit(EYES, 0.6)
    head_children = [
        mesh("Skull", "sphere", [0, 0.135, 0], [0.22, 0.25, 0.235], skin),
        mesh("Jaw", "sphere", [0, 0.07, 0.018], [0.16, 0.125, 0.17], skin),
        mesh("Nose", "sphere", [0, 0.115, 0.113], [0.035, 0.055, 0.045], skin),
        mesh("EyeLeft", "box", [-0.042, 0.147, 0.104], [0.028, 0.022, 0.02], eyes),
        mesh("EyeRight", "box", [0.042, 0.147, 0.104], [0.028, 0.022, 0.02], eyes),
        mesh("BrowLeft", "box", [-0.045, 0.176, 0.1], [0.05, 0.013, 0.02], hair, rot=[0, 0, -6]),
        mesh("BrowRight", "box", [0.045, 0.176, 0.1], [0.05, 0.013, 0.02], hair, rot=[0, 0, 6]),
        mesh("Mouth", "box", [0, 0.074, 0.108], [0.05, 0.012, 0.02], lit(LIPS)),
        mesh("EarLeft", "sphere", [-0.11, 0.13, 0], [0.03, 0.06, 0.045], skin),
        mesh("EarRight", "sphere", [0.11, 0.13, 0], [0.03, 0.06, 0.045], skin),
    ]
    styles = hair_styles(hair)
    if look.get("hair_style"):
        allowed = [look["hair_style"]]
    elif look.get("hat") or look.get("hood"):
        allowed = ["short", "crop"]
    elif look.get("hair_long"):
        allowed = ["long", "pony", "bob", "bun"]
    elif look.get("hair"):
        allowed = ["short", "crop", "side"]
    else:
        allowed = ["short", "crop", "side", "receding"]
    for i, style in enumerate(allowed):
        n = node("Hair " + style, [0, 0, 0], styles[style])
        if i > 0:
            n["active"] = False
        head_children.append(n)
    if look.get("hat"):
        head_children += hat_parts(look)
    if look.get("glasses"):
        frame = lit(BLACK, 0.8)
        head_children.append(mesh("Glasses", "box", [0, 0.156, 0.112], [0.2, 0.012, 0.02], frame))
        head_children.append(mesh("GlassesLeft", "box", [-0.045, 0.147, 0.113], [0.07, 0.045, 0.015], frame))
        head_children.append(mesh("GlassesRight", "box", [0.045, 0.147, 0.113], [0.07, 0.045, 0.015], frame))
    if look.get("phone"):
        head_children.append(mesh("Phone", "box", [0.125, 0.12, 0.03], [0.03, 0.13, 0.07], lit(BLACK, 0.9)))
        head_children.append(mesh("PhoneHand", "sphere", [0.15, 0.06, 0.02], [0.08, 0.1, 0.09], skin))
    if look.get("shades"):
        # Wide wrap-around shades that read as a black band across the face at a rifle's zoom.
        shades = lit(BLACK)
        head_children.append(mesh("Shades", "box", [0, 0.15, 0.115], [0.26, 0.09, 0.05], shades))
        head_children.append(mesh("ShadesLeftArm", "box", [-0.12, 0.155, 0.04], [0.02, 0.03, 0.16], shades))
        head_children.append(mesh("ShadesRightArm", "box", [0.12, 0.155, 0.04], [0.02, 0.03, 0.16], shades))
    if look.get("hood"):
        # A hood pulled up: it covers the crown, the sides and the back of the head and leaves the face bare.
        head_children.append(mesh("Hood", "sphere", [0, 0.16, -0.05], [0.28, 0.3, 0.26], lit(look["hood"])))
    head = node("Head", [0, 0.52, 0], head_children, tag=head_tag,
                components=[{"type": "SphereCollider", "radius": 0.14, "center": [0, 0.13, 0]},
                            receiver(head_receiver[0], head_receiver[1])])

    # The torso's collider box, as it always was; the shapes below draw the body instead.
    torso = kit_node("Torso", pos=[0, 0.26, 0], scale=[0.42, 0.5, 0.24], tag=body_tag,
                     components=[{"type": "BoxCollider"}, body_hit()])
    sh, wa = (0.9, 0.82) if woman else (1.0, 1.0)
    chest_extras = [
        mesh("Chest", "capsule", [0, 0.31, 0], [0.4 * sh, 0.2, 0.235], shirt),
        mesh("Shoulders", "capsule", [0, 0.44, -0.005], [0.13, 0.255 * sh, 0.16], shirt, rot=[0, 0, 90]),
        mesh("Waist", "cylinder", [0, 0.08, 0], [0.33 * wa, 0.12, 0.205], shirt),
        mesh("Neck", "cylinder", [0, 0.545, 0], [0.1, 0.06, 0.1], skin),
    ]
    if look.get("tie"):
        lapel = shirt
        chest_extras.append(mesh("Shirt", "box", [0, 0.41, 0.112], [0.11, 0.14, 0.012], lit([0.95, 0.95, 0.95, 1])))
        chest_extras.append(mesh("LapelLeft", "box", [-0.047, 0.39, 0.118], [0.06, 0.19, 0.012], lapel,
                                 rot=[0, 0, 20]))
        chest_extras.append(mesh("LapelRight", "box", [0.047, 0.39, 0.118], [0.06, 0.19, 0.012], lapel,
                                 rot=[0, 0, -20]))
        chest_extras.append(mesh("Tie", "box", [0, 0.33, 0.124], [0.045, 0.24, 0.012], lit(look["tie"])))
        chest_extras.append(mesh("TieKnot", "box", [0, 0.455, 0.122], [0.035, 0.03, 0.016], lit(look["tie"])))
    if look.get("belt"):
        chest_extras.append(mesh("Belt", "cylinder", [0, 0.03, 0], [0.345 * wa + 0.01, 0.025, 0.225],
                                 lit(look["belt"])))

    def arm(side, x):
        inward = 1 if side == "Left" else -1
        hand_children = []
        if weapon and side == "Right":
            # Along the forearm, so it hangs at the side at rest and points where the arm aims.
            hand_children = [mesh("Weapon", "box", [0, -0.16, 0.04], [0.05, 0.6, 0.1], lit(BLACK, 0.6))]
        if look.get("bag") and side == "Left":
            bag = lit(look["bag"])
            hand_children = [mesh("Bag", "box", [0, -0.2, 0], [0.12, 0.34, 0.4], bag),
                             mesh("BagHandle", "box", [0, -0.02, 0], [0.02, 0.06, 0.2], bag)]
        hand = node(side + "Hand", [0, -0.27, 0], hand_children + [
            mesh("Palm", "sphere", [0.006 * inward, -0.025, 0.006], [0.055, 0.115, 0.09], skin)])
        forearm = node(side + "Forearm", [0, -0.29, 0], [
            mesh(side + "ForearmMesh", "capsule", [0, -0.13, 0], [0.085, 0.14, 0.085],
                 skin if look.get("short_sleeves") else shirt), hand])
        upper = [mesh(side + "UpperArm", "capsule", [0, -0.14, 0], [0.115, 0.155, 0.115], shirt)]
        if look.get("short_sleeves"):
            upper.append(mesh(side + "Sleeve", "cylinder", [0, -0.13, 0], [0.13, 0.07, 0.13], shirt))
            upper[0] = mesh(side + "UpperArm", "capsule", [0, -0.14, 0], [0.105, 0.155, 0.105], skin)
        return node(side + "Arm", [x, 0.46, 0], upper + [forearm])

    def leg(side, x):
        shin_children = [
            mesh(side + "ShinMesh", "capsule", [0, -0.21, 0], [0.1, 0.22, 0.1], trousers),
            mesh(side + "Calf", "sphere", [0, -0.12, -0.012], [0.125, 0.24, 0.13], trousers),
            mesh(side + "Foot", "sphere", [0, -0.43, 0.045], [0.105, 0.085, 0.27], shoes),
        ]
        shin = node(side + "Shin", [0, -0.45, 0], shin_children)
        thigh = mesh(side + "Thigh", "capsule", [0, -0.22, 0], [0.15, 0.23, 0.15], trousers, tag=body_tag,
                     collider={"type": "BoxCollider", "size": [1, 2, 1]}, receiver=body_hit())
        return node(side + "Leg", [x, -0.03, 0], [thigh, shin])

    if look.get("launcher"):
        tube = lit(look["launcher"])
        chest_extras.append(mesh("Launcher", "cylinder", [0.2, 0.58, 0.05], [0.13, 0.55, 0.13], tube, rot=[90, 0, 0]))
        chest_extras.append(mesh("Warhead", "sphere", [0.2, 0.58, 0.62], [0.16, 0.16, 0.22], lit([0.3, 0.32, 0.2, 1])))
    if look.get("backpack"):
        pack = lit(look["backpack"])
        chest_extras.append(mesh("Backpack", "box", [0, 0.3, -0.19], [0.34, 0.42, 0.16], pack))
        chest_extras.append(mesh("BackpackStrapLeft", "box", [-0.12, 0.42, 0.0], [0.05, 0.1, 0.26], pack))
        chest_extras.append(mesh("BackpackStrapRight", "box", [0.12, 0.42, 0.0], [0.05, 0.1, 0.26], pack))
    if look.get("coat"):
        chest_extras.append(mesh("CoatCollar", "cylinder", [0, 0.5, -0.01], [0.22, 0.04, 0.19], lit(look["coat"])))
    if look.get("vest"):
        chest_extras.insert(0, vest_node(look["vest"]))
    spine_children = [torso] + chest_extras + [head, arm("Left", -0.27), arm("Right", 0.27)]
    spine = node("Spine", [0, 0.1, 0], spine_children)
    hi = 1.08 if woman else 1.0
    hips_children = [
        mesh("Pelvis", "capsule", [0, 0.0, 0], [0.36 * hi, 0.11, 0.245],
             trousers if not look.get("skirt") else lit(look["skirt"])),
        spine, leg("Left", -0.1), leg("Right", 0.1),
    ]
    if look.get("skirt"):
        skirt = lit(look["skirt"])
        hips_children.insert(1, mesh("Skirt", "cylinder", [0, -0.12, 0], [0.42, 0.16, 0.3], skirt))
        hips_children.insert(2, mesh("SkirtHem", "cylinder", [0, -0.25, 0], [0.45, 0.035, 0.33], skirt))
    if look.get("coat"):
        hips_children.insert(1, mesh("CoatSkirts", "box", [0, -0.24, 0], [0.44, 0.5, 0.27], lit(look["coat"])))
    hips = node("Hips", [0, 0.95, 0], hips_children)

    shadow = mesh("Shadow", "quad", [0, 0.02, 0], [0.9, 0.9, 1],
                  material("unlit_transparent", [0, 0, 0, 0.45], texture="soft_spot"), rot=[90, 0, 0], layer=2)
    shadow["components"][0]["castShadows"] = False

    hit_body = {"type": "Hit_Body", "deathSound": list(cries), "time2On": 0}
    if not scores:
        hit_body["scoresKill"] = False
    components = [
        hit_body,
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "Animator", "parameter": "Speed", "states": states},
        {"type": "PathMover", "enabled": False, "speed": 2, "startOnAwake": True, "orientToPath": True,
         "orientYawOnly": True},
        {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "minDistance": 10, "maxDistance": 400},
    ]
    if status:
        components.append(status)
    doc = {"root": kit_node(name, tag=root_tag, scale=[s, s, s], components=components, children=[shadow, hips])}
    # What LookVariety may change, found by material when the prefab is written (after any extras are hung on).
    # Bystanders vary in colour and hair style too; the others (targets, gunmen, guards) only in build, so a target
    # looks in his level as the briefing and the mission map show him.
    doc[VARIETY] = {"colours": body_tag == "Civilian", "skin": skin, "hair": hair if "hair" not in look else None,
                    "styles": ["Hair " + st for st in allowed], "build": ["Chest", "Shoulders", "Waist", "Pelvis"]}
    return doc


VARIETY = "_variety"


def add_variety(doc):
    """Gives a character its LookVariety: the shapes of its build and, for a bystander, the paths of its skin and hair
    parts (by material) and its hair styles."""
    v = doc.pop(VARIETY, None)
    if not v:
        return doc
    found = {"skin": [], "hair": [], "styles": [], "build": []}

    def walk(n, path):
        for c in n.get("children", []):
            p = c["name"] if not path else path + "/" + c["name"]
            comps = c.get("components", [])
            mat = comps[0].get("material") if comps and comps[0].get("type") == "MeshRenderer" else None
            if mat is not None and mat is v["skin"]:
                found["skin"].append(p)
            if mat is not None and v["hair"] is not None and mat is v["hair"]:
                found["hair"].append(p)
            if c["name"] in v["styles"]:
                found["styles"].append(p)
            if c["name"] in v["build"]:
                found["build"].append(p)
            walk(c, p)

    if not v["colours"]:
        # The hair styles a body without colour variety never switches on are left out.
        def prune(n):
            n["children"] = [c for c in n.get("children", []) if not (c["name"] in v["styles"] and
                                                                    c.get("active") is False)]
            for c in n["children"]:
                prune(c)
            if not n["children"]:
                del n["children"]
        prune(doc["root"])
    walk(doc["root"], "")
    comp = {"type": "LookVariety"}
    if v["colours"]:
        comp.update({"skin": found["skin"], "skinTones": SKIN_TONES})
        if found["hair"]:
            comp["hair"] = found["hair"]
            comp["hairColours"] = HAIR_COLOURS
        if len(found["styles"]) > 1:
            comp["styles"] = found["styles"]
    comp["build"] = found["build"]
    doc["root"]["components"].append(comp)
    return doc


def ragdoll(name, look):
    """The body as it lies after the death fall, in one rigid piece: Status swaps a character for it."""
    skin = lit(look.get("skin", SKIN))
    shirt = lit(look["shirt"])
    trousers = lit(look["trousers"])
    parts = [
        mesh("Torso", "box", [0, 0.13, 0.3], [0.42, 0.24, 0.5], shirt),
        mesh("Head", "sphere", [0, 0.13, 0.7], [0.23, 0.23, 0.25], skin),
        mesh("Pelvis", "box", [0, 0.12, -0.04], [0.36, 0.22, 0.2], trousers),
        mesh("LeftLeg", "capsule", [-0.12, 0.08, -0.5], [0.14, 0.42, 0.14], trousers, rot=[90, 0, 0]),
        mesh("RightLeg", "capsule", [0.14, 0.08, -0.48], [0.14, 0.42, 0.14], trousers, rot=[90, 8, 0]),
        mesh("LeftArm", "capsule", [-0.33, 0.06, 0.36], [0.1, 0.3, 0.1], shirt, rot=[90, -20, 0]),
        mesh("RightArm", "capsule", [0.34, 0.06, 0.42], [0.1, 0.3, 0.1], shirt, rot=[90, 25, 0]),
        mesh("Pool", "cylinder", [0, 0.005, 0.72], [0.6, 0.004, 0.5], material("transparent", BLOOD, specular=0.6)),
    ]
    return {"root": kit_node(name, components=[
        {"type": "AS_RagdollReplace"},
        {"type": "RagdollForce"},
        {"type": "Rigidbody", "mass": 60, "freezeRotation": True},
        {"type": "BoxCollider", "size": [0.5, 0.24, 1.7], "center": [0, 0.12, 0.05]},
    ], children=parts)}


def effect(name, parts, sound=None):
    comps = []
    if sound:
        comps = [{"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "minDistance": 8,
                  "maxDistance": 400},
                 {"type": "AS_SoundOnHit", "Sounds": sound}]
    return {"root": kit_node(name, layer=2, components=comps, children=parts)}


def puff(name, positions, sizes, mat):
    out = []
    for i, (p, s) in enumerate(zip(positions, sizes)):
        o = mesh("%s%d" % (name, i + 1), "sphere", p, [s, s, s], mat, layer=2)
        o["components"][0]["castShadows"] = False
        out.append(o)
    return out


def bullet(name, tracer_len, tracer_color, sound):
    tracer = mesh("Tracer", "box", [0, 0, -tracer_len / 2], [0.012, 0.012, tracer_len],
                  material("additive", tracer_color), layer=2)
    tracer["components"][0]["castShadows"] = False
    return {"root": kit_node(
        name, tag="Bullet", layer=2,
        components=[
            {"type": "AS_Bullet", "ParticleHitEnemy": {"prefab": "fx_blood"}, "ParticleHit": {"prefab": "fx_dust"}},
            {"type": "Rigidbody", "mass": 1, "drag": 0, "angularDrag": 0, "useGravity": False,
             "collisionDetectionMode": 1},
            {"type": "SphereCollider", "radius": 0.02},
            {"type": "AudioSource", "enabled": False, "clip": sound, "playOnAwake": False, "spatialBlend": 0},
        ],
        children=[tracer])}


def write(name, doc, comment):
    add_variety(doc)
    kit_write("prefabs/%s.json" % name, comment.strip().split("\n"), doc)


parse_args(__doc__)


RIG_NOTE = """
Rig: Hips/Spine/Head (collider %s), Hips/Spine/Torso and Hips/LeftLeg/LeftThigh, Hips/RightLeg/RightThigh
(colliders %s); arms and shins have no colliders. Scenes set the PathMover's "path" and, where a level needs it,
Hit_Body's "obj1" ({"ref": "User Interface"}); without obj1 the hit receivers call the object "User Interface"."""

ENEMY_LOOK = {"shirt": [0.13, 0.13, 0.15, 1], "trousers": [0.2, 0.2, 0.22, 1], "hat": [0.6, 0.05, 0.05, 1],
              "belt": [0.35, 0.22, 0.1, 1]}
write("enemy", character("Enemy", ENEMY_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                         states=ENEMY_STATES, weapon=True),
      """A gunman in a black jacket and a red cap, carrying a rifle. Head shots call Hit_Body.HeadShotFun, body and leg
shots Hit_Body.BodyShotFun (the bullet adds its own blood spurt to "Enemy" hits).""" + RIG_NOTE % ('"Head"', '"Enemy"'))

# The gunman of the petrol station and his accomplice: both in bright orange caps (the mark of the level's
# objective), the gunman in a black jacket, his accomplice in a grey one; both carry rifles.
ORANGE_CAP = [0.95, 0.45, 0.08, 1]
for name, body, shirt, text in (
        ("gunman_orange", "GunmanOrange", [0.1, 0.1, 0.11, 1], "The gunman of the petrol station: a black jacket"),
        ("gunman_orange_mate", "GunmanOrangeMate", [0.42, 0.43, 0.44, 1], "The gunman's accomplice: a grey jacket")):
    write(name, character(body, {"shirt": shirt, "trousers": [0.16, 0.18, 0.26, 1], "hat": ORANGE_CAP,
                                 "hat_scale": 1.15, "belt": [0.1, 0.08, 0.06, 1]}, "Head", "Enemy",
                          ("AS_BulletHiter", None), "AS_BulletHiter", states=ENEMY_STATES, weapon=True),
          text + """, dark jeans, a bright orange cap and a rifle. Head shots call
Hit_Body.HeadShotFun, body and leg shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))

CIVILIAN_STATUS = {"type": "Status", "hp": 100, "deadbody": [{"prefab": "civilian_ragdoll"}]}
CIVILIANS = [
    ("civilian", "Civilian", {"shirt": [0.25, 0.45, 0.75, 1], "trousers": [0.2, 0.25, 0.4, 1],
                              "shoes": [0.35, 0.25, 0.15, 1], "short_sleeves": True},
     ("cry_male", "scream"), "A man in a blue shirt and jeans."),
    ("civilian_woman", "CivilianWoman", {"shirt": [0.85, 0.3, 0.35, 1], "trousers": SKIN,
                                         "skirt": [0.3, 0.2, 0.45, 1], "hair": [0.45, 0.25, 0.1, 1],
                                         "hair_long": True, "shoes": [0.5, 0.1, 0.1, 1]},
     ("cry_female", "scream"), "A woman in a red top and a purple skirt, with long hair."),
    ("civilian_suit", "CivilianSuit", {"shirt": [0.62, 0.6, 0.55, 1], "trousers": [0.3, 0.3, 0.32, 1],
                                       "tie": [0.15, 0.3, 0.6, 1], "hair": [0.6, 0.6, 0.6, 1],
                                       "skin": SKIN_DARK},
     ("cry_male", "cry_male"), "An older man in a beige suit and a blue tie."),
    ("civilian_hostage", "CivilianHostage", {"shirt": [0.93, 0.92, 0.88, 1], "trousers": SKIN,
                                             "skirt": [0.16, 0.24, 0.5, 1], "hair": [0.12, 0.08, 0.05, 1],
                                             "hair_long": True, "shoes": [0.1, 0.1, 0.12, 1]},
     ("cry_female", "scream"), "A woman in a white blouse and a navy skirt, with long dark hair: the lorry depot's "
     "hostage, pale beside her captors' red."),
]
for prefab, name, look, cries, text in CIVILIANS:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Civilian", states=CIVILIAN_STATES, cries=cries, status=CIVILIAN_STATUS),
          text + """ A hit anywhere kills them and fails the level: the head carries Hit_Head (damage
into the Status on the root, which swaps in "civilian_ragdoll" once its hit points are gone), the body plain
receivers; all are tagged "Civilian", as is the root, so the rifle's auto-fire never shoots them.""" +
          RIG_NOTE % ('"Civilian"', '"Civilian"'))
write("civilian_ragdoll", ragdoll("CivilianRagdoll", CIVILIANS[0][2]),
      "A killed civilian lying on its back in a pool of blood, one rigid body; Status swaps it in.")
write("civilian_suit_ragdoll", ragdoll("CivilianSuitRagdoll", CIVILIANS[2][2]),
      "The man in the beige suit killed, lying on its back in a pool of blood, one rigid body; a scene gives it to his"
      " Status.")

BOSS_LOOK = {"shirt": [0.18, 0.18, 0.2, 1], "trousers": [0.16, 0.16, 0.18, 1], "tie": [0.75, 0.05, 0.05, 1],
             "hair": [0.05, 0.05, 0.05, 1], "glasses": True}
write("boss", character("Boss", BOSS_LOOK, "BossHead", "BossBody", ("AS_BulletHiter", None), "AS_BulletHiter",
                        root_tag="Boss", states=BOSS_STATES, cries=("cry_male", "scream"), scale=1.08),
      """The main target: a big man in a dark suit, red tie and sunglasses, root tagged "Boss" (the level HUD's boosGO).
Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"BossHead"', '"BossBody"'))

# Mission targets dressed as the briefings describe them, and a dock worker for the harbour.
AGENT_LOOK = {"shirt": [0.42, 0.44, 0.36, 1], "trousers": [0.22, 0.24, 0.3, 1], "hat": [0.98, 0.82, 0.08, 1],
              "hat_scale": 1.4, "shoes": [0.3, 0.2, 0.12, 1]}
write("agent_yellow_cap", character("Agent", AGENT_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                                    states=ENEMY_STATES),
      """The double agent of mission 1: an olive jacket, dark jeans and a bright yellow cap, unarmed, so he passes for a
dock hand until the cap gives him away. Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun."""
      + RIG_NOTE % ('"Head"', '"Enemy"'))
MILLER_LOOK = {"shirt": [0.58, 0.44, 0.26, 1], "coat": [0.58, 0.44, 0.26, 1], "trousers": [0.12, 0.12, 0.14, 1], "hair": [0.05, 0.05, 0.05, 1],
               "glasses": True, "belt": [0.1, 0.08, 0.06, 1]}
write("miller", character("Miller", MILLER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                          states=ENEMY_STATES, scale=1.04),
      """Miller, the contract killer of mission 3: a tall man in a tan trench coat, black trousers, black hair and dark
glasses. Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
AGENT_GLASSES_LOOK = {"shirt": [0.07, 0.07, 0.08, 1], "trousers": [0.07, 0.07, 0.08, 1], "tie": [0.75, 0.05, 0.05, 1],
                      "hair": [0.05, 0.05, 0.05, 1], "glasses": True, "shoes": [0.03, 0.03, 0.03, 1]}
write("agent_black_glasses", character("AgentBlackGlasses", AGENT_GLASSES_LOOK, "Head", "Enemy",
                                       ("AS_BulletHiter", None), "AS_BulletHiter", root_tag="Boss",
                                       states=BOSS_STATES, scale=1.06),
      """The enemy agent of mission 5: a big man in a black suit, red tie and black glasses, root tagged "Boss" (the
marker he must not reach watches that tag). Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun."""
      + RIG_NOTE % ('"Head"', '"Enemy"'))
# The street killer of campaign level 3: root tagged "Boss" (the marker of his scene watches for it), but hit like
# any gunman, so that a head or body shot is the decisive kill. He aims ("Speed" 0.3) when his time is up.
KILLER_LOOK = {"shirt": [0.1, 0.1, 0.11, 1], "trousers": [0.32, 0.36, 0.5, 1], "hat": [0.98, 0.82, 0.08, 1],
               "hat_scale": 1.4, "shoes": [0.92, 0.92, 0.9, 1], "belt": [0.1, 0.08, 0.06, 1]}
KILLER_STATES = BOSS_STATES + [state("aim", "shoot", value=0.3)]
write("street_killer", character("StreetKiller", KILLER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                                 "AS_BulletHiter", root_tag="Boss", states=KILLER_STATES, weapon=True),
      """The street killer of campaign level 3: a black leather jacket, blue jeans, white trainers, a bright yellow cap
and a gun in his right hand. Root tagged "Boss"; head shots call Hit_Body.HeadShotFun, body shots
Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
RED_SUIT_LOOK = {"shirt": [0.78, 0.06, 0.06, 1], "trousers": [0.7, 0.05, 0.05, 1], "tie": [0.08, 0.08, 0.09, 1],
                 "hair": [0.1, 0.07, 0.05, 1], "shoes": [0.12, 0.08, 0.06, 1], "phone": True}
write("red_suit", character("RedSuit", RED_SUIT_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                            states=ENEMY_STATES),
      """The murderer of mission 4: a man in a bright red suit, white shirt and black tie, a phone held to his ear.
Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
HIRED_GUN_LOOK = {"shirt": [0.28, 0.32, 0.2, 1], "trousers": [0.18, 0.18, 0.16, 1], "hat": [0.12, 0.12, 0.12, 1], "hat_kind": "beanie",
                  "shoes": [0.1, 0.1, 0.1, 1], "launcher": [0.22, 0.26, 0.16, 1]}
write("hired_gun", character("HiredGun", HIRED_GUN_LOOK, "BossHead", "BossBody", ("AS_BulletHiter", None),
                             "AS_BulletHiter", states=ENEMY_STATES, scores=False),
      """A hired gun of mission 4 in an olive field jacket and a black beanie, a rocket tube on his shoulder. A head or
body shot kills him (tagged "BossHead" and "BossBody", so the rifle never treats the shot as the level's decisive
one), and his kill adds nothing to the score: the level is won on the man the briefing names.""" +
      RIG_NOTE % ('"BossHead"', '"BossBody"'))
LOOKOUT_LOOK = {"shirt": [0.1, 0.1, 0.12, 1], "trousers": [0.25, 0.25, 0.28, 1], "hair": [0.05, 0.05, 0.05, 1],
                "glasses": True, "shoes": [0.1, 0.1, 0.1, 1]}
write("lookout", character("Lookout", LOOKOUT_LOOK, "BossHead", "BossBody", ("AS_BulletHiter", None),
                           "AS_BulletHiter", states=ENEMY_STATES, scores=False),
      """The murderer's lookout in mission 4: a black leather jacket, grey trousers and dark glasses. A head or body
shot kills him, never as the level's decisive shot, and adds nothing to the score.""" +
      RIG_NOTE % ('"BossHead"', '"BossBody"'))
# The mafia leader of the heliport: a white suit among his bodyguards' black, so the scope finds him first.
DON_LOOK = {"shirt": [0.93, 0.92, 0.88, 1], "trousers": [0.9, 0.89, 0.85, 1], "tie": [0.08, 0.08, 0.09, 1],
            "hat": [0.08, 0.08, 0.09, 1], "hat_scale": 1.35, "hat_kind": "broad", "hair": [0.55, 0.55, 0.55, 1], "glasses": True,
            "shoes": [0.55, 0.35, 0.2, 1]}
write("mafia_don", character("MafiaDon", DON_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                             states=ENEMY_STATES, scale=1.04),
      """The leader of the mafia flying in: a white suit, a black tie, a broad black hat, grey hair and dark glasses.
Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
WORKER_LOOK = {"shirt": [0.95, 0.45, 0.08, 1], "trousers": [0.2, 0.22, 0.3, 1], "hat": [0.92, 0.92, 0.9, 1],
               "hat_kind": "hard", "vest": [0.98, 0.5, 0.1, 1],
               "shoes": [0.3, 0.2, 0.12, 1]}
write("dock_worker", character("DockWorker", WORKER_LOOK, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                               root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS),
      """A dock worker in an orange hi-vis jacket and a white hard hat. A hit anywhere kills him and fails the level,
as with every civilian.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The bank robbers of the bridge, and the policeman who runs after one of them.
ROBBER_LOOK = {"shirt": [0.1, 0.1, 0.11, 1], "trousers": [0.12, 0.12, 0.13, 1], "hat": [0.92, 0.92, 0.9, 1],
               "hat_scale": 1.3, "belt": [0.85, 0.7, 0.1, 1]}
write("robber", character("Robber", ROBBER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                          states=ENEMY_STATES, weapon=True),
      """A bank robber: black clothes, a broad white cap and a gold belt (the sack's strap), carrying a rifle. Head
shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
write("robber_runner", character("RobberRunner", ROBBER_LOOK, "Head", "Lv6Officer", ("AS_BulletHiter", None),
                                 "AS_BulletHiter", states=ENEMY_STATES),
      """The robber the policeman chases: dressed as his partner, unarmed. His body colliders are tagged "Lv6Officer":
a hit there counts as a body kill although the rifle's auto-fire never takes it for a target; a head shot is an
ordinary one.""" + RIG_NOTE % ('"Head"', '"Lv6Officer"'))
# The hostage takers of the lorry depot: a dark red jacket, black trousers and a black watch cap, carrying a rifle.
TAKER_LOOK = {"shirt": [0.62, 0.07, 0.06, 1], "trousers": [0.08, 0.08, 0.09, 1], "hat": [0.05, 0.05, 0.05, 1],
              "hat_scale": 1.1, "hat_kind": "beanie", "belt": [0.05, 0.05, 0.05, 1]}
write("hostage_taker", character("HostageTaker", TAKER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                                 "AS_BulletHiter", states=ENEMY_STATES, weapon=True),
      """A hostage taker of the lorry depot: a dark red jacket, black trousers and a black watch cap, carrying a rifle.
Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
# The escaped prisoners of campaign level 12: orange from collar to ankle, the one colour of that kind in the street.
PRISONER_LOOK = {"shirt": [1.0, 0.42, 0.04, 1], "trousers": [1.0, 0.42, 0.04, 1], "hair": [0.08, 0.06, 0.05, 1],
                 "hair_style": "crop",
                 "shoes": [0.92, 0.92, 0.9, 1], "short_sleeves": True}
write("prisoner", character("Prisoner", PRISONER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                            states=ENEMY_STATES),
      """An escaped prisoner in a bright orange jumpsuit and white prison trainers, cropped dark hair, unarmed. Head
shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun; a scene sets him running with the runner
(Enemy).""" + RIG_NOTE % ('"Head"', '"Enemy"'))
POLICE_LOOK = {"shirt": [0.12, 0.2, 0.48, 1], "trousers": [0.08, 0.1, 0.2, 1], "hat": [0.06, 0.08, 0.18, 1],
               "hat_scale": 1.15, "hat_kind": "peaked", "belt": [0.05, 0.05, 0.05, 1], "short_sleeves": True}
# A policeman pinned down by a gunman's fire ducks behind his cover.
POLICE_STATES = CIVILIAN_STATES + [state("under fire", "kneel", value=8.5)]
write("police_officer", character("PoliceOfficer", POLICE_LOOK, "Civilian", "Civilian", ("Hit_Head", None),
                                  "AS_BulletHiter", root_tag="Civilian", states=POLICE_STATES, status=CIVILIAN_STATUS),
      """A policeman in a blue short-sleeved shirt, navy trousers and a navy peaked cap. He is no target: a hit
anywhere kills him and fails the level, as with every civilian.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The terrorist leaving the city by the toll plaza.
TERRORIST_LOOK = {"shirt": [0.38, 0.44, 0.18, 1], "trousers": [0.08, 0.08, 0.09, 1], "hat": [0.05, 0.05, 0.05, 1],
                  "hat_kind": "beanie",
                  "hair": [0.05, 0.05, 0.05, 1], "belt": [0.45, 0.3, 0.12, 1], "shoes": [0.2, 0.14, 0.08, 1]}
write("terrorist", character("Terrorist", TERRORIST_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                             "AS_BulletHiter", states=ENEMY_STATES, weapon=True),
      """The terrorist of campaign level 13: an olive combat jacket with a brown ammunition belt, black trousers and a
black watch cap, carrying a rifle. Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun."""
      + RIG_NOTE % ('"Head"', '"Enemy"'))

# The people of the train platform. The agent and the three men running for the same train are bosses by their root
# tag (the train door watches for it); only the agent is a target, the others are passengers.
AGENT8_LOOK = {"shirt": [0.07, 0.07, 0.08, 1], "trousers": [0.07, 0.07, 0.08, 1], "tie": [0.05, 0.05, 0.05, 1],
               "hair": [0.04, 0.04, 0.04, 1], "shades": True, "shoes": [0.03, 0.03, 0.03, 1]}
write("agent_black_shades", character("AgentBlackShades", AGENT8_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                                      "AS_BulletHiter", root_tag="Boss", states=ENEMY_STATES, weapon=True),
      """The agent of the train platform: a black suit over a white shirt, black hair and wide black shades, a pistol
in his hand; root tagged "Boss". Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" +
      RIG_NOTE % ('"Head"', '"Enemy"'))
COMMUTERS = [
    ("commuter_red", "CommuterRed", {"shirt": [0.78, 0.16, 0.12, 1], "trousers": [0.2, 0.24, 0.38, 1],
                                     "hair": [0.4, 0.26, 0.12, 1], "shoes": [0.85, 0.85, 0.85, 1]},
     "A passenger in a red anorak and jeans."),
    ("commuter_yellow", "CommuterYellow", {"shirt": [0.95, 0.78, 0.15, 1], "coat": [0.95, 0.78, 0.15, 1], "trousers": [0.3, 0.3, 0.32, 1],
                                           "hat": [0.2, 0.35, 0.6, 1], "shoes": [0.35, 0.25, 0.15, 1]},
     "A passenger in a yellow raincoat and a blue cap."),
    ("commuter_grey", "CommuterGrey", {"shirt": [0.7, 0.72, 0.74, 1], "coat": [0.7, 0.72, 0.74, 1], "trousers": [0.36, 0.3, 0.24, 1],
                                       "hair": [0.75, 0.72, 0.66, 1], "skin": SKIN_DARK},
     "An older passenger in a light grey coat, grey-haired."),
]
for prefab, name, look, text in COMMUTERS:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Boss", states=CIVILIAN_STATES, status=CIVILIAN_STATUS),
          text + """ He runs for his train with the agent; his root is tagged "Boss" (the train door
watches for it), his head and body "Civilian", so a hit kills him and fails the level as any civilian's, and the
rifle's auto-fire never shoots him.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))
POLICE_LOOK = {"shirt": [0.1, 0.14, 0.3, 1], "trousers": [0.08, 0.1, 0.2, 1], "hat": [0.08, 0.1, 0.22, 1],
               "hat_kind": "peaked", "belt": [0.85, 0.9, 0.2, 1], "shoes": [0.03, 0.03, 0.03, 1]}
write("transit_police", character("TransitPolice", POLICE_LOOK, "Civilian", "Civilian", ("Hit_Head", None),
                                  "AS_BulletHiter", root_tag="Civilian", states=CIVILIAN_STATES,
                                  status=CIVILIAN_STATUS),
      """A transit police officer in a navy uniform and cap with a yellow belt. A hit anywhere kills him and fails the
level, as with every civilian.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))
def gunman_round():
    """A gunman's round for the eye: a tracer that streaks 40 m along its forward line in a fifth of a second and is
    gone; no body, so it hits nothing. The copy removes itself 1.5 s after it starts."""
    tracer = mesh("Tracer", "box", [0, 0, 0], [0.02, 0.02, 0.9], material("additive", [1, 0.75, 0.35, 1]), layer=2)
    tracer["components"][0]["castShadows"] = False
    return {"root": kit_node(
        "GunmanRound", layer=2,
        components=[
            {"type": "Animation", "clip": "Fly", "cullingType": "AlwaysAnimate", "clips": [
                {"name": "Fly", "length": 0.2, "wrap": "ClampForever", "tracks": [
                    {"path": "Tracer", "position": [[0, [0, 0, 0.5]], [0.2, [0, 0, 40]]],
                     "scale": [[0, [0.02, 0.02, 0.9]], [0.19, [0.02, 0.02, 0.9]], [0.2, [0.0001, 0.0001, 0.0001]]]}]}]},
            {"type": "destroyme"},
        ],
        children=[tracer])}


write("gunman_round", gunman_round(), """A gunman's round: a tracer streaking away along the muzzle's line, for the eye only (it has no
body and hits nothing); the copy removes itself.""")

write("bullet_rifle", bullet("Bullet", 0.7, [1, 0.8, 0.35, 1], "shot_rifle3"),
      """The ordinary rifle bullet (Gun.Bullets1): a physics body with continuous collision on layer 2 (out of the aim
ray and the bullet's own sweeps), a short tracer, and the shot's report on its sound source.""")
write("bullet_decisive", bullet("BulletDecisive", 1.4, [1, 0.55, 0.2, 1], "shot_rifle5"),
      """The decisive bullet (Gun.Bullets2), spawned at the muzzle for the last kill of a level in manual fire mode;
the bullet camera rides on it. A longer, hotter tracer and the heaviest report.""")

SPURT_POS = [[0, 0, 0.03], [0.03, 0.02, 0.1], [-0.02, -0.03, 0.17], [0.01, 0.04, 0.25], [-0.04, 0.01, 0.33]]
write("fx_blood", effect("BloodSpurt", puff("Drop", SPURT_POS, [0.09, 0.07, 0.06, 0.045, 0.035],
                                          {"shader": "transparent", "color": BLOOD}), ["impact_flesh"]),
      "A spurt of blood out of a hit body, along the effect's forward (the surface normal), with the thud of the hit.")
DUST_POS = [[0, 0, 0.05], [0.08, 0.05, 0.14], [-0.07, 0.08, 0.2], [0.02, 0.14, 0.3]]
write("fx_dust", effect("Dust", puff("Puff", DUST_POS, [0.2, 0.26, 0.3, 0.36],
                                     {"shader": "transparent", "color": [0.55, 0.5, 0.42, 0.5]}), ["impact_hard"]),
      "A puff of dust where a bullet strikes the ground or a wall, with a ricochet.")
SPARK_POS = [[0, 0, 0.02], [0.05, 0.03, 0.08], [-0.04, 0.05, 0.12], [0.03, -0.04, 0.15], [-0.06, -0.02, 0.2]]
write("fx_sparks", effect("Sparks", puff("Spark", SPARK_POS, [0.06, 0.04, 0.035, 0.03, 0.025],
                                         {"shader": "additive", "color": [1, 0.75, 0.3, 1]}), ["impact_hard"]),
      "Sparks off metal (vehicles, signs, railings), with the ricochet.")
pool = effect("BloodPool", puff("Drop", [[0, 0, 0], [0.03, 0.01, 0.02], [-0.02, 0.02, -0.03]], [0.05, 0.04, 0.035],
                                {"shader": "transparent", "color": BLOOD, "specular": 0.6}))
pool["root"]["components"] = [{"type": "Rigidbody", "mass": 0.05, "drag": 1, "freezeRotation": True},
                              {"type": "SphereCollider", "radius": 0.03}]
write("fx_blood_pool", pool,
      """What a hit on a body leaves behind for a while (the receivers' DecayFX): drops of blood that fall from the
hit point and lie where they land. Layer 2, so aim rays and sweeps pass them by.""")


# The Range's stand-in targets ---------------------------------------------------------------------------------------
# Simpler people than the level characters: every limb one capsule under its pivot, the colliders on two child
# objects placed where the shapes belong (static colliders take no offset of their own). The body collider carries
# the root's tag, or its own tag for the boss. Both carry the level characters' receivers, so a shot does to a target
# what it does in a level: a head or body hit kills a gunman or the boss, any hit kills a bystander. Each target in
# the Range sets its pose with the Animator's states.

def limb(name, pos, length, thickness, mat, child=None, extra=None):
    """A limb that hangs down from its pivot (shoulder, hip, elbow or knee)."""
    kids = [part("Mesh", "capsule", [0, -length / 2, 0], [thickness, length / 2, thickness], mat)]
    if extra:
        kids += extra
    if child:
        kids.append(child)
    return kit_node(name, pos=pos, children=kids)


def stand_in(name, tag, look, head_tag, body_tag=None, with_rifle=False, head_receiver="AS_BulletHiter"):
    shirt, trousers, skin, hair = (kit_lit(c, specular=0.08) for c in look)
    hand = [sphere("Hand", [0, -0.3, 0], 0.1, skin)]
    rifle = []
    if with_rifle:
        rifle = [kit_box("Rifle", [0, -0.28, 0.18], [0.05, 0.08, 0.7], kit_lit([0.08, 0.08, 0.08], specular=0.4))]
    head = kit_node("Head", tag=head_tag, pos=[0, 0.58, 0], children=[
        kit_node("HeadCollider", tag=head_tag, pos=[0, 0.14, 0],
                 components=[{"type": "SphereCollider", "radius": 0.14}, receiver(head_receiver)]),
        sphere("Face", [0, 0.14, 0], 0.25, skin, scale=[0.22, 0.26, 0.24]),
        sphere("Hair", [0, 0.2, -0.02], 0.24, hair, scale=[0.235, 0.17, 0.25]),
        kit_box("Eyes", [0, 0.15, 0.11], [0.14, 0.025, 0.02], kit_lit([0.05, 0.05, 0.05]))])
    spine = kit_node("Spine", pos=[0, 0.08, 0], children=[
        kit_box("Torso", [0, 0.28, 0], [0.42, 0.52, 0.24], shirt),
        kit_box("Shoulders", [0, 0.5, 0], [0.5, 0.1, 0.25], shirt),
        head,
        limb("LeftArm", [-0.27, 0.5, 0], 0.3, 0.12, shirt,
             limb("LeftForearm", [0, -0.3, 0], 0.28, 0.1, skin, extra=hand)),
        limb("RightArm", [0.27, 0.5, 0], 0.3, 0.12, shirt,
             limb("RightForearm", [0, -0.3, 0], 0.28, 0.1, skin, extra=hand + rifle)),
    ])
    shoe = [kit_box("Shoe", [0, -0.44, 0.05], [0.12, 0.08, 0.26], kit_lit([0.08, 0.07, 0.06]))]
    hips = kit_node("Hips", pos=[0, 0.95, 0], children=[
        kit_box("Pelvis", [0, 0, 0], [0.36, 0.2, 0.22], trousers),
        spine,
        limb("LeftLeg", [-0.1, -0.05, 0], 0.44, 0.15, trousers,
             limb("LeftShin", [0, -0.44, 0], 0.42, 0.13, trousers, extra=shoe)),
        limb("RightLeg", [0.1, -0.05, 0], 0.44, 0.15, trousers,
             limb("RightShin", [0, -0.44, 0], 0.42, 0.13, trousers, extra=shoe)),
    ])
    body = kit_node("BodyCollider", tag=body_tag or tag, pos=[0, 0.81, 0],
                    components=[{"type": "CapsuleCollider", "radius": 0.28, "height": 1.62}, receiver()])
    # Nothing drives "Speed" in the Range: the first state shows until a hit asks for the death fall (3.1).
    idle = [{"name": "idle", "pose": "idle", "min": -100, "max": 100},
            {"name": "death", "pose": "death_fall", "value": 3.1, "fade": 0.1}]
    comps = [{"type": "Hit_Body"}, {"type": "Animator", "parameter": "Speed", "states": idle}]
    return {"root": kit_node(name, tag=tag, components=comps, children=[hips, body])}


#           shirt                trousers             skin                 hair
GUNMAN = ([0.16, 0.16, 0.17], [0.12, 0.12, 0.13], [0.78, 0.6, 0.48], [0.07, 0.06, 0.06])
GUNMAN_RED = ([0.45, 0.1, 0.08], [0.16, 0.17, 0.2], [0.7, 0.52, 0.4], [0.1, 0.08, 0.06])
CIVILIAN_BLUE = ([0.25, 0.5, 0.85], [0.2, 0.25, 0.45], [0.85, 0.68, 0.55], [0.35, 0.22, 0.1])
CIVILIAN_YELLOW = ([0.92, 0.75, 0.2], [0.3, 0.3, 0.32], [0.55, 0.4, 0.3], [0.08, 0.06, 0.05])
BOSS = ([0.06, 0.06, 0.07], [0.06, 0.06, 0.07], [0.8, 0.62, 0.5], [0.55, 0.55, 0.55])
STAND_INS = [
    ("range_gunman", stand_in("Gunman", "Enemy", GUNMAN, "Head", with_rifle=True),
     "A Range target: a gunman in black with a rifle."),
    ("range_gunman_red", stand_in("Gunman", "Enemy", GUNMAN_RED, "Head", with_rifle=True),
     "A Range target: a gunman in a red jacket with a rifle."),
    ("range_lookout", stand_in("Lookout", "Enemy", GUNMAN_RED, "Head"),
     "A Range target: an unarmed man of the gang in a red jacket."),
    ("range_civilian_blue",
     stand_in("Civilian", "Civilian", CIVILIAN_BLUE, "Civilian", head_receiver="Hit_Head"),
     "A Range bystander in a blue shirt: not a target."),
    ("range_civilian_yellow",
     stand_in("Civilian", "Civilian", CIVILIAN_YELLOW, "Civilian", head_receiver="Hit_Head"),
     "A Range bystander in a yellow shirt: not a target."),
    ("range_boss", stand_in("Boss", "Boss", BOSS, "BossHead", body_tag="BossBody"),
     "A Range target: the boss in a black suit, grey-haired."),
]
for prefab, doc, text in STAND_INS:
    write(prefab, doc, text)


# The gunfight in front of the bank: two terrorists in black balaclavas and black combat clothes with rifles, the
# policemen returning their fire from behind their cars, and the bank's customers cowering on its steps.
def find_part(doc, name):
    """The first node called `name` under a character's root."""
    stack = [doc["root"]]
    while stack:
        n = stack.pop()
        if n.get("name") == name:
            return n
        stack.extend(n.get("children", []))
    return None


def masked(doc, wool):
    """Pulls a knitted balaclava over the character's head: skull, jaw, ears, brows, mouth and hair in the wool, the
    eyes in a slit; one hair style is left under it."""
    head = find_part(doc, "Head")
    wool_mat = lit(wool)
    kept = []
    for part_node in head["children"]:
        if part_node["name"].startswith("Hair "):
            if part_node.get("active") is False:
                continue
            for m in part_node["children"]:
                m["components"][0]["material"] = wool_mat
        elif not part_node["name"].startswith("Eye"):
            part_node["components"][0]["material"] = wool_mat
        kept.append(part_node)
    head["children"] = kept
    head["children"].append(mesh("Eye Slit", "box", [0, 0.148, 0.102], [0.16, 0.045, 0.02], lit(SKIN)))
    doc[VARIETY]["styles"] = []
    return doc


def crouching(states, pose):
    """The states of a character that holds `pose` until a script sets another code: the pose replaces idle."""
    return [state("in cover", pose, hi=0.1)] + [s for s in states if s["name"] != "idle"]


MASKED_LOOK = {"shirt": [0.1, 0.1, 0.11, 1], "trousers": [0.06, 0.06, 0.07, 1], "belt": [0.22, 0.2, 0.14, 1],
               "shoes": [0.03, 0.03, 0.03, 1]}
write("terrorist_masked", masked(character("TerroristMasked", MASKED_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                                           "AS_BulletHiter", states=ENEMY_STATES, weapon=True), BLACK),
      """A terrorist of the bank's gunfight: a black balaclava with an eye slit, a black combat jacket with a khaki
webbing belt, black trousers and boots, carrying a rifle. Head shots call Hit_Body.HeadShotFun, body shots
Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
GUNFIGHT_POLICE_LOOK = {"shirt": [0.12, 0.2, 0.48, 1], "trousers": [0.08, 0.1, 0.2, 1], "hat": [0.06, 0.08, 0.18, 1],
                        "hat_scale": 1.15, "hat_kind": "peaked", "belt": [0.05, 0.05, 0.05, 1], "short_sleeves": True}
write("police_gunfight", character("PoliceGunfight", GUNFIGHT_POLICE_LOOK, "Civilian", "Civilian", ("Hit_Head", None),
                                   "AS_BulletHiter", states=crouching(POLICE_STATES, "shoot"),
                                   status=CIVILIAN_STATUS, weapon=True),
      """A policeman in a gunfight: the blue short-sleeved shirt, navy trousers and peaked cap of the city police, his
gun raised at the shoulder from the start ("Speed" 0), firing back. He is no target: his head and body are tagged
"Civilian", so a hit kills him and fails the level and the rifle's auto-fire never shoots him; his root carries no
tag, so the level's alarm does not send him running from his post.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))
for prefab, name, look, cries, text in (
        ("bank_customer", "BankCustomer", {"shirt": [0.2, 0.24, 0.36, 1], "trousers": [0.2, 0.24, 0.36, 1],
                                           "tie": [0.7, 0.6, 0.2, 1], "hair": [0.3, 0.2, 0.1, 1]},
         ("cry_male", "scream"), "A customer of the bank in a navy suit and a mustard tie,"),
        ("bank_customer_woman", "BankCustomerWoman", {"shirt": [0.93, 0.9, 0.84, 1], "trousers": SKIN,
                                                      "skirt": [0.42, 0.42, 0.44, 1], "hair": [0.1, 0.07, 0.05, 1],
                                                      "hair_long": True, "shoes": [0.1, 0.1, 0.12, 1]},
         ("cry_female", "scream"), "A customer of the bank in a cream blouse and a grey skirt, with long dark hair,")):
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            states=crouching(CIVILIAN_STATES, "kneel"), cries=cries, status=CIVILIAN_STATUS),
          text + """ crouching where the shooting caught them ("Speed" 0). A hit anywhere
kills them and fails the level (head and body tagged "Civilian", as with every civilian); the root carries no tag,
so the level's alarm leaves them where they hide.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))
# The people of the city park of campaign level 19: the killer in black with a red beanie and a gun in his hand,
# the one dark figure on the lawns, and the father he is after, in a lime T-shirt and a white cap.
PARK_KILLER_LOOK = {"shirt": [0.06, 0.06, 0.07, 1], "trousers": [0.08, 0.08, 0.09, 1], "hat": [0.85, 0.08, 0.06, 1],
                    "hat_scale": 1.1, "hat_kind": "beanie", "hair": [0.05, 0.05, 0.05, 1], "shades": True, "shoes": [0.9, 0.9, 0.88, 1]}
# He stands still only to shoot: standing, he holds his gun up at the man in front of him.
PARK_KILLER_STATES = [state("aim", "shoot", hi=0.1)] + [s for s in ENEMY_STATES if s["name"] != "idle"]
write("park_killer", character("ParkKiller", PARK_KILLER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                               "AS_BulletHiter", states=PARK_KILLER_STATES, weapon=True),
      """The killer of the city park: a black hooded top and black trousers, a red beanie, wide black shades, white
trainers and a gun in his right hand, which he raises whenever he stands still. Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" +
      RIG_NOTE % ('"Head"', '"Enemy"'))
PARK_FATHER_LOOK = {"shirt": [0.55, 0.85, 0.2, 1], "trousers": [0.82, 0.76, 0.6, 1], "hat": [0.95, 0.95, 0.93, 1],
                    "hair": [0.3, 0.2, 0.1, 1], "shoes": [0.3, 0.35, 0.6, 1], "short_sleeves": True}
write("park_father", character("ParkFather", PARK_FATHER_LOOK, "Civilian", "Civilian", ("Hit_Head", None),
                               "AS_BulletHiter", root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS),
      """A father at the park's sandbox in a lime-green T-shirt, beige chinos and a white cap. A hit anywhere kills him
and fails the level, as with every civilian.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))
# The nightclub street of campaign level 15: the mafia leader in a long white coat and a white hat between his guards
# in black (the lookouts), root tagged "Boss" for the car door that watches for him, and the clubbers in the queue,
# dressed for a night out in colours, none of them white.
COAT_DON_LOOK = {"shirt": [0.95, 0.94, 0.9, 1], "coat": [0.95, 0.94, 0.9, 1], "trousers": [0.1, 0.1, 0.11, 1],
                 "hat": [0.96, 0.95, 0.92, 1], "hat_scale": 1.4, "hat_kind": "broad", "hair": [0.3, 0.3, 0.3, 1], "glasses": True,
                 "shoes": [0.05, 0.05, 0.05, 1]}
write("mafia_don_coat", character("MafiaDonCoat", COAT_DON_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                                  "AS_BulletHiter", root_tag="Boss", states=ENEMY_STATES, scale=1.04),
      """The leader of the mafia leaving the nightclub: a long white overcoat down to his knees, black trousers, a broad
white hat and dark glasses. Root tagged "Boss"; head shots call Hit_Body.HeadShotFun, body shots
Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
CLUBBERS = [
    ("clubber_sequins", "ClubberSequins", {"shirt": [0.9, 0.15, 0.6, 1], "trousers": SKIN,
                                           "skirt": [0.9, 0.15, 0.6, 1], "hair": [0.85, 0.7, 0.3, 1],
                                           "hair_long": True, "shoes": [0.05, 0.05, 0.05, 1]},
     ("cry_female", "scream"), "A clubber in a short pink dress, with long fair hair."),
    ("clubber_neon", "ClubberNeon", {"shirt": [0.2, 0.75, 0.35, 1], "trousers": [0.12, 0.14, 0.3, 1],
                                     "hat": [0.15, 0.15, 0.16, 1], "shoes": [0.9, 0.2, 0.2, 1],
                                     "short_sleeves": True},
     ("cry_male", "scream"), "A clubber in a bright green shirt, dark jeans, red trainers and a black cap."),
]
for prefab, name, look, cries, text in CLUBBERS:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Civilian", states=CIVILIAN_STATES, cries=cries, status=CIVILIAN_STATUS),
          text + """ A hit anywhere kills them and fails the level, as with every civilian.""" +
          RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The people of the sports ground. The two mafia leaders running for their helicopter wear long purple coats and
# broad black hats, a colour nobody else on the ground wears; their roots are tagged "Boss" (the helicopter's door
# watches for it). The stewards round the track wear yellow hi-vis vests and the groundsmen green, both civilians.
LEADER_COAT_LOOK = {"shirt": [0.46, 0.14, 0.62, 1], "coat": [0.46, 0.14, 0.62, 1], "trousers": [0.09, 0.09, 0.1, 1], "tie": [0.7, 0.06, 0.06, 1],
                    "hat": [0.06, 0.06, 0.07, 1], "hat_scale": 1.4, "hat_kind": "broad", "hair": [0.5, 0.5, 0.5, 1], "glasses": True,
                    "shoes": [0.04, 0.04, 0.04, 1], "belt": [0.3, 0.08, 0.42, 1]}
write("coat_leader", character("CoatLeader", LEADER_COAT_LOOK, "Head", "Enemy", ("AS_BulletHiter", None),
                               "AS_BulletHiter", root_tag="Boss", states=ENEMY_STATES, scale=1.04),
      """A leader of the mafia escaping by helicopter: a long purple coat over a red tie, black trousers, a broad black
hat, grey hair and dark glasses. Root tagged "Boss"; head shots call Hit_Body.HeadShotFun, body shots
Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
GROUND_STAFF = [
    ("steward", "Steward", {"shirt": [0.16, 0.18, 0.24, 1], "vest": [0.86, 0.95, 0.12, 1], "trousers": [0.1, 0.1, 0.12, 1],
                            "hair": [0.12, 0.08, 0.05, 1], "shoes": [0.05, 0.05, 0.05, 1]},
     "A steward of the sports ground in a yellow hi-vis vest and black trousers."),
    ("groundsman", "Groundsman", {"shirt": [0.16, 0.4, 0.2, 1], "trousers": [0.22, 0.28, 0.18, 1],
                                  "hat": [0.16, 0.4, 0.2, 1], "shoes": [0.3, 0.22, 0.14, 1], "short_sleeves": True},
     "A groundsman in a green polo shirt, olive trousers and a green cap."),
]
for prefab, name, look, text in GROUND_STAFF:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS),
          text + """ A hit anywhere kills him and fails the level, as with every civilian.""" +
          RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The shopping-centre plaza of campaign level 20. The sleeper plants his bomb kneeling: "Speed" 0, his state while
# nothing moves him, is that kneel, and the script's 1.2 walks him away. The shoppers are civilians in bright
# clothes with their bags; nobody else in the plaza wears grey or a hood.
SLEEPER_LOOK = {"shirt": [0.24, 0.25, 0.27, 1], "trousers": [0.08, 0.08, 0.1, 1], "hood": [0.24, 0.25, 0.27, 1],
                "hair": [0.06, 0.05, 0.04, 1], "backpack": [0.05, 0.05, 0.06, 1], "shoes": [0.9, 0.9, 0.9, 1]}
SLEEPER_STATES = ENEMY_STATES + [state("plant the bomb", "kneel", value=0)]
write("sleeper", character("Sleeper", SLEEPER_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                           states=SLEEPER_STATES),
      """The sleeper of the shopping-centre plaza: a charcoal hoodie with the hood up, black jeans, white trainers and a
black backpack, unarmed. He kneels while standing still ("Speed" 0) and walks at 1.2. Head shots call
Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))
SHOPPERS = [
    ("shopper_green", "ShopperGreen", {"shirt": [0.2, 0.58, 0.36, 1], "trousers": SKIN, "skirt": [0.9, 0.86, 0.78, 1],
                                       "hair": [0.75, 0.55, 0.25, 1], "hair_long": True, "shoes": [0.6, 0.35, 0.2, 1],
                                       "bag": [0.95, 0.3, 0.5, 1]},
     ("cry_female", "scream"), "A shopper in a green coat and a cream skirt, fair-haired, a pink shopping bag in hand."),
    ("shopper_white", "ShopperWhite", {"shirt": [0.93, 0.93, 0.9, 1], "trousers": [0.25, 0.35, 0.6, 1],
                                       "hat": [0.85, 0.2, 0.15, 1], "shoes": [0.2, 0.2, 0.22, 1],
                                       "short_sleeves": True, "bag": [0.95, 0.75, 0.15, 1]},
     ("cry_male", "scream"), "A shopper in a white T-shirt, blue jeans and a red cap, a yellow shopping bag in hand."),
]
for prefab, name, look, cries, text in SHOPPERS:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Civilian", states=CIVILIAN_STATES, cries=cries, status=CIVILIAN_STATUS),
          text + """ A hit anywhere kills them and fails the level, as with every civilian; the rifle's
auto-fire never shoots them.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The people of the grand hotel's forecourt (campaign level 14) --------------------------------------------------------

# The two serial killers: a long black coat, its hood up, and a white mask with dark eye holes, the one pale face
# of its kind on the drive; a knife in the right hand. "Speed" 0.2 is the second killer's walk in on his victim, set
# while the alarm holds the walk driver still, so it is a walking pose here.
KILLER14_LOOK = {"shirt": [0.06, 0.06, 0.07, 1], "trousers": [0.1, 0.1, 0.11, 1], "skirt": [0.06, 0.06, 0.07, 1],
                 "hair": [0.06, 0.06, 0.07, 1], "hair_style": "crop", "shoes": [0.03, 0.03, 0.03, 1]}
KILLER14_STATES = BASE_STATES + [state("close in", "walk", value=0.2),
                                 state("shot down", "death_fall", value=3.5, fade=0.1)]


def serial_killer():
    doc = character("SerialKiller", KILLER14_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter",
                    states=KILLER14_STATES, scale=1.03)
    mask, hole = lit([0.95, 0.94, 0.9, 1]), lit([0.02, 0.02, 0.02, 1])
    head = find_part(doc, "Head")
    head["children"] += [
        mesh("Mask", "box", [0, 0.12, 0.105], [0.235, 0.25, 0.075], mask),
        mesh("MaskEyeLeft", "box", [-0.05, 0.15, 0.143], [0.055, 0.028, 0.01], hole),
        mesh("MaskEyeRight", "box", [0.05, 0.15, 0.143], [0.055, 0.028, 0.01], hole),
        mesh("Hood", "sphere", [0, 0.15, -0.03], [0.27, 0.27, 0.27], lit(KILLER14_LOOK["shirt"])),
    ]
    hand = find_part(doc, "RightHand")
    hand["children"].insert(0, mesh("Knife", "box", [0, -0.13, 0.03], [0.02, 0.24, 0.045], lit([0.8, 0.82, 0.85, 1],
                                                                                              0.9)))
    return doc


write("serial_killer", serial_killer(),
      """A serial killer of the hotel forecourt: a long black coat with its hood up, a white mask with dark eye holes
and a knife in his right hand. Head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" +
      RIG_NOTE % ('"Head"', '"Enemy"'))

# The high profile personality the killers are after, his bodyguards and the hotel's doorman: civilians all, so a
# hit on any of them fails the level.
HOTEL_PEOPLE = [
    ("vip_light_suit", "VipLightSuit", {"shirt": [0.9, 0.86, 0.74, 1], "trousers": [0.88, 0.84, 0.72, 1],
                                        "tie": [0.7, 0.08, 0.1, 1], "hair": [0.78, 0.78, 0.76, 1],
                                        "shoes": [0.45, 0.28, 0.15, 1]},
     "The high profile personality: a cream suit, a red tie and silver hair."),
    ("bodyguard_grey", "BodyguardGrey", {"shirt": [0.3, 0.32, 0.36, 1], "trousers": [0.26, 0.28, 0.32, 1],
                                         "tie": [0.1, 0.1, 0.12, 1], "hair": [0.1, 0.08, 0.06, 1], "glasses": True,
                                         "shoes": [0.05, 0.05, 0.05, 1]},
     "A bodyguard of the personality: a slate grey suit, a dark tie and dark glasses."),
    ("doorman", "Doorman", {"shirt": [0.5, 0.06, 0.1, 1], "trousers": [0.1, 0.1, 0.14, 1],
                            "hat": [0.5, 0.06, 0.1, 1], "hat_scale": 1.1, "hat_kind": "peaked", "belt": [0.85, 0.68, 0.2, 1],
                            "shoes": [0.05, 0.05, 0.05, 1]},
     "The hotel's doorman in a burgundy coat and peaked cap with a gold belt."),
]
for prefab, name, look, text in HOTEL_PEOPLE:
    write(prefab, character(name, look, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                            root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS),
          text + """ A hit anywhere kills him and fails the level, as with every civilian.""" +
          RIG_NOTE % ('"Civilian"', '"Civilian"'))

# The people of the building site ------------------------------------------------------------------------------------
# Extras hung on a character's rig after it is built: a vest over the work clothes, a case in a hand.

def rig_part(doc, path):
    """The node at `path` ("Hips/Spine/LeftArm/...") below the character's root."""
    n = doc["root"]
    for name in path.split("/"):
        n = next(c for c in n["children"] if c["name"] == name)
    return n


def add_vest(doc, colour):
    """A hi-vis vest over the torso (see vest_node)."""
    rig_part(doc, "Hips/Spine")["children"].insert(1, vest_node(colour))


def add_case(doc, side, colour, clip=None):
    """A case carried in the `side` hand; `clip` (name, scale before, scale after) swaps its size 2 s into the clip,
    for the moment it changes hands."""
    hand = rig_part(doc, "Hips/Spine/%sArm/%sForearm/%sHand" % (side, side, side))
    full = [1, 1, 1]
    comps = None
    if clip:
        name, before, after = clip
        comps = [{"type": "Animation", "playAutomatically": False, "clips": [
            {"name": name, "length": 2.1, "wrap": "ClampForever", "tracks": [
                {"path": ".", "scale": [[0, before], [2.0, before], [2.1, after]]}]}]}]
    case = mesh("CaseBody", "box", [0, -0.2, 0], [0.1, 0.3, 0.42], lit(colour, 0.9))
    handle = mesh("CaseHandle", "box", [0, -0.04, 0], [0.03, 0.04, 0.12], lit(BLACK))
    hand["children"].append(node("Briefcase", [0, 0, 0], [case, handle], components=comps))
    if clip and clip[1] != full:
        hand["children"][-1]["scale"] = clip[1]


TINY = [0.0001, 0.0001, 0.0001]
SILVER_CASE = [0.78, 0.8, 0.82, 1]
MICK_LOOK = {"shirt": [0.06, 0.05, 0.05, 1], "trousers": [0.13, 0.16, 0.26, 1], "hair": [0.04, 0.04, 0.04, 1],
             "hair_style": "crop",
             "shoes": [0.04, 0.04, 0.04, 1], "belt": [0.04, 0.04, 0.04, 1]}
mick = character("Mick", MICK_LOOK, "Head", "Enemy", ("AS_BulletHiter", None), "AS_BulletHiter", root_tag="Boss",
                 states=ENEMY_STATES, scale=1.03)
add_case(mick, "Left", SILVER_CASE, ("Give", [1, 1, 1], TINY))
write("mick", mick,
      """Mick, the double agent of campaign level 16: a black leather jacket, dark jeans, slicked black hair and no hat,
a silver case in his left hand (its Animation "Give" takes it out of his hand 2 s after it is played). Root tagged
"Boss"; head shots call Hit_Body.HeadShotFun, body shots Hit_Body.BodyShotFun.""" + RIG_NOTE % ('"Head"', '"Enemy"'))

SITE_WORKER_LOOK = {"shirt": [0.3, 0.34, 0.42, 1], "trousers": [0.16, 0.18, 0.26, 1], "hat": [0.98, 0.8, 0.1, 1],
                    "hat_scale": 1.15, "hat_kind": "hard", "shoes": [0.3, 0.2, 0.12, 1]}
site_worker = character("SiteWorker", SITE_WORKER_LOOK, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                        root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS)
add_vest(site_worker, [0.86, 0.96, 0.12, 1])
write("site_worker", site_worker,
      """A building site worker in blue work clothes, a yellow hi-vis vest and a yellow hard hat. A hit anywhere kills
him and fails the level, as with every civilian.""" + RIG_NOTE % ('"Civilian"', '"Civilian"'))

FOREMAN_LOOK = {"shirt": [0.9, 0.9, 0.88, 1], "trousers": [0.2, 0.2, 0.22, 1], "hat": [0.95, 0.95, 0.93, 1],
                "hat_scale": 1.15, "hat_kind": "hard", "shoes": [0.3, 0.2, 0.12, 1], "hair": [0.4, 0.3, 0.2, 1]}
foreman = character("SiteForeman", FOREMAN_LOOK, "Civilian", "Civilian", ("Hit_Head", None), "AS_BulletHiter",
                    root_tag="Civilian", states=CIVILIAN_STATES, status=CIVILIAN_STATUS)
add_vest(foreman, [1.0, 0.45, 0.08, 1])
add_case(foreman, "Right", SILVER_CASE, ("Take", TINY, [1, 1, 1]))
write("site_foreman", foreman,
      """The foreman of the building site: a white shirt, an orange hi-vis vest and a white hard hat. The case he is
handed is in his right hand from the start, too small to see until its Animation "Take" is played (it shows 2 s
later). A hit anywhere kills him and fails the level, as with every civilian.""" +
      RIG_NOTE % ('"Civilian"', '"Civilian"'))
