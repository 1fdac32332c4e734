#!/usr/bin/env python3
"""Writes the program's default skin, "fenwold default", into data/skins/.

Every style file comes from one table of look families below: a style name is
given a family by the rules of FAMILY_RULES (first match wins), and the words
of its name adjust the family's look (colour words, BOLD, BIG, SMALL, LEFT,
RIGHT, ...). The constants lay out a 1024 x 768 screen; the pictures are drawn
here from simple shapes and written as PNG. No file of the skin is edited by
hand: change this script and run it again.

The fonts (regular and bold DejaVu Sans, Debian package fonts-dejavu-core) are
not written here: the skin has no "fonts" folder and uses the program's fonts,
which the build copies beside the program. The program keeps its cache of the
skin, "skin.bin", in the user's folder.

Usage: make_default_skin.py [target data folder]   (default: data/ of this tree)
"""
import os
import struct
import sys
import zlib

SKIN_NAME = "fenwold default"
FONT = "DejaVuSans"
BOLD_FONT = "DejaVuSans-Bold"

# --- The names the program looks up -------------------------------------------

# The global style sets, in the order the program keeps them.
GLOBAL_STYLES = """
TOP_TITLE_CENTRE TOP_TITLE_MAIN TOP_TITLE_SUB TOP_TITLE_STATS TOP_MENU_BACK TOP_MENU_BOOKMARK TOP_MENU_FORWARD
TOP_MENU_HELP TOP_MENU_LEFT_MULTI TOP_MENU_MANAGER TOP_MENU_MANAGER_HOME TOP_MENU_MANAGER_MAIL TOP_MENU_MULTI
TOP_MENU_WEXO TOP_MENU_RECENT TOP_CALENDAR_CONTINUE TOP_CALENDAR_DISPLAY TOP_CALENDAR_EVENT TOP_CALENDAR_EVENT_ONE
TOP_CALENDAR_EVENT_TWO TOP_CALENDAR_EVENT_THREE TOP_CALENDAR_HOME TOP_CALENDAR_ICON TOP_CALENDAR_NEXT
TOP_CALENDAR_PREV TOP_CALENDAR_SIMULATE TOP_CALENDAR_SCRIPT TOP_CALENDAR_SCRIPT_DAY TOP_CALENDAR_SCRIPT_DAY_RED
TOP_CALENDAR_SCRIPT_DAY_GREEN TOP_CALENDAR_SCRIPT_EVENT TOP_CALENDAR_SCRIPT_DISPLAY TOP_CALENDAR_SCRIPT_DISPLAY_SUB
TOP_CALENDAR_MENU TOP_BACKGROUND PLAYER_CELL WIDGET_BACKGROUND WIDGET_BUTTON_CLOSE WIDGET_BUTTON_MINIMIZE
WIDGET_BUTTON_MAXIMIZE STAT_LINE STAT_HEADER STAT_GRID GAME_SCREEN_TOP_BAR GREY_BACKGROUND BLACK_BACKGROUND
VERDANA_YELLOW DISPLAY_CELL YELLOW_DIGIT_BIG BRIGHT_YELLOW_DIGIT_BIG VERDANA_BLUE_BOLD_SMALL_LEFT
VERDANA_BLUE_BOLD_SMALL_RIGHT BOOKMARK_BAR_BUTTON_CONTINUE BOOKMARK_BAR_BUTTON_SCHEDULE BOOKMARK_BAR_SEPARATOR
BOOKMARK_BAR_BUTTON_STATS BOOKMARK_BAR_BUTTON_NEWS BOOKMARK_BAR_BUTTON_TRANSACTIONS BOOKMARK_BAR_HEADLINE
BOOKMARK_BAR_BUTTON_HOME BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME BOOKMARK_BAR_BUTTON_PITCHING BOOKMARK_BAR_BUTTON_LINEUPS
BOOKMARK_BAR_BUTTON_SEARCH BOOKMARK_BAR_BUTTON_FRONT_OFFICE CONTINUE_BUTTON BROWSER_NAVIGATION_PAGE_NEXT
BROWSER_NAVIGATION_PAGE_BACK CREDITS_DIALOG_GRID CREDITS_DIALOG_SCROLLBAR CREDITS_DIALOG_LABEL CREDITS_DIALOG_ENTRY
DIALOG_BACKGROUND DIALOG_LABEL DIALOG_BUTTON_NORMAL_MENU DIALOG_MENU_POPUP DIALOG_MENU_ITEM DIALOG_MENU_ITEM_ALTERNATE
DIALOG_MENU_SEPARATOR DIALOG_MENU_SCROLL_UP DIALOG_MENU_SCROLL_DOWN DIALOG_LIST_ITEM DIALOG_LIST_ITEM_GREYED_OUT
DIALOG_LIST_GRID DIALOG_LIST_SCROLLBAR DIALOG_LIST_ITEM_HIGHLIGHTED PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE
PANEL_PROFILE_ENTRY_HIGH_VALUE PANEL_PROFILE_ENTRY_MEDIUM_VALUE PANEL_PROFILE_ENTRY_LOW_VALUE
PANEL_PROFILE_ENTRY_VERY_LOW_VALUE PANEL_PROFILE_ENTRY_LONG_TEXT PANEL_PROFILE_ENTRY_POSITIVE_CASH
PANEL_PROFILE_ENTRY_NEGATIVE_CASH PANEL_PROFILE_ENTRY PANEL_PROFILE_LABEL_GREYED_OUT GAME_SCREEN_BOTTOM_BUTTON
GAME_SCREEN_BOTTOM_BAR BLACK_TRANSPARENT_BACKGROUND GRID_TITLE_SMALL GRID_ENTRY_BUTTON_LIGHT GRID_ENTRY_LIGHT
MASS_SELECT_CHECK_BOX GAME_CHECK_BOX GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT GAME_SCREEN_BOTTOM_FAKE_BUTTON
GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT HTML_LIST_BOX_READOUT HTML_LIST_BOX_BUTTON HTML_LIST_BOX_POPUP
HTML_LIST_BOX_SCROLLBAR HTML_LIST_BOX_ITEM_ALTERNATE HTML_LIST_BOX_ITEM VERDANA_WHITE_BOLD_SMALL VERDANA_WHITE_BOLD
BLUE_TRANSPARENT_BACKGROUND BLUE_BACKGROUND VERDANA_BLUE VERDANA_RED_BOLD VERDANA_RED_BOLD_SMALL
VERDANA_BLACK_SMALL_RIGHT TABLE_CELL_YELLOW TABLE_CELL_ORANGE TABLE_CELL_RED TABLE_CELL_GREEN
TABLE_CELL_HIGHLIGHTED_YELLOW TABLE_CELL_HIGHLIGHTED_ORANGE TABLE_CELL_HIGHLIGHTED_RED TABLE_CELL_HIGHLIGHTED_GREEN
VERDANA_RED_BIG_BUTTON VERDANA_BLUE_BIG_BUTTON VERDANA_BLACK_BIG_BUTTON VERDANA_BLUE_BOLD_WITH_ICON
GRID_ENTRY_LEFT_LIGHT BLACK_HYPER_TEXT_SCRIPT WHITE_BACKGROUND GRID_WHITE_FILL_LINES DIALOG_MENU_BUTTON
DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON DIALOG_MENU_ITEM_WITH_ICON DIALOG_LIST_GRID_BIG_BORDER DIALOG_LAYOUT_GRID
BG_STARTSCREEN_SCRIPT PANEL_BUTTON VERDANA_BLACK_BOLD VERDANA_BLUE_BOLD MENU_BAR_NAVIGATION_PAGE_BACK
MENU_BAR_MENU_FAKE_BUTTON MENU_BAR_MENU_FAKE_BUTTON_LEFT MENU_BAR_MENU_FAKE_BUTTON_RIGHT CONTINUE_BUTTON_SMALL
MENU_BAR_GLOBAL_FIND_TEXT_EDIT TITLE_BAR_FRAME TITLE_BAR_FRAME_BACKGROUND DEFAULT_THIN_BUTTON DEFAULT_BUTTON
DEFAULT_THIN_BLACK_BUTTON DEFAULT_BLACK_BUTTON VERDANA_WHITE_SMALL GRID_WHITE VERDANA_BLACK_SMALL_LEFT
TITLE_BAR_CENTRE TITLE_BAR_MAIN TITLE_BAR_SUB MENU_BAR_BACKGROUND MENU_BAR_NAVIGATION_PAGE_NEXT
MENU_BAR_MENU_ITEM_ALTERNATE MENU_BAR_MENU_ITEM MENU_BAR_MENU_ITEM_ICON_ALTERNATE MENU_BAR_MENU_ITEM_ICON
MENU_BAR_MENU_BUTTON MENU_BAR_MENU_SEPARATOR MENU_BAR_MENU_POPUP USER_STATUS_MENU_ITEM USER_STATUS_MENU_ITEM_ALTERNATE
USER_STATUS_MENU_POPUP USER_STATUS_MENU_SEPARATOR DEFAULT_THIN DEFAULT_THIN_BLACK TABLE_CELL_HIGHLIGHTED
TABLE_CELL_WITH_ICON_HIGHLIGHTED TABLE_CELL TABLE_CELL_WITH_ICON TABLE_CELL_HIGH_VALUE WHITE_TRANSPARENT_BACKGROUND
GRID_BLANK GRID_BLUE_LINES BLANK BOX_STATS DEFAULT DEFAULT_BLACK DIALOG_BUTTON DIALOG_BUTTON_NO_BORDER
DIALOG_CHECK_BOX DIALOG_LABEL_CENTRE_ALIGNED DIALOG_LIST_BOX_BUTTON DIALOG_LIST_BOX_ITEM
DIALOG_LIST_BOX_ITEM_ALTERNATE DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON DIALOG_LIST_BOX_ITEM_WITH_ICON
DIALOG_LIST_BOX_POPUP DIALOG_LIST_BOX_READOUT DIALOG_LIST_BOX_READOUT_HIGHLIGHTED DIALOG_LIST_BOX_READOUT_WITH_ICON
DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED DIALOG_LIST_BOX_SCROLLBAR DIALOG_TEXT_EDIT_HIGHLIGHTED GRID_BLUE
GRID_TEST GRID_BLUE_STATS GRID_BLUE_FILL_LINES GRID_BLUE_LINES_FILL_LINES GRID_LINEUP GRID_ENTRY GRID_ENTRY_BUTTON
GRID_ENTRY_RED GRID_ENTRY_BUTTON_RED GRID_ENTRY_BLUE GRID_ENTRY_BUTTON_BLUE GRID_ENTRY_CYAN GRID_ENTRY_BUTTON_CYAN
GRID_ENTRY_GREEN_RIGHT GRID_ENTRY_LEFT GRID_ENTRY_RED_RIGHT GRID_ENTRY_RIGHT GRID_ENTRY_SMALL GRID_ENTRY_SMALL_RIGHT
GRID_TITLE GRID_TITLE_LEFT GRID_TITLE_RIGHT GRID_TITLE_SMALL_RIGHT PANEL_ACTION_BUTTON PANEL_BUTTON_MENU
PANEL_BUTTON_SMALL PANEL_FRAME_CENTRE PANEL_MENU_ITEM PANEL_MENU_ITEM_ALTERNATE PANEL_MENU_ITEM_ALTERNATE_WITH_ICON
PANEL_MENU_ITEM_WITH_ICON PANEL_MENU_POPUP PANEL_MENU_SEPARATOR PANEL_PROFILE_LABEL PANEL_PROFILE_TITLE ROUND_BOX
TABLE_BACKGROUND TABLE_SCROLLBAR USER_STATUS_MENU_BUTTON VERDANA_BLACK VERDANA_BLACK_BIG VERDANA_BLACK_BIG_BOLD
VERDANA_BLACK_BOLD_SMALL VERDANA_BLACK_SMALL VERDANA_BLUE_BOLD_SMALL_BUTTON VERDANA_BLUE_SMALL_BUTTON
VERDANA_RED_BOLD_SMALL_BUTTON VERDANA_RED_SMALL_BUTTON VERDANA_WHITE DIALOG_BUTTON_NORMAL DIALOG_LABEL_LEFT_ALIGNED
VERDANA_WHITE_BIG BRIGHT_YELLOW_DIGIT VERDANA_WHITE_BIG_BOLD VERDANA_YELLOW_BIG_BOLD GAME_TITLE_BAR_MAIN
GAME_TITLE_BAR_SUB GAME_SCREEN_PBP_BUTTON HTML_SCROLLBAR VERDANA_RED_BOLD_SMALL_LEFT INFO_BAR_FRAME
BOOKMARK_BAR_BUTTON_MAIL INFO_BAR_NEWS_COUNT BOOKMARK_BAR_BUTTON_SETUP PANEL_PROFILE_GRID YELLOW_DIGIT
VERDANA_BLUE_SMALL_LEFT
""".split()

# Further styles the toolkit and the framework look up by name.
OTHER_STYLES = """
DIALOG_TITLE DIALOG_PROGRESS_BAR DIALOG_BUTTON_ACKNOWLEDGE DIALOG_BUTTON_CANCEL DIALOG_BUTTON_POSITIVE_ACTION
DIALOG_BUTTON_NEGATIVE_ACTION DIALOG_BUTTON_HELP HINT DIALOG_TEXT_EDIT
GRID_ENTRY_VERY_LOW_VALUE GRID_ENTRY_LOW_VALUE GRID_ENTRY_MEDIUM_VALUE GRID_ENTRY_HIGH_VALUE GRID_ENTRY_VERY_HIGH_VALUE
LIGHT_GREY_BACKGROUND
PANEL_FRAME PANEL_FRAME_BACKGROUND PANEL_FRAME_TITLE PANEL_FRAME_TITLE_SUBS
PANEL_FRAME_CENTRE_HOLDER PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER PANEL_FRAME_CENTRE_SMALL_BORDER
PANEL_FRAME_BOTTOM_FIRST PANEL_FRAME_BOTTOM_FIRST_HOLDER PANEL_FRAME_BOTTOM_LAST PANEL_FRAME_BOTTOM_LAST_HOLDER
PANEL_FRAME_BOTTOM_MID PANEL_FRAME_BOTTOM_MID_HOLDER
PANEL_FRAME_SUB_FIRST PANEL_FRAME_SUB_FIRST_SELECTED PANEL_FRAME_SUB_LAST PANEL_FRAME_SUB_LAST_SELECTED
PANEL_FRAME_SUB_MID PANEL_FRAME_SUB_MID_SELECTED
PANEL_FRAME_TAB_FIRST PANEL_FRAME_TAB_FIRST_SELECTED PANEL_FRAME_TAB_LAST PANEL_FRAME_TAB_LAST_SELECTED
PANEL_FRAME_TAB_MID PANEL_FRAME_TAB_MID_SELECTED
PANEL_FRAME_TOP_FIRST PANEL_FRAME_TOP_LAST PANEL_FRAME_TOP_MID PANEL_FRAME_TOP_MID_SELECTED
PANEL_FRAME_TOP_NO_TABS_FIRST PANEL_FRAME_TOP_NO_TABS_LAST PANEL_FRAME_TOP_NO_TABS_MID
FLOATING_MENU_ITEM FLOATING_MENU_ITEM_ALTERNATE FLOATING_MENU_POPUP FLOATING_MENU_SEPARATOR FLOATING_MENU_TITLE
ENTRY_SCREEN_FRAME ENTRY_SCREEN_BUTTON ENTRY_SCREEN_SMALL_BUTTON ENTRY_SCREEN_EXIT_BUTTON ENTRY_SCREEN_VERSION_SCRIPT
WEBSITE_BUTTON COMMUNITY_BUTTON ONLINE_MANUAL_BUTTON CREDITS_BUTTON
""".split()

# The list table's dialogs: "Customize View" frames its columns in a panel frame of the "DIALOG" styles.
TABLE_DIALOG_PANEL_FRAME_STYLES = ["DIALOG_" + name for name in """
PANEL_FRAME_BACKGROUND PANEL_FRAME_TITLE PANEL_FRAME_TITLE_SUBS PANEL_FRAME_CENTRE PANEL_FRAME_CENTRE_SMALL_BORDER
PANEL_FRAME_CENTRE_HOLDER PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER
PANEL_FRAME_BOTTOM_FIRST PANEL_FRAME_BOTTOM_FIRST_HOLDER PANEL_FRAME_BOTTOM_LAST PANEL_FRAME_BOTTOM_LAST_HOLDER
PANEL_FRAME_BOTTOM_MID PANEL_FRAME_BOTTOM_MID_HOLDER
PANEL_FRAME_SUB_FIRST PANEL_FRAME_SUB_FIRST_SELECTED PANEL_FRAME_SUB_LAST PANEL_FRAME_SUB_LAST_SELECTED
PANEL_FRAME_SUB_MID PANEL_FRAME_SUB_MID_SELECTED
PANEL_FRAME_TAB_FIRST PANEL_FRAME_TAB_FIRST_SELECTED PANEL_FRAME_TAB_LAST PANEL_FRAME_TAB_LAST_SELECTED
PANEL_FRAME_TAB_MID PANEL_FRAME_TAB_MID_SELECTED
PANEL_FRAME_TOP_FIRST PANEL_FRAME_TOP_LAST PANEL_FRAME_TOP_MID PANEL_FRAME_TOP_MID_SELECTED
PANEL_FRAME_TOP_NO_TABS_FIRST PANEL_FRAME_TOP_NO_TABS_LAST PANEL_FRAME_TOP_NO_TABS_MID
""".split()]
OTHER_STYLES += TABLE_DIALOG_PANEL_FRAME_STYLES

PAGE_SELECTOR_PARTS = ["CURRENT_PAGE_LABEL", "FIRST_PAGE_BUTTON", "LAST_PAGE_BUTTON", "NUM_PAGES_LABEL",
                       "PAGE_BACK_BUTTON", "PAGE_NEXT_BUTTON"]
TEXT_BOX_PREFIXES = ["DIALOG_MESSAGE", "DIALOG_INPUT", "HINT_MESSAGE", "TABLE_PAGE_SELECTOR_PAGE"]
HYPER_TEXT_PREFIXES = ["TOP", "WHITE", "BLACK", "BOX_STATS"]
LIST_BOX_PREFIXES = ["DIALOG", "PANEL_FRAME"]
LIST_BOX_PARTS = ["ITEM", "ITEM_ALTERNATE", "POPUP", "READOUT", "SCROLL_DOWN", "SCROLL_UP", "BUTTON", "SCROLLBAR"]

# The list panels: the rating cells' value ladder (plain and in the sorted column) and the panel slider.
LIST_PANEL_VALUE_LEVELS = ["VERY_LOW", "LOW", "MEDIUM", "HIGH", "VERY_HIGH", "NO"]
LIST_PANEL_STYLES = (["TABLE_CELL_" + level + "_VALUE" for level in LIST_PANEL_VALUE_LEVELS]
                     + ["TABLE_CELL_HIGHLIGHTED_" + level + "_VALUE" for level in LIST_PANEL_VALUE_LEVELS]
                     + ["PANEL_SLIDER"])


def all_style_names():
    names = list(GLOBAL_STYLES) + list(OTHER_STYLES)
    names += ["TABLE_PAGE_SELECTOR_" + part for part in PAGE_SELECTOR_PARTS]
    for prefix in TEXT_BOX_PREFIXES:
        names += [prefix + "_TEXT_BOX_BACKGROUND", prefix + "_TEXT_BOX_WORD", prefix + "_TEXT_BOX_SCROLLBAR"]
    for prefix in HYPER_TEXT_PREFIXES:
        names += [prefix + "_HYPER_TEXT_BUTTON", prefix + "_HYPER_TEXT_BACKGROUND", prefix + "_HYPER_TEXT_SCRIPT"]
    for prefix in LIST_BOX_PREFIXES:
        names += [prefix + "_LIST_BOX_" + part for part in LIST_BOX_PARTS]
    names += LIST_PANEL_STYLES
    seen = set()
    unique = []
    for name in names:
        if name not in seen:
            seen.add(name)
            unique.append(name)
    return unique


# --- The look families ----------------------------------------------------------

NONE = "#00000000"
INK = "#FF1A1A1A"
PAPER = "#FFF4F1E8"
NAVY = "#FF1C3561"
SKY = "#FF3E6FB0"
GRASS = "#FF1F4A2C"
STEEL = "#FFB8B8B0"

# Each family: colours, bevel, font, gaps and flags. Keys follow the style files.
FAMILIES = {
    "text": dict(fg=INK, bg=NONE, shading_type=1, draw_border=0, font=13, gap=2),
    "title": dict(fg="#FFFFFFFF", bg=NAVY, fading=SKY, shading_type=4, draw_border=1, outstanding=1, bold=1,
                  font=15, gap=4, vfading=1),
    "button": dict(fg=INK, bg="#FFD4D2C8", fading="#FFB0AEA4", highlight="#FF9C9A90", highlight_text=INK,
                   active="#FFE8C468", active_text=INK, mouse_over="#FFE6E4DA", mouse_over_text=INK,
                   disabled="#FFC8C8C4", disabled_text="#FF8A8A86", shading_type=6, draw_border=1,
                   outstanding=1, font=13, gap=4, vfading=1, invert_vfading=1),
    "flat_button": dict(fg="#FFFFFFFF", bg=NONE, highlight="#FF2A4A80", highlight_text="#FFFFFFFF",
                        mouse_over="#FF2F5590", mouse_over_text="#FFFFFFFF", disabled_text="#FF8090A8",
                        active="#FF2A4A80", active_text="#FFFFE08A", shading_type=4, draw_border=0, font=13,
                        gap=4),
    "menu_item": dict(fg=INK, bg="#FFFFFFFF", highlight="#FF3E6FB0", highlight_text="#FFFFFFFF",
                      mouse_over="#FF3E6FB0", mouse_over_text="#FFFFFFFF", disabled_text="#FF9A9A9A",
                      active="#FFDDE6F2", active_text=INK, shading_type=1, draw_border=0, font=13, gap=4, left=1),
    "popup": dict(fg=INK, bg="#FFFFFFFF", shading_type=4, draw_border=1, outstanding=1, font=13, gap=2),
    "separator": dict(fg="#FF9A9A9A", bg="#FFEDEDED", shading_type=4, draw_border=0, font=6, gap=1),
    "window": dict(fg=INK, bg="#FFE4E8EE", shading_type=6, draw_border=1, outstanding=1, font=13, gap=4),
    # The live game's widgets: their white and yellow texts stand on a dark panel.
    "widget": dict(fg=INK, bg="#FF7A7C7F", shading_type=6, draw_border=1, outstanding=1, font=13, gap=4),
    "grid": dict(fg="#FF9AA6B8", bg="#FFFFFFFF", shading_type=4, draw_border=1, indent=1, font=13, gap=1,
                 grid_lines=1, two_tone=1),
    "cell": dict(fg=INK, bg=NONE, highlight="#FFDDE6F2", highlight_text=INK, mouse_over="#FFEEF2F8",
                 shading_type=1, draw_border=0, font=12, gap=3, left=1),
    "cell_title": dict(fg="#FFFFFFFF", bg="#FF4A5F80", fading="#FF33445E", shading_type=4, draw_border=1,
                       outstanding=1, bold=1, font=12, gap=3, vfading=1),
    "panel": dict(fg=INK, bg=PAPER, shading_type=6, draw_border=1, outstanding=1, font=13, gap=6),
    "dialog_title": dict(fg="#FFFFFFFF", bg=NAVY, fading=SKY, shading_type=4, draw_border=1, outstanding=1, bold=1,
                         font=14, gap=4, hfading=1),
    "bar": dict(fg="#FF5A6E90", bg="#FFE4E2DA", fading="#FF7E98C4", highlight="#FF3E6FB0", active="#FF3E6FB0",
                mouse_over="#FF8FA8D0", disabled="#FFCCCCCC", shading_type=4, draw_border=1, indent=1, font=11,
                gap=1, with_buttons=1),
    "edit": dict(fg=INK, bg="#FFFFFFFF", highlight="#FF3E6FB0", highlight_text="#FFFFFFFF", active="#FFFFFFF0",
                 shading_type=6, draw_border=1, indent=1, font=13, gap=4, left=1),
    "background": dict(fg=INK, bg=PAPER, shading_type=1, draw_border=0, font=13, gap=0),
    "rating": dict(fg=INK, bg="#FFE0E0E0", shading_type=4, draw_border=0, font=12, gap=3, bold=1),
    "check_box": dict(fg=INK, bg="#FFFFFFFF", highlight_text=INK, mouse_over_text=SKY, disabled_text="#FF9A9A9A",
                      shading_type=6, draw_border=1, indent=1, font=13, gap=2),
    "digit": dict(fg="#FFE8C020", bg="#FF101010", shading_type=6, draw_border=1, indent=1, bold=1, font=18, gap=3),
}

# Rules from a name to its family; the first rule whose test holds wins.
FAMILY_RULES = [
    (lambda n: "SEPARATOR" in n, "separator"),
    (lambda n: n.endswith("_VALUE") and ("GRID_ENTRY" in n or "PROFILE" in n), "rating"),
    (lambda n: "SCROLLBAR" in n or "PROGRESS_BAR" in n or "SCROLL_UP" in n or "SCROLL_DOWN" in n, "bar"),
    (lambda n: "CHECK_BOX" in n, "check_box"),
    (lambda n: "TEXT_EDIT" in n, "edit"),
    (lambda n: "DIGIT" in n, "digit"),
    (lambda n: n.endswith("_POPUP"), "popup"),
    (lambda n: "MENU_ITEM" in n or "LIST_BOX_ITEM" in n or "LIST_ITEM" in n or n.startswith("FLOATING_MENU_ITEM"),
     "menu_item"),
    (lambda n: n in ("DIALOG_TITLE", "FLOATING_MENU_TITLE", "PANEL_FRAME_TITLE", "PANEL_FRAME_TITLE_SUBS"),
     "dialog_title"),
    (lambda n: n == "WIDGET_BACKGROUND", "widget"),
    (lambda n: n in ("DIALOG_BACKGROUND", "PANEL_FRAME_BACKGROUND"), "window"),
    (lambda n: n.startswith("TOP_MENU") or n.startswith("BOOKMARK_BAR_BUTTON") or n.startswith("MENU_BAR_MENU_BUTTON")
     or n.startswith("MENU_BAR_NAVIGATION") or n.startswith("TOP_CALENDAR_") and not "SCRIPT" in n
     and not "DISPLAY" in n or n.startswith("USER_STATUS_MENU_BUTTON") or n.startswith("WIDGET_BUTTON"),
     "flat_button"),
    (lambda n: "BUTTON" in n or n.startswith("PANEL_FRAME_TAB") or n.startswith("PANEL_FRAME_SUB_")
     or "READOUT" in n or n.endswith("_CONTINUE"), "button"),
    (lambda n: n.startswith("GRID_TITLE") or n == "STAT_HEADER", "cell_title"),
    (lambda n: n.startswith("GRID_ENTRY") or n.startswith("TABLE_CELL") or n.endswith("_CELL") or n == "STAT_LINE"
     or n.startswith("PANEL_PROFILE_ENTRY") or n.startswith("CREDITS_DIALOG_ENTRY"), "cell"),
    (lambda n: "GRID" in n or n == "BOX_STATS", "grid"),
    (lambda n: "TITLE" in n or "HEADLINE" in n or n in ("TOP_BACKGROUND", "MENU_BAR_BACKGROUND", "INFO_BAR_FRAME",
                                                       "GAME_SCREEN_TOP_BAR", "GAME_SCREEN_BOTTOM_BAR"),
     "title"),
    (lambda n: n.endswith("BACKGROUND") or n in ("BLANK", "ROUND_BOX") or n.startswith("PANEL_FRAME")
     or n == "WIDGET_BACKGROUND", "background"),
    (lambda n: n == "HINT", "popup"),
]

# The list table's dialogs: each "DIALOG_PANEL_FRAME_..." style looks like its "PANEL_FRAME_..." style.
def table_dialog_family_of(name):
    return next((chosen for test, chosen in FAMILY_RULES if test(name)), "text")


FAMILY_RULES[0:0] = [(lambda n, own=name: n == own, table_dialog_family_of(name[len("DIALOG_"):]))
                     for name in TABLE_DIALOG_PANEL_FRAME_STYLES]

# The live game screen: its frame ("GAME_PANEL_FRAME_..." looks like "PANEL_FRAME_..."), the play-by-play
# lines and the recap writer's text fields.
GAME_SCREEN_PANEL_FRAME_STYLES = ["GAME_" + name[len("DIALOG_"):] for name in TABLE_DIALOG_PANEL_FRAME_STYLES]
GAME_SCREEN_STYLES = GAME_SCREEN_PANEL_FRAME_STYLES + ["PBP_TEXT"]
OTHER_STYLES += GAME_SCREEN_STYLES
TEXT_BOX_PREFIXES.append("HTML_INPUT")
FAMILY_RULES[0:0] = [(lambda n, own=name: n == own, table_dialog_family_of(name[len("GAME_"):]))
                     for name in GAME_SCREEN_PANEL_FRAME_STYLES]

COLOUR_WORDS = {
    "WHITE": "#FFFFFFFF", "BLACK": INK, "BLUE": "#FF1F4F9A", "RED": "#FFB3261E", "YELLOW": "#FFE8C020",
    "GREEN": "#FF2E7D32", "CYAN": "#FF1B8A9A", "ORANGE": "#FFE07A1F", "GREY": "#FF8A8A8A",
}
BACKGROUND_WORDS = {
    "WHITE": "#FFFFFFFF", "BLACK": "#FF101010", "BLUE": NAVY, "GREY": "#FFBDBDB6", "LIGHT_GREY": "#FFDADAD4",
}
RATING_COLOURS = {
    "VERY_LOW": "#FFE57373", "LOW": "#FFF2A65A", "MEDIUM": "#FFF0E08A", "HIGH": "#FFA5D6A7", "VERY_HIGH": "#FF4CAF50",
}
TABLE_CELL_BACKGROUNDS = {"YELLOW": "#FFFFF3B0", "ORANGE": "#FFFFD8A8", "RED": "#FFF6B8B8", "GREEN": "#FFC8E6C9"}


def look_of(name):
    family = "text"
    for test, chosen in FAMILY_RULES:
        if test(name):
            family = chosen
            break
    look = dict(FAMILIES[family])
    words = name.split("_")
    if family == "text":
        for word, colour in COLOUR_WORDS.items():
            if word in words:
                look["fg"] = colour
    if family == "background":
        for word, colour in BACKGROUND_WORDS.items():
            if name.startswith(word + "_"):
                look["bg"] = colour
        if "LIGHT_GREY" in name:
            look["bg"] = BACKGROUND_WORDS["LIGHT_GREY"]
        if "TRANSPARENT" in words:
            look["bg"] = "#80" + look["bg"][3:]
        if name.startswith("BLACK") or name.startswith("BLUE"):
            look["fg"] = "#FFFFFFFF"
    if family == "digit" and name.startswith("BRIGHT_"):
        # The scoreboard's lit digits: the side at bat, the batter up.
        look["fg"] = "#FFFFF566"
    if family == "rating":
        for level in ("VERY_LOW", "VERY_HIGH", "LOW", "HIGH", "MEDIUM"):
            if "_" + level + "_" in name:
                look["bg"] = RATING_COLOURS[level]
                break
    if family == "cell":
        for word, colour in TABLE_CELL_BACKGROUNDS.items():
            if name.startswith("TABLE_CELL") and word in words:
                look["bg"] = colour
        for word in ("RED", "BLUE", "CYAN", "GREEN"):
            if name.startswith("GRID_ENTRY") and word in words:
                look["fg"] = COLOUR_WORDS[word]
        if "HIGHLIGHTED" in words:
            look["bg"] = "#FFDDE6F2"
        # A light entry is the marked one of its grid (a selected note, a good season): the highlight's band
        # under the ink, readable on the skin's white grids.
        if "LIGHT" in words:
            look["bg"] = "#FFDDE6F2"
        if "NEGATIVE" in words:
            look["fg"] = COLOUR_WORDS["RED"]
        if "POSITIVE" in words:
            look["fg"] = COLOUR_WORDS["GREEN"]
    if family == "button" and name.startswith("VERDANA"):
        look["fg"] = next((COLOUR_WORDS[w] for w in ("RED", "BLUE", "BLACK") if w in words), INK)
    # A table's name buttons in a colour (the user's own players in red) write their names in it.
    if family == "button" and name.startswith("GRID_ENTRY_BUTTON_"):
        look["fg"] = next((COLOUR_WORDS[w] for w in ("RED", "BLUE", "CYAN", "GREEN") if w in words), INK)
    if family == "button" and ("BLACK" in words and name.startswith("DEFAULT")):
        look["fg"] = "#FFFFFFFF"
        look["bg"] = "#FF303030"
        look["fading"] = "#FF101010"
        look["mouse_over"] = "#FF484848"
        look["mouse_over_text"] = "#FFFFFFFF"
    if family == "grid" and "BLUE" in words:
        look["fg"] = "#FF6F8FC0"
    if family == "grid" and ("BLANK" in words or "LAYOUT" in words):
        look["draw_border"] = 0
        look["grid_lines"] = 0
        look["bg"] = NONE
    if family == "title" and "SUB" in words:
        look["font"] = 12
        look["bold"] = 0
    # The upper bar's main title and sub-title labels cover the whole bar; their texts stand on two lines of
    # the title strip between the calendar row (y 0-40) and the menu row (from y 80), the main title above.
    if name == "TOP_TITLE_MAIN":
        look.update(top=1, border_top_gap=44)
    if name == "TOP_TITLE_SUB":
        look.update(top=1, border_top_gap=62)
    # The upper bar: its background lets the page's title colour show, its
    # buttons carry their own colour and the day cells a light one each.
    if name == "TOP_BACKGROUND":
        look.update(bg=NONE, draw_border=0, shading_type=1)
        look.pop("fading", None)
        look.pop("vfading", None)
    if family == "flat_button" and (name.startswith("TOP_MENU") or name.startswith("TOP_CALENDAR_")):
        look["bg"] = NAVY
    # The lower bar's one-day button is a plate of its own across the bar's right end: it is seen wherever a
    # click plays the day.
    if name == "BOOKMARK_BAR_BUTTON_CONTINUE":
        look.update(bg="#FF2A4A80", highlight="#FF3E6FB0")
    day_cells = {"TOP_CALENDAR_EVENT": "#FFEEF2F8", "TOP_CALENDAR_EVENT_ONE": "#FFFFF3B0",
                 "TOP_CALENDAR_EVENT_TWO": "#FFDDE6F2", "TOP_CALENDAR_EVENT_THREE": "#FFF6D8B8"}
    if name in day_cells:
        look["bg"] = day_cells[name]
    if "BOLD" in words:
        look["bold"] = 1
    if "BIG" in words:
        look["font"] = look["font"] + 5
    if "SMALL" in words or "THIN" in words:
        look["font"] = max(look["font"] - 2, 9)
    if "LEFT" in words and "LEFT_MULTI" not in name and "FIRST" not in words:
        look["left"] = 1
        look.pop("right", None)
    if "RIGHT" in words and "LAST" not in words:
        look["right"] = 1
        look.pop("left", None)
    if name.endswith("CENTRE_ALIGNED"):
        look.pop("left", None)
    # Profile panels: the label at the left of its line (beside the picture), the value at the right.
    if name.startswith("PANEL_PROFILE_LABEL"):
        look["left"] = 1
    if name.startswith("PANEL_PROFILE_ENTRY") and name != "PANEL_PROFILE_ENTRY_LONG_TEXT":
        look["right"] = 1
        look.pop("left", None)
    if "TEXT_BOX" in name or "MESSAGE" in name:
        look["wrap"] = 1
    if "GREYED" in words:
        look["fg"] = "#FF9A9A9A"
    if "NO_BORDER" in name:
        look["draw_border"] = 0
    if "UP" in words and "SCROLL" in words:
        look["up_arrow"] = 1
    if "DOWN" in words and "SCROLL" in words:
        look["down_arrow"] = 1
    if name.endswith("_LIST_BOX_BUTTON") or name == "DIALOG_BUTTON_NORMAL_MENU" or name == "PANEL_BUTTON_MENU":
        look["down_arrow"] = 1
    # The browse buttons of the browser and the player page: an arrow on an empty caption.
    if name == "BROWSER_NAVIGATION_PAGE_NEXT":
        look["right_arrow"] = 1
    if name == "BROWSER_NAVIGATION_PAGE_BACK":
        look["left_arrow"] = 1
    if name == "HINT":
        look["bg"] = "#FFFFF8D0"
        look["font"] = 12
    if name == "DIALOG_PROGRESS_BAR":
        look["fg"] = INK
        look["with_buttons"] = 0
    if name.endswith("_PASSWORD"):
        look["password"] = 1
    # The start screen: a frame that lets its picture show, large buttons on the left, small link buttons
    # with a coloured icon square each, and the version line in white on the picture.
    if name == "ENTRY_SCREEN_FRAME":
        look.update(bg=NONE, draw_border=0, shading_type=1)
    if name == "ENTRY_SCREEN_BUTTON":
        look.update(font=17, bold=1, gap=6)
    if name == "ENTRY_SCREEN_SMALL_BUTTON":
        look.update(left=1, gap=38)
    icon_colours = {"WEBSITE_BUTTON": ("#FF3E6FB0", "#FF1C3561"), "COMMUNITY_BUTTON": ("#FF2E7D32", "#FF14502C"),
                    "ONLINE_MANUAL_BUTTON": ("#FFE8C020", "#FFB8912F"), "CREDITS_BUTTON": ("#FFC62828", "#FF8E1B1B")}
    if name in icon_colours:
        look.update(bg=icon_colours[name][0], fading=icon_colours[name][1], mouse_over=icon_colours[name][0])
    if name == "ENTRY_SCREEN_EXIT_BUTTON":
        look.update(bg="#FFB3261E", fading="#FF7A1812", fg="#FFFFFFFF", mouse_over="#FFD0382E",
                    mouse_over_text="#FFFFFFFF", bold=1)
    if name == "ENTRY_SCREEN_VERSION_SCRIPT":
        look.update(fg="#FFFFFFFF", bg=NONE, font=11)
    # A panel frame's title sits in the frame's top strip, whose height the strip's own style gives: its
    # text is as small as fits there.
    # The league and team menus of the upper bar show their logo left of the name.
    # So do the values that carry a picture (a nation's flag before its name): the picture never covers the text.
    if name in ("TOP_MENU_MULTI", "VERDANA_BLUE_BOLD_WITH_ICON"):
        look["icon_left"] = 1
        look["icon_attach"] = 1
    if name.endswith("PANEL_FRAME_TITLE") or name.endswith("PANEL_FRAME_TITLE_SUBS"):
        look.update(font=11, gap=0)
    # Hyper texts: their links read as links (blue, flat); the "TOP" set stays light on the upper bar.
    if name.endswith("_HYPER_TEXT_BUTTON"):
        on_bar = name.startswith("TOP_")
        look.update(fg="#FFFFE08A" if on_bar else "#FF1F4F9A", bg=NONE, shading_type=1, draw_border=0,
                    outstanding=0, mouse_over_text="#FFFFFFFF" if on_bar else SKY, gap=0)
        look.pop("fading", None)
        look.pop("vfading", None)
        look.pop("mouse_over", None)
    look = list_panel_look(name, look)
    return look


def list_panel_look(name, look):
    """The list panels' rating cells take the rating colours (bold in the sorted column); the panel slider
    is a horizontal bar; the message panel's body (the black hyper text) breaks its lines."""
    if name.startswith("TABLE_CELL") and name.endswith("_VALUE"):
        for level in ("VERY_LOW", "VERY_HIGH", "LOW", "HIGH", "MEDIUM"):
            if name.endswith("_" + level + "_VALUE") and not name.endswith("_VERY_" + level + "_VALUE"):
                look["bg"] = RATING_COLOURS[level]
                break
        if "HIGHLIGHTED" in name.split("_"):
            look["bold"] = 1
    if name == "PANEL_SLIDER":
        look = dict(FAMILIES["bar"], horizontal=1, with_buttons=0)
    if name == "BLACK_HYPER_TEXT_BACKGROUND":
        # Black words on a white ground, as the message bodies and reports show them.
        look["wrap"] = 1
        look["bg"] = "#FFFFFFFF"
        look["fg"] = INK
    # The white hyper texts stand on light rows and boxes: dark words that wrap.
    if name == "WHITE_HYPER_TEXT_BACKGROUND":
        look["wrap"] = 1
    if name == "WHITE_HYPER_TEXT_SCRIPT":
        look["fg"] = INK
    # A hyper text's words stand side by side and line under line as they are set: no gaps of their own.
    if name.endswith("_HYPER_TEXT_SCRIPT"):
        look["gap"] = 0
    # The schedule's game boxes: small dark words and links on the box's own white, line under line.
    if name.startswith("BOX_STATS_HYPER_TEXT"):
        look["font"] = 11
        if name.endswith("_BACKGROUND"):
            look.update(wrap=1, bg=NONE, draw_border=0)
            look.pop("fading", None)
            look.pop("vfading", None)
        if name.endswith("_SCRIPT"):
            look["fg"] = INK
    # A panel frame's sub tabs stand in its title strip: their type is the strip's.
    if "PANEL_FRAME_SUB_" in name:
        look.update(font=11, gap=1)
    # The title rows of the profile panels are as high as their other rows.
    if name == "PANEL_PROFILE_TITLE":
        look.update(font=13, bold=1)
    # The lists' mass-selection boxes stand in their own narrow column of the lists' rows.
    if name == "MASS_SELECT_CHECK_BOX":
        look.update(font=9, gap=0)
    # The upper bar's hyper text is never filled: its ground lets the title strip show.
    if name == "TOP_HYPER_TEXT_BACKGROUND":
        look.update(bg=NONE, draw_border=0)
        look.pop("fading", None)
        look.pop("vfading", None)
    return look


DRAWING_KEYS = ["ssf_draw_border", "ssf_indent_border", "ssf_outstanding_border", "ssf_hfading", "ssf_vfading",
                "ssf_darkened_background", "ssf_left_justify_text", "ssf_right_justify_text", "ssf_top_align_text",
                "ssf_bottom_align_text", "ssf_use_text_colour_for_outline", "ssf_shadow_text", "ssf_inset_text",
                "ssf_chiseled_text", "ssf_disabled", "ssf_icon_left", "ssf_icon_right", "ssf_icon_top",
                "ssf_icon_bottom", "ssf_icon_attach_to_text", "ssf_wrap_text", "ssf_dont_resize_image"]
EXTENDED_KEYS = ["ssef_invert_vfading_on_press", "ssef_indent_when_active", "ssef_left_arrow", "ssef_right_arrow",
                 "ssef_up_arrow", "ssef_down_arrow", "ssef_auto_depress", "ssef_auto_actiavte",
                 "ssef_dont_mask_click", "ssef_sb_horizontal", "ssef_sb_with_buttons", "ssef_te_password",
                 "ssef_grid_fix_top_row", "ssef_grid_two_tone", "ssef_grid_type_lines", "ssef_grid_type_cells",
                 "ssef_grid_scroll_by_line", "ssef_grid_no_scrollbar", "ssef_grid_only_draw_used_lines",
                 "ssef_grid_dont_shorten_scrollbar", "ssef_pb_only_draw_bar", "ssef_pb_vertical",
                 "ssef_pb_no_shading", "ssef_pb_position_text_on_bar", "ssef_pb_draw_alt_percentage",
                 "ssef_fm_hide_scrolling_arrows"]
SIZE_KEYS = ["sssf_retain_width", "sssf_retain_left_border", "sssf_retain_right_border", "sssf_retain_x_font_size",
             "sssf_retain_height", "sssf_retain_top_border", "sssf_retain_bottom_border", "sssf_retain_y_font_size"]


def style_entries(name, look, images_path):
    gap = look.get("gap", 2)
    font = look.get("font", 13)
    drawing = {
        "ssf_draw_border": look.get("draw_border", 0),
        "ssf_indent_border": look.get("indent", 0),
        "ssf_outstanding_border": look.get("outstanding", 0),
        "ssf_hfading": look.get("hfading", 0),
        "ssf_vfading": look.get("vfading", 0),
        "ssf_left_justify_text": look.get("left", 0),
        "ssf_right_justify_text": look.get("right", 0),
        "ssf_top_align_text": look.get("top", 0),
        "ssf_wrap_text": look.get("wrap", 0),
        "ssf_icon_left": look.get("icon_left", 0),
        "ssf_icon_attach_to_text": look.get("icon_attach", 0),
    }
    extended = {
        "ssef_invert_vfading_on_press": look.get("invert_vfading", 0),
        "ssef_left_arrow": look.get("left_arrow", 0),
        "ssef_right_arrow": look.get("right_arrow", 0),
        "ssef_up_arrow": look.get("up_arrow", 0),
        "ssef_down_arrow": look.get("down_arrow", 0),
        "ssef_sb_with_buttons": look.get("with_buttons", 0),
        "ssef_te_password": look.get("password", 0),
        "ssef_grid_two_tone": look.get("two_tone", 0),
        "ssef_grid_type_lines": look.get("grid_lines", 0),
        "ssef_dont_mask_click": look.get("whole_rect", 0),
    }
    if look.get("horizontal"):
        extended["ssef_sb_horizontal"] = 1
    entries = [
        ("name", name),
        ("image_filename", look.get("image", "")),
        ("image_path", images_path),
        ("shading_type", str(look.get("shading_type", 1))),
        ("fg_colour", look.get("fg", INK)),
        ("bg_colour", look.get("bg", NONE)),
        ("fading_colour", look.get("fading", NONE)),
        ("highlight_colour", look.get("highlight", NONE)),
        ("highlight_text_colour", look.get("highlight_text", NONE)),
        ("active_colour", look.get("active", NONE)),
        ("active_text_colour", look.get("active_text", NONE)),
        ("mouse_over_colour", look.get("mouse_over", NONE)),
        ("mouse_over_text_colour", look.get("mouse_over_text", NONE)),
        ("flashing_colour", look.get("flashing", NONE)),
        ("flashing_text_colour", look.get("flashing_text", NONE)),
        ("disabled_colour", look.get("disabled", NONE)),
        ("disabled_text_colour", look.get("disabled_text", NONE)),
        ("underline_colour", look.get("underline", NONE)),
        ("visible", "1"),
        ("shading_flags", "15"),
        ("font_id", "-1"),
        ("font_x_sz", str(font)),
        ("font_y_sz", str(font)),
        ("font_name", BOLD_FONT if look.get("bold") else FONT),
    ]
    for key in ("border_left_gap", "border_right_gap", "border_top_gap", "border_bottom_gap", "cell_left_gap",
                "cell_right_gap", "cell_top_gap", "cell_bottom_gap"):
        entries.append((key, str(look.get(key, gap))))
    entries += [("x_spacing", "2"), ("y_spacing", "2"), ("scrollbar_button_width", "15"),
                ("scrollbar_slider_width", "11"), ("grid_scrollbar_width", "15"), ("grid_two_tone_value", "8")]
    entries += [(key, str(drawing.get(key, 0))) for key in DRAWING_KEYS]
    entries += [(key, str(extended.get(key, 0))) for key in EXTENDED_KEYS]
    entries += [(key, "1" if key not in ("sssf_retain_width", "sssf_retain_height") else "0") for key in SIZE_KEYS]
    return entries


def config_text(entries):
    return "".join(f"{key}\r\n\t{value}\r\n" for key, value in entries)


# --- Constants, colours and pictures ----------------------------------------------

DIALOG_CONSTANTS = [
    ("MESSAGE_BOX_WIDTH", 420), ("MESSAGE_BOX_HEIGHT", 200), ("ENTER_TEXT_DIALOG_WIDTH", 420),
    ("ENTER_TEXT_DIALOG_HEIGHT", 160), ("PROGRESS_BAR_DIALOG_WIDTH", 360), ("PROGRESS_BAR_DIALOG_HEIGHT", 130),
    ("DIALOG_DEFAULT_CONTROL_WIDTH", 120), ("PANEL_FRAME_MAIN_TAB_START_X", 12), ("PANEL_FRAME_MAIN_TAB_X_GAP", 2),
    ("PANEL_FRAME_SUB_TAB_START_X", 16), ("PANEL_FRAME_SUB_TAB_X_GAP", 2), ("UPPER_AREA_HEIGHT", 112),
    ("LOWER_AREA_HEIGHT", 36), ("MIDDLE_AREA_BORDER_LEFT_GAP", 6), ("MIDDLE_AREA_BORDER_RIGHT_GAP", 6),
    ("MIDDLE_AREA_BORDER_TOP_GAP", 4), ("MIDDLE_AREA_BORDER_BOTTOM_GAP", 4),
]
# The list table's dialogs and the attribute filter dialogs.
TABLE_DIALOG_CONSTANTS = [
    ("TABLE_FILTERS_DIALOG_WIDTH", 360), ("TABLE_FILTERS_DIALOG_HEIGHT", 320),
    ("TABLE_VIEWS_DIALOG_WIDTH", 360), ("TABLE_VIEWS_DIALOG_HEIGHT", 320),
    ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH", 440), ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT", 300),
    ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM", 600), ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM", 380),
    ("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE", 780), ("TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE", 460),
    ("ATTRIBUTE_PLAYER_FILTER_DIALOG_WIDTH", 800), ("ATTRIBUTE_PLAYER_FILTER_DIALOG_HEIGHT", 500),
]
DIALOG_CONSTANTS += TABLE_DIALOG_CONSTANTS
LAYOUT_CONSTANTS = [
    ("MIDDLE_AREA_PANEL_X_GAP", 6), ("MIDDLE_AREA_PANEL_Y_GAP", 6), ("PROFILE_PANEL_ROW_HEIGHT", 18),
    ("LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS", 3), ("LOAD_GAME_DIALOG_NUMBER_OF_ROWS", 12),
    ("UPPER_AREA_MENU_BAR_HEIGHT", 112), ("UPPER_AREA_TITLE_LEFT_IMAGE_X_OFFSET", 8),
    ("UPPER_AREA_TITLE_LEFT_IMAGE_Y_OFFSET", 30), ("UPPER_AREA_TITLE_RIGHT_IMAGE_X_OFFSET", 8),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_Y_OFFSET", 30), ("UPPER_AREA_MENU_BAR_BUTTON_START_X", 6),
    ("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT", 24), ("UPPER_AREA_MENU_BAR_BUTTON_X_GAP", 2),
    ("UPPER_AREA_MENU_BAR_HISTORY_WIDTH", 60), ("UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_WIDTH", 150),
    ("UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_HEIGHT", 20), ("UPPER_AREA_GLOBAL_FIND_X_OFFSET", 190),
    ("UPPER_AREA_GLOBAL_FIND_ICON_X_GAP", 4), ("UPPER_AREA_GLOBAL_FIND_ICON_Y_GAP", 2),
    ("UPPER_AREA_SELECT_LEAGUE_WIDTH", 180), ("UPPER_AREA_SELECT_LEAGUE_X_OFFSET", 200),
    ("UPPER_AREA_SELECT_LEAGUE_Y_OFFSET", 34), ("UPPER_AREA_MANAGER_INFO_WIDTH", 220),
    ("UPPER_AREA_MANAGER_INFO_X_OFFSET", 230), ("UPPER_AREA_MANAGER_INFO_Y_OFFSET", 60),
    ("BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS", 2), ("BOOKMARKS_DIALOG_NUMBER_OF_ROWS", 12),
    ("COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 10), ("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS", 3),
    ("ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS", 8), ("UPPER_AREA_TITLE_LEFT_IMAGE_X_SIZE", 56),
    ("UPPER_AREA_TITLE_LEFT_IMAGE_Y_SIZE", 56), ("UPPER_AREA_TITLE_RIGHT_IMAGE_X_SIZE", 56),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_Y_SIZE", 56), ("UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA", 255),
    ("UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA", 255), ("CREDITS_DIALOG_WIDTH", 520), ("CREDITS_DIALOG_HEIGHT", 420),
    ("CREDITS_DIALOG_NUMBER_OF_ROWS", 16), ("PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", 12),
    ("SELECT_FILE_DIALOG_WIDTH", 520), ("DIALOG_DEFAULT_CONTROL_HEIGHT", 22), ("CREDITS_DIALOG_TOTAL_TIME", 40000),
    ("PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE", 2),
]
# The player and coach filter dialogs: both take the player filter dialog's size.
FILTER_DIALOG_CONSTANTS = [("PLAYER_FILTER_DIALOG_WIDTH", 760), ("PLAYER_FILTER_DIALOG_HEIGHT", 480)]
DIALOG_CONSTANTS += FILTER_DIALOG_CONSTANTS
# The first red is the bright one: a league made without colours writes its name in it on the first blue, and
# an All-Star club writes black on it.
COLOURS = [
    ("DEFAULT_TITLE_TEXT_COLOUR", "#FFFFFFFF"), ("DEFAULT_TITLE_BACKGROUND_COLOUR", "#FF1C3561"),
    ("TEAM_COLOR_BLACK", "#FF111111"), ("TEAM_COLOR_WHITE", "#FFF5F5F5"), ("TEAM_COLOR_BLUE_1", "#FF0B2A5B"),
    ("TEAM_COLOR_BLUE_2", "#FF1E4FA0"), ("TEAM_COLOR_BLUE_3", "#FF5B9BD5"), ("TEAM_COLOR_CYAN_1", "#FF007C89"),
    ("TEAM_COLOR_CYAN_2", "#FF4FC3D0"), ("TEAM_COLOR_GREEN_1", "#FF14502C"), ("TEAM_COLOR_GREEN_2", "#FF3E9B4F"),
    ("TEAM_COLOR_PURPLE_1", "#FF4B2A7B"), ("TEAM_COLOR_RED_1", "#FFE53935"), ("TEAM_COLOR_RED_2", "#FFC62828"),
    ("TEAM_COLOR_RED_3", "#FF8E1B1B"), ("TEAM_COLOR_RED_4", "#FF7B1E3A"), ("TEAM_COLOR_ORANGE_1", "#FFE8711B"),
    ("TEAM_COLOR_YELLOW_1", "#FFF2C12E"), ("TEAM_COLOR_YELLOW_2", "#FFFFE36E"), ("TEAM_COLOR_GOLD_1", "#FFB8912F"),
    ("TEAM_COLOR_SILVER_1", "#FF9EA3A8"),
]


def png_bytes(width, height, pixel):
    """A PNG (8-bit RGBA) of the size whose pixel (x, y) is pixel(x, y) = (r, g, b, a)."""
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def triangle(direction, size, colour):
    """A filled triangle pointing right, up or down in a square of that size."""
    half = (size - 1) / 2.0

    def pixel(x, y):
        if direction == "right":
            inside = x <= size - 2 and abs(y - half) <= (size - 2 - x) * half / (size - 2)
        elif direction == "up":
            inside = y >= 1 and abs(x - half) <= (y - 1) * half / (size - 2)
        else:
            inside = y <= size - 2 and abs(x - half) <= (size - 2 - y) * half / (size - 2)
        return colour + (255,) if inside else (0, 0, 0, 0)

    return pixel


def magnifier(size):
    """A magnifying glass: a ring and a handle to the bottom right."""
    centre = size * 0.4
    outer = size * 0.32
    inner = size * 0.2

    def pixel(x, y):
        dx, dy = x + 0.5 - centre, y + 0.5 - centre
        distance = (dx * dx + dy * dy) ** 0.5
        ring = inner <= distance <= outer
        handle = x > centre and y > centre and abs((x - y)) <= 1.2 and distance > outer - 1 and x < size - 1
        if ring or handle:
            return (40, 40, 40, 255)
        if distance < inner:
            return (200, 225, 245, 160)
        return (0, 0, 0, 0)

    return pixel


def start_screen(width, height):
    """The start screen's picture: an evening sky over the outfield grass, with the infield diamond (base
    paths of dirt, white lines, the pitcher's mound) at the lower right, clear of the buttons on the left."""
    horizon = height * 0.45
    home_x, home_y = width * 0.72, height * 0.95
    reach = height * 0.22

    def pixel(x, y):
        if y < horizon:
            t = y / horizon
            return (int(18 + 40 * t), int(30 + 60 * t), int(70 + 80 * t), 255)
        # Mown stripes in the grass.
        stripe = 6 if (x // 64) % 2 == 0 else 0
        grass = (31 + stripe, 74 + stripe, 44 + stripe, 255)
        dx, dy = abs(x - home_x), home_y - y
        # Inside the diamond every side is at 45 degrees: the distance to the nearest side.
        lower = (dy - dx) / 1.4142
        upper = (2 * reach - dy - dx) / 1.4142
        edge = min(lower, upper)
        if abs(lower) <= 1.5 and upper >= -1.5 or abs(upper) <= 1.5 and lower >= -1.5:
            return (232, 226, 210, 255)
        if ((x - home_x) ** 2 + (dy - reach) ** 2) ** 0.5 < 13:
            return (160, 112, 70, 255)
        if 0 < edge < 16:
            return (150, 104, 64, 255)
        return grass

    return pixel


def baseball(size):
    """The program's logo: a baseball with its two red seams."""
    centre = (size - 1) / 2.0
    radius = size * 0.46

    def pixel(x, y):
        dx, dy = x - centre, y - centre
        distance = (dx * dx + dy * dy) ** 0.5
        if distance > radius:
            return (0, 0, 0, 0)
        if distance > radius - 2:
            return (120, 120, 112, 255)
        # Each seam is an arc of a circle centred outside the ball, left and right.
        for side in (-1, 1):
            cx = centre + side * size * 0.62
            seam = ((x - cx) ** 2 + dy * dy) ** 0.5
            if abs(seam - size * 0.40) <= 1.4:
                return (196, 32, 32, 255)
        shade = int(245 - 40 * distance / radius)
        return (shade, shade, shade - 8, 255)

    return pixel


IMAGES = [
    ("MENU_ARROW_RIGHT_BLACK", "menu_arrow_right_black.png", 9, triangle("right", 9, (16, 16, 16))),
    ("MENU_ARROW_UP", "menu_arrow_up.png", 9, triangle("up", 9, (16, 16, 16))),
    ("MENU_ARROW_DOWN", "menu_arrow_down.png", 9, triangle("down", 9, (16, 16, 16))),
    ("GLOBAL_FIND", "global_find.png", 16, magnifier(16)),
    # The screen's background under the pages: the field's green, scaled to the screen.
    ("BACKGROUND_IMAGE", "background.png", 8, lambda x, y: (31, 74, 44, 255)),
    ("BG_STARTSCREEN", "bg_startscreen.png", (1024, 768), start_screen(1024, 768)),
    ("BIG_LOGO", "big_logo.png", 160, baseball(160)),
]


# --- The list panels' pictures: rating bars, stars, the trading card, status and mood icons, the unread
# marks of messages and the photo of a player without one.

def rating_bar(index):
    """A 102 x 20 bar filled index / 20 of its inside, from red over yellow to green."""
    fill = round(100 * index / 20)
    red, green = (min(255, 2 * 255 * (20 - index) // 20), min(255, 2 * 200 * index // 20))

    def pixel(x, y):
        if x == 0 or y == 0 or x == 101 or y == 19:
            return (90, 90, 90, 255)
        if x - 1 < fill:
            return (red, green, 40, 255)
        return (235, 235, 230, 255)

    return pixel


def star(size, colour, half):
    """A five-pointed star; the half star keeps its left half."""
    import math
    centre = (size - 1) / 2.0
    outer, inner = size * 0.48, size * 0.2
    corners = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        radius = outer if k % 2 == 0 else inner
        corners.append((centre + radius * math.cos(angle), centre + radius * math.sin(angle)))

    def inside(px, py):
        crossings = 0
        for k in range(10):
            (x1, y1), (x2, y2) = corners[k], corners[(k + 1) % 10]
            if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
                crossings += 1
        return crossings % 2 == 1

    def pixel(x, y):
        if half and x > centre:
            return (0, 0, 0, 0)
        return colour + (255,) if inside(x + 0.5, y + 0.5) else (0, 0, 0, 0)

    return pixel


def trading_card(width, height):
    """The card's artwork: a cream card with a navy frame and the photo's window on the left."""
    def pixel(x, y):
        if x < 6 or y < 6 or x >= width - 6 or y >= height - 6:
            return (28, 53, 97, 255)
        if 18 <= x < 112 and 20 <= y < 159 and not (20 <= x < 110 and 22 <= y < 157):
            return (184, 145, 47, 255)
        return (246, 240, 222, 255)

    return pixel


def disc(size, colour, mark=None):
    """A round icon in the colour with an optional white mark: a cross, a bar, a dot, arrows or a face."""
    centre = (size - 1) / 2.0
    radius = size * 0.45

    def pixel(x, y):
        dx, dy = x - centre, y - centre
        if dx * dx + dy * dy > radius * radius:
            return (0, 0, 0, 0)
        white = (255, 255, 255, 255)
        if mark == "cross" and (abs(dx) <= 1 or abs(dy) <= 1) and abs(dx) < radius * 0.6 and abs(dy) < radius * 0.6:
            return white
        if mark == "bar" and abs(dy) <= 1 and abs(dx) < radius * 0.6:
            return white
        if mark == "up" and dy >= -radius * 0.5 and abs(dx) <= (dy + radius * 0.5) * 0.8 and dy < radius * 0.4:
            return white
        if mark == "down" and dy <= radius * 0.5 and abs(dx) <= (radius * 0.5 - dy) * 0.8 and dy > -radius * 0.4:
            return white
        if mark and mark.startswith("face"):
            eyes = abs(abs(dx) - radius * 0.35) <= 0.8 and abs(dy + radius * 0.3) <= 0.8
            bend = {"face+": 1, "face": 0, "face-": -1}[mark]
            mouth_y = radius * 0.35 + bend * (radius * 0.25) * (1 - (dx / (radius * 0.55)) ** 2)
            mouth = abs(dx) <= radius * 0.55 and abs(dy - mouth_y) <= 0.8
            if eyes or mouth:
                return (20, 20, 20, 255)
        return colour + (255,)

    return pixel


def envelope(size, colour):
    """A letter: a coloured envelope with its flap drawn in white."""
    top, bottom = size * 0.2, size * 0.8

    def pixel(x, y):
        if not (1 <= x < size - 1 and top <= y < bottom):
            return (0, 0, 0, 0)
        flap = abs((y - top) - x * 0.5 * (bottom - top) / (size / 2.0)) <= 0.8 or \
            abs((y - top) - (size - 1 - x) * 0.5 * (bottom - top) / (size / 2.0)) <= 0.8
        return (255, 255, 255, 255) if flap else colour + (255,)

    return pixel


def silhouette(width, height):
    """The photo of a player without one: a grey head and shoulders on a light background."""
    def pixel(x, y):
        head = ((x - width / 2.0) / (width * 0.22)) ** 2 + ((y - height * 0.36) / (height * 0.17)) ** 2 <= 1
        shoulders = y > height * 0.58 and ((x - width / 2.0) / (width * 0.46)) ** 2 + \
            ((y - height * 1.0) / (height * 0.4)) ** 2 <= 1
        return (120, 124, 130, 255) if head or shoulders else (214, 218, 222, 255)

    return pixel


LIST_PANEL_IMAGES = (
    [("RATING_BAR_%d" % i, "rating_bar_%d.png" % i, (102, 20), rating_bar(i)) for i in range(21)]
    + [("STAR_GOLD", "star_gold.png", 20, star(20, (232, 180, 30), False)),
       ("STAR_HALF_GOLD", "star_half_gold.png", 20, star(20, (232, 180, 30), True)),
       ("STAR_SILVER", "star_silver.png", 20, star(20, (170, 174, 180), False)),
       ("STAR_HALF_SILVER", "star_half_silver.png", 20, star(20, (170, 174, 180), True)),
       ("PLAYER_TRADING_CARD", "player_trading_card.png", (480, 180), trading_card(480, 180)),
       ("PLAYER_STATUS_HOT", "player_status_hot.png", 16, disc(16, (214, 60, 30), "up")),
       ("PLAYER_STATUS_COLD", "player_status_cold.png", 16, disc(16, (40, 110, 200), "down")),
       ("PLAYER_STATUS_INJURED", "player_status_injured.png", 16, disc(16, (200, 30, 30), "cross")),
       ("PLAYER_STATUS_LIGHTLY_INJURED", "player_status_lightly_injured.png", 16, disc(16, (230, 130, 30), "cross")),
       ("PLAYER_STATUS_TIRED", "player_status_tired.png", 16, disc(16, (230, 200, 40), "bar")),
       ("PLAYER_STATUS_EXHAUSTED", "player_status_exhausted.png", 16, disc(16, (150, 110, 30), "bar")),
       ("PLAYER_STATUS_SUSPENDED", "player_status_suspended.png", 16, disc(16, (60, 60, 60), "bar")),
       ("PLAYER_MOOD_GREAT", "player_mood_great.png", 16, disc(16, (60, 180, 70), "face+")),
       ("PLAYER_MOOD_VERY_GOOD", "player_mood_very_good.png", 16, disc(16, (130, 200, 90), "face+")),
       ("PLAYER_MOOD_GOOD", "player_mood_good.png", 16, disc(16, (190, 220, 120), "face+")),
       ("PLAYER_MOOD_UNDECIDED", "player_mood_undecided.png", 16, disc(16, (235, 220, 120), "face")),
       ("PLAYER_MOOD_UNHAPPY", "player_mood_unhappy.png", 16, disc(16, (240, 170, 90), "face-")),
       ("PLAYER_MOOD_VERY_UNHAPPY", "player_mood_very_unhappy.png", 16, disc(16, (230, 120, 70), "face-")),
       ("PLAYER_MOOD_ANGRY", "player_mood_angry.png", 16, disc(16, (210, 50, 40), "face-")),
       ("NIS_UNREAD", "nis_unread.png", 16, envelope(16, (62, 111, 176))),
       ("NIS_UNREAD_HIGH_PRIORITY", "nis_unread_high_priority.png", 16, envelope(16, (198, 40, 40))),
       ("DEFAULT_PLAYER_PHOTO", "default_player_photo.png", (90, 135), silhouette(90, 135))])
IMAGES.extend(LIST_PANEL_IMAGES)

DEFAULTS = [("font_name", FONT), ("font_x_sz", "13"), ("font_y_sz", "13")]


# --- The list table's styles, pictures and constant ---------------------------------

TABLE_HEADING_STYLES = [f"TABLE_HEADING_{place}{size}{kind}" for kind in ("_NON_SORTABLE", "_SORTING", "")
                        for size in ("", "_SMALL") for place in ("ONLY", "FIRST", "MIDDLE", "LAST")]
TABLE_WIDGET_STYLES = TABLE_HEADING_STYLES + ["TABLE_UPPER_TITLE", "TABLE_LOWER_TITLE", "TABLE_GRID",
                                              "PANEL_MENU_SCROLL_UP", "PANEL_MENU_SCROLL_DOWN"]
OTHER_STYLES.extend(name for name in TABLE_WIDGET_STYLES if name not in GLOBAL_STYLES and name not in OTHER_STYLES)
FAMILIES["table_heading"] = dict(FAMILIES["cell_title"], highlight="#FF33445E", mouse_over="#FF5A7196",
                                 mouse_over_text="#FFFFFFFF", left=1)
FAMILIES["table_sorting"] = dict(FAMILIES["table_heading"], bg=SKY, fading="#FF2E5A94")
FAMILIES["table_small_heading"] = dict(FAMILIES["table_heading"], font=11, gap=2)
FAMILIES["table_small_sorting"] = dict(FAMILIES["table_sorting"], font=11, gap=2)
FAMILIES["table_title"] = dict(FAMILIES["text"], bold=1, left=1)
FAMILY_RULES[0:0] = [
    (lambda n: n.startswith("TABLE_HEADING") and "_SMALL" in n and n.endswith("_SORTING") and "NON" not in n,
     "table_small_sorting"),
    (lambda n: n.startswith("TABLE_HEADING") and n.endswith("_SORTING") and "NON" not in n, "table_sorting"),
    (lambda n: n.startswith("TABLE_HEADING") and "_SMALL" in n, "table_small_heading"),
    (lambda n: n.startswith("TABLE_HEADING"), "table_heading"),
    (lambda n: n in ("TABLE_UPPER_TITLE", "TABLE_LOWER_TITLE"), "table_title"),
]
IMAGES.extend([
    ("SORT_ASCENDING", "sort_ascending.png", 9, triangle("up", 9, (255, 255, 255))),
    ("SORT_DESCENDING", "sort_descending.png", 9, triangle("down", 9, (255, 255, 255))),
])
LAYOUT_CONSTANTS.extend([("TABLE_DEFAULT_ROW_HEIGHT", 20)])


# --- The league history's champions panel: a gold cup with two handles on a stem, its foot on a dark plinth.

def trophy(width, height):
    """A trophy on a transparent ground: the cup's bowl, its handles, the stem, the foot and the plinth."""
    cx = width / 2.0

    def gold(x, y):
        # Lighter to the left of the middle, as if lit from there.
        t = max(0.0, min(1.0, (x - cx) / (width * 0.45) * 0.5 + 0.5))
        return (int(246 - 70 * t), int(206 - 70 * t), int(80 - 50 * t), 255)

    def pixel(x, y):
        rx = abs(x + 0.5 - cx)
        top, rim = height * 0.08, height * 0.11
        bowl_bottom = height * 0.5
        half = width * 0.33
        if top <= y < rim and rx <= half + 6:
            return gold(x, y)
        if rim <= y < bowl_bottom:
            depth = (y - rim) / (bowl_bottom - rim)
            if rx <= half * (1.0 - depth * depth) ** 0.5 + 2:
                return gold(x, y)
        # The handles: rings beside the bowl's upper half.
        for side in (-1, 1):
            hx, hy = cx + side * (half + 4), height * 0.24
            ring = (((x + 0.5 - hx) / (width * 0.13)) ** 2 + ((y + 0.5 - hy) / (height * 0.09)) ** 2) ** 0.5
            if 0.72 <= ring <= 1.0 and side * (x - hx) > -2:
                return gold(x, y)
        if bowl_bottom <= y < height * 0.7 and rx <= width * (0.05 + 0.04 * (y - bowl_bottom) / (height * 0.2)):
            return gold(x, y)
        if height * 0.7 <= y < height * 0.8 and rx <= width * (0.12 + 0.1 * (y - height * 0.7) / (height * 0.1)):
            return gold(x, y)
        if height * 0.8 <= y < height * 0.95 and rx <= width * 0.3:
            return (60, 44, 30, 255) if y < height * 0.93 else (40, 28, 20, 255)
        return (0, 0, 0, 0)

    return pixel


IMAGES.append(("TROPHY", "trophy.png", (300, 400), trophy(300, 400)))


# --- The credits page: the engine's 200 x 80 logo, a dark plate with the engine's name in block letters
# under a ring. Clicking it on the credits page asks for the engine maker's site.

ENGINE_LOGO_GLYPHS = {
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01110"],
    " ": ["00000"] * 7,
}


def engine_logo(width, height):
    """The engine's logo: "ZIRK" large and "ENGINE" small in block letters beside an orange ring."""
    def text_mask(text, scale, left, top):
        cells = set()
        for index, letter in enumerate(text):
            for row, bits in enumerate(ENGINE_LOGO_GLYPHS[letter]):
                for column, bit in enumerate(bits):
                    if bit == "1":
                        cells.add((left + index * 6 * scale + column * scale, top + row * scale))
        return cells, scale

    big, big_scale = text_mask("ZIRK", 5, 74, 8)
    small, small_scale = text_mask("ENGINE", 2, 84, 56)
    big_lookup = {(cx + dx, cy + dy) for cx, cy in big for dx in range(big_scale) for dy in range(big_scale)}
    small_lookup = {(cx + dx, cy + dy) for cx, cy in small for dx in range(small_scale) for dy in range(small_scale)}

    def pixel(x, y):
        if x == 0 or y == 0 or x == width - 1 or y == height - 1:
            return (90, 104, 128, 255)
        if (x, y) in big_lookup:
            return (240, 240, 236, 255)
        if (x, y) in small_lookup:
            return (232, 140, 40, 255)
        distance = ((x - 38) ** 2 + (y - 40) ** 2) ** 0.5
        if 18 <= distance <= 27:
            return (232, 140, 40, 255)
        if distance < 10:
            return (240, 240, 236, 255)
        shade = int(34 + 20 * y / height)
        return (shade, shade + 6, shade + 20, 255)

    return pixel


IMAGES.extend([("ENGINE_LOGO", "engine_logo.png", (200, 80), engine_logo(200, 80))])

# --- The manager home page's pictures: the advice marks and the season timeline's phases ---------------

MANAGER_HOME_IMAGES = [
    ("ICON_ATTENTION", "icon_attention.png", 20, disc(20, (214, 60, 30), "bar")),
    ("ICON_IDEA", "icon_idea.png", 20, disc(20, (232, 180, 30), "up")),
    ("ICON_PRESEASON", "icon_preseason.png", 40, disc(40, (90, 140, 200), "face")),
    ("ICON_SPRING_TRAINING", "icon_spring_training.png", 40, disc(40, (110, 180, 90), "face+")),
    ("ICON_REGULAR_SEASON", "icon_regular_season.png", 40, disc(40, (31, 79, 154), "cross")),
    ("ICON_PLAYOFFS", "icon_playoffs.png", 40, disc(40, (200, 150, 30), "up")),
    ("ICON_OFFSEASON", "icon_offseason.png", 40, disc(40, (150, 150, 150), "bar")),
]
IMAGES.extend(MANAGER_HOME_IMAGES)


def timeline_arrow(part, colour):
    """A piece of the timeline's connector, 16 pixels wide: "top" the rounded start of a 6-pixel bar, "mid" one
    row of the bar (stretched between the two ends), "bottom" the bar ending in a head pointing down."""

    def pixel(x, y):
        dx = abs(x - 7.5)
        if part == "top":
            inside = dx <= 3 and (y >= 3 or dx * dx + (3 - y) ** 2 <= 10)
        elif part == "mid":
            inside = dx <= 3
        else:
            inside = (y < 3 and dx <= 3) or (y >= 3 and dx <= 7.5 - (y - 3) * 0.85)
        return colour + (255,) if inside else (0, 0, 0, 0)

    return pixel


TIMELINE_ARROW_SIZES = {"TOP": (16, 6), "MID": (16, 1), "BOTTOM": (16, 12)}
IMAGES.extend(
    (f"ARROW_{part}_{state}", f"arrow_{part.lower()}_{state.lower()}.png", size,
     timeline_arrow(part.lower(), colour))
    for part, size in TIMELINE_ARROW_SIZES.items()
    for state, colour in (("ACTIVE", (31, 79, 154)), ("DISABLED", (150, 150, 150))))

# --- The player page's pictures: the arrow of its sub-menus -----------------------------------------------

PLAYER_PAGE_IMAGES = [
    ("MENU_ARROW_RIGHT", "menu_arrow_right.png", 9, triangle("right", 9, (16, 16, 16))),
]
IMAGES.extend(PLAYER_PAGE_IMAGES)

# The live game screen's play-by-play lines read from the left, in white on the dark panels of the play-by-play
# boxes (the live game's blue one, the replay's and the widget's black ones).
_look_of_before_game_screen = look_of


def look_of(name):
    look = _look_of_before_game_screen(name)
    if name == "PBP_TEXT":
        look["left"] = 1
        look["fg"] = "#FFFFFFFF"
    return look


# --- The park page's markers: a player figure and its caption strip (171 x 53), the ball locations' squares --


def park_marker(colour, strip, part):
    """"figure": a player (head and body) at the left on a clear ground; "text": the caption strip (x1, y1, x2, y2)
    in the figure's colour, a little lighter."""
    x1, y1, x2, y2 = strip
    light = tuple(min(255, c + 40) for c in colour)

    def pixel(x, y):
        if part == "figure":
            head = (x - 24) ** 2 + (y - 12) ** 2 <= 81
            body = 15 <= x <= 33 and 22 <= y <= 50
            return colour + (255,) if head or body else (0, 0, 0, 0)
        return light + (230,) if x1 <= x <= x2 and y1 <= y <= y2 else (0, 0, 0, 0)

    return pixel


ATTACKING_STRIP = (51, 15, 165, 38)
DEFENDING_STRIP = (8, 1, 130, 19)
PARK_PAGE_IMAGES = [
    ("PLAYER_ATTACKING", "player_attacking.png", (171, 53), park_marker((180, 40, 40), ATTACKING_STRIP, "figure")),
    ("PLAYER_ATTACKING_TEXT", "player_attacking_text.png", (171, 53),
     park_marker((180, 40, 40), ATTACKING_STRIP, "text")),
    ("PLAYER_DEFENDING", "player_defending.png", (171, 53), park_marker((230, 230, 230), DEFENDING_STRIP, "figure")),
    ("PLAYER_DEFENDING_TEXT", "player_defending_text.png", (171, 53),
     park_marker((200, 200, 200), DEFENDING_STRIP, "text")),
]
IMAGES.extend(PARK_PAGE_IMAGES)


def plain_card(colour):
    """The card of a player without a photo: a panel of the colour with a lighter edge."""
    light = tuple(min(255, c + 60) for c in colour)

    def pixel(x, y):
        edge = x in (0, 170) or y in (0, 52)
        return light + (255,) if edge else colour + (224,)

    return pixel


# The cards without a photo and their name plates, which the game screens recolour by the club.
PLAIN_CARD_IMAGES = [
    ("PLAYER_ATTACKING_NO_PICTURE", "player_attacking_no_picture.png", (171, 53), plain_card((31, 79, 154))),
    ("PLAYER_ATTACKING_TEXT_NO_PICTURE", "player_attacking_text_no_picture.png", (171, 53),
     park_marker((180, 40, 40), ATTACKING_STRIP, "text")),
    ("PLAYER_DEFENDING_NO_PICTURE", "player_defending_no_picture.png", (171, 53), plain_card((144, 32, 32))),
    ("PLAYER_DEFENDING_TEXT_NO_PICTURE", "player_defending_text_no_picture.png", (171, 53),
     park_marker((200, 200, 200), DEFENDING_STRIP, "text")),
]
IMAGES.extend(PLAIN_CARD_IMAGES)


# --- The in-program browser's table shadow: a soft black edge right of and below a table.
SHADOW = 5


def shadow(kind):
    """A 5-pixel shadow piece: "right"/"bottom" fade outwards, "right_top"/"bottom_start" also fade in along
    the side, "corner" fades from its top left corner."""

    def pixel(x, y):
        across = {"right": x, "right_top": x, "bottom": y, "bottom_start": y}.get(kind)
        if across is None:
            distance = (x * x + y * y) ** 0.5
            strength = max(0.0, 1 - distance / SHADOW)
        else:
            strength = 1 - across / SHADOW
            along = y if kind == "right_top" else x if kind == "bottom_start" else SHADOW
            strength *= min(1.0, (along + 1) / SHADOW)
        return (0, 0, 0, int(round(110 * strength)))

    return pixel


IMAGES.extend([
    ("HTML_SHADOW_RIGHT", "html_shadow_right.png", (SHADOW, 1), shadow("right")),
    ("HTML_SHADOW_RIGHT_TOP", "html_shadow_right_top.png", SHADOW, shadow("right_top")),
    ("HTML_SHADOW_BOTTOM", "html_shadow_bottom.png", (1, SHADOW), shadow("bottom")),
    ("HTML_SHADOW_BOTTOM_START", "html_shadow_bottom_start.png", SHADOW, shadow("bottom_start")),
    ("HTML_SHADOW_CORNER", "html_shadow_corner.png", SHADOW, shadow("corner")),
])
# The ball locations' small squares use the game views' "VERDANA_WHITE_BP" (white text on a dark ground).




# --- The bars' icon buttons: a white mark on the button's own colour, lighter under the mouse -------------

# The marks, 16 x 16: "#" white, "+" red (a ball's seams), "." empty.
BAR_GLYPHS = {
    "back": """
................
................
......#.........
.....##.........
....###.........
...############.
..#############.
.##############.
..#############.
...############.
....###.........
.....##.........
......#.........
................
................
................""",
    "forward": """
................
................
.........#......
.........##.....
.........###....
.############...
.#############..
.##############.
.#############..
.############...
.........###....
.........##.....
.........#......
................
................
................""",
    "recent": """
................
................
................
................
................
................
..###########...
...#########....
....#######.....
.....#####......
......###.......
.......#........
................
................
................
................""",
    "bookmark": """
................
.......##.......
.......##.......
......####......
......####......
.##############.
..############..
...##########...
....########....
....########....
...####..####...
...###....###...
..###......###..
..##........##..
................
................""",
    "program": """
................
.....######.....
...##########...
..####+##+####..
..###+####+###..
.####+####+####.
.###+######+###.
.###+######+###.
.###+######+###.
.###+######+###.
.####+####+####.
..###+####+###..
..####+##+####..
...##########...
.....######.....
................""",
    "help": """
................
.....######.....
....########....
...###....###...
...##......##...
...........##...
..........###...
.........###....
........###.....
.......###......
.......##.......
.......##.......
................
.......##.......
.......##.......
................""",
    "home": """
................
.......##.......
......####......
.....######.....
....########....
...##########...
..############..
.##############.
...##########...
...##########...
...###....###...
...###....###...
...###....###...
...###....###...
................
................""",
    "mail": """
................
................
................
.##############.
.###........###.
.#.##......##.#.
.#..##....##..#.
.#...##..##...#.
.#....####....#.
.#.....##.....#.
.#............#.
.#............#.
.##############.
................
................
................""",
    "search": """
................
....#####.......
...##...##......
..##.....##.....
..#.......#.....
..#.......#.....
..#.......#.....
..##.....##.....
...##...###.....
....#####.##....
...........##...
............##..
.............##.
..............#.
................
................""",
    "setup": """
................
.......##.......
...##..##..##...
...##########...
....###..###....
...###....###...
.####......####.
.####......####.
...###....###...
....###..###....
...##########...
...##..##..##...
.......##.......
................
................
................""",
    "league_team_home": """
................
...#............
...#########....
...##########...
...#########....
...#######......
...#####........
...###..........
...#............
...#............
...#............
...#............
..###...........
.#####..........
................
................""",
    "news": """
................
.##############.
.#............#.
.#.##########.#.
.#............#.
.#.####..####.#.
.#.####..####.#.
.#.####..####.#.
.#............#.
.#.####..####.#.
.#............#.
.#.####..####.#.
.#............#.
.##############.
................
................""",
    "stats": """
................
................
............###.
............###.
........###.###.
........###.###.
....###.###.###.
....###.###.###.
....###.###.###.
###.###.###.###.
###.###.###.###.
###.###.###.###.
###.###.###.###.
################
................
................""",
    "schedule": """
................
...#......#.....
.##############.
.##############.
.#............#.
.#.##.##.##.#.#.
.#.##.##.##...#.
.#............#.
.#.##.##.##.#.#.
.#.##.##.##...#.
.#............#.
.#.##.##......#.
.#.##.##......#.
.##############.
................
................""",
    "transactions": """
................
..........#.....
..........##....
.############...
.#############..
.############...
..........##....
..........#.....
.....#..........
....##..........
...############.
..#############.
...############.
....##..........
.....#..........
................""",
    "pitching": """
................
.....######.....
...##########...
..####+##+####..
..###+####+###..
.####+####+####.
.###+######+###.
.###+######+###.
.###+######+###.
.###+######+###.
.####+####+####.
..###+####+###..
..####+##+####..
...##########...
.....######.....
................""",
    "lineups": """
................
................
.##..##########.
.##..##########.
................
.##..##########.
.##..##########.
................
.##..##########.
.##..##########.
................
.##..##########.
.##..##########.
................
................
................""",
    "front_office": """
................
.....######.....
.....#....#.....
.##############.
.##############.
.##############.
.##############.
.#######..#####.
.#######..#####.
.##############.
.##############.
.##############.
.##############.
................
................
................""",
    "selector": """
................
................
................
................
................
................
...#########....
....#######.....
.....#####......
......###.......
.......#........
................
................
................
................
................""",
    # The calendar strip's play menu (the auto-play choices below it) and its button that plays on a day.
    "play_menu": """
................
................
....#...........
....##..........
....###.........
....####........
....#####.......
....####........
....###.........
....##..........
....#...........
................
..###########...
...#########....
.....#####......
.......#........""",
    "continue": """
................
................
................
..#......#......
..##.....##.....
..###....###....
..####...####...
..#####..#####..
..######.######.
..#####..#####..
..####...####...
..###....###....
..##.....##.....
..#......#......
................
................""",
}

# The styles of the bars' picture buttons and the mark each one shows.
BAR_ICON_STYLES = {
    "TOP_MENU_BACK": "back", "TOP_MENU_FORWARD": "forward", "TOP_MENU_RECENT": "recent",
    "TOP_MENU_BOOKMARK": "bookmark", "TOP_MENU_WEXO": "program", "TOP_MENU_HELP": "help",
    "TOP_MENU_MANAGER_HOME": "home", "TOP_MENU_MANAGER_MAIL": "mail", "TOP_MENU_LEFT_MULTI": "selector",
    "BOOKMARK_BAR_BUTTON_HOME": "home", "BOOKMARK_BAR_BUTTON_MAIL": "mail", "BOOKMARK_BAR_BUTTON_SEARCH": "search",
    "BOOKMARK_BAR_BUTTON_SETUP": "setup", "BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME": "league_team_home",
    "BOOKMARK_BAR_BUTTON_NEWS": "news", "BOOKMARK_BAR_BUTTON_STATS": "stats",
    "BOOKMARK_BAR_BUTTON_SCHEDULE": "schedule", "BOOKMARK_BAR_BUTTON_TRANSACTIONS": "transactions",
    "BOOKMARK_BAR_BUTTON_PITCHING": "pitching", "BOOKMARK_BAR_BUTTON_LINEUPS": "lineups",
    "BOOKMARK_BAR_BUTTON_FRONT_OFFICE": "front_office",
    "TOP_CALENDAR_ICON": "schedule", "TOP_CALENDAR_SIMULATE": "play_menu", "TOP_CALENDAR_CONTINUE": "continue",
    "BOOKMARK_BAR_BUTTON_CONTINUE": "continue",
}


# --- The live game screen's views and the replay viewer: the batter's silhouettes beside the strike zone, the
# pitch balls by result, the small diamond of the webcast, the field under the players, the widgets' title bars
# and the players' cards.


def batter_silhouette(width, height, facing_right):
    """A batter in his stance, seen from the catcher: head, body, legs and the bat held up behind him."""
    def pixel(x, y):
        fx = x if facing_right else width - 1 - x
        head = ((fx - width * 0.55) / (width * 0.16)) ** 2 + ((y - height * 0.12) / (height * 0.055)) ** 2 <= 1
        body = width * 0.38 <= fx <= width * 0.72 and height * 0.18 <= y <= height * 0.55
        legs = height * 0.55 <= y <= height * 0.97 and (width * 0.36 <= fx <= width * 0.5
                                                         or width * 0.58 <= fx <= width * 0.72)
        bat = abs((fx - width * 0.2) - (height * 0.3 - y) * 0.35) <= 2 and height * 0.02 <= y <= height * 0.3
        if head or body or legs or bat:
            return (40, 44, 52, 255)
        return (0, 0, 0, 0)

    return pixel


def small_diamond(width, height):
    """The webcast's field: green grass, the brown infield diamond and white bases."""
    def pixel(x, y):
        cx, cy = width / 2.0, height * 0.78
        dx, dy = abs(x - cx), cy - y
        if (dx + abs(y - (cy - height * 0.3))) <= height * 0.3 and y <= cy + 2:
            for bx, by in ((cx, cy), (cx + height * 0.3, cy - height * 0.3), (cx, cy - height * 0.6),
                           (cx - height * 0.3, cy - height * 0.3)):
                if abs(x - bx) <= 3 and abs(y - by) <= 3:
                    return (250, 250, 250, 255)
            return (170, 120, 70, 255)
        if dy >= -4 and dx <= dy + 12:
            return (52, 128, 60, 255)
        return (40, 96, 48, 255)

    return pixel


def viz_mark(width, height):
    """The broadcast's mark over the field: "VIZ" in white block letters on a red plate."""
    letters = {"V": ("X.X", "X.X", "X.X", ".X."), "I": ("XXX", ".X.", ".X.", "XXX"), "Z": ("XXX", "..X", "X..", "XXX")}

    def pixel(x, y):
        if x < 1 or y < 1 or x >= width - 1 or y >= height - 1:
            return (255, 255, 255, 255)
        cell_x, cell_y = (x - 12) // 4, (y - 3) // 4
        if 0 <= cell_y < 4 and x >= 12:
            letter, column = divmod(cell_x, 4)
            if letter < 3 and column < 3 and letters["VIZ"[letter]][cell_y][column] == "X":
                return (255, 255, 255, 255)
        return (190, 30, 40, 255)

    return pixel


GAME_VIEW_IMAGES = [
    ("VIZ", "viz.png", (61, 21), viz_mark(61, 21)),
    ("BATTER_LEFT", "batter_left.png", (67, 200), batter_silhouette(67, 200, False)),
    ("BATTER_RIGHT", "batter_right.png", (67, 200), batter_silhouette(67, 200, True)),
    ("BALL_BLUE", "ball_blue.png", 16, disc(16, (40, 90, 210))),
    ("BALL_GREEN", "ball_green.png", 16, disc(16, (50, 170, 70))),
    ("BALL_RED", "ball_red.png", 16, disc(16, (210, 40, 40))),
    ("BALL_ORANGE", "ball_orange.png", 16, disc(16, (235, 140, 30))),
    ("BASEBALL_FIELD_SMALL", "baseball_field_small.png", (280, 234), small_diamond(280, 234)),
    # The ball that flies over the field picture while a play is told.
    ("BASEBALL", "baseball.png", 12, baseball(12)),
]
IMAGES.extend(GAME_VIEW_IMAGES)
GAME_VIEW_PICTURE_STYLES = {name: file for name, file, _, _ in GAME_VIEW_IMAGES}
GAME_VIEW_STYLES = list(GAME_VIEW_PICTURE_STYLES) + [
    "WIDGET_TITLE", "FIELD_BACKGROUND", "VERDANA_WHITE_BP"]
OTHER_STYLES.extend(name for name in GAME_VIEW_STYLES if name not in GLOBAL_STYLES and name not in OTHER_STYLES)
_look_of_before_game_views = look_of


def look_of(name):
    if name in GAME_VIEW_PICTURE_STYLES:
        return {"image": GAME_VIEW_PICTURE_STYLES[name], "bg": NONE}
    if name == "WIDGET_TITLE":
        return {"bg": "#FF1F4F9A", "fg": "#FFFFFFFF", "highlight_text": "#FFFFFFFF", "left": 1, "bold": 1}
    if name == "FIELD_BACKGROUND":
        return {"bg": "#FF2E7A3C", "fg": "#FFFFFFFF"}
    if name == "VERDANA_WHITE_BP":
        return {"fg": "#FFFFFFFF", "bg": "#A0000000", "bold": 1, "font": 11, "left": 1}
    return _look_of_before_game_views(name)


def argb(text):
    """"#AARRGGBB" as (r, g, b, a)."""
    value = int(text[1:], 16)
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, (value >> 24) & 255)


def glyph_pixel(mark, ink=None):
    """The mark's pixels: white and red, or, given an ink (a disabled button's), the whole mark in it. Every
    pixel of the mark is opaque: the button's ground may be clear, and a mark blended over a clear ground
    would keep the ground's clear alpha and not be drawn."""
    rows = BAR_GLYPHS[mark].strip("\n").split("\n")

    def pixel(x, y):
        kind = rows[y][x]
        if kind == "#":
            return ink if ink is not None else (255, 255, 255, 255)
        if kind == "+":
            return ink if ink is not None else (200, 40, 40, 255)
        return (0, 0, 0, 0)

    return pixel


def bar_icon_files(name, look):
    """The picture files of a bar button's states: "<base>" + state + "" the button's colour (stretched), and
    + "_colay" its mark centred on it. Named by style, so that each keeps its own colours."""
    base = "bar_" + name.lower()
    mark = BAR_ICON_STYLES[name]
    plain = look.get("bg", NONE)
    over = look.get("highlight", NONE) if look.get("highlight", NONE) != NONE else plain
    # A disabled button shows its mark greyed, in the style's disabled text colour.
    disabled = argb(look.get("disabled_text", NONE) if look.get("disabled_text", NONE) != NONE else "#FF8A8A8A")
    disabled = disabled[:3] + (255,)
    states = [("", plain, None), ("_over", over, None), ("_down", over, None), ("_disabled", plain, disabled)]
    files = []
    for suffix, colour, ink in states:
        files.append((base + suffix + ".png", (4, 4), lambda x, y, c=argb(colour): c))
        files.append((base + suffix + "_colay.png", (16, 16), glyph_pixel(mark, ink)))
    return base, files


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, newline="" if mode == "w" else None) as out:
        out.write(data)


def style_file_of(name):
    """Where a style's file goes: the two files the completeness check asks for, else a folder per family."""
    if name == "DEFAULT":
        return "style_sets/default.ss"
    if name == "GAME_SCREEN_TOP_BAR":
        return "style_sets/game_screen/main.ss"
    group = name.split("_")[0].lower()
    return f"style_sets/{group}/{name.lower()}.ss"


# The height of a menu's rows in the program's type (a separator row takes its picture's height).
MENU_ROW_HEIGHT = 17


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    skin = os.path.join(data, "skins", SKIN_NAME)
    written = 0
    icon_files = 0
    for name in all_style_names():
        file = style_file_of(name)
        # The skin's pictures folder seen from the style file's folder.
        images_path = "$HERE" + "/.." * (file.count("/")) + "/images"
        look = look_of(name)
        if name.endswith("MENU_SEPARATOR"):
            # A menu's separator is an etched line across the menu's own ground between its items, not a
            # filled row that reads as an empty highlighted item. Its picture is as high as a menu row in the
            # program's type, so the items stand where they stood.
            look["image"] = "menu_separator"
            look["bg"] = NONE
        if name in BAR_ICON_STYLES:
            look["image"], files = bar_icon_files(name, look)
            # A bar button's ground may be clear, its mark small: a click anywhere on the button counts.
            look["whole_rect"] = 1
            for picture, (width, height), pixel in files:
                write(os.path.join(skin, "images", picture), png_bytes(width, height, pixel))
                icon_files += 1
        write(os.path.join(skin, file), config_text(style_entries(name, look, images_path)))
        written += 1
    write(os.path.join(skin, "defaults.cfg"), config_text(DEFAULTS))
    write(os.path.join(skin, "constants", "dialogs.cfg"), config_text([(k, str(v)) for k, v in DIALOG_CONSTANTS]))
    write(os.path.join(skin, "constants", "layout.cfg"), config_text([(k, str(v)) for k, v in LAYOUT_CONSTANTS]))
    write(os.path.join(skin, "colours", "colours.cfg"), config_text(COLOURS))
    write(os.path.join(skin, "images", "images.cfg"), config_text([(name, file) for name, file, _, _ in IMAGES]))
    for _, file, size, pixel in IMAGES:
        width, height = size if isinstance(size, tuple) else (size, size)
        write(os.path.join(skin, "images", file), png_bytes(width, height, pixel))
    separator = FAMILIES["separator"]
    write(os.path.join(skin, "images", "menu_separator.png"),
          png_bytes(4, MENU_ROW_HEIGHT, lambda x, y: argb(separator["fg"] if y == MENU_ROW_HEIGHT // 2 else NONE)))
    print(f"{skin}: {written} style files, {len(DIALOG_CONSTANTS) + len(LAYOUT_CONSTANTS)} constants, "
          f"{len(COLOURS)} colours, {len(IMAGES)} pictures, {icon_files} bar button pictures")


if __name__ == "__main__":
    main()
