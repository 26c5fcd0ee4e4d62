<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BookCollector</name>
    <message>
        <location filename="../src/cli/BookCollector.cpp" line="+51"/>
        <source>no books (*.%1) in folder: %2</source>
        <extracomment>%1: the extensions looked for, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %2: the folder.</extracomment>
        <translation>no hay libros (*.%1) en la carpeta: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>not a file or folder: %1</source>
        <extracomment>%1: a path on the command line that is neither, such as a device.</extracomment>
        <translation>no es un archivo ni una carpeta: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no such file or folder: %1</source>
        <extracomment>%1: a path on the command line.</extracomment>
        <translation>no existe el archivo o la carpeta: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/cli/CommandLine.cpp" line="+38"/>
        <source>Converts EPUB books to DjVu with the same converters, rules and naming as the Quorvane window.</source>
        <translation>Convierte libros EPUB a DjVu con los mismos conversores, reglas y nombres de archivo que la ventana de Quorvane.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the DjVu files into DIR (default: the current folder).</source>
        <translation>Escribir los archivos DjVu en CARPETA (por defecto: la carpeta actual).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIR</source>
        <extracomment>The value of --output in --help, in capitals; the description names it.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write each DjVu file next to its book.</source>
        <translation>Escribir cada archivo DjVu junto a su libro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Convert N books at once (default: automatic, as in the window).</source>
        <translation>Convertir N libros a la vez (por defecto: automático, como en la ventana).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leave a book alone when its DjVu file exists already.</source>
        <translation>Omitir un libro cuyo archivo DjVu ya existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace existing DjVu files (the default).</source>
        <translation>Reemplazar los archivos DjVu existentes (por defecto).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Resolution passed to pdf2djvu.</source>
        <translation>Resolución que se pasa a pdf2djvu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MINUTES</source>
        <extracomment>The value of --stall-limit and --book-limit in --help, in capitals; the descriptions name it.</extracomment>
        <translation>MINUTOS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop a book whose converter has shown no progress and used next to no processor time for MINUTES (default: 10; 0: never).</source>
        <translation>Detener un libro cuyo conversor no ha mostrado ningún avance y casi no ha usado el procesador durante MINUTOS (por defecto: 10; 0: nunca).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop a book still converting after MINUTES (default: 0, no limit).</source>
        <translation>Detener un libro que sigue convirtiéndose después de MINUTOS (por defecto: 0, sin límite).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extension of the books a folder scan takes (default: epub); may be given more than once.</source>
        <translation>Extensión de los libros que toma la búsqueda en carpetas (por defecto: epub); puede indicarse más de una vez.</translation>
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
        <translation>Listar lo que se convertiría, adónde iría y por qué se omitiría algo; no convertir nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write one JSON summary to standard output at the end.</source>
        <translation>Escribir un resumen JSON en la salida estándar al final.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show no progress, only errors.</source>
        <translation>No mostrar el progreso, solo los errores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also tell each book&apos;s start and stages.</source>
        <translation>Indicar también el inicio y las etapas de cada libro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Also take the books and folders listed in FILE, one a line (- reads standard input); may be given more than once.</source>
        <translation>Tomar también los libros y carpetas listados en ARCHIVO, uno por línea (- lee la entrada estándar); puede indicarse más de una vez.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FILE</source>
        <extracomment>The value of --files-from in --help, in capitals; the description names it.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The --files-from lists end each path with a NUL byte, as find -print0 writes them.</source>
        <translation>Las listas de --files-from terminan cada ruta con un byte NUL, como las escribe find -print0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Convert only share K of N (K from 0): the books whose place in the library sorted by path is K modulo N.</source>
        <translation>Convertir solo la parte K de N (K desde 0): los libros cuya posición en la biblioteca ordenada por ruta es K módulo N.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep converting the books that appear in FOLDER, or are replaced there, until stopped.</source>
        <translation>Seguir convirtiendo los libros que aparecen en CARPETA, o se reemplazan allí, hasta que se detenga.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>FOLDER</source>
        <extracomment>The value of --watch in --help, in capitals; the description names it.</extracomment>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>BOOK-OR-FOLDER</source>
        <extracomment>The books and folders in --help&apos;s list of arguments, in capitals.</extracomment>
        <translation>LIBRO-O-CARPETA</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EPUB books, and folders to scan for them with every folder below.</source>
        <translation>Libros EPUB y carpetas donde buscarlos, con todas sus subcarpetas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BOOK-OR-FOLDER...</source>
        <extracomment>The books and folders in --help&apos;s usage line: the same word as BOOK-OR-FOLDER, then &quot;...&quot;.</extracomment>
        <translation>LIBRO-O-CARPETA...</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>--watch needs a folder</source>
        <translation>--watch necesita una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch cannot be used with --%1</source>
        <translation>--watch no puede usarse con --%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--watch takes no other books or folders</source>
        <translation>--watch no admite otros libros ni carpetas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no book or folder given</source>
        <translation>no se ha indicado ningún libro ni carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--null needs --files-from</source>
        <translation>--null necesita --files-from</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--shard needs K/N with 0 &lt;= K &lt; N, such as 0/16, not &quot;%1&quot;</source>
        <translation>--shard necesita K/N con 0 &lt;= K &lt; N, como 0/16, no «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output and --beside cannot be used together</source>
        <translation>--output y --beside no pueden usarse juntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--skip-existing and --replace cannot be used together</source>
        <translation>--skip-existing y --replace no pueden usarse juntos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--quiet and --verbose cannot be used together</source>
        <translation>--quiet y --verbose no pueden usarse juntos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--output needs a folder</source>
        <translation>--output necesita una carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--jobs needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--jobs necesita un número entero de al menos 1, no «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--dpi needs a whole number of at least 1, not &quot;%1&quot;</source>
        <translation>--dpi necesita un número entero de al menos 1, no «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--stall-limit needs a whole number of minutes (0: never), not &quot;%1&quot;</source>
        <translation>--stall-limit necesita un número entero de minutos (0: nunca), no «%1»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--book-limit needs a whole number of minutes (0: no limit), not &quot;%1&quot;</source>
        <translation>--book-limit necesita un número entero de minutos (0: sin límite), no «%1»</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>--ext needs a plain extension such as epub, not &quot;%1&quot;</source>
        <translation>--ext necesita una extensión sencilla como epub, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/cli/main.cpp" line="+52"/>
        <source>Try &apos;quorvane-convert --help&apos; for more information.</source>
        <extracomment>The command stays as it is.</extracomment>
        <translation>Pruebe «quorvane-convert --help» para más información.</translation>
    </message>
</context>
<context>
    <name>ConvertCommand</name>
    <message>
        <location filename="../src/cli/ConvertCommand.cpp" line="+51"/>
        <source>nothing to do</source>
        <translation>nada que hacer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>share %1: %2 book of %3 in the library</source>
        <extracomment>%1: the share as given, such as 3/16; %2: its number of books, 1; %3: the library&apos;s.</extracomment>
        <translation>parte %1: %2 libro de %3 en la biblioteca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>share %1: %2 books of %3 in the library</source>
        <translation>parte %1: %2 libros de %3 en la biblioteca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, nothing to do</source>
        <extracomment>%1: the share line, such as &quot;share 5/9: 0 books of 1 in the library&quot;.</extracomment>
        <translation>%1, nada que hacer</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>unpacking the converter runtime</source>
        <translation>desempaquetando el entorno de los conversores</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>deteniendo: se cierran los conversores y se eliminan los archivos sin terminar</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 book converted</source>
        <translation>%1 libro convertido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 libros convertidos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 skipped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 1.</extracomment>
        <translation>%1, %2 omitido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 skipped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books skipped, 2 or more.</extracomment>
        <translation>%1, %2 omitidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 1.</extracomment>
        <translation>%1, %2 fallido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 failed</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books failed, 2 or more.</extracomment>
        <translation>%1, %2 fallidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>one book</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 1.</extracomment>
        <translation>%1, %2 detenido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 stopped</source>
        <comment>several books</comment>
        <extracomment>%1: the line so far, such as &quot;3 books converted&quot;; %2: the number of books stopped, 2 or more.</extracomment>
        <translation>%1, %2 detenidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped: %1</source>
        <extracomment>A run ended by Ctrl-C or a signal; %1: its counts, such as &quot;3 books converted, 1 stopped&quot;.</extracomment>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>falló: %1: %2</translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <location filename="../src/cli/DryRun.cpp" line="+14"/>
        <source>replaces the existing DjVu file</source>
        <translation>reemplaza el archivo DjVu existente</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>refuse %1: %2</source>
        <extracomment>--dry-run: a book the run would refuse; %1: the book, %2: why.</extracomment>
        <translation>rechazar %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>skip %1: %2 exists</source>
        <extracomment>--dry-run: a book the run would leave alone; %1: the book, %2: its DjVu file.</extracomment>
        <translation>omitir %1: %2 existe</translation>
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
        <translation>la carpeta de salida no existe: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not a folder: %1</source>
        <translation>la carpeta de salida no es una carpeta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>output folder is not writable: %1</source>
        <translation>no se puede escribir en la carpeta de salida: %1</translation>
    </message>
</context>
<context>
    <name>PathListFile</name>
    <message>
        <location filename="../src/cli/PathListFile.cpp" line="+16"/>
        <source>cannot read the list from standard input</source>
        <translation>no se puede leer la lista de la entrada estándar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list of books is a folder: %1</source>
        <extracomment>%1: what --files-from named.</extracomment>
        <translation>la lista de libros es una carpeta: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+8"/>
        <source>cannot read the list of books: %1: %2</source>
        <extracomment>%1: the list file, or &quot;standard input&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>no se puede leer la lista de libros: %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <location filename="../src/cli/ProgressReport.cpp" line="+72"/>
        <source>start %1 -&gt; %2</source>
        <extracomment>--verbose: a book&apos;s conversion begins; %1: the book, %2: its DjVu file.</extracomment>
        <translation>inicio %1 -&gt; %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>djvu %1 (%2 pages)</source>
        <extracomment>--verbose: the PDF is made, the DjVu stage begins; %1: the book, %2: its number of pages.</extracomment>
        <translation>djvu %1 (%2 páginas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>pages %1 (%2 picture pages)</source>
        <extracomment>--verbose: a picture book&apos;s pages are being made; %1: the book, %2: its number of pages.</extracomment>
        <translation>páginas %1 (%2 páginas de imágenes)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>done %1 -&gt; %2 (%3 pages, %4 s)</source>
        <extracomment>A book converted; %1: the book, %2: its DjVu file, %3: pages, %4: seconds taken.</extracomment>
        <translation>hecho %1 -&gt; %2 (%3 páginas, %4 s)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, warning: %2</source>
        <extracomment>%1: the &quot;done&quot; line of a book converted with a warning; %2: the warning.</extracomment>
        <translation>%1, aviso: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>skipped %1: %2 exists</source>
        <extracomment>%1: the book, %2: its DjVu file, there before the run.</extracomment>
        <translation>omitido %1: %2 existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>stopped %1</source>
        <extracomment>%1: a book whose conversion was stopped.</extracomment>
        <translation>detenido %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>failed %1: %2</source>
        <extracomment>%1: the book, %2: why it failed.</extracomment>
        <translation>falló %1: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 of %2 books, %3 of %4 pages, %5 s</source>
        <extracomment>The live total line: books ended of all, pages done of all, seconds since the start.</extracomment>
        <translation>%1 de %2 libros, %3 de %4 páginas, %5 s</translation>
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
        <translation>fallo inesperado: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (answered No: nobody to ask)</source>
        <extracomment>%1: a question the window would ask; the terminal takes No for an answer.</extracomment>
        <translation>%1 (respuesta No: no hay nadie a quien preguntar)</translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <location filename="../src/cli/WatchCommand.cpp" line="+39"/>
        <source>no such folder to watch: %1</source>
        <extracomment>%1: the folder --watch named.</extracomment>
        <translation>no existe la carpeta que vigilar: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>watching %1 for *.%2, results beside each book; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;.</extracomment>
        <translation>vigilando %1 en busca de *.%2, resultados junto a cada libro; detener con Ctrl-C</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>watching %1 for *.%2, results into %3; stop with Ctrl-C</source>
        <extracomment>%1: the watched folder; %2: the extensions, such as &quot;epub&quot; or &quot;epub, *.kepub&quot;; %3: the output folder.</extracomment>
        <translation>vigilando %1 en busca de *.%2, resultados en %3; detener con Ctrl-C</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>ready %1</source>
        <extracomment>--verbose: a book in the watched folder is complete and joins the run; %1: the book.</extracomment>
        <translation>listo %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>failed: %1: %2</source>
        <extracomment>%1: the book; %2: why it failed.</extracomment>
        <translation>falló: %1: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>stopping: ending the converters, removing unfinished files</source>
        <translation>deteniendo: se cierran los conversores y se eliminan los archivos sin terminar</translation>
    </message>
</context>
</TS>
