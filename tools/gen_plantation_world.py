#!/usr/bin/env python3
"""Writes the plantation's part of the world as object templates: the plantation with its
60 tree points (assets/World/Plantation.json), the farmers' parent with the submit points
(assets/World/Farmers.json), the forklifts' parent with the unloading points and the lanes'
ways to and from the dock (assets/World/Forklifts.json), and the templates of the farmer,
the forklift, its three load models, the trees and the pick badge. It also puts the scene's
entry object "UIRoot" last in assets/Scenes/Game.json, once every scene singleton of the
world has registered.

tools/gen_world.py names the three world templates in the game scene; the layout fits its
world (plantation at (0, 0, 40), the field road at z = 29, the dock at (11, 0, 17)).
Run again after changing it:  python3 tools/gen_plantation_world.py
With --check it writes nothing and fails when the committed files differ from what it writes.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import gen_world as w  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
# CACAO_GEN_ASSETS lets tools/gen_scene.py --check write into a scratch copy.
ASSETS = os.environ.get("CACAO_GEN_ASSETS") or os.path.join(ROOT, "assets")

WHITE = [1, 1, 1, 1]
PALLET = [0.85, 0.70, 0.50, 1]
COCOA = [0.62, 0.36, 0.18, 1]

PLANTATION = (0, 0, 40)
# Submit points along the field road: 0-3 for the first field and lane 1, 4-5 for the
# second field and lane 2 (one per possible lane-2 forklift: six forklifts at most).
SUBMIT = [(3, 0, 33), (10, 0, 33), (17, 0, 33), (24, 0, 33), (46, 0, 33), (58, 0, 33)]
FARMERS = (0, 0, 36)  # the first field's start point; the second field's is 80 further east
# Unloading: lane 1 approaches from the west, lane 2 from the east, both unload at the door.
UNLOAD = [(13, 0, 17), (15, 0, 14), (17, 0, 17)]
# The lanes' ways to the factory and back, in world coordinates.
MOVE_1 = [(-2, 0, 29), (-6, 0, 26), (-6, 0, 21), (-8, 0, 17)]
MOVE_2 = [(44, 0, 29), (48, 0, 25), (48, 0, 20), (46, 0, 17)]
BACK_1 = [(8, 0, 20), (-5, 0, 22), (-6, 0, 26), (0, 0, 29), (8, 0, 29)]  # turns where the link road meets the dock road
BACK_2 = [(24, 0, 20), (40, 0, 21), (48, 0, 25), (50, 0, 29)]


# Objects and meshes are written the same way as the world's.
obj = w.obj
mesh = w.mesh


def model(name, mesh_name, colour, position, scale, rotation=None):
    return obj(name, position, components=[mesh(mesh_name, colour)], scale=scale, rotation=rotation)


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def effect(name, position, colour, loop, shown=True):
    # Bursts stay active and wait for Play; boost trails are objects shown while a boost runs.
    return obj(name, position, active=None if shown else False, components=[
        {"type": "ParticleBurst", "duration": 1.0, "loop": loop, "rate": 12, "lifetime": 0.8,
         "speed": 1.2, "size": 0.2, "colour": colour, "maxParticles": 16}])


def tree_point(i):
    return obj(f"TreePoint_{i:02d}", components=[{
        "type": "TreeScript", "completeTree": "FBX/Tree/tree_3", "halfTree": "FBX/Tree/tree_half",
        "emptyTree": "FBX/Tree/tree_empty"}])


def plantation():
    # The plantation lays its tree points out itself when it starts; they are authored
    # in order, 30 to a field.
    soil = [model("Field_1", "Ground", w.FIELD, (15, 0.02, 12), [38, 1, 32]),
            model("Field_2", "Ground", w.FIELD, (55, 0.02, 12), [38, 1, 32])]
    return obj("Plantation", PLANTATION, layer="Clickable",
               components=[{"type": "TreeParents", "target": "Target", "par": "Par"},
                           {"type": "BoxCollider", "center": [35, 2, 12], "size": [80, 4, 34]}],
               children=soil + [obj("Trees", children=[tree_point(i) for i in range(60)]),
                                obj("Target", (35, 0, 8)), effect("Par", (35, 1, 12), [0.98, 0.85, 0.3, 1], False)])


def farmers():
    points = [obj(f"SubmitPoint_{i}", sub(p, FARMERS), components=[{"type": "SubmitPointScript"}],
                  children=[model("Pallet", "Crate", PALLET, (0, 0, 0), [1.6, 0.25, 1.6])])
              for i, p in enumerate(SUBMIT)]
    # The farmers are FarmerParents' only children, so the points sit beside it.
    return obj("Farmers", FARMERS, children=[
        obj("FarmerParents", (0, 0, 0), components=[{"type": "FarmerParents", "submitPoint": "../SubmitPoints"}]),
        obj("SubmitPoints", (0, 0, 0), children=points)])


def forklifts():
    def lane(name, way):
        return obj(name, children=[obj(f"Point_{k}", p) for k, p in enumerate(way)])
    return obj("Forklifts", (0, 0, 0), children=[
        obj("ForkliftParents", (0, 0, 0), components=[{
            "type": "ForkliftParents",
            "unloadPoint": ["../UnloadPoints/UnloadPoint_0", "../UnloadPoints/UnloadPoint_1",
                            "../UnloadPoints/UnloadPoint_2"],
            "movePoint": "../MovePoint", "backPoint": "../BackPoint"}]),
        obj("UnloadPoints", children=[obj(f"UnloadPoint_{k}", p) for k, p in enumerate(UNLOAD)]),
        obj("MovePoint", children=[lane("Lane_1", MOVE_1), lane("Lane_2", MOVE_2)]),
        obj("BackPoint", children=[lane("Lane_1", BACK_1), lane("Lane_2", BACK_2)])])


def farmer():
    # Walking the two strides in turn; carrying a basket of pods before the chest, a step
    # at a time while on the move; reaching up into the crown while picking.
    states = [
        {"name": "Idle"},
        w.walk("Walk", "IsMove", 6),
        {"name": "Stand", "boolParam": "IsMove", "boolValue": False, "hasPose": True, "meshes": ["Person"]},
        {"name": "Carry", "boolParam": "IsHaveCocoa", "boolValue": True, "hasPose": True,
         "position": [0, 0, 0], "rotation": [-6, 0, 0], "meshes": ["PersonCarry"]},
        {"name": "Pick", "boolParam": "IsPick", "boolValue": True, "hasPose": True,
         "position": [0, -0.15, 0], "rotation": [6, 0, 0], "meshes": ["PersonReach"]},
        {"name": "Down", "trigger": "DownAcitve", "length": 0.4, "hasPose": True, "rotation": [25, 0, 0],
         "meshes": ["PersonCarry"]},
    ]
    return obj("farmer", scale=[w.PEOPLE_SCALE] * 3,
               components=[{"type": "FarmerScript", "anim": "/", "par": "par", "par_1": "par_1"},
                           {"type": "Animator", "states": states, "part": "Body"}],
               children=[obj("Body", components=[mesh("Person", [0.95, 0.55, 0.30, 1], w.PERSON_SHADOW)]),
                         effect("par", (0, 1, 0.5), [0.55, 0.85, 0.35, 1], True),
                         effect("par_1", (0, 2.8, 0), [0.4, 0.8, 1.0, 1], True, shown=False)])


def forklift():
    return obj("forklift", layer="Clickable", scale=[w.MOVER_SCALE] * 3, components=[
        {"type": "ForkliftScript", "boxPoint": "boxPoint", "fullBox": "FBX/Box/cocoa_full",
         "halfBox": "FBX/Box/cocoa_half", "emptyBox": "FBX/Box/cocoa_empty", "par_1": "par_1", "maxCapacity": 2},
        {"type": "BoxCollider", "center": [0, 1.1, 0.3], "size": [1.8, 2.2, 3.6]}],
        children=[obj("Body", components=[mesh("Forklift", WHITE, [2.2, 3.6])]),
                  obj("boxPoint", (0, 0.5, 1.8)),
                  effect("par_1", (0, 2.5, 0), [1.0, 0.9, 0.4, 1], True, shown=False)])


def loads():
    crate = lambda name, y: model(name, "Crate", COCOA, (0, y, 0), [1.2, 0.6, 1.2])
    return {
        "FBX/Box/cocoa_empty": obj("cocoa_empty", components=[mesh("Crate", PALLET)], scale=[1.3, 0.15, 1.3]),
        "FBX/Box/cocoa_half": obj("cocoa_half", children=[crate("Crate_0", 0)]),
        "FBX/Box/cocoa_full": obj("cocoa_full", children=[crate("Crate_0", 0), crate("Crate_1", 0.62)]),
    }


def trees():
    # The crown takes the draw colour: a deep cocoa-leaf green.
    tree = lambda name, m: obj(name, components=[mesh(m, [0.30, 0.60, 0.24, 1], [4.2, 4.2])])
    return {"FBX/Tree/tree_3": tree("tree_3", "TreeFull"), "FBX/Tree/tree_half": tree("tree_half", "TreeHalf"),
            "FBX/Tree/tree_empty": tree("tree_empty", "TreeEmpty")}


def pick_badge():
    # The badge's first child is the fill that shows the pick's progress.
    rect = lambda size: {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                         "anchoredPosition": [0, 0], "sizeDelta": size}
    return {"name": "PickCD", "rect": rect([64, 14]),
            "components": [{"type": "UIImage", "color": [0.15, 0.1, 0.05, 0.8], "raycastTarget": False}],
            "children": [{"name": "Fill", "rect": rect([60, 10]),
                          "components": [{"type": "UIImage", "color": [0.45, 0.85, 0.3, 1], "raycastTarget": False,
                                          "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0}]}]}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


ENTRY = {"name": "UIRoot", "components": [{"type": "UIRoot"}]}
# Earlier plain placeholders of the spawners, now inside World/Farmers and World/Forklifts.
STALE = {"FarmerParents", "ForkliftParents"}


def files():
    made = {"World/Plantation": plantation(), "World/Farmers": farmers(), "World/Forklifts": forklifts(),
            "FBX/People/farmer": farmer(), "FBX/Car/forklift": forklift(), "UI/PickCD": pick_badge()}
    made.update(loads())
    made.update(trees())
    return made


def read_json(path):
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def check():
    """Names of what differs between the committed files and this generator."""
    wrong = [path for path, data in files().items()
             if read_json(os.path.join(ASSETS, path + ".json")) != json.loads(json.dumps(data))]
    scene = read_json(os.path.join(ASSETS, "Scenes", "Game.json")) or {"objects": []}
    if not scene["objects"] or scene["objects"][-1] != ENTRY:
        wrong.append("Scenes/Game: UIRoot")
    wrong += [f"Scenes/Game: {o['name']}" for o in scene["objects"] if o.get("name") in STALE and "template" not in o]
    return wrong


def main():
    if "--check" in sys.argv[1:]:
        wrong = check()
        for name in wrong:
            print(f"gen_plantation_world: {name} differs from tools/gen_plantation_world.py (run it to rewrite)")
        return 1 if wrong else 0
    for path, data in files().items():
        write_json(os.path.join(ASSETS, path + ".json"), data)
    scene_file = os.path.join(ASSETS, "Scenes", "Game.json")
    scene = read_json(scene_file) or {"objects": []}
    scene["objects"] = [o for o in scene["objects"]
                        if o.get("name") != ENTRY["name"] and not (o.get("name") in STALE and "template" not in o)] + [ENTRY]
    write_json(scene_file, scene)
    return 0


if __name__ == "__main__":
    sys.exit(main())
