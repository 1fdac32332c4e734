// Benchmarks of the text engine, which is asked for every commentary line of a watched game and every
// sentence of the news: get_category_text on the shipped file and on a synthetic file of 600 categories of
// 4 texts (a rotating category whose texts carry conditions, an indexed category, a text full of tokens),
// and the per-game reset of the synthetic file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "database/database.h"
#include "database/names_database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "news/text_engine.h"
#include "news/text_game_view.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark loads a fresh TEXT_ENGINE before its timed loop, so parsing the XML is not
// measured. Four of them hand the engine to ask, which repeats one category with the same batter,
// team, game and league; the fifth times the reset alone. The people, teams and scratch folders
// come from a single TEXT_BENCH_WORLD, built the first time world() is called and shared by the
// benchmarks. Its constructor must write the synthetic file before load_synthetic can succeed, and
// the fixed answers of BENCH_GAME keep the game situation the same from call to call.
constexpr int32_t SYNTHETIC_CATEGORIES = 600;
constexpr int32_t TEXTS_PER_CATEGORY = 4;
// The categories asked of the synthetic file must lie in 1..SYNTHETIC_CATEGORIES, since
// write_synthetic_file numbers its categories that way and writes no others.
constexpr int32_t ROTATING_CATEGORY = 10;
constexpr int32_t INDEXED_CATEGORY = 442;
// Used on both sides: write_synthetic_file puts the long token text under this id, and
// BM_SyntheticTokenHeavy asks for it.
constexpr int32_t TOKEN_CATEGORY = 11;

// A game in the middle of an inning.
class BENCH_GAME : public TEXT_GAME_VIEW {
public:
    LEAGUE* league() const override { return league_; }
    PARK* park() const override { return nullptr; }
    // A side other than 0 or 1 gives null instead of reading past the two-element array.
    TEAM* team(int32_t side) const override { return side == 0 || side == 1 ? teams_[side] : nullptr; }
    // Side 1 is at bat and behind 2 to 3, which agrees with the word "trail" in the token text.
    int32_t runs(int32_t side) const override { return side == 0 ? 3 : 2; }
    int32_t inning() const override { return 7; }
    int32_t batting_side() const override { return 1; }
    int32_t fielding_side() const override { return 0; }
    PLAYER* pitcher() const override { return pitcher_; }
    PLAYER* batter() const override { return batter_; }
    // The batter doubles as the runner on first, so the runners token has somebody on base without
    // a third player in the world.
    PLAYER* runner(int32_t base) const override { return base == 1 ? batter_ : nullptr; }
    PLAYER* lineup_player(int32_t position) const override { return position == 2 ? pitcher_ : nullptr; }
    int32_t balls() const override { return 2; }
    int32_t strikes() const override { return 1; }
    int32_t outs() const override { return 1; }
    int32_t pitch_type() const override { return 2; }
    int32_t pitch_speed() const override { return 86; }
    int32_t pitch_zone_row() const override { return 4; }
    int32_t pitch_zone_column() const override { return 3; }
    bool batter_bats_left() const override { return false; }
    int32_t fielder() const override { return 6; }
    int32_t fielder2() const override { return 4; }
    int32_t fielder_of() const override { return 8; }
    int32_t pa_outcome() const override { return 1; }
    int32_t hit_location() const override { return -1; }
    int32_t hit_direction() const override { return 3; }
    int32_t hit_depth() const override { return 3; }
    int32_t ground_ball_zone() const override { return 5; }
    int32_t ball_flight() const override { return 1; }
    int32_t play_difficulty() const override { return 2; }
    int32_t home_run_distance() const override { return 0; }
    // Returns a reference, so the string has to be a member that lives as long as the game; a
    // local would dangle.
    const ZIRK_STRING& injury_event_text() const override { return event_; }
    bool series_sweep() const override { return false; }
    int32_t fielding_view_hint() const override { return 0; }
    bool half_inning_start() const override { return false; }

    // These pointers are borrowed: TEXT_BENCH_WORLD fills them once its league, teams and players
    // exist, and this class deletes none of them.
    LEAGUE* league_ = nullptr;
    TEAM* teams_[2] = {};
    PLAYER* pitcher_ = nullptr;
    PLAYER* batter_ = nullptr;
    ZIRK_STRING event_{""};
};

// A world of one league, two teams and two players, the shipped text file and
// a synthetic one, in scratch folders removed at the end of the run.
class TEXT_BENCH_WORLD {
public:
    TEXT_BENCH_WORLD() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal. If it fails it returns null, and a fixed folder name is used.
        char pattern[] = "/tmp/fenwold_text_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made != nullptr ? made : "/tmp/fenwold_text_bench";
        setenv("FENWOLD_HOME", root_.c_str(), 1);
        // The folders come first: the aliases below point into them, and an ofstream does not
        // create a missing folder for the synthetic file.
        for (const char* name : {"custom", "saved", "synthetic"}) fs::create_directories(root_ + "/" + name);
        define("$MYCUSTDATA", "custom");
        define("$MYAPPDATA", "custom");
        define("$SAVEDGAMES", "saved");
        write_synthetic_file();

        database = std::make_unique<DATABASE>("TextBench.lg");
        gs_game_database = database.get();
        database->world = new WORLD();
        database->world->current_date.set_date(7, 2031, 4);
        league = new LEAGUE();
        league->league_id = 1;
        league->name = "Fenwold League";
        league->abbr = "FL";
        league->season_year = 2031;
        database->world->leagues.add(league);
        // The order matters, because the game looks the teams up by number: Carlow is expected as
        // team 1 and Harbor as team 2. The players below follow the same rule, Smith as 1 and
        // Brown as 2.
        for (const char* name : {"Carlow", "Harbor"}) {
            auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING("T"), ZIRK_STRING("Owls"));
            team->league_id = 1;
            database->add_team(team);
        }
        for (const char* last : {"Smith", "Brown"}) {
            auto* player = new PLAYER();
            player->first_name = add_first_name(*database, "Joe");
            // The name pointer and the name id are set as a pair, so that both refer to the same
            // entry of the names database.
            player->first_name_id = player->first_name->id;
            player->last_name = add_last_name(*database, last);
            player->last_name_id = player->last_name->id;
            player->team_id = 1;
            player->league_id = 1;
            player->age = 29;
            player->position = 6;
            player->bats = 1;
            player->throws = 1;
            // These two figures are what the token text asks for with its batting avg and batting
            // hr tokens.
            player->batting_stats().avg = 0.287;
            player->batting_stats().hr = 14;
            database->add_player(player);
        }
        game.league_ = league;
        // The sides run opposite to the ids: side 0, in the field, is team 2, and side 1, at bat,
        // is team 1, the batter's own team.
        game.teams_[0] = database->get_team(2);
        game.teams_[1] = database->get_team(1);
        game.pitcher_ = database->get_player(2);
        game.batter_ = database->get_player(1);
        // Seeded once for the whole run and not per benchmark, so the random state a benchmark
        // starts from can depend on which ones ran before it.
        zirk_srand(1);
    }
    ~TEXT_BENCH_WORLD() {
        database->free_database();
        database.reset();
        gs_game_database = nullptr;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // A copy would remove the same scratch folder a second time, and too early for the object
    // still using it.
    TEXT_BENCH_WORLD(const TEXT_BENCH_WORLD&) = delete;
    TEXT_BENCH_WORLD& operator=(const TEXT_BENCH_WORLD&) = delete;

    bool load_shipped(TEXT_ENGINE& engine) { return engine.my_load_text_file(nullptr); }
    bool load_synthetic(TEXT_ENGINE& engine) {
        FOLDER folder;
        return folder.set_absolute_path((root_ + "/synthetic").c_str()) && engine.load_text_file(folder, false);
    }

    std::unique_ptr<DATABASE> database;
    LEAGUE* league = nullptr;
    BENCH_GAME game;

private:
    // Points a folder alias at a subfolder of the scratch root. A path that FOLDER rejects leaves
    // the alias undefined, with no error raised.
    void define(const char* alias, const char* name) {
        FOLDER folder;
        if (folder.set_absolute_path((root_ + "/" + name).c_str())) define_folder_macro(alias, folder);
    }
    // Writes 600 x 4 = 2400 texts. The ids run on across categories, so text t of category c has
    // id (c - 1) * 4 + t + 1: category 10 holds 37 to 40. The stream closes on return, which
    // completes the file before an engine reads it. The texts go into XML attributes unescaped, so
    // they must stay free of double quotes, ampersands and less-than signs.
    void write_synthetic_file() {
        std::ofstream out(root_ + "/synthetic/english.xml");
        out << "<TEXT_FILE fileversion=\"1\">\n";
        int32_t text_id = 1;
        for (int32_t category = 1; category <= SYNTHETIC_CATEGORIES; ++category) {
            out << "<TEXT_CATEGORY id=\"" << category << "\">\n";
            for (int32_t t = 0; t < TEXTS_PER_CATEGORY; ++t) {
                out << "<TEXT_OBJECT id=\"" << text_id++ << "\" text=\"";
                if (category == TOKEN_CATEGORY) {
                    out << "[%personname f l] of the [%teamname nickname] lines a [%game pitch] "
                           "[%game flyball location] in the [%game inning order long]; the "
                           "[%game teamab] trail [%game score] with [%game runners] and "
                           "[%game outs long word]. He is hitting [%batting avg] with [%batting hr word].";
                } else {
                    out << "Text " << t << " of category " << category << ": [%personname l] and [%teamname].";
                }
                out << "\"";
                // An attribute of TEXT_OBJECT, so it has to be written before the closing bracket
                // of the tag.
                if (t == 2) out << " usage_chance_for_game=\"50\"";
                out << ">";
                // Texts 1 and 3 carry two conditions, text 2 a usage chance, and text 0 neither,
                // so every category mixes restricted texts with a plain one.
                if (t % 2 == 1) out << "<TEXT_CONDITION id=\"7\" value=\"20\"/><TEXT_CONDITION id=\"81\" value=\"7\"/>";
                out << "</TEXT_OBJECT>\n";
            }
            out << "</TEXT_CATEGORY>\n";
        }
        out << "</TEXT_FILE>\n";
    }

    std::string root_;
};

// A function-local static: the world is built on the first call and destroyed at program exit,
// which is when the scratch folder goes.
TEXT_BENCH_WORLD& world() {
    static TEXT_BENCH_WORLD made;
    return made;
}

// The timed loop shared by the text benchmarks. The counter reset happens inside the timing, so
// the cost of one reset is spread over 5000 calls.
void ask(benchmark::State& state, TEXT_ENGINE& engine, int32_t category, int32_t selector) {
    TEXT_BENCH_WORLD& w = world();
    int32_t calls = 0;
    for (auto _ : state) {
        const ZIRK_STRING& text =
            engine.get_category_text(category, w.game.batter_, TEXT_ARG_PERSON, w.game.teams_[1], TEXT_ARG_TEAM,
                                     &w.game, TEXT_ARG_GAME, w.league, TEXT_ARG_LEAGUE, nullptr, TEXT_ARG_NONE,
                                     selector);
        // Keeps the compiler from dropping the result as unused. The text is held by reference and
        // is read here, before the next call or reset can touch the engine.
        benchmark::DoNotOptimize(text.c_str());
        // A watched game resets the engine once and asks thousands of times.
        if (++calls == 5000) {
            calls = 0;
            engine.reset_for_new_game();
        }
    }
    // kIsRate divides the iteration count by the elapsed time: 1,000,000 iterations in 2 seconds
    // show as 500,000.
    state.counters["calls_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
}

void BM_SyntheticRotatingWithConditions(benchmark::State& state) {
    TEXT_ENGINE engine;
    // SkipWithError does not leave the function by itself; the return keeps the loop from running
    // on an engine without texts.
    if (!world().load_synthetic(engine)) return state.SkipWithError("synthetic file did not load");
    ask(state, engine, ROTATING_CATEGORY, -1);
}
BENCHMARK(BM_SyntheticRotatingWithConditions);

void BM_SyntheticIndexed(benchmark::State& state) {
    TEXT_ENGINE engine;
    if (!world().load_synthetic(engine)) return state.SkipWithError("synthetic file did not load");
    // The one benchmark here that passes a selector other than -1.
    ask(state, engine, INDEXED_CATEGORY, 7);
}
BENCHMARK(BM_SyntheticIndexed);

void BM_SyntheticTokenHeavy(benchmark::State& state) {
    TEXT_ENGINE engine;
    if (!world().load_synthetic(engine)) return state.SkipWithError("synthetic file did not load");
    ask(state, engine, TOKEN_CATEGORY, -1);
}
BENCHMARK(BM_SyntheticTokenHeavy);

void BM_ShippedSeasonSummary(benchmark::State& state) {
    TEXT_ENGINE engine;
    // Reads through my_load_text_file and not from the scratch synthetic folder, so category 92
    // here has nothing to do with the synthetic one of that number.
    if (!world().load_shipped(engine)) return state.SkipWithError("shipped file did not load");
    ask(state, engine, 92, -1);
}
BENCHMARK(BM_ShippedSeasonSummary);

void BM_ResetForNewGame(benchmark::State& state) {
    TEXT_ENGINE engine;
    if (!world().load_synthetic(engine)) return state.SkipWithError("synthetic file did not load");
    // No text is asked between resets, so from the second iteration on the engine being reset has
    // not been used since the last reset.
    for (auto _ : state) engine.reset_for_new_game();
}
BENCHMARK(BM_ResetForNewGame)->Unit(benchmark::kMicrosecond);

}  // namespace
