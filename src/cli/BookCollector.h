#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Prompts;

// Turns the command line's books and folders into the list of books to convert:
// a book is taken as given (its content check comes with the run), a folder is
// scanned like the window's folder scan, with the same admission rules, for every
// extension asked for. Every path comes out absolute, each book once.
class BookCollector
{
    Q_DECLARE_TR_FUNCTIONS(BookCollector)

public:
    struct Result {
        QStringList books;
        QStringList errors; // one line each: a missing path, a folder without books
    };

    static Result collect(const QStringList &inputs, const QStringList &extensions, Prompts &prompts);
};
