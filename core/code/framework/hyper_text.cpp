// Tagged texts: the parser of in-line link tags, and the hyper text widget that lays the words out as
// labels and link buttons.
#include "framework/hyper_text.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "database/database.h"
#include "framework/app_framework.h"
#include "model/staff/human_manager.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"

namespace {

// Turns a tagged text into words and links, and shows them as a flow of labels and buttons on a
// background label. Parsing fills words_ and links_, where a word names its link by index;
// layout_words then throws away the old word widgets and builds new ones from these lists. Buttons
// for text links keep a bare pointer into links_, so each parse in the widget is followed at once
// by a new layout. Resizing and shrink_to_fit lay out the same words again without parsing.
std::string cut(const std::string& text, size_t from, size_t to) {
    std::string part = text.substr(from, to - from);
    if (part.size() > static_cast<size_t>(TAGGED_TEXT_PART_LIMIT)) part.resize(TAGGED_TEXT_PART_LIMIT);
    return part;
}

}  // namespace

// --- Parsing ------------------------------------------------------------------------------------------

// One pass over a working copy of the text. A tag is replaced in the copy by
// its display text, which is then read as ordinary text; inside it a space
// does not end the word, so a name stays one word. The word that holds the
// display text carries the link when it ends no later than the link's end
// (the display text, stretched over a following . , ; or ' and what follows
// it up to the next blank).
void TAGGED_TEXT::parse_tagged_text(const char* text) {
    text_ = text != nullptr ? text : "";
    words_.clear();
    links_.clear();
    // Tags are replaced in this copy only; text_ keeps them, so get_text returns the text as it
    // was given.
    std::string buffer = text_;
    std::string word;
    bool in_word = false;
    int32_t link = -1;
    int64_t link_end = -1;
    size_t i = 0;
    const auto end_word = [&](size_t at) {
        if (!in_word) return;
        // Both positions are one past the last character. In "See <Bob Lee:player#7>, now" the
        // copy becomes "See Bob Lee, now" and the link's end is 12; the word "Bob Lee," ends at 12
        // and is linked.
        words_.push_back({word, static_cast<int64_t>(at) <= link_end ? link : -1});
        word.clear();
        in_word = false;
    };
    for (;;) {
        // Unsigned, so that bytes above 127 count as word characters; as negative values they
        // would pass for blanks.
        const unsigned char c = i < buffer.size() ? static_cast<unsigned char>(buffer[i]) : 0;
        const bool blank = c < '!' && !(c == ' ' && static_cast<int64_t>(i) < link_end);
        // A word at the limit is ended without a blank and the same character starts the next one:
        // 300 letters become words of 255 and 45.
        if (in_word && (blank || word.size() >= static_cast<size_t>(TAGGED_TEXT_PART_LIMIT))) end_word(i);
        if (blank) {
            if (c == 0 && i >= buffer.size()) break;
            // Every space is a word of its own. Other control characters, such as a tab, end a
            // word but leave nothing in the list.
            if (c == ' ') words_.push_back({" ", -1});
            if (c == '\n') words_.push_back({"\n", -1});
            ++i;
            continue;
        }
        if (c == '<') {
            const size_t colon = buffer.find(':', i + 1);
            const size_t hash = colon != std::string::npos ? buffer.find('#', colon + 1) : std::string::npos;
            const size_t close = hash != std::string::npos ? buffer.find('>', hash + 1) : std::string::npos;
            // A '<' that is not followed by ':', '#' and '>' in this order ends the parse: the
            // words before it stay, the rest of the text is not shown.
            if (close == std::string::npos) {
                end_word(i);
                break;
            }
            const std::string display = buffer.substr(i + 1, colon - i - 1);
            links_.push_back({cut(buffer, i + 1, colon), cut(buffer, colon + 1, hash), cut(buffer, hash + 1, close)});
            link = static_cast<int32_t>(links_.size()) - 1;
            // The position does not move, so the display text is read next from its first
            // character. Every replacement takes at least the four tag signs out of the copy, so
            // the loop comes to an end.
            buffer.replace(i, close - i + 1, display);
            size_t end = i + display.size();
            // The size is checked first because strchr also finds the closing zero.
            // "<Bob:player#7>'s win" stretches the link over "Bob's".
            if (end < buffer.size() && std::strchr(".,;'", buffer[end]) != nullptr) {
                while (end < buffer.size() && static_cast<unsigned char>(buffer[end]) > ' ') ++end;
            }
            link_end = static_cast<int64_t>(end);
            continue;
        }
        in_word = true;
        word += static_cast<char>(c);
        ++i;
    }
}

// --- The widget ---------------------------------------------------------------------------------------

HYPER_TEXT_BASE::HYPER_TEXT_BASE(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* style_prefix)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0) {
    // No words are laid out here: layout_words calls set_button_callback_info, which is pure
    // virtual and not yet available while the base is being built.
    class_bits |= WM_CLASS_PANEL;
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    // Skin and prefix must be set before the background is made, since its style is looked up
    // through both.
    skin = &skin_holder();
    prefix = style_prefix != nullptr ? style_prefix : "";
    background = new WM_SCRIPT(get_style_set(prefix.c_str(), "HYPER_TEXT_BACKGROUND", *skin), 0, 0, width - 1,
                               height - 1, "");
    add_child(background, true);
}

// An unchanged size returns early and keeps the word widgets; any other size replaces them, so
// pointers to them do not outlast a resize. The font_shrink of an earlier fit stays in force, even
// in a larger box.
void HYPER_TEXT_BASE::resize(int32_t nw, int32_t nh, bool) {
    if (nw == width && nh == height) return;
    width = static_cast<int16_t>(nw);
    height = static_cast<int16_t>(nh);
    background->resize(nw, nh, false);
    layout_words();
}

void HYPER_TEXT_BASE::parse_tagged_text(const char* text) {
    TAGGED_TEXT::parse_tagged_text(text);
    // Must follow directly: until the old buttons are replaced, they may point to ids of links
    // that the parse has just cleared.
    layout_words();
}

namespace {

// The style with its font made smaller by the points, not below 8.
void shrink_style(WM_STYLE_SET& smaller, const WM_STYLE_SET& style, int32_t points) {
    smaller.copy_from(style);
    if (points > 0) {
        constexpr int32_t SMALLEST = 8;
        // The test keeps a size already below 8 as it is, where the maximum alone would raise it.
        // A size of 12 less 3 gives 9, less 6 gives 8.
        if (smaller.font_x_sz > SMALLEST)
            smaller.font_x_sz = static_cast<int16_t>(std::max(SMALLEST, smaller.font_x_sz - points));
        if (smaller.font_y_sz > SMALLEST)
            smaller.font_y_sz = static_cast<int16_t>(std::max(SMALLEST, smaller.font_y_sz - points));
    }
}

}  // namespace

// Needs a text already laid out, and goes on from the present font_shrink. With a script font 10
// wide and 12 high it tries up to 4 points and then gives up; on false the smallest layout stays
// in place.
bool HYPER_TEXT_BASE::shrink_to_fit() {
    for (int32_t points = font_shrink; text_height > height; ++points) {
        const WM_STYLE_SET& script = get_style_set(prefix.c_str(), "HYPER_TEXT_SCRIPT", *skin);
        if (points >= std::max<int32_t>(script.font_y_sz, script.font_x_sz) - 8) return false;
        font_shrink = points + 1;
        layout_words();
    }
    return true;
}

void HYPER_TEXT_BASE::layout_words() {
    WM_STYLE_SET button_style;
    shrink_style(button_style, get_style_set(prefix.c_str(), "HYPER_TEXT_BUTTON", *skin), font_shrink);
    const WM_STYLE_SET& back_style = get_style_set(prefix.c_str(), "HYPER_TEXT_BACKGROUND", *skin);
    WM_STYLE_SET script_style;
    shrink_style(script_style, get_style_set(prefix.c_str(), "HYPER_TEXT_SCRIPT", *skin), font_shrink);
    // The words of the layout before go first, or the new ones would be added on top of them.
    background->delete_children(false, true);
    int32_t line_height = 0;
    {
        // A label holding one space, made only to learn the height of a line in the shrunken
        // script font.
        WM_SCRIPT measuring(script_style, 0, 0, -1, -1, " ");
        line_height = measuring.height;
    }
    const int32_t left = background->gap_left;
    const int32_t right = background->gap_right;
    const int32_t top = background->gap_top;
    const int32_t bottom = background->gap_bottom;
    const bool wrap = (back_style.drawing_flags & SSF_WRAP_TEXT) != 0;
    int32_t px = left;
    // Without wrapping the single line is centred between the gaps: a height of 30, gaps of 2 and
    // a line of 16 give 2 + 10 / 2 = 7.
    int32_t py = wrap ? top : top + (background->height - bottom - top - line_height) / 2;
    bool line_start = true;
    const int32_t room = background->width - left - right;
    for (const TAGGED_TEXT_WORD& word : words_) {
        if (word.text == "\n") {
            // Without wrapping a line break is passed over and the words go on along the one line.
            if (wrap) {
                px = left;
                py += line_height;
                line_start = true;
            }
            continue;
        }
        WM_SCREEN_OBJECT* widget = nullptr;
        if (word.link >= 0) {
            auto* button = new WM_BUTTON(button_style, 0, nullptr, 0, 0, -1, -1, word.text.c_str(), nullptr, 0,
                                         WM_BUTTON_CLICK);
            set_button_callback_info(button, links_[static_cast<size_t>(word.link)]);
            widget = button;
        } else {
            widget = new WM_SCRIPT(script_style, 0, 0, -1, -1, word.text.c_str());
        }
        // Tested after the widget is made, because its width is known only then.
        if (wrap && px + widget->width > room) {
            px = left;
            py += line_height;
            line_start = true;
        }
        if (word.text == " " && line_start) {
            // A space that would open a line is dropped, and it must be deleted here because the
            // background never received it. Only the first is dropped: a second one in a row is
            // kept.
            delete widget;
        } else {
            widget->move_to(px, py);
            background->add_child(widget, true);
            px += widget->width;
        }
        line_start = false;
    }
    // Even an empty text counts one line. With gaps of 2 and lines of 16, three wrapped lines end
    // at 34 + 16 + 2 = 52. Both shrink_to_fit and append_wrapped_text_row rely on this height.
    text_height = py + line_height + bottom;
    background->show();
}

HYPER_TEXT::HYPER_TEXT(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* style_prefix)
    : HYPER_TEXT_BASE(x1, y1, x2, y2, style_prefix) {}

// Maps the tag's kind, in any letter case, to a code for the global call-back. A link with an
// empty or unknown part is reported and returns early: its button still shows the word but gets no
// call-back.
void HYPER_TEXT::set_button_callback_info(WM_BUTTON* button, const TAGGED_TEXT_LINK& link) {
    if (link.kind.empty()) {
        error_msgbox("HYPER_TEXT::set_button_callback_info - invalid info1");
        return;
    }
    if (link.id.empty()) {
        error_msgbox("HYPER_TEXT::set_button_callback_info - invalid info2");
        return;
    }
    const char* kind = link.kind.c_str();
    // An id that is not a number gives 0 here; the kinds that need the id as text use the pointer
    // below.
    const intptr_t number = std::atoi(link.id.c_str());
    // Points into the string held in links_, so it is good only until the next parse.
    const auto text_value = reinterpret_cast<intptr_t>(link.id.c_str());
    intptr_t code = 0;
    intptr_t value = number;
    intptr_t right_code = 0;
    if (strcasecmp(kind, "team") == 0) {
        code = GLOBAL_OPEN_TEAM;
    } else if (strcasecmp(kind, "player") == 0) {
        code = GLOBAL_OPEN_PLAYER;
        right_code = GLOBAL_PLAYER_ACTIONS;
    } else if (strcasecmp(kind, "coach") == 0) {
        code = GLOBAL_OPEN_COACH;
        right_code = GLOBAL_COACH_ACTIONS;
    } else if (strcasecmp(kind, "manager") == 0) {
        const HUMAN_MANAGER* current =
            gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
        // The current human manager's own name leads to the home page; with no database or no
        // current manager, every manager counts as another one.
        code = current != nullptr && current->id == number ? GLOBAL_OPEN_MANAGER_HOME : GLOBAL_OPEN_OTHER_MANAGER;
    } else if (strcasecmp(kind, "link") == 0) {
        code = GLOBAL_OPEN_LINK;
        value = text_value;
    } else if (strcasecmp(kind, "page") == 0) {
        code = GLOBAL_OPEN_PAGE;
    } else if (strcasecmp(kind, "help") == 0) {
        code = GLOBAL_OPEN_HELP;
        value = text_value;
    } else if (strcasecmp(kind, "weburl") == 0) {
        code = GLOBAL_OPEN_WEB_ADDRESS;
        value = text_value;
    } else {
        const std::string message =
            std::string("HYPER_TEXT::set_hyper_text_button_callback_info - invalid link info1: ") + kind;
        error_msgbox(message.c_str());
        return;
    }
    button->callback = global_handle_callback;
    button->user_data = code;
    button->value = value;
    button->event_mask = WM_BUTTON_CLICK;
    // Only players and coaches have a right-click code, and it carries the same number as the left
    // click.
    if (right_code != 0) {
        button->right_click_callback = global_handle_callback;
        button->right_click_user_data = right_code;
        button->right_click_value = number;
    }
}
