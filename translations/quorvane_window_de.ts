<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApplicationIcon</name>
    <message>
        <location filename="../src/app/ApplicationIcon.cpp" line="+13"/>
        <source>The application icon is missing</source>
        <translation>Das Programmsymbol fehlt</translation>
    </message>
</context>
<context>
    <name>ApplySkin</name>
    <message>
        <location filename="../src/app/ApplySkin.cpp" line="+34"/>
        <source>The skin cannot be loaded: %1</source>
        <translation>Das Design kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLineFiles</name>
    <message>
        <location filename="../src/app/CommandLineFiles.cpp" line="+41"/>
        <source>not an option Quorvane knows (write -- before a file name that begins with -)</source>
        <extracomment>Why a command-line argument is not added to the list; &quot;--&quot; is typed as it stands</extracomment>
        <translation>keine Option, die Quorvane kennt (schreiben Sie -- vor einen Dateinamen, der mit - beginnt)</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <location filename="../src/app/CursorFile.cpp" line="+34"/>
        <location line="+4"/>
        <source>Invalid picture: %1</source>
        <translation>Ungültiges Bild: %1</translation>
    </message>
</context>
<context>
    <name>DefaultOutputFolder</name>
    <message>
        <location filename="../src/app/DefaultOutputFolder.cpp" line="+23"/>
        <source>The desktop folder cannot be found</source>
        <translation>Der Desktop-Ordner kann nicht gefunden werden</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/app/FreedesktopNotifier.cpp" line="+43"/>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <location filename="../src/app/IniSettingsStore.cpp" line="+80"/>
        <source>Settings cannot be read from %1</source>
        <translation>Die Einstellungen können nicht aus %1 gelesen werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file %1 could not be read. Settings missing from it are back to their defaults, and the file will be replaced when a setting is saved.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden. Einstellungen, die darin fehlen, haben wieder ihre Standardwerte, und die Datei wird ersetzt, sobald eine Einstellung gespeichert wird.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The settings file %1 could not be read and was replaced. Your settings are saved in the new file; those that were only in the old one are back to their defaults.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden und wurde ersetzt. Ihre Einstellungen werden in der neuen Datei gespeichert; die nur in der alten Datei vorhandenen haben wieder ihre Standardwerte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>Settings cannot be saved to %1</source>
        <translation>Die Einstellungen können nicht in %1 gespeichert werden</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/app/ListFile.cpp" line="+76"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 at byte %2</source>
        <extracomment>Why the kept list could not be read: %1 is what the reader found wrong, %2 where</extracomment>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a list of books</source>
        <translation>keine Bücherliste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>version %1, this program reads version %2</source>
        <translation>Version %1, dieses Programm liest Version %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a book without a path</source>
        <translation>ein Buch ohne Pfad</translation>
    </message>
</context>
<context>
    <name>ListKeeper</name>
    <message>
        <location filename="../src/app/ListKeeper.cpp" line="+27"/>
        <source>Waiting</source>
        <extracomment>Status of a book in the list: not converted yet</extracomment>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). It was set aside as %3, and the list starts empty.</source>
        <translation>Die Bücherliste der letzten Sitzung, %1, konnte nicht gelesen werden (%2). Sie wurde als %3 beiseitegelegt, und die Liste beginnt leer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). The list starts empty.</source>
        <translation>Die Bücherliste der letzten Sitzung, %1, konnte nicht gelesen werden (%2). Die Liste beginnt leer.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The list of books cannot be saved to %1: %2

It will not be shown again the next time the program starts.</source>
        <translation>Die Bücherliste kann nicht in %1 gespeichert werden: %2

Sie wird beim nächsten Programmstart nicht wieder angezeigt.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+174"/>
        <source>Stop converting? Books already converted are kept.</source>
        <translation>Konvertierung anhalten? Bereits konvertierte Bücher bleiben erhalten.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stop Converting</source>
        <translation>Konvertierung anhalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Converting</source>
        <translation>Konvertierung starten</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <location filename="../src/app/MainWindowControls.cpp" line="+98"/>
        <source>Add EPUB File(s)</source>
        <translation>EPUB-Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add All EPUB File(s) In Folder</source>
        <translation>EPUBs aus Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Converting</source>
        <translation>Konvertierung starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Option</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results to this folder:</source>
        <translation>In diesem Ordner speichern:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save results in folder of original file</source>
        <translation>Im Ordner der Originaldatei speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run Options</source>
        <translation>Konvertierungsoptionen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Books at once:</source>
        <translation>Bücher gleichzeitig:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <extracomment>Books at once: as many as the computer can take</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many books are converted side by side. Automatic uses the cores and the free memory of this computer; 1 converts one book after another.</source>
        <translation>Wie viele Bücher gleichzeitig konvertiert werden. Automatisch richtet sich nach den Prozessorkernen und dem freien Arbeitsspeicher dieses Computers; 1 konvertiert ein Buch nach dem anderen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When the DjVu file exists:</source>
        <translation>Vorhandene DjVu-Datei:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <extracomment>When the DjVu file exists: convert the book again and replace the file</extracomment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <extracomment>When the DjVu file exists: leave the book alone</extracomment>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <location filename="../src/app/OutputDestination.cpp" line="+59"/>
        <source>Please select folder:</source>
        <translation>Bitte wählen Sie einen Ordner:</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <location filename="../src/app/RowActions.cpp" line="+31"/>
        <source>Book</source>
        <extracomment>Name of the menu of a book in the list, read by screen readers</extracomment>
        <translation>Buch</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The DjVu file %1 is not there any more.</source>
        <translation>Die DjVu-Datei %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No program to show %1 was found.</source>
        <translation>Es wurde kein Programm gefunden, das %1 anzeigen kann.</translation>
    </message>
    <message>
        <location filename="../src/app/RowActions.h" line="+32"/>
        <source>Open DjVu</source>
        <extracomment>Menu of a book in the list: opens its DjVu file</extracomment>
        <translation>DjVu öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <extracomment>Menu of a book in the list: shows its file in the file manager</extracomment>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Reason</source>
        <extracomment>Menu of a book in the list: copies why its conversion failed</extracomment>
        <translation>Grund kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from List</source>
        <extracomment>Menu of a book in the list</extracomment>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <location filename="../src/app/RunEndNotice.cpp" line="+25"/>
        <source>Conversion stopped</source>
        <translation>Konvertierung angehalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Konvertierung abgeschlossen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 book converted</source>
        <translation>%1 Buch konvertiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 Bücher konvertiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2</source>
        <extracomment>Joins the parts of the notification &quot;38 books converted, 2 failed, 1 skipped&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 failed</source>
        <extracomment>Part of &quot;38 books converted, 2 failed&quot;: books whose conversion failed</extracomment>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 skipped</source>
        <extracomment>Part of &quot;38 books converted, 1 skipped&quot;: books left alone, their DjVu file exists</extracomment>
        <translation>%1 übersprungen</translation>
    </message>
</context>
<context>
    <name>RunPresenter</name>
    <message>
        <location filename="../src/app/RunPresenter.cpp" line="+70"/>
        <source>Processing.. please wait patiently..</source>
        <translation>Verarbeitung läuft.. bitte haben Sie etwas Geduld..</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Processing: %1</source>
        <translation>Verarbeitung: %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <extracomment>Button of the end-of-run message: opens the folder of the DjVu files</extracomment>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../src/app/samples/SampleFiles.cpp" line="+64"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll das Programm den Ordner öffnen, in dem diese Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?</translation>
    </message>
</context>
<context>
    <name>ScreenReaderNames</name>
    <message>
        <location filename="../src/app/ScreenReaderNames.cpp" line="+31"/>
        <source>Books to convert</source>
        <translation>Zu konvertierende Bücher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Each book&apos;s status follows its name. Enter opens a converted book&apos;s DjVu file; the menu key shows what else can be done with a book.</source>
        <extracomment>%1: the list&apos;s own hint on how to add books to it</extracomment>
        <translation>%1 Der Status jedes Buchs steht hinter seinem Namen. Die Eingabetaste öffnet die DjVu-Datei eines konvertierten Buchs; die Menütaste zeigt, was sich sonst mit einem Buch tun lässt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How far the conversion run has come.</source>
        <translation>Wie weit die Konvertierung fortgeschritten ist.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose EPUB files to add to the list.</source>
        <translation>EPUB-Dateien auswählen, die zur Liste hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a folder: every file with the given extension in it and in the folders below it is added to the list.</source>
        <translation>Einen Ordner auswählen: Jede Datei mit der angegebenen Endung darin und in seinen Unterordnern wird zur Liste hinzugefügt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Converts every book in the list to DjVu; during a run, stops it.</source>
        <translation>Konvertiert alle Bücher der Liste in DjVu; während einer Konvertierung hält es sie an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes every book from the list.</source>
        <translation>Entfernt alle Bücher aus der Liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the example books that come with the program to the list.</source>
        <translation>Fügt die mitgelieferten Beispielbücher zur Liste hinzu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the DjVu files go.</source>
        <translation>Wo die DjVu-Dateien gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DjVu files go into the output folder.</source>
        <translation>Die DjVu-Dateien werden im Ausgabeordner gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>The folder the DjVu files go into.</source>
        <translation>Der Ordner, in dem die DjVu-Dateien gespeichert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens a folder picker for the output folder.</source>
        <translation>Öffnet eine Ordnerauswahl für den Ausgabeordner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each DjVu file goes into the folder of its EPUB file.</source>
        <translation>Jede DjVu-Datei wird im Ordner ihrer EPUB-Datei gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How the next run converts the books.</source>
        <translation>Wie die nächste Konvertierung die Bücher bearbeitet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books at once</source>
        <translation>Bücher gleichzeitig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the DjVu file exists</source>
        <translation>Vorhandene DjVu-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a run that was cut off goes on where it stopped.</source>
        <translation>Ersetzen konvertiert ein Buch erneut; Überspringen lässt ein Buch, dessen DjVu-Datei existiert, unverändert, sodass eine abgebrochene Konvertierung dort weitermacht, wo sie aufgehört hat.</translation>
    </message>
</context>
<context>
    <name>SettingsFailureNotice</name>
    <message>
        <location filename="../src/app/SettingsFailureNotice.cpp" line="+19"/>
        <source>%1

Your choices are shown but will not be remembered the next time the program starts.</source>
        <extracomment>%1: what went wrong, for example &quot;Settings cannot be saved to &lt;file&gt;&quot;</extracomment>
        <translation>%1

Ihre Auswahl wird angezeigt, aber beim nächsten Programmstart nicht mehr bekannt sein.</translation>
    </message>
</context>
<context>
    <name>StartConvertingCommand</name>
    <message>
        <location filename="../src/app/StartConvertingCommand.cpp" line="+44"/>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Der Ordner existiert nicht. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>TextProgressBar</name>
    <message>
        <location filename="../src/app/TextProgressBar.cpp" line="+10"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Fortschrittsanzeige</translation>
    </message>
</context>
<context>
    <name>TextScrambling</name>
    <message>
        <location filename="../src/app/samples/TextScrambling.cpp" line="+16"/>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>WaitProgress</name>
    <message>
        <location filename="../src/app/WaitProgress.cpp" line="+38"/>
        <source>Please wait.. %1</source>
        <extracomment>%1: a count that goes up while a converter works</extracomment>
        <translation>Bitte warten.. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, Please wait.. %2</source>
        <extracomment>%1: what runs (&quot;Processing: a.epub&quot;), %2: a count that goes up while a converter works</extracomment>
        <translation>%1, bitte warten.. %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Fortschrittsanzeige</translation>
    </message>
</context>
</TS>
