<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ApplicationIcon</name>
    <message>
        <location filename="../src/app/ApplicationIcon.cpp" line="+13"/>
        <source>The application icon is missing</source>
        <translation>Значок программы отсутствует</translation>
    </message>
</context>
<context>
    <name>ApplySkin</name>
    <message>
        <location filename="../src/app/ApplySkin.cpp" line="+34"/>
        <source>The skin cannot be loaded: %1</source>
        <translation>Не удаётся загрузить оформление: %1</translation>
    </message>
</context>
<context>
    <name>CommandLineFiles</name>
    <message>
        <location filename="../src/app/CommandLineFiles.cpp" line="+41"/>
        <source>not an option Quorvane knows (write -- before a file name that begins with -)</source>
        <extracomment>Why a command-line argument is not added to the list; &quot;--&quot; is typed as it stands</extracomment>
        <translation>Quorvane не знает такого параметра (напишите -- перед именем файла, которое начинается с -)</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <location filename="../src/app/CursorFile.cpp" line="+34"/>
        <location line="+4"/>
        <source>Invalid picture: %1</source>
        <translation>Недопустимое изображение: %1</translation>
    </message>
</context>
<context>
    <name>DefaultOutputFolder</name>
    <message>
        <location filename="../src/app/DefaultOutputFolder.cpp" line="+23"/>
        <source>The desktop folder cannot be found</source>
        <translation>Не удаётся найти папку рабочего стола</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/app/FreedesktopNotifier.cpp" line="+43"/>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <location filename="../src/app/IniSettingsStore.cpp" line="+80"/>
        <source>Settings cannot be read from %1</source>
        <translation>Не удаётся прочитать настройки из %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file %1 could not be read. Settings missing from it are back to their defaults, and the file will be replaced when a setting is saved.</source>
        <translation>Не удалось прочитать файл настроек %1. Недостающие в нём настройки сброшены к значениям по умолчанию, а файл будет заменён при сохранении настройки.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The settings file %1 could not be read and was replaced. Your settings are saved in the new file; those that were only in the old one are back to their defaults.</source>
        <translation>Не удалось прочитать файл настроек %1, и он был заменён. Ваши настройки сохраняются в новом файле; те, что были только в старом, сброшены к значениям по умолчанию.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>Settings cannot be saved to %1</source>
        <translation>Не удаётся сохранить настройки в %1</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/app/ListFile.cpp" line="+76"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 at byte %2</source>
        <extracomment>Why the kept list could not be read: %1 is what the reader found wrong, %2 where</extracomment>
        <translation>%1 (байт %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a list of books</source>
        <translation>это не список книг</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>version %1, this program reads version %2</source>
        <translation>версия %1, а эта программа читает версию %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a book without a path</source>
        <translation>книга без пути</translation>
    </message>
</context>
<context>
    <name>ListKeeper</name>
    <message>
        <location filename="../src/app/ListKeeper.cpp" line="+27"/>
        <source>Waiting</source>
        <extracomment>Status of a book in the list: not converted yet</extracomment>
        <translation>Ожидает</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). It was set aside as %3, and the list starts empty.</source>
        <translation>Не удалось прочитать список книг, сохранённый с прошлого сеанса, %1 (%2). Файл отложен под именем %3, список начинается пустым.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). The list starts empty.</source>
        <translation>Не удалось прочитать список книг, сохранённый с прошлого сеанса, %1 (%2). Список начинается пустым.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The list of books cannot be saved to %1: %2

It will not be shown again the next time the program starts.</source>
        <translation>Не удаётся сохранить список книг в %1: %2

При следующем запуске программы он не будет показан.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+174"/>
        <source>Stop converting? Books already converted are kept.</source>
        <translation>Остановить конвертацию? Уже сконвертированные книги сохранятся.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stop Converting</source>
        <translation>Остановить конвертацию</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Converting</source>
        <translation>Начать конвертацию</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <location filename="../src/app/MainWindowControls.cpp" line="+98"/>
        <source>Add EPUB File(s)</source>
        <translation>Добавить файлы EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add All EPUB File(s) In Folder</source>
        <translation>Добавить EPUB из папки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Converting</source>
        <translation>Начать конвертацию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить примеры</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Option</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results to this folder:</source>
        <translation>Сохранять в эту папку:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save results in folder of original file</source>
        <translation>Сохранять в папку исходного файла</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run Options</source>
        <translation>Параметры конвертации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Books at once:</source>
        <translation>Книг одновременно:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <extracomment>Books at once: as many as the computer can take</extracomment>
        <translation>Авто</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many books are converted side by side. Automatic uses the cores and the free memory of this computer; 1 converts one book after another.</source>
        <translation>Сколько книг конвертируется одновременно. «Авто» учитывает ядра и свободную память этого компьютера; 1 — книги конвертируются по одной.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When the DjVu file exists:</source>
        <translation>Если файл DjVu существует:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <extracomment>When the DjVu file exists: convert the book again and replace the file</extracomment>
        <translation>Заменить</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <extracomment>When the DjVu file exists: leave the book alone</extracomment>
        <translation>Пропустить</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <location filename="../src/app/OutputDestination.cpp" line="+59"/>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <location filename="../src/app/RowActions.cpp" line="+31"/>
        <source>Book</source>
        <extracomment>Name of the menu of a book in the list, read by screen readers</extracomment>
        <translation>Книга</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The DjVu file %1 is not there any more.</source>
        <translation>Файла DjVu %1 больше нет.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No program to show %1 was found.</source>
        <translation>Не найдена программа, которая может показать %1.</translation>
    </message>
    <message>
        <location filename="../src/app/RowActions.h" line="+32"/>
        <source>Open DjVu</source>
        <extracomment>Menu of a book in the list: opens its DjVu file</extracomment>
        <translation>Открыть DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <extracomment>Menu of a book in the list: shows its file in the file manager</extracomment>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Reason</source>
        <extracomment>Menu of a book in the list: copies why its conversion failed</extracomment>
        <translation>Копировать причину</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from List</source>
        <extracomment>Menu of a book in the list</extracomment>
        <translation>Удалить из списка</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <location filename="../src/app/RunEndNotice.cpp" line="+25"/>
        <source>Conversion stopped</source>
        <translation>Конвертация остановлена</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Конвертация завершена</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 book converted</source>
        <translation>Сконвертировано книг: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>Сконвертировано книг: %1</translation>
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
        <translation>с ошибкой: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 skipped</source>
        <extracomment>Part of &quot;38 books converted, 1 skipped&quot;: books left alone, their DjVu file exists</extracomment>
        <translation>пропущено: %1</translation>
    </message>
</context>
<context>
    <name>RunPresenter</name>
    <message>
        <location filename="../src/app/RunPresenter.cpp" line="+70"/>
        <source>Processing.. please wait patiently..</source>
        <translation>Обработка.. пожалуйста, подождите..</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Processing: %1</source>
        <translation>Обработка: %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <extracomment>Button of the end-of-run message: opens the folder of the DjVu files</extracomment>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../src/app/samples/SampleFiles.cpp" line="+64"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся эти файлы примеров (чтобы вы могли просмотреть их перед работой)?</translation>
    </message>
</context>
<context>
    <name>ScreenReaderNames</name>
    <message>
        <location filename="../src/app/ScreenReaderNames.cpp" line="+31"/>
        <source>Books to convert</source>
        <translation>Книги для конвертации</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Each book&apos;s status follows its name. Enter opens a converted book&apos;s DjVu file; the menu key shows what else can be done with a book.</source>
        <extracomment>%1: the list&apos;s own hint on how to add books to it</extracomment>
        <translation>%1 Состояние каждой книги указано после её названия. Enter открывает файл DjVu сконвертированной книги; клавиша меню показывает, что ещё можно сделать с книгой.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How far the conversion run has come.</source>
        <translation>Насколько продвинулась конвертация.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose EPUB files to add to the list.</source>
        <translation>Выбрать файлы EPUB для добавления в список.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a folder: every file with the given extension in it and in the folders below it is added to the list.</source>
        <translation>Выбрать папку: все файлы с заданным расширением в ней и во вложенных папках добавляются в список.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Converts every book in the list to DjVu; during a run, stops it.</source>
        <translation>Конвертирует все книги списка в DjVu; во время конвертации останавливает её.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes every book from the list.</source>
        <translation>Удаляет все книги из списка.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the example books that come with the program to the list.</source>
        <translation>Добавляет в список книги-примеры, поставляемые с программой.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the DjVu files go.</source>
        <translation>Куда сохраняются файлы DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DjVu files go into the output folder.</source>
        <translation>Файлы DjVu сохраняются в папку назначения.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Output folder</source>
        <translation>Папка назначения</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>The folder the DjVu files go into.</source>
        <translation>Папка, в которую сохраняются файлы DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose output folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens a folder picker for the output folder.</source>
        <translation>Открывает окно выбора папки назначения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each DjVu file goes into the folder of its EPUB file.</source>
        <translation>Каждый файл DjVu сохраняется в папку своего файла EPUB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How the next run converts the books.</source>
        <translation>Как следующая конвертация обработает книги.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books at once</source>
        <translation>Книг одновременно</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the DjVu file exists</source>
        <translation>Если файл DjVu существует</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a run that was cut off goes on where it stopped.</source>
        <translation>«Заменить» конвертирует книгу заново; «Пропустить» не трогает книгу, у которой уже есть файл DjVu, так что прерванная конвертация продолжится с того места, где остановилась.</translation>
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

Выбранные значения показаны, но при следующем запуске программы не сохранятся.</translation>
    </message>
</context>
<context>
    <name>StartConvertingCommand</name>
    <message>
        <location filename="../src/app/StartConvertingCommand.cpp" line="+44"/>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Папка не существует. Выберите другую папку.</translation>
    </message>
</context>
<context>
    <name>TextProgressBar</name>
    <message>
        <location filename="../src/app/TextProgressBar.cpp" line="+10"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Индикатор выполнения</translation>
    </message>
</context>
<context>
    <name>TextScrambling</name>
    <message>
        <location filename="../src/app/samples/TextScrambling.cpp" line="+16"/>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid procedure call or argument</source>
        <translation>Недопустимый вызов процедуры или аргумент</translation>
    </message>
</context>
<context>
    <name>WaitProgress</name>
    <message>
        <location filename="../src/app/WaitProgress.cpp" line="+38"/>
        <source>Please wait.. %1</source>
        <extracomment>%1: a count that goes up while a converter works</extracomment>
        <translation>Подождите.. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, Please wait.. %2</source>
        <extracomment>%1: what runs (&quot;Processing: a.epub&quot;), %2: a count that goes up while a converter works</extracomment>
        <translation>%1, подождите.. %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Индикатор выполнения</translation>
    </message>
</context>
</TS>
