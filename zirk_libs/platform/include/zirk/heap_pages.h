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

// After the program has let go of much of what it held (a season's game records at the season's turn): the
// whole pages inside the heap's free blocks go back to the system, so that what a season freed and the next
// does not take again stops counting as resident. The heap's top is left as its growth step keeps it, its
// huge pages still asked for. Costs a walk of the heap's free blocks: for a rare point, not a day's.
void give_back_free_heap_pages();
