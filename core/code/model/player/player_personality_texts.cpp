// A player's character in a paragraph and his injury history in one word: the personality class, the
// personality paragraph and the durability class with its label.
#include <cstdint>
#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/player/player_services.h"

namespace {

// The text categories of the personality classes 1..5.
constexpr int32_t PERSONALITY_CLASS_CATEGORIES[6] = {0, 717, 718, 719, 721, 720};
// The category of an established player without any trait worth a word.
constexpr int32_t PLAIN_PERSONALITY_CATEGORY = 722;
// The categories of players early in their careers, by the levels (0 low,
// 1 middle, 2 high) of intelligence, leadership and work ethic.
constexpr int32_t EARLY_CAREER_CATEGORIES[3][3][3] = {
    {{685, 688, 699}, {687, 691, 701}, {696, 698, 707}},
    {{686, 690, 700}, {689, 692, 704}, {697, 703, 710}},
    {{693, 695, 706}, {694, 702, 709}, {705, 708, 711}},
};
// Years of professional service below which a player is early in his career.
constexpr int32_t EARLY_CAREER_YEARS = 3;

// A trait's level for the early-career categories.
int32_t trait_level(int32_t value) {
    // The bounds are half open: 49 is low, 50 to 149 are middle and 150 is already high.
    if (value < 50) return 0;
    return value < 150 ? 1 : 2;
}

// The phrase of a trait by its fixed selector: the first set below 175, the
// second from 175 on (a trait with one set uses it for every value).
const char* trait_phrase(const char* const (&below)[3], const char* const (&high)[3], int32_t value,
                         int32_t selector) {
    // The cast to unsigned keeps the index within 0..2 even for a negative selector, where a
    // signed remainder could be negative and read before the array. The same selector and value
    // give the same phrase on each call, so a player's text does not change from one viewing to
    // the next.
    const int32_t index = static_cast<int32_t>(static_cast<uint32_t>(selector) % 3);
    return value < 175 ? below[index] : high[index];
}

// Each phrase starts with a space because it is appended directly after the name placeholder,
// after " and", after a comma or after ", but he". A new phrase needs the same leading space and
// no final period.
constexpr const char* LEADER_PHRASES[3] = {" shows some leadership", " is somewhat of a leader",
                                           " is considered one of the team leaders"};
constexpr const char* STRONG_LEADER_PHRASES[3] = {" has good leadership skills", " is a team leader",
                                                  " is seen as a leader in the clubhouse"};
constexpr const char* SMART_PHRASES[3] = {" knows the game pretty well", " is pretty smart",
                                          " has a good head on his shoulders"};
constexpr const char* VERY_SMART_PHRASES[3] = {" is extremely intelligent", " is really bright",
                                               " is very sharp"};
constexpr const char* WORKER_PHRASES[3] = {" has a good work ethic", " puts in long hours",
                                           " never shows any lack of effort"};
constexpr const char* HARD_WORKER_PHRASES[3] = {" has an exceptional work ethic", " works as hard as anyone",
                                                " is an extremely hard worker"};
constexpr const char* SELFISH_PHRASES[3] = {" has a me-first attitude",
                                            " cares more about himself than the team",
                                            " is often regarded as a selfish player"};
constexpr const char* NOT_BRIGHT_PHRASES[3] = {" is not very bright", " has trouble keeping up",
                                               " isn't very smart"};
constexpr const char* LAZY_PHRASES[3] = {" has a questionable work ethic", " often shows a lack of effort",
                                         " dogs it too often"};
// These begin with the period that ends the phrase sentence, so they are appended without further
// punctuation. The %m is filled in at the end of make_personality_text.
constexpr const char* CLOSING_SENTENCES[3] = {". %m gets along with everyone.",
                                              ". %m is well-respected by his teammates.",
                                              ". %m is popular in the clubhouse."};

// Appends the phrases joined as "A", "A and B" or "A, B and C".
void append_joined(std::string& text, const std::vector<const char*>& phrases) {
    // With three phrases, the first satisfies i + 3 == count and gets the comma, and the second
    // satisfies i + 2 == count and gets " and". Longer lists would lack commas before the third
    // phrase from the end, so callers must pass three at most.
    const size_t count = phrases.size();
    for (size_t i = 0; i < count; ++i) {
        text += phrases[i];
        if (i + 2 == count) text += " and";
        if (i + 3 == count) text += ",";
    }
}

// Every occurrence of the token replaced by the value.
void replace_all(std::string& text, const char* token, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the token is
    // not replaced again and the loop ends. The token must not be empty, as an empty string is
    // found at every position.
    const std::string wanted(token);
    for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + value.size())) {
        text.replace(at, wanted.size(), value);
    }
}

constexpr const char* DURABILITY_LABELS[6] = {"", "Iron Man ", "Durable ", "Normal", "Fragile ", "Wrecked "};

}  // namespace

// The tests run in order and the first match wins; 0 means that no class fits. The result indexes
// PERSONALITY_CLASS_CATEGORIES, so a new class needs an entry there too.
int32_t PLAYER::get_personality_class() const {
    const int32_t loyalty = personality_loyalty;
    const int32_t work_ethic = personality_work_ethic;
    const int32_t leader = personality_leader;
    const int32_t greed = personality_greed;
    const int32_t winner = personality_play_for_winner;
    const int32_t popularity = local_pop;
    if (loyalty >= 100 && work_ethic >= 120 && leader >= 150 && popularity < 7) return 1;
    if (loyalty <= 20 && leader <= 20 && greed >= 120 && work_ethic < 60) return 2;
    if (loyalty < 60 && leader < 60 && greed >= 150) return 3;
    // Both remaining classes need a loyalty above 100. Class 1 is tested earlier and still accepts
    // exactly 100.
    if (loyalty <= 100) return 0;
    // This stands before class 4 because a player can meet both: loyalty 150, work ethic 160,
    // greed 40, winner 40 and popularity 5 give 5 here, while popularity 3 would fall through to
    // 4.
    if (work_ethic >= 150 && greed < 100 && popularity > 3 && popularity < 7) return 5;
    if (loyalty > 100 && work_ethic >= 100 && greed < 50 && winner < 50 && popularity < 7) return 4;
    return 0;
}

void PLAYER::make_personality_text(ZIRK_STRING& out) {
    const int32_t intelligence = personality_intelligence;
    const int32_t leader = personality_leader;
    const int32_t work_ethic = personality_work_ethic;

    int32_t category = 0;
    // An early career takes precedence over the personality class. Each entry of the table is
    // nonzero, so such a player always gets a category text and never the composed sentences
    // below.
    if (pro_service_years < EARLY_CAREER_YEARS) {
        category =
            EARLY_CAREER_CATEGORIES[trait_level(intelligence)][trait_level(leader)][trait_level(work_ethic)];
    } else if (const int32_t personality_class = get_personality_class(); personality_class > 0) {
        category = PERSONALITY_CLASS_CATEGORIES[personality_class];
    }

    std::vector<const char*> positive;
    std::vector<const char*> negative;
    if (category == 0) {
        // The work ethic condition keeps praise for leadership from appearing beside a lazy
        // phrase, which needs 50 or less.
        if (leader >= 120 && work_ethic > 50)
            positive.push_back(
                trait_phrase(LEADER_PHRASES, STRONG_LEADER_PHRASES, leader, personal_number_a));
        if (intelligence >= 120)
            positive.push_back(
                trait_phrase(SMART_PHRASES, VERY_SMART_PHRASES, intelligence, personal_number_b));
        if (work_ethic >= 120)
            positive.push_back(
                trait_phrase(WORKER_PHRASES, HARD_WORKER_PHRASES, work_ethic, personal_number_c));
        // The leader limit of 100 excludes the leadership phrases, which start at 120. The
        // intelligence and work ethic pairs exclude each other as well, so the two lists together
        // hold three phrases at most, as append_joined requires.
        if (personality_greed >= 175 && leader < 100)
            negative.push_back(SELFISH_PHRASES[static_cast<uint32_t>(personal_number_a) % 3]);
        if (intelligence <= 30)
            negative.push_back(NOT_BRIGHT_PHRASES[static_cast<uint32_t>(personal_number_e) % 3]);
        if (work_ethic <= 50) negative.push_back(LAZY_PHRASES[static_cast<uint32_t>(personal_number_d) % 3]);
        if (positive.empty() && negative.empty()) category = PLAIN_PERSONALITY_CATEGORY;
    }
    // A category text is complete in itself, so the phrase lists and placeholders are skipped.
    // They are used only when the category is still 0, which also means that at least one phrase
    // was found.
    if (category != 0) {
        out = player_services().get_category_text(category, this, nullptr, personal_number_b);
        return;
    }

    std::string text = "%n";
    append_joined(text, positive);
    if (!negative.empty()) {
        if (!positive.empty()) text += ", but he";
        append_joined(text, negative);
        // Three negative phrases leave no room for a positive one, so the remark about teammates
        // and coaches follows only a wholly negative sentence.
        text += negative.size() == 3 ? ". %m is not well-liked by his teammates or coaches." : ".";
    } else {
        // Here the positive list holds one to three phrases. A single one ends with a plain
        // period, while two or three earn a closing sentence.
        text += positive.size() == 1 ? "." : CLOSING_SENTENCES[static_cast<uint32_t>(personal_number_e) % 3];
    }

    const std::string last_name = get_last_name().c_str();
    // One of the two placeholders becomes the last name and the other "He". With personal_number_d
    // 4 the text opens with "He" and the closing sentence names him; with 5 it is the other way
    // round.
    const bool he_first = personal_number_d % 3 == 1;
    replace_all(text, "%n", he_first ? std::string("He") : last_name);
    replace_all(text, "%m", he_first ? last_name : std::string("He"));
    out = text.c_str();
}

int32_t PLAYER::get_durability_class() const {
    if (pro_service_years >= 10) {
        // The integer division drops the remainder, so a sum of 23 gives 5 and still qualifies,
        // while 24 gives 6 and does not. Classes 1 and 5 both require ten years of professional
        // service.
        if ((prone_overall + prone_leg + prone_back + prone_arm) / 4 <= 5) return 1;
        if (prone_overall >= 180) return 5;
    }
    // An overall value of 121 gives class 4, 31 to 120 give 3, and 30 or less gives 2. A value of
    // 200 also ends in class 4 while the player has fewer than ten years.
    if (prone_overall > 120) return 4;
    return prone_overall > 30 ? 3 : 2;
}

// The class is within 1..5, so the index stays inside the six labels; the empty label at 0 only
// keeps the numbering aligned.
void PLAYER::get_durability_text(ZIRK_STRING& out) const { out = DURABILITY_LABELS[get_durability_class()]; }
