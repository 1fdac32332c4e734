// The player lists' order by column: the member of a column, and the sort that reads the values a member
// would compute from a key array filled once per player.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "zirk/ptrarray.h"

// Maps a column id to the member that orders two players by it, and sorts a player list by such a
// column. sort_players_by_column asks for the member first and leaves the list alone when there is
// none. For the columns that key_kind singles out, fill_key computes each player's value once and
// keyed_order compares the stored values in the member's place; the other columns sort through the
// member itself. A keyed column thus has its rule in two places, the member and the key code, and
// a change to one has to be made in the other.
PLAYER_COMPARATOR get_player_column_comparator(int32_t column_id) {
    switch (column_id) {
        case 1:
            return compare_players_by_first_name;
        // Three ids share the one name order, so sorting by any of them gives the same list. All
        // of them lie in the range 1 to 5 that sort_players_by_column treats as name columns,
        // where the direction is turned round.
        case 2:
        case 4:
        case 5:
            return compare_players_by_name;
        case 3:
            return compare_players_by_nickname;
        case 6:
            // The compare_persons functions are wrapped in lambdas that take two PLAYER pointers
            // and the flag, which gives them the form of a PLAYER_COMPARATOR. The lambdas capture
            // nothing and pass the flag on unchanged.
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_date_of_birth(a, b, f);
            };
        case 7:
            return
                [](const PLAYER* a, const PLAYER* b, int32_t f) { return compare_persons_by_age(a, b, f); };
        case 8:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_city_of_birth(a, b, f);
            };
        case 9:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_nation(a, b, f);
            };
        case 10:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_height(a, b, f);
            };
        case 11:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_weight(a, b, f);
            };
        // Ids 12 and 14 sort alike, as do 13 and 15 below.
        case 12:
        case 14:
            return
                [](const PLAYER* a, const PLAYER* b, int32_t f) { return compare_persons_by_bats(a, b, f); };
        case 13:
        case 15:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_throws(a, b, f);
            };
        case 16:
            return compare_players_by_position;
        case 17:
            return compare_players_by_role;
        case 18:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_experience(a, b, f);
            };
        // Columns 19 to 22 are sorted by sort_players_by_column from stored texts
        // (KEY_KIND::CLUB_TEXT). It only checks that the member is not null, so the order it
        // produces comes from keyed_order and not from these four functions.
        case 19:
            return compare_players_by_team_name;
        case 20:
            return compare_players_by_team_abbreviation;
        case 21:
            return compare_players_by_league_name;
        case 22:
            return compare_players_by_league_abbreviation;
        // Both ids use the league level, and fill_key lists both as well. Their key kind has no
        // tie-break, so players on the same level keep the order they had before the sort.
        case 23:
        case 24:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_league_level(a, b, f);
            };
        case 25:
            return compare_players_by_status;
        // The sort replaces this member by a number from compute_morale, taken once per player.
        case 26:
            return compare_players_by_morale;
        case 27:
            return compare_players_by_national_popularity;
        case 28:
            return compare_players_by_local_popularity;
        case 29:
            return compare_players_by_overall_rating;
        case 30:
            return compare_players_by_potential_rating;
        case 31:
            return compare_players_by_uniform_number;
        case 32:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_leader(a, b, f);
            };
        case 33:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_loyalty(a, b, f);
            };
        case 34:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_play_for_winner(a, b, f);
            };
        case 35:
            return
                [](const PLAYER* a, const PLAYER* b, int32_t f) { return compare_persons_by_greed(a, b, f); };
        case 36:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_work_ethic(a, b, f);
            };
        case 37:
            return [](const PLAYER* a, const PLAYER* b, int32_t f) {
                return compare_persons_by_intelligence(a, b, f);
            };
        case 38:
            return compare_players_by_competition;
        // Id 39 has no case between 38 and 40, so it falls to the default and answers null.
        case 40:
            return compare_players_by_injury_history;
        // Ids 101 to 120 are four groups of five in the same order: contact, gap, power, eye,
        // avoid_k. The groups are the plain rating, against lhp, against rhp, and potential. So
        // 113 is 101 + 2 * 5 + 2, the third group and third rating: power against rhp.
        case 101:
            return compare_players_by_contact;
        case 102:
            return compare_players_by_gap;
        case 103:
            return compare_players_by_power;
        case 104:
            return compare_players_by_eye;
        case 105:
            return compare_players_by_avoid_k;
        case 106:
            return compare_players_by_contact_vs_lhp;
        case 107:
            return compare_players_by_gap_vs_lhp;
        case 108:
            return compare_players_by_power_vs_lhp;
        case 109:
            return compare_players_by_eye_vs_lhp;
        case 110:
            return compare_players_by_avoid_k_vs_lhp;
        case 111:
            return compare_players_by_contact_vs_rhp;
        case 112:
            return compare_players_by_gap_vs_rhp;
        case 113:
            return compare_players_by_power_vs_rhp;
        case 114:
            return compare_players_by_eye_vs_rhp;
        case 115:
            return compare_players_by_avoid_k_vs_rhp;
        case 116:
            return compare_players_by_contact_potential;
        case 117:
            return compare_players_by_gap_potential;
        case 118:
            return compare_players_by_power_potential;
        case 119:
            return compare_players_by_eye_potential;
        case 120:
            return compare_players_by_avoid_k_potential;
        // The same layout with three ratings, stuff, movement and control: plain, against lhb,
        // against rhb, potential. So 208 is 201 + 2 * 3 + 1, movement against rhb. The groups end
        // at 212, and 213 onward are single columns.
        case 201:
            return compare_players_by_stuff;
        case 202:
            return compare_players_by_movement;
        case 203:
            return compare_players_by_control;
        case 204:
            return compare_players_by_stuff_vs_lhb;
        case 205:
            return compare_players_by_movement_vs_lhb;
        case 206:
            return compare_players_by_control_vs_lhb;
        case 207:
            return compare_players_by_stuff_vs_rhb;
        case 208:
            return compare_players_by_movement_vs_rhb;
        case 209:
            return compare_players_by_control_vs_rhb;
        case 210:
            return compare_players_by_stuff_potential;
        case 211:
            return compare_players_by_movement_potential;
        case 212:
            return compare_players_by_control_potential;
        case 213:
            return compare_players_by_velocity;
        case 214:
            return compare_players_by_stamina;
        case 216:
            return compare_players_by_ground_fly;
        case 217:
            return compare_players_by_hold;
        // Twelve pitches take 218 to 229, and their potentials follow in the same order twelve ids
        // higher: slider is 219 and its potential 231, knuckle_curve is 229 and its potential 241.
        case 218:
            return compare_players_by_fastball;
        case 219:
            return compare_players_by_slider;
        case 220:
            return compare_players_by_curveball;
        case 221:
            return compare_players_by_screwball;
        case 222:
            return compare_players_by_forkball;
        case 223:
            return compare_players_by_changeup;
        case 224:
            return compare_players_by_sinker;
        case 225:
            return compare_players_by_splitter;
        case 226:
            return compare_players_by_knuckleball;
        case 227:
            return compare_players_by_cutter;
        case 228:
            return compare_players_by_circle_change;
        case 229:
            return compare_players_by_knuckle_curve;
        case 230:
            return compare_players_by_fastball_potential;
        case 231:
            return compare_players_by_slider_potential;
        case 232:
            return compare_players_by_curveball_potential;
        case 233:
            return compare_players_by_screwball_potential;
        case 234:
            return compare_players_by_forkball_potential;
        case 235:
            return compare_players_by_changeup_potential;
        case 236:
            return compare_players_by_sinker_potential;
        case 237:
            return compare_players_by_splitter_potential;
        case 238:
            return compare_players_by_knuckleball_potential;
        case 239:
            return compare_players_by_cutter_potential;
        case 240:
            return compare_players_by_circle_change_potential;
        case 241:
            return compare_players_by_knuckle_curve_potential;
        case 301:
            return compare_players_by_infield_range;
        case 302:
            return compare_players_by_infield_arm;
        case 303:
            return compare_players_by_turn_dp;
        case 304:
            return compare_players_by_infield_error;
        case 305:
            return compare_players_by_outfield_range;
        case 306:
            return compare_players_by_outfield_arm;
        case 307:
            return compare_players_by_outfield_error;
        case 308:
            return compare_players_by_catcher_arm;
        case 309:
            return compare_players_by_catcher_ability;
        // The cases need not be in numeric order, since a switch picks by value alone; the 400s
        // stand before 311 to 319 here without any effect.
        case 401:
            return compare_players_by_speed;
        case 402:
            return compare_players_by_stealing;
        case 403:
            return compare_players_by_baserunning;
        // The nine position columns run without a gap from 311 to 319, and the key code relies on
        // that: fill_key derives the position as column_id - 310, so 311 asks for 1 and 319 for 9.
        // Putting another meaning on an id in this range would still sort it by a position rating.
        case 311:
            return compare_players_by_rating_at_p;
        case 312:
            return compare_players_by_rating_at_c;
        case 313:
            return compare_players_by_rating_at_1b;
        case 314:
            return compare_players_by_rating_at_2b;
        case 315:
            return compare_players_by_rating_at_3b;
        case 316:
            return compare_players_by_rating_at_ss;
        case 317:
            return compare_players_by_rating_at_lf;
        case 318:
            return compare_players_by_rating_at_cf;
        case 319:
            return compare_players_by_rating_at_rf;
        // The batting columns have no key of their own, so the sort calls these members for each
        // comparison, and their handling of the flag and of ties is what the list shows.
        case 501:
            return compare_players_by_batting_g;
        case 502:
            return compare_players_by_batting_gs;
        case 503:
            return compare_players_by_batting_pa;
        case 504:
            return compare_players_by_batting_ab;
        case 505:
            return compare_players_by_batting_h;
        case 506:
            return compare_players_by_batting_k;
        case 507:
            return compare_players_by_batting_tb;
        case 508:
            return compare_players_by_batting_1b;
        case 509:
            return compare_players_by_batting_2b;
        case 510:
            return compare_players_by_batting_3b;
        case 511:
            return compare_players_by_batting_hr;
        case 512:
            return compare_players_by_batting_sb;
        case 513:
            return compare_players_by_batting_cs;
        case 514:
            return compare_players_by_batting_rbi;
        case 515:
            return compare_players_by_batting_r;
        case 516:
            return compare_players_by_batting_bb;
        case 517:
            return compare_players_by_batting_ibb;
        case 518:
            return compare_players_by_batting_hp;
        case 519:
            return compare_players_by_batting_sh;
        case 520:
            return compare_players_by_batting_sf;
        case 521:
            return compare_players_by_batting_ci;
        case 522:
            return compare_players_by_batting_gdp;
        // 523 has no case, so the numbering goes from 522 to 524; an id in such a gap makes
        // sort_players_by_column return without touching the list.
        case 524:
            return compare_players_by_batting_ebh;
        case 525:
            return compare_players_by_batting_pitches_seen;
        case 526:
            return compare_players_by_batting_avg;
        case 527:
            return compare_players_by_batting_obp;
        case 528:
            return compare_players_by_batting_slg;
        case 529:
            return compare_players_by_batting_rc;
        case 530:
            return compare_players_by_batting_rc27;
        case 531:
            return compare_players_by_batting_iso;
        case 532:
            return compare_players_by_batting_woba;
        case 533:
            return compare_players_by_batting_ops;
        case 534:
            return compare_players_by_batting_sb_pct;
        case 535:
            return compare_players_by_batting_stat_535;
        case 536:
            return compare_players_by_batting_vorp;
        case 537:
            return compare_players_by_batting_ops_plus;
        case 601:
            return compare_players_by_pitching_g;
        case 602:
            return compare_players_by_pitching_gs;
        case 603:
            return compare_players_by_pitching_w;
        case 604:
            return compare_players_by_pitching_l;
        case 605:
            return compare_players_by_pitching_win_pct;
        case 606:
            return compare_players_by_pitching_svo;
        case 607:
            return compare_players_by_pitching_sv;
        case 608:
            return compare_players_by_pitching_sv_pct;
        case 609:
            return compare_players_by_pitching_bs;
        case 610:
            return compare_players_by_pitching_bs_pct;
        case 611:
            return compare_players_by_pitching_hld;
        // 612 is not missing from the pitching columns: its case stands further down, next to 714.
        case 613:
            return compare_players_by_pitching_bf;
        case 614:
            return compare_players_by_pitching_ab;
        case 615:
            return compare_players_by_pitching_ha;
        case 616:
            return compare_players_by_pitching_1b;
        case 617:
            return compare_players_by_pitching_2b;
        case 618:
            return compare_players_by_pitching_3b;
        case 619:
            return compare_players_by_pitching_hr;
        case 620:
            return compare_players_by_pitching_tb;
        case 622:
            return compare_players_by_pitching_r;
        case 623:
            return compare_players_by_pitching_er;
        case 624:
            return compare_players_by_pitching_bb;
        case 625:
            return compare_players_by_pitching_k;
        case 626:
            return compare_players_by_pitching_ibb;
        case 627:
            return compare_players_by_pitching_hp;
        case 628:
            return compare_players_by_pitching_sh;
        case 629:
            return compare_players_by_pitching_sf;
        case 630:
            return compare_players_by_pitching_wp;
        case 631:
            return compare_players_by_pitching_bk;
        case 632:
            return compare_players_by_pitching_ci;
        case 633:
            return compare_players_by_pitching_dp;
        case 634:
            return compare_players_by_pitching_era;
        // The ids jump from 634 to 637, and 621 is skipped above as well. A column id is therefore
        // not a dense index, and code that walks a range of ids has to expect null for some of
        // them.
        case 637:
            return compare_players_by_pitching_avg;
        case 638:
            return compare_players_by_pitching_obp;
        case 639:
            return compare_players_by_pitching_slg;
        case 640:
            return compare_players_by_pitching_ops;
        case 641:
            return compare_players_by_pitching_babip;
        case 642:
            return compare_players_by_pitching_whip;
        case 643:
            return compare_players_by_pitching_k_per_bb;
        case 644:
            return compare_players_by_pitching_ra9;
        case 645:
            return compare_players_by_pitching_hr9;
        case 646:
            return compare_players_by_pitching_h9;
        case 647:
            return compare_players_by_pitching_bb9;
        case 648:
            return compare_players_by_pitching_k9;
        case 649:
            return compare_players_by_pitching_fip;
        case 650:
            return compare_players_by_pitching_stat_650;
        case 651:
            return compare_players_by_pitching_vorp;
        case 652:
            return compare_players_by_pitching_relief_appearances;
        case 653:
            return compare_players_by_pitching_gf;
        case 654:
            return compare_players_by_pitching_gf_pct;
        case 655:
            return compare_players_by_pitching_qs;
        case 656:
            return compare_players_by_pitching_qs_pct;
        case 657:
            return compare_players_by_pitching_cg;
        case 658:
            return compare_players_by_pitching_cg_pct;
        case 659:
            return compare_players_by_pitching_sho;
        case 660:
            return compare_players_by_pitching_pitches_per_game;
        case 661:
            return compare_players_by_pitching_run_support;
        case 662:
            return compare_players_by_pitching_run_support_per_start;
        case 663:
            return compare_players_by_pitching_pitches_thrown;
        case 664:
            return compare_players_by_pitching_groundballs;
        case 665:
            return compare_players_by_pitching_flyballs;
        case 666:
            return compare_players_by_pitching_gb_fb_ratio;
        case 667:
            return compare_players_by_pitching_sb;
        case 668:
            return compare_players_by_pitching_cs;
        case 669:
            return compare_players_by_pitching_era_plus;
        case 701:
            return compare_players_by_fielding_g;
        case 702:
            return compare_players_by_fielding_gs;
        case 703:
            return compare_players_by_fielding_tc;
        case 704:
            return compare_players_by_fielding_a;
        case 705:
            return compare_players_by_fielding_po;
        case 706:
            return compare_players_by_fielding_e;
        case 707:
            return compare_players_by_fielding_dp;
        case 708:
            return compare_players_by_fielding_tp;
        case 709:
            return compare_players_by_fielding_pct;
        case 710:
            return compare_players_by_fielding_rng;
        case 711:
            return compare_players_by_fielding_sba;
        case 712:
            return compare_players_by_fielding_rto;
        case 713:
            return compare_players_by_fielding_rto_pct;
        // 714 is handled below together with 612, while 718 has no case.
        case 715:
            return compare_players_by_fielding_pb;
        case 716:
            return compare_players_by_fielding_er;
        case 717:
            return compare_players_by_fielding_cera;
        case 719:
            return compare_players_by_fielding_eff;
        case 720:
            return compare_players_by_fielding_zr;
        // The two innings columns, one for pitching and one for fielding, stand apart from their
        // groups but are ordinary members: key_kind answers NONE for both.
        case 612:
            return compare_players_by_pitching_ip;
        case 714:
            return compare_players_by_fielding_ip;
        case 801:
            return compare_players_by_salary;
        case 802:
            return compare_players_by_years_left;
        // Of the contract columns only 803, 805 and 813 are sorted from stored numbers. Their
        // neighbours, such as 804 and 806, go through the member.
        case 803:
            return compare_players_by_contract_value;
        case 804:
            return compare_players_by_contract_years;
        case 805:
            return compare_players_by_extension_value;
        case 806:
            return compare_players_by_extension_years;
        case 807:
            return compare_players_by_ml_years;
        case 808:
            return compare_players_by_ml_days;
        case 809:
            return compare_players_by_secondary_days;
        case 810:
            return compare_players_by_secondary_years;
        case 811:
            return compare_players_by_pro_years;
        case 812:
            return compare_players_by_options_used;
        case 813:
            return compare_players_by_demand;
        default:
            // Null is the answer for an unknown column, so a caller has to test it before using
            // the result, as sort_players_by_column does.
            return nullptr;
    }
}

namespace {

// A player with the value his column's member would compute, computed once.
struct KEYED_PLAYER {
    // The player is borrowed from the list being sorted, and one of the two values is filled,
    // depending on the column. text is a pointer and not a copy, so the string behind it has to
    // stay valid and unchanged until the sort is done.
    PLAYER* player;
    int64_t number;
    const char* text;
};

// The kinds differ in what happens on equal values: NUMBER_NO_TIE leaves the players as they
// stood, NUMBER_THEN_NAME and CLUB_TEXT go on to the name. NONE means the column has no key and is
// sorted by its member.
enum class KEY_KIND { NONE, NUMBER_NO_TIE, NUMBER_THEN_NAME, CLUB_TEXT };

// Has to be kept in step with fill_key. A column given a kind here without a case there would land
// in fill_key's default and be read as a position: 804, for example, would ask for the rating at
// 494.
KEY_KIND key_kind(int32_t column_id) {
    if (column_id == 26 || column_id == 23 || column_id == 24) return KEY_KIND::NUMBER_NO_TIE;
    if ((column_id >= 311 && column_id <= 319) || column_id == 803 || column_id == 805 || column_id == 813)
        return KEY_KIND::NUMBER_THEN_NAME;
    if (column_id >= 19 && column_id <= 22) return KEY_KIND::CLUB_TEXT;
    return KEY_KIND::NONE;
}

void fill_key(KEYED_PLAYER& entry, int32_t column_id) {
    // The entry must already hold a player, as it is dereferenced at once. The key that the column
    // does not use keeps the 0 or the empty text it was given before the call.
    const PLAYER& player = *entry.player;
    switch (column_id) {
        case 26:
            entry.number = entry.player->compute_morale();
            break;
        case 23:
        case 24:
            entry.number = get_person_team_league_level(player);
            break;
        case 803:
            entry.number = player.contract.get_total_salary();
            break;
        case 805:
            entry.number = player.club().contract_extension.get_total_salary();
            break;
        case 813:
            entry.number = get_player_listed_demand(player);
            break;
        case 19:
            entry.text = get_player_team_name_text(player);
            break;
        case 20:
            entry.text = get_player_team_abbreviation_text(player);
            break;
        case 21:
            entry.text = get_player_league_name_text(player);
            break;
        case 22:
            entry.text = get_player_league_abbreviation_text(player);
            break;
        default:
            // Reached for 311 to 319 only, because every other keyed column has its own case
            // above: 316 - 310 asks for the rating at 6, the column whose member is the one for
            // ss.
            entry.number = get_player_rating_at(player, column_id - 310);
            break;
    }
}

// The members' number order: flag set the smaller first.
int32_t number_order(int64_t a, int64_t b, int32_t flag) {
    if (a == b) return 0;
    // Comparing instead of subtracting matters here: the difference of two int64_t values could
    // overflow, or change its sign when cut down to the int32_t result. With flag 0, 900 against
    // 500 gives -1, so the larger number comes first.
    return (flag != 0 ? a < b : a > b) ? -1 : 1;
}

// What the member answers for two keyed players.
int32_t keyed_order(const KEYED_PLAYER& a, const KEYED_PLAYER& b, KEY_KIND kind, int32_t flag) {
    if (kind == KEY_KIND::CLUB_TEXT) {
        if (a.text[0] == '\0' || b.text[0] == '\0') return 0;
        // strcmp goes by byte value, so capital letters sort ahead of small ones.
        const int32_t c = std::strcmp(a.text, b.text);
        // With flag 0 the lower text comes first: "Ants" against "Bees" has c below 0, the two
        // sides are equal and the answer is -1. With flag 1 the sides differ and the answer is 1,
        // which reverses the order. This is the opposite of number_order, where a set flag puts
        // the smaller value first.
        if (c != 0) return (c < 0) == (flag == 0) ? -1 : 1;
        const int16_t by_name = compare_players_by_name(a.player, b.player, flag);
        // Within one club the name order is negated when the flag is set, while the numbered kind
        // below returns it as it comes.
        return flag != 0 ? -by_name : by_name;
    }
    const int32_t c = number_order(a.number, b.number, flag);
    // Zero means equal to the sort, which is stable, so a column without a tie-break keeps the
    // earlier order of its equal players. Sorting by name first and then by column 26 leaves
    // players of the same morale in name order.
    if (c != 0 || kind == KEY_KIND::NUMBER_NO_TIE) return c;
    return compare_players_by_name(a.player, b.player, flag);
}

}  // namespace

// Sorts the list in place and returns the ranking to hand in at the next call. That is the one
// passed in while list_names_ranked accepts it, and otherwise a new one made from this list. An
// unknown column returns before any of this, with list and ranking as they were.
uint32_t sort_players_by_column(PTRARRAY& players, int32_t column_id, int32_t direction, uint32_t ranking) {
    const PLAYER_COMPARATOR comparator = get_player_column_comparator(column_id);
    if (comparator == nullptr) return ranking;
    // The name columns run A..Z with the flag clear, the lists' direction set.
    const bool name_column = column_id >= 1 && column_id <= 5;
    // Any direction other than 0 counts as set, and the flag handed on is 0 or 1. Direction 1
    // gives flag 0 for column 2 but flag 1 for column 803, which puts the smallest total first.
    const int32_t flag = name_column ? (direction == 0 ? 1 : 0) : (direction != 0 ? 1 : 0);
    const KEY_KIND kind = key_kind(column_id);
    if (!list_names_ranked(ranking)) ranking = rank_list_names(players);
    // The scope object needs its name: an unnamed temporary would end with this statement, while
    // this one lasts until the function returns and so covers both ways of sorting, including the
    // name tie-breaks inside them.
    const LIST_NAME_RANKS_SCOPE ranked(ranking);
    if (kind == KEY_KIND::NONE) {
        players.sort<PLAYER>(comparator, flag);
        return ranking;
    }
    const int32_t count = players.get_count();
    // The keys live in a separate array, and the list itself is not changed until the sorted order
    // is written back. If this allocation throws, the list is still in its old order.
    std::vector<KEYED_PLAYER> keyed(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        keyed[static_cast<size_t>(i)] = {players.get_as<PLAYER>(i), 0, ""};
        // One evaluation per player replaces two per comparison: sorting 1000 players takes some
        // 10000 comparisons, which would otherwise mean about 20000 evaluations.
        fill_key(keyed[static_cast<size_t>(i)], column_id);
    }
    // stable_sort wants a "comes before" test, so only a negative order answers true. Equal
    // players have to answer false both ways round, or the sort's requirements would be broken.
    std::stable_sort(keyed.begin(), keyed.end(), [kind, flag](const KEYED_PLAYER& a, const KEYED_PLAYER& b) {
        return keyed_order(a, b, kind, flag) < 0;
    });
    // The same pointers go back in a new order, so the count stays the same and no player is
    // copied or freed.
    for (int32_t i = 0; i < count; ++i) players.set_at(i, keyed[static_cast<size_t>(i)].player);
    return ranking;
}
