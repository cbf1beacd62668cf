<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>UMOWA LICENCYJNA UŻYTKOWNIKA ZARVEL

Przeczytaj tę umowę przed użyciem programu. Instalując, kopiując lub używając Zarvel, akceptujesz jej warunki.

1. Użytkowanie. Możesz bezpłatnie używać Zarvel na dowolnej liczbie komputerów, w domu lub w pracy.

2. Kopie. Możesz kopiować program i przekazywać kopie innym, pod warunkiem że każda kopia jest kompletna i niezmieniona, zawiera tę umowę i jest przekazywana bezpłatnie.

3. Multimedia. Program odtwarza, wyświetla i zmienia nazwy plików należących do ciebie lub do innych. Multimedia odtwarzane programem pozostają własnością ich właścicieli; tylko ty odpowiadasz za posiadanie prawa do ich odtwarzania, kopiowania lub zmiany nazw.

4. Gry. Gry i animacje dostępne ze strony Gry w programie są dziełem ich własnych twórców i są oferowane w takim stanie, w jakim są.

5. Brak gwarancji. Program jest dostarczany w takim stanie, w jakim jest, bez jakiejkolwiek gwarancji, wyraźnej lub dorozumianej, w tym gwarancji przydatności do określonego celu i braku wad.

6. Ograniczenie odpowiedzialności. Autorzy w żadnym wypadku nie odpowiadają za roszczenia, szkody ani inne zobowiązania, umowne, deliktowe lub inne, wynikające z używania programu lub z niemożności jego użycia, w tym za utratę plików i czasu.

7. Rozwiązanie. Umowa wygasa sama, jeśli nie przestrzegasz jej warunków; musisz wtedy usunąć wszystkie posiadane kopie programu.

Dziękujemy za wybranie Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Wersja: 8.0 - wydanie na 10-lecie</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Data wydania: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Kliknij, aby otworzyć</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Dziękujemy za odtwarzanie multimediów w Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Autorzy: twórcy Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Dedykacja: wszystkim, którzy wciąż mają folder z muzyką</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Odtwarzacz FLV Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>Nie znaleziono wtyczki odtwarzacza FLV, zainstaluj ponownie Zarvel, aby rozwiązać problem..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - przeglądarka obrazów</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Lewy/prawy przycisk myszy: następny/poprzedni obraz..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Zamknij   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Kliknij dwukrotnie, aby włączyć pełny ekran</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Napędy</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Ostatnie foldery:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Pulpit</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Dokumenty</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Zamknij listę odtwarzania</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Przeciągnij pliki stąd tam &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Poziom głośności</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń do początku</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Poprzedni plik</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Następny plik</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Odtwarzaj wszystkie pliki</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Ikona stanu</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Postęp buforowania</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Gotowe..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Stan multimediów</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Wybrany plik/Liczba</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Otwórz adres...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Wczytaj płytę Audio CD...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Wczytaj płytę DVD Video...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Wczytaj płytę Video CD...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Zakończ          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Wyczyść historię folderów...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Wyczyść historię adresów...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Minimalizuj do zasobnika systemowego</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Potwierdzaj usuwanie plików</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Pokaż mini panel sterowania</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Użyj dużego tekstu</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Pokaż listę odtwarzania</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Zawsze zaczynaj od początku</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Strona Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Strona Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Dodaj do listy odtwarzania</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Zmień nazwy plików</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Przenieś plik do kosza</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Otwórz bieżący folder</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Kopiuj ścieżkę do schowka</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Wczytaj listę</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Nie znaleziono płyty CD „Compact Disc”..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Nie znaleziono płyty DVD „Digital Video Disc”..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Nie znaleziono płyty VCD „Video Compact Disc”..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Przenieść plik do kosza?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Nie można usunąć pliku..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Wystąpił nieoczekiwany błąd..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Folder nie istnieje..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Wyczyścić listę ostatnich folderów?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>Pliki: %1</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>Plik %1/%2</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Wyczyścić historię adresów strumieni?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Wznowiono od %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Nieobsługiwany typ pliku</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Napisy (%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Wczytaj plik napisów...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Opóźnienie napisów +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Opóźnienie napisów -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większe</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejsze</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Wczytaj plik napisów</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Nie można wczytać pliku napisów: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Przygotowanie..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Proszę czekać..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Wystąpił nieoczekiwany błąd, nie można odtworzyć wybranego pliku..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Mini panel</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprz.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nast.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Gotowe...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Nie można zmienić nazwy pliku</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Wprowadź prawidłową nazwę pliku..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Zmienić nazwę pliku?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Plik o tej nazwie już istnieje, użyj innej..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Najpierw wybierz co najmniej jedną z „Opcji formatowania”..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Ze względów bezpieczeństwa Zarvel nie pozwala zmieniać nazw plików w folderze Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Anulowano..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Sformatowano nazwy wszystkich plików..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Zmiana nazw plików</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Nazwa pliku (wpisz nową nazwę lub uporządkuj wszystkie nazwy opcjami formatowania)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Zmień nazwy wszystkich plików z listy według opcji powyżej &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Formatuj wszystkie</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Opcje formatowania</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Na:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Zamień „And” na symbol</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Zamień kropki „.” na spacje</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Zamień nawiasy ( ) na spacje</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Usuń inne symbole  '  ` ! @ # $ % itp. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Usuń apostrofy i przecinki  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Oddziel myślniki  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Zamień podkreślenia „_” na spacje</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Każde słowo wielką literą</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Podgląd z opcjami</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Zamień to:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Dodaj na początku:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Ekran gry</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Zamknij okno gry</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Otwórz adres strumienia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Wpisz lub wklej prawidłowy adres internetowy multimediów..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Nie można zapisać listy odtwarzania, nie udało się odczytać jej pliku: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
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
        <translation>Proszę czekać..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Zatrzymano..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Wstrzymano..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Odtwarzanie..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Buforowanie..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Oczekiwanie..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Zakończono..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Przygotowanie..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Gotowe..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Łączenie..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>Sformatować i zmienić nazwy wszystkich plików (%1)?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>Obraz jest za duży dla pamięci tego komputera.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Nie znaleziono strony z grami</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Gra jest niedostępna, spróbuj zainstalować ponownie Zarvel</translation>
    </message>
</context>
</TS>
