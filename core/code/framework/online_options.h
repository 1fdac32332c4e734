// The program's settings that the online league exchange takes (time-outs, the FTP trace, what becomes of
// an imported team file), handed to it before each exchange so that a changed setting counts at once.
#pragma once

void apply_online_options();
