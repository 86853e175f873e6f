#include "bench/heap_meter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace Vusk::Bench {
namespace {

std::atomic<std::int64_t> live{0};
std::atomic<std::int64_t> peak{0};

void* Allocate(std::size_t bytes) {
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block != nullptr) {
    const std::int64_t now = live += static_cast<std::int64_t>(malloc_usable_size(block));
    for (std::int64_t highest = peak; now > highest && !peak.compare_exchange_weak(highest, now);) {
    }
  }
  return block;
}

void Release(void* block) {
  if (block != nullptr) {
    live -= static_cast<std::int64_t>(malloc_usable_size(block));
    std::free(block);
  }
}

}  // namespace

HeapPeak::HeapPeak() : baseline(live) {
  peak = baseline;
}

std::int64_t HeapPeak::Bytes() const {
  return peak - baseline;
}

}  // namespace Vusk::Bench

// Aligned allocations keep the standard versions: nothing measured here asks for them.
void* operator new(std::size_t bytes) {
  if (void* block = Vusk::Bench::Allocate(bytes)) {
    return block;
  }
  throw std::bad_alloc();
}

void* operator new[](std::size_t bytes) {
  return operator new(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return Vusk::Bench::Allocate(bytes);
}

void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return Vusk::Bench::Allocate(bytes);
}

void operator delete(void* block) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete(void* block, std::size_t) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  Vusk::Bench::Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Vusk::Bench::Release(block);
}
