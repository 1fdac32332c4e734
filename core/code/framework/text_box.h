// TEXT_BOX_BASE: the program's multi-line text widget - an editable field or a read-only scrolling text
// with colour and link tags.
//
// The text is laid out into runs (TEXT_BOX_WORD) that stand in the cells of
// a grid, one grid row per line, so the grid gives the box its scrolling and
// scrollbar. Every change of the text, its size or its content lays it out
// again at once; the layout deletes and rebuilds every run and resets caret
// and selection, which the caller then sets.
//
// Positions inside the text are 32-bit, so recaps and news texts longer than
// 32,767 characters are laid out and edited like short ones. The undo
// history keeps the newest 100 snapshots of the text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "wm_screen_object.h"

class WM_GRID;
class WM_SCRIPT;
class WM_STYLE_SET;
struct SKIN_HOLDER;

// Behaviour flags of a text box.
enum TEXT_BOX_FLAG : uint16_t {
    TEXT_BOX_MULTI_LINE = 0x1,
    TEXT_BOX_SELECTABLE = 0x2,
    TEXT_BOX_EDITABLE = 0x4,
    TEXT_BOX_CONTEXT_MENU = 0x8,
    TEXT_BOX_AUTO_REPLACE = 0x10,
    TEXT_BOX_PASSWORD = 0x20,
    TEXT_BOX_NOTIFY_CHANGES = 0x40,
    TEXT_BOX_ENTER_SUBMITS = 0x80,
    TEXT_BOX_PLAIN_TAGS = 0x100,
};

// The longest word the layout gathers before it starts another run, and the
// longest part of a tag it keeps.
constexpr int32_t TEXT_BOX_WORD_LIMIT = 1023;
// Snapshots the undo history keeps (the oldest go first).
constexpr int32_t TEXT_BOX_HISTORY_LIMIT = 100;

// A tag of the text as the layout found it.
struct TEXT_BOX_TAG {
    std::string display;
    std::string kind;
    std::string id;
};

// A place in the laid-out text: run index in its line, line, x offset in the
// run in pixels, character index in the run; -1 everywhere for none.
struct TEXT_BOX_POSITION {
    int32_t run = -1;
    int32_t line = -1;
    int32_t x = -1;
    int32_t character = -1;
    bool is_set() const { return line >= 0 && run >= 0; }
    void clear() { run = line = x = character = -1; }
};

// One run of text on one line: a text run, an end run (empty, at the position
// where its line ends) or a tag unit (empty, covering the tag, its shown run
// as only child).
class TEXT_BOX_WORD : public WM_SCREEN_OBJECT {
public:
    TEXT_BOX_WORD(const WM_STYLE_SET& style, int32_t run_width, int32_t run_height, const char* text);

    void draw() override;
    bool can_take_focus() override { return false; }

    void set_text(const char* new_text);
    void append_text(const char* more);
    void truncate_text(int32_t n);
    // Pixel width of the first n characters (0 when n < 1 or beyond the text).
    int32_t prefix_width(int32_t n) const;
    // Pixel width of a text in the run's font.
    int32_t measure(const char* part, int32_t count = -1) const;
    const std::string& get_text() const { return text; }
    // The y at which the run's text is drawn: its font's glyph box centred between the gaps.
    int32_t line_y() const;

    std::string text;
    uint32_t text_colour = 0xFFFFFFFFu;
    uint32_t selection_colour = WM_NO_COLOUR;
    uint8_t font_id = 255;
    int16_t font_x_sz = -1;
    int16_t font_y_sz = -1;
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    int32_t start_offset = 0;
    int32_t end_offset = 0;
    int32_t caret_x = -1;
    int32_t selection_start_x = -1;
    int32_t selection_end_x = -1;
    uint8_t enabled = 1;
};

class TEXT_BOX_BASE : public WM_SCREEN_OBJECT {
public:
    TEXT_BOX_BASE(SKIN_HOLDER& skin, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text,
                  int32_t max_length, const char* allowed_characters, uint16_t flags, const char* prefix,
                  WM_CALLBACK callback, intptr_t user_data, intptr_t value);
    ~TEXT_BOX_BASE() override;

    int32_t monitor() override;
    void resize(int32_t nw, int32_t nh, bool children = false) override;
    bool can_take_focus() override;
    void take_focus() override;
    // The widget shown for a tag (none: a run with its display text).
    virtual WM_SCREEN_OBJECT* create_tag_word(const TEXT_BOX_TAG& tag, uint32_t colour, bool enabled_look);

    // --- Text and layout ------------------------------------------------------
    void set_text(const char* new_text);
    const std::string& get_text() const { return text; }
    void layout_text();
    bool needs_scrolling() const;
    // A word of the laid-out text wider than a line (a long path): it stands out past the box's right edge.
    bool has_word_wider_than_line() const;
    int32_t line_run_count(int32_t line) const;
    int32_t line_count() const;
    TEXT_BOX_WORD* run_at(int32_t line, int32_t run) const;
    WM_GRID* get_lines_grid() const { return lines_grid; }
    const std::vector<TEXT_BOX_TAG>& get_tags() const { return tags; }

    // --- Caret and selection --------------------------------------------------
    void set_caret(const TEXT_BOX_POSITION& position);
    void show_caret();
    void hide_caret();
    void paint_selection();
    void unpaint_selection();
    // The selection painted with the caret hidden, else the caret shown where the text can be edited.
    void show_selection_or_caret();
    void caret_to_end();
    int32_t offset_of_position(const TEXT_BOX_POSITION& position) const;
    TEXT_BOX_POSITION position_of_offset(int32_t offset) const;
    TEXT_BOX_POSITION position_at_point(int32_t px, int32_t py) const;
    TEXT_BOX_POSITION last_line_end() const;
    void extend_selection(const TEXT_BOX_POSITION& point, bool keep_start);
    void select_all_text();
    void clear_selection();
    bool has_selection() const { return selection_start.is_set() && selection_end.is_set(); }

    // --- Movement primitives (false: no further step, the position unchanged) --
    bool move_char_left(TEXT_BOX_POSITION& p) const;
    bool move_char_right(TEXT_BOX_POSITION& p) const;
    bool move_word_left(TEXT_BOX_POSITION& p) const;
    bool move_word_right(TEXT_BOX_POSITION& p) const;
    bool move_line_start(TEXT_BOX_POSITION& p) const;
    bool move_line_end(TEXT_BOX_POSITION& p) const;
    bool move_line_up(TEXT_BOX_POSITION& p) const;
    bool move_line_down(TEXT_BOX_POSITION& p) const;
    bool move_text_start(TEXT_BOX_POSITION& p) const;
    bool move_text_end(TEXT_BOX_POSITION& p) const;

    // --- Commands (also the context menu's values 1 to 6) ----------------------
    int32_t undo();
    int32_t redo();
    int32_t cut();
    int32_t copy();
    int32_t paste();
    int32_t select_all();
    static int32_t menu_callback(WM_SCREEN_OBJECT* item, intptr_t box, intptr_t value);
    // Cleans a text that goes to or comes from the clipboard (see the editing source).
    void filter_clipboard_text(std::string& clip) const;

    // Typing: the character handling of the key queue (tests call it directly).
    int32_t type_character(char c, bool control = false);
    int32_t history_size() const { return static_cast<int32_t>(history.size()); }
    int32_t get_history_index() const { return history_index; }

    bool is(uint16_t flag) const { return (flags & flag) != 0; }

    SKIN_HOLDER* skin = nullptr;
    std::string prefix;
    std::string text;
    int32_t max_length = 256;
    bool has_allowed = false;
    std::string allowed;
    uint16_t flags = 0;
    WM_SCRIPT* background = nullptr;
    WM_GRID* lines_grid = nullptr;
    int32_t line_width = 0;
    std::vector<TEXT_BOX_TAG> tags;
    TEXT_BOX_POSITION caret;
    TEXT_BOX_POSITION selection_start;
    TEXT_BOX_POSITION selection_end;
    uint8_t active_end_is_start = 0;
    uint8_t left_pressed_outside = 0;
    uint8_t right_pressed_outside = 0;
    uint8_t left_held = 0;
    uint8_t right_held = 0;
    int16_t last_mouse_x = -1;
    int16_t last_mouse_y = -1;
    uint8_t had_focus = 0;
    std::vector<std::string> history;
    int32_t history_index = -1;
    uint8_t enabled = 1;
    uint8_t submitting = 0;
    uint8_t layout_pending = 1;

private:
    void release_runs();
    bool in_text_area(int32_t px, int32_t py) const;
    void record_undo();
    int32_t changed(int32_t caret_offset);
    // Delete (forward) and Backspace: the selection, else the character after or before the caret.
    int32_t delete_char(bool forward);
    void replace_range(int32_t from, int32_t to, const std::string& with);
    bool selection_offsets(int32_t& from, int32_t& to) const;
    int32_t handle_key(int32_t key);
    int32_t open_context_menu();
    void move_caret_to(const TEXT_BOX_POSITION& p);
    void drop_selection_to(const TEXT_BOX_POSITION& p);
    int32_t compare(const TEXT_BOX_POSITION& a, const TEXT_BOX_POSITION& b) const;
    bool at_word_stop(const TEXT_BOX_POSITION& p) const;
    TEXT_BOX_POSITION nearest_in_line(int32_t line, int32_t screen_x) const;
    int32_t caret_screen_x(const TEXT_BOX_POSITION& p) const;
};

// The pairs of short texts and their replacements that auto_replace applies
// (nothing fills it yet; the matching rule is that of the editing source).
struct TEXT_BOX_REPLACEMENT {
    std::string short_text;
    std::string replacement;
};
std::vector<TEXT_BOX_REPLACEMENT>& text_box_replacements();
