<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>ZARVEL KULLANICI LİSANS SÖZLEŞMESİ

Lütfen programı kullanmadan önce bu sözleşmeyi okuyun. Zarvel'i kurarak, kopyalayarak veya kullanarak koşullarını kabul etmiş olursunuz.

1. Kullanım. Zarvel'i evde ya da işte, istediğiniz sayıda bilgisayarda ücretsiz kullanabilirsiniz.

2. Kopyalar. Her kopyanın eksiksiz ve değiştirilmemiş olması, bu sözleşmeyi içermesi ve ücretsiz verilmesi koşuluyla programı kopyalayabilir ve kopyalarını başkalarına verebilirsiniz.

3. Medya. Program size veya başkalarına ait dosyaları oynatır, gösterir ve yeniden adlandırır. Programla oynatılan medya sahiplerinin malı olarak kalır; bunları oynatma, kopyalama veya yeniden adlandırma hakkına sahip olmaktan yalnızca siz sorumlusunuz.

4. Oyunlar. Programın Oyunlar sayfasından erişilen oyunlar ve filmler kendi yapımcılarının eseridir ve olduğu gibi sunulur.

5. Garanti yoktur. Program, belirli bir amaca uygunluk ve hatasızlık garantileri dahil, açık veya örtük hiçbir garanti olmaksızın olduğu gibi sağlanır.

6. Sorumluluğun sınırlandırılması. Yazarlar, programın kullanımından veya kullanılamamasından doğan, sözleşmeden, haksız fiilden ya da başka bir nedenden kaynaklanan hiçbir talep, zarar veya diğer yükümlülükten, kaybolan dosyalar ve kaybolan zaman dahil, hiçbir durumda sorumlu tutulamaz.

7. Sona erme. Koşullarına uymazsanız bu sözleşme kendiliğinden sona erer; bu durumda elinizdeki tüm program kopyalarını silmeniz gerekir.

Zarvel'i seçtiğiniz için teşekkür ederiz.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Sürüm: 8.0 - 10. yıl özel sürümü</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Yayın tarihi: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Açmak için tıklayın</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Medyanızı Zarvel ile oynattığınız için teşekkürler.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Hazırlayan: Zarvel geliştiricileri</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>İthaf: hâlâ bir müzik klasörü tutan herkese</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Zarvel FLV Oynatıcı</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>FLV oynatıcı eklentisi bulunamadı, sorunu gidermek için Zarvel'i yeniden kurun..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Resim Görüntüleyici</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Sonraki/önceki resim için sol/sağ fare düğmesi..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Kapat   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Oyunlar</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Arka plan resmi</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Tam ekran için çift tıklayın</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Sürücüler</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Son klasörler:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Masaüstü</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Belgeler</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Çalma listesi</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Çalma listesini kapat</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Dosyaları buradan oraya sürükleyin &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Başa sar</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Önceki dosya</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Sonraki dosya</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Tüm dosyaları oynat</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Hazır...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Durum simgesi</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Arabellek durumu</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Hazır..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Medya durumu</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Seçili dosya/Sayı</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Adres aç...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Ses CD'si yükle...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Video DVD'si yükle...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Video CD'si yükle...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Çıkış          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Klasör geçmişini temizle...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Adres geçmişini temizle...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Dosya silmeyi onayla</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Mini denetimleri göster</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Büyük yazı kullan</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Çalma listesini göster</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Her zaman baştan başla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Zarvel web sitesi...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Zarvel web sitesi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Listeyi yenile</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Çalma listesine ekle</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Dosyaları yeniden adlandır</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Dosyayı çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Geçerli klasörü aç</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Yolu panoya kopyala</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Listeyi yükle</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>CD 'Compact Disc' bulunamadı..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>DVD 'Digital Video Disc' bulunamadı..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>VCD 'Video Compact Disc' bulunamadı..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Dosya çöp kutusuna taşınsın mı?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Dosya silinemedi..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Beklenmeyen bir hata oluştu..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>Klasör yok..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Son klasörler listesi temizlensin mi?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 dosya</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 dosya</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Akış adresi geçmişi temizlensin mi?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (%1 konumundan sürdürüldü)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Desteklenmeyen dosya türü</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Altyazılar (%1);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Altyazı dosyası yükle...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Altyazı gecikmesi +0,1 sn</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Altyazı gecikmesi -0,1 sn</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Daha büyük</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Daha küçük</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Altyazı dosyası yükle</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Altyazı dosyası yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Hazırlanıyor..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Lütfen bekleyin..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Beklenmeyen bir hata oluştu, seçilen medya oynatılamıyor..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Mini Denetim</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Durakla</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Başa</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Hazır...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>Dosya yeniden adlandırılamadı</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Lütfen geçerli bir dosya adı girin..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Dosya yeniden adlandırılsın mı?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>Bu dosya adı zaten var, lütfen başka bir ad kullanın..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Önce 'Biçimlendirme Seçenekleri'nden en az biri seçilmelidir..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Sistem güvenliği için Zarvel, Windows klasöründeki dosyaların yeniden adlandırılmasına izin vermez..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>İşlem iptal edildi..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Tüm dosya adları biçimlendirildi..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Dosyaları Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Dosya adı (yeni bir ad yazın veya tüm adları düzenlemek için biçimlendirme seçeneklerini kullanın)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Listedeki tüm dosyaları yukarıdaki seçeneklerle yeniden adlandırın &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Tümünü biçimle</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Biçimlendirme Seçenekleri</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Yerine:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>'And' sözcüğünü simgeye çevir</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Noktaları '.' boşluğa çevir</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Parantezleri ( ) boşluğa çevir</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Diğer simgeleri kaldır  '  ` ! @ # $ % vb. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Kesme işaretlerini ve virgülleri kaldır  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Tireleri ayır  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Alt çizgileri '_' boşluğa çevir</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Her sözcüğün ilk harfini büyük yap</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Seçeneklerle önizle</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Bunu değiştir:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Başa ekle:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Oyun Ekranı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Oyun penceresini kapat</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Akış Adresi Aç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Geçerli bir medya web adresi yazın veya yapıştırın..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Çalma listesi kaydedilemedi, dosyası okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Parça %1</translation>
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
        <translation>Lütfen bekleyin..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Durduruldu..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Duraklatıldı..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Oynatılıyor..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Arabellek..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Bekleniyor..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Bitti..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Hazırlanıyor..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Hazır..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Bağlanıyor..</translation>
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
        <translation>%1 dosyanın tümü biçimlendirilip yeniden adlandırılsın mı?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>Resim, bu bilgisayarın belleği için çok büyük.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Oyunlar sayfası bulunamadı</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>Oyun kullanılamıyor, Zarvel'i yeniden kurmayı deneyin</translation>
    </message>
</context>
</TS>
