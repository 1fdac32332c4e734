// The player comparison on a generated world with seasons given to its players: the comparable lists (who
// may appear, nine ranked rows, ties by id, the ages of the by-age list), the columns with one player, the
// rows by the overall rating setting, the association's dashes, the scout fallback and a starter's texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/page_factory.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/stats/statistics_lines.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/text_transforms.h"
#include "zirk/folder.h"
#include "zirk/image.h"
#include "pages/lists/profile_panel.h"
#include "pages/standings/standings_tables.h"
#include "pages/search/comparable_players.h"
#include "pages/search/search_pages.h"
#include "../world_page_fixture.h"
#include "framework/rating_styles.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Fixture that turns a generated world into one with known careers. SetUp sorts the active players
// who have a team into hitters_ and pitchers_; a test then calls seasons_world to replace their
// careers with fixed ones, and compare to build the page and hand back the one on screen. Seasons
// hang on the PLAYER records of the world, so they must be in place before a comparable list is
// asked for or a page is built. The page reads the manager, world settings and current scout too,
// which tests change directly between two calls of compare.
class PLAYER_COMPARISON_TEST : public ui_test::WORLD_PAGE_TEST {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper leaves only that helper. The wrapper makes SetUp stop
        // as well, so no later step runs on a half-started program.
        ASSERT_NO_FATAL_FAILURE(start_program(WITH_DIALOG_SIZES));
        ASSERT_NO_FATAL_FAILURE(make_world(small_world_settings("Compare"), 8403));
        ASSERT_NE(database_->current_human_manager, nullptr);
        open_frame();
        apply_pages();
        // Five years back leaves room for three finished seasons: in a world dated 2030 the first
        // would be 2025 and the last 2027.
        year_ = database_->world->current_date.year - 5;
        ASSERT_NE(current_league_or_top(), nullptr);
        league_ = current_league_or_top()->league_id;
        for (int32_t i = 0; i < database_->active_players.get_count(); ++i) {
            auto* player = database_->active_players.get_as<PLAYER>(i);
            // Empty slots and players without a team are passed over, so each player used here
            // belongs to some team.
            if (player == nullptr || player->team_id == 0) continue;
            (player->position == POSITION_PITCHER ? pitchers_ : hitters_).push_back(player);
        }
        // seasons_world indexes hitters_ from 0 to 15, so fewer than sixteen would read past the
        // end of the vector.
        ASSERT_GE(hitters_.size(), 16u);
        ASSERT_GE(pitchers_.size(), 4u);
    }
    void TearDown() override { stop_program(); }

    HUMAN_MANAGER& ada() { return *database_->current_human_manager; }
    // Batting and pitching lines both go, whatever the player's position. The records are deleted
    // while the arrays still hold their pointers; emptied first, the arrays would leave nothing to
    // delete them through.
    static void clear_lines(PLAYER& player) {
        ptrarray_delete_all<BASIC_BATTING_STATS>(player.lists_part().season_batting_lines);
        player.lists_part().season_batting_lines.remove_all();
        ptrarray_delete_all<BASIC_PITCHING_STATS>(player.lists_part().season_pitching_lines);
        player.lists_part().season_pitching_lines.remove_all();
    }
    // One regular season in the top league: games and hits set the likeness.
    static void add_season(PLAYER& player, int32_t year, int32_t games, int32_t hits) {
        // The position decides which single kind of line is added. A pitcher starts each of his
        // games: 30 games and 100 hits give 30 starts, 180 innings, 100 hits allowed and 10 wins.
        // The new line is handed to the player's array, from which clear_lines later deletes it.
        if (player.position == POSITION_PITCHER) {
            auto* line = new BASIC_PITCHING_STATS;
            line->year = static_cast<int16_t>(year);
            line->league_id = league_;
            line->level_id = 1;
            line->split_id = STATS_SPLIT_OVERALL;
            line->g = static_cast<int16_t>(games);
            line->gs = static_cast<int16_t>(games);
            line->ip = static_cast<int16_t>(games * 6);
            line->ha = static_cast<int16_t>(hits);
            line->w = static_cast<int16_t>(games / 3);
            player.lists_part().season_pitching_lines.add(line);
            return;
        }
        auto* line = new BASIC_BATTING_STATS;
        line->year = static_cast<int16_t>(year);
        line->league_id = league_;
        line->level_id = 1;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = static_cast<int16_t>(games);
        // Plate appearances equal at-bats, so hits alone set the average: 100 games with 100 hits
        // are 400 at-bats and .250, while 110 games with the same hits are 440 at-bats and .227.
        line->pa = static_cast<int16_t>(games * 4);
        line->ab = static_cast<int16_t>(games * 4);
        line->h = static_cast<int16_t>(hits);
        player.lists_part().season_batting_lines.add(line);
    }
    // The subject: three seasons at 23, 24 and 25; twelve other hitters, a deleted one, and pitchers, all with
    // seasons in the league. Two of the hitters have the same career.
    PLAYER& seasons_world() {
        // The generated careers are wiped first, for all hitters and pitchers, so only the seasons
        // added below can count. Hitters past index 15 are left with no lines at all.
        for (PLAYER* player : hitters_) clear_lines(*player);
        for (PLAYER* player : pitchers_) clear_lines(*player);
        PLAYER& subject = *hitters_[0];
        // The arguments run month, year, day: 15 January, 23 years before the first season. The
        // other hitters used below get the same birthday, so equal seasons are played at equal
        // ages.
        subject.date_of_birth.set_date(1, year_ - 23, 15);
        for (int32_t k = 0; k < 3; ++k) add_season(subject, year_ + k, 100, 100);
        // Indexes 1 to 13 play 110 to 230 games a season with hits fixed at 100, so each is less
        // like the subject than the one before in games and average.
        for (size_t i = 1; i <= 13; ++i) {
            PLAYER& other = *hitters_[i];
            other.date_of_birth.set_date(1, year_ - 23, 15);
            // Odd indexes get two seasons and even ones a single season, which gives the list rows
            // both with and without a last year.
            const int32_t seasons = i % 2 == 0 ? 1 : 2;
            for (int32_t k = 0; k < seasons; ++k) add_season(other, year_ + k, 100 + static_cast<int32_t>(i) * 10, 100);
        }
        // The same career twice.
        clear_lines(*hitters_[14]);
        clear_lines(*hitters_[15]);
        for (PLAYER* twin : {hitters_[14], hitters_[15]}) {
            // Position and throwing hand are copied so that neither can set the twins apart from
            // each other; their scores have to tie for the order by id to be seen.
            twin->position = subject.position;
            twin->throws = subject.throws;
        }
        for (PLAYER* twin : {hitters_[14], hitters_[15]}) {
            twin->date_of_birth.set_date(1, year_ - 23, 15);
            // These are the subject's own numbers, season for season, so no other hitter can be
            // closer to him.
            for (int32_t k = 0; k < 3; ++k) add_season(*twin, year_ + k, 100, 100);
        }
        // He keeps his two seasons, so only the flag can keep him off the lists. That leaves 12
        // hitters and the 2 twins, 14 candidates for nine rows, and the cut at nine is really
        // exercised.
        hitters_[13]->deleted = 1;
        for (PLAYER* pitcher : pitchers_) add_season(*pitcher, year_, 30, 100);
        return subject;
    }
    // An id of 0 leaves that side without a player. The section is set before apply_pages puts the
    // page on screen. The result is read back from the main area instead of returning the new
    // pointer, and it is null when a page of another type is shown there.
    MANAGER_PLAYER_SEARCH_PAGE* compare(int32_t first, int32_t second, int32_t section = 0) {
        auto* page = new MANAGER_PLAYER_SEARCH_PAGE(PLAYER_SEARCH_TAB_COMPARE, first, second);
        page->compare_section = section;
        apply_pages();
        return dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // Looks for the text anywhere within a row, so part of a cell is enough. An empty text is
    // found in the first row there is, which makes it a test for a grid with at least one row.
    static bool has_row(const std::vector<std::string>& rows, const std::string& text) {
        for (const std::string& row : rows)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }

    int32_t year_ = 0;
    // Static because add_season is static and has no fixture object to read it from. SetUp
    // replaces the 1 with the id of the league in use before any season is written.
    static inline int32_t league_ = 1;
    // Both vectors borrow pointers from the world's active players and delete nothing. GoogleTest
    // builds a new fixture for each test, so they start empty each time.
    std::vector<PLAYER*> hitters_;
    std::vector<PLAYER*> pitchers_;
};

TEST_F(PLAYER_COMPARISON_TEST, ComparableListsRankNineOfTheSameClassAndGoByAge) {
    PLAYER& subject = seasons_world();
    const std::vector<COMPARABLE_PLAYER> career = list_career_comparables(*database_, subject, league_);
    ASSERT_EQ(career.size(), 9u);
    for (size_t i = 0; i < career.size(); ++i) {
        const COMPARABLE_PLAYER& row = career[i];
        // The label of a career row is its rank, counted from 1.
        EXPECT_EQ(row.label, static_cast<int32_t>(i) + 1);
        EXPECT_NE(row.player, &subject);
        EXPECT_EQ(row.player->deleted, 0);
        EXPECT_NE(row.player->position, POSITION_PITCHER);
        // Each career here begins in year_. A hitter with two seasons shows year_ and the year
        // after; one with a single season has 0 as his last year.
        EXPECT_EQ(row.first_year, year_);
        // One season shows its year alone.
        EXPECT_EQ(row.last_year, row.player->get_last_year_in_league(league_) != year_ ? row.player->get_last_year_in_league(league_) : 0);
        if (i > 0) {
            EXPECT_LE(row.score, career[i - 1].score);
        }
    }
    // The two equal careers lead, the lower id first.
    ASSERT_EQ(career[0].score, career[1].score);
    // Equal scores alone would leave the order open. The id settles it, and so a repeated call has
    // to return the same leader.
    EXPECT_LT(career[0].player->id, career[1].player->id);
    EXPECT_EQ(list_career_comparables(*database_, subject, league_)[0].player, career[0].player) << "the same again";

    const std::vector<COMPARABLE_PLAYER> by_age = list_age_comparables(*database_, subject, league_);
    // One row for each of the subject's three seasons, not nine: the label holds his age in that
    // season instead of a rank.
    ASSERT_EQ(by_age.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(by_age[static_cast<size_t>(k)].label, 23 + k);
        // A row covers the career up to its age. At 23 that is one season, so the last year is 0;
        // at 24 it is the first year plus 1, and at 25 plus 2, a span only the twins have.
        EXPECT_EQ(by_age[static_cast<size_t>(k)].last_year, k == 0 ? 0 : by_age[static_cast<size_t>(k)].first_year + k);
    }

    // A pitcher meets pitchers only.
    for (const COMPARABLE_PLAYER& row : list_career_comparables(*database_, *pitchers_[0], league_)) {
        EXPECT_EQ(row.player->position, POSITION_PITCHER);
    }
    // Without seasons in the league there is nothing to compare.
    clear_lines(subject);
    EXPECT_TRUE(list_age_comparables(*database_, subject, league_).empty());
}

TEST_F(PLAYER_COMPARISON_TEST, OneChosenPlayerFillsHisColumnOnly) {
    PLAYER& subject = seasons_world();
    database_->world->scouting_system_enabled = 1;
    struct CASE {
        bool first;
    };
    // The same player is tried on the left, then on the right. Here side is the index of his
    // column and 1 - side that of the empty one.
    for (const CASE c : {CASE{true}, CASE{false}}) {
        const size_t recent_before = ada().recent_players.size();
        MANAGER_PLAYER_SEARCH_PAGE* page = c.first ? compare(subject.id, 0) : compare(0, subject.id);
        ASSERT_NE(page, nullptr);
        const int32_t side = c.first ? 0 : 1;
        ASSERT_NE(page->profile_panels[side], nullptr);
        EXPECT_TRUE(has_row(rows_of(page->profile_panels[side]->grid), subject.get_last_name().c_str()));
        EXPECT_TRUE(has_row(rows_of(page->profile_panels[1 - side]->grid), ""));
        const std::vector<std::string> list = rows_of(page->comparable_grids[side]);
        EXPECT_EQ(list.size(), 10u) << "the title and nine players";
        // The bar ends the rank's cell, so this finds the ninth rank itself.
        EXPECT_TRUE(has_row(list, "#9|"));
        // The empty side still has its list, reduced to the title row.
        EXPECT_EQ(rows_of(page->comparable_grids[1 - side]).size(), 1u);
        EXPECT_EQ(rows_of(page->compare_grid).size(), 1u) << "only the Compare menu";
        EXPECT_EQ(page->scout_menu != nullptr, c.first);
        // Only the left player is entered among the manager's recent players; showing him on the
        // right must leave their number as it was.
        if (!c.first) {
            EXPECT_EQ(ada().recent_players.size(), recent_before);
        } else {
            ASSERT_FALSE(ada().recent_players.empty());
            EXPECT_EQ(ada().recent_players.back(), subject.id);
        }
    }
}

// A Hall of Fame member is shown with the picture of the Hall of Fame folder (the name his card gave it);
// another player, or a member without that file, with his own picture or its fallback.
TEST_F(PLAYER_COMPARISON_TEST, AHallOfFameMemberShowsHisHallOfFamePicture) {
    PLAYER& member = *hitters_[0];
    PLAYER& other = *hitters_[1];
    const FOLDER* hof = database_->get_folder(LEAGUE_FOLDER_HTML_IMAGES_HOF);
    ASSERT_NE(hof, nullptr);
    std::filesystem::create_directories(hof->get_os_path());
    // Builds the file name from the player's name key in lower case. Pictures are saved and
    // removed under the same name the loader is expected to look for.
    const auto key_of = [](const PLAYER& player) {
        ZIRK_STRING key;
        player.get_name_file_key(key);
        return lower_case(key.c_str()) + ".png";
    };
    IMAGE framed;
    framed.set_size(90, 135);
    framed.fill_rect(0, 0, 89, 134, 0xFF20C040u, false);
    // The colour is read back from the image rather than taken from the constant, so later
    // comparisons use the form in which the image stores its pixels.
    const uint32_t colour = framed.get_pixels()[0];
    ASSERT_TRUE(framed.save_png(*hof, key_of(member).c_str()));
    // The other player gets a file in the folder too. Only his flag, left at 0 below, can then
    // explain why it is not shown.
    ASSERT_TRUE(framed.save_png(*hof, key_of(other).c_str()));
    // One pixel is enough because the saved picture is a single colour. For 90 by 135 it is row
    // 67, column 45, which is index 67 * 90 + 45 = 6075.
    const auto middle = [](const IMAGE& image) {
        return image.get_pixels()[(image.get_height() / 2) * image.get_width() + image.get_width() / 2];
    };
    member.hall_of_fame = 1;
    other.hall_of_fame = 0;
    IMAGE shown;
    load_comparison_player_picture(shown, member);
    ASSERT_EQ(shown.get_width(), 90);
    EXPECT_EQ(middle(shown), colour);
    IMAGE plain;
    load_comparison_player_picture(plain, other);
    EXPECT_GT(plain.get_width(), 0) << "his own picture or its fallback";
    EXPECT_NE(middle(plain), colour);
    // With the flag still set and the file gone, the loader has to fall back to some other picture
    // instead of leaving the image empty.
    std::filesystem::remove(hof->get_os_path(key_of(member).c_str()));
    IMAGE without;
    load_comparison_player_picture(without, member);
    EXPECT_GT(without.get_width(), 0);
    EXPECT_NE(middle(without), colour);
    // The view puts the picture at the top of the member's profile.
    ASSERT_TRUE(framed.save_png(*hof, key_of(member).c_str()));
    MANAGER_PLAYER_SEARCH_PAGE* page = compare(member.id, 0);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->profile_panels[0], nullptr);
    ASSERT_NE(page->profile_panels[0]->picture, nullptr);
    EXPECT_EQ(middle(page->profile_panels[0]->picture->image), colour);
    member.hall_of_fame = 0;
}

TEST_F(PLAYER_COMPARISON_TEST, RatingRowsFollowTheOverallSettingAndTheAssociationShowsDashes) {
    PLAYER& subject = seasons_world();
    PLAYER& other = *hitters_[1];
    struct CASE {
        uint8_t display;
        uint8_t complete_scouting;
        // Index of the Contact row. Without overall ratings it follows the Compare menu directly,
        // at 1; otherwise the overall and potential ratings come between and push it to 3.
        size_t contact_row;
        const char* overall;
    };
    // Display 2 has no overall rows, 1 writes numbers on both sides of the label, and 0 draws
    // bars, which leave only the label as text. The last case repeats display 1 without a club and
    // expects dashes in place of the numbers.
    const CASE cases[] = {{2, 0, 1, nullptr}, {1, 0, 3, "|Overall Rating|"}, {0, 0, 3, "Overall Rating"},
                          {1, 1, 3, "-|Overall Rating|-"}};
    // Kept because the cases overwrite the manager's team; the later checks need the club again.
    const int32_t club_id = ada().team_id;
    for (const CASE& c : cases) {
        // Without a club the association stays chosen (no head scout to fall back to).
        ada().team_id = c.complete_scouting != 0 ? 0 : club_id;
        database_->world->overall_rating_display = c.display;
        database_->world->scouting_system_enabled = c.complete_scouting;
        // The current scout is static and outlives a page, so each case starts again from -1, the
        // association.
        DATABASE::current_scout_id = -1;
        MANAGER_PLAYER_SEARCH_PAGE* page = compare(subject.id, other.id);
        const std::vector<std::string> rows = rows_of(page->compare_grid);
        // Guards the indexing below, of rows[1] as well. The cast makes the message print a
        // number, since a uint8_t would be streamed as a character.
        ASSERT_GT(rows.size(), c.contact_row) << int(c.display);
        // A rating bar has no text: the row reads as its label and the empty right cell.
        EXPECT_EQ(rows[c.contact_row], "Contact|") << int(c.display);
        if (c.overall != nullptr) {
            EXPECT_TRUE(rows[1].find(c.overall) != std::string::npos) << rows[1];
            EXPECT_TRUE(has_row(rows, "Potential Rating"));
        } else {
            EXPECT_FALSE(has_row(rows, "Overall Rating"));
        }
    }
    // Graded as numbers: each in the colour of its grade, set toward the middle; every grid of the view keeps
    // the skin's profile row height, the comparable list its narrow rank column.
    database_->world->overall_rating_display = 1;
    database_->world->scouting_system_enabled = 0;
    ada().team_id = club_id;
    MANAGER_PLAYER_SEARCH_PAGE* graded = compare(subject.id, other.id);
    ASSERT_NE(graded, nullptr);
    PLAYER* sides[2] = {&subject, &other};
    for (int32_t side = 0; side < 2; ++side) {
        // The label stands in the middle column, so the numbers are in columns 0 and 2 of the
        // first row below the menu.
        auto* number = dynamic_cast<WM_SCRIPT*>(graded->compare_grid->get_cell(1, side * 2));
        ASSERT_NE(number, nullptr) << side;
        const int32_t grade = sides[side]->get_scouting_grade(ada().league_id, true);
        EXPECT_STREQ(number->get_text(), std::to_string(grade).c_str());
        EXPECT_EQ(number->text_colour, get_style_set(get_grade_style_name(grade)).fg_colour) << side;
        // The left number is aligned right and the right number left, so both sit next to the
        // label between them.
        EXPECT_NE(number->label_flags & (side == 0 ? WM_LABEL_RIGHT : WM_LABEL_LEFT), 0u) << side;
    }
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    ASSERT_GT(graded->compare_grid->rows.size(), 3u);
    // The distance between the bottoms of two neighbouring rows is the full height one row takes
    // up, which must equal the skin's constant.
    EXPECT_EQ(graded->compare_grid->rows[3]->bottom - graded->compare_grid->rows[2]->bottom, pitch);
    ASSERT_GT(graded->comparable_grids[0]->rows.size(), 2u);
    EXPECT_EQ(graded->comparable_grids[0]->rows[2]->bottom - graded->comparable_grids[0]->rows[1]->bottom, pitch);
    ASSERT_FALSE(graded->comparable_grids[0]->rows[1]->weights.empty());
    EXPECT_EQ(graded->comparable_grids[0]->rows[1]->weights[0], -28);

    // A scout without a report on the player gives way to the club's head scout when he has one, else to the
    // association; a manager without a club goes to the association at once.
    database_->world->scouting_system_enabled = 1;
    ada().team_id = club_id;
    const TEAM* club = database_->get_team(ada().team_id);
    ASSERT_NE(club, nullptr);
    const int32_t head_scout = club->staff[TEAM_STAFF_HEAD_SCOUT];
    // Worked out from the generated club, since its head scout may be missing or have no report on
    // the subject; both cases lead to -1.
    const int32_t expected = head_scout > 0 && subject.show_ratings_for_team(head_scout) ? head_scout : -1;
    DATABASE::current_scout_id = 999999;
    compare(subject.id, other.id);
    EXPECT_EQ(DATABASE::current_scout_id, expected);
    ada().team_id = 0;
    // The previous compare replaced the scout, so the unusable id has to be set again to see the
    // fallback a second time.
    DATABASE::current_scout_id = 999999;
    compare(subject.id, other.id);
    EXPECT_EQ(DATABASE::current_scout_id, -1);
}

TEST_F(PLAYER_COMPARISON_TEST, AStarterReadsAsSPAndPitcherStarter) {
    PLAYER* starter = nullptr;
    // The loop has no break, so the last starter among the pitchers is taken; which one does not
    // matter to the texts.
    for (PLAYER* pitcher : pitchers_)
        if (pitcher->role == PITCHER_ROLE_STARTER) starter = pitcher;
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(comparison_player_item_text(*starter), std::string("SP ") + starter->get_full_name(false).c_str());
    MANAGER_PLAYER_SEARCH_PAGE* page = compare(starter->id, 0);
    EXPECT_TRUE(has_row(rows_of(page->profile_panels[0]->grid), "Pitcher (Starter)"));
}

}  // namespace
