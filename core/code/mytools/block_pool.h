// BLOCK_POOL: equal-sized blocks handed out from a free list carved from chunks, for the small records a
// game makes by the thousand (a plate appearance's record each) and a season drops by the thousand: a
// block costs a few instructions instead of a trip through the general allocator, and carries no
// allocator header. A released block is the next one handed out. Chunks stay until the owner of the
// records, once it has dropped many of them (a season's game-level records at the season's turn), asks
// every pool to give back the chunks none of whose blocks is in use, so that one season's peak does not
// stay as the floor of the next. Not for use from more than one thread.
//
// A record class routes its own operator new/delete here (see BLOCK_POOLED); a class derived from it,
// whose size differs, falls back to the general allocator. Under AddressSanitizer a released block is
// poisoned until it is handed out again, so a use after delete is still caught.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "mytools/prefetch.h"
#include "zirk/address_sanitizer.h"
#include "zirk/heap_pages.h"

#if FENWOLD_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define FENWOLD_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define FENWOLD_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define FENWOLD_POOL_POISON(address, size) ((void)(address), (void)(size))
#define FENWOLD_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

// What every pool answers whatever its block size: the pools made through block_pool_of() are listed, so
// that their emptied chunks can be given back at once.
class BLOCK_POOL_BASE {
public:
    virtual ~BLOCK_POOL_BASE() = default;
    // Frees every chunk none of whose blocks is in use and answers how many went. The blocks still free
    // in the chunks kept are handed out in the order they would have been.
    virtual std::size_t give_back_empty_chunks() = 0;
};

// The pools of the record classes, in the order they were first used.
inline std::vector<BLOCK_POOL_BASE*>& record_block_pools() {
    static auto* pools = new std::vector<BLOCK_POOL_BASE*>;
    return *pools;
}

// Whether the giving back below is put off (POOLS_GIVE_BACK_ONCE), and whether it was asked for meanwhile.
struct POOLS_GIVE_BACK_PUT_OFF {
    int32_t open = 0;
    bool asked = false;
};
inline POOLS_GIVE_BACK_PUT_OFF& pools_give_back_put_off() {
    static POOLS_GIVE_BACK_PUT_OFF state;
    return state;
}

// Every record class's pool gives back its empty chunks, and the heap the pages left free by them and by the
// records deleted before; the count of chunks freed. While a POOLS_GIVE_BACK_ONCE lives, the asking is only
// noted (0 chunks now) and done when it ends.
inline std::size_t give_back_empty_pool_chunks() {
    POOLS_GIVE_BACK_PUT_OFF& put_off = pools_give_back_put_off();
    if (put_off.open > 0) {
        put_off.asked = true;
        return 0;
    }
    std::size_t freed = 0;
    for (BLOCK_POOL_BASE* pool : record_block_pools()) freed += pool->give_back_empty_chunks();
    give_back_free_heap_pages();
    return freed;
}

// Puts the pools' giving back off for its life and gives back once at its end if anything asked meanwhile. A
// walk of the free lists reads every released block: when several leagues turn their seasons on one day, one
// walk after the last gives back every chunk the walk after each would have.
class POOLS_GIVE_BACK_ONCE {
public:
    POOLS_GIVE_BACK_ONCE() { ++pools_give_back_put_off().open; }
    ~POOLS_GIVE_BACK_ONCE() {
        POOLS_GIVE_BACK_PUT_OFF& put_off = pools_give_back_put_off();
        if (--put_off.open > 0 || !put_off.asked) return;
        put_off.asked = false;
        give_back_empty_pool_chunks();
    }
    POOLS_GIVE_BACK_ONCE(const POOLS_GIVE_BACK_ONCE&) = delete;
    POOLS_GIVE_BACK_ONCE& operator=(const POOLS_GIVE_BACK_ONCE&) = delete;
};

template <std::size_t SIZE, std::size_t ALIGN>
class BLOCK_POOL final : public BLOCK_POOL_BASE {
public:
    static constexpr std::size_t BLOCKS_PER_CHUNK = 1024;

    BLOCK_POOL() = default;
    BLOCK_POOL(const BLOCK_POOL&) = delete;
    BLOCK_POOL& operator=(const BLOCK_POOL&) = delete;

    // A released block first, else the newest chunk's next untouched block, in address order. The block
    // that will be handed out after it is asked for at once: a record class makes its blocks one at a
    // time, well apart (a plate appearance's record each), so the next one is in hand when it is written.
    void* allocate() {
        BLOCK* block = free_list;
        if (block != nullptr) {
            FENWOLD_POOL_UNPOISON(block, sizeof(BLOCK));
            free_list = block->next;
        } else {
            if (untouched == untouched_end) add_chunk();
            block = untouched++;
            FENWOLD_POOL_UNPOISON(block, sizeof(BLOCK));
        }
        ++in_use;
        if (const void* next = next_block()) {
            // A block may lie across two lines: both are asked for.
            ask_for_line_to_write(next);
            ask_for_line_to_write(static_cast<const unsigned char*>(next) + sizeof(BLOCK) - 1);
        }
        return block;
    }

    // The block the next allocate() hands out, or null when it must first add a chunk. Only its address:
    // a released block is not readable until it is handed out again.
    const void* next_block() const {
        if (free_list != nullptr) return free_list;
        return untouched != untouched_end ? untouched : nullptr;
    }

    void release(void* address) {
        if (address == nullptr) return;
        auto* block = static_cast<BLOCK*>(address);
        block->next = free_list;
        free_list = block;
        --in_use;
        FENWOLD_POOL_POISON(block, sizeof(BLOCK));
    }

    std::size_t blocks_in_use() const { return in_use; }
    std::size_t chunk_count() const { return chunks.size(); }

    // A walk of the free list (once a season: a few hundred thousand blocks at most) counts each chunk's
    // free blocks, the newest chunk's untouched ones with them; the chunks all free go and the free list
    // is linked again without their blocks.
    std::size_t give_back_empty_chunks() override {
        const std::size_t count = chunks.size();
        if (count == 0) return 0;
        std::vector<std::size_t> by_address(count);
        for (std::size_t i = 0; i < count; ++i) by_address[i] = i;
        const std::less<const BLOCK*> before;
        std::sort(by_address.begin(), by_address.end(),
                  [&](std::size_t a, std::size_t b) { return before(chunks[a].get(), chunks[b].get()); });
        auto chunk_of = [&](const BLOCK* block) {
            auto after = std::upper_bound(by_address.begin(), by_address.end(), block,
                                          [&](const BLOCK* at, std::size_t i) { return before(at, chunks[i].get()); });
            return *(after - 1);
        };
        std::vector<std::size_t> free_in(count, 0);
        free_in[count - 1] = static_cast<std::size_t>(untouched_end - untouched);
        const auto next_of = [](BLOCK* block) {
            FENWOLD_POOL_UNPOISON(block, sizeof(BLOCK));
            BLOCK* next = block->next;
            FENWOLD_POOL_POISON(block, sizeof(BLOCK));
            return next;
        };
        for (BLOCK* block = free_list; block != nullptr; block = next_of(block)) ++free_in[chunk_of(block)];
        auto empty = [&](std::size_t chunk) { return free_in[chunk] == BLOCKS_PER_CHUNK; };
        std::size_t freed = 0;
        for (std::size_t i = 0; i < count; ++i) freed += empty(i) ? 1 : 0;
        if (freed == 0) return 0;

        // The free list again, in its order, without the blocks of the chunks that go: linked in a second
        // walk rather than from a copy of the list, which at a season's turn (hundreds of thousands of free
        // blocks) would be the turn's largest piece of memory, left resident after it.
        BLOCK* head = nullptr;
        BLOCK* last = nullptr;
        for (BLOCK* block = free_list; block != nullptr;) {
            BLOCK* next = next_of(block);
            if (!empty(chunk_of(block))) {
                if (last == nullptr) {
                    head = block;
                } else {
                    FENWOLD_POOL_UNPOISON(last, sizeof(BLOCK));
                    last->next = block;
                    FENWOLD_POOL_POISON(last, sizeof(BLOCK));
                }
                last = block;
            }
            block = next;
        }
        if (last != nullptr) {
            FENWOLD_POOL_UNPOISON(last, sizeof(BLOCK));
            last->next = nullptr;
            FENWOLD_POOL_POISON(last, sizeof(BLOCK));
        }
        free_list = head;
        if (empty(count - 1)) untouched = untouched_end = nullptr;
        std::vector<CHUNK> kept;
        kept.reserve(count - freed);
        for (std::size_t i = 0; i < count; ++i) {
            if (empty(i)) {
                FENWOLD_POOL_UNPOISON(chunks[i].get(), sizeof(BLOCK) * BLOCKS_PER_CHUNK);
                chunks[i].reset();
            } else {
                kept.push_back(std::move(chunks[i]));
            }
        }
        chunks.swap(kept);
        return freed;
    }

private:
    union BLOCK {
        BLOCK* next;
        alignas(ALIGN) unsigned char bytes[SIZE];
    };

    // A chunk starts on a cache line: a block of a line's size then lies on one line, not across two.
    static constexpr std::size_t CHUNK_ALIGN = alignof(BLOCK) > 64 ? alignof(BLOCK) : 64;
    struct CHUNK_FREE {
        void operator()(BLOCK* chunk) const { ::operator delete[](chunk, std::align_val_t{CHUNK_ALIGN}); }
    };
    using CHUNK = std::unique_ptr<BLOCK[], CHUNK_FREE>;

    // The chunk's memory is left as it comes (not cleared, not linked): a block is first written when it
    // is handed out, so a new chunk costs no pass over its pages.
    void add_chunk() {
        void* memory = ::operator new[](sizeof(BLOCK) * BLOCKS_PER_CHUNK, std::align_val_t{CHUNK_ALIGN});
        chunks.emplace_back(static_cast<BLOCK*>(memory));
        untouched = chunks.back().get();
        untouched_end = untouched + BLOCKS_PER_CHUNK;
        FENWOLD_POOL_POISON(untouched, sizeof(BLOCK) * BLOCKS_PER_CHUNK);
    }

    BLOCK* free_list = nullptr;
    BLOCK* untouched = nullptr;  // the newest chunk's blocks never handed out: [untouched, untouched_end)
    BLOCK* untouched_end = nullptr;
    std::size_t in_use = 0;
    std::vector<CHUNK> chunks;
};

// The class's own pool, made at first use and never destroyed, so that records deleted while the program
// exits (a world torn down by a static) still find it.
template <typename RECORD>
BLOCK_POOL<sizeof(RECORD), alignof(RECORD)>& block_pool_of() {
    static auto* pool = [] {
        auto* made = new BLOCK_POOL<sizeof(RECORD), alignof(RECORD)>;
        record_block_pools().push_back(made);
        return made;
    }();
    return *pool;
}

// Inherited by nothing: pasted into a record class as its allocation functions (the plain and the nothrow
// forms). A derived class of another size takes the general allocator.
#define BLOCK_POOLED(RECORD)                                                                         \
    static void* operator new(std::size_t size) {                                                    \
        return size == sizeof(RECORD) ? block_pool_of<RECORD>().allocate() : ::operator new(size);   \
    }                                                                                                \
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {                    \
        try {                                                                                        \
            return operator new(size);                                                               \
        } catch (const std::bad_alloc&) {                                                            \
            return nullptr;                                                                          \
        }                                                                                            \
    }                                                                                                \
    static void operator delete(void* address, std::size_t size) {                                   \
        if (size == sizeof(RECORD))                                                                  \
            block_pool_of<RECORD>().release(address);                                                \
        else                                                                                         \
            ::operator delete(address);                                                              \
    }
