// Makes the browser's followed report links write their pages through the report makers of the loaded world.
#pragma once

void install_report_makers_as_page_writer();
