/*
 * Lends each referent a counter cell from a shared pool and raises the counter when that life
 * ends, which empties the handles made with the old number. The cell then returns to the pool with
 * its count kept.
 */
#include "engine/base/ref.h"

#include <deque>
#include <vector>

namespace skerry::engine {
namespace {

struct Cells {
    // A deque leaves its elements in place as it grows, so pointers to cells stay valid.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Cells& cells() {
    static auto& instance = *new Cells;  // Never destroyed: static references look at their cells to the very end.
    return instance;
}

}  // namespace

void EmptyRefError::raise() {
    throw EmptyRefError();
}

Referent::Referent() {
    Cells& pool = cells();
    if (pool.unused.empty()) pool.unused.push_back(&pool.all.emplace_back());
    life = {pool.unused.back(), *pool.unused.back()};
    pool.unused.pop_back();
}

Referent::~Referent() {
    expire();
}

void Referent::expire() {
    // After an early `expire` the destructor comes here again, and must not put the cell into the
    // pool twice.
    if (!life.holds()) return;
    auto* cell = const_cast<std::uint32_t*>(life.cell);
    ++*cell;
    cells().unused.push_back(cell);
}

}  // namespace skerry::engine
