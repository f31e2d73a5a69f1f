// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the machine charges for a page of new memory: the first touch of a page the process has not used
// before, a minor page fault. A window that opens touches thousands of them, its image and its objects, and
// on a virtual machine each can cost as much as thousands of instructions.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <stdexcept>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t PagesAMapping = 4096;

class TFreshPages
{
public:
    TFreshPages() : m_pageSize(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) { Map(); }
    TFreshPages(const TFreshPages&) = delete;
    TFreshPages& operator=(const TFreshPages&) = delete;
    ~TFreshPages() { munmap(m_pages, m_pageSize * PagesAMapping); }

    bool Exhausted() const { return m_next == PagesAMapping; }
    // A new mapping, none of whose pages has been touched.
    void Renew()
    {
        munmap(m_pages, m_pageSize * PagesAMapping);
        Map();
    }
    void TouchNext() { *static_cast<volatile char*>(m_pages + m_pageSize * m_next++) = 1; }

private:
    void Map()
    {
        void* pages = mmap(nullptr, m_pageSize * PagesAMapping, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            throw std::runtime_error("no memory to map");
        }
        m_pages = static_cast<char*>(pages);
        m_next = 0;
    }

    std::size_t m_pageSize;
    char* m_pages = nullptr;
    std::size_t m_next = 0;
};

void BM_FirstTouchOfAPage(benchmark::State& state)
{
    TFreshPages pages;
    for (auto _ : state) {
        if (pages.Exhausted()) {
            state.PauseTiming();
            pages.Renew();
            state.ResumeTiming();
        }
        pages.TouchNext();
    }
}
BENCHMARK(BM_FirstTouchOfAPage);

} // namespace
