#!/usr/bin/env python3
"""Writes the props the mission scenes place on their own: the drone that hangs over them
(content/prefabs/drone.json), the green car of mission 3 (green_car.json), the street's red and blue saloons
(sedan_red.json, sedan_blue.json), its fire hydrant and the steam of a broken one (hydrant.json, steam_spray.json).
Standard library only; the output is committed.

  python3 tools/content/make_street_props.py [--out DIR]
"""
from content_kit import node, parse_args, write
from place_kit import car, mat, prim

# Drone -------------------------------------------------------------------------------------------------------------

def drone():
    body = mat(color=(0.15, 0.16, 0.18, 1), specular=0.7)
    arm = mat(color=(0.25, 0.26, 0.28, 1))
    rotor = mat(shader="additive", color=(0.35, 0.35, 0.38, 1))
    children = [prim("Body", "box", (0, 0, 0), (0.5, 0.18, 0.5), body),
                prim("Eye", "sphere", (0, -0.08, 0.26), (0.12, 0.12, 0.12), mat(shader="unlit", color=(1, 0.2, 0.1, 1))),
                prim("Gun", "box", (0, -0.15, 0.25), (0.06, 0.06, 0.35), body)]
    for k, (x, z) in enumerate([(-0.45, -0.45), (0.45, -0.45), (-0.45, 0.45), (0.45, 0.45)]):
        children.append(prim("Arm%d" % k, "box", (x / 2, 0.02, z / 2), (0.05, 0.04, 0.7), arm, rot=[0, 45 if x * z > 0 else -45, 0]))
        children.append(prim("Rotor%d" % k, "cylinder", (x, 0.08, z), (0.5, 0.01, 0.5), rotor))
    write("prefabs/drone.json", ["A quadcopter with a gun under its nose; a scene adds its DroneAttack and muzzle point."],
          {"root": node("Drone", children=children)})


def green_car():
    write("prefabs/green_car.json", ["The green saloon of mission 3, the car Miller meets; a scene adds what drives it."],
          {"root": car("Green Car", 0, 0, 0, (0.08, 0.5, 0.18, 1))})


def street_props():
    write("prefabs/sedan_red.json", ["A red saloon for the street; a scene adds what drives it."],
          {"root": car("Red Sedan", 0, 0, 0, (0.72, 0.08, 0.08, 1))})
    write("prefabs/sedan_blue.json", ["A blue saloon for the street; a scene adds what drives it."],
          {"root": car("Blue Sedan", 0, 0, 0, (0.1, 0.22, 0.6, 1))})
    red = mat(color=(0.8, 0.1, 0.08, 1), specular=0.6)
    write("prefabs/hydrant.json", ["A fire hydrant on the kerb; its collider is a trigger, so a car drives into it."],
          {"root": node("Hydrant", components=[{"type": "BoxCollider", "isTrigger": True, "size": [0.6, 1, 0.6],
                                                 "center": [0, 0.5, 0]}], children=[
              prim("Barrel", "cylinder", (0, 0.4, 0), (0.32, 0.4, 0.32), red),
              prim("Cap", "sphere", (0, 0.82, 0), (0.34, 0.22, 0.34), red),
              prim("Nozzle", "cylinder", (0, 0.55, 0.18), (0.14, 0.08, 0.14), red, rot=[90, 0, 0])])})
    steam = mat(shader="additive", color=(0.55, 0.58, 0.6, 1))
    puffs = [prim("Puff%d" % k, "sphere", (0.1 * (k % 2), 0.9 + 0.9 * k, 0.05 * k), (0.5 + 0.35 * k,) * 3, steam)
             for k in range(5)]
    write("prefabs/steam_spray.json", ["Steam and water shooting up from a broken hydrant."],
          {"root": node("Steam", layer=2, children=puffs)})


if __name__ == "__main__":
    parse_args(__doc__)
    green_car()
    street_props()
    drone()
