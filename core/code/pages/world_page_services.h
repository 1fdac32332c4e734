// What the loaded world asks of the user's side of the program when it is loaded, saved and let go
// (DATABASE::world_page_services): the user's recent pages, bookmarks and starting page read back, written
// and forgotten with the world, the report templates and the browser's style sheets emptied at a load (the
// basic templates read again while "cache_templates" keeps them), and the browser's panel and shadow
// pictures read from the world's report images.
#pragma once

// Installs them; the program does at its start, a test of pages on loaded worlds may.
void install_world_page_services();
// Takes them out again (a database then loads and saves its files alone).
void uninstall_world_page_services();
