<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>ACUERDO DE LICENCIA DE USUARIO DE ZARVEL

Lea este acuerdo antes de usar el programa. Al instalar, copiar o usar Zarvel, acepta sus condiciones.

1. Uso. Puede usar Zarvel en cualquier número de equipos, en casa o en el trabajo, sin coste alguno.

2. Copias. Puede copiar el programa y dar copias a otras personas, siempre que cada copia esté completa y sin modificar, incluya este acuerdo y se entregue gratuitamente.

3. Medios. El programa reproduce, muestra y renombra archivos que le pertenecen a usted o a otros. Los medios reproducidos con el programa siguen siendo propiedad de sus dueños; solo usted es responsable de tener derecho a reproducirlos, copiarlos o renombrarlos.

4. Juegos. Los juegos y animaciones accesibles desde la página Juegos del programa son obra de sus propios autores y se ofrecen tal como son.

5. Sin garantía. El programa se proporciona tal cual, sin garantía de ningún tipo, expresa o implícita, incluidas las garantías de idoneidad para un fin determinado y de ausencia de defectos.

6. Limitación de responsabilidad. En ningún caso los autores serán responsables de reclamaciones, daños u otras responsabilidades, ya sean contractuales, extracontractuales o de otro tipo, derivadas del uso del programa o de la imposibilidad de usarlo, incluida la pérdida de archivos y de tiempo.

7. Terminación. Este acuerdo termina por sí mismo si no cumple sus condiciones; en ese caso deberá eliminar todas las copias del programa que tenga en su poder.

Gracias por elegir Zarvel.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version: 8.0 - 10th year anniversary edition</source>
        <translation>Versión: 8.0 - edición del 10.º aniversario</translation>
    </message>
    <message>
        <source>Release Date: 2011</source>
        <translation>Fecha de publicación: 2011</translation>
    </message>
    <message>
        <source>Home:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Click to View</source>
        <translation>Pulse para abrir</translation>
    </message>
    <message>
        <source>Thank you for playing your media with Zarvel.</source>
        <translation>Gracias por reproducir sus medios con Zarvel.</translation>
    </message>
    <message>
        <source>Created By: The Zarvel developers</source>
        <translation>Creado por: los desarrolladores de Zarvel</translation>
    </message>
    <message>
        <source>Dedicated to: everyone who still keeps a music folder</source>
        <translation>Dedicado a: quienes aún guardan una carpeta de música</translation>
    </message>
</context>
<context>
    <name>TFLVForm</name>
    <message>
        <source>Zarvel FLV Player</source>
        <translation>Reproductor FLV de Zarvel</translation>
    </message>
    <message>
        <source>Unable to Find FLVPlayer Pluggin, re-install Zarvel to Fix problem..</source>
        <translation>No se encuentra el complemento del reproductor FLV, reinstale Zarvel para solucionar el problema..</translation>
    </message>
</context>
<context>
    <name>TImageViewerForm</name>
    <message>
        <source>Zarvel - Image Viewer</source>
        <translation>Zarvel - Visor de imágenes</translation>
    </message>
    <message>
        <source>Use Left/Right Mouse Buttons for Next/Prev Image..</source>
        <translation>Botones izquierdo/derecho del ratón: imagen siguiente/anterior..</translation>
    </message>
    <message>
        <source>Close   </source>
        <translation>Cerrar   </translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Juegos</translation>
    </message>
    <message>
        <source>Background picture</source>
        <translation>Imagen de fondo</translation>
    </message>
    <message>
        <source>Double Click for Full Screen</source>
        <translation>Doble clic para pantalla completa</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Recent Directorys:</source>
        <translation>Recientes:</translation>
    </message>
    <message>
        <source>        Desktop</source>
        <translation>        Escritorio</translation>
    </message>
    <message>
        <source>        Documents</source>
        <translation>        Documentos</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Build a PlayList</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Close PlayList</source>
        <translation>Cerrar lista de reproducción</translation>
    </message>
    <message>
        <source> Drag Files From Here to There &gt;</source>
        <translation> Arrastre archivos de aquí hacia allá &gt;</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Volume level</source>
        <translation>Nivel de volumen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Archivo anterior</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Archivo siguiente</translation>
    </message>
    <message>
        <source>Play All Files</source>
        <translation>Reproducir todos los archivos</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Listo...</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Status icon</source>
        <translation>Icono de estado</translation>
    </message>
    <message>
        <source>Buffer Progress</source>
        <translation>Progreso del búfer</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Listo..</translation>
    </message>
    <message>
        <source>Media Status</source>
        <translation>Estado del medio</translation>
    </message>
    <message>
        <source>File Selected/Count</source>
        <translation>Archivo seleccionado/Total</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open URL...</source>
        <translation>Abrir dirección...</translation>
    </message>
    <message>
        <source>Load Audio CD...</source>
        <translation>Cargar CD de audio...</translation>
    </message>
    <message>
        <source>Load Video DVD...</source>
        <translation>Cargar DVD de vídeo...</translation>
    </message>
    <message>
        <source>Load Video VCD...</source>
        <translation>Cargar VCD de vídeo...</translation>
    </message>
    <message>
        <source>Exit          F4</source>
        <translation>Salir          F4</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Clear Directory History...</source>
        <translation>Borrar historial de carpetas...</translation>
    </message>
    <message>
        <source>Clear URL History...</source>
        <translation>Borrar historial de direcciones...</translation>
    </message>
    <message>
        <source>Minimize To System Tray</source>
        <translation>Minimizar a la bandeja del sistema</translation>
    </message>
    <message>
        <source>Confirm Delete Files</source>
        <translation>Confirmar al eliminar archivos</translation>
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
        <translation>Mostrar lista de reproducción</translation>
    </message>
    <message>
        <source>Always Start From the Beginning</source>
        <translation>Empezar siempre desde el principio</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Zarvel Homepage...</source>
        <translation>Sitio web de Zarvel...</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Zarvel HomePage</source>
        <translation>Sitio web de Zarvel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>Add to Playlist</source>
        <translation>Añadir a la lista de reproducción</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Renombrar archivos</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin</source>
        <translation>Enviar archivo a la papelera</translation>
    </message>
    <message>
        <source>Open Current Folder</source>
        <translation>Abrir carpeta actual</translation>
    </message>
    <message>
        <source>Copy Path to Clipboard</source>
        <translation>Copiar ruta al portapapeles</translation>
    </message>
    <message>
        <source>Load List</source>
        <translation>Cargar lista</translation>
    </message>
    <message>
        <source>Remove From List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>No CD 'Compact Disc' Found..</source>
        <translation>No se encontró ningún CD «Compact Disc»..</translation>
    </message>
    <message>
        <source>No DVD 'Digital Video Disc' Found..</source>
        <translation>No se encontró ningún DVD «Digital Video Disc»..</translation>
    </message>
    <message>
        <source>No VCD 'Video Compact Disc' Found..</source>
        <translation>No se encontró ningún VCD «Video Compact Disc»..</translation>
    </message>
    <message>
        <source>Delete File to Recycle Bin?</source>
        <translation>¿Enviar archivo a la papelera?</translation>
    </message>
    <message>
        <source>Unable to Delete File..</source>
        <translation>No se puede eliminar el archivo..</translation>
    </message>
    <message>
        <source>An Unexpected Error has Occured..</source>
        <translation>Se ha producido un error inesperado..</translation>
    </message>
    <message>
        <source>Directory Does Not Exist..</source>
        <translation>La carpeta no existe..</translation>
    </message>
    <message>
        <source>Clear Recent Directory List?</source>
        <translation>¿Borrar la lista de carpetas recientes?</translation>
    </message>
    <message>
        <source>%1 File/s</source>
        <translation>%1 archivo(s)</translation>
    </message>
    <message>
        <source>%1/%2 File/s</source>
        <translation>%1/%2 archivo(s)</translation>
    </message>
    <message>
        <source>Clear Stream URL History?</source>
        <translation>¿Borrar el historial de direcciones de emisión?</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>  (Resumed at %1)</source>
        <translation>  (Reanudado en %1)</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo de archivo no compatible</translation>
    </message>
    <message>
        <source>Subtitles (%1);;All Files (*)</source>
        <translation>Subtítulos (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Load Subtitle File...</source>
        <translation>Cargar archivo de subtítulos...</translation>
    </message>
    <message>
        <source>Subtitle Delay +0.1 s</source>
        <translation>Retraso de subtítulos +0,1 s</translation>
    </message>
    <message>
        <source>Subtitle Delay -0.1 s</source>
        <translation>Retraso de subtítulos -0,1 s</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grandes</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeños</translation>
    </message>
    <message>
        <source>Load Subtitle File</source>
        <translation>Cargar archivo de subtítulos</translation>
    </message>
    <message>
        <source>Unable to Load Subtitle File: %1</source>
        <translation>No se puede cargar el archivo de subtítulos: %1</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparando..</translation>
    </message>
    <message>
        <source>Please wait..</source>
        <translation>Espere..</translation>
    </message>
    <message>
        <source>An unexpected Error has occured, unable to play selected media..</source>
        <translation>Se ha producido un error inesperado, no se puede reproducir el medio seleccionado..</translation>
    </message>
</context>
<context>
    <name>TMiniControlForm</name>
    <message>
        <source>Mini Control</source>
        <translation>Minicontrol</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Listo...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>TRenameForm</name>
    <message>
        <source>Unable to Rename File</source>
        <translation>No se puede renombrar el archivo</translation>
    </message>
    <message>
        <source>Please Enter a Valid File Name..</source>
        <translation>Introduzca un nombre de archivo válido..</translation>
    </message>
    <message>
        <source>Rename File?</source>
        <translation>¿Renombrar el archivo?</translation>
    </message>
    <message>
        <source>File Name Already Exists, Please use Different One..</source>
        <translation>El nombre de archivo ya existe, utilice otro..</translation>
    </message>
    <message>
        <source>One or More, 'Auto Format Options', must be Selected First..</source>
        <translation>Primero debe seleccionar al menos una de las «Opciones de formato»..</translation>
    </message>
    <message>
        <source>For System Safety, Zarvel Does not allow the Renaming of Files within the Windows Folder..</source>
        <translation>Por seguridad del sistema, Zarvel no permite renombrar archivos dentro de la carpeta Windows..</translation>
    </message>
    <message>
        <source>Action Canceled..</source>
        <translation>Acción cancelada..</translation>
    </message>
    <message>
        <source>Finished Formatting All File Names..</source>
        <translation>Se ha dado formato a todos los nombres de archivo..</translation>
    </message>
    <message>
        <source>Rename File/s</source>
        <translation>Renombrar archivo(s)</translation>
    </message>
    <message>
        <source>Filename (you can type in a new name or use  the auto format options to tidy all filenames)</source>
        <translation>Nombre de archivo (escriba un nombre nuevo o use las opciones de formato para ordenar todos los nombres)</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>To rename all files in the ListBox using the format options above, Press &gt;&gt;</source>
        <translation>Renombrar todos los archivos de la lista con las opciones de arriba &gt;&gt;</translation>
    </message>
    <message>
        <source>Format All</source>
        <translation>Formatear todo</translation>
    </message>
    <message>
        <source>Auto Format Options</source>
        <translation>Opciones de formato</translation>
    </message>
    <message>
        <source>With:</source>
        <translation>Por:</translation>
    </message>
    <message>
        <source>Convert 'And' to Symbol</source>
        <translation>Convertir «And» en símbolo</translation>
    </message>
    <message>
        <source>Convert Full Stops '.' to Spaces</source>
        <translation>Convertir puntos «.» en espacios</translation>
    </message>
    <message>
        <source>Convert Brackets ( ) to Spaces</source>
        <translation>Convertir paréntesis ( ) en espacios</translation>
    </message>
    <message>
        <source>Remove Other Symbols  '  ` ! @ # $ % etc </source>
        <translation>Quitar otros símbolos  '  ` ! @ # $ % etc. </translation>
    </message>
    <message>
        <source>Remove Apostrophes and Comas  ',</source>
        <translation>Quitar apóstrofos y comas  ',</translation>
    </message>
    <message>
        <source>Separate Dashes  '  -  '</source>
        <translation>Separar guiones  '  -  '</translation>
    </message>
    <message>
        <source>Convert Underscores '_'  to Spaces</source>
        <translation>Convertir guiones bajos «_» en espacios</translation>
    </message>
    <message>
        <source>Make First Character of each Word UpperCase</source>
        <translation>Poner en mayúscula la inicial de cada palabra</translation>
    </message>
    <message>
        <source>Preview with Options</source>
        <translation>Vista previa con opciones</translation>
    </message>
    <message>
        <source>Custom Replace This:</source>
        <translation>Reemplazar esto:</translation>
    </message>
    <message>
        <source>Add This to Beginning:</source>
        <translation>Añadir al principio:</translation>
    </message>
</context>
<context>
    <name>TShockScreenForm</name>
    <message>
        <source>Game Screen</source>
        <translation>Pantalla de juego</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Game Window</source>
        <translation>Cerrar ventana del juego</translation>
    </message>
</context>
<context>
    <name>TStreamURLForm</name>
    <message>
        <source>Open Stream URL</source>
        <translation>Abrir dirección de emisión</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Type or Paste a valid media web address..</source>
        <translation>Escriba o pegue una dirección web de medios válida..</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Unable to Save PlayList, its File Could Not be Read: %1</source>
        <translation>No se puede guardar la lista de reproducción, no se pudo leer su archivo: %1</translation>
    </message>
</context>
<context>
    <name>media</name>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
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
        <translation>Espere..</translation>
    </message>
    <message>
        <source>Media Stopped..</source>
        <translation>Detenido..</translation>
    </message>
    <message>
        <source>Media Paused..</source>
        <translation>En pausa..</translation>
    </message>
    <message>
        <source>Media Playing..</source>
        <translation>Reproduciendo..</translation>
    </message>
    <message>
        <source>Buffering..</source>
        <translation>Almacenando..</translation>
    </message>
    <message>
        <source>Waiting..</source>
        <translation>Esperando..</translation>
    </message>
    <message>
        <source>Media Ended..</source>
        <translation>Finalizado..</translation>
    </message>
    <message>
        <source>Preparing..</source>
        <translation>Preparando..</translation>
    </message>
    <message>
        <source>Ready..</source>
        <translation>Listo..</translation>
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
        <translation>¿Dar formato y renombrar los %1 archivos?</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Picture is too large for this computer's memory.</source>
        <translation>La imagen es demasiado grande para la memoria de este equipo.</translation>
    </message>
</context>
<context>
    <name>viewers</name>
    <message>
        <source>Unable to Find Games Page</source>
        <translation>No se encuentra la página de juegos</translation>
    </message>
    <message>
        <source>Game is Not Available, Try Reinstalling Zarvel</source>
        <translation>El juego no está disponible, intente reinstalar Zarvel</translation>
    </message>
</context>
</TS>
