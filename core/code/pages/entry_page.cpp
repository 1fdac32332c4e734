// The start screen (to be filled in: for now the manager-home placeholder under both bars).
#include "pages/entry_page.h"

#include "framework/placeholder_page.h"

void open_entry_page() { open_placeholder_page(5, 0, 0); }
