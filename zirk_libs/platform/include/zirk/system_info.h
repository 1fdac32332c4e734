// The machine probe (operating system, processors, memory, drives, host, input devices) and the OS-name table.
//
// On Linux the facts come from uname, sysconf, /proc and the mounted file
// systems. A probe step that fails leaves its fields at 0 or empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The high byte of the OS identifiers of each platform family.
constexpr int32_t PLATFORM_LINUX = 0x01;
constexpr int32_t PLATFORM_WINDOWS = 0x21;

// OS identifiers of this platform.
constexpr int32_t OS_LINUX_32 = 0x0100;
constexpr int32_t OS_LINUX_64 = 0x0101;

// Processor kinds.
constexpr int32_t PROCESSOR_OTHER = 0;
constexpr int32_t PROCESSOR_X86 = 2;
constexpr int32_t PROCESSOR_POWERPC = 3;

struct MACHINE_INFO {
    int32_t platform = 0;
    int32_t os_id = 0;
    // The machine's name (the host name up to its first dot).
    char computer_name[256] = {};
    // At least 1 once probed.
    int32_t processor_count = 0;
    int32_t processor_type = PROCESSOR_OTHER;
    // One MHz figure per processor, 0 when unknown.
    std::vector<int32_t> processor_mhz;
    // In MB (bytes >> 20). Virtual memory is physical memory plus swap.
    int32_t total_physical_mb = 0;
    int32_t total_virtual_mb = 0;
    int32_t available_physical_mb = 0;
    int32_t available_virtual_mb = 0;
    // The drives measured: the mount point of each ("/" first) and the space
    // free to the caller on it in MB (0 when it cannot be read).
    std::vector<std::string> drive_paths;
    std::vector<int32_t> drive_free_mb;
    char host_name[100] = {};
    // Dotted text of the host name's first address.
    char host_address[20] = {};
    // Buttons of the mouse with the most buttons, as the input devices report them.
    int16_t mouse_buttons = 0;
    // 1 when joystick 0 or 1 is there.
    uint8_t joystick_present = 0;
};

// Fills the record, first emptying its arrays.
void get_system_info(MACHINE_INFO& info);
// Empties the processor, drive and text arrays.
void free_system_info_texts(MACHINE_INFO& info);
// The name of an OS identifier; "Unknown OS version" for any other value.
const char* os_name_of(int32_t os_id);
