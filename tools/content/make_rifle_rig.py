#!/usr/bin/env python3
"""Writes the rifles: the six rifle models with their clips (one shared build, six sets of dimensions), their
bullets, the ejected cases, the muzzle flash and the stand-in rounds.

    python3 tools/content/make_rifle_rig.py [--out DIR]

The output under content/prefabs/ is committed; run this again after changing it and commit both. The rifles'
tuning (fire rate, kick, magazine, reserve, zoom steps) and where each is held are not made here: they are written
by hand in content/prefabs/player_rig.json, which holds the six rifles with the HUD (content/prefabs/hud.json).

Each rifle keeps its moving parts under "Body", which its clips animate; the rifle root belongs to the sway.
"""

import math

from content_kit import (IGNORE_RAYCAST_LAYER, WEAPON_LAYER, box, cyl_x, cyl_y, cyl_z, instance, lit, node, parse_args,
                         part, r, set_layer, sphere, write)

# Materials ---------------------------------------------------------------------------------------------------------

MAT = {
    "gunmetal": lit([0.27, 0.28, 0.3], specular=0.6),
    "blued": lit([0.13, 0.14, 0.17], specular=0.8),
    "parkerized": lit([0.22, 0.225, 0.21], specular=0.35),
    "steel": lit([0.6, 0.61, 0.63], specular=0.9),
    "polymer": lit([0.12, 0.12, 0.115], specular=0.2),
    "tan": lit([0.56, 0.46, 0.31], specular=0.12),
    "olive": lit([0.25, 0.28, 0.18], specular=0.15),
    "wood": lit([0.62, 0.36, 0.17], specular=0.3, texture="noise", tiling=[0.3, 2.5]),
    "wood_dark": lit([0.4, 0.21, 0.09], specular=0.35, texture="noise", tiling=[0.3, 2.5]),
    "rubber": lit([0.04, 0.04, 0.04], specular=0.05),
    "brass": lit([0.85, 0.64, 0.26], specular=0.9),
    "lens": {"shader": "transparent", "color": [0.06, 0.12, 0.2, 0.88], "specular": 1, "emission": [0.02, 0.05, 0.09]},
    "flash": {"shader": "additive", "color": [1, 0.72, 0.32, 1], "texture": "soft_spot", "doubleSided": True,
              "fog": False},
    "flash_core": {"shader": "additive", "color": [1, 0.92, 0.7, 1], "fog": False},
    "tracer": {"shader": "additive", "color": [1, 0.78, 0.4, 1], "fog": False},
    "tracer_hot": {"shader": "additive", "color": [1, 0.55, 0.25, 1], "fog": False},
}

# The six rifles ----------------------------------------------------------------------------------------------------
# Dimensions in metres in the rifle's own frame (+Z along the barrel, +Y up, +X right; the receiver centre is the
# origin). Rifle numbers follow the shop: each step costs more and shoots better, and the models grow from a light
# carbine to an anti-materiel rifle.
#   rec (width, height, length)          barrel (diameter, length, front diameter or None)
#   guard (width, height, length)        muzzle (kind, diameter, length)      stock (kind, length)
#   mag (kind, width, height, length, material, curve in degrees)
#   scope (tube diameter, tube length, objective diameter, objective length, eyepiece diameter, eyepiece length,
#          height of the axis above the receiver top, shift along the barrel)
#   kick (Shoot clip: metres back, degrees muzzle up)    flash (muzzle flash size)
#   shoot_len, bolt_len, reload_len (clip lengths, seconds)

RIFLES = [
    dict(obj="AssaultRifle08", prefab="assault_rifle08", shot="shot_rifle0", action="semi", handle="ar",
         furniture="polymer", metal="gunmetal", scope_mat="polymer",
         rec=(0.046, 0.068, 0.24), barrel=(0.016, 0.29, None), guard=(0.058, 0.06, 0.2), muzzle=("hider", 0.024, 0.05),
         stock=("collapsible", 0.2), mag=("curved", 0.024, 0.13, 0.06, "gunmetal", 14),
         scope=(0.026, 0.15, 0.034, 0.035, 0.034, 0.04, 0.048, 0.0), bipod=False,
         kick=(0.022, 2.5), flash=0.8, case="rifle_case",
         shoot_len=0.16, bolt_len=0.55, reload_len=1.6),
    dict(obj="AssaultRifle01", prefab="assault_rifle01", shot="shot_rifle1", action="semi", handle="side",
         furniture="wood", metal="blued", scope_mat="blued",
         rec=(0.05, 0.072, 0.28), barrel=(0.018, 0.34, None), guard=(0.064, 0.064, 0.2), muzzle=("brake", 0.026, 0.055),
         stock=("wood", 0.26), mag=("curved", 0.027, 0.15, 0.068, "blued", 24),
         scope=(0.028, 0.17, 0.038, 0.04, 0.036, 0.045, 0.052, 0.0), bipod=False,
         kick=(0.026, 3), flash=0.9, case="rifle_case",
         shoot_len=0.17, bolt_len=0.6, reload_len=1.7),
    dict(obj="AssaultRifle06", prefab="assault_rifle06", shot="shot_rifle2", action="semi", handle="side",
         furniture="tan", metal="gunmetal", scope_mat="polymer",
         rec=(0.054, 0.078, 0.3), barrel=(0.02, 0.44, None), guard=(0.068, 0.066, 0.3), muzzle=("brake", 0.03, 0.07),
         stock=("fixed", 0.27), mag=("straight", 0.03, 0.12, 0.075, "polymer", 0),
         scope=(0.03, 0.24, 0.044, 0.05, 0.04, 0.05, 0.056, 0.0), bipod=False,
         kick=(0.032, 4), flash=1.0, case="rifle_case",
         shoot_len=0.2, bolt_len=0.6, reload_len=1.8),
    dict(obj="AssaultRifle09", prefab="assault_rifle09", shot="shot_rifle3", action="bolt", handle="bolt",
         furniture="wood", metal="blued", scope_mat="blued",
         rec=(0.044, 0.05, 0.24), barrel=(0.024, 0.6, 0.017), guard=None, muzzle=("crown", 0.02, 0.015),
         stock=("sporter", 0.34), mag=("box", 0.03, 0.045, 0.08, "blued", 0),
         scope=(0.03, 0.3, 0.052, 0.075, 0.044, 0.065, 0.046, 0.02), bipod=False,
         kick=(0.06, 7), flash=1.1, case="magnum_case",
         shoot_len=0.4, bolt_len=1.0, reload_len=2.0),
    dict(obj="AssaultRifle10", prefab="assault_rifle10", shot="shot_rifle4", action="bolt", handle="bolt",
         furniture="olive", metal="parkerized", scope_mat="polymer",
         rec=(0.05, 0.054, 0.26), barrel=(0.028, 0.5, None), guard=None, muzzle=("suppressor", 0.046, 0.2),
         stock=("chassis", 0.33), mag=("box", 0.034, 0.085, 0.09, "polymer", 0),
         scope=(0.034, 0.32, 0.058, 0.085, 0.046, 0.07, 0.062, 0.03), bipod=True,
         kick=(0.07, 8), flash=0.6, case="magnum_case",
         shoot_len=0.42, bolt_len=0.9, reload_len=2.0),
    dict(obj="AssaultRifle04", prefab="assault_rifle04", shot="shot_rifle5", action="bolt", handle="bolt",
         furniture="parkerized", metal="gunmetal", scope_mat="blued",
         rec=(0.066, 0.085, 0.4), barrel=(0.036, 0.78, None), guard=(0.07, 0.05, 0.46), muzzle=("heavy", 0.07, 0.13),
         stock=("heavy", 0.32), mag=("box", 0.044, 0.12, 0.13, "parkerized", 0),
         scope=(0.036, 0.36, 0.068, 0.11, 0.05, 0.08, 0.075, 0.04), bipod=True,
         kick=(0.09, 10), flash=1.6, case="magnum_case",
         shoot_len=0.45, bolt_len=0.95, reload_len=2.3),
]

FLASH_REST = 0.001  # the muzzle flash rests invisible; the Shoot clip blinks it (it only shows once switched on)


class Rig:
    """The geometry of one rifle, with the rest positions the clips animate from."""

    def __init__(self, s):
        self.s = s
        self.rw, self.rh, self.rl = s["rec"]
        self.bore_y = 0.012 if s["action"] == "semi" else 0.0
        self.front = self.rl / 2  # receiver front face
        self.back = -self.rl / 2
        self.barrel_end = self.front + s["barrel"][1]
        self.muzzle_end = self.barrel_end + s["muzzle"][2] * (0.6 if s["muzzle"][0] == "suppressor" else 0.85)
        self.metal = MAT[s["metal"]]
        self.furn = MAT[s["furniture"]]
        self.rests = {}

    def rest(self, path, pos):
        """Remembers where a moving part rests: clip keys are local positions, so the clips build on these."""
        self.rests[path] = list(pos)

    # Parts ---------------------------------------------------------------------------------------------------------

    def receiver(self):
        s, rw, rh, rl = self.s, self.rw, self.rh, self.rl
        out = []
        if s["action"] == "semi":
            out.append(box("Upper", [0, rh * 0.22, 0], [rw, rh * 0.56, rl], self.metal))
            out.append(box("Lower", [0, -rh * 0.27, -rl * 0.06], [rw * 0.94, rh * 0.46, rl * 0.82], self.metal))
            out.append(box("Magwell", [0, -rh * 0.5, rl * 0.16], [rw * 0.86, rh * 0.3, s["mag"][3] + 0.014],
                           self.metal))
            out.append(box("TriggerGuard", [0, -rh * 0.72, -rl * 0.16], [rw * 0.3, 0.006, 0.07], self.metal))
            out.append(box("Trigger", [0, -rh * 0.62, -rl * 0.14], [0.006, 0.024, 0.008], MAT["steel"],
                           rot=[-15, 0, 0]))
        else:
            out.append(cyl_z("Action", [0, 0, 0], rw, rl, self.metal))
            out.append(box("Recoil Lug", [0, -rw * 0.45, rl * 0.2], [rw * 0.7, rw * 0.5, rl * 0.5], self.metal))
            out.append(cyl_z("Bolt Shroud", [0, 0, self.back - 0.018], rw * 0.7, 0.04, self.metal))
            out.append(box("TriggerGuard", [0, -rw * 1.25, -rl * 0.2], [rw * 0.3, 0.006, 0.075], self.metal))
            out.append(box("Trigger", [0, -rw * 1.05, -rl * 0.18], [0.006, 0.026, 0.009], MAT["steel"],
                           rot=[-15, 0, 0]))
        top = rh / 2 if s["action"] == "semi" else self.rw / 2
        out.append(box("Rail", [0, top + 0.004, 0], [rw * 0.5, 0.008, rl * 0.96], MAT["parkerized"]))
        # The ejection port: a dark slot on the right, where the cases leave.
        port_z = 0.02 if s["action"] == "semi" else self.back + 0.09
        out.append(box("Ejection Port", [rw / 2 + 0.001, self.bore_y + 0.004, port_z], [0.002, rh * 0.24, 0.05],
                       MAT["polymer"]))
        self.port = [rw / 2 + 0.006, self.bore_y + 0.008, port_z]
        return out

    def barrel(self):
        s = self.s
        bd, bl, taper = s["barrel"]
        out = []
        if taper:
            out.append(cyl_z("Barrel", [0, self.bore_y, self.front + bl * 0.25], bd, bl * 0.5, self.metal))
            out.append(cyl_z("Barrel Taper", [0, self.bore_y, self.front + bl * 0.75], taper, bl * 0.5, self.metal))
        else:
            out.append(cyl_z("Barrel", [0, self.bore_y, self.front + bl / 2], bd, bl, self.metal))
        kind, md, ml = s["muzzle"]
        z = self.barrel_end
        if kind == "hider":
            out.append(cyl_z("Flash Hider", [0, self.bore_y, z], md, ml, MAT["parkerized"]))
            out.append(box("Hider Slot", [md * 0.5, self.bore_y, z + ml * 0.15], [0.003, md * 0.3, ml * 0.5],
                           MAT["polymer"]))
            out.append(box("Front Sight", [0, self.bore_y + 0.03, z - 0.06], [0.012, 0.05, 0.018], self.metal))
        elif kind == "brake":
            out.append(cyl_z("Muzzle Brake", [0, self.bore_y, z], md, ml, MAT["parkerized"]))
            for i, dz in enumerate((-0.2, 0.2)):
                out.append(box("Brake Port %d" % i, [0, self.bore_y, z + ml * dz], [md * 1.04, md * 0.45, ml * 0.18],
                               MAT["polymer"]))
        elif kind == "crown":
            out.append(cyl_z("Crown", [0, self.bore_y, z], md * 1.15, ml, MAT["steel"]))
        elif kind == "suppressor":
            out.append(cyl_z("Suppressor", [0, self.bore_y, z + ml * 0.1], md, ml, MAT["polymer"]))
            out.append(cyl_z("Suppressor Cap", [0, self.bore_y, z + ml * 0.62], md * 0.8, 0.012, MAT["parkerized"]))
            out.append(cyl_z("Suppressor Mount", [0, self.bore_y, z - ml * 0.42], md * 0.8, 0.03, MAT["parkerized"]))
        elif kind == "heavy":
            out.append(box("Muzzle Brake", [0, self.bore_y, z + ml * 0.1], [md, md * 0.62, ml], MAT["parkerized"]))
            for i, dz in enumerate((-0.25, 0.05, 0.32)):
                out.append(box("Brake Baffle %d" % i, [0, self.bore_y, z + ml * dz], [md * 1.06, md * 0.4, ml * 0.12],
                               MAT["polymer"]))
        return out

    def forend(self):
        s, rw, rh = self.s, self.rw, self.rh
        out = []
        if s["guard"]:
            gw, gh, gl = s["guard"]
            mat = self.furn if s["furniture"] != "parkerized" else MAT["gunmetal"]
            out.append(box("Handguard", [0, self.bore_y - 0.004, self.front + gl / 2], [gw, gh, gl], mat))
            out.append(box("Handguard Rail", [0, self.bore_y + gh / 2 + 0.004, self.front + gl / 2],
                           [gw * 0.45, 0.008, gl * 0.98], MAT["parkerized"]))
            if s["furniture"] == "wood":
                out.append(cyl_z("Gas Tube", [0, self.bore_y + gh * 0.55, self.front + gl * 0.55], 0.018, gl * 1.1,
                                 self.metal))
                out.append(box("Gas Block", [0, self.bore_y + gh * 0.3, self.front + gl + 0.02], [0.022, 0.04, 0.03],
                               self.metal))
            if s["furniture"] == "tan":
                for side in (-1, 1):
                    out.append(box("Side Rail %s" % ("L" if side < 0 else "R"),
                                   [side * gw / 2, self.bore_y - 0.004, self.front + gl * 0.55],
                                   [0.008, gh * 0.3, gl * 0.6], MAT["parkerized"]))
        if s["stock"][0] == "sporter":
            fl = s["barrel"][1] * 0.55
            out.append(box("Forend", [0, -rw * 0.55, self.front + fl / 2 - 0.02], [rw * 1.2, rw * 1.05, fl], self.furn))
            out.append(box("Forend Tip", [0, -rw * 0.5, self.front + fl - 0.01], [rw * 1.1, rw * 0.95, 0.02],
                           MAT["wood_dark"]))
            out.append(box("Stock Belly", [0, -rw * 0.9, -0.01], [rw * 1.25, rw * 1.1, self.rl * 1.05], self.furn))
        if s["stock"][0] == "heavy":
            out.append(box("Lower Receiver", [0, -rw * 0.55, 0], [rw * 0.95, rw * 0.9, self.rl * 0.92], self.metal))
        if s["stock"][0] == "chassis":
            fl = s["barrel"][1] * 0.6
            out.append(box("Chassis", [0, -rw * 0.55, fl * 0.3], [rw * 1.3, rw * 0.9, self.rl + fl], self.furn))
            out.append(box("Chassis Rail", [0, -rw * 1.05, fl * 0.55], [rw * 0.5, 0.008, fl * 0.8], MAT["parkerized"]))
            for side in (-1, 1):
                out.append(box("Vent %s" % ("L" if side < 0 else "R"),
                               [side * rw * 0.66, -rw * 0.45, self.front + fl * 0.4], [0.003, rw * 0.35, fl * 0.55],
                               MAT["polymer"]))
        return out

    def stock(self):
        s, rw, rh = self.s, self.rw, self.rh
        kind, sl = s["stock"]
        b = self.back
        out = []
        grip_y = -rh * 0.5 - 0.04 if s["action"] == "semi" else -rw - 0.036
        grip_mat = self.furn if kind in ("fixed", "chassis") else MAT["polymer"]
        if kind not in ("sporter", "wood"):
            out.append(box("Grip", [0, grip_y, b + 0.035], [0.03, 0.085, 0.042], grip_mat, rot=[-18, 0, 0]))
        if kind == "collapsible":
            out.append(cyl_z("Buffer Tube", [0, 0.005, b - sl / 2], 0.03, sl, MAT["parkerized"]))
            out.append(box("Stock", [0, -0.02, b - sl + 0.06], [0.044, 0.1, 0.11], self.furn))
            out.append(box("Stock Strut", [0, -0.055, b - sl * 0.55], [0.012, 0.012, sl * 0.5], self.furn))
            out.append(box("Butt Pad", [0, -0.025, b - sl], [0.046, 0.12, 0.012], MAT["rubber"]))
        elif kind == "wood":
            out.append(box("Grip", [0, grip_y, b + 0.035], [0.032, 0.085, 0.044], self.furn, rot=[-20, 0, 0]))
            out.append(box("Stock", [0, -0.03, b - sl / 2], [0.04, 0.07, sl], self.furn, rot=[7, 0, 0]))
            out.append(box("Stock Heel", [0, -0.065, b - sl + 0.05], [0.044, 0.12, 0.1], self.furn, rot=[7, 0, 0]))
            out.append(box("Butt Plate", [0, -0.07, b - sl], [0.046, 0.13, 0.01], self.metal, rot=[7, 0, 0]))
            out.append(box("Dust Cover", [0, self.rh * 0.5 + 0.002, -0.02], [self.rw * 0.9, 0.008, self.rl * 0.7],
                           self.metal))
        elif kind == "fixed":
            out.append(box("Stock", [0, -0.01, b - sl / 2], [0.044, 0.075, sl], self.furn))
            out.append(box("Cheek Riser", [0, 0.04, b - sl * 0.55], [0.04, 0.026, sl * 0.45], self.furn))
            out.append(box("Stock Toe", [0, -0.065, b - sl * 0.82], [0.04, 0.05, sl * 0.35], self.furn))
            out.append(box("Butt Pad", [0, -0.02, b - sl], [0.048, 0.14, 0.014], MAT["rubber"]))
        elif kind == "sporter":
            out.append(box("Wrist", [0, -0.03, b - 0.05], [0.04, 0.07, 0.12], self.furn, rot=[12, 0, 0]))
            out.append(box("Pistol Grip", [0, -0.08, b - 0.02], [0.036, 0.06, 0.05], self.furn, rot=[-25, 0, 0]))
            out.append(box("Stock", [0, -0.045, b - sl * 0.62], [0.044, 0.1, sl * 0.75], self.furn, rot=[4, 0, 0]))
            out.append(box("Comb", [0, 0.0, b - sl * 0.6], [0.038, 0.03, sl * 0.5], self.furn, rot=[4, 0, 0]))
            out.append(box("Butt Pad", [0, -0.06, b - sl], [0.046, 0.13, 0.016], MAT["rubber"], rot=[4, 0, 0]))
        elif kind == "chassis":
            out.append(box("Stock Top", [0, 0.01, b - sl / 2], [0.028, 0.026, sl], self.furn))
            out.append(box("Stock Bottom", [0, -0.075, b - sl * 0.55], [0.026, 0.02, sl * 0.7], self.furn,
                           rot=[-8, 0, 0]))
            out.append(box("Cheek Rest", [0, 0.04, b - sl * 0.6], [0.04, 0.03, sl * 0.4], MAT["polymer"]))
            out.append(box("Butt Plate", [0, -0.03, b - sl], [0.05, 0.16, 0.02], MAT["polymer"]))
            out.append(box("Butt Spacer", [0, -0.03, b - sl + 0.02], [0.03, 0.13, 0.02], self.furn))
        elif kind == "heavy":
            out.append(box("Stock", [0, -0.005, b - sl / 2], [0.056, 0.085, sl], self.furn))
            out.append(box("Cheek Piece", [0, 0.055, b - sl * 0.55], [0.05, 0.03, sl * 0.45], MAT["polymer"]))
            out.append(box("Butt Pad", [0, -0.01, b - sl], [0.06, 0.17, 0.03], MAT["rubber"]))
            out.append(cyl_y("Monopod", [0, -0.1, b - sl * 0.75], 0.014, 0.1, MAT["steel"]))
        return out

    def magazine(self):
        s = self.s
        kind, mw, mh, ml, mat, curve = s["mag"]
        m = MAT[mat]
        if s["action"] == "semi":
            pos = [0, -self.rh * 0.6, self.rl * 0.16]
        else:
            pos = [0, -self.rw * 1.0, self.rl * 0.1]
        kids = []
        if kind == "curved":
            # Three segments, each turned further forward, make the banana curve.
            seg = mh / 3
            y, z = 0.0, 0.0
            for i in range(3):
                a = math.radians(curve * (i + 0.5) / 3)
                cy, cz = y - seg / 2 * math.cos(a), z + seg / 2 * math.sin(a)
                kids.append(box("Mag %d" % i, [0, cy, cz], [mw, seg * 1.04, ml * (1 - 0.04 * i)], m,
                                rot=[-curve * (i + 0.5) / 3, 0, 0]))
                y, z = y - seg * math.cos(a), z + seg * math.sin(a)
            kids.append(box("Mag Base", [0, y - 0.004, z], [mw * 1.15, 0.01, ml * 0.95], MAT["polymer"],
                            rot=[-curve, 0, 0]))
        else:
            kids.append(box("Mag Body", [0, -mh / 2, 0], [mw, mh, ml], m))
            kids.append(box("Mag Base", [0, -mh - 0.004, 0.004], [mw * 1.15, 0.01, ml * 1.08], MAT["polymer"]))
            if kind == "box":
                kids.append(box("Mag Window", [mw / 2 + 0.001, -mh * 0.45, 0], [0.002, mh * 0.4, ml * 0.5],
                                MAT["brass"]))
        self.rest("Body/Magazine", pos)
        return node("Magazine", pos=pos, children=kids)

    def scope(self):
        s = self.s
        td, tl, od, ol, ocd, ocl, height, dz = s["scope"]
        sm = MAT[s["scope_mat"]]
        top = self.rh / 2 if s["action"] == "semi" else self.rw / 2
        pos = [0, top + height, dz]
        kids = [
            cyl_z("Tube", [0, 0, 0], td, tl, sm),
            cyl_z("Objective Bell", [0, 0, tl / 2 + ol / 2 - 0.01], od, ol, sm),
            cyl_z("Objective Taper", [0, 0, tl / 2 - 0.006], (td + od) / 2, 0.03, sm),
            cyl_z("Front Lens", [0, 0, tl / 2 + ol - 0.008], od * 0.86, 0.003, MAT["lens"]),
            cyl_z("Ocular Bell", [0, 0, -tl / 2 - ocl / 2 + 0.01], ocd, ocl, sm),
            cyl_z("Rear Lens", [0, 0, -tl / 2 - ocl + 0.008], ocd * 0.84, 0.003, MAT["lens"]),
            cyl_z("Eyepiece Ring", [0, 0, -tl / 2 - ocl * 0.45], ocd * 1.06, 0.012, MAT["rubber"]),
            cyl_y("Elevation Turret", [0, td / 2 + 0.01, 0], td * 0.75, 0.022, sm),
            cyl_y("Elevation Cap", [0, td / 2 + 0.022, 0], td * 0.8, 0.006, MAT["parkerized"]),
            cyl_x("Windage Turret", [td / 2 + 0.01, 0, 0], td * 0.7, 0.022, sm),
        ]
        for i, z in enumerate((-tl * 0.3, tl * 0.3)):
            kids.append(cyl_z("Ring %d" % i, [0, 0, z], td + 0.007, 0.018, MAT["parkerized"]))
            kids.append(box("Mount %d" % i, [0, -height / 2 - 0.002, z], [td * 0.6, height, 0.02], MAT["parkerized"]))
        if od > 0.06:
            kids.append(cyl_z("Sunshade", [0, 0, tl / 2 + ol + 0.02], od * 0.98, 0.05, sm))
        return node("Scope", pos=pos, children=kids)

    def bolt(self):
        s = self.s
        kind = s["handle"]
        if kind == "ar":
            pos = [0, self.rh / 2 + 0.01, self.back + 0.018]
            kids = [box("Handle", [0, 0, 0], [0.05, 0.01, 0.016], MAT["parkerized"]),
                    box("Handle Latch", [-0.02, 0.004, 0.004], [0.012, 0.012, 0.012], MAT["parkerized"])]
            travel = 0.06
        elif kind == "side":
            pos = [self.rw / 2, self.bore_y + 0.012, self.front - 0.07]
            kids = [cyl_x("Handle", [0.015, 0, 0], 0.011, 0.03, MAT["steel"]),
                    sphere("Knob", [0.032, 0, 0], 0.018, MAT["steel"])]
            travel = 0.09
        else:
            big = s["scope"][0] >= 0.034
            pos = [0, 0, self.back + 0.07]
            kids = [cyl_z("Bolt Body", [0, 0, 0], self.rw * 0.62, 0.12, MAT["steel"]),
                    part("Handle", "cylinder", [self.rw / 2 + 0.02, -0.004, -0.02],
                         [0.011, 0.028, 0.011], MAT["steel"], rot=[0, 0, 80]),
                    sphere("Knob", [self.rw / 2 + 0.047, -0.01, -0.02], 0.03 if big else 0.022,
                           MAT["polymer"] if big else MAT["steel"])]
            travel = 0.1
        self.bolt_travel = travel
        self.rest("Body/Bolt", pos)
        return node("Bolt", pos=pos, children=kids)

    def bipod(self):
        z = self.front + self.s["barrel"][1] * 0.42
        guard = self.s["guard"]
        y = self.bore_y - guard[1] / 2 - 0.01 if guard else -self.rw * 1.05
        kids = [box("Bipod Hinge", [0, 0, 0], [0.05, 0.02, 0.03], MAT["parkerized"])]
        for side in (-1, 1):
            kids.append(cyl_z("Leg %s" % ("L" if side < 0 else "R"), [side * 0.018, -0.012, -0.1], 0.012, 0.2,
                              MAT["parkerized"]))
            kids.append(sphere("Foot %s" % ("L" if side < 0 else "R"), [side * 0.018, -0.012, -0.2], 0.018,
                               MAT["rubber"], scale=[0.018, 0.014, 0.024]))
        return node("Bipod", pos=[0, y, z], children=kids)

    def muzzle(self):
        pos = [0, self.bore_y, self.muzzle_end]
        size = self.s["flash"]
        flash = instance("muzzle_flash", name="MuzzleFlash", active=False, scale=[FLASH_REST] * 3)
        self.flash_size = size
        return node("Muzzle", pos=pos, children=[flash])

    def body(self):
        kids = self.receiver() + self.barrel() + self.forend() + self.stock()
        kids.append(self.magazine())
        kids.append(self.scope())
        kids.append(self.bolt())
        if self.s["bipod"]:
            kids.append(self.bipod())
        kids.append(self.muzzle())
        kids.append(node("Port", pos=self.port, rot=[0, 25, 35]))
        return node("Body", children=kids)


# Clips -------------------------------------------------------------------------------------------------------------

def add(a, b):
    return [a[i] + b[i] for i in range(3)]


def keys(length, frames):
    """[(fraction of the clip, value), ...] to keys in seconds."""
    return [[r(f * length, 4), r(list(v), 4)] for f, v in frames]


def clips(rig):
    s = rig.s
    bpos = rig.rests["Body/Bolt"]
    mpos = rig.rests["Body/Magazine"]
    back, lift = s["kick"]

    idle = {"name": "Idle", "length": 3.2, "wrap": "Loop", "tracks": [
        {"path": "Body",
         "position": keys(3.2, [(0, [0, 0, 0]), (0.5, [0.0006, -0.0035, 0.0012]), (1, [0, 0, 0])]),
         "rotation": keys(3.2, [(0, [0, 0, 0]), (0.5, [0.35, 0.2, -0.25]), (1, [0, 0, 0])])}]}

    sl = s["shoot_len"]
    fs = rig.flash_size
    shoot = {"name": "Shoot", "length": sl, "wrap": "Once", "tracks": [
        {"path": "Body",
         "position": keys(sl, [(0, [0, 0, 0]), (0.15, [0.002, back * 0.25, -back]),
                               (0.45, [0.001, back * 0.08, -back * 0.3]), (1, [0, 0, 0])]),
         "rotation": keys(sl, [(0, [0, 0, 0]), (0.18, [-lift, 0.4, 0.6]), (0.5, [-lift * 0.3, 0.1, 0.2]),
                               (1, [0, 0, 0])])},
        {"path": "Body/Muzzle/MuzzleFlash",
         "scale": [[0, [fs, fs, fs]], [0.04, [fs * 1.2, fs * 1.2, fs * 1.4]], [0.07, [FLASH_REST] * 3]]}],
        # The report belongs to the bullet (each rifle's own bullet carries its shot sound).
        "events": [{"time": r(sl * 0.9, 4),
                    "call": {"target": {"ref": "."}, "component": "Animation", "op": "crossFade", "arg": "Idle"}}]}

    bl = s["bolt_len"]
    t = rig.bolt_travel
    if s["action"] == "bolt":
        bolt_tracks = [
            {"path": "Body/Bolt",
             "rotation": keys(bl, [(0, [0, 0, 0]), (0.12, [0, 0, 62]), (0.64, [0, 0, 62]), (0.78, [0, 0, 0])]),
             "position": keys(bl, [(0, bpos), (0.14, bpos), (0.32, add(bpos, [0, 0, -t])),
                                   (0.46, add(bpos, [0, 0, -t])), (0.62, bpos)])},
            {"path": "Body",
             "rotation": keys(bl, [(0, [0, 0, 0]), (0.14, [-2, -3, 9]), (0.7, [-2, -3, 9]), (0.9, [0, 0, 0])]),
             "position": keys(bl, [(0, [0, 0, 0]), (0.14, [-0.01, -0.012, -0.01]), (0.7, [-0.01, -0.012, -0.01]),
                                   (0.9, [0, 0, 0])])}]
    else:
        bolt_tracks = [
            {"path": "Body/Bolt",
             "position": keys(bl, [(0, bpos), (0.2, bpos), (0.38, add(bpos, [0, 0, -t])), (0.5, add(bpos, [0, 0, -t])),
                                   (0.56, bpos)])},
            {"path": "Body",
             "rotation": keys(bl, [(0, [0, 0, 0]), (0.2, [-3, -4, 12]), (0.7, [-3, -4, 12]), (0.9, [0, 0, 0])])}]
    # The bolt and reload clips play on a layer of their own, over Idle and Shoot: the Shoot clip's return to Idle
    # (still due when a reload starts right after a shot) and the rifle's own fades to Idle only touch their layer,
    # so they can never cut a bolt cycle or a reload short.
    bolt = {"name": "Bolt", "length": bl, "wrap": "Once", "layer": 1, "tracks": bolt_tracks}

    rl = s["reload_len"]
    out = add(mpos, [0, -0.32, 0.06])
    near = add(mpos, [0, -0.03, 0.005])
    reload_tracks = [
        {"path": "Body",
         "rotation": keys(rl, [(0, [0, 0, 0]), (0.14, [5, -6, 20]), (0.84, [5, -6, 20]), (1, [0, 0, 0])]),
         "position": keys(rl, [(0, [0, 0, 0]), (0.14, [-0.015, -0.035, 0.01]), (0.84, [-0.015, -0.035, 0.01]),
                               (1, [0, 0, 0])])},
        {"path": "Body/Magazine",
         "position": keys(rl, [(0, mpos), (0.2, mpos), (0.34, out), (0.56, out), (0.7, near), (0.76, mpos)]),
         "rotation": keys(rl, [(0, [0, 0, 0]), (0.2, [0, 0, 0]), (0.34, [-12, 0, 8]), (0.56, [-12, 0, 8]),
                               (0.7, [-3, 0, 0]), (0.76, [0, 0, 0])])},
    ]
    if s["action"] == "semi":
        reload_tracks.append({"path": "Body/Bolt",
                              "position": keys(rl, [(0, bpos), (0.78, bpos), (0.82, add(bpos, [0, 0, -t])),
                                                    (0.86, bpos)])})
    reload = {"name": "Reload", "length": rl, "wrap": "Once", "layer": 1, "tracks": reload_tracks}
    return [idle, shoot, bolt, reload]


def rifle_prefab(s):
    rig = Rig(s)
    body = rig.body()
    gun = {
        "type": "Gun",
        "BulletTransform": {"ref": "Body/Muzzle"},
        "Bullets1": {"prefab": "bullet_rifle_" + s["prefab"][-2:]},
        "Bullets2": {"prefab": "bullet_decisive_" + s["prefab"][-2:]},
        "muzzleFlash": {"ref": "Body/Muzzle/MuzzleFlash"},
        "Shell": {"prefab": s["case"]},
        "ShellSpawn": {"ref": "Body/Port"},
        "BoltTime": 0.35,  # the case leaves when the bolt clip is this far through, as its handle comes back
        "CrosshairZoom": "scope",  # the open view's crosshair is the rig's own (on the aim camera)
        "SoundGunFire": s["shot"],
        "SoundBoltStart": "bolt_start",
        "SoundBoltEnd": "bolt_end",
        "SoundReloadStart": "reload_start",
        "SoundReloadEnd": "reload_end",
    }
    anim = {"type": "Animation", "clip": "Idle", "playAutomatically": True, "cullingType": "AlwaysAnimate",
            "clips": clips(rig)}
    source = {"type": "AudioSource", "clip": s["shot"], "playOnAwake": False}
    root = node(s["obj"], tag="gun", components=[gun, anim, source], children=[body])
    return set_layer(root, WEAPON_LAYER)


# Cases, flash, stand-in rounds -------------------------------------------------------------------------------------

def case_prefab(name, length, diameter):
    brass = MAT["brass"]
    kids = [cyl_z("Brass", [0, 0, 0], diameter, length * 0.78, brass),
            cyl_z("Neck", [0, 0, length * 0.44], diameter * 0.72, length * 0.14, brass),
            cyl_z("Rim", [0, 0, -length * 0.42], diameter * 1.02, length * 0.06, lit([0.7, 0.52, 0.2], specular=0.8))]
    comps = [
        {"type": "Rigidbody", "mass": 0.02, "drag": 0.2, "angularDrag": 0.6},
        {"type": "CapsuleCollider", "radius": r(diameter / 2), "height": r(length), "direction": 2},
        {"type": "ShellDrop", "Sounds": ["case_bounce0", "case_bounce1", "case_bounce2"]},
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.7},
    ]
    return set_layer(node(name, components=comps, children=kids), IGNORE_RAYCAST_LAYER)


def muzzle_flash_prefab():
    kids = [
        part("Core", "sphere", [0, 0, 0.06], [0.08, 0.08, 0.16], MAT["flash_core"]),
        part("Bloom", "quad", [0, 0, 0.05], [0.32, 0.32, 1], MAT["flash"]),
        part("Star A", "quad", [0, 0, 0.055], [0.5, 0.08, 1], MAT["flash"], rot=[0, 0, 30]),
        part("Star B", "quad", [0, 0, 0.055], [0.5, 0.08, 1], MAT["flash"], rot=[0, 0, -30]),
        part("Plume", "quad", [0, 0, 0.16], [0.09, 0.36, 1], MAT["flash"], rot=[90, 0, 0]),
    ]
    return set_layer(node("MuzzleFlash", children=kids), WEAPON_LAYER)


def tracer_prefab(name, start, length, thickness, material):
    """A stand-in round: no physics, just a glowing streak that flies 300 m downrange and then sits there, hidden,
    until the rifle destroys it. It starts where the rifle's muzzle sits on screen, so it seems to leave the rifle."""
    hidden = [0.0001] * 3
    full = [thickness, length / 2, thickness]
    fly = {"name": "Fly", "length": 0.36, "wrap": "ClampForever", "tracks": [
        {"path": "Tracer", "position": [[0, start], [0.36, [0, 0, 300]]],
         "scale": [[0, full], [0.34, full], [0.36, hidden]]}]}
    comps = [{"type": "Animation", "clip": "Fly", "cullingType": "AlwaysAnimate", "clips": [fly]}]
    kids = [part("Tracer", "capsule", start, hidden, material, rot=[90, 0, 0])]
    return node(name, tag="Bullet", components=comps, children=kids)


# The bullet camera ---------------------------------------------------------------------------------------------
# The scripted bullet camera rides every rifle's decisive bullet (Gun.Bullets2). Its clip circles the bullet's line
# of flight a little behind it, looking at a point ahead on that line, so the bullet swings round the middle of the
# picture with the target straight ahead. The clip runs in game time at 100 / (metres to the target) times its own
# speed: about a turn and a half over a whole flight, the last ones fast.
RIDE_RADIUS = 0.1     # metres from the line of flight
RIDE_BEHIND = 0.32    # metres behind the bullet
RIDE_LOOK_AHEAD = 0.8 # metres ahead of the bullet, where the camera looks
RIDE_TURN = 0.12      # seconds of clip time per turn
RIDE_KEYS = 16


def look_euler(d):
    """Euler angles (degrees; pitch down positive, yaw towards +X) that turn +Z along the direction d."""
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return [pitch, yaw, 0]


def bullet_cam_prefab():
    pos_keys, rot_keys = [], []
    for i in range(RIDE_KEYS + 1):
        a = 2 * math.pi * i / RIDE_KEYS
        p = [RIDE_RADIUS * math.sin(a), RIDE_RADIUS * math.cos(a), -RIDE_BEHIND]
        t = r(RIDE_TURN * i / RIDE_KEYS, 5)
        pos_keys.append([t, r(p)])
        rot_keys.append([t, r(look_euler([-p[0], -p[1], RIDE_LOOK_AHEAD + RIDE_BEHIND]), 3)])
    ride = {"name": "Bullet More Improve 1", "length": RIDE_TURN, "wrap": "Loop",
            "tracks": [{"path": ".", "position": pos_keys, "rotation": rot_keys}]}
    comps = [
        {"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.03, "farClipPlane": 1200, "depth": 3,
         "clearFlags": "Skybox", "cullingMask": -1 & ~(1 << WEAPON_LAYER)},
        {"type": "AudioListener"},
        {"type": "Animation", "clip": ride["name"], "cullingType": "AlwaysAnimate", "clips": [ride]},
        {"type": "myActionCam"},
    ]
    return node("Bullet Camera", tag="myActionCam", layer=IGNORE_RAYCAST_LAYER, pos=pos_keys[0][1],
                rot=rot_keys[0][1], components=comps)


def slug(material):
    """The round itself at the head of the tracer, big enough to read in the bullet camera's close-up."""
    return set_layer(node("Slug", children=[
        cyl_z("Body", [0, 0, -0.012], 0.016, 0.036, material),
        sphere("Nose", [0, 0, 0.006], 0.016, material, scale=[0.016, 0.016, 0.03])]), IGNORE_RAYCAST_LAYER)


def decisive_bullet(shot):
    """A rifle's decisive bullet: the shared prefab with the rifle's report, held (its AS_Bullet off) until the
    bullet camera on it lets it fly. Its tracer is cut to a short, thin trail, which a camera this close to the
    round would otherwise see as a bar across the picture."""
    return instance("bullet_decisive", overrides={
        ".": {"components": {"AudioSource": {"clip": shot}, "AS_Bullet": {"enabled": False}}},
        "Tracer": {"position": [0, 0, -0.27], "scale": [0.006, 0.006, 0.5]}}) | {
        "children": [slug(MAT["brass"]), instance("bullet_cam", name="Bullet Camera")]}


def main():
    parse_args(__doc__)
    for s in RIFLES:
        write("prefabs/%s.json" % s["prefab"],
              ["Rifle %s: rifle number %d. Its tuning is set where the player rig holds it (player_rig.json)."
               % (s["obj"], RIFLES.index(s))], {"root": rifle_prefab(s)})
    write("prefabs/rifle_case.json", ["An ejected case of the light rifles."],
          {"root": case_prefab("Case", 0.045, 0.0105)})
    write("prefabs/magnum_case.json", ["An ejected case of the sniper rifles."],
          {"root": case_prefab("MagnumCase", 0.075, 0.015)})
    write("prefabs/muzzle_flash.json",
          ["The muzzle flash; each rifle holds one, inactive, under Body/Muzzle."],
          {"root": muzzle_flash_prefab()})
    # Each rifle's bullets: the shared bullet prefabs with this rifle's report on their sound source; the decisive
    # one carries the bullet camera.
    write("prefabs/bullet_cam.json",
          ["The scripted bullet camera (tag myActionCam) that rides each rifle's decisive bullet, circling it."],
          {"root": bullet_cam_prefab()})
    for s in RIFLES:
        suffix = s["prefab"][-2:]
        write("prefabs/bullet_rifle_%s.json" % suffix,
              ["The bullet rifle of %s, with its report %s." % (s["obj"], s["shot"])],
              {"root": {"prefab": "bullet_rifle", "overrides": {".": {"components": {"AudioSource": {"clip": s["shot"]}}}}}})
        write("prefabs/bullet_decisive_%s.json" % suffix,
              ["The decisive bullet of %s, with its report %s and the bullet camera on it." % (s["obj"],
                                                                                                      s["shot"])],
              {"root": decisive_bullet(s["shot"])})
    write("prefabs/tracer_round.json",
          ["Stand-in for the ordinary bullet (Gun.Bullets1) until the real one lands."],
          {"root": tracer_prefab("Bullet", [0.07, -0.14, 1.3], 2.4, 0.022, MAT["tracer"])})
    write("prefabs/tracer_round_cam.json",
          ["Stand-in for the bullet-camera round (Gun.Bullets2); it leaves from the muzzle."],
          {"root": tracer_prefab("BulletCam", [0, 0, 0.3], 3.0, 0.03, MAT["tracer_hot"])})


if __name__ == "__main__":
    main()
