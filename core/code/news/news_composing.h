// What every letter and news composer shares: the new message dated today, the texts of the text engine's
// categories, posting, the recipients of a club's letters, and the small texts letters are made of (tags,
// position codes and nouns, item lists, the summary sentences).
//
// Composers build their texts as std::string, fill their own "%" tokens one
// at a time (the first remaining occurrence, in the order their letter
// gives) and hand the message to DATABASE::add_message, which owns it from
// then on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class COACH;
class CONTRACT_OFFER;
class HUMAN_MANAGER;
class LEAGUE;
class MAIL_MESSAGE;
class PLAYER;
class TEAM;

namespace news {

// One argument of a text call: an object and its kind (TEXT_ARG_KIND).
struct ARG {
    ARG();
    ARG(const void* object, int32_t kind);
    void* object;
    int32_t kind;
};

// A new message dated with the world's current date and time.
MAIL_MESSAGE* new_message(int32_t scope, int32_t category, int32_t sender_kind, int32_t sender_id);
// The chosen text of the category with up to five arguments (selector -1),
// copied; "#Error: category not found" without a text engine.
std::string category_text(int32_t category, ARG a1 = ARG(), ARG a2 = ARG(), ARG a3 = ARG(), ARG a4 = ARG(),
                          ARG a5 = ARG());
// Sets the texts and posts the message; the database owns it afterwards.
void post(MAIL_MESSAGE* message, const std::string& subject, const std::string& body,
          bool response_needed = false);
// As post, but answers the stored message, or null when the database could
// not keep it (it is then deleted).
MAIL_MESSAGE* post_and_keep(MAIL_MESSAGE* message, const std::string& subject, const std::string& body);

// Replaces the first occurrence of the token (nothing when it is missing).
void replace_first(std::string& text, const char* token, const std::string& with);
// Replaces the first comma that is not preceded by a digit, searching from
// the end, by " and" (money texts keep their commas).
void join_last_item(std::string& text);

// Recipients of a club's letter: M1 the club's human manager (0 for a
// computer-run club); M2 that, else the parent club's; M3 that, else the
// current human manager when the club is his.
int32_t club_manager(const TEAM& team);
int32_t club_or_organization_manager(const TEAM& team);
int32_t club_or_current_manager(const TEAM& team);
HUMAN_MANAGER* find_manager(int32_t manager_id);
// Who reads a scout's letter: the current manager when the scout's club is his, else the club's human
// manager; null for nobody (a scout without a club, or of a computer-run club that is not the current
// manager's).
HUMAN_MANAGER* scout_letter_recipient(const COACH& scout);
// The personal letter from a club's sender to the manager (no related ids).
MAIL_MESSAGE* new_letter(int32_t category, int32_t recipient, int32_t sender_kind, int32_t sender_id);

// The parts one after another, made in one piece: the way to build a letter's text from a literal and
// the texts of persons and clubs (a literal put in front of a made text is an insertion at its front).
std::string joined(std::initializer_list<std::string_view> parts);

// Texts of persons and clubs.
std::string full_name(const PLAYER& player);
std::string tag(const PLAYER& player, bool full_name);
std::string html_link(const PLAYER& player);
std::string club_tag(const TEAM& team, bool with_nickname);
std::string club_name(const TEAM& team, bool with_nickname);
// "P" ... "DH", the pitcher's role "SP", "MR", "CL"; "-" for any other code.
std::string position_code(const PLAYER& player);
// The position as a lower-case singular noun, a pitcher's role in place of
// position 1 ("starting pitcher", "reliever", "closer").
std::string position_noun(const PLAYER& player);
// The player's position or, for a pitcher, his role code.
bool is_pitcher(const PLAYER& player);
// The starting pitcher role.
bool is_starter(const PLAYER& player);
std::string number(int32_t value);
std::string ordinal(int32_t value);
// A 20..80 grade as stars with one digit, a leading "0" dropped (".5", "3.0").
std::string stars(int32_t grade);
std::string money(int32_t amount);

// The summary sentences (empty or " " as their rules give).
std::string season_summary(LEAGUE* league, PLAYER& player, bool career_fallback);
std::string career_summary(LEAGUE* league, PLAYER& player);

// The league of a club; null when none.
LEAGUE* league_of(const TEAM& team);

}  // namespace news
