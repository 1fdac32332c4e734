// Shared by the day driver's tests: day services that write down, in order, the calls the tests look at
// (with the world's date where the order around the date matters) and leave the players, teams and drafts
// alone, so that a day draws no random number of its own beyond the driver's.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "simulation/day/day_services.h"

namespace day_world {

class RECORDING_DAY_SERVICES : public DAY_SERVICES {
public:
    explicit RECORDING_DAY_SERVICES(DATABASE& database) : database_(database) {}

    // Every recorded call, "name" or "name argument".
    std::vector<std::string> calls;
    // The players developed and re-rated, by id.
    std::vector<int32_t> developed;
    std::vector<int32_t> rerated;
    // The teams that claimed off waivers, by id, in the order visited.
    std::vector<int32_t> team_work;
    // Answers of the retirement questions.
    double performance = 0.0;
    int32_t reference_value = 0;
    bool poor = false;
    bool hall_of_fame = false;
    int32_t career_wins = 0;
    std::vector<int32_t> replacement_jobs;
    std::vector<bool> replacements_of_former_players;  // beside replacement_jobs
    // Players without a season after the one asked about.
    std::set<int32_t> without_later_line;

    // The calls whose text begins with the start.
    int32_t count(const std::string& start) const {
        int32_t n = 0;
        for (const std::string& call : calls) n += call.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
    // Index of the first call whose text begins with the start; -1 when none.
    int32_t index_of(const std::string& start) const {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].rfind(start, 0) == 0) return static_cast<int32_t>(i);
        return -1;
    }

    void player_daily_update(PLAYER&) override {}
    bool develop_player(DATABASE&, PLAYER& player) override {
        developed.push_back(player.id);
        return true;
    }
    void compute_stats_value(PLAYER& player) override { rerated.push_back(player.id); }
    void team_daily_upkeep(TEAM&) override {}
    bool claim_waiver_players(TEAM& team) override {
        team_work.push_back(team.team_id);
        return false;
    }
    void compute_average_ratings(LEAGUE&) override { record("averages"); }
    void process_waiver_claims(LEAGUE&) override { record("waiver claims"); }
    void league_daily_update(LEAGUE&) override { record("league update"); }
    void auto_draft(LEAGUE&, int32_t event_type) override { record("auto draft " + std::to_string(event_type)); }
    void sign_draft_picks(LEAGUE&) override { record("sign picks"); }
    void renew_contracts(LEAGUE&) override { record("renew contracts"); }
    void create_free_agents(LEAGUE&) override { record("free agents"); }
    void start_storyline(DATABASE&, LEAGUE*, int32_t trigger) override {
        record("storyline " + std::to_string(trigger));
    }
    void proceed_ongoing_stories(DATABASE&) override { record("stories"); }
    bool save_database(DATABASE&) override {
        record("save");
        return true;
    }
    void write_last_date_simulated(DATABASE&) override { record("marker"); }
    void update_card_pictures_for_year(int32_t year) override { record("cards " + std::to_string(year)); }
    void make_season_almanac(int32_t year) override { record("almanac " + std::to_string(year)); }
    void run_automatic_database_dumps(bool yearly, int32_t month, int32_t year) override {
        record(std::string(yearly ? "yearly dump " : "monthly dump ") + std::to_string(month) + "/" +
               std::to_string(year));
    }
    void delete_old_messages(DATABASE& database) override {
        record("old messages");
        DAY_SERVICES::delete_old_messages(database);
    }
    void pump_messages() override {}
    // The retirement notes the human-run clubs' managers receive, by team id.
    std::map<int32_t, std::string> retirement_summaries;
    void send_retirement_summary(TEAM& team, const std::string& notes) override {
        retirement_summaries[team.team_id] = notes;
    }

    double season_performance(PLAYER&, int32_t) override { return performance; }
    int32_t position_reference_value(LEAGUE&, PLAYER&) override { return reference_value; }
    bool poor_season(PLAYER&, LEAGUE&, double, bool) override { return poor; }
    bool qualifies_for_hall_of_fame(PLAYER&, LEAGUE&) override { return hall_of_fame; }
    bool has_line_after(PLAYER& player, int32_t) override { return without_later_line.count(player.id) == 0; }
    void career_milestone_totals(PLAYER&, LEAGUE&, int32_t& wins, int32_t& hits, int32_t& home_runs) override {
        wins = career_wins;
        hits = home_runs = 0;
    }
    COACH* create_replacement_coach(DATABASE&, LEAGUE&, int32_t job, bool former_player) override {
        replacement_jobs.push_back(job);
        replacements_of_former_players.push_back(former_player);
        return nullptr;
    }

private:
    void record(const std::string& name) {
        const WORLD* world = database_.world;
        calls.push_back(name + (world != nullptr ? std::string(" @") +
                                                       date_to_string(world->current_date, 2).c_str()
                                                 : std::string()));
    }

    DATABASE& database_;
};

}  // namespace day_world
