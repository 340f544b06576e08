#!/usr/bin/env python3
"""Writes the production chain's objects as templates under assets/World (the factory with
its named path groups, heaps and plates; the unloading dock; the truck yard with its queue slots,
bay roads and toll gate; the trucks' parent), the factory's item templates, the coin label
"UI/GetCoinText" and the truck template, and puts them into assets/Scenes/Game.json as
template entries in place of the world's plain placeholders of the same name.

It builds on the world layout of gen_world.py (same positions): run that first, then
this one.  python3 tools/make_production_world.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_world as w  # noqa: E402

ASSETS = w.ASSETS
FX, _, FZ = w.FACTORY
LZ = w.LINE_Z
LIQUID_POS = (-10.36, 0.2, -4.22)
DARK = [0.30, 0.17, 0.09, 1]
RED_WRAP = [0.80, 0.20, 0.18, 1]
# A heap plate: cream figures on a dark chocolate board, large enough to read at a glance,
# kept inside the screen when its heap stands at the edge of the view.
PLATE_TEXT = dict(fontSize=40, pixelsPerUnit=0.65, colour=[1.0, 0.97, 0.9, 1], backing=[0.16, 0.09, 0.05, 0.88],
                  keepOnScreen=True)


def comp(kind, **fields):
    return dict({"type": kind}, **fields)


def find(node, name):
    for c in node.get("children", []):
        if c.get("name") == name:
            return c
    raise KeyError(name)


def state(name, trigger="", length=0.0, rotation=None, position=None, next_state="", person=None):
    # `person`: the worker's pose model in this state (the pose keeps the worker's scale).
    s = {"name": name, "length": length}
    if trigger:
        s["trigger"] = trigger
    if next_state:
        s["next"] = next_state
    if rotation is not None or position is not None:
        s.update(hasPose=True, rotation=rotation or [0, 0, 0], position=position or [0, 0, 0])
    if person:
        s.update(meshes=[person], scale=[w.PEOPLE_SCALE] * 3)
    return s


def porter():
    return comp("Animator", states=[state("idle", rotation=[0, 0, 0], person="Person"),
                                    state("carry", "Move", 1.4, rotation=[8, 0, 0], next_state="idle",
                                          person="PersonCarry")])


# --- the factory ---------------------------------------------------------------------------
def factory_paths():
    cocoa = [(14, 1.0, 12), (12, 1.4, 11.5), (10, 1.6, 11), (8, 1.8, 10.5), (7, 1.6, 9.5)]
    fruit = [(7, 1.6, 9), (7, 1.8, 8), (7, 1.8, 7), (7, 1.6, 6)]
    roast = [(7, 1.4, 5.5), (6.8, 1.6, 4.5), (6.5, 1.8, 3.5), (6.2, 2.0, 2.6), (6.0, 2.2, 1.8), (5.9, 2.5, 1.0),
             (6.3, 2.8, 0.3), (6.64, 3.2, -0.22)]
    chocolate = [(8.2, 1.0, 0.5), (9.8, 1.2, 3.5)]
    pack1 = [(11, 1.0, LZ[0]), (20.5, 1.0, LZ[0])]
    pack2 = [(10.6, 1.3, LZ[1]), (13, 1.0, LZ[1]), (17, 1.0, LZ[1]), (20.5, 1.0, LZ[1])]
    pack3 = [(10.6, 1.3, LZ[1] - 0.5), (11, 1.0, LZ[2]), (15, 1.0, LZ[2]), (20.5, 1.0, LZ[2])]
    boxes = [[(21.5, 1.0, z), (24.3, 0.8, z)] for z in LZ]
    # Each run of points is a named group; the factory finds its paths by these names.
    groups = [("cocoaPath", cocoa), ("cocoaFruitPath", fruit), ("roastFruitPath", roast), ("chocolatePath", chocolate),
              ("packPath_1", pack1), ("packPath_2", pack2), ("packPath_3", pack3),
              ("boxPath_1", boxes[0]), ("boxPath_2", boxes[1]), ("boxPath_3", boxes[2])]
    return [w.obj(name, children=w.points("Point_", pts)) for name, pts in groups]


def factory():
    f = w.factory()
    f["children"] = [c for c in f["children"] if c["name"] not in ("PathPoint", "CocoaBox", "LiquidHeight", "Par", "LiquidPar",
                                                                 "UpdataPar")]
    # The liquid surface stands at liquidPos in a vat parent placed over the tank.
    vat = w.obj("Vat", (FX + 2, 2.6, FZ), children=[
        w.obj("LiquidHeight", LIQUID_POS, scale=[2.6, 0.1, 2.6], components=[w.mesh("Cylinder", DARK)])])
    burst = lambda name, pos, colour, duration, loop=False: w.obj(name, pos, components=[
        comp("ParticleBurst", duration=duration, loop=loop, colour=colour, rate=14 / duration, speed=1.6)])
    f["children"] += [
        w.obj("PathPoint", (0, 0, 0), children=factory_paths()),
        w.obj("CocoaBox", (15, 0.6, 13)),
        vat,
        burst("Par", (8, 1.8, 10.5), [0.75, 0.55, 0.35, 1], 0.6),
        burst("LiquidPar", (6.64, 3.0, -0.22), [0.35, 0.2, 0.1, 1], 1.0),
        burst("UpdataPar", (FX, 1, FZ), w.GOLD, 1.5),
    ]
    for n in (1, 2, 3):
        line = find(f, f"Line_{n}")
        hamal = find(line, "Hamal_1" if n == 1 else f"HamalGObj_{n}")
        hamal.setdefault("components", []).append(porter())
        plate = find(line, f"NumPlane_{n}")
        plate["components"] = [comp("TextMesh", **PLATE_TEXT, text="0/0")]
    refs = {"pathPoint": "/PathPoint", "cocoaBox": "/CocoaBox",
            "Cocoa": ["World/Items/cocoa_1", "World/Items/cocoa_2", "World/Items/cocoa_3"],
            "cocoaFruit": "World/Items/cocoa_fruit", "roastFruit": "World/Items/roast_fruit",
            "chocolate": "World/Items/chocolate", "chocolatePack": "World/Items/chocolate_pack",
            "chocolateBox": "World/Items/chocolate_box",
            "hamal_1": "/Line_1/Hamal_1", "hamal_2": "/Line_2/HamalGObj_2", "hamal_3": "/Line_3/HamalGObj_3",
            "par": "/Par", "LiquidPar": "/LiquidPar", "LiquidHeight": "/Vat/LiquidHeight", "target": "/Target",
            "updataPar": "/UpdataPar"}
    for n in (1, 2, 3):
        refs[f"boxHeap_{n}"] = f"/BoxHeap_{n}"
        refs[f"numPlaneText_{n}"] = f"/Line_{n}/NumPlane_{n}"
    for n in (2, 3):
        for field, part in (("sortingl", "Sortingl"), ("baler", "Baler"), ("hamalGObj", "HamalGObj"),
                            ("hamalGround", "HamalGround"), ("numPlane", "NumPlane")):
            refs[f"{field}_{n}"] = f"/Line_{n}/{part}_{n}"
    f["components"].append(comp("FactoryScript", **refs))
    return f


def items():
    single = lambda name, mesh, colour, scale, extra=(): w.obj(name, scale=scale,
                                                               components=[w.mesh(mesh, colour)] + list(extra))
    cocoa_colours = [[0.85, 0.55, 0.20, 1], [0.70, 0.40, 0.15, 1], [0.60, 0.62, 0.22, 1]]
    out = {f"World/Items/cocoa_{i + 1}": single(f"cocoa_{i + 1}", "CocoaPod", c, [0.5, 0.5, 0.5],
                                                [comp("CocoaScript")])
           for i, c in enumerate(cocoa_colours)}
    out.update({
        "World/Items/cocoa_fruit": single("cocoa_fruit", "Ball", [0.78, 0.62, 0.45, 1], [0.22, 0.22, 0.22]),
        "World/Items/roast_fruit": single("roast_fruit", "Ball", [0.42, 0.25, 0.14, 1], [0.22, 0.22, 0.22]),
        "World/Items/chocolate": single("chocolate", "Box", DARK, [0.6, 0.2, 0.4]),
        "World/Items/chocolate_pack": single("chocolate_pack", "Box", RED_WRAP, [0.7, 0.3, 0.5]),
        "World/Items/chocolate_box": single("chocolate_box", "ChocolateBox", w.WHITE, [1, 1, 1]),
        # The sale's earnings rise from the truck in gold on a dark board, readable over
        # the pale concrete of the lane.
        "UI/GetCoinText": w.obj("GetCoinText", components=[
            comp("TextMesh", fontSize=40, pixelsPerUnit=24, colour=w.GOLD, backing=[0.16, 0.09, 0.05, 0.75], text="")]),
    })
    return out


# --- the dock ------------------------------------------------------------------------------
def dock():
    d = w.dock()
    worker = find(d, "DockWorker")
    idles = [state(f"Idle_{i}", f"Idle_{i}", 1.0, rotation=[0, 30 * i - 90, 0], next_state="idle",
                   person="PersonReach" if i == 3 else "Person") for i in range(1, 6)]
    worker["components"].append(comp("Animator", states=[state("idle", rotation=[0, 0, 0], person="Person")] + idles +
                                      [state("down", "", 2.0, rotation=[35, 0, 0], next_state="idle",
                                             person="PersonCarry")]))
    d["components"] = [comp("FactoryWaitScript", anim="/DockWorker")]
    return d


# --- the truck yard, its roads and the toll gate -------------------------------------------
YARD = w.YARD


def bay_roads(zb):
    enter_fac = [(40, 0, -6), (38.5, 0, -3.5), (37.5, 0, (zb + 4 - 3.5) / 2), (37.5, 0, zb + 3), (38.5, 0, zb + 4.5),
                 (40.5, 0, zb + 3), (41.5, 0, zb), (43, 0, zb)]
    enter = [(40, 0, zb), (37, 0, zb), (34, 0, zb), (32, 0, zb), (30.5, 0, zb)]
    # Out of the bay the truck turns into the exit lane, runs straight down it to the toll
    # booth, where it sells at the gate's marker, and on south; then it crosses back west
    # to the queue's road. The round is as long as the tables' truck loop time says.
    lx, lz = w.EXIT_LANE_X, w.TOLL[2]
    turn = [(33, 0, zb), (37, 0, zb), (41.5, 0, zb - 1), (45, 0, zb - 2.5), (48, 0, zb - 4.5)]
    straight = [(lx, 0, round(turn[-1][2] + (lz - turn[-1][2]) * k / 3, 2)) for k in (1, 2, 3)]
    box = turn + straight + [(lx, 0, lz - 10), (lx, 0, lz - 22)]
    back = [(lx, 0, -46), (lx - 1, 0, -60), (lx - 4, 0, -70), (YARD[0] + 1, 0, w.BACK_TURN_Z)]
    groups = [("enterFacPath", enter_fac), ("enterPath", enter), ("boxPath", box), ("backPath", back)]
    local = lambda pts: [(x - YARD[0], y, z - YARD[2]) for x, y, z in pts]
    return [w.obj(name, children=w.points("Point_", local(pts))) for name, pts in groups]


def truck_yard():
    y = w.truck_yard()
    path = find(y, "PathPoint")
    path["children"] = [w.obj(f"Bay_{n}", children=bay_roads(LZ[n - 1])) for n in (1, 2, 3)]
    toll = w.toll()
    toll["position"] = [toll["position"][i] - YARD[i] for i in range(3)]
    toll["components"] = [comp("TollScript", comeFence="ComeFence", backFence="BackFence")]
    y["children"].append(toll)
    y["components"] = [comp("TruckWaitScript", toll="/Toll", pathPoint="/PathPoint")]
    return y


def truck():
    t = copy.deepcopy(w.truck_body())
    t["components"] += [comp("TruckScript", Par="/Par", par_1="/par_1"),
                        comp("Animator", part="Tailgate", states=[
                            state("closed", rotation=[0, 0, 0], position=[0, 1.6, -3.5]),
                            state("open", "isOpen", rotation=[-100, 0, 0], position=[0, 3.0, -3.9]),
                            state("close", "isClose", 0.5, rotation=[0, 0, 0], position=[0, 1.6, -3.5],
                                  next_state="closed")])]
    find(t, "Par")["components"] = [comp("ParticleBurst", duration=1.0, colour=w.GOLD, rate=16, speed=2.4)]
    find(t, "par_1")["components"] = [comp("ParticleBurst", duration=0.5, loop=True, playOnAwake=True,
                                           colour=[0.9, 0.95, 1, 1], rate=12, speed=1.2)]
    t["children"].append(w.model("Tailgate", "Box", w.STEEL, (0, 1.6, -3.5), [2.6, 2.6, 0.15]))
    return t


def templates():
    out = {"World/Factory": factory(), "World/FactoryDock": dock(), "World/TruckYard": truck_yard(),
           "World/TruckParents": w.obj("TruckParents", components=[comp("TruckParents")]),
           "World/PoolManager": w.obj("TarnPoolManager", components=[comp("TarnPoolManager", isSingleton=True)]),
           "FBX/Car/truck": truck()}
    out.update(items())
    return out


# Which world placeholders each template replaces in the game scene.
REPLACES = {"World/PoolManager": [], "World/Factory": ["Factory"], "World/FactoryDock": ["FactoryWait"],
            "World/TruckYard": ["TruckWait", "Toll"], "World/TruckParents": ["TruckParents"]}


def main():
    for path, data in templates().items():
        w.write_json(os.path.join(ASSETS, path + ".json"), data)
    scene_file = os.path.join(ASSETS, "Scenes", "Game.json")
    with open(scene_file) as f:
        scene = json.load(f)
    replaced = {name for names in REPLACES.values() for name in names}
    mine = set(REPLACES)
    objects = []
    placed = set()
    for o in scene["objects"]:
        if o.get("template") in mine:
            continue
        if o.get("name") in replaced:
            for path, names in REPLACES.items():
                if o["name"] in names and path not in placed:
                    objects.append({"template": path})
                    placed.add(path)
            continue
        objects.append(o)
    for path in REPLACES:
        if path not in placed:
            objects.insert(0, {"template": path}) if path == "World/PoolManager" else objects.append({"template": path})
    scene["objects"] = objects
    w.write_json(scene_file, scene)


if __name__ == "__main__":
    main()
