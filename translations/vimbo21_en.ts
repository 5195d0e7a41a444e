<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время игры вышло.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра отменена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет сохраненной игры.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вам удалось набрать %1 очков!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён, записан другой версией игры или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <source>недостаточно места на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отказано в доступе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>диск доступен только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство или канал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл занят другой копией игры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл нельзя заблокировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>путь проходит не через папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл с таким именем уже есть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>это символическая ссылка, а не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>файл принадлежит другому пользователю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>другая программа всё время подменяет файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::RulesWindow</name>
    <message>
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
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;New game and ending a game&lt;/h3&gt;
&lt;p&gt;“Game → New Game” (F2) starts a new game at any time; the score of the game you leave is lost.
“Game → End Game” (Ctrl+E) ends the current game and tallies its score.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pause&lt;/h3&gt;
&lt;p&gt;“Game → Pause” (P or Pause) stops the clock and covers the table; P, Pause or a click on the
table resumes play. While the game&apos;s window is not active (you are in another program, the
window is minimized, or the rules, “About”, the results or the statistics are open), the game
pauses by itself, and resumes by itself when the window is active again.&lt;/p&gt;</translation>
    </message>
    <message>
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
offered only when “Settings → Record Results Under 15000” is checked. “Game → Results...” shows
the table, and its “Clear” button erases all of it. Rows are listed in the order they were
recorded; clicking a column heading, or pressing Space in the table, sorts them by that column
(scores from highest to lowest, names alphabetically), and doing it again reverses the
order.&lt;/p&gt;</translation>
    </message>
    <message>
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
        <source>Правила игры</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
