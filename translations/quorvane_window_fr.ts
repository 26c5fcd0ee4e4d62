<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ApplicationIcon</name>
    <message>
        <location filename="../src/app/ApplicationIcon.cpp" line="+13"/>
        <source>The application icon is missing</source>
        <translation>L’icône du programme est introuvable</translation>
    </message>
</context>
<context>
    <name>ApplySkin</name>
    <message>
        <location filename="../src/app/ApplySkin.cpp" line="+34"/>
        <source>The skin cannot be loaded: %1</source>
        <translation>Le thème ne peut pas être chargé : %1</translation>
    </message>
</context>
<context>
    <name>CommandLineFiles</name>
    <message>
        <location filename="../src/app/CommandLineFiles.cpp" line="+41"/>
        <source>not an option Quorvane knows (write -- before a file name that begins with -)</source>
        <extracomment>Why a command-line argument is not added to the list; &quot;--&quot; is typed as it stands</extracomment>
        <translation>option inconnue de Quorvane (écrivez -- avant un nom de fichier qui commence par -)</translation>
    </message>
</context>
<context>
    <name>CursorFile</name>
    <message>
        <location filename="../src/app/CursorFile.cpp" line="+34"/>
        <location line="+4"/>
        <source>Invalid picture: %1</source>
        <translation>Image non valide : %1</translation>
    </message>
</context>
<context>
    <name>DefaultOutputFolder</name>
    <message>
        <location filename="../src/app/DefaultOutputFolder.cpp" line="+23"/>
        <source>The desktop folder cannot be found</source>
        <translation>Le dossier du bureau est introuvable</translation>
    </message>
</context>
<context>
    <name>FreedesktopNotifier</name>
    <message>
        <location filename="../src/app/FreedesktopNotifier.cpp" line="+43"/>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <location filename="../src/app/IniSettingsStore.cpp" line="+80"/>
        <source>Settings cannot be read from %1</source>
        <translation>Impossible de lire les paramètres depuis %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file %1 could not be read. Settings missing from it are back to their defaults, and the file will be replaced when a setting is saved.</source>
        <translation>Le fichier de paramètres %1 n’a pas pu être lu. Les paramètres qui y manquent reprennent leur valeur par défaut, et le fichier sera remplacé lors de l’enregistrement d’un paramètre.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The settings file %1 could not be read and was replaced. Your settings are saved in the new file; those that were only in the old one are back to their defaults.</source>
        <translation>Le fichier de paramètres %1 n’a pas pu être lu et a été remplacé. Vos paramètres sont enregistrés dans le nouveau fichier ; ceux qui ne figuraient que dans l’ancien reprennent leur valeur par défaut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+25"/>
        <source>Settings cannot be saved to %1</source>
        <translation>Impossible d’enregistrer les paramètres dans %1</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <location filename="../src/app/ListFile.cpp" line="+76"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>%1 at byte %2</source>
        <extracomment>Why the kept list could not be read: %1 is what the reader found wrong, %2 where</extracomment>
        <translation>%1 à l’octet %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>not a list of books</source>
        <translation>ce n’est pas une liste de livres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>version %1, this program reads version %2</source>
        <translation>version %1, ce programme lit la version %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a book without a path</source>
        <translation>un livre sans chemin</translation>
    </message>
</context>
<context>
    <name>ListKeeper</name>
    <message>
        <location filename="../src/app/ListKeeper.cpp" line="+27"/>
        <source>Waiting</source>
        <extracomment>Status of a book in the list: not converted yet</extracomment>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). It was set aside as %3, and the list starts empty.</source>
        <translation>La liste de livres conservée de la dernière session, %1, n’a pas pu être lue (%2). Elle a été mise de côté sous le nom %3, et la liste commence vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The list of books kept from the last session, %1, could not be read (%2). The list starts empty.</source>
        <translation>La liste de livres conservée de la dernière session, %1, n’a pas pu être lue (%2). La liste commence vide.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The list of books cannot be saved to %1: %2

It will not be shown again the next time the program starts.</source>
        <translation>Impossible d’enregistrer la liste de livres dans %1 : %2

Elle ne sera pas affichée de nouveau au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+174"/>
        <source>Stop converting? Books already converted are kept.</source>
        <translation>Arrêter la conversion ? Les livres déjà convertis sont conservés.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Stop Converting</source>
        <translation>Arrêter la conversion</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
</context>
<context>
    <name>MainWindowControls</name>
    <message>
        <location filename="../src/app/MainWindowControls.cpp" line="+98"/>
        <source>Add EPUB File(s)</source>
        <translation>Ajouter des fichiers EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add All EPUB File(s) In Folder</source>
        <translation>Ajouter les EPUB d’un dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load Sample/Example Files</source>
        <translation>Charger les exemples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Option</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save results to this folder:</source>
        <translation>Enregistrer dans ce dossier :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer dans le dossier d’origine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Run Options</source>
        <translation>Options de conversion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Books at once:</source>
        <translation>Livres simultanés :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Automatic</source>
        <extracomment>Books at once: as many as the computer can take</extracomment>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many books are converted side by side. Automatic uses the cores and the free memory of this computer; 1 converts one book after another.</source>
        <translation>Nombre de livres convertis en parallèle. Automatique tient compte des cœurs et de la mémoire libre de cet ordinateur ; 1 convertit les livres l’un après l’autre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>When the DjVu file exists:</source>
        <translation>Si le fichier DjVu existe :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <extracomment>When the DjVu file exists: convert the book again and replace the file</extracomment>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skip</source>
        <extracomment>When the DjVu file exists: leave the book alone</extracomment>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <location filename="../src/app/OutputDestination.cpp" line="+59"/>
        <source>Please select folder:</source>
        <translation>Veuillez choisir un dossier :</translation>
    </message>
</context>
<context>
    <name>RowActions</name>
    <message>
        <location filename="../src/app/RowActions.cpp" line="+31"/>
        <source>Book</source>
        <extracomment>Name of the menu of a book in the list, read by screen readers</extracomment>
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The DjVu file %1 is not there any more.</source>
        <translation>Le fichier DjVu %1 n’existe plus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No program to show %1 was found.</source>
        <translation>Aucun programme n’a été trouvé pour afficher %1.</translation>
    </message>
    <message>
        <location filename="../src/app/RowActions.h" line="+32"/>
        <source>Open DjVu</source>
        <extracomment>Menu of a book in the list: opens its DjVu file</extracomment>
        <translation>Ouvrir le DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show in Folder</source>
        <extracomment>Menu of a book in the list: shows its file in the file manager</extracomment>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy Reason</source>
        <extracomment>Menu of a book in the list: copies why its conversion failed</extracomment>
        <translation>Copier la raison</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove from List</source>
        <extracomment>Menu of a book in the list</extracomment>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>RunEndNotice</name>
    <message>
        <location filename="../src/app/RunEndNotice.cpp" line="+25"/>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 book converted</source>
        <translation>%1 livre converti</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 books converted</source>
        <translation>%1 livres convertis</translation>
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
        <translation>%1 en échec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 skipped</source>
        <extracomment>Part of &quot;38 books converted, 1 skipped&quot;: books left alone, their DjVu file exists</extracomment>
        <translation>%1 ignoré(s)</translation>
    </message>
</context>
<context>
    <name>RunPresenter</name>
    <message>
        <location filename="../src/app/RunPresenter.cpp" line="+70"/>
        <source>Processing.. please wait patiently..</source>
        <translation>Traitement en cours.. merci de patienter..</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Processing: %1</source>
        <translation>Traitement : %1</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Open Folder</source>
        <extracomment>Button of the end-of-run message: opens the folder of the DjVu files</extracomment>
        <translation>Ouvrir le dossier</translation>
    </message>
</context>
<context>
    <name>SampleFiles</name>
    <message>
        <location filename="../src/app/samples/SampleFiles.cpp" line="+64"/>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Voulez-vous que ce logiciel ouvre le dossier où sont stockés ces fichiers d’exemple (pour que vous puissiez les consulter avant de travailler avec eux) ?</translation>
    </message>
</context>
<context>
    <name>ScreenReaderNames</name>
    <message>
        <location filename="../src/app/ScreenReaderNames.cpp" line="+31"/>
        <source>Books to convert</source>
        <translation>Livres à convertir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Each book&apos;s status follows its name. Enter opens a converted book&apos;s DjVu file; the menu key shows what else can be done with a book.</source>
        <extracomment>%1: the list&apos;s own hint on how to add books to it</extracomment>
        <translation>%1 L’état de chaque livre suit son nom. Entrée ouvre le fichier DjVu d’un livre converti ; la touche Menu montre ce qu’on peut faire d’autre avec un livre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How far the conversion run has come.</source>
        <translation>L’avancement de la conversion.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose EPUB files to add to the list.</source>
        <translation>Choisir des fichiers EPUB à ajouter à la liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a folder: every file with the given extension in it and in the folders below it is added to the list.</source>
        <translation>Choisir un dossier : chaque fichier portant l’extension indiquée, dans ce dossier et ses sous-dossiers, est ajouté à la liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Converts every book in the list to DjVu; during a run, stops it.</source>
        <translation>Convertit chaque livre de la liste en DjVu ; pendant une conversion, l’arrête.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Removes every book from the list.</source>
        <translation>Retire tous les livres de la liste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds the example books that come with the program to the list.</source>
        <translation>Ajoute à la liste les livres d’exemple fournis avec le programme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Where the DjVu files go.</source>
        <translation>Où vont les fichiers DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The DjVu files go into the output folder.</source>
        <translation>Les fichiers DjVu vont dans le dossier de destination.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Output folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <source>The folder the DjVu files go into.</source>
        <translation>Le dossier où vont les fichiers DjVu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Opens a folder picker for the output folder.</source>
        <translation>Ouvre un sélecteur de dossier pour le dossier de destination.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Each DjVu file goes into the folder of its EPUB file.</source>
        <translation>Chaque fichier DjVu va dans le dossier de son fichier EPUB.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How the next run converts the books.</source>
        <translation>Comment la prochaine conversion traite les livres.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Books at once</source>
        <translation>Livres simultanés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the DjVu file exists</source>
        <translation>Si le fichier DjVu existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Replace converts a book again; Skip leaves a book whose DjVu file exists alone, so a run that was cut off goes on where it stopped.</source>
        <translation>Remplacer convertit de nouveau un livre ; Ignorer laisse tel quel un livre dont le fichier DjVu existe, pour qu’une conversion interrompue reprenne là où elle s’est arrêtée.</translation>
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

Vos choix sont affichés mais ne seront pas mémorisés au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>StartConvertingCommand</name>
    <message>
        <location filename="../src/app/StartConvertingCommand.cpp" line="+44"/>
        <source>No files added.</source>
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n’existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>TextProgressBar</name>
    <message>
        <location filename="../src/app/TextProgressBar.cpp" line="+10"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barre de progression</translation>
    </message>
</context>
<context>
    <name>TextScrambling</name>
    <message>
        <location filename="../src/app/samples/TextScrambling.cpp" line="+16"/>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid procedure call or argument</source>
        <translation>Appel de procédure ou argument non valide</translation>
    </message>
</context>
<context>
    <name>WaitProgress</name>
    <message>
        <location filename="../src/app/WaitProgress.cpp" line="+38"/>
        <source>Please wait.. %1</source>
        <extracomment>%1: a count that goes up while a converter works</extracomment>
        <translation>Veuillez patienter.. %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, Please wait.. %2</source>
        <extracomment>%1: what runs (&quot;Processing: a.epub&quot;), %2: a count that goes up while a converter works</extracomment>
        <translation>%1, veuillez patienter.. %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress Bar</source>
        <extracomment>Text of the idle progress bar</extracomment>
        <translation>Barre de progression</translation>
    </message>
</context>
</TS>
