<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../engine/game.cc" line="+19"/>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <extracomment>The window&apos;s caption during a level. A screen reader says the part after the last &quot;: &quot; as the level&apos;s name and deck, so keep that &quot;: &quot; before them.</extracomment>
        <translation>Vimbo 21. Level: Easy (32 cards)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Level: Medium (45 cards)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Level: Hard (58 cards)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Level: Very Hard (58 cards)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation>Game over. All columns are locked.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время игры вышло.</source>
        <translation>Time is up.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Игра отменена.</source>
        <extracomment>The first line of the box after «Закончить» (&quot;End Game&quot;): the player ended the game, and its score is tallied and may be recorded, as the lines after it say.</extracomment>
        <translation>You ended the game.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <extracomment>The fourth level&apos;s deck has run out: the player has won the whole game.</extracomment>
        <translation>Last level complete!<byte value="xd"/>
You have beaten every level!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <extracomment>A level&apos;s deck has run out: the level is won, the game saved, and the next level begins.</extracomment>
        <translation>Level complete!<byte value="xd"/>
The game has been saved automatically.<byte value="xd"/>
On to the next level!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет сохраненной игры.</source>
        <translation>There is no saved game.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вам удалось набрать %1 очков!</source>
        <extracomment>The line after how a game ended: %1 is its total score.</extracomment>
        <translation>Your score: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation>A game without a time limit is not recorded in the results.</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>A game of %n minute per level is not recorded in the results.</numerusform>
            <numerusform>A game of %n minutes per level is not recorded in the results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="-8"/>
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>A game of %n minute per level is not recorded in the results.</numerusform>
            <numerusform>A game of %n minutes per level is not recorded in the results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>A game of %n minute per level is not recorded in the results.</numerusform>
            <numerusform>A game of %n minutes per level is not recorded in the results.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику.</source>
        <translation>The demonstration played in this game: it is recorded neither in the results nor in the statistics.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Игра с %n подсказкой в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>A game with %n hint is not recorded in the results.</numerusform>
            <numerusform>A game with %n hints is not recorded in the results.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра с %n подсказками в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>A game with %n hint is not recorded in the results.</numerusform>
            <numerusform>A game with %n hints is not recorded in the results.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../ui/program.cc" line="+40"/>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation>Usage: vimbo21 [--help] [--version] — the card game “Vimbo 21”; in the game, F1 shows the rules.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation>vimbo21: a graphical session (X11 or Wayland) is needed, but neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Недостаточно системной памяти.</source>
        <translation>Not enough system memory.</translation>
    </message>
</context>
<context>
    <name>SkinWords</name>
    <message>
        <location filename="../board/skin_words.h" line="+30"/>
        <source>СЧЁТ</source>
        <extracomment>Painted on the board&apos;s background, above the score, in capitals: about 60 pixels of small bold letters (up to 9 letters).</extracomment>
        <translation>SCORE</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>КАРТА</source>
        <extracomment>Painted on the board&apos;s background, under the card waiting to be placed, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>CARD</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В КОЛОДЕ</source>
        <extracomment>Painted on the board&apos;s background, above the number of cards left in the level&apos;s deck, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>IN DECK</translation>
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
        <translation>1 or 11</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ДЖОКЕР</source>
        <extracomment>The joker&apos;s name across the top of its card, in capitals: 71 pixels of small bold letters (up to 8 letters).</extracomment>
        <translation>JOKER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ПЕРЕБОР</source>
        <extracomment>On the mark above a column that passed 21 and is locked for the rest of the level, under a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).</extracomment>
        <translation>BUST</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЗАКРЫТ</source>
        <extracomment>Across the top of each card of a locked column, beside a small padlock, in capitals: 49 pixels of small bold letters (up to 7 letters).</extracomment>
        <translation>LOCKED</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Классика</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: green felt and cards with pips.</extracomment>
        <translation>Classic</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полночь</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: a starry night-blue table and cards with one large rank.</extracomment>
        <translation>Midnight</translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <location filename="../engine/statistics_log.cc" line="+61"/>
        <source>Эта игра не учтена в статистике: в ней уже столько игр, сколько она может сосчитать.<byte value="xd"/>
Сбросьте статистику, чтобы считать игры дальше.</source>
        <translation>This game is not counted in the statistics: they already hold as many games as they can count.<byte value="xd"/>
Reset the statistics to go on counting games.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Файл статистики &quot;%1&quot; сейчас занят другой копией игры.<byte value="xd"/>
Эта игра не потеряна: она будет записана в статистику в конце следующей игры или при выходе из игры.</source>
        <translation>The statistics file &quot;%1&quot; is in use by another copy of the game just now.<byte value="xd"/>
This game is not lost: it will be written to the statistics at the end of the next game or when you quit the game.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Игра не записана в статистику: не хватило памяти.</source>
        <translation>The game was not written to the statistics: there was not enough memory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Игра не записана в статистику из-за непредвиденной ошибки.</source>
        <translation>The game was not written to the statistics because of an unexpected error.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation>The statistics file &quot;%1&quot; cannot be read: it is damaged or is not a file.<byte value="xd"/>
It has been kept as &quot;%2&quot;, and the statistics start afresh.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Статистика в файле &quot;%1&quot; принадлежит более новой версии игры: она оставлена как есть, а эта версия ведёт свою статистику в файле &quot;%2&quot;.</source>
        <translation>The statistics in the file &quot;%1&quot; belong to a newer version of the game: they are left as they are, and this version keeps its own statistics in the file &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <location filename="../storage/file_error.cc" line="+57"/>
        <source>недостаточно места на диске</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>not enough disk space</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>превышена дисковая квота</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отказано в доступе</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>permission denied</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>диск доступен только для чтения</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл или папка не найдены</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка ввода-вывода</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>input/output error</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это не обычный файл, а устройство или канал</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>it is a device or a pipe, not a regular file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком много символических ссылок</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят другой копией игры</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the file is in use by another copy of the game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл нельзя заблокировать</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the file cannot be locked</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>путь проходит не через папку</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>открыто слишком много файлов</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>too many open files</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком длинное имя файла</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>file name too long</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the file is busy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл с таким именем уже есть</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл слишком велик</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>недостаточно памяти</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>not enough memory</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the symbolic link belongs to another user, neither you nor the folder’s owner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>это символическая ссылка, а не обычный файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>it is a symbolic link, not a regular file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл принадлежит другому пользователю</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>the file belongs to another user</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>другая программа всё время подменяет файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>another program keeps replacing the file</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not read the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not write the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not create a file beside the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not create the folder &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not save the file &quot;%1&quot; to disk: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not replace the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not delete the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Could not lock the file &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>системная ошибка %1 (%2)</source>
        <extracomment>A reason without words of the game&apos;s own, lower case like the others: %1 is the system&apos;s error number, %2 the system&apos;s own description of it (in English).</extracomment>
        <translation>system error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <location filename="../ui/frame/vimbo_application.cc" line="+52"/>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>ui::AccessibleCheckItem</name>
    <message>
        <location filename="../ui/menus/menu_accessibility.cc" line="+102"/>
        <source>, не выбрано</source>
        <extracomment>Added by the screen reader after a choice of a set that is not the chosen one (&quot;Slow, not selected&quot;): starts with its comma.</extracomment>
        <translation>, not selected</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, выключено</source>
        <extracomment>Added after an on/off item that is off (&quot;Sound, off&quot;): starts with its comma.</extracomment>
        <translation>, off</translation>
    </message>
</context>
<context>
    <name>ui::BoardWidget</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="+35"/>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>В колоде</source>
        <translation>In the deck</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Счёт</source>
        <extracomment>The board&apos;s score as a screen reader names it, before its value.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Время</source>
        <extracomment>The board&apos;s clock as a screen reader names it, before its value: the time left in the level (or played, without a time limit).</extracomment>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Демонстрация: любая клавиша или щелчок — стоп</source>
        <translation>Demo: any key or click stops it</translation>
    </message>
</context>
<context>
    <name>ui::Dialogs</name>
    <message>
        <location filename="../ui/frame/dialogs.cc" line="+52"/>
        <source>Отмена</source>
        <extracomment>The button that keeps things as they are in a question the game asks (clearing the results): Qt&apos;s own &quot;Cancel&quot; in your language.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/frame/dialogs.h" line="+39"/>
        <source>Введите ваше имя или нажмите Cancel, если не хотите заносить ваши очки в результаты:</source>
        <extracomment>The name dialog&apos;s prompt. Its &quot;Cancel&quot; is the dialog&apos;s own button, which Qt translates: write it as Qt&apos;s translation into your language does (in English, &quot;Cancel&quot;).</extracomment>
        <translation>Enter your name, or press Cancel if you do not want your score in the results:</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
    <message>
        <location filename="../ui/menus/main_menu.cc" line="+52"/>
        <source>&amp;Игра</source>
        <comment>menu bar</comment>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Новая</source>
        <comment>Game menu</comment>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Закончить</source>
        <comment>Game menu</comment>
        <translation>&amp;End Game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Пауза</source>
        <comment>Game menu</comment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>За&amp;грузить</source>
        <comment>Game menu</comment>
        <translation>&amp;Load Game</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Результаты...</source>
        <comment>Game menu</comment>
        <translation>&amp;Results...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Статистика...</source>
        <comment>Game menu</comment>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Выход</source>
        <comment>Game menu</comment>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Настройки</source>
        <comment>menu bar</comment>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Анимация</source>
        <comment>Settings menu</comment>
        <translation>&amp;Animation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Очень быстро</source>
        <comment>Animation menu</comment>
        <translation>&amp;Very Fast</translation>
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
        <translation>&amp;Slow</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Скин</source>
        <comment>Settings menu</comment>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Время уровня</source>
        <comment>Settings menu</comment>
        <translation>&amp;Level Time</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;3 минуты</source>
        <comment>Level time menu</comment>
        <translation>&amp;3 Minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;6 минут</source>
        <comment>Level time menu</comment>
        <translation>&amp;6 Minutes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Без ограничения</source>
        <comment>Level time menu</comment>
        <translation>&amp;No Limit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Заносить в таблицу результаты меньше 15000</source>
        <comment>Settings menu</comment>
        <translation>&amp;Record Scores Below 15000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка</source>
        <comment>menu bar</comment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Правила игры...</source>
        <comment>Help menu</comment>
        <translation>Game &amp;Rules...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Об игре...</source>
        <comment>Help menu</comment>
        <translation>&amp;About Vimbo 21...</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>Сост&amp;ояние игры</source>
        <comment>Game menu</comment>
        <translation>Game &amp;Status</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Зв&amp;ук</source>
        <comment>Settings menu</comment>
        <translation>S&amp;ound</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Подс&amp;казка</source>
        <comment>Game menu</comment>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Демонстрация</source>
        <comment>Game menu</comment>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Раз&amp;бор игры...</source>
        <comment>Game menu</comment>
        <translation>&amp;Game Review...</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <location filename="../ui/frame/about.cc" line="+12"/>
        <source>© 2025–2026 Команда Vimbo 21</source>
        <translation>© 2025–2026 The Vimbo 21 Team</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+188"/>
        <source>Ни одного скина не найдено!</source>
        <translation>No skins found!</translation>
    </message>
    <message>
        <location filename="../ui/board/skin_loading.cc" line="+18"/>
        <source>Скина не существует.</source>
        <translation>The skin does not exist.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ошибка в скине.</source>
        <translation>The skin has an error.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+308"/>
        <source>Пауза</source>
        <extracomment>Said by the screen reader as the player pauses the game: the state (&quot;Paused&quot;), where ui::PauseCover&apos;s «Пауза» is the heading on the board.</extracomment>
        <translation>Paused</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Игра продолжается</source>
        <extracomment>Said as a pause ends, before where the game stands.</extracomment>
        <translation>Game resumed</translation>
    </message>
    <message>
        <location filename="../ui/frame/about.cc" line="+13"/>
        <source>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
E-mail: %3</source>
        <extracomment>The About box: %1 is &quot;Vimbo 21&quot;, the version and the copyright; %2 the web address; %3 the e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Website: %2<byte value="xd"/>
E-mail: %3</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="-103"/>
        <source>Демонстрация: любая клавиша — стоп</source>
        <translation>Demo: any key stops it</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Демонстрация остановлена</source>
        <translation>Demo stopped</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Разбор игры появится, когда игра будет закончена.</source>
        <translation>The game review is shown once a game has ended.</translation>
    </message>
</context>
<context>
    <name>ui::MenuKeyboard</name>
    <message>
        <location filename="../ui/menus/menu_keyboard.cc" line="+19"/>
        <source>%1 меню</source>
        <extracomment>Said as a menu opens: %1 is the menu&apos;s title (&quot;Game&quot;, &quot;Settings&quot;).</extracomment>
        <translation>%1 menu</translation>
    </message>
</context>
<context>
    <name>ui::MoveNarration</name>
    <message>
        <location filename="../ui/speech/move_narration.cc" line="+21"/>
        <source>Осталась минута</source>
        <translation>One minute left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 30 секунд</source>
        <translation>30 seconds left</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 10 секунд</source>
        <translation>10 seconds left</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, собран</source>
        <extracomment>Said when a column is completed: %1 is the column as it stood, &quot;Столбец %1: %2&quot; («Column 2: 21 points, 3 cards»).</extracomment>
        <translation>%1, completed</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Счёт: %1</source>
        <extracomment>%1: the total score.</extracomment>
        <translation>Score: %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Записано в таблицу результатов</source>
        <translation>Recorded in the results table</translation>
    </message>
    <message>
        <location line="-82"/>
        <source>Уровень %1 из %2: %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the number of levels, %3 the level&apos;s name and deck as the window&apos;s caption gives them (&quot;Easy (32 cards)&quot;).</extracomment>
        <translation>Level %1 of %2: %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>В колоде: %1</source>
        <extracomment>%1: the cards left in the level, the current one included.</extracomment>
        <translation>In the deck: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сыграно %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time played in a level without a time limit.</extracomment>
        <translation>Time played %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Осталось %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time left in the level.</extracomment>
        <translation>Time left %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Столбец %1 закрыт</source>
        <translation>Column %1 is locked</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Закрыты столбцы %1</source>
        <extracomment>%1 lists the locked columns&apos; numbers, &quot;1, 3&quot;.</extracomment>
        <translation>Columns %1 are locked</translation>
    </message>
    <message numerus="yes">
        <location line="-43"/>
        <source>%n минута</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минуты</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минут</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Загружено</source>
        <extracomment>Said as a saved game has been loaded, before its level, score and card.</extracomment>
        <translation>Loaded</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время уровня: без ограничения</source>
        <translation>Level time: no limit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Время уровня: %1</source>
        <translation>Level time: %1</translation>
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
        <translation>Paused</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Продолжить: P, Pause или щелчок</source>
        <extracomment>Under the cover&apos;s heading: the keys P and Pause, or a click on the cover, resume the game.</extracomment>
        <translation>Press P or Pause, or click, to resume</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжится, когда вы вернётесь к окну</source>
        <translation>The game resumes when you return to its window</translation>
    </message>
</context>
<context>
    <name>ui::ResultsModel</name>
    <message>
        <location filename="../ui/windows/results_model.cc" line="+106"/>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Результат</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>ui::ResultsWindow</name>
    <message>
        <location filename="../ui/windows/results_window.cc" line="+44"/>
        <location line="+8"/>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+79"/>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их будет нельзя.</source>
        <translation>Clear the results table? All names and scores will be deleted for good.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>По столбцу «%1», %2</source>
        <extracomment>Said by the screen reader as the rows are sorted: %1 is the column&apos;s title, %2 the way the rows now run (&quot;по возрастанию&quot; or &quot;по убыванию&quot;).</extracomment>
        <translation>By “%1”, %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по возрастанию</source>
        <translation>ascending</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по убыванию</source>
        <translation>descending</translation>
    </message>
</context>
<context>
    <name>ui::ReviewModel</name>
    <message>
        <location filename="../ui/windows/review_window.cc" line="+114"/>
        <source>Ход %1</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>карта: %1</source>
        <translation>card: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>положена в столбец %1</source>
        <translation>placed in column %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>совет: столбец %1</source>
        <translation>advised: column %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>потеря: %1</source>
        <translation>lost: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ход</source>
        <translation>Move</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карта</source>
        <translation>Card</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбец</source>
        <translation>Column</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Совет</source>
        <translation>Advised</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потеря</source>
        <translation>Lost</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message numerus="yes">
        <location line="-118"/>
        <source>%n хода</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+1"/>
        <source>%n ходов</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>валет</source>
        <translation>jack</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>дама</source>
        <translation>queen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>король</source>
        <translation>king</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>туз</source>
        <translation>ace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>джокер</source>
        <translation>joker</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Разбор игры</source>
        <translation>Game Review</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ходы, стоившие очков</source>
        <translation>Moves that cost points</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>Совпало с советником: %1 из %2. Ожидаемая потеря: %3.</source>
        <translation>Moves as the advisor&apos;s: %1 of %2. Expected loss: %3.</translation>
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
&lt;p&gt;Cards are dealt one at a time. The current card is on the left, and below it is the number of
cards left in the level, the current one included. Click anywhere in a column to play the
current card there, or press the column&apos;s number: 1, 2, 3 or 4 (on the main keys or the numeric
keypad). Tab moves from column to column, and Enter or Space plays the card into the selected
one. One press plays one card, even if you hold the key down. Each of the four columns shows its
total above it.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;h3&gt;Сколько стоят карты&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Карты от 2 до 10 — по номиналу.&lt;/li&gt;
&lt;li&gt;Валет, дама и король — по 10 очков.&lt;/li&gt;
&lt;li&gt;Туз — 11 очков, если сумма столбца при этом не превысит 21, иначе 1. Если столбец
перебрал, а в нём есть туз, считавшийся за 11, этот туз начинает считаться за 1.&lt;/li&gt;
&lt;li&gt;Джокер сразу дополняет любой открытый столбец, даже пустой, до 21.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Card values&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Cards 2 to 10 count their face value.&lt;/li&gt;
&lt;li&gt;Jacks, queens and kings count 10.&lt;/li&gt;
&lt;li&gt;An ace counts 11 if that keeps the column at 21 or under, otherwise 1. If a column goes over
21 while it holds an ace counted as 11, that ace counts 1 from then on.&lt;/li&gt;
&lt;li&gt;A joker brings any open column, even an empty one, straight to 21.&lt;/li&gt;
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
        <translation>&lt;h3&gt;Scoring&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Every card you play scores 50 points.&lt;/li&gt;
&lt;li&gt;A column that makes exactly 21, or holds five cards totalling 21 or less, is cleared for a
bonus of 100 points times the column&apos;s number (left to right: 100, 200, 300, 400).&lt;/li&gt;
&lt;li&gt;When the level&apos;s deck runs out or the game ends, every card left on the table (locked
columns included) scores another 200 points.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Перебор&lt;/h3&gt;
&lt;p&gt;Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Going bust&lt;/h3&gt;
&lt;p&gt;A column whose total goes over 21 is locked for the rest of the level: a lock sign appears
above it, its cards are covered with a padlock, and no more cards can go into it. When all four
columns are locked, the game is over.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Time&lt;/h3&gt;
&lt;p&gt;You have three minutes for each level. The clock starts with the first card played in the
level; the bar at the top left shows the time used. The clock stops while a completed column is
being cleared. When time runs out, the game is over.&lt;/p&gt;
&lt;p&gt;“Settings → Level Time” lets you play at your own pace: “6 Minutes” per level or “No Limit”.
With no limit the clock shows the time played, the bar stays full, and a level ends only when
its deck runs out or all four columns are locked. The choice takes effect from the next game.
Such games are not entered in the results table, and a saved game always resumes with three
minutes per level.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Levels&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Easy: 32 cards.&lt;/li&gt;
&lt;li&gt;Medium: 45 cards.&lt;/li&gt;
&lt;li&gt;Hard: 58 cards.&lt;/li&gt;
&lt;li&gt;Very hard: 58 cards.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;Every level&apos;s deck has six jokers. When a level&apos;s deck runs out, the game is saved
automatically and the next level begins: the table starts empty, the clock is back at three
minutes, and you keep your score. When the fourth level&apos;s deck runs out, you have beaten the
game.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;New game and ending a game&lt;/h3&gt;
&lt;p&gt;“Game → New Game” (F2) starts a new game at any time; the score of the game you leave is lost.
“Game → End Game” (Ctrl+E) ends the current game and tallies its score.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pause&lt;/h3&gt;
&lt;p&gt;“Game → Pause” (P or Pause) stops the clock and covers the table; P, Pause or a click on the
table resumes play. While the game&apos;s window is not active (you are in another program, the
window is minimized, or the rules, “About Vimbo 21”, the results or the statistics are open), the game
pauses by itself, and resumes by itself when the window is active again.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Results&lt;/h3&gt;
&lt;p&gt;When a game ends with a score above zero, you can enter your name in the results table; an
empty name is recorded as “Unknown”, and “Cancel” records nothing. A score under 15000 is
offered only when “Settings → Record Scores Below 15000” is checked. “Game → Results...” shows
the table, and its “Clear” button erases all of it. Rows are listed in the order they were
recorded; clicking a column heading, or pressing Space in the table, sorts them by that column
(scores from highest to lowest, names alphabetically), and doing it again reverses the
order.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Statistics&lt;/h3&gt;
&lt;p&gt;“Game → Statistics...” (Ctrl+T) shows how many games you have played and how they ended,
your best and average score, the columns completed with 21 and with five cards, the columns that
got locked, the jokers, cards and time played, the same for each level, and a chart of your last
50 scores. Every finished game counts, even one not entered in the results table. Games with a
different level time are counted apart: the window shows those played with the level time of
the current game (or of the next one, if no game is under way). “Reset” asks first, then starts
the count afresh.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Сохранённая игра&lt;/h3&gt;
&lt;p&gt;При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Saved game&lt;/h3&gt;
&lt;p&gt;The game is saved each time you go on to the next level (only the latest save is kept).
“Game → Load Game” resumes it from the start of the saved level with the saved score; you can
load it only while the clock is stopped, and only once.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Settings&lt;/h3&gt;
&lt;p&gt;“Animation” sets how long a completed column stays in view before it is cleared: “Very Fast”
clears it at once, “Normal” after 0.2 seconds, “Slow” after 0.5 seconds. “Skin” changes the look
of the table and the cards at any time. “Level Time” is three minutes, six minutes or no limit
(see “Time”).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>Правила игры</source>
        <translation>Rules</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>&lt;h3&gt;С программой чтения с экрана&lt;/h3&gt;
&lt;p&gt;Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;With a screen reader&lt;/h3&gt;
&lt;p&gt;A screen reader may take the numeric keypad for itself (Orca uses it to review the
screen): then play with the digits on the main keys, or with Tab and Enter. F3 (“Game → Game
Status”) says how the game stands: the level, the current card, the score, the cards left, the
time and the locked columns.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+47"/>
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
        <translation>&lt;h3&gt;Hint, demo and game review&lt;/h3&gt;
&lt;p&gt;“Game → Hint” (H) marks on the table the column the program advises, and says why; again for
the same card, the next best column. The mark goes when the next card comes. A game with a hint
is not recorded in the results and is counted apart in the statistics.&lt;/p&gt;
&lt;p&gt;“Game → Demo” (D) plays by itself, about a card a second (faster with the animation “Very
Fast”), and starts a new game when none is under way. Any key or click stops the demo and hands
the game back to you. A game in which the demo played is recorded neither in the results nor in
the statistics.&lt;/p&gt;
&lt;p&gt;“Game → Game Review...”, after a game has ended, shows the moves that cost points: the
move&apos;s number, the level, the card, the column it went to, the program&apos;s advice and the
expected loss, and at the top how many moves matched the advice and how many points were lost in
all.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::SpokenTexts</name>
    <message numerus="yes">
        <location filename="../ui/language/counts.cc" line="+14"/>
        <source>%n очко</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очка</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очков</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/speech/spoken_texts.cc" line="+18"/>
        <source>%n карта</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карты</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карт</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>двойка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>two</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тройка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>three</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>четвёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>four</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>пятёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>five</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>шестёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>six</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>семёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>seven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>восьмёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>eight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>девятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>nine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>десятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>ten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>валет</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>jack</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>дама</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>queen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>король</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>king</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карта: %1, %2</source>
        <extracomment>The current card: %1 is its name (lower case, from the list of names), %2 its points.</extracomment>
        <translation>Card: %1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Карта: туз, 1 или 11</source>
        <translation>Card: ace, 1 or 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: джокер</source>
        <translation>Card: joker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: нет</source>
        <translation>Card: none</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет игры: F2 — новая игра</source>
        <translation>No game: F2 for a new game</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1 закрыт</source>
        <extracomment>Said when a key tries a locked column: %1 is its number.</extracomment>
        <translation>Column %1 is locked</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Пауза: P — продолжить</source>
        <translation>Paused: press P to resume</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Столбец %1: закрыт, перебор, %2</source>
        <extracomment>A locked column: %1 is its number, %2 how many cards it holds (&quot;3 cards&quot;).</extracomment>
        <translation>Column %1: locked, bust, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1: пусто</source>
        <translation>Column %1: empty</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, туз за 11</source>
        <extracomment>%1 is a column&apos;s points (&quot;16 points&quot;); an ace in it counts 11 for now.</extracomment>
        <translation>%1, ace as 11</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Столбец %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its points and cards (&quot;16 points, 2 cards&quot;).</extracomment>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>Подождите</source>
        <translation>Wait</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Время стоит: пауза не нужна</source>
        <translation>The clock is not running: no pause needed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>станет 21, +%1</source>
        <translation>makes 21, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>пять карт, +%1</source>
        <translation>five cards, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>закроется: %1, +%2 в конце уровня</source>
        <translation>locks: %1, +%2 at the level&apos;s end</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>станет %1, без риска</source>
        <translation>makes %1, no risk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>станет %1, риск перебора %2 %</source>
        <translation>makes %1, %2 % risk of passing 21</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсказка: столбец %1, %2</source>
        <translation>Hint: column %1, %2</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsChart</name>
    <message>
        <location filename="../ui/language/numbers.cc" line="+16"/>
        <source>&#xa0;</source>
        <comment>what sets a number&apos;s thousands apart: 24 550</comment>
        <translation>,</translation>
    </message>
    <message>
        <location filename="../ui/windows/statistics_chart.cc" line="+43"/>
        <source>игр ещё не было</source>
        <translation>no games yet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>последняя игра: %1</source>
        <translation>last game: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>последняя %n игра</source>
        <translation>
            <numerusform>last %n game</numerusform>
            <numerusform>last %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игры</source>
        <translation>
            <numerusform>last %n game</numerusform>
            <numerusform>last %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игр</source>
        <translation>
            <numerusform>last %n game</numerusform>
            <numerusform>last %n games</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: от %2 до %3, в среднем %4, лучший результат в игре %5</source>
        <translation>%1: from %2 to %3, average %4, best in game %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>График результатов</source>
        <translation>Chart of scores</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Игр ещё не было</source>
        <translation>No games yet</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>лучший: %1 (игра %2)</source>
        <translation>best: %1 (game %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>средний: %1</source>
        <translation>average: %1</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <location filename="../ui/windows/statistics_window.cc" line="+31"/>
        <source>%1 (%2&#xa0;%)</source>
        <extracomment>A count and its share of all games, &quot;3 (25 %)&quot;: %1 the count, %2 the percentage; a no-break space, where your language puts one, before the per cent sign.</extracomment>
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <location filename="../ui/language/numbers.cc" line="+11"/>
        <source>dd.MM.yyyy, HH:mm</source>
        <comment>the format of a date and time</comment>
        <translation>d MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <location filename="../ui/windows/statistics_window.cc" line="+47"/>
        <source>1, простой</source>
        <translation>1, easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, средний</source>
        <translation>2, medium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3, сложный</source>
        <translation>3, hard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4, сверхсложный</source>
        <translation>4, very hard</translation>
    </message>
    <message>
        <location filename="../ui/language/numbers.cc" line="+8"/>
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
        <location filename="../ui/windows/statistics_window.cc" line="+12"/>
        <source>Сыграно игр</source>
        <translation>Games played</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время вышло</source>
        <translation>Time ran out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Все столбцы заблокированы</source>
        <translation>All columns locked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пройдены все уровни</source>
        <translation>All levels cleared</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закончены досрочно</source>
        <translation>Ended early</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат</source>
        <translation>Best score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Средний результат</source>
        <translation>Average score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцов собрано по 21</source>
        <translation>Columns completed at 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов собрано из пяти карт</source>
        <translation>Columns completed with five cards</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов заблокировано</source>
        <translation>Columns locked</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сыграно джокеров</source>
        <translation>Jokers played</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выложено карт</source>
        <translation>Cards placed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время в игре</source>
        <translation>Time played</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итоги игр</source>
        <translation>Game figures</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Показатель</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Уровни</source>
        <translation>Levels</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Уровень</source>
        <extracomment>The levels table&apos;s first column: each level.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игр</source>
        <extracomment>The levels table: the games that reached the level, and their share of all games.</extracomment>
        <translation>Games</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лучший счёт</source>
        <extracomment>The levels table: the most points one game made within the level.</extracomment>
        <translation>Best level score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время</source>
        <extracomment>The levels table: the level&apos;s clock time used, over all the games that reached it.</extracomment>
        <translation>Time played</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Результаты последних игр (не больше 50)</source>
        <translation>Scores of the last games (up to 50)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+70"/>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Время на каждый уровень: %1</source>
        <extracomment>%1 is the level time the figures below are for: a duration (&quot;3 min 0 s&quot;) or «без ограничения».</extracomment>
        <translation>Time per level: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>без ограничения</source>
        <translation>no limit</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Сбросить статистику игр с этим временем уровня? Они будут забыты, и вернуть их будет нельзя.</source>
        <translation>Reset the statistics of the games at this level time? They will be forgotten for good.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>игр</source>
        <extracomment>How a screen reader names a cell of the levels table, in lower case, after the level&apos;s own cell (&quot;games: 3 (25 %)&quot;): the games that reached the level.</extracomment>
        <translation>games</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>лучший счёт</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the best points in the level.</extracomment>
        <translation>best level score</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the level.s clock time used.</extracomment>
        <translation>time played</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Уровень %1</source>
        <extracomment>%1 is the level&apos;s number and name, &quot;1, easy&quot;.</extracomment>
        <translation>Level %1</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Игр с подсказками</source>
        <translation>Games with hints</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат с подсказками</source>
        <translation>Best total with hints</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Средний результат с подсказками</source>
        <translation>Average total with hints</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="-133"/>
        <location filename="../ui/board/time_bar.cc" line="+30"/>
        <source>Осталось времени</source>
        <translation>Time left</translation>
    </message>
    <message>
        <location filename="../ui/board/time_bar.cc" line="+0"/>
        <source>Прошло времени</source>
        <translation>Time played</translation>
    </message>
</context>
</TS>
