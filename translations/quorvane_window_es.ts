<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApplicationIcon</name>
    <message>
        <location filename="../src/app/ApplicationIcon.cpp" line="+13"/>
        <source>The application icon is missing</source>
        <translation>Falta el icono del programa</translation>
    </message>
</context>
<context>
    <name>ApplySkin</name>
    <message>
        <location filename="../src/app/ApplySkin.cpp" line="+34"/>
        <source>The skin cannot be loaded: %1</source>
        <translation>No se puede cargar el tema: %1</translation>
    </message>
</context>
<context>
    <name>CommandLineFiles</name>
    <message>
        <location filename="../src/app/CommandLineFiles.cpp" line="+41"/>
        <source>not an option Quorvane knows (write -- before a file name that begins with -)</source>
        <extracomment>Why a command-line argument is not added to the list; &quot;--&quot; is typed as it stands</extracomment>
        <translation>no es una opción que Quorvane conozca (escriba -- antes de un nombre de archivo que empiece por -)</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <location filename="../src/app/CursorFile.cpp" line="+34"/>
        <location line="+4"/>
        <source>Invalid picture: %1</source>
        <translation>Imagen no válida: %1</translation>
    </message>
</context>
<context>
    <name>DefaultOutputFolder</name>
    <message>
        <location filename="../src/app/DefaultOutputFolder.cpp" line="+23"/>
        <source>The desktop folder cannot be found</source>
        <translation>No se encuentra la carpeta del escritorio</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/app/FreedesktopNotifier.cpp" line="+43"/>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <location filename="../src/app/IniSettingsStore.cpp" line="+80"/>
        <source>Settings cannot be read from %1</source>
        <translation>No se puede leer la configuración de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file %1 could not be read. Settings missing from it are back to their defaults, and the file will be replaced when a setting is saved.</source>
        <translation>No se pudo leer el archivo de configuración %1. Los ajustes que faltan en él vuelven a sus valores predeterminados, y el archivo se reemplazará cuando se guarde un ajuste.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The settings file %1 could not be read and was replaced. Your settings are saved in the new file; those that were only in the old one are back to their defaults.</source>
        <translation>No se pudo leer el archivo de configuración %1 y se ha reemplazado. Sus ajustes se guardan en el nuevo archivo; los que solo estaban en el antiguo vuelven a sus valores predeterminados.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>Settings cannot be saved to %1</source>
        <translation>No se puede guardar la configuración en %1</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/app/ListFile.cpp" line="+76"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 at byte %2</source>
        <extracomment>Why the kept list could not be read: %1 is what the reader found wrong, %2 where</extracomment>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a list of books</source>
        <translation>no es una lista de libros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>version %1, this program reads version %2</source>
        <translation>versión %1, este programa lee la versión %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a book without a path</source>
        <translation>un libro sin ruta</translation>
    </message>
</context>
<context>
    <name>ListKeeper</name>
    <message>
        <location filename="../src/app/ListKeeper.cpp" line="+27"/>
        <source>Waiting</source>
        <extracomment>Status of a book in the list: not converted yet</extracomment>
        <translation>En espera</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). It was set aside as %3, and the list starts empty.</source>
        <translation>No se pudo leer la lista de libros guardada de la última sesión, %1 (%2). Se ha apartado como %3 y la lista empieza vacía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). The list starts empty.</source>
        <translation>No se pudo leer la lista de libros guardada de la última sesión, %1 (%2). La lista empieza vacía.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The list of books cannot be saved to %1: %2

It will not be shown again the next time the program starts.</source>
        <translation>No se puede guardar la lista de libros en %1: %2

No se volverá a mostrar la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+174"/>
        <source>Stop converting? Books already converted are kept.</source>
        <translation>¿Detener la conversión? Los libros ya convertidos se conservan.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stop Converting</source>
        <translation>Detener conversión</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <location filename="../src/app/MainWindowControls.cpp" line="+98"/>
        <source>Add EPUB File(s)</source>
        <translation>Añadir archivo(s) EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add All EPUB File(s) In Folder</source>
        <translation>Añadir EPUB de una carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Converting</source>
        <translation>Iniciar conversión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Option</source>
        <translation>Opción de guardado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results to this folder:</source>
        <translation>Guardar en esta carpeta:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save results in folder of original file</source>
        <translation>Guardar en la carpeta del original</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run Options</source>
        <translation>Opciones de conversión</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Books at once:</source>
        <translation>Libros a la vez:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <extracomment>Books at once: as many as the computer can take</extracomment>
        <translation>Automático</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many books are converted side by side. Automatic uses the cores and the free memory of this computer; 1 converts one book after another.</source>
        <translation>Cuántos libros se convierten a la vez. Automático usa los núcleos y la memoria libre de este equipo; 1 convierte un libro tras otro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When the DjVu file exists:</source>
        <translation>Si el archivo DjVu existe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <extracomment>When the DjVu file exists: convert the book again and replace the file</extracomment>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <extracomment>When the DjVu file exists: leave the book alone</extracomment>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <location filename="../src/app/OutputDestination.cpp" line="+59"/>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <location filename="../src/app/RowActions.cpp" line="+31"/>
        <source>Book</source>
        <extracomment>Name of the menu of a book in the list, read by screen readers</extracomment>
        <translation>Libro</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The DjVu file %1 is not there any more.</source>
        <translation>El archivo DjVu %1 ya no existe.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No program to show %1 was found.</source>
        <translation>No se encontró ningún programa para mostrar %1.</translation>
    </message>
    <message>
        <location filename="../src/app/RowActions.h" line="+32"/>
        <source>Open DjVu</source>
        <extracomment>Menu of a book in the list: opens its DjVu file</extracomment>
        <translation>Abrir DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <extracomment>Menu of a book in the list: shows its file in the file manager</extracomment>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Reason</source>
        <extracomment>Menu of a book in the list: copies why its conversion failed</extracomment>
        <translation>Copiar motivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from List</source>
        <extracomment>Menu of a book in the list</extracomment>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <location filename="../src/app/RunEndNotice.cpp" line="+25"/>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 book converted</source>
        <translation>%1 libro convertido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 libros convertidos</translation>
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
        <translation>%1 con error</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 skipped</source>
        <extracomment>Part of &quot;38 books converted, 1 skipped&quot;: books left alone, their DjVu file exists</extracomment>
        <translation>%1 omitido(s)</translation>
    </message>
</context>
<context>
    <name>RunPresenter</name>
    <message>
        <location filename="../src/app/RunPresenter.cpp" line="+70"/>
        <source>Processing.. please wait patiently..</source>
        <translation>Procesando.. espere, por favor..</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Processing: %1</source>
        <translation>Procesando: %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <extracomment>Button of the end-of-run message: opens the folder of the DjVu files</extracomment>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../src/app/samples/SampleFiles.cpp" line="+64"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Desea que este programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
    </message>
</context>
<context>
    <name>ScreenReaderNames</name>
    <message>
        <location filename="../src/app/ScreenReaderNames.cpp" line="+31"/>
        <source>Books to convert</source>
        <translation>Libros para convertir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Each book&apos;s status follows its name. Enter opens a converted book&apos;s DjVu file; the menu key shows what else can be done with a book.</source>
        <extracomment>%1: the list&apos;s own hint on how to add books to it</extracomment>
        <translation>%1 El estado de cada libro sigue a su nombre. Intro abre el archivo DjVu de un libro convertido; la tecla de menú muestra qué más se puede hacer con un libro.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How far the conversion run has come.</source>
        <translation>Cuánto ha avanzado la conversión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose EPUB files to add to the list.</source>
        <translation>Elegir archivos EPUB para añadirlos a la lista.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a folder: every file with the given extension in it and in the folders below it is added to the list.</source>
        <translation>Elegir una carpeta: todos los archivos con la extensión indicada que estén en ella y en sus subcarpetas se añaden a la lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Converts every book in the list to DjVu; during a run, stops it.</source>
        <translation>Convierte todos los libros de la lista a DjVu; durante una conversión, la detiene.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes every book from the list.</source>
        <translation>Quita todos los libros de la lista.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the example books that come with the program to the list.</source>
        <translation>Añade a la lista los libros de ejemplo que incluye el programa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the DjVu files go.</source>
        <translation>Dónde se guardan los archivos DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DjVu files go into the output folder.</source>
        <translation>Los archivos DjVu se guardan en la carpeta de destino.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Output folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>The folder the DjVu files go into.</source>
        <translation>La carpeta donde se guardan los archivos DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose output folder</source>
        <translation>Elegir carpeta de destino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens a folder picker for the output folder.</source>
        <translation>Abre un selector de carpetas para la carpeta de destino.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each DjVu file goes into the folder of its EPUB file.</source>
        <translation>Cada archivo DjVu se guarda en la carpeta de su archivo EPUB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How the next run converts the books.</source>
        <translation>Cómo convierte los libros la próxima conversión.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books at once</source>
        <translation>Libros a la vez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the DjVu file exists</source>
        <translation>Si el archivo DjVu existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a run that was cut off goes on where it stopped.</source>
        <translation>Reemplazar convierte de nuevo un libro; Omitir deja como está un libro cuyo archivo DjVu existe, de modo que una conversión interrumpida continúa donde se detuvo.</translation>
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

Sus opciones se muestran, pero no se recordarán la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>StartConvertingCommand</name>
    <message>
        <location filename="../src/app/StartConvertingCommand.cpp" line="+44"/>
        <source>No files added.</source>
        <translation>No se han añadido archivos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
</context>
<context>
    <name>TextProgressBar</name>
    <message>
        <location filename="../src/app/TextProgressBar.cpp" line="+10"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barra de progreso</translation>
    </message>
</context>
<context>
    <name>TextScrambling</name>
    <message>
        <location filename="../src/app/samples/TextScrambling.cpp" line="+16"/>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid procedure call or argument</source>
        <translation>Llamada a procedimiento o argumento no válidos</translation>
    </message>
</context>
<context>
    <name>WaitProgress</name>
    <message>
        <location filename="../src/app/WaitProgress.cpp" line="+38"/>
        <source>Please wait.. %1</source>
        <extracomment>%1: a count that goes up while a converter works</extracomment>
        <translation>Espere, por favor.. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, Please wait.. %2</source>
        <extracomment>%1: what runs (&quot;Processing: a.epub&quot;), %2: a count that goes up while a converter works</extracomment>
        <translation>%1, espere, por favor.. %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barra de progreso</translation>
    </message>
</context>
</TS>
