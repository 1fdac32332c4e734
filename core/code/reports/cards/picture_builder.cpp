// Drawing one baseball card from its template (see picture_builder.h).
#include "reports/cards/picture_builder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>

#include "database/database.h"
#include "faces/face_generator.h"
#include "faces/person_pictures.h"
#include "model/league/league.h"
#include "model/person/person.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/world/world.h"
#include "mytools/error_reports.h"
#include "mytools/log_file.h"
#include "mytools/ui_services.h"
#include "zirk/colour.h"
#include "zirk/mersenne_twister.h"
#include "zirk/text_draw.h"
#include "zirk/web_codecs.h"

namespace {

// Keyed by {kind, id}, so player 5 and coach 5 have separate counts. The map is a function-local
// static: it is created on first use and shared by all builders in the process.
std::map<std::pair<int32_t, int32_t>, uint16_t>& card_counts() {
    static std::map<std::pair<int32_t, int32_t>, uint16_t> counts;
    return counts;
}

bool equals_ignore_case(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

// Leading blanks, an optional sign, then digits up to the first other character; 0 without digits.
int32_t read_integer(const char* text) { return static_cast<int32_t>(std::strtol(text, nullptr, 10)); }

// The keyword's code in the list, or the field unchanged.
void read_keyword(const char* value, std::initializer_list<const char*> words, int32_t& field) {
    // The code is the word's position in the list, so a caller's list must follow the order of the
    // CARD_ constants. For align="shrink" the words left, center, right and fit are passed first,
    // giving 4, which is CARD_ALIGN_SHRINK. An unknown word leaves the field's default.
    int32_t code = 0;
    for (const char* word : words) {
        if (equals_ignore_case(value, word)) {
            field = code;
            return;
        }
        ++code;
    }
}

// "name.png" with "_<n>" before its last "." ("logo_abc_150.png"); the name itself without a ".".
std::string numbered_file_name(const std::string& name, int32_t n) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return name;
    return name.substr(0, dot) + "_" + std::to_string(n) + name.substr(dot);
}

// The number after a "TEAM_LOGO_" or "LEAGUE_LOGO_" prefix: 1 to 999, else 0.
int32_t logo_size_number(const std::string& content, size_t prefix_length) {
    // The caller must have matched the prefix already; substr throws when the content is shorter
    // than prefix_length.
    const std::string rest = content.substr(prefix_length);
    // At most three digits, so atoi cannot overflow. "150" gives 150 and "050" gives 50, while
    // "1000", "15x" and an empty rest give 0, which callers take as no logo.
    if (rest.empty() || rest.size() > 3 || !std::all_of(rest.begin(), rest.end(), ::isdigit)) return 0;
    const int32_t n = std::atoi(rest.c_str());
    return n >= 1 && n <= 999 ? n : 0;
}

uint32_t colour_of(const std::string& text, uint32_t fallback) {
    // Preset to the fallback, which is what an empty text returns without any parsing.
    uint32_t colour = fallback;
    if (!text.empty()) parse_colour(text.c_str(), colour);
    return colour;
}

// Width of the text as one line at the sizes.
int32_t line_width(const IMAGE& canvas, int32_t font, int32_t x_size, int32_t y_size, const std::string& text) {
    return get_text_width(canvas, false, font, x_size, y_size, text.c_str());
}

}  // namespace

uint16_t get_bb_card_count(int32_t kind, int32_t id) {
    // Looks up with find instead of [], so asking about a person without cards adds no entry to
    // the map.
    const auto it = card_counts().find({kind, id});
    return it != card_counts().end() ? it->second : 0;
}

void set_bb_card_count(int32_t kind, int32_t id, uint16_t count) { card_counts()[{kind, id}] = count; }

void clear_bb_card_counts() { card_counts().clear(); }

int32_t card_person_kind(const PERSON& person) {
    // Any type other than coach or manager counts as a player, kind 0.
    return person.person_type == PERSON_TYPE_COACH     ? 1
           : person.person_type == PERSON_TYPE_MANAGER ? 2
                                                       : 0;
}

int32_t compare_element_zorder(const PICTURE_BUILDER_ELEMENT& a, const PICTURE_BUILDER_ELEMENT& b, bool ascending) {
    // Compares instead of subtracting, so extreme zorders cannot overflow. With zorders 2 and 5
    // the result is -1 ascending and 1 descending.
    const int32_t order = a.zorder < b.zorder ? -1 : a.zorder > b.zorder ? 1 : 0;
    return ascending ? order : -order;
}

// Fills the builder while the parser runs: PICTURE sets the output size, and an ELEMENT is
// appended with its tokens still unfilled. Other tags are ignored, and nesting is not checked.
// Appending in document order is what the later stable sort relies on for equal zorders.
void PICTURE_BUILDER_PARSER::start_tag(const char* name, const char** attributes) {
    if (builder_ == nullptr || name == nullptr) return;
    if (equals_ignore_case(name, "PICTURE")) {
        // The attributes are a null-terminated array of alternating names and values, hence the
        // step of two.
        for (const char** a = attributes; a != nullptr && a[0] != nullptr && a[1] != nullptr; a += 2) {
            if (equals_ignore_case(a[0], "width")) builder_->output_width = read_integer(a[1]);
            else if (equals_ignore_case(a[0], "height")) builder_->output_height = read_integer(a[1]);
        }
        return;
    }
    if (!equals_ignore_case(name, "ELEMENT")) return;
    auto element = std::make_unique<PICTURE_BUILDER_ELEMENT>();
    PICTURE_BUILDER_ELEMENT& e = *element;
    // A face without its own zoom and angle is drawn as the program draws faces now.
    if (myfacegen != nullptr) {
        // Set before the attributes are read, so that facegen_zoom and facegen_angle in the
        // template override them.
        e.face_zoom = myfacegen->settings().zoom;
        e.face_angle = myfacegen->settings().angle;
    }
    const std::pair<const char*, int32_t*> integers[] = {
        {"width", &e.width}, {"height", &e.height}, {"x", &e.x}, {"y", &e.y}, {"zorder", &e.zorder},
        {"font_x_size", &e.font_x_size}, {"font_y_size", &e.font_y_size}};
    const std::pair<const char*, std::string*> texts[] = {
        {"content", &e.content},        {"filter", &e.filter},
        {"font_name", &e.font_name},    {"font_color", &e.font_colour},
        {"font_bg_color", &e.background_colour}, {"trialpha_red", &e.red_replacement},
        {"trialpha_green", &e.green_replacement}, {"trialpha_blue", &e.blue_replacement}};
    for (const char** a = attributes; a != nullptr && a[0] != nullptr && a[1] != nullptr; a += 2) {
        const char* key = a[0];
        const char* value = a[1];
        // Set once a table below has taken the attribute, so the keyword attributes are compared
        // only for names neither table knows.
        bool done = false;
        for (const auto& [attribute, field] : integers) {
            if (equals_ignore_case(key, attribute)) {
                *field = read_integer(value);
                done = true;
            }
        }
        for (const auto& [attribute, field] : texts) {
            if (!done && equals_ignore_case(key, attribute)) {
                *field = value;
                done = true;
            }
        }
        if (done) continue;
        if (equals_ignore_case(key, "type")) read_keyword(value, {"image", "text"}, e.type);
        else if (equals_ignore_case(key, "align"))
            read_keyword(value, {"left", "center", "right", "fit", "shrink"}, e.align);
        else if (equals_ignore_case(key, "valign")) read_keyword(value, {"top", "middle", "bottom"}, e.valign);
        else if (equals_ignore_case(key, "facegen_zoom"))
            read_keyword(value, {"in", "normal", "out", "random"}, e.face_zoom);
        else if (equals_ignore_case(key, "facegen_angle"))
            read_keyword(value, {"random", "from_right", "from_left", "straight"}, e.face_angle);
    }
    builder_->elements.push_back(std::move(element));
}

void PICTURE_BUILDER_PARSER::report_error(const char* message, const char* context, int32_t line) {
    if (message == nullptr || context == nullptr) return;
    xml_error_report(message, context, line);
}

PICTURE_BUILDER::PICTURE_BUILDER() = default;

void PICTURE_BUILDER::note(const std::string& message) {
    last_message = message;
    messages.push_back(message);
    add_to_log_file("PICTURE_BUILDER::build_picture", message.c_str(), false);
}

// Returns false at the first step that fails. A problem with a single element, such as a missing
// image file, is only noted: the remaining elements are still drawn and the card is still written.
bool PICTURE_BUILDER::build_picture(const FOLDER* photo_folder, const char* photo_file) {
    messages.clear();
    replaced_file = false;
    if (template_file.empty() || !templates_folder.file_exists(template_file.c_str())) {
        note("Template file not found: " + template_file);
        // Overwrites the member, so the builder stays on default.xml until the caller sets another
        // template. Whether default.xml itself exists shows only when it is parsed.
        template_file = "default.xml";
    }
    // The team lookup and the image drawing below use gs_game_database without checking it again.
    if (gs_game_database == nullptr || gs_game_database->world == nullptr) return false;
    // The parser appends, and the last build replaced tokens inside its elements, so a second card
    // from the same builder needs a fresh list.
    elements.clear();
    {
        PICTURE_BUILDER_PARSER parser(this);
        if (!parser.is_ready() || !parser.parse_file(templates_folder, template_file.c_str())) {
            note("Parser failed");
            return false;
        }
    }
    // Checked after parsing because the PICTURE tag sets the size. A width such as "abc" reads as
    // 0 and is refused here.
    if (output_width < 1) {
        note("Invalid output image width value");
        return false;
    }
    if (output_height < 1) {
        note("Invalid output image height value");
        return false;
    }
    if (elements.empty()) {
        note("No elements after parsing");
        return false;
    }
    // Lowest zorder first; equal values keep their document order.
    std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
        return compare_element_zorder(*a, *b, true) < 0;
    });
    canvas.set_size(output_width, output_height);
    canvas.clear(0, true);
    // Starts from an empty subject so that the team, league or sub-league of the previous card
    // cannot carry over when this one has none.
    subject_ = CARD_SUBJECT{};
    subject_.player = player;
    subject_.coach = coach;
    subject_.manager = manager;
    subject_.team_id = team_id;
    subject_.age = age;
    PERSON* person = subject_.person();
    if (person == nullptr) {
        note("Missing person parameter or person record not found");
        return false;
    }
    subject_.team = gs_game_database->get_team(team_id);
    // The league is reached through the team and the sub-league through the league, so a missing
    // link leaves everything after it null.
    if (subject_.team != nullptr) {
        subject_.league = gs_game_database->get_league(subject_.team->league_id);
        if (subject_.league != nullptr) subject_.sub_league = subject_.league->get_sub_league(subject_.team->sub_league_id);
    }
    for (auto& entry : elements) {
        PICTURE_BUILDER_ELEMENT& element = *entry;
        element.drawn = false;
        // An element without a filter is drawn on any card. One with a filter needs a caption that
        // matches it, so an empty caption skips all filtered elements.
        if (!element.filter.empty() &&
            (caption.empty() || find_text_ignoring_case(element.filter.c_str(), caption.c_str()) == nullptr))
            continue;
        // The tokens are replaced in the element's own strings, so the drawing methods read final
        // values from it. Skipped elements keep their text as written.
        for (std::string* text : {&element.content, &element.filter, &element.font_name, &element.font_colour,
                                  &element.background_colour, &element.red_replacement, &element.green_replacement,
                                  &element.blue_replacement})
            fill_card_tokens(*text, subject_, engine_generator());
        if (element.type == CARD_ELEMENT_TEXT) draw_text_element(element);
        else if (element.type == CARD_ELEMENT_IMAGE) draw_image_element(element, photo_folder, photo_file);
        else note("Invalid element type");
    }
    // Must be asked before save_png, which creates the file and would make each card look like a
    // replacement.
    replaced_file = output_folder.file_exists(output_file.c_str());
    if (!canvas.save_png(output_folder, output_file.c_str())) {
        note("Could not write target file: " + output_file);
        return false;
    }
    // Counts a card file once: with a count of 4, a new file makes it 5, and drawing that same
    // file again leaves it at 5.
    if (!replaced_file) {
        const int32_t kind = card_person_kind(*person);
        const uint16_t count = get_bb_card_count(kind, person->id);
        set_bb_card_count(kind, person->id, static_cast<uint16_t>(count + 1));
    }
    return true;
}

void PICTURE_BUILDER::draw_text_element(PICTURE_BUILDER_ELEMENT& e) {
    // Returns without a note, leaving drawn false and the drawn sizes at 0.
    if (e.content.find("[%") != std::string::npos) return;
    int32_t font = get_skin_font_id(e.font_name.c_str());
    if (font < 0) {
        note("Font not found: " + e.font_name);
        // A missing font costs the text its look but not its place on the card; the element is
        // given up only when "vera" is missing too.
        font = get_skin_font_id("vera");
        if (font < 0) return;
    }
    const uint32_t colour = colour_of(e.font_colour, 0xFF000000u);
    const uint32_t background = colour_of(e.background_colour, 0);
    // Center, fit and shrink set no horizontal flag, and middle sets no vertical one.
    int32_t flags = e.align == CARD_ALIGN_LEFT ? TEXT_ALIGN_LEFT : e.align == CARD_ALIGN_RIGHT ? TEXT_ALIGN_RIGHT : 0;
    flags |= e.valign == CARD_VALIGN_TOP ? TEXT_ALIGN_TOP : e.valign == CARD_VALIGN_BOTTOM ? TEXT_ALIGN_BOTTOM : 0;
    int32_t xs = e.font_x_size;
    int32_t ys = e.font_y_size;
    // Fit and shrink move both sizes by one, keeping their difference, and stay within 1 and the largest
    // size, so an empty text or a box no size reaches still ends.
    auto can_step = [&](int32_t step) {
        // Checks the smaller size against 1 and the larger against the maximum. Sizes 10 and 14
        // can grow together to 24 and 28, then stop.
        return std::min(xs, ys) + step >= 1 && std::max(xs, ys) + step <= CARD_MAX_FONT_SIZE;
    };
    if (e.align == CARD_ALIGN_FIT) {
        // Grows until the text reaches the box width; the next loop takes back an overshoot. In a
        // box 100 wide, if size 12 measures 96 and size 13 measures 104, this stops at 13 and the
        // next loop returns to 12.
        while (can_step(1) && line_width(canvas, font, xs, ys, e.content) < e.width) {
            ++xs;
            ++ys;
        }
        while (can_step(-1) && line_width(canvas, font, xs, ys, e.content) > e.width) {
            --xs;
            --ys;
        }
    } else if (e.align == CARD_ALIGN_SHRINK) {
        // Shrink does not enlarge: a text that already fits keeps the template's sizes.
        while (can_step(-1) && line_width(canvas, font, xs, ys, e.content) > e.width) {
            --xs;
            --ys;
        }
        // Height is judged by the font's y size, not by measuring the text. Sizes 20 and 24 in a
        // box 18 high take six steps down, to 14 and 18.
        while (can_step(-1) && ys > e.height) {
            --xs;
            --ys;
        }
    }
    // Left, center and right skip the stepping above, so their template sizes are capped here.
    xs = std::min(xs, CARD_MAX_FONT_SIZE);
    ys = std::min(ys, CARD_MAX_FONT_SIZE);
    // Recorded before the check for empty text, so an element can report sizes while drawn stays
    // false.
    e.drawn_width = xs;
    e.drawn_height = ys;
    if (xs < 1 || ys < 1 || e.content.empty()) return;
    draw_text(canvas, e.x, e.y, e.x + e.width, e.y + e.height, colour, background, 0, font, xs, ys,
              e.content.c_str(), 0 | flags);
    e.drawn = true;
}

void PICTURE_BUILDER::draw_image_element(PICTURE_BUILDER_ELEMENT& e, const FOLDER* photo_folder,
                                         const char* photo_file) {
    // The branches below only choose a source: either a picture held in memory or a folder and
    // file name. Loading, recolouring, scaling and blending are then shared by all sources. An
    // element with no usable source returns early and leaves the canvas untouched.
    const std::string& content = e.content;
    const IMAGE* memory_picture = nullptr;
    // The default folder; branches whose files lie elsewhere replace it.
    FOLDER folder = images_folder;
    std::string file;
    TEAM* team = subject_.team;
    LEAGUE* league = subject_.league;
    FOLDER* report_images = gs_game_database->get_images_folder();
    if (equals_ignore_case(content.c_str(), "PICTURE")) {
        PERSON* person = subject_.person();
        // A photo passed to build_picture comes before any picture or face the person has.
        if (photo_folder != nullptr && photo_file != nullptr && photo_folder->file_exists(photo_file)) {
            folder = *photo_folder;
            file = photo_file;
        } else {
            // His picture is looked up first when nobody has yet; a face is drawn for him unless he has a
            // picture file of his own, as far as the world's picture options draw faces for his kind.
            if (person->picture_state_known == 0) determine_picture_state(subject_.player, *person);
            const bool wanted = person->picture_state_known != 2 && can_generate_face_pictures() &&
                                world_draws_fictional_picture(*person, subject_.player);
            // A person who already has a face gets it drawn even when wanted is false, but either
            // way the generator must be available.
            if ((person->face != nullptr || wanted) && can_generate_face_pictures()) {
                // The photo made for the card is "temp" in the templates' images folder (the user's copy of the
                // templates), overwritten by the next card; it is drawn at the element's zoom and angle, and the
                // program's own come back after it.
                FACE_SETTINGS* settings = myfacegen != nullptr ? &myfacegen->settings() : nullptr;
                // These settings belong to the shared generator, and start_tag also reads them as
                // defaults. Without the copy and the restore, this element's zoom and angle would
                // leak into the next template parsed.
                const FACE_SETTINGS before = settings != nullptr ? *settings : FACE_SETTINGS{};
                if (settings != nullptr) {
                    settings->zoom = e.face_zoom;
                    settings->angle = e.face_angle;
                }
                file = make_photo(*person, 4, picture_style, age, team_id, &images_folder, "temp", e.width, e.height,
                                  true);
                if (settings != nullptr) {
                    settings->zoom = before.zoom;
                    settings->angle = before.angle;
                }
            } else {
                IMAGE photo;
                if (!load_person_picture(photo, *person, false, nullptr)) return;
                // Scaled only when the box gives both sizes; otherwise the photo is saved at its
                // own size and the shared code below settles the final one.
                if (e.width > 0 && e.height > 0) photo.scale_to_size(e.width, e.height);
                if (!photo.save_png(images_folder, "temp.png")) return;
                file = "temp.png";
            }
            // Reached with an empty name when make_photo returned none; the element is then left
            // out without a note.
            if (file.empty()) return;
        }
    } else if (content.rfind("TEAM_LOGO_", 0) == 0) {
        // 10 is the length of "TEAM_LOGO_". For "TEAM_LOGO_150" and a logo file "abc.png", the
        // file looked for is "abc_150.png".
        const int32_t n = logo_size_number(content, 10);
        if (team == nullptr || n == 0 || report_images == nullptr) return;
        folder = *report_images;
        file = numbered_file_name(team->logo_file.c_str(), n);
    } else if (equals_ignore_case(content.c_str(), "TEAM_LOGO")) {
        if (team == nullptr) return;
        // Points at the team's own image, which the shared code copies before changing anything.
        memory_picture = &team->logo;
    } else if (equals_ignore_case(content.c_str(), "JERSEY_LOGO") || equals_ignore_case(content.c_str(), "CAP_LOGO")) {
        const bool jersey = equals_ignore_case(content.c_str(), "JERSEY_LOGO");
        FOLDER* uniforms = gs_game_database->get_folder(jersey ? LEAGUE_FOLDER_JERSEYS : LEAGUE_FOLDER_BALLCAPS);
        if (team == nullptr || uniforms == nullptr) return;
        folder = *uniforms;
        file = (jersey ? get_jersey_logo_file_name(*team, true) : get_cap_logo_file_name(*team, true)).c_str();
    } else if (content.rfind("LEAGUE_LOGO_", 0) == 0) {
        const int32_t n = logo_size_number(content, 12);
        if (league == nullptr || n == 0 || report_images == nullptr) return;
        ZIRK_STRING name;
        league->get_logo_file_name(name, true);
        folder = *report_images;
        file = numbered_file_name(name.c_str(), n);
    } else if (equals_ignore_case(content.c_str(), "LEAGUE_LOGO")) {
        if (league == nullptr) return;
        memory_picture = &league->logo_image;
    } else {
        // Any other content is taken as a file name in the images folder.
        file = content;
    }
    IMAGE loaded;
    if (memory_picture == nullptr) {
        if (file.empty()) return;
        if (!folder.file_exists(file.c_str())) {
            note("File not found: " + file);
            return;
        }
        if (!loaded.load_image_file(folder, file.c_str())) {
            note("Could not load image file: " + file);
            return;
        }
    } else {
        if (!memory_picture->has_pixels()) return;
        // Works on a copy, because the recolouring and scaling below would otherwise alter the
        // logo held by the team or league.
        loaded.copy_from(*memory_picture);
    }
    // One replacement colour is enough to recolour all three channels; a channel without its own
    // uses the default passed here.
    if (!e.red_replacement.empty() || !e.green_replacement.empty() || !e.blue_replacement.empty())
        loaded.recolour_channels(colour_of(e.red_replacement, 0xFF000000u), colour_of(e.green_replacement, 0xFF000000u),
                                 colour_of(e.blue_replacement, 0xFF000000u), true);
    // A size below 1 means the picture's own, decided separately for each side. A 200 by 100
    // picture in a box with width 0 and height 80 becomes 200 by 80, so proportions are not kept.
    const int32_t width = e.width < 1 ? loaded.get_width() : e.width;
    const int32_t height = e.height < 1 ? loaded.get_height() : e.height;
    if (width != loaded.get_width() || height != loaded.get_height()) loaded.scale_to_size(width, height);
    // Blended onto the canvas, so elements of lower zorder drawn earlier can show through.
    canvas.copy_rect_from(loaded, e.x, e.y, 0, 0, loaded.get_width(), loaded.get_height(), IMAGE_COPY_BLEND);
    e.drawn = true;
    e.drawn_width = loaded.get_width();
    e.drawn_height = loaded.get_height();
    // Stays empty for TEAM_LOGO and LEAGUE_LOGO, which come from memory.
    e.drawn_file = file;
}
