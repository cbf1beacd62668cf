<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>ZARVEL 使用許諾契約書

本プログラムを使用する前に、この契約書をお読みください。Zarvel をインストール、コピー、または使用することにより、お客様はこの契約の条件に同意したものとみなされます。

1. 使用。お客様は、自宅でも職場でも、何台のコンピューターでも無料で Zarvel を使用できます。

2. 複製。各複製が完全かつ無改変で、この契約書を含み、無償で提供される限り、お客様は本プログラムを複製し、他者に配布できます。

3. メディア。本プログラムは、お客様または他者が所有するファイルを再生、表示、および名前変更します。本プログラムで再生されるメディアはその所有者の財産であり、それらを再生、複製、または名前変更する権利を有することについては、お客様のみが責任を負います。

4. ゲーム。本プログラムの「ゲーム」ページから利用できるゲームとムービーは、それぞれの制作者の著作物であり、現状のまま提供されます。

5. 無保証。本プログラムは現状のまま提供され、特定目的への適合性および不具合がないことの保証を含め、明示または黙示を問わず、いかなる保証もありません。

6. 責任の制限。作者は、契約、不法行為その他のいずれによるかを問わず、本プログラムの使用または使用できなかったことから生じるいかなる請求、損害その他の責任(ファイルの消失および時間の損失を含む)についても、一切責任を負いません。

7. 終了。お客様がこの契約の条件を守らない場合、この契約は自動的に終了します。その場合、お客様は保有する本プログラムのすべての複製を削除しなければなりません。

Zarvel をお選びいただきありがとうございます。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>バージョン: 8.0 - 10 周年記念版</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>リリース日: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>クリックして開く</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Zarvel でメディアを再生していただきありがとうございます。</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>作成: Zarvel 開発者</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>献辞: 今も音楽フォルダーを大切にしているすべての人へ</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Zarvel FLV プレーヤー</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>FLV プレーヤーのプラグインが見つかりません。Zarvel を再インストールしてください..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - 画像ビューアー</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>マウスの左/右ボタンで次/前の画像..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>閉じる   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>ダブルクリックで全画面表示</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>最近のフォルダー:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        デスクトップ</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        ドキュメント</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>プレイリストを閉じる</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> ここからそこへファイルをドラッグ &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>シーク</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>音量レベル</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>巻き戻し</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>前のファイル</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>すべてのファイルを再生</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>準備完了...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>状態アイコン</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>バッファーの進行状況</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>準備完了..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>メディアの状態</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>選択ファイル/ファイル数</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>URL を開く...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>オーディオ CD を読み込む...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>ビデオ DVD を読み込む...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>ビデオ CD を読み込む...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>終了          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>フォルダーの履歴を消去...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>URL の履歴を消去...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>ファイル削除時に確認</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>ミニコントロールを表示</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>大きな文字を使用</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>プレイリストを表示</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>常に最初から再生</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Zarvel ホームページ...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Zarvel ホームページ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>一覧を更新</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>ファイルをごみ箱へ移動</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>現在のフォルダーを開く</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>パスをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>リストを読み込む</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>CD (Compact Disc) が見つかりません..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>DVD (Digital Video Disc) が見つかりません..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>VCD (Video Compact Disc) が見つかりません..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>ファイルをごみ箱へ移動しますか?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>ファイルを削除できません..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>予期しないエラーが発生しました..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>フォルダーが存在しません..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>最近のフォルダーの一覧を消去しますか?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 ファイル</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>ストリーム URL の履歴を消去しますか?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (%1 から再開)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>サポートされていないファイル形式です</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>字幕 (%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>字幕ファイルを読み込む...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>字幕の遅延 +0.1 秒</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>字幕の遅延 -0.1 秒</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>字幕ファイルを読み込む</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>字幕ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>準備中..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>お待ちください..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>予期しないエラーが発生しました。選択したメディアを再生できません..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>ミニ操作</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>先頭</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>準備完了...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>ファイル名を変更できません</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>有効なファイル名を入力してください..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>ファイル名を変更しますか?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>同じ名前のファイルが既にあります。別の名前を使用してください..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>先に「自動整形オプション」を 1 つ以上選択してください..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>システムの安全のため、Zarvel は Windows フォルダー内のファイル名の変更を許可しません..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>操作を取り消しました..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>すべてのファイル名を整形しました..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>ファイル名 (新しい名前を入力するか、自動整形オプションですべてのファイル名を整えます)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>一覧のすべてのファイルを上のオプションで名前変更するには &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>すべて整形</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>自動整形オプション</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>「And」を記号に変換</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>ピリオド「.」をスペースに変換</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>かっこ ( ) をスペースに変換</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>その他の記号を削除  '  ` ! @ # $ % など </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>アポストロフィとコンマを削除  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>ダッシュを区切る  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>アンダースコア「_」をスペースに変換</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>各単語の先頭を大文字に</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>オプションでプレビュー</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>指定文字を置換:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>先頭に追加:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>ゲーム画面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>ゲームウィンドウを閉じる</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>ストリーム URL を開く</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>有効なメディアの Web アドレスを入力または貼り付けてください..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>プレイリストを保存できません。ファイルを読み込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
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
        <translation>お待ちください..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>停止..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>一時停止..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>再生中..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>バッファー中..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>待機中..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>再生終了..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>準備中..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>準備完了..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>再接続中..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>%1 個のファイルをすべて整形して名前を変更しますか?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>画像が大きすぎて、このコンピューターのメモリに収まりません。</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>ゲームページが見つかりません</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>ゲームを利用できません。Zarvel を再インストールしてください</translation>
    </message>
</context>
</TS>
