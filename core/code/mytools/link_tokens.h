// The two converters between link tokens ("<name:player#12>") and the anchors of the exported reports.
//
// A link token is "<" + shown text + kind + id + ">", the kind one of
// ":player#", ":team#", ":coach#", ":manager#" and ":help#"; the hypertext
// widgets show it as a clickable name. In the report tree the same link is
// an anchor relative to a report page: "<a href=\"../players/player_12.html\">"
// + shown text + "</a>" (teams "../teams/team_", coaches "../coaches/coach_",
// help "../../../../../help/help_"); a manager has no report page.
#pragma once

#include <string>

#include "zirk/zirk_string.h"

// Turns a log text into report HTML, in place: line feeds and "(nl)" become
// "<br>"; each token with a numeric id becomes its anchor, a manager token
// its shown text alone; everything else (shown texts, tokens whose id is not
// a number, the text between tokens) is escaped as HTML text.
void link_tokens_to_html(ZIRK_STRING& text);

// Turns the player, team, coach and help anchors of a text back into link
// tokens, in place (a coach anchor always gives a coach token).
void html_links_to_link_tokens(ZIRK_STRING& text);

// Turns the link tokens with a numeric id of a text into their anchors (a manager token into its shown
// text), in place, leaving everything else as it is: the form in which a text log keeps its links, whatever
// form its writer gave them. True when something changed.
bool link_tokens_to_anchors(std::string& text);
