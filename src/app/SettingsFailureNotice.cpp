/*
 * Shows at most one warning per instance when settings cannot be saved. The warning carries the
 * failure's description and says that the user's choices will not be remembered.
 */
#include "app/SettingsFailureNotice.h"

#include "common/ApplicationTitle.h"
#include "common/Failure.h"
#include "common/Prompts.h"

SettingsFailureNotice::SettingsFailureNotice(Prompts &prompts)
    : m_prompts(prompts)
{
}

void SettingsFailureNotice::report(const Failure &failure)
{
    // Once the warning has been shown, every later failure is dropped whatever its description;
    // shown() lets callers check this.
    if (m_shown)
        return;
    m_shown = true;
    m_prompts.showMessage(applicationTitle(),
                          //: %1: what went wrong, for example "Settings cannot be saved to <file>"
                          tr("%1\n\nYour choices are shown but will not be remembered "
                             "the next time the program starts.")
                              .arg(failure.description()),
                          Prompts::Icon::Warning);
}
