#pragma once

#include <QString>

// Where one book of a run stands.
// MakingText: a right-to-left book's DjVu gets its hidden text in reading order;
// MakingPages: a picture book's DjVu is made from its pages.
enum class BookState { Waiting, MakingPdf, MakingDjvu, MakingText, MakingPages, Done, Failed, Skipped, Stopped };

// What a front end learns of one book: a copy, so it may be kept after the book
// has gone.
struct BookReport {
    quint64 key = 0;   // the front end's own, given when the book was queued
    QString source;    // absolute once the book is planned; as queued before
    QString output;    // the DjVu file it gives, or would give
    BookState state = BookState::Waiting;
    // The status column's words: "Waiting", "PDF 40 %", "DjVu page 12 of 230",
    // "DjVu text", "Pages 12 of 40", "Done (1.2 MB)", "Failed: <short reason>", "Skipped: DjVu exists", "Stopped".
    QString status;
    QString reason;  // the whole reason of a failure, with the converter's last words
    QString warning; // said about a converted book (a damaged EPUB)
    int pages = 0;   // of its PDF, once made (counted, or estimated when it cannot be); 0 before
    double weight = 1.0;   // the book's work in pages
    double workDone = 0.0; // of weight
    double seconds = 0.0;
    bool started = false; // false: it ended without being taken up (stopped while waiting)

    bool isOver() const { return state >= BookState::Done; }
};
