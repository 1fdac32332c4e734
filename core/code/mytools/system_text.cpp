// Texts for the application shell: the system information block, the morale word and cleaned-up networking error texts.
#include "mytools/system_text.h"

#include <cstring>
#include <string>

#include "mytools/number_texts.h"
#include "zirk/folder.h"
#include "zirk/system_info.h"

namespace {

void append_line(ZIRK_STRING& text, const char* label, const char* value) {
    text.append(label);
    text.append(value);
    text.append("\n");
}

void append_size_line(ZIRK_STRING& text, const char* label, int32_t megabytes) {
    ZIRK_STRING value = format_thousands(megabytes);
    value.append(" MB");
    append_line(text, label, value.c_str());
}

// The measured drive that holds the path: the longest mount point it lies
// under; -1 when none does.
int32_t drive_of_path(const MACHINE_INFO& info, const std::string& path) {
    // Negative means no mount matched yet, and is also the answer when none does.
    int32_t best = -1;
    size_t best_length = 0;
    for (size_t i = 0; i < info.drive_paths.size(); ++i) {
        const std::string& mount = info.drive_paths[i];
        // A matching prefix must end at a path separator: "/home" holds "/home/x" but not
        // "/homework". A path shorter than the mount already fails the comparison, so the index
        // after it stays within the path.
        const bool under = path.compare(0, mount.size(), mount) == 0 &&
                           (mount.size() == path.size() || mount.back() == '/' || path[mount.size()] == '/');
        // For "/home/x" both "/" and "/home" match and the longer one wins. Of two equally long
        // mounts the first is kept.
        if (under && (best < 0 || mount.size() > best_length)) {
            best = static_cast<int32_t>(i);
            best_length = mount.size();
        }
    }
    return best;
}

}  // namespace

ZIRK_STRING get_system_info_text() {
    MACHINE_INFO info;
    get_system_info(info);
    ZIRK_STRING text("");
    append_line(text, "Operating System: ", os_name_of(info.os_id));

    ZIRK_STRING cpu("");
    if (info.processor_type == PROCESSOR_X86) cpu.append("Intel or AMD, ");
    if (info.processor_type == PROCESSOR_POWERPC) cpu.append("PPC, ");
    // A single processor gets no count. An x86 machine with 4 processors at 3000 MHz gives "Intel
    // or AMD, 4 CPUs, 3000 MHz".
    if (info.processor_count > 1) {
        cpu.append_int(info.processor_count);
        cpu.append(" CPUs, ");
    }
    // The first processor's speed stands for all of them; without a measured speed the line shows
    // 0.
    cpu.append_int(info.processor_mhz.empty() ? 0 : info.processor_mhz[0]);
    cpu.append(" MHz");
    append_line(text, "CPU: ", cpu.c_str());

    const FOLDER data_folder("$MYCUSTDATA");
    const int32_t drive = drive_of_path(info, data_folder.get_os_path());
    // The index was found in `drive_paths`, so it is checked against the separate list of free
    // sizes before use. Without a match the disk line is left out.
    if (drive >= 0 && static_cast<size_t>(drive) < info.drive_free_mb.size()) {
        append_size_line(text, "Free disk space: ", info.drive_free_mb[static_cast<size_t>(drive)]);
    }
    append_size_line(text, "Physical memory: ", info.total_physical_mb);
    append_size_line(text, "Free physical memory: ", info.available_physical_mb);
    append_size_line(text, "Virtual memory: ", info.total_virtual_mb);
    append_size_line(text, "Free virtual memory: ", info.available_virtual_mb);
    // This comes after the last line built from `info`, which is not read again.
    free_system_info_texts(info);
    return text;
}

const ZIRK_STRING& get_morale_string(int32_t morale) {
    static ZIRK_STRING ring[3];
    static int32_t next = 0;
    ZIRK_STRING& text = ring[next];
    next = (next + 1) % 3;
    // The tests must stay in descending order, as each relies on the earlier ones having failed:
    // 76 fails the first and passes the second, while 75 falls through to "Good". Negative values
    // end at "Angry".
    if (morale > 90) {
        text = "Great";
    } else if (morale > 75) {
        text = "Very Good";
    } else if (morale > 55) {
        text = "Good";
    } else if (morale > 40) {
        text = "Normal";
    } else if (morale > 30) {
        text = "Unhappy";
    } else if (morale > 10) {
        text = "Very Unhappy";
    } else {
        text = "Angry";
    }
    return text;
}

int32_t trim_kit_error_text(ZIRK_STRING& target, const char* error_text) {
    target = error_text != nullptr ? error_text : "";
    target.trim_left();
    target.trim_right();
    const int32_t begin = target.find(true, KIT_LOG_BLOCK_BEGIN);
    if (begin < 0) return KIT_TEXT_NO_BLOCK_BEGIN;
    // The search starts behind the opening keyword, so a closing keyword that stands before it is
    // not taken for the end of the block.
    const int32_t end_keyword =
        target.find(true, KIT_LOG_BLOCK_END, begin + static_cast<int32_t>(std::strlen(KIT_LOG_BLOCK_BEGIN)));
    if (end_keyword < 0) return KIT_TEXT_NO_BLOCK_END;
    const int32_t line_end = target.find(true, "\n", end_keyword);
    if (line_end < 0) return KIT_TEXT_NO_BLOCK_END;
    // `last` is the final character to be cut, at first the line feed that ends the closing
    // keyword's line.
    int32_t last = line_end;
    const char* text = target.c_str();
    // The loop looks one character ahead and stops at the string's terminator, which is none of
    // the four. `text` points into `target`, so it must not be used after the erase.
    while (text[last + 1] == '\n' || text[last + 1] == '\r' || text[last + 1] == '\t' || text[last + 1] == ' ') {
        ++last;
    }
    target.erase(begin, last);
    return KIT_TEXT_CUT;
}
