<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>ZARVEL-LIZENZVEREINBARUNG FÜR BENUTZER

Bitte lesen Sie diese Vereinbarung, bevor Sie das Programm verwenden. Indem Sie Zarvel installieren, kopieren oder verwenden, erkennen Sie ihre Bedingungen an.

1. Nutzung. Sie dürfen Zarvel kostenlos auf beliebig vielen Computern verwenden, zu Hause oder bei der Arbeit.

2. Kopien. Sie dürfen das Programm kopieren und Kopien an andere weitergeben, sofern jede Kopie vollständig und unverändert ist, diese Vereinbarung enthält und kostenlos weitergegeben wird.

3. Medien. Das Programm spielt, zeigt und benennt Dateien, die Ihnen oder anderen gehören. Mit dem Programm wiedergegebene Medien bleiben Eigentum ihrer Inhaber; Sie allein sind dafür verantwortlich, dass Sie das Recht haben, sie wiederzugeben, zu kopieren oder umzubenennen.

4. Spiele. Die Spiele und Filme, die über die Spiele-Seite des Programms erreichbar sind, sind Werke ihrer jeweiligen Urheber und werden so angeboten, wie sie sind.

5. Keine Gewährleistung. Das Programm wird ohne Mängelgewähr und ohne jede ausdrückliche oder stillschweigende Gewährleistung bereitgestellt, einschließlich der Gewährleistung der Eignung für einen bestimmten Zweck und der Fehlerfreiheit.

6. Haftungsbeschränkung. Die Autoren haften in keinem Fall für Ansprüche, Schäden oder sonstige Verpflichtungen, ob aus Vertrag, unerlaubter Handlung oder anderweitig, die aus der Nutzung des Programms oder der Unmöglichkeit seiner Nutzung entstehen, einschließlich verlorener Dateien und verlorener Zeit.

7. Beendigung. Diese Vereinbarung endet von selbst, wenn Sie ihre Bedingungen nicht einhalten; Sie müssen dann jede Kopie des Programms in Ihrem Besitz löschen.

Vielen Dank, dass Sie sich für Zarvel entschieden haben.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Version: 8.0 – Jubiläumsausgabe zum 10. Jahr</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Erscheinungsdatum: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Zum Öffnen klicken</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Danke, dass Sie Ihre Medien mit Zarvel abspielen.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Erstellt von: den Zarvel-Entwicklern</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Gewidmet: allen, die noch einen Musikordner pflegen</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Zarvel FLV-Player</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>FLV-Player-Modul nicht gefunden. Installieren Sie Zarvel neu, um das Problem zu beheben..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel – Bildbetrachter</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Linke/rechte Maustaste für nächstes/vorheriges Bild..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Schließen   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Doppelklick für Vollbild</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Letzte Ordner:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Schreibtisch</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Dokumente</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Wiedergabeliste schließen</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Dateien von hier nach dort ziehen &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Lautstärkepegel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Alle Dateien abspielen</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Bereit...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Statussymbol</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Pufferfortschritt</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Bereit..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Medienstatus</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Datei ausgewählt/Anzahl</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Adresse öffnen...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Audio-CD laden...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Video-DVD laden...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Video-CD laden...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Beenden          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Ordnerverlauf löschen...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Adressverlauf löschen...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Mini-Steuerung anzeigen</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Große Schrift verwenden</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Wiedergabeliste anzeigen</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Immer von Anfang an abspielen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Zarvel-Webseite...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Zarvel-Webseite</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Zur Wiedergabeliste hinzufügen</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Datei in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Aktuellen Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Pfad in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Liste laden</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Keine CD „Compact Disc“ gefunden..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Keine DVD „Digital Video Disc“ gefunden..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Keine VCD „Video Compact Disc“ gefunden..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Datei in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Datei kann nicht gelöscht werden..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Ordner existiert nicht..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Liste der letzten Ordner löschen?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 Datei(en)</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 Datei(en)</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Verlauf der Stream-Adressen löschen?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Fortgesetzt bei %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nicht unterstützter Dateityp</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Untertitel (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Tonspur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Untertiteldatei laden...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Untertitelverzögerung +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Untertitelverzögerung −0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Untertiteldatei laden</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Untertiteldatei kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Vorbereitung..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Bitte warten..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten, das gewählte Medium kann nicht abgespielt werden..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Mini-Steuerung</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Bereit...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Datei kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen ein..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Datei umbenennen?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Dateiname existiert bereits, bitte wählen Sie einen anderen..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Bitte zuerst mindestens eine der „Formatoptionen“ wählen..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Aus Sicherheitsgründen erlaubt Zarvel kein Umbenennen von Dateien im Windows-Ordner..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Vorgang abgebrochen..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Alle Dateinamen wurden formatiert..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Datei(en) umbenennen</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Dateiname (neuen Namen eingeben oder alle Namen mit den Formatoptionen bereinigen)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Alle Dateien der Liste mit den obigen Formatoptionen umbenennen &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Alle formatieren</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Formatoptionen</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Mit:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>„And“ in Symbol umwandeln</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Punkte „.“ in Leerzeichen umwandeln</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Klammern ( ) in Leerzeichen umwandeln</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Andere Symbole entfernen  '  ` ! @ # $ % usw. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Apostrophe und Kommas entfernen  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Bindestriche absetzen  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Unterstriche „_“ in Leerzeichen umwandeln</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Jedes Wort mit Großbuchstaben beginnen</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Vorschau mit Optionen</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Am Anfang einfügen:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Spielfenster</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Spielfenster schließen</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Stream-Adresse öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Geben Sie eine gültige Medien-Webadresse ein oder fügen Sie sie ein..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Wiedergabeliste kann nicht gespeichert werden, ihre Datei konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source> Kb</source>
        <translation> KB</translation>
    </message>
    <message>
        <source> Mb</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Please Wait..</source>
        <translation>Bitte warten..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Gestoppt..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Pausiert..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Wiedergabe..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Puffern..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Warten..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Beendet..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Vorbereitung..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Bereit..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Verbinde neu..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>Alle %1 Dateien formatieren und umbenennen?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>Das Bild ist zu groß für den Speicher dieses Computers.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Spieleseite nicht gefunden</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Spiel ist nicht verfügbar, installieren Sie Zarvel neu</translation>
    </message>
</context>
</TS>
