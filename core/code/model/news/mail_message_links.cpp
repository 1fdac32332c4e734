// Names in a message turned into link tags or HTML anchors, and the picture shown beside a message.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/news/mail_message.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/record_lookups.h"
#include "zirk/ptrarray.h"

namespace {

// Turns player and team names in a message text into link tags or HTML anchors, and chooses the
// picture shown beside a message. Both expand methods collect the name forms of their records and
// pass each one to link_form, which rewrites the text in place with what link_for builds. Full
// names go before the last name or nickname, because a name already linked is recognised by the
// characters around it and left alone. Ids of linked records can join the message's slots, and
// get_picture looks at the first slot of each kind.
constexpr const char* DEFAULT_PHOTO = "default_player_photo.jpg";

// The replacement of a name: "<name:kind#id>" or the anchor to the page.
std::string link_for(const std::string& name, const char* kind, const char* page_folder, int32_t id, bool html) {
    // page_folder is the start of the page's path up to the id, not only a folder:
    // "../players/player_" with id 12 leads to "../players/player_12.html".
    if (html) {
        return std::string("<a href=\"") + page_folder + std::to_string(id) + ".html\">" + name + "</a>";
    }
    return "<" + name + ":" + kind + "#" + std::to_string(id) + ">";
}

// Links every occurrence of one name form that does not already sit inside a
// tag or an anchor; true when at least one was linked.
bool link_form(ZIRK_STRING& text, const std::string& form, const std::string& replacement, bool html) {
    if (form.empty()) return false;
    bool linked = false;
    int32_t position = 0;
    const int32_t form_length = static_cast<int32_t>(form.size());
    const int32_t replacement_length = static_cast<int32_t>(replacement.size());
    for (;;) {
        // A link at the very end of the text can leave no room for another search.
        if (position >= text.get_length()) break;
        const int32_t u = text.find(true, form.c_str(), position);
        if (u < 0) break;
        const char* chars = text.c_str();
        const char before = u > 0 ? chars[u - 1] : '\0';
        // When the name ends the text, this reads the terminating zero, which matches none of the
        // checks below.
        const char after = chars[u + form_length];
        // Behind "<" or before ":" it is the name of a tag, behind ">" (or, in
        // HTML, before "</a>") the text of an anchor.
        const bool inside = u > 0 && (before == '<' || before == '>' || after == ':' ||
                                      (html && std::strncmp(chars + u + form_length, "</a>", 4) == 0));
        // With "John Smith" already tagged, the last name "Smith" is found again, but the colon
        // behind it shows that it belongs to the tag.
        if (!inside) {
            text.replace(form.c_str(), replacement.c_str(), u);
            linked = true;
        }
        // The replacement contains the name itself, so the search must go on behind it or it would
        // meet the same name again. "Smith" at 4 with player id 12 becomes a tag of 17 characters
        // at 4 to 20, and the next search starts at 20, its closing bracket.
        position = u - 1 + replacement_length;
        if (position < 0) position = 0;
    }
    return linked;
}

void add_form(std::vector<std::string>& forms, const char* form) {
    // A null pointer must not reach the std::string constructor, and an empty form has nothing to
    // search for.
    if (form == nullptr || form[0] == '\0') return;
    forms.emplace_back(form);
}

}  // namespace

void MAIL_MESSAGE::expand_player_links(ZIRK_STRING& text, const PTRARRAY& players, bool html, MAIL_MESSAGE* message) {
    if (text.is_empty() || players.get_count() == 0) return;
    // Each kind of name of every player before the next, shorter kind of any: a last name that two players
    // share stays inside the full name of the one it belongs to.
    constexpr size_t KINDS = 5;
    // Runs parallel to players by index. A null entry keeps five empty names, which the linking
    // loop skips.
    std::vector<std::array<std::string, KINDS>> forms(static_cast<size_t>(players.get_count()));
    std::vector<bool> linked(forms.size(), false);
    for (int32_t i = 0; i < players.get_count(); ++i) {
        const PLAYER* player = players.get_as<PLAYER>(i);
        if (player == nullptr) continue;
        std::array<std::string, KINDS>& names = forms[static_cast<size_t>(i)];
        names[0] = player->get_full_name(false).c_str();
        // Without a nickname this form stays empty and is passed over.
        if (!player->get_nick_name().is_empty()) names[1] = player->get_full_name(true).c_str();
        names[2] = player->get_short_name(true).c_str();
        names[3] = player->get_short_name(false).c_str();
        names[4] = player->get_last_name().c_str();
    }
    for (size_t kind = 0; kind < KINDS; ++kind) {
        for (int32_t i = 0; i < players.get_count(); ++i) {
            const PLAYER* player = players.get_as<PLAYER>(i);
            const std::string& form = forms[static_cast<size_t>(i)][kind];
            if (player == nullptr || form.empty()) continue;
            if (link_form(text, form, link_for(form, "player", "../players/player_", player->id, html), html))
                linked[static_cast<size_t>(i)] = true;
        }
    }
    // Ids are added after all linking, in list order and not in the order of the text. A player
    // linked by both full and last name still takes only one slot.
    for (int32_t i = 0; i < players.get_count() && message != nullptr; ++i) {
        if (linked[static_cast<size_t>(i)]) message->add_player_id(players.get_as<PLAYER>(i)->id);
    }
}

void MAIL_MESSAGE::expand_team_links(ZIRK_STRING& text, const PTRARRAY& teams, bool html, MAIL_MESSAGE* message) {
    if (text.is_empty() || teams.get_count() == 0) return;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const TEAM* team = teams.get_as<TEAM>(i);
        // A club out of league play, or an All-Star team, is not linked.
        if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
        std::vector<std::string> forms;
        // The full name comes first. Once it is linked, the name stands right behind a bracket and
        // the nickname right before the colon or the closing anchor, so the two shorter forms
        // leave that link whole.
        if (!team->nickname.is_empty()) add_form(forms, get_full_name(*team, true).c_str());
        add_form(forms, team->name.c_str());
        add_form(forms, team->nickname.c_str());
        bool linked = false;
        for (const std::string& form : forms) {
            if (link_form(text, form, link_for(form, "team", "../teams/team_", team->team_id, html), html))
                linked = true;
        }
        // Added once per team, however many of its forms were linked.
        if (linked && message != nullptr) message->add_team_id(team->team_id);
    }
}

void MAIL_MESSAGE::get_picture(ZIRK_STRING& picture, ZIRK_STRING& link, ZIRK_STRING& caption) const {
    picture.assign("");
    link.assign("");
    caption.assign("");
    const std::string body_text = body.c_str();
    // The sources are tried in a fixed order, and the first record found decides. Only the first
    // player slot counts; later players are not tried when its lookup finds nobody.
    if (const PLAYER* player = lookups().player(player_ids[0])) {
        picture.assign(player->get_photo_file().c_str());
        // The default photo counts as having none, so the team logo is preferred to it. Link and
        // caption remain the player's even when the logo is shown.
        if (picture.is_empty() || picture.equals_text(DEFAULT_PHOTO)) {
            const TEAM* team = lookups().team(player->team_id);
            if (team != nullptr) {
                picture.assign(get_logo_file_name(*team, false).c_str());
                picture.append("_90.png");
            } else {
                picture.assign(DEFAULT_PHOTO);
            }
        }
        link.assign(("../players/player_" + std::to_string(player->id) + ".html").c_str());
        caption.assign(player->get_full_name(true).c_str());
    } else if (const TEAM* team = lookups().team(team_ids[0])) {
        picture.assign(get_logo_file_name(*team, false).c_str());
        picture.append("_90.png");
        link.assign((std::string("../teams/") + get_html_file_name(*team).c_str()).c_str());
        caption.assign(get_name(*team, true).c_str());
    } else {
        const size_t tag = body_text.find(":manager#");
        // 9 is the length of ":manager#". atoi stops at the first character that is no digit, so
        // ":manager#7" followed by the closing bracket gives 7. Only the first manager tag in the
        // body is considered.
        const HUMAN_MANAGER* manager =
            tag != std::string::npos ? lookups().human_manager(std::atoi(body_text.c_str() + tag + 9)) : nullptr;
        const LEAGUE* league = lookups().league(league_ids[0]);
        // A manager without a photo gives way to the league, so his link and caption are not used
        // either.
        if (manager != nullptr && !manager->get_photo_file().is_empty()) {
            picture.assign(manager->get_photo_file().c_str());
            link.assign(("../coaches/coach_" + std::to_string(manager->id) + ".html").c_str());
            caption.assign(manager->get_full_name(false).c_str());
        } else if (league != nullptr) {
            ZIRK_STRING logo;
            league->get_logo_file_name(logo, false);
            picture.assign(logo.c_str());
            picture.append("_90.png");
            link.assign(("../leagues/league_" + std::to_string(league->league_id) + "_home.html").c_str());
            caption.assign(league->name.c_str());
        }
    }
    // Still empty only when no source applied.
    if (picture.is_empty()) {
        picture.assign("../images/pixel.gif");
        link.assign("");
        caption.assign("");
    } else {
        // The folder is put in front last, because the names above are bare file names and the
        // comparison with DEFAULT_PHOTO relies on that. The pixel picture already carries its
        // folder.
        ZIRK_STRING prefixed("../images/");
        prefixed.append(picture.c_str());
        picture = prefixed;
    }
}
