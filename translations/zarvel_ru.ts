<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>ЛИЦЕНЗИОННОЕ СОГЛАШЕНИЕ ПОЛЬЗОВАТЕЛЯ ZARVEL

Прочитайте это соглашение, прежде чем пользоваться программой. Устанавливая, копируя или используя Zarvel, вы принимаете его условия.

1. Использование. Вы можете бесплатно использовать Zarvel на любом числе компьютеров, дома или на работе.

2. Копии. Вы можете копировать программу и передавать копии другим при условии, что каждая копия полная и неизменённая, содержит это соглашение и передаётся бесплатно.

3. Медиафайлы. Программа воспроизводит, показывает и переименовывает файлы, принадлежащие вам или другим. Медиафайлы, воспроизводимые программой, остаются собственностью их владельцев; только вы отвечаете за наличие права воспроизводить, копировать или переименовывать их.

4. Игры. Игры и ролики, доступные со страницы «Игры» программы, являются работой их собственных авторов и предлагаются как есть.

5. Отсутствие гарантий. Программа предоставляется как есть, без каких-либо явных или подразумеваемых гарантий, включая гарантии пригодности для определённой цели и отсутствия ошибок.

6. Ограничение ответственности. Авторы ни при каких обстоятельствах не несут ответственности по каким-либо претензиям, за ущерб или иные обязательства, будь то по договору, в связи с правонарушением или иначе, возникшие из использования программы или невозможности её использования, включая потерю файлов и времени.

7. Прекращение. Это соглашение прекращается само собой, если вы нарушаете его условия; в этом случае вы должны удалить все копии программы, находящиеся у вас.

Спасибо, что выбрали Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Версия: 8.0 — юбилейное издание к 10-летию</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Дата выпуска: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Сайт:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Нажмите, чтобы открыть</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Спасибо, что воспроизводите медиафайлы в Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Создатели: разработчики Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Посвящается: всем, кто ещё хранит папку с музыкой</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>FLV-проигрыватель Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>Не найден модуль FLV-проигрывателя, переустановите Zarvel, чтобы исправить ошибку..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel — просмотр изображений</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Левая/правая кнопка мыши — следующее/предыдущее изображение..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Закрыть   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Фоновый рисунок</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Двойной щелчок — во весь экран</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Диски</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Недавние папки:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Рабочий стол</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Документы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Закрыть плейлист</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Перетащите файлы отсюда туда &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Уровень громкости</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Перемотать в начало</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Воспроизводить все файлы</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Готово...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Значок состояния</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Заполнение буфера</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Готово..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Выбранный файл/Всего</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Открыть адрес...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Загрузить аудио-CD...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Загрузить видео-DVD...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Загрузить видео-VCD...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Выход          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Очистить историю папок...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Очистить историю адресов...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Сворачивать в системный лоток</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Подтверждать удаление файлов</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Показывать мини-панель</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Крупный шрифт</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Показывать плейлист</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Всегда начинать с начала</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Сайт Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Сайт Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Добавить в плейлист</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Переименовать файлы</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Удалить файл в корзину</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Открыть текущую папку</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Копировать путь в буфер обмена</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Загрузить список</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Удалить из списка</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>CD «Compact Disc» не найден..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>DVD «Digital Video Disc» не найден..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>VCD «Video Compact Disc» не найден..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Удалить файл в корзину?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Не удалось удалить файл..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Произошла непредвиденная ошибка..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Папка не существует..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Очистить список недавних папок?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>Файл %1 из %2</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Очистить историю адресов потоков?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Продолжено с %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Неподдерживаемый тип файла</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Субтитры (%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Загрузить файл субтитров...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Задержка субтитров +0,1 с</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Задержка субтитров −0,1 с</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Загрузить файл субтитров</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Не удалось загрузить файл субтитров: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Подготовка..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Подождите..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Произошла непредвиденная ошибка, не удаётся воспроизвести выбранный файл..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Мини-панель</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Готово...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Не удалось переименовать файл</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Введите допустимое имя файла..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Переименовать файл?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Файл с таким именем уже существует, выберите другое..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Сначала выберите хотя бы один из «Параметров форматирования»..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>В целях безопасности системы Zarvel не переименовывает файлы в папке Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Действие отменено..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Все имена файлов отформатированы..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Переименование файлов</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Имя файла (введите новое имя или приведите все имена в порядок параметрами ниже)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Переименовать все файлы списка по параметрам выше &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Форматировать</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Параметры форматирования</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>на:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Заменять «And» символом</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Заменять точки «.» пробелами</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Заменять скобки ( ) пробелами</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Удалять прочие символы  '  ` ! @ # $ % и т. п. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Удалять апострофы и запятые  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Отделять дефисы  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Заменять подчёркивания «_» пробелами</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Каждое слово с заглавной буквы</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Заменить:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Добавить в начало:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Игровой экран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Закрыть окно игры</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Открыть адрес потока</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Введите или вставьте правильный веб-адрес медиафайла..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Не удалось сохранить плейлист, его файл не удалось прочитать: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source> Kb</source>
        <translation> КБ</translation>
    </message>
    <message>
        <source> Mb</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>Please Wait..</source>
        <translation>Подождите..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Остановлено..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Пауза..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Играет..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Буферизация..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Ожидание..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Завершено..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Подготовка..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Готово..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Повтор связи..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>Отформатировать и переименовать все файлы (%1)?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>Изображение слишком велико для памяти этого компьютера.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Страница игр не найдена</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Игра недоступна, попробуйте переустановить Zarvel</translation>
    </message>
</context>
</TS>
