#!/usr/bin/env python3
"""Writes the game scene's world into assets/Scenes/Game.json and the world's object
templates (the office staff) under assets/FBX.

The world objects this script owns are replaced; every other root object of the scene
(the interface, managers added by other work) is kept as it stands. Run it again after
changing the layout:  python3 tools/gen_world.py
With --check it writes nothing and fails when the committed world or templates differ from
what it would write (other root objects of the scene are not compared).
"""
import json
import math
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))
# CACAO_GEN_ASSETS lets tools/gen_scene.py --check write into a scratch copy.
ASSETS = os.environ.get("CACAO_GEN_ASSETS") or os.path.join(ROOT, "assets")

# Colours of the world: warm cocoa browns, green trees, light ground.
SAND = [0.89, 0.84, 0.70, 1]
SOIL = [0.55, 0.42, 0.28, 1]
FIELD = [0.60, 0.70, 0.38, 1]
ROAD = [0.62, 0.58, 0.52, 1]
CONCRETE = [0.80, 0.78, 0.74, 1]
COCOA = [0.48, 0.30, 0.18, 1]
MILK = [0.93, 0.86, 0.74, 1]
CREAM = [0.97, 0.93, 0.84, 1]
ROOF = [0.70, 0.27, 0.20, 1]
STEEL = [0.62, 0.64, 0.68, 1]
GOLD = [0.98, 0.78, 0.22, 1]
WHITE = [1, 1, 1, 1]


def obj(name, position=None, children=None, components=None, scale=None, rotation=None, layer=None, active=None):
    o = {"name": name}
    if position is not None:
        o["position"] = [round(v, 3) for v in position]
    if rotation is not None:
        o["rotation"] = rotation
    if scale is not None:
        o["scale"] = scale
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(name, colour=WHITE):
    return {"type": "MeshRenderer", "mesh": name, "colour": colour}


def collider(center, size):
    return {"type": "BoxCollider", "center": center, "size": size}


def model(name, mesh_name, colour, position, scale, rotation=None):
    return obj(name, position, components=[mesh(mesh_name, colour)], scale=scale, rotation=rotation)


def points(prefix, positions):
    return [obj(f"{prefix}{i}", p) for i, p in enumerate(positions)]


# --- the plantation, the farmers with their submit points, the forklifts with their lanes --
# Templates under assets/World written by tools/gen_plantation_world.py (plantation at
# (0, 0, 40), submit points along the field road at z = 33, forklift lanes to the dock).
def plantation_part(path, name):
    return {"template": path, "name": name}


# The production chain's objects are templates under assets/World written by
# tools/make_production_world.py from the layout below; the scene names them.
def production(path, name):
    return {"template": path, "name": name}


# --- the factory with its dock, three lines and three heaps ------------------------------
FACTORY = (15, 0, 4)
LINE_Z = [9, 4, -1]

# The free-coin car's road, its lay-by and its way south.
CAR_ROAD_Z = -20
CAR_WAIT = (14, 0, -11)
CAR_EXIT_X = 24
CAR_LOOP_Z = -60
CAR_LOOP_WEST = -72


def heap(n):
    boxes = []
    for i in range(12):
        layer_, k = divmod(i, 6)
        x, z = divmod(k, 2)
        boxes.append(model(f"Box_{i}", "ChocolateBox", WHITE, (x * 1.1, layer_ * 0.72, z * 1.1), [1, 1, 1]))
    return obj(f"BoxHeap_{n}", (FACTORY[0] + 10.2, 0, LINE_Z[n - 1] - 0.6), children=boxes)


def plate(n, z):
    # The heap's number plate: a board with the text that the factory keeps up to date.
    return obj(f"NumPlane_{n}", (FACTORY[0] + 11, 3.5, z), children=[
        model("Board", "Box", CREAM, (0, 0, 0.3), [3.4, 1.2, 0.1]),
        obj("Text", (0, 0, 0), components=[{"type": "TextMesh", "text": "", "fontSize": 20,
                                            "colour": [0.36, 0.20, 0.11, 1]}])])


def line(n):
    z = LINE_Z[n - 1]
    parts = [model(f"Conveyor_{n}", "Conveyor", WHITE, (FACTORY[0] - 1, 0, z), [18, 1, 1.4])]
    extra = []
    if n > 1:
        extra = [model(f"Sortingl_{n}", "Box", STEEL, (FACTORY[0] - 5, 1.2, z), [2.4, 1.2, 1.8]),
                 model(f"Baler_{n}", "Box", [0.45, 0.55, 0.70, 1], (FACTORY[0] + 6, 1.5, z), [2, 2.6, 2]),
                 obj(f"HamalGObj_{n}", (FACTORY[0] + 9, 0, z + 1.3), components=[mesh("Person", [0.35, 0.55, 0.85, 1])]),
                 model(f"HamalGround_{n}", "Box", CONCRETE, (FACTORY[0] + 14, 0.05, z + 1.2), [2, 0.1, 2]),
                 plate(n, z)]
    else:
        extra = [obj("Hamal_1", (FACTORY[0] + 9, 0, z + 1.3), components=[mesh("Person", [0.35, 0.55, 0.85, 1])]),
                 plate(1, z)]
    return obj(f"Line_{n}", children=parts + extra)


def factory():
    x, _, z = FACTORY
    building = [
        model("Floor", "Ground", CONCRETE, (x, 0.03, z), [26, 1, 18]),
        model("Hall", "Building", MILK, (x - 1, 0, z + 7.5), [24, 6, 3]),           # the back hall; the floor stays open
        model("HallRoof", "Box", ROOF, (x - 1, 6.3, z + 7.5), [25, 0.6, 3.6]),
        model("WallWest", "Box", MILK, (x - 12.5, 1.0, z), [1, 2, 18]),
        model("WallSouth", "Box", MILK, (x - 4, 1.0, z - 8.5), [18, 2, 1]),
        model("Chimney", "Cylinder", COCOA, (x - 9, 8, z + 7.5), [1.8, 5, 1.8]),
        model("Tank", "Cylinder", [0.78, 0.52, 0.30, 1], (x - 10.36 + 2, 1.5, z - 4.22), [3, 3, 3]),
        model("Roaster", "Box", [0.60, 0.36, 0.22, 1], (x - 8, 1.2, z + 3), [3, 2.4, 3]),
        model("Sign", "Box", COCOA, (x - 1, 4.2, z + 5.95), [9, 1.6, 0.2]),
    ]
    lines = [line(n) for n in (1, 2, 3)]
    heaps = [heap(n) for n in (1, 2, 3)]
    holders = [obj("PathPoint", (0, 0, 0)), obj("CocoaBox", (0, 0, 0)), obj("Target", (x, 0, z)),
               obj("LiquidHeight", (x - 10.36, 0.2, z - 4.22)), obj("Par", (x - 12, 1, z + 8)),
               obj("LiquidPar", (x - 10.36, 3, z - 4.22)), obj("UpdataPar", (x, 1, z))]
    return obj("Factory", (0, 0, 0), layer="Clickable",
               components=[collider([x, 3, z], [26, 6, 18])],
               children=building + lines + heaps + holders)


DOCK = (11, 0, 17)


def dock():
    # Lane 1 unloads at the door and queues west of it, lane 2 waits east of the door and
    # queues further east. Each lane's Slot_0 is its head's place.
    lane1 = [DOCK] + [(DOCK[0] - 4 * k, 0, DOCK[2]) for k in range(1, 5)]
    lane2 = [(DOCK[0] + 8, 0, DOCK[2])] + [(DOCK[0] + 8 + 4 * k, 0, DOCK[2]) for k in range(1, 7)]
    local = lambda lane: [(p[0] - DOCK[0], 0, p[2] - DOCK[2]) for p in lane]
    lanes = [obj("Lane_1", children=points("Slot_", local(lane1))), obj("Lane_2", children=points("Slot_", local(lane2)))]
    return obj("FactoryWait", DOCK,
               children=lanes + [obj("DockWorker", (4, 0, -3), components=[mesh("Person", [0.90, 0.50, 0.25, 1])]),
                                 model("Ramp", "Box", CONCRETE, (4, 0.15, -3.5), [6, 0.3, 3])])


# --- the truck yard with bays, queue slots and the toll gate -----------------------------
def truck_yard():
    slots = obj("Slots", children=points("Slot_", [(0, 0, -8 * k) for k in range(10)]))
    bays = [model(f"Bay_{n}", "Ground", [0.72, 0.70, 0.66, 1], (32 - 40, 0.04, LINE_Z[n - 1] + 8), [7, 1, 4.4])
            for n in (1, 2, 3)]
    return obj("TruckWait", (40, 0, -8),
               children=[slots] + bays + [obj("PathPoint", children=[obj(f"Bay_{n}") for n in (1, 2, 3)])])


# The toll gate: move it here and the trucks' exit lane, the exit road and the sale follow.
TOLL = (47, 0, -28)
EXIT_NORTH = 7  # the exit road's end at the truck apron
EXIT_LANE = 2   # the trucks' lane runs this far east of the booth
# Where a truck pays, on the exit lane beside the booth: the game finds the sale by this
# marker, and the scene check keeps it on every truck's way out.
TOLL_POINT = (2, 0, 0)


def toll():
    return obj("Toll", TOLL, children=[
        obj("TollPoint", TOLL_POINT),
        model("Booth", "Building", CREAM, (0, 0, 0), [3, 3.5, 3]),
        model("BoothRoof", "Box", ROOF, (0, 3.7, 0), [3.6, 0.4, 3.6]),
        model("PostCome", "Box", STEEL, (-2, 0.6, 3), [0.5, 1.2, 0.5]),
        model("PostBack", "Box", STEEL, (2, 0.6, -3), [0.5, 1.2, 0.5]),
        obj("ComeFence", (-2, 1.2, 3), components=[mesh("Barrier")], scale=[1, 1, 1]),
        obj("BackFence", (2, 1.2, -3), components=[mesh("Barrier")], rotation=[0, 180, 0]),
    ])


# --- the office and its staff's walks ----------------------------------------------------
OFFICE = (-12, 0, 2)
GLASS = [0.55, 0.74, 0.88, 1]
OFFICE_WALL = [0.98, 0.90, 0.78, 1]
TRIM = [0.52, 0.34, 0.22, 1]


def office_window(name, position, facing_x=False):
    # A pane in a white frame, standing a little proud of the wall.
    frame, pane = ([0.08, 1.5, 1.3], [0.1, 1.2, 1.0]) if facing_x else ([1.3, 1.5, 0.08], [1.0, 1.2, 0.1])
    return obj(name, position, children=[model("Frame", "Box", WHITE, (0, 0, 0), frame),
                                         model("Pane", "Box", GLASS, (0, 0, 0), pane)])


def office_building():
    # Two storeys of cream walls under a red gable roof, the door and its canopy facing the
    # camera (south), windows on the front and both sides.
    w, d, h = 12, 9, 6
    front = -d / 2 - 0.04
    windows = [office_window(f"Window_{floor}{i}", (x, y, front))
               for floor, y in ((0, 1.7), (1, 4.4))
               for i, x in enumerate((-4.4, -2.4, 0, 2.4, 4.4)) if not (floor == 0 and x == 0)]
    windows += [office_window(f"Window_{side}{floor}{i}", (sx * (w / 2 + 0.04), y, z), True)
                for side, sx in (("W", -1), ("E", 1)) for floor, y in ((0, 1.7), (1, 4.4))
                for i, z in enumerate((-2.2, 1.4))]
    rise, run = 2.5, d / 2 + 0.7
    pitch = round(math.degrees(math.atan2(rise, run)), 2)
    slope = round(math.hypot(rise, run), 3)
    roof = [model("RoofSouth", "Box", ROOF, (0, h + rise / 2, -run / 2), [w + 1, 0.3, slope], [-pitch, 0, 0]),
            model("RoofNorth", "Box", ROOF, (0, h + rise / 2, run / 2), [w + 1, 0.3, slope], [pitch, 0, 0]),
            # The gable ends: a diamond whose lower half hides in the walls, flattened to the roof's pitch.
            obj("Gable", (0, h, 0), scale=[1, rise / (d / 2), 1], children=[
                model("Diamond", "Box", OFFICE_WALL, (0, 0, 0), [w - 0.1, d / math.sqrt(2), d / math.sqrt(2)],
                      [45, 0, 0])]),
            model("Chimney", "Box", TRIM, (3.5, h + 2.2, 1.5), [0.9, 2.2, 0.9])]
    return [model("Plinth", "Box", CONCRETE, (0, 0.1, 0), [w + 1, 0.2, d + 1]),
            model("Walls", "Box", OFFICE_WALL, (0, h / 2, 0), [w, h, d]),
            model("FloorBand", "Box", TRIM, (0, 3.05, 0), [w + 0.2, 0.22, d + 0.2]),
            model("Door", "Box", COCOA, (0, 1.2, front - 0.02), [1.8, 2.4, 0.1]),
            model("DoorKnob", "Box", GOLD, (0.6, 1.2, front - 0.1), [0.15, 0.15, 0.1]),
            model("Canopy", "Box", ROOF, (0, 2.65, front - 0.6), [2.8, 0.15, 1.2]),
            model("Step", "Box", CONCRETE, (0, 0.1, front - 0.7), [2.6, 0.2, 1.2])] + windows + roof


def staff_effect(name, position):
    return obj(name, position, components=[
        {"type": "ParticleBurst", "duration": 1.0, "loop": False, "rate": 12, "lifetime": 0.8,
         "speed": 1.2, "size": 0.2, "colour": [0.98, 0.85, 0.3, 1], "maxParticles": 16}])


def office():
    x, _, z = OFFICE
    # Each worker's walk: three points on the yard in front of the office.
    walks = [obj(f"Walk_{g}", children=points("Point_", [(x - 5 + g * 3, 0, z - 8), (x - 4 + g * 3, 0, z - 11),
                                                          (x - 6 + g * 3, 0, z - 13)])) for g in range(3)]
    return [
        obj("Office", OFFICE, layer="Clickable",
            components=[{"type": "OfficeScript", "target": "Target", "par": "Par"},
                        collider([0, 4.5, 0], [13, 9, 10])],
            children=office_building() + [obj("Target", (0, 0, 0)), staff_effect("Par", (0, 1, -5))]),
        model("OfficeYard", "Ground", CONCRETE, (x - 3, 0.015, z - 11), [14, 1, 9]),
        obj("NpcParents", (0, 0, 0), components=[{"type": "NpcParents", "submitPoint": "SubmitPoint"}],
            children=[obj("SubmitPoint", children=walks)]),
    ]


# --- the free-coin car and its own road ---------------------------------------------------
# The car comes from the west along a road south of the office and the factory, waits in
# its lay-by in front of the factory, and leaves on a loop that runs south, west and back
# north out of sight to where it comes in from, so its next visit starts where the last
# one ended. The loop stays west of the trucks' yard, bays and exit (x 30 to 50).
CAR_WAY_IN = [(CAR_LOOP_WEST + 2, 0, CAR_ROAD_Z), (-40, 0, CAR_ROAD_Z), (-8, 0, CAR_ROAD_Z), (2, 0, CAR_WAIT[2] - 2.5),
              CAR_WAIT]
# Its turns are at the roads' crossings, so it keeps to the roads round the corners.
CAR_WAY_OUT = [(CAR_WAIT[0] + 5, 0, CAR_WAIT[2] - 0.5), (CAR_EXIT_X - 1, 0, CAR_WAIT[2] - 4),
               (CAR_EXIT_X, 0, CAR_WAIT[2] - 15), (CAR_EXIT_X, 0, CAR_LOOP_Z), (0, 0, CAR_LOOP_Z),
               (-30, 0, CAR_LOOP_Z), (CAR_LOOP_WEST, 0, CAR_LOOP_Z), (CAR_LOOP_WEST, 0, CAR_ROAD_Z - 10)]
CAR_RED = [0.93, 0.22, 0.36, 1]
COIN_GOLD = [1.0, 0.80, 0.10, 1]


def coin_sign():
    # A big gold coin on a post on the roof, its face to the side the car shows the camera
    # while it waits, with a darker ring and a raised centre so it reads as a coin.
    face = [90, 0, 90]
    return obj("CoinSign", (0, 2.15, -0.3), children=[
        model("Post", "Box", STEEL, (0, 0.35, 0), [0.2, 0.7, 0.2]),
        model("Coin", "Cylinder", COIN_GOLD, (0, 1.55, 0), [1.9, 0.25, 1.9], face),
        model("Rim", "Cylinder", [0.85, 0.55, 0.08, 1], (0, 1.55, 0), [1.6, 0.3, 1.6], face),
        model("Centre", "Cylinder", COIN_GOLD, (0, 1.55, 0), [1.1, 0.36, 1.1], face)])


def sparkle():
    # Par_1: gold sparks over the car while it offers coins.
    return obj("Par_1", (0, 3.9, -0.3), active=False, components=[
        {"type": "ParticleBurst", "duration": 1.0, "loop": True, "rate": 14, "lifetime": 0.9, "speed": 1.6,
         "size": 0.25, "colour": COIN_GOLD, "maxParticles": 24}])


def free_coin_car():
    car = obj("FreeCoinCar", CAR_WAY_IN[0], layer="FreeCoin", rotation=[0, 90, 0],
              components=[{"type": "FreeCoinCarScript", "pathPoint": "/FreeCoinRoad", "Par_1": "Par_1"},
                          mesh("Car", CAR_RED), collider([0, 1.9, 0], [2.6, 3.8, 4.8])],
              children=[coin_sign(), sparkle()])
    road = obj("FreeCoinRoad", (0, 0, 0), children=[obj("WayIn", children=points("Point_", CAR_WAY_IN)),
                                                     obj("WayOut", children=points("Point_", CAR_WAY_OUT))])
    return [car, road]


# --- roads, yards and decoration -----------------------------------------------------------
def road(name, colour, position, scale):
    # Ground the movers drive on: the scene check keeps every mover's path on this layer.
    o = model(name, "Ground", colour, position, scale)
    o["layer"] = "Road"
    return o


def ground():
    return [
        model("Ground", "Ground", SAND, (30, 0, 15), [240, 1, 200]),
        road("FieldRoad", ROAD, (38, 0.01, 29), [100, 1, 5]),
        road("DockRoad", ROAD, (21.5, 0.01, 18.25), [53, 1, 8.5]),  # both lanes of the dock, to the east link
        road("LinkRoad", ROAD, (-6, 0.01, 23), [4, 1, 16]),
        road("YardRoad", ROAD, (40, 0.01, -44.5), [5, 1, 79]),  # the whole queue
        road("TruckApron", CONCRETE, (37.5, 0.01, 4.5), [15, 1, 19]),  # the bays and the turns in and out
        road("EastLinkRoad", ROAD, (47.5, 0.01, 23), [7, 1, 12]),  # lane 2 forklifts, field road to dock
        # From the apron south past the toll gate to where the trucks turn back.
        road("ExitRoad", ROAD, (TOLL[0], 0.01, (EXIT_NORTH + TOLL[2] - 26) / 2), [5, 1, EXIT_NORTH - TOLL[2] + 26]),
        road("ReturnRoad", ROAD, (TOLL[0] - 3, 0.01, TOLL[2] - 38), [12, 1, 24]),  # past the toll, back to the queue
        # The free-coin car's road: in from the west, out to the south, a lay-by where it waits.
        road("CarRoad", ROAD, ((CAR_LOOP_WEST - 2.5) / 2, 0.01, CAR_ROAD_Z), [2.5 - CAR_LOOP_WEST, 1, 5]),
        road("CarLayBy", CONCRETE, (CAR_WAIT[0] - 4, 0.012, CAR_WAIT[2] - 4), [30, 1, 12]),
        road("CarExitRoad", ROAD, (CAR_EXIT_X, 0.01, (CAR_WAIT[2] - 10 + CAR_LOOP_Z) / 2),
              [5, 1, CAR_WAIT[2] - 10 - CAR_LOOP_Z]),
        road("CarLoopRoad", ROAD, ((CAR_EXIT_X + CAR_LOOP_WEST) / 2, 0.01, CAR_LOOP_Z),
              [CAR_EXIT_X - CAR_LOOP_WEST + 5, 1, 5]),
        road("CarWestRoad", ROAD, (CAR_LOOP_WEST, 0.01, (CAR_ROAD_Z + CAR_LOOP_Z) / 2),
              [5, 1, CAR_ROAD_Z - CAR_LOOP_Z]),
    ]


def decor_group(name, mesh_name, colour, spots, bounds_center, bounds_size):
    return obj(name, (0, 0, 0), layer="Decor",
               components=[{"type": "DrawInstance", "instanceMesh": mesh_name, "instanceMat": colour},
                           collider(bounds_center, bounds_size)],
               children=points("Copy_", spots))


def decoration():
    rng = random.Random(7)
    grass = []
    while len(grass) < 160:
        p = (rng.uniform(-28, 92), 0, rng.uniform(-55, 88))
        busy = (-20 <= p[0] <= 52 and -12 <= p[2] <= 34) or (-3 <= p[0] <= 74 and 34 <= p[2] <= 67) \
            or (p[0] < 27 and (abs(p[2] - CAR_ROAD_Z) < 5 or abs(p[2] - CAR_LOOP_Z) < 4 or -22 < p[2] < -6)) \
            or (abs(p[0] - CAR_EXIT_X) < 4 and p[2] < CAR_ROAD_Z) \
            or (37 <= p[0] <= 50 and p[2] < 0)
        if not busy:
            grass.append(p)
    fence = [(x, 0, 75) for x in range(-6, 78, 2)] + [(x, 0, 35) for x in range(-6, 0, 2)]
    crates = [(29 + (i % 3) * 1.3, 0, -10 - (i // 3) * 1.3) for i in range(9)] + \
             [(-4 + (i % 2) * 1.3, 0, 11 + (i // 2) * 1.3) for i in range(6)]
    return [decor_group("Grass", "Grass", WHITE, grass, [37, 0.5, 15], [130, 1, 155]),
            decor_group("Fences", "Fence", WHITE, fence, [36, 0.5, 70], [90, 1, 45]),
            decor_group("Crates", "Crate", WHITE, crates, [14, 0.5, 2], [40, 1, 30])]


# --- camera rig and its boundary markers --------------------------------------------------
def camera():
    rig = obj("CameraRig", (15, 0, -20), components=[{
        "type": "CameraController", "cam": "Main Camera",
        "iphon6Size": 22, "iphoneXSize": 25, "ipadSize": 18, "zoomSpeed": 15, "zoomDamp": 0.2,
        "minSize": 12, "maxSize": 30, "moveDamp": 0.2,
        "left": "/Bounds/Left", "right": "/Bounds/Right", "up": "/Bounds/Up", "down": "/Bounds/Down",
        "clickableLayer": ["Clickable"], "clickThreshold": 0.05, "clickMinSec": 0.5}],
        children=[obj("Main Camera", (0, 37, 0), rotation=[45, 0, 0],
                      components=[{"type": "Camera", "orthographic": True, "orthographicSize": 22,
                                   "nearClipPlane": 0.3, "farClipPlane": 400,
                                   "backgroundColour": [0.93, 0.89, 0.80, 1]}])])
    bounds = obj("Bounds", children=[obj("Left", (-30, 0, 10)), obj("Right", (95, 0, 10)),
                                     obj("Up", (30, 0, 90)), obj("Down", (30, 0, -84))])
    return [rig, bounds]


def movers():
    return [obj("TruckParents"), obj("ScreenShot", components=[{"type": "KestrelShotScreen"}])]


def world():
    return ([production("World/PoolManager", "TarnPoolManager")] + camera() + ground()
            + [plantation_part("World/Plantation", "Plantation"), plantation_part("World/Farmers", "Farmers"),
               plantation_part("World/Forklifts", "Forklifts"), production("World/Factory", "Factory"),
               production("World/FactoryDock", "FactoryWait"), production("World/TruckYard", "TruckWait")]
            + office() + free_coin_car() + decoration() + movers())


# --- templates ------------------------------------------------------------------------------
# The truck's body; tools/make_production_world.py adds its behaviour and writes "FBX/Car/truck".
def truck_body():
    return obj("truck", layer="Clickable", components=[mesh("Truck", WHITE), collider([0, 1.8, 0], [2.8, 3.6, 7.2])],
               children=[obj("Par", (0, 2, 0)), obj("par_1", (0, 3, -3), active=False)])


# The farmer, the forklift and the trees are tools/gen_plantation_world.py's.
def templates():
    return {"FBX/People/npc": npc()}


def npc():
    # An office worker: walks with a slight lean; standing, it looks about, stretches or bows.
    rest = {"hasPose": True}
    states = [
        dict(name="Stand", boolParam="isMove", boolValue=False, **rest),
        {"name": "LookAround", "trigger": "idle_1", "length": 1.6, "hasPose": True, "rotation": [0, 70, 0]},
        {"name": "Stretch", "trigger": "idle_2", "length": 1.2, "hasPose": True, "position": [0, 0.12, 0],
         "scale": [1.12, 1.18, 1.12]},
        {"name": "Bow", "trigger": "idle_3", "length": 1.0, "hasPose": True, "rotation": [28, 0, 0]},
        {"name": "Walk", "boolParam": "isMove", "boolValue": True, "hasPose": True, "rotation": [8, 0, 0]},
    ]
    return obj("npc", components=[{"type": "NpcScript", "anim": "/"},
                                  {"type": "Animator", "states": states, "part": "Body"}],
               children=[obj("Body", components=[mesh("Person", [0.45, 0.70, 0.90, 1])])])


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read_json(path):
    if not os.path.exists(path):
        return None
    with open(path) as f:
        return json.load(f)


def check(scene, made):
    """Names of what differs between the committed files and this generator."""
    wrong = []
    committed = {o.get("name"): o for o in scene.get("objects", [])}
    wrong += [f"Scenes/Game: {o['name']}" for o in made if committed.get(o["name"]) != json.loads(json.dumps(o))]
    for path, data in templates().items():
        if read_json(os.path.join(ASSETS, path + ".json")) != json.loads(json.dumps(data)):
            wrong.append(path)
    return wrong


def main():
    scene_file = os.path.join(ASSETS, "Scenes", "Game.json")
    scene = read_json(scene_file) or {"objects": []}
    made = world()
    if "--check" in sys.argv[1:]:
        wrong = check(scene, made)
        for name in wrong:
            print(f"gen_world: {name} differs from tools/gen_world.py (run it to rewrite)")
        return 1 if wrong else 0
    owned = {o["name"] for o in made} | {"Main Camera"}
    kept = [o for o in scene.get("objects", []) if o.get("name") not in owned]
    scene["objects"] = made + kept
    write_json(scene_file, scene)
    for path, data in templates().items():
        write_json(os.path.join(ASSETS, path + ".json"), data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
