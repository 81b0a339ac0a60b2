/*
 * Counts each call of the replaced global `new` in a number that every thread has for itself. The
 * throwing form allocates through the nothrow one, so a call counts once.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocations = 0;
}

std::int64_t grellan::AllocationCount()
{
    return allocations;
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory.
    return std::malloc(size ? size : 1);
}

[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
