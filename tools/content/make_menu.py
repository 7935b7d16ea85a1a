#!/usr/bin/env python3
"""Writes content/scenes/Menu.json, the campaign menu over the city: the main panel, the level select with the
twenty campaign levels on two pages, the settings panel (music, store and privacy links), the quit confirmation,
and the loading panel that loads the chosen level. A car with spinning wheels stands in the street below.
Standard library only; the output is committed.

  python3 tools/content/make_menu.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes", "Menu.json")
GOLD = [0.95, 0.75, 0.2, 1]
WHITE = [1, 1, 1, 1]
PAGE_WIDTH = 1000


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


def call(op, target="Menu Manager", component="Menu_Manager"):
    return {"target": {"ref": target}, "component": component, "op": op}


def button(name, label, op, pos, size=(300, 84), anchor=(0.5, 0.5), label_size=32, children=None, active=True):
    calls = op if isinstance(op, list) else [call(op)]
    b = {"name": name, "components": [rect(anchor, pos, size), {"type": "Image", "texture": "button"},
                                      {"type": "Button", "normalColor": WHITE, "pressedColor": [0.7, 0.85, 1, 1],
                                       "disabledColor": [0.32, 0.33, 0.38, 1], "onClick": calls}],
         "children": [{"name": "Label", "components": [{"type": "Text", "text": label, "fontSize": label_size,
                                                        "bold": True, "alignment": "MiddleCenter", "color": WHITE}]}]}
    if children:
        b["children"] += children
    if not active:
        b["active"] = False
    return b


def bullet_cam_button(pos):
    """Steps the saved bullet-camera setting (full, short, off); its label shows the current one."""
    path = "Menu/Settings/Bullet Cam Button"
    b = button("Bullet Cam Button", "BULLET CAM: FULL", [call("NextMode", path, "BulletCamOption")], pos, (380, 72),
               label_size=26)
    b["components"].append({"type": "BulletCamOption", "label": {"ref": path + "/Label"}})
    return b


def panel(name, children, active=True, shade=0.45):
    return {"name": name, "active": active, "components": [{"type": "Image", "color": [0, 0, 0, shade]}],
            "children": children}


def street_car():
    """A parked car in the street below the menu, whose wheels (tagged "Tyre") the menu keeps spinning."""
    paint = lambda c: {"shader": "lit", "color": c}
    wheels = []
    for i, (x, z) in enumerate([(-1.0, 1.45), (1.0, 1.45), (-1.0, -1.45), (1.0, -1.45)]):
        wheels.append({"name": "Wheel %d" % (i + 1), "tag": "Tyre", "position": [x, 0.38, z], "children": [
            {"name": "Rubber", "rotation": [0, 0, 90], "scale": [0.76, 0.26, 0.76],
             "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": paint([0.06, 0.06, 0.07, 1])}]},
            {"name": "Hub", "position": [0.14 if x > 0 else -0.14, 0, 0], "rotation": [0, 0, 90], "scale": [0.36, 0.02, 0.12],
             "components": [{"type": "MeshRenderer", "mesh": "box", "material": paint([0.75, 0.76, 0.8, 1])}]}]})
    return {"name": "Street Car", "position": [-3.2, 0.05, 4], "rotation": [0, 8, 0],
            "components": [{"type": "MenuTyre"}], "children": [
                {"name": "Body", "position": [0, 0.75, 0], "scale": [1.9, 0.7, 4.3],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "material": paint([0.72, 0.1, 0.08, 1])}]},
                {"name": "Cabin", "position": [0, 1.35, -0.3], "scale": [1.7, 0.6, 2.2],
                 "components": [{"type": "MeshRenderer", "mesh": "box", "material": paint([0.15, 0.18, 0.24, 1])}]},
            ] + wheels}


def main():
    # Two pages of ten levels (five by two) on a snapping scroll view. A locked level's lock covers its button and
    # answers a press with the error sound; the newest playable level carries the red marker.
    pages = "Menu/Level Selection/Pages"
    levels = []
    for i in range(20):
        page, col, row = i // 10, i % 5, (i % 10) // 5
        pos = (page * PAGE_WIDTH + 100 + col * 200, 85 - row * 175)
        lock = {"name": "Lock", "components": [
            rect(stretch=((0, 0), (1, 1)), size=(0, 0)), {"type": "Image", "color": [0, 0, 0, 0]},
            {"type": "Button", "normalColor": WHITE, "pressedColor": WHITE,
             "onClick": [call("Play", "Error", "AudioSource")]}],
            "children": [{"name": "Icon", "components": [rect((1, 0), (-16, 16), (46, 46)),
                                                          {"type": "Image", "texture": "icon_lock", "color": [1, 1, 1, 0.95]}]}]}
        marker = {"name": "Newest", "active": False, "components": [
            rect((0.5, 1), (0, 34), (84, 84)), {"type": "Image", "texture": "marker", "raycastTarget": False}]}
        b = button("Level %d" % (i + 1), str(i + 1), "level%d" % (i + 1), pos, size=(150, 120), anchor=(0, 0.5),
                   label_size=44, children=[lock, marker])
        levels.append(b)
    captions = [text("Page %d" % (p + 1), "LEVELS %d - %d" % (p * 10 + 1, p * 10 + 10), 24, (p * PAGE_WIDTH + PAGE_WIDTH / 2, -192),
                     (400, 36), anchor=(0, 0.5), color=[0.85, 0.87, 0.9, 1], bold=True) for p in range(2)]
    level_paths = [{"ref": pages + "/Viewport/Content/Level %d" % (i + 1)} for i in range(20)]
    lock_paths = [{"ref": pages + "/Viewport/Content/Level %d/Lock" % (i + 1)} for i in range(20)]
    marker_paths = [{"ref": pages + "/Viewport/Content/Level %d/Newest" % (i + 1)} for i in range(20)]
    snap_call = lambda op: [call(op, pages, "ScrollRectSnap")]
    pages_view = {"name": "Pages", "components": [
        rect((0.5, 0.5), (0, -20), (PAGE_WIDTH, 440)),
        {"type": "ScrollRect", "content": {"ref": pages + "/Viewport/Content"}, "viewport": {"ref": pages + "/Viewport"},
         "horizontal": True, "vertical": False, "movementType": "Elastic", "elasticity": 0.1, "inertia": False,
         "onBeginDrag": snap_call("OnDrag"), "onEndDrag": snap_call("DragEnd")},
        {"type": "ScrollRectSnap", "screens": 2, "snapInV": False, "enableScaling": False}],
        "children": [{"name": "Viewport", "components": [rect(stretch=((0, 0), (1, 1)), size=(0, 0)), {"type": "RectMask"}],
                      "children": [{"name": "Content", "components": [
                          {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                           "anchoredPosition": [0, 0], "sizeDelta": [2 * PAGE_WIDTH, 0]}],
                          "children": captions + levels}]}]}
    page_buttons = [
        button("Previous Page", "<", snap_call("PreviousItem"), (-PAGE_WIDTH / 2 - 70, -20), (90, 150), label_size=56),
        button("Next Page", ">", snap_call("NextItem"), (PAGE_WIDTH / 2 + 70, -20), (90, 150), label_size=56),
    ]
    coins = lambda: {"name": "Coins", "components": [rect((0, 1), (130, -44), (220, 56)), {"type": "Image", "texture": "panel", "color": [1, 1, 1, 0.9]}],
                     "children": [{"name": "Icon", "components": [rect((0, 0.5), (30, 0), (40, 40)), {"type": "Image", "texture": "icon_coin"}]},
                                  text("Value", "0", 28, (20, 0), (140, 50), color=GOLD, bold=True)]}
    done_text = "CAMPAIGN COMPLETE - EVERY LEVEL CAN BE REPLAYED"
    objects = [
        {"name": "Sun", "rotation": [35, -40, 0], "components": [{"type": "Light", "lightType": "Directional", "intensity": 1.1}]},
        {"name": "Render Settings", "components": [{"type": "RenderSettings", "fog": True, "fogStartDistance": 80, "fogEndDistance": 600}]},
        {"name": "City", "children": [{"prefab": "city_street"}]},
        street_car(),
        {"name": "Menu Camera", "position": [0, 26, -38], "rotation": [12, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 1500}, {"type": "AudioListener"}]},
        {"name": "BG", "components": [{"type": "AudioSource", "clip": "music_menu", "loop": True, "volume": 0.5}]},
        {"name": "Click", "components": [{"type": "AudioSource", "clip": "click", "playOnAwake": False}]},
        {"name": "Error", "components": [{"type": "AudioSource", "clip": "error", "playOnAwake": False}]},
        {"name": "Menu Ads", "components": [{"type": "menu_scene_ads"}]},
        {"name": "Menu Manager", "components": [
            {"type": "Menu_Manager",
             "MainMenu": {"ref": "Menu/Main Menu"}, "LevelSelection": {"ref": "Menu/Level Selection"},
             "Setting": {"ref": "Menu/Settings"}, "Quit": {"ref": "Menu/Quit"},
             "LoadingScreen": {"ref": "Menu/Loading"}, "BtnClick": {"ref": "Click"}, "sound": {"ref": "BG"},
             "coinss": {"ref": "Menu/Main Menu/Coins/Value"}, "coinsss": {"ref": "Menu/Level Selection/Coins/Value"},
             "buttons": [{"ref": "Menu/Settings/Music On"}, {"ref": "Menu/Settings/Music Off"}]},
            {"type": "CampaignDone", "notices": [{"ref": "Menu/Main Menu/Campaign Done"},
                                                 {"ref": "Menu/Level Selection/Campaign Done"}]},
            # The older level screen only keeps its saved counters; its screen is never shown.
            {"type": "levelSelection", "locks": [{"ref": "Old Level Screen/Stage %d/Lock %d" % (i // 10 + 1, i + 1)} for i in range(20)],
             "levelStages": [{"ref": "Old Level Screen/Stage 1"}, {"ref": "Old Level Screen/Stage 2"}]}]},
        {"name": "Old Level Screen", "active": False, "children": [
            {"name": "Stage %d" % (p + 1), "children": [{"name": "Lock %d" % (i + 1)} for i in range(p * 10, p * 10 + 10)]}
            for p in range(2)]},
        {"name": "Menu", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
            panel("Main Menu", [
                text("Title", "SNIPER", 104, (0, 170), (900, 130), bold=True, color=[0.96, 0.94, 0.88, 1]),
                text("Subtitle", "CITY OPS", 30, (0, 95), color=GOLD, bold=True),
                dict(text("Campaign Done", done_text, 24, (0, 60), (900, 40), color=[0.55, 1, 0.6, 1], bold=True), active=False),
                button("Play Button", "PLAY", "OnPlayclick", (0, -10), (340, 96), label_size=42),
                button("Settings Button", "SETTINGS", "GotoSetting", (-170, -130), (300, 76), label_size=26),
                button("Quit Button", "QUIT", "Quitt", (170, -130), (300, 76), label_size=26),
                button("Rate Button", "RATE US", "RateUs", (-120, 100), (200, 56), anchor=(1, 0), label_size=20),
                button("Privacy Button", "PRIVACY", "Privacy", (120, 100), (200, 56), anchor=(0, 0), label_size=20),
                coins(),
            ]),
            panel("Level Selection", [
                text("Title", "SELECT LEVEL", 48, (0, 290), (700, 70), bold=True, color=GOLD),
                dict(text("Campaign Done", done_text, 22, (0, 245), (900, 36), color=[0.55, 1, 0.6, 1], bold=True), active=False),
                coins(),
                pages_view,
            ] + page_buttons + [
                button("Back Button", "BACK", "BackfromLevelselection", (120, 104), (200, 64), anchor=(0, 0), label_size=24),
            ], active=False),
            panel("Settings", [
                text("Title", "SETTINGS", 48, (0, 250), (700, 70), bold=True, color=GOLD),
                button("Music On", "MUSIC: ON", "MusicOn", (0, 130), (380, 80), label_size=28),
                button("Music Off", "MUSIC: OFF", "MusicOff", (0, 130), (380, 80), label_size=28, active=False),
                button("Rate Button", "RATE US", "RateUs", (0, 30), (380, 72), label_size=26),
                button("More Games Button", "MORE GAMES", "MoreGames", (0, -60), (380, 72), label_size=26),
                button("Privacy Button", "PRIVACY POLICY", "Privacy", (0, -150), (380, 72), label_size=26),
                bullet_cam_button((0, -240)),
                button("Back Button", "BACK", "BackFromSetting", (120, 104), (200, 64), anchor=(0, 0), label_size=24),
            ], active=False, shade=0.7),
            panel("Quit", [
                text("Question", "LEAVE THE CITY?", 48, (0, 90), (800, 70), bold=True),
                button("Yes Button", "YES", "Yes_Btn_Click", (-160, -40), (260, 84)),
                button("No Button", "NO", "NoBtnClick", (160, -40), (260, 84)),
            ], active=False, shade=0.75),
            {"name": "Loading", "active": False, "components": [{"type": "Image", "color": [0.04, 0.05, 0.07, 1]},
                {"type": "LoadingNew", "loadingbar": {"ref": "Menu/Loading/Bar/Fill"}, "speed": 60}],
             "children": [text("Title", "LOADING MISSION", 44, (0, 90), (800, 60), bold=True, color=GOLD),
                          {"name": "Level", "components": [rect((0.5, 0.5), (0, 30), (800, 50)),
                                                           {"type": "Text", "text": "", "fontSize": 30, "bold": True,
                                                            "alignment": "MiddleCenter", "color": WHITE},
                                                           {"type": "HudValueText", "value": "CampaignLevel",
                                                            "format": "CAMPAIGN LEVEL {}", "everyFrame": False}]},
                          {"name": "Bar", "components": [rect((0.5, 0.5), (0, -40), (560, 22)), {"type": "Image", "color": [0.16, 0.18, 0.22, 1]}],
                           "children": [{"name": "Fill", "components": [{"type": "Image", "color": GOLD, "fillMethod": "Horizontal",
                                                                          "fillOrigin": "Left", "fillAmount": 0}]}]},
                          {"name": "Progress", "components": [rect((0.5, 0.5), (0, -90), (800, 44)),
                                                              {"type": "Text", "text": "", "fontSize": 26,
                                                               "alignment": "MiddleCenter", "color": [0.85, 0.87, 0.9, 1]},
                                                              {"type": "LoadingProgress", "loader": {"ref": "Menu/Loading"},
                                                               "format": "LOADING {}%"}]}]},
        ]},
    ]
    # The level select's locks, set when the panel first shows; its marker and page, set each time it shows.
    objects[-1]["children"][1]["components"] += [
        {"type": "levelslect", "lvlss": level_paths, "Rings": lock_paths},
        {"type": "unlocking", "RedBox": marker_paths},
        {"type": "NewestLevelPage", "scroller": {"ref": pages}, "levelsPerPage": 10}]
    with open(OUT, "w") as f:
        f.write("// Build index 1: the campaign menu. Generated by tools/content/make_menu.py.\n")
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
