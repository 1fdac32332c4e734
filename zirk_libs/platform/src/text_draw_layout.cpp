// Text laid out in a rectangle: line breaking at line feeds, blanks and hyphens, word hyphenation, the
// closing "...", and the aligned drawing of the lines.
#include <algorithm>
#include <vector>

#include "text_draw_run.h"
#include "zirk/font.h"
#include "zirk/image.h"
#include "zirk/text_draw.h"

namespace {

constexpr int32_t MAX_TEXT_LINES = 256;
constexpr uint32_t LINE_FEED = 10;
constexpr const char* ELLIPSIS = "...";
constexpr const char* HYPHEN = "-";

// One character of the text being laid out: its code, its advance and the
// decoder positioned just before it (where a line starting there begins).
struct LAYOUT_CHAR {
    uint32_t code;
    int32_t width;
    ESCAPED_TEXT_DECODER before;
};

bool is_blank(uint32_t code) { return code == ' ' || code == '\t'; }

// The characters of the text with their advances; reused between calls.
const std::vector<LAYOUT_CHAR>& decode_characters(const char* text, const TEXT_FONT& font) {
    static std::vector<LAYOUT_CHAR> characters;
    characters.clear();
    ESCAPED_TEXT_DECODER decoder(text);
    for (;;) {
        const ESCAPED_TEXT_DECODER before = decoder;
        uint32_t code = 0;
        if (!decoder.next(code)) break;
        characters.push_back(
            {code, get_font_glyph(font.id, code, font.width - 1, font.height - 1)->advance, before});
    }
    return characters;
}

// True when a character other than blanks and line feeds follows position from.
bool visible_text_from(const std::vector<LAYOUT_CHAR>& characters, size_t from) {
    for (size_t i = from; i < characters.size(); ++i) {
        if (!is_blank(characters[i].code) && characters[i].code != LINE_FEED) return true;
    }
    return false;
}

// Width and number of the characters from position from to the end of the
// text (a closing line feed and the blanks after it not counted); -1 when
// text follows a line feed, which would need another line.
int32_t rest_width(const std::vector<LAYOUT_CHAR>& characters, size_t from, int32_t& rest_count) {
    int32_t width = 0;
    rest_count = 0;
    for (size_t i = from; i < characters.size(); ++i) {
        if (characters[i].code == LINE_FEED) return visible_text_from(characters, i + 1) ? -1 : width;
        width += characters[i].width;
        ++rest_count;
    }
    return width;
}

// The line ends before position end.
void cut_line(TEXT_LINE& line, const std::vector<LAYOUT_CHAR>& characters, int32_t end) {
    line.count = end - line.start;
    line.width = 0;
    for (int32_t i = line.start; i < end; ++i) line.width += characters[static_cast<size_t>(i)].width;
}

// Breaks a full line before the character that does not fit; answers where
// the next line starts.
int32_t break_line(TEXT_LINE& line, const std::vector<LAYOUT_CHAR>& characters, int32_t box_width,
                   int32_t hyphen_width) {
    const int32_t end = line.start + line.count;
    int32_t width = line.width;
    int32_t remembered = -1;
    for (int32_t i = end - 1; i >= line.start; --i) {
        const uint32_t code = characters[static_cast<size_t>(i)].code;
        if (is_blank(code) || code == '-') {
            // Before a blank (the next line skips it), after a hyphen.
            const int32_t next = is_blank(code) ? i : i + 1;
            cut_line(line, characters, next);
            return next;
        }
        width -= characters[static_cast<size_t>(i)].width;
        if (remembered < 0 && i > line.start && width + hyphen_width <= box_width) remembered = i;
    }
    if (remembered >= 0) {
        cut_line(line, characters, remembered);
        line.flags |= TEXT_LINE_HYPHEN;
        return remembered;
    }
    return end;
}

// The last line, with text still to come, gets "..." (characters dropped
// from its end until that fits).
void end_with_ellipsis(TEXT_LINE& line, const std::vector<LAYOUT_CHAR>& characters, int32_t box_width,
                       int32_t ellipsis_width) {
    while (line.count > 0 && line.width + ellipsis_width > box_width) {
        --line.count;
        line.width -= characters[static_cast<size_t>(line.start + line.count)].width;
    }
    line.flags |= TEXT_LINE_ELLIPSIS;
}

int32_t layout_characters(std::vector<TEXT_LINE>& lines, const std::vector<LAYOUT_CHAR>& characters,
                          int32_t box_width, int32_t max_lines, int32_t ellipsis_width,
                          int32_t hyphen_width) {
    lines.clear();
    max_lines = std::clamp(max_lines, 1, MAX_TEXT_LINES);
    const auto total = static_cast<int32_t>(characters.size());
    TEXT_LINE line;
    int32_t i = 0;
    while (i < total) {
        const LAYOUT_CHAR& character = characters[static_cast<size_t>(i)];
        const bool last_line = static_cast<int32_t>(lines.size()) + 1 >= max_lines;
        if (line.count == 0 && is_blank(character.code)) {
            line.start = ++i;
            continue;
        }
        if (character.code == LINE_FEED) {
            if (last_line) {
                if (visible_text_from(characters, static_cast<size_t>(i) + 1))
                    end_with_ellipsis(line, characters, box_width, ellipsis_width);
                break;
            }
            lines.push_back(line);
            line = TEXT_LINE();
            line.start = ++i;
            continue;
        }
        if (last_line && line.width + character.width + ellipsis_width > box_width) {
            int32_t rest_count = 0;
            const int32_t rest = rest_width(characters, static_cast<size_t>(i), rest_count);
            if (rest >= 0 && line.width + rest <= box_width) {
                line.count += rest_count;
                line.width += rest;
            } else {
                line.flags |= TEXT_LINE_ELLIPSIS;
            }
            break;
        }
        // A character wider than the whole box still takes a line of its own.
        if (line.count == 0 || line.width + character.width <= box_width) {
            ++line.count;
            line.width += character.width;
            ++i;
            continue;
        }
        const int32_t next = break_line(line, characters, box_width, hyphen_width);
        lines.push_back(line);
        line = TEXT_LINE();
        line.start = next;
        i = next;
    }
    lines.push_back(line);
    return static_cast<int32_t>(lines.size());
}

int32_t measure_text(const TEXT_FONT& font, const char* text) {
    return measure_run(font, ESCAPED_TEXT_DECODER(text), -1);
}

}  // namespace

int32_t layout_text_lines(std::vector<TEXT_LINE>& lines, const char* text, int32_t font_id,
                          int32_t font_width, int32_t font_height, int32_t box_width, int32_t max_lines) {
    lines.clear();
    const TEXT_FONT font{font_id, font_width, font_height};
    if (text == nullptr || !text_font_usable(font)) return 0;
    return layout_characters(lines, decode_characters(text, font), box_width, max_lines,
                             measure_text(font, ELLIPSIS), measure_text(font, HYPHEN));
}

void draw_text(IMAGE& image, int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t colour,
               uint32_t background, uint32_t underline, int32_t font_id, int32_t font_width,
               int32_t font_height, const char* text, int32_t style) {
    if (text == nullptr || text[0] == '\0') return;
    const TEXT_FONT font = resolve_text_font(image, font_id, font_width, font_height);
    if (!text_font_usable(font)) return;
    image.add_dirty_rect(left, top, right, bottom);

    const int32_t max_lines = std::clamp((bottom - top + 1) / font.height, 1, MAX_TEXT_LINES);
    const int32_t ellipsis_width = measure_text(font, ELLIPSIS);
    const int32_t hyphen_width = measure_text(font, HYPHEN);
    const std::vector<LAYOUT_CHAR>& characters = decode_characters(text, font);
    static std::vector<TEXT_LINE> lines;
    const int32_t line_count =
        layout_characters(lines, characters, right - left + 1, max_lines, ellipsis_width, hyphen_width);

    for (int32_t index = 0; index < line_count; ++index) {
        const TEXT_LINE& line = lines[static_cast<size_t>(index)];
        const char* suffix = nullptr;
        int32_t suffix_width = 0;
        if (line.flags & TEXT_LINE_ELLIPSIS) {
            suffix = ELLIPSIS;
            suffix_width = ellipsis_width;
        } else if (line.flags & TEXT_LINE_HYPHEN) {
            suffix = HYPHEN;
            suffix_width = hyphen_width;
        }
        int32_t x = 0;
        if (style & TEXT_ALIGN_LEFT) {
            x = left;
        } else if (style & TEXT_ALIGN_RIGHT) {
            x = right - line.width - suffix_width;
        } else {
            x = left + (right - line.width - left + 1) / 2 - suffix_width / 2;
        }
        int32_t y = 0;
        if (style & TEXT_ALIGN_TOP) {
            y = top + font.height * index;
        } else if (style & TEXT_ALIGN_BOTTOM) {
            y = bottom - font.height * (line_count - index);
        } else {
            y = top + font.height * index + (bottom - line_count * font.height - top + 1) / 2;
        }
        if (line.count > 0) {
            draw_styled_run(image, x, y, colour, background, underline, font,
                            characters[static_cast<size_t>(line.start)].before, line.count, style);
        }
        if (suffix != nullptr) {
            draw_styled_run(image, x + line.width, y, colour, background, underline, font,
                            ESCAPED_TEXT_DECODER(suffix), -1, style);
        }
    }
}
