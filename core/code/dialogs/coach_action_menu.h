// The coach action menu: a click on a coach's name opens, at the pointer, what the current human manager may
// do with that person: his profile, the shortlist, a contract offer or an extension (through the coach
// contract dialog), firing him, an appointment to another job of the organisation, and for the commissioner
// deleting a free agent. The codes: 201 profile, 202/203 shortlist, 204 offer, 205 extension, 207 fire,
// 210-214 and 220 a job in the organisation's team (job = code - 208), 221-240, 241-260 and 261-280 the
// manager's, pitching coach's and hitting coach's job at the organisation's team of that entry, 301 delete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/page_base.h"
#include "wm_menu.h"

class PAGE_BASE;

constexpr int32_t COACH_ACTION_FIRST_CODE = 201;
constexpr int32_t COACH_ACTION_LAST_CODE = 301;

// Whether the code is offered for the coach of the base to the current human manager.
bool coach_action_is_available(int32_t code, const COACH_ACTION_CONTEXT& base);
// The item's caption ("-" for a code without one, and for an appointment without its team).
std::string coach_action_item_text(const COACH_ACTION_CONTEXT& base, int32_t code);
// "Appoint as..." for the appointments (209-300), else "-".
const char* coach_action_submenu_text(int32_t code);
// The team an appointment concerns: the organisation's team of the entry for 221-280, else the
// organisation's own team; null when it does not resolve.
TEAM* coach_action_target_team(const COACH_ACTION_CONTEXT& base, int32_t code);

// An item was chosen: 10 after opening the profile, else 0.
int32_t handle_coach_action(const COACH_ACTION_CONTEXT& base, int32_t code);
// The question part of 204, 205 and 207: true when the action was carried out. An offer or an extension
// posts the request that opens the coach contract dialog; firing asks first unless confirmed.
bool coach_action_confirm(const COACH_ACTION_CONTEXT& base, int32_t code, int32_t value, bool confirmed);

class COACH_ACTION_MENU : public WM_FLOATING_MENU {
public:
    COACH_ACTION_MENU(int32_t x, int32_t y, int32_t coach_id, int32_t context);
    COACH_ACTION_CONTEXT base;
    std::vector<int32_t> offered;  // the offered codes in menu order
};

// Opens the menu for the coach at the pointer on the current page (the global coach-menu code).
void open_coach_action_menu(int32_t coach_id);
// The answer "OK" of the firing question: the base is rebuilt from the question's ids with the page as
// context; a question whose coach or team no longer resolves is dropped with an error box.
void answer_pending_coach_question(PAGE_BASE& page, int32_t event);
// The coach action menu on a click on a coach's name, and the coach contract dialog on its requests.
void install_coach_actions();
