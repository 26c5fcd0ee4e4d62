<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BookCollector</name>
    <message>
        <location filename="../src/cli/BookCollector.cpp" line="+51"/>
        <source>no books (*.%1) in folder: %2</source>
        <extracomment>%1: the extensions looked for, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %2: the folder.</extracomment>
        <translation>в папке нет книг (*.%1): %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not a file or folder: %1</source>
        <extracomment>%1: a path on the command line that is neither, such as a device.</extracomment>
        <translation>не файл и не папка: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no such file or folder: %1</source>
        <extracomment>%1: a path on the command line.</extracomment>
        <translation>нет такого файла или папки: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+38"/>
        <source>Converts EPUB books to DjVu with the same converters, rules and naming as the Quorvane window.</source>
        <translation>Преобразует книги EPUB в DjVu теми же конвертерами, по тем же правилам и с теми же именами файлов, что и окно Quorvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the DjVu files into DIR (default: the current folder).</source>
        <translation>Записывать файлы DjVu в папку ПАПКА (по умолчанию: текущая папка).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIR</source>
        <extracomment>The value of --output in --help, in capitals; the description names it.</extracomment>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write each DjVu file next to its book.</source>
        <translation>Записывать каждый файл DjVu рядом с его книгой.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert N books at once (default: automatic, as in the window).</source>
        <translation>Преобразовывать N книг одновременно (по умолчанию: автоматически, как в окне).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave a book alone when its DjVu file exists already.</source>
        <translation>Пропускать книгу, если её файл DjVu уже существует.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing DjVu files (the default).</source>
        <translation>Заменять существующие файлы DjVu (по умолчанию).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution passed to pdf2djvu.</source>
        <translation>Разрешение, передаваемое pdf2djvu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MINUTES</source>
        <extracomment>The value of --stall-limit and --book-limit in --help, in capitals; the descriptions name it.</extracomment>
        <translation>МИН</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop a book whose converter has shown no progress and used next to no processor time for MINUTES (default: 10; 0: never).</source>
        <translation>Останавливать книгу, если её конвертер МИН минут не продвигался и почти не занимал процессор (по умолчанию: 10; 0 — никогда).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a book still converting after MINUTES (default: 0, no limit).</source>
        <translation>Останавливать книгу, которая всё ещё преобразуется через МИН минут (по умолчанию: 0, без ограничения).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extension of the books a folder scan takes (default: epub); may be given more than once.</source>
        <translation>Расширение книг, которые берутся при просмотре папок (по умолчанию: epub); можно указать несколько раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXT</source>
        <extracomment>The value of --ext in --help, in capitals; the description does not name it.</extracomment>
        <translation>РАСШ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List what would be converted, where it would go and why anything would be skipped; convert nothing.</source>
        <translation>Показать, что будет преобразовано, куда попадёт результат и почему что-то будет пропущено; ничего не преобразовывать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write one JSON summary to standard output at the end.</source>
        <translation>В конце вывести сводку JSON на стандартный вывод.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show no progress, only errors.</source>
        <translation>Не показывать ход работы, только ошибки.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also tell each book&apos;s start and stages.</source>
        <translation>Сообщать также о начале и этапах каждой книги.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Also take the books and folders listed in FILE, one a line (- reads standard input); may be given more than once.</source>
        <translation>Также взять книги и папки, перечисленные в файле ФАЙЛ, по одной на строку (- читает стандартный ввод); можно указать несколько раз.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <extracomment>The value of --files-from in --help, in capitals; the description names it.</extracomment>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The --files-from lists end each path with a NUL byte, as find -print0 writes them.</source>
        <translation>Пути в списках --files-from завершаются байтом NUL, как их записывает find -print0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert only share K of N (K from 0): the books whose place in the library sorted by path is K modulo N.</source>
        <translation>Преобразовать только долю K из N (K с нуля): книги, чей номер в библиотеке, упорядоченной по пути, равен K по модулю N.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep converting the books that appear in FOLDER, or are replaced there, until stopped.</source>
        <translation>Непрерывно преобразовывать книги, которые появляются в папке ПАПКА или заменяются в ней, до остановки.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --watch in --help, in capitals; the description names it.</extracomment>
        <translation>ПАПКА</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BOOK-OR-FOLDER</source>
        <extracomment>The books and folders in --help&apos;s list of arguments, in capitals.</extracomment>
        <translation>КНИГА-ИЛИ-ПАПКА</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPUB books, and folders to scan for them with every folder below.</source>
        <translation>Книги EPUB и папки, в которых их искать вместе со всеми вложенными папками.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOOK-OR-FOLDER...</source>
        <extracomment>The books and folders in --help&apos;s usage line: the same word as BOOK-OR-FOLDER, then &quot;...&quot;.</extracomment>
        <translation>КНИГА-ИЛИ-ПАПКА...</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>--watch needs a folder</source>
        <translation>для --watch нужна папка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch cannot be used with --%1</source>
        <translation>--watch нельзя использовать вместе с --%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch takes no other books or folders</source>
        <translation>--watch не принимает других книг или папок</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no book or folder given</source>
        <translation>не указано ни книги, ни папки</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--null needs --files-from</source>
        <translation>для --null нужен --files-from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--shard needs K/N with 0 &lt;= K &lt; N, such as 0/16, not &quot;%1&quot;</source>
        <translation>--shard требует K/N, где 0 &lt;= K &lt; N, например 0/16, а не «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output and --beside cannot be used together</source>
        <translation>--output и --beside нельзя использовать вместе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--skip-existing and --replace cannot be used together</source>
        <translation>--skip-existing и --replace нельзя использовать вместе</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--quiet and --verbose cannot be used together</source>
        <translation>--quiet и --verbose нельзя использовать вместе</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output needs a folder</source>
        <translation>для --output нужна папка</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--jobs needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--jobs требует целое число не меньше 1, а не «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--dpi needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--dpi требует целое число не меньше 1, а не «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--stall-limit needs a whole number of minutes (0: never), not &quot;%1&quot;</source>
        <translation>--stall-limit требует целое число минут (0 — никогда), а не «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--book-limit needs a whole number of minutes (0: no limit), not &quot;%1&quot;</source>
        <translation>--book-limit требует целое число минут (0 — без ограничения), а не «%1»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--ext needs a plain extension such as epub, not &quot;%1&quot;</source>
        <translation>--ext требует простое расширение, например epub, а не «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+52"/>
        <source>Try &apos;quorvane-convert --help&apos; for more information.</source>
        <extracomment>The command stays as it is.</extracomment>
        <translation>По команде «quorvane-convert --help» можно получить дополнительную информацию.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <location filename="../src/cli/ConvertCommand.cpp" line="+51"/>
        <source>nothing to do</source>
        <translation>делать нечего</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>share %1: %2 book of %3 in the library</source>
        <extracomment>%1: the share as given, such as 3/16; %2: its number of books, 1; %3: the library&apos;s.</extracomment>
        <translation>доля %1 — книг: %2 из %3 в библиотеке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>share %1: %2 books of %3 in the library</source>
        <translation>доля %1 — книг: %2 из %3 в библиотеке</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, nothing to do</source>
        <extracomment>%1: the share line, such as &quot;share 5/9: 0 books of 1 in the library&quot;.</extracomment>
        <translation>%1, делать нечего</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>unpacking the converter runtime</source>
        <translation>распаковка среды конвертеров</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>остановка: конвертеры завершаются, незаконченные файлы удаляются</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 book converted</source>
        <translation>%1 книга преобразована</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>Преобразовано книг: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 skipped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 1.</extracomment>
        <translation>%1, пропущено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 skipped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 2 or more.</extracomment>
        <translation>%1, пропущено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 1.</extracomment>
        <translation>%1, с ошибкой: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 2 or more.</extracomment>
        <translation>%1, с ошибкой: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 1.</extracomment>
        <translation>%1, остановлено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 2 or more.</extracomment>
        <translation>%1, остановлено: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1</source>
        <extracomment>A run ended by Ctrl-C or a signal; %1: its counts, such as &quot;3 books converted, 1 stopped&quot;.</extracomment>
        <translation>Прервано. %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>ошибка: %1: %2</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <location filename="../src/cli/DryRun.cpp" line="+14"/>
        <source>replaces the existing DjVu file</source>
        <translation>заменит существующий файл DjVu</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>refuse %1: %2</source>
        <extracomment>--dry-run: a book the run would refuse; %1: the book, %2: why.</extracomment>
        <translation>отклонить %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip %1: %2 exists</source>
        <extracomment>--dry-run: a book the run would leave alone; %1: the book, %2: its DjVu file.</extracomment>
        <translation>пропустить %1: %2 уже существует</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>convert %1 -&gt; %2</source>
        <extracomment>--dry-run: a book the run would convert; %1: the book, %2: its DjVu file.</extracomment>
        <translation>преобразовать %1 -&gt; %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (%2)</source>
        <extracomment>%1: the &quot;convert&quot; line; %2: a remark, such as &quot;replaces the existing DjVu file&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>OutputFolder</name>
    <message>
        <location filename="../src/cli/OutputFolder.cpp" line="+18"/>
        <source>output folder does not exist: %1</source>
        <translation>выходная папка не существует: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not a folder: %1</source>
        <translation>выходная папка не является папкой: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not writable: %1</source>
        <translation>нет права записи в выходную папку: %1</translation>
    </message>
</context>
<context>
    <name>PathListFile</name>
    <message>
        <location filename="../src/cli/PathListFile.cpp" line="+16"/>
        <source>cannot read the list from standard input</source>
        <translation>не удаётся прочитать список со стандартного ввода</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list of books is a folder: %1</source>
        <extracomment>%1: what --files-from named.</extracomment>
        <translation>список книг — это папка: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>cannot read the list of books: %1: %2</source>
        <extracomment>%1: the list file, or &quot;standard input&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>не удаётся прочитать список книг: %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/cli/ProgressReport.cpp" line="+72"/>
        <source>start %1 -&gt; %2</source>
        <extracomment>--verbose: a book&apos;s conversion begins; %1: the book, %2: its DjVu file.</extracomment>
        <translation>начало %1 -&gt; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>djvu %1 (%2 pages)</source>
        <extracomment>--verbose: the PDF is made, the DjVu stage begins; %1: the book, %2: its number of pages.</extracomment>
        <translation>djvu %1 (страниц: %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pages %1 (%2 picture pages)</source>
        <extracomment>--verbose: a picture book&apos;s pages are being made; %1: the book, %2: its number of pages.</extracomment>
        <translation>страницы %1 (страниц с картинками: %2)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>done %1 -&gt; %2 (%3 pages, %4 s)</source>
        <extracomment>A book converted; %1: the book, %2: its DjVu file, %3: pages, %4: seconds taken.</extracomment>
        <translation>готово %1 -&gt; %2 (страниц: %3, %4 с)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, warning: %2</source>
        <extracomment>%1: the &quot;done&quot; line of a book converted with a warning; %2: the warning.</extracomment>
        <translation>%1, предупреждение: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>skipped %1: %2 exists</source>
        <extracomment>%1: the book, %2: its DjVu file, there before the run.</extracomment>
        <translation>пропущено %1: %2 уже существует</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped %1</source>
        <extracomment>%1: a book whose conversion was stopped.</extracomment>
        <translation>остановлено %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>failed %1: %2</source>
        <extracomment>%1: the book, %2: why it failed.</extracomment>
        <translation>ошибка %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 books, %3 of %4 pages, %5 s</source>
        <extracomment>The live total line: books ended of all, pages done of all, seconds since the start.</extracomment>
        <translation>книг: %1 из %2, страниц: %3 из %4, %5 с</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <extracomment>%1: the live total line; %2: the time left, such as &quot;about 3 min left&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TerminalPrompts</name>
    <message>
        <location filename="../src/cli/TerminalPrompts.cpp" line="+13"/>
        <source>unexpected failure: %1</source>
        <extracomment>%1: the error report, as the window would show it in a box.</extracomment>
        <translation>непредвиденный сбой: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (answered No: nobody to ask)</source>
        <extracomment>%1: a question the window would ask; the terminal takes No for an answer.</extracomment>
        <translation>%1 (ответ «Нет»: спросить некого)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../src/cli/WatchCommand.cpp" line="+39"/>
        <source>no such folder to watch: %1</source>
        <extracomment>%1: the folder --watch named.</extracomment>
        <translation>нет папки для наблюдения: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>watching %1 for *.%2, results beside each book; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;.</extracomment>
        <translation>наблюдение за %1 (*.%2), результаты рядом с каждой книгой; остановка — Ctrl-C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>watching %1 for *.%2, results into %3; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %3: the output folder.</extracomment>
        <translation>наблюдение за %1 (*.%2), результаты в %3; остановка — Ctrl-C</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ready %1</source>
        <extracomment>--verbose: a book in the watched folder is complete and joins the run; %1: the book.</extracomment>
        <translation>готова %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>ошибка: %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>остановка: конвертеры завершаются, незаконченные файлы удаляются</translation>
    </message>
</context>
</TS>
