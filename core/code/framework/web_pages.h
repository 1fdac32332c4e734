// The two pages of the web front-end: the clickable screen "index.html" and the screen picture "screen.jpg".
#pragma once

#include <cstdint>

// "index.html": when the first parameter reads as "x,y" (a click on the
// picture, which is a server-side image map) or as another input of the
// page's script, queues it for the program (queue_web_input, web_front_end.h);
// then writes the page: the screen picture "/screen.jpg" linking to
// "/index.html" on a black page with red text.
bool web_index_page(const char* const* names, const char* const* values, int32_t parameter_count,
                    char* content, int32_t content_size, int32_t& content_length);

// "screen.jpg": the window manager's drawing target (the screen image) as a
// progressive JPEG of quality 95; false when it cannot be encoded or does not
// fit below the content size.
bool web_screen_page(const char* const* names, const char* const* values, int32_t parameter_count,
                     char* content, int32_t content_size, int32_t& content_length);
