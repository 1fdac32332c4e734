// The local user and the screen frame's settings.
#include "framework/local_user.h"

#include "creation/standard_leagues.h"

LOCAL_USER& local_user() {
    static LOCAL_USER user;
    return user;
}

APPLICATION_SETTINGS& application_settings() {
    static APPLICATION_SETTINGS settings;
    return settings;
}

bool build_standard_league_group(DATABASE& database, STANDARD_LEAGUE_GROUP group) {
    return create_standard_league_group(database, group, application_settings().keep_it != 0);
}

// The profile file is not kept yet: the defaults hold for every run.
bool read_local_user_file() { return false; }
bool write_local_user_file() { return false; }
