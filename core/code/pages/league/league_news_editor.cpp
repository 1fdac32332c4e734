// The league news page's "Write / Edit News" tab: the article editor beside the message list, its buttons in
// the frame's bottom bar, the player and club link tags and the posting of a new article.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_page_cells.h"
#include "wm_text_edit.h"

using namespace league_cells;

namespace {

constexpr uint16_t ARTICLE_BOX_FLAGS = 335;

WM_BUTTON* bottom_button(PANEL_FRAME& frame, const char* caption, int32_t code) {
    // The width is estimated from the caption at 7 pixels a character plus 20, so "Send News" with
    // 9 characters gets 83. The button gets its place only when the caller arranges the bottom bar
    // after adding the last one.
    auto* button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), code, page_handle_callback, 0, 0,
                                 static_cast<int32_t>(std::string(caption).size()) * 7 + 20, 19, caption, nullptr, 0,
                                 WM_BUTTON_CLICK);
    frame.add_bottom_object(button);
    return button;
}

}  // namespace

// Can be called again at any time: it takes down the previous editor and bottom buttons and then
// builds both anew. An unsent new article goes before the message selected in the list.
void LEAGUE_NEWS_PAGE::create_article_editor() {
    if (panel_frame == nullptr) return;
    if (editor_box != nullptr) {
        panel_frame->remove_child(editor_box, true);
        // The subject and text fields are children of this box, so their pointers are cleared
        // along with it and nothing later reaches a widget that is gone.
        editor_box = nullptr;
    }
    subject_field = nullptr;
    text_field = nullptr;
    if (panel_frame->bottom_last != nullptr) {
        // The buttons are taken out of the bar before the list is cleared, because the list is
        // what tells which objects to remove.
        for (WM_SCREEN_OBJECT* object : panel_frame->bottom_objects) panel_frame->bottom_last->remove_child(object, true);
    }
    panel_frame->bottom_objects.clear();
    DATABASE* db = gs_game_database;
    if (new_article != nullptr) {
        edited_message = new_article;
        bottom_button(*panel_frame, "Send News", EVENT_SEND_NEWS);
        // The button for all owners needs a world in online league mode and a current user who is
        // commissioner. Each pointer is tested before it is followed.
        const HUMAN_MANAGER* user = db != nullptr ? db->current_human_manager : nullptr;
        if (db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 && user != nullptr &&
            user->is_commissioner())
            bottom_button(*panel_frame, "Send as message to all Owners", EVENT_SEND_TO_OWNERS);
    } else {
        edited_message = db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
        // A deleted message counts as no selection, so it can't be opened for editing.
        if (edited_message != nullptr && edited_message->deleted != 0) edited_message = nullptr;
        bottom_button(*panel_frame, "Add a News Article", EVENT_ADD_ARTICLE);
    }
    // With nothing to edit only the add button shows. It still has to be arranged, since this path
    // leaves before the common call below.
    if (edited_message == nullptr) {
        panel_frame->arrange_bottom_objects();
        return;
    }
    // The mark is set as soon as the message is opened in the editor, before anything has been
    // typed.
    edited_message->text_unsaved = 1;
    bottom_button(*panel_frame, "Delete Article", EVENT_DELETE_ARTICLE);
    bottom_button(*panel_frame, "Insert player & team links", EVENT_INSERT_LINKS);
    panel_frame->arrange_bottom_objects();

    const int32_t cw = panel_frame->get_centre_width();
    const int32_t ch = panel_frame->get_centre_height();
    // The editor takes the right half: in a centre 900 wide it runs from 450 to 899. The lower
    // limits keep it at least 40 pixels across and 100 high in a very small frame.
    editor_box = new WM_SCRIPT(get_style_set("BOX_STATS"), cw / 2, 0, std::max(cw - 1, cw / 2 + 40),
                               std::max(ch - 1, 100), "");
    const int32_t bw = editor_box->width;
    const int32_t bh = editor_box->height;
    editor_box->add_child(new WM_SCRIPT(get_style_set("DEFAULT"), 4, 0, 260, 20, "Write News Article / Message"), true);
    const int16_t halves[2] = {1, 3};
    WM_GRID* grid = add_framed_grid(editor_box, 4, 24, std::max(bw - 4, 40), 60, 18, 2, halves,
                                    get_style_set("GRID_BLUE_LINES_FILL_LINES"), get_style_set("BLANK"));
    label(*grid, 0, 0, "PANEL_PROFILE_LABEL", "Subject");
    subject_field = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), EVENT_ARTICLE_SUBJECT, page_handle_callback, 0,
                                     0, 300, 100, edited_message->subject.c_str(), 0);
    subject_field->notify_changes = 1;
    // If the grid refuses the field it is deleted here and the pointer cleared, which is why it is
    // tested again before it takes the focus.
    if (grid->set_cell(1, 0, subject_field) == nullptr) {
        delete subject_field;
        subject_field = nullptr;
    }
    const int16_t one[1] = {1};
    grid->set_row_layout(1, one);
    label(*grid, 0, 1, "PANEL_PROFILE_LABEL", "Enter news text below...");
    editor_box->add_child(grid, true);
    // The text box starts at 62, just under the grid that ends at 60, and takes the rest of the
    // height.
    text_field = new TEXT_BOX_BASE(skin_holder(), 4, 62, std::max(bw - 4, 40), std::max(bh - 2, 80),
                                   edited_message->body.c_str(), 10000, nullptr, ARTICLE_BOX_FLAGS, "HTML_INPUT",
                                   page_handle_callback, EVENT_ARTICLE_TEXT, 0);
    editor_box->add_child(text_field, true);
    panel_frame->add_child(editor_box, true);
    // The focus is taken last, when the field is already part of the frame.
    if (subject_field != nullptr) subject_field->take_focus();
}

// Names of the league's clubs and players in the edited text become link tags; a name already inside a tag
// stays as it is, so a second run adds nothing.
void LEAGUE_NEWS_PAGE::insert_links() {
    DATABASE* db = gs_game_database;
    if (edited_message == nullptr || db == nullptr) return;
    // These arrays only borrow pointers to teams and players that belong to the database. They are
    // emptied at the end, before they go out of scope.
    PTRARRAY teams;
    PTRARRAY players;
    for (int32_t i = 0; i < db->teams.get_count(); ++i) {
        auto* team = db->teams.get_as<TEAM>(i);
        if (team != nullptr && team->league_id == league_id) teams.add(team);
    }
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        auto* player = db->players.get_as<PLAYER>(i);
        // A player also counts when this was his last league, so a name in the text is linked even
        // if he is in no league or another one now.
        if (player != nullptr && (player->league_id == league_id || player->last_league_id == league_id))
            players.add(player);
    }
    // Both calls work on the body of the message itself, clubs first and then players, so the
    // second one meets the tags the first has put in.
    MAIL_MESSAGE::expand_team_links(edited_message->body, teams, false, edited_message);
    MAIL_MESSAGE::expand_player_links(edited_message->body, players, false, edited_message);
    edited_message->text_unsaved = 1;
    teams.remove_all();
    players.remove_all();
}

void LEAGUE_NEWS_PAGE::post_article(const char* notice) {
    if (new_article == nullptr) return;
    // The page lets go of the article before it is posted. With both members cleared, the next
    // build can't take the sent article for a draft that is still open.
    MAIL_MESSAGE* article = new_article;
    new_article = nullptr;
    edited_message = nullptr;
    MAIL_MESSAGE* posted = DATABASE::post_message(article, false);
    // The posted message becomes the selected one, so the refresh opens it in the editor as an
    // existing article. When no message comes back the earlier selection stays.
    if (posted != nullptr) selected_message_id = posted->id;
    request_refresh();
    open_message_box(-1, "Information", notice);
}
