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

# Colours of the world: a warm, sunny countryside of meadows and cocoa browns.
GRASS = [0.56, 0.76, 0.32, 1]
GRASS_TINTS = [[0.64, 0.82, 0.36, 1], [0.48, 0.69, 0.28, 1], [0.70, 0.79, 0.38, 1], [0.52, 0.74, 0.36, 1]]
SOIL = [0.62, 0.46, 0.30, 1]
FIELD = [0.46, 0.60, 0.26, 1]
ROAD = [0.58, 0.55, 0.53, 1]
CONCRETE = [0.84, 0.81, 0.76, 1]
LEAF_TINTS = [[0.36, 0.66, 0.26, 1], [0.28, 0.58, 0.24, 1], [0.46, 0.72, 0.28, 1], [0.55, 0.70, 0.22, 1],
              [0.30, 0.62, 0.34, 1]]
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


def mesh(name, colour=WHITE, shadow=None):
    m = {"type": "MeshRenderer", "mesh": name, "colour": colour}
    if shadow:
        m["shadow"] = shadow  # its soft shadow's footprint, in the object's own (scaled) units
    return m


def collider(center, size):
    return {"type": "BoxCollider", "center": center, "size": size}


def model(name, mesh_name, colour, position, scale, rotation=None, shadow=None):
    return obj(name, position, components=[mesh(mesh_name, colour, shadow)], scale=scale, rotation=rotation)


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
                 obj(f"HamalGObj_{n}", (FACTORY[0] + 9, 0, z + 1.3), scale=[PEOPLE_SCALE] * 3,
                     components=[mesh("Person", [0.35, 0.55, 0.85, 1], PERSON_SHADOW)]),
                 model(f"HamalGround_{n}", "Box", CONCRETE, (FACTORY[0] + 14, 0.05, z + 1.2), [2, 0.1, 2]),
                 plate(n, z)]
    else:
        extra = [obj("Hamal_1", (FACTORY[0] + 9, 0, z + 1.3), scale=[PEOPLE_SCALE] * 3,
                     components=[mesh("Person", [0.35, 0.55, 0.85, 1], PERSON_SHADOW)]),
                 plate(1, z)]
    return obj(f"Line_{n}", children=parts + extra)


BRICK = [0.76, 0.36, 0.26, 1]
CHOCOLATE = [0.34, 0.18, 0.09, 1]
WRAPPER = [0.86, 0.16, 0.20, 1]


def hall_windows(x, z):
    # A row of tall windows along the hall's front, each in a white frame under a brick lintel.
    front = z + 6 - 0.06
    return [obj(f"HallWindow_{i}", (x - 10 + i * 2.9, 3.4, front), children=[
        model("Frame", "Box", WHITE, (0, 0, 0), [1.7, 2.3, 0.1]),
        model("Pane", "Box", GLASS, (0, 0, -0.02), [1.4, 2.0, 0.1]),
        model("Lintel", "Box", BRICK, (0, 1.3, -0.02), [1.9, 0.3, 0.12])]) for i in range(7)]


def chocolate_logo():
    # The works' sign on the roof: a bar of chocolate, its squares raised, half unwrapped
    # from a red wrapper with a band of gold foil, leaning back towards the sky.
    squares = [model(f"Square_{r}{c}", "Box", [0.42, 0.23, 0.12, 1], (-2.1 + c * 1.05, -0.55 + r * 1.1, -0.18),
                     [0.9, 0.95, 0.16]) for r in range(2) for c in range(3)]
    return obj("Sign", (FACTORY[0] - 3, 8.6, FACTORY[2] + 7.2), rotation=[-12, 0, 0], children=[
        model("Post_0", "Box", STEEL, (-2.4, -1.8, 0.3), [0.25, 2.2, 0.25]),
        model("Post_1", "Box", STEEL, (2.4, -1.8, 0.3), [0.25, 2.2, 0.25]),
        model("Bar", "Box", CHOCOLATE, (0, 0, 0), [6.6, 2.6, 0.3])] + squares + [
        model("Wrapper", "Box", WRAPPER, (2.0, 0, -0.05), [2.8, 2.8, 0.42]),
        model("Foil", "Box", GOLD, (0.55, 0, -0.06), [0.28, 2.85, 0.44])])


def chimney_smoke(position):
    # Soft grey puffs that rise, swell and fade while the factory works (ChimneySmoke).
    return obj("Smoke", position, components=[
        {"type": "ParticleBurst", "duration": 1.0, "loop": True, "rate": 5, "lifetime": 3.2, "speed": 0.35,
         "size": 0.9, "growth": 2.6, "gravity": -0.35, "colour": [0.93, 0.92, 0.90, 0.8], "maxParticles": 24},
        {"type": "ChimneySmoke"}])


def factory():
    x, _, z = FACTORY
    chimney = (x + 7, 0, z + 8)
    building = [
        model("Floor", "Ground", CONCRETE, (x, 0.03, z), [26, 1, 18]),
        # The back hall: brick plinth, cream walls, windows and a red roof; the floor in front stays open.
        model("Hall", "Box", MILK, (x - 1, 3, z + 7.5), [24, 6, 3], shadow=[1.12, 2.2]),
        model("HallPlinth", "Box", BRICK, (x - 1, 0.6, z + 7.45), [24.2, 1.2, 3.1]),
        model("HallRoof", "Box", ROOF, (x - 1, 6.3, z + 7.5), [25, 0.6, 3.6]),
        model("HallEaves", "Box", WHITE, (x - 1, 5.9, z + 5.7), [25, 0.25, 0.2]),
        model("WallWest", "Box", MILK, (x - 12.5, 1.0, z), [1, 2, 18]),
        model("WallSouth", "Box", MILK, (x - 4, 1.0, z - 8.5), [18, 2, 1]),
        model("WallCap", "Box", BRICK, (x - 4, 2.05, z - 8.5), [18.2, 0.15, 1.1]),
        model("Chimney", "Cylinder", BRICK, (chimney[0], 8.5, chimney[2]), [1.8, 6, 1.8], shadow=[1.5, 1.5]),
        model("ChimneyBand", "Cylinder", CREAM, (chimney[0], 10.8, chimney[2]), [1.95, 0.5, 1.95]),
        model("ChimneyTop", "Cylinder", COCOA, (chimney[0], 11.6, chimney[2]), [2.1, 0.4, 2.1]),
        chimney_smoke((chimney[0], 12.2, chimney[2])),
        model("Tank", "Cylinder", [0.78, 0.52, 0.30, 1], (x - 10.36 + 2, 1.5, z - 4.22), [3, 3, 3], shadow=[1.3, 1.3]),
        model("Roaster", "Box", [0.60, 0.36, 0.22, 1], (x - 8, 1.2, z + 3), [3, 2.4, 3], shadow=[1.3, 1.3]),
        chocolate_logo(),
    ] + hall_windows(x, z)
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
               children=lanes + [obj("DockWorker", (4, 0, -3), scale=[PEOPLE_SCALE] * 3,
                                     components=[mesh("Person", [0.90, 0.50, 0.25, 1], PERSON_SHADOW)]),
                                 model("Ramp", "Box", CONCRETE, (4, 0.15, -3.5), [6, 0.3, 3])])


# --- the truck yard with bays, queue slots and the toll gate -----------------------------
# The queue runs south from the yard's gate; trucks leave the bays down the exit lane, pay
# at the toll booth beside it and drive back round to the end of the queue.
YARD = (40, 0, -12)
YARD_END_Z = YARD[2] - 76   # past the last queue slot
BACK_TURN_Z = -76           # where the trucks' way back crosses from the exit lane to the queue
YARD_GATE_Z = -3.2          # the entry barrier, between the queue's head and the bays


def truck_yard():
    slots = obj("Slots", children=points("Slot_", [(0, 0, -8 * k) for k in range(10)]))
    bays = [model(f"Bay_{n}", "Ground", [0.72, 0.70, 0.66, 1], (32 - YARD[0], 0.04, LINE_Z[n - 1] - YARD[2]), [7, 1, 4.4])
            for n in (1, 2, 3)]
    return obj("TruckWait", YARD,
               children=[slots] + bays + [obj("PathPoint", children=[obj(f"Bay_{n}") for n in (1, 2, 3)])])


# The toll booth: move it here and the trucks' exit lane, the exit road and the sale follow.
TOLL = (45.4, 0, -10)
EXIT_LANE = 3.6   # the trucks' lane runs this far east of the booth
EXIT_LANE_X = TOLL[0] + EXIT_LANE
EXIT_NORTH = 7    # the exit road's end at the truck apron
# Where a truck pays, on the exit lane beside the booth: the game finds the sale by this
# marker, and the scene check keeps it on every truck's way out.
TOLL_POINT = (EXIT_LANE, 0, 0)


def barrier(name, hinge, arm_towards_x):
    # A boom on a post, hinged at its post and lying across the lane when down. It rises to
    # the upright by a quarter turn about the lane's direction; an arm reaching the other
    # way (-x) sits in a turned child so the rise of the gate object lifts it too.
    arm = obj("Arm", components=[mesh("Barrier")], rotation=None if arm_towards_x > 0 else [0, 180, 0])
    return [model(f"Post{name}", "Box", STEEL, (hinge[0], 0.65, hinge[2]), [0.5, 1.3, 0.5], shadow=[1.8, 1.8]),
            obj(f"{name}Fence", (hinge[0], 1.25, hinge[2]), children=[arm])]


def toll():
    # The booth stands west of the exit lane with its window to the lane; the exit barrier
    # is a few metres on, so a truck that pays finds it up; the entry barrier guards the
    # way from the queue into the bays.
    booth = [model("Booth", "Box", CREAM, (TOLL[0], 1.6, TOLL[2]), [2.6, 3.2, 3], shadow=[1.35, 1.3]),
             model("BoothWindow", "Box", GLASS, (TOLL[0] + 1.32, 1.9, TOLL[2]), [0.08, 1.1, 2.0]),
             model("BoothRoof", "Box", ROOF, (TOLL[0], 3.4, TOLL[2]), [3.4, 0.4, 3.8]),
             model("Island", "Box", CONCRETE, (TOLL[0], 0.1, TOLL[2]), [3.4, 0.2, 6])]
    come = barrier("Come", (YARD[0] - 3.4, 0, YARD_GATE_Z), 1)
    back = barrier("Back", (EXIT_LANE_X + 2.4, 0, TOLL[2] - 7), -1)
    return obj("Toll", TOLL, children=[obj("TollPoint", TOLL_POINT)] + [relative(o, TOLL) for o in booth + come + back])


def relative(o, origin):
    o = dict(o)
    o["position"] = [round(o["position"][i] - origin[i], 3) for i in range(3)]
    return o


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
            model("Walls", "Box", OFFICE_WALL, (0, h / 2, 0), [w, h, d], shadow=[1.3, 1.3]),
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
                          mesh("Car", CAR_RED, [2.8, 5.2]), collider([0, 1.9, 0], [2.6, 3.8, 4.8])],
              scale=[MOVER_SCALE] * 3,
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
    yard_south = YARD_END_Z - 2.5
    return [
        model("Ground", "Ground", GRASS, (35, 0, 10), [700, 1, 700]),
        road("FieldRoad", ROAD, (38, 0.01, 29), [100, 1, 5]),
        road("DockRoad", ROAD, (21.5, 0.01, 18.25), [53, 1, 8.5]),  # both lanes of the dock, to the east link
        road("LinkRoad", ROAD, (-6, 0.01, 23), [4, 1, 16]),
        road("EastLinkRoad", ROAD, (47.5, 0.01, 23), [7, 1, 12]),  # lane 2 forklifts, field road to dock
        road("TruckApron", CONCRETE, (41, 0.012, 4.25), [22, 1, 19.5]),  # the bays and the turns in and out
        # The queue, and from the apron down the exit lane past the toll to where the trucks
        # cross back to the queue's road.
        road("YardRoad", ROAD, (YARD[0], 0.01, (-4 + yard_south) / 2), [5, 1, -4 - yard_south]),
        road("ExitRoad", ROAD, (EXIT_LANE_X, 0.01, (EXIT_NORTH + BACK_TURN_Z - 3) / 2), [5, 1, EXIT_NORTH - BACK_TURN_Z + 3]),
        road("CrossRoad", ROAD, ((YARD[0] + EXIT_LANE_X) / 2, 0.011, BACK_TURN_Z + 3), [EXIT_LANE_X - YARD[0] + 5, 1, 12]),
        # The free-coin car's road: in from the west, out to the south, a lay-by where it waits.
        road("CarRoad", ROAD, ((CAR_LOOP_WEST - 2.5) / 2, 0.01, CAR_ROAD_Z), [2.5 - CAR_LOOP_WEST, 1, 5]),
        road("CarLayBy", PAVING, (CAR_WAIT[0] - 4, 0.012, CAR_WAIT[2] - 4), [30, 1, 12]),
        road("CarExitRoad", ROAD, (CAR_EXIT_X, 0.01, (CAR_WAIT[2] - 10 + CAR_LOOP_Z) / 2),
             [5, 1, CAR_WAIT[2] - 10 - CAR_LOOP_Z]),
        road("CarLoopRoad", ROAD, ((CAR_EXIT_X + CAR_LOOP_WEST) / 2, 0.01, CAR_LOOP_Z),
             [CAR_EXIT_X - CAR_LOOP_WEST + 5, 1, 5]),
        road("CarWestRoad", ROAD, (CAR_LOOP_WEST, 0.01, (CAR_ROAD_Z + CAR_LOOP_Z) / 2),
             [5, 1, CAR_ROAD_Z - CAR_LOOP_Z]),
    ] + road_marks()


PAVING = [0.86, 0.76, 0.62, 1]
MARK = [0.97, 0.95, 0.88, 1]


def road_marks():
    # White dashes down the middle of the long roads and lines between the loading bays.
    dashes = [(x, 29, 0) for x in range(-8, 88, 6)] + [(x, CAR_ROAD_Z, 0) for x in range(-66, 0, 6)] + \
             [(YARD[0], z, 90) for z in range(-4, int(YARD_END_Z), -6)] + \
             [(EXIT_LANE_X, z, 90) for z in range(2, BACK_TURN_Z, -6)]
    marks = [model(f"Dash_{i}", "Ground", MARK, (x, 0.016, z), [2.4, 1, 0.3], [0, yaw, 0])
             for i, (x, z, yaw) in enumerate(dashes)]
    marks += [model(f"BayLine_{k}", "Ground", MARK, (32, 0.018, z), [7, 1, 0.25])
              for k, z in enumerate([LINE_Z[0] + 2.5] + [(a + b) / 2 for a, b in zip(LINE_Z, LINE_Z[1:])] + [LINE_Z[-1] - 2.5])]
    return marks


def decor_group(name, mesh_name, colour, spots, bounds_center, bounds_size):
    return obj(name, (0, 0, 0), layer="Decor",
               components=[{"type": "DrawInstance", "instanceMesh": mesh_name, "instanceMat": colour},
                           collider(bounds_center, bounds_size)],
               children=points("Copy_", spots))


# Where the works stand (x0, z0, x1, z1): nothing of the countryside grows there.
WORKS = [(-7, 33, 77, 70),                                          # the fields and their submit points
         (-22, -15, 31, 33),                                        # office, factory, dock and the roads round them
         (29, YARD_END_Z - 5, 56, 16),                              # the truck yard, its lanes and the toll
         (CAR_LOOP_WEST - 5, CAR_ROAD_Z - 5, 30, CAR_ROAD_Z + 5),   # the free-coin car's road and lay-by
         (CAR_EXIT_X - 5, CAR_LOOP_Z - 5, CAR_EXIT_X + 5, CAR_ROAD_Z),
         (CAR_LOOP_WEST - 5, CAR_LOOP_Z - 5, CAR_EXIT_X + 5, CAR_LOOP_Z + 5),
         (CAR_LOOP_WEST - 5, CAR_LOOP_Z - 5, CAR_LOOP_WEST + 5, CAR_ROAD_Z + 5),
         (-14, 26, 92, 32)]                                         # the field road


def busy(p, margin=0.0):
    return any(x0 - margin <= p[0] <= x1 + margin and z0 - margin <= p[2] <= z1 + margin for x0, z0, x1, z1 in WORKS)


def countryside_spot(rng, margin):
    # A free spot anywhere the camera may look, in the rig's own axes, turned into the world's.
    while True:
        p = rig_point(rng.uniform(*VIEW_ACROSS), rng.uniform(VIEW_UP[0] - 12, VIEW_UP[1] + 16))
        if not busy(p, margin):
            return p


def countryside():
    # Meadow tints, round trees, palms and bushes of many greens and sizes, each casting its shadow.
    rng = random.Random(11)
    patches = []
    for i in range(46):
        p = countryside_spot(rng, -6)
        size = [round(rng.uniform(8, 22), 1), 1, round(rng.uniform(6, 16), 1)]
        patches.append(model(f"Meadow_{i}", "Ground", rng.choice(GRASS_TINTS), (p[0], 0.002 + 0.0001 * i, p[2]), size,
                             [0, round(rng.uniform(0, 180)), 0]))
    trees = []
    for i in range(110):
        p = countryside_spot(rng, 2.5)
        kind = "PalmTree" if rng.random() < 0.28 else "RoundTree"
        size = round(rng.uniform(0.8, 1.35), 2)
        trees.append(model(f"Tree_{i}", kind, rng.choice(LEAF_TINTS), p, [size] * 3, [0, round(rng.uniform(0, 360)), 0],
                           shadow=[3.4, 3.4]))
    bushes = []
    for i in range(50):
        p = countryside_spot(rng, 1)
        size = round(rng.uniform(0.7, 1.3), 2)
        bushes.append(model(f"Bush_{i}", "Bush", rng.choice(LEAF_TINTS), p, [size] * 3, [0, round(rng.uniform(0, 360)), 0],
                            shadow=[2, 1.8]))
    return [obj("Countryside", children=patches + trees + bushes)]


def field_paths():
    # Trodden earth between the rows of cocoa trees, where the farmers walk to the road.
    paths = []
    for field, x0 in ((1, 3), (2, 43)):
        for k in range(5):
            paths.append(model(f"Path_{field}{k}", "Ground", SOIL, (x0 + 6 * k, 0.025, 51), [1.6, 1, 31]))
        paths.append(model(f"Path_{field}R", "Ground", SOIL, (x0 + 12, 0.026, 35.2), [30, 1, 1.6]))
    return paths


FLOWER_BEDS = [(-19.6, -3.5, 90), (-4.4, -3.5, 90), (5, -6.6, 0), (11, -6.6, 0), (-10, 34, 0), (36, 34, 0),
               (80, 34, 0), (54, 2, 90), (54, -3, 90), (27, -7, 0)]


def decoration():
    rng = random.Random(7)
    grass = []
    while len(grass) < 160:
        p = (rng.uniform(-28, 92), 0, rng.uniform(-55, 88))
        if not busy(p):
            grass.append(p)
    fence = [(x, 0, 75) for x in range(-6, 78, 2)] + [(x, 0, 35) for x in range(-6, 0, 2)]
    side_fences = [model(f"Fence_{side}{k}", "Fence", WHITE, (x, 0, 35 + 2 * k), [1, 1, 1], [0, -90, 0])
                   for side, x in (("W", -7), ("E", 78)) for k in range(20)]
    crates = [(29 + (i % 3) * 1.3, 0, -10 - (i // 3) * 1.3) for i in range(9)] + \
             [(-4 + (i % 2) * 1.3, 0, 11 + (i // 2) * 1.3) for i in range(6)]
    beds = [model(f"FlowerBed_{i}", "FlowerBed", WHITE, (x, 0, z), [1, 1, 1], [0, yaw, 0]) for i, (x, z, yaw) in
            enumerate(FLOWER_BEDS)]
    return [decor_group("Grass", "Grass", WHITE, grass, [37, 0.5, 15], [130, 1, 155]),
            decor_group("Fences", "Fence", WHITE, fence, [36, 0.5, 70], [90, 1, 45]),
            decor_group("Crates", "Crate", WHITE, crates, [14, 0.5, 2], [40, 1, 30]),
            obj("Garden", children=side_fences + beds + field_paths())] + countryside()


# --- camera rig and its boundary markers --------------------------------------------------
# The camera looks at the town from its south-east corner, pitched down and turned, so
# every building shows its front, a side and its roof. Flights (the tutorial, the upgrade
# pages) put the rig FOCUS_DISTANCE behind their point along its forward, and the camera's
# height makes that point the middle of the view.
CAMERA_YAW = -35
CAMERA_PITCH = 42
FOCUS_DISTANCE = 37
CAMERA_HEIGHT = round(FOCUS_DISTANCE * math.tan(math.radians(CAMERA_PITCH)), 3)
# The first view: the toll gate at the bottom, the bays, heaps and factory, the submit
# points and the first row of trees at the top: the whole road of a load.
START_AIM = (21, 0, 13)
# How far the view may go, on the ground in the rig's axes (across the screen, up the
# screen) from the world's origin: the four boundary markers stand on these lines.
VIEW_ACROSS = (-30, 100)
VIEW_UP = (-104, 64)
# Zoomed all the way out, a 9:16 screen is as wide as the view may go across, which holds the
# whole works at once: the office at one side, the plantation's far corner at the other (taller
# screens zoom out further to keep that width). Up the screen the view is then deeper than the
# boundaries, and the rig keeps it centred between them.
OVERVIEW_ASPECT = 9 / 16
MAX_SIZE = round((VIEW_ACROSS[1] - VIEW_ACROSS[0]) / 2 / OVERVIEW_ASPECT * 0.99, 1)
# The ground at the bottom of the widest view lies this far in front of the camera's plane
# (negative: behind it), and tall chimneys reach further still.
NEAR_CLIP = -math.ceil(MAX_SIZE / math.tan(math.radians(CAMERA_PITCH)) + 30)


def rig_point(across, up):
    yaw = math.radians(CAMERA_YAW)
    return (across * math.cos(yaw) + up * math.sin(yaw), 0, -across * math.sin(yaw) + up * math.cos(yaw))


def camera():
    yaw = math.radians(CAMERA_YAW)
    forward = (math.sin(yaw), 0, math.cos(yaw))
    rig_at = tuple(START_AIM[i] - forward[i] * FOCUS_DISTANCE for i in range(3))
    rig = obj("CameraRig", rig_at, rotation=[0, CAMERA_YAW, 0], components=[{
        "type": "CameraController", "cam": "Main Camera",
        "iphon6Size": 26, "iphoneXSize": 29, "ipadSize": 22, "zoomSpeed": 15, "zoomDamp": 0.2,
        "minSize": 14, "maxSize": MAX_SIZE, "moveDamp": 0.2,
        "left": "/Bounds/Left", "right": "/Bounds/Right", "up": "/Bounds/Up", "down": "/Bounds/Down",
        "clickableLayer": ["Clickable"], "clickThreshold": 0.05, "clickMinSec": 0.5}],
        # The near plane lies behind the camera: the ground at the bottom of a wide view and the
        # tall chimneys there reach past the camera's own plane.
        children=[obj("Main Camera", (0, CAMERA_HEIGHT, 0), rotation=[CAMERA_PITCH, 0, 0],
                      components=[{"type": "Camera", "orthographic": True, "orthographicSize": 26,
                                   "nearClipPlane": NEAR_CLIP, "farClipPlane": 400,
                                   "backgroundColour": GRASS}])])
    mid_across, mid_up = sum(VIEW_ACROSS) / 2, sum(VIEW_UP) / 2
    bounds = obj("Bounds", children=[obj("Left", rig_point(VIEW_ACROSS[0], mid_up)),
                                     obj("Right", rig_point(VIEW_ACROSS[1], mid_up)),
                                     obj("Up", rig_point(mid_across, VIEW_UP[1])),
                                     obj("Down", rig_point(mid_across, VIEW_UP[0]))])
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
# People and vehicles are drawn larger than the buildings' scale would make them, so a
# player can follow them at the default zoom.
PEOPLE_SCALE = 1.3
MOVER_SCALE = 1.3


# The truck's body; tools/make_production_world.py adds its behaviour and writes "FBX/Car/truck".
def truck_body():
    # Drawn a little over life size (the yard scales it down to 0.7), so it reads next to the people.
    return obj("truck", layer="Clickable", scale=[MOVER_SCALE] * 3,
               components=[mesh("Truck", WHITE, [3.2, 7.6]), collider([0, 1.8, 0], [2.8, 3.6, 7.2])],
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
         "scale": [1.05, 1.08, 1.05], "meshes": ["PersonReach"]},
        {"name": "Bow", "trigger": "idle_3", "length": 1.0, "hasPose": True, "rotation": [28, 0, 0]},
        walk("Walk", "isMove", 8),
    ]
    for s in states:
        s.setdefault("meshes", ["Person"])
    return obj("npc", scale=[PEOPLE_SCALE] * 3, components=[{"type": "NpcScript", "anim": "/"},
                                                            {"type": "Animator", "states": states, "part": "Body"}],
               children=[obj("Body", components=[mesh("Person", [0.45, 0.70, 0.90, 1], PERSON_SHADOW)])])


PERSON_SHADOW = [1.3, 1.1]
STRIDE = 0.3  # seconds of one step


def walk(name, param, lean):
    # Walking: the two strides in turn, left foot then right, for as long as the walk lasts.
    return {"name": name, "boolParam": param, "boolValue": True, "hasPose": True, "rotation": [lean, 0, 0],
            "meshes": ["PersonWalk", "PersonStride"], "frameTime": STRIDE}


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
