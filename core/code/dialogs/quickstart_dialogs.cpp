// The quick-start dialogs.
#include "dialogs/quickstart_dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "browser/help_engine.h"
#include "creation/new_world.h"
#include "database/database.h"
#include "dialogs/add_manager_dialog.h"
#include "dialogs/load_game_dialog.h"
#include "framework/global_commands.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/file_utilities.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr int32_t LOAD_QUICKSTART_SIZE = 600;
constexpr int32_t SAVE_QUICKSTART_WIDTH = 600;
constexpr int32_t SAVE_QUICKSTART_HEIGHT = 300;

// The load dialog open now: the boxes and the manager set-up come back to it.
LOAD_QUICKSTART_DIALOG* open_load_quickstart = nullptr;
// Both openers set this before they build their dialog; add_top_level reads it, so error boxes and
// the manager set-up appear in the same area as the dialog that raised them.
int32_t quickstart_area = WM_AREA_UPPER;

// The name must be longer than the six characters of the suffix: "a.quick" passes, while a folder
// named just ".quick" is refused. The comparison is case-sensitive.
bool ends_in_quick(const std::string& name) {
    return name.size() > 6 && name.compare(name.size() - 6, 6, ".quick") == 0;
}

void add_top_level(WM_DIALOG* box) {
    if (WM_SCREEN_AREA* area = wm_area(quickstart_area)) area->add_top_level_object(box, false);
    box->show();
}

// The error boxes of the save dialog: "OK" closes the box.
int32_t close_box_callback(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    // A help topic of the dialog's buttons and boxes.
    if (code >= 20000000 && code <= 30000099) {
        // The Help button of an error box carries its topic as its code, such as 30000073, so the
        // code can be passed straight on. Returning 0 leaves the box open behind the help.
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    return 4;
}

// The callback decides when the box closes. The load dialog passes its box_callback, which leads
// back into handle_code, while the save dialog passes close_box_callback, which needs no dialog.
void error_box(const char* text, int32_t help, WM_CALLBACK callback) {
    add_top_level(new MESSAGE_BOX(skin_holder(), "Error!", text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                                  BUTTON_CHOICE{"OK", -5, 0, BUTTON_ACKNOWLEDGE}, callback));
}

// The two buttons at the bottom right of a dialog without standard buttons.
void add_corner_buttons(DIALOG_BASE& dialog, WM_CALLBACK callback, const char* first, int32_t first_id,
                        WM_BUTTON*& first_button, WM_BUTTON*& second_button, int32_t second_id) {
    WM_MANAGER* content = dialog.get_content_area();
    const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
    const intptr_t self = reinterpret_cast<intptr_t>(&dialog);
    // Both buttons are created at 0, 0 and placed afterwards, because their positions depend on
    // the width and height that the finished buttons report.
    second_button = new WM_BUTTON(style, self, callback, 0, 0, -1, -1, "Cancel", nullptr, second_id, WM_BUTTON_CLICK);
    first_button = new WM_BUTTON(style, self, callback, 0, 0, -1, -1, first, nullptr, first_id, WM_BUTTON_CLICK);
    const int32_t cw = content != nullptr ? content->width : dialog.width;
    const int32_t ch = content != nullptr ? content->height : dialog.height;
    // The second button goes into the corner and the first to its left with a gap of 6. In a
    // content area of 580 by 540 with buttons of 100 by 24, the second lands at 480, 516 and the
    // first at 374, 516.
    second_button->move_to(cw - second_button->width, ch - second_button->height);
    first_button->move_to(second_button->x - 6 - first_button->width, ch - first_button->height);
    dialog.add_child(first_button, true);
    dialog.add_child(second_button, true);
    dialog.set_key_buttons(first_button, second_button);
}

// The last row of the content above the corner buttons, in the content's coordinates.
int32_t above_corner_buttons(const DIALOG_BASE& dialog, const WM_BUTTON* button) {
    const WM_MANAGER* content = dialog.get_content_area();
    if (content == nullptr) return dialog.height - 1;
    // The content's own y is taken off the button's y to get a row within the content, less a gap
    // of 6: a button at 546 in a content area at 30 gives 510. Without a button the content's last
    // row is used.
    return button != nullptr ? button->y - content->y - 6 : content->height - 1;
}

// Saves the loaded world (closing it) and lets it go; false (the world stays) when the save failed.
bool drop_loaded_world() {
    // Having no world counts as success, so callers need not test for one first.
    if (gs_game_database == nullptr) return true;
    // A database object that is not loaded has nothing to save and is simply deleted below. On a
    // failed save the global is left as it was, so the caller still has its current world.
    if (gs_game_database->loaded != 0 && !gs_game_database->save_database(true)) return false;
    DATABASE* old = gs_game_database;
    // The global is cleared before the delete, so that nothing can reach the object through it
    // while it is being destroyed.
    gs_game_database = nullptr;
    delete old;
    return true;
}

// Overwrites the global without freeing what it held, so the caller must have let the earlier
// world go. On failure the global is null again, and the caller has to put another database in its
// place.
bool load_world_named(const std::string& folder_name) {
    gs_game_database = new DATABASE(folder_name.c_str());
    if (gs_game_database->load_database(true)) return true;
    DATABASE* failed = gs_game_database;
    gs_game_database = nullptr;
    delete failed;
    return false;
}

}  // namespace

// Copies the name and the loaded state, so the result stays usable after the database is deleted;
// it must therefore be taken before drop_loaded_world. A null database gives a default-constructed
// record.
PREVIOUS_WORLD previous_world_of(const DATABASE* database) {
    PREVIOUS_WORLD previous;
    if (database == nullptr) return previous;
    previous.folder_name = database->get_league_folder_name().c_str();
    previous.loaded = database->loaded != 0;
    return previous;
}

// Removes the new game from memory and disk and brings the previous world back. True means that
// world is loaded again; on false an unloaded database object stands in the global, so the global
// is not null after either result.
bool abandon_new_game(const PREVIOUS_WORLD& previous) {
    DATABASE* abandoned = gs_game_database;
    std::string folder_name;
    if (abandoned != nullptr) {
        // The name is copied now because the folder is deleted further down, when the database
        // object no longer exists.
        folder_name = abandoned->get_league_folder_name().c_str();
        // Freed while it is still the current world, whose records the freeing looks up; never saved.
        abandoned->free_database();
        gs_game_database = nullptr;
        delete abandoned;
    }
    FOLDER saved;
    // The deletion is recursive, so the name has to pass each test first: not empty, not the
    // previous world's folder, a plain folder name, and present among the saved games.
    if (!folder_name.empty() && folder_name != previous.folder_name && is_plain_folder_name(folder_name) &&
        set_folder_to_saved_games(saved) && saved.file_exists(folder_name.c_str())) {
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(saved, folder_name.c_str(), true, counts);
    }
    // This happens whether or not the previous world loads again below. With no previous world the
    // remembered name becomes empty.
    local_user().last_world_name.assign(previous.folder_name.c_str());
    if (previous.loaded && !previous.folder_name.empty() && load_world_named(previous.folder_name)) return true;
    // Reached when there was no loaded world or it failed to load. load_world_named has then left
    // the global null, so nothing is overwritten here.
    gs_game_database = new DATABASE(previous.folder_name.empty() ? nullptr : previous.folder_name.c_str());
    return false;
}

void release_copied_world_managers(DATABASE& database) {
    // Team ids run from 1 up to and including the count, and an id without a team is skipped.
    for (int32_t id = 1; id <= database.teams.get_count(); ++id) {
        TEAM* team = database.get_team(id);
        if (team == nullptr) continue;
        team->human_team = 0;
        team->human_id = 0;
    }
    // The teams drop their manager ids first, so none still refers to a manager that is freed
    // here.
    database.free_human_managers();
    if (database.world != nullptr) database.world->notices_suppressed = 1;
}

// Returns the file's text with each line ended by a single "\n", whatever line ends the file has:
// "a\r\nb" comes back as "a\nb\n". A file that cannot be opened gives the same empty text as an
// empty one.
std::string read_quickstart_description(const FOLDER& quickstart) {
    FILE* file = quickstart.open_file("description.txt", "rb");
    if (file == nullptr) return "";
    std::string text;
    char line[4097];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        size_t length = std::strlen(line);
        // Noted before the line end is cut off, since fgets delivers at most 4096 characters at a
        // time and a longer line arrives in pieces.
        const bool whole = length > 0 && line[length - 1] == '\n';
        while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
        text.append(line, length);
        // A line break is added after a finished line or at the end of the file, not between
        // pieces. A line of 5000 characters is read as 4096 and then the rest, and is joined again
        // without a break.
        if (whole || std::feof(file)) text += "\n";
    }
    std::fclose(file);
    return text;
}

// --- Loading a quick-start -------------------------------------------------------------------------------------

LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG(void (*enter)())
    : DIALOG_BASE(LOAD_QUICKSTART_SIZE, LOAD_QUICKSTART_SIZE, "Load a Quick-Start Game"), enter_world(enter) {
    // Registered before anything else, because box_callback finds the dialog through this pointer.
    open_load_quickstart = this;
    game_name = first_free_game_name();
    root.set_path("$MYCUSTDATA");
    // When the folder cannot be entered the list of games stays empty, so the dialog still opens
    // but "CREATE GAME" remains disabled.
    const bool has_root = root.enter_folder("quickstart_games", false);
    // The corner buttons must exist before setup() runs, which measures the description's height
    // against them and updates the create button's state. They are not rebuilt by later calls of
    // setup().
    add_corner_buttons(*this, handle_callback, "CREATE GAME", ID_CREATE, create_button, cancel_button, ID_CANCEL);
    create_button->set_enabled(false);
    // The search has to come before setup(), which makes one list row for each game found.
    if (has_root) find_quickstart_games();
    if (!setup()) error_msgbox("LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG - unable to setup");
}

LOAD_QUICKSTART_DIALOG::~LOAD_QUICKSTART_DIALOG() {
    // The test keeps a dialog that is not the registered one from clearing the pointer.
    if (open_load_quickstart == this) open_load_quickstart = nullptr;
}

void LOAD_QUICKSTART_DIALOG::find_quickstart_games() {
    games.clear();
    std::vector<FOLDER_ENTRY> entries;
    // The position of a name in games is also the code its list button reports and the value of
    // selected_index, so the order must not change while the rows are shown.
    root.list_entries(entries, nullptr, 0, true, true);
    for (const FOLDER_ENTRY& entry : entries)
        if (ends_in_quick(entry.name)) games.emplace_back(entry.name);
}

// Builds the widgets anew, from the constructor and again from monitor() after a selection. What
// the user typed or chose survives because it is held in game_name, selected_index and
// description, not in the widgets. Returns false when there is no content area.
bool LOAD_QUICKSTART_DIALOG::setup() {
    if (content_area == nullptr) return false;
    for (WM_SCREEN_OBJECT** widget : {reinterpret_cast<WM_SCREEN_OBJECT**>(&list_grid),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&name_field),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&description_text)}) {
        if (*widget != nullptr) remove_child(*widget, true, true);
        *widget = nullptr;
    }
    for (WM_SCREEN_OBJECT* label : labels) remove_child(label, true, true);
    labels.clear();
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    // The floor of 16 keeps rows usable when the skin's constant is smaller.
    const int32_t pitch = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 16);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int16_t weights[1] = {1};
    list_grid = new WM_GRID(0, 0, cw - 1, ch / 3, pitch, 1, weights, get_style_set("DIALOG_LIST_GRID"),
                            get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    list_grid->max_rows = -1;
    add_child(list_grid, true);
    list_grid->add_label_row(0, "Select a Quick-Start Game", get_style_set("DIALOG_LABEL"));
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    // Row 0 holds the heading, so game i sits in row i + 1 but reports plain i. The dialog's own
    // ids must stay outside the range of these indices, since handle_code tests the ids first.
    for (int32_t i = 0; i < static_cast<int32_t>(games.size()); ++i)
        list_grid->add_style_button(0, i + 1, i == selected_index ? highlighted : item,
                                    games[static_cast<size_t>(i)].c_str(), handle_callback, self, i, WM_BUTTON_CLICK);
    // With a content height of 540 and a pitch of 20, the name row is at 188, the description's
    // label at 232 and its text at 256.
    int32_t y = ch / 3 + 8;
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    auto* name_label = new WM_SCRIPT(label_style, 0, y, cw / 2 - 1, y + pitch - 1, "Enter Name for the Game:");
    add_child(name_label, true);
    labels.push_back(name_label);
    name_field = new TEXT_BOX_BASE(skin_holder(), cw / 2, y, cw - 1, y + pitch - 2, game_name.c_str(), 28, nullptr,
                                   TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
                                   handle_callback, self, ID_NAME_CHANGED);
    add_child(name_field, true);
    y += 2 * pitch + 4;
    auto* description_label =
        new WM_SCRIPT(label_style, 0, y, cw - 1, y + pitch - 1, "Description of the selected Quick-Start Game");
    add_child(description_label, true);
    labels.push_back(description_label);
    y += pitch + 4;
    // The text reaches down to the corner buttons, but the maximum below keeps it at least one
    // pitch high when the content area is low.
    const int32_t bottom = above_corner_buttons(*this, create_button);
    description_text = new HYPER_TEXT(0, y, cw - 1, std::max(bottom, y + pitch), "BLACK");
    add_child(description_text, true);
    description_text->parse_tagged_text(description.c_str());
    update_create_button();
    return true;
}

void LOAD_QUICKSTART_DIALOG::update_create_button() {
    if (create_button == nullptr) return;
    // The button needs a selected game that exists and a name usable as a folder. create_game()
    // repeats these tests itself, so it does not depend on the button's state.
    create_button->set_enabled(!games.empty() && selected_index >= 0 &&
                               selected_index < static_cast<int32_t>(games.size()) && is_plain_folder_name(game_name));
}

// Copies the chosen quick-start to a new saved game, loads it and opens the manager set-up. True
// means that the set-up is showing; the world is entered later, from monitor(). Each failure after
// the copy has begun removes the new folder.
bool LOAD_QUICKSTART_DIALOG::create_game() {
    if (selected_index < 0 || selected_index >= static_cast<int32_t>(games.size()) || !is_plain_folder_name(game_name))
        return false;
    // A copy is moved into the game's folder, so that root stays at the folder of all quick-starts
    // for the next use.
    FOLDER source = root;
    if (!source.enter_folder(games[static_cast<size_t>(selected_index)].c_str(), false)) return false;
    const std::string target_name = game_name + ".lg";
    FOLDER saved;
    if (!set_folder_to_saved_games(saved)) {
        error_box("Could not create league folder!", 30000073, box_callback);
        return false;
    }
    // This test must come before the folder is created: it ensures that remove_target can only
    // delete a folder made by this call, not an existing saved game.
    if (saved.file_exists(target_name.c_str())) {
        error_box("This game name already exists!", 20000020, box_callback);
        return false;
    }
    FOLDER target = saved;
    if (!target.enter_folder(target_name.c_str(), true)) {
        error_box("Could not create league folder!", 30000073, box_callback);
        return false;
    }
    auto remove_target = [&] {
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(saved, target_name.c_str(), true, counts);
    };
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Please wait", "Copying folders...", 0, false);
    const bool copied = copy_folder(source, target, false, true);
    // Closed before the result is looked at, so the progress dialog is gone on failure as well.
    ui.close_progress_dialog();
    if (!copied) {
        remove_target();
        error_msgbox("Could not copy the quick-start game.", ("The folder " + target_name + " was removed again.").c_str());
        return false;
    }
    // The current world is saved and let go; it comes back when the new one does not load, or when its
    // manager set-up is cancelled.
    previous = previous_world_of(gs_game_database);
    // When the save fails the old world is still the current one, so only the copied folder has to
    // be undone.
    if (!drop_loaded_world()) {
        remove_target();
        return false;
    }
    if (!load_world_named(target_name)) {
        remove_target();
        // The result needs no test, because a failed load leaves the global null and the next line
        // covers that as well as the case that no world was loaded before.
        if (previous.loaded) load_world_named(previous.folder_name);
        if (gs_game_database == nullptr) gs_game_database = new DATABASE(previous.folder_name.c_str());
        wm_refresh_all_areas();
        error_msgbox("The loading of the database failed. It is either corrupt or a save-game from an old version.");
        return false;
    }
    // The user's own report style sheet and pictures replace those the quick-start came with; its managers
    // go: the user sets his own up.
    DATABASE& database = *gs_game_database;
    database.refresh_report_assets();
    release_copied_world_managers(database);
    // The set-up dialog works on the new database by reference, so that database must not be freed
    // while the dialog is open. Its buttons come back through box_callback.
    add_top_level(new ADD_MANAGER_DIALOG(skin_holder(), true, database, "Set Up Your Manager", "OK", ID_MANAGER_OK,
                                         ID_MANAGER_CANCEL, box_callback, 0));
    return true;
}

// Handles the dialog's widgets, its error boxes and the manager set-up alike. The result applies
// to whatever reported: 4 closes it and 0 leaves it open, so the 4 after the set-up's buttons
// closes the set-up, not this dialog.
int32_t LOAD_QUICKSTART_DIALOG::handle_code(int32_t code, WM_SCREEN_OBJECT* sender) {
    // A help topic of the dialog's buttons and boxes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    switch (code) {
    case ID_CANCEL:
    case ID_CLOSE_BOX: return 4;
    case ID_NAME_CHANGED:
        // The text is copied at each change, so that a rebuild puts the current name into the new
        // field.
        if (name_field != nullptr) game_name = name_field->get_text();
        update_create_button();
        return 0;
    // The result is not used: on failure the dialog stays for another try, and on success it stays
    // beneath the manager set-up.
    case ID_CREATE: create_game(); return 0;
    case ID_MANAGER_OK: {
        ADD_MANAGER_DIALOG* dialog = nullptr;
        // The sender may be a button inside the set-up dialog, so its parents are climbed until
        // the dialog itself is found.
        for (WM_SCREEN_OBJECT* object = sender; object != nullptr && dialog == nullptr; object = object->get_parent())
            dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(object);
        if (dialog != nullptr && gs_game_database != nullptr) {
            // The loop below goes through the database's managers, so the new ones have to be
            // committed first.
            dialog->commit_new_managers();
            DATABASE& database = *gs_game_database;
            for (int32_t i = 0; i < database.human_managers.get_count(); ++i) {
                // Deleted managers, those without a team and those with a league id other than 0
                // take over nothing.
                auto* manager = database.human_managers.get_as<HUMAN_MANAGER>(i);
                if (manager == nullptr || manager->deleted != 0 || manager->team_id <= 0 || manager->league_id != 0)
                    continue;
                if (TEAM* team = database.get_team(manager->team_id)) manager->take_over_team(*team);
            }
            // Done after the loop, so that the globals are set with the teams already taken over.
            database.update_current_manager_globals();
        }
        // The set-up dialog closes; the next frame enters the world.
        done = true;
        return 4;
    }
    case ID_MANAGER_CANCEL:
        // The new game is given up once the set-up dialog, which holds it, has closed.
        cancelled = true;
        return 4;
    default: break;
    }
    // What is left is a row of the list, whose code is the index into games; a code outside that
    // range is ignored.
    if (code >= 0 && code < static_cast<int32_t>(games.size())) {
        selected_index = code;
        // The rebuild waits for monitor(), because setup() removes the very list button whose
        // callback is still running.
        rebuild_request = true;
        FOLDER folder = root;
        description = folder.enter_folder(games[static_cast<size_t>(code)].c_str(), false)
                          ? read_quickstart_description(folder)
                          : std::string();
        update_create_button();
    }
    return 0;
}

int32_t LOAD_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    if (widget == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<LOAD_QUICKSTART_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code), widget);
}

// Boxes pass their code as the second argument, where handle_callback receives the dialog's
// address, so the dialog is taken from open_load_quickstart. If it is gone, 4 lets the box close
// instead of staying without an owner.
int32_t LOAD_QUICKSTART_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (widget == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (open_load_quickstart == nullptr) {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid bookmarks dialog");
        return 4;
    }
    return open_load_quickstart->handle_code(static_cast<int32_t>(code), widget);
}

// Carries out what the callbacks only noted, one request per call: a rebuild, then a cancelled
// set-up, then a finished one. These wait until no widget's callback is running, since they remove
// widgets or close the dialogs.
int32_t LOAD_QUICKSTART_DIALOG::monitor() {
    if (rebuild_request) {
        rebuild_request = false;
        setup();
        return 0;
    }
    if (cancelled) {
        // A world loaded before the new game is entered again; else the screen the dialog came from stays.
        cancelled = false;
        // Must run before the dialogs are closed, as it reads the dialog's member previous.
        const bool back = abandon_new_game(previous);
        // Copied to a local because closing all dialogs includes this one; no member may be used
        // after that call.
        void (*enter)() = enter_world;
        wm_close_all_dialogs();
        if (back && enter != nullptr) enter();
        wm_refresh_all_areas();
        return back ? 11 : 6;
    }
    if (done) {
        done = false;
        void (*enter)() = enter_world;
        wm_close_all_dialogs();
        if (enter != nullptr) enter();
        wm_refresh_all_areas();
        return 11;
    }
    if (input_state.last_key == VK_F1) {
        // The key is used up, so that the next call does not open the help again.
        input_state.last_key = -1;
        open_help_for(nullptr, 1017);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// --- Saving a quick-start --------------------------------------------------------------------------------------

SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG()
    : DIALOG_BASE(SAVE_QUICKSTART_WIDTH, SAVE_QUICKSTART_HEIGHT, "Save League as Quick-Start Game") {
    add_corner_buttons(*this, handle_callback, "SAVE", ID_SAVE, save_button, cancel_button, ID_CANCEL);
    // Return stays with the description's lines.
    set_key_buttons(nullptr, cancel_button);
    if (!setup()) error_msgbox("SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG - unable to setup");
}

// Rebuilds the fields from name and description, which hold the typed text, and keeps the corner
// buttons. Returns false without a content area.
bool SAVE_QUICKSTART_DIALOG::setup() {
    if (content_area == nullptr) return false;
    for (WM_SCREEN_OBJECT** widget : {reinterpret_cast<WM_SCREEN_OBJECT**>(&name_field),
                                      reinterpret_cast<WM_SCREEN_OBJECT**>(&description_field)}) {
        if (*widget != nullptr) remove_child(*widget, true, true);
        *widget = nullptr;
    }
    for (WM_SCREEN_OBJECT* label : labels) remove_child(label, true, true);
    labels.clear();
    const int32_t cw = content_area->width;
    const int32_t pitch = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 16);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& label_style = get_style_set("DIALOG_LABEL");
    int32_t y = 0;
    // y is captured by reference, so each label lands on the row that y has reached when it is
    // made. With a pitch of 20 the rows start at 0, 22, 48 and 70.
    auto label = [&](int32_t x, int32_t right, const char* text) {
        auto* script = new WM_SCRIPT(label_style, x, y, right, y + pitch - 1, text);
        add_child(script, true);
        labels.push_back(script);
    };
    label(0, cw - 1, "Enter Name for the Quick-Start Game");
    y += pitch + 2;
    label(0, cw / 3 - 1, "Enter Name");
    name_field = new TEXT_BOX_BASE(skin_holder(), cw / 3, y, cw - 1, y + pitch - 2, name.c_str(), 28, nullptr,
                                   TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
                                   handle_callback, self, ID_NAME_CHANGED);
    add_child(name_field, true);
    y += pitch + 6;
    label(0, cw - 1, "Enter Game Description");
    y += pitch + 2;
    const int32_t bottom = above_corner_buttons(*this, save_button);
    description_field = new TEXT_BOX_BASE(
        skin_holder(), 0, y, cw - 1, std::max(bottom, y + pitch), description.c_str(), 32000, nullptr,
        TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_NOTIFY_CHANGES, "DIALOG_INPUT",
        handle_callback, self, ID_DESCRIPTION_CHANGED);
    add_child(description_field, true);
    update_save_button();
    return true;
}

void SAVE_QUICKSTART_DIALOG::update_save_button() {
    // A description is required here, while a quick-start without one can still be loaded.
    if (save_button != nullptr) save_button->set_enabled(is_plain_folder_name(name) && !description.empty());
}

// Saves the world, copies its league folder to a new ".quick" folder and adds the description.
// True is returned only when each step succeeded.
bool SAVE_QUICKSTART_DIALOG::save_quickstart() {
    if (!is_plain_folder_name(name) || description.empty()) return false;
    if (gs_game_database == nullptr || gs_game_database->loaded == 0) return false;
    FOLDER root;
    if (!root.set_path("$MYCUSTDATA") || !root.enter_folder("quickstart_games", true)) {
        error_box("Could not create league folder!", 30000073, close_box_callback);
        return false;
    }
    const std::string folder_name = name + ".quick";
    // Tested before the folder is made, so that the clean-up at the end cannot delete a
    // quick-start that was there before this call.
    if (root.file_exists(folder_name.c_str())) {
        error_box("This quick-start game already exists!", 20000025, close_box_callback);
        return false;
    }
    FOLDER target = root;
    if (!target.enter_folder(folder_name.c_str(), true)) {
        error_box("Could not create league folder!", 30000073, close_box_callback);
        return false;
    }
    // Each step is checked: a partial quick-start is removed and the failing step named.
    const char* failure = nullptr;
    FOLDER source;
    // The copy is taken from the files on disk, so the world's present state has to be written
    // there first.
    if (!gs_game_database->save_database(false)) {
        failure = "The game could not be saved.";
    } else if (!set_folder_to_saved_games(source) ||
               !source.enter_folder(gs_game_database->get_league_folder_name().c_str(), false)) {
        failure = "The game's league folder could not be found.";
    } else {
        UI_SERVICES& ui = ui_services();
        ui.show_progress_dialog("Please wait", "Copying folders...", 0, false);
        const bool copied = copy_folder(source, target, false, true);
        ui.close_progress_dialog();
        if (!copied) {
            failure = "The game's files could not be copied.";
        } else {
            FILE* file = target.open_file("description.txt", "wb");
            // A short write, as on a full disk, counts as a failure, and so does a file that could
            // not be opened.
            const bool written = file != nullptr &&
                                 std::fwrite(description.data(), 1, description.size(), file) == description.size();
            // fclose writes out what is still buffered and can fail even after fwrite reported the
            // full size, so it has its own test.
            if (file != nullptr && std::fclose(file) != 0) failure = "The description could not be written.";
            if (!written) failure = "The description could not be written.";
        }
    }
    if (failure != nullptr) {
        FOLDER_DELETE_COUNTS counts;
        delete_folder_tree(root, folder_name.c_str(), true, counts);
        error_msgbox("The quick-start game could not be saved.", failure);
        return false;
    }
    return true;
}

int32_t SAVE_QUICKSTART_DIALOG::handle_code(int32_t code) {
    // A help topic of the dialog's buttons and boxes.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, static_cast<int32_t>(code));
        return 0;
    }
    switch (code) {
    case ID_NAME_CHANGED:
        if (name_field != nullptr) name = name_field->get_text();
        update_save_button();
        return 0;
    case ID_DESCRIPTION_CHANGED:
        if (description_field != nullptr) description = description_field->get_text();
        update_save_button();
        return 0;
    case ID_CANCEL:
    case ID_CLOSE_BOX: return 4;
    // A failed save keeps the dialog open with its texts, so the user can choose another name and
    // try again.
    case ID_SAVE: return save_quickstart() ? 4 : 0;
    default: return 0;
    }
}

int32_t SAVE_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    if (widget == nullptr) {
        error_msgbox("SAVE_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<SAVE_QUICKSTART_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("SAVE_QUICKSTART_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t SAVE_QUICKSTART_DIALOG::monitor() {
    if (rebuild_request) {
        rebuild_request = false;
        setup();
        return 0;
    }
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1021);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

LOAD_QUICKSTART_DIALOG* open_load_quickstart_dialog(int32_t area, void (*enter_world)()) {
    // A second request returns the dialog already open; its area and its enter function stay those
    // of the first call.
    if (open_load_quickstart != nullptr) return open_load_quickstart;
    quickstart_area = area;
    auto* dialog = new LOAD_QUICKSTART_DIALOG(enter_world);
    add_top_level(dialog);
    return dialog;
}

SAVE_QUICKSTART_DIALOG* open_save_quickstart_dialog() {
    // Without a loaded world there is nothing to save, so callers must be ready for null.
    if (!world_is_loaded()) return nullptr;
    quickstart_area = WM_AREA_UPPER;
    auto* dialog = new SAVE_QUICKSTART_DIALOG();
    add_top_level(dialog);
    return dialog;
}
