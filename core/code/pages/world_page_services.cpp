// The loaded world's page links, caches and frame pictures.
#include "pages/world_page_services.h"

#include "browser/browser_frame_pictures.h"
#include "browser/html_document.h"
#include "database/database.h"
#include "framework/page_links.h"
#include "mytools/log_file.h"
#include "reports/templates_engine.h"

namespace {

// A world is entered: its own starting and default pages, recent pages and bookmarks (none of the world
// before).
void load_world_page_links() {
    clear_recent_page_links();
    page_links().first_of_run.page_id = 0;
    page_links().starting.page_id = 0;
    load_recent_page_links();
    load_bookmark_page_links();
}

// The world is let go: its recent pages, bookmarks and starting page with it (the next world, loaded or
// new, starts from its own).
void clear_world_page_links() {
    clear_recent_page_links();
    clear_bookmark_page_links();
    page_links().starting.page_id = 0;
}

void save_world_page_links() { save_page_links(); }

void clear_world_caches() {
    const bool read = reload_templates_for_world();
    if (report_settings().cache_templates != 0)
        add_to_log_file("load_database", read ? "templates loaded" : "Error, could not load templates",
                        false);
    clear_style_sheets();
}

void load_world_pictures(const FOLDER& images) { load_browser_frame_pictures(images); }

}  // namespace

void install_world_page_services() {
    DATABASE::world_page_services = {load_world_page_links, save_world_page_links, clear_world_page_links,
                                     clear_world_caches, load_world_pictures};
}

void uninstall_world_page_services() { DATABASE::world_page_services = {}; }
