<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>ZARVEL 用户许可协议

使用本程序前请阅读本协议。安装、复制或使用 Zarvel 即表示您接受其条款。

1. 使用。您可以在任意数量的计算机上免费使用 Zarvel，无论是在家中还是在工作中。

2. 复制。您可以复制本程序并将副本提供给他人，但每份副本必须完整且未经修改、附带本协议，并免费提供。

3. 媒体。本程序播放、显示和重命名属于您或他人的文件。使用本程序播放的媒体仍归其所有者所有；您须自行负责确保您有权播放、复制或重命名这些文件。

4. 游戏。从本程序“游戏”页面访问的游戏和动画是其各自作者的作品，按原样提供。

5. 无担保。本程序按原样提供，不附带任何明示或暗示的担保，包括适用于特定用途和无缺陷的担保。

6. 责任限制。在任何情况下，作者均不对因使用或无法使用本程序而产生的任何索赔、损害或其他责任负责，无论是基于合同、侵权或其他原因，包括文件丢失和时间损失。

7. 终止。如果您未遵守本协议的条款，本协议将自动终止；届时您必须删除您持有的本程序的所有副本。

感谢您选择 Zarvel。</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>版本：8.0 - 十周年纪念版</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>发布日期：2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>点击打开</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>感谢您使用 Zarvel 播放媒体。</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>制作：Zarvel 开发者</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>献给：所有仍在珍藏音乐文件夹的人</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Zarvel FLV 播放器</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>找不到 FLV 播放器插件，请重新安装 Zarvel 以解决问题..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - 图片查看器</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>鼠标左/右键切换下一张/上一张图片..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>关闭   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>双击全屏</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>最近的文件夹：</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        桌面</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        文档</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>关闭播放列表</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> 将文件从这里拖到那里 &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>音量大小</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒回</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>上一个文件</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>下一个文件</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>播放全部文件</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>就绪...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>状态图标</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>缓冲进度</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>就绪..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>媒体状态</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>选中文件/文件数</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>打开网址...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>载入音频 CD...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>载入视频 DVD...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>载入视频 VCD...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>退出          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>清除文件夹历史...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>清除网址历史...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>最小化到系统托盘</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>删除文件前确认</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>显示迷你控制栏</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>使用大字体</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>显示播放列表</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>总是从头开始播放</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Zarvel 主页...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Zarvel 主页</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>将文件移到回收站</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>打开当前文件夹</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>复制路径到剪贴板</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>载入列表</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>未找到 CD（Compact Disc）..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>未找到 DVD（Digital Video Disc）..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>未找到 VCD（Video Compact Disc）..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>将文件移到回收站？</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>无法删除文件..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>发生意外错误..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>文件夹不存在..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>清除最近的文件夹列表？</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 个文件</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>清除流媒体网址历史？</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在载入...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  （从 %1 继续）</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>不支持的文件类型</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>字幕 (%1);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>载入字幕文件...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>字幕延迟 +0.1 秒</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>字幕延迟 -0.1 秒</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>载入字幕文件</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>无法载入字幕文件：%1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>正在准备..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>请稍候..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>发生意外错误，无法播放所选媒体..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>迷你控制</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>倒回</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>就绪...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>无法重命名文件</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>请输入有效的文件名..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>重命名文件？</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>文件名已存在，请使用其他名称..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>必须先选择至少一项“自动格式选项”..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>为了系统安全，Zarvel 不允许重命名 Windows 文件夹中的文件..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>操作已取消..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>已格式化所有文件名..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>文件名（可以输入新名称，或使用自动格式选项整理所有文件名）</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>使用上面的格式选项重命名列表中的所有文件，请按 &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>全部格式化</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>自动格式选项</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>为：</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>将“And”转换为符号</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>将句点“.”转换为空格</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>将括号 ( ) 转换为空格</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>删除其他符号  '  ` ! @ # $ % 等 </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>删除撇号和逗号  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>分隔短横线  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>将下划线“_”转换为空格</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>每个单词首字母大写</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>按选项预览</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>自定义替换：</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>添加到开头：</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>游戏屏幕</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>关闭游戏窗口</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>打开流媒体网址</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>输入或粘贴有效的媒体网址..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>无法保存播放列表，无法读取其文件：%1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>音轨 %1</translation>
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
        <translation>请稍候..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>已停止..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>已暂停..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>正在播放..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>正在缓冲..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>正在等待..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>播放结束..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>正在准备..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>就绪..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>正在重新连接..</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>rename</name>
    <message>
        <source>Format Rename All %1 Files?</source>
        <translation>格式化并重命名全部 %1 个文件？</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>图片太大，超出了这台计算机的内存。</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>找不到游戏页面</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>游戏不可用，请尝试重新安装 Zarvel</translation>
    </message>
</context>
</TS>
