// Each page the program has puts its maker into the page factory here; an id without one keeps its
// placeholder.
#include "pages/page_makers.h"

#include "framework/page_factory.h"
#include "pages/simulation/season_pages.h"

void install_page_makers() {
    install_season_pages();
}
