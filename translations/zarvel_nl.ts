<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>ZARVEL-LICENTIEOVEREENKOMST VOOR GEBRUIKERS

Lees deze overeenkomst voordat u het programma gebruikt. Door Zarvel te installeren, te kopiëren of te gebruiken, aanvaardt u de voorwaarden ervan.

1. Gebruik. U mag Zarvel kosteloos op een onbeperkt aantal computers gebruiken, thuis of op het werk.

2. Kopieën. U mag het programma kopiëren en kopieën aan anderen geven, mits elke kopie volledig en ongewijzigd is, deze overeenkomst bevat en gratis wordt gegeven.

3. Media. Het programma speelt, toont en hernoemt bestanden die van u of van anderen zijn. Media die met het programma worden afgespeeld, blijven eigendom van hun eigenaars; alleen u bent ervoor verantwoordelijk dat u het recht hebt ze af te spelen, te kopiëren of te hernoemen.

4. Spellen. De spellen en filmpjes die via de pagina Spellen van het programma bereikbaar zijn, zijn het werk van hun eigen makers en worden aangeboden zoals ze zijn.

5. Geen garantie. Het programma wordt geleverd zoals het is, zonder enige uitdrukkelijke of stilzwijgende garantie, waaronder de garanties van geschiktheid voor een bepaald doel en van foutloosheid.

6. Beperking van aansprakelijkheid. De auteurs zijn in geen geval aansprakelijk voor enige vordering, schade of andere aansprakelijkheid, uit overeenkomst, onrechtmatige daad of anderszins, die voortvloeit uit het gebruik van het programma of uit het niet kunnen gebruiken ervan, waaronder verloren bestanden en verloren tijd.

7. Beëindiging. Deze overeenkomst eindigt vanzelf als u zich niet aan de voorwaarden houdt; u moet dan elke kopie van het programma in uw bezit verwijderen.

Bedankt dat u voor Zarvel hebt gekozen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Versie: 8.0 - jubileumeditie 10 jaar</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Verschenen: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Klik om te openen</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Bedankt dat u uw media met Zarvel afspeelt.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Gemaakt door: de ontwikkelaars van Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Opgedragen aan: iedereen die nog een muziekmap bijhoudt</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Zarvel FLV-speler</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>De FLV-spelermodule is niet gevonden, installeer Zarvel opnieuw om het probleem op te lossen..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Afbeeldingen bekijken</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Linker/rechter muisknop voor volgende/vorige afbeelding..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Sluiten   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Pagina's</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Achtergrondafbeelding</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Dubbelklik voor volledig scherm</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Recente mappen:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Bureaublad</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Documenten</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Afspeellijst sluiten</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Sleep bestanden van hier naar daar &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Volumeniveau</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Terugspoelen</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Vorig bestand</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Volgend bestand</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Alle bestanden afspelen</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gereed...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Statuspictogram</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Buffervoortgang</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Gereed..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Mediastatus</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Gekozen bestand/Aantal</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Bestandsgrootte</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Adres openen...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Audio-cd laden...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Video-dvd laden...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Video-cd laden...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Afsluiten          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Mapgeschiedenis wissen...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Adresgeschiedenis wissen...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Verwijderen van bestanden bevestigen</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Minibediening tonen</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Grote tekst gebruiken</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Afspeellijst tonen</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Altijd vanaf het begin starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Website van Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Website van Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aan afspeellijst toevoegen</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Bestanden hernoemen</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Bestand naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Huidige map openen</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Pad naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Lijst laden</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Uit lijst verwijderen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Geen cd 'Compact Disc' gevonden..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Geen dvd 'Digital Video Disc' gevonden..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Geen vcd 'Video Compact Disc' gevonden..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Bestand naar prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Kan bestand niet verwijderen..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Er is een onverwachte fout opgetreden..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Map bestaat niet..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Lijst met recente mappen wissen?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 bestand(en)</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 bestand(en)</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Geschiedenis van streamadressen wissen?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Hervat bij %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Niet-ondersteund bestandstype</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Ondertitels (%1);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Ondertitels</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Ondertitelbestand laden...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Ondertitelvertraging +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Ondertitelvertraging -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Ondertitelbestand laden</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Kan ondertitelbestand niet laden: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Voorbereiden..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Even geduld..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Er is een onverwachte fout opgetreden, het gekozen medium kan niet worden afgespeeld..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Minibediening</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volg.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gereed...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Kan bestand niet hernoemen</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Voer een geldige bestandsnaam in..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Bestand hernoemen?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Bestandsnaam bestaat al, gebruik een andere..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Kies eerst minstens één van de 'Opmaakopties'..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Voor de veiligheid van het systeem hernoemt Zarvel geen bestanden in de map Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Actie geannuleerd..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Alle bestandsnamen zijn opgemaakt..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Bestand(en) hernoemen</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Bestandsnaam (typ een nieuwe naam of maak alle namen op met de opmaakopties)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Alle bestanden in de lijst hernoemen met de opties hierboven &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Alles opmaken</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Opmaakopties</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Door:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>'And' omzetten in symbool</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Punten '.' omzetten in spaties</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Haakjes ( ) omzetten in spaties</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Andere symbolen verwijderen  '  ` ! @ # $ % enz. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Apostrofs en komma's verwijderen  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Streepjes vrijzetten  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Liggende streepjes '_' omzetten in spaties</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Elk woord met een hoofdletter</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Voorbeeld met opties</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Vervang dit:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Aan begin toevoegen:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Spelscherm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Spelvenster sluiten</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Streamadres openen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Typ of plak een geldig webadres van een medium..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Kan afspeellijst niet opslaan, het bestand ervan kon niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Spoor %1</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source> Kb</source>
        <translation> kB</translation>
    </message>
    <message>
        <source> Mb</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Please Wait..</source>
        <translation>Even geduld..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Gestopt..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Gepauzeerd..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Speelt af..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Bufferen..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Wachten..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Afgelopen..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Voorbereiden..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Gereed..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Verbinden..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>Alle %1 bestanden opmaken en hernoemen?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>De afbeelding is te groot voor het geheugen van deze computer.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Spellenpagina niet gevonden</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Spel is niet beschikbaar, probeer Zarvel opnieuw te installeren</translation>
    </message>
</context>
</TS>
