// Making baseball cards, their file names and the recount of every person's cards (see card_files.h).
#include "reports/cards/card_files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "faces/person_pictures.h"
#include "model/league/league_season_services.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "mytools/file_name_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "reports/cards/picture_builder.h"
#include "simulation/day/day_services.h"
#include "zirk/folder.h"

namespace {

// Makes baseball cards, names their files and counts how many each person has. A card request ends
// in create_bb_card, which picks a template, fills a PICTURE_BUILDER and has it draw the file. The
// file name is the only link back to the person: bb_card_file_prefix writes the name key, kind
// letter and id, and owner_of_card reads them again when update_bb_cards recounts the folder. The
// position of a letter in this array is the kind's number, so writer and reader both depend on its
// order. Counts belong to one loaded league, so ensure_bb_card_counts has to run before they are
// read.
const char kind_letters[] = "pcm";  // a card owner's kind: player, coach, manager

// The world whose cards the counts hold: the database and its card folder.
const DATABASE* counted_database = nullptr;
// Compared along with the pointer, because the pointer alone would not show that the card folder
// has changed.
std::string counted_folder;

// The key is lower case, and file names are lowered before they are compared with it, so the case
// of a card's file name doesn't matter.
std::string name_key(const PERSON& person) {
    ZIRK_STRING key;
    person.get_name_file_key(key);
    return lower_case(key.c_str());
}

// Only blanks are cut, not tabs. Null and all-blank names both come back empty, which
// find_bb_card_template takes as no name given.
std::string trimmed(const char* text) {
    if (text == nullptr) return {};
    std::string s(text);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The templates folder ("$MYCUSTDATA/bb_cards/templates", not created); the error box's text when it fails.
const char* open_templates_folder(FOLDER& folder) {
    if (!folder.set_path("$MYCUSTDATA") || !folder.enter_folder("bb_cards", false))
        return "create_bb_card - could not open folder bb_cards";
    if (!folder.enter_folder("templates", false)) return "create_bb_card - could not open folder templates";
    // Null means success, and the folder now stands in "templates".
    return nullptr;
}

// Leading digits as a year; 0 without any.
int32_t leading_year(const std::string& part) {
    int32_t year = 0;
    // At most five digits are read, which keeps the number far from overflowing. Reading stops at
    // the first other character, so "2007.png" gives 2007 and "rookie" gives 0.
    for (size_t i = 0; i < part.size() && i < 5 && std::isdigit(static_cast<unsigned char>(part[i])); ++i)
        year = year * 10 + (part[i] - '0');
    return year;
}

template <typename RECORD>
RECORD* live_record(DATABASE_COLLECTION& list, int32_t i) {
    // Records marked deleted count as absent, so a card is not credited to them by name.
    RECORD* record = list.get_as<RECORD>(i);
    return record != nullptr && record->deleted == 0 ? record : nullptr;
}

PERSON* person_by_kind(DATABASE& database, int32_t kind, int32_t id) {
    PERSON* person = database.get_person(id, kind);
    return person != nullptr && person->deleted == 0 ? person : nullptr;
}

// The person a card file belongs to: by the kind and id after the name key, else the first person (players,
// then coaches, then managers) whose name key is the file's first two parts. Null when none, or when the
// year is not above 0 or not below the limit.
PERSON* owner_of_card(DATABASE& database, const std::string& file_name, int32_t year_limit) {
    if (file_name.size() < 4 || lower_case(file_name.substr(file_name.size() - 4)) != ".png") return nullptr;
    std::vector<std::string> parts;
    // The name without ".png", cut to 255 characters, is split at each underscore:
    // "ned_quill_p12_2007_all-star" gives "ned", "quill", "p12", "2007" and "all-star".
    const std::string stem = file_name.substr(0, std::min<size_t>(file_name.size() - 4, 255));
    size_t start = 0;
    for (size_t at = stem.find('_'); at != std::string::npos; at = stem.find('_', start)) {
        parts.push_back(stem.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(stem.substr(start));
    if (parts.size() < 3) return nullptr;
    const std::string key = lower_case(parts[0] + "_" + parts[1]);
    const std::string& tag = parts[2];
    // A tag is one kind letter followed only by digits, with a further part behind it for the
    // year. In "ned_quill_2007.png" the third part is no tag and is read as the year itself.
    const bool tagged = parts.size() >= 4 && tag.size() >= 2 && std::strchr("pcm", tag[0]) != nullptr &&
                        std::all_of(tag.begin() + 1, tag.end(), ::isdigit);
    const int32_t year = leading_year(tagged ? parts[3] : tag);
    // The limit itself is excluded: with 2007, a card of 2006 passes and one of 2007 does not. A
    // negative limit lets through every year above 0.
    if (year <= 0 || (year_limit >= 0 && year >= year_limit)) return nullptr;
    if (tagged) {
        const int32_t kind = static_cast<int32_t>(std::strchr(kind_letters, tag[0]) - kind_letters);
        PERSON* person = person_by_kind(database, kind, std::atoi(tag.c_str() + 1));
        // The name must fit as well as the id. A tagged card whose id belongs to somebody else
        // gets no owner, and the search by name below is not tried for it.
        return person != nullptr && name_key(*person) == key ? person : nullptr;
    }
    // Without a tag, namesakes can't be told apart, so the first match in list order gets the
    // card.
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (PLAYER* p = live_record<PLAYER>(database.players, i); p != nullptr && name_key(*p) == key) return p;
    for (int32_t i = 0; i < database.coaches.get_count(); ++i)
        if (COACH* c = live_record<COACH>(database.coaches, i); c != nullptr && name_key(*c) == key) return c;
    for (int32_t i = 0; i < database.human_managers.get_count(); ++i)
        if (HUMAN_MANAGER* m = live_record<HUMAN_MANAGER>(database.human_managers, i);
            m != nullptr && name_key(*m) == key)
            return m;
    return nullptr;
}

std::vector<std::string> png_files(const FOLDER& folder) {
    std::vector<FOLDER_ENTRY> entries;
    folder.list_entries(entries, ".png", MATCH_ENDS_WITH_IGNORE_CASE, false, false);
    std::vector<std::string> names;
    for (const FOLDER_ENTRY& entry : entries)
        if (entry.is_folder == 0) names.emplace_back(entry.name);
    // Sorting makes the order of work independent of the order in which the folder lists its
    // entries.
    std::sort(names.begin(), names.end());
    return names;
}

// The season's card of a player: the All-Star and Hall of Fame cards by their own template, an award's by
// the award's name and then the award's kind.
void make_season_card(int32_t year, PLAYER& player, const char* caption, const char* kind) {
    const std::string what = kind != nullptr ? kind : "";
    if (what == "hof") {
        create_hall_of_fame_card(player, year);
        return;
    }
    if (what == "all_star") {
        create_bb_card(year, &player, nullptr, nullptr, caption, "all_star", nullptr, false, nullptr, nullptr);
        return;
    }
    // The caption serves twice: unchanged as the card's caption, and made into a valid file name
    // as the first template choice. The award's kind is the second choice, so awards without a
    // template of their own can share one.
    ZIRK_STRING first(caption != nullptr ? caption : "");
    make_valid_file_name(first, what == "hitter_award");
    create_bb_card(year, &player, nullptr, nullptr, caption, first.c_str(), kind, false, nullptr, nullptr);
}

// The year is passed on as an excluded limit, so a recount for 2007 counts cards up to 2006.
void recount_for_year(int32_t year) { update_bb_cards(static_cast<int16_t>(year)); }

}  // namespace

PERSON* get_person_by_kind(int32_t kind, int32_t id) {
    return gs_game_database != nullptr ? person_by_kind(*gs_game_database, kind, id) : nullptr;
}

std::string bb_card_file_prefix(const PERSON& person) {
    // The closing underscore keeps ids apart: "ned_quill_p1_" is not the beginning of
    // "ned_quill_p12_2007.png".
    return name_key(person) + "_" + kind_letters[card_person_kind(person)] + std::to_string(person.id) + "_";
}

std::string bb_card_file_name(const PERSON& person, int32_t year, const char* caption) {
    std::string name = bb_card_file_prefix(person) + std::to_string(year);
    if (caption != nullptr) name += std::string("_") + caption;
    name += ".png";
    // Blanks become underscores because parse_bb_card_name turns underscores back into blanks.
    // Caption "Rookie Card" for 2010 gives "ned_quill_p12_2010_rookie_card.png" before the final
    // check for valid characters.
    std::replace(name.begin(), name.end(), ' ', '_');
    ZIRK_STRING safe(lower_case(name).c_str());
    make_valid_file_name(safe, true);
    return safe.c_str();
}

bool is_bb_card_of(const PERSON& person, const char* file_name) {
    if (file_name == nullptr) return false;
    const std::string name = lower_case(file_name);
    if (name.size() < 4 || name.substr(name.size() - 4) != ".png") return false;
    if (name.rfind(bb_card_file_prefix(person), 0) == 0) return true;
    const std::string key = name_key(person) + "_";
    // A card named by the name key alone must go on with a digit, the start of its year. Without
    // that test, the tagged card of a coach with the same name would pass as a player's.
    return name.rfind(key, 0) == 0 && name.size() > key.size() &&
           std::isdigit(static_cast<unsigned char>(name[key.size()]));
}

bool parse_bb_card_name(const PERSON& person, const char* file_name, int32_t& year, std::string& description) {
    // On false, year and description keep whatever the caller had in them.
    if (!is_bb_card_of(person, file_name)) return false;
    const std::string name(file_name);
    const std::string prefix = bb_card_file_prefix(person);
    // The prefix is sought in a lowered copy, but the rest is cut from the name as written, so
    // capitals in the description survive.
    const size_t start = lower_case(name).rfind(prefix, 0) == 0 ? prefix.size() : name_key(person).size() + 1;
    const std::string rest = name.substr(start);
    year = leading_year(rest);
    description.clear();
    const size_t mark = rest.find('_');
    // A card with a year and no caption is still valid; its description stays empty.
    if (mark == std::string::npos) return true;
    std::string text = rest.substr(mark);
    // The last four characters are the ".png" that is_bb_card_of has already confirmed.
    if (text.size() > 4) text.resize(text.size() - 4);
    std::replace(text.begin(), text.end(), '_', ' ');
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return true;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // The loop starts at the second character, so the first letter keeps its case while later
    // words are capitalised.
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i - 1] == ' ') text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
    description = text;
    return true;
}

std::string find_bb_card_template(const FOLDER& templates_folder, const char* first, const char* second,
                                  bool plain_names_first, int32_t game_year) {
    std::vector<std::string> names;
    const std::string bases[] = {trimmed(first), trimmed(second), "default"};
    if (plain_names_first) {
        // Only the two given names are tried here, not "default"; otherwise a plain default.xml
        // would win over a dated template of the given names.
        for (int32_t i = 0; i < 2; ++i)
            if (!bases[i].empty()) names.push_back(bases[i] + ".xml");
    }
    for (const std::string& base : bases) {
        if (base.empty()) continue;
        // Each name is tried by year, by decade, then plain: "hof" in 2007 looks for
        // "hof_2007.xml", "hof_200.xml" and "hof.xml". All of these come before the next name's
        // templates, and "default" is last.
        names.push_back(base + "_" + std::to_string(game_year) + ".xml");
        names.push_back(base + "_" + std::to_string(game_year / 10) + ".xml");
        names.push_back(base + ".xml");
    }
    for (const std::string& name : names)
        if (templates_folder.file_exists(name.c_str())) return name;
    return "default.xml";
}

void create_bb_card(int32_t year, PLAYER* player, COACH* coach, HUMAN_MANAGER* manager, const char* caption,
                    const char* first_template, const char* second_template, bool plain_names_first,
                    const FOLDER* photo_folder, const char* photo_file) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->cards_enabled == 0 || database->world == nullptr) return;
    PERSON* person = player != nullptr ? static_cast<PERSON*>(player)
                     : coach != nullptr ? static_cast<PERSON*>(coach)
                                        : static_cast<PERSON*>(manager);
    FOLDER* card_folder = database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS);
    if (person == nullptr || card_folder == nullptr) return;
    // This runs before the new picture is built, so a count made here covers only the files
    // already in the folder.
    ensure_bb_card_counts();
    PICTURE_BUILDER builder;
    if (const char* failure = open_templates_folder(builder.templates_folder)) {
        error_msgbox(failure);
        return;
    }
    builder.images_folder = builder.templates_folder;
    if (!builder.images_folder.enter_folder("images", false)) {
        error_msgbox("create_bb_card - could not open folder images");
        return;
    }
    const WORLD& world = *database->world;
    // The template follows the world's current year, not the card's: a card for 1995 made in 2007
    // looks for 2007 templates.
    builder.template_file = find_bb_card_template(builder.templates_folder, first_template, second_template,
                                                  plain_names_first, world.current_date.year);
    builder.output_folder = *card_folder;
    if (player != nullptr) builder.player = player;
    else if (coach != nullptr) builder.coach = coach;
    else builder.manager = manager;
    builder.age = CALENDAR_DATE::get_years_between(person->date_of_birth, world.current_date);
    builder.team_id = person->team_id;
    // A person without a current team is shown with a player's main team, and failing that with
    // the last team he had.
    if (builder.team_id == 0 && player != nullptr) builder.team_id = player->get_main_team_id();
    if (builder.team_id == 0) builder.team_id = person->last_team_id;
    builder.output_file = bb_card_file_name(*person, year, caption);
    builder.caption = caption != nullptr ? caption : "";
    builder.picture_style = world.picture_colour_mode;
    // The card shows that it is being made; within an outer task its progress dialog stays.
    const bool own_progress = !ui_services().progress_dialog_open();
    if (own_progress) {
        const std::string name = person->get_full_name(false).c_str();
        if (!name.empty()) ui_services().show_progress_dialog("Creating baseball card...", name.c_str(), 1, false);
        else ui_services().show_progress_dialog("Please wait...", "Creating baseball card...", 1, false);
    }
    const bool built = builder.build_picture(photo_folder, photo_file);
    // The dialog is closed before any error box opens, and only if it was opened here; an outer
    // task still needs its own.
    if (own_progress) ui_services().close_progress_dialog();
    if (!built) error_msgbox("Could not build baseball card picture file", builder.last_message.c_str());
}

void create_bb_card_for_person(int32_t person_id, int32_t kind, const char* title, const char* template_name,
                               int32_t year, bool plain_names_first) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->cards_enabled == 0) return;
    // The id is looked up in the list of its kind. An unknown id or a kind outside 0 to 2 makes no
    // card and shows no error.
    if (kind == 0) {
        if (PLAYER* p = database->get_player(person_id))
            create_bb_card(year, p, nullptr, nullptr, title, template_name, nullptr, plain_names_first, nullptr,
                           nullptr);
    } else if (kind == 1) {
        if (COACH* c = database->get_coach(person_id))
            create_bb_card(year, nullptr, c, nullptr, title, template_name, nullptr, plain_names_first, nullptr,
                           nullptr);
    } else if (kind == 2) {
        if (HUMAN_MANAGER* m = database->get_human_manager(person_id))
            create_bb_card(year, nullptr, nullptr, m, title, template_name, nullptr, plain_names_first, nullptr,
                           nullptr);
    }
}

void create_hall_of_fame_card(PLAYER& player, int32_t year) {
    DATABASE* database = gs_game_database;
    if (database == nullptr || database->world == nullptr || database->cards_enabled == 0) return;
    FOLDER* hof_folder = database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_HOF);
    if (hof_folder == nullptr || !can_generate_face_pictures()) return;
    std::string picture = name_key(player);
    const int32_t main_team = player.get_main_team_id();
    const int32_t team = main_team != 0 ? main_team : -1;
    // The state has to be settled before the next line reads it.
    if (player.picture_state_known == 0) determine_picture_state(&player, player);
    const bool wanted = player.picture_state_known == 3 && world_draws_fictional_picture(player, &player);
    // A face record that is out of date is drawn anew, and so is a drawn picture the options want.
    if ((player.face != nullptr && player.face_needs_update()) || wanted) {
        picture = make_photo(player, 4, database->world->picture_colour_mode, player.age, team, hof_folder,
                             picture.c_str(), 90, 135, true);
    } else {
        IMAGE photo;
        if (load_person_picture(photo, player, false, nullptr)) {
            // A stored picture is scaled to the same 90 by 135 that a drawn one is made with, so
            // the template gets one size either way.
            photo.scale_to_size(90, 135);
            picture += ".png";
            if (!photo.save_png(*hof_folder, picture.c_str())) picture.clear();
        }
    }
    // The photo lies in the Hall of Fame folder, so folder and file name are handed over together;
    // the card itself goes to the card folder.
    create_bb_card(year, &player, nullptr, nullptr, "Inducted to Hall of Fame", "hof", nullptr, false, hof_folder,
                   picture.c_str());
}

void ensure_bb_card_counts() {
    DATABASE* database = gs_game_database;
    if (database == nullptr) return;
    const FOLDER* card_folder = database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS);
    // Both the database and the folder path must match the last count. Without a card folder they
    // can't, and each call goes through update_bb_cards again.
    if (database == counted_database && card_folder != nullptr && counted_folder == card_folder->get_path()) return;
    update_bb_cards(-1);
}

std::string bb_cards_menu_caption(int32_t kind, int32_t id) {
    // The count is read just below, so it must first belong to the loaded world.
    ensure_bb_card_counts();
    std::string caption = "Baseball Cards";
    if (const uint16_t count = get_bb_card_count(kind, id); count >= 1) caption += " (" + std::to_string(count) + ")";
    return caption;
}

void update_bb_cards(int32_t year_limit) {
    DATABASE* database = gs_game_database;
    if (database == nullptr) return;
    // The loop at the end adds one for each file to the stored count, so old counts have to be
    // cleared or they would be added to.
    clear_bb_card_counts();
    FOLDER* card_folder = database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS);
    // The world is noted even if it has no card folder, so these two always describe the latest
    // recount.
    counted_database = database;
    counted_folder = card_folder != nullptr ? card_folder->get_path() : "";
    FOLDER custom;
    if (card_folder != nullptr && custom.set_path("$MYCUSTDATA") && custom.enter_folder("bb_cards", true)) {
        // The user's cards are taken into the league's folder; the count below counts each card once.
        for (const std::string& name : png_files(custom))
            if (owner_of_card(*database, name, year_limit) != nullptr)
                custom.copy_file_to(name.c_str(), *card_folder, name.c_str());
    }
    if (card_folder == nullptr) return;
    // The folder is listed only after the copying, so cards just taken in are counted too. One
    // that lies in both folders has the same name and counts once.
    for (const std::string& name : png_files(*card_folder)) {
        if (PERSON* person = owner_of_card(*database, name, year_limit)) {
            const int32_t kind = card_person_kind(*person);
            set_bb_card_count(kind, person->id, static_cast<uint16_t>(get_bb_card_count(kind, person->id) + 1));
        }
    }
}

void install_bb_card_services() {
    // These two functions are local to this file, so other code reaches them only through the
    // pointers handed over here.
    install_bb_card_maker(make_season_card);
    install_bb_card_recounter(recount_for_year);
}
