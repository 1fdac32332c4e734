// Draws the face content into data/faces and data/jerseys.
// Run from the source tree after changing face_content.cpp: build/<dir>/draw_face_content data
// and commit what it wrote (a test checks the committed files are its output).
#include <cstdio>
#include <filesystem>

#include "face_content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_face_content <data folder>\n");
        return 2;
    }
    return draw_face_content(std::filesystem::absolute(argv[1]).string()) ? 0 : 1;
}
