// The league news page and the league home page on a generated world: the message list and its filters,
// an article written, posted and kept after save and load, deleting and link tags, the commissioner's
// message to all owners, the calendar's events (minor awards, past events, the commissioner's edits kept
// after save and load and offered to the schedule's auto-play), the reports menu, and the pages' links.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "browser/browser_panel.h"
#include "database/names_database.h"
#include "framework/app_framework.h"
#include "framework/dialog_base.h"
#include "framework/message_box.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/league/league_home_page.h"
#include "pages/league/league_news_page.h"
#include "pages/lists/message_list_panel.h"
#include "pages/lists/message_panel.h"
#include "pages/simulation/league_schedule_page.h"
#include "../world_page_fixture.h"
#include "wm_date_selector.h"
#include "wm_menu.h"
#include "wm_text_edit.h"

namespace {

// Gives each test its own running program, generated world and open frame, with the world's top
// league as the active one. Tests drive the page as a user does, with clicks and keys, and then
// compare the page with the database behind it. Since apply_pages() may put a new page object in
// place, tests fetch the page again with shown() after it and do not rely on the pointer they held
// before.
class LEAGUE_NEWS_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    // The order matters: the program supplies temp_ and the database, the templates are copied
    // before the world is made, and the frame opens on a finished world. ASSERT_NO_FATAL_FAILURE
    // is needed because a failed ASSERT inside a called function returns from that function alone,
    // and set-up would carry on without a world.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        std::filesystem::copy(test_support::source_folder() + "/data/templates", temp_.file("custom/templates"),
                              std::filesystem::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("News"), 5202));
        open_frame();
        LEAGUE* top = database_->get_top_league();
        ASSERT_NE(top, nullptr);
        // league_id() reads this value, so post(), listed() and league() all work on the top
        // league from here on.
        local_user().active_league_id = top->league_id;
        // The page's selections live outside the page and would otherwise carry over from one test
        // to the next in the same process, such as a filter of 2015 where "All Messages" is
        // expected.
        league_news_selections() = LEAGUE_NEWS_SELECTIONS{};
    }
    void TearDown() override { stop_program(); }

    // Follows the user's active league and is not a fixed number: once a test opens the home page
    // of another league, this returns that league's id.
    int32_t league_id() const { return local_user().active_league_id; }
    LEAGUE& league() { return *database_->get_league(league_id()); }
    HUMAN_MANAGER& ada() { return *database_->current_human_manager; }

    // Returns null when another kind of page is in the main area. The check is an EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    LEAGUE_NEWS_PAGE* open_news(int32_t tab) {
        EXPECT_TRUE(open_page(LEAGUE_NEWS_PAGE_ID, tab, 0));
        apply_pages();
        return shown<LEAGUE_NEWS_PAGE>();
    }
    template <typename PAGE>
    static PAGE* shown() {
        // The static_cast is unchecked and relies on the main area holding a WM_PAGE_BASE; the
        // dynamic_cast then yields null for any other page class, so a wrong page shows up as a
        // failed null check.
        return dynamic_cast<PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Posts a message of the active league dated days_back days before the world's current date,
    // so 0 is today and 5 is five days ago. Tests go on with the pointer that post_message
    // returns.
    MAIL_MESSAGE* post(const char* subject, int32_t category, int32_t days_back) {
        auto* message = new MAIL_MESSAGE;
        message->add_league_id(league_id());
        message->subject = subject;
        message->body = "Body";
        message->category = category;
        message->scope = 3;
        message->date = database_->world->current_date;
        message->date.subtract_days(days_back);
        return DATABASE::post_message(message, false);
    }
    // A menu without a popup gives an empty list, and rows without an item are left out, so an
    // index in the result need not be the popup's row number.
    static std::vector<std::string> menu_texts(const WM_MENU& menu) {
        std::vector<std::string> out;
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row)
            if (const WM_BUTTON* item = menu.popup->get_item(row)) out.emplace_back(item->get_text());
        return out;
    }
    // The whole caption has to match. The first match from the top wins, and null means that there
    // is no popup or no such item.
    static WM_BUTTON* menu_item(const WM_MENU& menu, const std::string& caption) {
        for (int32_t row = 0; menu.popup != nullptr && row < menu.popup->get_row_count(); ++row) {
            WM_BUTTON* item = menu.popup->get_item(row);
            if (item != nullptr && caption == item->get_text()) return item;
        }
        return nullptr;
    }
    // An empty string stands for both "the newest window is no message box" and "the box has no
    // text", so a comparison with the expected text fails cleanly in either case.
    static std::string newest_message() {
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        return box != nullptr && box->get_text_box() != nullptr ? box->get_text_box()->get_text() : "";
    }
    // Looks for the button in the newest visible window only, so the dialog to be answered must be
    // on top. The pages are applied afterwards because the answer may change what the main area
    // shows. A missing button ends this helper, not the test that called it.
    void answer(const char* caption) {
        WM_BUTTON* choice = button(wm_newest_visible_top_level(), caption);
        ASSERT_NE(choice, nullptr) << caption;
        click(*choice);
        apply_pages();
    }
    // Sends the text one character at a time with a frame after each, so the focused field handles
    // every key on its own. The field that is to receive the text must have the focus already.
    void type(const std::string& text) {
        for (const char c : text) {
            harness.window().type_text(std::string(1, c).c_str());
            frame();
        }
        frame(2);
    }
    // Returns ids in the order in which the database lists the messages, so comparing two results
    // compares order as well as content. The list merely borrows the messages: it is emptied
    // before it goes out of scope, and tests still read the same messages afterwards.
    std::vector<int32_t> listed(int32_t filter) {
        PTRARRAY list;
        database_->list_league_messages(filter, list, league_id());
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.get_count(); ++i) ids.push_back(list.get_as<MAIL_MESSAGE>(i)->id);
        list.remove_all();
        return ids;
    }
    // Deleting a message sets its flag and leaves the object in the array, so this can be lower
    // than messages.get_count(). Empty slots are passed over too.
    int32_t live_messages() const {
        int32_t count = 0;
        for (int32_t i = 0; i < database_->messages.get_count(); ++i) {
            const auto* m = database_->messages.get_as<MAIL_MESSAGE>(i);
            count += m != nullptr && m->deleted == 0 ? 1 : 0;
        }
        return count;
    }
    // Returns the first event in array order that has this exact name and is not flagged as
    // deleted, or null. Tests therefore give their events names of their own.
    LEAGUE_EVENT* event_named(const char* name) const {
        for (int32_t i = 0; i < database_->world->league_events.get_count(); ++i) {
            auto* event = database_->world->league_events.get_as<LEAGUE_EVENT>(i);
            if (event != nullptr && event->deleted == 0 && event->name == name) return event;
        }
        return nullptr;
    }
};

TEST_F(LEAGUE_NEWS_TEST, TheNewestMessageIsShownAndTheFiltersListTheirMessages) {
    // The messages are posted out of date order: the newest by date is the second of the three, so
    // a page that picked the first or the last one posted would fail.
    post("Old news", 0, 5);
    MAIL_MESSAGE* newest = post("Fresh news", 3, 0);
    post("Middle news", 1, 2);
    LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_READ);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_message_id, newest->id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, newest);
    // The two filters must give the same ids in the same order in this world.
    EXPECT_EQ(listed(2010), listed(2011));
    EXPECT_EQ(page->messages.get_count(), static_cast<int32_t>(listed(2010).size()));

    // Filter 2015 through the list's menu: the category's own name in the caption.
    ASSERT_NE(page->message_list_panel, nullptr);
    WM_MENU* filters = page->message_list_panel->filter_menu;
    ASSERT_NE(filters, nullptr);
    EXPECT_STREQ(filters->get_text(), "Filter: All Messages");
    click(*filters);
    // The caption is asked for by category number, so the test does not depend on the wording of
    // the name. Category 3 is the one that filter 2015 shows.
    WM_BUTTON* item = menu_item(*filters, get_message_category_name(3).c_str());
    ASSERT_NE(item, nullptr);
    click(*item);
    apply_pages();
    page = shown<LEAGUE_NEWS_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message_filter, 2015);
    EXPECT_EQ(std::string(page->message_list_panel->filter_menu->get_text()),
              std::string("Filter: ") + get_message_category_name(3).c_str());
    // One of the three posted messages has category 3, so exactly that one may remain, and it
    // stays selected.
    ASSERT_EQ(page->messages.get_count(), 1);
    EXPECT_EQ(page->selected_message_id, newest->id);
}

TEST_F(LEAGUE_NEWS_TEST, AnArticleIsWrittenPostedAndKeptAfterSaveAndLoad) {
    post("Earlier", 0, 3);
    // Counted after the earlier message is posted, so the later checks measure only what the page
    // itself adds.
    const int32_t before = live_messages();
    // Written, then deleted before it was sent: nothing reaches the database.
    LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_WRITE);
    click(*button(page->panel_frame, "Add a News Article"));
    apply_pages();
    page = shown<LEAGUE_NEWS_PAGE>();
    // A draft belongs to the page until it is sent, and while it exists "Send News" takes the
    // place of "Add a News Article".
    ASSERT_NE(page->new_article, nullptr);
    EXPECT_NE(button(page->panel_frame, "Send News"), nullptr);
    EXPECT_EQ(button(page->panel_frame, "Add a News Article"), nullptr);
    click(*button(page->panel_frame, "Delete Article"));
    answer("OK");
    page = shown<LEAGUE_NEWS_PAGE>();
    EXPECT_EQ(page->new_article, nullptr);
    EXPECT_EQ(live_messages(), before);
    // The live count alone would also hold if the draft had been posted and then flagged as
    // deleted; the unchanged array size rules that out.
    EXPECT_EQ(static_cast<int32_t>(database_->messages.get_count()), before);

    click(*button(page->panel_frame, "Add a News Article"));
    apply_pages();
    page = shown<LEAGUE_NEWS_PAGE>();
    ASSERT_NE(page->subject_field, nullptr);
    EXPECT_STREQ(page->subject_field->get_text(), "Subject");
    // The subject field has the focus, its text selected.
    type("Owls sign <Ace> & co");
    EXPECT_EQ(std::string(page->new_article->subject.c_str()), "Owls sign <Ace> & co");
    ASSERT_NE(page->text_field, nullptr);
    // The click moves the focus from the subject to the body, and the End key puts the caret
    // behind the text on that line. Only the word "today" is looked for, as the body may start
    // with text of its own.
    click(*page->text_field);
    harness.window().tap_key(VK_END);
    frame();
    type(" today");
    EXPECT_NE(std::string(page->new_article->body.c_str()).find("today"), std::string::npos);
    click(*button(page->panel_frame, "Send News"));
    EXPECT_EQ(newest_message(), "The new message has been added to the league news listing!");
    answer("OK");
    page = shown<LEAGUE_NEWS_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_GT(page->messages.get_count(), 0);
    // Today's article is newer than "Earlier", which lies three days back, so it must head the
    // list and be the one selected.
    const auto* first = page->messages.get_as<MAIL_MESSAGE>(0);
    EXPECT_EQ(std::string(first->subject.c_str()), "Owls sign <Ace> & co");
    EXPECT_EQ(page->selected_message_id, first->id);
    EXPECT_EQ(first->league_ids[0], league_id());
    // The id is copied because the message is looked up again after load_database(); the pointer
    // from before the load is not used any more.
    const int32_t posted = first->id;

    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    const MAIL_MESSAGE* kept = database_->get_message(posted);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(std::string(kept->subject.c_str()), "Owls sign <Ace> & co");
    EXPECT_NE(std::string(kept->body.c_str()).find("today"), std::string::npos);
    // Exactly one more than at the start: neither the discarded draft nor the save and load has
    // added a message.
    EXPECT_EQ(live_messages(), before + 1);
}

TEST_F(LEAGUE_NEWS_TEST, ADeletedMessageLeavesEveryFilterAndLinkTagsAreNotNested) {
    // This one is dated today and the other yesterday, so the page opens on the first, and
    // deleting it has to move the selection to the second.
    MAIL_MESSAGE* gone = post("To go", 4, 0);
    MAIL_MESSAGE* linked = post("Links", 0, 1);
    // Six players and a club of the league named in the text.
    std::vector<PLAYER*> players;
    // No two of the six share a last name, so each name in the text can stand for only one of
    // them. Players of other leagues are passed over.
    for (int32_t i = 0; i < database_->players.get_count() && players.size() < 6; ++i) {
        auto* player = database_->players.get_as<PLAYER>(i);
        if (player == nullptr || player->league_id != league_id()) continue;
        bool unique = true;
        for (const PLAYER* other : players)
            if (other->get_last_name() == player->get_last_name()) unique = false;
        if (unique) players.push_back(player);
    }
    ASSERT_EQ(players.size(), 6u);
    PTRARRAY clubs;
    league().get_teams(clubs);
    const TEAM* club = clubs.get_as<TEAM>(0);
    clubs.remove_all();
    // The text opens with the first player's name, so that his tag must later stand at position 0.
    // All six are then named in turn, the first of them for the second time.
    std::string text = std::string(players[0]->get_full_name(false).c_str()) + " joins the " +
                       database_->get_team_name(club->team_id, true).c_str() + ".";
    for (const PLAYER* p : players) text += std::string(" ") + p->get_full_name(false).c_str() + " plays.";
    linked->body = text.c_str();

    LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_WRITE);
    ASSERT_EQ(page->selected_message_id, gone->id);
    click(*button(page->panel_frame, "Delete Article"));
    answer("OK");
    // The message is only flagged, so its object can still be read here and its id looked for
    // below.
    EXPECT_EQ(gone->deleted, 1);
    // Runs through the eleven filters from 2010 to 2020, both included; the message may not be
    // left in any of them.
    for (int32_t filter = 2010; filter <= 2020; ++filter) {
        const std::vector<int32_t> ids = listed(filter);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), gone->id), 0) << filter;
    }
    page = shown<LEAGUE_NEWS_PAGE>();
    EXPECT_EQ(page->selected_message_id, linked->id) << "the newest remaining message";

    click(*button(page->panel_frame, "Insert player & team links"));
    apply_pages();
    const std::string once = linked->body.c_str();
    // A tag has the form <Full Name:player#id>, so a player "Al Reed" with id 17 would give <Al
    // Reed:player#17>. Clubs use :team# in the same way.
    const std::string tag = "<" + std::string(players[0]->get_full_name(false).c_str()) + ":player#" +
                            std::to_string(players[0]->id) + ">";
    // With start position 0, rfind can match at the beginning alone, so the result is 0 when the
    // text starts with the tag and npos otherwise.
    EXPECT_EQ(once.rfind(tag, 0), 0u) << once;
    const std::string sixth = ":player#" + std::to_string(players[5]->id) + ">";
    EXPECT_NE(once.find(sixth), std::string::npos) << once;
    EXPECT_NE(once.find(":team#" + std::to_string(club->team_id) + ">"), std::string::npos) << once;
    // No slot holding 0 means that every slot of the message is taken. The sixth player then has
    // his tag in the text without having a slot, so the text can name more players than player_ids
    // holds.
    std::set<int32_t> slots(std::begin(linked->player_ids), std::end(linked->player_ids));
    EXPECT_EQ(slots.count(0), 0u);
    EXPECT_EQ(slots.count(players[5]->id), 0u) << "no slot is left for the sixth player";
    // A second run meets names that already stand inside tags and must leave the text exactly as
    // it was, not wrap a tag in another tag.
    click(*button(shown<LEAGUE_NEWS_PAGE>()->panel_frame, "Insert player & team links"));
    apply_pages();
    EXPECT_EQ(std::string(linked->body.c_str()), once);
}

TEST_F(LEAGUE_NEWS_TEST, OnlyTheCommissionerOfAnOnlineLeagueSendsAnArticleToEveryOwner) {
    // A second owner in the league.
    auto* owner = new HUMAN_MANAGER;
    owner->first_name = add_first_name(*database_, "Bo");
    owner->first_name_id = owner->first_name->id;
    owner->last_name = add_last_name(*database_, "Lind");
    owner->last_name_id = owner->last_name->id;
    owner->league_id = league_id();
    database_->add_human_manager(owner);
    struct CASE {
        bool online;
        bool commissioner;
        bool offered;
    };
    // Being commissioner is not enough offline, and being online is not enough without the rights.
    // The case that offers the button has to come last, because the code after the loop clicks
    // that button on the page the last round leaves open.
    for (const CASE& c : {CASE{false, true, false}, CASE{true, false, false}, CASE{true, true, true}}) {
        database_->world->online_league_mode = c.online ? 1 : 0;
        ada().set_commissioner_rights(c.commissioner);
        LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_WRITE);
        click(*button(page->panel_frame, "Add a News Article"));
        apply_pages();
        page = shown<LEAGUE_NEWS_PAGE>();
        EXPECT_EQ(button(page->panel_frame, "Send as message to all Owners") != nullptr, c.offered)
            << c.online << c.commissioner;
    }
    click(*button(shown<LEAGUE_NEWS_PAGE>()->panel_frame, "Send as message to all Owners"));
    EXPECT_EQ(newest_message(), "The new message has been sent to all owners of the league!");
    answer("OK");
    const int32_t sent = shown<LEAGUE_NEWS_PAGE>()->selected_message_id;
    ASSERT_GT(sent, 0);
    // The message names no single receiver: the field is -1, and each owner has a recipient entry
    // of their own, found by message and manager id. The sender gets one as well.
    EXPECT_EQ(database_->get_message(sent)->recipient_manager_id, -1);
    for (const HUMAN_MANAGER* manager : std::vector<const HUMAN_MANAGER*>{&ada(), owner})
        EXPECT_NE(database_->find_message_recipient(sent, manager->id), nullptr) << manager->id;
}

TEST_F(LEAGUE_NEWS_TEST, TheCalendarListsTheLeaguesEventsAndTheCommissionerEditsThem) {
    WORLD& world = *database_->world;
    const CALENDAR_DATE today = world.current_date;
    CALENDAR_DATE yesterday = today;
    yesterday.subtract_days(1);
    world.add_league_event(yesterday, 0, league_id(), "Yesterday's Meeting");
    // Number 28 marks the event as a minor award, which the page hides until the check box is
    // ticked; the other event has number 0 and does not depend on the box.
    world.add_league_event(today, 28, league_id(), "Minor Award Day");

    // Not a commissioner: no "Add Event", no "Delete Event"; minor awards only on request.
    ada().set_commissioner_rights(false);
    LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_EVENTS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(button(page->panel_frame, "Add Event"), nullptr);
    EXPECT_EQ(button(page->panel_frame, "Delete Event"), nullptr);
    // Fetches the page anew on each call, so it reads the table now on screen even after a click
    // has rebuilt it.
    const auto has_row = [&](const char* text) {
        for (const std::string& row : rows_of(shown<LEAGUE_NEWS_PAGE>()->events_table))
            if (row.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_FALSE(has_row("Minor Award Day"));
    ASSERT_NE(page->minor_awards_check_box, nullptr);
    click(*page->minor_awards_check_box->tick_button);
    apply_pages();
    EXPECT_TRUE(has_row("Minor Award Day"));
    page = open_news(NEWS_TAB_EVENTS);
    EXPECT_TRUE(page->minor_awards_check_box->is_checked()) << "the choice holds when the page opens again";
    EXPECT_TRUE(has_row("Minor Award Day"));
    // Unticked again to show that the box works both ways, and so that the rest of the test runs
    // without minor awards.
    click(*page->minor_awards_check_box->tick_button);
    apply_pages();
    EXPECT_FALSE(has_row("Minor Award Day"));

    // A past event is drawn light (the skin's light entries stand on a band of their own).
    page = shown<LEAGUE_NEWS_PAGE>();
    // These two objects exist only to read the background colours of the two styles. If the
    // colours were equal, the row check below could not tell past from coming events, hence the
    // assertion that they differ.
    WM_SCRIPT light(get_style_set("GRID_ENTRY_LEFT_LIGHT"), 0, 0, 9, 9, "");
    WM_SCRIPT normal(get_style_set("GRID_ENTRY_LEFT"), 0, 0, 9, 9, "");
    ASSERT_NE(light.background_colour, normal.background_colour);
    for (int32_t row = 1; row < page->events_table->get_row_count(); ++row) {
        const auto* name = dynamic_cast<const WM_SCRIPT*>(page->events_table->get_cell(row, 1));
        if (name == nullptr) continue;
        // Yesterday's event is the only one expected to be drawn as past, so each other named row
        // has to have the normal colour.
        const bool past = std::string(name->get_text()) == "Yesterday's Meeting";
        EXPECT_EQ(name->background_colour, past ? light.background_colour : normal.background_colour)
            << name->get_text();
    }

    // The commissioner adds an event, renames and re-dates it.
    ada().set_commissioner_rights(true);
    page = open_news(NEWS_TAB_EVENTS);
    click(*button(page->panel_frame, "Add Event"));
    apply_pages();
    page = shown<LEAGUE_NEWS_PAGE>();
    // The event is in the world as soon as the button is clicked, not only after saving, and
    // edited_event_id ties the page's fields to it.
    LEAGUE_EVENT* added = event_named("New Custom Event");
    ASSERT_NE(added, nullptr);
    ASSERT_NE(page->event_name_field, nullptr);
    EXPECT_EQ(page->edited_event_id, added->event_id);
    // The name field has the focus, its text selected.
    harness.window().type_text("\b");
    frame(2);
    EXPECT_EQ(std::string(added->name.c_str()), "") << "a cleared name is taken as it is";
    type("Trade Summit");
    EXPECT_EQ(std::string(added->name.c_str()), "Trade Summit");
    // The date control is found by its type in column 0, whichever row the new event was sorted
    // into.
    DATE_SELECTOR* date = nullptr;
    for (int32_t row = 1; row < page->events_table->get_row_count() && date == nullptr; ++row)
        date = dynamic_cast<DATE_SELECTOR*>(page->events_table->get_cell(row, 0));
    ASSERT_NE(date, nullptr);
    // A difference of 1 means that the selector offers two years.
    EXPECT_EQ(date->last_year - date->first_year, 1);
    // Takes the next month, so 4 becomes 5, but 12 stays 12, as there is no month 13 and the year
    // is not changed here. Either way the event does not fall before today, which the order check
    // below needs.
    const int32_t later_month = today.month < 12 ? today.month + 1 : today.month;
    date->get_month_list()->select_value(later_month, false);
    apply_pages();
    EXPECT_EQ(added->start_date.month, later_month);
    click(*button(shown<LEAGUE_NEWS_PAGE>()->panel_frame, "Save & Refresh"));
    apply_pages();
    page = shown<LEAGUE_NEWS_PAGE>();
    // A value of 0 means that no event is being edited: saving has closed the fields.
    EXPECT_EQ(page->edited_event_id, 0);
    const std::vector<std::string> rows = rows_of(page->events_table);
    // Gives the position in the copied rows, or -1 when the text is absent, so a result above 0
    // shows that the row is there and lies below row 0.
    const auto at = [&](const char* text) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].find(text) != std::string::npos) return static_cast<int32_t>(i);
        return -1;
    };
    ASSERT_GT(at("Trade Summit"), 0);
    // The table runs by date, so the past event comes before the new one even though the latter
    // was added last.
    EXPECT_LT(at("Yesterday's Meeting"), at("Trade Summit"));
    EXPECT_NE(button(page->panel_frame, "Delete Event"), nullptr);

    // The schedule's auto-play offers it.
    ASSERT_TRUE(open_page(LEAGUE_SCHEDULE_PAGE_ID, 0, 0));
    apply_pages();
    auto* schedule = shown<LEAGUE_SCHEDULE_PAGE>();
    ASSERT_NE(schedule, nullptr);
    bool offered = false;
    // The menu is picked out of the bottom bar by type and caption. The event's name is searched
    // for within each item, since an item may show more than the name.
    for (WM_SCREEN_OBJECT* object : schedule->frame->bottom_objects)
        if (auto* menu = dynamic_cast<WM_MENU*>(object); menu != nullptr && std::string(menu->get_text()) == "Auto-Play until Event...")
            for (const std::string& text : menu_texts(*menu)) offered |= text.find("Trade Summit") != std::string::npos;
    EXPECT_TRUE(offered);

    // Number and month are kept as plain values, and the event is searched for again by name after
    // the load, because the old pointer must not be read then.
    const int32_t id = added->event_id;
    ASSERT_TRUE(database_->save_database(false));
    ASSERT_TRUE(database_->load_database(true));
    LEAGUE_EVENT* kept = event_named("Trade Summit");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->event_id, id);
    EXPECT_EQ(kept->start_date.month, later_month);
    EXPECT_EQ(kept->league_id, league_id());
}

TEST_F(LEAGUE_NEWS_TEST, AnEventInAReusedSlotKeepsItsOwnNumber) {
    WORLD& world = *database_->world;
    ada().set_commissioner_rights(true);
    world.add_league_event(world.current_date, 0, league_id(), "First");
    world.add_league_event(world.current_date, 0, league_id(), "Second");
    // Deletes through the page as a user would: finds the row by the name in column 1 and clicks
    // the button in column 2 of that row. Its assertions end only the lambda, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto delete_event = [&](const char* name) {
        LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_EVENTS);
        const LEAGUE_EVENT* event = event_named(name);
        ASSERT_NE(event, nullptr) << name;
        WM_BUTTON* remove = nullptr;
        for (int32_t row = 1; row < page->events_table->get_row_count(); ++row) {
            const auto* label = dynamic_cast<const WM_SCRIPT*>(page->events_table->get_cell(row, 1));
            if (label != nullptr && std::string(label->get_text()) == name)
                remove = dynamic_cast<WM_BUTTON*>(page->events_table->get_cell(row, 2));
        }
        ASSERT_NE(remove, nullptr) << name;
        click(*remove);
        answer("OK");
    };
    ASSERT_NO_FATAL_FAILURE(delete_event("First"));
    // The day driver reuses the freed slot; the page then adds one of its own.
    world.add_league_event(world.current_date, 0, league_id(), "Driver's Event");
    LEAGUE_NEWS_PAGE* page = open_news(NEWS_TAB_EVENTS);
    click(*button(page->panel_frame, "Add Event"));
    apply_pages();
    click(*button(shown<LEAGUE_NEWS_PAGE>()->panel_frame, "Save & Refresh"));
    apply_pages();
    // A set holds each number once, so two live events with the same number would make it smaller
    // than the live count, for example 3 numbers for 4 events.
    std::set<int32_t> ids;
    int32_t live = 0;
    for (int32_t i = 0; i < world.league_events.get_count(); ++i) {
        const auto* event = world.league_events.get_as<LEAGUE_EVENT>(i);
        if (event == nullptr || event->deleted != 0) continue;
        ++live;
        ids.insert(event->event_id);
    }
    EXPECT_EQ(static_cast<int32_t>(ids.size()), live) << "every event has its own number";
    // Deleting by the page's button must hit the chosen event and no other. If two events shared a
    // number, the wrong one could go, so the remaining names are checked after each deletion.
    ASSERT_NO_FATAL_FAILURE(delete_event("New Custom Event"));
    EXPECT_NE(event_named("Driver's Event"), nullptr);
    EXPECT_NE(event_named("Second"), nullptr);
    ASSERT_NO_FATAL_FAILURE(delete_event("Driver's Event"));
    EXPECT_NE(event_named("Second"), nullptr);
}

TEST_F(LEAGUE_NEWS_TEST, TheReportsMenuFollowsTheLeagueAndTheHomePageMakesItsLeagueCurrent) {
    LEAGUE& top = league();
    const auto codes = [](const LEAGUE& l) {
        std::vector<int32_t> out;
        for (const LEAGUE_REPORT_ITEM& item : league_report_items(l)) out.push_back(item.code);
        return out;
    };
    const auto has = [](const std::vector<int32_t>& list, int32_t code) {
        return std::find(list.begin(), list.end(), code) != list.end();
    };
    // Report 523 depends on the length of the waiver period: it is absent at 0 and present at 3.
    // The 3 stays set, and the count of 26 further down includes this report.
    top.rules_waiver_period_length = 0;
    EXPECT_FALSE(has(codes(top), 523));
    top.rules_waiver_period_length = 3;
    EXPECT_TRUE(has(codes(top), 523));
    // A precondition for the next check: report 524 is expected because this world gives the top
    // league affiliated leagues.
    ASSERT_TRUE(top.has_affiliated_leagues());
    EXPECT_TRUE(has(codes(top), 524));
    EXPECT_TRUE(has(codes(top), 520) && has(codes(top), 526));
    const LEAGUE* minor = nullptr;
    for (int32_t i = 0; i < database_->world->leagues.get_count(); ++i) {
        const auto* l = database_->world->leagues.get_as<LEAGUE>(i);
        // Any league directly below the top league will do; with several, the last one in the list
        // is used. It stands for a league that is not offered reports 520 and 526.
        if (l != nullptr && l->parent_league_id == top.league_id) minor = l;
    }
    ASSERT_NE(minor, nullptr);
    EXPECT_FALSE(has(codes(*minor), 520));
    EXPECT_FALSE(has(codes(*minor), 526));
    EXPECT_EQ(codes(top).size(), 26u);

    // A stored choice of 0 shows the standings.
    PAGE_LINK stored(LEAGUE_NEWS_PAGE_ID, "");
    // The link's values are read in the order in which they are written: league, tab, 0, report
    // and message filter. The fourth is the report, here 0 for "none chosen", which the page
    // replaces with 501 and stores for the user.
    for (int32_t value : {top.league_id, static_cast<int32_t>(NEWS_TAB_REPORTS), 0, 0, 2010}) stored.write_int(value);
    ASSERT_TRUE(create_page_from_link(stored));
    apply_pages();
    LEAGUE_NEWS_PAGE* page = shown<LEAGUE_NEWS_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(local_user().league_report, 501);
    ASSERT_NE(page->report_panel, nullptr);
    EXPECT_NE(page->report_panel->title().find("Standings"), std::string::npos) << page->report_panel->title();
    // The tab is titled by the news network, not by the league.
    EXPECT_EQ(page->main_title, "VIZ News");
    ASSERT_NE(page->report_menu, nullptr);
    EXPECT_EQ(menu_texts(*page->report_menu).front(), "League Standings");
    click(*page->report_menu);
    click(*menu_item(*page->report_menu, "Top Players"));
    apply_pages();
    EXPECT_EQ(local_user().league_report, 521);
    ASSERT_NE(shown<LEAGUE_NEWS_PAGE>()->report_panel, nullptr);
    PAGE_LINK written(LEAGUE_NEWS_PAGE_ID, "");
    ASSERT_TRUE(shown<LEAGUE_NEWS_PAGE>()->write_to_page_link(written));
    PAGE_LINK expected(LEAGUE_NEWS_PAGE_ID, "");
    // The same five values as above with the report now 521. Comparing the bytes checks both the
    // values and their order, so the written link leads back to the report just chosen.
    for (int32_t value : {top.league_id, static_cast<int32_t>(NEWS_TAB_REPORTS), 0, 521, 2010}) expected.write_int(value);
    EXPECT_EQ(written.bytes, expected.bytes);

    // The home page from a link of the minor league makes it current; by value it shows the current one.
    PAGE_LINK home(LEAGUE_HOME_PAGE_ID, "");
    // The home page's link holds nothing but the league's id. Opening it changes the active
    // league, so from here league_id() gives the minor league, while top still refers to the first
    // one.
    home.write_int(minor->league_id);
    ASSERT_TRUE(create_page_from_link(home));
    apply_pages();
    auto* shown_home = shown<LEAGUE_HOME_PAGE>();
    ASSERT_NE(shown_home, nullptr);
    EXPECT_EQ(local_user().active_league_id, minor->league_id);
    EXPECT_EQ(shown_home->main_title, std::string(minor->name.c_str()) + " Home Page");
    EXPECT_NE(shown_home->report_panel, nullptr);
    PAGE_LINK again(LEAGUE_HOME_PAGE_ID, "");
    ASSERT_TRUE(shown_home->write_to_page_link(again));
    // Reading the link and writing it again must give the same bytes.
    EXPECT_EQ(again.bytes, home.bytes);
    // Opened with 0 and no league of its own, the page has to take the league that the link has
    // just made current.
    ASSERT_TRUE(open_page(LEAGUE_HOME_PAGE_ID, 0, 0));
    apply_pages();
    ASSERT_NE(shown<LEAGUE_HOME_PAGE>(), nullptr);
    EXPECT_EQ(shown<LEAGUE_HOME_PAGE>()->league_id, minor->league_id);
}

// A document followed to inside the home page's report panel is a step of the page history: Back shows the
// document before it in the same page, Forward the followed one again.
TEST_F(LEAGUE_NEWS_TEST, BackAndForwardWalkTheDocumentsFollowedInsideTheHomePage) {
    ASSERT_TRUE(open_page(LEAGUE_HOME_PAGE_ID, 0, 0));
    apply_pages();
    auto* home = shown<LEAGUE_HOME_PAGE>();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->report_panel, nullptr);
    ASSERT_NE(home->report_panel->browser, nullptr);
    // Both are copied as strings, because the browser's name changes once the next document is
    // followed, and the first name is needed to check the way back.
    const std::string folder = home->report_panel->browser->folder;
    const std::string first = home->report_panel->browser->name;
    // The document is written to the folder the browser already reads from, so the internal link
    // can name it by file name alone.
    test_support::write_file(folder + "/followed_page.html",
                             "<html><head><title>Followed</title></head><body><p>Followed</p></body></html>");
    open_internal_link(folder, "followed_page.html");
    frame(2);
    // The pointer must be unchanged: the document opens inside the same page object and does not
    // bring up a new page.
    ASSERT_EQ(shown<LEAGUE_HOME_PAGE>(), home);
    ASSERT_EQ(home->report_panel->browser->name, "followed_page.html");

    // With true as first argument the history goes back, with false forward; both steps return 0
    // here. Each is followed by two frames before the browser's document is checked.
    EXPECT_EQ(navigate_page_history(true, false), 0);
    frame(2);
    ASSERT_EQ(shown<LEAGUE_HOME_PAGE>(), home);
    EXPECT_EQ(home->report_panel->browser->name, first);
    EXPECT_EQ(navigate_page_history(false, false), 0);
    frame(2);
    ASSERT_EQ(shown<LEAGUE_HOME_PAGE>(), home);
    EXPECT_EQ(home->report_panel->browser->name, "followed_page.html");
}

}  // namespace
