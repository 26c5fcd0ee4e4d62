<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BookCollector</name>
    <message>
        <location filename="../src/cli/BookCollector.cpp" line="+51"/>
        <source>no books (*.%1) in folder: %2</source>
        <extracomment>%1: the extensions looked for, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %2: the folder.</extracomment>
        <translation>keine Bücher (*.%1) im Ordner: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not a file or folder: %1</source>
        <extracomment>%1: a path on the command line that is neither, such as a device.</extracomment>
        <translation>weder Datei noch Ordner: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no such file or folder: %1</source>
        <extracomment>%1: a path on the command line.</extracomment>
        <translation>Datei oder Ordner nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+38"/>
        <source>Converts EPUB books to DjVu with the same converters, rules and naming as the Quorvane window.</source>
        <translation>Konvertiert EPUB-Bücher nach DjVu, mit denselben Konvertern, Regeln und Dateinamen wie das Quorvane-Fenster.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the DjVu files into DIR (default: the current folder).</source>
        <translation>Die DjVu-Dateien in ORDNER schreiben (Vorgabe: der aktuelle Ordner).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIR</source>
        <extracomment>The value of --output in --help, in capitals; the description names it.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write each DjVu file next to its book.</source>
        <translation>Jede DjVu-Datei neben ihr Buch schreiben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert N books at once (default: automatic, as in the window).</source>
        <translation>N Bücher gleichzeitig konvertieren (Vorgabe: automatisch, wie im Fenster).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave a book alone when its DjVu file exists already.</source>
        <translation>Ein Buch auslassen, wenn seine DjVu-Datei bereits vorhanden ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing DjVu files (the default).</source>
        <translation>Vorhandene DjVu-Dateien ersetzen (Vorgabe).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution passed to pdf2djvu.</source>
        <translation>Auflösung, die an pdf2djvu übergeben wird.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MINUTES</source>
        <extracomment>The value of --stall-limit and --book-limit in --help, in capitals; the descriptions name it.</extracomment>
        <translation>MINUTEN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop a book whose converter has shown no progress and used next to no processor time for MINUTES (default: 10; 0: never).</source>
        <translation>Ein Buch abbrechen, dessen Konverter MINUTEN lang keinen Fortschritt gezeigt und fast keine Prozessorzeit verbraucht hat (Vorgabe: 10; 0: nie).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a book still converting after MINUTES (default: 0, no limit).</source>
        <translation>Ein Buch abbrechen, das nach MINUTEN noch konvertiert wird (Vorgabe: 0, keine Grenze).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extension of the books a folder scan takes (default: epub); may be given more than once.</source>
        <translation>Endung der Bücher, die die Suche in Ordnern aufnimmt (Vorgabe: epub); mehrfach angebbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXT</source>
        <extracomment>The value of --ext in --help, in capitals; the description does not name it.</extracomment>
        <translation>ENDUNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List what would be converted, where it would go and why anything would be skipped; convert nothing.</source>
        <translation>Auflisten, was konvertiert würde, wohin es käme und warum etwas ausgelassen würde; nichts konvertieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write one JSON summary to standard output at the end.</source>
        <translation>Am Ende eine JSON-Zusammenfassung auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show no progress, only errors.</source>
        <translation>Keinen Fortschritt anzeigen, nur Fehler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also tell each book&apos;s start and stages.</source>
        <translation>Auch Beginn und Stufen jedes Buchs melden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Also take the books and folders listed in FILE, one a line (- reads standard input); may be given more than once.</source>
        <translation>Auch die Bücher und Ordner aus DATEI nehmen, einer pro Zeile (- liest die Standardeingabe); mehrfach angebbar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <extracomment>The value of --files-from in --help, in capitals; the description names it.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The --files-from lists end each path with a NUL byte, as find -print0 writes them.</source>
        <translation>Die Listen von --files-from beenden jeden Pfad mit einem NUL-Byte, wie find -print0 sie schreibt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert only share K of N (K from 0): the books whose place in the library sorted by path is K modulo N.</source>
        <translation>Nur Anteil K von N konvertieren (K ab 0): die Bücher, deren Position in der nach Pfad sortierten Bibliothek K modulo N ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep converting the books that appear in FOLDER, or are replaced there, until stopped.</source>
        <translation>Fortlaufend die Bücher konvertieren, die in ORDNER erscheinen oder dort ersetzt werden, bis zum Abbruch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --watch in --help, in capitals; the description names it.</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BOOK-OR-FOLDER</source>
        <extracomment>The books and folders in --help&apos;s list of arguments, in capitals.</extracomment>
        <translation>BUCH-ODER-ORDNER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPUB books, and folders to scan for them with every folder below.</source>
        <translation>EPUB-Bücher und Ordner, die samt allen Unterordnern nach ihnen durchsucht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOOK-OR-FOLDER...</source>
        <extracomment>The books and folders in --help&apos;s usage line: the same word as BOOK-OR-FOLDER, then &quot;...&quot;.</extracomment>
        <translation>BUCH-ODER-ORDNER...</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>--watch needs a folder</source>
        <translation>--watch braucht einen Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch cannot be used with --%1</source>
        <translation>--watch kann nicht zusammen mit --%1 verwendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch takes no other books or folders</source>
        <translation>--watch nimmt keine weiteren Bücher oder Ordner an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no book or folder given</source>
        <translation>kein Buch und kein Ordner angegeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--null needs --files-from</source>
        <translation>--null braucht --files-from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--shard needs K/N with 0 &lt;= K &lt; N, such as 0/16, not &quot;%1&quot;</source>
        <translation>--shard braucht K/N mit 0 &lt;= K &lt; N, etwa 0/16, nicht „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output and --beside cannot be used together</source>
        <translation>--output und --beside können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--skip-existing and --replace cannot be used together</source>
        <translation>--skip-existing und --replace können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--quiet and --verbose cannot be used together</source>
        <translation>--quiet und --verbose können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output needs a folder</source>
        <translation>--output braucht einen Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--jobs needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--jobs braucht eine ganze Zahl ab 1, nicht „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--dpi needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--dpi braucht eine ganze Zahl ab 1, nicht „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--stall-limit needs a whole number of minutes (0: never), not &quot;%1&quot;</source>
        <translation>--stall-limit braucht eine ganze Zahl von Minuten (0: nie), nicht „%1“</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--book-limit needs a whole number of minutes (0: no limit), not &quot;%1&quot;</source>
        <translation>--book-limit braucht eine ganze Zahl von Minuten (0: keine Grenze), nicht „%1“</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--ext needs a plain extension such as epub, not &quot;%1&quot;</source>
        <translation>--ext braucht eine einfache Endung wie epub, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+52"/>
        <source>Try &apos;quorvane-convert --help&apos; for more information.</source>
        <extracomment>The command stays as it is.</extracomment>
        <translation>„quorvane-convert --help“ gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <location filename="../src/cli/ConvertCommand.cpp" line="+51"/>
        <source>nothing to do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>share %1: %2 book of %3 in the library</source>
        <extracomment>%1: the share as given, such as 3/16; %2: its number of books, 1; %3: the library&apos;s.</extracomment>
        <translation>Anteil %1: %2 Buch von %3 in der Bibliothek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>share %1: %2 books of %3 in the library</source>
        <translation>Anteil %1: %2 Bücher von %3 in der Bibliothek</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, nothing to do</source>
        <extracomment>%1: the share line, such as &quot;share 5/9: 0 books of 1 in the library&quot;.</extracomment>
        <translation>%1, nichts zu tun</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>unpacking the converter runtime</source>
        <translation>Laufzeitumgebung der Konverter wird entpackt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>Abbruch: Konverter werden beendet, unfertige Dateien entfernt</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 book converted</source>
        <translation>%1 Buch konvertiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 Bücher konvertiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 skipped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 1.</extracomment>
        <translation>%1, %2 übersprungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 skipped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 2 or more.</extracomment>
        <translation>%1, %2 übersprungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 1.</extracomment>
        <translation>%1, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 2 or more.</extracomment>
        <translation>%1, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 1.</extracomment>
        <translation>%1, %2 abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 2 or more.</extracomment>
        <translation>%1, %2 abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1</source>
        <extracomment>A run ended by Ctrl-C or a signal; %1: its counts, such as &quot;3 books converted, 1 stopped&quot;.</extracomment>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>fehlgeschlagen: %1: %2</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <location filename="../src/cli/DryRun.cpp" line="+14"/>
        <source>replaces the existing DjVu file</source>
        <translation>ersetzt die vorhandene DjVu-Datei</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>refuse %1: %2</source>
        <extracomment>--dry-run: a book the run would refuse; %1: the book, %2: why.</extracomment>
        <translation>ablehnen %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip %1: %2 exists</source>
        <extracomment>--dry-run: a book the run would leave alone; %1: the book, %2: its DjVu file.</extracomment>
        <translation>überspringen %1: %2 existiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>convert %1 -&gt; %2</source>
        <extracomment>--dry-run: a book the run would convert; %1: the book, %2: its DjVu file.</extracomment>
        <translation>konvertieren %1 -&gt; %2</translation>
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
        <translation>Ausgabeordner existiert nicht: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not a folder: %1</source>
        <translation>Ausgabeordner ist kein Ordner: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not writable: %1</source>
        <translation>Ausgabeordner ist nicht beschreibbar: %1</translation>
    </message>
</context>
<context>
    <name>PathListFile</name>
    <message>
        <location filename="../src/cli/PathListFile.cpp" line="+16"/>
        <source>cannot read the list from standard input</source>
        <translation>Liste kann nicht von der Standardeingabe gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list of books is a folder: %1</source>
        <extracomment>%1: what --files-from named.</extracomment>
        <translation>Bücherliste ist ein Ordner: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>cannot read the list of books: %1: %2</source>
        <extracomment>%1: the list file, or &quot;standard input&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>Bücherliste kann nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/cli/ProgressReport.cpp" line="+72"/>
        <source>start %1 -&gt; %2</source>
        <extracomment>--verbose: a book&apos;s conversion begins; %1: the book, %2: its DjVu file.</extracomment>
        <translation>Beginn %1 -&gt; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>djvu %1 (%2 pages)</source>
        <extracomment>--verbose: the PDF is made, the DjVu stage begins; %1: the book, %2: its number of pages.</extracomment>
        <translation>djvu %1 (%2 Seiten)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pages %1 (%2 picture pages)</source>
        <extracomment>--verbose: a picture book&apos;s pages are being made; %1: the book, %2: its number of pages.</extracomment>
        <translation>Seiten %1 (%2 Bildseiten)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>done %1 -&gt; %2 (%3 pages, %4 s)</source>
        <extracomment>A book converted; %1: the book, %2: its DjVu file, %3: pages, %4: seconds taken.</extracomment>
        <translation>fertig %1 -&gt; %2 (%3 Seiten, %4 s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, warning: %2</source>
        <extracomment>%1: the &quot;done&quot; line of a book converted with a warning; %2: the warning.</extracomment>
        <translation>%1, Warnung: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>skipped %1: %2 exists</source>
        <extracomment>%1: the book, %2: its DjVu file, there before the run.</extracomment>
        <translation>übersprungen %1: %2 existiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped %1</source>
        <extracomment>%1: a book whose conversion was stopped.</extracomment>
        <translation>abgebrochen %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>failed %1: %2</source>
        <extracomment>%1: the book, %2: why it failed.</extracomment>
        <translation>fehlgeschlagen %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 books, %3 of %4 pages, %5 s</source>
        <extracomment>The live total line: books ended of all, pages done of all, seconds since the start.</extracomment>
        <translation>%1 von %2 Büchern, %3 von %4 Seiten, %5 s</translation>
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
        <translation>unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (answered No: nobody to ask)</source>
        <extracomment>%1: a question the window would ask; the terminal takes No for an answer.</extracomment>
        <translation>%1 (als Nein beantwortet: niemand da, der antworten kann)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../src/cli/WatchCommand.cpp" line="+39"/>
        <source>no such folder to watch: %1</source>
        <extracomment>%1: the folder --watch named.</extracomment>
        <translation>zu überwachender Ordner nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>watching %1 for *.%2, results beside each book; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;.</extracomment>
        <translation>überwache %1 auf *.%2, Ergebnisse neben jedem Buch; beenden mit Strg-C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>watching %1 for *.%2, results into %3; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %3: the output folder.</extracomment>
        <translation>überwache %1 auf *.%2, Ergebnisse in %3; beenden mit Strg-C</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ready %1</source>
        <extracomment>--verbose: a book in the watched folder is complete and joins the run; %1: the book.</extracomment>
        <translation>bereit %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>Abbruch: Konverter werden beendet, unfertige Dateien entfernt</translation>
    </message>
</context>
</TS>
