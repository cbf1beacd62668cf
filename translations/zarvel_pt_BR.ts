<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>CONTRATO DE LICENÇA DE USUÁRIO DO ZARVEL

Leia este contrato antes de usar o programa. Ao instalar, copiar ou usar o Zarvel, você aceita os seus termos.

1. Uso. Você pode usar o Zarvel em qualquer número de computadores, em casa ou no trabalho, sem custo.

2. Cópias. Você pode copiar o programa e dar cópias a outras pessoas, desde que cada cópia esteja completa e sem alterações, contenha este contrato e seja dada gratuitamente.

3. Mídias. O programa reproduz, exibe e renomeia arquivos que pertencem a você ou a outras pessoas. As mídias reproduzidas com o programa continuam sendo propriedade de seus donos; somente você é responsável por ter o direito de reproduzi-las, copiá-las ou renomeá-las.

4. Jogos. Os jogos e animações acessados pela página Jogos do programa são obra de seus próprios autores e são oferecidos no estado em que se encontram.

5. Sem garantia. O programa é fornecido no estado em que se encontra, sem garantia de qualquer tipo, expressa ou implícita, incluindo as garantias de adequação a um fim específico e de ausência de defeitos.

6. Limitação de responsabilidade. Em nenhum caso os autores serão responsáveis por qualquer reclamação, dano ou outra responsabilidade, seja contratual, extracontratual ou de outra natureza, decorrente do uso do programa ou da impossibilidade de usá-lo, incluindo a perda de arquivos e de tempo.

7. Rescisão. Este contrato termina por si só se você não cumprir os seus termos; nesse caso, você deve apagar todas as cópias do programa em seu poder.

Obrigado por escolher o Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Versão: 8.0 - edição de 10 anos</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Data de lançamento: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Site:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Clique para abrir</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Obrigado por reproduzir suas mídias com o Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Criado por: os desenvolvedores do Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Dedicado a: quem ainda guarda uma pasta de músicas</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Reprodutor FLV do Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>Não foi possível encontrar o plug-in do reprodutor FLV, reinstale o Zarvel para corrigir o problema..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Visualizador de imagens</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Botões esquerdo/direito do mouse: próxima/anterior imagem..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Fechar   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagem de fundo</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Clique duas vezes para tela cheia</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Pastas recentes:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Área de trabalho</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Documentos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Fechar lista de reprodução</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Arraste arquivos daqui para lá &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Nível do volume</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Arquivo anterior</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Próximo arquivo</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Reproduzir todos os arquivos</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Ícone de status</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Progresso do buffer</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Pronto..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Status da mídia</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Arquivo selecionado/Total</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Abrir endereço...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Carregar CD de áudio...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Carregar DVD de vídeo...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Carregar VCD de vídeo...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Sair          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Limpar histórico de pastas...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Limpar histórico de endereços...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Confirmar exclusão de arquivos</translation>
    </message>
    <message>
        <source>Show Mini Controls</source>
        <translation>Mostrar minicontroles</translation>
    </message>
    <message>
        <source>Use Large Text</source>
        <translation>Usar texto grande</translation>
    </message>
    <message>
        <source>Show PlayList</source>
        <translation>Mostrar lista de reprodução</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Sempre começar do início</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Site do Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Site do Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Adicionar à lista de reprodução</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Renomear arquivos</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Mover arquivo para a lixeira</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Abrir pasta atual</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Copiar caminho para a área de transferência</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Carregar lista</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>Nenhum CD "Compact Disc" encontrado..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>Nenhum DVD "Digital Video Disc" encontrado..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>Nenhum VCD "Video Compact Disc" encontrado..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>Mover arquivo para a lixeira?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>Não foi possível excluir o arquivo..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Ocorreu um erro inesperado..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>A pasta não existe..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>Limpar a lista de pastas recentes?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 arquivo(s)</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 arquivo(s)</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>Limpar o histórico de endereços de transmissão?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Retomado em %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de arquivo não suportado</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Legendas (%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Carregar arquivo de legenda...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Atraso da legenda +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Atraso da legenda -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Maiores</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menores</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Carregar arquivo de legenda</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>Não foi possível carregar o arquivo de legenda: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparando..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Aguarde..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Ocorreu um erro inesperado, não foi possível reproduzir a mídia selecionada..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Minicontrole</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próx.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronto...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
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
        <translation>Não foi possível renomear o arquivo</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Digite um nome de arquivo válido..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>Renomear o arquivo?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>O nome de arquivo já existe, use outro..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Selecione antes pelo menos uma das "Opções de formatação"..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Por segurança do sistema, o Zarvel não permite renomear arquivos dentro da pasta Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Ação cancelada..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Todos os nomes de arquivo foram formatados..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Renomear arquivo(s)</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Nome do arquivo (digite um novo nome ou use as opções de formatação para organizar todos os nomes)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Renomear todos os arquivos da lista com as opções acima &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Formatar todos</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Opções de formatação</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Converter "And" em símbolo</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Converter pontos "." em espaços</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Converter parênteses ( ) em espaços</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Remover outros símbolos  '  ` ! @ # $ % etc. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Remover apóstrofos e vírgulas  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Separar hifens  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Converter sublinhados "_" em espaços</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Iniciar cada palavra com maiúscula</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Prévia com as opções</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Substituir isto:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Adicionar no início:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Tela de jogo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Fechar janela do jogo</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Abrir endereço de transmissão</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Digite ou cole um endereço web de mídia válido..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>Não foi possível salvar a lista de reprodução, seu arquivo não pôde ser lido: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Faixa %1</translation>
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
        <translation>Aguarde..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Parado..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>Pausado..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Reproduzindo..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Carregando..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Esperando..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Terminado..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparando..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Pronto..</translation>
    </message>
    <message>
        <source>Reconnecting..</source>
        <translation>Reconectando..</translation>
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
        <translation>Formatar e renomear todos os %1 arquivos?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>A imagem é grande demais para a memória deste computador.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>Não foi possível encontrar a página de jogos</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>O jogo não está disponível, tente reinstalar o Zarvel</translation>
    </message>
</context>
</TS>
