#!/usr/bin/env python3
"""Writes the interface's object templates and the panel table:
assets/Doc/UITypeJson.json, assets/UI/<Panel>.json for every panel type, the upgrade row assets/UI/Item.json, the tip
assets/Global/GlobalGameTip.json, the achievement banner assets/Global/AchievementBanner.json, the sponsored-break card assets/UI/AdCard.json, the tutorial's layer assets/UI/GuideLayer.json, and
the launch scene assets/Scenes/Launch.json with its screen assets/UI/LaunchScreen.json. Layouts are for the 1080 x 1920 reference screen.
Run: python3 tools/make_ui_templates.py
    python3 tools/make_ui_templates.py --check   # exit 1 when a committed file differs
"""
import argparse
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

WHITE = [1, 1, 1, 1]
CREAM = [1.0, 0.97, 0.9, 1]
COCOA = [0.36, 0.22, 0.13, 1]
SHADE = [0.16, 0.09, 0.05, 0.78]
CHOCOLATE = [0.30, 0.17, 0.09, 1]
DARK_CHOCOLATE = [0.16, 0.09, 0.05, 0.94]
GOLD = [0.98, 0.78, 0.3, 1]
CLICK = "Audio/ui_click"


def rect(anchor_min, anchor_max, pivot, pos, size):
    return {"anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def stretch(left=0, bottom=0, right=0, top=0):
    # Offsets from the parent's edges, inwards positive.
    return rect([0, 0], [1, 1], [0.5, 0.5], [(left - right) / 2, (bottom - top) / 2], [-(left + right), -(bottom + top)])


def node(name, r, components=(), children=(), active=True):
    n = {"name": name, "rect": r, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def image(sprite="", color=WHITE, raycast=True, image_type="Simple"):
    c = {"type": "UIImage", "color": color, "raycastTarget": raycast, "imageType": image_type}
    if sprite:
        c["sprite"] = sprite
    return c


def text(value, size, color=WHITE, alignment="MiddleCenter", wrap="Wrap", min_size=0):
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
         "horizontalOverflow": wrap, "raycastTarget": False}
    if min_size:
        # Longer translations (German, French, Russian) shrink to fit rather than run over.
        t["resizeTextForBestFit"] = True
        t["resizeTextMinSize"] = min_size
    return t


# The fonts that draw each language's characters: DejaVu Sans (the texts' own font) draws
# Latin and Cyrillic; Chinese and Japanese take Droid Sans Fallback, Korean Nanum Gothic, so
# their punctuation and spacing come from the same font as their characters.
LANGUAGE_FONTS = {
    "chineseSimplified": {"font": "DroidSansFallback"},
    "chineseTraditional": {"font": "DroidSansFallback"},
    "japanese": {"font": "DroidSansFallback"},
    "korean": {"font": "NanumGothic"},
}


def localized(text_id=""):
    # The text's localization: its id in Doc/Localization (empty: code fills the text and only
    # the language's font is applied).
    c = {"type": "LocalizationText", "id": text_id}
    c.update(LANGUAGE_FONTS)
    return c


def button():
    return {"type": "Button"}


def effect():
    return {"type": "ButtonEffect", "soundClip": CLICK}


def balance(name, x, width, icon, text_name, icon_name=None):
    # The counter takes taps, so a tap on it never reaches the world behind it.
    return node(name, rect([0, 1], [0, 1], [0, 1], [x, -30], [width, 90]),
                [image("Main/bar", SHADE, True, "Sliced")],
                [node(icon_name or name + "Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [40, 0], [96, 96]), [image(icon, raycast=False)]),
                 node(text_name, stretch(left=100, right=20), [text("0", 44, alignment="MiddleLeft", wrap="Overflow")])])


def boost(name, y, icon, label_id, active):
    # The time left stands beside the button, clear of its icon and its "x2" label.
    badge = node(name + "Box", rect([0, 0.5], [0, 0.5], [1, 0.5], [-12, 0], [150, 44]),
                 [image("Main/bar", SHADE, False, "Sliced")],
                 [node(name + "Text", stretch(), [text("00 : 00", 28, wrap="Overflow")])], active=False)
    return node(name + "Btn", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, y], [150, 150]),
                [image("Main/button", [0.98, 0.78, 0.3, 1], True, "Sliced"), button(), effect()],
                [node(name + "Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 12], [80, 80]), [image(icon, raycast=False)]),
                 node(name + "Label", rect([0, 0], [1, 0], [0.5, 0], [0, 12], [0, 40]),
                      [text("", 30, COCOA, min_size=18), localized(label_id)]),
                 badge], active=active)


def shortcut(name, x, icon, label_id):
    # An area's shortcut: the camera flies to its building, as the tutorial's flights do.
    return node(name + "Btn", rect([0, 0], [0, 0], [0, 0], [x, 0], [SHORTCUT_SIZE, SHORTCUT_SIZE]),
                [image("Main/button", SHORTCUT_CREAM, True, "Sliced"), button(), effect()],
                # The icon stands above the label's whole box, so a label grown to 150 % stays clear of it.
                [node(name + "Icon", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 24], [72, 72]), [image(icon, raycast=False)]),
                 node(name + "Label", rect([0, 0], [1, 0], [0.5, 0], [0, 8], [-16, 40]),
                      [text("", 28, COCOA, min_size=16), localized(label_id)])])


def income_line():
    # Under the coin counter's figure: what sales earn a second. The line takes taps like the
    # counter does; its bar is shown from the first sale on (the line's component switches it).
    path = "/Top/IncomeLine/IncomeBar"
    bar = node("IncomeBar", stretch(), [image("Main/bar", SHADE, True, "Sliced")],
               [node("IncomeText", stretch(left=18, right=14),
                     [text("", 32, INCOME_GOLD, "MiddleLeft", min_size=18), localized()])], active=False)
    return node("IncomeLine", rect([0, 1], [0, 1], [0, 1], [INCOME_LEFT, -126], [INCOME_WIDTH, 52]),
                [{"type": "IncomeLine", "bar": path, "incomeText": path + "/IncomeText"}], [bar])


INCOME_GOLD = [1.0, 0.86, 0.3, 1]
INCOME_LEFT = 110  # under the coin counter's figure, past its icon
INCOME_WIDTH = 280  # to the counter's right edge
FREE_COIN_TOP = -160
FREE_COIN_SIZE = 110
COLUMN_MARGIN = -50  # the first boost's top under the column's top
SHORTCUT_SIZE = 140
SHORTCUT_GAP = 16
SHORTCUT_CREAM = [0.97, 0.93, 0.84, 1]


def main_page():
    page = {"type": "MainPage", "setBtn": "/Top/SetBtn", "coinText": "/Top/CoinBox/CoinText",
            "diamText": "/Top/DiamBox/DiamText", "coinBox": "/Top/CoinBox", "diamBox": "/Top/DiamBox",
            "freeCoinPop": "/FreeCoinPop", "btnBox": "/BtnBox", "canvasBox": "/", "getCoinText": "/GetCoinText",
            "goalBtn": "/Top/GoalBtn"}
    for key, path in (("worker", "WorkerSpeed"), ("forklift", "ForkliftSpeed"), ("truck", "TruckSpeed"), ("double", "Double")):
        field = key + ("Speed" if key != "double" else "")
        page[field + "Btn"] = "/BtnBox/%sBtn" % path
        page[field + "Box"] = "/BtnBox/%sBtn/%sBox" % (path, path)
        page[field + "Text"] = "/BtnBox/%sBtn/%sBox/%sText" % (path, path, path)
    top = node("Top", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 150]), [], [
        balance("CoinBox", 30, 360, "Main/coin", "CoinText"),
        income_line(),
        # The diamonds of a grant fly to the counter's icon, found by its name.
        balance("DiamBox", 420, 260, "Main/diamond", "DiamText", "diaRect"),
        node("SetBtn", rect([1, 1], [1, 1], [1, 1], [-30, -25], [100, 100]), [image("Main/gear"), button(), effect()]),
        # The achievements, beside the settings.
        node("GoalBtn", rect([1, 1], [1, 1], [1, 1], [-150, -25], [100, 100]), [image("Main/trophy"), button(), effect()]),
    ])
    # The free-coin button heads the boost column while the car waits. The page sets the
    # column's top 80 below the button's top then (the first boost 20 under the button) and
    # 20 above it otherwise (the first boost where the button was).
    free = node("FreeCoinPop", rect([1, 1], [1, 1], [0.5, 1], [-110, FREE_COIN_TOP], [FREE_COIN_SIZE, FREE_COIN_SIZE]),
                [image("Main/circle", [0.98, 0.78, 0.3, 1]), button(), effect(), {"type": "BtnAnim"}],
                [node("FreeCoinIcon", stretch(18, 18, 18, 18), [image("Main/coin", raycast=False)])], active=False)
    column = node("BtnBox", rect([1, 1], [1, 1], [1, 1], [-30, FREE_COIN_TOP + 20], [160, 700 - COLUMN_MARGIN]), [], [
        boost("WorkerSpeed", COLUMN_MARGIN, "Main/WorkerSpeedAdd", "ui_boost_x2", False),
        boost("ForkliftSpeed", COLUMN_MARGIN - 175, "Main/ForkliftSpeedAdd", "ui_boost_x2", False),
        boost("TruckSpeed", COLUMN_MARGIN - 350, "Main/TruckSpeedAdd", "ui_boost_x2", False),
        boost("Double", COLUMN_MARGIN - 525, "Main/coin", "ui_boost_x2", True),
    ])
    # The three areas' shortcuts, in a row at the bottom left, in the order the goods travel.
    areas = [("Plantation", "Main/AreaPlantation", "Plantation"), ("Factory", "Main/AreaFactory", "Production"),
             ("Office", "Main/AreaOffice", "Office")]
    for name, _, _ in areas:
        page[name[0].lower() + name[1:] + "Btn"] = "/AreaBox/%sBtn" % name
    page["areaBox"] = "/AreaBox"
    step = SHORTCUT_SIZE + SHORTCUT_GAP
    shortcuts = node("AreaBox", rect([0, 0], [0, 0], [0, 0], [30, 30], [3 * step - SHORTCUT_GAP, SHORTCUT_SIZE]), [],
                     [shortcut(name, i * step, icon, label_id) for i, (name, icon, label_id) in enumerate(areas)],
                     active=False)  # shown by the page once the tutorial is over
    label = node("GetCoinText", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [320, 70]),
                 [text("+0", 48, [1.0, 0.86, 0.3, 1], wrap="Overflow")], active=False)
    return node("MainPage", stretch(), [{"type": "Canvas"}, page], [top, free, column, shortcuts, label])


def empty_page(panel_type, title_id):
    frame = node("Frame", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [900, 1000]),
                 [image("Main/panel", CREAM, True, "Sliced")],
                 [node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -40], [-160, 90]),
                       [text("", 56, COCOA, min_size=32), localized(title_id)]),
                  node("CloseBtn", rect([1, 1], [1, 1], [0.5, 0.5], [-30, -30], [100, 100]),
                       [image("Main/close"), button(), effect()])])
    backdrop = node("Backdrop", stretch(), [image(color=[0, 0, 0, 0.6])])
    return node(panel_type, stretch(), [{"type": "EmptyPage", "closeBtn": "/Frame/CloseBtn", "frame": "/Frame"}],
                [backdrop, frame])


def pop_up(panel_type, page, frame_size, children):
    # A reward page: a backdrop that takes every tap (the page is modal) and a cream frame
    # that scales in; `page` is the page's component, its paths from the page's root.
    frame = node("Frame", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], frame_size),
                 [image("Main/panel", CREAM, True, "Sliced")], children)
    backdrop = node("Backdrop", stretch(), [image(color=[0, 0, 0, 0.6])])
    return node(panel_type, stretch(), [page], [backdrop, frame])


def title(text_id):
    return node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, TITLE_TOP], [-160, 90]),
                [text("", 56, COCOA, min_size=32), localized(text_id)])


def close_cross():
    return node("CloseBtn", rect([1, 1], [1, 1], [0.5, 0.5], [-30, -30], [100, 100]),
                [image("Main/close"), button(), effect()])


def line(name, y, height, size, color=COCOA, text_id="", min_size=0):
    return node(name, rect([0, 1], [1, 1], [0.5, 1], [0, y], [-100, height]),
                [text("", size, color, min_size=min_size or size // 2), localized(text_id)])


FADED = [0.45, 0.35, 0.28, 1]
GOLD_INK = [0.72, 0.47, 0.05, 1]  # gold that reads on the cream frame


def offline_page():
    page = {"type": "OfflinePage", "closeBtn": "/Frame/CloseBtn", "receBtn": "/Frame/ReceBtn",
            "valueText": "/Frame/Value/ValueText", "plane": "/Frame", "awayText": "/Frame/AwayText",
            "clockText": "/Frame/ClockText", "farmersText": "/Frame/FarmersText",
            "forkliftsText": "/Frame/ForkliftsText", "trucksText": "/Frame/TrucksText",
            "slowestText": "/Frame/SlowestText"}
    value = node("Value", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -150], [700, 130]), [], [
        node("ValueIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [70, 0], [110, 110]), [image("Main/coin", raycast=False)]),
        node("ValueText", stretch(left=140), [text("0", 96, COCOA, alignment="MiddleLeft", wrap="Overflow")])])
    return pop_up("OfflinePage", page, [940, 1100], [
        title("ui_page_offline"), value,
        line("AwayText", -300, 70, 44, text_id="ui_offline_away", min_size=24),
        line("ClockText", -370, 50, 32, FADED, "ui_offline_clock_unchecked", 18),
        line("FarmersText", -450, 60, 40, text_id="ui_offline_farmers", min_size=22),
        line("ForkliftsText", -515, 60, 40, text_id="ui_offline_forklifts", min_size=22),
        line("TrucksText", -580, 60, 40, text_id="ui_offline_trucks", min_size=22),
        line("SlowestText", -660, 130, 38, text_id="ui_offline_slowest_trucks", min_size=22),
        labelled_button("CloseBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [-220, 70], [400, 130]), "ui_offline_collect",
                        [0.85, 0.8, 0.72, 1]),
        labelled_button("ReceBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [220, 70], [400, 130]), "ui_offline_double", GOLD),
    ])


def free_coin_plane():
    page = {"type": "FreeCoinPlane", "closeBtn": "/Frame/CloseBtn", "valueText": "/Frame/Value/ValueText",
            "yesBtn": "/Frame/YesBtn", "videoIcon": "/Frame/YesBtn/VideoIcon", "plane": "/Frame",
            "yesText": "/Frame/YesBtn/YesText"}
    value = node("Value", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -380], [640, 150]), [], [
        node("ValueIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [80, 0], [130, 130]), [image("Main/coin", raycast=False)]),
        node("ValueText", stretch(left=160), [text("0", 110, COCOA, alignment="MiddleLeft", wrap="Overflow")])])
    # The label leaves the video icon its room; without a video (the tutorial) it fills the button.
    yes = node("YesBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 70], [460, 130]),
               [image("Main/button", GOLD, True, "Sliced"), button(), effect()], [
                   node("VideoIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [70, 0], [80, 80]),
                        [image("Main/video", raycast=False)]),
                   node("YesText", label_box(110), [text("", 44, COCOA, min_size=22), localized("ui_freecoin_take")])])
    return pop_up("FreeCoinPlane", page, [860, 900], [
        title("ui_page_freecoin"), close_cross(),
        line("DesText", -160, 160, 44, text_id="ui_freecoin_des", min_size=24),
        value, yes,
    ])


def speed_plane():
    page = {"type": "SpeedPlane", "Icon": "/Frame/Icon", "titleText": "/Frame/Title", "desText": "/Frame/DesText",
            "closeBtn": "/Frame/CloseBtn", "yesBtn": "/Frame/YesBtn", "plane": "/Frame"}
    return pop_up("SpeedPlane", page, [860, 900], [
        title("ui_speedup_title"), close_cross(),
        node("Icon", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -160], [220, 220]), [image("Main/WorkerSpeedAdd", raycast=False)]),
        line("DesText", -420, 200, 44, text_id="ui_speedup_workerefficiency", min_size=24),
        labelled_button("YesBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 70], [460, 130]), "ui_reward_watch", GOLD),
    ])


def double_page():
    page = {"type": "DoublePage", "closeBtn": "/Frame/CloseBtn", "yesBtn": "/Frame/YesBtn", "plane": "/Frame",
            "valueProgress": "/Frame/Progress/Fill", "valueTime": "/Frame/ValueTime", "desText": "/Frame/DesText"}
    progress = node("Progress", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -400], [680, 60]),
                    [image("Main/bar", SHADE, False, "Sliced")],
                    [node("Fill", stretch(6, 6, 6, 6),
                          [dict(image("Main/bar", GOLD, False, "Filled"), fillMethod="Horizontal", fillAmount=0)])])
    return pop_up("DoublePlane", page, [860, 900], [
        title("ui_page_double"), close_cross(),
        line("DesText", -160, 200, 42, text_id="ui_double_des", min_size=24),
        progress,
        node("ValueTime", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -480], [400, 80]),
             [text("00 : 00", 52, COCOA, wrap="Overflow")]),
        labelled_button("YesBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 70], [460, 130]), "ui_reward_watch", GOLD),
    ])


def season_page():
    # The figures, then the confirming step in their place: the sale resets the season, so the
    # page's sell button only asks, and the confirmation's sells.
    path = "/Frame/Figures"
    page = {"type": "SeasonPage", "closeBtn": "/Frame/CloseBtn", "plane": "/Frame", "figures": path,
            "beansText": path + "/BeansText", "gainText": path + "/GainText",
            "multiplierText": path + "/MultiplierText", "forecastText": path + "/ForecastText",
            "sellBtn": path + "/SellBtn", "confirm": "/Frame/Confirm", "confirmSellBtn": "/Frame/Confirm/ConfirmSellBtn",
            "keepBtn": "/Frame/Confirm/KeepBtn"}
    figures = node("Figures", stretch(), [], [
        line("BeansText", -150, 70, 44, min_size=24),
        line("GainText", -230, 70, 44, min_size=24),
        line("MultiplierText", -330, 100, 64, GOLD_INK, min_size=32),
        line("ForecastText", -460, 200, 40, min_size=22),
        labelled_button("SellBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 70], [560, 130]), "season_sell_works", GOLD),
    ])
    confirm = node("Confirm", stretch(), [], [
        line("ConfirmText", -170, 320, 44, text_id="season_confirm", min_size=24),
        labelled_button("KeepBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [-220, 70], [400, 130]), "season_keep_playing",
                        [0.85, 0.8, 0.72, 1]),
        labelled_button("ConfirmSellBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [220, 70], [400, 130]),
                        "season_confirm_sell", GOLD),
    ], active=False)
    return pop_up("SeasonPage", page, [940, 900], [title("season_sell_works"), close_cross(), figures, confirm])


# The statistics page's rows, top to bottom: the row's name (the page finds it by name) and
# its label's text id.
STATISTICS_ROWS = [("CoinsEarned", "stats_coins_earned"), ("BoxesPacked", "stats_boxes_packed"),
                   ("CocoaPicked", "stats_cocoa_picked"), ("TruckSales", "stats_truck_sales"),
                   ("TimePlayed", "stats_time_played"), ("TimeAway", "stats_time_away"),
                   ("BestIncome", "stats_best_income"), ("SeasonsSold", "stats_seasons_sold"),
                   ("BeansHeld", "stats_beans_held"), ("FreeCoinCars", "stats_free_coin_cars"),
                   ("OffersTaken", "stats_offers_taken")]
STATS_TOP = -175  # the columns' heads, under the title
STATS_ROW_TOP = -250  # the first row's middle
STATS_ROW_STEP = 96
STATS_ROW_HEIGHT = 88
STATS_LABEL_WIDTH = 390
STATS_VALUE_WIDTH = 230
STATS_SEASON_X = 420  # the season's figures, from the row's left
STATS_LIFETIME_X = 670  # all time's, ending 20 inside the row
STRIPE = [0.93, 0.86, 0.74, 1]
STRIPE_LIGHT = [0.97, 0.92, 0.83, 1]


def statistics_page():
    # Two columns of figures, this season's and all time's, beside each row's label; every
    # other row on a darker stripe so a figure is read against its own label.
    rows = []
    for i, (name, label_id) in enumerate(STATISTICS_ROWS):
        rows.append(node(name, rect([0, 1], [1, 1], [0.5, 0.5], [0, STATS_ROW_TOP - i * STATS_ROW_STEP],
                                    [-60, STATS_ROW_HEIGHT]),
                         [image("Main/bar", STRIPE if i % 2 == 0 else STRIPE_LIGHT, False, "Sliced")], [
                             node("Label", left(20, 4, STATS_LABEL_WIDTH, STATS_ROW_HEIGHT - 8),
                                  [text("", 36, COCOA, "MiddleLeft", min_size=16), localized(label_id)]),
                             code_text("SeasonValue", left(STATS_SEASON_X, 4, STATS_VALUE_WIDTH, STATS_ROW_HEIGHT - 8),
                                       36, alignment="MiddleRight", min_size=16),
                             code_text("LifetimeValue", left(STATS_LIFETIME_X, 4, STATS_VALUE_WIDTH,
                                                             STATS_ROW_HEIGHT - 8),
                                       36, GOLD_INK, "MiddleRight", min_size=16)]))
    heads = [
        node("SeasonHeader", rect([0, 1], [0, 1], [0, 0.5], [30 + STATS_SEASON_X, STATS_TOP], [STATS_VALUE_WIDTH, 70]),
             [text("", 34, FADED, "MiddleRight", min_size=16), localized()]),
        node("LifetimeHeader", rect([0, 1], [0, 1], [0, 0.5], [30 + STATS_LIFETIME_X, STATS_TOP],
                                    [STATS_VALUE_WIDTH, 70]),
             [text("", 34, FADED, "MiddleRight", min_size=16), localized("stats_all_time")]),
    ]
    height = -(STATS_ROW_TOP - (len(STATISTICS_ROWS) - 1) * STATS_ROW_STEP) + STATS_ROW_HEIGHT // 2 + 40
    page = {"type": "StatisticsPage", "closeBtn": "/Frame/CloseBtn", "plane": "/Frame",
            "seasonHeader": "/Frame/SeasonHeader", "rows": "/Frame/Rows"}
    return pop_up("StatisticsPage", page, [980, height],
                  [title("stats_title"), close_cross(), *heads, node("Rows", stretch(), [], rows)])
GOAL_ROWS = 6  # rows a page of the achievements shows
GOAL_ROW_WIDTH = 900
GOAL_ROW_HEIGHT = 210
GOAL_ROW_STEP = 222
GOAL_ROWS_TOP = -140
GOAL_FRAME_HEIGHT = -GOAL_ROWS_TOP + GOAL_ROWS * GOAL_ROW_STEP + 170


def goal_row(index):
    # One achievement: icon, title and what it asks, the bar with the count, the diamonds it pays
    # on the right and, once reached, the date under the bar.
    y = -index * GOAL_ROW_STEP
    # Its paths from the row itself: the page's template holds six of them.
    row = {"type": "AchievementRow", "iconImg": "Icon", "titleText": "TitleText", "desText": "DesText",
           "progressImg": "ProgressBG/ProgressImg", "progressText": "ProgressText", "dateText": "DateText",
           "diamondsText": "Reward/DiamondsText"}
    progress = node("ProgressBG", left(190, 118, 420, 32), [image("Main/bar", BAR_BACK, False, "Sliced")],
                    [node("ProgressImg", stretch(4, 4, 4, 4),
                          [dict(image("Main/white", BAR_FILL, False, "Filled"), fillAmount=0.0)])])
    reward = node("Reward", left(GOAL_ROW_WIDTH - CARD_PAD - 190, 14, 190, 60), [], [
        node("DiamondIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [28, 0], [52, 52]), [image("Main/diamond", raycast=False)]),
        code_text("DiamondsText", stretch(left=60), 36, GOLD_INK)])
    return node("Row%d" % index, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, y], [GOAL_ROW_WIDTH, GOAL_ROW_HEIGHT]),
                [image("Main/panel", [1.0, 0.99, 0.96, 1], False, "Sliced"), row], [
                    node("IconBack", left(18, 30, 150, 150), [image("Main/circle", [0.95, 0.88, 0.76, 1], False)]),
                    node("Icon", left(25, 37, 136, 136), [image("Main/coin", raycast=False)]),
                    code_text("TitleText", left(190, 14, GOAL_ROW_WIDTH - 190 - 220, 56), 40),
                    code_text("DesText", left(190, 70, GOAL_ROW_WIDTH - 190 - CARD_PAD, 44), 28, FADED_COCOA),
                    progress,
                    code_text("ProgressText", left(625, 112, GOAL_ROW_WIDTH - 625 - CARD_PAD, 44), 28),
                    code_text("DateText", left(190, 156, GOAL_ROW_WIDTH - 190 - CARD_PAD, 44), 26, WORTH),
                    reward])


def arrow_button(name, x, label):
    return node(name, rect([0.5, 0], [0.5, 0], [0.5, 0.5], [x, 85], [160, 100]),
                [image("Main/button", GOLD, True, "Sliced"), button(), effect()],
                [node(name + "Label", label_box(), [text(label, 44, COCOA)])])


def achievement_page():
    # Every achievement, a page of rows at a time; the arrows under the rows turn the pages.
    page = {"type": "AchievementPage", "closeBtn": "/Frame/CloseBtn", "plane": "/Frame", "rowBox": "/Frame/Rows",
            "prevBtn": "/Frame/PrevBtn", "nextBtn": "/Frame/NextBtn", "pageText": "/Frame/PageText",
            "shopBtn": "/Frame/ShopBtn"}
    rows = node("Rows", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, GOAL_ROWS_TOP], [GOAL_ROW_WIDTH, 0]), [],
                [goal_row(i) for i in range(GOAL_ROWS)])
    return pop_up("AchievementPage", page, [980, GOAL_FRAME_HEIGHT], [
        title("goal_page_title"), close_cross(), rows,
        arrow_button("PrevBtn", -240, "\u25c0"),
        node("PageText", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 85], [240, 80]),
             [text("1 / 1", 40, COCOA, wrap="Overflow")]),
        arrow_button("NextBtn", 240, "\u25b6"),
        shop_button(),
    ])


# ---- the diamond shop, from the achievements page -------------------------------------------
def shop_button():
    # In the frame's top left corner, across from the close cross: what the diamonds buy.
    return node("ShopBtn", rect([0, 1], [0, 1], [0, 1], [22, -18], [150, 116]),
                [image("Main/button", GOLD, True, "Sliced"), button(), effect()], [
                    node("ShopIcon", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -8], [56, 56]), [image("Main/diamond", raycast=False)]),
                    node("ShopLabel", rect([0, 0], [1, 0], [0.5, 0], [0, 6], [-2 * LABEL_PAD_X, 44]),
                         [text("", 28, COCOA, min_size=14), localized("shop_open")])])


SHOP_ROWS = 3  # the items the shop shows (the sheet's rows, tools/gen_tables.py)
SHOP_ROW_WIDTH = 900
SHOP_ROW_HEIGHT = 220
SHOP_ROW_STEP = 236
SHOP_ROWS_TOP = -230
SHOP_FRAME_HEIGHT = -SHOP_ROWS_TOP + SHOP_ROWS * SHOP_ROW_STEP + 40
SHOP_BUY_WIDTH = 230


def shop_row(index):
    # One item: its name and what it does on the left, how many are owned under them (the lasting
    # bonus only), the price in diamonds and the buy button on the right.
    row = {"type": "DiamondShopRow", "titleText": "TitleText", "desText": "DesText", "priceText": "Price/PriceText",
           "ownedText": "OwnedText", "buyBtn": "BuyBtn"}
    text_width = SHOP_ROW_WIDTH - 2 * CARD_PAD - SHOP_BUY_WIDTH - 20
    price = node("Price", left(SHOP_ROW_WIDTH - CARD_PAD - SHOP_BUY_WIDTH, 22, SHOP_BUY_WIDTH, 60), [], [
        node("PriceIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [30, 0], [52, 52]), [image("Main/diamond", raycast=False)]),
        code_text("PriceText", stretch(left=64), 40, GOLD_INK)])
    buy = node("BuyBtn", left(SHOP_ROW_WIDTH - CARD_PAD - SHOP_BUY_WIDTH, 104, SHOP_BUY_WIDTH, 96),
               [image("Main/button", GOLD, True, "Sliced"), button(), effect()],
               [node("BuyLabel", label_box(), [text("", 40, COCOA, min_size=20), localized("shop_buy")])])
    return node("Row%d" % index, rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -index * SHOP_ROW_STEP],
                                      [SHOP_ROW_WIDTH, SHOP_ROW_HEIGHT]),
                [image("Main/panel", [1.0, 0.99, 0.96, 1], False, "Sliced"), row], [
                    code_text("TitleText", left(CARD_PAD + 16, 16, text_width, 56), 40),
                    code_text("DesText", left(CARD_PAD + 16, 76, text_width, 84), 28, FADED_COCOA),
                    code_text("OwnedText", left(CARD_PAD + 16, 164, text_width, 44), 28, WORTH),
                    price, buy])


def diamond_shop_page():
    page = {"type": "DiamondShopPage", "closeBtn": "/Frame/CloseBtn", "plane": "/Frame", "rowBox": "/Frame/Rows",
            "diamondsText": "/Frame/Held/HeldText"}
    held = node("Held", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -128], [320, 76]), [image("Main/bar", SHADE, False, "Sliced")], [
        node("HeldIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [44, 0], [60, 60]), [image("Main/diamond", raycast=False)]),
        node("HeldText", stretch(left=86, right=20), [text("0", 44, alignment="MiddleLeft", wrap="Overflow")])])
    rows = node("Rows", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, SHOP_ROWS_TOP], [SHOP_ROW_WIDTH, 0]), [],
                [shop_row(i) for i in range(SHOP_ROWS)])
    return pop_up("DiamondShopPage", page, [980, SHOP_FRAME_HEIGHT], [title("shop_page_title"), close_cross(), held, rows])


def achievement_banner():
    # Under the balances, over every page: the achievement reached and the diamonds it pays.
    path = "/Frame"
    banner = {"type": "AchievementBanner", "titleText": path + "/TitleText", "diamondsText": path + "/DiamondsText",
              "iconImg": path + "/Icon", "diamondRect": path + "/DiamondIcon"}
    frame = node("Frame", stretch(), [image("Main/panel", CREAM, False, "Sliced")], [
        node("Icon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [80, 0], [110, 110]), [image("Main/coin", raycast=False)]),
        node("Header", rect([0, 1], [1, 1], [0.5, 1], [-25, -14], [-(150 + 200), 48]),
             [text("", 32, FADED_COCOA, "MiddleLeft", min_size=16), localized("goal_banner_reached")]),
        code_text("TitleText", rect([0, 0], [1, 0], [0.5, 0], [-25, 16], [-(150 + 200), 64]), 44),
        node("DiamondIcon", rect([1, 0.5], [1, 0.5], [0.5, 0.5], [-160, 0], [64, 64]), [image("Main/diamond", raycast=False)]),
        code_text("DiamondsText", rect([1, 0.5], [1, 0.5], [1, 0.5], [-24, 0], [96, 70]), 40, GOLD_INK),
    ])
    # Left of the boost column (its buttons stay clear to press while it shows).
    return node("AchievementBanner", rect([0.5, 1], [0.5, 1], [0.5, 1], [-80, -190], [780, 170]),
                [{"type": "CanvasGroup", "blocksRaycasts": False}, banner], [frame])


def tip():
    return node("GlobalGameTip", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [820, 110]),
                [{"type": "CanvasGroup", "blocksRaycasts": False}, image("Main/bar", SHADE, False, "Sliced"),
                 {"type": "GlobalGameTip", "txtInfo": "/Text"}],
                [node("Text", stretch(left=30, right=30), [text("", 44, min_size=24), localized()])])


# A label keeps this far inside its button: the button's rounded border is no place for ink.
LABEL_PAD_X = 16
LABEL_PAD_Y = 8


def label_box(left_room=LABEL_PAD_X):
    return stretch(left_room, LABEL_PAD_Y, LABEL_PAD_X, LABEL_PAD_Y)


def labelled_button(name, r, text_id, color, active=True):
    return node(name, r, [image("Main/button", color, True, "Sliced"), button(), effect()],
                [node(name + "Label", label_box(), [text("", 40, COCOA, min_size=22), localized(text_id)])],
                active=active)


# Over everything, the game's own interface and the launch screen included.
AD_CARD_ORDER = 200
LAUNCH_ORDER = 100


def ad_card():
    frame = node("Frame", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [860, 900]),
                 [image("Main/panel", CREAM, True, "Sliced")], [
                     node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, -60], [-80, 100]),
                          [text("", 64, COCOA, min_size=32), localized("ad_title")]),
                     node("Picture", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 90], [260, 260]),
                          [image("Main/coin", raycast=False)]),
                     node("Countdown", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, -130], [-80, 80]),
                          [text("", 48, COCOA, min_size=26), localized()]),
                     labelled_button("CloseBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 60], [420, 120]), "ad_close",
                                     GOLD),
                     labelled_button("SkipBtn", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 60], [420, 120]), "ad_skip",
                                     [0.85, 0.8, 0.72, 1]),
                 ])
    backdrop = node("Backdrop", stretch(), [image(color=DARK_CHOCOLATE), button()])
    card = {"type": "AdCard", "countdownText": "/Frame/Countdown", "bodyBtn": "/Backdrop",
            "closeBtn": "/Frame/CloseBtn", "skipBtn": "/Frame/SkipBtn"}
    return node("AdCard", stretch(), [{"type": "Canvas", "sortingOrder": AD_CARD_ORDER}, card], [backdrop, frame])


def launch_screen():
    drops = node("Drops", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -160], [360, 100]), [{"type": "LaunchAnim"}], [
        node("Drop%d" % i, rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [(i - 1) * 120, 0], [80, 80]),
             [image("Main/circle", color, False)]) for i, color in enumerate((GOLD, CREAM, [0.55, 0.33, 0.18, 1]))])
    return node("LaunchScreen", stretch(), [
        {"type": "Canvas", "sortingOrder": LAUNCH_ORDER}, {"type": "CanvasGroup"},
        {"type": "LaunchCtr", "canvasGroup": "/"}], [
        node("Background", stretch(), [image(color=CHOCOLATE)]),
        node("Name", rect([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 120], [-80, 200]),
             [text("", 120, CREAM, min_size=60), localized("ui_game_name")]),
        drops,
        node("Loading", rect([0, 0], [1, 0], [0.5, 0], [0, 160], [-80, 80]),
             [text("", 44, [1.0, 0.93, 0.8, 0.85], min_size=24), localized("ui_loading")]),
    ])


def launch_scene():
    camera = {"name": "Main Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 10,
                              "backgroundColour": CHOCOLATE}]}
    return {"objects": [camera, {"template": "UI/LaunchScreen"}]}


# ---- the tutorial's layer --------------------------------------------------------------------
# Above the game's pages and tips, below the launch screen and the sponsored break.
GUIDE_ORDER = 50
GUIDE_SHADE = [0, 0, 0, 0.55]


def guide_layer():
    # Child order matters: the copy of the control to press goes in at index 2, above the mask
    # and the darkening around the hole, below the dialog and the pointer.
    mask = node("Mask", stretch(), [dict(image(color=[0, 0, 0, 0]), type="GuideMask", touchZone="/Hole",
                                         chickImage="/Pointer", dialogTran="/Dialog", dialogText="/Dialog/Text",
                                         shade="/Hole/Shade")])
    # The hole is a stencil mask; the shade inside it draws everywhere but the hole. Parked far
    # off screen with no size, it lets no tap through and darkens the whole screen.
    hole = node("Hole", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-2000, 0], [0, 0]), [{"type": "UIMask"}], [
        node("Shade", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [8000, 8000]),
             [dict(image(color=GUIDE_SHADE, raycast=False), type="RevertMaskImage")])])
    dialog = node("Dialog", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 220], [960, 330]),
                  [image("Main/panel", CREAM, False, "Sliced")], [
                      node("Text", stretch(left=60, bottom=40, right=60, top=40),
                           [text("", 50, COCOA, min_size=24), localized()])], active=False)
    pointer = node("Pointer", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [0, 0]), [], [
        node("Hand", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0], [0, 60], [130, 130]),
             [image("Main/hand", raycast=False), {"type": "PointerBob"}])], active=False)
    return node("GuideLayer", stretch(), [{"type": "Canvas", "sortingOrder": GUIDE_ORDER},
                                          {"type": "GuideController", "mask": "/Mask"}], [mask, hole, dialog, pointer])


# ---- the upgrade pages -----------------------------------------------------------------------
ROW_WIDTH = 960
ROW_HEIGHT = 200  # the list spaces rows 210 apart
CARD_PAD = 14  # no text nearer the card's edge than this
VALUE_LEFT = 700
GREY = [0.72, 0.70, 0.66, 1]
GREEN = [0.38, 0.74, 0.42, 1]
BAR_BACK = [0.82, 0.74, 0.62, 1]
BAR_FILL = [0.40, 0.72, 0.30, 1]
FADED_COCOA = [0.36, 0.22, 0.13, 0.8]
WORTH = [0.20, 0.42, 0.62, 1]


def code_text(name, r, size, color=COCOA, alignment="MiddleLeft", min_size=14, value=""):
    # A text that code fills: the language's font applies, and long translations shrink.
    return node(name, r, [text(value, size, color, alignment, min_size=min_size), localized()])


def left(x, y, w, h):
    # A rectangle placed from the row's top-left corner.
    return rect([0, 1], [0, 1], [0, 1], [x, -y], [w, h])


def filled_bar(name, r, fill_name):
    return node(name, r, [image("Main/bar", BAR_BACK, False, "Sliced")],
                [node(fill_name, stretch(4, 4, 4, 4),
                      [dict(image("Main/white", BAR_FILL, False, "Filled"), fillAmount=0.0)])])


def row_button(name, x, y, color, children, active=True):
    return node(name, left(x, y, 230, 88), [image("Main/button", color, True, "Sliced"), button(), effect()],
                children, active=active)


def count_badge(name, text_name):
    # How many levels a press buys, on the button's top edge (hidden on x1).
    return node(name, rect([1, 1], [1, 1], [1, 0.5], [-6, 0], [88, 40]), [image("Main/bar", CHOCOLATE, False, "Sliced")],
                [code_text(text_name, stretch(left=4, right=4), 26, CREAM, "MiddleCenter")], active=False)


def upgrade_item():
    right = 720
    buy = row_button("UpgradeBtn", right, 100, GOLD, [
        node("CoinIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [38, 2], [52, 52]), [image("Main/coin", raycast=False)]),
        code_text("CostText", label_box(68), 38, alignment="MiddleCenter"),
        count_badge("CountBadge", "CountText")])
    dis = row_button("DisBtn", right, 100, GREY, [
        code_text("DisCostText", label_box(), 34, FADED_COCOA, "MiddleCenter"),
        count_badge("DisCountBadge", "DisCountText")], active=False)
    free = row_button("FreeBtn", right, 100, GREEN, [
        node("VideoIcon", rect([0, 0.5], [0, 0.5], [0.5, 0.5], [38, 0], [52, 52]), [image("Main/video", raycast=False)]),
        node("FreeLabel", label_box(68), [text("", 36, WHITE, min_size=18), localized("ui_free")])],
        active=False)
    lock = node("LockImg", stretch(), [image("Main/panel", [0.16, 0.09, 0.05, 0.35], False, "Sliced")], [
        node("LockIcon", left(right + 75, 96, 80, 80), [image("Main/lock", raycast=False)])], active=False)
    progress = node("ProgressBG", left(190, 112, 330, 30), [image("Main/bar", BAR_BACK, False, "Sliced")],
                    [node("ProgressImg", stretch(4, 4, 4, 4),
                          [dict(image("Main/white", BAR_FILL, False, "Filled"), fillAmount=0.0)])])
    item = {"type": "UpgradeItem", "iconImg": "/Icon", "spriteAtlas": "Main", "nameText": "/NameText",
            "desText": "/DesText", "progressImg": "/ProgressBG/ProgressImg", "progressValueText": "/ProgressValueText",
            "curValue": "/CurValue", "nextValue": "/NextValue", "UpgradeBtn": "/UpgradeBtn",
            "costText": "/UpgradeBtn/CostText", "disCostText": "/DisBtn/DisCostText", "DisBtn": "/DisBtn",
            "freeBtn": "/FreeBtn", "lockImg": "/LockImg", "progressBG": "/ProgressBG", "worthText": "/WorthText",
            "countBadge": "/UpgradeBtn/CountBadge", "countText": "/UpgradeBtn/CountBadge/CountText",
            "disCountBadge": "/DisBtn/DisCountBadge", "disCountText": "/DisBtn/DisCountBadge/DisCountText"}
    return node("Item", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, 0], [ROW_WIDTH, ROW_HEIGHT]),
                [image("Main/panel", [1.0, 0.99, 0.96, 1], False, "Sliced"), item], [
                    node("IconBack", left(18, 25, 150, 150), [image("Main/circle", [0.95, 0.88, 0.76, 1], False)]),
                    node("Icon", left(25, 32, 136, 136), [image("Main/TreeRecovery", raycast=False)]),
                    code_text("NameText", left(190, 10, 500, 52), 40),
                    code_text("DesText", left(190, 62, 510, 44), 26, FADED_COCOA),
                    progress,
                    code_text("ProgressValueText", left(530, 106, 170, 42), 28),
                    code_text("WorthText", left(190, 148, 520, 48), 24, WORTH, min_size=12),
                    # The value and what the next level adds, over the button, inside the card's border.
                    code_text("CurValue", left(VALUE_LEFT, 12, 130, 44), 34, alignment="MiddleRight"),
                    code_text("NextValue", left(VALUE_LEFT + 138, 12, ROW_WIDTH - CARD_PAD - VALUE_LEFT - 138, 44), 28,
                              [0.25, 0.6, 0.25, 1]),
                    buy, dis, free, lock])


BUY_AMOUNTS = [(1, "ui_buy_one"), (10, "ui_buy_ten"), (0, "ui_buy_max")]  # levels a press buys; 0: max
BUY_AMOUNT_Y = 90  # the switch's middle above the page's bottom edge, under the longest list
SELL_WORKS_Y = 260  # above the switch, where the office's shorter list leaves room


def buy_amount_switch():
    # "Buy  x1 | x10 | Max": one choice for every area, the chosen one in gold.
    buttons = [node("BuyAmount_%d" % value, rect([0, 0.5], [0, 0.5], [0, 0.5], [i * 190, 0], [174, 84]),
                    [image("Main/button", [0.85, 0.8, 0.72, 1], True, "Sliced"), button(), effect()],
                    [node("BuyAmount_%dLabel" % value, label_box(), [text("", 36, COCOA, min_size=18), localized(text_id)])])
               for i, (value, text_id) in enumerate(BUY_AMOUNTS)]
    row = node("BuyAmountRow", rect([1, 0], [1, 0], [1, 0.5], [-40, BUY_AMOUNT_Y], [554, 84]),
               [{"type": "ChoiceRow", "values": [value for value, _ in BUY_AMOUNTS]}], buttons)
    label = node("BuyAmountLabel", rect([0, 0], [0, 0], [0, 0.5], [40, BUY_AMOUNT_Y], [360, 84]),
                 [text("", 40, COCOA, "MiddleLeft", min_size=22), localized("ui_buy_amount")])
    return [label, row]


def upgrade_page():
    header_y = -180  # the stage, the bar and the advance: under the title's 90, clear of the rows at -240
    frame = node("Frame", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, -20], [1010, 1720]),
                 [image("Main/panel", CREAM, True, "Sliced")], [
                     node("Title", rect([0, 1], [1, 1], [0.5, 1], [0, TITLE_TOP], [-200, 90]),
                          [text("", 56, COCOA, min_size=32), localized()]),
                     node("CloseBtn", rect([1, 1], [1, 1], [0.5, 0.5], [-30, -30], [100, 100]),
                          [image("Main/close"), button(), effect()]),
                     node("LevelText", rect([0, 1], [0, 1], [0, 0.5], [40, header_y], [150, 70]),
                          [text("", 44, COCOA, "MiddleLeft", min_size=22), localized()]),
                     node("ValueBar", rect([0, 1], [0, 1], [0, 0.5], [200, header_y], [360, 44]),
                          [image("Main/bar", BAR_BACK, False, "Sliced")],
                          [node("ValueImage", stretch(5, 5, 5, 5),
                                [dict(image("Main/white", BAR_FILL, False, "Filled"), fillAmount=0.0)])]),
                     node("ValueText", rect([0, 1], [0, 1], [0, 0.5], [575, header_y], [110, 60]),
                          [text("0%", 36, COCOA, "MiddleLeft", min_size=20), localized()]),
                     labelled_button("AdvancedBtn", rect([1, 1], [1, 1], [1, 0.5], [-30, header_y], [280, 96]),
                                     "ui_advance", GOLD, active=False),
                     node("DisAdvancedBtn", rect([1, 1], [1, 1], [1, 0.5], [-30, header_y], [280, 96]),
                          [image("Main/button", GREY, True, "Sliced")],
                          [node("DisAdvancedBtnLabel", label_box(),
                                [text("", 36, FADED_COCOA, min_size=18), localized("ui_advance")])]),
                     node("ItemBox", rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -240], [ROW_WIDTH, 0])),
                     # The office's offer to sell the works, under its four rows (the page shows it).
                     labelled_button("SellWorksBtn", rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, SELL_WORKS_Y], [560, 120]),
                                     "season_sell_works", GOLD, active=False),
                     *buy_amount_switch(),
                 ])
    backdrop = node("Backdrop", stretch(), [image(color=[0, 0, 0, 0.6])])
    page = {"type": "UpgradePage", "pageNameText": "/Frame/Title", "levelText": "/Frame/LevelText",
            "advancedBtn": "/Frame/AdvancedBtn", "disAdvancedBtn": "/Frame/DisAdvancedBtn",
            "closeBtn": "/Frame/CloseBtn", "ItemBox": "/Frame/ItemBox", "valueImage": "/Frame/ValueBar/ValueImage",
            "valueText": "/Frame/ValueText", "buyAmountRow": "/Frame/BuyAmountRow", "sellWorksBtn": "/Frame/SellWorksBtn"}
    return node("UpgradePage", stretch(), [page], [backdrop, frame])


# ---- the settings page ---------------------------------------------------------------------
SETTINGS_ROW_TOP = -175
SETTINGS_ROW_STEP = 115
SWITCH_HALF_WIDTH = 60  # the sound switch's knob sits this far left or right of its centre
LANGUAGES = [(10, "English"), (40, "简体中文"), (41, "繁體中文"), (22, "日本語"),
             (23, "한국어"), (15, "Deutsch"), (14, "Français"), (30, "Русский")]
TEXT_SIZES = [100, 125, 150]
TITLE_TOP = -30  # a pop-up's title: 90 high from here, clear of the first row under it
SAVE_LINE_HEIGHT = 250  # the folder's two lines, then the last backup and its button
STATISTICS_BUTTON_HEIGHT = 100


def row_label(name, y, text_id, width=380):
    return node(name, rect([0, 1], [0, 1], [0, 0.5], [50, y], [width, 90]),
                [text("", 40, COCOA, "MiddleLeft", min_size=22), localized(text_id)])


def sound_switch(y):
    knob = node("Image", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [SWITCH_HALF_WIDTH, 0], [70, 70]),
                [image("Main/circle", CREAM, False)])
    on = node("TextOn", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-45, 0], [110, 60]),
              [text("", 30, WHITE, min_size=16), localized("ui_settings_on")])
    off = node("TextOff", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [45, 0], [110, 60]),
               [text("", 30, WHITE, min_size=16), localized("ui_settings_off")], active=False)
    # Centred pivot: the knob's local x of +/-60 is measured from the switch's middle.
    return node("SoundToggle", rect([1, 1], [1, 1], [0.5, 0.5], [-180, y], [240, 84]),
                [image("Main/bar", CHOCOLATE, True, "Sliced"), {"type": "Toggle", "isOn": True}, effect()],
                [on, off, knob])


def check_box(name, y, path):
    mark = node("Mark", stretch(14, 14, 14, 14), [image("Main/white", GOLD, False)])
    return node(name, rect([1, 1], [1, 1], [1, 0.5], [-60, y], [84, 84]),
                [image("Main/panel", CHOCOLATE, True, "Sliced"),
                 {"type": "Toggle", "isOn": False, "graphic": path + "/Mark"}, effect()], [mark])


def volume_slider(name, y):
    path = "/Frame/%sSlider" % name
    # The knob reaches half its width past either end of the bar: the bar leaves that room
    # before the row's label and before the value, which shrinks to its own box at large text.
    slider = node(name + "Slider", rect([1, 1], [1, 1], [1, 0.5], [-280, y], [320, 50]),
                  [image("Main/bar", BAR_BACK, True, "Sliced"),
                   {"type": "Slider", "value": 1, "fillRect": path + "/Fill", "handleRect": path + "/Handle"}], [
                      node("Fill", rect([0, 0], [1, 1], [0, 0.5], [0, 0], [0, 0]),
                           [image("Main/bar", GOLD, False, "Sliced")]),
                      node("Handle", rect([1, 0.5], [1, 0.5], [0.5, 0.5], [0, 0], [70, 70]),
                           [image("Main/circle", CHOCOLATE, False)])])
    value = node(name + "Value", rect([1, 1], [1, 1], [1, 0.5], [-50, y], [180, 70]),
                 [text("100 %", 36, COCOA, "MiddleRight", "Overflow", min_size=24)])
    return [slider, value]


def choice_button(name, x, y, width, label):
    return node(name, rect([0, 1], [0, 1], [0, 0.5], [x, y], [width - 16, 80]),
                [image("Main/button", [0.85, 0.8, 0.72, 1], True, "Sliced"), button(), effect()],
                [node(name + "Label", label_box(), [text(label, 34, COCOA, min_size=16)])])


def choice_row(name, y, choices, left_x, width, per_row=4):
    buttons = [choice_button("%s_%d" % (name, value), left_x + (i % per_row) * width, -40 - (i // per_row) * 95,
                             width, label) for i, (value, label) in enumerate(choices)]
    return node(name, rect([0, 1], [1, 1], [0.5, 1], [0, y + 40], [0, 80]),
                [{"type": "ChoiceRow", "values": [value for value, _ in choices]}], buttons)


def settings_page():
    y = [SETTINGS_ROW_TOP - i * SETTINGS_ROW_STEP for i in range(10)]
    language_y = y[3] - 110
    # The text size's label has the row to itself and grows with the size it sets; its
    # choices stand under it, as the languages do.
    text_y = language_y - 210
    text_choices_y = text_y - 100
    motion_y = text_choices_y - 115
    numbers_y = motion_y - 115
    save_y = numbers_y - 45 - SAVE_LINE_HEIGHT // 2  # the line hangs from under the numbers' row
    # What the player has done, on a page of its own, under the save line.
    statistics_y = save_y - SAVE_LINE_HEIGHT // 2 - 20 - STATISTICS_BUTTON_HEIGHT // 2
    # The debug section (a developer's run only) keeps the frame's margin above it and below:
    # without it the page ends where it began, the same margin under the statistics button.
    debug_y = statistics_y - STATISTICS_BUTTON_HEIGHT // 2 - 55 - 55
    save = node("SaveLine", rect([0, 1], [1, 1], [0.5, 0.5], [0, save_y], [-100, SAVE_LINE_HEIGHT]),
                [{"type": "SaveLine", "folderText": "/Frame/SaveLine/SaveFolderPath",
                  "backupText": "/Frame/SaveLine/BackupTime", "backupBtn": "/Frame/SaveLine/BackupBtn"}], [
                    node("SaveFolderLabel", rect([0, 1], [1, 1], [0.5, 1], [0, 0], [0, 50]),
                         [text("", 34, COCOA, "MiddleLeft", min_size=18), localized("ui_settings_save_folder")]),
                    node("SaveFolderPath", rect([0, 1], [1, 1], [0.5, 1], [0, -50], [0, 50]),
                         [text("", 26, FADED, "MiddleLeft", min_size=12)]),
                    node("BackupTime", rect([0, 0], [0, 0], [0, 0.5], [0, 50], [440, 80]),
                         [text("", 30, COCOA, "MiddleLeft", min_size=16)]),
                    labelled_button("BackupBtn", rect([1, 0], [1, 0], [1, 0.5], [0, 50], [380, 90]),
                                    "ui_settings_backup_now", GOLD)])
    debug = node("DebugSetting", rect([0, 1], [1, 1], [0.5, 0.5], [0, debug_y], [0, 110]),
                 [image("Main/panel", [0.16, 0.09, 0.05, 0.12], False, "Sliced"),
                  {"type": "SettingDebugPanel", "showAds": "/Frame/DebugSetting/ShowAds",
                   "addCoinBtn": "/Frame/DebugSetting/AddCoinBtn"}], [
                     row_label("ShowAdsLabel", -55, "ui_settings_debug_ads", 300),
                     dict(check_box("ShowAds", -55, "/Frame/DebugSetting/ShowAds"),
                          rect=rect([0, 1], [0, 1], [0, 0.5], [360, -55], [84, 84])),
                     labelled_button("AddCoinBtn", rect([1, 0.5], [1, 0.5], [1, 0.5], [-50, 0], [380, 90]),
                                     "ui_settings_debug_coins", GOLD)])
    frame = node("Frame", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [980, -debug_y + 110]),
                 [image("Main/panel", CREAM, True, "Sliced")], [
                     title("ui_page_settings"), close_cross(),
                     row_label("SoundLabel", y[0], "ui_settings_sound"), sound_switch(y[0]),
                     row_label("MusicLabel", y[1], "ui_settings_music", 280), *volume_slider("Music", y[1]),
                     row_label("EffectsLabel", y[2], "ui_settings_effects", 280), *volume_slider("Effects", y[2]),
                     row_label("LanguageLabel", y[3], "ui_settings_language"),
                     choice_row("LanguageRow", language_y, LANGUAGES, 50, 220),
                     row_label("TextSizeLabel", text_y, "ui_settings_text_size", 880),
                     choice_row("TextSizeRow", text_choices_y, [(s, "%d %%" % s) for s in TEXT_SIZES], 50, 220),
                     row_label("MotionLabel", motion_y, "ui_settings_motion", 700),
                     check_box("MotionToggle", motion_y, "/Frame/MotionToggle"),
                     row_label("NumbersLabel", numbers_y, "ui_settings_numbers", 340),
                     choice_row("NotationRow", numbers_y, [(0, "1.23M"), (1, "1.23e6")], 400, 270),
                     save,
                     labelled_button("StatisticsBtn", rect([0.5, 1], [0.5, 1], [0.5, 0.5], [0, statistics_y],
                                                           [560, STATISTICS_BUTTON_HEIGHT]), "stats_title", GOLD),
                     debug])
    page = {"type": "SettingPage", "debugSetting": "/Frame/DebugSetting", "closeBtn": "/Frame/CloseBtn",
            "plane": "/Frame", "soundToggle": "/Frame/SoundToggle", "_toggleHalfWidth": SWITCH_HALF_WIDTH,
            "statisticsBtn": "/Frame/StatisticsBtn"}
    panel = {"type": "PlayerSettingsPanel", "musicSlider": "/Frame/MusicSlider", "musicText": "/Frame/MusicValue",
             "effectsSlider": "/Frame/EffectsSlider", "effectsText": "/Frame/EffectsValue",
             "languageRow": "/Frame/LanguageRow", "textSizeRow": "/Frame/TextSizeRow",
             "notationRow": "/Frame/NotationRow", "motionToggle": "/Frame/MotionToggle"}
    backdrop = node("Backdrop", stretch(), [image(color=[0, 0, 0, 0.6])])
    return node("SettingPage", stretch(), [page, panel], [backdrop, frame])


# Each stand-in page with the localization id of its title.
PAGES = [
    # none today: every page has its own contents
]

# The pages made by their own functions.
OWN_PAGES = [("SettingPage", settings_page), ("OfflinePage", offline_page), ("FreeCoinPlane", free_coin_plane),
             ("SpeedPlane", speed_plane), ("DoublePlane", double_page), ("SeasonPage", season_page),
             ("StatisticsPage", statistics_page),
             ("AchievementPage", achievement_page), ("DiamondShopPage", diamond_shop_page)]


def files():
    table = [{"panelType": "MainPage", "path": "UI/MainPage"}]
    out = {"UI/MainPage.json": main_page(), "UI/UpgradePage.json": upgrade_page(), "UI/Item.json": upgrade_item()}
    table.append({"panelType": "UpgradePage", "path": "UI/UpgradePage"})
    for panel_type, title in PAGES:
        out["UI/%s.json" % panel_type] = empty_page(panel_type, title)
        table.append({"panelType": panel_type, "path": "UI/" + panel_type})
    for panel_type, make in OWN_PAGES:
        out["UI/%s.json" % panel_type] = make()
        table.append({"panelType": panel_type, "path": "UI/" + panel_type})
    out["Doc/UITypeJson.json"] = {"UIList": table}
    out["Global/GlobalGameTip.json"] = tip()
    out["Global/AchievementBanner.json"] = achievement_banner()
    out["UI/AdCard.json"] = ad_card()
    out["UI/GuideLayer.json"] = guide_layer()
    out["UI/LaunchScreen.json"] = launch_screen()
    out["Scenes/Launch.json"] = launch_scene()
    return {path: json.dumps(data, indent=1, ensure_ascii=False) + "\n" for path, data in out.items()}


def write_or_check(made, check, tool):
    """Writes `made` (paths under assets/ to their text) or, with `check`, names the committed
    files that differ from it; returns the exit status."""
    differing = []
    for path, text in made.items():
        full = os.path.join(ROOT, path)
        if check:
            try:
                with open(full, encoding="utf-8") as f:
                    if f.read() != text:
                        differing.append(path)
            except OSError:
                differing.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    for path in differing:
        print("assets/%s differs from tools/%s; run it to regenerate" % (path, tool), file=sys.stderr)
    return 1 if differing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    args = parser.parse_args()
    return write_or_check(files(), args.check, "make_ui_templates.py")


if __name__ == "__main__":
    sys.exit(main())
