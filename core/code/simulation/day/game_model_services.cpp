// The game model's services: the database's lookups and text logs, the player services of every layer,
// and what the development layer answers.
#include "simulation/day/game_model_services.h"

#include "database/database.h"
#include "development/development_player_services.h"
#include "development/player_generator.h"
#include "faces/person_pictures.h"
#include "model/player/player_services.h"
#include "model/team/team_logo_services.h"
#include "news/news_services.h"
#include "simulation/day/day_services.h"
#include "simulation/presentation/game_log_store.h"

namespace {

// The player services: database (injuries, reports, offers) < news (letters
// and news) < development (setbacks, running decline).
DEVELOPMENT_PLAYER_SERVICES& game_model_player_services() {
    static DEVELOPMENT_PLAYER_SERVICES services;
    return services;
}

}  // namespace

void install_game_model_services(DEVELOPMENT_PLAYER_SERVICES* player_services,
                                 const TEAM_LOGO_SERVICES* team_logos, DAY_SERVICES* day) {
    // Records resolve their ids in the loaded world and write their text logs
    // through its cache.
    install_game_database_lookups();
    // The creation layer's answers (a club relocated or renamed, a league
    // expanded by two teams) come with the object the application hands in.
    install_player_services(player_services != nullptr ? player_services : &game_model_player_services());
    // A loaded team's missing logo and its scaled copies.
    install_team_logo_services(team_logos);
    // The database's storyline engine and world texts; the storylines' suspension letter.
    install_news_services();
    // A nation's new players; the storylines' talent changes.
    install_development_services();
    // The day driver's neighbours: the owners' operations, stand-ins until they exist.
    install_day_services(day);
    // A person's photo file: his own picture, the face drawn for him or the default photo.
    install_person_photo_file_lookup();
    // The day's game logs go to their file before the world is saved or let go.
    DATABASE::write_kept_files = [](const DATABASE& database) { write_kept_game_logs(&database); };
}
