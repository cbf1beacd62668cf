<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TAboutForm</name>
    <message>
        <source>ZARVEL USER LICENCE AGREEMENT

Please read this agreement before using the program. By installing, copying or using Zarvel you accept its terms.

1. Use. You may use Zarvel on any number of computers, at home or at work, at no charge.

2. Copies. You may copy the program and give copies to others, provided that each copy is whole and unchanged, carries this agreement, and is given free of charge.

3. Media. The program plays, shows and renames files that belong to you or to others. Media played with the program remain the property of their owners; you alone are responsible for having the right to play, copy or rename them.

4. Games. The games and movies reached from the program's Games page are the work of their own makers and are offered as they are.

5. No warranty. The program is provided as it is, without warranty of any kind, express or implied, including the warranties of fitness for a particular purpose and of freedom from faults.

6. Limitation of liability. In no event shall the authors be liable for any claim, damages or other liability, whether in contract, tort or otherwise, arising from the use of the program or from being unable to use it, including lost files and lost time.

7. Termination. This agreement ends by itself if you fail to keep its terms; you must then delete every copy of the program in your keeping.

Thank you for choosing Zarvel.</source>
        <translation>CONTRAT DE LICENCE UTILISATEUR DE ZARVEL

Veuillez lire ce contrat avant d'utiliser le programme. En installant, copiant ou utilisant Zarvel, vous en acceptez les conditions.

1. Utilisation. Vous pouvez utiliser Zarvel gratuitement sur autant d'ordinateurs que vous le souhaitez, chez vous ou au travail.

2. Copies. Vous pouvez copier le programme et en donner des copies à d'autres, à condition que chaque copie soit complète et non modifiée, qu'elle contienne ce contrat et qu'elle soit donnée gratuitement.

3. Médias. Le programme lit, affiche et renomme des fichiers qui vous appartiennent ou qui appartiennent à d'autres. Les médias lus avec le programme restent la propriété de leurs détenteurs ; vous seul êtes responsable d'avoir le droit de les lire, de les copier ou de les renommer.

4. Jeux. Les jeux et les animations accessibles depuis la page Jeux du programme sont l'œuvre de leurs propres auteurs et sont proposés tels quels.

5. Absence de garantie. Le programme est fourni tel quel, sans garantie d'aucune sorte, expresse ou implicite, y compris les garanties d'adéquation à un usage particulier et d'absence de défauts.

6. Limitation de responsabilité. En aucun cas les auteurs ne pourront être tenus responsables d'une réclamation, de dommages ou d'une autre responsabilité, contractuelle, délictuelle ou autre, découlant de l'utilisation du programme ou de l'impossibilité de l'utiliser, y compris la perte de fichiers et la perte de temps.

7. Résiliation. Ce contrat prend fin de lui-même si vous n'en respectez pas les conditions ; vous devez alors supprimer toutes les copies du programme en votre possession.

Merci d'avoir choisi Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Version : 8.0 - édition des 10 ans</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Date de sortie : 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Cliquer pour ouvrir</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Merci de lire vos médias avec Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Créé par : les développeurs de Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Dédié à : tous ceux qui gardent un dossier de musique</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Lecteur FLV Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>Module du lecteur FLV introuvable, réinstallez Zarvel pour corriger le problème..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Visionneuse d'images</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Boutons gauche/droit de la souris : image suivante/précédente..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Fermer   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Image de fond</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Double-clic pour le plein écran</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Dossiers récents :</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Bureau</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Documents</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Fermer la liste de lecture</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Glissez les fichiers d'ici vers là &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Niveau du volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rembobiner</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Fichier précédent</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Fichier suivant</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Lire tous les fichiers</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prêt...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Icône d'état</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Progression de la mise en mémoire tampon</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Prêt..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>État du média</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Fichier sélectionné/Nombre</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Ouvrir une adresse...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Charger un CD audio...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Charger un DVD vidéo...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Charger un VCD vidéo...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Quitter          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Effacer l'historique des dossiers...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Effacer l'historique des adresses...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Confirmer la suppression des fichiers</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Afficher les mini-commandes</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Utiliser un texte agrandi</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Afficher la liste de lecture</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Toujours reprendre depuis le début</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Site web de Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Site web de Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Ajouter à la liste de lecture</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Renommer les fichiers</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Mettre le fichier à la corbeille</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Ouvrir le dossier actuel</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Copier le chemin dans le presse-papiers</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Charger la liste</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Aucun CD « Compact Disc » trouvé..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Aucun DVD « Digital Video Disc » trouvé..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Aucun VCD « Video Compact Disc » trouvé..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Mettre le fichier à la corbeille ?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Impossible de supprimer le fichier..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Une erreur inattendue s'est produite..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Le dossier n'existe pas..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Effacer la liste des dossiers récents ?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 fichier(s)</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 fichier(s)</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Effacer l'historique des adresses de flux ?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Reprise à %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Type de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Sous-titres (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Charger un fichier de sous-titres...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Décalage des sous-titres +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Décalage des sous-titres -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grands</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petits</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Charger un fichier de sous-titres</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Impossible de charger le fichier de sous-titres : %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Préparation..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Veuillez patienter..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Une erreur inattendue s'est produite, impossible de lire le média choisi..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Mini-commandes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précéd.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suiv.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prêt...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Impossible de renommer le fichier</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Veuillez saisir un nom de fichier valide..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Renommer le fichier ?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Ce nom de fichier existe déjà, veuillez en choisir un autre..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Choisissez d'abord au moins une des « Options de mise en forme »..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Par sécurité, Zarvel ne permet pas de renommer des fichiers dans le dossier Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Action annulée..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Tous les noms de fichiers ont été mis en forme..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Renommer le(s) fichier(s)</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Nom de fichier (saisissez un nouveau nom ou utilisez les options pour mettre en forme tous les noms)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Renommer tous les fichiers de la liste avec les options ci-dessus &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Tout mettre en forme</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Options de mise en forme</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Par :</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Convertir « And » en symbole</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Convertir les points « . » en espaces</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Convertir les parenthèses ( ) en espaces</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Retirer les autres symboles  '  ` ! @ # $ % etc. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Retirer les apostrophes et virgules  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Espacer les tirets  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Convertir les soulignés « _ » en espaces</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Mettre une majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Aperçu avec les options</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Remplacer ceci :</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Ajouter au début :</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Écran de jeu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Fermer la fenêtre du jeu</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Ouvrir une adresse de flux</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Saisissez ou collez une adresse web de média valide..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Impossible d'enregistrer la liste de lecture, son fichier n'a pas pu être lu : %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source> Kb</source>
        <translation> Ko</translation>
    </message>
    <message>
        <source> Mb</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Please Wait..</source>
        <translation>Patientez..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Arrêté..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>En pause..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Lecture..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Mise en tampon..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>En attente..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Terminé..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Préparation..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Prêt..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Reconnexion..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>Mettre en forme et renommer les %1 fichiers ?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>L'image est trop grande pour la mémoire de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Page des jeux introuvable</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Le jeu n'est pas disponible, essayez de réinstaller Zarvel</translation>
    </message>
</context>
</TS>
