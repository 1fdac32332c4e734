// The machine probe over uname, sysconf and /proc, and the table of OS names.
#include "zirk/system_info.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "zirk/socket.h"

namespace {

// Fills a machine description from Linux system calls and the text files under /proc, /sys and
// /dev, and maps numeric OS ids to names. The main call resets the structure, takes the system and
// host names, then runs one probe each for processors, memory, drives and mouse buttons. The
// probes share no state beyond the structure they fill. A source that cannot be read leads to a
// default or fallback value, not to an error, so the caller gets no failure result.
struct OS_NAME {
    int32_t id;
    const char* name;
};

// The ids have gaps, as 0x2109 is followed by 0x2110, so an entry is found by comparing ids and
// not by indexing.
constexpr OS_NAME OS_NAMES[] = {
    {0x0100, "32 Bit Linux"},
    {0x0101, "64 Bit Linux"},
    {0x1100, "Mac OS X 10.0 (Cheetah)"},
    {0x1101, "Mac OS X 10.1 (Puma)"},
    {0x1102, "Mac OS X 10.2 (Jaguar)"},
    {0x1103, "Mac OS X 10.3 (Panther)"},
    {0x1104, "Mac OS X 10.4 (Tiger)"},
    {0x1105, "Mac OS X 10.5 (Leopard)"},
    {0x1106, "Unknown Mac OS X"},
    {0x2100, "Windows NT3.5"},
    {0x2101, "Windows NT4"},
    {0x2102, "Windows 95"},
    {0x2103, "Windows 98"},
    {0x2104, "Windows ME"},
    {0x2105, "Windows 2000"},
    {0x2106, "Windows XP"},
    {0x2107, "Windows Server2003"},
    {0x2108, "Windows Vista"},
    {0x2109, "Windows Server2008"},
    {0x2110, "Windows 7"},
    {0x2111, "Unknown Windows"},
    {0x8100, "F100"},
    {0x8101, "F200"},
    {0x8200, "Windows Mob"},
    {0x8300, "Generic"},
    {0x8400, "Generic"},
    {0x8500, "Unknown iPhone"},
    {0x8501, "iPhone Simulator"},
    {0x8502, "1st Gen iPod"},
    {0x8503, "2nd Gen iPod"},
    {0x8504, "Original iPhone"},
    {0x8505, "3G iPhone"},
    {0x8506, "3GS iPhone"},
};

// Bounds the drive list on machines with very many mounts.
constexpr size_t MAX_DRIVES = 64;

// The comparison is made in the wide type, before the cast could cut off high bits. Larger values
// stay at INT32_MAX.
int32_t clamp_to_int32(unsigned long long value)
{
    return value > static_cast<unsigned long long>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(value);
}

void copy_text(char* target, size_t size, const char* text)
{
    // A name longer than its field is cut at the field's end.
    if (size == 0) return;
    const char* from = text == nullptr ? "" : text;
    // Reading at most size - 1 bytes leaves room for the terminator and never runs past the
    // field's worth of source text.
    const size_t length = ::strnlen(from, size - 1);
    std::memcpy(target, from, length);
    target[length] = '\0';
}

void probe_processors(MACHINE_INFO& info, const utsname* names)
{
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    // The count is kept between 1 and 4096 because it sizes the speed list below; sysconf returns
    // -1 on failure, which becomes 1.
    info.processor_count = online > 0 ? static_cast<int32_t>(std::min<long>(online, 4096)) : 1;
    if (names != nullptr) {
        const std::string machine = names->machine;
        // The second test takes four-letter names such as i386 and i686: an 'i', one free
        // character, then "86".
        if (machine == "x86_64" || machine == "amd64" ||
            (machine.size() == 4 && machine[0] == 'i' && machine.compare(2, 2, "86") == 0)) {
            info.processor_type = PROCESSOR_X86;
        } else if (machine.rfind("ppc", 0) == 0 || machine.rfind("powerpc", 0) == 0) {
            info.processor_type = PROCESSOR_POWERPC;
        }
    }

    // The "cpu MHz" lines of /proc/cpuinfo in order; else the frequency limit of the cpufreq driver.
    std::vector<int32_t> speeds;
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("cpu MHz", 0) != 0) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Adding 0.5 rounds to the nearest MHz, so 2893.7 becomes 2894. Text that is not a number
        // reads as 0.
        speeds.push_back(clamp_to_int32(static_cast<unsigned long long>(
            std::max(0.0, std::strtod(line.c_str() + colon + 1, nullptr)) + 0.5)));
    }
    // The list has exactly one entry per counted processor. An entry stays 0 when neither source
    // gives a speed.
    info.processor_mhz.assign(static_cast<size_t>(info.processor_count), 0);
    for (int32_t i = 0; i < info.processor_count; ++i) {
        if (static_cast<size_t>(i) < speeds.size()) {
            info.processor_mhz[i] = speeds[i];
            continue;
        }
        char path[96];
        std::snprintf(path, sizeof(path), "/sys/devices/system/cpu/cpu%d/cpufreq/cpuinfo_max_freq", i);
        std::ifstream freq(path);
        unsigned long long khz = 0;
        // The driver's file holds kHz: 3600000 becomes 3600 MHz.
        if (freq >> khz) info.processor_mhz[i] = clamp_to_int32(khz / 1000);
    }
}

void probe_memory(MACHINE_INFO& info)
{
    unsigned long long total = 0, available = 0, free_kb = 0, swap_total = 0, swap_free = 0;
    bool have_available = false;
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long value = 0;
    std::string unit;
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        // Lines without a number after the key are passed over.
        if (!(fields >> key >> value)) continue;
        if (key == "MemTotal:") total = value;
        else if (key == "MemAvailable:") available = value, have_available = true;
        else if (key == "MemFree:") free_kb = value;
        else if (key == "SwapTotal:") swap_total = value;
        else if (key == "SwapFree:") swap_free = value;
    }
    // Kernels that give no MemAvailable line fall back to the free memory, which leaves out
    // reclaimable caches and so reads lower.
    if (!have_available) available = free_kb;
    // The file counts in kB, so a shift by 10 gives MB: 16384000 kB becomes 16000 MB.
    info.total_physical_mb = clamp_to_int32(total >> 10);
    info.available_physical_mb = clamp_to_int32(available >> 10);
    // Virtual memory here means physical memory plus swap.
    info.total_virtual_mb = clamp_to_int32((total + swap_total) >> 10);
    info.available_virtual_mb = clamp_to_int32((available + swap_free) >> 10);
}

// A mount point of /proc/self/mounts with its octal escapes ("\040") undone.
std::string unescape_mount_path(const std::string& text)
{
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape is a backslash and three octal digits. The first digit stops at 3 because \377
        // = 255 is the largest byte. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a blank. Anything else
        // is copied as it stands.
        if (text[i] == '\\' && i + 3 < text.size() &&
            text[i + 1] >= '0' && text[i + 1] <= '3' && text[i + 2] >= '0' && text[i + 2] <= '7' &&
            text[i + 3] >= '0' && text[i + 3] <= '7') {
            path += static_cast<char>((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
            i += 3;
        } else {
            path += text[i];
        }
    }
    return path;
}

void probe_drives(MACHINE_INFO& info)
{
    // The root, then every other file system on a block device, each device once.
    std::vector<std::string> candidates{"/"};
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        // Splitting at blanks works because blanks inside a path are escaped in this file; they
        // are restored only after the split.
        std::istringstream fields(line);
        std::string device, mount_point;
        if (!(fields >> device >> mount_point)) continue;
        if (device.rfind("/dev/", 0) != 0) continue;
        candidates.push_back(unescape_mount_path(mount_point));
    }
    std::vector<dev_t> seen;
    for (const std::string& path : candidates) {
        if (info.drive_paths.size() >= MAX_DRIVES) break;
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) continue;
        // A device mounted in several places keeps the path met first. The root heads the
        // candidates, so its device is listed as "/".
        if (std::find(seen.begin(), seen.end(), status.st_dev) != seen.end()) continue;
        seen.push_back(status.st_dev);
        struct statvfs space {};
        int32_t free_mb = 0;
        // A drive whose space cannot be read is still listed with 0 MB, which keeps both drive
        // lists the same length.
        if (::statvfs(path.c_str(), &space) == 0) {
            // Both factors are widened before the product: 2621440 blocks of 4096 bytes give 10240
            // MB.
            free_mb = clamp_to_int32((static_cast<unsigned long long>(space.f_bavail) *
                                      static_cast<unsigned long long>(space.f_frsize)) >> 20);
        }
        info.drive_paths.push_back(path);
        info.drive_free_mb.push_back(free_mb);
    }
}

// Counts the mouse buttons (BTN_LEFT .. BTN_TASK, key codes 0x110..0x117) of
// each pointer device of /proc/bus/input/devices; the largest count.
int16_t probe_mouse_buttons()
{
    std::ifstream devices("/proc/bus/input/devices");
    std::string line;
    bool is_mouse = false;
    std::string keys;
    int16_t best = 0;
    // Judges the device collected so far and clears its state, so that handlers and keys of one
    // device are not mixed with those of the next.
    auto finish_device = [&]() {
        if (is_mouse && !keys.empty()) {
            std::vector<unsigned long long> words;
            std::istringstream fields(keys);
            std::string word;
            while (fields >> word) words.push_back(std::strtoull(word.c_str(), nullptr, 16));
            constexpr int32_t bits = static_cast<int32_t>(sizeof(long) * 8);
            int16_t count = 0;
            // The bitmap is printed with its highest word first, so words are counted from the
            // end. With 64-bit words, code 0x110 = 272 lies in word 272 / 64 = 4 from the end, at
            // bit 16. A last word group of 70000 there has bits 16 to 18 set, which counts three
            // buttons.
            for (int32_t code = 0x110; code <= 0x117; ++code) {
                const size_t from_end = static_cast<size_t>(code / bits);
                if (from_end >= words.size()) continue;
                const unsigned long long w = words[words.size() - 1 - from_end];
                if ((w >> (code % bits)) & 1ull) ++count;
            }
            best = std::max(best, count);
        }
        is_mouse = false;
        keys.clear();
    };
    while (std::getline(devices, line)) {
        if (line.empty()) {
            finish_device();
        } else if (line.rfind("H: Handlers=", 0) == 0) {
            is_mouse = line.find("mouse") != std::string::npos;
        } else if (line.rfind("B: KEY=", 0) == 0) {
            keys = line.substr(7);
        }
    }
    // The last device may not be followed by an empty line, so it is finished here. A second call
    // on cleared state changes nothing.
    finish_device();
    return best;
}

}  // namespace

const char* os_name_of(int32_t os_id)
{
    for (const OS_NAME& entry : OS_NAMES) {
        if (entry.id == os_id) return entry.name;
    }
    return "Unknown OS version";
}

// Swapping with an empty vector gives the storage back, which clear() need not do.
void free_system_info_texts(MACHINE_INFO& info)
{
    std::vector<int32_t>().swap(info.processor_mhz);
    std::vector<int32_t>().swap(info.drive_free_mb);
    std::vector<std::string>().swap(info.drive_paths);
}

void get_system_info(MACHINE_INFO& info)
{
    free_system_info_texts(info);
    // Starting from defaults keeps values of an earlier call from surviving where a probe finds
    // nothing.
    info = MACHINE_INFO{};

    utsname names{};
    const bool have_names = ::uname(&names) == 0;
    if (have_names && std::strcmp(names.sysname, "Linux") == 0) {
        info.platform = PLATFORM_LINUX;
        // Any machine name containing "64" counts as 64-bit, such as x86_64 or aarch64.
        info.os_id = std::strstr(names.machine, "64") != nullptr ? OS_LINUX_64 : OS_LINUX_32;
    }

    char host[256] = {};
    // The last byte stays zero because gethostname need not terminate a name it had to cut.
    if (::gethostname(host, sizeof(host) - 1) != 0) host[0] = '\0';
    if (host[0] == '\0' && have_names) copy_text(host, sizeof(host), names.nodename);
    copy_text(info.computer_name, sizeof(info.computer_name), host);
    // The computer name ends at the first dot, so "alpha.local" becomes "alpha", while host_name
    // below keeps the full text for the address lookup.
    if (char* dot = std::strchr(info.computer_name, '.')) *dot = '\0';

    probe_processors(info, have_names ? &names : nullptr);
    probe_memory(info);
    probe_drives(info);

    copy_text(info.host_name, sizeof(info.host_name), host);
    if (info.host_name[0] != '\0') {
        copy_text(info.host_address, sizeof(info.host_address), resolve_host_address(info.host_name));
    }

    info.mouse_buttons = probe_mouse_buttons();
    // F_OK asks only whether the device node exists, so no right to read it is needed.
    info.joystick_present =
        (::access("/dev/input/js0", F_OK) == 0 || ::access("/dev/input/js1", F_OK) == 0) ? 1 : 0;
}
