// Installs the makers of the pages built so far into the frame's page factory; the program entry calls it
// once before the first page is shown, and page tests call it in their fixtures.
#pragma once

void install_page_makers();
