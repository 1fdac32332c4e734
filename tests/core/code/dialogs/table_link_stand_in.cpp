// TEST-ONLY STAND-IN, to be deleted (with its one #include in test_table_dialogs.cpp) once the list table's
// own definition is in the program: the dialogs' constructors name the table's handler, so this test program
// needs a definition to link. The tests never call it: they give the dialogs a handler of their own.
#include "framework/table.h"

int32_t TABLE::handle_callback(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }
