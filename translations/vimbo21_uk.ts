<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../engine/game.cc" line="+19"/>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <extracomment>The window&apos;s caption during a level. A screen reader says the part after the last &quot;: &quot; as the level&apos;s name and deck, so keep that &quot;: &quot; before them.</extracomment>
        <translation>Vimbo 21. Рівень складності: Легкий (32 карти)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Рівень складності: Середній (45 карт)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Рівень складності: Складний (58 карт)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Рівень складності: Надскладний (58 карт)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation>Гру закінчено. Усі стовпці заблоковано.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время игры вышло.</source>
        <translation>Час гри вийшов.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Игра отменена.</source>
        <extracomment>The first line of the box after «Закончить» (&quot;End Game&quot;): the player ended the game, and its score is tallied and may be recorded, as the lines after it say.</extracomment>
        <translation>Ви завершили гру.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <extracomment>The fourth level&apos;s deck has run out: the player has won the whole game.</extracomment>
        <translation>Останній рівень пройдено!<byte value="xd"/>
Ви пройшли всі рівні складності!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <extracomment>A level&apos;s deck has run out: the level is won, the game saved, and the next level begins.</extracomment>
        <translation>Рівень пройдено!<byte value="xd"/>
Гру автоматично збережено.<byte value="xd"/>
Ви переходите на наступний рівень!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет сохраненной игры.</source>
        <translation>Немає збереженої гри.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вам удалось набрать %1 очков!</source>
        <extracomment>The line after how a game ended: %1 is its total score.</extracomment>
        <translation>Ваш рахунок: %1!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation>Гра без обмеження часу до таблиці результатів не заноситься.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Гра по %n хвилині на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилини на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилин на рівень до таблиці результатів не заноситься.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Гра по %n хвилині на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилини на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилин на рівень до таблиці результатів не заноситься.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Гра по %n хвилині на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилини на рівень до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра по %n хвилин на рівень до таблиці результатів не заноситься.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику.</source>
        <translation>У цій грі грала демонстрація, тож її не заносять ні до таблиці результатів, ні до статистики.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Игра с %n подсказкой в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Гра з %n підказкою до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра з %n підказками до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра з %n підказками до таблиці результатів не заноситься.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра с %n подсказками в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Гра з %n підказкою до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра з %n підказками до таблиці результатів не заноситься.</numerusform>
            <numerusform>Гра з %n підказками до таблиці результатів не заноситься.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../ui/program.cc" line="+40"/>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation>Використання: vimbo21 [--help] [--version] — карткова гра «Vimbo 21»; правила в грі: F1.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation>vimbo21: потрібен графічний сеанс (X11 або Wayland), але не задано ні DISPLAY, ні WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Недостаточно системной памяти.</source>
        <translation>Недостатньо системної пам’яті.</translation>
    </message>
</context>
<context>
    <name>SkinWords</name>
    <message>
        <location filename="../board/skin_words.h" line="+30"/>
        <source>СЧЁТ</source>
        <extracomment>Painted on the board&apos;s background, above the score, in capitals: about 60 pixels of small bold letters (up to 9 letters).</extracomment>
        <translation>РАХУНОК</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>КАРТА</source>
        <extracomment>Painted on the board&apos;s background, under the card waiting to be placed, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>КАРТА</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>В КОЛОДЕ</source>
        <extracomment>Painted on the board&apos;s background, above the number of cards left in the level&apos;s deck, in capitals: 82 pixels of small bold letters (up to 12 letters).</extracomment>
        <translation>У КОЛОДІ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>В</source>
        <extracomment>The jack&apos;s letter in the corners of its card: one letter (English J).</extracomment>
        <translation>В</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Д</source>
        <extracomment>The queen&apos;s letter in the corners of its card: one letter (English Q).</extracomment>
        <translation>Д</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>К</source>
        <extracomment>The king&apos;s letter in the corners of its card: one letter (English K).</extracomment>
        <translation>К</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Т</source>
        <extracomment>The ace&apos;s letter in the corners of its card: one letter (English A).</extracomment>
        <translation>Т</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 или 11</source>
        <extracomment>Painted small on the ace, under its suit: the two values an ace counts, 1 or 11. About 60 pixels of tiny letters (up to 10 characters).</extracomment>
        <translation>1 або 11</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ДЖОКЕР</source>
        <extracomment>The joker&apos;s name across the top of its card, in capitals: 71 pixels of small bold letters (up to 8 letters).</extracomment>
        <translation>ДЖОКЕР</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ПЕРЕБОР</source>
        <extracomment>On the mark above a column that passed 21 and is locked for the rest of the level, under a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).</extracomment>
        <translation>ПЕРЕБІР</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЗАКРЫТ</source>
        <extracomment>Across the top of each card of a locked column, beside a small padlock, in capitals: 49 pixels of small bold letters (up to 7 letters).</extracomment>
        <translation>ЗАКРИТО</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Классика</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: green felt and cards with pips.</extracomment>
        <translation>Класика</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полночь</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: a starry night-blue table and cards with one large rank.</extracomment>
        <translation>Північ</translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <location filename="../engine/statistics_log.cc" line="+61"/>
        <source>Эта игра не учтена в статистике: в ней уже столько игр, сколько она может сосчитать.<byte value="xd"/>
Сбросьте статистику, чтобы считать игры дальше.</source>
        <translation>Цю гру не враховано в статистиці: у ній уже стільки ігор, скільки вона може полічити.<byte value="xd"/>
Скиньте статистику, щоб рахувати ігри далі.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Файл статистики &quot;%1&quot; сейчас занят другой копией игры.<byte value="xd"/>
Эта игра не потеряна: она будет записана в статистику в конце следующей игры или при выходе из игры.</source>
        <translation>Файл статистики «%1» зараз зайнятий іншою копією гри.<byte value="xd"/>
Цю гру не втрачено: її буде записано до статистики наприкінці наступної гри або під час виходу з гри.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Игра не записана в статистику: не хватило памяти.</source>
        <translation>Гру не записано до статистики: забракло пам’яті.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Игра не записана в статистику из-за непредвиденной ошибки.</source>
        <translation>Гру не записано до статистики через непередбачену помилку.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation>Файл статистики «%1» не вдається прочитати: його пошкоджено, або це не файл.<byte value="xd"/>
Його збережено як «%2», а статистику розпочато заново.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Статистика в файле &quot;%1&quot; принадлежит более новой версии игры: она оставлена как есть, а эта версия ведёт свою статистику в файле &quot;%2&quot;.</source>
        <translation>Статистика у файлі «%1» належить новішій версії гри: її залишено як є, а ця версія веде власну статистику у файлі «%2».</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <location filename="../storage/file_error.cc" line="+57"/>
        <source>недостаточно места на диске</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>недостатньо місця на диску</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>превышена дисковая квота</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>перевищено дискову квоту</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отказано в доступе</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>у доступі відмовлено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>диск доступен только для чтения</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>диск доступний лише для читання</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл или папка не найдены</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл або теку не знайдено</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка ввода-вывода</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>помилка введення-виведення</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это не обычный файл, а устройство или канал</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>це не звичайний файл, а пристрій або канал</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком много символических ссылок</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>забагато символічних посилань</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят другой копией игры</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл зайнятий іншою копією гри</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл нельзя заблокировать</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл не можна заблокувати</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>путь проходит не через папку</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>частина шляху не є текою</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>открыто слишком много файлов</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>відкрито забагато файлів</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком длинное имя файла</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>задовга назва файлу</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл зайнятий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл с таким именем уже есть</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл із такою назвою вже є</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл слишком велик</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>недостаточно памяти</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>недостатньо пам’яті</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>символічне посилання належить іншому користувачеві, а не вам і не власникові теки</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>это символическая ссылка, а не обычный файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>це символічне посилання, а не звичайний файл</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл принадлежит другому пользователю</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>файл належить іншому користувачеві</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>другая программа всё время подменяет файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>інша програма весь час підмінює файл</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>системная ошибка %1 (%2)</source>
        <extracomment>A reason without words of the game&apos;s own, lower case like the others: %1 is the system&apos;s error number, %2 the system&apos;s own description of it (in English).</extracomment>
        <translation>системна помилка %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося прочитати файл «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося записати файл «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося створити файл поруч із файлом «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося створити теку «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося зберегти на диск файл «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося замінити файл «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося видалити файл «%1»: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Не вдалося заблокувати файл «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <location filename="../ui/frame/vimbo_application.cc" line="+52"/>
        <source>Неизвестная ошибка.</source>
        <translation>Невідома помилка.</translation>
    </message>
</context>
<context>
    <name>ui::AccessibleCheckItem</name>
    <message>
        <location filename="../ui/menus/menu_accessibility.cc" line="+102"/>
        <source>, не выбрано</source>
        <extracomment>Added by the screen reader after a choice of a set that is not the chosen one (&quot;Slow, not selected&quot;): starts with its comma.</extracomment>
        <translation>, не вибрано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, выключено</source>
        <extracomment>Added after an on/off item that is off (&quot;Sound, off&quot;): starts with its comma.</extracomment>
        <translation>, вимкнено</translation>
    </message>
</context>
<context>
    <name>ui::BoardWidget</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="+35"/>
        <source>Игровое поле</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>В колоде</source>
        <translation>У колоді</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Счёт</source>
        <extracomment>The board&apos;s score as a screen reader names it, before its value.</extracomment>
        <translation>Рахунок</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Время</source>
        <extracomment>The board&apos;s clock as a screen reader names it, before its value: the time left in the level (or played, without a time limit).</extracomment>
        <translation>Час</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Демонстрация: любая клавиша или щелчок — стоп</source>
        <translation>Демонстрація: будь-яка клавіша або клацання — стоп</translation>
    </message>
</context>
<context>
    <name>ui::Dialogs</name>
    <message>
        <location filename="../ui/frame/dialogs.cc" line="+52"/>
        <source>Отмена</source>
        <extracomment>The button that keeps things as they are in a question the game asks (clearing the results): Qt&apos;s own &quot;Cancel&quot; in your language.</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <location filename="../ui/frame/dialogs.h" line="+39"/>
        <source>Введите ваше имя или нажмите Cancel, если не хотите заносить ваши очки в результаты:</source>
        <extracomment>The name dialog&apos;s prompt. Its &quot;Cancel&quot; is the dialog&apos;s own button, which Qt translates: write it as Qt&apos;s translation into your language does (in English, &quot;Cancel&quot;).</extracomment>
        <translation>Введіть своє ім’я або натисніть «Скасувати», якщо не хочете заносити свої очки до результатів:</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
    <message>
        <location filename="../ui/menus/main_menu.cc" line="+52"/>
        <source>&amp;Игра</source>
        <comment>menu bar</comment>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Новая</source>
        <comment>Game menu</comment>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Закончить</source>
        <comment>Game menu</comment>
        <translation>&amp;Завершити гру</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Пауза</source>
        <comment>Game menu</comment>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сост&amp;ояние игры</source>
        <comment>Game menu</comment>
        <translation>Стан &amp;гри</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подс&amp;казка</source>
        <comment>Game menu</comment>
        <translation>Під&amp;казка</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Демонстрация</source>
        <comment>Game menu</comment>
        <translation>&amp;Демонстрація</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Раз&amp;бор игры...</source>
        <comment>Game menu</comment>
        <translation>Роз&amp;бір гри...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>За&amp;грузить</source>
        <comment>Game menu</comment>
        <translation>Заван&amp;тажити гру</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Результаты...</source>
        <comment>Game menu</comment>
        <translation>&amp;Результати...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Статистика...</source>
        <comment>Game menu</comment>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Выход</source>
        <comment>Game menu</comment>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Настройки</source>
        <comment>menu bar</comment>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Анимация</source>
        <comment>Settings menu</comment>
        <translation>&amp;Анімація</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Очень быстро</source>
        <comment>Animation menu</comment>
        <translation>&amp;Дуже швидко</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Нормально</source>
        <comment>Animation menu</comment>
        <translation>&amp;Нормально</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Медленно</source>
        <comment>Animation menu</comment>
        <translation>&amp;Повільно</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Скин</source>
        <comment>Settings menu</comment>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Время уровня</source>
        <comment>Settings menu</comment>
        <translation>&amp;Час рівня</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;3 минуты</source>
        <comment>Level time menu</comment>
        <translation>&amp;3 хвилини</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;6 минут</source>
        <comment>Level time menu</comment>
        <translation>&amp;6 хвилин</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Без ограничения</source>
        <comment>Level time menu</comment>
        <translation>&amp;Без обмеження</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Зв&amp;ук</source>
        <comment>Settings menu</comment>
        <translation>Зв&amp;ук</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Заносить в таблицу результаты меньше 15000</source>
        <comment>Settings menu</comment>
        <translation>&amp;Записувати до таблиці результати, менші за 15000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка</source>
        <comment>menu bar</comment>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Правила игры...</source>
        <comment>Help menu</comment>
        <translation>&amp;Правила гри...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Об игре...</source>
        <comment>Help menu</comment>
        <translation>Про &amp;гру...</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <location filename="../ui/board/skin_loading.cc" line="+18"/>
        <source>Скина не существует.</source>
        <translation>Теми не існує.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ошибка в скине.</source>
        <translation>Помилка в темі.</translation>
    </message>
    <message>
        <location filename="../ui/frame/about.cc" line="+12"/>
        <source>© 2025–2026 Команда Vimbo 21</source>
        <translation>© 2025–2026 Команда Vimbo 21</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
E-mail: %3</source>
        <extracomment>The About box: %1 is &quot;Vimbo 21&quot;, the version and the copyright; %2 the web address; %3 the e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
Ел. пошта: %3</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+188"/>
        <source>Ни одного скина не найдено!</source>
        <translation>Не знайдено жодної теми!</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Демонстрация: любая клавиша — стоп</source>
        <translation>Демонстрація: будь-яка клавіша — стоп</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Демонстрация остановлена</source>
        <translation>Демонстрацію зупинено</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Разбор игры появится, когда игра будет закончена.</source>
        <translation>Розбір гри з’явиться, коли гру буде закінчено.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Пауза</source>
        <extracomment>Said by the screen reader as the player pauses the game: the state (&quot;Paused&quot;), where ui::PauseCover&apos;s «Пауза» is the heading on the board.</extracomment>
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Игра продолжается</source>
        <extracomment>Said as a pause ends, before where the game stands.</extracomment>
        <translation>Гру продовжено</translation>
    </message>
</context>
<context>
    <name>ui::MenuKeyboard</name>
    <message>
        <location filename="../ui/menus/menu_keyboard.cc" line="+19"/>
        <source>%1 меню</source>
        <extracomment>Said as a menu opens: %1 is the menu&apos;s title (&quot;Game&quot;, &quot;Settings&quot;).</extracomment>
        <translation>Меню %1</translation>
    </message>
</context>
<context>
    <name>ui::MoveNarration</name>
    <message>
        <location filename="../ui/speech/move_narration.cc" line="+21"/>
        <source>Осталась минута</source>
        <translation>Лишилася хвилина</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 30 секунд</source>
        <translation>Лишилося 30 секунд</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 10 секунд</source>
        <translation>Лишилося 10 секунд</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, собран</source>
        <extracomment>Said when a column is completed: %1 is the column as it stood, &quot;Столбец %1: %2&quot; («Column 2: 21 points, 3 cards»).</extracomment>
        <translation>%1, зібрано</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Счёт: %1</source>
        <extracomment>%1: the total score.</extracomment>
        <translation>Рахунок: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Уровень %1 из %2: %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the number of levels, %3 the level&apos;s name and deck as the window&apos;s caption gives them (&quot;Easy (32 cards)&quot;).</extracomment>
        <translation>Рівень %1 з %2: %3</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n минута</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минуты</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n минут</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Загружено</source>
        <extracomment>Said as a saved game has been loaded, before its level, score and card.</extracomment>
        <translation>Завантажено</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время уровня: без ограничения</source>
        <translation>Час рівня: без обмеження</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Время уровня: %1</source>
        <translation>Час рівня: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>В колоде: %1</source>
        <extracomment>%1: the cards left in the level, the current one included.</extracomment>
        <translation>У колоді: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сыграно %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time played in a level without a time limit.</extracomment>
        <translation>Минуло %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Осталось %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time left in the level.</extracomment>
        <translation>Лишилося %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Столбец %1 закрыт</source>
        <translation>Стовпець %1 заблоковано</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Закрыты столбцы %1</source>
        <extracomment>%1 lists the locked columns&apos; numbers, &quot;1, 3&quot;.</extracomment>
        <translation>Заблоковано стовпці %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Записано в таблицу результатов</source>
        <translation>Записано до таблиці результатів</translation>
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
        <translation>Пауза</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Продолжить: P, Pause или щелчок</source>
        <extracomment>Under the cover&apos;s heading: the keys P and Pause, or a click on the cover, resume the game.</extracomment>
        <translation>Продовжити: P, Pause або клацання</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжится, когда вы вернётесь к окну</source>
        <translation>Гра продовжиться, коли ви повернетеся до вікна</translation>
    </message>
</context>
<context>
    <name>ui::ResultsModel</name>
    <message>
        <location filename="../ui/windows/results_model.cc" line="+106"/>
        <source>Имя</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
</context>
<context>
    <name>ui::ResultsWindow</name>
    <message>
        <location filename="../ui/windows/results_window.cc" line="+44"/>
        <location line="+8"/>
        <source>Результаты</source>
        <translation>Результати</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+79"/>
        <source>Очистить</source>
        <translation>Очистити</translation>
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
        <translation>За стовпцем «%1», %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по возрастанию</source>
        <translation>за зростанням</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по убыванию</source>
        <translation>за спаданням</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их будет нельзя.</source>
        <translation>Очистити таблицю результатів? Усі імена й очки буде видалено, і повернути їх не вдасться.</translation>
    </message>
</context>
<context>
    <name>ui::ReviewModel</name>
    <message>
        <location filename="../ui/windows/review_window.cc" line="+114"/>
        <source>Ход %1</source>
        <translation>Хід %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>уровень %1</source>
        <translation>рівень %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>карта: %1</source>
        <translation>карта: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>положена в столбец %1</source>
        <translation>покладено в стовпець %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>совет: столбец %1</source>
        <translation>порада: стовпець %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>потеря: %1</source>
        <translation>втрата: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ход</source>
        <translation>Хід</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карта</source>
        <translation>Карта</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбец</source>
        <translation>Стовпець</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Совет</source>
        <translation>Порада</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потеря</source>
        <translation>Втрата</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message numerus="yes">
        <location line="-118"/>
        <source>%n хода</source>
        <translation>
            <numerusform>%n ходу</numerusform>
            <numerusform>%n ходів</numerusform>
            <numerusform>%n ходів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+1"/>
        <source>%n ходов</source>
        <translation>
            <numerusform>%n ходу</numerusform>
            <numerusform>%n ходів</numerusform>
            <numerusform>%n ходів</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>валет</source>
        <translation>валет</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>дама</source>
        <translation>дама</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>король</source>
        <translation>король</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>туз</source>
        <translation>туз</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>джокер</source>
        <translation>джокер</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Совпало с советником: %1 из %2. Ожидаемая потеря: %3.</source>
        <translation>Збіглося з порадами: %1 з %2. Очікувана втрата: %3.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Разбор игры</source>
        <translation>Розбір гри</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ходы, стоившие очков</source>
        <translation>Ходи, що коштували очок</translation>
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
&lt;p&gt;Карти здаються по одній. Поточна карта лежить ліворуч, під нею показано, скільки карт рівня
залишилося (разом із поточною). Клацніть мишею будь-де на стовпці, щоб покласти в нього
поточну карту, або натисніть клавішу з номером стовпця: 1, 2, 3 або 4 (в основному ряду чи на
цифровій клавіатурі). Tab переходить від стовпця до стовпця, Enter або пробіл кладе карту
у вибраний. Одне натискання кладе одну карту, навіть якщо клавішу втримувати. Над кожним
із чотирьох стовпців видно суму його очок.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;С программой чтения с экрана&lt;/h3&gt;
&lt;p&gt;Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;З програмою читання з екрана&lt;/h3&gt;
&lt;p&gt;Програма читання з екрана може займати цифрову клавіатуру (в Orca вона служить для огляду
екрана): тоді грайте цифрами основного ряду або клавішами Tab і Enter. F3 («Гра → Стан гри»)
промовляє, як іде гра: рівень, поточну карту, рахунок, скільки карт залишилося, час і
заблоковані стовпці.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Скільки коштують карти&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Карти від 2 до 10 — за номіналом.&lt;/li&gt;
&lt;li&gt;Валет, дама й король — по 10 очок.&lt;/li&gt;
&lt;li&gt;Туз — 11 очок, якщо сума стовпця при цьому не перевищить 21, інакше 1. Якщо стовпець
перебрав, а в ньому є туз, що рахувався за 11, цей туз починає рахуватися за 1.&lt;/li&gt;
&lt;li&gt;Джокер одразу доповнює будь-який відкритий стовпець, навіть порожній, до 21.&lt;/li&gt;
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
        <translation>&lt;h3&gt;Очки&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;За кожну покладену карту — 50 очок.&lt;/li&gt;
&lt;li&gt;Стовпець, що набрав рівно 21 або п’ять карт із сумою не більше 21, прибирається, і за нього
дають премію: 100 очок, помножені на номер стовпця (зліва направо: 100, 200, 300, 400).&lt;/li&gt;
&lt;li&gt;Коли колода рівня закінчується або гра завершується, за кожну карту, що залишилася на
столі (і в заблокованих стовпцях), дають ще 200 очок.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Перебор&lt;/h3&gt;
&lt;p&gt;Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Перебір&lt;/h3&gt;
&lt;p&gt;Стовпець, сума якого перевищила 21, блокується до кінця рівня: над ним з’являється знак
блокування, його карти закриваються замком, і класти в нього більше не можна. Коли
заблоковано всі чотири стовпці, гру закінчено.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Час&lt;/h3&gt;
&lt;p&gt;На кожен рівень дається три хвилини. Годинник іде з першої карти, покладеної на рівні; смуга
ліворуч угорі показує час, що минув. Поки прибирається заповнений стовпець, годинник стоїть.
Коли час вийшов, гру закінчено.&lt;/p&gt;
&lt;p&gt;«Налаштування → Час рівня» дає змогу грати у своєму темпі: «6 хвилин» на рівень або «Без
обмеження». Без обмеження годинник показує, скільки часу минуло, смуга лишається повною,
а рівень закінчується лише разом із колодою або коли заблоковано всі чотири стовпці.
Вибір діє з наступної гри. Такі ігри не заносяться до таблиці результатів; збережена
гра завжди продовжується з трьома хвилинами на рівень.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Рівні&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Легкий: 32 карти.&lt;/li&gt;
&lt;li&gt;Середній: 45 карт.&lt;/li&gt;
&lt;li&gt;Складний: 58 карт.&lt;/li&gt;
&lt;li&gt;Надскладний: 58 карт.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;У колоді кожного рівня шість джокерів. Коли колода рівня закінчилася, гра автоматично
зберігається і починається наступний рівень: стіл порожній, на годиннику знову три хвилини,
набрані очки залишаються. Коли закінчується колода четвертого рівня, гру пройдено.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Нова гра і кінець гри&lt;/h3&gt;
&lt;p&gt;«Гра → Нова гра» (F2) починає нову гру будь-коли; очки перерваної гри пропадають.
«Гра → Завершити гру» (Ctrl+E) завершує поточну гру з підрахунком очок.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Підказка, демонстрація і розбір&lt;/h3&gt;
&lt;p&gt;«Гра → Підказка» (H) позначає на столі стовпець, який радить програма, і каже чому; ще раз
для тієї самої карти — наступний за силою стовпець. Позначка зникає з новою картою. Гра, у якій
була підказка, не заноситься до таблиці результатів і рахується в статистиці окремо.&lt;/p&gt;
&lt;p&gt;«Гра → Демонстрація» (D) грає сама, приблизно карта за секунду (з анімацією «Дуже швидко» —
швидше), і починає нову гру, якщо її немає. Будь-яка клавіша або клацання зупиняє демонстрацію
і повертає гру вам. Гра, у якій грала демонстрація, не заноситься ні до таблиці результатів,
ні до статистики.&lt;/p&gt;
&lt;p&gt;«Гра → Розбір гри...» після кінця гри показує ходи, які коштували очок: номер ходу, рівень,
карту, стовпець, куди вона лягла, пораду програми й очікувану втрату, а вгорі — скільки ходів
збіглося з порадою і скільки очок утрачено загалом.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Гра → Пауза» (P або Pause) зупиняє годинник і закриває стіл; P, Pause або клацання по столу
продовжують гру. Поки вікно гри не активне (інша програма, вікно згорнуте, відкриті правила,
«Про гру», результати чи статистика), гра сама стає на паузу і сама продовжується, коли вікно
знову активне.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Результати&lt;/h3&gt;
&lt;p&gt;Після кінця гри з ненульовим рахунком можна вписати своє ім’я до таблиці результатів; порожнє
ім’я записується як «Unknown», а «Скасувати» нічого не записує. Рахунок, менший за 15000,
пропонується лише тоді, коли позначено пункт «Налаштування → Записувати до таблиці результати,
менші за 15000». Таблицю показує «Гра → Результати...», кнопка «Очистити» стирає її повністю.
Рядки йдуть у порядку запису; клацання по заголовку стовпця або пробіл у таблиці впорядковує
їх за цим стовпцем (результати — від більшого до меншого, імена — за абеткою), ще раз —
у зворотному порядку.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Статистика&lt;/h3&gt;
&lt;p&gt;«Гра → Статистика...» (Ctrl+T) показує, скільки зіграно ігор і чим вони закінчилися,
найкращий і середній результат, стовпці, зібрані по 21 і п’ятьма картами, заблоковані стовпці,
джокери, карти й час у грі, те саме для кожного рівня і графік останніх 50 результатів. До
лічби йде кожна завершена гра, навіть не записана до таблиці результатів. Ігри з іншим часом
рівня рахуються окремо: вікно показує ті, що зіграні з часом поточної гри (або наступної,
якщо гри немає). «Скинути» після запитання починає цю лічбу заново.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Сохранённая игра&lt;/h3&gt;
&lt;p&gt;При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Збережена гра&lt;/h3&gt;
&lt;p&gt;Під час кожного переходу на наступний рівень гра зберігається (зберігається лише останнє
збереження). «Гра → Завантажити гру» продовжує її з початку збереженого рівня зі збереженим
рахунком; завантажити можна, поки годинник стоїть, і лише один раз.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Налаштування&lt;/h3&gt;
&lt;p&gt;«Анімація» задає, скільки заповнений стовпець лишається на виду, перш ніж прибратися:
«Дуже швидко» — одразу, «Нормально» — 0,2 секунди, «Повільно» — 0,5 секунди. «Тема» змінює
оформлення столу й карт будь-коли. «Час рівня» — три хвилини, шість хвилин або без
обмеження (див. «Час»).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>Правила игры</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>ui::SpokenTexts</name>
    <message numerus="yes">
        <location filename="../ui/language/counts.cc" line="+14"/>
        <source>%n очко</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очки</numerusform>
            <numerusform>%n очок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очка</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очки</numerusform>
            <numerusform>%n очок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очков</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очки</numerusform>
            <numerusform>%n очок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/speech/spoken_texts.cc" line="+18"/>
        <source>%n карта</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карты</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n карт</source>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карти</numerusform>
            <numerusform>%n карт</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>двойка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>двійка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тройка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>трійка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>четвёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>четвірка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>пятёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>п’ятірка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>шестёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>шістка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>семёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>сімка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>восьмёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>вісімка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>девятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>дев’ятка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>десятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>десятка</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>валет</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>валет</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>дама</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>дама</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>король</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>король</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карта: %1, %2</source>
        <extracomment>The current card: %1 is its name (lower case, from the list of names), %2 its points.</extracomment>
        <translation>Карта: %1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Карта: туз, 1 или 11</source>
        <translation>Карта: туз, 1 або 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: джокер</source>
        <translation>Карта: джокер</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: нет</source>
        <translation>Карта: немає</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет игры: F2 — новая игра</source>
        <translation>Немає гри: F2 — нова гра</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1 закрыт</source>
        <extracomment>Said when a key tries a locked column: %1 is its number.</extracomment>
        <translation>Стовпець %1 заблоковано</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Подождите</source>
        <translation>Зачекайте</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пауза: P — продолжить</source>
        <translation>Пауза: P — продовжити</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время стоит: пауза не нужна</source>
        <translation>Час стоїть: пауза не потрібна</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>станет 21, +%1</source>
        <translation>буде 21, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>пять карт, +%1</source>
        <translation>п’ять карт, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>закроется: %1, +%2 в конце уровня</source>
        <translation>заблокується: %1, +%2 наприкінці рівня</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>станет %1, без риска</source>
        <translation>буде %1, без ризику</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>станет %1, риск перебора %2 %</source>
        <translation>буде %1, ризик перебору %2&#xa0;%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсказка: столбец %1, %2</source>
        <translation>Підказка: стовпець %1, %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Столбец %1: закрыт, перебор, %2</source>
        <extracomment>A locked column: %1 is its number, %2 how many cards it holds (&quot;3 cards&quot;).</extracomment>
        <translation>Стовпець %1: заблоковано, перебір, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1: пусто</source>
        <translation>Стовпець %1: порожньо</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, туз за 11</source>
        <extracomment>%1 is a column&apos;s points (&quot;16 points&quot;); an ace in it counts 11 for now.</extracomment>
        <translation>%1, туз за 11</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Столбец %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its points and cards (&quot;16 points, 2 cards&quot;).</extracomment>
        <translation>Стовпець %1: %2</translation>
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
        <translation>ігор ще не було</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>последняя игра: %1</source>
        <translation>остання гра: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>последняя %n игра</source>
        <translation>
            <numerusform>остання %n гра</numerusform>
            <numerusform>останні %n гри</numerusform>
            <numerusform>останні %n ігор</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игры</source>
        <translation>
            <numerusform>остання %n гра</numerusform>
            <numerusform>останні %n гри</numerusform>
            <numerusform>останні %n ігор</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игр</source>
        <translation>
            <numerusform>остання %n гра</numerusform>
            <numerusform>останні %n гри</numerusform>
            <numerusform>останні %n ігор</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: от %2 до %3, в среднем %4, лучший результат в игре %5</source>
        <translation>%1: від %2 до %3, у середньому %4, найкращий результат у грі %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>График результатов</source>
        <translation>Графік результатів</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Игр ещё не было</source>
        <translation>Ігор ще не було</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>лучший: %1 (игра %2)</source>
        <translation>найкращий: %1 (гра %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>средний: %1</source>
        <translation>середній: %1</translation>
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
        <translation>%1 год %2 хв %3 с</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 мин %2 с</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 с</source>
        <translation>%1 с</translation>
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
        <translation>1, легкий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, средний</source>
        <translation>2, середній</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3, сложный</source>
        <translation>3, складний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4, сверхсложный</source>
        <translation>4, надскладний</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Сыграно игр</source>
        <translation>Зіграно ігор</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время вышло</source>
        <translation>Час вийшов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Все столбцы заблокированы</source>
        <translation>Усі стовпці заблоковано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пройдены все уровни</source>
        <translation>Пройдено всі рівні</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закончены досрочно</source>
        <translation>Завершено достроково</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат</source>
        <translation>Найкращий результат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Средний результат</source>
        <translation>Середній результат</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцов собрано по 21</source>
        <translation>Стовпців зібрано по 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов собрано из пяти карт</source>
        <translation>Стовпців зібрано з п’яти карт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов заблокировано</source>
        <translation>Стовпців заблоковано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сыграно джокеров</source>
        <translation>Зіграно джокерів</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выложено карт</source>
        <translation>Викладено карт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время в игре</source>
        <translation>Час у грі</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Статистика</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итоги игр</source>
        <translation>Підсумки ігор</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Показатель</source>
        <translation>Показник</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Значение</source>
        <translation>Значення</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Уровни</source>
        <translation>Рівні</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Уровень</source>
        <extracomment>The levels table&apos;s first column: each level.</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игр</source>
        <extracomment>The levels table: the games that reached the level, and their share of all games.</extracomment>
        <translation>Ігор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лучший счёт</source>
        <extracomment>The levels table: the most points one game made within the level.</extracomment>
        <translation>Найкращий рахунок рівня</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время</source>
        <extracomment>The levels table: the level&apos;s clock time used, over all the games that reached it.</extracomment>
        <translation>Час у грі</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Результаты последних игр (не больше 50)</source>
        <translation>Результати останніх ігор (не більше 50)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+70"/>
        <source>Сбросить</source>
        <translation>Скинути</translation>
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
        <translation>Час на кожен рівень: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>без ограничения</source>
        <translation>без обмеження</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Сбросить статистику игр с этим временем уровня? Они будут забыты, и вернуть их будет нельзя.</source>
        <translation>Скинути статистику ігор із цим часом рівня? Їх буде забуто, і повернути їх не вдасться.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Игр с подсказками</source>
        <translation>Ігор із підказками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат с подсказками</source>
        <translation>Найкращий результат із підказками</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Средний результат с подсказками</source>
        <translation>Середній результат із підказками</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>игр</source>
        <extracomment>How a screen reader names a cell of the levels table, in lower case, after the level&apos;s own cell (&quot;games: 3 (25 %)&quot;): the games that reached the level.</extracomment>
        <translation>ігор</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>лучший счёт</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the best points in the level.</extracomment>
        <translation>найкращий рахунок рівня</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the level.s clock time used.</extracomment>
        <translation>час у грі</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Уровень %1</source>
        <extracomment>%1 is the level&apos;s number and name, &quot;1, easy&quot;.</extracomment>
        <translation>Рівень %1</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="-133"/>
        <location filename="../ui/board/time_bar.cc" line="+30"/>
        <source>Осталось времени</source>
        <translation>Лишилося часу</translation>
    </message>
    <message>
        <location filename="../ui/board/time_bar.cc" line="+0"/>
        <source>Прошло времени</source>
        <translation>Минуло часу</translation>
    </message>
</context>
</TS>
