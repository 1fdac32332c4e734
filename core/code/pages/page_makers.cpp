// Each page the program has puts its maker into the page factory here; an id without one keeps its
// placeholder.
#include "pages/page_makers.h"

#include "framework/page_factory.h"
#include "pages/manager/manager_home_page.h"

void install_page_makers() {
    install_manager_pages();
}
