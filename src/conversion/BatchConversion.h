#pragma once

#include "ProcessRunner.h"

#include <QString>

#include <memory>

class BusyPointer;
class ConversionRuntime;
class ConversionSummary;
class InputList;
class OutputMode;
class ProgressDisplay;
class Prompts;
class StepTrap;

// The Start Converting command: checks that there is work and a destination,
// makes the runtime ready, turns every list entry into a DjVu file through the two
// converters, takes the runtime away and says how it went.
class BatchConversion
{
public:
    // handlerTag names the command in error reports. Without a runner, the real one is used.
    BatchConversion(InputList &list, OutputMode &output, ProgressDisplay &bar, BusyPointer &pointer,
                    Prompts &prompts, ConversionRuntime &runtime, QString programFolder, QString handlerTag,
                    ProcessRunner *runner = nullptr);
    ~BatchConversion();

    // The whole Start Converting command; does nothing while a run is under way.
    void start();
    bool runInProgress() const { return m_runInProgress; }

    // RuntimeFolder + "/ebook-convert".
    QString firstConverter() const;
    // program folder + "/pdf2djvu/pdf2djvu".
    QString secondConverter() const;

private:
    void convertAll(StepTrap &trap);
    void convertEntry(StepTrap &trap, int i, ConversionSummary &summary);
    // A converter run that shows its wait on the bar, from the bar's text and value of now.
    ProcessRequest converterRequest(const QString &program, const QStringList &arguments) const;
    void showMessage(const QString &text);

    InputList &m_list;
    OutputMode &m_output;
    ProgressDisplay &m_bar;
    BusyPointer &m_pointer;
    Prompts &m_prompts;
    ConversionRuntime &m_runtime;
    QString m_programFolder;
    QString m_handlerTag;
    std::unique_ptr<ProcessRunner> m_ownRunner;
    ProcessRunner &m_runner;
    bool m_runInProgress = false;
};
