#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Small fixed-layout EPUB files whose spine lists pictures, made with Qt's image
// writers and the zip command: the mimetype entry first and stored, then the
// container, the package, a navigation document and the pages.
class PictureBookFixture
{
public:
    struct Page {
        QString file; // under OEBPS/
        QString mediaType;
        QByteArray content;
        QString spineProperties; // "page-spread-left", ...
        // An XHTML page that shows the picture, named in the manifest as its
        // fallback; the table of contents then links that page.
        bool xhtmlFallback = false;
    };

    QString title = QStringLiteral("A Picture Book");
    QString author = QStringLiteral("A. Painter");
    bool rightToLeft = false;
    // A navigation document with "Page N" for every page.
    bool withContents = true;
    QList<Page> pages;

    // Writes the book at path; false when a file or zip failed.
    bool write(const QString &path) const;

    // The picture in an image format ("PNG", "JPEG") as a file holds it.
    static QByteArray encoded(const QImage &image, const char *format);
    static QByteArray png(QSize size, QColor colour);
    static QByteArray jpeg(QSize size, QColor colour);
    // A page of black text on white only (every pixel black or white).
    static QByteArray bitonalPng(QSize size);
    static QByteArray svg(QSizeF viewBox, QColor colour);
    // Qt writes no GIF: a one-pixel red GIF, byte for byte.
    static QByteArray gif();
};
