#pragma once

#include <QString>

// Whether an EPUB holds right-to-left text (Arabic, Hebrew, Persian, Urdu, ...):
// its package names such a language, or its chapters hold such letters. Read in
// the program itself, so that left-to-right books cost no extra process.
class RightToLeftBook
{
public:
    static bool of(const QString &epubPath);

    // "ar", "he-IL", "fa", "ur", "az-Arab", ...: a language written from the right.
    static bool isRightToLeftLanguage(const QString &tag);
};
