#pragma once

#include <QCoreApplication>

class Failure;
class Prompts;

// Handlers without a failure trap (the option clicks, changes of the folder text)
// tell the user once per session that the settings cannot be saved, so typing into
// the folder text does not bring up a message at every keystroke.
class SettingsFailureNotice
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFailureNotice)

public:
    explicit SettingsFailureNotice(Prompts &prompts);

    void report(const Failure &failure);
    bool shown() const { return m_shown; }

private:
    Prompts &m_prompts;
    bool m_shown = false;
};
