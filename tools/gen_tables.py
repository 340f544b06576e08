#!/usr/bin/env python3
"""Writes the game's balance tables, assets/Doc/*.json, from the formulas below.

    python3 tools/gen_tables.py            write the tables
    python3 tools/gen_tables.py --check    exit 1 when the committed tables differ
    python3 tools/gen_tables.py --summary  print the balance summary (no files written)

Limits the scene must hold (the tables never ask for more):
    farmers   <= 12  (field 1: farmers 0-7 at submit points 0-3, two per point;
                      field 2: farmers 8-11 at submit points 4-5)
    forklifts <= 6   (lane 1: forklifts 0-3 at the dock's first queue and submit points 0-3;
                      lane 2: forklifts 4-5, the dock's second queue, submit points 4-5)
    trucks    <= 8   (the yard needs 8 queue slots; three loading bays, one per line)
    submit points: 6, one per possible forklift.
The counts climb together: farmers 9-12 arrive in Plantation stages 4-5 and forklifts 5-6 in
Production stages 4-5, because a lane-2 forklift only serves farmers 9 and up and farmers 9 and
up only find a submit point once there are 5 forklifts.

Rules of the game that the rows follow:
  * one row per reachable level, Level 1 first ("GoodsCapacity2"/"GoodsCapacity3" start with a
    Level 0 row of Value 0: that line is not built yet);
  * every sheet has at least one level in every stage from its first stage to stage 5 and its
    last level lies in stage 5: a row whose stage the area has left opens into the next level,
    so a stage without levels would let the player buy into a later stage early;
  * Cost is the price of going from this level to the next, so the last row of a stage is paid
    for in the next stage, and the very last row is never paid (its ADCoinEnable is 0 so that
    it never inflates the free-coin offer);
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
# Global constants. Loop times are the nominal seconds of one round trip at speed bonus 0 in
# the authored scene; the offline formula and the chain model below both read them.
GLOBALS = [
    ("GoodsCapacity2Unlock", 2, "二号生产线解锁阶段"),
    ("GoodsCapacity3Unlock", 3, "三号生产线解锁阶段"),
    ("OfflineReward_MultipleOfTotalOutput", 1, "离线收益倍数"),
    ("OfflineReward_MinTime", 180, "离线收益最短时间"),
    # Two hours: coming back after a night pays well but less than playing.
    ("OfflineReward_MaxTime", 7200, "离线收益最长时间"),
    ("ADCoins_MultipleOfAmount", 1.5, "免费金币倍数"),
    ("ADCoins_CDTime", 120, "免费金币间隔"),
    # The offline formula knows farmers, forklifts and trucks but not the factory line, which
    # caps active play at one unloading per 7.4 s from stage 2 on; at 0.44 offline pays about
    # half the active income early and about the same late, never more (see --summary).
    ("EfficiencyCorrection1", 0.44, "工人效率修正"),
    ("EfficiencyCorrection2", 0.44, "叉车效率修正"),
    ("EfficiencyCorrection3", 0.44, "货车效率修正"),
    ("WorkerLoopTime", 12, "工人循环时间"),
    ("FrokliftLoopTime", 20, "叉车循环时间"),
    ("TruckLoopTime", 30, "货车循环时间"),
    ("BasicMoveSpeed_Worker", 4, "工人基础速度"),
    ("BasicMoveSpeed__Froklift", 6, "叉车基础速度"),
    ("BasicMoveSpeed__Truck", 8, "货车基础速度"),
    ("DoubleOutputTime", 1800, "双倍收益时长"),
    ("DoubleOutputMaxTime", 7200, "双倍收益最长时间"),
    ("ClickSpeedUpValue", 0.5, "点击加速值"),
    ("ClickSpeedUpTime", 5, "点击加速时长"),
]
G = {name: value for name, value, _ in GLOBALS}

# Fixed timings of the scene that the chain model needs (seconds).
HANDOVER = 1.0          # a farmer hands a load over and turns round
UNLOAD = 2.0            # the dock's unloading animation
DOCK_TURN = 4.0         # unloading plus the next forklift driving onto the spot
PACK_STEP = 0.62        # 0.6 s, counted in 0.02 s fixed steps until it is exceeded
CHOCOLATES_PER_UNLOADING = 24
BAY_STAY = 7.0          # backing in, doors, 2 s loading
TRUCK_STOP = 4.0        # doors open 2 s, loading 2 s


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
# the level's place in the game. The curve climbs by STAGE_SPAN[s] over stage s, so the steps
# inside a stage are gentle and each stage is worth about a thousand times the one before.
# Stage 1 climbs slowly (the player learns the pages in about ten minutes); the later stages
# follow the unit price, which is what multiplies the income.
STAGE_SPAN = [12.0, 250.0, 2000.0, 10000.0, 60000.0]


def stage_start_factor(stage):
    factor = 1.0
    for s in range(1, stage):
        factor *= STAGE_SPAN[s - 1]
    return factor


def cost_curve(stage, position):
    """position in [0, 1): how far into its stage the level lies."""
    return stage_start_factor(stage) * STAGE_SPAN[stage - 1] ** position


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
SPEED = [2, 9, 10, 10, 10]      # the three speed bonuses, 0 % to 100 % in steps of 2.5 %
HEAP = [3, 9, 10, 11, 12]       # heap 1


def geo(first, last):
    return lambda n: [nice(v) for v in geometric(first, last, n)]


def lin(first, last):
    return lambda n: [round(v, 3) for v in linear(first, last, n)]


def fixed(values):
    return lambda n: values


def make_sheet(name, area, name_cn, per_stage, value_maker, cost_base, **kw):
    return Sheet(name, area, name_cn, per_stage, value_maker(sum(per_stage)), cost_base, **kw)


SHEETS = [
    # --- Plantation -----------------------------------------------------------------------
    # Ripening matters for the offline formula (the pick time is at least TreeRecovery); in
    # play 60 trees keep twelve farmers busy anyway, so it stays one of the cheap rows.
    make_sheet("TreeRecovery", "Plantation", "果树恢复时间", [2, 5, 5, 5, 5],
               lambda n: [round(v, 2) for v in geometric(30.0, 4.0, n)], 30),
    make_sheet("NumberOfWorkers", "Plantation", "工人数量", [2, 3, 2, 2, 2],
               fixed(counts([2, 3], [4, 5, 6], [7, 8], [9, 10], [11, 12])), 60),
    # Picking rate in goods per second: a farmer picks CapacityOfForklift / (2 x rate)
    # seconds, so the rate grows a little faster than the forklift capacity and picking
    # shortens from 5 s towards 3 s.
    make_sheet("EfficiencyOfWorkers", "Plantation", "工人效率", BIG, geo(1.0, 170.0), 20),
    make_sheet("WorkerSpeed", "Plantation", "工人速度", SPEED, lin(0.0, 1.0), 35, percentage=1),
    # --- Production -----------------------------------------------------------------------
    # Heaps hold several truck loads, so trucks that come late do not make boxes go to waste.
    make_sheet("GoodsCapacity1", "Production", "一号仓库容量", HEAP, geo(60.0, 12000.0), 25),
    make_sheet("GoodsCapacity2", "Production", "二号仓库容量", [0, 9, 10, 11, 12], geo(150.0, 12000.0), 25,
               first_stage=2, level_zero=True),
    make_sheet("GoodsCapacity3", "Production", "三号仓库容量", [0, 0, 10, 11, 12], geo(600.0, 12000.0), 25,
               first_stage=3, level_zero=True),
    make_sheet("NumberOfFroklifts", "Production", "叉车数量", [2, 1, 1, 1, 1],
               fixed(counts([1, 2], [3], [4], [5], [6])), 90),
    # Goods per forklift load (two farmer loads); one unloading puts this much on the heaps.
    make_sheet("CapacityOfForklift", "Production", "叉车容量", BIG, geo(10.0, 1000.0), 45),
    make_sheet("ForkliftSpeed", "Production", "叉车速度", SPEED, lin(0.0, 1.0), 35, percentage=1),
    # --- Office ---------------------------------------------------------------------------
    # The unit price multiplies the income: about x1.25 a level, x5e9 over the game.
    make_sheet("ChocolateUnitPrice", "Office", "巧克力单价", BIG, geo(5.0, 1e12), 30),
    make_sheet("NumberOfTrucks", "Office", "货车数量", [2, 2, 2, 1, 1],
               fixed(counts([1, 2], [3, 4], [5, 6], [7], [8])), 80),
    # A truck carries more than one unloading, so the heaps do not fill and waste boxes.
    make_sheet("CapacityOfTrucks", "Office", "货车容量", BIG, geo(20.0, 2000.0), 45),
    make_sheet("TruckSpeed", "Office", "货车速度", SPEED, lin(0.0, 1.0), 35, percentage=1),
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
            cost = sheet.cost_base * cost_curve(stage, min(position, 0.999999))
            rows.append(make_row(sheet, sheet_index, area_number, level, stage, stage_max,
                                 sheet.values[level - 1], cost, level != last_level))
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
    units = unit_rows()
    files["NUM.json"] = '{"NUM": [\n' + ",\n".join(
        json.dumps(u, separators=(", ", ": ")) for u in units["NUM"]) + "\n]}\n"
    return files


# ---------------------------------------------------------------------------------------------
# Chain model: goods per second of each link at given levels, the slowest link sets the rate.

class Progress:
    def __init__(self):
        self.levels = {s.name: (0 if s.level_zero else 1) for s in SHEETS}
        self.stages = {a: 1 for a in AREAS}
        self.rows = {s.name: {r["Level"]: r for r in sheet_rows(s, i)} for i, s in enumerate(SHEETS)}

    def value(self, name):
        return self.rows[name][self.levels[name]]["Value"]


def chain_rates(p):
    v = p.value
    lines = 1 + (v("GoodsCapacity2") > 0) + (v("GoodsCapacity3") > 0)
    cap = v("CapacityOfForklift")
    workers, forklifts, trucks = int(v("NumberOfWorkers")), int(v("NumberOfFroklifts")), int(v("NumberOfTrucks"))
    # Two farmers per submit point, one point per forklift; field 2 needs lane-2 forklifts.
    field1 = min(workers, 8, 2 * min(forklifts, 4))
    field2 = min(max(workers - 8, 0), 2 * max(forklifts - 4, 0))
    farmer_cycle = cap / (2 * v("EfficiencyOfWorkers")) + G["WorkerLoopTime"] / (1 + v("WorkerSpeed")) + HANDOVER
    farmers = (field1 + field2) * (cap / 2) / farmer_cycle
    busy_forklifts = min(forklifts, 4) + min(max(forklifts - 4, 0), math.ceil(max(workers - 8, 0) / 2))
    forklift_rate = busy_forklifts * cap / (G["FrokliftLoopTime"] / (1 + v("ForkliftSpeed")) + UNLOAD)
    dock = cap / DOCK_TURN
    # The line packs one chocolate every 0.6 s per line, and the carrier brings two per 0.6 s.
    factory = cap / max(CHOCOLATES_PER_UNLOADING * PACK_STEP / lines,
                        CHOCOLATES_PER_UNLOADING / 2 * PACK_STEP)
    heap = (v("GoodsCapacity1") + v("GoodsCapacity2") + v("GoodsCapacity3")) / lines
    load = min(v("CapacityOfTrucks"), heap)
    truck_rate = trucks * load / (G["TruckLoopTime"] / (1 + v("TruckSpeed")) + TRUCK_STOP)
    bays = lines * load / BAY_STAY
    return {"farmers": farmers, "forklifts": forklift_rate, "dock": dock, "factory": factory,
            "trucks": truck_rate, "bays": bays}


def coins_per_second(p):
    rates = chain_rates(p)
    link = min(rates, key=rates.get)
    return rates[link] * p.value("ChocolateUnitPrice"), link


def offline_per_second(p):
    """The offline page's own formula (speed bonuses read as percent there)."""
    v = p.value
    cap = v("CapacityOfForklift")
    pick = max(cap / v("EfficiencyOfWorkers"), v("TreeRecovery"))
    w = cap * v("NumberOfWorkers") * G["EfficiencyCorrection1"] / (pick + G["WorkerLoopTime"] / (v("WorkerSpeed") / 100 + 1))
    f = cap * v("NumberOfFroklifts") * G["EfficiencyCorrection2"] / (G["FrokliftLoopTime"] / (v("ForkliftSpeed") / 100 + 1))
    t = v("CapacityOfTrucks") * v("NumberOfTrucks") * G["EfficiencyCorrection3"] / (G["TruckLoopTime"] / (v("TruckSpeed") / 100 + 1))
    return min(w, f, t) * v("ChocolateUnitPrice")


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


def simulate():
    """A player who always buys the cheapest open level and advances an area at once."""
    p = Progress()
    coins, t = START_COINS, 0.0
    events = []
    first_buy = None
    worst_offline = 0.0  # the highest offline / active ratio met on the way
    while True:
        for area in AREAS:
            while can_advance(p, area):
                p.stages[area] += 1
                rate, link = coins_per_second(p)
                events.append((t, area, p.stages[area], rate, link))
        choices = [(open_cost(p, s), s) for s in SHEETS]
        choices = [(c, s) for c, s in choices if c is not None]
        if not choices:
            break
        cost, sheet = min(choices, key=lambda cs: cs[0])
        rate, _ = coins_per_second(p)
        worst_offline = max(worst_offline, offline_per_second(p) / rate)
        if coins <= cost:
            t += (cost - coins) / rate + 0.5
            coins = cost + 0.5 * rate
        coins -= cost
        p.levels[sheet.name] += 1
        if first_buy is None:
            first_buy = t
    return events, t, first_buy, p, worst_offline


def print_summary():
    print("Balance summary (a player who buys the cheapest open level, active play)")
    print()
    print(f"{'sheet':22} {'area':11} {'levels':>6} {'first cost':>11} {'growth':>7} {'top cost':>10} {'values':>22}")
    for index, sheet in enumerate(SHEETS):
        rows = sheet_rows(sheet, index)
        paid = [r for r in rows if r["ADCoinEnable"] == 1]
        growth = (paid[-1]["Cost"] / paid[0]["Cost"]) ** (1 / max(1, len(paid) - 1))
        values = f"{rows[0]['Value']:g} .. {rows[-1]['Value']:g}"
        print(f"{sheet.name:22} {sheet.area:11} {len(rows):6d} {paid[0]['Cost']:11.4g} {growth:7.3f}"
              f" {paid[-1]['Cost']:10.3g} {values:>22}")
    tutorial = sum(sheet_rows(SHEET_BY_NAME[n], SHEETS.index(SHEET_BY_NAME[n]))[0]["Cost"] for n in TUTORIAL_SHEETS)
    print()
    print(f"tutorial purchases: {tutorial:g} of {START_COINS:g} starting coins")
    p0 = Progress()
    rate0, link0 = coins_per_second(p0)
    print(f"fresh game: {rate0:.2f} coins/s, slowest link {link0}; offline formula {offline_per_second(p0):.2f} coins/s")
    events, total, first_buy, final, worst_offline = simulate()
    print(f"first purchase after {first_buy:.0f} s")
    for t, area, stage, rate, link in events:
        print(f"  {t / 60:8.1f} min  {area:11} reaches stage {stage}   income {rate:9.3g} coins/s, slowest {link}")
    rate, link = coins_per_second(final)
    print(f"everything bought after {total / 3600:.1f} h; final income {rate:.3g} coins/s"
          f" (slowest link {link}), offline formula {offline_per_second(final):.3g} coins/s")
    print(f"offline pays at most {worst_offline:.2f} x the active income along the way")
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
    args = parser.parse_args()
    check_limits()
    if args.summary:
        print_summary()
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
