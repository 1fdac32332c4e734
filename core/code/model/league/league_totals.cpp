// The league totals of a season from the statistics its players compiled.
#include "model/league/league_totals.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "zirk/ptrarray.h"

bool compute_league_totals(LEAGUE& league, const PTRARRAY& players) {
    int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0;
    for (int32_t i = 0; i < players.get_count(); ++i) {
        auto* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        player->sum_batting_stats(league.season_year, league.league_id, 0, -1, 0);
        const BATTING_STATS& line = player->batting_stats();
        ab += line.ab;
        h += line.h;
        d += line.d;
        t += line.t;
        hr += line.hr;
        bb += line.bb;
        hp += line.hp;
        k += line.k;
    }
    if (ab <= 0) return false;
    league.league_totals_ab = static_cast<int32_t>(ab);
    league.league_totals_h = static_cast<int32_t>(h);
    league.league_totals_d = static_cast<int32_t>(d);
    league.league_totals_t = static_cast<int32_t>(t);
    league.league_totals_hr = static_cast<int32_t>(hr);
    league.league_totals_bb = static_cast<int32_t>(bb);
    league.league_totals_hp = static_cast<int32_t>(hp);
    league.league_totals_k = static_cast<int32_t>(k);
    league.league_totals_pa = static_cast<int32_t>(ab + bb + hp);
    const int64_t in_play = ab - hr - k;
    league.league_totals_babip = in_play > 0 ? static_cast<double>(h - hr) / static_cast<double>(in_play) : 0.0;
    return true;
}
