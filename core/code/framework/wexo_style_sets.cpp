// The global style sets and layout numbers, and their filling from the skin.
#include "framework/wexo_style_sets.h"

#include "mytools/log_file.h"
#include "wm_script.h"
#include "wm_skin_access.h"

// Defined in one place so they are built in this order and destroyed in the reverse one.
WM_STYLE_SET ss_stat_line;
// Each of these objects stays as its default constructor left it until load_wexo_style_sets copies
// the skin's set of the matching name into it. The object itself is never replaced, so a pointer
// such as &ss_default taken before a reload still points at the right object afterwards, with the
// new contents.
WM_STYLE_SET ss_stat_header;
WM_STYLE_SET ss_stat_grid;
WM_STYLE_SET ss_game_screen_top_bar;
// create_grey_background_script names the same skin key, GREY_BACKGROUND, but looks it up by
// itself and does not read this variable. A change made to this copy in the program is therefore
// not something that function passes on.
WM_STYLE_SET ss_grey_background;
WM_STYLE_SET ss_black_background;
WM_STYLE_SET ss_verdana_yellow;
WM_STYLE_SET ss_display_cell;
WM_STYLE_SET ss_yellow_digit_big;
WM_STYLE_SET ss_bright_yellow_digit_big;
WM_STYLE_SET ss_verdana_blue_bold_small_left;
WM_STYLE_SET ss_verdana_blue_bold_small_right;
// The bookmark bar family is not defined in one run: the mail and setup buttons come much further
// down, after the info bar frame. Search by the prefix when the whole family has to change.
WM_STYLE_SET ss_bookmark_bar_button_continue;
WM_STYLE_SET ss_bookmark_bar_button_schedule;
WM_STYLE_SET ss_bookmark_bar_separator;
WM_STYLE_SET ss_bookmark_bar_button_stats;
WM_STYLE_SET ss_bookmark_bar_button_news;
WM_STYLE_SET ss_bookmark_bar_button_transactions;
WM_STYLE_SET ss_bookmark_bar_headline;
WM_STYLE_SET ss_bookmark_bar_button_home;
WM_STYLE_SET ss_bookmark_bar_button_league_team_home;
WM_STYLE_SET ss_bookmark_bar_button_pitching;
WM_STYLE_SET ss_bookmark_bar_button_lineups;
WM_STYLE_SET ss_bookmark_bar_button_search;
WM_STYLE_SET ss_bookmark_bar_button_front_office;
WM_STYLE_SET ss_continue_button;
WM_STYLE_SET ss_browser_navigation_page_next;
WM_STYLE_SET ss_browser_navigation_page_back;
WM_STYLE_SET ss_credits_dialog_grid;
WM_STYLE_SET ss_credits_dialog_scrollbar;
WM_STYLE_SET ss_credits_dialog_label;
WM_STYLE_SET ss_credits_dialog_entry;
WM_STYLE_SET ss_dialog_background;
WM_STYLE_SET ss_dialog_label;
// The row that fills this one stands far from the other dialog rows in style_entries. That does no
// harm, because a row ties a name to an address and neither list depends on the order of the
// other.
WM_STYLE_SET ss_dialog_text_edit;
// DIALOG_BUTTON, DIALOG_BUTTON_NORMAL, DIALOG_BUTTON_NORMAL_MENU and DIALOG_BUTTON_NO_BORDER are
// four separate skin keys with four separate copies. None is derived from another here, so a look
// they share has to be given in the skin for each.
WM_STYLE_SET ss_dialog_button_normal_menu;
WM_STYLE_SET ss_dialog_menu_popup;
WM_STYLE_SET ss_dialog_menu_item;
WM_STYLE_SET ss_dialog_menu_item_alternate;
WM_STYLE_SET ss_dialog_menu_separator;
WM_STYLE_SET ss_dialog_menu_scroll_up;
WM_STYLE_SET ss_dialog_menu_scroll_down;
WM_STYLE_SET ss_dialog_list_item;
WM_STYLE_SET ss_dialog_list_item_greyed_out;
WM_STYLE_SET ss_dialog_list_grid;
WM_STYLE_SET ss_dialog_list_scrollbar;
WM_STYLE_SET ss_dialog_list_item_highlighted;
// The five steps from very high to very low are five independent sets. The limits between the
// steps are not kept here; whoever draws an entry picks the variable, and the loader just fills
// each from its own key.
WM_STYLE_SET ss_panel_profile_entry_very_high_value;
WM_STYLE_SET ss_panel_profile_entry_high_value;
WM_STYLE_SET ss_panel_profile_entry_medium_value;
WM_STYLE_SET ss_panel_profile_entry_low_value;
WM_STYLE_SET ss_panel_profile_entry_very_low_value;
WM_STYLE_SET ss_panel_profile_entry_long_text;
WM_STYLE_SET ss_panel_profile_entry_positive_cash;
WM_STYLE_SET ss_panel_profile_entry_negative_cash;
WM_STYLE_SET ss_panel_profile_entry;
WM_STYLE_SET ss_panel_profile_label_greyed_out;
WM_STYLE_SET ss_mass_select_check_box;
WM_STYLE_SET ss_game_check_box;
// The left, middle and right pieces are loaded as three unrelated sets. Nothing checks that they
// match in height or colour, so a skin that changes one has to change the other two as well. The
// menu bar has a trio of its own with the same endings.
WM_STYLE_SET ss_game_screen_bottom_fake_button_left;
WM_STYLE_SET ss_game_screen_bottom_fake_button;
WM_STYLE_SET ss_game_screen_bottom_fake_button_right;
// The HTML list box has its own keys beside the DIALOG_LIST_BOX ones, and nothing is shared
// between the two families when they are loaded. A change to DIALOG_LIST_BOX_POPUP in the skin
// does not reach HTML_LIST_BOX_POPUP through this loader.
WM_STYLE_SET ss_html_list_box_readout;
WM_STYLE_SET ss_html_list_box_button;
WM_STYLE_SET ss_html_list_box_popup;
WM_STYLE_SET ss_html_list_box_scrollbar;
WM_STYLE_SET ss_html_list_box_item_alternate;
WM_STYLE_SET ss_html_list_box_item;
WM_STYLE_SET ss_verdana_white_bold_small;
WM_STYLE_SET ss_verdana_white_bold;
WM_STYLE_SET ss_blue_transparent_background;
// Filled from BLUE_BACKGROUND, the key that create_blue_background_script also asks for by name.
// Renaming the key means changing both the table row and that function.
WM_STYLE_SET ss_blue_background;
WM_STYLE_SET ss_verdana_blue;
WM_STYLE_SET ss_verdana_red_bold;
WM_STYLE_SET ss_verdana_red_bold_small;
WM_STYLE_SET ss_verdana_black_small_right;
WM_STYLE_SET ss_game_screen_bottom_button;
WM_STYLE_SET ss_game_screen_bottom_bar;
WM_STYLE_SET ss_black_transparent_background;
WM_STYLE_SET ss_grid_title_small;
WM_STYLE_SET ss_grid_entry_button_light;
WM_STYLE_SET ss_grid_entry_light;
// The four colours exist twice, plain and highlighted, and the two groups load separately:
// TABLE_CELL_RED fills ss_table_cell_red and TABLE_CELL_HIGHLIGHTED_RED fills
// ss_table_cell_highlighted_red. In these keys the word HIGHLIGHTED stands before the colour.
WM_STYLE_SET ss_table_cell_yellow;
WM_STYLE_SET ss_table_cell_orange;
WM_STYLE_SET ss_table_cell_red;
WM_STYLE_SET ss_table_cell_green;
WM_STYLE_SET ss_table_cell_highlighted_yellow;
WM_STYLE_SET ss_table_cell_highlighted_orange;
WM_STYLE_SET ss_table_cell_highlighted_red;
WM_STYLE_SET ss_table_cell_highlighted_green;
WM_STYLE_SET ss_verdana_red_big_button;
WM_STYLE_SET ss_verdana_blue_big_button;
WM_STYLE_SET ss_verdana_black_big_button;
WM_STYLE_SET ss_verdana_blue_bold_with_icon;
WM_STYLE_SET ss_grid_entry_left_light;
WM_STYLE_SET ss_black_hyper_text_script;
// Filled from WHITE_BACKGROUND. create_white_background_script uses the same key through its own
// lookup and not through this variable.
WM_STYLE_SET ss_white_background;
WM_STYLE_SET ss_grid_white_fill_lines;
WM_STYLE_SET ss_dialog_menu_button;
WM_STYLE_SET ss_dialog_menu_item_alternate_with_icon;
WM_STYLE_SET ss_dialog_menu_item_with_icon;
WM_STYLE_SET ss_dialog_list_grid_big_border;
WM_STYLE_SET ss_dialog_layout_grid;
WM_STYLE_SET ss_attribute_check_box;
WM_STYLE_SET ss_bg_startscreen_script;
WM_STYLE_SET ss_panel_button;
WM_STYLE_SET ss_verdana_black_bold;
WM_STYLE_SET ss_verdana_blue_bold;
WM_STYLE_SET ss_menu_bar_navigation_page_back;
WM_STYLE_SET ss_menu_bar_menu_fake_button;
WM_STYLE_SET ss_menu_bar_menu_fake_button_left;
WM_STYLE_SET ss_menu_bar_menu_fake_button_right;
WM_STYLE_SET ss_continue_button_small;
WM_STYLE_SET ss_menu_bar_global_find_text_edit;
WM_STYLE_SET ss_title_bar_frame;
WM_STYLE_SET ss_title_bar_frame_background;
WM_STYLE_SET ss_default_thin_button;
WM_STYLE_SET ss_default_button;
WM_STYLE_SET ss_default_thin_black_button;
WM_STYLE_SET ss_default_black_button;
WM_STYLE_SET ss_verdana_white_small;
WM_STYLE_SET ss_grid_white;
WM_STYLE_SET ss_verdana_black_small_left;
WM_STYLE_SET ss_title_bar_centre;
WM_STYLE_SET ss_title_bar_main;
WM_STYLE_SET ss_title_bar_sub;
WM_STYLE_SET ss_menu_bar_background;
WM_STYLE_SET ss_menu_bar_navigation_page_next;
WM_STYLE_SET ss_menu_bar_menu_item_alternate;
WM_STYLE_SET ss_menu_bar_menu_item;
// Mind the order of the words: here the key ends in ICON_ALTERNATE, while the dialog, panel and
// list box families end in ALTERNATE_WITH_ICON. The lookup goes by the full name, so a key put
// together after the pattern of another family asks for a different set.
WM_STYLE_SET ss_menu_bar_menu_item_icon_alternate;
WM_STYLE_SET ss_menu_bar_menu_item_icon;
WM_STYLE_SET ss_menu_bar_menu_button;
WM_STYLE_SET ss_menu_bar_menu_separator;
WM_STYLE_SET ss_menu_bar_menu_popup;
WM_STYLE_SET ss_user_status_menu_item;
WM_STYLE_SET ss_user_status_menu_item_alternate;
WM_STYLE_SET ss_user_status_menu_popup;
WM_STYLE_SET ss_user_status_menu_separator;
WM_STYLE_SET ss_default_thin;
WM_STYLE_SET ss_default_thin_black;
WM_STYLE_SET ss_table_cell_highlighted;
// In this key HIGHLIGHTED comes last, after WITH_ICON, unlike the coloured cells, where it comes
// before the colour. The list box readouts follow the pattern used here.
WM_STYLE_SET ss_table_cell_with_icon_highlighted;
WM_STYLE_SET ss_table_cell;
WM_STYLE_SET ss_table_cell_with_icon;
WM_STYLE_SET ss_table_cell_high_value;
WM_STYLE_SET ss_white_transparent_background;
WM_STYLE_SET ss_grid_blank;
WM_STYLE_SET ss_grid_blue_lines;
WM_STYLE_SET ss_blank;
WM_STYLE_SET ss_box_stats;
// An ordinary entry with the key DEFAULT. load_wexo_style_sets does not fall back to it for other
// names; it hands each name to get_style_set and copies what comes back.
WM_STYLE_SET ss_default;
WM_STYLE_SET ss_default_black;
WM_STYLE_SET ss_dialog_button;
WM_STYLE_SET ss_dialog_button_no_border;
WM_STYLE_SET ss_dialog_check_box;
WM_STYLE_SET ss_dialog_label_centre_aligned;
WM_STYLE_SET ss_dialog_list_box_button;
WM_STYLE_SET ss_dialog_list_box_item;
WM_STYLE_SET ss_dialog_list_box_item_alternate;
WM_STYLE_SET ss_dialog_list_box_item_alternate_with_icon;
WM_STYLE_SET ss_dialog_list_box_item_with_icon;
WM_STYLE_SET ss_dialog_list_box_popup;
WM_STYLE_SET ss_dialog_list_box_readout;
WM_STYLE_SET ss_dialog_list_box_readout_highlighted;
WM_STYLE_SET ss_dialog_list_box_readout_with_icon;
WM_STYLE_SET ss_dialog_list_box_readout_with_icon_highlighted;
WM_STYLE_SET ss_dialog_list_box_scrollbar;
WM_STYLE_SET ss_dialog_text_edit_highlighted;
WM_STYLE_SET ss_grid_blue;
WM_STYLE_SET ss_grid_test;
WM_STYLE_SET ss_grid_blue_stats;
WM_STYLE_SET ss_grid_blue_fill_lines;
WM_STYLE_SET ss_grid_blue_lines_fill_lines;
WM_STYLE_SET ss_grid_lineup;
WM_STYLE_SET ss_grid_entry;
WM_STYLE_SET ss_grid_entry_button;
// Red, blue and cyan each come as a pair, a plain entry and a button entry, with separate keys:
// GRID_ENTRY_RED and GRID_ENTRY_BUTTON_RED. A new colour of this kind needs two variables and two
// table rows, and WEXO_STYLE_SET_COUNT raised by two.
WM_STYLE_SET ss_grid_entry_red;
WM_STYLE_SET ss_grid_entry_button_red;
WM_STYLE_SET ss_grid_entry_blue;
WM_STYLE_SET ss_grid_entry_button_blue;
WM_STYLE_SET ss_grid_entry_cyan;
WM_STYLE_SET ss_grid_entry_button_cyan;
// Green has just this right-hand form among the grid entries, with neither a plain nor a button
// partner, so code that picks a colour cannot treat green like red, blue or cyan.
WM_STYLE_SET ss_grid_entry_green_right;
WM_STYLE_SET ss_grid_entry_left;
WM_STYLE_SET ss_grid_entry_red_right;
WM_STYLE_SET ss_grid_entry_right;
WM_STYLE_SET ss_grid_entry_small;
WM_STYLE_SET ss_grid_entry_small_right;
WM_STYLE_SET ss_grid_title;
WM_STYLE_SET ss_grid_title_left;
WM_STYLE_SET ss_grid_title_right;
WM_STYLE_SET ss_grid_title_small_right;
WM_STYLE_SET ss_panel_action_button;
WM_STYLE_SET ss_panel_button_menu;
WM_STYLE_SET ss_panel_button_small;
WM_STYLE_SET ss_panel_frame_centre;
WM_STYLE_SET ss_panel_menu_item;
WM_STYLE_SET ss_panel_menu_item_alternate;
WM_STYLE_SET ss_panel_menu_item_alternate_with_icon;
WM_STYLE_SET ss_panel_menu_item_with_icon;
WM_STYLE_SET ss_panel_menu_popup;
WM_STYLE_SET ss_panel_menu_separator;
// The label has a greyed-out partner, ss_panel_profile_label_greyed_out, defined much earlier and
// loaded from its own key. Dimming a label means using the other variable, as nothing here changes
// this one for that purpose.
WM_STYLE_SET ss_panel_profile_label;
WM_STYLE_SET ss_panel_profile_title;
WM_STYLE_SET ss_round_box;
WM_STYLE_SET ss_table_background;
WM_STYLE_SET ss_table_scrollbar;
WM_STYLE_SET ss_user_status_menu_button;
WM_STYLE_SET ss_verdana_black;
WM_STYLE_SET ss_verdana_black_big;
WM_STYLE_SET ss_verdana_black_big_bold;
WM_STYLE_SET ss_verdana_black_bold_small;
WM_STYLE_SET ss_verdana_black_small;
WM_STYLE_SET ss_verdana_blue_bold_small_button;
WM_STYLE_SET ss_verdana_blue_small_button;
WM_STYLE_SET ss_verdana_red_bold_small_button;
WM_STYLE_SET ss_verdana_red_small_button;
WM_STYLE_SET ss_verdana_white;
WM_STYLE_SET ss_dialog_button_normal;
WM_STYLE_SET ss_dialog_label_left_aligned;
WM_STYLE_SET ss_verdana_white_big;
WM_STYLE_SET ss_bright_yellow_digit;
WM_STYLE_SET ss_verdana_white_big_bold;
WM_STYLE_SET ss_verdana_yellow_big_bold;
WM_STYLE_SET ss_game_title_bar_main;
WM_STYLE_SET ss_game_title_bar_sub;
WM_STYLE_SET ss_game_screen_pbp_button;
WM_STYLE_SET ss_html_scrollbar;
WM_STYLE_SET ss_verdana_red_bold_small_left;
WM_STYLE_SET ss_info_bar_frame;
WM_STYLE_SET ss_bookmark_bar_button_mail;
WM_STYLE_SET ss_info_bar_news_count;
WM_STYLE_SET ss_bookmark_bar_button_setup;
WM_STYLE_SET ss_panel_profile_grid;
WM_STYLE_SET ss_yellow_digit;
// Its row is the last in style_entries, so it is the last set to be filled by load_wexo_style_sets
// and the last to give up its pictures in release_wexo_style_set_pictures.
WM_STYLE_SET ss_verdana_blue_small_left;
WM_STYLE_SET ss_widget_background;
WM_STYLE_SET ss_widget_button_close;
WM_STYLE_SET ss_widget_button_minimize;
WM_STYLE_SET ss_widget_button_maximize;
WM_STYLE_SET ss_player_cell;
// Defined near the end but first in style_entries, so wexo_style_entries()[0] is the row for this
// object. An index into the table is therefore not a position in this list of definitions.
WM_STYLE_SET ss_top_title_centre;
WM_STYLE_SET ss_top_title_main;
WM_STYLE_SET ss_top_title_sub;
WM_STYLE_SET ss_top_title_stats;
WM_STYLE_SET ss_top_menu_back;
WM_STYLE_SET ss_top_menu_bookmark;
WM_STYLE_SET ss_top_menu_forward;
WM_STYLE_SET ss_top_menu_help;
WM_STYLE_SET ss_top_menu_left_multi;
WM_STYLE_SET ss_top_menu_manager;
WM_STYLE_SET ss_top_menu_manager_home;
WM_STYLE_SET ss_top_menu_manager_mail;
WM_STYLE_SET ss_top_menu_multi;
WM_STYLE_SET ss_top_menu_wexo;
WM_STYLE_SET ss_top_menu_recent;
WM_STYLE_SET ss_top_calendar_continue;
WM_STYLE_SET ss_top_calendar_display;
WM_STYLE_SET ss_top_calendar_event;
// The keys of these three spell the number out, as in TOP_CALENDAR_EVENT_ONE, whereas the team
// colours further down use digits, as in TEAM_COLOR_BLUE_1. A key built at run time from a counter
// would not match these.
WM_STYLE_SET ss_top_calendar_event_one;
WM_STYLE_SET ss_top_calendar_event_two;
WM_STYLE_SET ss_top_calendar_event_three;
WM_STYLE_SET ss_top_calendar_home;
WM_STYLE_SET ss_top_calendar_icon;
WM_STYLE_SET ss_top_calendar_next;
WM_STYLE_SET ss_top_calendar_prev;
WM_STYLE_SET ss_top_calendar_simulate;
// The calendar's script sets have keys of their own beside the plain ones:
// TOP_CALENDAR_SCRIPT_DISPLAY is a different set from TOP_CALENDAR_DISPLAY, and
// TOP_CALENDAR_SCRIPT_EVENT from TOP_CALENDAR_EVENT.
WM_STYLE_SET ss_top_calendar_script;
WM_STYLE_SET ss_top_calendar_script_day;
WM_STYLE_SET ss_top_calendar_script_day_red;
WM_STYLE_SET ss_top_calendar_script_day_green;
WM_STYLE_SET ss_top_calendar_script_event;
WM_STYLE_SET ss_top_calendar_script_display;
WM_STYLE_SET ss_top_calendar_script_display_sub;
WM_STYLE_SET ss_top_calendar_menu;
// The last style set to be built, and so the first to be destroyed when the program ends. The
// order holds within this source file; C++ does not fix it against globals of other source files,
// so their constructors and destructors should not rely on these objects.
WM_STYLE_SET ss_top_background;

// The layout numbers start at 0 and keep that value until load_wexo_style_sets has run, so
// anything laid out earlier works with gaps, sizes and row counts of zero. Later loads overwrite
// them in place, and positions already worked out from the old values do not follow by themselves.
uint16_t sc_middle_area_panel_x_gap = 0;
uint16_t sc_middle_area_panel_y_gap = 0;
uint16_t sc_profile_panel_row_height = 0;
uint16_t sc_load_game_dialog_number_of_columns = 0;
uint16_t sc_load_game_dialog_number_of_rows = 0;
uint16_t sc_upper_area_menu_bar_height = 0;
// The offsets are unsigned, so the skin can express a shift in one direction only, from 0 to
// 65535. In arithmetic they are promoted to int: an offset of 5 minus 10 gives -5, and wraps to
// 65531 only if it is stored in a uint16_t again.
uint16_t sc_upper_area_title_left_image_x_offset = 0;
uint16_t sc_upper_area_title_left_image_y_offset = 0;
uint16_t sc_upper_area_title_right_image_x_offset = 0;
uint16_t sc_upper_area_title_right_image_y_offset = 0;
uint16_t sc_upper_area_menu_bar_button_start_x = 0;
uint16_t sc_upper_area_menu_bar_button_height = 0;
uint16_t sc_upper_area_menu_bar_button_x_gap = 0;
uint16_t sc_upper_area_menu_bar_history_width = 0;
uint16_t sc_upper_area_global_find_text_edit_width = 0;
uint16_t sc_upper_area_global_find_text_edit_height = 0;
uint16_t sc_upper_area_global_find_x_offset = 0;
uint16_t sc_upper_area_global_find_icon_x_gap = 0;
uint16_t sc_upper_area_global_find_icon_y_gap = 0;
uint16_t sc_upper_area_select_league_width = 0;
uint16_t sc_upper_area_select_league_x_offset = 0;
uint16_t sc_upper_area_select_league_y_offset = 0;
uint16_t sc_upper_area_manager_info_width = 0;
uint16_t sc_upper_area_manager_info_x_offset = 0;
uint16_t sc_upper_area_manager_info_y_offset = 0;
// Columns and rows are two separate numbers from the skin, and their product is not kept or
// checked here. Until the load both are 0, which a divisor must allow for.
uint16_t sc_bookmarks_dialog_number_of_columns = 0;
uint16_t sc_bookmarks_dialog_number_of_rows = 0;
uint16_t sc_coach_filter_dialog_number_of_rows = 0;
uint16_t sc_attribute_coach_filter_dialog_number_of_columns = 0;
uint16_t sc_attribute_coach_filter_dialog_number_of_rows = 0;
// The sizes of the two title images stand apart from their offsets above, though each image is
// described by both groups together: X and Y offset, X and Y size, and alpha.
uint16_t sc_upper_area_title_left_image_x_size = 0;
uint16_t sc_upper_area_title_left_image_y_size = 0;
uint16_t sc_upper_area_title_right_image_x_size = 0;
uint16_t sc_upper_area_title_right_image_y_size = 0;
// Kept in 16 bits like the other layout numbers and stored as the skin gives it, with no clamping
// to a range that suits an alpha value.
uint16_t sc_upper_area_title_left_image_alpha = 0;
uint16_t sc_upper_area_title_right_image_alpha = 0;
uint16_t sc_credits_dialog_width = 0;
uint16_t sc_credits_dialog_height = 0;
uint16_t sc_credits_dialog_number_of_rows = 0;
uint16_t sc_player_filter_dialog_number_of_rows = 0;
uint16_t sc_select_file_dialog_width = 0;
uint16_t sc_dialog_default_control_height = 0;
// A time that shares the 16-bit store of the sizes, so it cannot go beyond 65535 in whatever unit
// the skin uses.
uint16_t sc_credits_dialog_total_time = 0;
uint16_t sc_profile_panel_picture_image_border_size = 0;

namespace {

// Ties each skin key to the global that receives it; the key is the variable's name in capitals
// without the ss_ prefix. The fixed size guards one side only: a row too many does not compile,
// but a row too few leaves a zeroed entry at the end, and both loops below would then follow a
// null style pointer. Change WEXO_STYLE_SET_COUNT together with the rows.
const WEXO_STYLE_ENTRY style_entries[WEXO_STYLE_SET_COUNT] = {
    {"TOP_TITLE_CENTRE", &ss_top_title_centre},
    {"TOP_TITLE_MAIN", &ss_top_title_main},
    {"TOP_TITLE_SUB", &ss_top_title_sub},
    {"TOP_TITLE_STATS", &ss_top_title_stats},
    {"TOP_MENU_BACK", &ss_top_menu_back},
    {"TOP_MENU_BOOKMARK", &ss_top_menu_bookmark},
    {"TOP_MENU_FORWARD", &ss_top_menu_forward},
    {"TOP_MENU_HELP", &ss_top_menu_help},
    {"TOP_MENU_LEFT_MULTI", &ss_top_menu_left_multi},
    {"TOP_MENU_MANAGER", &ss_top_menu_manager},
    {"TOP_MENU_MANAGER_HOME", &ss_top_menu_manager_home},
    {"TOP_MENU_MANAGER_MAIL", &ss_top_menu_manager_mail},
    {"TOP_MENU_MULTI", &ss_top_menu_multi},
    {"TOP_MENU_WEXO", &ss_top_menu_wexo},
    {"TOP_MENU_RECENT", &ss_top_menu_recent},
    {"TOP_CALENDAR_CONTINUE", &ss_top_calendar_continue},
    {"TOP_CALENDAR_DISPLAY", &ss_top_calendar_display},
    {"TOP_CALENDAR_EVENT", &ss_top_calendar_event},
    {"TOP_CALENDAR_EVENT_ONE", &ss_top_calendar_event_one},
    {"TOP_CALENDAR_EVENT_TWO", &ss_top_calendar_event_two},
    {"TOP_CALENDAR_EVENT_THREE", &ss_top_calendar_event_three},
    {"TOP_CALENDAR_HOME", &ss_top_calendar_home},
    {"TOP_CALENDAR_ICON", &ss_top_calendar_icon},
    {"TOP_CALENDAR_NEXT", &ss_top_calendar_next},
    {"TOP_CALENDAR_PREV", &ss_top_calendar_prev},
    {"TOP_CALENDAR_SIMULATE", &ss_top_calendar_simulate},
    {"TOP_CALENDAR_SCRIPT", &ss_top_calendar_script},
    {"TOP_CALENDAR_SCRIPT_DAY", &ss_top_calendar_script_day},
    {"TOP_CALENDAR_SCRIPT_DAY_RED", &ss_top_calendar_script_day_red},
    {"TOP_CALENDAR_SCRIPT_DAY_GREEN", &ss_top_calendar_script_day_green},
    {"TOP_CALENDAR_SCRIPT_EVENT", &ss_top_calendar_script_event},
    {"TOP_CALENDAR_SCRIPT_DISPLAY", &ss_top_calendar_script_display},
    {"TOP_CALENDAR_SCRIPT_DISPLAY_SUB", &ss_top_calendar_script_display_sub},
    {"TOP_CALENDAR_MENU", &ss_top_calendar_menu},
    {"TOP_BACKGROUND", &ss_top_background},
    {"PLAYER_CELL", &ss_player_cell},
    {"WIDGET_BACKGROUND", &ss_widget_background},
    {"WIDGET_BUTTON_CLOSE", &ss_widget_button_close},
    {"WIDGET_BUTTON_MINIMIZE", &ss_widget_button_minimize},
    {"WIDGET_BUTTON_MAXIMIZE", &ss_widget_button_maximize},
    {"STAT_LINE", &ss_stat_line},
    {"STAT_HEADER", &ss_stat_header},
    {"STAT_GRID", &ss_stat_grid},
    {"GAME_SCREEN_TOP_BAR", &ss_game_screen_top_bar},
    {"GREY_BACKGROUND", &ss_grey_background},
    {"BLACK_BACKGROUND", &ss_black_background},
    {"VERDANA_YELLOW", &ss_verdana_yellow},
    {"DISPLAY_CELL", &ss_display_cell},
    {"YELLOW_DIGIT_BIG", &ss_yellow_digit_big},
    {"BRIGHT_YELLOW_DIGIT_BIG", &ss_bright_yellow_digit_big},
    {"VERDANA_BLUE_BOLD_SMALL_LEFT", &ss_verdana_blue_bold_small_left},
    {"VERDANA_BLUE_BOLD_SMALL_RIGHT", &ss_verdana_blue_bold_small_right},
    {"BOOKMARK_BAR_BUTTON_CONTINUE", &ss_bookmark_bar_button_continue},
    {"BOOKMARK_BAR_BUTTON_SCHEDULE", &ss_bookmark_bar_button_schedule},
    {"BOOKMARK_BAR_SEPARATOR", &ss_bookmark_bar_separator},
    {"BOOKMARK_BAR_BUTTON_STATS", &ss_bookmark_bar_button_stats},
    {"BOOKMARK_BAR_BUTTON_NEWS", &ss_bookmark_bar_button_news},
    {"BOOKMARK_BAR_BUTTON_TRANSACTIONS", &ss_bookmark_bar_button_transactions},
    {"BOOKMARK_BAR_HEADLINE", &ss_bookmark_bar_headline},
    {"BOOKMARK_BAR_BUTTON_HOME", &ss_bookmark_bar_button_home},
    {"BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME", &ss_bookmark_bar_button_league_team_home},
    {"BOOKMARK_BAR_BUTTON_PITCHING", &ss_bookmark_bar_button_pitching},
    {"BOOKMARK_BAR_BUTTON_LINEUPS", &ss_bookmark_bar_button_lineups},
    {"BOOKMARK_BAR_BUTTON_SEARCH", &ss_bookmark_bar_button_search},
    {"BOOKMARK_BAR_BUTTON_FRONT_OFFICE", &ss_bookmark_bar_button_front_office},
    {"CONTINUE_BUTTON", &ss_continue_button},
    {"BROWSER_NAVIGATION_PAGE_NEXT", &ss_browser_navigation_page_next},
    {"BROWSER_NAVIGATION_PAGE_BACK", &ss_browser_navigation_page_back},
    {"CREDITS_DIALOG_GRID", &ss_credits_dialog_grid},
    {"CREDITS_DIALOG_SCROLLBAR", &ss_credits_dialog_scrollbar},
    {"CREDITS_DIALOG_LABEL", &ss_credits_dialog_label},
    {"CREDITS_DIALOG_ENTRY", &ss_credits_dialog_entry},
    {"DIALOG_BACKGROUND", &ss_dialog_background},
    {"DIALOG_LABEL", &ss_dialog_label},
    {"DIALOG_BUTTON_NORMAL_MENU", &ss_dialog_button_normal_menu},
    {"DIALOG_MENU_POPUP", &ss_dialog_menu_popup},
    {"DIALOG_MENU_ITEM", &ss_dialog_menu_item},
    {"DIALOG_MENU_ITEM_ALTERNATE", &ss_dialog_menu_item_alternate},
    {"DIALOG_MENU_SEPARATOR", &ss_dialog_menu_separator},
    {"DIALOG_MENU_SCROLL_UP", &ss_dialog_menu_scroll_up},
    {"DIALOG_MENU_SCROLL_DOWN", &ss_dialog_menu_scroll_down},
    {"DIALOG_LIST_ITEM", &ss_dialog_list_item},
    {"DIALOG_LIST_ITEM_GREYED_OUT", &ss_dialog_list_item_greyed_out},
    {"DIALOG_LIST_GRID", &ss_dialog_list_grid},
    {"DIALOG_LIST_SCROLLBAR", &ss_dialog_list_scrollbar},
    {"DIALOG_LIST_ITEM_HIGHLIGHTED", &ss_dialog_list_item_highlighted},
    {"PANEL_PROFILE_ENTRY_VERY_HIGH_VALUE", &ss_panel_profile_entry_very_high_value},
    {"PANEL_PROFILE_ENTRY_HIGH_VALUE", &ss_panel_profile_entry_high_value},
    {"PANEL_PROFILE_ENTRY_MEDIUM_VALUE", &ss_panel_profile_entry_medium_value},
    {"PANEL_PROFILE_ENTRY_LOW_VALUE", &ss_panel_profile_entry_low_value},
    {"PANEL_PROFILE_ENTRY_VERY_LOW_VALUE", &ss_panel_profile_entry_very_low_value},
    {"PANEL_PROFILE_ENTRY_LONG_TEXT", &ss_panel_profile_entry_long_text},
    {"PANEL_PROFILE_ENTRY_POSITIVE_CASH", &ss_panel_profile_entry_positive_cash},
    {"PANEL_PROFILE_ENTRY_NEGATIVE_CASH", &ss_panel_profile_entry_negative_cash},
    {"PANEL_PROFILE_ENTRY", &ss_panel_profile_entry},
    {"PANEL_PROFILE_LABEL_GREYED_OUT", &ss_panel_profile_label_greyed_out},
    {"GAME_SCREEN_BOTTOM_BUTTON", &ss_game_screen_bottom_button},
    {"GAME_SCREEN_BOTTOM_BAR", &ss_game_screen_bottom_bar},
    {"BLACK_TRANSPARENT_BACKGROUND", &ss_black_transparent_background},
    {"GRID_TITLE_SMALL", &ss_grid_title_small},
    {"GRID_ENTRY_BUTTON_LIGHT", &ss_grid_entry_button_light},
    {"GRID_ENTRY_LIGHT", &ss_grid_entry_light},
    {"MASS_SELECT_CHECK_BOX", &ss_mass_select_check_box},
    {"GAME_CHECK_BOX", &ss_game_check_box},
    {"GAME_SCREEN_BOTTOM_FAKE_BUTTON_LEFT", &ss_game_screen_bottom_fake_button_left},
    {"GAME_SCREEN_BOTTOM_FAKE_BUTTON", &ss_game_screen_bottom_fake_button},
    {"GAME_SCREEN_BOTTOM_FAKE_BUTTON_RIGHT", &ss_game_screen_bottom_fake_button_right},
    {"HTML_LIST_BOX_READOUT", &ss_html_list_box_readout},
    {"HTML_LIST_BOX_BUTTON", &ss_html_list_box_button},
    {"HTML_LIST_BOX_POPUP", &ss_html_list_box_popup},
    {"HTML_LIST_BOX_SCROLLBAR", &ss_html_list_box_scrollbar},
    {"HTML_LIST_BOX_ITEM_ALTERNATE", &ss_html_list_box_item_alternate},
    {"HTML_LIST_BOX_ITEM", &ss_html_list_box_item},
    {"VERDANA_WHITE_BOLD_SMALL", &ss_verdana_white_bold_small},
    {"VERDANA_WHITE_BOLD", &ss_verdana_white_bold},
    {"BLUE_TRANSPARENT_BACKGROUND", &ss_blue_transparent_background},
    {"BLUE_BACKGROUND", &ss_blue_background},
    {"VERDANA_BLUE", &ss_verdana_blue},
    {"VERDANA_RED_BOLD", &ss_verdana_red_bold},
    {"VERDANA_RED_BOLD_SMALL", &ss_verdana_red_bold_small},
    {"VERDANA_BLACK_SMALL_RIGHT", &ss_verdana_black_small_right},
    {"TABLE_CELL_YELLOW", &ss_table_cell_yellow},
    {"TABLE_CELL_ORANGE", &ss_table_cell_orange},
    {"TABLE_CELL_RED", &ss_table_cell_red},
    {"TABLE_CELL_GREEN", &ss_table_cell_green},
    {"TABLE_CELL_HIGHLIGHTED_YELLOW", &ss_table_cell_highlighted_yellow},
    {"TABLE_CELL_HIGHLIGHTED_ORANGE", &ss_table_cell_highlighted_orange},
    {"TABLE_CELL_HIGHLIGHTED_RED", &ss_table_cell_highlighted_red},
    {"TABLE_CELL_HIGHLIGHTED_GREEN", &ss_table_cell_highlighted_green},
    {"VERDANA_RED_BIG_BUTTON", &ss_verdana_red_big_button},
    {"VERDANA_BLUE_BIG_BUTTON", &ss_verdana_blue_big_button},
    {"VERDANA_BLACK_BIG_BUTTON", &ss_verdana_black_big_button},
    {"VERDANA_BLACK_BIG_BOLD", &ss_verdana_black_big_bold},
    {"VERDANA_BLUE_BOLD_WITH_ICON", &ss_verdana_blue_bold_with_icon},
    {"GRID_ENTRY_LEFT_LIGHT", &ss_grid_entry_left_light},
    {"BLACK_HYPER_TEXT_SCRIPT", &ss_black_hyper_text_script},
    {"WHITE_BACKGROUND", &ss_white_background},
    {"GRID_WHITE_FILL_LINES", &ss_grid_white_fill_lines},
    {"DIALOG_MENU_BUTTON", &ss_dialog_menu_button},
    {"DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON", &ss_dialog_menu_item_alternate_with_icon},
    {"DIALOG_MENU_ITEM_WITH_ICON", &ss_dialog_menu_item_with_icon},
    {"DIALOG_LIST_GRID_BIG_BORDER", &ss_dialog_list_grid_big_border},
    {"DIALOG_LAYOUT_GRID", &ss_dialog_layout_grid},
    {"BG_STARTSCREEN_SCRIPT", &ss_bg_startscreen_script},
    {"PANEL_BUTTON", &ss_panel_button},
    {"VERDANA_BLACK_BOLD", &ss_verdana_black_bold},
    {"VERDANA_BLUE_BOLD", &ss_verdana_blue_bold},
    {"MENU_BAR_NAVIGATION_PAGE_BACK", &ss_menu_bar_navigation_page_back},
    {"MENU_BAR_MENU_FAKE_BUTTON", &ss_menu_bar_menu_fake_button},
    {"MENU_BAR_MENU_FAKE_BUTTON_LEFT", &ss_menu_bar_menu_fake_button_left},
    {"MENU_BAR_MENU_FAKE_BUTTON_RIGHT", &ss_menu_bar_menu_fake_button_right},
    {"CONTINUE_BUTTON_SMALL", &ss_continue_button_small},
    {"MENU_BAR_GLOBAL_FIND_TEXT_EDIT", &ss_menu_bar_global_find_text_edit},
    {"TITLE_BAR_FRAME", &ss_title_bar_frame},
    {"TITLE_BAR_FRAME_BACKGROUND", &ss_title_bar_frame_background},
    {"DEFAULT_THIN_BUTTON", &ss_default_thin_button},
    {"DEFAULT_BUTTON", &ss_default_button},
    {"DEFAULT_THIN_BLACK_BUTTON", &ss_default_thin_black_button},
    {"DEFAULT_BLACK_BUTTON", &ss_default_black_button},
    {"BLANK", &ss_blank},
    {"VERDANA_WHITE_SMALL", &ss_verdana_white_small},
    {"GRID_WHITE", &ss_grid_white},
    {"VERDANA_BLACK_SMALL_LEFT", &ss_verdana_black_small_left},
    {"TITLE_BAR_CENTRE", &ss_title_bar_centre},
    {"TITLE_BAR_MAIN", &ss_title_bar_main},
    {"TITLE_BAR_SUB", &ss_title_bar_sub},
    {"MENU_BAR_BACKGROUND", &ss_menu_bar_background},
    {"MENU_BAR_NAVIGATION_PAGE_NEXT", &ss_menu_bar_navigation_page_next},
    {"MENU_BAR_MENU_ITEM_ALTERNATE", &ss_menu_bar_menu_item_alternate},
    {"MENU_BAR_MENU_ITEM", &ss_menu_bar_menu_item},
    {"MENU_BAR_MENU_ITEM_ICON_ALTERNATE", &ss_menu_bar_menu_item_icon_alternate},
    {"MENU_BAR_MENU_ITEM_ICON", &ss_menu_bar_menu_item_icon},
    {"MENU_BAR_MENU_BUTTON", &ss_menu_bar_menu_button},
    {"MENU_BAR_MENU_SEPARATOR", &ss_menu_bar_menu_separator},
    {"MENU_BAR_MENU_POPUP", &ss_menu_bar_menu_popup},
    {"USER_STATUS_MENU_ITEM", &ss_user_status_menu_item},
    {"USER_STATUS_MENU_ITEM_ALTERNATE", &ss_user_status_menu_item_alternate},
    {"USER_STATUS_MENU_POPUP", &ss_user_status_menu_popup},
    {"USER_STATUS_MENU_SEPARATOR", &ss_user_status_menu_separator},
    {"DEFAULT_THIN_BLACK", &ss_default_thin_black},
    {"DEFAULT_THIN", &ss_default_thin},
    {"TABLE_CELL_HIGHLIGHTED", &ss_table_cell_highlighted},
    {"TABLE_CELL_WITH_ICON_HIGHLIGHTED", &ss_table_cell_with_icon_highlighted},
    {"TABLE_CELL", &ss_table_cell},
    {"TABLE_CELL_WITH_ICON", &ss_table_cell_with_icon},
    {"TABLE_CELL_HIGH_VALUE", &ss_table_cell_high_value},
    {"WHITE_TRANSPARENT_BACKGROUND", &ss_white_transparent_background},
    {"GRID_BLANK", &ss_grid_blank},
    {"GRID_TEST", &ss_grid_test},
    {"GRID_BLUE_LINES", &ss_grid_blue_lines},
    {"BOX_STATS", &ss_box_stats},
    {"DEFAULT", &ss_default},
    {"DEFAULT_BLACK", &ss_default_black},
    {"DIALOG_BUTTON", &ss_dialog_button},
    {"DIALOG_CHECK_BOX", &ss_dialog_check_box},
    {"DIALOG_LIST_BOX_BUTTON", &ss_dialog_list_box_button},
    {"DIALOG_LIST_BOX_ITEM", &ss_dialog_list_box_item},
    {"DIALOG_LIST_BOX_ITEM_ALTERNATE", &ss_dialog_list_box_item_alternate},
    {"DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON", &ss_dialog_list_box_item_alternate_with_icon},
    {"DIALOG_LIST_BOX_ITEM_WITH_ICON", &ss_dialog_list_box_item_with_icon},
    {"DIALOG_LIST_BOX_POPUP", &ss_dialog_list_box_popup},
    {"DIALOG_LIST_BOX_READOUT", &ss_dialog_list_box_readout},
    {"DIALOG_LIST_BOX_READOUT_HIGHLIGHTED", &ss_dialog_list_box_readout_highlighted},
    {"DIALOG_LIST_BOX_READOUT_WITH_ICON", &ss_dialog_list_box_readout_with_icon},
    {"DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED", &ss_dialog_list_box_readout_with_icon_highlighted},
    {"DIALOG_LIST_BOX_SCROLLBAR", &ss_dialog_list_box_scrollbar},
    {"DIALOG_TEXT_EDIT", &ss_dialog_text_edit},
    {"GRID_BLUE", &ss_grid_blue},
    {"GRID_BLUE_STATS", &ss_grid_blue_stats},
    {"GRID_BLUE_FILL_LINES", &ss_grid_blue_fill_lines},
    {"GRID_BLUE_LINES_FILL_LINES", &ss_grid_blue_lines_fill_lines},
    {"GRID_LINEUP", &ss_grid_lineup},
    {"GRID_ENTRY", &ss_grid_entry},
    {"GRID_ENTRY_BUTTON", &ss_grid_entry_button},
    {"GRID_ENTRY_BLUE", &ss_grid_entry_blue},
    {"GRID_ENTRY_BUTTON_BLUE", &ss_grid_entry_button_blue},
    {"GRID_ENTRY_RED", &ss_grid_entry_red},
    {"GRID_ENTRY_BUTTON_RED", &ss_grid_entry_button_red},
    {"GRID_ENTRY_CYAN", &ss_grid_entry_cyan},
    {"GRID_ENTRY_BUTTON_CYAN", &ss_grid_entry_button_cyan},
    {"GRID_ENTRY_LEFT", &ss_grid_entry_left},
    {"GRID_ENTRY_RIGHT", &ss_grid_entry_right},
    {"GRID_ENTRY_SMALL", &ss_grid_entry_small},
    {"GRID_ENTRY_SMALL_RIGHT", &ss_grid_entry_small_right},
    {"GRID_TITLE", &ss_grid_title},
    {"GRID_TITLE_LEFT", &ss_grid_title_left},
    {"GRID_TITLE_RIGHT", &ss_grid_title_right},
    {"GRID_TITLE_SMALL_RIGHT", &ss_grid_title_small_right},
    {"PANEL_ACTION_BUTTON", &ss_panel_action_button},
    {"PANEL_BUTTON_SMALL", &ss_panel_button_small},
    {"PANEL_FRAME_CENTRE", &ss_panel_frame_centre},
    {"PANEL_MENU_ITEM", &ss_panel_menu_item},
    {"PANEL_MENU_ITEM_ALTERNATE", &ss_panel_menu_item_alternate},
    {"PANEL_MENU_POPUP", &ss_panel_menu_popup},
    {"PANEL_MENU_SEPARATOR", &ss_panel_menu_separator},
    {"ROUND_BOX", &ss_round_box},
    {"TABLE_SCROLLBAR", &ss_table_scrollbar},
    {"USER_STATUS_MENU_BUTTON", &ss_user_status_menu_button},
    {"VERDANA_BLACK_SMALL", &ss_verdana_black_small},
    {"DIALOG_BUTTON_NO_BORDER", &ss_dialog_button_no_border},
    {"DIALOG_LABEL_CENTRE_ALIGNED", &ss_dialog_label_centre_aligned},
    {"DIALOG_TEXT_EDIT_HIGHLIGHTED", &ss_dialog_text_edit_highlighted},
    {"GRID_ENTRY_GREEN_RIGHT", &ss_grid_entry_green_right},
    {"GRID_ENTRY_RED_RIGHT", &ss_grid_entry_red_right},
    {"PANEL_BUTTON_MENU", &ss_panel_button_menu},
    {"PANEL_MENU_ITEM_ALTERNATE_WITH_ICON", &ss_panel_menu_item_alternate_with_icon},
    {"PANEL_MENU_ITEM_WITH_ICON", &ss_panel_menu_item_with_icon},
    {"TABLE_BACKGROUND", &ss_table_background},
    {"VERDANA_BLACK", &ss_verdana_black},
    {"VERDANA_BLACK_BIG", &ss_verdana_black_big},
    {"VERDANA_BLACK_BOLD_SMALL", &ss_verdana_black_bold_small},
    {"VERDANA_BLUE_BOLD_SMALL_BUTTON", &ss_verdana_blue_bold_small_button},
    {"VERDANA_BLUE_SMALL_BUTTON", &ss_verdana_blue_small_button},
    {"VERDANA_RED_BOLD_SMALL_BUTTON", &ss_verdana_red_bold_small_button},
    {"VERDANA_RED_SMALL_BUTTON", &ss_verdana_red_small_button},
    {"VERDANA_WHITE", &ss_verdana_white},
    {"DIALOG_BUTTON_NORMAL", &ss_dialog_button_normal},
    {"DIALOG_LABEL_LEFT_ALIGNED", &ss_dialog_label_left_aligned},
    {"VERDANA_WHITE_BIG", &ss_verdana_white_big},
    {"BRIGHT_YELLOW_DIGIT", &ss_bright_yellow_digit},
    {"VERDANA_WHITE_BIG_BOLD", &ss_verdana_white_big_bold},
    {"VERDANA_YELLOW_BIG_BOLD", &ss_verdana_yellow_big_bold},
    {"GAME_TITLE_BAR_MAIN", &ss_game_title_bar_main},
    {"GAME_TITLE_BAR_SUB", &ss_game_title_bar_sub},
    {"GAME_SCREEN_PBP_BUTTON", &ss_game_screen_pbp_button},
    {"HTML_SCROLLBAR", &ss_html_scrollbar},
    {"VERDANA_RED_BOLD_SMALL_LEFT", &ss_verdana_red_bold_small_left},
    {"INFO_BAR_FRAME", &ss_info_bar_frame},
    {"BOOKMARK_BAR_BUTTON_MAIL", &ss_bookmark_bar_button_mail},
    {"INFO_BAR_NEWS_COUNT", &ss_info_bar_news_count},
    {"BOOKMARK_BAR_BUTTON_SETUP", &ss_bookmark_bar_button_setup},
    {"PANEL_PROFILE_GRID", &ss_panel_profile_grid},
    {"PANEL_PROFILE_TITLE", &ss_panel_profile_title},
    {"PANEL_PROFILE_LABEL", &ss_panel_profile_label},
    {"YELLOW_DIGIT", &ss_yellow_digit},
    {"VERDANA_BLUE_SMALL_LEFT", &ss_verdana_blue_small_left},
};

// One layout number: the key to ask the skin for and the global to write the answer to. It does
// for the sc_ numbers what WEXO_STYLE_ENTRY does for the style sets, but stays private to this
// source file because just the loader walks it.
struct LAYOUT_ENTRY {
    // Points at a string literal, so it lives as long as the program and is never freed.
    const char* name;
    // Address of one of the sc_ globals above. The table is const but the number pointed at is
    // not, which is what lets the loader write through a const entry.
    uint16_t* value;
};

// Has 44 rows, one for each sc_ variable. The same rule on the size applies as for style_entries:
// rows and WEXO_LAYOUT_CONSTANT_COUNT must change together, since an unfilled row would hold a
// null value pointer that the loader writes through. The rows consist of addresses and literals,
// so the table is ready before any constructor runs.
const LAYOUT_ENTRY layout_entries[WEXO_LAYOUT_CONSTANT_COUNT] = {
    {"MIDDLE_AREA_PANEL_X_GAP", &sc_middle_area_panel_x_gap},
    {"MIDDLE_AREA_PANEL_Y_GAP", &sc_middle_area_panel_y_gap},
    {"PROFILE_PANEL_ROW_HEIGHT", &sc_profile_panel_row_height},
    {"LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS", &sc_load_game_dialog_number_of_columns},
    {"LOAD_GAME_DIALOG_NUMBER_OF_ROWS", &sc_load_game_dialog_number_of_rows},
    {"UPPER_AREA_MENU_BAR_HEIGHT", &sc_upper_area_menu_bar_height},
    {"UPPER_AREA_TITLE_LEFT_IMAGE_X_OFFSET", &sc_upper_area_title_left_image_x_offset},
    {"UPPER_AREA_TITLE_LEFT_IMAGE_Y_OFFSET", &sc_upper_area_title_left_image_y_offset},
    {"UPPER_AREA_TITLE_RIGHT_IMAGE_X_OFFSET", &sc_upper_area_title_right_image_x_offset},
    {"UPPER_AREA_TITLE_RIGHT_IMAGE_Y_OFFSET", &sc_upper_area_title_right_image_y_offset},
    {"UPPER_AREA_MENU_BAR_BUTTON_START_X", &sc_upper_area_menu_bar_button_start_x},
    {"UPPER_AREA_MENU_BAR_BUTTON_HEIGHT", &sc_upper_area_menu_bar_button_height},
    {"UPPER_AREA_MENU_BAR_BUTTON_X_GAP", &sc_upper_area_menu_bar_button_x_gap},
    {"UPPER_AREA_MENU_BAR_HISTORY_WIDTH", &sc_upper_area_menu_bar_history_width},
    {"UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_WIDTH", &sc_upper_area_global_find_text_edit_width},
    {"UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_HEIGHT", &sc_upper_area_global_find_text_edit_height},
    {"UPPER_AREA_GLOBAL_FIND_X_OFFSET", &sc_upper_area_global_find_x_offset},
    {"UPPER_AREA_GLOBAL_FIND_ICON_X_GAP", &sc_upper_area_global_find_icon_x_gap},
    {"UPPER_AREA_GLOBAL_FIND_ICON_Y_GAP", &sc_upper_area_global_find_icon_y_gap},
    {"UPPER_AREA_SELECT_LEAGUE_WIDTH", &sc_upper_area_select_league_width},
    {"UPPER_AREA_SELECT_LEAGUE_X_OFFSET", &sc_upper_area_select_league_x_offset},
    {"UPPER_AREA_SELECT_LEAGUE_Y_OFFSET", &sc_upper_area_select_league_y_offset},
    {"UPPER_AREA_MANAGER_INFO_WIDTH", &sc_upper_area_manager_info_width},
    {"UPPER_AREA_MANAGER_INFO_X_OFFSET", &sc_upper_area_manager_info_x_offset},
    {"UPPER_AREA_MANAGER_INFO_Y_OFFSET", &sc_upper_area_manager_info_y_offset},
    {"BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS", &sc_bookmarks_dialog_number_of_columns},
    {"BOOKMARKS_DIALOG_NUMBER_OF_ROWS", &sc_bookmarks_dialog_number_of_rows},
    {"COACH_FILTER_DIALOG_NUMBER_OF_ROWS", &sc_coach_filter_dialog_number_of_rows},
    {"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_COLUMNS", &sc_attribute_coach_filter_dialog_number_of_columns},
    {"ATTRIBUTE_COACH_FILTER_DIALOG_NUMBER_OF_ROWS", &sc_attribute_coach_filter_dialog_number_of_rows},
    {"UPPER_AREA_TITLE_LEFT_IMAGE_X_SIZE", &sc_upper_area_title_left_image_x_size},
    {"UPPER_AREA_TITLE_LEFT_IMAGE_Y_SIZE", &sc_upper_area_title_left_image_y_size},
    {"UPPER_AREA_TITLE_RIGHT_IMAGE_X_SIZE", &sc_upper_area_title_right_image_x_size},
    {"UPPER_AREA_TITLE_RIGHT_IMAGE_Y_SIZE", &sc_upper_area_title_right_image_y_size},
    {"UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA", &sc_upper_area_title_left_image_alpha},
    {"UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA", &sc_upper_area_title_right_image_alpha},
    {"CREDITS_DIALOG_WIDTH", &sc_credits_dialog_width},
    {"CREDITS_DIALOG_HEIGHT", &sc_credits_dialog_height},
    {"CREDITS_DIALOG_NUMBER_OF_ROWS", &sc_credits_dialog_number_of_rows},
    {"PLAYER_FILTER_DIALOG_NUMBER_OF_ROWS", &sc_player_filter_dialog_number_of_rows},
    {"SELECT_FILE_DIALOG_WIDTH", &sc_select_file_dialog_width},
    {"DIALOG_DEFAULT_CONTROL_HEIGHT", &sc_dialog_default_control_height},
    {"CREDITS_DIALOG_TOTAL_TIME", &sc_credits_dialog_total_time},
    {"PROFILE_PANEL_PICTURE_IMAGE_BORDER_SIZE", &sc_profile_panel_picture_image_border_size},
};

}  // namespace

// Hands out the first row of the table without a length; a caller must stop after
// WEXO_STYLE_SET_COUNT rows, as there is no end marker. The rows are read-only, but the style sets
// they point at can be changed through them. The table is static and must not be freed.
const WEXO_STYLE_ENTRY* wexo_style_entries() { return style_entries; }

// Fills the layout numbers first and then the style sets, both by name from the skin that
// skin_holder gives. The skin has to be available before the call. It may be called again to take
// over another skin, as every target is overwritten in place. The values change one at a time, so
// code that runs in the middle of a load would see a mix of old and new ones.
void load_wexo_style_sets() {
    // The trace lines frame the work: a start line without the finish line in the log shows that
    // the load did not get to its end, provided that trace mode stayed on throughout.
    if (get_trace_mode()) add_to_log_file("load_wexo_style_sets", "Starting to load the style sets...", false);
    // The cast in the loop keeps the low 16 bits of an integer. A constant of 30 is stored as 30,
    // but 65537 would be stored as 1 and -1 as 65535, without any message, so skin constants for
    // the layout have to lie between 0 and 65535.
    for (const LAYOUT_ENTRY& entry : layout_entries)
        *entry.value = static_cast<uint16_t>(get_skin_constant(entry.name, skin_holder()));
    // The set found in the skin is copied into the global instead of the global being pointed at
    // it. That keeps the addresses in style_entries, and those held by other code, the same from
    // one load to the next.
    for (const WEXO_STYLE_ENTRY& entry : style_entries) entry.style->copy_from(get_style_set(nullptr, entry.name, skin_holder()));
    if (get_trace_mode()) add_to_log_file("load_wexo_style_sets", "Finished loading of the style sets", false);
}

// Goes through the same table as the loader, so a style set added there is covered here without
// further work. The global objects themselves remain until the program ends, and the layout
// numbers keep their values.
void release_wexo_style_set_pictures() {
    // The call goes through the pointer in a const row, which is allowed because the row is const
    // and the style set behind it is not.
    for (const WEXO_STYLE_ENTRY& entry : style_entries) entry.style->free_skin_images();
}

namespace {

// The common part of the five functions below, which differ just in the skin key they pass. The
// style is looked up at the time of each call, so a script created after a change of skin is given
// what the lookup returns then. None of these functions deletes the new object or keeps a pointer
// to it; it is handed to the caller.
WM_SCRIPT* create_background_script(const char* style, const char* text, int32_t x1, int32_t y1, int32_t x2,
                                    int32_t y2) {
    // The order of the arguments changes here: this function takes the text before the
    // coordinates, the constructor takes it after them. The four coordinates are passed on
    // unchanged, without sorting or checking. If memory runs out, new throws, so no null pointer
    // comes back from here.
    return new WM_SCRIPT(get_style_set(style), x1, y1, x2, y2, text);
}

}  // namespace

// Takes the text first and then x1, y1, x2, y2, as its four sisters do, so one can be exchanged
// for another without touching the arguments.
WM_SCRIPT* create_white_background_script(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return create_background_script("WHITE_BACKGROUND", text, x1, y1, x2, y2);
}

// Asks for BLACK_BACKGROUND, a different key from BLACK_TRANSPARENT_BACKGROUND, which has its own
// variable, ss_black_transparent_background.
WM_SCRIPT* create_black_background_script(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return create_background_script("BLACK_BACKGROUND", text, x1, y1, x2, y2);
}

// Uses the key that also fills ss_grey_background, but finds the style through get_style_set, so
// this call does not depend on load_wexo_style_sets having filled that variable.
WM_SCRIPT* create_grey_background_script(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return create_background_script("GREY_BACKGROUND", text, x1, y1, x2, y2);
}

// Unlike the other four, this key has no ss_ variable and no row in style_entries. The light grey
// style is reached by name alone, so load_wexo_style_sets and release_wexo_style_set_pictures do
// not go through it.
WM_SCRIPT* create_light_grey_background_script(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return create_background_script("LIGHT_GREY_BACKGROUND", text, x1, y1, x2, y2);
}

// Asks for BLUE_BACKGROUND, the opaque counterpart by name of BLUE_TRANSPARENT_BACKGROUND, and
// passes the coordinates through as they are.
WM_SCRIPT* create_blue_background_script(const char* text, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return create_background_script("BLUE_BACKGROUND", text, x1, y1, x2, y2);
}

// Turns a team colour number into a skin key and returns what the skin lookup gives for it.
// Numbers 0 to 18 name a colour: 0 is TEAM_COLOR_BLACK, 4 is TEAM_COLOR_BLUE_3 and 18 is
// TEAM_COLOR_SILVER_1. Any other number gets the default title background. The pointer is to
// const, so the caller may read the colour but not change it.
const uint32_t* get_team_colour(int32_t number) {
    // The position in this list is the number callers pass, so new colours belong at the end. One
    // inserted before TEAM_COLOR_CYAN_1 would turn number 5 into the new colour and move all later
    // ones up by one. The spelling COLOR is part of these keys, while the fallback key below is
    // spelled COLOUR; both have to match the skin.
    static const char* const COLOURS[] = {
        "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",    "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
        "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
        "TEAM_COLOR_GREEN_2",  "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",    "TEAM_COLOR_RED_2",
        "TEAM_COLOR_RED_3",    "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
        "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1"};
    // Worked out from the array, 19 at present, so it follows when a name is added. It is unsigned
    // to be compared with the unsigned index below without mixing signs.
    constexpr uint32_t COUNT = sizeof COLOURS / sizeof COLOURS[0];
    // With the conversion a single comparison covers both ends of the range: -1 becomes
    // 4294967295, which is not below 19, and so takes the same way as 19 or 200.
    const auto index = static_cast<uint32_t>(number);  // negatives fall past the table too
    // The index is tested before the array is read, and the conditional evaluates just the branch
    // it picks, so COLOURS is never read outside its bounds. A number outside the range is not
    // reported; it shows up as the default title background colour.
    return get_skin_colour(index < COUNT ? COLOURS[index] : "DEFAULT_TITLE_BACKGROUND_COLOUR");
}
