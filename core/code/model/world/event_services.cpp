// The installed event services, and the services that announce nothing while none are installed.
#include "model/world/event_services.h"

// Empty default bodies let callers announce events without checking whether anyone listens. An
// implementation overrides the hooks it needs, and the others stay silent. Calls reach it through
// one shared pointer, which install_event_services switches and event_services dereferences.
void EVENT_SERVICES::send_drug_suspension_news(PLAYER&, TEAM*) {}
void EVENT_SERVICES::send_suspension_letter(PLAYER&, bool) {}
void EVENT_SERVICES::send_player_personal_message(PLAYER&, TEAM&) {}
void EVENT_SERVICES::post_fan_reaction_message(TEAM&, PLAYER&, int32_t) {}
void EVENT_SERVICES::send_compensation_loss_message(PLAYER&, TEAM&, TEAM&, int32_t) {}
void EVENT_SERVICES::send_compensation_award_message(PLAYER&, TEAM&, TEAM&, int32_t) {}
void EVENT_SERVICES::send_waiver_claim_withdrawn_message(TEAM&, TEAM&, PLAYER&) {}
void EVENT_SERVICES::start_storyline(int32_t, TEAM*, LEAGUE*, PLAYER*) {}
void EVENT_SERVICES::set_player_development_context(PLAYER&) {}
void EVENT_SERVICES::apply_development_setback(bool, bool) {}

namespace {

EVENT_SERVICES no_event_services;
// Starts at the silent object, so event_services can be called before any install.
EVENT_SERVICES* installed_event_services = &no_event_services;

}  // namespace

EVENT_SERVICES& event_services() { return *installed_event_services; }

// Null restores the silent default, which keeps the pointer dereferenceable.
void install_event_services(EVENT_SERVICES* installed) {
    installed_event_services = installed != nullptr ? installed : &no_event_services;
}
