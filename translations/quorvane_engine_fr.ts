<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddFilesCommand</name>
    <message>
        <location filename="../src/filelist/AddFilesCommand.cpp" line="+16"/>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <extracomment>the file dialog&apos;s title</extracomment>
        <translation>Ajouter des fichiers - Maintenez Ctrl pour en sélectionner plusieurs</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>You&apos;ve selected too many files to add.</source>
        <translation>Vous avez sélectionné trop de fichiers à ajouter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please try adding via the &quot;Add All&quot; button.</source>
        <extracomment>&quot;Add All&quot; names the window&apos;s &quot;Add All EPUB File(s) In Folder&quot; button</extracomment>
        <translation>Essayez plutôt de les ajouter avec le bouton qui ajoute tous les fichiers d&apos;un dossier.</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <location filename="../src/conversion/BatchProgress.cpp" line="+23"/>
        <source>Converting 1 book: %1</source>
        <translation>Conversion d&apos;un livre : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Converting %1 books: %2</source>
        <translation>Conversion de %1 livres : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting 1 book: %1, %2</source>
        <extracomment>%1 the book&apos;s name, %2 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Conversion d&apos;un livre : %1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Converting %1 books: %2, %3</source>
        <extracomment>%1 how many books, %2 their names, %3 the time left (&quot;about 12 min left&quot;)</extracomment>
        <translation>Conversion de %1 livres : %2, %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>less than a minute left</source>
        <translation>moins d&apos;une minute restante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
</context>
<context>
    <name>BookCheck</name>
    <message>
        <location filename="../src/conversion/BookCheck.cpp" line="+29"/>
        <source>not an e-book (only EPUB files are converted)</source>
        <translation>pas un livre numérique (seuls les fichiers EPUB sont convertis)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>damaged EPUB, the result may be incomplete (%1)</source>
        <translation>EPUB endommagé, le résultat peut être incomplet (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>unpacks to %1 from %2 (%3, over %4 times its packed size); refused as an archive bomb</source>
        <extracomment>%1 unpacked size, %2 packed size, %3 the entry&apos;s name inside the archive, %4 a number (100)</extracomment>
        <translation>se décompresse de %2 en %1 (%3, plus de %4 fois sa taille compressée) ; refusé comme bombe d&apos;archive</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unpacks to %1 (more than the %2 a book may take); refused as an archive bomb</source>
        <translation>se décompresse en %1 (plus que les %2 permis pour un livre) ; refusé comme bombe d&apos;archive</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unpacks to %1 from %2 (over %3 times its packed size); refused as an archive bomb</source>
        <translation>se décompresse de %2 en %1 (plus de %3 fois sa taille compressée) ; refusé comme bombe d&apos;archive</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>1 entry fails its check</source>
        <translation>1 entrée échoue à la vérification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 entries fail its check</source>
        <translation>%1 entrées échouent à la vérification</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot be opened: %1</source>
        <translation>impossible à ouvrir : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder, not a book file</source>
        <translation>un dossier, pas un fichier de livre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file (a FIFO, device or socket)</source>
        <translation>pas un fichier ordinaire (FIFO, périphérique ou socket)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its table of contents is missing</source>
        <translation>la table des matières de l&apos;archive manque</translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <location filename="../src/conversion/BookConversion.cpp" line="+108"/>
        <location line="+77"/>
        <location line="+74"/>
        <source>an unexpected failure stopped %1</source>
        <translation>une erreur inattendue a arrêté %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>the DjVu file could not be put in place (%1)</source>
        <translation>le fichier DjVu n&apos;a pas pu être mis en place (%1)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>ran out of memory (the system ended %1)</source>
        <extracomment>%1 a program&apos;s name (ebook-convert, pdf2djvu)</extracomment>
        <translation>mémoire épuisée (le système a arrêté %1)</translation>
    </message>
    <message>
        <location line="+107"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+101"/>
        <source>Waiting</source>
        <extracomment>status column: the book waits for its turn</extracomment>
        <translation>En attente</translation>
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
        <translation>DjVu page %1/%2</translation>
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
        <translation>Texte DjVu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages %1 of %2</source>
        <extracomment>status column: %1 the page being made, %2 all pages</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done (%1), %2</source>
        <extracomment>status column: %1 the DjVu&apos;s size, %2 the head of a warning</extracomment>
        <translation>Terminé (%1), %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done (%1), text not searchable</source>
        <extracomment>status column: %1 the DjVu&apos;s size; its text cannot be searched</extracomment>
        <translation>Terminé (%1), texte non recherchable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Done (%1)</source>
        <extracomment>status column: %1 the DjVu&apos;s size</extracomment>
        <translation>Terminé (%1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed: %1</source>
        <extracomment>status column: %1 the head of the reason</extracomment>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Skipped: DjVu exists</source>
        <extracomment>status column: the DjVu file was there already, so the book was skipped</extracomment>
        <translation>Ignoré : DjVu existant</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/conversion/ConversionRun.cpp" line="+0"/>
        <source>Stopped</source>
        <extracomment>status column: the user stopped the run</extracomment>
        <translation>Arrêté</translation>
    </message>
</context>
<context>
    <name>BrowseForFolder</name>
    <message>
        <location filename="../src/filelist/BrowseForFolder.cpp" line="+13"/>
        <source>Please select folder:</source>
        <translation>Veuillez sélectionner un dossier :</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <location filename="../src/conversion/ConversionRun.cpp" line="+265"/>
        <source>an unexpected failure stopped its conversion</source>
        <translation>une erreur inattendue a arrêté sa conversion</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Waiting: ran out of memory, will run alone</source>
        <extracomment>status column: the book will be converted again once the others have ended</extracomment>
        <translation>En attente : mémoire épuisée, passera seul</translation>
    </message>
</context>
<context>
    <name>ConversionSummary</name>
    <message>
        <location filename="../src/conversion/ConversionSummary.cpp" line="+37"/>
        <source>%1 (stopped by signal %2)</source>
        <translation>%1 (arrêté par le signal %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (exit code %2)</source>
        <extracomment>%1 what failed, %2 the program&apos;s exit code</extracomment>
        <translation>%1 (code de sortie %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <comment>failure and the converter&apos;s words</comment>
        <extracomment>%1 a failure, %2 the converter&apos;s own last words (not translated)</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Stopped. %1 of %2 book(s) converted.</source>
        <translation>Arrêté. %1 livre(s) sur %2 converti(s).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 file was skipped: the DjVu file exists.</source>
        <translation>1 fichier a été ignoré : le fichier DjVu existe déjà.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files were skipped: the DjVu file exists.</source>
        <translation>%1 fichiers ont été ignorés : le fichier DjVu existe déjà.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 file could not be converted:</source>
        <translation>Impossible de convertir %1 fichier sur %2 :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 files could not be converted:</source>
        <translation>Impossible de convertir %1 fichier(s) sur %2 :</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+8"/>
        <source>%1: %2</source>
        <comment>file and reason</comment>
        <extracomment>%1 a file&apos;s name, %2 why it was not converted
----------
%1 a file&apos;s name, %2 the warning</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+8"/>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Converted with a warning:</source>
        <translation>Converti avec un avertissement :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>could not start %1 (%2)</source>
        <extracomment>%1 a program&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>impossible de lancer %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert made no PDF</source>
        <translation>ebook-convert n&apos;a produit aucun PDF</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ebook-convert failed, its PDF is incomplete</source>
        <translation>ebook-convert a échoué, son PDF est incomplet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu made no DjVu file</source>
        <translation>pdf2djvu n&apos;a produit aucun fichier DjVu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>pdf2djvu reported a failure</source>
        <translation>pdf2djvu a signalé un échec</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 reported a failure</source>
        <extracomment>%1 a program&apos;s name</extracomment>
        <translation>%1 a signalé un échec</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the pages could not be made into a DjVu file</source>
        <translation>les pages n&apos;ont pas pu être assemblées en fichier DjVu</translation>
    </message>
</context>
<context>
    <name>DiskSpace</name>
    <message>
        <location filename="../src/conversion/DiskSpace.cpp" line="+34"/>
        <source>not enough space on %1</source>
        <extracomment>%1 a folder</extracomment>
        <translation>pas assez d&apos;espace sur %1</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../src/common/ErrorReport.cpp" line="+17"/>
        <source>in %1 </source>
        <extracomment>where a failure happened; %1 a code location tag (keep the space at the end)</extracomment>
        <translation>dans %1 </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>at line %1</source>
        <extracomment>%1 the step&apos;s number in the code</extracomment>
        <translation>à la ligne %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please email screenshot of this message to %1</source>
        <extracomment>%1 an e-mail address</extracomment>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par e-mail à %1</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../src/conversion/OutputNaming.cpp" line="+56"/>
        <source>File already exists: %1</source>
        <translation>Le fichier existe déjà : %1</translation>
    </message>
    <message>
        <location filename="../src/conversion/UnpackedRuntime.cpp" line="+258"/>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="+104"/>
        <location line="+83"/>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <location filename="../src/common/Failure.cpp" line="+38"/>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Path not found: %1</source>
        <translation>Chemin introuvable : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/common/FileUtilities.cpp" line="+57"/>
        <source>Permission denied: %1</source>
        <translation>Permission refusée : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>%1 the system&apos;s reason, %2 a path</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../src/common/Platform.cpp" line="+44"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location filename="../src/common/SettingsStore.cpp" line="+37"/>
        <source>Type mismatch</source>
        <translation>Type incompatible</translation>
    </message>
    <message>
        <location filename="../src/common/StepTrap.cpp" line="+42"/>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>FileAdmission</name>
    <message>
        <location filename="../src/filelist/FileAdmission.cpp" line="+19"/>
        <source>not a usable name</source>
        <translation>nom inutilisable</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a folder</source>
        <extracomment>why a path was not added: it is a folder</extracomment>
        <translation>un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Not added to the list (only files can be converted):</source>
        <translation>Non ajouté à la liste (seuls les fichiers peuvent être convertis) :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2</source>
        <extracomment>%1 a path (quoted), %2 why it was not added</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1 file or folder was left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>1 fichier ou dossier a été ignoré lors de l&apos;analyse du dossier : son nom n&apos;est pas en UTF-8 valide et ne peut donc pas être transmis aux convertisseurs. Renommez-le pour l&apos;ajouter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 files or folders were left out of the folder scan: their names are not valid UTF-8, so they cannot be handed on to the converters. Rename them to add them.</source>
        <translation>%1 fichiers ou dossiers ont été ignorés lors de l&apos;analyse du dossier : leurs noms ne sont pas en UTF-8 valide et ne peuvent donc pas être transmis aux convertisseurs. Renommez-les pour les ajouter.</translation>
    </message>
</context>
<context>
    <name>FolderScanCommand</name>
    <message>
        <location filename="../src/filelist/FolderScanCommand.cpp" line="+21"/>
        <source>Enter file extension to load:</source>
        <translation>Saisissez l&apos;extension des fichiers à charger :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <extracomment>&quot;*&quot;, &quot;txt&quot; and &quot;doc&quot; are what the user types: keep them</extracomment>
        <translation>(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
</context>
<context>
    <name>HiddenTextFix</name>
    <message>
        <location filename="../src/conversion/HiddenTextFix.cpp" line="+24"/>
        <source>the DjVu&apos;s hidden text is not in reading order: %1</source>
        <extracomment>%1 why (the detail)</extracomment>
        <translation>le texte caché du DjVu n&apos;est pas dans l&apos;ordre de lecture : %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>no room for its words</source>
        <translation>pas de place pour ses mots</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>djvused told no page sizes</source>
        <translation>djvused n&apos;a donné aucune taille de page</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>pdftotext wrote no words</source>
        <translation>pdftotext n&apos;a écrit aucun mot</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+18"/>
        <location line="+12"/>
        <source>its script could not be written (%1)</source>
        <translation>son script n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>the PDF has more pages than the DjVu (%1)</source>
        <translation>le PDF a plus de pages que le DjVu (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the DjVu has %1 pages, the PDF %2</source>
        <translation>le DjVu a %1 pages, le PDF %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>djvused saved no DjVu</source>
        <translation>djvused n&apos;a enregistré aucun DjVu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the DjVu with the new text could not be put in place (%1)</source>
        <translation>le DjVu avec le nouveau texte n&apos;a pas pu être mis en place (%1)</translation>
    </message>
</context>
<context>
    <name>InputListView</name>
    <message>
        <location filename="../src/filelist/InputListView.cpp" line="-147"/>
        <source>EPUB File(s)</source>
        <extracomment>list header: the column of the books&apos; files</extracomment>
        <translation>Fichier(s) EPUB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status</source>
        <extracomment>list header: the column of each book&apos;s conversion status</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Drag and drop files here. Double-click item to remove it. Move | line to right and out of window to reveal full names.</source>
        <extracomment>the list&apos;s tooltip; &quot;| line&quot; is the divider between the list&apos;s two columns</extracomment>
        <translation>Glissez-déposez des fichiers ici. Double-cliquez sur un élément pour le retirer. Déplacez la ligne | vers la droite, hors de la fenêtre, pour voir les noms complets.</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>This book is being converted and cannot be removed until its conversion ends.</source>
        <translation>Ce livre est en cours de conversion et ne peut pas être retiré avant la fin de sa conversion.</translation>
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
        <translation>Fichier absent</translation>
    </message>
</context>
<context>
    <name>OutputClaims</name>
    <message>
        <location filename="../src/conversion/OutputClaims.cpp" line="+34"/>
        <source>not converted: its result &quot;%1&quot; would replace the book itself</source>
        <extracomment>%1 the DjVu file&apos;s name</extracomment>
        <translation>non converti : son résultat « %1 » remplacerait le livre lui-même</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not converted: &quot;%1&quot; in this run already gives &quot;%2&quot;</source>
        <extracomment>%1 an earlier book of the list, %2 the DjVu file both would give</extracomment>
        <translation>non converti : « %1 » produit déjà « %2 » dans cette exécution</translation>
    </message>
</context>
<context>
    <name>PdfWordLayout</name>
    <message>
        <location filename="../src/conversion/PdfWordLayout.cpp" line="+52"/>
        <source>the PDF&apos;s words could not be read (%1, line %2)</source>
        <extracomment>%1 the XML reader&apos;s reason, %2 a line number</extracomment>
        <translation>les mots du PDF n&apos;ont pas pu être lus (%1, ligne %2)</translation>
    </message>
</context>
<context>
    <name>PicturePages</name>
    <message>
        <location filename="../src/conversion/PicturePages.cpp" line="+24"/>
        <source>1 page is missing from the EPUB</source>
        <translation>1 page manque dans l&apos;EPUB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages are missing from the EPUB</source>
        <translation>%1 pages manquent dans l&apos;EPUB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 page that is not a picture was left out</source>
        <translation>1 page qui n&apos;est pas une image a été omise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages that are not pictures were left out</source>
        <translation>%1 pages qui ne sont pas des images ont été omises</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the result may be incomplete (%1)</source>
        <extracomment>%1 what is missing, one or two of the texts above</extracomment>
        <translation>le résultat peut être incomplet (%1)</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../src/conversion/PrivateTempFolder.cpp" line="+27"/>
        <source>Set TEMP to a folder you can write to and try again.</source>
        <translation>Définissez TEMP sur un dossier où vous pouvez écrire, puis réessayez.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>For safety nothing in it is used. Remove it, or set TEMP to another folder, and try again.</source>
        <translation>Par sécurité, rien de ce qu&apos;il contient n&apos;est utilisé. Supprimez-le, ou définissez TEMP sur un autre dossier, puis réessayez.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The temporary folder %1 is a symbolic link.</source>
        <translation>Le dossier temporaire %1 est un lien symbolique.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 is not a folder.</source>
        <translation>Le dossier temporaire %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The temporary folder %1 belongs to another user (user id %2).</source>
        <translation>Le dossier temporaire %1 appartient à un autre utilisateur (identifiant %2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The temporary folder %1 can be used by other users (permissions %2, expected 700).</source>
        <extracomment>%2 the folder&apos;s permissions in octal (&quot;755&quot;)</extracomment>
        <translation>Le dossier temporaire %1 est accessible à d&apos;autres utilisateurs (permissions %2, 700 attendu).</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+13"/>
        <source>The temporary folder %1 cannot be checked: %2.</source>
        <translation>Le dossier temporaire %1 ne peut pas être vérifié : %2.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The temporary folder %1 cannot be created: %2.</source>
        <translation>Le dossier temporaire %1 ne peut pas être créé : %2.</translation>
    </message>
</context>
<context>
    <name>RunFolder</name>
    <message>
        <location filename="../src/conversion/RunFolder.cpp" line="+39"/>
        <source>The run folder could not be made in &quot;%1&quot;: %2</source>
        <extracomment>%1 a folder, %2 the system&apos;s reason</extracomment>
        <translation>Le dossier d&apos;exécution n&apos;a pas pu être créé dans « %1 » : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The run folder could not be locked in &quot;%1&quot;: %2</source>
        <translation>Le dossier d&apos;exécution n&apos;a pas pu être verrouillé dans « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>RuntimeArchiveVersion</name>
    <message>
        <location filename="../src/conversion/RuntimeArchiveVersion.cpp" line="+18"/>
        <source>an unknown version</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (package %2)</source>
        <extracomment>%1 the toolkit&apos;s version, %2 its Debian package&apos;s version</extracomment>
        <translation>%1 (paquet %2)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>The converter runtime archive &quot;%1&quot; was made from e-book toolkit %2, but toolkit %3 is installed now. Make the archive again from the installed toolkit: run &quot;sudo dpkg-reconfigure quorvane&quot; for the Debian package, or rebuild Quorvane when it was built from source.</source>
        <extracomment>%1 the archive&apos;s path, %2 the toolkit&apos;s version it was made from, %3 the installed one; the command in quotes stays as it is</extracomment>
        <translation>L&apos;archive d&apos;exécution des convertisseurs « %1 » a été créée avec la version %2 de la boîte à outils e-book, mais la version installée est %3. Recréez l&apos;archive à partir de la boîte à outils installée : exécutez « sudo dpkg-reconfigure quorvane » pour le paquet Debian, ou recompilez Quorvane s&apos;il a été compilé à partir des sources.</translation>
    </message>
</context>
<context>
    <name>StallWatch</name>
    <message>
        <location filename="../src/conversion/StallWatch.cpp" line="+80"/>
        <source>over the %1 limit for one book, in %2; stopped</source>
        <extracomment>%1 a duration (&quot;60 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>limite de %1 par livre dépassée, dans %2 ; arrêté</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>no progress for %1 in %2; stopped</source>
        <extracomment>%1 a duration (&quot;10 min&quot;), %2 the converter&apos;s name</extracomment>
        <translation>aucun progrès depuis %1 dans %2 ; arrêté</translation>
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
        <translation>L&apos;environnement d&apos;exécution des convertisseurs n&apos;a pas pu être lu depuis %1 : %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be copied to %1: %2</source>
        <translation>L&apos;environnement d&apos;exécution des convertisseurs n&apos;a pas pu être copié vers %1 : %2</translation>
    </message>
    <message>
        <location line="+131"/>
        <source>the converter runtime could not be unpacked (%1)</source>
        <extracomment>%1 why</extracomment>
        <translation>l&apos;environnement d&apos;exécution des convertisseurs n&apos;a pas pu être décompressé (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The converter runtime archive %1 cannot be read: %2. Reinstall the program to restore it.</source>
        <extracomment>%1 the archive (quoted), %2 the reason</extracomment>
        <translation>L&apos;archive d&apos;exécution des convertisseurs %1 est illisible : %2. Réinstallez le programme pour la restaurer.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The converter runtime could not be unpacked from %1 into %2</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted)</extracomment>
        <translation>L&apos;environnement d&apos;exécution des convertisseurs n&apos;a pas pu être décompressé de %1 vers %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The converter runtime could not be unpacked from %1 into %2: %3</source>
        <extracomment>%1 the archive (quoted), %2 a folder (quoted), %3 the unpacking library&apos;s own messages (not translated)</extracomment>
        <translation>L&apos;environnement d&apos;exécution des convertisseurs n&apos;a pas pu être décompressé de %1 vers %2 : %3</translation>
    </message>
</context>
</TS>
