// COACH_LIST_PANEL: the configurable table of coaches and other staff that the staff search, the league
// transactions and the nation pages embed. Like the player list it owns one TABLE whose views and filters are
// stored per list type, builds the rows of the page shown on demand, sorts them by the column the user
// picked, filters them by the table's filter and by the "Preferred Occupation" menu in the header strip, and
// puts a "Report" menu into the page frame's bottom bar.
//
//     auto* panel = new COACH_LIST_PANEL(w, h, COACH_LIST_ALL, &coaches, 0, frame);
//     frame->add_child(panel, true);
// The page keeps its list of coaches alive as long as the panel (the panel does not copy it).
#pragma once

#include <cstdint>
#include <string>

#include "wm_screen_object.h"
#include "zirk/ptrarray.h"

class COACH;
class DATA_FILE;
class DIALOG_BASE;
class PANEL_FRAME;
class TABLE;
class TABLE_FILTER;
class TABLE_FILTER_CONDITION;
class WM_MENU;

enum COACH_LIST_TYPE : uint8_t {
    COACH_LIST_ALL = 1,
    COACH_LIST_TEAM = 2,
    COACH_LIST_SEARCH = 3,
    COACH_LIST_SEARCH_OTHER = 4,
};

// The job every coach list keeps (0 all coaches, else a coach occupation code); 0 at start-up.
int32_t& coach_list_occupation_filter();

class COACH_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    static constexpr int32_t REPORT_TO_DISK = 50;
    static constexpr int32_t OPEN_REPORT = 51;
    static constexpr int32_t CLEAR_SHORTLIST = 53;
    static constexpr int32_t OCCUPATION = 850;  // + job code

    // The panel is (width + 1) x (height + 1) at (0, 0) of its parent; source: the page's coaches (not
    // copied); a list type without a table reports "invalid type" and the panel stays empty.
    COACH_LIST_PANEL(int32_t width, int32_t height, uint8_t list_type, PTRARRAY* source, int32_t page_value,
                     PANEL_FRAME* frame);
    ~COACH_LIST_PANEL() override;
    COACH_LIST_PANEL(const COACH_LIST_PANEL&) = delete;
    COACH_LIST_PANEL& operator=(const COACH_LIST_PANEL&) = delete;

    void resize(int32_t, int32_t, bool = false) override {}

    void create_report_menu();
    void create_occupation_menu();
    void update_occupation_caption();
    void filter_coaches(const TABLE_FILTER& filter);
    void sort_coaches(int32_t column_id, uint8_t direction);
    void create_coach_list(TABLE* table, int32_t first, int32_t last);

    static void table_callback(TABLE* table, int32_t code, int32_t first, int32_t last, intptr_t panel,
                               DATA_FILE* file, WM_MENU* menu);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t panel, intptr_t value);

    TABLE* table = nullptr;
    uint8_t list_type = 0;
    int32_t page_value = 0;
    PANEL_FRAME* frame = nullptr;
    PTRARRAY* source_list = nullptr;
    PTRARRAY rows{100, 100};
    WM_MENU* occupation_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    DIALOG_BASE* filter_dialog = nullptr;
    int32_t rows_built = 0;

private:
    WM_SCREEN_OBJECT* make_cell(COACH& coach, int16_t column_id, bool highlighted);
};
