// Baseball cards: when they are made, which template each uses, the card files and their names, and the
// recount of every person's cards.
//
// Cards lie in the league's card folder (news/html/images/bb_cards), named by the person's name key, his
// kind and id, the year and the caption: "ned_quill_p12_2007_all-star.png". The templates lie in
// "$MYCUSTDATA/bb_cards/templates", their pictures in its "images". Cards exist only while the league's
// "bb_cards_enabled" is on.
#pragma once

#include <cstdint>
#include <string>

class COACH;
class FOLDER;
class HUMAN_MANAGER;
class PERSON;
class PLAYER;

// The loaded world's player (0), coach (1) or human manager (2) of that id; null when there is none or
// it is marked deleted.
PERSON* get_person_by_kind(int32_t kind, int32_t id);

// The card file name of the person, year and caption (null: none).
std::string bb_card_file_name(const PERSON& person, int32_t year, const char* caption);
// The part every card of the person begins with: "ned_quill_p12_".
std::string bb_card_file_prefix(const PERSON& person);
// Whether a card file of the card folder belongs to the person: his own cards by kind and id, and cards
// named by his name key alone ("ned_quill_2007.png") that the user brought in.
bool is_bb_card_of(const PERSON& person, const char* file_name);

// The year and description a card file of the person carries: "ned_quill_p12_2010_rookie_card.png" gives
// 2010 and "rookie Card" (each letter after a blank upper case). False for another person's file.
bool parse_bb_card_name(const PERSON& person, const char* file_name, int32_t& year, std::string& description);

// The template the card uses: the first of the names that exists in the templates folder (see
// card_files.cpp), "default.xml" when none does.
std::string find_bb_card_template(const FOLDER& templates_folder, const char* first, const char* second,
                                  bool plain_names_first, int32_t game_year);

// Makes one card of the first person given, under the progress dialog "Creating baseball card..." unless
// one is open already; failures show "Could not build baseball card picture file" with the reason.
void create_bb_card(int32_t year, PLAYER* player, COACH* coach, HUMAN_MANAGER* manager, const char* caption,
                    const char* first_template, const char* second_template, bool plain_names_first,
                    const FOLDER* photo_folder, const char* photo_file);
// The card of a person by id and kind (0 player, 1 coach, 2 human manager), as the cards dialog makes it.
void create_bb_card_for_person(int32_t person_id, int32_t kind, const char* title, const char* template_name,
                               int32_t year, bool plain_names_first);
// The Hall of Fame card of an inducted player.
void create_hall_of_fame_card(PLAYER& player, int32_t year);
// Counts every person's cards again from the card files (those of a year below the limit; every year with
// a negative limit), first taking in the cards of "$MYCUSTDATA/bb_cards".
void update_bb_cards(int32_t year_limit);

// The card counts are kept in memory (the person records hold no field for them): counted from the card
// files the first time they are needed for a loaded world, and again after another world was loaded.
void ensure_bb_card_counts();
// The person kinds of the card counts.
constexpr int32_t BB_CARD_KIND_PLAYER = 0;
constexpr int32_t BB_CARD_KIND_COACH = 1;
constexpr int32_t BB_CARD_KIND_HUMAN_MANAGER = 2;
// The caption of a person's "Baseball Cards" menu entry: his card count follows in brackets when he has cards.
std::string bb_cards_menu_caption(int32_t kind, int32_t id);

// The season's cards (All-Star, awards, Hall of Fame) and the 31 December recount, answered from here.
void install_bb_card_services();
