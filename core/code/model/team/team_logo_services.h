// TEAM_LOGO_SERVICES: what a team's logo asks of world creation when it is
// loaded: a logo for a team whose picture is missing, and the scaled copies
// of its picture.
//
// World creation installs its answers (install_game_model_services is handed
// them); until then, and in tests, no logo is made and no copy written.
#pragma once

class IMAGE;
class LEAGUE;
class TEAM;

class TEAM_LOGO_SERVICES {
public:
    virtual ~TEAM_LOGO_SERVICES() = default;
    // Finds the team's picture under its names, else composes a random logo,
    // and makes it the team's logo; false when there is none.
    virtual bool make_default_logo(TEAM& /*team*/) const { return false; }
    // The same for a league whose logo file gave nothing: found under its names, else composed,
    // saved under its standard name with the scaled copies.
    virtual bool make_default_league_logo(LEAGUE& /*league*/) const { return false; }
    // Writes the scaled copies of the logo file that are missing.
    virtual void save_scaled_logo_copies(const char* /*logo_file_name*/, const IMAGE& /*logo*/) const {}
};

// The installed services; never null (the do-nothing ones while none is installed).
const TEAM_LOGO_SERVICES& team_logo_services();
// Installs the services (null: the do-nothing ones). The caller keeps them
// alive while installed.
void install_team_logo_services(const TEAM_LOGO_SERVICES* installed);
