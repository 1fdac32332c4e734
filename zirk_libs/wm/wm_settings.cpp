// The toolkit's settings and hooks, with the values they have before the application sets them.
#include "wm_settings.h"

#include "wm_screen_object.h"

int32_t wm_menu_mode = 1;
uint8_t wm_grey_behind_dialogs = 0;
uint8_t wm_darken_behind_dialogs = 0;
int32_t wm_default_dialog_animation = 0;
uint32_t wm_background_colour = 0xFF000000u;
void (*wm_skin_load_progress)(WM_SCREEN_OBJECT* object) = nullptr;
WM_SCREEN_OBJECT* wm_skin_load_progress_object = nullptr;
void (*wm_dialog_close_hook)(WM_SCREEN_OBJECT* window) = nullptr;

void wm_close_dialog_object(WM_SCREEN_OBJECT* window) {
    if (window == nullptr) return;
    if (wm_dialog_close_hook != nullptr) {
        wm_dialog_close_hook(window);
        return;
    }
    if (window->keep != 0) {
        window->hide(false, false);
        return;
    }
    wm_destroy_object(window);
}
