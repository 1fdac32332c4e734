// Tests of the roster marks after a player's name: each mark by its league rule and player state, their
// order, the parent league's rules for a minor league player, and no marks without a known league.
#include <gtest/gtest.h>

#include <string>

#include "model/player/player.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A major league with a parent team and a minor league with its affiliate, linked by ids. The
// pointers refer to records held by world, so they are good only as long as it lives and later
// additions do not move the records.
struct ROSTER_MARKERS_WORLD {
    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;

    ROSTER_MARKERS_WORLD() {
        major = &world.add_forty_man_major_league();
        // Options and rule 5 are switched on here, so a case can remove one rule and show that
        // only its mark disappears.
        major->rules_minor_league_options = 1;
        major->rules_rule_5 = 1;
        minor = &world.add_league();
        // This link lets a player of the minor league be marked by the major league's rules.
        minor->parent_league_id = major->league_id;
        parent = &world.add_team(major->league_id);
        affiliate = &world.add_team(minor->league_id);
        affiliate->parent_team_id = parent->team_id;
    }
    // A player of the major league team on the 40-man roster, with options left and too new for rule 5.
    PLAYER& add_plain_player() {
        PLAYER& player = world.add_player();
        player.league_id = major->league_id;
        player.team_id = parent->team_id;
        player.is_on_secondary = 1;
        // With 0 years served against 4 protected he is no candidate. Cases that set
        // pro_service_years to 4 reach the end of the protection, since 4 against 4 no longer
        // protects.
        player.years_protected_from_rule_5 = 4;
        return player;
    }
};

TEST(PlayerRosterMarkers, EachMarkByItsRuleAndState) {
    // In the expected strings * stands for the 40-man roster, + for out of options, # for a rule 5
    // candidate and ^ for at least five major league years in an organisation with affiliates.
    const struct {
        const char* what;
        void (*change)(ROSTER_MARKERS_WORLD& w, PLAYER& p);
        const char* markers;
    } cases[] = {
        {"plain 40-man player", [](ROSTER_MARKERS_WORLD&, PLAYER&) {}, "*"},
        {"no 40-man rule", [](ROSTER_MARKERS_WORLD& w, PLAYER&) { w.major->rules_secondary_roster_limit = 0; }, ""},
        {"out of options", [](ROSTER_MARKERS_WORLD&, PLAYER& p) { p.options_used = 3; }, "*+"},
        {"option used this year", [](ROSTER_MARKERS_WORLD&, PLAYER& p) { p.options_used = 3; p.option_used_this_year = 1; }, "*"},
        {"no options rule", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) { p.options_used = 3; w.major->rules_minor_league_options = 0; }, "*"},
        {"rule 5 candidate", [](ROSTER_MARKERS_WORLD&, PLAYER& p) { p.is_on_secondary = 0; p.pro_service_years = 4; }, "#"},
        {"candidate, feeder league", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) { p.is_on_secondary = 0; p.pro_service_years = 4; w.major->feeding_league_id = 2; }, ""},
        {"candidate, no rule 5", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) { p.is_on_secondary = 0; p.pro_service_years = 4; w.major->rules_rule_5 = 0; }, ""},
        {"veteran of an organisation", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) { p.mlb_service_years = 5; w.parent->affiliates[3] = w.affiliate->team_id; }, "*^"},
        {"four years are not enough", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) { p.mlb_service_years = 4; w.parent->affiliates[0] = w.affiliate->team_id; }, "*"},
        {"veteran of a lone team", [](ROSTER_MARKERS_WORLD&, PLAYER& p) { p.mlb_service_years = 9; }, "*"},
        {"three marks, in order", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) {
             // His protection has run out as well, but his place on the 40-man roster keeps the #
             // away, which leaves three marks.
             p.options_used = 3; p.mlb_service_years = 6; w.parent->affiliates[0] = w.affiliate->team_id;
             p.pro_service_years = 4; p.is_on_secondary = 1; w.major->rules_secondary_roster_limit = 40; }, "*+^"},
        {"affiliate player under the parent league's rules", [](ROSTER_MARKERS_WORLD& w, PLAYER& p) {
             // No affiliates entry is filled here; the ^ must come through the affiliate's own
             // link to its parent team.
             p.league_id = w.minor->league_id; p.team_id = w.affiliate->team_id; p.mlb_service_years = 5; p.options_used = 3; }, "*+^"},
        {"unknown league", [](ROSTER_MARKERS_WORLD&, PLAYER& p) { p.league_id = 77; }, ""},
    };
    for (const auto& c : cases) {
        // The changes reach into leagues and teams as well as the player, so each case needs a
        // whole new world.
        ROSTER_MARKERS_WORLD fresh;
        PLAYER& player = fresh.add_plain_player();
        c.change(fresh, player);
        EXPECT_STREQ(player.get_roster_marks().c_str(), c.markers) << c.what;
    }
}

}  // namespace
