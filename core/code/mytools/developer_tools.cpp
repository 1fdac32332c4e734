/*
 * Keeps one process-wide flag, off until the setter turns it on.
 */
#include "mytools/developer_tools.h"

namespace {
bool developer_tools = false;
}

void set_developer_tools_enabled(bool on) { developer_tools = on; }

bool developer_tools_enabled() { return developer_tools; }
