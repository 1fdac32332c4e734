// The installed team logo services, and the ones that do nothing while none is installed.
#include "model/team/team_logo_services.h"

namespace {

const TEAM_LOGO_SERVICES no_logo_services;
const TEAM_LOGO_SERVICES* installed_services = &no_logo_services;

}  // namespace

const TEAM_LOGO_SERVICES& team_logo_services() { return *installed_services; }

void install_team_logo_services(const TEAM_LOGO_SERVICES* installed) {
    installed_services = installed != nullptr ? installed : &no_logo_services;
}
