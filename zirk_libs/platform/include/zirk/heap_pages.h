// Huge pages for the heap. A program that keeps a whole world in memory and walks it record by record spends
// much of its time on address-translation misses; where the kernel hands out transparent huge pages only
// on request, the heap asks for them.
#pragma once

// At start-up, before the program's data is made: lets the heap grow in large steps and asks for huge pages
// for what it holds so far, so that the records made next land in them. Once; later calls do nothing.
void start_heap_huge_pages();

// Asks for huge pages for the heap grown since the last call. Costs a read of the break when the heap has
// not grown: call it at a point the program passes often (a game's start). Does nothing before
// start_heap_huge_pages, or where the system offers no such pages.
void advise_heap_huge_pages();
