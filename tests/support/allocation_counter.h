// Counts heap allocations so a test can prove a path makes none. It replaces the global
// operator new and delete, so include it from exactly one source file of a test executable.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace sc::test {
inline std::atomic<long> gAllocations{0};
inline long AllocationCount() { return gAllocations.load(); }
}  // namespace sc::test

void* operator new(std::size_t n) {
  ++sc::test::gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
