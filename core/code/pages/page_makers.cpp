// Each page the program has puts its maker into the page factory here; an id without one keeps its
// placeholder.
#include "pages/page_makers.h"

#include "dialogs/backup_dialog.h"
#include "framework/page_factory.h"
#include "pages/new_game/new_game_page.h"

void install_page_makers() {
    install_backup_dialog();
    set_page_maker(22, [](const PAGE_LINK&) { open_new_game_page(false, false); return true; });
}
