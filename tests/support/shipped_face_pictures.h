// The face generator started from the program's own face and jersey pictures for as long as a test needs it,
// stopped again when the test ends.
#pragma once

#include <string>

#include "faces/face_generator.h"
#include "test_support.h"

namespace test_support {

class SHIPPED_FACE_PICTURES {
public:
    SHIPPED_FACE_PICTURES() {
        started_ = start_face_pictures_from(folder_at(source_folder() + "/data/faces"),
                                            folder_at(source_folder() + "/data/jerseys"), FACE_SETTINGS{}, message_);
    }
    ~SHIPPED_FACE_PICTURES() { stop_face_pictures(); }
    SHIPPED_FACE_PICTURES(const SHIPPED_FACE_PICTURES&) = delete;
    SHIPPED_FACE_PICTURES& operator=(const SHIPPED_FACE_PICTURES&) = delete;

    bool started() const { return started_; }
    // Why the generator did not start.
    const std::string& message() const { return message_; }

private:
    bool started_ = false;
    std::string message_;
};

}  // namespace test_support
