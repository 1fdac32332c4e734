// Writes the shipped logo templates into a folder:
//   make_logo_templates <folder>     (the repository's data/logo_templates)
#include <cstdio>

#include "logo_template_designs.h"
#include "zirk/folder.h"
#include "zirk/image.h"

// Exit status 2 means a wrong argument count, 1 a rejected folder or a failed write, and 0 that
// every design was saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_logo_templates <folder>\n");
        return 2;
    }
    FOLDER folder;
    if (!folder.set_absolute_path(argv[1])) {
        std::fprintf(stderr, "make_logo_templates: %s is no folder (give an absolute path)\n", argv[1]);
        return 1;
    }
    for (const LOGO_TEMPLATE_DESIGN& design : logo_template_designs()) {
        // A new image for each design, so no size or pixels carry over from the one before.
        IMAGE image;
        draw_logo_template(design, image);
        // The first failed write ends the run; templates saved before it stay in the folder, and
        // their names are already on stdout.
        if (!image.save_png(folder, design.file_name.c_str())) {
            std::fprintf(stderr, "make_logo_templates: could not write %s\n", design.file_name.c_str());
            return 1;
        }
        std::printf("%s\n", design.file_name.c_str());
    }
    return 0;
}
