// Times the folder scan into the real list widget against find(1) on the same tree.
//
//   bench_folderscan make-tree DIR   writes the tree: 100 folders with 99 subfolders
//                                    each (10,000 folders), 10 files in every folder
//                                    (8 ".epub", 2 others): 100,000 files
//   bench_folderscan run DIR         scans DIR for "*.epub" three times, runs
//                                    find DIR -type f -name '*.epub' three times,
//                                    and prints the best of each and their ratio;
//                                    also the scan into a plain list, to tell the
//                                    widget's share, and how the window repainted

#include "common/ErrorReport.h"
#include "common/InputList.h"
#include "common/Prompts.h"
#include "common/StepTrap.h"
#include "filelist/FolderScan.h"
#include "filelist/InputListView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int TopFolders = 100;
constexpr int SubfoldersEach = 99;
constexpr int FilesEach = 10;
constexpr int EpubsEach = 8;
constexpr int Rounds = 3;

// The list without a widget, to tell the scan's own time from the widget's.
class PlainList : public InputList
{
public:
    int count() const override { return int(m_items.size()); }
    QString itemText(int i) const override { return m_items.at(i - 1); }
    void append(const QString &text) override { m_items.append(text); }
    bool contains(const QString &text) const override { return m_items.contains(text); }
    void removeSelected() override {}
    void clear() override { m_items.clear(); }

private:
    QStringList m_items;
};

class SilentPrompts : public Prompts
{
public:
    void showMessage(const QString &, const QString &text, Icon) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
    }
    bool askYesNo(const QString &, const QString &) override { return false; }
    QString askText(const QString &, const QString &, const QString &) override { return QString(); }
    QStringList chooseFiles(const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return QString(); }
    void openFolder(const QString &) override {}
};

bool writeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int f = 0; f < FilesEach; ++f) {
        const QString name = f < EpubsEach ? QStringLiteral("book %1.epub").arg(f)
                                           : QStringLiteral("notes %1.%2").arg(f).arg(f % 2 ? "txt" : "pdf");
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

int makeTree(const QString &root)
{
    for (int t = 0; t < TopFolders; ++t) {
        const QString top = root + QStringLiteral("/shelf %1").arg(t);
        if (!writeFolder(top))
            return 1;
        for (int s = 0; s < SubfoldersEach; ++s) {
            if (!writeFolder(top + QStringLiteral("/Bände %1").arg(s)))
                return 1;
        }
    }
    return 0;
}

// The window's pulse while a scan runs: an indicator beside the list asks to be
// repainted every 5 ms, as an animation would; its paints and the longest wait
// between two timer turns tell whether the window keeps repainting.
class Pulse : public QWidget
{
public:
    explicit Pulse(QWidget *parent)
        : QWidget(parent)
    {
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longestGapMs = std::max(m_longestGapMs, m_sinceTick.restart());
            update();
        });
        m_timer.start(5);
        m_sinceTick.start();
    }
    void reset()
    {
        m_longestGapMs = 0;
        m_paints = 0;
        m_sinceTick.restart();
    }
    qint64 longestGapMs() const { return std::max(m_longestGapMs, m_sinceTick.elapsed()); }
    int paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *) override { ++m_paints; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longestGapMs = 0;
    int m_paints = 0;
};

struct ScanFigures
{
    double seconds = 0;
    int items = 0;
    qint64 longestGapMs = 0;
    int paints = 0;
};

ScanFigures timeScan(const QString &root)
{
    QWidget window;
    window.resize(536, 446);
    auto *view = new InputListView(&window);
    view->setGeometry(8, 8, 520, 169);
    auto *pulse = new Pulse(&window);
    pulse->setGeometry(8, 411, 520, 27);
    window.show();
    QApplication::processEvents();
    SilentPrompts prompts;
    pulse->reset();

    QElapsedTimer timer;
    timer.start();
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("bench")));
    addFolderTree(*view, root, QStringLiteral("*.epub"), trap, 100, 102);
    ScanFigures figures;
    figures.seconds = double(timer.nsecsElapsed()) / 1e9;
    figures.items = view->count();
    figures.longestGapMs = pulse->longestGapMs();
    figures.paints = pulse->paints();
    return figures;
}

double timePlainScan(const QString &root)
{
    SilentPrompts prompts;
    PlainList list;
    QElapsedTimer timer;
    timer.start();
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("bench")));
    addFolderTree(list, root, QStringLiteral("*.epub"), trap, 100, 102);
    return double(timer.nsecsElapsed()) / 1e9;
}

double timeFind(const QString &root, int &found)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    find.start(QStringLiteral("find"),
               {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-name"), QStringLiteral("*.epub")});
    find.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    found = int(find.readAllStandardOutput().count('\n'));
    return seconds;
}

int run(const QString &root)
{
    int found = 0;
    timeFind(root, found); // the first walk fills the file system's caches for both
    ScanFigures best;
    best.seconds = 1e9;
    double bestFind = 1e9;
    double bestPlain = 1e9;
    for (int round = 0; round < Rounds; ++round) {
        const ScanFigures scan = timeScan(root);
        if (scan.seconds < best.seconds)
            best = scan;
        bestFind = std::min(bestFind, timeFind(root, found));
        bestPlain = std::min(bestPlain, timePlainScan(root));
    }
    std::printf("tree: %s\n", qPrintable(root));
    std::printf("folder scan into the list: %8.3f s  %d items\n", best.seconds, best.items);
    std::printf("  meanwhile an indicator in the window repainted %d times; longest wait for the event loop %lld ms\n",
                best.paints, best.longestGapMs);
    std::printf("  the same scan into a plain list, without the widget: %.3f s\n", bestPlain);
    std::printf("find -type f -name '*.epub': %6.3f s  %d files\n", bestFind, found);
    std::printf("ratio scan / find: %.2f (target: at most 2)\n", best.seconds / bestFind);
    if (best.items != found) {
        std::fprintf(stderr, "the scan and find disagree about the number of files\n");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("make-tree"))
        return makeTree(args.at(2));
    if (args.size() == 3 && args.at(1) == QLatin1String("run"))
        return run(args.at(2));
    std::fprintf(stderr, "usage: bench_folderscan make-tree DIR | run DIR\n");
    return 2;
}
