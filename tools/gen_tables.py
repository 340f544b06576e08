#!/usr/bin/env python3
"""Writes the game's balance tables, assets/Doc/*.json, from the formulas below.

    python3 tools/gen_tables.py            write the tables
    python3 tools/gen_tables.py --check    exit 1 when the committed tables differ
    python3 tools/gen_tables.py --summary  print the balance summary (no files written)
    python3 tools/gen_tables.py --predict  print the chain model's view of representative states
                                           as JSON (the game's test compares ChainModel with it)

Limits the scene must hold (the tables never ask for more):
    farmers   <= 12  (field 1: farmers 0-7 at submit points 0-3, two per point;
                      field 2: farmers 8-11 at submit points 4-5)
    forklifts <= 6   (lane 1: forklifts 0-3 at the dock's first queue and submit points 0-3;
                      lane 2: forklifts 4-5, the dock's second queue, submit points 4-5)
    trucks    <= 8   (the yard needs 8 queue slots; three loading bays, one per line)
    submit points: 6, one per possible forklift.
The counts climb together: farmer 9 arrives in Plantation stage 5 and forklift 5 in Production
stage 5, because a lane-2 forklift only serves farmers 9 and up and farmers 9 and up only find
a submit point once there are 5 forklifts.

The balance: inside every stage the chain's limit moves between the farmers and the trucks
(and the one forklift of stage 1) as the player buys, so the rows of every area raise the income
in turn; the factory line, which two forklifts already outrun at its dock, stays ahead of them
until the last stage; the offline formula pays within a quarter of idle play. `--summary` plays the greedy player on the chain model; `cacaoworks --simulate 24`
and tools/offline_vs_idle.sh check the tables on the real game.

Rules of the game that the rows follow:
  * one row per reachable level, Level 1 first ("GoodsCapacity2"/"GoodsCapacity3" start with a
    Level 0 row of Value 0: that line is not built yet);
  * every sheet has at least one level in every stage from its first stage to stage 5 and its
    last level lies in stage 5: a row whose stage the area has left opens into the next level,
    so a stage without levels would let the player buy into a later stage early;
  * Cost is the price of going from this level to the next, so the last row of a stage is paid
    for in the next stage, and the very last row is never paid; neither takes part in the
    free-coin offer (ADCoinEnable 0): the offer follows the prices the player can pay now;
  * the three tutorial purchases (EfficiencyOfWorkers, GoodsCapacity1, ChocolateUnitPrice at
    level 1) are made from the 300 starting coins while no cocoa is picked, so together they
    cost well under 300.
"""

import argparse
import json
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC_DIR = os.path.join(ROOT, "assets", "Doc")
START_COINS = 300.0
STAGES = 5

# ---------------------------------------------------------------------------------------------
# Global constants. The offline formula and the chain model below both read the loop times.
GLOBALS = [
    ("GoodsCapacity2Unlock", 2, "二号生产线解锁阶段"),
    ("GoodsCapacity3Unlock", 3, "三号生产线解锁阶段"),
    ("OfflineReward_MultipleOfTotalOutput", 1, "离线收益倍数"),
    ("OfflineReward_MinTime", 180, "离线收益最短时间"),
    # Twelve hours: a night's sleep and a working day's morning pay in full.
    ("OfflineReward_MaxTime", 43200, "离线收益最长时间"),
    # The dearest level open now, times 1.2: two to ten minutes of income at every stage.
    ("ADCoins_MultipleOfAmount", 1.2, "免费金币倍数"),
    # The free-coin car comes every twenty minutes: with its offer worth about five minutes of
    # income, a player who takes it earns about a quarter more, not three times as much.
    ("ADCoins_CDTime", 1200, "免费金币间隔"),
    # The offline formula counts farmers, forklifts and trucks with the speed bonuses read as
    # percent; at 1.08 it pays within a quarter of an hour of idle play at every stage (in
    # play the links move up to 50 % faster than the formula reckons, and the farmers and
    # trucks take a little longer for a round than their loop times say). The one forklift of
    # stage 1, which paces the chain there, waits at its submit point more than the others do
    # for their loads, so its correction is 1.
    ("EfficiencyCorrection1", 1.08, "工人效率修正"),
    ("EfficiencyCorrection2", 1.0, "叉车效率修正"),
    ("EfficiencyCorrection3", 1.08, "货车效率修正"),
    # Loop times: the seconds the scene's farmers (two walks and a hand-over, counted twice
    # since the formula counts a forklift load per pick), forklifts and trucks take for a
    # round at speed bonus 0, measured on the scene.
    ("WorkerLoopTime", 10, "工人循环时间"),
    ("FrokliftLoopTime", 19, "叉车循环时间"),
    ("TruckLoopTime", 30, "货车循环时间"),
    ("BasicMoveSpeed_Worker", 4, "工人基础速度"),
    ("BasicMoveSpeed__Froklift", 6, "叉车基础速度"),
    ("BasicMoveSpeed__Truck", 8, "货车基础速度"),
    ("DoubleOutputTime", 600, "双倍收益时长"),
    ("DoubleOutputMaxTime", 7200, "双倍收益最长时间"),
    ("ClickSpeedUpValue", 0.5, "点击加速值"),
    ("ClickSpeedUpTime", 5, "点击加速时长"),
    # Ours: the reward offers' pace. A player who takes every video gets a speed boost of each
    # kind every twenty minutes, double earnings for ten minutes an hour and a free level per
    # area every three quarters of an hour, and reaches stages 3 to 5 and the end about 35 %
    # sooner than one who takes none (cacaoworks --simulate 16 with --ads yes and no).
    ("SpeedUp_CDTime", 1200, "加速广告间隔"),
    ("DoubleOutput_CDTime", 3000, "双倍收益广告间隔"),
    ("FreeUpgrade_CDTime", 2700, "免费升级间隔"),
    # Ours: the seasons. A sale of the works gives floor(scale x (season's sales / unit) ^ power)
    # golden beans, each worth 2 % on every sale; the office offers the sale once every area
    # has reached stage 3. A fourth root keeps each season's gain in step with the one before:
    # the greedy player (cacaoworks --simulate 24 --prestige auto) sells its first season at
    # about 200T of sales, an hour past stage 5, for 100 beans (x3); season 2 reaches stage 5
    # in a third of season 1's time, season 3 in a third of season 2's, and the seasons after
    # shorten by less each time. A square root gave x138 at stage 5 and x5,000 at the end, and
    # seasons of ten minutes before the first day was out.
    ("SeasonBeanScale", 1.5, "金豆系数"),
    ("SeasonSalesUnit", 10000000, "金豆销售单位"),
    ("SeasonBeanBonus", 0.02, "每颗金豆加成"),
    ("SeasonUnlockStage", 3, "出售工厂解锁阶段"),
    ("SeasonBeanPower", 0.25, "金豆指数"),
]
G = {name: value for name, value, _ in GLOBALS}

# ---------------------------------------------------------------------------------------------
# Value sheets. Each sheet gives the number of levels in each stage (index 0 = stage 1) and a
# value curve over its levels. Value curves are geometric between a first and a last value
# unless the sheet is a count.

def geometric(first, last, count):
    if count == 1:
        return [first]
    ratio = (last / first) ** (1.0 / (count - 1))
    return [first * ratio ** i for i in range(count)]


def linear(first, last, count):
    if count == 1:
        return [first]
    step = (last - first) / (count - 1)
    return [first + step * i for i in range(count)]


def nice(value, digits=3):
    """Rounds to `digits` significant digits, as an int where it is whole."""
    if value == 0:
        return 0
    magnitude = math.floor(math.log10(abs(value)))
    scale = 10 ** (magnitude - digits + 1)
    rounded = round(value / scale) * scale
    if abs(rounded - round(rounded)) < 1e-9:
        return int(round(rounded))
    return float(f"{rounded:.{max(0, digits - 1 - magnitude)}f}")


class Sheet:
    def __init__(self, name, area, name_cn, per_stage, values, cost_base, percentage=0,
                 first_stage=1, level_zero=False):
        self.name = name
        self.area = area
        self.name_cn = name_cn
        self.per_stage = per_stage            # levels in stages 1..5 (0 before first_stage)
        self.values = values                  # one value per level, level 1 first
        self.cost_base = cost_base            # cost of the first paid step, in coins
        self.percentage = percentage
        self.first_stage = first_stage
        self.level_zero = level_zero
        assert len(values) == sum(per_stage), name


# Cost curve shared by all sheets: a level's cost is its sheet's base cost times the curve at
# the level's place in the game. Over stage s the curve climbs by STAGE_SPAN[s], about what the
# stage's levels multiply the income by, so a level costs about the same minutes of income
# wherever it lies and the income climbs steadily through every stage instead of jumping when a
# stage opens. The last stage climbs faster than its income: its purchases slow down towards the
# end. STAGE_JUMP sets how many minutes of income a stage's levels cost: stage 1 is learnt in a
# couple of minutes, stages 2 to 4 take one to two and a half hours each, stage 5 six hours and more.
STAGE_SPAN = [10.0, 485.0, 695.0, 1110.0, 10000.0]
STAGE_JUMP = [1.0, 2.6, 4.4, 4.4, 2.4]
# The price's last stage climbs less than the others' costs: its levels are the last left to buy,
# and each must still come within minutes.
SPAN_SCALE = {("ChocolateUnitPrice", 5): 0.45}


def stage_start_factor(stage):
    factor = 1.0
    for s in range(1, stage):
        factor *= STAGE_SPAN[s - 1]
    return factor * STAGE_JUMP[stage - 1]


def cost_curve(stage, position, span_scale=1.0):
    """position in [0, 1): how far into its stage the level lies."""
    return stage_start_factor(stage) * (STAGE_SPAN[stage - 1] * span_scale) ** position


def counts(*groups):
    """Values of a count sheet from the counts added in each stage."""
    values = []
    for group in groups:
        values.extend(group)
    return values


# Levels per stage. Stage 1 is short (two or three levels a sheet) so that each area's first
# advance comes within about ten minutes; the later stages have more levels, each a smaller
# step, and the income multiplies through the unit price.
BIG = [3, 16, 18, 20, 22]       # the capacities, the picking rate and the unit price
SPEED = [2, 9, 10, 10, 10]      # the three speed bonuses, 0 % to 50 % in steps of 1.25 %
# The offline formula reads the speed bonuses as percent, so it hardly counts them: kept to
# 50 %, the time away still pays within a quarter of play at every stage.
SPEED_TOP = 0.5
HEAP = [3, 9, 10, 11, 12]       # heap 1

def uniform_ends(first, last, per_stage):
    """Stage-end values of a curve that climbs by the same factor at every level."""
    total, ends, done = sum(per_stage), [], 0
    for count in per_stage:
        done += count
        ends.append(first * (last / first) ** ((done - 1) / (total - 1)))
    return ends


# Each value sheet's first level and its value at the end of stages 1-5 (geometric between):
# the picking rate, the unit price and the truck capacity climb by the same factor at every
# level, so every level of a sheet adds the same share; the forklift capacity keeps the factory
# line a step ahead of the farmers and the trucks until the last stage. The picking rate climbs
# a little faster through stages 3 and 4, so the farmers keep up with the trucks there and each
# takes its turn as the chain's limit.
EFF_START, EFF_ENDS = 0.5, [1.2] + [end * lift for end, lift in zip(uniform_ends(1.0, 70.0, BIG[1:]), [1.0, 1.35, 1.08, 1.0])]
CAPF_START, CAPF_ENDS = 24.0, [45.0, 200.0, 700.0, 3000.0, 9600.0]
PRICE_START, PRICE_ENDS = 5.0, uniform_ends(5.0, 12700000000.0, BIG)
# The price climbs in finer steps in the last stage, the longest: a rise every few minutes.
PRICE_LEVELS = BIG[:4] + [88]
# Stage 1 ends with the farmers and the trucks a fifth ahead of the one forklift: three links
# level with each other wait on one another in play, and the chain would sell less than any.
CAPT_START, CAPT_ENDS = 32.0, [42.0] + uniform_ends(32.0, 1500.0, BIG)[1:]


def geo(first, last):
    return lambda n: [nice(v) for v in geometric(first, last, n)]


def lin(first, last):
    return lambda n: [round(v, 4) for v in linear(first, last, n)]


def staged(first, stage_ends, per_stage):
    """Geometric inside each stage, from the value before it to the stage's last value."""
    def make(n):
        values, start = [], first
        for count, end in zip(per_stage, stage_ends):
            if count:
                values.extend(geometric(start, end, count + (1 if values else 0))[(1 if values else 0):])
                start = end
        assert len(values) == n
        return [nice(v) for v in values]
    return make


def fixed(values):
    return lambda n: values


# The price of each sheet's first paid step, before the cost curve: what a level adds to the
# income (the factor it raises its link or the price by, less one) times one common base, so a
# level that adds a third to the income costs about five levels that add a sixteenth, and the
# greedy player spreads its purchases of every row over the whole stage. The rows that raise
# nothing while the trucks carry what the heaps hold (heaps, ripening) stay cheap.
COST_BASE_PER_GAIN = 200.0
LEVEL_GAIN = {
    "ChocolateUnitPrice": 0.32, "EfficiencyOfWorkers": 0.04, "CapacityOfForklift": 0.08,
    "CapacityOfTrucks": 0.07, "NumberOfWorkers": 0.18, "NumberOfTrucks": 0.3, "NumberOfFroklifts": 0.3,
    "WorkerSpeed": 0.011, "ForkliftSpeed": 0.011, "TruckSpeed": 0.011,
}
COST_BASE = {"TreeRecovery": 1.0, "GoodsCapacity1": 8.0, "GoodsCapacity2": 8.0, "GoodsCapacity3": 8.0}
COST_BASE.update({name: COST_BASE_PER_GAIN * gain for name, gain in LEVEL_GAIN.items()})


def make_sheet(name, area, name_cn, per_stage, value_maker, **kw):
    return Sheet(name, area, name_cn, per_stage, value_maker(sum(per_stage)), COST_BASE[name], **kw)


SHEETS = [
    # --- Plantation -----------------------------------------------------------------------
    # Ripening stays at or below a pick, so the offline formula, which counts the longer of
    # the two, reckons the pick the farmers really take; in play 60 trees keep nine farmers
    # busy anyway, so it stays one of the cheap rows.
    make_sheet("TreeRecovery", "Plantation", "果树恢复时间", [2, 5, 5, 5, 5],
               lambda n: [round(v, 2) for v in geometric(9.0, 4.0, n)]),
    # Nine farmers at most: farmer 9 works the second field with forklift 5, and more would
    # only wait for the one factory line. Two farmers a forklift from the start, so a
    # forklift finds its two loads ready at its submit point instead of waiting for a pick.
    make_sheet("NumberOfWorkers", "Plantation", "工人数量", [2, 2, 1, 2, 1],
               fixed(counts([2, 3], [4, 5], [6], [7, 8], [9]))),
    # Picking rate in goods per second: picks are long against the farmers' walks, so the rate,
    # the count and the speed each lift the farmers' pace, and a bigger load a little too.
    make_sheet("EfficiencyOfWorkers", "Plantation", "工人效率", BIG, staged(EFF_START, EFF_ENDS, BIG)),
    make_sheet("WorkerSpeed", "Plantation", "工人速度", SPEED, lin(0.0, SPEED_TOP), percentage=1),
    # --- Production -----------------------------------------------------------------------
    # Heaps hold many truck loads, so trucks that come late do not make boxes go to waste.
    make_sheet("GoodsCapacity1", "Production", "一号仓库容量", HEAP, lambda n: [28] + geo(60.0, 12000.0)(n - 1)),
    make_sheet("GoodsCapacity2", "Production", "二号仓库容量", [0, 9, 10, 11, 12], geo(150.0, 12000.0),
               first_stage=2, level_zero=True),
    make_sheet("GoodsCapacity3", "Production", "三号仓库容量", [0, 0, 10, 11, 12], geo(600.0, 12000.0),
               first_stage=3, level_zero=True),
    # One forklift a stage. Two forklifts already outrun the factory line at its dock (an
    # unloading per 12.5 s against a forklift round of 19 s), so only the first is ever the
    # chain's limit; the others carry the farmers' cocoa to the second field and the queue.
    make_sheet("NumberOfFroklifts", "Production", "叉车数量", [1, 1, 1, 1, 1],
               fixed(counts([1], [2], [3], [4], [5]))),
    # Goods per forklift load (two farmer loads); one unloading puts this much on the heaps, so
    # it sets the factory line's pace: one unloading per 12.5 s at the dock.
    make_sheet("CapacityOfForklift", "Production", "叉车容量", BIG, staged(CAPF_START, CAPF_ENDS, BIG)),
    make_sheet("ForkliftSpeed", "Production", "叉车速度", SPEED, lin(0.0, SPEED_TOP), percentage=1),
    # --- Office ---------------------------------------------------------------------------
    # The unit price multiplies the income; in stage 5 it climbs slower and the links carry more
    # of the growth, so the last purchases still raise the income.
    make_sheet("ChocolateUnitPrice", "Office", "巧克力单价", PRICE_LEVELS,
               staged(PRICE_START, PRICE_ENDS, PRICE_LEVELS)),
    make_sheet("NumberOfTrucks", "Office", "货车数量", [2, 2, 2, 1, 1],
               fixed(counts([1, 2], [3, 4], [5, 6], [7], [8]))),
    # The trucks take turns with the farmers as the chain's limit (see CAPT_ENDS).
    make_sheet("CapacityOfTrucks", "Office", "货车容量", BIG, staged(CAPT_START, CAPT_ENDS, BIG)),
    make_sheet("TruckSpeed", "Office", "货车速度", SPEED, lin(0.0, SPEED_TOP), percentage=1),
]
SHEET_BY_NAME = {s.name: s for s in SHEETS}
AREAS = ["Plantation", "Production", "Office"]
# The three purchases the tutorial makes with the starting coins and nothing picked.
TUTORIAL_SHEETS = ["EfficiencyOfWorkers", "GoodsCapacity1", "ChocolateUnitPrice"]


def sheet_rows(sheet, sheet_index):
    rows = []
    area_number = AREAS.index(sheet.area) + 1
    level = 1
    last_level = sum(sheet.per_stage)
    # A level never costs less than the one before: where a stage's minutes of income are fewer
    # than the last one's (stage 5 after stage 4), its first levels cost what the last one did
    # until the curve climbs past it.
    floor = 0.0
    for stage in range(1, STAGES + 1):
        n = sheet.per_stage[stage - 1]
        stage_max = level + n - 1
        building = sheet.level_zero and stage == sheet.first_stage
        if building:
            # Level 0: the line is not built; buying level 1 builds it. The build is the first
            # of the stage's n + 1 paid steps.
            rows.append(make_row(sheet, sheet_index, area_number, 0, stage, stage_max, 0,
                                 sheet.cost_base * cost_curve(stage, 1 / (n + 1)), True))
        for j in range(n):
            # A stage's levels sit at positions 1/n .. n/n of its cost span: the last row of a
            # stage, paid in the next stage, costs what that stage starts at, so advancing
            # never makes prices jump.
            position = (j + 2) / (n + 1) if building else (j + 1) / n
            cost = sheet.cost_base * cost_curve(stage, min(position, 0.999999), SPAN_SCALE.get((sheet.name, stage), 1.0))
            cost = floor = max(cost, floor)
            rows.append(make_row(sheet, sheet_index, area_number, level, stage, stage_max,
                                 sheet.values[level - 1], cost, level not in (stage_max, last_level)))
            level += 1
    return rows


def make_row(sheet, sheet_index, area_number, level, stage, stage_max, value, cost, ad_coin):
    return {
        "Level": level,
        "Stage": stage,
        "StageMaxLevel": stage_max,
        "Cost": nice(cost),
        "Value": value,
        "ADCoinEnable": 1 if ad_coin else 0,
        "Name": sheet.name + "_Name",
        "Des": sheet.name + "_Des",
        "ID": (sheet_index + 1) * 1000 + level,
        "Map": area_number,
    }


def area_rows():
    rows = []
    for area in AREAS:
        for sheet in SHEETS:
            if sheet.area == area:
                rows.append({
                    "Area": area,
                    "ID": len(rows) + 1,
                    "NameCN": sheet.name_cn,
                    "SheetName": sheet.name,
                    "UnlockStage": sheet.first_stage,
                    "Percentage": sheet.percentage,
                })
    return rows


# ---------------------------------------------------------------------------------------------
# Achievements: goals on the way, each paying diamonds once. A kind names the count it reads
# (state/AchievementKinds); its tiers follow in the order of the rows, each target above the one
# before. The targets are spread over the greedy player's first weeks (cacaoworks --simulate 24,
# and --sessions 28:20:12 --ads yes --prestige auto for two weeks): the first tiers come in the
# first minutes, the last are still ahead after two weeks.
ACHIEVEMENT_KINDS = [
    # (kind, icon, [(target, diamonds), ...]). The greedy player of a day (no videos, no sale)
    # reaches 15 of them, the first at 0:00:12 (ten levels, in the tutorial); two weeks of
    # sessions that take every video and sell the works reach 22, and 10 are still ahead.
    ("CoinsThisSeason", "coin", [(1e5, 5), (1e10, 15), (1e15, 40), (1e21, 100)]),
    ("CoinsEarned", "coin", [(1e7, 10), (1e15, 40), (1e22, 120)]),
    ("BoxesPacked", "GoodsCapacity1", [(100, 5), (2000, 15), (20000, 40)]),
    ("CocoaPicked", "EfficiencyOfWorkers", [(1e4, 5), (1e6, 15), (1e8, 50)]),
    ("LevelsBought", "ChocolateUnitPrice", [(10, 5), (300, 20), (5000, 80)]),
    ("StagesAdvanced", "AreaFactory", [(3, 10), (12, 20), (60, 50), (300, 120)]),
    ("SeasonsSold", "AreaOffice", [(1, 20), (5, 50), (25, 150)]),
    ("HoursAway", "clock", [(1, 5), (48, 25), (500, 100)]),
    ("FreeCoinCars", "NumberOfTrucks", [(1, 5), (10, 20), (50, 60)]),
    ("DaysPlayed", "AreaPlantation", [(2, 10), (7, 30), (30, 100)]),
]


def achievement_rows():
    rows = []
    for kind, icon, tiers in ACHIEVEMENT_KINDS:
        for tier, (target, diamonds) in enumerate(tiers, start=1):
            rows.append({"id": "%s_%d" % (kind, tier), "kind": kind, "target": target, "diamonds": diamonds,
                         "icon": "Main/" + icon})
    return rows


# ---------------------------------------------------------------------------------------------
# The diamond shop: what the achievements' diamonds buy. An effect names what the game does
# (state/DiamondShopModel): "EndOfferRests" ends the rest of every boost offer and of double
# earnings at once; "DoubleEarnings" adds `amount` seconds of double earnings (never beyond
# DoubleOutputMaxTime); "SalesBonus" makes every sale worth `amount` more, for good, once per
# level owned, up to `cap` levels (0: no cap). Prices are tuned with the simulator (--diamonds
# spend against keep, 24 h greedy and two weeks of sessions): a player who spends every diamond
# reaches stage 5 of a season no more than a fifth sooner than one who keeps them.
DIAMOND_SHOP = [
    # (id, effect, amount, price, cap)
    ("SalesBonus", "SalesBonus", 0.05, 60, 10),
    ("DoubleHour", "DoubleEarnings", 3600, 25, 0),
    ("EndRests", "EndOfferRests", 0, 10, 0),
]


def diamond_shop_rows():
    return [{"id": item, "effect": effect, "amount": amount, "price": price, "cap": cap}
            for item, effect, amount, price, cap in DIAMOND_SHOP]


def global_rows():
    return [{"Config": value, "GlobalParamName": name, "NameCN": cn} for name, value, cn in GLOBALS]


def unit_rows():
    units = ["K", "M", "B", "T"]
    for g in range(4, 680):
        pair = g - 4
        units.append(chr(ord("A") + pair // 26) + chr(ord("A") + pair % 26))
    return {"NUM": [{"Unit": u} for u in units]}


def dump_array(rows):
    """One row per line: diffs of a balance change stay readable."""
    lines = [json.dumps(row, ensure_ascii=False, separators=(", ", ": ")) for row in rows]
    return "[\n" + ",\n".join(lines) + "\n]\n"


def all_files():
    files = {}
    for index, sheet in enumerate(SHEETS):
        files[sheet.name + ".json"] = dump_array(sheet_rows(sheet, index))
    files["AreaMap.json"] = dump_array(area_rows())
    files["Global.json"] = dump_array(global_rows())
    files["Achievement.json"] = dump_array(achievement_rows())
    files["DiamondShop.json"] = dump_array(diamond_shop_rows())
    units = unit_rows()
    files["NUM.json"] = '{"NUM": [\n' + ",\n".join(
        json.dumps(u, separators=(", ", ": ")) for u in units["NUM"]) + "\n]}\n"
    return files


# ---------------------------------------------------------------------------------------------
# Chain model: the game's own (the upgrade rows' payback, the simulator's slowest link and the
# offline page read it): goods per second of each link, the slowest link sets the rate. Played,
# the links keep the offline formula's pace without its corrections, with the speed bonuses as
# multipliers of the base speeds, and the factory line keeps its fixed pace.

def steps_to_pass(interval, step=0.02):
    return math.floor(interval / step + 1e-6) + 1


# What the game measures on its scene at start, kept in one file that the game's test checks
# against the measurement (tests/game/chain/GeneratorModelTest.cpp) so the model below paces
# the chain on the paths the game really has:
#   firstUnitSeconds  seconds from an unloading's start to its first chocolate unit along the
#                     factory's paths (FactoryScript::FirstUnitSeconds); the dock lets the next
#                     unloading in once the last one's first chocolates have gone, so this plus
#                     a carrier's wait is the line's period whenever the packing is quicker;
#   wayIntoBay        units a truck drives from the head of the yard's queue into bay 1, 2 or 3
#                     (TruckWaitScript::MeasureBays); a bay serves one truck at a time, for that
#                     drive, 2 s of doors and 2 s of loading.
TIMINGS_FILE = os.path.join(ROOT, "assets", "World", "ChainTimings.json")


def read_timings(path=TIMINGS_FILE):
    """The first unit's seconds and the three bays' ways; a missing or non-positive figure stops
    the generator with the file's name."""
    def positive(x):
        return isinstance(x, (int, float)) and not isinstance(x, bool) and x > 0
    with open(path, encoding="utf-8") as f:
        timings = json.load(f)
    first, ways = timings.get("firstUnitSeconds"), timings.get("wayIntoBay")
    if not positive(first) or not (isinstance(ways, list) and len(ways) == 3 and all(map(positive, ways))):
        raise SystemExit(f"{os.path.relpath(path, ROOT)}: needs a positive \"firstUnitSeconds\" and three"
                         " positive \"wayIntoBay\" figures")
    return float(first), [float(x) for x in ways]


FIRST_UNIT_SECONDS, BAY_WAYS = read_timings()
# A bay's doors and loading (TruckBayPace); the game's test holds this model to ChainModel.
BAY_STOPS = 4.0


def truck_loads(v, lines):
    """What a truck carries out of each built line's bay: its capacity, or the whole heap when the
    heap holds less (a truck takes what the heap holds and leaves)."""
    heaps = [v("GoodsCapacity1"), v("GoodsCapacity2"), v("GoodsCapacity3")]
    return [min(v("CapacityOfTrucks"), heap) for heap in heaps[:lines]]


def bays_rate(v, lines):
    speed = G["BasicMoveSpeed__Truck"] * (v("TruckSpeed") + 1)
    return sum(load / (way / speed + BAY_STOPS) for load, way in zip(truck_loads(v, lines), BAY_WAYS))


def factory_line_rate(cap, lines):
    carrier = steps_to_pass(0.6) * 0.02
    chocolates = 2 / carrier
    packs = 1 / (steps_to_pass(0.6 / lines) * 0.02)
    return min(min(chocolates, packs) * cap / 24, cap / (FIRST_UNIT_SECONDS + carrier))


class Progress:
    def __init__(self):
        self.levels = {s.name: (0 if s.level_zero else 1) for s in SHEETS}
        self.stages = {a: 1 for a in AREAS}
        self.rows = {s.name: {r["Level"]: r for r in sheet_rows(s, i)} for i, s in enumerate(SHEETS)}

    def value(self, name):
        return self.rows[name][self.levels[name]]["Value"]


def link_rates(v, corrections=(1, 1, 1), speed_divisor=1):
    cap = v("CapacityOfForklift")
    pick = max(cap / v("EfficiencyOfWorkers"), v("TreeRecovery"))
    farmers = cap * int(v("NumberOfWorkers")) * corrections[0] / (pick + G["WorkerLoopTime"] / (v("WorkerSpeed") / speed_divisor + 1))
    forklifts = cap * int(v("NumberOfFroklifts")) * corrections[1] / (G["FrokliftLoopTime"] / (v("ForkliftSpeed") / speed_divisor + 1))
    trucks = v("CapacityOfTrucks") * int(v("NumberOfTrucks")) * corrections[2] / (G["TruckLoopTime"] / (v("TruckSpeed") / speed_divisor + 1))
    return farmers, forklifts, trucks


def line_count(v):
    return 1 + (v("GoodsCapacity2") > 0) + (v("GoodsCapacity3") > 0)


def chain_rates(p):
    v = p.value
    lines = line_count(v)
    farmers, forklifts, trucks = link_rates(v)
    loads = truck_loads(v, lines)
    trucks *= sum(loads) / len(loads) / v("CapacityOfTrucks")
    return {"farmers": farmers, "forklifts": forklifts,
            "factory_line": factory_line_rate(v("CapacityOfForklift"), lines), "trucks": min(trucks, bays_rate(v, lines))}


def coins_per_second(p):
    rates = chain_rates(p)
    link = min(rates, key=rates.get)
    return rates[link] * p.value("ChocolateUnitPrice"), link


def offline_per_second(p):
    """The offline page's own formula (speed bonuses read as percent there)."""
    corrections = (G["EfficiencyCorrection1"], G["EfficiencyCorrection2"], G["EfficiencyCorrection3"])
    return min(link_rates(p.value, corrections, 100)) * p.value("ChocolateUnitPrice")


def open_cost(p, sheet):
    """The cost of the sheet's next level if the page lets the player buy it, else None."""
    area_stage = p.stages[sheet.area]
    row = p.rows[sheet.name][p.levels[sheet.name]]
    if area_stage < row["Stage"]:
        return None  # locked
    if p.levels[sheet.name] < row["StageMaxLevel"] or row["Stage"] != area_stage:
        if p.levels[sheet.name] + 1 in p.rows[sheet.name]:
            return row["Cost"]
    return None


def can_advance(p, area):
    """The page shows its advance button when the rows' levels add up to their stage maxima."""
    if p.stages[area] >= STAGES:
        return False
    total_level, total_max = 0, 0
    for sheet in SHEETS:
        if sheet.area != area:
            continue
        level = p.levels[sheet.name]
        row = p.rows[sheet.name][level]
        total_level += level
        if p.stages[area] < row["Stage"]:
            continue  # locked rows add their level and no maximum
        shown = row if row["Stage"] == p.stages[area] else p.rows[sheet.name][level + 1]
        total_max += shown["StageMaxLevel"]
    return total_level == total_max


def income_gain(p, sheet):
    before, _ = coins_per_second(p)
    p.levels[sheet.name] += 1
    after, _ = coins_per_second(p)
    p.levels[sheet.name] -= 1
    return after - before


def next_buy(p):
    """The simulated greedy player's choice: the soonest payback among the rows that raise the
    income; but a row that raises nothing and costs less than FILLER_SHARE of that choice first
    (the stage's advance needs every row, and a player tidies the cheap ones up as it goes);
    with no row raising the income, the cheapest open row."""
    choices = [(open_cost(p, s), s) for s in SHEETS]
    choices = [(c, s) for c, s in choices if c is not None]
    if not choices:
        return None
    gains = {s.name: income_gain(p, s) for c, s in choices}
    paying = [(c / gains[s.name], c, s) for c, s in choices if gains[s.name] > 0]
    idle = [(c, s) for c, s in choices if gains[s.name] <= 0]
    if paying:
        _, cost, sheet = min(paying, key=lambda x: x[0])
        filler = [(c, s) for c, s in idle if c < FILLER_SHARE * cost]
        if filler:
            return min(filler, key=lambda cs: cs[0])
        return cost, sheet
    return min(choices, key=lambda cs: cs[0])


# A row that raises nothing is bought ahead of the best-paying one when it costs less than this
# share of it (the simulator's greedy player does the same).
FILLER_SHARE = 0.25


def simulate(takes_ads=False):
    """The greedy player on the model: advances an area at once, else buys (see next_buy)."""
    p = Progress()
    coins, t = START_COINS, 0.0
    events, purchases, slowest = [], [], {}
    longest_wait = [(0.0, 0.0), (0.0, 0.0)]  # before every area reached stage 5, and after
    incomes = []
    while True:
        for area in AREAS:
            while can_advance(p, area):
                p.stages[area] += 1
                rate, link = coins_per_second(p)
                events.append((t, area, p.stages[area], rate, link))
        choice = next_buy(p)
        if choice is None:
            break
        cost, sheet = choice
        rate, link = coins_per_second(p)
        lowest = min(p.stages.values())
        if coins <= cost:
            wait = (cost - coins) / rate + 0.5
            slowest.setdefault(lowest, {}).setdefault(link, 0.0)
            slowest[lowest][link] += wait
            t += wait
            coins = cost + 0.5 * rate
        coins -= cost
        p.levels[sheet.name] += 1
        if purchases:
            late = lowest >= STAGES
            if t - purchases[-1] > longest_wait[late][0]:
                longest_wait[late] = (t - purchases[-1], purchases[-1])
        purchases.append(t)
        incomes.append((t, coins_per_second(p)[0]))
    return events, t, purchases, p, longest_wait, slowest, incomes


def greedy_progress():
    """The greedy player's way through the game, whatever its coins (it buys in this order however
    long it waits): the progress before each purchase, every area advanced as far as it can go,
    and once more when everything is bought. The same object, changed in place."""
    p = Progress()
    while True:
        for area in AREAS:
            while can_advance(p, area):
                p.stages[area] += 1
        yield p
        choice = next_buy(p)
        if choice is None:
            return
        p.levels[choice[1].name] += 1


def offline_ratios():
    """Offline formula / played model at the moment the lowest stage reaches each stage."""
    ratios, seen = [], 0
    for p in greedy_progress():
        lowest = min(p.stages.values())
        if lowest > seen:
            seen = lowest
            ratios.append((lowest, offline_per_second(p) / coins_per_second(p)[0]))
    return ratios


def prediction(p, purchases):
    """What the model says of one state: each link's goods per second in play (the trucks capped by
    the bays, which are given too), the rate and its slowest link, the income, and the offline
    formula's three links and income."""
    v = p.value
    rates = chain_rates(p)
    link = min(rates, key=rates.get)
    corrections = (G["EfficiencyCorrection1"], G["EfficiencyCorrection2"], G["EfficiencyCorrection3"])
    offline = dict(zip(("farmers", "forklifts", "trucks"), link_rates(v, corrections, 100)))
    return {"purchases": purchases, "stages": dict(p.stages), "levels": dict(p.levels), "lines": line_count(v),
            "links": rates, "bays": bays_rate(v, line_count(v)), "rate": rates[link], "slowest": link,
            "income": rates[link] * v("ChocolateUnitPrice"), "offline": offline,
            "offline_income": offline_per_second(p)}


def representative_states(every=20):
    """The greedy player's states the tables are tuned on: a fresh game, every stage an area
    reaches, every `every`-th purchase and the end, so every stage and lines 1 to 3 appear."""
    states, stages, last = [], None, None
    for purchases, p in enumerate(greedy_progress()):
        last = prediction(p, purchases)
        if p.stages != stages or purchases % every == 0:
            states.append(last)
            stages = dict(p.stages)
    if states[-1] is not last:
        states.append(last)
    return states


def print_predictions():
    """The model's view of the representative states as JSON, for the game's test to hold
    ChainModel to it (one state a line)."""
    timings = {"firstUnitSeconds": FIRST_UNIT_SECONDS, "wayIntoBay": BAY_WAYS}
    states = ",\n".join(json.dumps(state, separators=(",", ":")) for state in representative_states())
    print(f'{{"timings": {json.dumps(timings)},\n"states": [\n{states}\n]}}')


def income_minutes(incomes, total):
    """The modelled income in force at the end of each game minute until everything is bought."""
    series, i, rate = [], 0, 0.0
    for minute in range(1, int(total // 60) + 1):
        while i < len(incomes) and incomes[i][0] <= minute * 60:
            rate = incomes[i][1]
            i += 1
        series.append(rate)
    return series


def smoothed(series, width=5):
    return [sum(series[max(0, m - width + 1):m + 1]) / (m + 1 - max(0, m - width + 1)) for m in range(len(series))]


def growth_figures(events, total, incomes):
    """The within-stage growth: each stretch of 30 minutes or more between two stage changes with
    its end income over its start income, and the flattest 20 minutes (income smoothed over 5)."""
    income = smoothed(income_minutes(incomes, total))
    marks = sorted({0} | {int(t // 60) for t, *_ in events} | {len(income) - 1})
    stretches = [(a, b, income[b] / max(income[a], 1e-9)) for a, b in zip(marks, marks[1:]) if b - a >= 30]
    windows = [(income[m + 20] / max(income[m], 1e-9), m) for m in range(5, len(income) - 20)]
    return stretches, min(windows) if windows else (float("inf"), 0)


def clock(seconds):
    seconds = int(round(seconds))
    return f"{seconds // 3600}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"


def print_summary():
    print("Balance summary (the greedy player on the chain model, active play)")
    print()
    print(f"{'sheet':22} {'area':11} {'levels':>6} {'first cost':>11} {'growth':>7} {'top cost':>10} {'values':>22}")
    for index, sheet in enumerate(SHEETS):
        rows = sheet_rows(sheet, index)
        paid = rows[:-1] if len(rows) > 1 else rows  # the last level is never paid
        growth = (paid[-1]["Cost"] / paid[0]["Cost"]) ** (1 / max(1, len(paid) - 1))
        values = f"{rows[0]['Value']:g} .. {rows[-1]['Value']:g}"
        print(f"{sheet.name:22} {sheet.area:11} {len(rows):6d} {paid[0]['Cost']:11.4g} {growth:7.3f}"
              f" {paid[-1]['Cost']:10.3g} {values:>22}")
    tutorial = sum(sheet_rows(SHEET_BY_NAME[n], SHEETS.index(SHEET_BY_NAME[n]))[0]["Cost"] for n in TUTORIAL_SHEETS)
    print()
    print(f"tutorial purchases: {tutorial:g} of {START_COINS:g} starting coins")
    events, total, purchases, final, longest_wait, slowest, incomes = simulate()
    print(f"purchases 1 and 2 after {purchases[0]:.0f} s and {purchases[1]:.0f} s; {len(purchases)} in all")
    for t, area, stage, rate, link in events:
        print(f"  {clock(t):>8}  {area:11} reaches stage {stage}   income {rate:9.3g} coins/s, slowest {link}")
    print(f"everything bought after {clock(total)}; longest wait before stage 5 {clock(longest_wait[0][0])}"
          f" (from {clock(longest_wait[0][1])}), after it {clock(longest_wait[1][0])} (from {clock(longest_wait[1][1])})")
    marks = [h * 3600 for h in (1, 2, 3, 4, 6, 8, 12, 16, 20, 24, 30)]
    print("income at " + ", ".join(f"{m // 3600} h {rate:.3g}" for m in marks
                                    for rate in [next((r for t, r in reversed(incomes) if t <= m), 0.0)] if m <= total))
    stretches, flattest = growth_figures(events, total, incomes)
    for a, b, ratio in stretches:
        print(f"  stretch without a stage change {clock(a * 60)}-{clock(b * 60)}: income x{ratio:.2f}")
    print(f"flattest 20 minutes from {clock(flattest[1] * 60)}: x{flattest[0]:.2f}")
    p = Progress()
    for name in TUTORIAL_SHEETS:
        gain = income_gain(p, SHEET_BY_NAME[name])
        print(f"  tutorial buy {name}: income {coins_per_second(p)[0]:.3g} -> {coins_per_second(p)[0] + gain:.3g}")
        p.levels[name] += 1
    for stage in sorted(slowest):
        waits = slowest[stage]
        whole = sum(waits.values())
        print(f"  slowest link while the lowest stage was {stage}: " +
              ", ".join(f"{k} {100 * v / whole:.0f}%" for k, v in sorted(waits.items(), key=lambda kv: -kv[1])))
    print("offline formula / played model at each stage: " +
          ", ".join(f"{stage}: {ratio:.2f}" for stage, ratio in offline_ratios()))
    rates = chain_rates(final)
    print("final links (goods/s): " + ", ".join(f"{k} {v:.1f}" for k, v in rates.items()))


def check_limits():
    """The counts never exceed what the scene holds; costs stay far below the float limit."""
    limits = {"NumberOfWorkers": 12, "NumberOfFroklifts": 6, "NumberOfTrucks": 8}
    for name, limit in limits.items():
        assert max(SHEET_BY_NAME[name].values) <= limit, name
    for index, sheet in enumerate(SHEETS):
        for row in sheet_rows(sheet, index):
            assert row["Cost"] < 1e30, (sheet.name, row["Level"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="exit 1 when the committed tables differ")
    parser.add_argument("--summary", action="store_true", help="print the balance summary")
    parser.add_argument("--predict", action="store_true",
                        help="print the chain model's view of the greedy player's states as JSON")
    args = parser.parse_args()
    check_limits()
    if args.summary:
        print_summary()
        return 0
    if args.predict:
        print_predictions()
        return 0
    files = all_files()
    if args.check:
        stale = []
        for name, text in files.items():
            path = os.path.join(DOC_DIR, name)
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        if stale:
            print("tables differ from tools/gen_tables.py: " + ", ".join(stale), file=sys.stderr)
            print("run: python3 tools/gen_tables.py", file=sys.stderr)
            return 1
        return 0
    os.makedirs(DOC_DIR, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(DOC_DIR, name), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"wrote {len(files)} tables to {os.path.relpath(DOC_DIR, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
