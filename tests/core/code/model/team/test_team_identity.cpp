// Tests of a team's identity: affiliations, names and links, historical names, colours and picture file
// names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/person/person.h"
#include "model/team/team.h"
#include "model/team/team_affiliate_order.h"
#include "model/team/team_history.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "test_support.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

// The caller owns the returned team: tests either delete it themselves or hand it to the database,
// whose teams the fixture deletes in TearDown. A null name or nickname leaves that field as the
// constructor set it, while an empty string is assigned.
TEAM* make_team(int32_t id, const char* name, const char* nickname) {
    TEAM* team = new TEAM;
    team->team_id = id;
    if (name != nullptr) team->name.assign(name);
    if (nickname != nullptr) team->nickname.assign(nickname);
    return team;
}

TEST(TeamNames, NamesLinksAndFileNames) {
    TEAM* hawks = make_team(7, "St. Anne", "Red Hawks");
    TEAM* plain = make_team(12, "Avon", "");
    // The text is a std::string so that each result is copied as soon as it is produced. The
    // getters return references to reused storage, and this table calls get_link_tag five times,
    // so kept references could end up showing a later call's text.
    struct CASE {
        const TEAM* team;
        std::string text;
        std::string expected;
    };
    // File names come from the full name in lower case, with spaces turned into underscores and
    // the full stop dropped: "St. Anne Red Hawks" gives "st_anne_red_hawks". The last flag of the
    // logo getters decides whether ".png" is appended; the texture getters take no flag and append
    // it.
    const CASE cases[] = {
        {hawks, get_full_name(*hawks, true).c_str(), "St. Anne Red Hawks"},
        {hawks, get_full_name(*hawks, false).c_str(), "St. Anne"},
        {hawks, get_name(*hawks, true).c_str(), "St. Anne Red Hawks"},
        {hawks, get_link_tag(*hawks, true, false).c_str(), "<St. Anne Red Hawks:team#7>"},
        {hawks, get_link_tag(*hawks, false, false).c_str(), "<St. Anne:team#7>"},
        {hawks, get_link_tag(*hawks, true, true).c_str(), "<Red Hawks:team#7>"},
        {hawks, get_name_link_tag(*hawks).c_str(), "<St. Anne:team#7>"},
        {hawks, get_html_file_name(*hawks).c_str(), "team_7.html"},
        {hawks, get_html_link(*hawks, true).c_str(),
         "<a href=\"../teams/team_7.html\">St. Anne Red Hawks</a>"},
        {hawks, get_html_link(*hawks, false).c_str(), "<a href=\"../teams/team_7.html\">St. Anne</a>"},
        {hawks, get_logo_file_name(*hawks, false).c_str(), "st_anne_red_hawks"},
        {hawks, get_logo_file_name(*hawks, true).c_str(), "st_anne_red_hawks.png"},
        {hawks, get_cap_logo_file_name(*hawks, true).c_str(), "caps_logo_st_anne_red_hawks.png"},
        {hawks, get_jersey_logo_file_name(*hawks, false).c_str(), "jerseys_logo_st_anne_red_hawks"},
        {hawks, get_cap_texture_file_name(*hawks).c_str(), "caps_st_anne_red_hawks.png"},
        {hawks, get_jersey_texture_file_name(*hawks).c_str(), "jerseys_st_anne_red_hawks.png"},
        // An empty nickname.
        {plain, get_full_name(*plain, true).c_str(), "Avon"},
        {plain, get_link_tag(*plain, true, false).c_str(), "<Avon:team#12>"},
        {plain, get_link_tag(*plain, false, true).c_str(), "<Avon:team#12>"},
        {plain, get_html_link(*plain, true).c_str(), "<a href=\"../teams/team_12.html\">Avon</a>"},
    };
    for (const CASE& c : cases) EXPECT_EQ(c.text, c.expected);
    delete hawks;
    delete plain;
}

TEST(TeamNames, UnsetNamesAndUnsafeFileCharacters) {
    TEAM unnamed;
    // A name that was never set reads as a single space, not as an empty string. The abbreviation
    // does the same once the history lookup finds no record and falls back to the team's own
    // field.
    EXPECT_STREQ(get_full_name(unnamed, true).c_str(), " ");
    EXPECT_STREQ(get_name(unnamed, false).c_str(), " ");
    EXPECT_STREQ(get_historical_abbr(unnamed, 2031).c_str(), " ");

    TEAM odd;
    odd.name.assign("A/B: \"C\"");
    odd.nickname.assign("Q?");
    // Each unsafe character becomes its own underscore and runs are not merged. In "A/B: "C" Q?"
    // the colon, the space and the opening quote give the three underscores between b and c, and
    // the closing quote and the space give the two before q.
    EXPECT_STREQ(get_logo_file_name(odd, true).c_str(), "a_b___c__q_.png");
}

TEST(TeamNames, ThreeResultsOfOneFunctionStayValid) {
    TEAM* teams[] = {make_team(1, "One", "A"), make_team(2, "Two", "B"), make_team(3, "Three", "C")};
    // All three references are held before any is checked. If the function reused one buffer, a
    // and b would both read "<Three C:team#3>" by the time they are compared.
    const ZIRK_STRING& a = get_link_tag(*teams[0], true, false);
    const ZIRK_STRING& b = get_link_tag(*teams[1], true, false);
    const ZIRK_STRING& c = get_link_tag(*teams[2], true, false);
    EXPECT_STREQ(a.c_str(), "<One A:team#1>");
    EXPECT_STREQ(b.c_str(), "<Two B:team#2>");
    EXPECT_STREQ(c.c_str(), "<Three C:team#3>");
    // get_full_name and get_name keep their own rings.
    const ZIRK_STRING& full = get_full_name(*teams[0], true);
    // This call comes after the one that produced full and before full is read, so storage shared
    // between the two functions could show up as a changed text.
    const ZIRK_STRING& name = get_name(*teams[1], true);
    EXPECT_STREQ(full.c_str(), "One A");
    EXPECT_STREQ(name.c_str(), "Two B");
    for (TEAM* team : teams) delete team;
}

TEST(TeamNames, HistoricalNamesAndAbbreviations) {
    TEAM team;
    team.name.assign("Carver");
    team.nickname.assign("Cats");
    team.abbr.assign("CAR");
    struct RECORD {
        int32_t year;
        const char* name;
        const char* nickname;
        const char* abbr;
    };
    // The order of these records matters, since two years occur twice. The lookup takes the first
    // record of the year that has something recorded: 2020 skips the blank entry and finds Avon,
    // while 2021 stops at Bury and never reaches Later.
    const RECORD records[] = {
        {2020, "", "", ""},  // nothing recorded
        {2020, "Avon", "Aces", "AVA"},
        {2021, "Bury", "", "BUR"},
        {2021, "Later", "Name", "LAT"},
    };
    for (const RECORD& r : records) {
        TEAM_HISTORY* history = new TEAM_HISTORY;
        history->year = r.year;
        history->name.assign(r.name);
        history->nickname.assign(r.nickname);
        history->abbr.assign(r.abbr);
        team.histories().add(history);
    }
    EXPECT_STREQ(get_historical_name(team, 2020, true).c_str(), "Avon Aces");
    EXPECT_STREQ(get_historical_name(team, 2020, false).c_str(), "Avon");
    // Once a record is chosen its empty nickname counts as it stands. The current nickname is not
    // mixed in, so the result is "Bury" and not "Bury Cats".
    EXPECT_STREQ(get_historical_name(team, 2021, true).c_str(), "Bury");
    // No record exists for 2019, so the current name and nickname are used. The abbreviation for
    // 2022 falls back in the same way.
    EXPECT_STREQ(get_historical_name(team, 2019, true).c_str(), "Carver Cats");
    EXPECT_STREQ(get_historical_abbr(team, 2020).c_str(), "AVA");
    EXPECT_STREQ(get_historical_abbr(team, 2021).c_str(), "BUR");
    EXPECT_STREQ(get_historical_abbr(team, 2022).c_str(), "CAR");
}

TEST(TeamColors, UnsetUniformColoursComeFromTheTeamColoursAndStay) {
    TEAM team;
    team.background_color = 0x00112233;
    team.text_color = 0x00445566;
    team.secondary_color = 0x00778899;
    // The getter does more than read: when the uniform colour is unset it picks one from the team
    // colours and stores it in the team. The checks after the colour change depend on these first
    // calls having been made.
    EXPECT_EQ(get_cap_main_color(team), 0x00112233);
    EXPECT_EQ(get_jersey_main_color(team), 0x00112233);
    EXPECT_EQ(get_jersey_secondary_color(team), 0x00445566);
    EXPECT_EQ(get_jersey_pin_stripes_color(team), 0x00445566);
    // The visor is drawn at random from the background and text colours, so either is accepted
    // here. The drawn value is kept to show that a second call returns the stored choice and does
    // not draw again.
    const int32_t visor = get_cap_visor_color(team);
    EXPECT_TRUE(visor == 0x00112233 || visor == 0x00445566);
    // Later changes of the team colours leave the chosen uniform alone.
    team.background_color = 0x0A0A0A0A;
    team.text_color = 0x0B0B0B0B;
    EXPECT_EQ(get_cap_main_color(team), 0x00112233);
    EXPECT_EQ(get_jersey_secondary_color(team), 0x00445566);
    EXPECT_EQ(get_cap_visor_color(team), visor);
    // The third colour is the team's secondary colour, which this test leaves unchanged.
    EXPECT_EQ(get_third_color(team), 0x00778899);
}

TEST(TeamColors, TheVisorMostlyTakesTheBackgroundColour) {
    // A fixed seed makes the count below repeatable from run to run.
    zirk_srand(12345);
    int32_t text_visors = 0;
    for (int32_t i = 0; i < 2000; ++i) {
        // A new team is needed in every round, because the first call stores its choice and a
        // reused team would repeat it 2000 times.
        TEAM team;
        team.background_color = 1;
        team.text_color = 2;
        if (get_cap_visor_color(team) == 2) ++text_visors;
    }
    // About one in twenty draws lies below 5.
    EXPECT_GT(text_visors, 40);
    // With a chance of one in twenty, 2000 rounds give about 100 text-coloured visors. The limits
    // of 40 and 180 lie far enough from that to tolerate any ordinary seed, yet they still catch a
    // swapped or missing draw.
    EXPECT_LT(text_visors, 180);
}

TEST(TeamColors, NormalizingFillsAndMakesEveryColourOpaque) {
    TEAM team;
    team.background_color = 0x00102030;
    team.secondary_color = 0x7F405060;
    team.text_color = static_cast<int32_t>(0xFF708090u);
    // Setting the visor beforehand keeps the random choice out of this test and shows that a
    // colour already chosen is only made opaque, not replaced.
    team.ballcaps_visor_color = 0x00ABCDEF;
    normalize_colors(team);
    EXPECT_EQ(static_cast<uint32_t>(team.background_color), 0xFF102030u);
    // The top byte is overwritten whatever it held, so 0x7F405060 becomes 0xFF405060. The casts to
    // unsigned are needed because an opaque colour is negative as an int32_t.
    EXPECT_EQ(static_cast<uint32_t>(team.secondary_color), 0xFF405060u);
    EXPECT_EQ(static_cast<uint32_t>(team.text_color), 0xFF708090u);
    EXPECT_EQ(static_cast<uint32_t>(team.ballcaps_main_color), 0xFF102030u);
    EXPECT_EQ(static_cast<uint32_t>(team.ballcaps_visor_color), 0xFFABCDEFu);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_main_color), 0xFF102030u);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_secondary_color), 0xFF708090u);
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_pin_stripes_color), 0xFF708090u);
}

// As a load takes them: every team's colours are normalized, a team of a deleted league's too; the
// colours-not-chosen marker (1, 2, 0) stays for the logo pass.
TEST(TeamColors, ALoadNormalizesInactiveTeamsAndKeepsTheUnsetMarker) {
    TEAM inactive;
    inactive.inactive = 1;
    inactive.background_color = 0x00102030;
    inactive.secondary_color = 0x00405060;
    inactive.text_color = 0x00708090;
    normalize_colors_as_loaded(inactive);
    EXPECT_EQ(static_cast<uint32_t>(inactive.background_color), 0xFF102030u);
    EXPECT_EQ(static_cast<uint32_t>(inactive.jersey_pin_stripes_color), 0xFF708090u);
    TEAM unset;
    unset.background_color = 1;
    unset.secondary_color = 2;
    unset.text_color = 0;
    normalize_colors_as_loaded(unset);
    EXPECT_EQ(unset.background_color, 1);
    EXPECT_EQ(unset.secondary_color, 2);
    EXPECT_EQ(unset.text_color, 0);
    // The marker skips the whole step, including the filling of uniform colours. Had the cap
    // colour been filled from the placeholder 1, it would no longer count as unset when real
    // colours arrive.
    EXPECT_EQ(unset.ballcaps_main_color, 0);
}

// --- Affiliations ---------------------------------------------------------------------

using test_support::CUSTOM_DATA_ALIASES;

// Parent team 1 in league 1; teams 2..5 in leagues 2..5; team 2 has players 1
// and 2 on its roster and coach 1; coach 2 works for team 3.
class Affiliations : public ::testing::Test {
protected:
    // The world must exist before leagues can be added to it. People get no id here; the tests
    // look them up by the order of adding, so the first coach added is coach 1.
    void SetUp() override {
        gs_game_database = &database;
        database.world = new WORLD;
        for (int32_t id = 1; id <= 5; ++id) {
            LEAGUE* league = new LEAGUE;
            league->id = id;
            database.world->leagues.add(league);
            TEAM* team = make_team(id, "Team", "");
            team->league_id = id;
            team->level = id == 1 ? 1 : 3;
            database.teams.add(team);
        }
        for (int32_t id = 1; id <= 2; ++id) {
            PERSON* player = new PERSON;
            player->person_type = PERSON_TYPE_PLAYER;
            player->team_id = 2;
            player->organization_id = 2;
            database.players.add(player);
            // The slots before these receive no player, so a roster walk that stopped at the first
            // empty slot would miss both players.
            team(2).roster[id + 3] = id;  // slots 4 and 5
        }
        for (int32_t id = 1; id <= 2; ++id) {
            PERSON* coach = new PERSON;
            coach->person_type = PERSON_TYPE_COACH;
            coach->team_id = id + 1;
            coach->organization_id = id + 1;
            database.coaches.add(coach);
        }
    }
    // The global pointer is cleared first, so it no longer refers to the database while its teams
    // and people are being deleted. The database itself is a member and lives until the fixture is
    // destroyed.
    void TearDown() override {
        gs_game_database = nullptr;
        ptrarray_delete_all<TEAM>(database.teams);
        ptrarray_delete_all<PERSON>(database.players);
        ptrarray_delete_all<PERSON>(database.coaches);
    }
    // The result of the lookup is dereferenced unchecked, so the id must be one that SetUp
    // created, 1 to 5. The same holds for leagues.
    TEAM& team(int32_t id) { return *database.get_team(id); }
    LEAGUE& league(int32_t id) { return *database.get_league(id); }
    int32_t player_organization(int32_t id) {
        return database.get_person(id, PERSON_TYPE_PLAYER)->organization_id;
    }
    int32_t coach_organization(int32_t id) {
        return database.get_person(id, PERSON_TYPE_COACH)->organization_id;
    }

    // Members are constructed in order of declaration and destroyed in reverse, so this object
    // exists for the database's whole lifetime. Keep it declared first.
    CUSTOM_DATA_ALIASES aliases;
    DATABASE database{"identity_test.lg"};
};

TEST_F(Affiliations, AddingAndRemovingMovesTheOrganisation) {
    TEAM& parent = team(1);
    EXPECT_FALSE(has_affiliates(parent));
    // With the update flag, adding fills the first free slot, sets the affiliate's parent and
    // moves the organisation id of its players and coaches to the parent, here from 2 to 1.
    ASSERT_TRUE(add_affiliate(parent, 2, true));
    EXPECT_TRUE(has_affiliates(parent));
    EXPECT_EQ(parent.affiliates[0], 2);
    EXPECT_EQ(team(2).parent_team_id, 1);
    EXPECT_EQ(player_organization(1), 1);
    EXPECT_EQ(player_organization(2), 1);
    EXPECT_EQ(coach_organization(1), 1);
    EXPECT_EQ(coach_organization(2), 3);  // another team's coach

    // Listed already: nothing changes, not even the organisation ids.
    database.get_person(1, PERSON_TYPE_PLAYER)->organization_id = 44;
    // The value 44 belongs to no team here, so it would be overwritten if the call updated the
    // people again. A duplicate still returns true, because the team is listed.
    EXPECT_TRUE(add_affiliate(parent, 2, true));
    EXPECT_EQ(parent.affiliates[1], 0);
    EXPECT_EQ(player_organization(1), 44);

    // Without the update flag only the slot changes.
    ASSERT_TRUE(add_affiliate(parent, 3, false));
    EXPECT_EQ(parent.affiliates[1], 3);
    EXPECT_EQ(team(3).parent_team_id, 0);
    EXPECT_EQ(coach_organization(2), 3);

    remove_affiliate(parent, 2, true);
    // Removing clears the slot without closing the gap, so team 3 stays in slot 1.
    EXPECT_EQ(parent.affiliates[0], 0);
    EXPECT_EQ(parent.affiliates[1], 3);
    EXPECT_EQ(team(2).parent_team_id, 0);
    // The people return to their own team's id, 2, and this also replaces the 44 planted above.
    EXPECT_EQ(player_organization(1), 2);
    EXPECT_EQ(player_organization(2), 2);
    EXPECT_EQ(coach_organization(1), 2);

    // The freed first slot is used again.
    ASSERT_TRUE(add_affiliate(parent, 4, false));
    EXPECT_EQ(parent.affiliates[0], 4);
    // An id of 0 is refused, as 0 is what marks a free slot.
    EXPECT_FALSE(add_affiliate(parent, 0, true));
}

TEST_F(Affiliations, AFullParentStoresNothingAndUpdatesNothing) {
    TEAM& parent = team(1);
    // Every slot gets a nonzero id different from 2, so there is neither a free slot nor an
    // existing entry for team 2.
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot) parent.affiliates[slot] = 100 + slot;
    EXPECT_FALSE(add_affiliate(parent, 2, true));
    for (int32_t slot = 0; slot < TEAM_AFFILIATE_SLOTS; ++slot)
        EXPECT_EQ(parent.affiliates[slot], 100 + slot);
    // The update flag was set, so the failure has to be noticed before the parent link or any
    // person is changed. Otherwise team 2 would belong to a parent that does not list it.
    EXPECT_EQ(team(2).parent_team_id, 0);
    EXPECT_EQ(player_organization(1), 2);
    EXPECT_EQ(coach_organization(1), 2);
}

TEST_F(Affiliations, SortedByLevelThenEquivalenciesThenHigherId) {
    TEAM& parent = team(1);
    // Team 2 a level lower; teams 3 and 4 tie on the equivalencies; team 5 higher.
    team(2).level = 4;
    struct EQUIVALENCIES {
        int32_t league_id;
        double avg, bb, hr;
    };
    // The three values are summed. Teams 3 and 4 both reach exactly 0.75, from 0.5 + 0.25 and from
    // 0.75 alone, and these fractions are exact in binary, so the tie is a true one. Team 2 has
    // the largest sum, 15, to show that level is compared first.
    const EQUIVALENCIES rows[] = {
        {2, 5.0, 5.0, 5.0}, {3, 0.5, 0.25, 0.0}, {4, 0.0, 0.0, 0.75}, {5, 0.9, 0.0, 0.0}};
    for (const EQUIVALENCIES& row : rows) {
        league(row.league_id).ml_equivalencies_avg = row.avg;
        league(row.league_id).ml_equivalencies_bb = row.bb;
        league(row.league_id).ml_equivalencies_hr = row.hr;
    }
    for (int32_t id : {2, 3, 99, 4, 5}) add_affiliate(parent, id, false);
    // Adding without the update flag leaves the parent unset, so it is set by hand for the
    // is_lowest_affiliate checks below.
    for (int32_t id : {2, 3, 4, 5}) team(id).parent_team_id = 1;

    PTRARRAY list;
    list.add(&parent);  // emptied first
    list_affiliates_sorted(parent, list);
    ASSERT_EQ(list.get_count(), 4);  // team 99 does not exist
    // Teams 5, 4 and 3 share level 3: team 5 leads with 0.9, then 4 goes before 3 on the higher
    // id. Team 2 comes last because its level is 4, despite its sum.
    const int32_t expected[] = {5, 4, 3, 2};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(list.get_as<TEAM>(i)->team_id, expected[i]) << i;
    EXPECT_DOUBLE_EQ(team(3).sort_value, 0.75);
    // The organisation pages and the team file list the ids in the same order.
    EXPECT_EQ(list_affiliates(parent), (std::vector<int32_t>{5, 4, 3, 2}));

    EXPECT_TRUE(is_lowest_affiliate(team(2)));
    EXPECT_FALSE(is_lowest_affiliate(team(5)));
    EXPECT_FALSE(is_lowest_affiliate(parent));  // no parent
}

// Opening day of the organisation: its own league's or an affiliate's; a team without a league counts any
// league's opening day. A finished or deleted event does not count.
TEST_F(Affiliations, OpeningDayOfTheOrganisation) {
    database.world->current_date.set_date(4, 2030, 1);
    auto* opening = new LEAGUE_EVENT;
    opening->league_id = 3;
    opening->type = EVENT_OPENING_DAY;
    // The event starts on the world's current date, which is what makes today an opening day.
    opening->start_date = database.world->current_date;
    database.world->league_events.add(opening);
    TEAM& parent = team(1);
    EXPECT_FALSE(parent.is_opening_day_for_organization());
    EXPECT_TRUE(team(3).is_opening_day_for_organization());
    // The slot alone is enough: team 3's parent link is not set, yet its league's event now counts
    // for the parent.
    add_affiliate(parent, 3, false);
    EXPECT_TRUE(parent.is_opening_day_for_organization());
    TEAM& leagueless = team(4);
    leagueless.league_id = 0;
    EXPECT_TRUE(leagueless.is_opening_day_for_organization());
    // The same event made both teams true just before, so this flag alone accounts for the change.
    opening->event_over = 1;
    EXPECT_FALSE(leagueless.is_opening_day_for_organization());
    EXPECT_FALSE(parent.is_opening_day_for_organization());
}

TEST_F(Affiliations, RegularSeasonOfTheOrganisation) {
    TEAM& parent = team(1);
    add_affiliate(parent, 3, false);
    EXPECT_FALSE(organization_in_regular_season(parent));
    // Only league 3 is put in state 2, so the parent qualifies through its affiliate and team 3
    // through its own league. Team 4 has neither and stays false.
    league(3).league_state = 2;
    EXPECT_TRUE(organization_in_regular_season(parent));
    EXPECT_TRUE(organization_in_regular_season(team(3)));
    EXPECT_FALSE(organization_in_regular_season(team(4)));
    league(3).league_state = 3;
    // The roles are now swapped: the affiliate's league has left state 2 and the parent's own
    // league has entered it, which is enough by itself.
    league(1).league_state = 2;
    EXPECT_TRUE(organization_in_regular_season(parent));
}

}  // namespace
