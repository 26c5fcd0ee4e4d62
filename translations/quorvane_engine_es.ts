<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddFilesCommand</name>
    <message>
        <location filename="../src/filelist/AddFilesCommand.cpp" line="+16"/>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>the file dialog&apos;s title</extracomment>
        <translation>Añadir archivo(s) - Mantenga pulsada Ctrl para seleccionar varios archivos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Ha seleccionado demasiados archivos para añadir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the window&apos;s &quot;Add All EPUB File(s) In Folder&quot; button</extracomment>
        <translation>Pruebe a añadirlos con el botón que añade todos los archivos de una carpeta.</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <location filename="../src/conversion/BatchProgress.cpp" line="+23"/>
        <source>Converting 1 book: %1</source>
        <translation>Convirtiendo 1 libro: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting %1 books: %2</source>
        <translation>Convirtiendo %1 libros: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting 1 book: %1, %2</source>
        <extracomment>%1 the book&apos;s name, %2 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Convirtiendo 1 libro: %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting %1 books: %2, %3</source>
        <extracomment>%1 how many books, %2 their names, %3 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Convirtiendo %1 libros: %2, %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>less than a minute left</source>
        <translation>queda menos de un minuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 h %2 min left</source>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
</context>
<context>
    <name>BookCheck</name>
    <message>
        <location filename="../src/conversion/BookCheck.cpp" line="+29"/>
        <source>not an e-book (only EPUB files are converted)</source>
        <translation>no es un libro electrónico (solo se convierten archivos EPUB)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>damaged EPUB, the result may be incomplete (%1)</source>
        <translation>EPUB dañado, el resultado puede estar incompleto (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>unpacks to %1 from %2 (%3, over %4 times its packed size); refused as an archive bomb</source>
        <extracomment>%1 unpacked size, %2 packed size, %3 the entry&apos;s name inside the archive, %4 a number (100)</extracomment>
        <translation>se descomprime de %2 a %1 (%3, más de %4 veces su tamaño comprimido); rechazado como bomba de descompresión</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unpacks to %1 (more than the %2 a book may take); refused as an archive bomb</source>
        <translation>se descomprime a %1 (más de los %2 que puede ocupar un libro); rechazado como bomba de descompresión</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unpacks to %1 from %2 (over %3 times its packed size); refused as an archive bomb</source>
        <translation>se descomprime de %2 a %1 (más de %3 veces su tamaño comprimido); rechazado como bomba de descompresión</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>1 entry fails its check</source>
        <translation>1 entrada no supera la comprobación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries fail its check</source>
        <translation>%1 entradas no superan la comprobación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder, not a book file</source>
        <translation>una carpeta, no un archivo de libro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>no es un archivo normal (FIFO, dispositivo o socket)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its table of contents is missing</source>
        <translation>falta el índice del archivo comprimido</translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <location filename="../src/conversion/BookConversion.cpp" line="+108"/>
        <location line="+77"/>
        <location line="+74"/>
        <source>an unexpected failure stopped %1</source>
        <translation>un error inesperado detuvo %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the DjVu file could not be put in place (%1)</source>
        <translation>no se pudo colocar el archivo DjVu en su sitio (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ran out of memory (the system ended %1)</source>
        <extracomment>%1 a program&apos;s name (ebook-convert, pdf2djvu)</extracomment>
        <translation>memoria agotada (el sistema detuvo %1)</translation>
    </message>
    <message>
        <location line="+107"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+101"/>
        <source>Waiting</source>
        <extracomment>status column: the book waits for its turn</extracomment>
        <translation>En espera</translation>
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
        <translation>DjVu pág. %1 de %2</translation>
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
        <translation>Texto DjVu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages %1 of %2</source>
        <extracomment>status column: %1 the page being made, %2 all pages</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done (%1), %2</source>
        <extracomment>status column: %1 the DjVu&apos;s size, %2 the head of a warning</extracomment>
        <translation>Listo (%1), %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done (%1), text not searchable</source>
        <extracomment>status column: %1 the DjVu&apos;s size; its text cannot be searched</extracomment>
        <translation>Listo (%1), texto no buscable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done (%1)</source>
        <extracomment>status column: %1 the DjVu&apos;s size</extracomment>
        <translation>Listo (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: %1</source>
        <extracomment>status column: %1 the head of the reason</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: DjVu exists</source>
        <extracomment>status column: the DjVu file was there already, so the book was skipped</extracomment>
        <translation>Omitido: ya hay DjVu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+0"/>
        <source>Stopped</source>
        <extracomment>status column: the user stopped the run</extracomment>
        <translation>Detenido</translation>
    </message>
</context>
<context>
    <name>BrowseForFolder</name>
    <message>
        <location filename="../src/filelist/BrowseForFolder.cpp" line="+13"/>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../src/conversion/ConversionRun.cpp" line="+265"/>
        <source>an unexpected failure stopped its conversion</source>
        <translation>un error inesperado detuvo su conversión</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Waiting: ran out of memory, will run alone</source>
        <extracomment>status column: the book will be converted again once the others have ended</extracomment>
        <translation>En espera: sin memoria, irá solo</translation>
    </message>
</context>
<context>
    <name>ConversionSummary</name>
    <message>
        <location filename="../src/conversion/ConversionSummary.cpp" line="+37"/>
        <source>%1 (stopped by signal %2)</source>
        <translation>%1 (detenido por la señal %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (exit code %2)</source>
        <extracomment>%1 what failed, %2 the program&apos;s exit code</extracomment>
        <translation>%1 (código de salida %2)</translation>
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
        <translation>Detenido. %1 de %2 libro(s) convertido(s).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done.</source>
        <translation>Listo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file was skipped: the DjVu file exists.</source>
        <translation>Se omitió 1 archivo: el archivo DjVu ya existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files were skipped: the DjVu file exists.</source>
        <translation>Se omitieron %1 archivos: el archivo DjVu ya existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 file could not be converted:</source>
        <translation>No se pudo convertir %1 de %2 archivo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 files could not be converted:</source>
        <translation>No se pudo convertir %1 de %2 archivos:</translation>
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
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Converted with a warning:</source>
        <translation>Convertido con una advertencia:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not start %1 (%2)</source>
        <extracomment>%1 a program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>no se pudo iniciar %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert made no PDF</source>
        <translation>ebook-convert no generó ningún PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert failed, its PDF is incomplete</source>
        <translation>ebook-convert falló, su PDF está incompleto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu made no DjVu file</source>
        <translation>pdf2djvu no generó ningún archivo DjVu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu reported a failure</source>
        <translation>pdf2djvu informó de un error</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 reported a failure</source>
        <extracomment>%1 a program&apos;s name</extracomment>
        <translation>%1 informó de un error</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pages could not be made into a DjVu file</source>
        <translation>no se pudo crear un archivo DjVu con las páginas</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <location filename="../src/conversion/DiskSpace.cpp" line="+34"/>
        <source>not enough space on %1</source>
        <extracomment>%1 a folder</extracomment>
        <translation>no hay espacio suficiente en %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../src/common/ErrorReport.cpp" line="+17"/>
        <source>in %1 </source>
        <extracomment>where a failure happened; %1 a code location tag (keep the space at the end)</extracomment>
        <translation>en %1 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>at line %1</source>
        <extracomment>%1 the step&apos;s number in the code</extracomment>
        <translation>en la línea %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 an e-mail address</extracomment>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/conversion/OutputNaming.cpp" line="+56"/>
        <source>File already exists: %1</source>
        <translation>El archivo ya existe: %1</translation>
    </message>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="+258"/>
        <source>Object variable or With block variable not set</source>
        <translation>Variable de objeto o bloque With no establecida</translation>
    </message>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="+104"/>
        <location line="+83"/>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <location filename="../src/common/Failure.cpp" line="+38"/>
        <source>File not found: %1</source>
        <translation>No se encontró el archivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: %1</source>
        <translation>No se encontró la ruta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/common/FileUtilities.cpp" line="+57"/>
        <source>Permission denied: %1</source>
        <translation>Permiso denegado: %1</translation>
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
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <location filename="../src/common/SettingsStore.cpp" line="+37"/>
        <source>Type mismatch</source>
        <translation>No coinciden los tipos</translation>
    </message>
    <message>
        <location filename="../src/common/StepTrap.cpp" line="+42"/>
        <source>Unknown failure</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>FileAdmission</name>
    <message>
        <location filename="../src/filelist/FileAdmission.cpp" line="+19"/>
        <source>not a usable name</source>
        <translation>no es un nombre utilizable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not found</source>
        <translation>no encontrado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder</source>
        <extracomment>why a path was not added: it is a folder</extracomment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not added to the list (only files can be converted):</source>
        <translation>No se añadió a la lista (solo se pueden convertir archivos):</translation>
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
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file or folder was left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>Se omitió 1 archivo o carpeta al examinar la carpeta: su nombre no es UTF-8 válido, por lo que no se puede pasar a los convertidores. Cámbiele el nombre para añadirlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files or folders were left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>Se omitieron %1 archivos o carpetas al examinar la carpeta: sus nombres no son UTF-8 válido, por lo que no se pueden pasar a los convertidores. Cámbieles el nombre para añadirlos.</translation>
    </message>
</context>
<context>
    <name>FolderScanCommand</name>
    <message>
        <location filename="../src/filelist/FolderScanCommand.cpp" line="+21"/>
        <source>Enter file extension to load:</source>
        <translation>Escriba la extensión de los archivos que desea cargar:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>&quot;*&quot;, &quot;txt&quot; and &quot;doc&quot; are what the user types: keep them</extracomment>
        <translation>(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
</context>
<context>
    <name>HiddenTextFix</name>
    <message>
        <location filename="../src/conversion/HiddenTextFix.cpp" line="+24"/>
        <source>the DjVu&apos;s hidden text is not in reading order: %1</source>
        <extracomment>%1 why (the detail)</extracomment>
        <translation>el texto oculto del DjVu no está en orden de lectura: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>no room for its words</source>
        <translation>no hay espacio para sus palabras</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>djvused told no page sizes</source>
        <translation>djvused no indicó tamaños de página</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>pdftotext wrote no words</source>
        <translation>pdftotext no escribió ninguna palabra</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+12"/>
        <source>its script could not be written (%1)</source>
        <translation>no se pudo escribir su script (%1)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>the PDF has more pages than the DjVu (%1)</source>
        <translation>el PDF tiene más páginas que el DjVu (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the DjVu has %1 pages, the PDF %2</source>
        <translation>el DjVu tiene %1 páginas y el PDF %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>djvused saved no DjVu</source>
        <translation>djvused no guardó ningún DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the DjVu with the new text could not be put in place (%1)</source>
        <translation>no se pudo colocar en su sitio el DjVu con el texto nuevo (%1)</translation>
    </message>
</context>
<context>
    <name>InputListView</name>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="-147"/>
        <source>EPUB File(s)</source>
        <extracomment>list header: the column of the books&apos; files</extracomment>
        <translation>Archivo(s) EPUB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <extracomment>list header: the column of each book&apos;s conversion status</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>the list&apos;s tooltip; &quot;| line&quot; is the divider between the list&apos;s two columns</extracomment>
        <translation>Arrastre y suelte archivos aquí. Haga doble clic en un elemento para quitarlo. Mueva la línea | a la derecha y fuera de la ventana para ver los nombres completos.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This book is being converted and cannot be removed until its conversion ends.</source>
        <translation>Este libro se está convirtiendo y no se puede quitar hasta que termine su conversión.</translation>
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
        <translation>Falta el archivo</translation>
    </message>
</context>
<context>
    <name>OutputClaims</name>
    <message>
        <location filename="../src/conversion/OutputClaims.cpp" line="+34"/>
        <source>not converted: its result &quot;%1&quot; would replace the book itself</source>
        <extracomment>%1 the DjVu file&apos;s name</extracomment>
        <translation>no convertido: su resultado &quot;%1&quot; reemplazaría al propio libro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not converted: &quot;%1&quot; in this run already gives &quot;%2&quot;</source>
        <extracomment>%1 an earlier book of the list, %2 the DjVu file both would give</extracomment>
        <translation>no convertido: &quot;%1&quot; ya produce &quot;%2&quot; en esta ejecución</translation>
    </message>
</context>
<context>
    <name>PdfWordLayout</name>
    <message>
        <location filename="../src/conversion/PdfWordLayout.cpp" line="+52"/>
        <source>the PDF&apos;s words could not be read (%1, line %2)</source>
        <extracomment>%1 the XML reader&apos;s reason, %2 a line number</extracomment>
        <translation>no se pudieron leer las palabras del PDF (%1, línea %2)</translation>
    </message>
</context>
<context>
    <name>PicturePages</name>
    <message>
        <location filename="../src/conversion/PicturePages.cpp" line="+24"/>
        <source>1 page is missing from the EPUB</source>
        <translation>falta 1 página en el EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages are missing from the EPUB</source>
        <translation>faltan %1 páginas en el EPUB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 page that is not a picture was left out</source>
        <translation>se omitió 1 página que no es una imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages that are not pictures were left out</source>
        <translation>se omitieron %1 páginas que no son imágenes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the result may be incomplete (%1)</source>
        <extracomment>%1 what is missing, one or two of the texts above</extracomment>
        <translation>el resultado puede estar incompleto (%1)</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../src/conversion/PrivateTempFolder.cpp" line="+27"/>
        <source>Set TEMP to a folder you can write to and try again.</source>
        <translation>Establezca TEMP en una carpeta en la que pueda escribir y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For safety nothing in it is used. Remove it, or set TEMP to another folder, and try again.</source>
        <translation>Por seguridad no se usa nada de su contenido. Elimínela, o establezca TEMP en otra carpeta, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The temporary folder %1 is a symbolic link.</source>
        <translation>La carpeta temporal %1 es un enlace simbólico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>La carpeta temporal %1 no es una carpeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 belongs to another user (user id %2).</source>
        <translation>La carpeta temporal %1 pertenece a otro usuario (id. de usuario %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The temporary folder %1 can be used by other users (permissions %2, expected 700).</source>
        <extracomment>%2 the folder&apos;s permissions in octal (&quot;755&quot;)</extracomment>
        <translation>Otros usuarios pueden usar la carpeta temporal %1 (permisos %2, se esperaba 700).</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+13"/>
        <source>The temporary folder %1 cannot be checked: %2.</source>
        <translation>No se puede comprobar la carpeta temporal %1: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The temporary folder %1 cannot be created: %2.</source>
        <translation>No se puede crear la carpeta temporal %1: %2.</translation>
    </message>
</context>
<context>
    <name>RunFolder</name>
    <message>
        <location filename="../src/conversion/RunFolder.cpp" line="+39"/>
        <source>The run folder could not be made in &quot;%1&quot;: %2</source>
        <extracomment>%1 a folder, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo crear la carpeta de ejecución en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run folder could not be locked in &quot;%1&quot;: %2</source>
        <translation>No se pudo bloquear la carpeta de ejecución en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RuntimeArchiveVersion</name>
    <message>
        <location filename="../src/conversion/RuntimeArchiveVersion.cpp" line="+18"/>
        <source>an unknown version</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (package %2)</source>
        <extracomment>%1 the toolkit&apos;s version, %2 its Debian package&apos;s version</extracomment>
        <translation>%1 (paquete %2)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The converter runtime archive &quot;%1&quot; was made from e-book toolkit %2, but toolkit %3 is installed now. Make the archive again from the installed toolkit: run &quot;sudo dpkg-reconfigure quorvane&quot; for the Debian package, or rebuild Quorvane when it was built from source.</source>
        <extracomment>%1 the archive&apos;s path, %2 the toolkit&apos;s version it was made from, %3 the installed one; the command in quotes stays as it is</extracomment>
        <translation>El archivo comprimido del entorno de los convertidores &quot;%1&quot; se creó con la versión %2 del kit de libros electrónicos, pero la versión instalada es %3. Vuelva a crearlo con el kit instalado: ejecute &quot;sudo dpkg-reconfigure quorvane&quot; para el paquete de Debian, o vuelva a compilar Quorvane si se compiló desde el código fuente.</translation>
    </message>
</context>
<context>
    <name>StallWatch</name>
    <message>
        <location filename="../src/conversion/StallWatch.cpp" line="+80"/>
        <source>over the %1 limit for one book, in %2; stopped</source>
        <extracomment>%1 a duration (&quot;60 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>superado el límite de %1 por libro, en %2; detenido</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no progress for %1 in %2; stopped</source>
        <extracomment>%1 a duration (&quot;10 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>sin avances durante %1 en %2; detenido</translation>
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
        <translation>No se pudo leer el entorno de los convertidores desde %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be copied to %1: %2</source>
        <translation>No se pudo copiar el entorno de los convertidores a %1: %2</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the converter runtime could not be unpacked (%1)</source>
        <extracomment>%1 why</extracomment>
        <translation>no se pudo descomprimir el entorno de los convertidores (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converter runtime archive %1 cannot be read: %2. Reinstall the program to restore it.</source>
        <extracomment>%1 the archive (quoted), %2 the reason</extracomment>
        <translation>No se puede leer el archivo comprimido del entorno de los convertidores %1: %2. Vuelva a instalar el programa para restaurarlo.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The converter runtime could not be unpacked from %1 into %2</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted)</extracomment>
        <translation>No se pudo descomprimir el entorno de los convertidores de %1 en %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be unpacked from %1 into %2: %3</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted), %3 the unpacking library&apos;s own messages (not translated)</extracomment>
        <translation>No se pudo descomprimir el entorno de los convertidores de %1 en %2: %3</translation>
    </message>
</context>
</TS>
