// BOOKMARKS_DIALOG ("Edit Bookmarks"): deletes and renames the bookmarked pages on a copy of the list; "OK"
// puts the copy in place of the program's bookmarks when something changed, "Cancel" leaves them.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/dialog_base.h"
#include "framework/page_links.h"

class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

class BOOKMARKS_DIALOG : public DIALOG_BASE {
public:
    enum : int32_t {
        ID_OK = 79,
        ID_CANCEL = 78,
        ID_RENAME_CANCEL = -1,
        ID_RENAME_OK = -2,
        ID_DELETE = -10,
        ID_RENAME = -11,
    };
    static constexpr int32_t MAX_TITLE_LENGTH = 100;

    BOOKMARKS_DIALOG();
    ~BOOKMARKS_DIALOG() override;
    int32_t monitor() override;

    bool setup();
    bool refresh();
    // Puts the copy in place of the program's bookmarks when it changed; false when one could not be added.
    bool action_changes();
    // Runs a code of a bookmark, a button or the rename box (entered: the box's text); 4 closes the box.
    int32_t handle_code(int32_t code, const char* entered = nullptr);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);
    // The standard buttons: "OK" acts the changes out, both close the dialog.
    static int32_t frame_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    std::vector<PAGE_LINK> links;
    int32_t selected = -1;
    WM_SCRIPT* label = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* grid = nullptr;
    int32_t columns = 1;
    int32_t minimum_rows = 1;
    bool refresh_request = false;
    bool changed = false;

private:
    void set_edit_buttons(bool enabled);
};

// Opens the dialog over the upper bar (the bar's "Edit Bookmarks...", command 77).
BOOKMARKS_DIALOG* open_bookmarks_dialog();
// Makes open_bookmarks_dialog the upper bar's command 77 (the frame does not include the dialogs).
void install_bookmarks_dialog();
