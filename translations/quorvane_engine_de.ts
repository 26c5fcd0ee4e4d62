<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddFilesCommand</name>
    <message>
        <location filename="../src/filelist/AddFilesCommand.cpp" line="+16"/>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>the file dialog&apos;s title</extracomment>
        <translation>Datei(en) hinzufügen - Strg gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Sie haben zu viele Dateien zum Hinzufügen ausgewählt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the window&apos;s &quot;Add All EPUB File(s) In Folder&quot; button</extracomment>
        <translation>Bitte fügen Sie die Dateien stattdessen mit der Schaltfläche hinzu, die alle Dateien eines Ordners hinzufügt.</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <location filename="../src/conversion/BatchProgress.cpp" line="+23"/>
        <source>Converting 1 book: %1</source>
        <translation>1 Buch wird konvertiert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting %1 books: %2</source>
        <translation>%1 Bücher werden konvertiert: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting 1 book: %1, %2</source>
        <extracomment>%1 the book&apos;s name, %2 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>1 Buch wird konvertiert: %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting %1 books: %2, %3</source>
        <extracomment>%1 how many books, %2 their names, %3 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>%1 Bücher werden konvertiert: %2, %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>less than a minute left</source>
        <translation>noch weniger als eine Minute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>BookCheck</name>
    <message>
        <location filename="../src/conversion/BookCheck.cpp" line="+29"/>
        <source>not an e-book (only EPUB files are converted)</source>
        <translation>kein E-Book (nur EPUB-Dateien werden konvertiert)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>damaged EPUB, the result may be incomplete (%1)</source>
        <translation>EPUB beschädigt, Ergebnis evtl. unvollständig (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>unpacks to %1 from %2 (%3, over %4 times its packed size); refused as an archive bomb</source>
        <extracomment>%1 unpacked size, %2 packed size, %3 the entry&apos;s name inside the archive, %4 a number (100)</extracomment>
        <translation>wird von %2 auf %1 entpackt (%3, über %4-mal so groß wie gepackt); als Archivbombe abgelehnt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unpacks to %1 (more than the %2 a book may take); refused as an archive bomb</source>
        <translation>wird auf %1 entpackt (mehr als die %2, die ein Buch belegen darf); als Archivbombe abgelehnt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unpacks to %1 from %2 (over %3 times its packed size); refused as an archive bomb</source>
        <translation>wird von %2 auf %1 entpackt (über %3-mal so groß wie gepackt); als Archivbombe abgelehnt</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>1 entry fails its check</source>
        <translation>1 Eintrag besteht die Prüfung nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries fail its check</source>
        <translation>%1 Einträge bestehen die Prüfung nicht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder, not a book file</source>
        <translation>ein Ordner, keine Buchdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>keine reguläre Datei (FIFO, Gerät oder Socket)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its table of contents is missing</source>
        <translation>das Inhaltsverzeichnis des Archivs fehlt</translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <location filename="../src/conversion/BookConversion.cpp" line="+108"/>
        <location line="+77"/>
        <location line="+74"/>
        <source>an unexpected failure stopped %1</source>
        <translation>ein unerwarteter Fehler hat %1 abgebrochen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the DjVu file could not be put in place (%1)</source>
        <translation>die DjVu-Datei konnte nicht abgelegt werden (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ran out of memory (the system ended %1)</source>
        <extracomment>%1 a program&apos;s name (ebook-convert, pdf2djvu)</extracomment>
        <translation>Speicher erschöpft (das System hat %1 beendet)</translation>
    </message>
    <message>
        <location line="+107"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+101"/>
        <source>Waiting</source>
        <extracomment>status column: the book waits for its turn</extracomment>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PDF %1 %</source>
        <extracomment>status column: the PDF is being made, %1 percent done</extracomment>
        <translation>PDF %1 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DjVu page %1 of %2</source>
        <extracomment>status column: %1 the page being converted, %2 all pages</extracomment>
        <translation>DjVu Seite %1/%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DjVu</source>
        <comment>status column</comment>
        <extracomment>status column: the DjVu is being made, pages not yet known</extracomment>
        <translation>DjVu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>DjVu text</source>
        <extracomment>status column: the DjVu&apos;s hidden (searchable) text is being written</extracomment>
        <translation>DjVu-Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages %1 of %2</source>
        <extracomment>status column: %1 the page being made, %2 all pages</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done (%1), %2</source>
        <extracomment>status column: %1 the DjVu&apos;s size, %2 the head of a warning</extracomment>
        <translation>Fertig (%1), %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done (%1), text not searchable</source>
        <extracomment>status column: %1 the DjVu&apos;s size; its text cannot be searched</extracomment>
        <translation>Fertig (%1), Text nicht durchsuchbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done (%1)</source>
        <extracomment>status column: %1 the DjVu&apos;s size</extracomment>
        <translation>Fertig (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: %1</source>
        <extracomment>status column: %1 the head of the reason</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: DjVu exists</source>
        <extracomment>status column: the DjVu file was there already, so the book was skipped</extracomment>
        <translation>Übersprungen: DjVu vorhanden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+0"/>
        <source>Stopped</source>
        <extracomment>status column: the user stopped the run</extracomment>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>BrowseForFolder</name>
    <message>
        <location filename="../src/filelist/BrowseForFolder.cpp" line="+13"/>
        <source>Please select folder:</source>
        <translation>Bitte Ordner auswählen:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../src/conversion/ConversionRun.cpp" line="+265"/>
        <source>an unexpected failure stopped its conversion</source>
        <translation>ein unerwarteter Fehler hat die Konvertierung abgebrochen</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Waiting: ran out of memory, will run alone</source>
        <extracomment>status column: the book will be converted again once the others have ended</extracomment>
        <translation>Wartet: Speicher knapp, läuft dann allein</translation>
    </message>
</context>
<context>
    <name>ConversionSummary</name>
    <message>
        <location filename="../src/conversion/ConversionSummary.cpp" line="+37"/>
        <source>%1 (stopped by signal %2)</source>
        <translation>%1 (durch Signal %2 beendet)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (exit code %2)</source>
        <extracomment>%1 what failed, %2 the program&apos;s exit code</extracomment>
        <translation>%1 (Exit-Code %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <comment>failure and the converter&apos;s words</comment>
        <extracomment>%1 a failure, %2 the converter&apos;s own last words (not translated)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Stopped. %1 of %2 book(s) converted.</source>
        <translation>Angehalten. %1 von %2 Büchern konvertiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file was skipped: the DjVu file exists.</source>
        <translation>1 Datei wurde übersprungen: Die DjVu-Datei existiert bereits.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files were skipped: the DjVu file exists.</source>
        <translation>%1 Dateien wurden übersprungen: Die DjVu-Datei existiert bereits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 file could not be converted:</source>
        <translation>%1 von %2 Datei konnte nicht konvertiert werden:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 files could not be converted:</source>
        <translation>%1 von %2 Dateien konnten nicht konvertiert werden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1: %2</source>
        <comment>file and reason</comment>
        <extracomment>%1 a file&apos;s name, %2 why it was not converted
----------
%1 a file&apos;s name, %2 the warning</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Converted with a warning:</source>
        <translation>Mit Warnung konvertiert:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not start %1 (%2)</source>
        <extracomment>%1 a program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>%1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert made no PDF</source>
        <translation>ebook-convert hat kein PDF erzeugt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert failed, its PDF is incomplete</source>
        <translation>ebook-convert ist fehlgeschlagen, das PDF ist unvollständig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu made no DjVu file</source>
        <translation>pdf2djvu hat keine DjVu-Datei erzeugt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu reported a failure</source>
        <translation>pdf2djvu hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 reported a failure</source>
        <extracomment>%1 a program&apos;s name</extracomment>
        <translation>%1 hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pages could not be made into a DjVu file</source>
        <translation>aus den Seiten konnte keine DjVu-Datei erstellt werden</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <location filename="../src/conversion/DiskSpace.cpp" line="+34"/>
        <source>not enough space on %1</source>
        <extracomment>%1 a folder</extracomment>
        <translation>nicht genug Platz auf %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../src/common/ErrorReport.cpp" line="+17"/>
        <source>in %1 </source>
        <extracomment>where a failure happened; %1 a code location tag (keep the space at the end)</extracomment>
        <translation>in %1 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>at line %1</source>
        <extracomment>%1 the step&apos;s number in the code</extracomment>
        <translation>in Zeile %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 an e-mail address</extracomment>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/conversion/OutputNaming.cpp" line="+56"/>
        <source>File already exists: %1</source>
        <translation>Datei existiert bereits: %1</translation>
    </message>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="+258"/>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="+104"/>
        <location line="+83"/>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location filename="../src/common/Failure.cpp" line="+38"/>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: %1</source>
        <translation>Pfad nicht gefunden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/common/FileUtilities.cpp" line="+57"/>
        <source>Permission denied: %1</source>
        <translation>Zugriff verweigert: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>%1 the system&apos;s reason, %2 a path</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../src/common/Platform.cpp" line="+44"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location filename="../src/common/SettingsStore.cpp" line="+37"/>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <location filename="../src/common/StepTrap.cpp" line="+42"/>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>FileAdmission</name>
    <message>
        <location filename="../src/filelist/FileAdmission.cpp" line="+19"/>
        <source>not a usable name</source>
        <translation>kein verwendbarer Name</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder</source>
        <extracomment>why a path was not added: it is a folder</extracomment>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not added to the list (only files can be converted):</source>
        <translation>Nicht zur Liste hinzugefügt (nur Dateien können konvertiert werden):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>%1 a path (quoted), %2 why it was not added</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file or folder was left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>1 Datei oder Ordner wurde beim Durchsuchen ausgelassen: Der Name ist kein gültiges UTF-8 und kann daher nicht an die Konverter übergeben werden. Benennen Sie das Element um, um es hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files or folders were left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>%1 Dateien oder Ordner wurden beim Durchsuchen ausgelassen: Ihre Namen sind kein gültiges UTF-8 und können daher nicht an die Konverter übergeben werden. Benennen Sie sie um, um sie hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>FolderScanCommand</name>
    <message>
        <location filename="../src/filelist/FolderScanCommand.cpp" line="+21"/>
        <source>Enter file extension to load:</source>
        <translation>Dateierweiterung zum Laden eingeben:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>&quot;*&quot;, &quot;txt&quot; and &quot;doc&quot; are what the user types: keep them</extracomment>
        <translation>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
</context>
<context>
    <name>HiddenTextFix</name>
    <message>
        <location filename="../src/conversion/HiddenTextFix.cpp" line="+24"/>
        <source>the DjVu&apos;s hidden text is not in reading order: %1</source>
        <extracomment>%1 why (the detail)</extracomment>
        <translation>der verborgene Text des DjVu ist nicht in Lesereihenfolge: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>no room for its words</source>
        <translation>kein Platz für die Wörter</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>djvused told no page sizes</source>
        <translation>djvused hat keine Seitengrößen genannt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>pdftotext wrote no words</source>
        <translation>pdftotext hat keine Wörter geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+12"/>
        <source>its script could not be written (%1)</source>
        <translation>das Skript dafür konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>the PDF has more pages than the DjVu (%1)</source>
        <translation>das PDF hat mehr Seiten als das DjVu (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the DjVu has %1 pages, the PDF %2</source>
        <translation>das DjVu hat %1 Seiten, das PDF %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>djvused saved no DjVu</source>
        <translation>djvused hat kein DjVu gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the DjVu with the new text could not be put in place (%1)</source>
        <translation>das DjVu mit dem neuen Text konnte nicht abgelegt werden (%1)</translation>
    </message>
</context>
<context>
    <name>InputListView</name>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="-147"/>
        <source>EPUB File(s)</source>
        <extracomment>list header: the column of the books&apos; files</extracomment>
        <translation>EPUB-Datei(en)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <extracomment>list header: the column of each book&apos;s conversion status</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>the list&apos;s tooltip; &quot;| line&quot; is the divider between the list&apos;s two columns</extracomment>
        <translation>Dateien hierher ziehen und ablegen. Doppelklick auf einen Eintrag entfernt ihn. Die |-Linie nach rechts aus dem Fenster ziehen, um die vollständigen Namen zu sehen.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This book is being converted and cannot be removed until its conversion ends.</source>
        <translation>Dieses Buch wird gerade konvertiert und kann erst nach Ende der Konvertierung entfernt werden.</translation>
    </message>
</context>
<context>
    <name>ListRowItem</name>
    <message>
        <location filename="../src/filelist/ListRowItem.cpp" line="+16"/>
        <source>%1, %2</source>
        <extracomment>read out by screen readers: %1 the file, %2 its status</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>File missing</source>
        <extracomment>status column: the row&apos;s file is no longer there</extracomment>
        <translation>Datei fehlt</translation>
    </message>
</context>
<context>
    <name>OutputClaims</name>
    <message>
        <location filename="../src/conversion/OutputClaims.cpp" line="+34"/>
        <source>not converted: its result &quot;%1&quot; would replace the book itself</source>
        <extracomment>%1 the DjVu file&apos;s name</extracomment>
        <translation>nicht konvertiert: Das Ergebnis „%1“ würde das Buch selbst ersetzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not converted: &quot;%1&quot; in this run already gives &quot;%2&quot;</source>
        <extracomment>%1 an earlier book of the list, %2 the DjVu file both would give</extracomment>
        <translation>nicht konvertiert: „%1“ ergibt in diesem Lauf bereits „%2“</translation>
    </message>
</context>
<context>
    <name>PdfWordLayout</name>
    <message>
        <location filename="../src/conversion/PdfWordLayout.cpp" line="+52"/>
        <source>the PDF&apos;s words could not be read (%1, line %2)</source>
        <extracomment>%1 the XML reader&apos;s reason, %2 a line number</extracomment>
        <translation>die Wörter des PDF konnten nicht gelesen werden (%1, Zeile %2)</translation>
    </message>
</context>
<context>
    <name>PicturePages</name>
    <message>
        <location filename="../src/conversion/PicturePages.cpp" line="+24"/>
        <source>1 page is missing from the EPUB</source>
        <translation>1 Seite fehlt im EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages are missing from the EPUB</source>
        <translation>%1 Seiten fehlen im EPUB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 page that is not a picture was left out</source>
        <translation>1 Seite ohne Bild wurde ausgelassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages that are not pictures were left out</source>
        <translation>%1 Seiten ohne Bild wurden ausgelassen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the result may be incomplete (%1)</source>
        <extracomment>%1 what is missing, one or two of the texts above</extracomment>
        <translation>Ergebnis evtl. unvollständig (%1)</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../src/conversion/PrivateTempFolder.cpp" line="+27"/>
        <source>Set TEMP to a folder you can write to and try again.</source>
        <translation>Setzen Sie TEMP auf einen Ordner, in den Sie schreiben können, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For safety nothing in it is used. Remove it, or set TEMP to another folder, and try again.</source>
        <translation>Aus Sicherheitsgründen wird nichts darin verwendet. Entfernen Sie ihn oder setzen Sie TEMP auf einen anderen Ordner, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The temporary folder %1 is a symbolic link.</source>
        <translation>Der temporäre Ordner %1 ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>Der temporäre Ordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 belongs to another user (user id %2).</source>
        <translation>Der temporäre Ordner %1 gehört einem anderen Benutzer (Benutzer-ID %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The temporary folder %1 can be used by other users (permissions %2, expected 700).</source>
        <extracomment>%2 the folder&apos;s permissions in octal (&quot;755&quot;)</extracomment>
        <translation>Der temporäre Ordner %1 ist für andere Benutzer zugänglich (Rechte %2, erwartet 700).</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+13"/>
        <source>The temporary folder %1 cannot be checked: %2.</source>
        <translation>Der temporäre Ordner %1 kann nicht geprüft werden: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The temporary folder %1 cannot be created: %2.</source>
        <translation>Der temporäre Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>RunFolder</name>
    <message>
        <location filename="../src/conversion/RunFolder.cpp" line="+39"/>
        <source>The run folder could not be made in &quot;%1&quot;: %2</source>
        <extracomment>%1 a folder, %2 the system&apos;s reason</extracomment>
        <translation>Der Ordner für den Lauf konnte in „%1“ nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run folder could not be locked in &quot;%1&quot;: %2</source>
        <translation>Der Ordner für den Lauf konnte in „%1“ nicht gesperrt werden: %2</translation>
    </message>
</context>
<context>
    <name>RuntimeArchiveVersion</name>
    <message>
        <location filename="../src/conversion/RuntimeArchiveVersion.cpp" line="+18"/>
        <source>an unknown version</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (package %2)</source>
        <extracomment>%1 the toolkit&apos;s version, %2 its Debian package&apos;s version</extracomment>
        <translation>%1 (Paket %2)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The converter runtime archive &quot;%1&quot; was made from e-book toolkit %2, but toolkit %3 is installed now. Make the archive again from the installed toolkit: run &quot;sudo dpkg-reconfigure quorvane&quot; for the Debian package, or rebuild Quorvane when it was built from source.</source>
        <extracomment>%1 the archive&apos;s path, %2 the toolkit&apos;s version it was made from, %3 the installed one; the command in quotes stays as it is</extracomment>
        <translation>Das Laufzeitarchiv der Konverter „%1“ passt nicht zum installierten E-Book-Toolkit: erstellt mit Version %2, installiert ist Version %3. Erstellen Sie das Archiv mit dem installierten Toolkit neu: Führen Sie beim Debian-Paket „sudo dpkg-reconfigure quorvane“ aus, oder bauen Sie Quorvane neu, wenn es aus dem Quellcode gebaut wurde.</translation>
    </message>
</context>
<context>
    <name>StallWatch</name>
    <message>
        <location filename="../src/conversion/StallWatch.cpp" line="+80"/>
        <source>over the %1 limit for one book, in %2; stopped</source>
        <extracomment>%1 a duration (&quot;60 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>Grenze von %1 pro Buch überschritten, in %2; abgebrochen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no progress for %1 in %2; stopped</source>
        <extracomment>%1 a duration (&quot;10 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>kein Fortschritt seit %1 in %2; abgebrochen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 min</source>
        <extracomment>a duration in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 s</source>
        <extracomment>a duration in seconds</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnpackedRuntime</name>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="-221"/>
        <source>The converter runtime could not be read from %1: %2</source>
        <translation>Die Laufzeitumgebung der Konverter konnte nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be copied to %1: %2</source>
        <translation>Die Laufzeitumgebung der Konverter konnte nicht nach %1 kopiert werden: %2</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the converter runtime could not be unpacked (%1)</source>
        <extracomment>%1 why</extracomment>
        <translation>die Laufzeitumgebung der Konverter konnte nicht entpackt werden (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converter runtime archive %1 cannot be read: %2. Reinstall the program to restore it.</source>
        <extracomment>%1 the archive (quoted), %2 the reason</extracomment>
        <translation>Das Laufzeitarchiv der Konverter %1 kann nicht gelesen werden: %2. Installieren Sie das Programm neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The converter runtime could not be unpacked from %1 into %2</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted)</extracomment>
        <translation>Die Laufzeitumgebung der Konverter konnte nicht aus %1 nach %2 entpackt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be unpacked from %1 into %2: %3</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted), %3 the unpacking library&apos;s own messages (not translated)</extracomment>
        <translation>Die Laufzeitumgebung der Konverter konnte nicht aus %1 nach %2 entpackt werden: %3</translation>
    </message>
</context>
</TS>
