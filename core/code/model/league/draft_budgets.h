// The fixed team budgets of an inaugural draft.
//
// With the league's option "Draft with fixed Budget" (the byte
// LEAGUE::inaugural_draft_keep_contracts: the drafted players keep the
// salaries they ask for and the team finances follow from the budgets) every
// prospect of the pool asks a salary (PLAYER::bonus_demand) and every team may
// spend its TEAM::draft_budget on the demands of its organisation. The
// league's "Team Draft Budget" is LEAGUE::draft_value_baseline. The draft page
// edits these; the draft's budget test (DRAFT::can_afford_player) reads them.
#pragma once

#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// The league drafts its inaugural draft with fixed team budgets.
bool uses_fixed_draft_budgets(const LEAGUE& league);

// The sum of the bonus demands of every player of the team's organisation
// (the organisation list is refilled): the money the team has spent.
int64_t organisation_bonus_demands(TEAM& team);

// The demands and the budgets themselves are LEAGUE::set_draft_pool_demands and
// LEAGUE::set_team_draft_budgets.

// Every team of the league gets the league's team draft budget.
void apply_team_draft_budget(LEAGUE& league);

// Every prospect of the league's pool asks nothing (the option turned off).
void clear_inaugural_draft_demands(LEAGUE& league);

// The budgets follow the teams' city populations: with B the league's
// budget, n teams and S the population sum of the teams with a city, a team
// of population P gets n x ((S / n + P) / (2 S) x B), kept within B / 2 and
// 1.5 B, rounded up to the money step after taking one off. Teams without a
// city keep theirs; nothing changes when S is 0.
void adjust_draft_budgets_by_city_population(LEAGUE& league);

// The owner's approval of a demand in an inaugural draft with fixed budgets:
// the team's budget must cover the demand with its organisation's demands;
// the strict test (the computer's choices) also keeps a share of the budget
// free while the organisation is small, and refuses a demand above a quarter
// of a budget cut below the league's.
bool fixed_budget_allows(const LEAGUE& league, TEAM& team, int32_t demand, bool strict);
