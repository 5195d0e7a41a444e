<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../engine/game.cc" line="+19"/>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <extracomment>The window&apos;s caption during a level. A screen reader says the part after the last &quot;: &quot; as the level&apos;s name and deck, so keep that &quot;: &quot; before them.</extracomment>
        <translation>Vimbo 21. Nivel: Fácil (32 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nivel: Medio (45 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nivel: Difícil (58 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nivel: Muy difícil (58 cartas)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation>Fin de la partida. Todas las columnas están bloqueadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время игры вышло.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Игра отменена.</source>
        <extracomment>The first line of the box after «Закончить» (&quot;End Game&quot;): the player ended the game, and its score is tallied and may be recorded, as the lines after it say.</extracomment>
        <translation>Has terminado la partida.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <extracomment>The fourth level&apos;s deck has run out: the player has won the whole game.</extracomment>
        <translation>¡Último nivel superado!<byte value="xd"/>
¡Has completado todos los niveles!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <extracomment>A level&apos;s deck has run out: the level is won, the game saved, and the next level begins.</extracomment>
        <translation>¡Nivel superado!<byte value="xd"/>
La partida se ha guardado automáticamente.<byte value="xd"/>
¡Pasas al siguiente nivel!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет сохраненной игры.</source>
        <translation>No hay ninguna partida guardada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вам удалось набрать %1 очков!</source>
        <extracomment>The line after how a game ended: %1 is its total score.</extracomment>
        <translation>¡Has conseguido %1 puntos!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation>Una partida sin límite de tiempo no se registra en los resultados.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Una partida de %n minuto por nivel no se registra en los resultados.</numerusform>
            <numerusform>Una partida de %n minutos por nivel no se registra en los resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Una partida de %n minuto por nivel no se registra en los resultados.</numerusform>
            <numerusform>Una partida de %n minutos por nivel no se registra en los resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Una partida de %n minuto por nivel no se registra en los resultados.</numerusform>
            <numerusform>Una partida de %n minutos por nivel no se registra en los resultados.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику.</source>
        <translation>En esta partida jugó la demostración: no se registra ni en los resultados ni en las estadísticas.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Игра с %n подсказкой в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Una partida con %n pista no se registra en los resultados.</numerusform>
            <numerusform>Una partida con %n pistas no se registra en los resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра с %n подсказками в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Una partida con %n pista no se registra en los resultados.</numerusform>
            <numerusform>Una partida con %n pistas no se registra en los resultados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../ui/program.cc" line="+40"/>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation>Uso: vimbo21 [--help] [--version] — el juego de cartas «Vimbo 21»; dentro del juego, F1 muestra las reglas.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation>vimbo21: hace falta una sesión gráfica (X11 o Wayland), pero no están definidos ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Недостаточно системной памяти.</source>
        <translation>No hay suficiente memoria del sistema.</translation>
    </message>
</context>
<context>
    <name>SkinWords</name>
    <message>
        <location filename="../board/skin_words.h" line="+30"/>
        <source>СЧЁТ</source>
        <extracomment>Painted on the board&apos;s background, above the score, in capitals: about 60 pixels of small bold letters (up to 9 letters).</extracomment>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>КАРТА</source>
        <extracomment>Painted on the board&apos;s background, under the card waiting to be placed, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>CARTA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В КОЛОДЕ</source>
        <extracomment>Painted on the board&apos;s background, above the number of cards left in the level&apos;s deck, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>EN EL MAZO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>В</source>
        <extracomment>The jack&apos;s letter in the corners of its card: one letter (English J).</extracomment>
        <translation>J</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Д</source>
        <extracomment>The queen&apos;s letter in the corners of its card: one letter (English Q).</extracomment>
        <translation>Q</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>К</source>
        <extracomment>The king&apos;s letter in the corners of its card: one letter (English K).</extracomment>
        <translation>K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Т</source>
        <extracomment>The ace&apos;s letter in the corners of its card: one letter (English A).</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 или 11</source>
        <extracomment>Painted small on the ace, under its suit: the two values an ace counts, 1 or 11. About 60 pixels of tiny letters (up to 10 characters).</extracomment>
        <translation>1 u 11</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ДЖОКЕР</source>
        <extracomment>The joker&apos;s name across the top of its card, in capitals: 71 pixels of small bold letters (up to 8 letters).</extracomment>
        <translation>COMODÍN</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ПЕРЕБОР</source>
        <extracomment>On the mark above a column that passed 21 and is locked for the rest of the level, under a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).</extracomment>
        <translation>SE PASÓ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЗАКРЫТ</source>
        <extracomment>Across the top of each card of a locked column, beside a small padlock, in capitals: 49 pixels of small bold letters (up to 7 letters).</extracomment>
        <translation>CERRADA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Классика</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: green felt and cards with pips.</extracomment>
        <translation>Clásico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полночь</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: a starry night-blue table and cards with one large rank.</extracomment>
        <translation>Medianoche</translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <location filename="../engine/statistics_log.cc" line="+61"/>
        <source>Эта игра не учтена в статистике: в ней уже столько игр, сколько она может сосчитать.<byte value="xd"/>
Сбросьте статистику, чтобы считать игры дальше.</source>
        <translation>Esta partida no se cuenta en las estadísticas: ya contienen tantas partidas como pueden contar.<byte value="xd"/>
Restablece las estadísticas para seguir contando partidas.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Файл статистики &quot;%1&quot; сейчас занят другой копией игры.<byte value="xd"/>
Эта игра не потеряна: она будет записана в статистику в конце следующей игры или при выходе из игры.</source>
        <translation>El archivo de estadísticas «%1» está en uso ahora mismo por otra copia del juego.<byte value="xd"/>
Esta partida no se pierde: se anotará en las estadísticas al final de la próxima partida o cuando salgas del juego.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Игра не записана в статистику: не хватило памяти.</source>
        <translation>La partida no se ha anotado en las estadísticas: no había memoria suficiente.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Игра не записана в статистику из-за непредвиденной ошибки.</source>
        <translation>La partida no se ha anotado en las estadísticas por un error inesperado.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation>No se puede leer el archivo de estadísticas «%1»: está dañado o no es un archivo.<byte value="xd"/>
Se ha guardado como «%2» y las estadísticas empiezan de cero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Статистика в файле &quot;%1&quot; принадлежит более новой версии игры: она оставлена как есть, а эта версия ведёт свою статистику в файле &quot;%2&quot;.</source>
        <translation>Las estadísticas del archivo «%1» pertenecen a una versión más reciente del juego: se dejan como están, y esta versión lleva sus propias estadísticas en el archivo «%2».</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <location filename="../storage/file_error.cc" line="+57"/>
        <source>недостаточно места на диске</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>no hay espacio suficiente en el disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>превышена дисковая квота</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>se ha superado la cuota de disco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отказано в доступе</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>диск доступен только для чтения</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл или папка не найдены</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>no existe el archivo o la carpeta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка ввода-вывода</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>error de entrada/salida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это не обычный файл, а устройство или канал</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>es un dispositivo o una tubería, no un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком много символических ссылок</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>demasiados enlaces simbólicos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят другой копией игры</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el archivo está en uso por otra copia del juego</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл нельзя заблокировать</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>no se puede bloquear el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>путь проходит не через папку</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>открыто слишком много файлов</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком длинное имя файла</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el archivo está ocupado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл с таким именем уже есть</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл слишком велик</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>недостаточно памяти</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el enlace simbólico pertenece a otro usuario, que no eres tú ni el propietario de la carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>это символическая ссылка, а не обычный файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>es un enlace simbólico, no un archivo normal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл принадлежит другому пользователю</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>el archivo pertenece a otro usuario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>другая программа всё время подменяет файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>otro programa reemplaza el archivo una y otra vez</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>системная ошибка %1 (%2)</source>
        <extracomment>A reason without words of the game&apos;s own, lower case like the others: %1 is the system&apos;s error number, %2 the system&apos;s own description of it (in English).</extracomment>
        <translation>error del sistema %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido escribir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido crear un archivo junto al archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido guardar en el disco el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido reemplazar el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido eliminar el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>No se ha podido bloquear el archivo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <location filename="../ui/frame/vimbo_application.cc" line="+52"/>
        <source>Неизвестная ошибка.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>ui::AccessibleCheckItem</name>
    <message>
        <location filename="../ui/menus/menu_accessibility.cc" line="+102"/>
        <source>, не выбрано</source>
        <extracomment>Added by the screen reader after a choice of a set that is not the chosen one (&quot;Slow, not selected&quot;): starts with its comma.</extracomment>
        <translation>, no seleccionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, выключено</source>
        <extracomment>Added after an on/off item that is off (&quot;Sound, off&quot;): starts with its comma.</extracomment>
        <translation>, desactivado</translation>
    </message>
</context>
<context>
    <name>ui::BoardWidget</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="+35"/>
        <source>Игровое поле</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>В колоде</source>
        <translation>En el mazo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Счёт</source>
        <extracomment>The board&apos;s score as a screen reader names it, before its value.</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Время</source>
        <extracomment>The board&apos;s clock as a screen reader names it, before its value: the time left in the level (or played, without a time limit).</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Демонстрация: любая клавиша или щелчок — стоп</source>
        <translation>Demostración: cualquier tecla o clic la detiene</translation>
    </message>
</context>
<context>
    <name>ui::Dialogs</name>
    <message>
        <location filename="../ui/frame/dialogs.cc" line="+52"/>
        <source>Отмена</source>
        <extracomment>The button that keeps things as they are in a question the game asks (clearing the results): Qt&apos;s own &quot;Cancel&quot; in your language.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../ui/frame/dialogs.h" line="+39"/>
        <source>Введите ваше имя или нажмите Cancel, если не хотите заносить ваши очки в результаты:</source>
        <extracomment>The name dialog&apos;s prompt. Its &quot;Cancel&quot; is the dialog&apos;s own button, which Qt translates: write it as Qt&apos;s translation into your language does (in English, &quot;Cancel&quot;).</extracomment>
        <translation>Escribe tu nombre, o pulsa Cancelar si no quieres que tu puntuación figure en los resultados:</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
    <message>
        <location filename="../ui/menus/main_menu.cc" line="+52"/>
        <source>&amp;Игра</source>
        <comment>menu bar</comment>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Новая</source>
        <comment>Game menu</comment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Закончить</source>
        <comment>Game menu</comment>
        <translation>&amp;Terminar partida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Пауза</source>
        <comment>Game menu</comment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сост&amp;ояние игры</source>
        <comment>Game menu</comment>
        <translation>&amp;Estado de la partida</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подс&amp;казка</source>
        <comment>Game menu</comment>
        <translation>P&amp;ista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Демонстрация</source>
        <comment>Game menu</comment>
        <translation>&amp;Demostración</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Раз&amp;бор игры...</source>
        <comment>Game menu</comment>
        <translation>Aná&amp;lisis de la partida...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>За&amp;грузить</source>
        <comment>Game menu</comment>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Результаты...</source>
        <comment>Game menu</comment>
        <translation>&amp;Resultados...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Статистика...</source>
        <comment>Game menu</comment>
        <translation>Est&amp;adísticas...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Выход</source>
        <comment>Game menu</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Настройки</source>
        <comment>menu bar</comment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Анимация</source>
        <comment>Settings menu</comment>
        <translation>&amp;Animación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Очень быстро</source>
        <comment>Animation menu</comment>
        <translation>&amp;Muy rápida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Нормально</source>
        <comment>Animation menu</comment>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Медленно</source>
        <comment>Animation menu</comment>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Скин</source>
        <comment>Settings menu</comment>
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Время уровня</source>
        <comment>Settings menu</comment>
        <translation>&amp;Duración del nivel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;3 минуты</source>
        <comment>Level time menu</comment>
        <translation>&amp;3 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;6 минут</source>
        <comment>Level time menu</comment>
        <translation>&amp;6 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Без ограничения</source>
        <comment>Level time menu</comment>
        <translation>&amp;Sin límite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Зв&amp;ук</source>
        <comment>Settings menu</comment>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Заносить в таблицу результаты меньше 15000</source>
        <comment>Settings menu</comment>
        <translation>&amp;Registrar puntuaciones menores de 15000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка</source>
        <comment>menu bar</comment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Правила игры...</source>
        <comment>Help menu</comment>
        <translation>&amp;Reglas del juego...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Об игре...</source>
        <comment>Help menu</comment>
        <translation>&amp;Acerca de Vimbo 21...</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <location filename="../ui/board/skin_loading.cc" line="+18"/>
        <source>Скина не существует.</source>
        <translation>El tema no existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ошибка в скине.</source>
        <translation>El tema tiene un error.</translation>
    </message>
    <message>
        <location filename="../ui/frame/about.cc" line="+12"/>
        <source>© 2025–2026 Команда Vimbo 21</source>
        <translation>© 2025–2026 El equipo de Vimbo 21</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
E-mail: %3</source>
        <extracomment>The About box: %1 is &quot;Vimbo 21&quot;, the version and the copyright; %2 the web address; %3 the e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Sitio web: %2<byte value="xd"/>
Correo: %3</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+188"/>
        <source>Ни одного скина не найдено!</source>
        <translation>¡No se ha encontrado ningún tema!</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Демонстрация: любая клавиша — стоп</source>
        <translation>Demostración: cualquier tecla la detiene</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Демонстрация остановлена</source>
        <translation>Demostración detenida</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Разбор игры появится, когда игра будет закончена.</source>
        <translation>El análisis de la partida estará disponible cuando la partida termine.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Пауза</source>
        <extracomment>Said by the screen reader as the player pauses the game: the state (&quot;Paused&quot;), where ui::PauseCover&apos;s «Пауза» is the heading on the board.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Игра продолжается</source>
        <extracomment>Said as a pause ends, before where the game stands.</extracomment>
        <translation>La partida continúa</translation>
    </message>
</context>
<context>
    <name>ui::MenuKeyboard</name>
    <message>
        <location filename="../ui/menus/menu_keyboard.cc" line="+19"/>
        <source>%1 меню</source>
        <extracomment>Said as a menu opens: %1 is the menu&apos;s title (&quot;Game&quot;, &quot;Settings&quot;).</extracomment>
        <translation>Menú %1</translation>
    </message>
</context>
<context>
    <name>ui::MoveNarration</name>
    <message>
        <location filename="../ui/speech/move_narration.cc" line="+21"/>
        <source>Осталась минута</source>
        <translation>Queda un minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 30 секунд</source>
        <translation>Quedan 30 segundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 10 секунд</source>
        <translation>Quedan 10 segundos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, собран</source>
        <extracomment>Said when a column is completed: %1 is the column as it stood, &quot;Столбец %1: %2&quot; («Column 2: 21 points, 3 cards»).</extracomment>
        <translation>%1, completada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Счёт: %1</source>
        <extracomment>%1: the total score.</extracomment>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Уровень %1 из %2: %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the number of levels, %3 the level&apos;s name and deck as the window&apos;s caption gives them (&quot;Easy (32 cards)&quot;).</extracomment>
        <translation>Nivel %1 de %2: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n минута</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минуты</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минут</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Загружено</source>
        <extracomment>Said as a saved game has been loaded, before its level, score and card.</extracomment>
        <translation>Partida cargada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время уровня: без ограничения</source>
        <translation>Duración del nivel: sin límite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Время уровня: %1</source>
        <translation>Duración del nivel: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>В колоде: %1</source>
        <extracomment>%1: the cards left in the level, the current one included.</extracomment>
        <translation>En el mazo: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сыграно %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time played in a level without a time limit.</extracomment>
        <translation>Tiempo jugado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Осталось %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time left in the level.</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Столбец %1 закрыт</source>
        <translation>Columna %1 bloqueada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Закрыты столбцы %1</source>
        <extracomment>%1 lists the locked columns&apos; numbers, &quot;1, 3&quot;.</extracomment>
        <translation>Columnas %1 bloqueadas</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Записано в таблицу результатов</source>
        <translation>Anotado en la tabla de resultados</translation>
    </message>
</context>
<context>
    <name>ui::PauseCover</name>
    <message>
        <location filename="../ui/board/pause_cover.cc" line="+24"/>
        <location line="+42"/>
        <source>Пауза</source>
        <extracomment>The heading on the cover that hides the board during a pause, also its name for a screen reader: a heading (&quot;Pause&quot;), where ui::MainWindow&apos;s «Пауза» is the state said aloud.
----------
The heading on the cover of a paused board, in large type: keep it short.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Продолжить: P, Pause или щелчок</source>
        <extracomment>Under the cover&apos;s heading: the keys P and Pause, or a click on the cover, resume the game.</extracomment>
        <translation>Para continuar: P, Pause o un clic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжится, когда вы вернётесь к окну</source>
        <translation>La partida continuará cuando vuelvas a la ventana</translation>
    </message>
</context>
<context>
    <name>ui::ResultsModel</name>
    <message>
        <location filename="../ui/windows/results_model.cc" line="+106"/>
        <source>Имя</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Результат</source>
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>ui::ResultsWindow</name>
    <message>
        <location filename="../ui/windows/results_window.cc" line="+44"/>
        <location line="+8"/>
        <source>Результаты</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+79"/>
        <source>Очистить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>По столбцу «%1», %2</source>
        <extracomment>Said by the screen reader as the rows are sorted: %1 is the column&apos;s title, %2 the way the rows now run (&quot;по возрастанию&quot; or &quot;по убыванию&quot;).</extracomment>
        <translation>Por «%1», %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по возрастанию</source>
        <translation>ascendente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по убыванию</source>
        <translation>descendente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их будет нельзя.</source>
        <translation>¿Borrar la tabla de resultados? Todos los nombres y puntuaciones se eliminarán para siempre.</translation>
    </message>
</context>
<context>
    <name>ui::ReviewModel</name>
    <message>
        <location filename="../ui/windows/review_window.cc" line="+114"/>
        <source>Ход %1</source>
        <translation>Jugada %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>уровень %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>карта: %1</source>
        <translation>carta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>положена в столбец %1</source>
        <translation>puesta en la columna %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>совет: столбец %1</source>
        <translation>consejo: columna %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>потеря: %1</source>
        <translation>pérdida: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ход</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карта</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбец</source>
        <translation>Columna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Совет</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потеря</source>
        <translation>Pérdida</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message numerus="yes">
        <location line="-118"/>
        <source>%n хода</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+1"/>
        <source>%n ходов</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>валет</source>
        <translation>jota</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>дама</source>
        <translation>reina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>король</source>
        <translation>rey</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>туз</source>
        <translation>as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>джокер</source>
        <translation>comodín</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Совпало с советником: %1 из %2. Ожидаемая потеря: %3.</source>
        <translation>Jugadas como las del asesor: %1 de %2. Pérdida esperada: %3.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Разбор игры</source>
        <translation>Análisis de la partida</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ходы, стоившие очков</source>
        <translation>Jugadas que costaron puntos</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ui::RulesWindow</name>
    <message>
        <location filename="../ui/windows/rules_window.cc" line="+24"/>
        <source>&lt;h2&gt;Vimbo 21&lt;/h2&gt;
&lt;p&gt;Карты сдаются по одной. Текущая карта лежит слева, под ней показано, сколько карт уровня
осталось (вместе с текущей). Щёлкните мышью по любому месту столбца, чтобы положить в него
текущую карту, или нажмите клавишу с номером столбца: 1, 2, 3 или 4 (в основном ряду или на
цифровой клавиатуре). Tab переходит от столбца к столбцу, Enter или пробел кладёт карту в
выбранный. Одно нажатие кладёт одну карту, даже если клавишу держать. Над каждым из четырёх
столбцов видна сумма его очков.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Vimbo 21&lt;/h2&gt;
&lt;p&gt;Las cartas se reparten de una en una. La carta actual está a la izquierda, y debajo se ve
cuántas cartas quedan en el nivel, contando la actual. Haz clic en cualquier parte de una columna
para poner en ella la carta actual, o pulsa la tecla con el número de la columna: 1, 2, 3 o 4 (en
la fila principal o en el teclado numérico). Tab pasa de una columna a otra, e Intro o Espacio
pone la carta en la columna elegida. Cada pulsación pone una sola carta, aunque mantengas la tecla
pulsada. Encima de cada una de las cuatro columnas se ve la suma de sus puntos.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;С программой чтения с экрана&lt;/h3&gt;
&lt;p&gt;Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Con un lector de pantalla&lt;/h3&gt;
&lt;p&gt;Un lector de pantalla puede reservarse el teclado numérico (Orca lo usa para explorar la
pantalla): en ese caso juega con los números de la fila principal o con Tab e Intro. F3 («Partida
→ Estado de la partida») dice cómo va la partida: el nivel, la carta actual, la puntuación, las
cartas que quedan, el tiempo y las columnas bloqueadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;h3&gt;Сколько стоят карты&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Карты от 2 до 10 — по номиналу.&lt;/li&gt;
&lt;li&gt;Валет, дама и король — по 10 очков.&lt;/li&gt;
&lt;li&gt;Туз — 11 очков, если сумма столбца при этом не превысит 21, иначе 1. Если столбец
перебрал, а в нём есть туз, считавшийся за 11, этот туз начинает считаться за 1.&lt;/li&gt;
&lt;li&gt;Джокер сразу дополняет любой открытый столбец, даже пустой, до 21.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Cuánto valen las cartas&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Las cartas del 2 al 10 valen su número.&lt;/li&gt;
&lt;li&gt;Las jotas, las reinas y los reyes valen 10.&lt;/li&gt;
&lt;li&gt;El as vale 11 si con ello la columna no pasa de 21; si no, vale 1. Si una columna se pasa de
21 y tiene un as que valía 11, ese as pasa a valer 1.&lt;/li&gt;
&lt;li&gt;Un comodín completa al instante hasta 21 cualquier columna abierta, incluso vacía.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Очки&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;За каждую положенную карту — 50 очков.&lt;/li&gt;
&lt;li&gt;Столбец, набравший ровно 21 или пять карт не больше 21 в сумме, убирается, и за него
дают премию: 100 очков, умноженные на номер столбца (слева направо: 100, 200, 300, 400).&lt;/li&gt;
&lt;li&gt;Когда колода уровня кончается или игра заканчивается, за каждую карту, оставшуюся на
столе (и в заблокированных столбцах), дают ещё 200 очков.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Puntuación&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Cada carta que pones suma 50 puntos.&lt;/li&gt;
&lt;li&gt;Una columna que llega exactamente a 21, o que tiene cinco cartas sin pasar de 21, se retira y
da un premio: 100 puntos multiplicados por el número de la columna (de izquierda a derecha: 100,
200, 300, 400).&lt;/li&gt;
&lt;li&gt;Cuando se acaba el mazo del nivel o termina la partida, cada carta que queda en la mesa
(también en las columnas bloqueadas) suma otros 200 puntos.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Перебор&lt;/h3&gt;
&lt;p&gt;Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pasarse de 21&lt;/h3&gt;
&lt;p&gt;Una columna cuya suma pasa de 21 queda bloqueada hasta el final del nivel: sobre ella aparece
la señal de bloqueo, sus cartas se cubren con un candado y ya no se puede poner nada en ella.
Cuando las cuatro columnas están bloqueadas, la partida termina.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Время&lt;/h3&gt;
&lt;p&gt;На каждый уровень даётся три минуты. Часы идут с первой карты, положенной на уровне; полоса
слева вверху показывает прошедшее время. Пока убирается заполненный столбец, часы стоят.
Когда время вышло, игра окончена.&lt;/p&gt;
&lt;p&gt;«Настройки → Время уровня» даёт играть в своём темпе: «6 минут» на уровень или «Без
ограничения». Без ограничения часы показывают, сколько времени прошло, полоса остаётся полной,
а уровень кончается только вместе с колодой или когда заблокированы все четыре столбца.
Выбор действует со следующей игры. Такие игры не заносятся в таблицу результатов; сохранённая
игра всегда продолжается с тремя минутами на уровень.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tiempo&lt;/h3&gt;
&lt;p&gt;Tienes tres minutos para cada nivel. El reloj empieza con la primera carta que pones en el
nivel; la barra de arriba a la izquierda muestra el tiempo transcurrido. Mientras se retira una
columna completada, el reloj se detiene. Cuando se acaba el tiempo, la partida termina.&lt;/p&gt;
&lt;p&gt;«Opciones → Duración del nivel» te deja jugar a tu ritmo: «6&#xa0;minutos» por nivel o «Sin
límite». Sin límite, el reloj muestra el tiempo jugado, la barra se queda llena y un nivel solo
termina cuando se acaba su mazo o cuando las cuatro columnas están bloqueadas. La elección vale a
partir de la próxima partida. Estas partidas no se registran en la tabla de resultados, y una
partida guardada siempre continúa con tres minutos por nivel.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&lt;h3&gt;Уровни&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Простой: 32 карты.&lt;/li&gt;
&lt;li&gt;Средний: 45 карт.&lt;/li&gt;
&lt;li&gt;Сложный: 58 карт.&lt;/li&gt;
&lt;li&gt;Сверхсложный: 58 карт.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;В колоде каждого уровня шесть джокеров. Когда колода уровня кончилась, игра автоматически
сохраняется и начинается следующий уровень: стол пуст, на часах снова три минуты, набранные очки
остаются. Когда кончается колода четвёртого уровня, игра пройдена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Niveles&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Fácil: 32 cartas.&lt;/li&gt;
&lt;li&gt;Medio: 45 cartas.&lt;/li&gt;
&lt;li&gt;Difícil: 58 cartas.&lt;/li&gt;
&lt;li&gt;Muy difícil: 58 cartas.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;El mazo de cada nivel tiene seis comodines. Cuando se acaba el mazo de un nivel, la partida se
guarda automáticamente y empieza el siguiente nivel: la mesa queda vacía, el reloj vuelve a tres
minutos y conservas tu puntuación. Cuando se acaba el mazo del cuarto nivel, has ganado la
partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Nueva partida y fin de la partida&lt;/h3&gt;
&lt;p&gt;«Partida → Nueva partida» (F2) empieza una partida nueva en cualquier momento; la puntuación de
la partida interrumpida se pierde. «Partida → Terminar partida» (Ctrl+E) termina la partida actual
y cuenta su puntuación.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&lt;h3&gt;Подсказка, демонстрация и разбор&lt;/h3&gt;
&lt;p&gt;«Игра → Подсказка» (H) отмечает на столе столбец, который советует программа, и говорит
почему; ещё раз для той же карты — следующий по силе столбец. Отметка пропадает с новой картой.
Игра, в которой была подсказка, не заносится в таблицу результатов и считается в статистике
отдельно.&lt;/p&gt;
&lt;p&gt;«Игра → Демонстрация» (D) играет сама, примерно карта в секунду (при анимации «Очень быстро» —
быстрее), и начинает новую игру, если её нет. Любая клавиша или щелчок останавливает
демонстрацию и возвращает игру вам. Игра, в которой ходила демонстрация, не заносится ни в
таблицу результатов, ни в статистику.&lt;/p&gt;
&lt;p&gt;«Игра → Разбор игры...» после конца игры показывает ходы, которые стоили очков: номер хода,
уровень, карту, столбец, куда она легла, совет программы и ожидаемую потерю, а сверху — сколько
ходов совпало с советом и сколько очков потеряно всего.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pista, demostración y análisis&lt;/h3&gt;
&lt;p&gt;«Partida → Pista» (H) marca en la mesa la columna que aconseja el programa y dice por qué;
otra vez para la misma carta, la siguiente mejor columna. La marca desaparece con la carta
siguiente. Una partida en la que se usó una pista no se registra en los resultados y se cuenta
aparte en las estadísticas.&lt;/p&gt;
&lt;p&gt;«Partida → Demostración» (D) juega sola, más o menos una carta por segundo (más deprisa con
la animación «Muy rápida»), y empieza una partida nueva si no hay ninguna. Cualquier tecla o clic
detiene la demostración y te devuelve la partida. Una partida en la que jugó la demostración no
se registra ni en los resultados ni en las estadísticas.&lt;/p&gt;
&lt;p&gt;«Partida → Análisis de la partida...», cuando la partida ha terminado, muestra las jugadas que
costaron puntos: el número de la jugada, el nivel, la carta, la columna donde fue, el consejo del
programa y la pérdida esperada, y arriba, cuántas jugadas coincidieron con el consejo y cuántos
puntos se perdieron en total.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pausa&lt;/h3&gt;
&lt;p&gt;«Partida → Pausa» (P o Pause) detiene el reloj y tapa la mesa; P, Pause o un clic en la mesa
reanudan la partida. Mientras la ventana del juego no está activa (estás en otro programa, la
ventana está minimizada, o están abiertas las reglas, «Acerca de Vimbo 21», los resultados o las
estadísticas), la partida se pone en pausa sola y sigue sola cuando la ventana vuelve a estar
activa.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;h3&gt;Результаты&lt;/h3&gt;
&lt;p&gt;После конца игры с ненулевым счётом можно вписать своё имя в таблицу результатов; пустое
имя записывается как «Unknown», а «Cancel» ничего не записывает. Счёт меньше 15000 предлагается
только тогда, когда отмечен пункт «Настройки → Заносить в таблицу результаты меньше 15000».
Таблицу показывает «Игра → Результаты...», кнопка «Очистить» стирает её целиком. Строки идут
в порядке записи; щелчок по заголовку столбца или пробел в таблице упорядочивает их по этому
столбцу (результаты — от большего к меньшему, имена — по алфавиту), ещё раз — в обратном
порядке.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Resultados&lt;/h3&gt;
&lt;p&gt;Cuando una partida termina con una puntuación mayor que cero, puedes escribir tu nombre en la
tabla de resultados; un nombre vacío se anota como «Unknown», y «Cancelar» no anota nada. Una
puntuación menor de 15000 solo se ofrece si está marcada la opción «Opciones → Registrar
puntuaciones menores de 15000». «Partida → Resultados...» muestra la tabla, y su botón «Borrar»
la borra entera. Las filas aparecen en el orden en que se anotaron; un clic en el encabezado de
una columna, o Espacio en la tabla, las ordena por esa columna (las puntuaciones de mayor a menor,
los nombres por orden alfabético), y otra vez, en orden inverso.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Статистика&lt;/h3&gt;
&lt;p&gt;«Игра → Статистика...» (Ctrl+T) показывает, сколько сыграно игр и чем они закончились,
лучший и средний результат, столбцы, собранные по 21 и пятью картами, заблокированные столбцы,
джокеры, карты и время в игре, то же по каждому уровню и график последних 50 результатов. В счёт
идёт каждая законченная игра, даже не записанная в таблицу результатов. Игры с другим временем
уровня считаются отдельно: окно показывает те, что сыграны со временем текущей игры (или
следующей, если игры нет). «Сбросить» после вопроса начинает этот счёт заново.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Estadísticas&lt;/h3&gt;
&lt;p&gt;«Partida → Estadísticas...» (Ctrl+T) muestra cuántas partidas has jugado y cómo terminaron, tu
mejor resultado y tu resultado medio, las columnas completadas con 21 y con cinco cartas, las
columnas bloqueadas, los comodines, las cartas y el tiempo de juego, lo mismo para cada nivel, y
un gráfico de tus últimos 50 resultados. Cuenta toda partida terminada, aunque no se haya anotado
en la tabla de resultados. Las partidas con otra duración del nivel se cuentan aparte: la ventana
muestra las que se jugaron con la duración de la partida actual (o de la siguiente, si no hay
partida). «Restablecer» pregunta antes y luego empieza la cuenta de cero.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Сохранённая игра&lt;/h3&gt;
&lt;p&gt;При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Partida guardada&lt;/h3&gt;
&lt;p&gt;La partida se guarda cada vez que pasas al siguiente nivel (solo se conserva el último
guardado). «Partida → Cargar partida» la continúa desde el principio del nivel guardado con la
puntuación guardada; se puede cargar mientras el reloj está parado, y solo una vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Opciones&lt;/h3&gt;
&lt;p&gt;«Animación» indica cuánto tiempo sigue a la vista una columna completada antes de retirarse:
«Muy rápida», al instante; «Normal», 0,2 segundos; «Lenta», 0,5 segundos. «Tema» cambia el
aspecto de la mesa y de las cartas en cualquier momento. «Duración del nivel»: tres minutos, seis
minutos o sin límite (ver «Tiempo»).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>Правила игры</source>
        <translation>Reglas del juego</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::SpokenTexts</name>
    <message numerus="yes">
        <location filename="../ui/language/counts.cc" line="+14"/>
        <source>%n очко</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очка</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очков</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/speech/spoken_texts.cc" line="+18"/>
        <source>%n карта</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карты</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карт</source>
        <translation>
            <numerusform>%n carta</numerusform>
            <numerusform>%n cartas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>двойка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тройка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>tres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>четвёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>cuatro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>пятёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>cinco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>шестёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>seis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>семёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>siete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>восьмёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>ocho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>девятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>nueve</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>десятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>diez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>валет</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>jota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>дама</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>reina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>король</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>rey</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карта: %1, %2</source>
        <extracomment>The current card: %1 is its name (lower case, from the list of names), %2 its points.</extracomment>
        <translation>Carta: %1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Карта: туз, 1 или 11</source>
        <translation>Carta: as, 1 u 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: джокер</source>
        <translation>Carta: comodín</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: нет</source>
        <translation>Carta: ninguna</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет игры: F2 — новая игра</source>
        <translation>No hay partida: F2 para empezar una</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1 закрыт</source>
        <extracomment>Said when a key tries a locked column: %1 is its number.</extracomment>
        <translation>Columna %1 bloqueada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Подождите</source>
        <translation>Espera</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пауза: P — продолжить</source>
        <translation>En pausa: P para continuar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время стоит: пауза не нужна</source>
        <translation>El reloj está parado: no hace falta pausa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>станет 21, +%1</source>
        <translation>llega a 21, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>пять карт, +%1</source>
        <translation>cinco cartas, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>закроется: %1, +%2 в конце уровня</source>
        <translation>se bloquea: %1, +%2 al final del nivel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>станет %1, без риска</source>
        <translation>llega a %1, sin riesgo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>станет %1, риск перебора %2 %</source>
        <translation>llega a %1, %2&#xa0;% de riesgo de pasarse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсказка: столбец %1, %2</source>
        <translation>Pista: columna %1, %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Столбец %1: закрыт, перебор, %2</source>
        <extracomment>A locked column: %1 is its number, %2 how many cards it holds (&quot;3 cards&quot;).</extracomment>
        <translation>Columna %1: bloqueada, se pasó de 21, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1: пусто</source>
        <translation>Columna %1: vacía</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, туз за 11</source>
        <extracomment>%1 is a column&apos;s points (&quot;16 points&quot;); an ace in it counts 11 for now.</extracomment>
        <translation>%1, as que vale 11</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Столбец %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its points and cards (&quot;16 points, 2 cards&quot;).</extracomment>
        <translation>Columna %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsChart</name>
    <message>
        <location filename="../ui/language/numbers.cc" line="+16"/>
        <source>&#xa0;</source>
        <comment>what sets a number&apos;s thousands apart: 24 550</comment>
        <translation>.</translation>
    </message>
    <message>
        <location filename="../ui/windows/statistics_chart.cc" line="+43"/>
        <source>игр ещё не было</source>
        <translation>todavía no hay partidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>последняя игра: %1</source>
        <translation>última partida: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>последняя %n игра</source>
        <translation>
            <numerusform>última %n partida</numerusform>
            <numerusform>últimas %n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игры</source>
        <translation>
            <numerusform>última %n partida</numerusform>
            <numerusform>últimas %n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игр</source>
        <translation>
            <numerusform>última %n partida</numerusform>
            <numerusform>últimas %n partidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: от %2 до %3, в среднем %4, лучший результат в игре %5</source>
        <translation>%1: de %2 a %3, media %4, mejor resultado en la partida %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>График результатов</source>
        <translation>Gráfico de resultados</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Игр ещё не было</source>
        <translation>Todavía no hay partidas</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>лучший: %1 (игра %2)</source>
        <translation>mejor: %1 (partida %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>средний: %1</source>
        <translation>media: %1</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <location filename="../ui/language/numbers.cc" line="+11"/>
        <source>dd.MM.yyyy, HH:mm</source>
        <comment>the format of a date and time</comment>
        <translation>dd/MM/yyyy, HH:mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ч %2 мин %3 с</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../ui/windows/statistics_window.cc" line="+31"/>
        <source>%1 (%2&#xa0;%)</source>
        <extracomment>A count and its share of all games, &quot;3 (25 %)&quot;: %1 the count, %2 the percentage; a no-break space, where your language puts one, before the per cent sign.</extracomment>
        <translation>%1 (%2&#xa0;%)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>1, простой</source>
        <translation>1, fácil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, средний</source>
        <translation>2, medio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3, сложный</source>
        <translation>3, difícil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4, сверхсложный</source>
        <translation>4, muy difícil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Сыграно игр</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время вышло</source>
        <translation>Tiempo agotado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Все столбцы заблокированы</source>
        <translation>Todas las columnas bloqueadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пройдены все уровни</source>
        <translation>Todos los niveles superados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закончены досрочно</source>
        <translation>Terminadas antes de tiempo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат</source>
        <translation>Mejor resultado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Средний результат</source>
        <translation>Resultado medio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцов собрано по 21</source>
        <translation>Columnas completadas con 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов собрано из пяти карт</source>
        <translation>Columnas completadas con cinco cartas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов заблокировано</source>
        <translation>Columnas bloqueadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сыграно джокеров</source>
        <translation>Comodines jugados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выложено карт</source>
        <translation>Cartas colocadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время в игре</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Статистика</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итоги игр</source>
        <translation>Resumen de las partidas</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Показатель</source>
        <translation>Dato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Уровни</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Уровень</source>
        <extracomment>The levels table&apos;s first column: each level.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игр</source>
        <extracomment>The levels table: the games that reached the level, and their share of all games.</extracomment>
        <translation>Partidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лучший счёт</source>
        <extracomment>The levels table: the most points one game made within the level.</extracomment>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время</source>
        <extracomment>The levels table: the level&apos;s clock time used, over all the games that reached it.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Результаты последних игр (не больше 50)</source>
        <translation>Resultados de las últimas partidas (50 como máximo)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+70"/>
        <source>Сбросить</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Время на каждый уровень: %1</source>
        <extracomment>%1 is the level time the figures below are for: a duration (&quot;3 min 0 s&quot;) or «без ограничения».</extracomment>
        <translation>Duración del nivel: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>без ограничения</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Сбросить статистику игр с этим временем уровня? Они будут забыты, и вернуть их будет нельзя.</source>
        <translation>¿Restablecer las estadísticas de las partidas con esta duración del nivel? Se olvidarán para siempre.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Игр с подсказками</source>
        <translation>Partidas con pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат с подсказками</source>
        <translation>Mejor resultado con pistas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Средний результат с подсказками</source>
        <translation>Resultado medio con pistas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>игр</source>
        <extracomment>How a screen reader names a cell of the levels table, in lower case, after the level&apos;s own cell (&quot;games: 3 (25 %)&quot;): the games that reached the level.</extracomment>
        <translation>partidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>лучший счёт</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the best points in the level.</extracomment>
        <translation>mejor puntuación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the level.s clock time used.</extracomment>
        <translation>tiempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Уровень %1</source>
        <extracomment>%1 is the level&apos;s number and name, &quot;1, easy&quot;.</extracomment>
        <translation>Nivel %1</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="-133"/>
        <location filename="../ui/board/time_bar.cc" line="+30"/>
        <source>Осталось времени</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location filename="../ui/board/time_bar.cc" line="+0"/>
        <source>Прошло времени</source>
        <translation>Tiempo transcurrido</translation>
    </message>
</context>
</TS>
