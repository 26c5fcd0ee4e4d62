/*
 * Qt Test cases for InputListView, the two-column list of input paths, driven through real mouse
 * and key events on its viewport. Before every test function and data row, init builds a fresh
 * shown view and installs a RecordingBusy fake as its busy pointer, reset to not busy; cleanup
 * deletes the view, so no state carries across rows. Positions in these tests are 1-based, as
 * itemText, dragItem and the signals' first argument use them, while Qt's topLevelItem is 0-based;
 * the helpers in the anonymous namespace convert between the two. The cases cover appearance,
 * adding and removing, drag reordering, auto-scroll, outcome rows, menu keys, change signals and
 * accessible text.
 */
#include "filelist/FileListFakes.h"
#include "filelist/InputListView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QScrollBar>
#include <QtTest>

namespace {

// Collects each row's text in list order through the view's 1-based itemText, so three rows are
// read at positions 1, 2 and 3; an empty view gives an empty list.
QStringList texts(const InputListView &view)
{
    QStringList result;
    for (int i = 1; i <= view.count(); ++i)
        result.append(view.itemText(i));
    return result;
}

// Returns the viewport point at the middle of the row at a 1-based position, so position 2 maps to
// topLevelItem(1); the row must exist, since its visual rectangle supplies the point.
QPoint centreOf(const InputListView &view, int position)
{
    return view.visualItemRect(view.topLevelItem(position - 1)).center();
}

// A point below the last item, where no item is.
QPoint belowItems(const InputListView &view)
{
    // Two pixels above the viewport's bottom at x 10; this only misses every row while the rows do
    // not reach the bottom of the 169-pixel view, which holds for the short lists that use it.
    return QPoint(10, view.viewport()->height() - 2);
}

} // namespace

// Each private slot with a _data partner runs once per row that the _data slot adds, with init and
// cleanup around every row.
class TestInputListView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void appearance();
    void operations();
    void removal_data();
    void removal();
    void reorderDrag_data();
    void reorderDrag();
    void laterPressDragsTheLastDraggedItem();
    void dragItemThatIsGoneDoesNothing_data();
    void dragItemThatIsGoneDoesNothing();
    void dragPointer_data();
    void dragPointer();
    void autoScrollAtOwnEdges_data();
    void autoScrollAtOwnEdges();
    void convertedRowOpensInsteadOfGoing_data();
    void convertedRowOpensInsteadOfGoing();
    void menuKeysAskForTheCurrentRowsMenu_data();
    void menuKeysAskForTheCurrentRowsMenu();
    void reorderDragIsAChangeOfOrder();
    void statusChangesThatAreNotOutcomesAreNoChange();
    void keptRowComesBack_data();
    void keptRowComesBack();
    void screenReaderReadsPathWithStatus();

private:
    // Appends the texts in order through append; duplicates stay separate rows, as operations
    // shows.
    void fill(const QStringList &items);

    // Created by init for every test function and data row and deleted by cleanup, so it is null
    // between them.
    InputListView *m_view = nullptr;
    // Fake busy pointer handed to the view through setBusyPointer; setting its busy flag makes the
    // removal gestures do nothing.
    RecordingBusy m_busy;
};

void TestInputListView::init()
{
    m_view = new InputListView;
    m_view->setBusyPointer(&m_busy);
    m_busy.busy = false;
    // The size fixes how many rows fit, which belowItems and the auto-scroll test depend on.
    m_view->resize(520, 169);
    m_view->show();
    // Mouse and key events need a shown, exposed window; the test fails here if the window is
    // never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void TestInputListView::cleanup()
{
    // Deleting the view after every row means each row starts from a new view with no drag, cursor
    // or selection left over.
    delete m_view;
    m_view = nullptr;
}

void TestInputListView::fill(const QStringList &items)
{
    for (const QString &item : items)
        m_view->append(item);
}

void TestInputListView::appearance()
{
    // Fixed settings: two columns with the first 487 pixels wide and user-resizable, no stretching
    // last section, bold 9-point Arial, and drops accepted while Qt's own item dragging is off,
    // since reordering comes from the press-and-move handling tested below.
    QCOMPARE(m_view->objectName(), QStringLiteral("ListView1"));
    QCOMPARE(m_view->columnCount(), 2);
    QCOMPARE(m_view->headerItem()->text(0), QStringLiteral("EPUB File(s)"));
    QCOMPARE(m_view->header()->sectionSize(0), 487);
    QCOMPARE(m_view->header()->sectionResizeMode(0), QHeaderView::Interactive);
    QVERIFY(!m_view->header()->stretchLastSection());
    QCOMPARE(m_view->toolTip(), QStringLiteral("Drag and drop files here. Double-click item to remove it. "
                                               "Move | line to right and out of window to reveal full names."));
    QCOMPARE(m_view->font().family(), QStringLiteral("Arial"));
    QVERIFY(m_view->font().bold());
    QCOMPARE(m_view->font().pointSize(), 9);
    QVERIFY(!m_view->dragEnabled());
    QVERIFY(m_view->acceptDrops());
}

void TestInputListView::operations()
{
    // An empty view contains nothing, not even an empty string.
    QCOMPARE(m_view->count(), 0);
    QVERIFY(!m_view->contains(QString()));
    fill({QStringLiteral("/b/a.epub"), QStringLiteral("/b/B.epub"), QStringLiteral("/b/a.epub")});
    QCOMPARE(texts(*m_view), (QStringList{"/b/a.epub", "/b/B.epub", "/b/a.epub"}));
    QVERIFY(m_view->contains(QStringLiteral("/b/B.epub")));
    // contains matches whole texts and is case-sensitive: lower-case b.epub and the path without
    // its extension are both absent.
    QVERIFY(!m_view->contains(QStringLiteral("/b/b.epub")));
    QVERIFY(!m_view->contains(QStringLiteral("/b/a")));
    // With three rows the valid positions are 1 to 3, so 0 and 4 are both outside; itemText throws
    // a Failure numbered SubscriptOutOfRange instead of returning a text.
    for (int outside : {0, 4}) {
        try {
            m_view->itemText(outside);
            QFAIL("a position outside the list must be a failure");
        } catch (const Failure &failure) {
            QCOMPARE(failure.number(), int(Failure::SubscriptOutOfRange));
        }
    }
    m_view->removeSelected(); // nothing selected: nothing happens
    QCOMPARE(m_view->count(), 3);
    // Making index 1, the B.epub row, current and removing drops only that row; both a.epub
    // duplicates stay.
    m_view->setCurrentItem(m_view->topLevelItem(1));
    m_view->removeSelected();
    QCOMPARE(texts(*m_view), (QStringList{"/b/a.epub", "/b/a.epub"}));
    m_view->clear();
    QCOMPARE(m_view->count(), 0);
}

void TestInputListView::removal_data()
{
    // Each row names a gesture, its keyboard modifiers as an int, whether the busy fake reports
    // busy, the starting rows and the rows expected afterwards.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("expected");
    const QStringList abc{"a", "b", "c"};
    const QStringList ac{"a", "c"};
    // With a, b, c the gesture removes the selected second row b; a double-click below the rows
    // still removes the selection, and Delete works with any single modifier.
    QTest::newRow("double-click on the selected item") << "double-click" << 0 << false << abc << ac;
    QTest::newRow("double-click below the last item") << "double-click below" << 0 << false << abc << ac;
    QTest::newRow("Delete") << "delete" << 0 << false << abc << ac;
    QTest::newRow("Shift+Delete") << "delete" << int(Qt::ShiftModifier) << false << abc << ac;
    QTest::newRow("Ctrl+Delete") << "delete" << int(Qt::ControlModifier) << false << abc << ac;
    QTest::newRow("Alt+Delete") << "delete" << int(Qt::AltModifier) << false << abc << ac;
    // While busy neither gesture removes anything; on an empty list nothing is selected and both
    // leave the list empty.
    QTest::newRow("double-click while busy") << "double-click" << 0 << true << abc << abc;
    QTest::newRow("Delete while busy") << "delete" << 0 << true << abc << abc;
    QTest::newRow("double-click on an empty list") << "double-click below" << 0 << false << QStringList() << QStringList();
    QTest::newRow("Delete on an empty list") << "delete" << 0 << false << QStringList() << QStringList();
}

void TestInputListView::removal()
{
    QFETCH(QString, action);
    QFETCH(int, modifiers);
    QFETCH(bool, busy);
    QFETCH(QStringList, items);
    QFETCH(QStringList, expected);
    fill(items);
    // The click selects row 2 before busy is set, so busy blocks only the removal; an empty list
    // has no row to click.
    if (!items.isEmpty())
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(*m_view, 2));
    m_busy.busy = busy;

    // Any action other than the two double-click names is sent as a Delete key press with the
    // row's modifiers.
    if (action == QLatin1String("double-click"))
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(*m_view, 2));
    else if (action == QLatin1String("double-click below"))
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, belowItems(*m_view));
    else
        QTest::keyClick(m_view, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(texts(*m_view), expected);
}

void TestInputListView::reorderDrag_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("path"); // pressed position, then the positions the pointer moves over
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("selected");
    const QStringList abcd{"a", "b", "c", "d"};
    // Moving slowly carries the pressed row along, swapping with each row passed: a b c d becomes
    // b a c d, then b c a d, then b c d a, and the selection follows to 4.
    QTest::newRow("slowly from 1 to 4") << abcd << QList<int>{1, 2, 3, 4} << QStringList{"b", "c", "d", "a"} << 4;
    // A single jump swaps only the pressed row with the row under the pointer, so a and d trade
    // places while b and c stay.
    QTest::newRow("one jump from 1 to 4") << abcd << QList<int>{1, 4} << QStringList{"d", "b", "c", "a"} << 4;
    QTest::newRow("slowly from 4 to 1") << abcd << QList<int>{4, 3, 2, 1} << QStringList{"d", "a", "b", "c"} << 1;
    // Going from 2 to 3 and back swaps twice and restores the order.
    QTest::newRow("there and back") << abcd << QList<int>{2, 3, 2} << abcd << 2;
    QTest::newRow("pointer stays on the item") << abcd << QList<int>{2, 2, 2} << abcd << 2;
    // A row whose text equals the dragged row's is not swapped and the drag stays where it is: in
    // a a b, passing row 2 leaves the drag at 1, so reaching 3 swaps rows 1 and 3 to give b a a.
    QTest::newRow("same text does not move")
        << QStringList{"a", "b", "a"} << QList<int>{1, 3} << QStringList{"a", "b", "a"} << 1;
    QTest::newRow("same text is passed over slowly")
        << QStringList{"a", "a", "b"} << QList<int>{1, 2, 3} << QStringList{"b", "a", "a"} << 3;
}

void TestInputListView::reorderDrag()
{
    QFETCH(QStringList, items);
    QFETCH(QList<int>, path);
    QFETCH(QStringList, expected);
    QFETCH(int, selected);
    fill(items);
    QWidget *viewport = m_view->viewport();

    // The press alone starts the drag and records the pressed position as dragItem.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, path.first()));
    QVERIFY(m_view->isDragActive());
    QCOMPARE(m_view->dragItem(), path.first());
    // Each later element is a separate move to that row's centre, so every listed position is its
    // own step of the drag.
    for (qsizetype i = 1; i < path.size(); ++i)
        QTest::mouseMove(viewport, centreOf(*m_view, path.at(i)));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*m_view, path.last()));

    QVERIFY(!m_view->isDragActive());
    QCOMPARE(texts(*m_view), expected);
    // After release, the current row and dragItem both point to where the dragged text ended up.
    QCOMPARE(m_view->indexOfTopLevelItem(m_view->currentItem()) + 1, selected);
    QCOMPARE(m_view->dragItem(), selected);
    // A move with no button down afterwards changes nothing.
    QTest::mouseMove(viewport, centreOf(*m_view, 1));
    QCOMPARE(texts(*m_view), expected);
}

// The last dragged row stays remembered after release, so a later press with another button on
// empty space followed by a move still carries it: a was moved to 2, and moving over 3 swaps it on
// to give b c a.
void TestInputListView::laterPressDragsTheLastDraggedItem()
{
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QWidget *viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, 1));
    QTest::mouseMove(viewport, centreOf(*m_view, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*m_view, 2));
    QCOMPARE(texts(*m_view), (QStringList{"b", "a", "c"}));

    // A press where there is no item, then a move over another item.
    QTest::mousePress(viewport, Qt::RightButton, {}, belowItems(*m_view));
    QTest::mouseMove(viewport, centreOf(*m_view, 3));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, centreOf(*m_view, 3));
    QCOMPARE(texts(*m_view), (QStringList{"b", "c", "a"}));
}

void TestInputListView::dragItemThatIsGoneDoesNothing_data()
{
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("dragged item removed") << false << QStringList{"a", "b"};
    QTest::newRow("list cleared and refilled") << true << QStringList{"x", "y"};
}

// Once the remembered drag row is removed or the list is cleared, dragItem reads 0, and a later
// press on empty space followed by moves changes no rows.
void TestInputListView::dragItemThatIsGoneDoesNothing()
{
    QFETCH(bool, clear);
    QFETCH(QStringList, expected);
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QWidget *viewport = m_view->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(*m_view, 3));
    // A click is a press and a release, so it also sets the remembered drag row to the clicked
    // position 3.
    QCOMPARE(m_view->dragItem(), 3);
    if (clear) {
        m_view->clear();
        fill({QStringLiteral("x"), QStringLiteral("y")});
    } else {
        m_view->removeSelected();
    }
    // Removing row 3 or clearing resets it to 0, even after refilling with two rows.
    QCOMPARE(m_view->dragItem(), 0);

    QTest::mousePress(viewport, Qt::RightButton, {}, belowItems(*m_view));
    QTest::mouseMove(viewport, centreOf(*m_view, 1));
    QTest::mouseMove(viewport, centreOf(*m_view, 2));
    QTest::mouseRelease(viewport, Qt::RightButton, {}, centreOf(*m_view, 2));
    QCOMPARE(texts(*m_view), expected);

    // The list works on as before.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, 1));
    QTest::mouseMove(viewport, centreOf(*m_view, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*m_view, 2));
    // A new left press on row 1 dragged to 2 swaps the two remaining rows.
    QCOMPARE(texts(*m_view), (QStringList{expected.at(1), expected.at(0)}));
}

void TestInputListView::dragPointer_data()
{
    // Each row gives the file passed to setDragCursorFile and the cursor shape expected on the
    // viewport during a drag.
    QTest::addColumn<QString>("iconFile");
    QTest::addColumn<int>("shape");
    // A readable icon beside the program gives a bitmap cursor; a missing file, or one that is not
    // an image such as this test's own source, falls back to Qt's closed-hand cursor.
    QTest::newRow("drag.ico beside the program")
        << qEnvironmentVariable("QUORVANE_PROGRAM_DIR") + "/drag.ico" << int(Qt::BitmapCursor);
    QTest::newRow("drag.ico missing") << "/nonexistent/drag.ico" << int(Qt::ClosedHandCursor);
    QTest::newRow("drag.ico unreadable")
        << qEnvironmentVariable("QUORVANE_TEST_SOURCE_DIR") + "/filelist/tst_inputlistview.cpp"
        << int(Qt::ClosedHandCursor);
}

void TestInputListView::dragPointer()
{
    QFETCH(QString, iconFile);
    QFETCH(int, shape);
    m_view->setDragCursorFile(iconFile);
    fill({QStringLiteral("a"), QStringLiteral("b")});
    QWidget *viewport = m_view->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, 1));
    // The press sets an explicit viewport cursor and the release unsets it, so WA_SetCursor is
    // cleared again afterwards.
    QVERIFY(viewport->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(int(viewport->cursor().shape()), shape);
    if (shape == Qt::BitmapCursor)
        QCOMPARE(viewport->cursor().pixmap().size(), QSize(32, 32));
    QTest::mouseMove(viewport, centreOf(*m_view, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*m_view, 2));
    QVERIFY(!viewport->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(texts(*m_view), (QStringList{"b", "a"}));
}

void TestInputListView::autoScrollAtOwnEdges_data()
{
    QTest::addColumn<int>("edge"); // -1 top, 0 middle, +1 bottom
    QTest::newRow("near the top edge") << -1;
    QTest::newRow("in the middle") << 0;
    QTest::newRow("near the bottom edge") << 1;
}

void TestInputListView::autoScrollAtOwnEdges()
{
    QFETCH(int, edge);
    QStringList items;
    // With sixty rows centred on row 31, the scroll bar has room to move either way.
    for (int i = 1; i <= 60; ++i)
        items.append(QStringLiteral("item %1").arg(i));
    fill(items);
    // Wherever the window stands on the screen: only the list's own edges count.
    m_view->move(edge == 0 ? 0 : 400, edge == 1 ? 0 : 500);
    m_view->scrollToItem(m_view->topLevelItem(30), QAbstractItemView::PositionAtCenter);
    QWidget *viewport = m_view->viewport();

    // The rows under the viewport's first and last pixel rows give the visible range as 1-based
    // positions.
    QTreeWidgetItem *firstVisible = m_view->itemAt(QPoint(5, 1));
    QTreeWidgetItem *lastVisible = m_view->itemAt(QPoint(5, viewport->height() - 1));
    QVERIFY(firstVisible && lastVisible);
    const int first = m_view->indexOfTopLevelItem(firstVisible) + 1;
    const int last = m_view->indexOfTopLevelItem(lastVisible) + 1;
    const int middle = (first + last) / 2;
    // Near the top the drag starts one row below the first visible row and aims at it; near the
    // bottom it starts in the middle and aims at the last; in the middle it moves one row down.
    // With rows 25 to 37 visible, these are 26 to 25, 31 to 37 and 31 to 32.
    const int start = edge < 0 ? first + 1 : middle;
    const int target = edge < 0 ? first : edge > 0 ? last : middle + 1;
    const int scrollBefore = m_view->verticalScrollBar()->value();

    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, start));
    QPoint pointer = centreOf(*m_view, target);
    // At an edge the pointer goes 2 pixels inside the viewport's top or bottom, keeping the
    // target's x, so the view's own edge starts the scrolling.
    if (edge != 0)
        pointer.setY(edge < 0 ? 2 : viewport->height() - 2);
    QTest::mouseMove(viewport, pointer);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointer);

    // The started row's text must end at the target position, whether or not the list scrolled.
    QCOMPARE(m_view->itemText(target), QStringLiteral("item %1").arg(start));
    const int scrollAfter = m_view->verticalScrollBar()->value();
    if (edge < 0)
        QVERIFY2(scrollAfter < scrollBefore, qPrintable(QStringLiteral("%1 -> %2").arg(scrollBefore).arg(scrollAfter)));
    else if (edge > 0)
        QVERIFY2(scrollAfter > scrollBefore, qPrintable(QStringLiteral("%1 -> %2").arg(scrollBefore).arg(scrollAfter)));
    else
        QCOMPARE(scrollAfter, scrollBefore);
    const QRect visible = viewport->rect();
    // The row beyond the target in the drag's direction must now be visible, showing the list
    // scrolled at least one row.
    if (edge != 0) {
        const int neighbour = target + edge;
        QVERIFY(visible.contains(m_view->visualItemRect(m_view->topLevelItem(neighbour - 1)).center()));
    }
}

void TestInputListView::convertedRowOpensInsteadOfGoing_data()
{
    // Each row sets an outcome and result path on row b, activates it by Enter or double-click,
    // and lists the positions expected in resultOpenRequested and the rows left afterwards.
    QTest::addColumn<RowOutcome>("outcome");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QList<int>>("opened");
    QTest::addColumn<QStringList>("left");
    const QStringList all{"a", "b", "c"};
    // A done row, or a skipped one with a result path, asks to open its result at position 2 and
    // is kept; a failed or waiting row is removed by double-click, and Enter on a failed row does
    // nothing.
    QTest::newRow("done, double-click") << RowOutcome::Done << "/out/b.djvu" << false << QList<int>{2} << all;
    QTest::newRow("done, Enter") << RowOutcome::Done << "/out/b.djvu" << true << QList<int>{2} << all;
    QTest::newRow("skipped beside its DjVu, double-click") << RowOutcome::Skipped << "/out/b.djvu" << false
                                                           << QList<int>{2} << all;
    QTest::newRow("failed, double-click removes") << RowOutcome::Failed << "" << false << QList<int>{}
                                                  << QStringList{"a", "c"};
    QTest::newRow("failed, Enter does nothing") << RowOutcome::Failed << "" << true << QList<int>{} << all;
    QTest::newRow("waiting, double-click removes") << RowOutcome::Waiting << "" << false << QList<int>{}
                                                   << QStringList{"a", "c"};
}

void TestInputListView::convertedRowOpensInsteadOfGoing()
{
    QFETCH(RowOutcome, outcome);
    QFETCH(QString, result);
    QFETCH(bool, enter);
    QFETCH(QList<int>, opened);
    QFETCH(QStringList, left);
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // itemKey turns position 2 into the key by which setItemOutcome addresses the row.
    m_view->setItemOutcome(m_view->itemKey(2), outcome, result);
    QSignalSpy openRequests(m_view, &InputListView::resultOpenRequested);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(*m_view, 2));

    if (enter)
        QTest::keyClick(m_view, Qt::Key_Return);
    else
        QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, centreOf(*m_view, 2));

    QList<int> requested;
    // The first signal argument is the 1-based position of the row whose result should open.
    for (const QList<QVariant> &request : std::as_const(openRequests))
        requested << request.at(0).toInt();
    QCOMPARE(requested, opened);
    QCOMPARE(texts(*m_view), left);
}

void TestInputListView::menuKeysAskForTheCurrentRowsMenu_data()
{
    // Each row gives a key with its modifiers, the 1-based current row or 0 for none, and the
    // positions expected in rowMenuRequested.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("menus");
    // The menu key and Shift+F10 ask for the current row's menu; F10 without Shift, or no current
    // row, asks for none.
    QTest::newRow("menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 2 << QList<int>{2};
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 3 << QList<int>{3};
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << 2 << QList<int>{};
    QTest::newRow("no current row") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 0 << QList<int>{};
}

void TestInputListView::menuKeysAskForTheCurrentRowsMenu()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, current);
    QFETCH(QList<int>, menus);
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    m_view->setCurrentItem(current > 0 ? m_view->topLevelItem(current - 1) : nullptr);
    QSignalSpy menuRequests(m_view, &InputListView::rowMenuRequested);

    QTest::keyClick(m_view, Qt::Key(key), modifiers);

    QList<int> requested;
    for (const QList<QVariant> &request : std::as_const(menuRequests)) {
        requested << request.at(0).toInt();
        // The menu opens over its row.
        const QRect row = m_view->visualItemRect(m_view->topLevelItem(request.at(0).toInt() - 1));
        // The second signal argument is a global point that must map back to the row's bottom-left
        // corner in viewport coordinates.
        QCOMPARE(m_view->viewport()->mapFromGlobal(request.at(1).toPoint()), row.bottomLeft());
    }
    QCOMPARE(requested, menus);
}

void TestInputListView::reorderDragIsAChangeOfOrder()
{
    // The drag exchanges the rows' contents in place; a run following the list's
    // order and the kept list must still learn of it.
    fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The revision is read before the drag, so any change afterwards shows the reorder was
    // registered.
    const quint64 revision = m_view->orderRevision();
    QSignalSpy changes(m_view, &InputListView::contentChanged);
    QWidget *viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centreOf(*m_view, 1));
    QTest::mouseMove(viewport, centreOf(*m_view, 2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*m_view, 2));
    QCOMPARE(texts(*m_view), (QStringList{"b", "a", "c"}));
    QVERIFY(m_view->orderRevision() != revision);
    // One drag with a single swap emits contentChanged once.
    QCOMPARE(changes.size(), 1);
}

// Progress text and the converting flag leave contentChanged silent; only setItemOutcome emits it
// here, once.
void TestInputListView::statusChangesThatAreNotOutcomesAreNoChange()
{
    fill({QStringLiteral("a")});
    QSignalSpy changes(m_view, &InputListView::contentChanged);
    const quint64 key = m_view->itemKey(1);
    m_view->setItemStatus(key, QStringLiteral("PDF 40 %"), QString());
    m_view->setItemConverting(key, true);
    QCOMPARE(changes.size(), 0);
    m_view->setItemOutcome(key, RowOutcome::Done, QStringLiteral("/out/a.djvu"));
    QCOMPARE(changes.size(), 1);
}

// Each row says whether appendRow is told the file is missing and which status column 1 should
// show.
void TestInputListView::keptRowComesBack_data()
{
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("shown");
    QTest::newRow("file there") << false << "Failed: not an e-book";
    QTest::newRow("file gone") << true << "File missing";
}

void TestInputListView::keptRowComesBack()
{
    QFETCH(bool, missing);
    QFETCH(QString, shown);
    // A failed row as a kept list would restore it, with a short status, a longer reason and an
    // empty last field.
    const ListRow kept{QStringLiteral("/books/a.epub"), RowOutcome::Failed, QStringLiteral("Failed: not an e-book"),
                       QStringLiteral("not an e-book: the whole story"), QString()};
    m_view->appendRow(kept, missing);
    // Column 1 shows the kept status, or File missing when appendRow is told the file is gone.
    QCOMPARE(m_view->topLevelItem(0)->text(1), shown);
    // Kept as it was, so that a file that comes back shows its status again.
    QCOMPARE(m_view->row(1), kept);
    // A new run's word replaces "File missing".
    m_view->setItemStatus(m_view->itemKey(1), QStringLiteral("Waiting"), QString());
    QCOMPARE(m_view->row(1).status, QStringLiteral("Waiting"));
}

void TestInputListView::screenReaderReadsPathWithStatus()
{
    // Column 0's accessible text starts as the bare path; after setItemStatus it becomes the path,
    // a comma and space, then the status, while the third argument becomes the accessible
    // description.
    fill({QStringLiteral("/books/a.epub")});
    QTreeWidgetItem *item = m_view->topLevelItem(0);
    QCOMPARE(item->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("/books/a.epub"));
    m_view->setItemStatus(m_view->itemKey(1), QStringLiteral("Failed: not an e-book"), QStringLiteral("the reason"));
    QCOMPARE(item->data(0, Qt::AccessibleTextRole).toString(), QStringLiteral("/books/a.epub, Failed: not an e-book"));
    QCOMPARE(item->data(0, Qt::AccessibleDescriptionRole).toString(), QStringLiteral("the reason"));
}

// QTEST_MAIN supplies main for this test class; the moc include is needed because a Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestInputListView)
#include "tst_inputlistview.moc"
