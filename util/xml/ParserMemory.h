#pragma once

#include <cstddef>
#include <limits>
#include <new>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace vesk::util::xml {

/// The memory of one Xerces parser, which frees what the parser leaves allocated when it goes. Xerces leaves parts of
/// a content model behind when it breaks off a document type. Hand it to the parser, which it must outlive; one thread
/// at a time may use it. It stands alone, so that the runtime can use it too.
class ParserMemory final : public xercesc::MemoryManager {
public:
    ParserMemory() = default;

    ~ParserMemory() override {
        while (blocks_.next != &blocks_) {
            Block* block = blocks_.next;
            unlink(*block);
            ::operator delete(block);
        }
    }

    /// An exception may outlive the parser that threw it.
    xercesc::MemoryManager* getExceptionMemoryManager() override { return xercesc::XMLPlatformUtils::fgMemoryManager; }

    void* allocate(XMLSize_t size) override {
        if (size > std::numeric_limits<std::size_t>::max() - kHeaderSize) {
            throw xercesc::OutOfMemoryException();
        }
        void* memory = nullptr;
        try {
            memory = ::operator new(kHeaderSize + size);
        } catch (const std::bad_alloc&) {
            throw xercesc::OutOfMemoryException();
        }
        Block* block = new (memory) Block{.previous = &blocks_, .next = blocks_.next};
        blocks_.next->previous = block;
        blocks_.next = block;
        return static_cast<char*>(memory) + kHeaderSize;
    }

    void deallocate(void* pointer) override {
        if (pointer != nullptr) {
            Block* block = reinterpret_cast<Block*>(static_cast<char*>(pointer) - kHeaderSize);
            unlink(*block);
            ::operator delete(block);
        }
    }

private:
    /// Stands in front of every block that the parser holds, in a ring through `blocks_`.
    struct Block {
        Block* previous;
        Block* next;
    };

    /// Keeps the alignment of `operator new` for what follows a block's header. The parser itself may lie at a place
    /// of less alignment, so `Block` must not ask for more.
    static constexpr std::size_t kHeaderSize =
        (sizeof(Block) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

    static void unlink(Block& block) {
        block.previous->next = block.next;
        block.next->previous = block.previous;
    }

    Block blocks_{.previous = &blocks_, .next = &blocks_};
};

}  // namespace vesk::util::xml
