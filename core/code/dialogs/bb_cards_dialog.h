// BB_CARDS_DIALOG ("Baseball Cards"): the baseball cards of one player, coach or human manager, one at a
// time, with their year and title; new cards from a template (CREATE_BB_CARD_DIALOG, "Create a new card"),
// a picture file imported as a card, a card opened in the desktop's picture program, a card deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/dialog_base.h"
#include "zirk/folder.h"

class SELECT_FILE_DIALOG;
class TEXT_BOX_BASE;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

// "Create a new card": an optional title and an optional template of the templates folder.
class CREATE_BB_CARD_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t { ID_TITLE = 1, ID_TEMPLATE = 2 };
    explicit CREATE_BB_CARD_DIALOG(WM_CALLBACK owner_callback);
    // The chosen template's name; null when none is chosen.
    const char* get_selected_template() const;
    // The title typed into the dialog (the window's own title is get_title()).
    std::string get_entered_title() const;
    static int32_t handle_control(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t code);

    TEXT_BOX_BASE* message_box = nullptr;  // the explanation at the top
    WM_TEXT_EDIT* title_input = nullptr;
    WM_LIST_BOX* template_list = nullptr;
    // The templates' names without ".xml", in byte order.
    std::vector<std::string> template_names;
    FOLDER templates_folder;
    std::string chosen_template;

private:
    void create_controls();
};

class BB_CARDS_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_PREVIOUS = -1,
        ID_NEXT = -2,
        ID_NEW = -3,
        ID_IMPORT = -4,
        ID_OPEN = -5,
        ID_DELETE = -6,
        ID_DELETE_YES = -7,
        ID_DELETE_CANCEL = -8,
        ID_FILE_HELP = -9,
        ID_FILE_OK = -10,
        ID_FILE_CANCEL = -11,
        ID_CREATE_OK = -12,
        ID_CREATE_CANCEL = -13,
        ID_REPLACE_YES = -14,
        ID_REPLACE_NO = -15,
        ID_HELP = -20,
        ID_CLOSE = -21,
    };
    struct ENTRY {
        std::string file;
        std::string description;
        int32_t year = 0;
    };

    // kind: 0 player, 1 coach, 2 human manager; cards of years after year are hidden (negative: none).
    BB_CARDS_DIALOG(int32_t kind, int32_t id, int32_t year);
    ~BB_CARDS_DIALOG() override;
    int32_t monitor() override;

    bool load_cards_list();
    void show_current_card();
    void previous_card();
    void next_card();
    // Makes a card with the title and template (none: empty), asking first when its file exists.
    void save_new_card(const std::string& title, const std::string& template_name);
    void delete_card();
    void open_card();
    // The chosen file of the file chooser into the cards folder, asking before replacing a card.
    void import_card(const FOLDER& folder, const std::string& name);
    int32_t handle_code(int32_t code);
    static int32_t handle_callback(WM_SCREEN_OBJECT* object, intptr_t code, intptr_t data);

    int32_t kind = 0;
    int32_t person_id = 0;
    int32_t year = -1;
    int32_t current = 0;
    bool refresh_pending = false;
    bool reload_pending = false;
    FOLDER cards_folder;
    std::vector<ENTRY> cards;
    WM_SCRIPT* lines[3] = {};
    WM_IMAGE* picture = nullptr;
    WM_BUTTON* previous_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* new_button = nullptr;
    WM_BUTTON* import_button = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* open_button = nullptr;
    CREATE_BB_CARD_DIALOG* create_dialog = nullptr;
    SELECT_FILE_DIALOG* file_dialog = nullptr;
    // The question before the current card is deleted ("Help", "Yes", "Cancel"), while it is open.
    MESSAGE_BOX* delete_question = nullptr;

private:
    void setup();
    void show_picture(const FOLDER& folder, const char* name);
    void select_file(const std::string& name);
    // Asks before the card file of that name is replaced ("Help", "Yes", "No", "Cancel"); true for "Yes".
    bool replace_asked(const std::string& name);
};

// Opens the dialog over the page for the person, with the cards up to the current season; null without a
// loaded world.
BB_CARDS_DIALOG* open_bb_cards_dialog(int32_t kind, int32_t id);
// The dialog that is open (one at a time), or null.
BB_CARDS_DIALOG* open_bb_cards_dialog_instance();
