#include "filelist/NaturalOrder.h"

#include <QLocale>

namespace {

QLocale collationLocale()
{
    // Under the C locale (services, batch jobs, LANG=C.UTF-8) Qt compares code
    // points and ignores the numeric mode, so there the common root order of
    // Unicode is taken, which English uses unchanged.
    const QLocale system;
    if (system.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return system;
}

} // namespace

NaturalOrder::NaturalOrder()
    : m_collator(collationLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool NaturalOrder::lessThan(QStringView left, QStringView right) const
{
    const int order = m_collator.compare(left, right);
    if (order != 0)
        return order < 0;
    return left.compare(right) < 0;
}
