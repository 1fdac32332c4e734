// The two converters between link tokens ("<name:player#12>") and the anchors of the exported reports.
#include "mytools/link_tokens.h"

#include <string>
#include <string_view>

namespace {

// Rewrites links between their token form and the anchors of report pages, in both directions,
// driven by one table that pairs a token mark with an anchor prefix. The two token readers look
// for the earliest mark between the brackets, take what stands before it as the shown text and
// what follows as the id, and build a link only when the id is all digits. One of them also
// escapes the surrounding text, the other leaves that untouched. A null prefix marks a kind
// without an anchor, so each conversion tests for it before using the prefix.
struct LINK_KIND {
    const char* token;
    const char* anchor_prefix;  // null: no report page (the shown text alone)
};

// In the order the conversions treat them.
const LINK_KIND link_kinds[] = {
    {":player#", "<a href=\"../players/player_"},      {":team#", "<a href=\"../teams/team_"},
    {":coach#", "<a href=\"../coaches/coach_"},        {":manager#", nullptr},
    {":help#", "<a href=\"../../../../../help/help_"},
};

// The id stands directly between a kind's prefix and this text. The way back relies on that layout
// to cut the id out again.
constexpr std::string_view anchor_middle = ".html\">";
constexpr std::string_view anchor_end = "</a>";

// Works character by character on the source, so the ampersands it writes are not escaped a second
// time.
void append_escaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
                break;
        }
    }
}

// An empty text is no number, so a token that ends right after its mark makes no link. The id
// stays text throughout: its length is not limited and leading zeros survive.
bool is_number_text(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The kind whose token comes first in a token's content, with where it starts; nullptr when none is there.
const LINK_KIND* first_link_kind(std::string_view content, size_t& at) {
    const LINK_KIND* kind = nullptr;
    at = std::string_view::npos;
    for (const LINK_KIND& candidate : link_kinds) {
        const size_t found = content.find(candidate.token);
        // A missing mark gives npos, which is never less than at, so it cannot win. The position
        // in the text decides, not the order of the table.
        if (found < at) {
            at = found;
            kind = &candidate;
        }
    }
    return kind;
}

// The token that runs from text[start] ('<') to the first '>' after it,
// written as HTML into out; false when there is no token there (no '>', a
// nearer '<' in between, or no kind).
bool convert_token(std::string_view text, size_t start, std::string& out, size_t& next) {
    const size_t close = text.find('>', start + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view content = text.substr(start + 1, close - start - 1);
    // A nearer opening bracket means this one is plain text. Returning false makes the caller
    // escape it alone, and the nearer bracket then gets its own try.
    if (content.find('<') != std::string_view::npos) return false;

    size_t at = 0;
    const LINK_KIND* kind = first_link_kind(content, at);
    if (kind == nullptr) return false;

    const std::string_view shown = content.substr(0, at);
    const std::string_view id = content.substr(at + std::string_view(kind->token).size());
    if (!is_number_text(id)) {
        // The whole token, brackets included, is kept as visible text and counts as consumed.
        append_escaped(out, text.substr(start, close - start + 1));
    } else if (kind->anchor_prefix == nullptr) {
        append_escaped(out, shown);
    } else {
        out += kind->anchor_prefix;
        out += id;
        out += anchor_middle;
        append_escaped(out, shown);
        out += anchor_end;
    }
    next = close + 1;
    return true;
}

}  // namespace

void link_tokens_to_html(ZIRK_STRING& text) {
    if (!text.is_allocated()) return;
    // A view into the string's own buffer, so the result is built apart and assigned only after
    // the last read.
    const std::string_view source(text.c_str());
    std::string out;
    out.reserve(source.size() + source.size() / 4);
    size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        // The start is passed by value and the same variable receives the next position, which is
        // written only on success. Trying the token first also keeps a "(nl)" inside a shown name
        // from becoming a break.
        if (c == '<' && convert_token(source, i, out, i)) continue;
        if (c == '\n') {
            out += "<br>";
            ++i;
        } else if (source.compare(i, 4, "(nl)") == 0) {
            out += "<br>";
            i += 4;
        } else {
            append_escaped(out, source.substr(i, 1));
            ++i;
        }
    }
    text.assign(out.c_str());
}

void html_links_to_link_tokens(ZIRK_STRING& text) {
    if (!text.is_allocated()) return;
    std::string work(text.c_str());
    for (const LINK_KIND& kind : link_kinds) {
        if (kind.anchor_prefix == nullptr) continue;
        const std::string_view prefix(kind.anchor_prefix);
        size_t position = 0;
        for (;;) {
            const size_t anchor = work.find(prefix, position);
            if (anchor == std::string::npos) break;
            const size_t middle = work.find(anchor_middle, anchor + prefix.size());
            if (middle == std::string::npos) break;
            const size_t end = work.find(anchor_end, middle + anchor_middle.size());
            if (end == std::string::npos) {
                // Moves past this opening, so the loop still advances when no closing tag follows.
                position = middle;
                continue;
            }
            const size_t id_start = anchor + prefix.size();
            const size_t shown_start = middle + anchor_middle.size();
            std::string token = "<";
            token.append(work, shown_start, end - shown_start);
            token += kind.token;
            token.append(work, id_start, middle - id_start);
            token += '>';
            work.replace(anchor, end + anchor_end.size() - anchor, token);
            // Continues behind the new token. Its length differs from the anchor's, so the old end
            // position no longer applies.
            position = anchor + token.size();
        }
    }
    text.assign(work.c_str());
}

bool link_tokens_to_anchors(std::string& text) {
    // Most lines hold no token (many hold anchors already): nothing is copied until a token turns up, and
    // the text between tokens is copied whole.
    size_t i = text.find('<');
    if (i == std::string::npos) return false;
    std::string out;
    bool changed = false;
    size_t copied = 0;  // text before this is in out
    while (i != std::string::npos) {
        const size_t close = text.find('>', i + 1);
        const std::string_view content =
            close == std::string::npos ? std::string_view() : std::string_view(text).substr(i + 1, close - i - 1);
        size_t at = 0;
        // Without a closing bracket the content is empty and no kind is found, so the code below
        // can rely on close being a real position.
        const LINK_KIND* kind = first_link_kind(content, at);
        if (kind != nullptr && content.find('<') == std::string_view::npos &&
            is_number_text(content.substr(at + std::string_view(kind->token).size()))) {
            if (!changed) out.reserve(text.size() + text.size() / 2);
            changed = true;
            // Brings over the untouched stretch since the last converted token. With tokens at 10
            // to 25 and 40 to 55, the second pass copies 26 to 39.
            out.append(text, copied, i - copied);
            const std::string_view shown = content.substr(0, at);
            if (kind->anchor_prefix != nullptr) {
                out += kind->anchor_prefix;
                out += content.substr(at + std::string_view(kind->token).size());
                out += anchor_middle;
                out += shown;
                out += anchor_end;
            } else {
                out += shown;
            }
            copied = close + 1;
            i = text.find('<', copied);
            continue;
        }
        // Steps one character only, so a bracket nested in the rejected stretch is still examined.
        i = text.find('<', i + 1);
    }
    if (!changed) return false;
    out.append(text, copied, std::string::npos);
    text.swap(out);
    return true;
}
