// The storyline XML files: their reader, which merges the storylines it reads into the engine's list, and
// the import of one file or of a folder.
//
// Elements (names without regard to case): STORYLINE ("id", "trigger_event"
// or "trigger_events", "random_frequency", conditions), DATA_OBJECT ("type",
// conditions of its type's context), ARTICLE ("id", "previous_id(s)",
// "wait_days_min", "wait_days_max", "subject", "text", the effects,
// conditions) with SUBJECT and TEXT elements whose text goes into the
// article's subject and text. A condition attribute is kept only in the
// contexts that accept it.
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "mytools/log_file.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "news/storyline_engine.h"
#include "zirk/folder.h"
#include "zirk/xml_parser.h"

namespace {

// Where a condition attribute stands.
enum CONTEXT : uint32_t {
    CONTEXT_NONE = 0,
    CONTEXT_STORYLINE = 1u << 0,  // S
    CONTEXT_ARTICLE = 1u << 1,    // A
    CONTEXT_LEAGUE = 1u << 2,     // L
    CONTEXT_PLAYER = 1u << 3,     // P
    CONTEXT_COACH = 1u << 4,      // C
    CONTEXT_TEAM = 1u << 5,       // T
    CONTEXT_OWNER = 1u << 6,      // O
};

const char* const CONDITION_NAMES[] = {
    nullptr,
    "in_season",                      // 1
    "in_offseason",                   // 2
    "in_spring",                      // 3
    "league_year_min",                // 4
    "league_year_max",                // 5
    "league_year",                    // 6
    "year_min",                       // 7
    "year_max",                       // 8
    "year",                           // 9
    "month_min",                      // 10
    "month_max",                      // 11
    "month",                          // 12
    "day_min",                        // 13
    "day_max",                        // 14
    "day",                            // 15
    "is_minor_league",                // 16
    "league_level",                   // 17
    "person_age_min",                 // 18
    "person_age_max",                 // 19
    "person_greed_min",               // 20
    "person_greed_max",               // 21
    "person_loyalty_min",             // 22
    "person_loyalty_max",             // 23
    "player_leadership_min",          // 24
    "player_leadership_max",          // 25
    "player_morale_max",              // 26
    "player_morale_min",              // 27
    "player_in_feeder",               // 28
    "player_draft_eligible",          // 29
    "player_last_contract_year",      // 30
    "player_on_active",               // 31
    "player_on_secondary",            // 32
    "player_contract_left_min",       // 33
    "player_mlb_service_min",         // 34
    "player_mlb_service_max",         // 35
    "player_season_performance_min",  // 36
    "player_season_performance_max",  // 37
    "player_fa_eligible",             // 38
    "player_fa",                      // 39
    "player_is_upcoming_fa",          // 40
    "player_work_ethic_min",          // 41
    "player_work_ethic_max",          // 42
    "player_intelligence_min",        // 43
    "player_intelligence_max",        // 44
    "player_ip_min",                  // 45
    "player_ip_max",                  // 46
    "player_ab_min",                  // 47
    "player_ab_max",                  // 48
    "player_desire_for_winner_min",   // 49
    "player_desire_for_winner_max",   // 50
    "player_foreign",                 // 51
    "player_nationality_id",          // 52
    "player_quality_min",             // 53
    "player_quality_max",             // 54
    "player_pro_service_min",         // 55
    "player_pro_service_max",         // 56
    "player_bmi_min",                 // 57
    "player_bmi_max",                 // 58
    "player_in_minors",               // 59
    "player_position",                // 60
    "coach_handle_veterans_min",      // 61
    "coach_handle_veterans_max",      // 62
    "coach_handle_rookies_min",       // 63
    "coach_handle_rookies_max",       // 64
    "coach_years_with_team_min",      // 65
    "coach_years_with_team_max",      // 66
    "coach_handle_players_min",       // 67
    "coach_handle_players_max",       // 68
    "team_record_min",                // 69
    "team_record_max",                // 70
    "team_in_playoffs",               // 71
    "team_losing_streak_min",         // 72
    "team_winning_streak_min",        // 73
    "team_money_availabe",            // 74
    "owner_patience_min",             // 75
    "owner_patience_max",             // 76
    "owner_fiscal_min",               // 77
    "owner_fiscal_max",               // 78
    "storyline_happens_only_once",    // 79
    "min_usage_interval_days",        // 80
};
constexpr int32_t CONDITION_COUNT = 80;

// The contexts that accept a condition number.
uint32_t accepting_contexts(int32_t number) {
    if (number == 79) return CONTEXT_STORYLINE;
    if ((number >= 7 && number <= 15) || number == 80) return CONTEXT_STORYLINE | CONTEXT_ARTICLE;
    if ((number >= 1 && number <= 6) || number == 16 || number == 17)
        return CONTEXT_STORYLINE | CONTEXT_ARTICLE | CONTEXT_LEAGUE;
    if (number >= 18 && number <= 23) return CONTEXT_ARTICLE | CONTEXT_PLAYER | CONTEXT_COACH;
    if (number >= 24 && number <= 60) return CONTEXT_ARTICLE | CONTEXT_PLAYER;
    if (number >= 61 && number <= 68) return CONTEXT_ARTICLE | CONTEXT_COACH;
    if (number >= 69 && number <= 74) return CONTEXT_ARTICLE | CONTEXT_TEAM;
    if (number >= 75 && number <= 78) return CONTEXT_ARTICLE | CONTEXT_OWNER;
    return CONTEXT_NONE;
}

const char* const TRIGGER_NAMES[] = {
    nullptr,
    "fantasy_draft",             // 1
    "rookie_draft",              // 2
    "rookie_draft_pool",         // 3
    "rule_5_draft",              // 4
    "trading_deadline",          // 5
    "protection_lists",          // 6
    "expansion_draft",           // 7
    "arbitration_hearings",      // 8
    "roster_expansion",          // 9
    "preseason_start",           // 10
    "spring_start",              // 11
    "season_start",              // 12
    "season_ends",               // 13
    "allstar_announcement",      // 14
    "playoff_start",             // 15
    "offseason_start",           // 16
    "free_agents_file",          // 17
    "winter_meetings_start",     // 18
    "winter_meetings_ends",      // 19
    "allstar_game",              // 20
    "manager_of_year",           // 21
    "batter_of_year",            // 22
    "pitcher_of_year",           // 23
    "rookie_of_year",            // 24
    "fielder_of_year",           // 25
    "rookie_draft_deadline",     // 26
    "batter_of_month",           // 27
    "pitcher_of_month",          // 28
    "rookie_of_month",           // 29
    "player_of_week",            // 30
    "team_wins_championship",    // 31
    "good_player_files_for_fa",  // 32
    "player_demands_trade",      // 33
    "player_unhappy_with_role",  // 34
    "player_asks_for_extension",  // 35
    "two_players_brawl",         // 36
};

// Data-object types by name (type 5, the owner, has none).
const char* const DATA_OBJECT_NAMES[] = {
    nullptr,          "LEAGUE",      "PLAYER",     "TEAM_MATE",  "NON_TEAM_MATE", nullptr,
    "MANAGER",        "PITCHING_COACH", "HITTING_COACH", "BENCH_COACH", "HEAD_SCOUT", "DOCTOR",
    "TEAM",           "OTHER_TEAM",  "OTHER_LEAGUE", "LOWER_LEAGUE", "HIGHER_LEAGUE",
};

uint32_t context_of_type(int32_t type) {
    switch (type) {
        case 1:
        case 14:
        case 15:
        case 16:
            return CONTEXT_LEAGUE;
        case 2:
        case 3:
        case 4:
            return CONTEXT_PLAYER;
        case 5:
            return CONTEXT_OWNER;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            return CONTEXT_COACH;
        case 12:
        case 13:
            return CONTEXT_TEAM;
        default:
            return CONTEXT_NONE;
    }
}

bool same_name(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

std::string trimmed(const char* text) {
    std::string value = text != nullptr ? text : "";
    const char* blanks = " \t\r\n";
    const size_t first = value.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return value.substr(first, value.find_last_not_of(blanks) - first + 1);
}

// The condition number of an attribute name accepted in the context; 0 when none.
int32_t condition_number(const char* attribute, uint32_t context) {
    const std::string name = lower_case(trimmed(attribute));
    for (int32_t number = 1; number <= CONDITION_COUNT; ++number) {
        if (name == CONDITION_NAMES[number] && (accepting_contexts(number) & context) != 0) return number;
    }
    return 0;
}

// Text with every run of white space made one blank, trimmed at both ends.
std::string collapsed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Appends a text to a subject or text, a blank between the two.
void append_text(ZIRK_STRING& target, const std::string& addition) {
    if (addition.empty()) return;
    if (!target.is_empty()) target.append(" ");
    target.append(addition.c_str());
}

void add_condition(PTRARRAY& list, int32_t number, const char* value) {
    auto* condition = new (std::nothrow) STORYLINE_CONDITION();
    if (condition == nullptr) return;
    condition->condition_id = number;
    condition->value = static_cast<int16_t>(std::atoi(value));
    if (!list.add(condition)) delete condition;
}

// "1,,3," gives 1, 0, 3: pieces trimmed, an empty piece between commas 0, a
// trailing empty piece dropped.
std::vector<int32_t> parse_id_list(const char* text) {
    std::vector<int32_t> ids;
    std::string rest = text != nullptr ? text : "";
    for (;;) {
        const size_t comma = rest.find(',');
        const std::string piece = trimmed(rest.substr(0, comma).c_str());
        if (comma == std::string::npos) {
            if (!piece.empty()) ids.push_back(std::atoi(piece.c_str()));
            break;
        }
        ids.push_back(std::atoi(piece.c_str()));
        rest = rest.substr(comma + 1);
    }
    return ids;
}

class STORYLINE_ENGINE_PARSER : public XML_PARSER {
public:
    explicit STORYLINE_ENGINE_PARSER(STORYLINE_ENGINE& engine) : engine_(engine) {}
    ~STORYLINE_ENGINE_PARSER() override = default;

    void start_tag(const char* name, const char** attributes) override {
        if (same_name(name, "STORYLINE")) {
            if (storyline_ != nullptr) end_tag("STORYLINE");
            start_storyline(attributes);
        } else if (same_name(name, "DATA_OBJECT")) {
            if (storyline_ != nullptr) start_data_object(attributes);
        } else if (same_name(name, "SUBJECT")) {
            flush_article_text();
            in_subject_ = article_ != nullptr;
            element_text_.clear();
        } else if (same_name(name, "TEXT")) {
            flush_article_text();
            in_text_ = article_ != nullptr;
            element_text_.clear();
        } else if (same_name(name, "ARTICLE")) {
            if (article_ != nullptr) end_tag("ARTICLE");
            start_article(attributes);
        }
    }

    void end_tag(const char* name) override {
        if (same_name(name, "ARTICLE")) {
            if (storyline_ == nullptr || article_ == nullptr) return;
            flush_article_text();
            if (article_->wait_days_max < article_->wait_days_min) article_->wait_days_max = article_->wait_days_min;
            if (storyline_->articles.add(article_.get())) article_.release();
            article_.reset();
        } else if (same_name(name, "SUBJECT")) {
            if (in_subject_ && article_ != nullptr) append_text(article_->subject, collapsed(element_text_));
            element_text_.clear();
            in_subject_ = false;
        } else if (same_name(name, "TEXT")) {
            if (in_text_ && article_ != nullptr) append_text(article_->text, collapsed(element_text_));
            element_text_.clear();
            in_text_ = false;
        } else if (same_name(name, "STORYLINE")) {
            if (storyline_ != nullptr) merge();
        }
    }

    // The text of an element is collected whole and cleaned at its end, so
    // that how the reader splits it makes no difference.
    void character_data(const char* text, int32_t) override {
        if (article_ == nullptr || text == nullptr) return;
        (in_subject_ || in_text_ ? element_text_ : article_text_).append(text);
    }

    void report_error(const char* message, const char* context, int32_t line) override {
        if (message == nullptr || context == nullptr) return;
        char head[600];
        std::snprintf(head, sizeof head, "%s at line %d \n\n", message, static_cast<int>(line));
        std::string text = std::string(head) + context;
        if (text.size() > 1023) text.resize(1023);
        error_msgbox(text.c_str(), "XML parsing error");
    }

private:
    // Text written straight into the article goes to its text, in order.
    void flush_article_text() {
        if (article_ != nullptr) append_text(article_->text, collapsed(article_text_));
        article_text_.clear();
    }

    // An attribute no context takes: reported in storyline trace mode only.
    void unknown(const char* attribute, const char* trace_text) {
        if (!get_storyline_trace_mode()) return;
        error_msgbox("Storyline XML file error",
                     (std::string("Attribute unknown or used in wrong context: ") + attribute).c_str());
        sl_trace(nullptr, "parse_xml", trace_text);
    }

    void start_storyline(const char** attributes) {
        storyline_.reset(new (std::nothrow) STORYLINE());
        if (storyline_ == nullptr) return;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "id")) {
                storyline_->id.assign(a[1]);
            } else if (same_name(a[0], "trigger_event") || same_name(a[0], "trigger_events")) {
                add_triggers(a[1]);
            } else if (same_name(a[0], "random_frequency")) {
                const int32_t frequency = std::atoi(a[1]);
                storyline_->random_frequency = frequency < 1 ? 1 : (frequency > 10000 ? 10000 : frequency);
            } else if (const int32_t number = condition_number(a[0], CONTEXT_STORYLINE)) {
                add_condition(storyline_->conditions, number, a[1]);
            } else {
                unknown(a[0], (std::string("Unknown storyline attribute: ") + a[0] + " in storyline " +
                               storyline_->id.c_str())
                                  .c_str());
            }
        }
    }

    void add_triggers(const char* value) {
        std::string rest = value != nullptr ? value : "";
        for (;;) {
            const size_t comma = rest.find(',');
            const std::string piece = lower_case(trimmed(rest.substr(0, comma).c_str()));
            for (int32_t event = 1; event <= STORYLINE_LAST_TRIGGER; ++event) {
                if (piece == TRIGGER_NAMES[event]) {
                    if (!storyline_->trigger_events) storyline_->trigger_events = std::make_unique<std::vector<int32_t>>();
                    storyline_->trigger_events->push_back(event);
                    break;
                }
            }
            if (comma == std::string::npos) break;
            rest = rest.substr(comma + 1);
        }
    }

    void start_data_object(const char** attributes) {
        auto* object = new (std::nothrow) STORYLINE_DATA_OBJECT();
        if (object == nullptr) return;
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (!same_name(a[0], "type")) continue;
            const std::string type = trimmed(a[1]);
            for (int32_t number = 1; number <= 16; ++number) {
                if (DATA_OBJECT_NAMES[number] != nullptr && same_name(type.c_str(), DATA_OBJECT_NAMES[number]))
                    object->type = number;
            }
        }
        const uint32_t context = context_of_type(object->type);
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            if (same_name(a[0], "type")) continue;
            if (const int32_t number = context != CONTEXT_NONE ? condition_number(a[0], context) : 0) {
                add_condition(object->conditions, number, a[1]);
            } else {
                unknown(a[0], (std::string("Unknown data object attribute: ") + a[0] + " in storyline " +
                               storyline_->id.c_str())
                                  .c_str());
            }
        }
        if (!storyline_->data_objects.add(object)) delete object;
    }

    STORYLINE_EFFECTS& effects() {
        if (!article_->effects) article_->effects = std::make_unique<STORYLINE_EFFECTS>();
        return *article_->effects;
    }

    void start_article(const char** attributes) {
        article_.reset(new (std::nothrow) STORYLINE_ARTICLE());
        article_text_.clear();
        if (article_ == nullptr) return;
        article_->subject.assign("");
        article_->text.assign("");
        for (const char** a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
            const char* name = a[0];
            const char* value = a[1];
            const auto byte = [value]() { return static_cast<uint8_t>(std::atoi(value)); };
            if (same_name(name, "id")) {
                article_->id = std::atoi(value);
            } else if (same_name(name, "previous_id") || same_name(name, "previous_ids")) {
                article_->previous_ids = parse_id_list(value);
            } else if (same_name(name, "wait_days_min")) {
                article_->wait_days_min = static_cast<int16_t>(std::atoi(value));
            } else if (same_name(name, "wait_days_max")) {
                article_->wait_days_max = static_cast<int16_t>(std::atoi(value));
            } else if (same_name(name, "subject")) {
                article_->subject.assign(trimmed(value).c_str());
            } else if (same_name(name, "text")) {
                article_->text.assign(trimmed(value).c_str());
            } else if (same_name(name, "retirement")) {
                effects().retirement = byte();
            } else if (same_name(name, "injury")) {
                effects().injury = byte();
            } else if (same_name(name, "injury_cei")) {
                effects().injury_cei = byte();
            } else if (same_name(name, "morale_increase")) {
                effects().morale_increase = byte();
            } else if (same_name(name, "morale_decrease")) {
                effects().morale_decrease = byte();
            } else if (same_name(name, "suspension_days")) {
                effects().suspension_days = byte();
            } else if (same_name(name, "talent_increase")) {
                effects().talent_increase = byte();
            } else if (same_name(name, "talent_decrease")) {
                effects().talent_decrease = byte();
            } else if (same_name(name, "injury_length")) {
                effects().injury_length = static_cast<int16_t>(std::atoi(value));
            } else if (same_name(name, "injury_description")) {
                effects().injury_description.assign(value);
            } else if (const int32_t number = condition_number(name, CONTEXT_ARTICLE)) {
                add_condition(article_->conditions, number, value);
            } else {
                unknown(name, (std::string("Unknown article attribute ") + name + " in article ID " +
                               std::to_string(article_->id))
                                  .c_str());
            }
        }
    }

    // The open storyline joins the engine's list, or replaces the one of its id.
    void merge() {
        std::unique_ptr<STORYLINE> read = std::move(storyline_);
        if (article_ != nullptr) article_.reset();
        STORYLINE* known = engine_.find_storyline(read->id);
        if (known == nullptr) {
            const int32_t articles = read->articles.get_count();
            if (engine_.storylines.add(read.get())) {
                read.release();
                ++engine_.new_storylines;
                engine_.new_articles += articles;
            }
            return;
        }
        known->trigger_events = std::move(read->trigger_events);
        known->random_frequency = read->random_frequency;
        ptrarray_delete_all<STORYLINE_DATA_OBJECT>(known->data_objects);
        ptrarray_delete_all<STORYLINE_CONDITION>(known->conditions);
        for (int32_t i = 0; i < read->data_objects.get_count(); ++i) known->data_objects.add(read->data_objects.get(i));
        for (int32_t i = 0; i < read->conditions.get_count(); ++i) known->conditions.add(read->conditions.get(i));
        read->data_objects.clear();
        read->conditions.clear();
        for (int32_t i = 0; i < read->articles.get_count(); ++i) {
            STORYLINE_ARTICLE* article = read->articles.get_as<STORYLINE_ARTICLE>(i);
            STORYLINE_ARTICLE* old = nullptr;
            for (int32_t k = 0; k < known->articles.get_count(); ++k) {
                STORYLINE_ARTICLE* candidate = known->articles.get_as<STORYLINE_ARTICLE>(k);
                if (candidate != nullptr && candidate->id == article->id) {
                    old = candidate;
                    break;
                }
            }
            if (old == nullptr) {
                if (known->articles.add(article)) {
                    read->articles.set_at(i, nullptr);
                    ++engine_.new_articles;
                }
                continue;
            }
            old->previous_ids = article->previous_ids;
            ptrarray_delete_all<STORYLINE_CONDITION>(old->conditions);
            for (int32_t c = 0; c < article->conditions.get_count(); ++c) old->conditions.add(article->conditions.get(c));
            article->conditions.clear();
            old->effects = std::move(article->effects);
            old->wait_days_min = article->wait_days_min;
            old->wait_days_max = article->wait_days_max;
            old->subject = article->subject;
            old->text = article->text;
            old->usage_count = article->usage_count;
            old->last_used = article->last_used;
            ++engine_.replaced_articles;
        }
        known->usage_count = read->usage_count;
        known->injury_count = read->injury_count;
        known->cei_count = read->cei_count;
        known->last_started = read->last_started;
        ++engine_.replaced_storylines;
    }

    STORYLINE_ENGINE& engine_;
    std::unique_ptr<STORYLINE> storyline_;
    std::unique_ptr<STORYLINE_ARTICLE> article_;
    bool in_subject_ = false;
    bool in_text_ = false;
    std::string element_text_;
    std::string article_text_;
};

}  // namespace

bool STORYLINE_ENGINE::import_from_xml(const FOLDER& folder, const char* file_name) {
    if (file_name == nullptr || !folder.file_exists(file_name)) return false;
    new_storylines = 0;
    new_articles = 0;
    replaced_storylines = 0;
    replaced_articles = 0;
    STORYLINE_ENGINE_PARSER parser(*this);
    if (parser.is_ready() && parser.parse_file(folder, file_name)) {
        if (get_storyline_trace_mode()) {
            sl_trace(nullptr, "import_from_xml", (std::string("Successfully read storylines file ") + file_name).c_str());
            sl_trace(nullptr, "import_from_xml",
                     ("Imported " + std::to_string(new_storylines) + " new storyline records and replaced " +
                      std::to_string(replaced_storylines) + " existing records.")
                         .c_str());
            sl_trace(nullptr, "import_from_xml",
                     ("Imported " + std::to_string(new_articles) + " new article records and replaced " +
                      std::to_string(replaced_articles) + " existing records.")
                         .c_str());
        }
        return true;
    }
    const std::string failure = std::string("Error reading storylines file ") + file_name;
    if (get_storyline_trace_mode()) sl_trace(nullptr, "import_from_xml", failure.c_str());
    add_to_log_file("import_from_xml", failure.c_str(), true);
    return false;
}

int32_t STORYLINE_ENGINE::import_folder(const FOLDER& folder) {
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, ".xml", MATCH_ENDS_WITH_IGNORE_CASE, false, false);
    int32_t imported = 0;
    for (const FOLDER_ENTRY& entry : entries) {
        if (entry.is_folder == 0 && import_from_xml(folder, entry.name)) ++imported;
    }
    return imported;
}
