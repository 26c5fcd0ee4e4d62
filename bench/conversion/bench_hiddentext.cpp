// How long a right-to-left book's words take to read and turn into the djvused
// script in all, in the program's own thread (the step spreads it over turns of the
// event loop of at most about 20 ms each): a 600-page book of 40 lines of 10 words.
#include "conversion/HiddenTextScript.h"
#include "conversion/PdfWordLayout.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSize>

#include <cstdio>

int main()
{
    constexpr int Pages = 600;
    const QStringList words = {QStringLiteral("םולש"), QStringLiteral("ةنيدملا"), QStringLiteral("2021"),
                               QStringLiteral("Python"), QStringLiteral(",םלוע"), QStringLiteral("يف")};
    QByteArray document = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><doc>\n";
    for (int p = 0; p < Pages; ++p) {
        document += "<page width=\"612.000000\" height=\"792.000000\"><flow><block>\n";
        for (int l = 0; l < 40; ++l) {
            const QByteArray y = QByteArray::number(60.0 + l * 17.5, 'f', 6);
            document += "<line xMin=\"72.000000\" yMin=\"" + y + "\" xMax=\"540.000000\" yMax=\"" + y + "\">\n";
            for (int w = 0; w < 10; ++w)
                document += "<word xMin=\"" + QByteArray::number(72.0 + w * 46.8, 'f', 6) + "\" yMin=\"" + y
                    + "\" xMax=\"" + QByteArray::number(110.0 + w * 46.8, 'f', 6) + "\" yMax=\"" + y + "\">"
                    + words.at((p + l + w) % words.size()).toUtf8() + "</word>\n";
            document += "</line>\n";
        }
        document += "</block></flow></page>\n";
    }
    document += "</doc></body></html>\n";

    QElapsedTimer clock;
    clock.start();
    QBuffer buffer(&document);
    buffer.open(QIODevice::ReadOnly);
    const QList<PdfPage> pages = PdfWordLayout::read(buffer, nullptr);
    const qint64 read = clock.restart();
    const QByteArray script = HiddenTextScript::write(pages, QList<QSize>(pages.size(), QSize(2550, 3300)), QStringLiteral("/x.djvu"));
    const qint64 written = clock.elapsed();
    std::printf("%d pages, %.1f MB of words: read in %lld ms, script (%.1f MB) in %lld ms\n", int(pages.size()),
                document.size() / 1e6, read, script.size() / 1e6, written);
    return pages.size() == Pages ? 0 : 1;
}
