// The program-wide developer-tools switch: the start-up option "enable_developer_tools" or the application
// setting of that name with the value 1 turn it on; it shows the developer functions and writes the
// developer reports.
#pragma once

void set_developer_tools_enabled(bool on);
bool developer_tools_enabled();
