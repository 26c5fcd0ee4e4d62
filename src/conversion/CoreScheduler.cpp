#include "conversion/CoreScheduler.h"

#include "conversion/BooksAtOnce.h"

#include <algorithm>

CoreScheduler::CoreScheduler(int cores, int fewest, int most)
    : m_cores(std::max(1, cores))
    , m_fewest(std::max(1, fewest))
    , m_most(std::max(m_fewest, most))
    , m_capacity(m_fewest)
    , m_renderers(m_most > m_fewest ? RenderersPerCore * m_cores : 0)
{
}

void CoreScheduler::fitRenderers(qint64 availableMemory)
{
    if (availableMemory < 0 || availableMemory < m_most * (BooksAtOnce::MemoryPerBook + extraRendererBytes()))
        m_renderers = 0;
}

CoreScheduler CoreScheduler::forSetting(int setting, int cores, int automaticBooks)
{
    if (setting >= 1)
        return CoreScheduler(cores, setting, setting);
    // About twice the cores: more books' start-ups alone would fill them. Two more on
    // top, for the short books whose first converter mostly waits on its renderer:
    // six guides of a few pages on two cores took 26 s with up to six at once and
    // 34 s with up to four, while a mix with two long books took the same either way.
    return CoreScheduler(cores, automaticBooks, 2 * std::max(1, cores) + 2);
}

bool CoreScheduler::take(const Sample &sample)
{
    if (!adapts())
        return false;
    const int running = int(sample.books.size());
    double used = 0.0;
    int light = 0;
    for (const Book &book : sample.books) {
        if (book.cores < 0.0)
            continue;
        used += book.cores;
        if (book.stage == Stage::Pdf && book.cores < LightCores)
            ++light;
    }
    // What the machine left idle, when known: other people's work counts too.
    const double idle = sample.idleCores >= 0.0 ? sample.idleCores : std::max(0.0, m_cores - used);
    const int before = m_capacity;
    int wanted = 0;
    if (idle >= IdleCores) {
        // A core for each book at work and one to spare, besides the waiting
        // books; and at least one more than run now, as a core stands idle.
        wanted = std::max(light + m_cores + 1, running + 1);
    } else {
        // The cores are full: keep what runs, and when more wait to run than
        // the cores can take, let one fewer follow.
        wanted = sample.runnable > m_cores + 1 ? std::min(before, running - 1) : std::min(before, running);
    }
    m_capacity = std::clamp(wanted, m_fewest, m_most);
    return m_capacity > before;
}

int CoreScheduler::secondStageJobs(int runningBooks, bool booksWaiting) const
{
    // The book itself is among those running.
    const int spare = m_cores - runningBooks + 1;
    return !booksWaiting && spare >= 2 ? spare : 0;
}
