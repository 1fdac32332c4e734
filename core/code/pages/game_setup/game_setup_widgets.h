// The game setup page's grid rows and controls: the new game page's settings widgets (the same styles and
// row shapes), and the scope in which the league settings table reads the loaded world.
#pragma once

#include "database/database.h"
#include "pages/new_game/league_editor.h"
#include "pages/new_game/new_game_page_widgets.h"
#include "wm_button.h"
#include "wm_menu.h"

namespace game_setup_widgets {

using new_game_widgets::check_box;
using new_game_widgets::fill_list;
using new_game_widgets::GRID_ROWS;
using new_game_widgets::list_box;
using new_game_widgets::row_pitch;
using new_game_widgets::rows_in;
using new_game_widgets::text_field;

// While it lives, the league settings table's conditions read this database's world.
class SETTINGS_DATABASE_SCOPE {
public:
    explicit SETTINGS_DATABASE_SCOPE(DATABASE* database) : kept_(league_settings_database()) {
        set_league_settings_database(database);
    }
    ~SETTINGS_DATABASE_SCOPE() { set_league_settings_database(kept_ == gs_setup_database ? nullptr : kept_); }
    SETTINGS_DATABASE_SCOPE(const SETTINGS_DATABASE_SCOPE&) = delete;
    SETTINGS_DATABASE_SCOPE& operator=(const SETTINGS_DATABASE_SCOPE&) = delete;

private:
    DATABASE* kept_;
};

}  // namespace game_setup_widgets
