// PLAYER: the player's morale, the events that move it, his unhappiness letter and his closer history.
#include <algorithm>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/player/player_morale_codes.h"
#include "model/player/player_services.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// A part swings the sum in compute_morale by at most 500, or 50 morale points. The role part may
// run ten times as far because it is divided by 10 there.
constexpr int32_t PART_LIMIT = 500;
constexpr int32_t ROLE_PART_LIMIT = 5000;
// The comparison is strict: an event 59 days old still counts, one 60 days old does not.
constexpr int32_t RECENT_DAYS = 60;
// A part still this high after a lost game loses as much again.
constexpr int32_t LOSS_ECHO_THRESHOLD = 300;

// Adds in 32 bits and stops at the int16_t range, so a large change cannot wrap round to the other
// sign. The tighter part limits are applied later, by compute_morale.
void move_part(int16_t& part, int32_t change) {
    part = static_cast<int16_t>(std::clamp<int32_t>(part + change, INT16_MIN, INT16_MAX));
}

}  // namespace

// Not a pure query: the four limited parts are written back, so whatever lies beyond a limit is
// lost at the next call. A team performance of 700 becomes 500 and later losses count down from
// there.
int32_t PLAYER::compute_morale() {
    morale_team_transactions =
        static_cast<int16_t>(std::clamp<int32_t>(morale_team_transactions, -PART_LIMIT, PART_LIMIT));
    morale_team_performance =
        static_cast<int16_t>(std::clamp<int32_t>(morale_team_performance, -PART_LIMIT, PART_LIMIT));
    morale_player_performance =
        static_cast<int16_t>(std::clamp<int32_t>(morale_player_performance, -PART_LIMIT, PART_LIMIT));
    morale_player_role =
        static_cast<int16_t>(std::clamp<int32_t>(morale_player_role, -ROLE_PART_LIMIT, ROLE_PART_LIMIT));
    // The sum works on a scale of 1000 with 500 as the neutral start, so a player with nothing on
    // record has morale 50. A team performance of -200 alone gives 300, which is morale 30.
    double sum = 500.0 + morale + morale_team_transactions + morale_team_performance +
                 morale_player_performance + morale_player_role / 10.0;
    for (int32_t i = 0; i < lists().events.get_count(); ++i) {
        const PLAYER_EVENT* event = lists().events.get_as<PLAYER_EVENT>(i);
        if (event != nullptr) sum += event->value;
    }
    // The cast cuts the fraction off: a sum of 299 is 29.9 and returns 29, which already passes a
    // "below 30" test. The result stays within 1 to 100.
    const double m = sum / 10.0;
    if (m < 1.0) return 1;
    if (m > 100.0) return 100;
    return static_cast<int32_t>(m);
}

bool PLAYER::has_recent_event(int32_t type) const {
    const CALENDAR_DATE now = world_today();
    for (int32_t i = 0; i < lists().events.get_count(); ++i) {
        const PLAYER_EVENT* event = lists().events.get_as<PLAYER_EVENT>(i);
        if (event != nullptr && event->type == type &&
            CALENDAR_DATE::get_days_difference(now, event->date) < RECENT_DAYS)
            return true;
    }
    return false;
}

// One overall line from this year or the four before it is enough. An s of 20 with a g of 60 gives
// 0.33 and qualifies, while 18 with 60 gives exactly 0.3 and does not. The test on g also keeps
// the division from zero.
bool PLAYER::was_recent_closer() const {
    const int32_t year = world_today().year;
    for (int32_t i = 0; i < lists().season_pitching_lines.get_count(); ++i) {
        const auto* line = lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (line == nullptr || line->split_id != STATS_SPLIT_OVERALL || line->year > year ||
            line->year < year - 4)
            continue;
        if (line->g > 0 && line->s >= 5 && static_cast<double>(line->s) / line->g > 0.3) return true;
    }
    return false;
}

void PLAYER::apply_morale_event(int32_t type) {
    const WORLD* world = lookups().world();
    if (world != nullptr && world->morale_system_enabled == 0) return;
    const int32_t w = personality_play_for_winner;
    // Runs from 0 at loyalty 200 to 100 at loyalty 0, so less loyal players react more strongly to
    // roster moves, in both directions.
    const int32_t loyalty_gap = (200 - personality_loyalty) / 2;
    switch (type) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            // These types are kept as dated entries instead of moving a part. has_recent_event
            // finds them by type and date, and compute_morale adds their value, which is left here
            // as constructed.
            auto* event = new PLAYER_EVENT;
            event->date = world_today();
            event->type = static_cast<uint8_t>(type);
            lists_part().events.add(event);
            break;
        }
        case MORALE_TEAM_MISSED_PLAYOFFS:
        case MORALE_TEAM_LOST_GAME: {
            if (type == MORALE_TEAM_MISSED_PLAYOFFS) {
                move_part(morale_team_performance, -(w / 2));
            } else {
                const int32_t loss = 5 + w / 10;
                move_part(morale_team_performance, -loss);
                // Tested after the first deduction. With w at 150 the loss is 20: a part of 330
                // drops to 310 and then to 290, while one of 315 drops to 295 and stops there.
                if (morale_team_performance > LOSS_ECHO_THRESHOLD) move_part(morale_team_performance, -loss);
            }
            // The unhappiness letter to a losing human-run parent team.
            TEAM* team = lookups().team(team_id);
            if (team == nullptr || team->parent_team_id != 0 || team->human_id == 0) break;
            // The part has already moved, so this morale includes the event at hand. Each break
            // from here on skips the letter but leaves that move standing.
            if (compute_morale() >= 30 || w <= 100) break;
            if (team->g <= 40 || team->pct >= 0.45) break;
            if (get_loyalty_affinity(team_id) >= 60 || mlb_service_years <= 5) break;
            // A player near the end of his contract has no need of a letter: with 3 years and a
            // current_year of 2 the difference is 1 and he stays silent, unless an extension is
            // already agreed.
            if (contract.years - contract.current_year <= 1 && club().contract_extension.years <= 0) break;
            if (world == nullptr || !world->has_pending_league_event(EVENT_TRADING_DEADLINE, team->league_id))
                break;
            LEAGUE* league = lookups().league(team->league_id);
            if (league == nullptr || league->rules_trading == 0) break;
            // A missed playoff spot gets two chances, a lost game just the second. With w at 150
            // they succeed on draws below 150 out of 300 and out of 3000, about one in two and one
            // in twenty.
            const bool at_once = type == MORALE_TEAM_MISSED_PLAYOFFS && random_1_to_n(300) < w;
            if (!at_once && random_1_to_n(3000) >= w) break;
            // Keeps a losing streak from bringing a fresh letter while an earlier demand is under
            // 60 days old.
            if (has_recent_event(MORALE_DEMANDED_TRADE)) break;
            PLAYER_SERVICES& services = player_services();
            services.send_player_complaint_letter(*this, *team);
            apply_morale_event(MORALE_DEMANDED_TRADE);
            services.start_storyline(STORYLINE_TRIGGER_MORALE_EVENT, nullptr, lookups().league(league_id),
                                     this);
            break;
        }
        case MORALE_TEAM_MADE_PLAYOFFS:
            move_part(morale_team_performance, 100 + w / 2);
            break;
        case MORALE_TEAM_NEW_PLAYOFF_ROUND:
            move_part(morale_team_performance, 50 + w / 2);
            break;
        case MORALE_TEAM_ELIMINATED:
            move_part(morale_team_performance, -(100 + w / 2));
            break;
        case MORALE_TEAM_CHAMPION:
            move_part(morale_team_performance, 200 + w / 2);
            break;
        case MORALE_TEAM_WON_GAME:
            move_part(morale_team_performance, 5 + w / 10);
            break;
        case MORALE_TEAM_WON_PLAYOFF_GAME:
            move_part(morale_team_performance, 10 + w / 10);
            break;
        case MORALE_TEAM_LOST_PLAYOFF_GAME:
            move_part(morale_team_performance, -(30 + w / 10));
            break;
        case MORALE_STAR_JOINED:
            move_part(morale_team_transactions, 20 + w / 5);
            break;
        case MORALE_STAR_LEFT:
            move_part(morale_team_transactions, -(20 + w / 5));
            break;
        case MORALE_TRADED_TO_LESSER_TEAM:
            move_part(morale_team_transactions, -(100 + w));
            break;
        case MORALE_TRADED_TO_BETTER_TEAM:
            move_part(morale_team_transactions, 100 + w);
            break;
        case MORALE_EXTENSION_TURNED_DOWN:
            move_part(morale_team_transactions, -(25 + (200 - personality_loyalty) / 5));
            break;
        case MORALE_SIGNED_EXTENSION:
            // Lifts even a part at its lower limit of -500 back to 0. From 0 or above it ends at
            // the upper limit, since compute_morale cuts off the excess.
            move_part(morale_team_transactions, 500);
            break;
        case MORALE_MOVED_DOWN_BY_AGE: {
            // The factor is 0 up to age 23 and reaches its top of 1.5 at 28. At 25 with loyalty
            // 100 it is 0.6 times 150, a loss of 90.
            const double f = std::clamp((age - 23) * 0.3, 0.0, 1.5);
            move_part(morale_team_transactions, -round_to_int(f * (loyalty_gap + 100)));
            break;
        }
        case MORALE_MOVED_UP:
            move_part(morale_team_transactions, 100 + loyalty_gap);
            break;
        case MORALE_MOVED_DOWN:
            move_part(morale_team_transactions, -(250 + loyalty_gap));
            break;
        case MORALE_PLACED_ON_ACTIVE_ROSTER:
            move_part(morale_team_transactions, 500 + loyalty_gap);
            break;
        case MORALE_PLACED_ON_WAIVERS:
            move_part(morale_team_transactions, -(100 + loyalty_gap));
            break;
        case MORALE_ON_TRADING_BLOCK:
        case MORALE_SHOPPED_AROUND:
            // A player at 20 or below is not pushed down further. Otherwise it hurts more the more
            // he likes the club: a preference of 100 costs 40 on the trading block and 200 when
            // shopped around.
            if (compute_morale() > 20) {
                const int32_t liking = get_team_preference(organization_id, false, false);
                move_part(morale_team_transactions,
                          type == MORALE_ON_TRADING_BLOCK ? -(30 + liking / 10) : -(100 + liking));
            }
            break;
        case MORALE_PLAYER_OF_THE_WEEK:
            move_part(morale_player_performance, 20);
            break;
        case MORALE_MONTH_AWARD:
            move_part(morale_player_performance, 70);
            break;
        case MORALE_YEAR_AWARD:
            move_part(morale_player_performance, 150);
            break;
        case MORALE_FIELDING_AWARD:
            move_part(morale_player_performance, 50);
            break;
        default:
            break;
    }
}
