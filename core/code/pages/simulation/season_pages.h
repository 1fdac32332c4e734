// The pages that follow a league's season: the simulation page's opener and the makers of the league
// standings and league schedule pages.
#pragma once

void install_season_pages();
