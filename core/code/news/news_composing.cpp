// The shared frame of the letters and news articles.
#include "news/news_composing.h"

#include <cctype>

#include "database/database.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/news/text_arguments.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/enum_position_texts.h"
#include "mytools/number_helpers.h"
#include "mytools/number_texts.h"
#include "news/message_summaries.h"
#include "news/text_engine.h"
#include "news/text_grammar.h"

namespace news {

// The empty argument fills the slots a caller of category_text leaves out.
ARG::ARG() : object(nullptr), kind(TEXT_ARG_NONE) {}

// The constness is cast away only to fit the untyped pointer. That pointer carries no type, so the
// kind must match the real object, and the object must outlive the text call; nothing here owns
// it.
ARG::ARG(const void* object_in, int32_t kind_in) : object(const_cast<void*>(object_in)), kind(kind_in) {}

// The caller owns the message until it hands it to post or post_and_keep. Without a world the date
// stays as the constructor left it.
MAIL_MESSAGE* new_message(int32_t scope, int32_t category, int32_t sender_kind, int32_t sender_id) {
    auto* message = new MAIL_MESSAGE();
    if (const WORLD* world = lookups().world()) message->date = world->current_date;
    message->scope = scope;
    message->category = category;
    message->sender_kind = sender_kind;
    message->sender_id = sender_id;
    return message;
}

// Composers need no engine check of their own, since a missing engine yields a fixed text. The
// result is copied into a std::string, so it does not depend on how long the engine's own text
// lasts.
std::string category_text(int32_t category, ARG a1, ARG a2, ARG a3, ARG a4, ARG a5) {
    if (gs_text_engine == nullptr) return MISSING_CATEGORY_TEXT;
    return gs_text_engine
        ->get_category_text(category, a1.object, a1.kind, a2.object, a2.kind, a3.object, a3.kind, a4.object,
                            a4.kind, a5.object, a5.kind, -1)
        .c_str();
}

namespace {

// The message's texts after the grammar pass (the composers' own "%" templates fill numbers into
// sentences written for any count).
void set_texts(MAIL_MESSAGE& message, const std::string& subject, const std::string& body) {
    // The grammar pass edits in place, so it works on a copy and the caller's strings stay
    // unchanged.
    std::string text = subject;
    tidy_english(text);
    message.subject = text.c_str();
    text = body;
    tidy_english(text);
    message.body = text.c_str();
}

// A personal letter to a manager who is not (or no longer) in the world: nobody would read it. (A letter
// to no manager, 0, is a club's letter the rules write even without one; it reaches no inbox.)
bool addressed_to_nobody(const MAIL_MESSAGE& message) {
    // News and letters to manager 0 pass this test and get stored. A negative id does not:
    // find_manager answers null for it, and the letter counts as addressed to nobody.
    if (message.scope != MESSAGE_SCOPE_PERSONAL || message.recipient_manager_id == 0) return false;
    const HUMAN_MANAGER* manager = find_manager(message.recipient_manager_id);
    // A manager record can still be found after it is marked deleted, so the flag is tested as
    // well as the pointer.
    return manager == nullptr || manager->deleted != 0;
}

}  // namespace

// Consumes the message on both paths, by deleting it or by handing it to the database, so the
// caller must not touch the pointer afterwards. Scope and recipient have to be set before the
// call, because they decide whether the letter is dropped.
void post(MAIL_MESSAGE* message, const std::string& subject, const std::string& body, bool response_needed) {
    if (addressed_to_nobody(*message)) {
        delete message;
        return;
    }
    set_texts(*message, subject, body);
    DATABASE::add_message(message, response_needed);
}

// Callers must go on with the returned pointer, not the one they passed in, and must expect null:
// a letter to a deleted manager is dropped here too.
MAIL_MESSAGE* post_and_keep(MAIL_MESSAGE* message, const std::string& subject, const std::string& body) {
    if (addressed_to_nobody(*message)) {
        delete message;
        return nullptr;
    }
    set_texts(*message, subject, body);
    return DATABASE::post_message(message, false);
}

// Each call searches from the front, so repeated calls fill equal tokens from left to right: "%s
// for %s" with "A" and then "B" becomes "A for B". This holds only while an inserted value does
// not itself contain the token.
void replace_first(std::string& text, const char* token, const std::string& with) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, std::char_traits<char>::length(token), with);
}

// Turns "A, B, C" into "A, B and C": only the comma is replaced, and the blank after it stays. In
// "Smith, $1,500,000" the two money commas follow digits and are passed over, which gives "Smith
// and $1,500,000". A text without a suitable comma is left as it is.
void join_last_item(std::string& text) {
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] != ',') continue;
        // The test for index 0 must come first, as it keeps text[i - 1] inside the string. The
        // cast is needed because std::isdigit is undefined for negative char values.
        if (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))) {
            text.replace(i, 1, " and");
            return;
        }
    }
}

// The human_team flag decides; a human_id on a club without the flag is ignored.
int32_t club_manager(const TEAM& team) { return team.human_team != 0 ? team.human_id : 0; }

HUMAN_MANAGER* scout_letter_recipient(const COACH& scout) {
    const TEAM* club = scout.team_id > 0 ? lookups().team(scout.team_id) : nullptr;
    if (club == nullptr) return nullptr;
    HUMAN_MANAGER* recipient = player_services().get_current_human_manager();
    // The current manager is tried before the club's own, the reverse of club_or_current_manager.
    // For a computer-run club that is not his, club_manager gives 0 and find_manager turns that
    // into null.
    if (recipient == nullptr || recipient->team_id != club->team_id)
        recipient = find_manager(club_manager(*club));
    return recipient;
}

// Looks one level up only: the parent's own parent is not asked. The result is 0 when neither club
// has a human manager.
int32_t club_or_organization_manager(const TEAM& team) {
    int32_t manager = club_manager(team);
    if (manager == 0 && team.parent_team_id > 0) {
        if (const TEAM* parent = lookups().team(team.parent_team_id)) manager = club_manager(*parent);
    }
    return manager;
}

int32_t club_or_current_manager(const TEAM& team) {
    int32_t manager = club_manager(team);
    if (manager == 0) {
        const HUMAN_MANAGER* current = player_services().get_current_human_manager();
        if (current != nullptr && current->team_id == team.team_id) manager = current->id;
    }
    return manager;
}

// Ids of 0 or less mean no manager and are not looked up. The deleted flag is not tested here, so
// callers that care must do it themselves, as addressed_to_nobody does.
HUMAN_MANAGER* find_manager(int32_t manager_id) {
    return manager_id > 0 ? lookups().human_manager(manager_id) : nullptr;
}

// Recipient 0 is allowed. The personal scope set here is what makes post check the recipient.
MAIL_MESSAGE* new_letter(int32_t category, int32_t recipient, int32_t sender_kind, int32_t sender_id) {
    MAIL_MESSAGE* message = new_message(MESSAGE_SCOPE_PERSONAL, category, sender_kind, sender_id);
    message->recipient_manager_id = recipient;
    return message;
}

// Adds up the sizes first so that the text is allocated once. The parts are views, so each source
// must live until the call returns; temporaries written in the argument list do.
std::string joined(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text.append(part);
    return text;
}

std::string full_name(const PLAYER& player) { return player.get_full_name(false).c_str(); }

std::string tag(const PLAYER& player, bool full) { return player.get_link_tag(full).c_str(); }

std::string html_link(const PLAYER& player) { return player.get_html_link_text().c_str(); }

std::string club_tag(const TEAM& team, bool with_nickname) {
    return get_link_tag(team, with_nickname, false).c_str();
}

std::string club_name(const TEAM& team, bool with_nickname) {
    return get_full_name(team, with_nickname).c_str();
}

// Either test is enough: role codes lie above 10, so a player used as a pitcher counts even when
// his position is not 1.
bool is_pitcher(const PLAYER& player) { return player.position == 1 || player.get_position_or_role() > 10; }

bool is_starter(const PLAYER& player) { return player.get_position_or_role() == 11; }

// Codes 1 to 13 are passed on to the name lookup; 0 or 14, for example, gives "-".
std::string position_code(const PLAYER& player) {
    const int32_t code = player.get_position_or_role();
    if (code < 1 || code > 13) return "-";
    return get_position_string(code, false, false).c_str();
}

std::string position_noun(const PLAYER& player) {
    std::string noun = get_position_name_string(player.get_position_or_role(), false, false).c_str();
    for (char& c : noun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return noun;
}

std::string number(int32_t value) { return int_to_string(value).c_str(); }

std::string stars(int32_t grade) { return double_to_string(rating_to_stars(grade), 1).c_str(); }

std::string ordinal(int32_t value) { return get_ordinal_string(value).c_str(); }

std::string money(int32_t amount) { return player_services().get_money_string(amount).c_str(); }

// The result can be a single blank, so testing it with empty() does not tell whether there is a
// sentence.
std::string season_summary(LEAGUE* league, PLAYER& player, bool career_fallback) {
    ZIRK_STRING text;
    get_player_season_summary(league, player, text, career_fallback);
    return text.c_str();
}

// Unlike the season text, this one is empty rather than blank when the player falls short of the
// minimum.
std::string career_summary(LEAGUE* league, PLAYER& player) {
    ZIRK_STRING text;
    get_player_career_summary(league, player, text);
    return text.c_str();
}

LEAGUE* league_of(const TEAM& team) { return lookups().league(team.league_id); }

}  // namespace news
