/*
 * Moves the two run options between their controls and the settings store. restore fills the spin
 * box and the combo box from the stored strings, and save writes their current values back as
 * strings under the same keys that StartConvertingCommand::readOptions reads when a run starts.
 */
#include "app/RunOptions.h"

#include "common/SettingsStore.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QString BooksAtOnceKey = QStringLiteral("BooksAtOnce");
const QString WhenDjvuExistsKey = QStringLiteral("WhenDjvuExists");

} // namespace

RunOptions::RunOptions(QSpinBox *booksAtOnce, QComboBox *whenDjvuExists, SettingsStore &settings)
    : m_booksAtOnce(booksAtOnce)
    , m_whenDjvuExists(whenDjvuExists)
    , m_settings(settings)
{
}

void RunOptions::restore()
{
    // The blockers keep both controls' change signals silent while the stored values are shown, so
    // nothing connected to them reacts to a restore. They are released when the function returns.
    const QSignalBlocker blockBooks(m_booksAtOnce);
    const QSignalBlocker blockExists(m_whenDjvuExists);
    bool ok = false;
    const int books = m_settings.readSetting(BooksAtOnceKey, QStringLiteral("0")).trimmed().toInt(&ok);
    // A stored value that does not parse, or lies outside the spin box's range, falls back to 0.
    // For example, "12" with a range of 0..8 shows 0.
    m_booksAtOnce->setValue(ok && books >= m_booksAtOnce->minimum() && books <= m_booksAtOnce->maximum() ? books : 0);
    // Each item's user data is matched case-insensitively (MatchFixedString), so a stored "skip"
    // finds the item whose data is "Skip". No match selects the first item.
    const int choice = m_whenDjvuExists->findData(m_settings.readSetting(WhenDjvuExistsKey, QStringLiteral("Replace")),
                                                  Qt::UserRole, Qt::MatchFixedString);
    m_whenDjvuExists->setCurrentIndex(choice >= 0 ? choice : 0);
}

void RunOptions::save()
{
    m_settings.writeSetting(BooksAtOnceKey, QString::number(m_booksAtOnce->value()));
    m_settings.writeSetting(WhenDjvuExistsKey, m_whenDjvuExists->currentData().toString());
}
