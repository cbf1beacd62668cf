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

4. Games. The games and movies reached from the program&apos;s Games page are the work of their own makers and are offered as they are.

5. No warranty. The program is provided as it is, without warranty of any kind, express or implied, including the warranties of fitness for a particular purpose and of freedom from faults.

6. Limitation of liability. In no event shall the authors be liable for any claim, damages or other liability, whether in contract, tort or otherwise, arising from the use of the program or from being unable to use it, including lost files and lost time.

7. Termination. This agreement ends by itself if you fail to keep its terms; you must then delete every copy of the program in your keeping.

Thank you for choosing Zarvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CD &apos;Compact Disc&apos; Found..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No DVD &apos;Digital Video Disc&apos; Found..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VCD &apos;Video Compact Disc&apos; Found..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or More, &apos;Auto Format Options&apos;, must be Selected First..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &apos;And&apos; to Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Full Stops &apos;.&apos; to Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Other Symbols  &apos;  ` ! @ # $ % etc </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  &apos;,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate Dashes  &apos;  -  &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Underscores &apos;_&apos;  to Spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>playback</name>
    <message>
        <source> Kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture is too large for this computer&apos;s memory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
