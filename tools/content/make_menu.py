#!/usr/bin/env python3
"""Writes content/scenes/Menu.json, the campaign menu over the city: the main panel, the level select with the
twenty campaign levels, the quit confirmation, a settings panel, and the loading panel that loads the chosen level.
Standard library only; the output is committed.

  python3 tools/content/make_menu.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes", "Menu.json")
GOLD = [0.95, 0.75, 0.2, 1]
WHITE = [1, 1, 1, 1]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 40), stretch=None):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if stretch:
        r["anchorMin"], r["anchorMax"] = list(stretch[0]), list(stretch[1])
    return r


def text(name, value, size, pos=(0, 0), box=(600, 60), anchor=(0.5, 0.5), color=WHITE, bold=False):
    return {"name": name, "components": [rect(anchor, pos, box),
                                         {"type": "Text", "text": value, "fontSize": size, "bold": bold,
                                          "alignment": "MiddleCenter", "color": color}]}


def button(name, label, op, pos, size=(300, 84), anchor=(0.5, 0.5), label_size=32, children=None):
    b = {"name": name, "components": [rect(anchor, pos, size), {"type": "Image", "texture": "button"},
                                      {"type": "Button", "normalColor": WHITE, "pressedColor": [0.7, 0.85, 1, 1],
                                       "disabledColor": [0.45, 0.45, 0.5, 1],
                                       "onClick": [{"target": {"ref": "Menu Manager"}, "component": "Menu_Manager",
                                                    "op": op}]}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": label, "fontSize": label_size,
                                                        "bold": True, "alignment": "MiddleCenter", "color": WHITE}]}]}
    if children:
        b["children"] += children
    return b


def panel(name, children, active=True, shade=0.45):
    return {"name": name, "active": active, "components": [{"type": "Image", "color": [0, 0, 0, shade]}],
            "children": children}


def main():
    levels = []
    for i in range(20):
        col, row = i % 5, i // 5
        pos = (-320 + col * 160, 150 - row * 120)
        levels.append(button("Level %d" % (i + 1), str(i + 1), "level%d" % (i + 1), pos, size=(120, 96),
                             label_size=40, children=[{"name": "Lock", "components": [
                                 rect((1, 0), (-14, 14), (46, 46)),
                                 {"type": "Image", "texture": "icon_lock", "color": [1, 1, 1, 0.9]}]}]))
    level_paths = [{"ref": "Menu/Level Selection/Level %d" % (i + 1)} for i in range(20)]
    lock_paths = [{"ref": "Menu/Level Selection/Level %d/Lock" % (i + 1)} for i in range(20)]
    objects = [
        {"name": "Sun", "rotation": [35, -40, 0], "components": [{"type": "Light", "lightType": "Directional", "intensity": 1.1}]},
        {"name": "Render Settings", "components": [{"type": "RenderSettings", "fog": True, "fogStartDistance": 80, "fogEndDistance": 600}]},
        {"name": "City", "children": [{"prefab": "city_street"}]},
        {"name": "Menu Camera", "position": [0, 26, -38], "rotation": [12, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 1500}, {"type": "AudioListener"}]},
        {"name": "BG", "components": [{"type": "AudioSource", "clip": "music_menu", "loop": True, "volume": 0.5}]},
        {"name": "Click", "components": [{"type": "AudioSource", "clip": "click", "playOnAwake": False}]},
        {"name": "Menu Manager", "components": [{"type": "Menu_Manager",
            "MainMenu": {"ref": "Menu/Main Menu"}, "LevelSelection": {"ref": "Menu/Level Selection"},
            "Setting": {"ref": "Menu/Settings"}, "Quit": {"ref": "Menu/Quit"},
            "LoadingScreen": {"ref": "Menu/Loading"}, "BtnClick": {"ref": "Click"}, "sound": {"ref": "BG"},
            "coinss": {"ref": "Menu/Main Menu/Coins/Value"}, "coinsss": {"ref": "Menu/Level Selection/Coins/Value"}}]},
        {"name": "Menu", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
            panel("Main Menu", [
                text("Title", "SNIPER", 104, (0, 170), (900, 130), bold=True, color=[0.96, 0.94, 0.88, 1]),
                text("Subtitle", "CITY OPS", 30, (0, 95), color=GOLD, bold=True),
                button("Play Button", "PLAY", "OnPlayclick", (0, -10), (340, 96), label_size=42),
                button("Settings Button", "SETTINGS", "GotoSetting", (-170, -130), (300, 76), label_size=26),
                button("Quit Button", "QUIT", "Quitt", (170, -130), (300, 76), label_size=26),
                button("Rate Button", "RATE US", "RateUs", (-120, 40), (200, 56), anchor=(1, 0), label_size=20),
                button("Privacy Button", "PRIVACY", "Privacy", (120, 40), (200, 56), anchor=(0, 0), label_size=20),
                {"name": "Coins", "components": [rect((0, 1), (130, -44), (220, 56)), {"type": "Image", "texture": "panel", "color": [1, 1, 1, 0.9]}],
                 "children": [{"name": "Icon", "components": [rect((0, 0.5), (30, 0), (40, 40)), {"type": "Image", "texture": "icon_coin"}]},
                              text("Value", "0", 28, (20, 0), (140, 50), color=GOLD, bold=True)]},
            ]),
            panel("Level Selection", [
                text("Title", "SELECT LEVEL", 48, (0, 280), (700, 70), bold=True, color=GOLD),
                {"name": "Coins", "components": [rect((0, 1), (130, -44), (220, 56)), {"type": "Image", "texture": "panel", "color": [1, 1, 1, 0.9]}],
                 "children": [{"name": "Icon", "components": [rect((0, 0.5), (30, 0), (40, 40)), {"type": "Image", "texture": "icon_coin"}]},
                              text("Value", "0", 28, (20, 0), (140, 50), color=GOLD, bold=True)]},
                button("Back Button", "BACK", "BackfromLevelselection", (120, 50), (200, 64), anchor=(0, 0), label_size=24),
            ] + levels, active=False),
            panel("Settings", [
                text("Title", "SETTINGS", 48, (0, 200), (700, 70), bold=True, color=GOLD),
                text("Hint", "Sound and music levels are set in the mission menu.", 24, (0, 40), (900, 50)),
                button("Back Button", "BACK", "BackFromSetting", (0, -120), (260, 76), label_size=26),
            ], active=False, shade=0.7),
            panel("Quit", [
                text("Question", "LEAVE THE CITY?", 48, (0, 90), (800, 70), bold=True),
                button("Yes Button", "YES", "Yes_Btn_Click", (-160, -40), (260, 84)),
                button("No Button", "NO", "NoBtnClick", (160, -40), (260, 84)),
            ], active=False, shade=0.75),
            {"name": "Loading", "active": False, "components": [{"type": "Image", "color": [0.04, 0.05, 0.07, 1]},
                {"type": "LoadingNew", "loadingbar": {"ref": "Menu/Loading/Bar/Fill"}, "speed": 60}],
             "children": [text("Title", "LOADING MISSION", 40, (0, 40), (800, 60), bold=True, color=GOLD),
                          {"name": "Bar", "components": [rect((0.5, 0.5), (0, -40), (520, 14)), {"type": "Image", "color": [0.16, 0.18, 0.22, 1]}],
                           "children": [{"name": "Fill", "components": [{"type": "Image", "color": GOLD, "fillMethod": "Horizontal",
                                                                          "fillOrigin": "Left", "fillAmount": 0}]}]}]},
        ]},
    ]
    # The level select's locks, set when the panel first shows.
    objects[-1]["children"][1]["components"].append({"type": "levelslect", "lvlss": level_paths, "Rings": lock_paths})
    with open(OUT, "w") as f:
        f.write("// Build index 1: the campaign menu. Generated by tools/content/make_menu.py.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
