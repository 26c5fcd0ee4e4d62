#pragma once

#include <QList>
#include <QtGlobal>

// How many books a run lets run at once. A fixed number stays as it is. An
// automatic run starts with a few more books than cores and, from each sample of
// what its converters did, lets more run while cores stand idle: a book whose
// first converter hardly uses its core (the toolkit waiting on its renderer to lay
// out pages) leaves that core to another book. No processes here: the run feeds
// it samples, so that its rules can be tried from tables of them.
class CoreScheduler
{
public:
    enum class Stage {
        Pdf,   // the toolkit's converter: start-up, then long waits on its renderer
        Later, // pdf2djvu and what follows: keeps a core busy until it ends
    };
    struct Book {
        Stage stage = Stage::Pdf;
        // Cores its converter kept busy over the sample; below 0 when not known
        // yet (a converter that started since the last sample).
        double cores = -1.0;
    };
    struct Sample {
        QList<Book> books; // the books running
        // Cores the machine left idle, whoever's processes ran; below 0 when unknown.
        double idleCores = -1.0;
        // The books' processes running or ready to run when the sample was taken.
        int runnable = 0;
    };

    // A book's converter using less than this share of a core waits rather than works.
    static constexpr double LightCores = 0.5;
    // At least this much of a core idle counts as a core to fill.
    static constexpr double IdleCores = 0.5;

    // fewest: the books a run starts with, and never goes below; most: the
    // ceiling. Equal when the number is fixed.
    CoreScheduler(int cores, int fewest, int most);
    // The user's setting (1 or more: that many at once; 0: automatic, starting
    // with automaticBooks and going up to twice the cores and two).
    static CoreScheduler forSetting(int setting, int cores, int automaticBooks);

    bool adapts() const { return m_most > m_fewest; }
    int cores() const { return m_cores; }
    int fewest() const { return m_fewest; }
    int most() const { return m_most; }
    // The books that may run now.
    int capacity() const { return m_capacity; }

    // Sets the capacity from a sample; true when it grew, so more books may start.
    bool take(const Sample &sample);

    // The toolkit lays a book out one file at a time in each of its renderers, as
    // many as cores, and waits a second on each file before printing it: the
    // live manual (about 30 files) took 29 s with 2 renderers, 16 s with 4 and 10 s
    // with 8, while its processor time stayed the same. An automatic run gives each
    // book RenderersPerCore renderers a core; each took about RendererBytes more.
    static constexpr int RenderersPerCore = 4;
    static constexpr qint64 RendererBytes = qint64(128) << 20;
    // The renderers for each book's first converter (0: the toolkit's own number)
    // and the memory they take beyond the toolkit's own number.
    int renderers() const { return m_renderers; }
    qint64 extraRendererBytes() const { return m_renderers > m_cores ? (m_renderers - m_cores) * RendererBytes : 0; }
    // More renderers only while the free memory (below 0: unknown) holds the most
    // books at once with them, so that a book run alone after running out of
    // memory is not short of it again for its renderers.
    void fitRenderers(qint64 availableMemory);

    // pdf2djvu's -j for a book whose second stage starts (0: none): when no book
    // waits, the cores the running books leave spare go to it.
    int secondStageJobs(int runningBooks, bool booksWaiting) const;

private:
    int m_cores;
    int m_fewest;
    int m_most;
    int m_capacity;
    int m_renderers = 0;
};
