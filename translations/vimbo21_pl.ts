<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../engine/game.cc" line="+19"/>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <extracomment>The window&apos;s caption during a level. A screen reader says the part after the last &quot;: &quot; as the level&apos;s name and deck, so keep that &quot;: &quot; before them.</extracomment>
        <translation>Vimbo 21. Poziom trudności: Łatwy (32 karty)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Poziom trudności: Średni (45 kart)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Poziom trudności: Trudny (58 kart)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Poziom trudności: Bardzo trudny (58 kart)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation>Koniec gry. Wszystkie kolumny są zablokowane.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время игры вышло.</source>
        <translation>Czas gry minął.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Игра отменена.</source>
        <extracomment>The first line of the box after «Закончить» (&quot;End Game&quot;): the player ended the game, and its score is tallied and may be recorded, as the lines after it say.</extracomment>
        <translation>Zakończono grę.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <extracomment>The fourth level&apos;s deck has run out: the player has won the whole game.</extracomment>
        <translation>Ostatni poziom ukończony!<byte value="xd"/>
Wszystkie poziomy trudności ukończone!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <extracomment>A level&apos;s deck has run out: the level is won, the game saved, and the next level begins.</extracomment>
        <translation>Poziom ukończony!<byte value="xd"/>
Gra została automatycznie zapisana.<byte value="xd"/>
Przechodzisz na następny poziom!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет сохраненной игры.</source>
        <translation>Brak zapisanej gry.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вам удалось набрать %1 очков!</source>
        <extracomment>The line after how a game ended: %1 is its total score.</extracomment>
        <translation>Twój wynik: %1!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation>Gra bez limitu czasu nie jest zapisywana w tabeli wyników.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Gra z limitem %n minuty na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Gra z limitem %n minuty na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Gra z limitem %n minuty na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z limitem %n minut na poziom nie jest zapisywana w tabeli wyników.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику.</source>
        <translation>W tej grze grała demonstracja: nie trafia ona ani do tabeli wyników, ani do statystyk.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Игра с %n подсказкой в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Gra z %n podpowiedzią nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z %n podpowiedziami nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z %n podpowiedziami nie jest zapisywana w tabeli wyników.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра с %n подсказками в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Gra z %n podpowiedzią nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z %n podpowiedziami nie jest zapisywana w tabeli wyników.</numerusform>
            <numerusform>Gra z %n podpowiedziami nie jest zapisywana w tabeli wyników.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../ui/program.cc" line="+40"/>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation>Użycie: vimbo21 [--help] [--version] — gra karciana „Vimbo 21”; zasady w grze: F1.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation>vimbo21: potrzebna jest sesja graficzna (X11 lub Wayland), a nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Недостаточно системной памяти.</source>
        <translation>Za mało pamięci systemowej.</translation>
    </message>
</context>
<context>
    <name>SkinWords</name>
    <message>
        <location filename="../board/skin_words.h" line="+30"/>
        <source>СЧЁТ</source>
        <extracomment>Painted on the board&apos;s background, above the score, in capitals: about 60 pixels of small bold letters (up to 9 letters).</extracomment>
        <translation>WYNIK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>КАРТА</source>
        <extracomment>Painted on the board&apos;s background, under the card waiting to be placed, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>KARTA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В КОЛОДЕ</source>
        <extracomment>Painted on the board&apos;s background, above the number of cards left in the level&apos;s deck, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>W TALII</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>В</source>
        <extracomment>The jack&apos;s letter in the corners of its card: one letter (English J).</extracomment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Д</source>
        <extracomment>The queen&apos;s letter in the corners of its card: one letter (English Q).</extracomment>
        <translation>D</translation>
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
        <translation>1 lub 11</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ДЖОКЕР</source>
        <extracomment>The joker&apos;s name across the top of its card, in capitals: 71 pixels of small bold letters (up to 8 letters).</extracomment>
        <translation>DŻOKER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ПЕРЕБОР</source>
        <extracomment>On the mark above a column that passed 21 and is locked for the rest of the level, under a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).</extracomment>
        <translation>FURA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЗАКРЫТ</source>
        <extracomment>Across the top of each card of a locked column, beside a small padlock, in capitals: 49 pixels of small bold letters (up to 7 letters).</extracomment>
        <translation>BLOKADA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Классика</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: green felt and cards with pips.</extracomment>
        <translation>Klasyka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полночь</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: a starry night-blue table and cards with one large rank.</extracomment>
        <translation>Północ</translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <location filename="../engine/statistics_log.cc" line="+61"/>
        <source>Эта игра не учтена в статистике: в ней уже столько игр, сколько она может сосчитать.<byte value="xd"/>
Сбросьте статистику, чтобы считать игры дальше.</source>
        <translation>Ta gra nie została uwzględniona w statystykach: mieszczą już tyle gier, ile potrafią policzyć.<byte value="xd"/>
Wyzeruj statystyki, aby dalej liczyć gry.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Файл статистики &quot;%1&quot; сейчас занят другой копией игры.<byte value="xd"/>
Эта игра не потеряна: она будет записана в статистику в конце следующей игры или при выходе из игры.</source>
        <translation>Plik statystyk „%1” jest teraz używany przez inną kopię gry.<byte value="xd"/>
Ta gra nie przepadła: zostanie zapisana w statystykach na koniec następnej gry albo przy wyjściu z gry.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Игра не записана в статистику: не хватило памяти.</source>
        <translation>Gra nie została zapisana w statystykach: zabrakło pamięci.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Игра не записана в статистику из-за непредвиденной ошибки.</source>
        <translation>Gra nie została zapisana w statystykach z powodu nieoczekiwanego błędu.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation>Nie można odczytać pliku statystyk „%1”: jest uszkodzony albo nie jest plikiem.<byte value="xd"/>
Zachowano go jako „%2”, a statystyki rozpoczęto od nowa.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Статистика в файле &quot;%1&quot; принадлежит более новой версии игры: она оставлена как есть, а эта версия ведёт свою статистику в файле &quot;%2&quot;.</source>
        <translation>Statystyki w pliku „%1” należą do nowszej wersji gry: pozostawiono je bez zmian, a ta wersja prowadzi własne statystyki w pliku „%2”.</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <location filename="../storage/file_error.cc" line="+57"/>
        <source>недостаточно места на диске</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>za mało miejsca na dysku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>превышена дисковая квота</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>przekroczono przydział miejsca na dysku</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отказано в доступе</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>odmowa dostępu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>диск доступен только для чтения</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл или папка не найдены</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>nie znaleziono pliku ani folderu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка ввода-вывода</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это не обычный файл, а устройство или канал</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>to nie zwykły plik, lecz urządzenie lub potok</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком много символических ссылок</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>zbyt wiele dowiązań symbolicznych</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят другой копией игры</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>plik jest używany przez inną kopię gry</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл нельзя заблокировать</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>nie można zablokować pliku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>путь проходит не через папку</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>открыто слишком много файлов</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>otwarto zbyt wiele plików</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком длинное имя файла</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>zbyt długa nazwa pliku</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>plik jest zajęty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл с таким именем уже есть</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл слишком велик</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>plik jest za duży</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>недостаточно памяти</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>dowiązanie symboliczne należy do innego użytkownika, a nie do ciebie ani do właściciela folderu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>это символическая ссылка, а не обычный файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>to dowiązanie symboliczne, a nie zwykły plik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл принадлежит другому пользователю</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>plik należy do innego użytkownika</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>другая программа всё время подменяет файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>inny program wciąż podmienia plik</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>системная ошибка %1 (%2)</source>
        <extracomment>A reason without words of the game&apos;s own, lower case like the others: %1 is the system&apos;s error number, %2 the system&apos;s own description of it (in English).</extracomment>
        <translation>błąd systemowy %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się zapisać pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się utworzyć pliku obok pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się utworzyć folderu „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się utrwalić na dysku pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się zastąpić pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się usunąć pliku „%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Nie udało się zablokować pliku „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <location filename="../ui/frame/vimbo_application.cc" line="+52"/>
        <source>Неизвестная ошибка.</source>
        <translation>Nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>ui::AccessibleCheckItem</name>
    <message>
        <location filename="../ui/menus/menu_accessibility.cc" line="+102"/>
        <source>, не выбрано</source>
        <extracomment>Added by the screen reader after a choice of a set that is not the chosen one (&quot;Slow, not selected&quot;): starts with its comma.</extracomment>
        <translation>, niezaznaczone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, выключено</source>
        <extracomment>Added after an on/off item that is off (&quot;Sound, off&quot;): starts with its comma.</extracomment>
        <translation>, wyłączone</translation>
    </message>
</context>
<context>
    <name>ui::BoardWidget</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="+35"/>
        <source>Игровое поле</source>
        <translation>Plansza gry</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>В колоде</source>
        <translation>W talii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Счёт</source>
        <extracomment>The board&apos;s score as a screen reader names it, before its value.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Время</source>
        <extracomment>The board&apos;s clock as a screen reader names it, before its value: the time left in the level (or played, without a time limit).</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Демонстрация: любая клавиша или щелчок — стоп</source>
        <translation>Demonstracja: dowolny klawisz lub kliknięcie — stop</translation>
    </message>
</context>
<context>
    <name>ui::Dialogs</name>
    <message>
        <location filename="../ui/frame/dialogs.cc" line="+52"/>
        <source>Отмена</source>
        <extracomment>The button that keeps things as they are in a question the game asks (clearing the results): Qt&apos;s own &quot;Cancel&quot; in your language.</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location filename="../ui/frame/dialogs.h" line="+39"/>
        <source>Введите ваше имя или нажмите Cancel, если не хотите заносить ваши очки в результаты:</source>
        <extracomment>The name dialog&apos;s prompt. Its &quot;Cancel&quot; is the dialog&apos;s own button, which Qt translates: write it as Qt&apos;s translation into your language does (in English, &quot;Cancel&quot;).</extracomment>
        <translation>Wpisz swoje imię albo naciśnij „Anuluj”, jeśli nie chcesz zapisywać swojego wyniku w tabeli wyników:</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
    <message>
        <location filename="../ui/menus/main_menu.cc" line="+52"/>
        <source>&amp;Игра</source>
        <comment>menu bar</comment>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Новая</source>
        <comment>Game menu</comment>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Закончить</source>
        <comment>Game menu</comment>
        <translation>&amp;Zakończ grę</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Пауза</source>
        <comment>Game menu</comment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сост&amp;ояние игры</source>
        <comment>Game menu</comment>
        <translation>Stan &amp;gry</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подс&amp;казка</source>
        <comment>Game menu</comment>
        <translation>Podp&amp;owiedź</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Демонстрация</source>
        <comment>Game menu</comment>
        <translation>&amp;Demonstracja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Раз&amp;бор игры...</source>
        <comment>Game menu</comment>
        <translation>&amp;Analiza gry...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>За&amp;грузить</source>
        <comment>Game menu</comment>
        <translation>Wczy&amp;taj grę</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Результаты...</source>
        <comment>Game menu</comment>
        <translation>&amp;Wyniki...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Статистика...</source>
        <comment>Game menu</comment>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Выход</source>
        <comment>Game menu</comment>
        <translation>W&amp;yjdź</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Настройки</source>
        <comment>menu bar</comment>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Анимация</source>
        <comment>Settings menu</comment>
        <translation>&amp;Animacja</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Очень быстро</source>
        <comment>Animation menu</comment>
        <translation>&amp;Bardzo szybko</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Нормально</source>
        <comment>Animation menu</comment>
        <translation>&amp;Normalnie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Медленно</source>
        <comment>Animation menu</comment>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Скин</source>
        <comment>Settings menu</comment>
        <translation>&amp;Motyw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Время уровня</source>
        <comment>Settings menu</comment>
        <translation>&amp;Czas na poziom</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;3 минуты</source>
        <comment>Level time menu</comment>
        <translation>&amp;3 minuty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;6 минут</source>
        <comment>Level time menu</comment>
        <translation>&amp;6 minut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Без ограничения</source>
        <comment>Level time menu</comment>
        <translation>&amp;Bez limitu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Зв&amp;ук</source>
        <comment>Settings menu</comment>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Заносить в таблицу результаты меньше 15000</source>
        <comment>Settings menu</comment>
        <translation>&amp;Zapisuj w tabeli wyniki poniżej 15000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка</source>
        <comment>menu bar</comment>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Правила игры...</source>
        <comment>Help menu</comment>
        <translation>&amp;Zasady gry...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Об игре...</source>
        <comment>Help menu</comment>
        <translation>&amp;O grze...</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <location filename="../ui/board/skin_loading.cc" line="+18"/>
        <source>Скина не существует.</source>
        <translation>Motyw nie istnieje.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ошибка в скине.</source>
        <translation>Błąd w motywie.</translation>
    </message>
    <message>
        <location filename="../ui/frame/about.cc" line="+12"/>
        <source>© 2025–2026 Команда Vimbo 21</source>
        <translation>© 2025–2026 Zespół Vimbo 21</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
E-mail: %3</source>
        <extracomment>The About box: %1 is &quot;Vimbo 21&quot;, the version and the copyright; %2 the web address; %3 the e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Strona: %2<byte value="xd"/>
E-mail: %3</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+188"/>
        <source>Ни одного скина не найдено!</source>
        <translation>Nie znaleziono żadnego motywu!</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Демонстрация: любая клавиша — стоп</source>
        <translation>Demonstracja: dowolny klawisz — stop</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Демонстрация остановлена</source>
        <translation>Demonstracja zatrzymana</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Разбор игры появится, когда игра будет закончена.</source>
        <translation>Analiza gry pojawi się po zakończeniu gry.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Пауза</source>
        <extracomment>Said by the screen reader as the player pauses the game: the state (&quot;Paused&quot;), where ui::PauseCover&apos;s «Пауза» is the heading on the board.</extracomment>
        <translation>Pauza</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Игра продолжается</source>
        <extracomment>Said as a pause ends, before where the game stands.</extracomment>
        <translation>Gra wznowiona</translation>
    </message>
</context>
<context>
    <name>ui::MenuKeyboard</name>
    <message>
        <location filename="../ui/menus/menu_keyboard.cc" line="+19"/>
        <source>%1 меню</source>
        <extracomment>Said as a menu opens: %1 is the menu&apos;s title (&quot;Game&quot;, &quot;Settings&quot;).</extracomment>
        <translation>Menu %1</translation>
    </message>
</context>
<context>
    <name>ui::MoveNarration</name>
    <message>
        <location filename="../ui/speech/move_narration.cc" line="+21"/>
        <source>Осталась минута</source>
        <translation>Została minuta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 30 секунд</source>
        <translation>Zostało 30 sekund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 10 секунд</source>
        <translation>Zostało 10 sekund</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, собран</source>
        <extracomment>Said when a column is completed: %1 is the column as it stood, &quot;Столбец %1: %2&quot; («Column 2: 21 points, 3 cards»).</extracomment>
        <translation>%1, ułożona</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Счёт: %1</source>
        <extracomment>%1: the total score.</extracomment>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Уровень %1 из %2: %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the number of levels, %3 the level&apos;s name and deck as the window&apos;s caption gives them (&quot;Easy (32 cards)&quot;).</extracomment>
        <translation>Poziom %1 z %2: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n минута</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минуты</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минут</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Загружено</source>
        <extracomment>Said as a saved game has been loaded, before its level, score and card.</extracomment>
        <translation>Wczytano</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время уровня: без ограничения</source>
        <translation>Czas na poziom: bez limitu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Время уровня: %1</source>
        <translation>Czas na poziom: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>В колоде: %1</source>
        <extracomment>%1: the cards left in the level, the current one included.</extracomment>
        <translation>W talii: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сыграно %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time played in a level without a time limit.</extracomment>
        <translation>Upłynęło %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Осталось %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time left in the level.</extracomment>
        <translation>Zostało %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Столбец %1 закрыт</source>
        <translation>Kolumna %1 zablokowana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Закрыты столбцы %1</source>
        <extracomment>%1 lists the locked columns&apos; numbers, &quot;1, 3&quot;.</extracomment>
        <translation>Zablokowane kolumny %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Записано в таблицу результатов</source>
        <translation>Zapisano w tabeli wyników</translation>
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
        <translation>Pauza</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Продолжить: P, Pause или щелчок</source>
        <extracomment>Under the cover&apos;s heading: the keys P and Pause, or a click on the cover, resume the game.</extracomment>
        <translation>Wznów: P, Pause lub kliknięcie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжится, когда вы вернётесь к окну</source>
        <translation>Gra zostanie wznowiona, gdy wrócisz do okna</translation>
    </message>
</context>
<context>
    <name>ui::ResultsModel</name>
    <message>
        <location filename="../ui/windows/results_model.cc" line="+106"/>
        <source>Имя</source>
        <translation>Imię</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Результат</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>ui::ResultsWindow</name>
    <message>
        <location filename="../ui/windows/results_window.cc" line="+44"/>
        <location line="+8"/>
        <source>Результаты</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+79"/>
        <source>Очистить</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>По столбцу «%1», %2</source>
        <extracomment>Said by the screen reader as the rows are sorted: %1 is the column&apos;s title, %2 the way the rows now run (&quot;по возрастанию&quot; or &quot;по убыванию&quot;).</extracomment>
        <translation>Według kolumny „%1”, %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по возрастанию</source>
        <translation>rosnąco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по убыванию</source>
        <translation>malejąco</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их будет нельзя.</source>
        <translation>Wyczyścić tabelę wyników? Wszystkie imiona i punkty zostaną usunięte i nie będzie można ich przywrócić.</translation>
    </message>
</context>
<context>
    <name>ui::ReviewModel</name>
    <message>
        <location filename="../ui/windows/review_window.cc" line="+114"/>
        <source>Ход %1</source>
        <translation>Ruch %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>уровень %1</source>
        <translation>poziom %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>карта: %1</source>
        <translation>karta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>положена в столбец %1</source>
        <translation>położona w kolumnie %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>совет: столбец %1</source>
        <translation>rada: kolumna %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>потеря: %1</source>
        <translation>strata: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ход</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Poziom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карта</source>
        <translation>Karta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбец</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Совет</source>
        <translation>Rada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потеря</source>
        <translation>Strata</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message numerus="yes">
        <location line="-118"/>
        <source>%n хода</source>
        <translation>
            <numerusform>%n ruchu</numerusform>
            <numerusform>%n ruchów</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+1"/>
        <source>%n ходов</source>
        <translation>
            <numerusform>%n ruchu</numerusform>
            <numerusform>%n ruchów</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>валет</source>
        <translation>walet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>дама</source>
        <translation>dama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>король</source>
        <translation>król</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>туз</source>
        <translation>as</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>джокер</source>
        <translation>dżoker</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Совпало с советником: %1 из %2. Ожидаемая потеря: %3.</source>
        <translation>Zgodne z radami: %1 z %2. Oczekiwana strata: %3.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Разбор игры</source>
        <translation>Analiza gry</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ходы, стоившие очков</source>
        <translation>Ruchy, które kosztowały punkty</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OK</source>
        <translation>OK</translation>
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
&lt;p&gt;Karty są rozdawane po jednej. Bieżąca karta leży po lewej, a pod nią widać, ile kart poziomu
zostało (razem z bieżącą). Kliknij w dowolnym miejscu kolumny, aby położyć w niej bieżącą
kartę, albo naciśnij klawisz z numerem kolumny: 1, 2, 3 lub 4 (w głównym rzędzie lub na
klawiaturze numerycznej). Tab przechodzi od kolumny do kolumny, a Enter lub spacja kładzie
kartę w wybranej. Jedno naciśnięcie kładzie jedną kartę, nawet jeśli przytrzymasz klawisz.
Nad każdą z czterech kolumn widać sumę jej punktów.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;С программой чтения с экрана&lt;/h3&gt;
&lt;p&gt;Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Z czytnikiem ekranu&lt;/h3&gt;
&lt;p&gt;Czytnik ekranu może zajmować klawiaturę numeryczną (Orca używa jej do przeglądania
ekranu): wtedy graj cyframi z głównego rzędu albo klawiszami Tab i Enter. F3 („Gra → Stan
gry”) odczytuje, jak wygląda gra: poziom, bieżącą kartę, wynik, liczbę pozostałych kart,
czas i zablokowane kolumny.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Ile są warte karty&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Karty od 2 do 10 — tyle, ile wynosi ich wartość.&lt;/li&gt;
&lt;li&gt;Walet, dama i król — po 10 punktów.&lt;/li&gt;
&lt;li&gt;As — 11 punktów, jeśli suma kolumny nie przekroczy przez to 21, w przeciwnym razie 1.
Jeśli kolumna przekroczyła 21, a jest w niej as liczony za 11, ten as zaczyna się liczyć
za 1.&lt;/li&gt;
&lt;li&gt;Dżoker od razu dopełnia do 21 dowolną otwartą kolumnę, nawet pustą.&lt;/li&gt;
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
        <translation>&lt;h3&gt;Punkty&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Za każdą położoną kartę — 50 punktów.&lt;/li&gt;
&lt;li&gt;Kolumna, która da dokładnie 21 albo zbierze pięć kart o sumie nie większej niż 21, zostaje
zdjęta, a za nią jest premia: 100 punktów razy numer kolumny (od lewej do prawej: 100, 200,
300, 400).&lt;/li&gt;
&lt;li&gt;Gdy kończy się talia poziomu albo gra, za każdą kartę, która została na stole (także
w zablokowanych kolumnach), jest jeszcze 200 punktów.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Перебор&lt;/h3&gt;
&lt;p&gt;Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fura&lt;/h3&gt;
&lt;p&gt;Kolumna, której suma przekroczyła 21 (fura), zostaje zablokowana do końca poziomu: nad nią
pojawia się znak blokady, jej karty zakrywa kłódka i nie można już do niej nic kłaść. Gdy
zablokowane są wszystkie cztery kolumny, gra się kończy.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Czas&lt;/h3&gt;
&lt;p&gt;Na każdy poziom masz trzy minuty. Zegar rusza z pierwszą kartą położoną na poziomie; pasek
w lewym górnym rogu pokazuje, ile czasu upłynęło. Gdy ułożona kolumna jest zdejmowana, zegar
stoi. Gdy czas minie, gra się kończy.&lt;/p&gt;
&lt;p&gt;„Ustawienia → Czas na poziom” pozwala grać we własnym tempie: „6 minut” na poziom albo
„Bez limitu”. Bez limitu zegar pokazuje, ile czasu upłynęło, pasek pozostaje pełny, a poziom
kończy się dopiero razem z talią albo gdy zablokowane są wszystkie cztery kolumny. Wybór
obowiązuje od następnej gry. Takie gry nie są zapisywane w tabeli wyników; zapisana gra
zawsze jest kontynuowana z trzema minutami na poziom.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Poziomy&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Łatwy: 32 karty.&lt;/li&gt;
&lt;li&gt;Średni: 45 kart.&lt;/li&gt;
&lt;li&gt;Trudny: 58 kart.&lt;/li&gt;
&lt;li&gt;Bardzo trudny: 58 kart.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;W talii każdego poziomu jest sześć dżokerów. Gdy talia poziomu się skończy, gra zostaje
automatycznie zapisana i zaczyna się następny poziom: stół jest pusty, zegar znów pokazuje
trzy minuty, a zdobyte punkty zostają. Gdy skończy się talia czwartego poziomu, gra jest
ukończona.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Nowa gra i koniec gry&lt;/h3&gt;
&lt;p&gt;„Gra → Nowa gra” (F2) zaczyna nową grę w dowolnej chwili; punkty przerwanej gry przepadają.
„Gra → Zakończ grę” (Ctrl+E) kończy bieżącą grę i podlicza punkty.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Podpowiedź, demonstracja i analiza&lt;/h3&gt;
&lt;p&gt;„Gra → Podpowiedź” (H) zaznacza na stole kolumnę, którą radzi program, i mówi dlaczego;
ponownie dla tej samej karty — następną w kolejności kolumnę. Znacznik znika wraz z nową kartą.
Gra, w której była podpowiedź, nie jest zapisywana w tabeli wyników i jest liczona
w statystykach osobno.&lt;/p&gt;
&lt;p&gt;„Gra → Demonstracja” (D) gra sama, mniej więcej jedną kartę na sekundę (przy animacji
„Bardzo szybko” — szybciej), i zaczyna nową grę, jeśli żadna nie trwa. Dowolny klawisz lub
kliknięcie zatrzymuje demonstrację i oddaje ci grę. Gra, w której grała demonstracja, nie
trafia ani do tabeli wyników, ani do statystyk.&lt;/p&gt;
&lt;p&gt;„Gra → Analiza gry...” po zakończeniu gry pokazuje ruchy, które kosztowały punkty: numer
ruchu, poziom, kartę, kolumnę, do której trafiła, radę programu i oczekiwaną stratę, a u góry —
ile ruchów zgadzało się z radą i ile punktów stracono w sumie.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pauza&lt;/h3&gt;
&lt;p&gt;„Gra → Pauza” (P lub Pause) zatrzymuje zegar i zakrywa stół; P, Pause lub kliknięcie stołu
wznawia grę. Dopóki okno gry nie jest aktywne (inny program, okno zminimalizowane, otwarte
zasady, „O grze”, wyniki lub statystyki), gra sama się wstrzymuje i sama się wznawia, gdy
okno znów jest aktywne.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Wyniki&lt;/h3&gt;
&lt;p&gt;Po zakończeniu gry z wynikiem większym od zera możesz wpisać swoje imię do tabeli wyników;
puste imię jest zapisywane jako „Unknown”, a „Anuluj” niczego nie zapisuje. Wynik poniżej
15000 jest proponowany tylko wtedy, gdy zaznaczona jest opcja „Ustawienia → Zapisuj w tabeli
wyniki poniżej 15000”. Tabelę pokazuje „Gra → Wyniki...”, a przycisk „Wyczyść” usuwa ją
w całości. Wiersze są ułożone w kolejności zapisu; kliknięcie nagłówka kolumny lub spacja
w tabeli sortuje je według tej kolumny (wyniki — od największego do najmniejszego, imiona —
alfabetycznie), a ponowne — w odwrotnej kolejności.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Statystyki&lt;/h3&gt;
&lt;p&gt;„Gra → Statystyki...” (Ctrl+T) pokazuje, ile gier rozegrano i jak się zakończyły, najlepszy
i średni wynik, kolumny ułożone na 21 i z pięciu kart, zablokowane kolumny, dżokery, karty
i czas gry, to samo dla każdego poziomu oraz wykres ostatnich 50 wyników. Liczy się każda
zakończona gra, nawet niezapisana w tabeli wyników. Gry z innym czasem na poziom są liczone
osobno: okno pokazuje te, które rozegrano z czasem bieżącej gry (albo następnej, jeśli żadna
gra nie trwa). „Wyzeruj” po potwierdzeniu zaczyna to liczenie od nowa.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Сохранённая игра&lt;/h3&gt;
&lt;p&gt;При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Zapisana gra&lt;/h3&gt;
&lt;p&gt;Przy każdym przejściu na następny poziom gra jest zapisywana (przechowywany jest tylko
ostatni zapis). „Gra → Wczytaj grę” wznawia ją od początku zapisanego poziomu z zapisanym
wynikiem; wczytać można, gdy zegar stoi, i tylko raz.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ustawienia&lt;/h3&gt;
&lt;p&gt;„Animacja” określa, jak długo ułożona kolumna pozostaje widoczna, zanim zostanie zdjęta:
„Bardzo szybko” — od razu, „Normalnie” — 0,2 sekundy, „Wolno” — 0,5 sekundy. „Motyw” zmienia
wygląd stołu i kart w dowolnej chwili. „Czas na poziom” — trzy minuty, sześć minut albo bez
limitu (zob. „Czas”).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>Правила игры</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ui::SpokenTexts</name>
    <message numerus="yes">
        <location filename="../ui/language/counts.cc" line="+14"/>
        <source>%n очко</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очка</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очков</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/speech/spoken_texts.cc" line="+18"/>
        <source>%n карта</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карты</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карт</source>
        <translation>
            <numerusform>%n karta</numerusform>
            <numerusform>%n karty</numerusform>
            <numerusform>%n kart</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>двойка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dwójka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тройка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>trójka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>четвёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>czwórka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>пятёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>piątka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>шестёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>szóstka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>семёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>siódemka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>восьмёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>ósemka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>девятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>десятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>валет</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>walet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>дама</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dama</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>король</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>król</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карта: %1, %2</source>
        <extracomment>The current card: %1 is its name (lower case, from the list of names), %2 its points.</extracomment>
        <translation>Karta: %1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Карта: туз, 1 или 11</source>
        <translation>Karta: as, 1 lub 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: джокер</source>
        <translation>Karta: dżoker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: нет</source>
        <translation>Karta: brak</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет игры: F2 — новая игра</source>
        <translation>Brak gry: F2 — nowa gra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1 закрыт</source>
        <extracomment>Said when a key tries a locked column: %1 is its number.</extracomment>
        <translation>Kolumna %1 zablokowana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Подождите</source>
        <translation>Zaczekaj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пауза: P — продолжить</source>
        <translation>Pauza: P — wznów</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время стоит: пауза не нужна</source>
        <translation>Czas stoi: pauza niepotrzebna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>станет 21, +%1</source>
        <translation>będzie 21, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>пять карт, +%1</source>
        <translation>pięć kart, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>закроется: %1, +%2 в конце уровня</source>
        <translation>zablokuje się: %1, +%2 na koniec poziomu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>станет %1, без риска</source>
        <translation>będzie %1, bez ryzyka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>станет %1, риск перебора %2 %</source>
        <translation>będzie %1, ryzyko fury %2%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсказка: столбец %1, %2</source>
        <translation>Podpowiedź: kolumna %1, %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Столбец %1: закрыт, перебор, %2</source>
        <extracomment>A locked column: %1 is its number, %2 how many cards it holds (&quot;3 cards&quot;).</extracomment>
        <translation>Kolumna %1: zablokowana, fura, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1: пусто</source>
        <translation>Kolumna %1: pusta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, туз за 11</source>
        <extracomment>%1 is a column&apos;s points (&quot;16 points&quot;); an ace in it counts 11 for now.</extracomment>
        <translation>%1, as za 11</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Столбец %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its points and cards (&quot;16 points, 2 cards&quot;).</extracomment>
        <translation>Kolumna %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsChart</name>
    <message>
        <location filename="../ui/language/numbers.cc" line="+16"/>
        <source>&#xa0;</source>
        <comment>what sets a number&apos;s thousands apart: 24 550</comment>
        <translation>&#xa0;</translation>
    </message>
    <message>
        <location filename="../ui/windows/statistics_chart.cc" line="+43"/>
        <source>игр ещё не было</source>
        <translation>nie rozegrano jeszcze żadnej gry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>последняя игра: %1</source>
        <translation>ostatnia gra: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>последняя %n игра</source>
        <translation>
            <numerusform>ostatnia %n gra</numerusform>
            <numerusform>ostatnie %n gry</numerusform>
            <numerusform>ostatnich %n gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игры</source>
        <translation>
            <numerusform>ostatnia %n gra</numerusform>
            <numerusform>ostatnie %n gry</numerusform>
            <numerusform>ostatnich %n gier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игр</source>
        <translation>
            <numerusform>ostatnia %n gra</numerusform>
            <numerusform>ostatnie %n gry</numerusform>
            <numerusform>ostatnich %n gier</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: от %2 до %3, в среднем %4, лучший результат в игре %5</source>
        <translation>%1: od %2 do %3, średnio %4, najlepszy wynik w grze %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>График результатов</source>
        <translation>Wykres wyników</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Игр ещё не было</source>
        <translation>Nie rozegrano jeszcze żadnej gry</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>лучший: %1 (игра %2)</source>
        <translation>najlepszy: %1 (gra %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>средний: %1</source>
        <translation>średni: %1</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <location filename="../ui/language/numbers.cc" line="+11"/>
        <source>dd.MM.yyyy, HH:mm</source>
        <comment>the format of a date and time</comment>
        <translation>dd.MM.yyyy, HH:mm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ч %2 мин %3 с</source>
        <translation>%1 godz. %2 min %3 s</translation>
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
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>1, простой</source>
        <translation>1, łatwy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, средний</source>
        <translation>2, średni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3, сложный</source>
        <translation>3, trudny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4, сверхсложный</source>
        <translation>4, bardzo trudny</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Сыграно игр</source>
        <translation>Rozegrane gry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время вышло</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Все столбцы заблокированы</source>
        <translation>Wszystkie kolumny zablokowane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пройдены все уровни</source>
        <translation>Ukończone wszystkie poziomy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закончены досрочно</source>
        <translation>Zakończone przed czasem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Средний результат</source>
        <translation>Średni wynik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцов собрано по 21</source>
        <translation>Kolumny ułożone na 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов собрано из пяти карт</source>
        <translation>Kolumny ułożone z pięciu kart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов заблокировано</source>
        <translation>Zablokowane kolumny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сыграно джокеров</source>
        <translation>Zagrane dżokery</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выложено карт</source>
        <translation>Wyłożone karty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время в игре</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Статистика</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итоги игр</source>
        <translation>Podsumowanie gier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Показатель</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Значение</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Уровни</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Уровень</source>
        <extracomment>The levels table&apos;s first column: each level.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игр</source>
        <extracomment>The levels table: the games that reached the level, and their share of all games.</extracomment>
        <translation>Gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лучший счёт</source>
        <extracomment>The levels table: the most points one game made within the level.</extracomment>
        <translation>Najlepszy wynik poziomu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время</source>
        <extracomment>The levels table: the level&apos;s clock time used, over all the games that reached it.</extracomment>
        <translation>Czas gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Результаты последних игр (не больше 50)</source>
        <translation>Wyniki ostatnich gier (najwyżej 50)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+70"/>
        <source>Сбросить</source>
        <translation>Wyzeruj</translation>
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
        <translation>Czas na każdy poziom: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>без ограничения</source>
        <translation>bez limitu</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Сбросить статистику игр с этим временем уровня? Они будут забыты, и вернуть их будет нельзя.</source>
        <translation>Wyzerować statystyki gier z tym czasem na poziom? Zostaną zapomniane i nie będzie można ich przywrócić.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Игр с подсказками</source>
        <translation>Gry z podpowiedziami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат с подсказками</source>
        <translation>Najlepszy wynik z podpowiedziami</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Средний результат с подсказками</source>
        <translation>Średni wynik z podpowiedziami</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>игр</source>
        <extracomment>How a screen reader names a cell of the levels table, in lower case, after the level&apos;s own cell (&quot;games: 3 (25 %)&quot;): the games that reached the level.</extracomment>
        <translation>gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>лучший счёт</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the best points in the level.</extracomment>
        <translation>najlepszy wynik poziomu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the level.s clock time used.</extracomment>
        <translation>czas gry</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Уровень %1</source>
        <extracomment>%1 is the level&apos;s number and name, &quot;1, easy&quot;.</extracomment>
        <translation>Poziom %1</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="-133"/>
        <location filename="../ui/board/time_bar.cc" line="+30"/>
        <source>Осталось времени</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <location filename="../ui/board/time_bar.cc" line="+0"/>
        <source>Прошло времени</source>
        <translation>Miniony czas</translation>
    </message>
</context>
</TS>
