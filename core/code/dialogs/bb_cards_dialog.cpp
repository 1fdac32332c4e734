// The baseball cards of a person and the card maker's small dialog (see bb_cards_dialog.h).
#include "dialogs/bb_cards_dialog.h"

#include <algorithm>
#include <cstring>

#include "browser/help_engine.h"
#include "database/database.h"
#include "dialogs/select_file_dialog.h"
#include "framework/global_commands.h"
#include "framework/text_box.h"
#include "model/person/person.h"
#include "model/world/world.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "reports/cards/card_files.h"
#include "reports/cards/picture_builder.h"
#include "wm_button.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/image.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// Shows the card images found for one person and lets the user step through them, create, import,
// open or delete them. The file list is read from the cards folder, and an index into it picks the
// card on view. Buttons and the small child dialogs all end in handle_code, the child dialogs by
// way of a file-wide pointer to the open dialog. Actions that change the card on view only set a
// pending flag, and monitor does the redraw on a later call. The list has to be loaded before the
// controls are built, because building them ends by showing the current card.
constexpr int32_t BB_CARDS_DIALOG_WIDTH = 760;
constexpr int32_t BB_CARDS_DIALOG_HEIGHT = 620;
constexpr int32_t BUTTON_WIDTH = 100;
constexpr int32_t HELP_ID = 1036;
constexpr int32_t CREATE_HELP_CODE = 30000099;
constexpr int32_t DELETE_HELP_CODE = 30000099;
// The help page the question before a card is replaced names.
constexpr const char* REPLACE_QUESTION_ID = "replace_existing_baseball_card";

// Set in the constructor and cleared by the destructor only when it still points to the dialog
// being destroyed. If a second dialog was constructed meanwhile, the pointer is the second one's
// and destroying the first leaves it alone.
BB_CARDS_DIALOG* the_dialog = nullptr;

void show_on_top(WM_DIALOG* dialog) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_UPPER)) area->add_top_level_object(dialog, false);
    dialog->show();
}

// Upper and lower case count as equal, so "D:/Cards" and "d:/cards" are one folder. import_card
// relies on this to notice that a file already lies in the cards folder.
bool same_path(const FOLDER& a, const FOLDER& b) { return strcasecmp(a.get_path(), b.get_path()) == 0; }

// Callback handed to the child dialogs. It passes the code through unchanged, so their buttons are
// answered in the same switch as the main dialog's own.
int32_t create_dialog_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t data) {
    return BB_CARDS_DIALOG::handle_callback(object, code, data);
}

}  // namespace

// --- Create a new card ---------------------------------------------------------------------------

CREATE_BB_CARD_DIALOG::CREATE_BB_CARD_DIALOG(WM_CALLBACK owner_callback)
    : DIALOG_BASE(skin_holder(), 480, 260, "Create a new card",
                  BUTTON_CHOICE{"Help", CREATE_HELP_CODE, 0, BUTTON_HELP},
                  BUTTON_CHOICE{"OK", BB_CARDS_DIALOG::ID_CREATE_OK, 0, BUTTON_POSITIVE},
                  BUTTON_CHOICE{"Cancel", BB_CARDS_DIALOG::ID_CREATE_CANCEL, 0, BUTTON_CANCEL}, owner_callback,
                  owner_callback, owner_callback) {
    // Each step down is tried only when the one before it worked. The button codes passed to the
    // base class belong to BB_CARDS_DIALOG, so OK, Cancel and Help are handled by the owner, while
    // handle_control below serves just the two inputs.
    if (templates_folder.set_path("$MYCUSTDATA") && templates_folder.enter_folder("bb_cards", false))
        templates_folder.enter_folder("templates", false);
    create_controls();
}

void CREATE_BB_CARD_DIALOG::create_controls() {
    WM_MANAGER* area = get_content_area();
    // Without a content area the input pointers stay null, which both getters check for.
    if (area == nullptr) return;
    template_names.clear();
    std::vector<FOLDER_ENTRY> entries;
    templates_folder.list_entries(entries, ".xml", MATCH_ENDS_WITH, false, false);
    for (const FOLDER_ENTRY& entry : entries) {
        const std::string name = entry.name;
        // A file called just ".xml" has four characters and would give an empty name, so it is
        // skipped. "classic.xml" becomes "classic".
        if (entry.is_folder == 0 && name.size() > 4) template_names.push_back(name.substr(0, name.size() - 4));
    }
    // Sorting must come before the list box is filled: a position in the list box is used later as
    // an index into this vector, so the two must keep the same order.
    std::sort(template_names.begin(), template_names.end());
    const int32_t row = 26;
    const int32_t label_width = 190;
    // The message at the top, above the two inputs: the box grows (and the dialog with it) until the text fits.
    const int32_t control_height = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20);
    auto* message = new TEXT_BOX_BASE(
        skin_holder(), 0, 0, std::max(1, area->width - 1), std::max(1, area->height - 2 * row - 40),
        "Click on OK to create a new baseball card. Optionally you can enter a name for the card. If you want to use "
        "a certain template, you can select one in the list.",
        0, nullptr, TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE", nullptr, 0, 0);
    const IMAGE& screen = wm_target();
    int32_t grown_x = 0;
    int32_t grown_y = 0;
    // The growth limit leaves out control_height because the resize below adds it on top. On a
    // screen 768 high with a dialog 260 high and a control height of 24, the limit is 768 - 260 -
    // 24 = 484, and 260 + 484 + 24 is again 768.
    grow_to_fit(*message, 12, 8, screen.get_width() - width, screen.get_height() - height - control_height, grown_x,
                grown_y);
    if (grown_x != 0 || grown_y != 0) {
        DIALOG_BASE::resize(width + grown_x, height + grown_y + control_height, false);
        centre();
    }
    add_child(message, true);
    message_box = message;
    // The area is measured again here because the resize may have changed it, and the inputs are
    // placed from its bottom edge. With a height of 200 the title label spans 112 to 138 and the
    // template label 142 to 168, leaving a gap of 4 between them.
    const int32_t cw = area->width;
    const int32_t ch = area->height;
    add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, ch - 2 * row - 36, label_width, ch - row - 36,
                            "Enter a title (optional):"),
              true);
    add_child(new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, ch - row - 32, label_width, ch - 32,
                            "Select template (optional):"),
              true);
    const auto self = reinterpret_cast<intptr_t>(this);
    title_input = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), self, handle_control, label_width + 8,
                                   ch - 2 * row - 36, cw - label_width - 20, 32, "", ID_TITLE);
    add_child(title_input, true);
    template_list = new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                                    get_style_set("DIALOG_LIST_BOX_READOUT"),
                                    &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), label_width + 8,
                                    ch - row - 32, cw - 13, ch - 36, handle_control, self, ID_TEMPLATE);
    // The index is stored as the item's value too, matching its position in template_names.
    for (size_t i = 0; i < template_names.size(); ++i)
        template_list->add_item(template_names[i].c_str(), static_cast<intptr_t>(i), false);
    add_child(template_list, true);
    // The title is typed at once.
    title_input->take_focus();
    set_button_enabled(true, BUTTON_POSITIVE);
}

// The list box is asked first, and chosen_template, kept by handle_control, is the fallback when
// it gives no valid index. The pointer returned belongs to a string inside this dialog, so a
// caller that needs the name longer has to copy it, as the ID_CREATE_OK branch does.
const char* CREATE_BB_CARD_DIALOG::get_selected_template() const {
    if (template_list != nullptr) {
        const int32_t index = template_list->get_selected_index();
        if (index >= 0 && index < static_cast<int32_t>(template_names.size()))
            return template_names[static_cast<size_t>(index)].c_str();
    }
    return chosen_template.empty() ? nullptr : chosen_template.c_str();
}

// Gives an empty string when the input was never built, which save_new_card treats the same as no
// title.
std::string CREATE_BB_CARD_DIALOG::get_entered_title() const {
    return title_input != nullptr ? title_input->get_text() : "";
}

// Called by both inputs with the dialog's address as the second argument and the input's id as the
// third. A selection outside the list, such as -1, clears chosen_template, so an earlier choice
// does not linger.
int32_t CREATE_BB_CARD_DIALOG::handle_control(WM_SCREEN_OBJECT*, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<CREATE_BB_CARD_DIALOG*>(dialog);
    if (self == nullptr) return 0;
    if (code == ID_TEMPLATE && self->template_list != nullptr) {
        const int32_t index = self->template_list->get_selected_index();
        self->chosen_template = index >= 0 && index < static_cast<int32_t>(self->template_names.size())
                                    ? self->template_names[static_cast<size_t>(index)]
                                    : std::string();
    }
    // An empty title is allowed: OK stays enabled.
    self->set_button_enabled(true, BUTTON_POSITIVE);
    return 0;
}

// --- Baseball cards ---------------------------------------------------------------------------------

BB_CARDS_DIALOG::BB_CARDS_DIALOG(int32_t person_kind, int32_t id, int32_t season_year)
    : DIALOG_BASE(skin_holder(), -1, -1, BB_CARDS_DIALOG_WIDTH, BB_CARDS_DIALOG_HEIGHT, "Baseball Cards",
                  BUTTON_CHOICE{"Help", ID_HELP, 0, BUTTON_HELP}, BUTTON_CHOICE{"Close", ID_CLOSE, 0, BUTTON_CANCEL},
                  handle_callback),
      kind(person_kind),
      person_id(id),
      year(season_year) {
    // Registered before the checks below, so callbacks can reach the dialog even when the
    // constructor returns early. In that case setup has not run and the control pointers are still
    // null.
    the_dialog = this;
    FOLDER* folder = gs_game_database != nullptr ? gs_game_database->get_folder(LEAGUE_FOLDER_HTML_IMAGES_BB_CARDS)
                                                 : nullptr;
    if (folder == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - invalid call");
        return;
    }
    // The folder is copied into the dialog, and every later file operation on the cards goes
    // through this copy.
    cards_folder = *folder;
    ensure_bb_card_counts();
    if (!load_cards_list()) {
        error_msgbox("BB_CARDS_DIALOG::BB_CARDS_DIALOG - unable to load files list");
        return;
    }
    setup();
}

BB_CARDS_DIALOG::~BB_CARDS_DIALOG() {
    if (the_dialog == this) the_dialog = nullptr;
}

// Lays out three text lines at the top, the picture in the middle and a row of six buttons at the
// bottom, then shows the current card. It expects cards to be loaded already.
void BB_CARDS_DIALOG::setup() {
    WM_MANAGER* area = get_content_area();
    if (area == nullptr) return;
    const int32_t cw = area->width;
    const int32_t ch = area->height;
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    // A style set without a positive spacing falls back to 4 pixels.
    const int32_t gap = background.x_spacing > 0 ? background.x_spacing : 4;
    const int32_t line_ys[3] = {16, 49, 82};
    for (int32_t i = 0; i < 3; ++i) {
        lines[i] = new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, line_ys[i], cw - 1, line_ys[i] + 28, "");
        add_child(lines[i], true);
    }
    const int32_t box_top = 100 + gap;
    // Takes off the 100 pixels above, the 28 of the button row and a gap on either side of the
    // picture. A height of 540 with a gap of 4 leaves 540 - 8 - 28 - 100 = 404, and a small area
    // still gets 40.
    const int32_t box_height = std::max(ch - 2 * gap - 28 - 100, 40);
    picture = new WM_IMAGE(0, nullptr, box_height, 0, box_top, cw - 1, 0, 0);
    add_child(picture, true);
    const auto self = reinterpret_cast<intptr_t>(this);
    // Centres the row of six buttons and five gaps. With a width of 740 and a gap of 4, x is (740
    // - 20 - 600) / 2 = 60, and the last button ends at 679, leaving 60 on the right as well.
    int32_t x = (cw - 5 * gap - 6 * BUTTON_WIDTH) / 2;
    const int32_t y = ch - 28;
    // Captures x by reference and moves it on after each button, so the order of the calls below
    // is the order on screen, from left to right.
    const auto button = [&](const char* text, int32_t code) {
        // A button passes its data before its code, the reverse of the order handle_callback
        // takes. That is why this lambda calls handle_code itself.
        auto* made = new WM_BUTTON(get_style_set("DIALOG_BUTTON"), self, [](WM_SCREEN_OBJECT* o, intptr_t d, intptr_t c) {
            auto* dialog = reinterpret_cast<BB_CARDS_DIALOG*>(d);
            return o != nullptr && dialog != nullptr ? dialog->handle_code(static_cast<int32_t>(c)) : 0;
        }, x, y, x + BUTTON_WIDTH - 1, ch - 1, text, nullptr, code, WM_BUTTON_CLICK);
        add_child(made, true);
        x += BUTTON_WIDTH + gap;
        return made;
    };
    previous_button = button("< Previous", ID_PREVIOUS);
    next_button = button("Next >", ID_NEXT);
    new_button = button("New", ID_NEW);
    import_button = button("Import", ID_IMPORT);
    delete_button = button("Delete", ID_DELETE);
    open_button = button("Open", ID_OPEN);
    show_current_card();
}

// Rebuilds the list from the folder and goes back to the first card. A caller that wants another
// card on view must select it afterwards, as save_new_card does.
bool BB_CARDS_DIALOG::load_cards_list() {
    cards.clear();
    current = 0;
    PERSON* person = get_person_by_kind(kind, person_id);
    // A person who cannot be found gives an empty list, which is no error for the kinds 0 to 2.
    // Any other kind makes the load fail.
    if (person == nullptr) return kind >= 0 && kind <= 2;
    std::vector<FOLDER_ENTRY> entries;
    cards_folder.list_entries(entries, nullptr, MATCH_ENDS_WITH, false, false);
    std::vector<std::string> names;
    for (const FOLDER_ENTRY& entry : entries)
        if (entry.is_folder == 0) names.emplace_back(entry.name);
    // Folder order is not relied on: the cards are browsed in byte order of their file names.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ENTRY entry;
        // Names that do not parse as a card of this person are passed over, so one folder can hold
        // the files of many people.
        if (!parse_bb_card_name(*person, name.c_str(), entry.year, entry.description)) continue;
        // With a year of 2024 a card of 2025 is left out and one of 2024 is kept. A negative year
        // turns this limit off, but a card without a positive year of its own is still dropped.
        if (entry.year <= 0 || (year >= 0 && entry.year > year)) continue;
        entry.file = name;
        cards.push_back(entry);
    }
    return true;
}

// Loads the image, shrinks it if it is too large, and centres it in the space between the text
// lines and the buttons. When the file does not load, the method returns before touching the
// control, so the picture there stays as it was.
void BB_CARDS_DIALOG::show_picture(const FOLDER& folder, const char* name) {
    if (picture == nullptr) return;
    IMAGE loaded;
    if (!loaded.load_image_file(folder, name)) return;
    WM_MANAGER* area = get_content_area();
    const int32_t box_width = area != nullptr ? area->width - 1 : loaded.get_width();
    // 136 is the 100 pixels above, the 28 of the button row and two gaps of 4, and the 104 used
    // below is 100 plus one such gap. These figures mirror the layout in setup, so a change there
    // has to be carried over here.
    const int32_t box_height = std::max(area != nullptr ? area->height - 136 : loaded.get_height(), 1);
    int32_t w = loaded.get_width();
    int32_t h = loaded.get_height();
    if (w > box_width || h > box_height) {
        // The smaller ratio is used so that both sides fit and the proportions hold. An image of
        // 1000 by 800 in a box of 700 by 400 has ratios 0.7 and 0.5, and so becomes 500 by 400.
        // Images that already fit are never enlarged.
        const double scale = std::min(static_cast<double>(box_width) / w, static_cast<double>(box_height) / h);
        w = std::max(1, static_cast<int32_t>(w * scale));
        h = std::max(1, static_cast<int32_t>(h * scale));
        loaded.scale_to_size(w, h);
    }
    picture->image.copy_from(loaded);
    picture->resize(w, h);
    // Half of the unused space goes to the left and top. The 500 by 400 image in the 700 by 400
    // box is moved 100 to the right and 0 down.
    if (area != nullptr) picture->move_to(area->x + (box_width - w) / 2, area->y + 104 + (box_height - h) / 2);
    picture->show();
}

// Brings texts, picture and buttons in line with cards and current. It can run with no cards, when
// it shows the hints and a default picture, and with controls that were never built, since each
// pointer is checked.
void BB_CARDS_DIALOG::show_current_card() {
    const bool any = !cards.empty() && current >= 0 && current < static_cast<int32_t>(cards.size());
    if (any) {
        const ENTRY& entry = cards[static_cast<size_t>(current)];
        PERSON* person = get_person_by_kind(kind, person_id);
        if (lines[0] != nullptr) lines[0]->set_text(person != nullptr ? person->get_full_name(true).c_str() : "");
        if (lines[1] != nullptr) lines[1]->set_text(std::to_string(entry.year).c_str());
        if (lines[2] != nullptr) lines[2]->set_text(entry.description.c_str());
        show_picture(cards_folder, entry.file.c_str());
    } else {
        if (lines[0] != nullptr) lines[0]->set_text("No baseball card found");
        if (lines[1] != nullptr) lines[1]->set_text("Click on 'New' to create one");
        if (lines[2] != nullptr) lines[2]->set_text("Click on 'Import' to load an image file");
        show_picture(FOLDER("$MYCUSTDATA/pictures"), "default_bb_card.jpg");
    }
    const int32_t count = static_cast<int32_t>(cards.size());
    // The button is shown again after the state change only if it is already visible, so a hidden
    // one is not brought up by this.
    const auto enable = [](WM_BUTTON* button, bool on) {
        if (button == nullptr) return;
        button->set_enabled(on);
        if (button->visible != 0) button->show();
    };
    enable(delete_button, count >= 1);
    enable(open_button, count >= 1);
    // With three cards and the middle one current, both directions are on. On the first card only
    // Next is, and with a single card neither is.
    enable(next_button, count >= 2 && current < count - 1);
    enable(previous_button, count >= 2 && current >= 1);
}

// Moves the index and leaves the drawing to monitor. On the first card nothing happens and no
// redraw is requested.
void BB_CARDS_DIALOG::previous_card() {
    if (current <= 0) return;
    --current;
    refresh_pending = true;
}

void BB_CARDS_DIALOG::next_card() {
    // The size is cast to a signed number before 1 is taken off. An empty list then gives -1 and
    // the method returns, whereas unsigned arithmetic would wrap to a huge value.
    if (current >= static_cast<int32_t>(cards.size()) - 1) return;
    ++current;
    refresh_pending = true;
}

// Makes the named file the current card. If the list does not hold it, for example because an
// imported file's name does not parse as a card, an entry is appended with the dialog's year and
// no description. That entry stands at the end, out of name order, and lasts until the list is
// loaded again.
void BB_CARDS_DIALOG::select_file(const std::string& name) {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (strcasecmp(cards[i].file.c_str(), name.c_str()) == 0) {
            current = static_cast<int32_t>(i);
            return;
        }
    }
    ENTRY entry;
    entry.file = name;
    entry.year = year;
    cards.push_back(entry);
    current = static_cast<int32_t>(cards.size()) - 1;
}

// The answer is returned directly, so callers can simply stop on false. No, Cancel and any other
// result all count as a refusal. The question before a deletion works differently: its answer
// arrives later as a code in handle_code.
bool BB_CARDS_DIALOG::replace_asked(const std::string& name) {
    return msgbox_with_help("Question", ("Do you want to replace the existing baseball card " + name + "?").c_str(),
                            MSGBOX_YES_NO_CANCEL, REPLACE_QUESTION_ID) == MSGBOX_RESULT_YES;
}

void BB_CARDS_DIALOG::save_new_card(const std::string& title, const std::string& template_name) {
    PERSON* person = get_person_by_kind(kind, person_id);
    if (gs_game_database == nullptr || person == nullptr) return;
    // The file name is worked out before the card is made, both to ask about an existing file and
    // to find the new card afterwards. An empty title is passed as null here and in the call
    // below, so the two agree.
    const std::string name = bb_card_file_name(*person, year, title.empty() ? nullptr : title.c_str());
    if (cards_folder.file_exists(name.c_str()) && !replace_asked(name)) return;
    create_bb_card_for_person(person_id, kind, title.empty() ? nullptr : title.c_str(),
                              template_name.empty() ? nullptr : template_name.c_str(), year, !template_name.empty());
    // Loading puts the index back to 0, so the new card has to be selected after it. The file is
    // checked again first, because select_file would otherwise add an entry for a card that was
    // not written.
    load_cards_list();
    if (cards_folder.file_exists(name.c_str())) select_file(name);
    refresh_pending = true;
}

void BB_CARDS_DIALOG::delete_card() {
    if (current >= 0 && current < static_cast<int32_t>(cards.size())) {
        const std::string file = cards[static_cast<size_t>(current)].file;
        // The stored count and the list change only when the file was really deleted, so a failed
        // deletion leaves both as they were.
        if (!file.empty() && cards_folder.file_exists(file.c_str()) && cards_folder.delete_file(file.c_str())) {
            const uint16_t count = get_bb_card_count(kind, person_id);
            // The count is unsigned: taking 1 from 0 would store 65535, hence the check.
            if (count > 0) set_bb_card_count(kind, person_id, static_cast<uint16_t>(count - 1));
            cards.erase(cards.begin() + current);
            // Deleting the last of three cards moves the index from 2 to 1. Deleting one in the
            // middle keeps the index, which then means the following card. When none is left the
            // size gives -1, and the next line lifts it to 0.
            if (current >= static_cast<int32_t>(cards.size())) current = static_cast<int32_t>(cards.size()) - 1;
            current = std::max(current, 0);
        }
    }
    // An emptied list is read from the folder again, while otherwise the list in memory is enough
    // and only a redraw is needed.
    if (cards.empty()) reload_pending = true;
    else refresh_pending = true;
}

void BB_CARDS_DIALOG::open_card() {
    if (current < 0 || current >= static_cast<int32_t>(cards.size())) return;
    open_with_shell(cards_folder, cards[static_cast<size_t>(current)].file.c_str());
}

void BB_CARDS_DIALOG::import_card(const FOLDER& folder, const std::string& name) {
    if (name.empty() || !folder.file_exists(name.c_str())) return;
    // A file picked from the cards folder itself needs no copy and no question about replacing it;
    // it is just selected.
    if (!same_path(folder, cards_folder)) {
        // A card of that name is replaced only when the user says so.
        if (cards_folder.file_exists(name.c_str()) && !replace_asked(name)) return;
        if (!folder.copy_file_to(name.c_str(), cards_folder, name.c_str())) {
            error_msgbox("Could not copy the picture file into the baseball cards folder", name.c_str());
            return;
        }
    }
    select_file(name);
    refresh_pending = true;
}

int32_t BB_CARDS_DIALOG::handle_code(int32_t code) {
    // These are help codes, and the range includes CREATE_HELP_CODE and DELETE_HELP_CODE at its
    // upper end. They are positive while the button ids are negative, so the two cannot collide.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Branches that finish a dialog return 4, and those that leave it open return 0. The result
    // goes back through the callback to the dialog whose button was pressed.
    switch (code) {
    case ID_PREVIOUS: previous_card(); return 0;
    case ID_NEXT: next_card(); return 0;
    case ID_NEW:
        // The pointer is kept so that ID_CREATE_OK can read the inputs, and is set to null by
        // either answer.
        create_dialog = new CREATE_BB_CARD_DIALOG(create_dialog_callback);
        show_on_top(create_dialog);
        return 0;
    case ID_IMPORT:
        file_dialog = new SELECT_FILE_DIALOG("Locate the baseball card image file and click on OK...", cards_folder,
                                             "", 4, nullptr, "BBCARDS", BUTTON_CHOICE{"Help", ID_FILE_HELP, 0, BUTTON_HELP},
                                             BUTTON_CHOICE{"OK", ID_FILE_OK, 0, BUTTON_POSITIVE}, ID_FILE_CANCEL, 0,
                                             create_dialog_callback);
        show_on_top(file_dialog);
        return 0;
    case ID_OPEN: open_card(); return 0;
    // This only opens the question. The deletion itself happens when ID_DELETE_YES comes in.
    case ID_DELETE:
        delete_question = new MESSAGE_BOX("Question", "Do you really want to delete this picture?",
                                          BUTTON_CHOICE{"Help", DELETE_HELP_CODE, 0, BUTTON_HELP},
                                          BUTTON_CHOICE{"Yes", ID_DELETE_YES, 0, BUTTON_POSITIVE},
                                          BUTTON_CHOICE{"Cancel", ID_DELETE_CANCEL, 0, BUTTON_CANCEL},
                                          create_dialog_callback);
        show_on_top(delete_question);
        return 0;
    case ID_DELETE_YES:
        delete_question = nullptr;
        delete_card();
        return 4;
    case ID_DELETE_CANCEL: delete_question = nullptr; return 4;
    case ID_FILE_HELP: open_help_for(nullptr, 1026); return 0;
    case ID_FILE_OK:
        if (file_dialog != nullptr) {
            file_dialog->save_recent_folder();
            // Folder and name are copied out before the pointer is dropped, so the import does not
            // depend on the file dialog any more.
            const FOLDER folder = file_dialog->get_folder();
            const std::string name = file_dialog->get_selected_name();
            file_dialog = nullptr;
            import_card(folder, name);
        }
        return 4;
    case ID_FILE_CANCEL: file_dialog = nullptr; return 4;
    case ID_CREATE_OK:
        if (create_dialog != nullptr) {
            // Title and template are copied into strings first, because get_selected_template
            // returns a pointer into the dialog.
            const std::string title = create_dialog->get_entered_title();
            const char* chosen = create_dialog->get_selected_template();
            const std::string template_name = chosen != nullptr ? chosen : "";
            create_dialog = nullptr;
            save_new_card(title, template_name);
        }
        return 4;
    case ID_CREATE_CANCEL: create_dialog = nullptr; return 4;
    case ID_HELP: open_help_for(nullptr, HELP_ID); return 0;
    case ID_CLOSE: return 4;
    default: return 0;
    }
}

// Serves the main dialog's own buttons and, through create_dialog_callback, those of the child
// dialogs. It is static and gets no pointer to the dialog in its arguments, so it goes through
// the_dialog.
int32_t BB_CARDS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t) {
    if (object == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (the_dialog == nullptr) {
        error_msgbox("BB_CARDS_DIALOG::handle_callback - invalid dialog ptr1");
        return 0;
    }
    return the_dialog->handle_code(static_cast<int32_t>(code));
}

// Does pending work first, then the keys, and leaves everything else to the base class. A reload
// comes before a refresh because it changes the list that is drawn. If both are pending, the
// refresh waits for the next call.
int32_t BB_CARDS_DIALOG::monitor() {
    if (reload_pending) {
        // Cleared before loading, so a failing reload is reported once and not again on every
        // call.
        reload_pending = false;
        if (!load_cards_list()) {
            error_msgbox("BB_CARDS_DIALOG::monitor - unable to reload");
            return 0;
        }
        show_current_card();
        return 5;
    }
    if (refresh_pending) {
        refresh_pending = false;
        show_current_card();
        return 5;
    }
    switch (input_state.last_key) {
    case VK_LEFT:
    case VK_UP:
        // The key is marked as used; otherwise the next call would find it again and step one card
        // further.
        input_state.last_key = -1;
        previous_card();
        return 0;
    case VK_RIGHT:
    case VK_DOWN:
        input_state.last_key = -1;
        next_card();
        return 0;
    case VK_F1:
        input_state.last_key = -1;
        open_help_for(nullptr, HELP_ID);
        return 0;
    default: break;
    }
    return DIALOG_BASE::monitor();
}

BB_CARDS_DIALOG* open_bb_cards_dialog(int32_t kind, int32_t id) {
    // Checked before the database pointer is followed for the current date. That year then limits
    // the cards listed and is also the year given to new ones.
    if (!world_is_loaded()) return nullptr;
    auto* dialog = new BB_CARDS_DIALOG(kind, id, gs_game_database->world->current_date.year);
    show_on_top(dialog);
    return dialog;
}

BB_CARDS_DIALOG* open_bb_cards_dialog_instance() { return the_dialog; }
