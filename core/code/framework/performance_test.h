// The program menu's performance test: eleven workloads of fixed size on the engine's containers, strings,
// files and the loaded game's player list, timed one by one and written to the log file.
#pragma once

// Runs the workloads on the program's thread and writes one line each under "Performance Test" ("#1 -
// ... = <n> msec."); without a loaded game the workloads on its files and players write that they were
// skipped. Draws only from an engine generator of its own, so the game's sequence stays as it was, and
// changes no game data.
void run_performance_test();
