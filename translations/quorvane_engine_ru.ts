<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddFilesCommand</name>
    <message>
        <location filename="../src/filelist/AddFilesCommand.cpp" line="+16"/>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>the file dialog&apos;s title</extracomment>
        <translation>Добавить файлы - удерживайте Ctrl, чтобы выбрать несколько файлов</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Выбрано слишком много файлов для добавления.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the window&apos;s &quot;Add All EPUB File(s) In Folder&quot; button</extracomment>
        <translation>Попробуйте добавить их кнопкой, которая добавляет все файлы из папки.</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <location filename="../src/conversion/BatchProgress.cpp" line="+23"/>
        <source>Converting 1 book: %1</source>
        <translation>Идёт преобразование (1 книга): %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting %1 books: %2</source>
        <translation>Идёт преобразование (книг: %1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting 1 book: %1, %2</source>
        <extracomment>%1 the book&apos;s name, %2 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Идёт преобразование (1 книга): %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting %1 books: %2, %3</source>
        <extracomment>%1 how many books, %2 their names, %3 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Идёт преобразование (книг: %1): %2, %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>less than a minute left</source>
        <translation>осталось меньше минуты</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>BookCheck</name>
    <message>
        <location filename="../src/conversion/BookCheck.cpp" line="+29"/>
        <source>not an e-book (only EPUB files are converted)</source>
        <translation>не электронная книга (преобразуются только файлы EPUB)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>damaged EPUB, the result may be incomplete (%1)</source>
        <translation>EPUB повреждён, результат может быть неполным (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>unpacks to %1 from %2 (%3, over %4 times its packed size); refused as an archive bomb</source>
        <extracomment>%1 unpacked size, %2 packed size, %3 the entry&apos;s name inside the archive, %4 a number (100)</extracomment>
        <translation>распаковывается из %2 в %1 (%3, более чем в %4 раз больше сжатого); отклонено как архивная бомба</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unpacks to %1 (more than the %2 a book may take); refused as an archive bomb</source>
        <translation>распаковывается в %1 (больше допустимых для книги %2); отклонено как архивная бомба</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unpacks to %1 from %2 (over %3 times its packed size); refused as an archive bomb</source>
        <translation>распаковывается из %2 в %1 (более чем в %3 раз больше сжатого); отклонено как архивная бомба</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>1 entry fails its check</source>
        <translation>1 элемент не прошёл проверку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries fail its check</source>
        <translation>элементов с ошибкой проверки: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be opened: %1</source>
        <translation>не удаётся открыть: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder, not a book file</source>
        <translation>папка, а не файл книги</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>не обычный файл (FIFO, устройство или сокет)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its table of contents is missing</source>
        <translation>оглавление архива отсутствует</translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <location filename="../src/conversion/BookConversion.cpp" line="+108"/>
        <location line="+77"/>
        <location line="+74"/>
        <source>an unexpected failure stopped %1</source>
        <translation>неожиданный сбой остановил %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the DjVu file could not be put in place (%1)</source>
        <translation>не удалось поместить файл DjVu на место (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ran out of memory (the system ended %1)</source>
        <extracomment>%1 a program&apos;s name (ebook-convert, pdf2djvu)</extracomment>
        <translation>не хватило памяти (система завершила %1)</translation>
    </message>
    <message>
        <location line="+107"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+101"/>
        <source>Waiting</source>
        <extracomment>status column: the book waits for its turn</extracomment>
        <translation>Ожидает</translation>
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
        <translation>DjVu стр. %1 из %2</translation>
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
        <translation>Текст DjVu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages %1 of %2</source>
        <extracomment>status column: %1 the page being made, %2 all pages</extracomment>
        <translation>Стр. %1 из %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done (%1), %2</source>
        <extracomment>status column: %1 the DjVu&apos;s size, %2 the head of a warning</extracomment>
        <translation>Готово (%1), %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done (%1), text not searchable</source>
        <extracomment>status column: %1 the DjVu&apos;s size; its text cannot be searched</extracomment>
        <translation>Готово (%1), без поиска по тексту</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done (%1)</source>
        <extracomment>status column: %1 the DjVu&apos;s size</extracomment>
        <translation>Готово (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: %1</source>
        <extracomment>status column: %1 the head of the reason</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: DjVu exists</source>
        <extracomment>status column: the DjVu file was there already, so the book was skipped</extracomment>
        <translation>Пропущено: DjVu уже есть</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+0"/>
        <source>Stopped</source>
        <extracomment>status column: the user stopped the run</extracomment>
        <translation>Остановлено</translation>
    </message>
</context>
<context>
    <name>BrowseForFolder</name>
    <message>
        <location filename="../src/filelist/BrowseForFolder.cpp" line="+13"/>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../src/conversion/ConversionRun.cpp" line="+265"/>
        <source>an unexpected failure stopped its conversion</source>
        <translation>неожиданный сбой остановил преобразование</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Waiting: ran out of memory, will run alone</source>
        <extracomment>status column: the book will be converted again once the others have ended</extracomment>
        <translation>Ожидает: мало памяти, пойдёт отдельно</translation>
    </message>
</context>
<context>
    <name>ConversionSummary</name>
    <message>
        <location filename="../src/conversion/ConversionSummary.cpp" line="+37"/>
        <source>%1 (stopped by signal %2)</source>
        <translation>%1 (остановлен сигналом %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (exit code %2)</source>
        <extracomment>%1 what failed, %2 the program&apos;s exit code</extracomment>
        <translation>%1 (код выхода %2)</translation>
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
        <translation>Остановлено. Преобразовано книг: %1 из %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file was skipped: the DjVu file exists.</source>
        <translation>Пропущен 1 файл: файл DjVu уже существует.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files were skipped: the DjVu file exists.</source>
        <translation>Пропущено файлов: %1 — файлы DjVu уже существуют.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 file could not be converted:</source>
        <translation>Не удалось преобразовать %1 из %2 файла:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 files could not be converted:</source>
        <translation>Не удалось преобразовать %1 из %2 файлов:</translation>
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
        <translation>... и ещё %1.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Converted with a warning:</source>
        <translation>Преобразовано с предупреждением:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not start %1 (%2)</source>
        <extracomment>%1 a program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>не удалось запустить %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert made no PDF</source>
        <translation>ebook-convert не создал PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert failed, its PDF is incomplete</source>
        <translation>ebook-convert завершился с ошибкой, PDF неполный</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu made no DjVu file</source>
        <translation>pdf2djvu не создал файл DjVu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu reported a failure</source>
        <translation>pdf2djvu сообщил об ошибке</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 reported a failure</source>
        <extracomment>%1 a program&apos;s name</extracomment>
        <translation>%1 сообщил об ошибке</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pages could not be made into a DjVu file</source>
        <translation>не удалось собрать страницы в файл DjVu</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <location filename="../src/conversion/DiskSpace.cpp" line="+34"/>
        <source>not enough space on %1</source>
        <extracomment>%1 a folder</extracomment>
        <translation>недостаточно места в %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../src/common/ErrorReport.cpp" line="+17"/>
        <source>in %1 </source>
        <extracomment>where a failure happened; %1 a code location tag (keep the space at the end)</extracomment>
        <translation>в %1 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>at line %1</source>
        <extracomment>%1 the step&apos;s number in the code</extracomment>
        <translation>в строке %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 an e-mail address</extracomment>
        <translation>Отправьте снимок экрана с этим сообщением по адресу %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/conversion/OutputNaming.cpp" line="+56"/>
        <source>File already exists: %1</source>
        <translation>Файл уже существует: %1</translation>
    </message>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="+258"/>
        <source>Object variable or With block variable not set</source>
        <translation>Переменная объекта или переменная блока With не задана</translation>
    </message>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="+104"/>
        <location line="+83"/>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <location filename="../src/common/Failure.cpp" line="+38"/>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: %1</source>
        <translation>Путь не найден: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/common/FileUtilities.cpp" line="+57"/>
        <source>Permission denied: %1</source>
        <translation>Доступ запрещён: %1</translation>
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
        <translation>Файл не найден</translation>
    </message>
    <message>
        <location filename="../src/common/SettingsStore.cpp" line="+37"/>
        <source>Type mismatch</source>
        <translation>Несоответствие типов</translation>
    </message>
    <message>
        <location filename="../src/common/StepTrap.cpp" line="+42"/>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>FileAdmission</name>
    <message>
        <location filename="../src/filelist/FileAdmission.cpp" line="+19"/>
        <source>not a usable name</source>
        <translation>недопустимое имя</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not found</source>
        <translation>не найден</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder</source>
        <extracomment>why a path was not added: it is a folder</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not added to the list (only files can be converted):</source>
        <translation>Не добавлено в список (преобразовать можно только файлы):</translation>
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
        <translation>и ещё %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file or folder was left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>1 файл или папка пропущены при просмотре папки: имя не в допустимой кодировке UTF-8, поэтому его нельзя передать конвертерам. Переименуйте элемент, чтобы добавить его.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files or folders were left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>Файлов и папок пропущено при просмотре папки: %1. Их имена не в допустимой кодировке UTF-8, поэтому их нельзя передать конвертерам. Переименуйте их, чтобы добавить.</translation>
    </message>
</context>
<context>
    <name>FolderScanCommand</name>
    <message>
        <location filename="../src/filelist/FolderScanCommand.cpp" line="+21"/>
        <source>Enter file extension to load:</source>
        <translation>Введите расширение файлов для загрузки:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>&quot;*&quot;, &quot;txt&quot; and &quot;doc&quot; are what the user types: keep them</extracomment>
        <translation>(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
</context>
<context>
    <name>HiddenTextFix</name>
    <message>
        <location filename="../src/conversion/HiddenTextFix.cpp" line="+24"/>
        <source>the DjVu&apos;s hidden text is not in reading order: %1</source>
        <extracomment>%1 why (the detail)</extracomment>
        <translation>скрытый текст DjVu не в порядке чтения: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>no room for its words</source>
        <translation>нет места для слов</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>djvused told no page sizes</source>
        <translation>djvused не сообщил размеры страниц</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>pdftotext wrote no words</source>
        <translation>pdftotext не записал ни одного слова</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+12"/>
        <source>its script could not be written (%1)</source>
        <translation>не удалось записать сценарий (%1)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>the PDF has more pages than the DjVu (%1)</source>
        <translation>в PDF больше страниц, чем в DjVu (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the DjVu has %1 pages, the PDF %2</source>
        <translation>страниц в DjVu: %1, в PDF: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>djvused saved no DjVu</source>
        <translation>djvused не сохранил DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the DjVu with the new text could not be put in place (%1)</source>
        <translation>не удалось поместить на место DjVu с новым текстом (%1)</translation>
    </message>
</context>
<context>
    <name>InputListView</name>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="-147"/>
        <source>EPUB File(s)</source>
        <extracomment>list header: the column of the books&apos; files</extracomment>
        <translation>Файлы EPUB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <extracomment>list header: the column of each book&apos;s conversion status</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>the list&apos;s tooltip; &quot;| line&quot; is the divider between the list&apos;s two columns</extracomment>
        <translation>Перетащите файлы сюда. Двойной щелчок по элементу удаляет его. Сдвиньте линию | вправо за край окна, чтобы увидеть полные имена.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This book is being converted and cannot be removed until its conversion ends.</source>
        <translation>Эта книга сейчас преобразуется; её нельзя удалить, пока преобразование не закончится.</translation>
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
        <translation>Файл отсутствует</translation>
    </message>
</context>
<context>
    <name>OutputClaims</name>
    <message>
        <location filename="../src/conversion/OutputClaims.cpp" line="+34"/>
        <source>not converted: its result &quot;%1&quot; would replace the book itself</source>
        <extracomment>%1 the DjVu file&apos;s name</extracomment>
        <translation>не преобразовано: результат «%1» заменил бы саму книгу</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not converted: &quot;%1&quot; in this run already gives &quot;%2&quot;</source>
        <extracomment>%1 an earlier book of the list, %2 the DjVu file both would give</extracomment>
        <translation>не преобразовано: «%1» в этом запуске уже даёт «%2»</translation>
    </message>
</context>
<context>
    <name>PdfWordLayout</name>
    <message>
        <location filename="../src/conversion/PdfWordLayout.cpp" line="+52"/>
        <source>the PDF&apos;s words could not be read (%1, line %2)</source>
        <extracomment>%1 the XML reader&apos;s reason, %2 a line number</extracomment>
        <translation>не удалось прочитать слова PDF (%1, строка %2)</translation>
    </message>
</context>
<context>
    <name>PicturePages</name>
    <message>
        <location filename="../src/conversion/PicturePages.cpp" line="+24"/>
        <source>1 page is missing from the EPUB</source>
        <translation>в EPUB нет 1 страницы</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages are missing from the EPUB</source>
        <translation>страниц нет в EPUB: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 page that is not a picture was left out</source>
        <translation>пропущена 1 страница, не являющаяся изображением</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages that are not pictures were left out</source>
        <translation>пропущено страниц, не являющихся изображениями: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the result may be incomplete (%1)</source>
        <extracomment>%1 what is missing, one or two of the texts above</extracomment>
        <translation>результат может быть неполным (%1)</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../src/conversion/PrivateTempFolder.cpp" line="+27"/>
        <source>Set TEMP to a folder you can write to and try again.</source>
        <translation>Укажите в TEMP папку, доступную для записи, и повторите попытку.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For safety nothing in it is used. Remove it, or set TEMP to another folder, and try again.</source>
        <translation>В целях безопасности её содержимое не используется. Удалите её или укажите в TEMP другую папку и повторите попытку.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The temporary folder %1 is a symbolic link.</source>
        <translation>Временная папка %1 является символической ссылкой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>Временная папка %1 не является папкой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 belongs to another user (user id %2).</source>
        <translation>Временная папка %1 принадлежит другому пользователю (ID пользователя %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The temporary folder %1 can be used by other users (permissions %2, expected 700).</source>
        <extracomment>%2 the folder&apos;s permissions in octal (&quot;755&quot;)</extracomment>
        <translation>Временная папка %1 доступна другим пользователям (права %2, ожидалось 700).</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+13"/>
        <source>The temporary folder %1 cannot be checked: %2.</source>
        <translation>Не удаётся проверить временную папку %1: %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The temporary folder %1 cannot be created: %2.</source>
        <translation>Не удаётся создать временную папку %1: %2.</translation>
    </message>
</context>
<context>
    <name>RunFolder</name>
    <message>
        <location filename="../src/conversion/RunFolder.cpp" line="+39"/>
        <source>The run folder could not be made in &quot;%1&quot;: %2</source>
        <extracomment>%1 a folder, %2 the system&apos;s reason</extracomment>
        <translation>Не удалось создать папку запуска в «%1»: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run folder could not be locked in &quot;%1&quot;: %2</source>
        <translation>Не удалось заблокировать папку запуска в «%1»: %2</translation>
    </message>
</context>
<context>
    <name>RuntimeArchiveVersion</name>
    <message>
        <location filename="../src/conversion/RuntimeArchiveVersion.cpp" line="+18"/>
        <source>an unknown version</source>
        <translation>неизвестна</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (package %2)</source>
        <extracomment>%1 the toolkit&apos;s version, %2 its Debian package&apos;s version</extracomment>
        <translation>%1 (пакет %2)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The converter runtime archive &quot;%1&quot; was made from e-book toolkit %2, but toolkit %3 is installed now. Make the archive again from the installed toolkit: run &quot;sudo dpkg-reconfigure quorvane&quot; for the Debian package, or rebuild Quorvane when it was built from source.</source>
        <extracomment>%1 the archive&apos;s path, %2 the toolkit&apos;s version it was made from, %3 the installed one; the command in quotes stays as it is</extracomment>
        <translation>Архив среды конвертера «%1» создан набором инструментов для электронных книг (версия %2), а сейчас установлена версия %3. Создайте архив заново из установленного набора: выполните «sudo dpkg-reconfigure quorvane» для пакета Debian или пересоберите Quorvane, если он собран из исходного кода.</translation>
    </message>
</context>
<context>
    <name>StallWatch</name>
    <message>
        <location filename="../src/conversion/StallWatch.cpp" line="+80"/>
        <source>over the %1 limit for one book, in %2; stopped</source>
        <extracomment>%1 a duration (&quot;60 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>превышен лимит %1 на книгу, в %2; остановлено</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no progress for %1 in %2; stopped</source>
        <extracomment>%1 a duration (&quot;10 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>%2 не продвигается уже %1; остановлено</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 min</source>
        <extracomment>a duration in minutes</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 s</source>
        <extracomment>a duration in seconds</extracomment>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>UnpackedRuntime</name>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="-221"/>
        <source>The converter runtime could not be read from %1: %2</source>
        <translation>Не удалось прочитать среду конвертера из %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be copied to %1: %2</source>
        <translation>Не удалось скопировать среду конвертера в %1: %2</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the converter runtime could not be unpacked (%1)</source>
        <extracomment>%1 why</extracomment>
        <translation>не удалось распаковать среду конвертера (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converter runtime archive %1 cannot be read: %2. Reinstall the program to restore it.</source>
        <extracomment>%1 the archive (quoted), %2 the reason</extracomment>
        <translation>Не удаётся прочитать архив среды конвертера %1: %2. Переустановите программу, чтобы восстановить его.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The converter runtime could not be unpacked from %1 into %2</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted)</extracomment>
        <translation>Не удалось распаковать среду конвертера из %1 в %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be unpacked from %1 into %2: %3</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted), %3 the unpacking library&apos;s own messages (not translated)</extracomment>
        <translation>Не удалось распаковать среду конвертера из %1 в %2: %3</translation>
    </message>
</context>
</TS>
