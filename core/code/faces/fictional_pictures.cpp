// The fictional players' face pictures made at once.
#include "faces/fictional_pictures.h"

#include "database/database.h"
#include "faces/person_pictures.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"

// Selects the players who are due a fictional picture and draws them one after another under a
// cancellable progress dialog. The world's settings decide who is chosen; the generating function
// then resets each player's face and picture state before drawing.
std::vector<PLAYER*> fictional_picture_players(DATABASE& database) {
    std::vector<PLAYER*> players;
    const WORLD* world = database.world;
    if (world == nullptr || world->create_player_pictures != 1 || world->player_pictures_for == 0) return players;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->league_id <= 0) continue;
        // The value 1 limits the choice to leagues of level 1; other values except 0 take every
        // player with a league id above 0.
        if (world->player_pictures_for == 1) {
            const LEAGUE* league = database.get_league(player->league_id);
            if (league == nullptr || database.get_league_level(player->league_id) != 1) continue;
        }
        players.push_back(player);
    }
    return players;
}

void generate_fictional_pictures() {
    DATABASE* database = gs_game_database;
    if (database == nullptr || !can_generate_face_pictures()) return;
    const std::vector<PLAYER*> players = fictional_picture_players(*database);
    if (players.empty()) return;
    UI_SERVICES& ui = ui_services();
    ui.show_progress_dialog("Generating fictional pictures", "Please wait... (Hit ESC to cancel)",
                            static_cast<int32_t>(players.size()) / 3, true);
    const int32_t colour_mode = database->world->picture_colour_mode;
    for (size_t i = 0; i < players.size(); ++i) {
        PLAYER& player = *players[i];
        player.delete_face();
        // The state is cleared so that determine_picture_state starts afresh; players it sets to 2
        // are not drawn.
        player.picture_state_known = 0;
        determine_picture_state(&player, player);
        if (player.picture_state_known != 2) make_player_mood_photo(player, colour_mode, nullptr, nullptr);
        if (i % 3 == 0) ui.step_progress_dialog();
        // Tested after the player is finished, so a cancel keeps the pictures made so far.
        if (ui.progress_cancel_requested()) break;
    }
    ui.close_progress_dialog();
}
