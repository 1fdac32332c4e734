// The one place where the game model's services are wired together.
//
// Lower layers answer what the records ask of the layers above them through
// installed services (model/player/player_services.h, the record lookups, the
// text logs, the nations' player generator, the storylines' talent changes,
// the day driver's neighbours ...). Where several layers fill one services
// class, each layer's class derives from the one below it, and this function
// installs the most derived object, so every layer's answers are there at
// once. The application's start-up, the season test and the benchmarks call
// it; a test that fakes a service installs its own after it.
#pragma once

class DAY_SERVICES;
class DEVELOPMENT_PLAYER_SERVICES;
class TEAM_LOGO_SERVICES;

// Installs the fullest implementation of every service of the game model.
// Safe to call again; a database created afterwards keeps them. A layer above
// this one that adds player services (derived from the development layer's)
// hands its object in; null installs the development layer's own. World
// creation's team logo services come the same way; null installs the ones
// that make no logo; world creation's day services too (a historical league's seasons), null installs the
// day driver's own.
void install_game_model_services(DEVELOPMENT_PLAYER_SERVICES* player_services = nullptr,
                                 const TEAM_LOGO_SERVICES* team_logos = nullptr,
                                 DAY_SERVICES* day = nullptr);
