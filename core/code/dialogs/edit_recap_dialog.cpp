// The game recap editor and the recap area of a box score page.
#include "dialogs/edit_recap_dialog.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "browser/browser.h"
#include "browser/browser_panel.h"
#include "browser/help_engine.h"
#include "database/database.h"
#include "database/world_lookups.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "reports/templates_engine.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/text_encoding.h"
#include "zirk/zirk_string.h"

namespace fs = std::filesystem;

namespace {

// Takes the recap out of a game's box score page, lets the user edit it as plain text, and puts it
// back as HTML. The dialog's constructor loads the headline and text through
// prepare_recap_from_box_score, and the callback keeps both members in step with the fields.
// save() then stores the headline in the game, sends a news message if wanted, and has
// write_recap_into_box_scores replace the marked area of the page. The page on disk is UTF-8 while
// the text in memory is code page 1252, so reading and writing convert in opposite directions.
constexpr const char* RECAP_START = "<!--RECAP_START-->";
constexpr const char* RECAP_END = "<!--RECAP_END-->";
// Reading looks for this pair and the next, while writing looks for the outer pair above and
// replaces what lies between. Marks inside that area survive a save only if the recap template
// puts them out again.
constexpr const char* SUBJECT_START = "<!--RECAP_SUBJECT_START-->";
constexpr const char* SUBJECT_END = "<!--RECAP_SUBJECT_END-->";
constexpr const char* TEXT_START = "<!--RECAP_TEXT_START-->";
constexpr const char* TEXT_END = "<!--RECAP_TEXT_END-->";

// Reading, writing and the browser panel all take the name from here, so they refer to the same
// file. Game 57 gives game_box_57.html.
std::string page_name(int32_t game_id) { return "game_box_" + std::to_string(game_id) + ".html"; }

void replace_all(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would never
    // end.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// The HTML form of a plain text, and back.
std::string escape_html(const std::string& text) {
    // One pass over the characters keeps the "&" of a fresh "&lt;" from being escaped a second
    // time.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescape_html(std::string text) {
    replace_all(text, "&lt;", "<");
    replace_all(text, "&gt;", ">");
    replace_all(text, "&quot;", "\"");
    // The ampersand comes last. "&amp;lt;", which stands for a typed "&lt;", correctly becomes
    // "&lt;"; with the ampersand first it would go on to become "<".
    replace_all(text, "&amp;", "&");
    return text;
}

bool read_page(const std::string& path, std::string& text) {
    // Binary mode keeps the line ends as they are, since the parts of the page outside the recap
    // are written back byte for byte.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// A game that is found also proves that the database exists, which save() relies on when it uses
// gs_game_database without testing it again.
SCHEDULED_GAME* find_game(int32_t game_id) {
    return gs_game_database != nullptr ? get_scheduled_game(*gs_game_database, game_id) : nullptr;
}

}  // namespace

bool prepare_recap_from_box_score(const std::string& folder, int32_t game_id, std::string& headline,
                                  std::string& text) {
    // Both results are emptied first, so a page that cannot be read leaves no old text behind.
    headline.clear();
    text.clear();
    std::string page;
    if (!read_page(folder + "/" + page_name(game_id), page)) return false;
    page = utf8_to_cp1252(page);
    size_t cut = page.find(TEXT_END);
    if (cut != std::string::npos) {
        // Searching backwards from the end mark finds the nearest start mark before it. Without a
        // complete pair the text stays empty.
        const size_t start = page.rfind(TEXT_START, cut);
        if (start != std::string::npos) {
            const size_t from = start + std::string(TEXT_START).size();
            text = page.substr(from, cut - from);
        }
        // The page is cut at the text's end mark, so the headline is looked for only in front of
        // it.
        page.erase(cut);
    }
    cut = page.find(SUBJECT_END);
    if (cut != std::string::npos) {
        const size_t start = page.rfind(SUBJECT_START, cut);
        if (start != std::string::npos) {
            const size_t from = start + std::string(SUBJECT_START).size();
            headline = unescape_html(page.substr(from, cut - from));
        }
    }
    // Line breaks are turned into "\n" before the tags are dropped, or they would vanish with
    // them. "Hit by <b>Smith</b><BR>Out" becomes "Hit by Smith", a new line, and "Out".
    replace_all(text, "<BR>", "\n");
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // A "<" that is never closed ends the text there; what follows it is dropped.
            if (close == std::string::npos) break;
            i = close;
            continue;
        }
        plain += text[i];
    }
    // Entities are decoded after the tags are gone, so a "<" the user typed, stored as "&lt;", is
    // not mistaken for the start of a tag.
    text = unescape_html(plain);
    return true;
}

// The text must arrive as finished HTML, as save() escapes it and adds the links beforehand; the
// headline is passed as plain text. False means the template could not be had or the page could
// not be read or written.
bool write_recap_into_box_scores(const std::string& folder, int32_t game_id, const std::string& headline,
                                 const std::string& text) {
    const std::string name = page_name(game_id);
    // The recap area is the box score page's own recap template, so that the page reads the same as when
    // the game wrote it.
    TEMPLATES_ENGINE* recap_template = TEMPLATES_ENGINE::load_template_from_cache(BT_BOXSCORES_RECAP);
    if (recap_template == nullptr || recap_template->file_name().is_empty()) {
        error_msgbox("write_recap_into_box_scores - could not load template E_TEMPLATE_RECAP");
        return false;
    }
    std::string recap = text;
    replace_all(recap, "\n", "<BR>");
    // The template comes from a cache and may still hold the values of an earlier use, so they are
    // cleared before the new ones are set.
    recap_template->clear_token_values();
    recap_template->set_token_text("SUBJECT", headline.c_str());
    recap_template->set_token_value("RECAP", recap.c_str());
    // The result is copied into a string of its own before the templates are released.
    const std::string area = recap_template->get_work_buffer();
    release_templates_after_page();
    std::string page;
    if (!read_page(folder + "/" + name, page)) return false;
    const size_t start = page.find(RECAP_START);
    const size_t end = page.find(RECAP_END);
    const size_t after_start = start == std::string::npos ? 0 : start + std::string(RECAP_START).size();
    // A page without both marks in the right order has no area to fill. It is left as it is, and
    // that counts as success.
    if (start == std::string::npos || end == std::string::npos || end < after_start) return true;
    // Both marks stay in the page, so the recap can be replaced again later. Only the new area is
    // converted, because the rest was never taken out of UTF-8.
    const std::string written = page.substr(0, after_start) + cp1252_to_utf8(area) + page.substr(end);
    // a new file first: the page is replaced only when it is whole
    const std::string fresh = folder + "/" + name + ".new";
    {
        // The inner block closes the stream before the rename, which Windows may refuse for an
        // open file. The flush brings write errors to light while the old page is still untouched.
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << written;
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            fs::remove(fresh, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(fresh, folder + "/" + name, error);
    // If the rename fails, the new file is removed and the old page remains.
    if (error) {
        fs::remove(fresh, error);
        return false;
    }
    return true;
}

EDIT_RECAP_DIALOG::EDIT_RECAP_DIALOG(const std::string& box_folder, int32_t game)
    : DIALOG_BASE(1010, 680, "Edit / Write Game Recap"), folder(box_folder), game_id(game) {
    // The result is not needed: without a readable page both fields simply start empty.
    prepare_recap_from_box_score(folder, game_id, headline, recap);
    // A page that already carries a headline of two or more characters starts with the news box
    // unticked.
    if (headline.size() > 1) send_as_news = false;
    SKIN_HOLDER& skin = skin_holder();
    WM_MANAGER* area = get_content_area();
    const int32_t w = area != nullptr ? area->get_width() : 1000;
    const int32_t h = area != nullptr ? area->get_height() : 640;
    // With a width of 1000 a button is 250 wide: Save runs from 484 to 734 and Cancel from 742 to
    // 991.
    const int32_t button_w = w / 4;
    const WM_STYLE_SET& button_style = get_style_set(nullptr, "PANEL_ACTION_BUTTON", skin);
    add_child(new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, w - 2 * button_w - 16,
                            h - 30, w - button_w - 16, h - 9, "Save Recap", nullptr, 1, WM_BUTTON_CLICK),
              true);
    auto* cancel = new WM_BUTTON(button_style, reinterpret_cast<intptr_t>(this), handle_callback, w - button_w - 8, h - 30,
                                 w - 9, h - 9, "Cancel", nullptr, 2, WM_BUTTON_CLICK);
    add_child(cancel, true);
    // Return stays with the recap's text.
    set_key_buttons(nullptr, cancel);
    auto* frame = new PANEL_FRAME(skin, 0, 0, w - 1, h / 2 - 1, "Box Score", nullptr, 0, -1, 0, "DIALOG", nullptr, 0);
    add_child(frame, true);
    panel = new BROWSER_PANEL(folder, frame->get_centre_width(), frame->get_centre_height(), frame, BROWSER_PANEL_RECAP,
                              page_name(game_id));
    frame->add_child(panel, true);
    // The lower half starts below the box score. With a height of 640, top is 324, the headline
    // lies at 346, the recap runs from 386 to 606, and the buttons begin at 610.
    const int32_t top = h / 2 + 4;
    const WM_STYLE_SET& label_style = get_style_set(nullptr, "DEFAULT", skin);
    add_child(new WM_SCRIPT(label_style, 0, top, w / 2, top + 18, "Write / Edit Game Recap"), true);
    news_box = new WM_CHECK_BOX(get_style_set(nullptr, "DEFAULT", skin), reinterpret_cast<intptr_t>(this),
                                handle_callback, w - 200, top, "Send as league news too", 3);
    news_box->set_checked(send_as_news);
    add_child(news_box, true);
    add_child(new WM_SCRIPT(label_style, 0, top + 22, 99, top + 40, "Headline"), true);
    headline_field = new TEXT_BOX_BASE(skin, 100, top + 22, w - 1, top + 40, headline.c_str(), 255, nullptr,
                                       TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
                                       handle_callback, reinterpret_cast<intptr_t>(this), 5);
    add_child(headline_field, true);
    add_child(new WM_SCRIPT(label_style, 0, top + 42, w / 2, top + 60, "Enter recap below..."), true);
    text_box = new TEXT_BOX_BASE(skin, 0, top + 62, w - 1, h - 34, recap.c_str(), 10000, nullptr,
                                 TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES,
                                 "DIALOG_INPUT", handle_callback, reinterpret_cast<intptr_t>(this), 4);
    add_child(text_box, true);
}

// The codes are those given to the widgets in the constructor. Save and Cancel both answer 4; Save
// does so even when save() has reported that the page could not be written.
int32_t EDIT_RECAP_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t code) {
    auto* dialog = reinterpret_cast<EDIT_RECAP_DIALOG*>(owner);
    if (dialog == nullptr || object == nullptr) {
        error_msgbox("EDIT_RECAP_DIALOG::handle_callback - invalid object");
        return 0;
    }
    switch (code) {
    case 1: dialog->save(); return 4;
    case 2: return 4;
    case 3: dialog->send_as_news = dialog->news_box != nullptr && dialog->news_box->is_checked(); return 0;
    case 4:
        if (dialog->text_box != nullptr) dialog->recap = dialog->text_box->get_text();
        return 0;
    case 5:
        if (dialog->headline_field != nullptr) dialog->headline = dialog->headline_field->get_text();
        return 0;
    default: return 0;
    }
}

void EDIT_RECAP_DIALOG::save() {
    // The fields are read again, so the saved text is what they show now, whether or not a change
    // was reported before.
    if (text_box != nullptr) recap = text_box->get_text();
    if (headline_field != nullptr) headline = headline_field->get_text();
    SCHEDULED_GAME* game = find_game(game_id);
    if (game != nullptr) {
        PTRARRAY players(100, 0), teams(2, 0);
        // The links are made from these two lists alone. A player is taken by the team he belongs
        // to at the time of saving, so one who has since moved elsewhere is not linked.
        for (int32_t team_id : {game->home_team, game->away_team})
            if (TEAM* team = gs_game_database->get_team(team_id)) teams.add(team);
        PTRARRAY& all = gs_game_database->players;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(all.get(i));
            if (player != nullptr && (player->team_id == game->home_team || player->team_id == game->away_team))
                players.add(player);
        }
        game->recap_headline = headline.c_str();
        if (send_as_news) {
            auto* message = new MAIL_MESSAGE();
            if (gs_game_database->world != nullptr) message->date = gs_game_database->world->current_date;
            message->scope = 3;
            message->category = 3;
            message->sender_kind = 5;
            message->sender_id = game->home_team;
            message->subject = headline.c_str();
            // The message gets its own copy of the plain recap. Its links are expanded with the
            // message passed along, while the page's copy below is expanded without one.
            ZIRK_STRING body(recap.c_str());
            message->add_league_id(game->league_id);
            MAIL_MESSAGE::expand_team_links(body, teams, false, message);
            MAIL_MESSAGE::expand_player_links(body, players, false, message);
            message->body = body;
            // A message that is not accepted still belongs to this function and is deleted; an
            // accepted one must not be touched again.
            if (!DATABASE::add_message(message, true)) delete message;
        }
        // Escaping comes before the links are added, because it would otherwise turn the links'
        // own tags into visible text.
        ZIRK_STRING linked(escape_html(recap).c_str());
        MAIL_MESSAGE::expand_team_links(linked, teams, true, nullptr);
        MAIL_MESSAGE::expand_player_links(linked, players, true, nullptr);
        if (!write_recap_into_box_scores(folder, game_id, headline, linked.c_str()))
            error_msgbox("The recap could not be written into the box score page.");
    }
    // The screen is refreshed after the page has been written, so that it can pick up the new
    // recap.
    if (wm_system_exists()) wm_refresh_all_areas();
}

int32_t EDIT_RECAP_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        show_help_page(this, HELP_FOR_WIDGET, 1025, 0, 0, nullptr, false);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Answers null without a database or a box score folder. Otherwise the dialog joins the main area
// before it is shown, and the caller gets the pointer to it.
EDIT_RECAP_DIALOG* open_edit_recap_dialog(int32_t game_id) {
    if (gs_game_database == nullptr) return nullptr;
    const FOLDER* box_scores = gs_game_database->get_folder(LEAGUE_FOLDER_HTML_BOX_SCORES);
    if (box_scores == nullptr) return nullptr;
    auto* dialog = new EDIT_RECAP_DIALOG(box_scores->get_os_path(), game_id);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(dialog, false);
    dialog->show();
    return dialog;
}
