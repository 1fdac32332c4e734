// The voting page on a generated world in its season, turned to the off-season for the award vote and to
// the days before the All-Star game for the rosters: the closing messages, the computer's ballots, the
// drops, what "FINISH" gives and refuses (and the awards after a save and a load), and the page's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "../simulation/season_page_fixture.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/page_factory.h"
#include "framework/text_box.h"
#include "model/league/league.h"
#include "model/player/awards.h"
#include "model/player/player.h"
#include "model/news/mail_message.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/text_log_services.h"
#include "model/world/world.h"
#include "pages/standings/league_standings_page.h"
#include "pages/team/team_page.h"
#include "pages/voting/vote_page.h"
#include "wm_button.h"

namespace season_pages_test {
namespace {

// Stands in for the installed log service while a test runs, so the test can check which news
// lines a finished vote writes. It is created as a local variable, so the previous service has to
// be installed again before the test ends.
class VOTE_LOG final : public TEXT_LOG_SERVICES {
public:
    bool logs_suspended() const override { return false; }
    // The text is copied into a std::string, so the caller's buffer may go away after the call.
    // The entry puts kind and id before the text, the reverse of the parameter order.
    void add_line(const char* text, int32_t kind, int32_t entity_id) const override {
        lines.push_back({kind, entity_id, text});
    }
    struct LINE {
        int32_t kind, id;
        std::string text;
    };
    // Mutable because add_line is const in the interface and still has to record.
    mutable std::vector<LINE> lines;
};

// Saves the two league fields that decide whether the award vote is open and puts them back after
// each test. Anything else a test changes, such as the schedule length, the financial rules or the
// All-Star date, it has to restore itself.
class VOTE_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    void SetUp() override {
        SEASON_PAGE_TEST::SetUp();
        install_vote_page();
        saved_state = league().league_state;
        saved_announced = league().awards_announced;
    }
    // Writes the league's fields back before the base class takes its part down, the reverse of
    // the order in SetUp.
    void TearDown() override {
        league().league_state = saved_state;
        league().awards_announced = saved_announced;
        SEASON_PAGE_TEST::TearDown();
    }
    // Opens the page on the given tab for the current league. The cast gives null when another
    // kind of page is showing, so callers assert on the result before using it. The pointer
    // belongs to the page shown now: after an event that may reopen the page, tests fetch it again
    // from shown_page().
    VOTE_PAGE* open_vote(int32_t tab) {
        EXPECT_TRUE(open_page(VOTE_PAGE_ID, 0, tab));
        act(10);
        return dynamic_cast<VOTE_PAGE*>(shown_page());
    }
    // Collects the league's active players who have a club, in database order. That order is what
    // lets tests name players by index: hitters[0] is the same man on a second call as long as
    // nobody's club, league or status has changed in between.
    static std::vector<PLAYER*> season_players(bool pitchers) {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < w().database->players.get_count(); ++i) {
            auto* player = w().database->players.get_as<PLAYER>(i);
            // Comparing the position test with the flag makes one condition serve both lists: true
            // keeps position 1, false keeps every other position, including players with no
            // fielding position.
            if (player != nullptr && player->deleted == 0 && player->retired == 0 && player->team_id != 0 &&
                player->league_id == league().league_id && (player->position == 1) == pitchers)
                found.push_back(player);
        }
        return found;
    }
    // Counts by award kind alone, whatever the year or league, so awards from earlier seasons are
    // included. A test that can't assume a clean record compares the count before and after.
    static size_t award_count(const PLAYER& player, int32_t kind) {
        size_t count = 0;
        for (int32_t i = 0; i < player.lists().awards.get_count(); ++i) {
            auto* award = player.lists().awards.get_as<PLAYER_AWARD>(i);
            if (award != nullptr && award->award_id == kind) ++count;
        }
        return count;
    }
    uint8_t saved_state = 0;
    uint8_t saved_announced = 0;
};

TEST_F(VOTE_PAGE_TEST, AwardTabShowsItsClosingMessagesOutsideTheVote) {
    // State 2 stands for the running season in these tests and state 4 for the off-season. The
    // award vote needs state 4 together with awards_announced 0; the other two combinations tried
    // here each bring their own message.
    league().league_state = 2;
    league().awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message, "The award voting is only available in the offseason!");
    EXPECT_TRUE(has_text("The award voting is only available in the offseason!"));
    // A closed tab builds neither the list nor the slots, so their pointers stay null. Code that
    // touches the slots has to allow for that.
    EXPECT_EQ(page->list_panel, nullptr);
    EXPECT_EQ(page->award_slot_buttons[0][0][0], nullptr);
    EXPECT_EQ(button_captioned("FINISH"), nullptr);
    league().league_state = 4;
    league().awards_announced = 1;
    page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message, "The award voting is over!");
    // A current league id that names no league shows the top league, which becomes the current one.
    local_user().active_league_id = 999;
    page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->league_id, league().league_id);
    EXPECT_EQ(local_user().active_league_id, league().league_id);
    EXPECT_EQ(page->message, "The award voting is over!");
    league().awards_announced = 0;
    page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    // An empty message is the page's sign that the vote is open; the controls exist only in this
    // case.
    EXPECT_TRUE(page->message.empty());
    EXPECT_NE(page->list_panel, nullptr);
    EXPECT_NE(button_captioned("FINISH"), nullptr);
    EXPECT_NE(button_captioned("Ask Computer"), nullptr);
    // Award slots are indexed by ballot, sub-league and place, all from zero, so the last index 2
    // is captioned #3.
    EXPECT_EQ(std::string(page->award_slot_buttons[1][1][2]->get_text()), "Drag & drop the #3 here!");
    // Defense slots are indexed by sub-league and by fielding position minus one: index 5 is
    // position 6, the shortstop.
    EXPECT_EQ(std::string(page->defense_slot_buttons[0][5]->get_text()), "Drag & drop the #SS here!");
}

TEST_F(VOTE_PAGE_TEST, UpperBarOffersTheAwardVoteInTheOffSeasonUntilTheAwardsAreGiven) {
    // Builds a new upper bar on each call, because the menu's items have to reflect the league
    // state set just before. A bar without the menu counts as not offering the vote; the first
    // expectation, which wants true, shows that the menu is really found.
    const auto offered = [&]() {
        new UPPER_AREA_PAGE();
        wm_apply_area_page(wm_system(), WM_AREA_UPPER);
        frame(2);
        if (upper_area_page == nullptr || upper_area_page->league_menu == nullptr) return false;
        for (WM_BUTTON* item : popup_items(*upper_area_page->league_menu))
            if (std::string(item->get_text()) == "Manual Award Voting") return true;
        return false;
    };
    league().league_state = 4;
    league().awards_announced = 0;
    EXPECT_TRUE(offered());
    league().awards_announced = 1;
    EXPECT_FALSE(offered());
    league().league_state = 2;
    league().awards_announced = 0;
    EXPECT_FALSE(offered());
}

TEST_F(VOTE_PAGE_TEST, AskComputerFillsFourBallotsTheSameWayTwice) {
    league().league_state = 4;
    league().awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    PLAYER* custom = season_players(false).front();
    // Chosen by hand before the computer is asked. The computer fills the hitter, pitcher, rookie
    // and defense ballots, and this entry must come through unchanged.
    page->ballots.custom[0][0] = custom;
    // Two weeks into the season no fielder has the starts a 40-game schedule asks for the defense award;
    // a 10-game schedule asks 6 (2 at pitcher).
    const int16_t saved_games = league().rules_schedule_games_per_team;
    league().rules_schedule_games_per_team = 10;
    act(page->handle(button_captioned("Ask Computer"), VOTE_ASK_AWARDS, 0));
    // The request may have replaced the page, so the pointer is taken again before the ballots are
    // read.
    page = dynamic_cast<VOTE_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    // A copy by value, so the second computation below can't alter what it is compared with. The
    // players themselves are shared pointers into the database.
    const AWARD_BALLOTS first = page->ballots;
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t place = 0; place < 3; ++place) {
            ASSERT_NE(first.hitter[s][place], nullptr);
            ASSERT_NE(first.pitcher[s][place], nullptr);
            EXPECT_NE(first.hitter[s][place]->position, 1);
            EXPECT_EQ(first.pitcher[s][place]->position, 1);
        }
        // Just the first rookie place is required, unlike the three places of the hitter and
        // pitcher ballots, as a sub-league may have fewer than three rookies to name.
        ASSERT_NE(first.rookie[s][0], nullptr);
        EXPECT_TRUE(first.rookie[s][0]->is_rookie(league().league_id));
        for (int32_t p = 0; p < 9; ++p) EXPECT_NE(first.defense[s][p], nullptr) << s << " " << p + 1;
    }
    EXPECT_EQ(first.custom[0][0], custom);
    EXPECT_EQ(first.custom[1][0], nullptr);
    // The slot reads the place, the name and the club.
    const PLAYER& leader = *first.hitter[0][0];
    // With a leader called John Smith of a club abbreviated ABC, the slot would read "1) John
    // Smith, ABC". The button's value holds his id, which is what a drag out of the slot carries.
    EXPECT_EQ(std::string(page->award_slot_buttons[0][0][0]->get_text()),
              std::string("1) ") + leader.get_full_name(false).c_str() + ", " +
                  w().database->get_team_abbreviation(leader.team_id).c_str());
    EXPECT_EQ(page->award_slot_buttons[0][0][0]->value, leader.id);
    // No game is played between the two runs, so the same ballots must come out, down to the
    // places left null. A random choice between equal candidates would fail here.
    page->compute_award_ballots();
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t place = 0; place < 3; ++place) {
            EXPECT_EQ(page->ballots.hitter[s][place], first.hitter[s][place]);
            EXPECT_EQ(page->ballots.pitcher[s][place], first.pitcher[s][place]);
            EXPECT_EQ(page->ballots.rookie[s][place], first.rookie[s][place]);
        }
        for (int32_t p = 0; p < 9; ++p) EXPECT_EQ(page->ballots.defense[s][p], first.defense[s][p]);
    }
    league().rules_schedule_games_per_team = saved_games;
}

TEST_F(VOTE_PAGE_TEST, DropsFillSwapAndCopySlots) {
    league().league_state = 4;
    league().awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> hitters = season_players(false);
    ASSERT_GE(hitters.size(), 2u);
    PLAYER* a = hitters[0];
    PLAYER* b = hitters[1];
    // From the list into a slot, then a filled slot onto an empty place of its ballot: place 1 empties.
    EXPECT_TRUE(page->drop_player(page->award_slot_buttons[0][0][0], a->id, 0, nullptr));
    EXPECT_TRUE(page->drop_player(page->award_slot_buttons[0][0][2], a->id, 1, page->award_slot_buttons[0][0][0]));
    EXPECT_EQ(page->ballots.hitter[0][0], nullptr);
    EXPECT_EQ(page->ballots.hitter[0][2], a);
    // A swap across the sub-leagues of one ballot.
    page->ballots.hitter[1][0] = b;
    EXPECT_TRUE(page->drop_player(page->award_slot_buttons[0][1][0], a->id, 1, page->award_slot_buttons[0][0][2]));
    EXPECT_EQ(page->ballots.hitter[1][0], a);
    EXPECT_EQ(page->ballots.hitter[0][2], b);
    // Onto another ballot the player is copied.
    EXPECT_TRUE(page->drop_player(page->defense_slot_buttons[0][3], a->id, 1, page->award_slot_buttons[0][1][0]));
    EXPECT_EQ(page->ballots.defense[0][3], a);
    EXPECT_EQ(page->ballots.hitter[1][0], a);
    // A name from the list holds no place yet, so dropping it outside the slots has nothing to
    // undo and reports false. The same drop with the slot flag set, further down, clears places
    // and reports true.
    EXPECT_FALSE(page->drop_player(page->frame, a->id, 0, nullptr));
    // A name dragged out of the candidate list reaches the ballot through the shared roster drop handler.
    WM_BUTTON* slot = page->award_slot_buttons[0][0][1];
    ASSERT_NE(slot, nullptr);
    roster_drag_and_drop_callback(nullptr, slot, slot->x + 1, slot->y + 1, 4, b->id, 1);
    // b now stands in both the second and the third place of this ballot: a drop from the list
    // doesn't clear his other places. The last check of the test relies on this pair.
    EXPECT_EQ(page->ballots.hitter[0][1], b);
    // A place's name dropped on no place leaves every place of the five ballots, the others keep theirs.
    page->ballots.pitcher[1][2] = a;
    // At this point a holds one hitter, one defense and one pitcher place, and all three must go
    // although just one slot was dragged. b's two places are untouched.
    EXPECT_TRUE(page->drop_player(page->frame, a->id, 1, page->award_slot_buttons[0][1][0]));
    EXPECT_EQ(page->ballots.hitter[1][0], nullptr);
    EXPECT_EQ(page->ballots.defense[0][3], nullptr);
    EXPECT_EQ(page->ballots.pitcher[1][2], nullptr);
    EXPECT_EQ(page->ballots.hitter[0][1], b);
    EXPECT_EQ(page->ballots.hitter[0][2], b);
    // Released over nothing at all, through the slot's own drop handler.
    frame(3);
    // The slot is looked up again after the frames instead of reusing the earlier pointer.
    WM_BUTTON* held = page->award_slot_buttons[0][0][1];
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->drag_callback, nullptr);
    // A null target with a point outside the window is what a release over nothing looks like. It
    // has to clear b from both of his places, as the drop on the frame did for a.
    held->drag_callback(held, nullptr, -50, -50, 4, b->id, 1);
    EXPECT_EQ(page->ballots.hitter[0][1], nullptr);
    EXPECT_EQ(page->ballots.hitter[0][2], nullptr);
}

TEST_F(VOTE_PAGE_TEST, LinkCarriesTheBallotsAndRefusesACountBeyondItsBytes) {
    league().league_state = 4;
    league().awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> hitters = season_players(false);
    page->ballots.hitter[0][0] = hitters[0];
    page->ballots.custom[1][2] = hitters[1];
    page->ballots.defense[1][8] = hitters[2];
    // The second carried list gets a player and the first stays empty, so the link shows how both
    // an empty and a filled list are written.
    page->carried_player_lists[1].add(hitters[3]);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(link));
    // Emptied once the link is written, so the count of 1 expected after reopening comes from the
    // link.
    page->carried_player_lists[1].remove_all();
    // In 4-byte integers: league and tab make 2, two sub-leagues by three places by four ballots
    // make 24, two sub-leagues by nine positions make 18, and the lists add a count of 0, a count
    // of 1 and one id. That is 47 integers, or 188 bytes.
    ASSERT_EQ(link.bytes.size(), 4u * (2 + 24 + 18 + 1 + 1 + 1));
    // Reads the integer at a position counted in integers, not bytes. Each call starts a cursor of
    // its own, so the checks may come in any order.
    const auto int_at = [&](size_t index) {
        int32_t value = 0;
        size_t cursor = index * 4;
        EXPECT_TRUE(link.read_int(cursor, value));
        return value;
    };
    EXPECT_EQ(int_at(0), league().league_id);
    EXPECT_EQ(int_at(1), VOTE_TAB_AWARDS);
    EXPECT_EQ(int_at(2), hitters[0]->id);                   // sub-league 0, place 1, hitter
    // Within a sub-league the places run first and the four ballots inside each place: 12 skips
    // sub-league 0, 2 * 4 skips two places and 3 picks the custom ballot, which gives index 25.
    EXPECT_EQ(int_at(2 + 12 + 2 * 4 + 3), hitters[1]->id);  // sub-league 1, place 3, custom
    // The defense block follows the 24 award ids with nine positions for each sub-league, so
    // [1][8] lies at 1 * 9 + 8 = 17 within it.
    EXPECT_EQ(int_at(2 + 24 + 17), hitters[2]->id);         // sub-league 1, right field
    // Each carried list is its count followed by that many ids. The first list is just this 0, so
    // the second list's count comes directly after it.
    EXPECT_EQ(int_at(2 + 42), 0);
    EXPECT_EQ(int_at(2 + 43), 1);
    EXPECT_EQ(int_at(2 + 44), hitters[3]->id);
    // The page id is a field of the link and not part of the 188 bytes, so it is set separately
    // before the page can be created.
    link.page_id = VOTE_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    act(10);
    page = dynamic_cast<VOTE_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ballots.hitter[0][0], hitters[0]);
    EXPECT_EQ(page->ballots.custom[1][2], hitters[1]);
    EXPECT_EQ(page->ballots.defense[1][8], hitters[2]);
    EXPECT_EQ(page->ballots.pitcher[0][0], nullptr);
    EXPECT_EQ(page->carried_player_lists[1].get_count(), 1);
    EXPECT_EQ(page->award_slot_buttons[0][0][0]->value, hitters[0]->id);

    // The bars' and the notices' commands give the tab alone: the league stays the current one.
    for (const int32_t tab : {VOTE_TAB_AWARDS, VOTE_TAB_ALL_STARS}) {
        local_user().active_league_id = league().league_id;
        // The tab is the second argument here, while open_vote passes it as the third. The page
        // must not take this lone value for a league id, which would change the current league.
        ASSERT_TRUE(open_page(VOTE_PAGE_ID, tab, 0));
        act(10);
        page = dynamic_cast<VOTE_PAGE*>(shown_page());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->tab_item_id, tab);
        EXPECT_EQ(local_user().active_league_id, league().league_id);
        EXPECT_EQ(page->league_id, league().league_id);
    }

    // A link that ends before its league or its tab says which, and reads nothing further.
    const std::pair<int32_t, const char*> short_links[] = {
        {0, "VOTE_PAGE::VOTE_PAGE - unable to read user id from page link"},
        {1, "LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link"}};
    for (const auto& [fields, text] : short_links) {
        PAGE_LINK cut;
        cut.page_id = VOTE_PAGE_ID;
        if (fields > 0) cut.write_int(league().league_id);
        // Earlier boxes stay in the list, so the count is taken anew for each link. Exactly one
        // more box shows that reading stopped at the first missing field; reading on would have
        // added a second error.
        const size_t boxes = w().ui.boxes.size();
        ASSERT_TRUE(cut.create_page());
        act(10);
        ASSERT_EQ(w().ui.boxes.size(), boxes + 1) << fields;
        EXPECT_EQ(w().ui.boxes.back().title, "Error");
        EXPECT_EQ(w().ui.boxes.back().text, text);
    }

    // An id naming nobody leaves its slot empty; a count beyond the bytes is refused.
    PAGE_LINK bad;
    bad.page_id = VOTE_PAGE_ID;
    bad.write_int(league().league_id);
    bad.write_int(VOTE_TAB_AWARDS);
    // This id fills the first hitter place and the loop's 41 zeros fill the rest of the 42 places,
    // so the next integer is read as the first carried list's count.
    bad.write_int(999999);
    for (int32_t i = 1; i < 42; ++i) bad.write_int(0);
    // One id of 4 bytes follows this count. Times four, the count no longer fits in 32 bits and
    // would wrap to -4, so a size check done in 32 bits would let it through.
    bad.write_int(0x7FFFFFFF);
    bad.write_int(hitters[0]->id);
    VOTE_PAGE from_bad(bad);
    EXPECT_EQ(from_bad.ballots.hitter[0][0], nullptr);
    EXPECT_EQ(from_bad.carried_player_lists[0].get_count(), 0);
    // The leftover id must not be taken for the second list's count, so reading has to end at the
    // refused one.
    EXPECT_EQ(from_bad.carried_player_lists[1].get_count(), 0);
}

// Each "FINISH" asks first, in a "Question" box of "OK" (which finishes) and "Cancel" only: no "Help".
TEST_F(VOTE_PAGE_TEST, FinishAsksWithOkAndCancelOnly) {
    // One kind of vote: its tab, the event its FINISH button sends, the event the OK button must
    // send in turn, and the question shown.
    struct CASE {
        int32_t tab;
        int32_t finish;
        int32_t confirm;
        const char* text;
    };
    const CASE cases[] = {
        {VOTE_TAB_AWARDS, VOTE_FINISH_AWARDS, VOTE_CONFIRM_AWARDS,
         "ARE YOU SURE? This will finish the award voting and update news & history."},
        {VOTE_TAB_ALL_STARS, VOTE_FINISH_ALL_STARS, VOTE_CONFIRM_ALL_STARS,
         "ARE YOU SURE? This will finish the allstar voting and update news & history."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text);
        VOTE_PAGE* page = open_vote(c.tab);
        ASSERT_NE(page, nullptr);
        // The event is passed in directly, without a button. It does no more than open the
        // question; the awards or rosters are given when the confirm event arrives.
        EXPECT_EQ(page->handle(nullptr, c.finish, 0), 0);
        frame(2);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->get_text_box(), nullptr);
        EXPECT_EQ(std::string(box->get_text_box()->get_text()), c.text);
        std::vector<std::string> captions;
        // The box has three button places, and a null text marks an unused one. Looking at all
        // three is what would reveal an extra button.
        for (int32_t i = 0; i < 3; ++i)
            if (box->get_button(i).text != nullptr) captions.emplace_back(box->get_button(i).text);
        EXPECT_EQ(captions, (std::vector<std::string>{"OK", "Cancel"}));
        EXPECT_EQ(box->get_button(0).id, c.confirm);
        EXPECT_EQ(box->get_button(1).id, PAGE_EVENT_NO);
        // Closes this question, so the newest top-level window in the next round is that round's
        // own box.
        wm_close_all_dialogs();
    }
}

TEST_F(VOTE_PAGE_TEST, FinishRefusesAnEmptyPlaceAndGivesTheBallotsThroughTheLeaguesSteps) {
    LEAGUE& l = league();
    l.league_state = 4;
    l.awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> hitters = season_players(false);
    const std::vector<PLAYER*> pitchers = season_players(true);
    // Hitters 0 and 1 win the hitter award, 2 and 3 the rookie award, and 4 to 12 fill the nine
    // defense positions in both sub-leagues. Only first places are filled, which is enough to
    // finish.
    for (int32_t s = 0; s < 2; ++s) {
        page->ballots.hitter[s][0] = hitters[static_cast<size_t>(s)];
        page->ballots.pitcher[s][0] = pitchers[static_cast<size_t>(s)];
        page->ballots.rookie[s][0] = hitters[static_cast<size_t>(2 + s)];
        for (int32_t p = 0; p < 9; ++p) page->ballots.defense[s][p] = hitters[static_cast<size_t>(4 + p)];
    }
    PLAYER& winner = *hitters[0];
    TEAM* club = w().database->get_team(winner.team_id);
    ASSERT_NE(club, nullptr);
    // The first sub-league's rookie award goes to a batter of the other sub-league: the news reads his season
    // whatever sub-league he played in.
    PLAYER* crossing = nullptr;
    // Starts at 13, past the players already on a ballot, so that the chosen batter wins nothing
    // else. The season totals have to be summed for each man before his at-bats can be read.
    for (size_t i = 13; i < hitters.size() && crossing == nullptr; ++i) {
        const TEAM* team = w().database->get_team(hitters[i]->team_id);
        hitters[i]->sum_season_batting_stats(l.league_id, 0, 0, 1, -1);
        if (team != nullptr && team->sub_league_id == 1 && hitters[i]->batting_stats().ab > 0) crossing = hitters[i];
    }
    ASSERT_NE(crossing, nullptr);
    // Takes the place of hitters[2], so hitters[3] is the one left to check for the rookie award.
    page->ballots.rookie[0][0] = crossing;
    const int32_t saved_bonus = winner.contract.mvp_bonus;
    const uint8_t saved_financials = l.rules_financials;
    // An unusual amount, so the rise in the club's expenses can be recognised as this bonus. The
    // financial rules are switched on for the payment, and both values are put back later.
    winner.contract.mvp_bonus = 12345;
    l.rules_financials = 1;
    const int32_t expenses = club->finances.player_expenses;
    VOTE_LOG log;
    const TEXT_LOG_SERVICES* previous = &text_logs();
    install_text_log_services(&log);

    // Place 1 of the pitcher ballot empty: refused, nothing given.
    page->ballots.pitcher[1][0] = nullptr;
    // Sends what the OK button would send. The refusal must come before anything is given: the
    // hitter ballot is complete, yet its winner gets neither award nor bonus and no line is
    // logged.
    act(page->handle(nullptr, VOTE_CONFIRM_AWARDS, 0));
    EXPECT_EQ(l.awards_announced, 0);
    EXPECT_EQ(award_count(winner, AWARD_HITTER_OF_THE_YEAR), 0u);
    EXPECT_EQ(club->finances.player_expenses, expenses);
    EXPECT_TRUE(log.lines.empty());
    frame(2);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_newest_visible_top_level());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->get_text_box(), nullptr);
    EXPECT_EQ(std::string(box->get_text_box()->get_text()), "Not every position is filled properly!");
    wm_close_all_dialogs();

    page = dynamic_cast<VOTE_PAGE*>(shown_page());
    ASSERT_NE(page, nullptr);
    page->ballots.pitcher[1][0] = pitchers[1];
    const int32_t messages_before = w().database->messages.get_count();
    // Clears the totals left by the search above. If he has at-bats after the vote, the vote
    // summed his season itself, for the league and not for the sub-league whose award he won.
    crossing->batting_stats() = BATTING_STATS();
    EXPECT_TRUE(finish_award_voting(l, page->ballots));
    // Kept aside because the next call overwrites the totals. Summing the season again gives the
    // number the vote should have read.
    const int32_t read_at_bats = crossing->batting_stats().ab;
    crossing->sum_season_batting_stats(l.league_id, 0, 0, 1, -1);
    EXPECT_GT(read_at_bats, 0);
    EXPECT_EQ(read_at_bats, crossing->batting_stats().ab);
    // The defense award's list is a line a winner from its first character on.
    int32_t defense_news = 0;
    for (int32_t i = messages_before; i < w().database->messages.get_count(); ++i) {
        const auto* message = w().database->messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        const std::string body = message->body.c_str();
        // The defense news is recognised by its first line's label. Two line breaks just before it
        // would mean an empty line at the head of the list.
        const size_t first = body.find("Pitcher: ");
        if (first == std::string::npos) continue;
        ++defense_news;
        EXPECT_FALSE(first >= 2 && body.compare(first - 2, 2, "\n\n") == 0) << body;
        EXPECT_NE(body.find("Right Fielder: "), std::string::npos) << body;
    }
    EXPECT_EQ(defense_news, 2) << "one for each sub-league";
    install_text_log_services(previous);
    winner.contract.mvp_bonus = saved_bonus;
    l.rules_financials = saved_financials;
    EXPECT_EQ(l.awards_announced, 1);
    EXPECT_EQ(award_count(winner, AWARD_HITTER_OF_THE_YEAR), 1u);
    EXPECT_EQ(award_count(*pitchers[1], AWARD_PITCHER_OF_THE_YEAR), 1u);
    EXPECT_EQ(award_count(*hitters[3], AWARD_ROOKIE_OF_THE_YEAR), 1u);
    // hitters[8] was placed at defense index 8 - 4 = 4, which is position 5, once for each
    // sub-league.
    EXPECT_EQ(award_count(*hitters[8], AWARD_DEFENSE), 2u);  // the third baseman of both sub-leagues
    // The contract's award bonus is paid as the league's own award pays it.
    EXPECT_EQ(club->finances.player_expenses, expenses + 12345);
    // The league's news and the winner's club's news tell of it.
    const auto logged = [&](int32_t kind, int32_t id) {
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const VOTE_LOG::LINE& line) { return line.kind == kind && line.id == id; });
    };
    EXPECT_TRUE(logged(TXT_LEAGUE_NEWS, l.league_id));
    EXPECT_TRUE(logged(TXT_TEAM_NEWS, club->team_id));
    // Afterwards the tab says the vote is over.
    page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message, "The award voting is over!");

    // The awards are still there after the world is saved and loaded again.
    const int32_t league_id = l.league_id;
    // Ids instead of pointers, because loading builds the players anew and the old objects can't
    // be used afterwards.
    const std::tuple<int32_t, int32_t, size_t> given[] = {
        {winner.id, AWARD_HITTER_OF_THE_YEAR, 1},   {pitchers[1]->id, AWARD_PITCHER_OF_THE_YEAR, 1},
        {hitters[3]->id, AWARD_ROOKIE_OF_THE_YEAR, 1}, {hitters[8]->id, AWARD_DEFENSE, 2},
    };
    // The vote page's ballots point at players, so another page is shown before the database
    // replaces them.
    ASSERT_TRUE(open_page(LEAGUE_STANDINGS_PAGE_ID, 0, 0));
    act(10);
    ASSERT_TRUE(w().database->save_database(false));
    ASSERT_TRUE(w().database->load_database(true));
    // The fixture's league pointer is looked up again by id. From here on the test goes through
    // league() and no longer through l, which refers to the league from before the load.
    season_world()->top = w().database->get_league(league_id);
    ASSERT_NE(season_world()->top, nullptr);
    EXPECT_EQ(league().awards_announced, 1);
    for (const auto& [player_id, kind, count] : given) {
        const PLAYER* loaded = w().database->get_player(player_id);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(award_count(*loaded, kind), count) << player_id << " " << kind;
    }
    page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->message, "The award voting is over!");
}

// A finished vote names each winner with the club he plays for now: a defense winner traded since his last game
// in the league shows his new club in the award's list, one without a club " ()", and a hitter without a club
// gets his award without news.
TEST_F(VOTE_PAGE_TEST, FinishNamesTheWinnersCurrentClubs) {
    LEAGUE& l = league();
    l.league_state = 4;
    l.awards_announced = 0;
    VOTE_PAGE* page = open_vote(VOTE_TAB_AWARDS);
    ASSERT_NE(page, nullptr);
    const std::vector<PLAYER*> hitters = season_players(false);
    const std::vector<PLAYER*> pitchers = season_players(true);
    // Index 12 is the highest used, for the last defense position.
    ASSERT_GE(hitters.size(), 13u);
    for (int32_t s = 0; s < 2; ++s) {
        page->ballots.hitter[s][0] = hitters[static_cast<size_t>(s)];
        page->ballots.pitcher[s][0] = pitchers[static_cast<size_t>(s)];
        page->ballots.rookie[s][0] = hitters[static_cast<size_t>(2 + s)];
        for (int32_t p = 0; p < 9; ++p) page->ballots.defense[s][p] = hitters[static_cast<size_t>(4 + p)];
    }
    PLAYER& traded = *hitters[4];  // the defense award's pitcher slot
    PLAYER& clubless = *hitters[5];  // its catcher
    PLAYER& clubless_hitter = *hitters[0];
    const int32_t traded_from = traded.team_id;
    const TEAM* new_club = nullptr;
    for (int32_t i = 0; i < w().database->teams.get_count() && new_club == nullptr; ++i) {
        const auto* team = w().database->teams.get_as<TEAM>(i);
        if (team != nullptr && team->team_id != traded_from && team->league_id == l.league_id) new_club = team;
    }
    ASSERT_NE(new_club, nullptr);
    const int32_t kept_teams[3] = {traded.team_id, clubless.team_id, clubless_hitter.team_id};
    traded.team_id = new_club->team_id;
    clubless.team_id = 0;
    clubless_hitter.team_id = 0;
    // Makes sure the two sources differ: his season lines still name the old club while team_id
    // names the new one. Without this difference, news that read the wrong one would pass too.
    ASSERT_EQ(traded.get_last_team_id(l.league_id, -1), traded_from) << "his lines end with his old club";
    const int32_t messages_before = w().database->messages.get_count();
    const size_t awards_before = award_count(clubless_hitter, AWARD_HITTER_OF_THE_YEAR);
    ASSERT_TRUE(finish_award_voting(l, page->ballots));
    const std::string traded_line = std::string("Pitcher: ") + traded.get_link_tag(true).c_str() + " (" +
                                    get_link_tag(*new_club, true, false).c_str() + ")\n";
    const std::string clubless_line = std::string("Catcher: ") + clubless.get_link_tag(true).c_str() + " ()\n";
    int32_t defense_news = 0;
    const auto names = [](const MAIL_MESSAGE& message, int32_t id) {
        return std::find(std::begin(message.player_ids), std::end(message.player_ids), id) !=
               std::end(message.player_ids);
    };
    int32_t clubless_hitter_news = 0, other_hitter_news = 0;
    for (int32_t i = messages_before; i < w().database->messages.get_count(); ++i) {
        const auto* message = w().database->messages.get_as<MAIL_MESSAGE>(i);
        if (message == nullptr) continue;
        const std::string body = message->body.c_str();
        // Defense news is checked for its two changed lines and then skipped, so the counts below
        // cover the remaining messages.
        if (body.find("Pitcher: ") != std::string::npos) {
            ++defense_news;
            EXPECT_NE(body.find(traded_line), std::string::npos) << body;
            EXPECT_NE(body.find(clubless_line), std::string::npos) << body;
            continue;
        }
        if (names(*message, clubless_hitter.id)) ++clubless_hitter_news;
        if (names(*message, hitters[1]->id)) ++other_hitter_news;
    }
    EXPECT_EQ(defense_news, 2);
    EXPECT_EQ(clubless_hitter_news, 0);
    // The other hitter winner has a club and does get news, which shows that the zero above comes
    // from the missing club and not from news being absent altogether.
    EXPECT_GT(other_hitter_news, 0);
    EXPECT_EQ(award_count(clubless_hitter, AWARD_HITTER_OF_THE_YEAR), awards_before + 1);
    traded.team_id = kept_teams[0];
    clubless.team_id = kept_teams[1];
    clubless_hitter.team_id = kept_teams[2];
}

TEST_F(VOTE_PAGE_TEST, AllStarVoteOpensBeforeTheGameAndFinishNeedsTwentyOnEachRoster) {
    LEAGUE& l = league();
    WORLD& world_record = world();
    const CALENDAR_DATE saved_date = l.allstar_date;
    // Thirty days ahead exactly: the window is not yet open; a day later it is.
    l.allstar_date = world_record.current_date;
    l.allstar_date.add_days(30);
    // Removes whatever announcement the schedule holds and puts one five days ahead, so an
    // announcement is pending in both checks below and the distance to the game decides. At 30
    // days the vote is closed, at 29 it is open.
    world_record.delete_league_events(l.league_id, 14);
    CALENDAR_DATE announced = world_record.current_date;
    announced.add_days(5);
    world_record.add_league_event(announced, 14, l.league_id, "All-Star Teams announced");
    EXPECT_FALSE(all_star_voting_open(l));
    l.allstar_date.subtract_days(1);
    EXPECT_TRUE(all_star_voting_open(l));
    VOTE_PAGE* page = open_vote(VOTE_TAB_ALL_STARS);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->message.empty()) << page->message;
    ASSERT_NE(page->all_star_drop_areas[0], nullptr);
    act(page->handle(nullptr, VOTE_ASK_ALL_STARS, 0));
    TEAM* teams[2] = {w().database->get_team(l.allstar_team_id0), w().database->get_team(l.allstar_team_id1)};
    ASSERT_NE(teams[0], nullptr);
    ASSERT_NE(teams[1], nullptr);
    // Nineteen on the first roster: refused.
    teams[0]->list_roster();
    // Copies the roster out of the team's shared player_list, which is then emptied. The indexes
    // of this copy name the players for the rest of the test.
    std::vector<PLAYER*> first;
    for (int32_t i = 0; i < teams[0]->player_list.get_count(); ++i) first.push_back(teams[0]->player_list.get_as<PLAYER>(i));
    teams[0]->player_list.remove_all();
    ASSERT_GE(first.size(), 20u);
    page = dynamic_cast<VOTE_PAGE*>(shown_page());
    // Removes everyone from index 19 on, leaving players 0 to 18, one short of the twenty needed.
    for (size_t i = 19; i < first.size(); ++i)
        act(page->handle(nullptr, VOTE_REMOVE_ALL_STAR, first[i]->id)), page = dynamic_cast<VOTE_PAGE*>(shown_page());
    const CALENDAR_DATE before = l.allstar_date;
    const std::string texts_before[2] = {l.allstar_selection_text[0].c_str(), l.allstar_selection_text[1].c_str()};
    // The refusal must leave everything as it was: the event pending, the date, both selection
    // texts and the players' awards.
    EXPECT_FALSE(announce_all_star_selections(l));
    EXPECT_TRUE(world_record.has_pending_league_event(14, l.league_id));
    EXPECT_TRUE(l.allstar_date.is_same_day(before));
    EXPECT_EQ(std::string(l.allstar_selection_text[0].c_str()), texts_before[0]);
    EXPECT_EQ(std::string(l.allstar_selection_text[1].c_str()), texts_before[1]);
    EXPECT_EQ(award_count(*first[0], AWARD_ALL_STAR), 0u);
    // With the roster array full and the active roster not, he joins neither list.
    int32_t saved_roster[TEAM_ROSTER_SLOTS];
    std::copy(std::begin(teams[0]->roster), std::end(teams[0]->roster), saved_roster);
    // Fills the free places with an id already on the roster, so the roster is full while the
    // active roster still has room. The drop has to check both before writing to either, or he
    // would end up on one list alone.
    for (int32_t& slot : teams[0]->roster)
        if (slot == 0) slot = first[0]->id;
    ASSERT_NE(page->all_star_drop_areas[0], nullptr);
    EXPECT_FALSE(page->drop_player(page->all_star_drop_areas[0], first[19]->id, 0, nullptr));
    EXPECT_FALSE(roster_slots_hold(teams[0]->active_roster, first[19]->id));
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), nullptr) << "the refusal says nothing";
    // Puts the free places back, so the same drop can succeed below.
    std::copy(std::begin(saved_roster), std::end(saved_roster), teams[0]->roster);
    EXPECT_FALSE(roster_slots_hold(teams[0]->roster, first[19]->id));
    wm_close_all_dialogs();
    // A candidate dropped on the box joins both of its lists.
    EXPECT_TRUE(page->drop_player(page->all_star_drop_areas[0], first[19]->id, 0, nullptr));
    EXPECT_TRUE(roster_slots_hold(teams[0]->roster, first[19]->id));
    EXPECT_TRUE(roster_slots_hold(teams[0]->active_roster, first[19]->id));
    // Twenty: the rosters are announced, the event goes and the game's date moves a year on. A player
    // without a club stays on the roster, active, but is given nothing and named nowhere.
    PLAYER* clubless = nullptr;
    for (PLAYER* player : first)
        if (clubless == nullptr && player != first[0] && player->team_id != 0 && roster_slots_hold(teams[0]->roster, player->id))
            clubless = player;
    ASSERT_NE(clubless, nullptr);
    const int32_t clubless_team = clubless->team_id;
    clubless->team_id = 0;
    const size_t clubless_awards = award_count(*clubless, AWARD_ALL_STAR);
    // The selection texts and the league's lines: position, name and club, in roster slot order, no season line.
    std::string expected[2];
    std::vector<std::string> lines[2];
    for (int32_t s = 0; s < 2; ++s) {
        for (const int32_t id : teams[s]->roster) {
            const PLAYER* player = id != 0 ? w().database->get_player(id) : nullptr;
            if (player == nullptr || player->team_id == 0) continue;
            const std::string label = vote_position_abbreviation(*player);
            const std::string club = w().database->get_team(player->team_id)->abbr.c_str();
            expected[s] += label + " " + player->get_link_tag(false).c_str() + " (" + club + ")\n";
            lines[s].push_back(label + " " + player->build_html_link() + " (" + club + ")");
        }
    }
    VOTE_LOG log;
    const TEXT_LOG_SERVICES* previous = &text_logs();
    install_text_log_services(&log);
    // The result is kept and asserted later, so that the log service and the player's club are
    // restored even when the announcement fails.
    const bool announced_now = announce_all_star_selections(l);
    install_text_log_services(previous);
    clubless->team_id = clubless_team;
    ASSERT_TRUE(announced_now);
    EXPECT_EQ(award_count(*clubless, AWARD_ALL_STAR), clubless_awards);
    EXPECT_TRUE(roster_slots_hold(teams[0]->active_roster, clubless->id));
    for (int32_t s = 0; s < 2; ++s) {
        EXPECT_EQ(std::string(l.allstar_selection_text[s].c_str()), expected[s]) << s;
        std::vector<std::string> logged;
        // The log holds both teams' lines one after the other. A heading switches collecting on
        // when it names this team and off when it names the other, so the lines between are
        // compared for one team at a time.
        bool in_team = false;
        for (const VOTE_LOG::LINE& line : log.lines) {
            if (line.kind != TXT_LEAGUE_NEWS) continue;
            if (line.text.find(" All-Star Game Selections announced:") != std::string::npos) {
                in_team = line.text == std::string(get_full_name(*teams[s], false).c_str()) + " All-Star Game Selections announced:";
                continue;
            }
            if (in_team) logged.push_back(line.text);
        }
        EXPECT_EQ(logged, lines[s]) << s;
    }
    // His link must be missing from the whole log, not just from the lists of selected players.
    for (const VOTE_LOG::LINE& line : log.lines) EXPECT_EQ(line.text.find(clubless->build_html_link()), std::string::npos) << line.text;
    EXPECT_EQ(award_count(*first[0], AWARD_ALL_STAR), first[0]->team_id != 0 ? 1u : 0u);
    EXPECT_FALSE(world_record.has_pending_league_event(14, l.league_id));
    EXPECT_EQ(l.allstar_date.year, before.year + 1);
    // The event is gone and the next game is a year away, so the vote closes by itself once the
    // rosters are announced.
    EXPECT_FALSE(all_star_voting_open(l));
    l.allstar_date = saved_date;
}

TEST(VOTE_TEXTS, PositionAbbreviationsUseThePitchersRole) {
    PLAYER player;
    // For position 1 the role decides the text, and a pitcher without one gets "-", as does
    // position 0. For other positions the role plays no part.
    const std::tuple<int32_t, int32_t, std::string> cases[] = {
        {1, 11, "SP"}, {1, 12, "MR"}, {1, 13, "CL"}, {1, 0, "-"}, {6, 0, "SS"}, {10, 0, "DH"}, {0, 0, "-"}};
    for (const auto& [position, role, text] : cases) {
        // One player serves all the cases, so both fields are set each time and no role is left
        // over from the case before.
        player.position = static_cast<uint8_t>(position);
        player.role = static_cast<uint8_t>(role);
        EXPECT_EQ(vote_position_abbreviation(player), text);
    }
}

}  // namespace
}  // namespace season_pages_test
