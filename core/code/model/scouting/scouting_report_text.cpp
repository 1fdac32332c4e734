// A scouting report as prose: a summary and one paragraph per key rating, each from the text categories by
// how the scouted rating compares with the league's average.
#include <algorithm>
#include <cstdint>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"

namespace {

// A prospect is 25 or younger without a major-league service year.
constexpr int32_t OLDEST_PROSPECT_AGE = 25;

// The summary categories by v = 1..10, for batters, starters and relievers,
// established and prospect.
constexpr int32_t SUMMARY_CATEGORIES[6][10] = {
    {560, 561, 562, 563, 564, 565, 566, 632, 633, 634},  // batter, established
    {570, 571, 572, 573, 574, 575, 576, 635, 636, 637},  // batter, prospect
    {581, 580, 582, 583, 584, 585, 586, 638, 639, 640},  // starter, established
    {590, 591, 592, 593, 594, 595, 596, 641, 642, 643},  // starter, prospect
    {600, 601, 602, 603, 604, 605, 606, 644, 645, 646},  // reliever, established
    {610, 611, 612, 613, 614, 615, 616, 647, 648, 649},  // reliever, prospect
};

// A rating paragraph: its label, the bounds its ratio is measured against
// (the first one exceeded decides) and the categories by bound, the last for
// a ratio that exceeds none.
struct RATING_PARAGRAPH {
    const char* label;
    double bounds[6];
    int32_t established[7];
    int32_t prospect[7];
};

constexpr RATING_PARAGRAPH STUFF = {"STUFF:\n",
                                    {1.5, 1.2, 1.0, 0.9, 0.75, 0.5},
                                    {506, 505, 504, 503, 501, 502, 500},
                                    {516, 515, 514, 513, 512, 511, 510}};
constexpr RATING_PARAGRAPH MOVEMENT = {"MOVEMENT:\n",
                                       {1.5, 1.2, 1.0, 0.9, 0.75, 0.5},
                                       {546, 545, 544, 543, 542, 541, 540},
                                       {556, 555, 554, 553, 552, 551, 550}};
constexpr RATING_PARAGRAPH CONTROL = {"CONTROL:\n",
                                      {1.5, 1.2, 1.0, 0.9, 0.75, 0.5},
                                      {526, 525, 524, 523, 522, 521, 520},
                                      {536, 535, 534, 533, 532, 531, 530}};
constexpr RATING_PARAGRAPH CONTACT = {"CONTACT:\n",
                                      {1.5, 1.2, 1.05, 0.9, 0.75, 0.5},
                                      {446, 445, 444, 443, 442, 441, 440},
                                      {456, 455, 454, 453, 452, 451, 450}};
constexpr RATING_PARAGRAPH POWER = {"POWER:\n",
                                    {1.6, 1.3, 1.1, 0.9, 0.75, 0.5},
                                    {466, 465, 464, 463, 462, 461, 460},
                                    {476, 475, 474, 473, 472, 471, 470}};
constexpr RATING_PARAGRAPH EYE = {"EYE:\n",
                                  {1.6, 1.3, 1.1, 0.9, 0.75, 0.5},
                                  {486, 485, 484, 483, 482, 481, 480},
                                  {496, 495, 494, 493, 492, 491, 490}};

// The category of a scouted value against the league's average; an average
// never computed (0) counts as a ratio of 1.
int32_t rating_category(const RATING_PARAGRAPH& paragraph, int32_t value, int32_t average, bool prospect) {
    const double ratio = average != 0 ? static_cast<double>(value) / average : 1.0;
    const int32_t* categories = prospect ? paragraph.prospect : paragraph.established;
    for (int32_t i = 0; i < 6; ++i) {
        if (ratio > paragraph.bounds[i]) return categories[i];
    }
    return categories[6];
}

// The category of a rating above the first limit that it exceeds, else the last category.
int32_t banded_category(double value, const double (&limits)[5], const int32_t (&categories)[6]) {
    for (int32_t i = 0; i < 5; ++i) {
        if (value > limits[i]) return categories[i];
    }
    return categories[5];
}

// The scouting director of the team's organisation (the parent's for an affiliate); null when none.
COACH* organisation_scouting_director(const TEAM* team) {
    const int32_t director = team != nullptr ? team->get_scouting_director() : 0;
    return director != 0 ? lookups().coach(director) : nullptr;
}

class REPORT_WRITER {
public:
    REPORT_WRITER(PLAYER& player, COACH* director) : player_(player), director_(director) {}

    void paragraph(const char* label, int32_t category) { paragraph(label, text_of(category)); }
    void paragraph(const char* label, const ZIRK_STRING& body) {
        text.append(label);
        text.append(body.c_str());
        text.append("\n\n");
    }

    ZIRK_STRING text;

private:
    const ZIRK_STRING& text_of(int32_t category) {
        return player_services().get_category_text(category, &player_, director_, player_.personal_number_a);
    }

    PLAYER& player_;
    COACH* director_;
};

}  // namespace

ZIRK_STRING SCOUTING_REPORT::make_text() const {
    PLAYER* player = lookups().player(player_id);
    if (player == nullptr) return ZIRK_STRING("");

    // The reader's view: the human manager's team and its league, else the top league.
    const HUMAN_MANAGER* manager = player_services().get_current_human_manager();
    const TEAM* team =
        manager != nullptr && manager->team_id != 0 ? lookups().team(manager->team_id) : nullptr;
    const LEAGUE* league =
        team != nullptr ? lookups().league(team->league_id) : player_services().get_top_league();
    REPORT_WRITER writer(*player, organisation_scouting_director(team));

    const bool prospect = player->age <= OLDEST_PROSPECT_AGE && player->mlb_service_years == 0;
    const bool pitcher = player->position == POSITION_PITCHER;
    player->show_ratings_for_team(scout_id);
    player->project_season(league != nullptr ? league->league_id : 0, prospect);

    const WORLD* world = lookups().world();
    const bool complete_scouting = world != nullptr && world->scouting_system_enabled != 0;
    if (scout_id > 0 || !complete_scouting) {
        int32_t grade = prospect ? potential_grade : current_grade;
        if (graded_position == PITCHER_ROLE_CLOSER) grade = round_to_int(grade * 1.2);
        const int32_t v = std::clamp(round_to_int(2.0 * rating_to_stars(grade)), 1, 10);
        int32_t kind = 0;  // batter
        if (pitcher) {
            const int32_t starter_grade = player->get_starter_grade(league != nullptr ? league->league_id : 0,
                                                                    player->age <= OLDEST_PROSPECT_AGE);
            kind = starter_grade >= STARTER_GRADE_TO_START ? 1 : 2;
        }
        writer.paragraph("SUMMARY:\n", SUMMARY_CATEGORIES[2 * kind + (prospect ? 1 : 0)][v - 1]);
    }
    if (league == nullptr) return writer.text;

    const int32_t split = prospect ? SCOUTED_SPLIT_TALENT : SCOUTED_SPLIT_OVERALL;
    if (pitcher) {
        const SCOUTED_PITCHING& block = ratings.pitching[split];
        writer.paragraph(STUFF.label,
                         rating_category(STUFF, block.stuff, league->avg_rating_stuff, prospect));
        writer.paragraph(MOVEMENT.label,
                         rating_category(MOVEMENT, block.movement, league->avg_rating_movement, prospect));
        writer.paragraph(CONTROL.label,
                         rating_category(CONTROL, block.control, league->avg_rating_control, prospect));
    } else {
        const SCOUTED_BATTING& block = ratings.batting[split];
        writer.paragraph(CONTACT.label,
                         rating_category(CONTACT, block.contact, league->avg_rating_contact, prospect));
        writer.paragraph(POWER.label,
                         rating_category(POWER, block.power, league->avg_rating_power, prospect));
        writer.paragraph(EYE.label, rating_category(EYE, block.eye, league->avg_rating_eye, prospect));
    }

    player->show_ratings_for_team(scout_id);
    if (!pitcher && player->position != POSITION_DESIGNATED_HITTER) {
        const double defense = player->get_position_rating_current(player->position, false) / 10.0;
        writer.paragraph("DEFENSE:\n",
                         banded_category(defense, {19, 16, 12, 8, 4}, {631, 630, 629, 628, 627, 626}));
    }
    if (!pitcher) {
        PLAYER_VALUES scouted;
        player->compute_values(organisation_scouting_director(team), &scouted, true, false);
        const double stealing = scouted.stealing_value;
        writer.paragraph("SPEED:\n",
                         banded_category(stealing, {50, 30, 17, 10, 5}, {625, 624, 623, 622, 621, 620}));
    }
    ZIRK_STRING personality;
    player->make_personality_text(personality);
    writer.paragraph("PERSONALITY/MAKEUP:\n", personality);
    return writer.text;
}
