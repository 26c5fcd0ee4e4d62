#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>

// The order file managers list names in: numbers by their value ("Book 2" before
// "Book 10"), letters without regard to case, by the user's language. Names the
// language holds equal ("a.epub", "A.epub") still come in one fixed order, so a
// listing never depends on the order the file system happened to give.
class NaturalOrder
{
public:
    NaturalOrder();

    bool lessThan(QStringView left, QStringView right) const;
    bool operator()(const QString &left, const QString &right) const { return lessThan(left, right); }

private:
    QCollator m_collator;
};
