// COACH_CONTRACT_DIALOG ("Offer Contract"): the manager offers a coach a job of his organisation, or extends
// the contract of a coach of his own team. The coach's comment says what he asks (or why he will not talk)
// before anything is sent. With financial rules the dialog submits an offer that the coach answers in his
// day; without them the coach signs at once for his own demand.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_base.h"
#include "model/staff/coach.h"

class COACH;
class PAGE_BASE;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;

class COACH_CONTRACT_DIALOG : public DIALOG_BASE {
public:
    // The widgets' codes.
    enum : int32_t {
        ID_SIGN = 1,
        ID_CANCEL = 2,
        ID_JOB = 3,
        ID_TEAM = 4,
        ID_SUBMIT = 5,
        ID_LENGTH = 6,
        ID_SALARY = 7,
    };

    COACH_CONTRACT_DIALOG(COACH& coach, bool extension);
    int32_t monitor() override;
    // Runs a widget's code (the list boxes' chosen values, the field's text); 4 closes the dialog.
    int32_t handle_code(int32_t code, WM_SCREEN_OBJECT* widget);
    static int32_t handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code);
    static int32_t button_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t data);

    // Builds the choices anew with the coach's demand for the chosen team and job.
    bool setup();
    // The offer's salary becomes the field's amount; a text that is no amount is refused with a box, the
    // field shows the offer's salary again, and the answer is false.
    bool take_typed_salary(WM_TEXT_EDIT* field);

    WM_GRID* grid = nullptr;
    WM_BUTTON* action_button = nullptr;
    WM_TEXT_EDIT* salary_field = nullptr;
    COACH* coach = nullptr;
    bool refresh_pending = false;
    bool extension = false;
    int32_t team_id = 0;
    int32_t job = 0;
    COACH_CONTRACT offer;  // the offer being composed
    std::string comment;   // the coach's comment as shown
};

// The first demand figures: the coach's demand salary raised by his greed (greed x 0.25 percent, half away
// from zero) and rounded down to the league's salary step; 0 without a demand.
int32_t coach_asking_salary(int32_t demand_salary, int32_t greed, int32_t step);

// Opens the dialog for the coach of the pending request (204 offer, 205 extension) over the page.
void open_coach_contract_dialog_for_request(PAGE_BASE& page, int32_t code);
