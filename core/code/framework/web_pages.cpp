// The web front-end's pages: the clickable screen and the screen picture.
#include "web_pages.h"

#include <cstring>
#include <string>

#include "wm_system.h"
#include "zirk/image.h"
#include "zirk/message.h"
#include "zirk/web_front_end.h"

namespace {

constexpr int32_t JPEG_QUALITY = 95;

const char* const INDEX_PAGE =
    "<HTML>\n<HEAD>\n<TITLE>Fenwold Baseball</TITLE>\n"
    "</HEAD>\n<BODY text=#FF0000 link=#FF0000 vlink=#FF0000 BGCOLOR=#000000"
    ">\n<A HREF=\"/index.html\"><CENTER><IMG SRC=\"/screen.jpg\" ISMap></A>\n<TABLE width=800><TR><TD "
    "align=left>"
    "Fenwold Baseball 11</TD><TD align=right>Built with the ZIRK Development Libraries"
    "</TD></TR></TABLE></CENTER>\n"
    // A click is the picture map's; the right button, a drag and the keys are sent by this script as
    // queries of their own, one after another in the order they came (the front-end serves one connection at
    // a time: a query it turned away is asked again, so no key is lost however fast they are typed); once
    // every query is answered the picture is fetched again, and a picture turned away is asked again.
    "<SCRIPT>\n"
    "(function(){var i=document.images[0],held=null,dragged=0,waiting=[],busy=0;\n"
    "function fresh(){i.src='/screen.jpg?'+Date.now();}\n"
    "i.addEventListener('error',function(){setTimeout(fresh,100);});\n"
    "function next(){if(busy||!waiting.length)return;busy=1;"
    "fetch('/index.html?'+waiting[0],{cache:'no-store'}).then(function(r){return r.text();}).then("
    "function(){waiting.shift();busy=0;if(!waiting.length)fresh();next();},"
    "function(){busy=0;setTimeout(next,50);});}\n"
    "function send(q){waiting.push(q);next();}\n"
    "function at(e){var r=i.getBoundingClientRect();return Math.round(e.clientX-r.left)+','+Math.round(e.clientY-r.top);}\n"
    "i.addEventListener('contextmenu',function(e){e.preventDefault();send('right='+at(e));});\n"
    "i.addEventListener('dragstart',function(e){e.preventDefault();});\n"
    "i.addEventListener('mousedown',function(e){if(e.button==0){held=at(e);dragged=0;}});\n"
    "document.addEventListener('mousemove',function(e){if(held===null)return;"
    "if(!dragged){dragged=1;send('press='+held);}send('move='+at(e));});\n"
    "document.addEventListener('mouseup',function(e){if(held!==null&&dragged)send('release='+at(e));held=null;});\n"
    "i.parentNode.addEventListener('click',function(e){if(dragged){e.preventDefault();dragged=0;}});\n"
    "document.addEventListener('keydown',function(e){if(e.key.length!=1){e.preventDefault();send('key='+e.keyCode);}"
    "else if(e.ctrlKey&&!e.altKey&&/^[a-z]$/i.test(e.key)){e.preventDefault();send('ctrl='+e.key.toLowerCase().charCodeAt(0));}});\n"
    "document.addEventListener('keypress',function(e){if(e.charCode>0)send('char='+e.charCode);});\n"
    "})();\n</SCRIPT>\n</BODY>\n</HTML>\n";

}  // namespace

bool web_index_page(const char* const* names, const char* const* values, int32_t parameter_count, char* content,
                    int32_t content_size, int32_t& content_length) {
    // The input is played by the loop that runs, one step a pump (pump_messages); the browser's next request,
    // the picture, is answered once the loop has seen it.
    queue_web_input(names, values, parameter_count);
    const auto length = static_cast<int32_t>(std::strlen(INDEX_PAGE));
    if (content == nullptr || length >= content_size) return false;
    std::memcpy(content, INDEX_PAGE, static_cast<size_t>(length) + 1);
    content_length = length;
    return true;
}

bool web_screen_page(const char* const*, const char* const*, int32_t, char* content, int32_t content_size,
                     int32_t& content_length) {
    IMAGE* image = wm_target_image != nullptr ? wm_target_image : &screen_image;
    MESSAGE jpeg;
    if (content == nullptr || !image->write_jpeg(jpeg, JPEG_QUALITY, true)) return false;
    const int32_t length = jpeg.get_length();
    if (length <= 0 || length >= content_size || length >= WEB_CONTENT_BUFFER_SIZE) return false;
    std::memcpy(content, jpeg.get_buffer(), static_cast<size_t>(length));
    content_length = length;
    return true;
}
