// Tests of the block pool: blocks handed out distinct and aligned across chunks, blocks of a cache line's
// size on one line, a released block handed out next, the block named as the next one being the one handed
// out, and a pooled record class deleted through its base returning its block, a derived class of another
// size left to the general allocator, and the chunks none of whose blocks is in use given back, the free
// blocks of the others handed out as before, also when the giving back is put off to be done once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

#include "mytools/block_pool.h"

namespace {

TEST(BlockPool, BlocksAreDistinctAlignedAndReused) {
    using POOL = BLOCK_POOL<24, 8>;
    POOL pool;
    const size_t count = POOL::BLOCKS_PER_CHUNK + 3;  // into a second chunk
    std::vector<void*> blocks;
    std::set<uintptr_t> seen;
    for (size_t i = 0; i < count; ++i) {
        void* block = pool.allocate();
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 8, 0u);
        // Each block is its own 24 bytes: writing one whole leaves the others.
        std::memset(block, static_cast<int>(i & 0xff), 24);
        seen.insert(reinterpret_cast<uintptr_t>(block));
        blocks.push_back(block);
    }
    EXPECT_EQ(seen.size(), count);
    for (size_t i = 1; i < POOL::BLOCKS_PER_CHUNK; ++i)
        ASSERT_GT(blocks[i], blocks[i - 1]) << "a chunk's blocks come in address order";
    EXPECT_EQ(pool.chunk_count(), 2u);
    EXPECT_EQ(pool.blocks_in_use(), count);
    for (size_t i = 0; i < count; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (size_t b = 0; b < 24; ++b) ASSERT_EQ(bytes[b], i & 0xff) << "block " << i;
    }

    pool.release(blocks[5]);
    pool.release(blocks[7]);
    pool.release(nullptr);
    EXPECT_EQ(pool.blocks_in_use(), count - 2);
    EXPECT_EQ(pool.allocate(), blocks[7]) << "the last released first";
    EXPECT_EQ(pool.allocate(), blocks[5]);
    EXPECT_EQ(pool.chunk_count(), 2u) << "released blocks are reused before a new chunk";
    void* after = pool.allocate();
    EXPECT_EQ(seen.count(reinterpret_cast<uintptr_t>(after)), 0u) << "then the chunk's blocks never handed out";
    pool.release(after);
    for (void* block : blocks) pool.release(block);
    EXPECT_EQ(pool.blocks_in_use(), 0u);
}

// A chunk starts on a cache line, so a block of a line's size (the season lines) lies on one line, in every
// chunk; a block aligned wider than a line keeps its own alignment.
template <std::size_t SIZE, std::size_t ALIGN>
void expect_blocks_on_lines(std::size_t line) {
    using POOL = BLOCK_POOL<SIZE, ALIGN>;
    POOL pool;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < 2 * POOL::BLOCKS_PER_CHUNK; ++i) {
        blocks.push_back(pool.allocate());
        ASSERT_EQ(reinterpret_cast<uintptr_t>(blocks.back()) % line, 0u) << SIZE << "-byte block " << i;
    }
    EXPECT_EQ(pool.chunk_count(), 2u);
    for (void* block : blocks) pool.release(block);
    EXPECT_EQ(pool.give_back_empty_chunks(), 2u);
}

TEST(BlockPool, BlocksOfALinesSizeLieOnOneLine) {
    expect_blocks_on_lines<64, 8>(64);
    expect_blocks_on_lines<128, 8>(64);
    expect_blocks_on_lines<32, 4>(32);
    expect_blocks_on_lines<128, 128>(128);
}

TEST(BlockPool, TheNextBlockNamedIsTheOneHandedOut) {
    using POOL = BLOCK_POOL<40, 8>;
    POOL pool;
    EXPECT_EQ(pool.next_block(), nullptr) << "no chunk yet: the first allocate adds one";
    std::vector<void*> blocks;
    // Through a whole chunk into the next: the name must follow the untouched blocks and be null only
    // where a new chunk is due.
    for (size_t i = 0; i < POOL::BLOCKS_PER_CHUNK + 2; ++i) {
        const void* named = pool.next_block();
        void* block = pool.allocate();
        if (i == 0 || i == POOL::BLOCKS_PER_CHUNK) {
            EXPECT_EQ(named, nullptr) << "block " << i << " starts a chunk";
        } else {
            ASSERT_EQ(named, block) << "block " << i;
        }
        blocks.push_back(block);
    }
    EXPECT_EQ(pool.chunk_count(), 2u);
    // Released blocks come back last released first, and the name follows them, then returns to the
    // chunk's untouched blocks.
    void* const untouched = const_cast<void*>(pool.next_block());
    ASSERT_NE(untouched, nullptr);
    pool.release(blocks[3]);
    pool.release(blocks[POOL::BLOCKS_PER_CHUNK]);
    pool.release(blocks[1]);
    const std::vector<void*> expected = {blocks[1], blocks[POOL::BLOCKS_PER_CHUNK], blocks[3], untouched};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pool.next_block(), expected[i]) << "step " << i;
        void* block = pool.allocate();
        EXPECT_EQ(block, expected[i]) << "step " << i;
        std::memset(block, 0x5a, 40);  // handed out whole: writable under the address checker
    }
    for (void* block : blocks) pool.release(block);
    pool.release(untouched);
    EXPECT_EQ(pool.blocks_in_use(), 0u);
}

TEST(BlockPool, EmptiedChunksAreGivenBackAndTheOthersKeepTheirFreeBlocksInOrder) {
    using POOL = BLOCK_POOL<16, 8>;
    const size_t per_chunk = POOL::BLOCKS_PER_CHUNK;
    POOL pool;
    EXPECT_EQ(pool.give_back_empty_chunks(), 0u) << "no chunk yet";
    std::vector<void*> blocks;
    for (size_t i = 0; i < 4 * per_chunk + 10; ++i) blocks.push_back(pool.allocate());  // five chunks
    ASSERT_EQ(pool.chunk_count(), 5u);
    EXPECT_EQ(pool.give_back_empty_chunks(), 0u) << "every chunk has blocks in use";

    // Chunk 1 emptied whole, chunk 3 all but one block, chunk 4 (the newest, with untouched blocks) whole;
    // a few blocks of chunk 0 released between them.
    std::vector<void*> released;
    auto release = [&](size_t i) {
        pool.release(blocks[i]);
        released.push_back(blocks[i]);
    };
    release(3);
    for (size_t i = per_chunk; i < 2 * per_chunk; ++i) release(i);
    release(7);
    for (size_t i = 3 * per_chunk + 1; i < 4 * per_chunk; ++i) release(i);
    for (size_t i = 4 * per_chunk; i < blocks.size(); ++i) release(i);
    release(11);
    const size_t in_use = pool.blocks_in_use();

    EXPECT_EQ(pool.give_back_empty_chunks(), 2u);
    EXPECT_EQ(pool.chunk_count(), 3u);
    EXPECT_EQ(pool.blocks_in_use(), in_use);
    EXPECT_EQ(pool.give_back_empty_chunks(), 0u) << "nothing more to give back";

    // The free blocks of the kept chunks come back last released first, as before; then a new chunk.
    std::vector<void*> expected;
    for (size_t i = released.size(); i-- > 0;) {
        const auto at = std::find(blocks.begin(), blocks.end(), released[i]) - blocks.begin();
        const size_t chunk = static_cast<size_t>(at) / per_chunk;
        if (chunk != 1 && chunk != 4) expected.push_back(released[i]);
    }
    ASSERT_EQ(expected.size(), 3u + (per_chunk - 1));
    for (size_t i = 0; i < expected.size(); ++i) {
        void* block = pool.allocate();
        ASSERT_EQ(block, expected[i]) << "step " << i;
        std::memset(block, 0x3c, 16);  // handed out whole: writable under the address checker
    }
    EXPECT_EQ(pool.chunk_count(), 3u);
    void* fresh = pool.allocate();
    std::memset(fresh, 0x3c, 16);
    EXPECT_EQ(pool.chunk_count(), 4u) << "the free blocks used up, a chunk is added again";

    // Everything released: every chunk goes, and the pool starts over.
    pool.release(fresh);
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (std::find(released.begin(), released.end(), blocks[i]) == released.end() ||
            std::find(expected.begin(), expected.end(), blocks[i]) != expected.end())
            pool.release(blocks[i]);
    }
    EXPECT_EQ(pool.blocks_in_use(), 0u);
    EXPECT_EQ(pool.give_back_empty_chunks(), 4u);
    EXPECT_EQ(pool.chunk_count(), 0u);
    EXPECT_EQ(pool.next_block(), nullptr);
    void* again = pool.allocate();
    std::memset(again, 0x3c, 16);
    EXPECT_EQ(pool.chunk_count(), 1u);
    pool.release(again);
}

class POOLED_BASE {
public:
    virtual ~POOLED_BASE() = default;
};

class POOLED_RECORD : public POOLED_BASE {
public:
    BLOCK_POOLED(POOLED_RECORD)
    int32_t value = 7;
};

class BIGGER_RECORD : public POOLED_RECORD {
public:
    int64_t more[4] = {};
};

TEST(BlockPool, ARecordClassTakesAndReturnsItsBlocks) {
    auto& pool = block_pool_of<POOLED_RECORD>();
    const size_t before = pool.blocks_in_use();
    POOLED_BASE* record = new POOLED_RECORD;
    EXPECT_EQ(static_cast<POOLED_RECORD*>(record)->value, 7);
    EXPECT_EQ(pool.blocks_in_use(), before + 1);
    delete record;  // through the base: the record's own delete gets the block back
    EXPECT_EQ(pool.blocks_in_use(), before);

    POOLED_BASE* bigger = new BIGGER_RECORD;
    EXPECT_EQ(pool.blocks_in_use(), before) << "another size takes the general allocator";
    delete bigger;
    EXPECT_EQ(pool.blocks_in_use(), before);

    auto owned = std::make_unique<POOLED_RECORD>();
    EXPECT_EQ(pool.blocks_in_use(), before + 1);
    owned.reset();
    EXPECT_EQ(pool.blocks_in_use(), before);

    // The class's pool is among those every pool's giving back reaches.
    std::vector<POOLED_RECORD*> many;
    for (size_t i = 0; i < 3 * std::remove_reference_t<decltype(pool)>::BLOCKS_PER_CHUNK; ++i)
        many.push_back(new POOLED_RECORD);
    const size_t chunks = pool.chunk_count();
    for (POOLED_RECORD* made : many) delete made;
    EXPECT_GE(give_back_empty_pool_chunks(), 2u);
    EXPECT_LE(pool.chunk_count(), chunks - 2);
}

// Several owners ask for the giving back while it is put off (the leagues' resets of one day): nothing goes
// until the last putting off ends, then every chunk emptied by any of them goes at once. A putting off that
// nothing asked under gives back nothing.
TEST(BlockPool, GivingBackPutOffIsDoneOnceAtTheEndForEveryAsking) {
    auto& pool = block_pool_of<POOLED_RECORD>();
    constexpr size_t PER_CHUNK = std::remove_reference_t<decltype(pool)>::BLOCKS_PER_CHUNK;
    give_back_empty_pool_chunks();
    const size_t floor = pool.chunk_count();
    std::vector<POOLED_RECORD*> first, second;
    for (size_t i = 0; i < 2 * PER_CHUNK; ++i) first.push_back(new POOLED_RECORD);
    for (size_t i = 0; i < 2 * PER_CHUNK; ++i) second.push_back(new POOLED_RECORD);
    const size_t grown = pool.chunk_count();
    ASSERT_GE(grown, floor + 3);
    {
        const POOLS_GIVE_BACK_ONCE once;
        for (POOLED_RECORD* made : first) delete made;
        EXPECT_EQ(give_back_empty_pool_chunks(), 0u) << "put off: only noted";
        {
            const POOLS_GIVE_BACK_ONCE inner;
            for (POOLED_RECORD* made : second) delete made;
            EXPECT_EQ(give_back_empty_pool_chunks(), 0u);
        }
        EXPECT_EQ(pool.chunk_count(), grown) << "an inner putting off ends inside an outer one";
    }
    EXPECT_LE(pool.chunk_count(), floor + 1) << "both askings' chunks go at the end";
    const size_t after = pool.chunk_count();

    std::vector<POOLED_RECORD*> third;
    for (size_t i = 0; i < 2 * PER_CHUNK; ++i) third.push_back(new POOLED_RECORD);
    const size_t regrown = pool.chunk_count();
    {
        const POOLS_GIVE_BACK_ONCE unasked;
        for (POOLED_RECORD* made : third) delete made;
    }
    EXPECT_EQ(pool.chunk_count(), regrown) << "nothing asked, nothing given back";
    EXPECT_GT(give_back_empty_pool_chunks(), 0u) << "and the asking after it is not put off";
    EXPECT_LE(pool.chunk_count(), after + 1);
}

}  // namespace
