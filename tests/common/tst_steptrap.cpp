/*
 * Tests StepTrap, which runs the numbered steps of a handler, and the ErrorReport text it shows. A
 * step that throws is reported once through the prompts, counted, and returns false, while later
 * steps still run. test() turns a condition that throws into true, so the guarded branch is taken;
 * when nothing throws it passes the condition's own result through. ScriptedPrompts records each
 * prompt instead of showing it.
 */
#include "common/ErrorReport.h"
#include "common/Failure.h"
#include "common/StepTrap.h"
#include "support/ScriptedPrompts.h"

#include <QtTest>

#include <stdexcept>

class TestStepTrap : public QObject
{
    Q_OBJECT

private slots:
    void reportText();
    void failedStepIsReportedAndHandlerGoesOn();
    void failedTestGoesIntoGuardedBranch();
    void testResultPassesThroughWhenNoFailure();
    void foreignExceptionsAreReportedToo();
};

void TestStepTrap::reportText()
{
    // The report is the message, then a location line with the handler name and line number, then
    // a request that ends in the support address; CR LF follows the message and two CRs follow the
    // location line.
    const QString text = ErrorReport::text(QStringLiteral("Subscript out of range"),
                                           ErrorReport::handlerLocation(QStringLiteral("Form1.Form_Load")), 136);
    QCOMPARE(text, QStringLiteral("Subscript out of range\r\nin Quorvane2021/08/31.Form1.Form_Load at line 136\r\r"
                                  "Please email screenshot of this message to ")
                 + ErrorReport::supportAddress());
    QVERIFY(ErrorReport::supportAddress().contains(QLatin1Char('@')));
}

void TestStepTrap::failedStepIsReportedAndHandlerGoesOn()
{
    ScriptedPrompts prompts;
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.PushButton2_Click")));
    QList<int> ran;
    // step returns true when the action finishes and false when it throws, and the number passed
    // in is the line the report quotes.
    QVERIFY(trap.step(100, [&] { ran << 100; }));
    QVERIFY(!trap.step(102, [&] {
        ran << 102;
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    }));
    QVERIFY(trap.step(104, [&] { ran << 104; }));

    // Step 102 ran up to its throw, and 104 still ran after the failure, so a failed step does not
    // stop the handler.
    QCOMPARE(ran, (QList<int>{100, 102, 104}));
    QCOMPARE(trap.failureCount(), 1);
    QCOMPARE(prompts.asked.size(), 1);
    const ScriptedPrompts::Asked &report = prompts.asked.first();
    QCOMPARE(report.title, QStringLiteral("Application Error"));
    QCOMPARE(report.icon, Prompts::Icon::Warning);
    QVERIFY(report.text.startsWith(QStringLiteral("Subscript out of range\r\nin Quorvane2021/08/31."
                                                  "Form1.PushButton2_Click at line 102\r\r")));
}

void TestStepTrap::failedTestGoesIntoGuardedBranch()
{
    ScriptedPrompts prompts;
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.X")));
    // A condition that throws makes test return true, so the caller enters the branch it guards,
    // and the failure is still reported with its line.
    const bool result = trap.test(116, []() -> bool { throw Failure(Failure::FileNotFound, QStringLiteral("gone")); });
    QVERIFY(result);
    QCOMPARE(prompts.messages().size(), 1);
    QVERIFY(prompts.messages().first().contains(QStringLiteral("at line 116")));
}

void TestStepTrap::testResultPassesThroughWhenNoFailure()
{
    ScriptedPrompts prompts;
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.X")));
    QVERIFY(!trap.test(104, [] { return false; }));
    QVERIFY(trap.test(106, [] { return true; }));
    QVERIFY(prompts.asked.isEmpty());
}

void TestStepTrap::foreignExceptionsAreReportedToo()
{
    ScriptedPrompts prompts;
    StepTrap trap(prompts, ErrorReport::handlerLocation(QStringLiteral("Form1.X")));
    trap.step(100, [] { throw std::runtime_error("disk on fire"); });
    // Exceptions other than Failure, even a thrown int, are caught and reported too, and a
    // std::exception's what() text leads its message.
    trap.step(102, [] { throw 42; });
    QCOMPARE(prompts.messages().size(), 2);
    QVERIFY(prompts.messages().at(0).startsWith(QStringLiteral("disk on fire\r\n")));
}

QTEST_GUILESS_MAIN(TestStepTrap)
#include "tst_steptrap.moc"
