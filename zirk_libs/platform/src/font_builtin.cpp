// The built-in font slots: file, name and the system folder each file comes from.
//
// The slots keep their ids and names; the files are open fonts of a similar
// style from the Debian packages fonts-dejavu-core, fonts-dejavu-extra,
// fonts-liberation2 and fonts-linuxlibertine. A copy of a file in "$FONTDATA"
// takes precedence over the system's.
#include "zirk/font.h"

namespace {

constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu";
constexpr const char* LIBERATION = "/usr/share/fonts/truetype/liberation2";
constexpr const char* LIBERTINE = "/usr/share/fonts/opentype/linux-libertine";

constexpr BUILTIN_FONT BUILTIN_FONTS[BUILTIN_FONT_COUNT] = {
    {"DejaVuSerif-Italic.ttf", "Charming Font Expanded", DEJAVU},
    {"LiberationSerif-Italic.ttf", "Charming Font Italic", LIBERATION},
    {"DejaVuSerifCondensed-Italic.ttf", "Charming Font Left Leaning", DEJAVU},
    {"LinLibertine_RZI.otf", "Charming Font", LIBERTINE},
    {"LinLibertine_DR.otf", "Charming Font Outline", LIBERTINE},
    {"DejaVuSerif-BoldItalic.ttf", "Charming Font Super Extended", DEJAVU},
    {"LinBiolinum_RI.otf", "Adine Kirnberg Script", LIBERTINE},
    {"DejaVuSans-BoldOblique.ttf", "Babel Sans Bold Italic", DEJAVU},
    {"DejaVuSans-Bold.ttf", "Babel Sans Bold", DEJAVU},
    {"DejaVuSans-Oblique.ttf", "Babel Sans Italic", DEJAVU},
    {"DejaVuSans.ttf", "Babel Sans", DEJAVU},
    {"LiberationSans-Bold.ttf", "Impressed Metal", LIBERATION},
    {"LiberationSans-Italic.ttf", "Weekdays Roman Slant", LIBERATION},
    {"DejaVuSans-ExtraLight.ttf", "Shipper Snapper BRK", DEJAVU},
    {"DejaVuSerif-Bold.ttf", "Zenda Embossed", DEJAVU},
    {"DejaVuSerif.ttf", "Zenda", DEJAVU},
    {"DejaVuSansCondensed-Oblique.ttf", "Zen Frax Freestyle Condensed", DEJAVU},
    {"LiberationSans-BoldItalic.ttf", "Zen Frax", LIBERATION},
    {"DejaVuSansMono-Bold.ttf", "ZX Spectrum", DEJAVU},
    {"LinLibertine_RB.otf", "Libertine Bold", LIBERTINE},
    {"LinLibertine_RBI.otf", "Libertine Bold Italic", LIBERTINE},
    {"LinLibertine_RI.otf", "Libertine Italic", LIBERTINE},
    {"LinLibertine_R.otf", "Libertine Regular", LIBERTINE},
};

}  // namespace

const BUILTIN_FONT* get_builtin_font(int32_t id) {
    if (id < 0 || id >= BUILTIN_FONT_COUNT) return nullptr;
    return &BUILTIN_FONTS[id];
}
