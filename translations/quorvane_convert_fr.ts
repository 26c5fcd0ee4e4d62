<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BookCollector</name>
    <message>
        <location filename="../src/cli/BookCollector.cpp" line="+51"/>
        <source>no books (*.%1) in folder: %2</source>
        <extracomment>%1: the extensions looked for, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %2: the folder.</extracomment>
        <translation>aucun livre (*.%1) dans le dossier : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not a file or folder: %1</source>
        <extracomment>%1: a path on the command line that is neither, such as a device.</extracomment>
        <translation>ni un fichier ni un dossier : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no such file or folder: %1</source>
        <extracomment>%1: a path on the command line.</extracomment>
        <translation>fichier ou dossier introuvable : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+38"/>
        <source>Converts EPUB books to DjVu with the same converters, rules and naming as the Quorvane window.</source>
        <translation>Convertit des livres EPUB en DjVu avec les mêmes convertisseurs, règles et noms de fichiers que la fenêtre de Quorvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the DjVu files into DIR (default: the current folder).</source>
        <translation>Écrire les fichiers DjVu dans DOSSIER (par défaut : le dossier courant).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIR</source>
        <extracomment>The value of --output in --help, in capitals; the description names it.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write each DjVu file next to its book.</source>
        <translation>Écrire chaque fichier DjVu à côté de son livre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert N books at once (default: automatic, as in the window).</source>
        <translation>Convertir N livres à la fois (par défaut : automatique, comme dans la fenêtre).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave a book alone when its DjVu file exists already.</source>
        <translation>Laisser de côté un livre dont le fichier DjVu existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing DjVu files (the default).</source>
        <translation>Remplacer les fichiers DjVu existants (par défaut).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution passed to pdf2djvu.</source>
        <translation>Résolution transmise à pdf2djvu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MINUTES</source>
        <extracomment>The value of --stall-limit and --book-limit in --help, in capitals; the descriptions name it.</extracomment>
        <translation>MINUTES</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop a book whose converter has shown no progress and used next to no processor time for MINUTES (default: 10; 0: never).</source>
        <translation>Arrêter un livre dont le convertisseur n&apos;a montré aucun progrès et n&apos;a presque pas utilisé le processeur pendant MINUTES (par défaut : 10 ; 0 : jamais).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a book still converting after MINUTES (default: 0, no limit).</source>
        <translation>Arrêter un livre encore en conversion après MINUTES (par défaut : 0, sans limite).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extension of the books a folder scan takes (default: epub); may be given more than once.</source>
        <translation>Extension des livres retenus lors du parcours d&apos;un dossier (par défaut : epub) ; peut être donnée plusieurs fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>EXT</source>
        <extracomment>The value of --ext in --help, in capitals; the description does not name it.</extracomment>
        <translation>EXT</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List what would be converted, where it would go and why anything would be skipped; convert nothing.</source>
        <translation>Lister ce qui serait converti, où irait le résultat et pourquoi quelque chose serait laissé de côté ; ne rien convertir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write one JSON summary to standard output at the end.</source>
        <translation>Écrire un résumé JSON sur la sortie standard à la fin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show no progress, only errors.</source>
        <translation>N&apos;afficher aucune progression, seulement les erreurs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also tell each book&apos;s start and stages.</source>
        <translation>Indiquer aussi le début et les étapes de chaque livre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Also take the books and folders listed in FILE, one a line (- reads standard input); may be given more than once.</source>
        <translation>Prendre aussi les livres et dossiers listés dans FICHIER, un par ligne (- lit l&apos;entrée standard) ; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <extracomment>The value of --files-from in --help, in capitals; the description names it.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The --files-from lists end each path with a NUL byte, as find -print0 writes them.</source>
        <translation>Les listes de --files-from terminent chaque chemin par un octet NUL, comme les écrit find -print0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert only share K of N (K from 0): the books whose place in the library sorted by path is K modulo N.</source>
        <translation>Ne convertir que la part K sur N (K à partir de 0) : les livres dont le rang dans la bibliothèque triée par chemin vaut K modulo N.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep converting the books that appear in FOLDER, or are replaced there, until stopped.</source>
        <translation>Convertir en continu les livres qui apparaissent dans DOSSIER, ou y sont remplacés, jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --watch in --help, in capitals; the description names it.</extracomment>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BOOK-OR-FOLDER</source>
        <extracomment>The books and folders in --help&apos;s list of arguments, in capitals.</extracomment>
        <translation>LIVRE-OU-DOSSIER</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPUB books, and folders to scan for them with every folder below.</source>
        <translation>Livres EPUB et dossiers où les chercher, sous-dossiers compris.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOOK-OR-FOLDER...</source>
        <extracomment>The books and folders in --help&apos;s usage line: the same word as BOOK-OR-FOLDER, then &quot;...&quot;.</extracomment>
        <translation>LIVRE-OU-DOSSIER...</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>--watch needs a folder</source>
        <translation>--watch demande un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch cannot be used with --%1</source>
        <translation>--watch ne peut pas être utilisé avec --%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch takes no other books or folders</source>
        <translation>--watch n&apos;accepte pas d&apos;autres livres ni dossiers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no book or folder given</source>
        <translation>aucun livre ni dossier indiqué</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--null needs --files-from</source>
        <translation>--null demande --files-from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--shard needs K/N with 0 &lt;= K &lt; N, such as 0/16, not &quot;%1&quot;</source>
        <translation>--shard demande K/N avec 0 &lt;= K &lt; N, par exemple 0/16, et non « %1 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output and --beside cannot be used together</source>
        <translation>--output et --beside ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--skip-existing and --replace cannot be used together</source>
        <translation>--skip-existing et --replace ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--quiet and --verbose cannot be used together</source>
        <translation>--quiet et --verbose ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output needs a folder</source>
        <translation>--output demande un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--jobs needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--jobs demande un nombre entier d&apos;au moins 1, et non « %1 »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--dpi needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--dpi demande un nombre entier d&apos;au moins 1, et non « %1 »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--stall-limit needs a whole number of minutes (0: never), not &quot;%1&quot;</source>
        <translation>--stall-limit demande un nombre entier de minutes (0 : jamais), et non « %1 »</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--book-limit needs a whole number of minutes (0: no limit), not &quot;%1&quot;</source>
        <translation>--book-limit demande un nombre entier de minutes (0 : sans limite), et non « %1 »</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--ext needs a plain extension such as epub, not &quot;%1&quot;</source>
        <translation>--ext demande une simple extension comme epub, et non « %1 »</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+52"/>
        <source>Try &apos;quorvane-convert --help&apos; for more information.</source>
        <extracomment>The command stays as it is.</extracomment>
        <translation>Essayez « quorvane-convert --help » pour plus d&apos;informations.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <location filename="../src/cli/ConvertCommand.cpp" line="+51"/>
        <source>nothing to do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>share %1: %2 book of %3 in the library</source>
        <extracomment>%1: the share as given, such as 3/16; %2: its number of books, 1; %3: the library&apos;s.</extracomment>
        <translation>part %1 : %2 livre sur %3 dans la bibliothèque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>share %1: %2 books of %3 in the library</source>
        <translation>part %1 : %2 livres sur %3 dans la bibliothèque</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, nothing to do</source>
        <extracomment>%1: the share line, such as &quot;share 5/9: 0 books of 1 in the library&quot;.</extracomment>
        <translation>%1, rien à faire</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>unpacking the converter runtime</source>
        <translation>décompression de l&apos;environnement des convertisseurs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>arrêt : fin des convertisseurs, suppression des fichiers inachevés</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 book converted</source>
        <translation>%1 livre converti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 livres convertis</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 skipped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 1.</extracomment>
        <translation>%1, %2 ignoré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 skipped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 2 or more.</extracomment>
        <translation>%1, %2 ignorés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 1.</extracomment>
        <translation>%1, %2 en échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 2 or more.</extracomment>
        <translation>%1, %2 en échec</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 1.</extracomment>
        <translation>%1, %2 arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 2 or more.</extracomment>
        <translation>%1, %2 arrêtés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1</source>
        <extracomment>A run ended by Ctrl-C or a signal; %1: its counts, such as &quot;3 books converted, 1 stopped&quot;.</extracomment>
        <translation>Arrêté : %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>échec : %1 : %2</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <location filename="../src/cli/DryRun.cpp" line="+14"/>
        <source>replaces the existing DjVu file</source>
        <translation>remplace le fichier DjVu existant</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>refuse %1: %2</source>
        <extracomment>--dry-run: a book the run would refuse; %1: the book, %2: why.</extracomment>
        <translation>refuser %1 : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip %1: %2 exists</source>
        <extracomment>--dry-run: a book the run would leave alone; %1: the book, %2: its DjVu file.</extracomment>
        <translation>ignorer %1 : %2 existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>convert %1 -&gt; %2</source>
        <extracomment>--dry-run: a book the run would convert; %1: the book, %2: its DjVu file.</extracomment>
        <translation>convertir %1 -&gt; %2</translation>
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
        <translation>le dossier de sortie n&apos;existe pas : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not a folder: %1</source>
        <translation>le dossier de sortie n&apos;est pas un dossier : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not writable: %1</source>
        <translation>le dossier de sortie n&apos;est pas accessible en écriture : %1</translation>
    </message>
</context>
<context>
    <name>PathListFile</name>
    <message>
        <location filename="../src/cli/PathListFile.cpp" line="+16"/>
        <source>cannot read the list from standard input</source>
        <translation>impossible de lire la liste sur l&apos;entrée standard</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list of books is a folder: %1</source>
        <extracomment>%1: what --files-from named.</extracomment>
        <translation>la liste de livres est un dossier : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>cannot read the list of books: %1: %2</source>
        <extracomment>%1: the list file, or &quot;standard input&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de lire la liste de livres : %1 : %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/cli/ProgressReport.cpp" line="+72"/>
        <source>start %1 -&gt; %2</source>
        <extracomment>--verbose: a book&apos;s conversion begins; %1: the book, %2: its DjVu file.</extracomment>
        <translation>début %1 -&gt; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>djvu %1 (%2 pages)</source>
        <extracomment>--verbose: the PDF is made, the DjVu stage begins; %1: the book, %2: its number of pages.</extracomment>
        <translation>djvu %1 (%2 pages)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pages %1 (%2 picture pages)</source>
        <extracomment>--verbose: a picture book&apos;s pages are being made; %1: the book, %2: its number of pages.</extracomment>
        <translation>pages %1 (%2 pages d&apos;images)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>done %1 -&gt; %2 (%3 pages, %4 s)</source>
        <extracomment>A book converted; %1: the book, %2: its DjVu file, %3: pages, %4: seconds taken.</extracomment>
        <translation>terminé %1 -&gt; %2 (%3 pages, %4 s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, warning: %2</source>
        <extracomment>%1: the &quot;done&quot; line of a book converted with a warning; %2: the warning.</extracomment>
        <translation>%1, avertissement : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>skipped %1: %2 exists</source>
        <extracomment>%1: the book, %2: its DjVu file, there before the run.</extracomment>
        <translation>ignoré %1 : %2 existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped %1</source>
        <extracomment>%1: a book whose conversion was stopped.</extracomment>
        <translation>arrêté %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>failed %1: %2</source>
        <extracomment>%1: the book, %2: why it failed.</extracomment>
        <translation>échec %1 : %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 books, %3 of %4 pages, %5 s</source>
        <extracomment>The live total line: books ended of all, pages done of all, seconds since the start.</extracomment>
        <translation>%1 livres sur %2, %3 pages sur %4, %5 s</translation>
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
        <translation>échec inattendu : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (answered No: nobody to ask)</source>
        <extracomment>%1: a question the window would ask; the terminal takes No for an answer.</extracomment>
        <translation>%1 (réponse Non : personne à qui demander)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../src/cli/WatchCommand.cpp" line="+39"/>
        <source>no such folder to watch: %1</source>
        <extracomment>%1: the folder --watch named.</extracomment>
        <translation>dossier à surveiller introuvable : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>watching %1 for *.%2, results beside each book; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;.</extracomment>
        <translation>surveillance de %1 pour *.%2, résultats à côté de chaque livre ; arrêt avec Ctrl-C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>watching %1 for *.%2, results into %3; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %3: the output folder.</extracomment>
        <translation>surveillance de %1 pour *.%2, résultats dans %3 ; arrêt avec Ctrl-C</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ready %1</source>
        <extracomment>--verbose: a book in the watched folder is complete and joins the run; %1: the book.</extracomment>
        <translation>prêt %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>échec : %1 : %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>arrêt : fin des convertisseurs, suppression des fichiers inachevés</translation>
    </message>
</context>
</TS>
