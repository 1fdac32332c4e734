// Huge pages for the heap (see heap_pages.h).
#include "zirk/heap_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uintptr_t SMALL_PAGE = 4096;
// The heap grows in steps this large, so that a step is asked for huge pages before most of it is written to
// (a huge page is only handed out for an untouched, aligned range). Only address space: a page becomes
// resident when it is first written.
constexpr int HEAP_GROWTH_STEP = 64 << 20;
// Blocks below this come from the heap rather than from a mapping of their own: the size the general
// allocator's own threshold rises to as a program frees large blocks, fixed from the start (setting the
// growth step stops the allocator moving it).
constexpr int OWN_MAPPING_THRESHOLD = 32 << 20;

struct HEAP_ADVICE {
    bool started = false;
    bool usable = false;
    uintptr_t advised_end = 0;  // the heap below this (from its start) has been asked for huge pages
};

HEAP_ADVICE advice;

uintptr_t page_down(uintptr_t address) { return address & ~(SMALL_PAGE - 1); }

uintptr_t heap_break() { return reinterpret_cast<uintptr_t>(sbrk(0)); }

// Where the heap starts, from the kernel's account of the process (the 47th field of its status line, the
// second being the program's name in parentheses, which may hold spaces); 0 when it cannot be read.
uintptr_t heap_start() {
    FILE* file = std::fopen("/proc/self/stat", "r");
    if (file == nullptr) return 0;
    char line[1024];
    const size_t length = std::fread(line, 1, sizeof(line) - 1, file);
    std::fclose(file);
    line[length] = '\0';
    const char* field = std::strrchr(line, ')');
    for (int number = 2; field != nullptr && number < 47; ++number) field = std::strchr(field + 1, ' ');
    if (field == nullptr) return 0;
    return static_cast<uintptr_t>(std::strtoull(field + 1, nullptr, 10));
}

// False where the kernel has no transparent huge pages or hands out none ("never"): the heap is then left
// as the allocator sets it up.
bool kernel_hands_out_huge_pages() {
    FILE* file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (file == nullptr) return false;
    char line[128];
    const bool read = std::fgets(line, sizeof(line), file) != nullptr;
    std::fclose(file);
    return read && std::strstr(line, "[never]") == nullptr;
}

}  // namespace

void start_heap_huge_pages() {
    if (advice.started) return;
    advice.started = true;
#if defined(MADV_HUGEPAGE)
    if (!kernel_hands_out_huge_pages()) return;
    const uintptr_t start = heap_start();
    if (start == 0 || start > heap_break()) return;
    // An allocator that does not take these settings (a sanitizer's) has no heap to advise.
    if (mallopt(M_TOP_PAD, HEAP_GROWTH_STEP) == 0 || mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_THRESHOLD) == 0)
        return;
    // A block larger than what is left at the heap's top makes the heap take its first large step (volatile:
    // a block made and freed unread would otherwise be left out by the compiler).
    void* volatile step = std::malloc(mallinfo2().keepcost + SMALL_PAGE);
    std::free(step);
    advice.advised_end = page_down(start);
    advice.usable = true;
    advise_heap_huge_pages();
#endif
}

void advise_heap_huge_pages() {
    if (!advice.usable) return;
#if defined(MADV_HUGEPAGE)
    const uintptr_t end = page_down(heap_break());
    if (end <= advice.advised_end) return;
    // Were part of the range not mapped, the pages that are still take the advice and the call says so; a
    // kernel without huge pages refuses it, once and for all.
    if (madvise(reinterpret_cast<void*>(advice.advised_end), end - advice.advised_end, MADV_HUGEPAGE) != 0 &&
        errno != ENOMEM) {
        advice.usable = false;
        return;
    }
    advice.advised_end = end;
#endif
}

void give_back_free_heap_pages() {
    // An allocator that does not take the settings (a sanitizer's) keeps no free pages in this heap.
    if (!advice.started) return;
    malloc_trim(advice.usable ? HEAP_GROWTH_STEP : 0);
}
