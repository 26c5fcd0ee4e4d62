/*
 * Gives list items by one-based position, throwing a Failure for anything outside 1 to count.
 */
#include "cli/PathList.h"

#include "common/Failure.h"

QString PathList::itemText(int i) const
{
    if (i < 1 || i > m_paths.size())
        throw Failure(Failure::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return m_paths.at(i - 1);
}
