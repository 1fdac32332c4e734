// Tests of the world record: full round trip, older versions, the version table, corrections, failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/database.h"
#include "memory_device.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/news/mail_message.h"
#include "model/news/message_recipient.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/person/face_styles.h"
#include "model/person/person.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/school.h"
#include "model/world/stored_forms.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "mytools/password_hash.h"
#include "mytools/ui_services.h"
#include "mytools/utility_functions.h"
#include "recording_ui.h"
#include "zirk/data_io.h"

namespace {

using test_support::MEMORY_DEVICE;
using test_support::RECORDING_UI;

// Bytes of a date's stored form.
size_t date_size() {
    MEMORY_DEVICE device;
    CALENDAR_DATE unset;
    EXPECT_TRUE(device.write_object(unset));
    return device.bytes.size();
}

// Empty when equal, else where the two first differ and the bytes there.
std::string difference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return "";
    const size_t from = at < 16 ? 0 : at - 16;
    return "offset " + std::to_string(at) + " of " + std::to_string(a.size()) + "/" +
           std::to_string(b.size()) + ": " + test_support::hex(a.substr(from, 40)) + " | " +
           test_support::hex(b.substr(from, 40));
}

CALENDAR_DATE month_year_day(int32_t month, int32_t year, int32_t day) {
    CALENDAR_DATE d;
    d.set_date(month, year, day);
    return d;
}

NATION* make_nation(int32_t id, const char* name, const char* abbreviation) {
    NATION* nation = new NATION;
    nation->nation_id = id;
    nation->name = name;
    nation->short_name = name;
    nation->name_nationality = name;
    nation->abbreviation = abbreviation;
    nation->baseball_quality = 5;
    return nation;
}

LEAGUE* make_league(int32_t id, const char* name) {
    LEAGUE* league = new LEAGUE;
    league->league_id = id;
    league->name = name;
    league->abbr = "L";
    for (RECORD_BOOK& book : league->single_game_records) book.owner_id = id;  // set so by the reader
    for (int32_t s = 1; s <= 2; ++s) {
        SUB_LEAGUE* sub = new SUB_LEAGUE(s, s == 1 ? "American Conference" : "National Conference");
        sub->abbr = s == 1 ? "AC" : "NC";
        sub->designated_hitter = static_cast<uint8_t>(s == 1);
        for (int32_t d = 1; d <= 2; ++d) {
            DIVISION* division = new DIVISION(d, d == 1 ? "Eastern Division" : "Western Division");
            if (d == 1) {
                division->add_team_id(s * 10 + 1);
                division->add_team_id(s * 10 + 2);
            }
            sub->divisions.add(division);
        }
        league->sub_leagues.add(sub);
    }
    return league;
}

LEAGUE_EVENT* make_event(int32_t id, int32_t type) {
    LEAGUE_EVENT* event = new LEAGUE_EVENT;
    event->event_id = id;
    event->league_id = 1;
    event->type = type;
    event->start_date = month_year_day(10, 2031, id);
    event->name = "Event";
    return event;
}

// A world with something in every list and settings away from the defaults.
void fill_world(WORLD& w) {
    w.current_date = month_year_day(4, 2031, 12);
    w.secondary_date = month_year_day(1, 2030, 2);
    w.world_start_year = 2029;
    w.batter_development_speed = 1.25;
    w.financial_coefficient = 1.5;
    w.injury_frequency = 2;
    w.position_player_fatigue = 1;
    w.current_year_stats_weight = 50;
    w.previous_year_stats_weight = 20;
    w.two_years_ago_stats_weight = 10;
    w.ratings_weight = 20;
    w.talent_change_randomness = 150;
    w.scouting_accuracy = -2;
    w.picture_colour_mode = 2;
    w.forced_ftp_mode = 1;
    w.prefer_html_download = 1;
    w.automator_steps[1] = 0;
    w.automator_steps[AUTOMATOR_SEND_RESULT_EMAILS] = 0;
    w.automator_dfa_days = 5;
    w.reserved_option_a = 77;
    w.reserved_option_b = 3;
    w.reserved_date_a = month_year_day(3, 2031, 15);
    w.reserved_date_b = month_year_day(3, 2024, 16);
    w.no_beard_percent = 60;
    w.save_replays_from = 1;
    w.hide_injury_rating = 1;
    w.notices_suppressed = 1;
    w.overall_based_on_ai_evaluation = 1;
    w.other_ratings_scale = 6;
    w.league_url = "http://league.example";
    w.league_logo_caption = "Our league";
    w.last_manager_id = 4;
    ASSERT_TRUE(w.password.set_password("secret"));

    w.leagues.add(make_league(1, "First League"));
    w.leagues.add(make_league(2, "Second League"));
    NATION* fenland = make_nation(1, "Fenland", "FEN");
    for (int32_t c = 1; c <= 3; ++c) {
        CITY* city = new CITY;
        city->city_id = c;
        city->name = c == 1 ? "Port Avery" : c == 2 ? "Millbrook" : "Oakridge";
        city->region = "Lakeland";
        city->latitude = 40 + c;
        city->longitude = -75;
        city->population = 1000 * c;
        fenland->cities.add(city);
    }
    fenland->add_player_id(12);
    fenland->add_player_id(40);
    w.nations.add(fenland);
    w.nations.add(make_nation(2, "Nordia", "NOR"));
    for (int32_t s = 1; s <= 2; ++s) {
        SCHOOL* school = new SCHOOL;
        school->school_id = s;
        school->name = s == 1 ? "Avery State" : "Millbrook High";
        school->is_college = static_cast<uint8_t>(s == 1);
        school->nation_id = 1;
        school->latitude = 41.5;
        school->pick_weight = 4;
        w.schools.add(school);
    }
    // A season: every pair of the four teams of each league meets twice.
    int32_t day = 1;
    for (int32_t league = 1; league <= 2; ++league) {
        const int32_t teams[4] = {league * 10 + 1, league * 10 + 2, league * 20 + 1, league * 20 + 2};
        for (int32_t home = 0; home < 4; ++home) {
            for (int32_t away = 0; away < 4; ++away) {
                if (home == away) continue;
                SCHEDULED_GAME* game = new SCHEDULED_GAME;
                game->league_id = league;
                game->home_team = teams[home];
                game->away_team = teams[away];
                game->day = static_cast<uint8_t>(1 + day % 28);
                game->month = static_cast<uint8_t>(4 + day / 28);
                game->year = 2031;
                game->time = 1905;
                game->played = static_cast<uint8_t>(day < 10);
                ++day;
                ASSERT_TRUE(add_scheduled_game(w.scheduled_games, game));
            }
        }
    }
    for (int32_t e = 1; e <= 3; ++e) w.league_events.add(make_event(e, e == 1 ? 5 : 24 + e));
}

void fill_stories(PTRARRAY& stories) {
    for (const char* id : {"Slump", "Holdout"}) {
        ONGOING_STORY* story = new ONGOING_STORY;
        story->storyline_id = id;
        story->next_article_id = 3;
        story->next_article_date = month_year_day(5, 2031, 1);
        story->subjects.kinds[0] = 1;
        story->subjects.ids[0] = 12;
        stories.add(story);
    }
}

// The other saved records, written after the world with their own writers.
struct OTHER_RECORDS {
    std::vector<std::unique_ptr<DATA_DEVICE_CLIENT>> records;

    // Fresh records of the same kinds, to read into.
    static OTHER_RECORDS empty_like(const OTHER_RECORDS& model) {
        OTHER_RECORDS copy;
        for (const auto& record : model.records) {
            DATA_DEVICE_CLIENT* made = nullptr;
            if (dynamic_cast<PARK*>(record.get())) made = new PARK;
            if (dynamic_cast<WEATHER*>(record.get())) made = new WEATHER;
            if (dynamic_cast<MAIL_MESSAGE*>(record.get())) made = new MAIL_MESSAGE;
            if (dynamic_cast<MESSAGE_RECIPIENT*>(record.get())) made = new MESSAGE_RECIPIENT;
            if (dynamic_cast<STORYLINE*>(record.get())) made = new STORYLINE;
            if (dynamic_cast<PERSON_NAME*>(record.get())) made = new PERSON_NAME;
            copy.records.emplace_back(made);
        }
        return copy;
    }
};

OTHER_RECORDS make_other_records() {
    OTHER_RECORDS other;
    for (int32_t p = 1; p <= 2; ++p) {
        auto park = std::make_unique<PARK>();
        park->set_default_values();
        park->name = p == 1 ? "Avery Field" : "Lakeside Park";
        other.records.push_back(std::move(park));
        auto weather = std::make_unique<WEATHER>();
        weather->nation_id = p;
        weather->city = "Port Avery";
        weather->temperature[6] = static_cast<int16_t>(80 + p);
        other.records.push_back(std::move(weather));
    }
    auto message = std::make_unique<MAIL_MESSAGE>();
    message->subject = "Trade";
    message->id = 1;
    message->add_player_id(12);
    message->date = month_year_day(4, 2031, 11);
    other.records.push_back(std::move(message));
    for (int32_t r = 1; r <= 2; ++r) {
        auto recipient = std::make_unique<MESSAGE_RECIPIENT>();
        recipient->id = r;
        recipient->message_id = 1;
        recipient->manager_id = r;
        recipient->read = static_cast<uint8_t>(r == 1);
        other.records.push_back(std::move(recipient));
    }
    auto storyline = std::make_unique<STORYLINE>();
    storyline->id = ZIRK_STRING("Slump");
    storyline->random_frequency = 3;
    other.records.push_back(std::move(storyline));
    for (const char* text : {"Avery", "Tom", "Ace"}) {
        auto name = std::make_unique<PERSON_NAME>();
        name->name = text;
        name->id = static_cast<int32_t>(other.records.size());
        other.records.push_back(std::move(name));
    }
    return other;
}

class WorldRecord : public ::testing::Test {
protected:
    void SetUp() override {
        install_ui_services(&ui);
        set_password_hash_iterations_for_tests(10);
        gs_face_styles.beards = {{1, 10}, {2, 20}, {3, 0}};
    }
    void TearDown() override {
        install_ui_services(nullptr);
        set_password_hash_iterations_for_tests(0);
        gs_face_styles = FACE_STYLES();
        gs_upgrade_flag = 0;
        gs_current_league_id = 0;
        ptrarray_delete_all<ONGOING_STORY>(stories);
        ptrarray_delete_all<ONGOING_STORY>(read_stories);
    }

    // The world written at a version (the current one by default).
    std::string write(WORLD& w, int32_t version = WORLD_RECORD_VERSION) {
        MEMORY_DEVICE device;
        w.ongoing_stories_link = &stories;
        if (version == WORLD_RECORD_VERSION) {
            EXPECT_TRUE(w.put_to_data_device(device));
        } else {
            DATA_IO io(device, DATA_IO::WRITING, version);
            EXPECT_TRUE(w.serialize(io));
        }
        w.ongoing_stories_link = nullptr;
        return device.text();
    }
    bool read(WORLD& w, const std::string& bytes) {
        MEMORY_DEVICE device(bytes);
        w.ongoing_stories_link = &read_stories;
        const bool ok = w.get_from_data_device(device);
        EXPECT_EQ(w.ongoing_stories_link, nullptr);
        if (ok) {
            EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
        }
        return ok;
    }

    RECORDING_UI ui;
    PTRARRAY stories;
    PTRARRAY read_stories;
};

TEST_F(WorldRecord, FullWorldReadsBackAndWritesTheSameBytes) {
    WORLD world;
    gs_face_styles.beards = {{1, 10}, {2, 20}, {3, 0}};  // a new world spreads its share over the kit
    fill_world(world);
    fill_stories(stories);
    gs_current_league_id = 2;
    OTHER_RECORDS other = make_other_records();

    MEMORY_DEVICE first;
    world.ongoing_stories_link = &stories;
    ASSERT_TRUE(world.put_to_data_device(first));
    EXPECT_EQ(world.ongoing_stories_link, nullptr);
    for (auto& record : other.records) ASSERT_TRUE(record->put_to_data_device(first));

    // Another world is current when the file is read.
    gs_current_league_id = 0;
    gs_face_styles.beards = {{1, 0}, {2, 0}, {3, 0}};
    WORLD loaded;
    loaded.stored_forms = oldest_stored_forms(4);
    MEMORY_DEVICE in(first.text());
    loaded.ongoing_stories_link = &read_stories;
    read_stories.add(new ONGOING_STORY);  // replaced by the stored ones
    ASSERT_TRUE(loaded.get_from_data_device(in));
    OTHER_RECORDS other_read = OTHER_RECORDS::empty_like(other);
    for (auto& record : other_read.records) ASSERT_TRUE(record->get_from_data_device(in));
    EXPECT_EQ(in.position, static_cast<int32_t>(first.bytes.size()));

    EXPECT_EQ(loaded.world_version, WORLD_RECORD_VERSION);
    EXPECT_EQ(loaded.stored_forms.version(RECORD_KIND_TEAM), TEAMS_FILE_VERSION);
    EXPECT_EQ(loaded.stored_forms.version(RECORD_KIND_WORLD), WORLD_RECORD_VERSION);
    EXPECT_EQ(gs_current_league_id, 2);
    EXPECT_EQ(read_stories.get_count(), 2);
    EXPECT_EQ(gs_face_styles.beards[1].weight, 20);
    EXPECT_EQ(loaded.beard_weights_set, 1);
    EXPECT_TRUE(loaded.password.is_set());
    EXPECT_FALSE(loaded.password.check_password("wrong"));
    EXPECT_TRUE(loaded.password.check_password("secret"));
    ASSERT_EQ(loaded.nations.get_count(), 2);
    EXPECT_EQ(loaded.nations.get_as<NATION>(0)->population, 6000);
    EXPECT_EQ(loaded.scheduled_games.get_count(), 24);
    EXPECT_EQ(loaded.league_events.get_as<LEAGUE_EVENT>(2)->type, 27);
    const SUB_LEAGUE* sub = loaded.leagues.get_as<LEAGUE>(1)->sub_leagues.get_as<SUB_LEAGUE>(0);
    EXPECT_STREQ(sub->abbr.c_str(), "AC");
    EXPECT_EQ(sub->get_division(0)->get_team_id(1), 12);
    EXPECT_EQ(rating_scales[RATING_SCALE_OTHER], 6);

    // Written again: the same bytes, but for the unset dates, which came back with day 1; read and written
    // once more, nothing changes.
    MEMORY_DEVICE second;
    loaded.ongoing_stories_link = &read_stories;
    ASSERT_TRUE(loaded.put_to_data_device(second));
    for (auto& record : other_read.records) ASSERT_TRUE(record->put_to_data_device(second));
    ASSERT_EQ(second.bytes.size(), first.bytes.size());
    for (size_t i = 0; i < first.bytes.size(); ++i)
        if (second.bytes[i] != first.bytes[i]) ASSERT_EQ(second.bytes[i], 1) << "byte " << i;
    WORLD reread;
    reread.stored_forms = oldest_stored_forms(4);
    MEMORY_DEVICE again_in(second.text());
    PTRARRAY reread_stories{0, 0};
    reread.ongoing_stories_link = &reread_stories;
    ASSERT_TRUE(reread.get_from_data_device(again_in));
    OTHER_RECORDS other_reread = OTHER_RECORDS::empty_like(other);
    for (auto& record : other_reread.records) ASSERT_TRUE(record->get_from_data_device(again_in));
    MEMORY_DEVICE third;
    reread.ongoing_stories_link = &reread_stories;
    ASSERT_TRUE(reread.put_to_data_device(third));
    for (auto& record : other_reread.records) ASSERT_TRUE(record->put_to_data_device(third));
    EXPECT_EQ(difference(third.text(), second.text()), "");
    ptrarray_delete_all<ONGOING_STORY>(reread_stories);
}

TEST_F(WorldRecord, OlderVersionsAndReadCorrections) {
    // Worlds of older versions are written here in their own layouts.
    struct CASE {
        const char* what;
        int32_t version;
        void (*change)(WORLD&);
        void (*check)(const WORLD&);
    };
    const CASE cases[] = {
        {"version 4: no table beyond the first value", 4, [](WORLD&) {},
         [](const WORLD& w) {
             EXPECT_EQ(w.world_version, 4);
             for (int32_t kind = 2; kind <= STORED_FORMS::KINDS; ++kind)
                 EXPECT_EQ(w.stored_forms.version(kind), 1) << kind;
             EXPECT_EQ(w.stored_forms.version(RECORD_KIND_WORLD), 4);
             EXPECT_EQ(gs_upgrade_flag, 0);
         }},
        {"version 3: the legacy format", 3, [](WORLD&) {},
         [](const WORLD& w) {
             EXPECT_EQ(gs_upgrade_flag, 1);
             EXPECT_EQ(w.stored_forms.version(RECORD_KIND_LEAGUE), 1);
         }},
        {"talent change randomness 0 reads 100", WORLD_RECORD_VERSION,
         [](WORLD& w) { w.talent_change_randomness = 0; },
         [](const WORLD& w) { EXPECT_EQ(w.talent_change_randomness, 100); }},
        {"version 8 saves replays from menu index 3", 8, [](WORLD& w) { w.save_replays_from = 1; },
         [](const WORLD& w) { EXPECT_EQ(w.save_replays_from, 3); }},
        {"version 26 raises event types of 26 and above", 26, [](WORLD&) {},
         [](const WORLD& w) {
             const int32_t expected[3] = {5, 25, 27};
             for (int32_t i = 0; i < 3; ++i)
                 EXPECT_EQ(w.league_events.get_as<LEAGUE_EVENT>(i)->type, expected[i]);
         }},
        {"version 27 keeps event types", 27, [](WORLD&) {},
         [](const WORLD& w) { EXPECT_EQ(w.league_events.get_as<LEAGUE_EVENT>(2)->type, 26); }},
        {"weights 20/20/20/20 become 25 each", WORLD_RECORD_VERSION,
         [](WORLD& w) {
             w.current_year_stats_weight = w.previous_year_stats_weight = 20;
             w.two_years_ago_stats_weight = w.ratings_weight = 20;
         },
         [](const WORLD& w) {
             EXPECT_EQ(w.current_year_stats_weight + w.previous_year_stats_weight, 50);
             EXPECT_EQ(w.two_years_ago_stats_weight + w.ratings_weight, 50);
             EXPECT_EQ(w.ratings_weight, 25);
         }},
        {"weights 0/0/0/0 become 50/15/5/30", WORLD_RECORD_VERSION,
         [](WORLD& w) {
             w.current_year_stats_weight = w.previous_year_stats_weight = 0;
             w.two_years_ago_stats_weight = w.ratings_weight = 0;
         },
         [](const WORLD& w) {
             EXPECT_EQ(w.current_year_stats_weight, 50);
             EXPECT_EQ(w.previous_year_stats_weight, 15);
             EXPECT_EQ(w.two_years_ago_stats_weight, 5);
             EXPECT_EQ(w.ratings_weight, 30);
         }},
        {"an empty beard table restores the spread", WORLD_RECORD_VERSION,
         [](WORLD& w) {
             gs_face_styles.beards.clear();
             w.no_beard_percent = 60;
         },
         [](const WORLD& w) {
             EXPECT_EQ(gs_face_styles.beards[0].weight, 20);
             EXPECT_EQ(gs_face_styles.beards[1].weight, 20);
             EXPECT_EQ(w.beard_weights_set, 1);
         }},
        {"an empty beard table with no beards at all", WORLD_RECORD_VERSION,
         [](WORLD& w) {
             gs_face_styles.beards.clear();
             w.no_beard_percent = 100;
         },
         [](const WORLD& w) { EXPECT_EQ(w.beard_weights_set, 0); }},
        {"beard frequencies all 0", WORLD_RECORD_VERSION,
         [](WORLD&) {
             gs_face_styles.beards = {{1, 0}, {2, 0}};
         },
         [](const WORLD& w) { EXPECT_EQ(w.beard_weights_set, 0); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        gs_face_styles.beards = {{1, 10}, {2, 20}};
        WORLD world;
        for (int32_t type : {5, 25, 26}) world.league_events.add(make_event(type, type));
        world.nations.add(make_nation(1, "Fenland", "FEN"));
        c.change(world);
        const std::string bytes = write(world, c.version);
        gs_face_styles.beards = {{1, 10}, {2, 20}};
        gs_upgrade_flag = 0;
        WORLD loaded;
        loaded.save_replays_from = 1;
        ASSERT_TRUE(read(loaded, bytes));
        c.check(loaded);
        EXPECT_EQ(loaded.nations.get_count(), 1);
    }
}

TEST_F(WorldRecord, PasswordsOfOlderWorldsBecomeHashes) {
    // Before version 33 the key and the enciphered password follow the spare
    // words; the key is plain before version 12 and scrambled from 14 on.
    const size_t key_offset = date_size() + 4 + 4 * STORED_FORMS::KINDS + 4 * 19;
    const std::string enciphered = UTILITY_FUNCTIONS::get_encrypted_string("pw", "K1");
    ZIRK_STRING scrambled("K1");
    ASSERT_TRUE(scrambled.scramble_to_base64());
    struct CASE {
        int32_t version;
        std::string key;
    };
    for (const CASE& c : {CASE{10, "K1"}, CASE{20, scrambled.c_str()}, CASE{32, scrambled.c_str()}}) {
        SCOPED_TRACE(c.version);
        WORLD world;
        std::string bytes = write(world, c.version);
        ASSERT_EQ(bytes.substr(key_offset, 8), std::string(8, '\0'));
        MEMORY_DEVICE strings;
        for (const std::string& text : {c.key, enciphered}) {
            strings.append_int(static_cast<int32_t>(text.size()));
            strings.append_text(text.c_str());
        }
        bytes.replace(key_offset, 8, strings.text());
        WORLD loaded;
        ASSERT_TRUE(read(loaded, bytes));
        EXPECT_TRUE(loaded.password.is_set());
        EXPECT_FALSE(loaded.password.check_password("p"));
        EXPECT_TRUE(loaded.password.check_password("pw"));
    }
}

TEST_F(WorldRecord, FailuresAndTheOngoingStoryLink) {
    WORLD world;
    world.nations.add(make_nation(1, "Fenland", "FEN"));
    world.nations.add(make_nation(5, "", "NON"));
    const std::string bytes = write(world);

    // A nation without a name fails the read with the message.
    WORLD loaded;
    EXPECT_FALSE(read(loaded, bytes));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"WORLD::get_from_data_device - invalid nation record 5"});

    // No link: no write, and no read of version 32 or later.
    MEMORY_DEVICE device;
    EXPECT_FALSE(world.put_to_data_device(device));
    world.nations.get_as<NATION>(1)->name = "Nordia";
    world.nations.get_as<NATION>(1)->short_name = "";
    world.nations.get_as<NATION>(1)->name_nationality = "";
    SCHEDULED_GAME* no_home = new SCHEDULED_GAME;
    no_home->away_team = 3;
    ASSERT_TRUE(add_scheduled_game(world.scheduled_games, no_home));
    const std::string good = write(world);
    MEMORY_DEVICE in(good);
    EXPECT_FALSE(loaded.get_from_data_device(in));

    // A cut record, an unknown version and a damaged count fail.
    EXPECT_FALSE(read(loaded, good.substr(0, good.size() - 3)));
    std::string future = good;
    future[date_size() + 4] = 34;
    EXPECT_FALSE(read(loaded, future));
    EXPECT_TRUE(read(loaded, good));
    ASSERT_EQ(loaded.nations.get_count(), 2);
    // Read corrections: names filled in from the nation's name, a game
    // without a home team deleted.
    EXPECT_STREQ(loaded.nations.get_as<NATION>(1)->short_name.c_str(), "Nordia");
    EXPECT_STREQ(loaded.nations.get_as<NATION>(1)->name_nationality.c_str(), "Nordia");
    EXPECT_EQ(loaded.scheduled_games.get_as<SCHEDULED_GAME>(0)->deleted, 1);
}

}  // namespace
