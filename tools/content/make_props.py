#!/usr/bin/env python3
"""Writes the moving city props into content/prefabs/: a helicopter with turning rotors and its rotor loop, a car
whose wheels roll, and a rooftop fan. Standard library only; the output is committed, so the build never runs this.

  python3 tools/content/make_props.py [--out DIR]

Props stand on their root (y = 0 is the ground or the roof they sit on) and face +Z. How fast things turn is the
components' own business; how fast a car or the helicopter travels is set where a scene places it (its PathMover).
"""
from content_kit import box, cyl_y, cyl_z, lit, node, parse_args, part, sphere, write
from place_kit import CAR_RIM, CAR_TYRE, WHEEL_SPOTS, car_shell, prim

DARK = [0.07, 0.07, 0.08]
STEEL = [0.55, 0.57, 0.6]
GLASS = [0.14, 0.19, 0.25]


# Helicopter ---------------------------------------------------------------------------------------------------------

def helicopter():
    """A light police helicopter, about 12 m from nose to tail. HeliFan turns the main rotor about its own z axis, so
    the rotor is laid with z up the mast; rotateblade turns the tail rotor about its own y axis, laid sideways. The
    rotor loop sits on its own child, "Rotor Sound", so the level controller can silence it while paused."""
    body = lit([0.1, 0.16, 0.34], specular=0.8)
    stripe = lit([0.92, 0.92, 0.9], specular=0.6)
    blade = lit([0.12, 0.12, 0.13])
    main_rotor = node("Main Rotor", pos=[0, 2.35, 0.2], rot=[-90, 0, 0], components=[{"type": "HeliFan"}], children=[
        part("Hub", "cylinder", [0, 0, 0], [0.45, 0.15, 0.45], lit(STEEL), rot=[90, 0, 0]),
        box("Blade A", [0, 0, 0.1], [10.4, 0.32, 0.05], blade),
        box("Blade B", [0, 0, 0.1], [0.32, 10.4, 0.05], blade),
    ])
    tail_rotor = node("Tail Rotor", pos=[0.32, 1.55, -6.3], rot=[0, 0, 90], components=[{"type": "rotateblade"}],
                      children=[
                          box("Blade A", [0, 0, 0], [2.1, 0.04, 0.18], blade),
                          box("Blade B", [0, 0, 0], [0.18, 0.04, 2.1], blade),
                      ])
    sound = node("Rotor Sound", components=[
        {"type": "AudioSource", "clip": "helicopter_loop", "loop": True, "spatialBlend": 1, "minDistance": 25,
         "maxDistance": 800},
        {"type": "helisound"}])
    children = [
        sphere("Cabin", [0, 1.15, 0.6], 0, body, scale=[2.1, 2.0, 4.4]),
        sphere("Canopy", [0, 1.35, 2.0], 0, lit(GLASS, specular=1.0), scale=[1.7, 1.35, 1.9]),
        box("Stripe", [0, 0.95, 0.4], [2.12, 0.22, 3.2], stripe),
        cyl_z("Tail Boom", [0, 1.4, -3.6], 0.45, 5.4, body),
        box("Fin", [0, 2.05, -6.05], [0.12, 1.4, 0.9], body, rot=[-20, 0, 0]),
        box("Stabiliser", [0, 1.45, -5.4], [1.8, 0.08, 0.5], body),
        cyl_y("Mast", [0, 2.1, 0.2], 0.3, 0.4, lit(STEEL)),
        main_rotor,
        tail_rotor,
        sound,
    ]
    for side in (-1, 1):
        x = side * 0.95
        children.append(cyl_z("Skid %s" % ("L" if side < 0 else "R"), [x, 0.06, 0.5], 0.12, 3.6, lit(DARK)))
        for z in (-0.4, 1.4):
            children.append(box("Strut %s %g" % ("L" if side < 0 else "R", z), [x * 0.85, 0.35, z], [0.08, 0.6, 0.08],
                                lit(DARK), rot=[0, 0, side * 12]))
    return {"root": node("Helicopter", children=children)}


# Car ----------------------------------------------------------------------------------------------------------------

def wheel(name, x, z, tag):
    """A wheel whose axle is its own x axis, its outer face towards its own -x. The right wheels are turned half
    round, so the tyre rotator's -20 degrees on them and +12 on the left ones both roll the car forward; the spokes
    across the rim show the wheel turning."""
    rot = [0, 180, 0] if tag == "RightTyre" else None
    spoke = lit(DARK)
    return node(name, pos=[x, 0.36, z], rot=rot, tag=tag, children=[
        prim("Rubber", "cylinder", (0, 0, 0), (0.72, 0.12, 0.72), CAR_TYRE, rot=[0, 0, 90]),
        prim("Rim", "cylinder", (-0.02, 0, 0), (0.42, 0.11, 0.42), CAR_RIM, rot=[0, 0, 90]),
        box("Spoke A", [-0.135, 0, 0], [0.02, 0.4, 0.07], spoke),
        box("Spoke B", [-0.135, 0, 0], [0.02, 0.07, 0.4], spoke),
    ])


def traffic_car():
    """A saloon that drives through the street, the shell every car of the places has (place_kit.car_shell): a
    scene gives it a PathMover (its route and speed) and one tyrerotation somewhere in the scene turns the wheels of
    every car. Its collider ends a bullet's flight like a wall; a scene recolours it by overriding the material of
    "Body", "Nose", "Tail" and "Roof"."""
    children = car_shell(lit([0.72, 0.1, 0.08], specular=0.9), lights=("Headlight L", "Headlight R"),
                         tails=("Taillight L", "Taillight R"))
    for x, z in WHEEL_SPOTS:
        tag = "LeftTyre" if x < 0 else "RightTyre"
        children.append(wheel("Wheel %s%s" % ("F" if z > 0 else "B", "L" if x < 0 else "R"), x, z, tag))
    return {"root": node("Traffic Car", tag="scene", children=children, components=[
        {"type": "BoxCollider", "size": [1.9, 1.6, 4.4], "center": [0, 0.8, 0]}])}


# Rooftop fan --------------------------------------------------------------------------------------------------------

def rooftop_fan():
    """A roof ventilator: a housing with a grille and a three-bladed fan on top that FanRotate turns about the
    vertical axis."""
    housing = lit([0.6, 0.62, 0.64], specular=0.5)
    blade = lit([0.3, 0.32, 0.34], specular=0.4)
    blades = [box("Blade %d" % i, [0, 0, 0], [1.95, 0.05, 0.34], blade, rot=[8, i * 60, 0]) for i in range(3)]
    blades.append(part("Hub", "cylinder", [0, 0.04, 0], [0.34, 0.08, 0.34], lit(DARK)))
    return {"root": node("Rooftop Fan", children=[
        box("Housing", [0, 0.55, 0], [2.4, 1.1, 2.4], housing),
        part("Shroud", "cylinder", [0, 1.16, 0], [2.2, 0.06, 2.2], lit(DARK)),
        node("Blades", pos=[0, 1.3, 0], components=[{"type": "FanRotate", "fan": {"ref": "Blades"}}],
             children=blades),
        box("Guard A", [0, 1.42, 0], [2.25, 0.03, 0.04], lit(STEEL)),
        box("Guard B", [0, 1.42, 0], [0.04, 0.03, 2.25], lit(STEEL)),
    ])}


def main():
    parse_args(__doc__)
    write("prefabs/helicopter.json", ["A police helicopter with turning rotors and its rotor loop."], helicopter())
    write("prefabs/traffic_car.json", ["A car whose wheels roll while it drives (tags RightTyre, LeftTyre)."],
          traffic_car())
    write("prefabs/rooftop_fan.json", ["A roof ventilator whose fan turns."], rooftop_fan())


if __name__ == "__main__":
    main()
