// The face content of the program, drawn in code: the head models with their controls, the statistical
// model and the default face, the skin detail pictures, hair and beard pictures, the cap and body
// templates, the default jerseys and the backgrounds.
#pragma once

#include <string>

// Writes "faces/", "faces/background/" and "jerseys/" under the data folder; false when a file could not
// be written.
bool draw_face_content(const std::string& data_folder);
