<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>CONTRATTO DI LICENZA D'USO DI ZARVEL

Leggere questo contratto prima di usare il programma. Installando, copiando o usando Zarvel se ne accettano le condizioni.

1. Uso. È possibile usare Zarvel su qualsiasi numero di computer, a casa o al lavoro, gratuitamente.

2. Copie. È possibile copiare il programma e darne copie ad altri, a condizione che ogni copia sia completa e non modificata, contenga questo contratto e sia data gratuitamente.

3. Contenuti multimediali. Il programma riproduce, mostra e rinomina file che appartengono all'utente o ad altri. I contenuti riprodotti con il programma restano di proprietà dei rispettivi titolari; l'utente è l'unico responsabile di avere il diritto di riprodurli, copiarli o rinominarli.

4. Giochi. I giochi e le animazioni raggiungibili dalla pagina Giochi del programma sono opera dei rispettivi autori e sono offerti così come sono.

5. Nessuna garanzia. Il programma è fornito così com'è, senza garanzie di alcun tipo, esplicite o implicite, comprese le garanzie di idoneità a uno scopo particolare e di assenza di difetti.

6. Limitazione di responsabilità. In nessun caso gli autori saranno responsabili per reclami, danni o altre responsabilità, contrattuali, extracontrattuali o di altra natura, derivanti dall'uso del programma o dall'impossibilità di usarlo, compresa la perdita di file e di tempo.

7. Risoluzione. Questo contratto cessa da sé se non se ne rispettano le condizioni; in tal caso si devono eliminare tutte le copie del programma in proprio possesso.

Grazie per aver scelto Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Versione: 8.0 - edizione del decennale</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Data di rilascio: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Sito:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Fare clic per aprire</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Grazie per riprodurre i tuoi contenuti con Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Creato da: gli sviluppatori di Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Dedicato a: chi tiene ancora una cartella di musica</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Lettore FLV di Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>Impossibile trovare il modulo del lettore FLV, reinstallare Zarvel per risolvere il problema..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Visualizzatore immagini</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Tasti sinistro/destro del mouse: immagine successiva/precedente..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Chiudi   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Immagine di sfondo</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Doppio clic per lo schermo intero</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Cartelle recenti:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Scrivania</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Documenti</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Chiudi la playlist</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Trascina i file da qui a lì &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Livello del volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>File precedente</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>File successivo</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Riproduci tutti i file</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Icona di stato</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Avanzamento del buffer</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Pronto..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Stato del contenuto</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>File selezionato/Totale</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensione del file</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Apri indirizzo...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Carica CD audio...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Carica DVD video...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Carica VCD video...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Esci          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Cancella cronologia cartelle...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Cancella cronologia indirizzi...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Riduci nell'area di notifica</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Conferma l'eliminazione dei file</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Mostra i minicomandi</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Usa testo grande</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Mostra la playlist</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Inizia sempre dall'inizio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Sito web di Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Sito web di Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Aggiungi alla playlist</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Sposta il file nel cestino</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Apri la cartella corrente</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Copia percorso negli appunti</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carica elenco</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Rimuovi dall'elenco</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota tutto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Nessun CD «Compact Disc» trovato..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Nessun DVD «Digital Video Disc» trovato..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Nessun VCD «Video Compact Disc» trovato..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Spostare il file nel cestino?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Impossibile eliminare il file..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Si è verificato un errore imprevisto..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>La cartella non esiste..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Cancellare l'elenco delle cartelle recenti?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 file</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 file</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Cancellare la cronologia degli indirizzi di flusso?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Ripreso da %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Sottotitoli (%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Carica file di sottotitoli...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Ritardo sottotitoli +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Ritardo sottotitoli -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grandi</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccoli</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Carica file di sottotitoli</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Impossibile caricare il file di sottotitoli: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparazione..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Attendere..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Si è verificato un errore imprevisto, impossibile riprodurre il contenuto selezionato..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Minicomandi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Prec.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Succ.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Impossibile rinominare il file</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Inserire un nome di file valido..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Rinominare il file?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Il nome di file esiste già, usarne uno diverso..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Selezionare prima almeno una delle «Opzioni di formattazione»..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Per la sicurezza del sistema, Zarvel non consente di rinominare file nella cartella Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Operazione annullata..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Tutti i nomi di file sono stati formattati..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Nome file (digitare un nuovo nome o usare le opzioni di formattazione per sistemare tutti i nomi)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Rinomina tutti i file dell'elenco con le opzioni qui sopra &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Formatta tutti</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Opzioni di formattazione</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Con:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Converti «And» in simbolo</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Converti i punti «.» in spazi</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Converti le parentesi ( ) in spazi</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Rimuovi altri simboli  '  ` ! @ # $ % ecc. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Rimuovi apostrofi e virgole  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Separa i trattini  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Converti i trattini bassi «_» in spazi</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Iniziale maiuscola per ogni parola</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Anteprima con opzioni</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Sostituisci questo:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Aggiungi all'inizio:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Schermo di gioco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Chiudi la finestra del gioco</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Apri indirizzo di flusso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Digitare o incollare un indirizzo web multimediale valido..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Impossibile salvare la playlist, il suo file non può essere letto: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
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
        <translation>Attendere..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Fermato..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>In pausa..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>In riproduzione..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Buffering..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>In attesa..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Terminato..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparazione..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Pronto..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Riconnessione..</translation>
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
        <translation>Formattare e rinominare tutti i %1 file?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>L'immagine è troppo grande per la memoria di questo computer.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Impossibile trovare la pagina dei giochi</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Il gioco non è disponibile, provare a reinstallare Zarvel</translation>
    </message>
</context>
</TS>
