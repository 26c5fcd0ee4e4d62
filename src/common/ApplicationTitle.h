#pragma once

#include <QString>

// The product name, shown as the window caption.
inline constexpr char16_t ProductName[] = u"Quorvane";

// The caption of message boxes that bring no title of their own: the product
// name cut at its last space until it is at most 40 characters long. A name
// without a space is kept whole.
QString makeApplicationTitle(const QString &productName);

// MakeApplicationTitle of the product name.
QString applicationTitle();
