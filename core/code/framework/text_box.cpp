// Text boxes: construction, the layout of the text into runs and lines, caret and selection display,
// positions and movement. The editing input is in text_box_editing.cpp.
#include "framework/text_box.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_style_set.h"
#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

// Finds the next occurrence of one character for positions that only grow,
// so the tag checks of a whole layout stay linear in the text's length.
struct NEXT_CHARACTER {
    const std::string& text;
    char wanted;
    size_t found = std::string::npos;
    bool searched = false;
    size_t from_seen = 0;

    // The last answer is reused while the new start lies between the start of that search and its
    // hit. In "a:b:c", after(0) finds 1, after(1) reuses it and after(2) searches on to 3. A
    // failed search is reused for all later starts, which spares a scan to the end for each tag
    // sign. The text must not change during use.
    size_t after(size_t from) {
        if (searched && from >= from_seen && (found == std::string::npos || from <= found)) return found;
        searched = true;
        from_seen = from;
        found = text.find(wanted, from);
        return found;
    }
};

// Takes the characters from "from" up to but not including "to", and cuts anything beyond
// TEXT_BOX_WORD_LIMIT without a sign to the caller.
std::string cut_part(const std::string& text, size_t from, size_t to) {
    std::string part = text.substr(from, to - from);
    if (part.size() > static_cast<size_t>(TEXT_BOX_WORD_LIMIT)) part.resize(TEXT_BOX_WORD_LIMIT);
    return part;
}

}  // namespace

// One list for the whole program, created on first use and returned by reference, so changes made
// by one caller are seen by all.
std::vector<TEXT_BOX_REPLACEMENT>& text_box_replacements() {
    static std::vector<TEXT_BOX_REPLACEMENT> list;
    return list;
}

// --- Runs ---------------------------------------------------------------------------------------

TEXT_BOX_WORD::TEXT_BOX_WORD(const WM_STYLE_SET& style, int32_t run_width, int32_t run_height,
                             const char* words)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0), text(words != nullptr ? words : "") {
    const IMAGE& target = wm_target();
    text_colour = style.fg_colour;
    selection_colour = style.highlight_colour;
    // The font values must be set before the width and height below, since measure and the line
    // height depend on them.
    font_id = static_cast<uint8_t>(style.resolved_font_id(target));
    font_x_sz = static_cast<int16_t>(style.resolved_font_width(target));
    font_y_sz = static_cast<int16_t>(style.resolved_font_height(target));
    top_gap = std::max<int16_t>(style.border_top_gap, 0);
    bottom_gap = std::max<int16_t>(style.border_bottom_gap, 0);
    // A negative size means "fit the text". A size given by the caller is the distance to the last
    // pixel, so 1 is added: passing 19 gives a run 20 wide.
    width = static_cast<int16_t>(run_width < 0 ? measure(text.c_str()) : run_width + 1);
    height = static_cast<int16_t>(run_height < 0 ? top_gap + bottom_gap + get_text_line_height(target, font_id, font_x_sz, font_y_sz)
                                                 : run_height + 1);
}

int32_t TEXT_BOX_WORD::measure(const char* part, int32_t count) const {
    // A count of 0 is answered here, so an empty prefix has width 0 without asking the font.
    if (part == nullptr || part[0] == '\0' || count == 0) return 0;
    return get_text_width(wm_target(), false, font_id, font_x_sz, font_y_sz, part, count);
}

// Changes what is drawn but not the width, so the run keeps its place in the line. Text that grows
// beyond the run is clipped until the box is laid out again.
void TEXT_BOX_WORD::set_text(const char* new_text) {
    text = new_text != nullptr ? new_text : "";
    if (visible != 0) show();
}

void TEXT_BOX_WORD::append_text(const char* more) {
    if (more != nullptr) text += more;
    if (visible != 0) show();
}

// The count is in bytes. A negative count is ignored, and one past the end leaves the text whole.
void TEXT_BOX_WORD::truncate_text(int32_t n) {
    if (n < 0) return;
    if (static_cast<size_t>(n) < text.size()) text.resize(static_cast<size_t>(n));
    if (visible != 0) show();
}

// Gives the x offset of a caret standing before byte n. The full length is allowed and gives the
// width of the whole text; anything outside the range gives 0, the run's left edge.
int32_t TEXT_BOX_WORD::prefix_width(int32_t n) const {
    if (n < 1 || static_cast<size_t>(n) > text.size()) return 0;
    return measure(text.c_str(), n);
}

int32_t TEXT_BOX_WORD::line_y() const {
    // The font's whole glyph box stands inside the run, between its gaps where they leave room.
    return text_y_in_band(wm_target(), font_id, font_x_sz, font_y_sz, y + top_gap, y + height - bottom_gap - 1, 0);
}

void TEXT_BOX_WORD::draw() {
    IMAGE& target = wm_target();
    const IMAGE_RECT saved = target.get_clip_rect();
    // Text or a selection band wider than the run must not paint over its neighbours. The old clip
    // is put back at the end because the target is shared with other drawing.
    target.intersect_clip_rect(x, y, x + width - 1, y + height - 1);
    // A start of -1 means the run has no selected part. The band is painted before the text so
    // that the letters stay readable on top of it.
    if (enabled != 0 && selection_start_x >= 0) {
        const uint32_t band = wm_has_colour(selection_colour) ? selection_colour : 0xFF3060C0u;
        target.fill_rect(x + selection_start_x, y, x + selection_end_x, y + height - 1, band, true);
    }
    const int32_t text_top = line_y();
    if (!text.empty()) {
        draw_styled_text(target, x, text_top, text_colour, COLOUR_INVISIBLE, COLOUR_INVISIBLE, font_id,
                         font_x_sz, text.c_str(), enabled != 0 ? 0 : TEXT_STYLE_ENGRAVED, -1, false, font_y_sz);
    }
    if (enabled != 0 && caret_x >= 0) {
        // The caret spans the rows of the font and not the height of the run, so it does not reach
        // into the gaps above and below the text.
        const TEXT_ROWS rows = get_text_rows(target, font_id, font_x_sz, font_y_sz, text_top);
        target.draw_line(x + caret_x, rows.top, x + caret_x, rows.bottom, text_colour, 1, true);
    }
    target.restore_clip_rect(saved);
}

// --- The box ----------------------------------------------------------------------------------------

TEXT_BOX_BASE::TEXT_BOX_BASE(SKIN_HOLDER& skin_registry, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             const char* initial, int32_t length_limit, const char* allowed_characters,
                             uint16_t behaviour, const char* style_prefix, WM_CALLBACK call, intptr_t data,
                             intptr_t argument)
    : WM_SCREEN_OBJECT(true, call, data, argument) {
    class_bits |= WM_CLASS_PANEL;
    // The corners are inclusive: x1 = 10 and x2 = 109 give a width of 100.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    x = static_cast<int16_t>(x1);
    y = static_cast<int16_t>(y1);
    skin = &skin_registry;
    prefix = style_prefix != nullptr ? style_prefix : "";
    // A limit of zero or less selects 256. It is raised further down when the initial text is
    // longer, so a box never starts out above its own limit.
    max_length = length_limit > 0 ? length_limit : 256;
    flags = behaviour;
    accepts_focus = (flags & (TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE)) != 0 ? 1 : 0;
    // A null list and an empty list mean different things, so has_allowed records whether a list
    // was given at all.
    if (allowed_characters != nullptr) {
        has_allowed = true;
        allowed = allowed_characters;
    }
    const WM_STYLE_SET& back_style = get_style_set(prefix.c_str(), "TEXT_BOX_BACKGROUND", *skin);
    background = new WM_SCRIPT(back_style, 0, 0, std::max(0, width - 1), std::max(0, height - 1), "");
    add_child(background, true);
    text = initial != nullptr ? initial : "";
    max_length = std::max<int32_t>(max_length, static_cast<int32_t>(text.size()));
    // The layout is left for later. create_tag_word is virtual, and a call from this constructor
    // would reach the base version even in a derived box, so its tags would lose their own
    // display.
    layout_pending = 1;
}

TEXT_BOX_BASE::~TEXT_BOX_BASE() {
    history.clear();
    tags.clear();
}

// A derived box can return its own object for a tag. Null makes the layout show the tag's display
// text as an ordinary run.
WM_SCREEN_OBJECT* TEXT_BOX_BASE::create_tag_word(const TEXT_BOX_TAG&, uint32_t, bool) { return nullptr; }

bool TEXT_BOX_BASE::can_take_focus() { return enabled != 0 && accepts_focus != 0; }

// The two displays exclude each other: a selection hides the caret, and without one the caret
// appears just in an editable box.
void TEXT_BOX_BASE::show_selection_or_caret() {
    if (has_selection()) {
        paint_selection();
        hide_caret();
    } else if (is(TEXT_BOX_EDITABLE)) {
        show_caret();
    }
}

void TEXT_BOX_BASE::take_focus() {
    if (wm_focus_object == this || !can_take_focus()) return;
    // Focus can arrive before the first layout, and a caret needs lines to stand in. A box too
    // small to be laid out still has no grid afterwards and does not take the focus.
    if (lines_grid == nullptr) {
        layout_text();
        layout_pending = 0;
        if (lines_grid == nullptr) return;
    }
    WM_SCREEN_OBJECT::take_focus();
    // Must run before the selection changes, because the painted runs are found through the old
    // start and end.
    unpaint_selection();
    // The caret is set even when everything gets selected, so that later movement starts from the
    // end of the text.
    set_caret(last_line_end());
    if (is(TEXT_BOX_SELECTABLE)) {
        select_all_text();
    } else {
        clear_selection();
    }
    show_selection_or_caret();
}

void TEXT_BOX_BASE::set_text(const char* new_text) {
    const std::string replacement = new_text != nullptr ? new_text : "";
    // Text set by the program may exceed the limit; the limit then rises to fit it and does not
    // fall again for a shorter text.
    max_length = std::max<int32_t>(max_length, static_cast<int32_t>(replacement.size()));
    text = replacement;
    // The layout clears the caret and the selection, so the caret can be placed only after it.
    layout_text();
    caret_to_end();
    layout_pending = 0;
}

void TEXT_BOX_BASE::caret_to_end() {
    if (lines_grid == nullptr) return;
    set_caret(last_line_end());
    if (is(TEXT_BOX_EDITABLE) && wm_focus_object == this) show_caret();
}

void TEXT_BOX_BASE::resize(int32_t nw, int32_t nh, bool) {
    if (nw == width && nh == height) return;
    width = static_cast<int16_t>(nw);
    height = static_cast<int16_t>(nh);
    if (lines_grid != nullptr) {
        // Freed now, runs first: a box growing to fit its text resizes many times within one frame.
        release_runs();
        // The grid is detached before it is deleted, so the background keeps no pointer to it.
        // With lines_grid null, layout_text builds a new grid for the new size.
        background->remove_child(lines_grid, false);
        delete lines_grid;
        lines_grid = nullptr;
    }
    // The background is resized first, because the new grid takes its corners from the
    // background's size and gaps.
    background->resize(nw, nh, true);
    layout_text();
    caret_to_end();
    layout_pending = 0;
}

bool TEXT_BOX_BASE::needs_scrolling() const { return lines_grid != nullptr && lines_grid->needs_scrolling(); }

// Words are not broken to fit a line, so a box that sizes itself can use this to see that it is
// too narrow. A run exactly as wide as the line already counts.
bool TEXT_BOX_BASE::has_word_wider_than_line() const {
    for (int32_t line = 0; line < line_count(); ++line)
        for (int32_t r = 0; r < line_run_count(line); ++r)
            if (const TEXT_BOX_WORD* run = run_at(line, r); run != nullptr && run->width >= line_width) return true;
    return false;
}

int32_t TEXT_BOX_BASE::line_count() const { return lines_grid != nullptr ? lines_grid->get_row_count() : 0; }

// A line outside the grid has 0 runs, so loops over a line's runs end at once and need no check of
// their own.
int32_t TEXT_BOX_BASE::line_run_count(int32_t line) const {
    if (lines_grid == nullptr || line < 0 || line >= lines_grid->get_row_count()) return 0;
    return lines_grid->rows[static_cast<size_t>(line)]->column_count;
}

TEXT_BOX_WORD* TEXT_BOX_BASE::run_at(int32_t line, int32_t run) const {
    if (lines_grid == nullptr) return nullptr;
    // The cast holds because the layout puts nothing but TEXT_BOX_WORD objects into the cells. An
    // object from create_tag_word is wrapped in one for this reason.
    return static_cast<TEXT_BOX_WORD*>(lines_grid->get_cell(line, run));
}

// --- Layout ---------------------------------------------------------------------------------------

namespace {

// The state of one layout pass.
struct LAYOUT_SCAN {
    // The open line is gathered in runs and moved into the grid when it is closed. "used" is its
    // width so far, "last" the run that may still grow, and "line" the grid row it will fill.
    // Colour carries over from one line to the next.
    TEXT_BOX_BASE& box;
    const WM_STYLE_SET& style;
    WM_GRID& grid;
    bool multi_line;
    bool password;
    uint32_t colour = WM_NO_COLOUR;
    std::vector<TEXT_BOX_WORD*> runs;
    int32_t line = 0;
    int32_t used = 0;
    TEXT_BOX_WORD* last = nullptr;

    // Both offsets are positions in the box's text and both are inclusive, so a run over "cat" at
    // the start of the text covers 0 to 2.
    TEXT_BOX_WORD* new_run(const char* words, int32_t start, int32_t end) {
        auto* run = new TEXT_BOX_WORD(style, -1, -1, words);
        if (wm_has_colour(colour)) run->text_colour = colour;
        run->start_offset = start;
        run->end_offset = end;
        run->enabled = box.enabled;
        return run;
    }

    uint32_t effective_colour() const { return wm_has_colour(colour) ? colour : style.fg_colour; }

    // Appends the piece to the last run when it may grow and the line has room.
    bool grow(const char* piece, int32_t end) {
        // Runs with empty text, such as tags and line ends, do not grow, and neither does a run in
        // another colour. Otherwise neighbours merge: "ab cd" becomes one run covering 0 to 4 and
        // not three, which keeps the number of objects low.
        if (last == nullptr || last->text.empty() || last->text_colour != effective_colour()) return false;
        const int32_t added = last->measure(piece);
        if (multi_line && used + added > box.line_width) return false;
        last->text += piece;
        last->width = static_cast<int16_t>(std::min<int32_t>(last->width + added, INT16_MAX));
        last->end_offset = end;
        used += added;
        return true;
    }

    void append(TEXT_BOX_WORD* run) {
        runs.push_back(run);
        last = run;
        used += run->width;
    }

    void close_line(int32_t end_position) {
        // Each line ends in an empty run that gives the caret a place after the last character.
        // Its offset is that of the newline, of the text's end, or of the piece that moved to the
        // next line.
        runs.push_back(new_run("", end_position, end_position));
        add_line();
    }

    void add_line() {
        const WM_STYLE_SET& cells = grid.cell_style;
        const int32_t per_column = std::max<int32_t>(cells.x_spacing, 0) + std::max<int32_t>(cells.cell_left_gap, 0) +
                                   std::max<int32_t>(cells.cell_right_gap, 0);
        // The width left for the last column. In a grid 200 wide without gaps, runs of 50 and 30
        // leave 120 for the end run, and the weights become -50, -30 and -120. Widths are passed
        // negated and kept to at least 1.
        int32_t rest = grid.width - std::max<int32_t>(cells.border_left_gap, 0) -
                       std::max<int32_t>(cells.border_right_gap, 0) - per_column;
        std::vector<int16_t> weights(runs.size());
        for (size_t i = 0; i + 1 < runs.size(); ++i) {
            weights[i] = static_cast<int16_t>(-std::max<int32_t>(runs[i]->width, 1));
            rest -= per_column + std::max<int32_t>(runs[i]->width, 1);
        }
        // Needs at least one run in the line, which close_line ensures by adding the end run
        // first.
        weights.back() = static_cast<int16_t>(-std::clamp<int32_t>(rest, 1, INT16_MAX));
        grid.set_row_layout(static_cast<int32_t>(runs.size()), weights.data());
        for (size_t i = 0; i < runs.size(); ++i) {
            // A run the grid does not accept has no owner and is destroyed here.
            if (grid.set_cell(static_cast<int32_t>(i), line, runs[i]) == nullptr) wm_destroy_object(runs[i]);
        }
        runs.clear();
        ++line;
        used = 0;
        last = nullptr;
    }

    void flush(std::string& pending, int32_t pending_start, int32_t p) {
        if (pending.empty()) return;
        // The word covers pending_start to p - 1. It joins the last run if it can; otherwise it
        // becomes a run of its own and, when the line is full, the line is closed before it, with
        // the end run at the word's first offset.
        if (!grow(pending.c_str(), p - 1)) {
            TEXT_BOX_WORD* run = new_run(pending.c_str(), pending_start, p - 1);
            if (multi_line && used + run->width > box.line_width) close_line(pending_start);
            append(run);
        }
        pending.clear();
    }
};

}  // namespace

void TEXT_BOX_BASE::layout_text() {
    if (width < 2 || height < 2) return;
    const WM_STYLE_SET& word_style = get_style_set(prefix.c_str(), "TEXT_BOX_WORD", *skin);
    const WM_STYLE_SET& bar_style = get_style_set(prefix.c_str(), "TEXT_BOX_SCROLLBAR", *skin);
    const WM_STYLE_SET& blank = get_style_set(nullptr, "BLANK", *skin);
    const bool multi_line = is(TEXT_BOX_MULTI_LINE);
    const bool password = is(TEXT_BOX_PASSWORD);
    const bool plain_tags = is(TEXT_BOX_PLAIN_TAGS);
    const int32_t length = static_cast<int32_t>(text.size());

    // Whether a scrollbar is needed is known only after the lines are laid out, and the bar makes
    // them narrower. With a grid of 200 and a bar of 12, the first pass wraps at 200, the second
    // at 188, and the width then agrees. The cap of three stops a text that would switch back and
    // forth.
    for (int32_t pass = 0; pass < 3; ++pass) {
        if (lines_grid == nullptr) {
            // A throwaway run with a single space supplies the row height, so empty lines are as
            // high as lines with text.
            TEXT_BOX_WORD measuring(word_style, -1, -1, " ");
            const int32_t left = background->gap_left;
            const int32_t top = background->gap_top;
            const int32_t right = background->width - background->gap_right - 1;
            const int32_t bottom = background->height - background->gap_bottom - 1;
            lines_grid = new WM_GRID(left, top, std::max(left + 1, right), std::max(top + 1, bottom),
                                     measuring.height, 1, nullptr, blank, bar_style, nullptr, 0);
            // A long text has more lines than a list has rows.
            lines_grid->max_rows = -1;
            background->add_child(lines_grid, true);
            line_width = lines_grid->width;
        } else {
            release_runs();
        }
        // Each pass reads the tags again, so those of the previous pass must go or they would be
        // listed twice.
        tags.clear();

        LAYOUT_SCAN scan{*this, word_style, *lines_grid, multi_line, password, WM_NO_COLOUR, {}, 0, 0, nullptr};
        NEXT_CHARACTER next_colon{text, ':'};
        NEXT_CHARACTER next_hash{text, '#'};
        NEXT_CHARACTER next_close{text, '>'};
        std::string pending;
        int32_t pending_start = 0;
        // Runs one step past the end: there c is 0, which flushes the last word and closes the
        // last line. An empty text therefore still gets one line with its end run.
        for (int32_t p = 0; p <= length; ++p) {
            const unsigned char c = p < length ? static_cast<unsigned char>(text[static_cast<size_t>(p)]) : 0;
            const bool tag_start = c == '<' && !plain_tags;
            // A word ends at a space, a control character, a tag or the text's end. A word that
            // reaches the limit is cut there and goes on as a new piece.
            if (c == 0 || c <= 32 || tag_start || pending.size() >= static_cast<size_t>(TEXT_BOX_WORD_LIMIT))
                scan.flush(pending, pending_start, p);
            if (c == 0) {
                scan.close_line(p);
                break;
            }
            // In a single-line box a newline is shown as a space, while the text itself keeps the
            // newline.
            if (c == ' ' || (c == '\n' && !multi_line)) {
                const char* piece = password ? "*" : " ";
                if (!scan.grow(piece, p)) {
                    TEXT_BOX_WORD* run = scan.new_run(piece, p, p);
                    if (multi_line && scan.used + run->width > line_width) {
                        scan.close_line(p);
                        // A space that no longer fits starts the next line in an editable box, so
                        // the caret can stand on it. In a box for reading it is dropped, and the
                        // next line begins with its word; the end run just closed still covers the
                        // space's offset.
                        if (is(TEXT_BOX_EDITABLE)) {
                            scan.append(run);
                        } else {
                            delete run;
                        }
                    } else {
                        scan.append(run);
                    }
                }
                continue;
            }
            if (c == '\n') {
                scan.close_line(p);
                continue;
            }
            // Other control characters stay in the text but get no run. They have already ended
            // the word before them.
            if (c < 32) continue;
            if (tag_start) {
                // A tag has the form <kind:id#display>, and the signs must follow in that order.
                // "<item:7#Sword>" gives the kind "item", the id "7" and the display "Sword". If
                // one sign is missing, the "<" is kept as an ordinary character.
                const size_t colon = next_colon.after(static_cast<size_t>(p) + 1);
                const size_t hash = colon != std::string::npos ? next_hash.after(colon + 1) : std::string::npos;
                const size_t close = hash != std::string::npos ? next_close.after(hash + 1) : std::string::npos;
                if (close != std::string::npos) {
                    TEXT_BOX_TAG tag{cut_part(text, static_cast<size_t>(p) + 1, colon),
                                     cut_part(text, colon + 1, hash), cut_part(text, hash + 1, close)};
                    const int32_t close_at = static_cast<int32_t>(close);
                    if (strcasecmp(tag.kind.c_str(), "colour") == 0) {
                        // A colour tag shows nothing itself and sets the colour of the text after
                        // it. The id is read as a decimal number, and one without digits gives 0.
                        scan.colour = static_cast<uint32_t>(std::strtoul(tag.id.c_str(), nullptr, 10));
                    } else {
                        const std::string shown_text =
                            password ? std::string(tag.display.size(), '*') : tag.display;
                        WM_SCREEN_OBJECT* shown = create_tag_word(tag, scan.colour, enabled != 0);
                        if (shown == nullptr) {
                            TEXT_BOX_WORD* word = scan.new_run(shown_text.c_str(), p, close_at);
                            shown = word;
                        }
                        // The wrapper has empty text and covers the whole tag, so the caret steps
                        // over it as one unit. The sizes are reduced by 1 because the constructor
                        // adds it back.
                        auto* unit = new TEXT_BOX_WORD(word_style, shown->width - 1, shown->height - 1, "");
                        unit->start_offset = p;
                        unit->end_offset = close_at;
                        unit->enabled = enabled;
                        unit->add_child(shown, true);
                        if (multi_line && scan.used + unit->width > line_width) scan.close_line(p);
                        scan.append(unit);
                    }
                    tags.push_back(std::move(tag));
                    // Continues at the closing sign, and the loop's own step then moves past it.
                    p = close_at;
                    continue;
                }
            }
            if (pending.empty()) pending_start = p;
            pending += password ? '*' : static_cast<char>(c);
        }

        if (!multi_line) break;
        // The bar takes width only if the lines are higher than the visible part. If the resulting
        // width equals the one just used, the lines are final.
        const int32_t bar = lines_grid->get_content_height() > lines_grid->get_visible_height()
                                ? bar_style.grid_scrollbar_width
                                : 0;
        const int32_t wanted = lines_grid->width - bar;
        if (wanted == line_width) break;
        line_width = wanted;
    }
    // The old positions name lines and runs that no longer exist. Callers that want a caret must
    // set it after the layout.
    caret.clear();
    selection_start.clear();
    selection_end.clear();
    active_end_is_start = 0;
}

// Every edit lays the text out again, often many times before a frame ends
// (a box growing to fit its text): the runs are freed here at once instead
// of being queued for the end of the frame, unless input still points into one.
void TEXT_BOX_BASE::release_runs() {
    std::vector<WM_SCREEN_OBJECT*> runs;
    for (WM_GRID_ROW* row : lines_grid->rows) {
        for (WM_SCREEN_OBJECT*& cell : row->cells) {
            if (cell != nullptr) runs.push_back(cell);
            // The cells are emptied before the rows go, so the grid does not destroy runs that are
            // dealt with one by one below.
            cell = nullptr;
        }
    }
    lines_grid->remove_all_rows(true);
    for (WM_SCREEN_OBJECT* run : runs) {
        bool in_use = run == wm_focus_object || run == wm_pressed_object;
        // The children count too, because the object shown for a tag sits inside its run and can
        // hold the focus or the press itself.
        for (WM_SCREEN_OBJECT* child : run->get_children())
            in_use = in_use || child == wm_focus_object || child == wm_pressed_object;
        if (in_use) {
            wm_destroy_object(run);
        } else {
            delete run;
        }
    }
}

// --- Caret and selection display ------------------------------------------------------------------

TEXT_BOX_POSITION TEXT_BOX_BASE::last_line_end() const {
    TEXT_BOX_POSITION p;
    const int32_t lines = line_count();
    // Without lines the position is returned unset, and callers test for that. Otherwise it names
    // the end run, where x and character are both 0 because the run has no text.
    if (lines == 0) return p;
    p.line = lines - 1;
    p.run = std::max(0, line_run_count(p.line) - 1);
    p.x = 0;
    p.character = 0;
    return p;
}

void TEXT_BOX_BASE::set_caret(const TEXT_BOX_POSITION& position) {
    caret = position;
    // The position is stored even when it is unset or nothing can scroll; the rest just brings its
    // line into view.
    if (lines_grid == nullptr || !position.is_set() || !lines_grid->needs_scrolling()) return;
    const int32_t lines = line_count();
    // The first and last lines go to the very ends of the scroll range, where the first
    // corresponds to the maximum value. Lines between them scroll only when they are not fully
    // visible.
    if (position.line == 0) {
        lines_grid->set_scroll_value(lines_grid->scroll_position.to_int(PARAMETER::MAXIMUM));
    } else if (position.line == lines - 1) {
        lines_grid->scroll_to_bottom();
    } else if (!lines_grid->is_row_fully_visible(position.line)) {
        lines_grid->scroll_to_row(position.line);
    }
}

void TEXT_BOX_BASE::show_caret() {
    TEXT_BOX_WORD* run = caret.is_set() ? run_at(caret.line, caret.run) : nullptr;
    if (run == nullptr) return;
    // The caret is kept in the run that draws it, so only that run is drawn again.
    run->caret_x = caret.x;
    if (run->visible != 0) run->show();
}

// Finds the run through the present caret, so it must be called before the caret moves; otherwise
// the old run keeps its line.
void TEXT_BOX_BASE::hide_caret() {
    TEXT_BOX_WORD* run = caret.is_set() ? run_at(caret.line, caret.run) : nullptr;
    if (run == nullptr) return;
    run->caret_x = -1;
    if (run->visible != 0) run->show();
}

namespace {

template <typename VISIT>
void for_selected_runs(const TEXT_BOX_BASE& box, VISIT visit) {
    if (!box.has_selection()) return;
    const TEXT_BOX_POSITION& from = box.selection_start;
    const TEXT_BOX_POSITION& to = box.selection_end;
    for (int32_t line = from.line; line <= to.line; ++line) {
        const int32_t count = box.line_run_count(line);
        const int32_t first = line == from.line ? from.run : 0;
        const int32_t last = line == to.line ? to.run : count - 1;
        for (int32_t r = first; r <= last && r < count; ++r) {
            TEXT_BOX_WORD* run = box.run_at(line, r);
            if (run != nullptr) visit(*run, line == from.line && r == from.run, line == to.line && r == to.run);
        }
    }
}

}  // namespace

void TEXT_BOX_BASE::paint_selection() {
    for_selected_runs(*this, [this](TEXT_BOX_WORD& run, bool is_start, bool is_end) {
        // Runs inside the selection are marked over their full width; the first and last are cut
        // at the stored x values. One run can be both.
        run.selection_start_x = is_start ? selection_start.x : 0;
        run.selection_end_x = is_end ? selection_end.x : run.width - 1;
        if (run.visible != 0) run.show();
    });
}

void TEXT_BOX_BASE::unpaint_selection() {
    for_selected_runs(*this, [](TEXT_BOX_WORD& run, bool, bool) {
        run.selection_start_x = run.selection_end_x = -1;
        if (run.visible != 0) run.show();
    });
}

// --- Positions --------------------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::offset_of_position(const TEXT_BOX_POSITION& position) const {
    const TEXT_BOX_WORD* run = position.is_set() ? run_at(position.line, position.run) : nullptr;
    if (run == nullptr) return 0;
    // An unset position gives 0. For a tag the result is the offset of its opening sign, since its
    // character stays 0.
    return run->start_offset + std::max(0, position.character);
}

TEXT_BOX_POSITION TEXT_BOX_BASE::position_of_offset(int32_t offset) const {
    TEXT_BOX_POSITION p;
    const int32_t lines = line_count();
    // Lines are in text order: find the first line whose end run reaches the offset.
    int32_t low = 0, high = lines - 1, first = lines;
    while (low <= high) {
        const int32_t mid = (low + high) / 2;
        const TEXT_BOX_WORD* end = run_at(mid, line_run_count(mid) - 1);
        // Halves the range until it has the first line that ends at or after the offset; a line's
        // last run holds the highest offset of that line. If no line reaches so far, first stays
        // at the line count.
        if (end != nullptr && end->end_offset >= offset) {
            first = mid;
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    for (int32_t line = std::max(0, first - 1); line < lines; ++line) {
        const int32_t count = line_run_count(line);
        for (int32_t r = 0; r < count; ++r) {
            const TEXT_BOX_WORD* run = run_at(line, r);
            // The first run that covers the offset wins. At a wrapped word, the end run of the
            // upper line and the word share one offset, so the position is the end of the upper
            // line.
            if (run == nullptr || run->start_offset > offset || offset > run->end_offset) continue;
            p.line = line;
            p.run = r;
            p.character = offset - run->start_offset;
            // An offset anywhere within a tag moves to the tag's start, as the caret cannot stand
            // inside it.
            if (run->text.empty()) p.character = 0;
            p.x = run->prefix_width(p.character);
            return p;
        }
    }
    return last_line_end();
}

int32_t TEXT_BOX_BASE::compare(const TEXT_BOX_POSITION& a, const TEXT_BOX_POSITION& b) const {
    // Compares line, then run, then character. The x value is left out because it follows from the
    // other three.
    if (a.line != b.line) return a.line < b.line ? -1 : 1;
    if (a.run != b.run) return a.run < b.run ? -1 : 1;
    if (a.character != b.character) return a.character < b.character ? -1 : 1;
    return 0;
}

namespace {

TEXT_BOX_POSITION at(int32_t line, int32_t run, int32_t character, const TEXT_BOX_WORD* word) {
    TEXT_BOX_POSITION p;
    p.line = line;
    p.run = run;
    p.character = character;
    // x is worked out from the character here, so the two cannot drift apart.
    p.x = word != nullptr ? word->prefix_width(character) : 0;
    return p;
}

}  // namespace

bool TEXT_BOX_BASE::move_char_left(TEXT_BOX_POSITION& p) const {
    if (!p.is_set()) return false;
    const TEXT_BOX_WORD* run = run_at(p.line, p.run);
    if (run != nullptr && !run->text.empty() && p.character > 0) {
        p = at(p.line, p.run, p.character - 1, run);
        return true;
    }
    if (p.run > 0) {
        const TEXT_BOX_WORD* before = run_at(p.line, p.run - 1);
        // The place after a run's last character is written as character 0 of the next run. Going
        // left into "abc" therefore lands on character 2, before the "c". An empty run gives 0.
        const int32_t last = before != nullptr ? std::max<int32_t>(0, static_cast<int32_t>(before->text.size()) - 1) : 0;
        p = at(p.line, p.run - 1, last, before);
        return true;
    }
    if (p.line > 0) {
        const int32_t runs = line_run_count(p.line - 1);
        // Moves to the end run of the line above, so a line break takes one step of its own.
        p = at(p.line - 1, runs - 1, 0, run_at(p.line - 1, runs - 1));
        return true;
    }
    return false;
}

bool TEXT_BOX_BASE::move_char_right(TEXT_BOX_POSITION& p) const {
    if (!p.is_set()) return false;
    const TEXT_BOX_WORD* run = run_at(p.line, p.run);
    const int32_t runs = line_run_count(p.line);
    // The last character is not stepped past within its run: the move goes to the start of the
    // next run. Tags have no text and are left in one step.
    if (run != nullptr && p.character + 1 < static_cast<int32_t>(run->text.size())) {
        p = at(p.line, p.run, p.character + 1, run);
        return true;
    }
    if (p.run + 1 < runs) {
        p = at(p.line, p.run + 1, 0, run_at(p.line, p.run + 1));
        return true;
    }
    if (p.line + 1 < line_count()) {
        p = at(p.line + 1, 0, 0, run_at(p.line + 1, 0));
        return true;
    }
    return false;
}

bool TEXT_BOX_BASE::at_word_stop(const TEXT_BOX_POSITION& p) const {
    const TEXT_BOX_WORD* run = run_at(p.line, p.run);
    // A missing run counts as a stop so that the word loops end.
    if (run == nullptr) return true;
    if (p.run == 0 && p.character == 0) return true;
    // A line's end run and a tag both have empty text; the tag has a child. The end run is no stop
    // and is passed over, while a tag counts as a word.
    const bool end_run = run->text.empty() && run->get_children().empty();
    if (end_run) return false;
    if (run->text.empty()) return true;
    const int32_t offset = run->start_offset + p.character;
    if (offset <= 0 || offset >= static_cast<int32_t>(text.size())) return true;
    // A word starts where a space is followed by something else: in "ab cd" that is offset 3.
    // Several spaces in a row belong to the word before them.
    return text[static_cast<size_t>(offset - 1)] == ' ' && text[static_cast<size_t>(offset)] != ' ';
}

bool TEXT_BOX_BASE::move_word_left(TEXT_BOX_POSITION& p) const {
    TEXT_BOX_POSITION q = p;
    // One step is taken before the first test, otherwise a caret already at a word's start would
    // not move. p is changed only on success.
    if (!move_char_left(q)) return false;
    while (!at_word_stop(q)) {
        TEXT_BOX_POSITION next = q;
        if (!move_char_left(next)) break;
        q = next;
    }
    p = q;
    return true;
}

bool TEXT_BOX_BASE::move_word_right(TEXT_BOX_POSITION& p) const {
    TEXT_BOX_POSITION q = p;
    if (!move_char_right(q)) return false;
    while (!at_word_stop(q)) {
        TEXT_BOX_POSITION next = q;
        // At the end of the text no step is left, and the caret stays there although the end run
        // is no word stop.
        if (!move_char_right(next)) break;
        q = next;
    }
    p = q;
    return true;
}

bool TEXT_BOX_BASE::move_line_start(TEXT_BOX_POSITION& p) const {
    if (!p.is_set() || (p.run == 0 && p.character == 0)) return false;
    p = at(p.line, 0, 0, run_at(p.line, 0));
    return true;
}

bool TEXT_BOX_BASE::move_line_end(TEXT_BOX_POSITION& p) const {
    if (!p.is_set()) return false;
    const int32_t last = line_run_count(p.line) - 1;
    // The end run has a single place for the caret, so being in it means being at the line's end.
    if (p.run == last) return false;
    p = at(p.line, last, 0, nullptr);
    return true;
}

int32_t TEXT_BOX_BASE::caret_screen_x(const TEXT_BOX_POSITION& p) const {
    const TEXT_BOX_WORD* run = run_at(p.line, p.run);
    return run != nullptr ? run->x + std::max(0, p.x) : 0;
}

TEXT_BOX_POSITION TEXT_BOX_BASE::nearest_in_line(int32_t line, int32_t screen_x) const {
    const int32_t runs = line_run_count(line);
    for (int32_t r = 0; r < runs; ++r) {
        const TEXT_BOX_WORD* run = run_at(line, r);
        if (run == nullptr) continue;
        const bool last = r == runs - 1;
        // Skips the runs that end left of the point. The last run is taken whatever the point is,
        // so a point far to the right lands at the line's end.
        if (!last && screen_x >= run->x + run->width) continue;
        if (run->text.empty()) {
            // The right half of a tag means the place after it, the left half the place before it.
            if (!last && !run->get_children().empty() && screen_x >= run->x + run->width / 2)
                return at(line, r + 1, 0, run_at(line, r + 1));
            return at(line, r, 0, nullptr);
        }
        const int32_t n = static_cast<int32_t>(run->text.size());
        int32_t previous = 0;
        for (int32_t k = 1; k <= n; ++k) {
            const int32_t right = run->prefix_width(k);
            if (screen_x < run->x + right) {
                const int32_t to_left = screen_x - (run->x + previous);
                const int32_t to_right = run->x + right - screen_x;
                // Leans slightly to the right. For a character from 10 to 18, a point at 14 is 4
                // from both sides and goes right, while one at 13 has 5 to the right and 3 to the
                // left and stays left.
                const int32_t character = to_right < to_left + 2 ? k : k - 1;
                // Behind the last character the position moves to the next run's start. That run
                // exists because text is followed at least by the line's end run.
                if (character >= n) return at(line, r + 1, 0, run_at(line, r + 1));
                return at(line, r, character, run);
            }
            previous = right;
        }
        return at(line, r + 1, 0, run_at(line, r + 1));
    }
    return at(line, std::max(0, runs - 1), 0, nullptr);
}

bool TEXT_BOX_BASE::move_line_up(TEXT_BOX_POSITION& p) const {
    if (!p.is_set()) return false;
    if (p.line == 0) {
        TEXT_BOX_POSITION start = p;
        if (!move_text_start(start)) return false;
        p = start;
        return true;
    }
    // The column is taken from the caret's present place each time, so passing through a short
    // line loses the wider column.
    p = nearest_in_line(p.line - 1, caret_screen_x(p));
    return true;
}

bool TEXT_BOX_BASE::move_line_down(TEXT_BOX_POSITION& p) const {
    if (!p.is_set()) return false;
    // On the last line, down moves to the line's end, as up moves to the text's start on the
    // first.
    if (p.line + 1 >= line_count()) return move_line_end(p);
    p = nearest_in_line(p.line + 1, caret_screen_x(p));
    return true;
}

bool TEXT_BOX_BASE::move_text_start(TEXT_BOX_POSITION& p) const {
    if (line_count() == 0 || (p.line == 0 && p.run == 0 && p.character == 0)) return false;
    p = at(0, 0, 0, run_at(0, 0));
    return true;
}

bool TEXT_BOX_BASE::move_text_end(TEXT_BOX_POSITION& p) const {
    const TEXT_BOX_POSITION end = last_line_end();
    if (!end.is_set() || (p.line == end.line && p.run == end.run)) return false;
    p = end;
    return true;
}

TEXT_BOX_POSITION TEXT_BOX_BASE::position_at_point(int32_t px, int32_t py) const {
    TEXT_BOX_POSITION none;
    if (lines_grid == nullptr || line_count() == 0) return none;
    // Works on the visible lines alone. A point outside them is pulled to the nearest edge, so
    // dragging beyond the box still gives a position.
    const int32_t first = std::clamp<int32_t>(lines_grid->get_first_visible_row(), 0, line_count() - 1);
    const int32_t last = std::clamp<int32_t>(lines_grid->get_last_visible_row(), first, line_count() - 1);
    const TEXT_BOX_WORD* top_left = run_at(first, 0);
    const TEXT_BOX_WORD* bottom_run = run_at(last, 0);
    if (top_left == nullptr || bottom_run == nullptr) return none;
    const TEXT_BOX_WORD* top_right = run_at(first, line_run_count(first) - 1);
    px = std::max<int32_t>(px, top_left->x);
    // The first visible line serves as the measure for the right edge, since each line's end run
    // is stretched over the remaining width.
    if (top_right != nullptr) px = std::min<int32_t>(px, top_right->x + top_right->width - 1);
    py = std::clamp<int32_t>(py, top_left->y, bottom_run->y + bottom_run->height - 1);
    for (int32_t line = first; line <= last; ++line) {
        const TEXT_BOX_WORD* head = run_at(line, 0);
        if (head == nullptr || py < head->y || py >= head->y + std::max<int32_t>(head->height, 1)) continue;
        return nearest_in_line(line, px);
    }
    // Reached when the point falls between two lines; the unset position tells the caller so.
    return none;
}

void TEXT_BOX_BASE::extend_selection(const TEXT_BOX_POSITION& point, bool keep_start) {
    // The caret is the fixed end unless keep_start asks for an existing selection to keep its far
    // end. With the caret at 5, a point at 2 selects 2 to 5 and makes the start the moving end. A
    // point on the caret removes the selection.
    const int32_t order = compare(point, caret);
    const bool existing = has_selection();
    if (order < 0) {
        selection_start = point;
        if (!(keep_start && existing)) selection_end = caret;
        active_end_is_start = 1;
    } else if (order == 0) {
        clear_selection();
    } else {
        selection_end = point;
        if (!(keep_start && existing)) selection_start = caret;
        active_end_is_start = 0;
    }
}

void TEXT_BOX_BASE::select_all_text() {
    int32_t runs = 0;
    // Counting stops at two runs, which is enough to know there is something to select. An empty
    // text has just its end run and gets no selection.
    for (int32_t line = 0; line < line_count() && runs < 2; ++line) runs += line_run_count(line);
    if (runs <= 1) {
        clear_selection();
        return;
    }
    selection_start = at(0, 0, 0, run_at(0, 0));
    selection_end = last_line_end();
    active_end_is_start = 0;
}

// Clears the positions but draws nothing. Runs still showing a band must go through
// unpaint_selection first, which needs the old positions to find them.
void TEXT_BOX_BASE::clear_selection() {
    selection_start.clear();
    selection_end.clear();
    active_end_is_start = 0;
}
