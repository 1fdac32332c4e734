// The engine's message boxes, recorded as "title|text" instead of shown: a test installs record_box as the
// handler and reads boxes.
#pragma once

#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> boxes;

inline void record_box(const char* title, const char* text) { boxes.push_back(std::string(title) + "|" + text); }

}  // namespace test_support
