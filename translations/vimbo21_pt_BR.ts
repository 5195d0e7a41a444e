<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ru_RU">
<context>
    <name>Game</name>
    <message>
        <location filename="../engine/game.cc" line="+19"/>
        <source>Vimbo 21. Уровень сложности: Простой (32 карты)</source>
        <extracomment>The window&apos;s caption during a level. A screen reader says the part after the last &quot;: &quot; as the level&apos;s name and deck, so keep that &quot;: &quot; before them.</extracomment>
        <translation>Vimbo 21. Nível: Fácil (32 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Средний (45 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nível: Médio (45 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo 21. Уровень сложности: Сложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nível: Difícil (58 cartas)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vimbo21. Уровень сложности: Сверхсложный (58 карт)</source>
        <extracomment>A level&apos;s caption: keep the &quot;: &quot; before the level&apos;s name.</extracomment>
        <translation>Vimbo 21. Nível: Muito difícil (58 cartas)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игра закончена. Все столбцы заблокированны.</source>
        <translation>Fim de jogo. Todas as colunas estão bloqueadas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время игры вышло.</source>
        <translation>O tempo acabou.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Игра отменена.</source>
        <extracomment>The first line of the box after «Закончить» (&quot;End Game&quot;): the player ended the game, and its score is tallied and may be recorded, as the lines after it say.</extracomment>
        <translation>Você encerrou o jogo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Карты кончились!<byte value="xd"/>
Вы прошли все уровни сложности!</source>
        <extracomment>The fourth level&apos;s deck has run out: the player has won the whole game.</extracomment>
        <translation>Último nível concluído!<byte value="xd"/>
Você completou todos os níveis!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карты кончились!<byte value="xd"/>
Игра автоматически сохранена.<byte value="xd"/>
Вы переходите на следущий уровень!</source>
        <extracomment>A level&apos;s deck has run out: the level is won, the game saved, and the next level begins.</extracomment>
        <translation>Nível concluído!<byte value="xd"/>
O jogo foi salvo automaticamente.<byte value="xd"/>
Vamos para o próximo nível!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Нет сохраненной игры.</source>
        <translation>Não há nenhum jogo salvo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вам удалось набрать %1 очков!</source>
        <extracomment>The line after how a game ended: %1 is its total score.</extracomment>
        <translation>Você fez %1 pontos!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Игра без ограничения времени в таблицу результатов не заносится.</source>
        <translation>Um jogo sem limite de tempo não entra na tabela de resultados.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Игра по %n минуте на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Um jogo de %n minuto por nível não entra na tabela de resultados.</numerusform>
            <numerusform>Um jogo de %n minutos por nível não entra na tabela de resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Игра по %n минуты на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Um jogo de %n minuto por nível não entra na tabela de resultados.</numerusform>
            <numerusform>Um jogo de %n minutos por nível não entra na tabela de resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра по %n минут на уровень в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Um jogo de %n minuto por nível não entra na tabela de resultados.</numerusform>
            <numerusform>Um jogo de %n minutos por nível não entra na tabela de resultados.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В игре ходила демонстрация: она не заносится ни в таблицу результатов, ни в статистику.</source>
        <translation>Este jogo teve a demonstração: ele não entra nem na tabela de resultados nem nas estatísticas.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Игра с %n подсказкой в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Um jogo com %n dica não entra na tabela de resultados.</numerusform>
            <numerusform>Um jogo com %n dicas não entra na tabela de resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Игра с %n подсказками в таблицу результатов не заносится.</source>
        <translation>
            <numerusform>Um jogo com %n dica não entra na tabela de resultados.</numerusform>
            <numerusform>Um jogo com %n dicas não entra na tabela de resultados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="../ui/program.cc" line="+40"/>
        <source>Использование: vimbo21 [--help] [--version] — карточная игра «Vimbo 21»; правила в игре: F1.</source>
        <translation>Uso: vimbo21 [--help] [--version] — o jogo de cartas “Vimbo 21”; dentro do jogo, F1 mostra as regras.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>vimbo21: нужен графический сеанс (X11 или Wayland), а ни DISPLAY, ни WAYLAND_DISPLAY не заданы.</source>
        <translation>vimbo21: é preciso uma sessão gráfica (X11 ou Wayland), mas nem DISPLAY nem WAYLAND_DISPLAY estão definidos.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Недостаточно системной памяти.</source>
        <translation>Memória do sistema insuficiente.</translation>
    </message>
</context>
<context>
    <name>SkinWords</name>
    <message>
        <location filename="../board/skin_words.h" line="+30"/>
        <source>СЧЁТ</source>
        <extracomment>Painted on the board&apos;s background, above the score, in capitals: about 60 pixels of small bold letters (up to 9 letters).</extracomment>
        <translation>PONTOS</translation>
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
        <translation>NO BARALHO</translation>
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
        <translation>1 ou 11</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ДЖОКЕР</source>
        <extracomment>The joker&apos;s name across the top of its card, in capitals: 71 pixels of small bold letters (up to 8 letters).</extracomment>
        <translation>CURINGA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ПЕРЕБОР</source>
        <extracomment>On the mark above a column that passed 21 and is locked for the rest of the level, under a padlock, in capitals: 89 pixels of small bold letters (up to 10 letters).</extracomment>
        <translation>ESTOUROU</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ЗАКРЫТ</source>
        <extracomment>Across the top of each card of a locked column, beside a small padlock, in capitals: 49 pixels of small bold letters (up to 7 letters).</extracomment>
        <translation>FECHADA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Классика</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: green felt and cards with pips.</extracomment>
        <translation>Clássico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Полночь</source>
        <extracomment>The name of one of the game&apos;s own skins, in the Settings → Skin menu: a starry night-blue table and cards with one large rank.</extracomment>
        <translation>Meia-noite</translation>
    </message>
</context>
<context>
    <name>StatisticsLog</name>
    <message>
        <location filename="../engine/statistics_log.cc" line="+61"/>
        <source>Эта игра не учтена в статистике: в ней уже столько игр, сколько она может сосчитать.<byte value="xd"/>
Сбросьте статистику, чтобы считать игры дальше.</source>
        <translation>Este jogo não foi contado nas estatísticas: elas já têm tantos jogos quantos conseguem contar.<byte value="xd"/>
Zere as estatísticas para continuar contando os jogos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Файл статистики &quot;%1&quot; сейчас занят другой копией игры.<byte value="xd"/>
Эта игра не потеряна: она будет записана в статистику в конце следующей игры или при выходе из игры.</source>
        <translation>O arquivo de estatísticas “%1” está sendo usado agora por outra cópia do jogo.<byte value="xd"/>
Este jogo não se perdeu: ele será registrado nas estatísticas no fim do próximo jogo ou quando você sair do jogo.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Игра не записана в статистику: не хватило памяти.</source>
        <translation>O jogo não foi registrado nas estatísticas: faltou memória.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Игра не записана в статистику из-за непредвиденной ошибки.</source>
        <translation>O jogo não foi registrado nas estatísticas por causa de um erro inesperado.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Файл статистики &quot;%1&quot; не удаётся прочитать: он повреждён или это не файл.<byte value="xd"/>
Он сохранён как &quot;%2&quot;, а статистика начата заново.</source>
        <translation>Não é possível ler o arquivo de estatísticas “%1”: ele está danificado ou não é um arquivo.<byte value="xd"/>
Ele foi guardado como “%2”, e as estatísticas recomeçam do zero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Статистика в файле &quot;%1&quot; принадлежит более новой версии игры: она оставлена как есть, а эта версия ведёт свою статистику в файле &quot;%2&quot;.</source>
        <translation>As estatísticas do arquivo “%1” pertencem a uma versão mais nova do jogo: elas foram deixadas como estão, e esta versão mantém as próprias estatísticas no arquivo “%2”.</translation>
    </message>
</context>
<context>
    <name>StoredFile</name>
    <message>
        <location filename="../storage/file_error.cc" line="+57"/>
        <source>недостаточно места на диске</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>não há espaço suficiente no disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>превышена дисковая квота</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>a cota de disco foi excedida</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отказано в доступе</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>permissão negada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>диск доступен только для чтения</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл или папка не найдены</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>arquivo ou pasta não encontrados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ошибка ввода-вывода</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>erro de entrada/saída</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это не обычный файл, а устройство или канал</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>é um dispositivo ou um pipe, não um arquivo comum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком много символических ссылок</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>links simbólicos demais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят другой копией игры</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o arquivo está sendo usado por outra cópia do jogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл нельзя заблокировать</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>não é possível bloquear o arquivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>путь проходит не через папку</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>открыто слишком много файлов</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>arquivos abertos demais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>слишком длинное имя файла</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>nome de arquivo longo demais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл занят</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o arquivo está ocupado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл с таким именем уже есть</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл слишком велик</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>недостаточно памяти</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>символическая ссылка принадлежит другому пользователю, а не вам и не владельцу папки</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o link simbólico pertence a outro usuário, que não é você nem o dono da pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>это символическая ссылка, а не обычный файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>é um link simbólico, não um arquivo comum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>файл принадлежит другому пользователю</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>o arquivo pertence a outro usuário</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>другая программа всё время подменяет файл</source>
        <extracomment>A reason, the %2 of a file error («Не удалось прочитать файл &quot;%1&quot;: %2.»): lower case.</extracomment>
        <translation>outro programa fica substituindo o arquivo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>системная ошибка %1 (%2)</source>
        <extracomment>A reason without words of the game&apos;s own, lower case like the others: %1 is the system&apos;s error number, %2 the system&apos;s own description of it (in English).</extracomment>
        <translation>erro do sistema %1 (%2)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Не удалось прочитать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível ler o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось записать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível gravar o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать файл рядом с файлом &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível criar um arquivo ao lado do arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось создать папку &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível criar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível salvar no disco o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заменить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível substituir o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось удалить файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível excluir o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось заблокировать файл &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the file&apos;s full path; %2 why it failed (lower case).</extracomment>
        <translation>Não foi possível bloquear o arquivo “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>VimboApplication</name>
    <message>
        <location filename="../ui/frame/vimbo_application.cc" line="+52"/>
        <source>Неизвестная ошибка.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>ui::AccessibleCheckItem</name>
    <message>
        <location filename="../ui/menus/menu_accessibility.cc" line="+102"/>
        <source>, не выбрано</source>
        <extracomment>Added by the screen reader after a choice of a set that is not the chosen one (&quot;Slow, not selected&quot;): starts with its comma.</extracomment>
        <translation>, não selecionado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, выключено</source>
        <extracomment>Added after an on/off item that is off (&quot;Sound, off&quot;): starts with its comma.</extracomment>
        <translation>, desativado</translation>
    </message>
</context>
<context>
    <name>ui::BoardWidget</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="+35"/>
        <source>Игровое поле</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>В колоде</source>
        <translation>No baralho</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Счёт</source>
        <extracomment>The board&apos;s score as a screen reader names it, before its value.</extracomment>
        <translation>Pontuação</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Время</source>
        <extracomment>The board&apos;s clock as a screen reader names it, before its value: the time left in the level (or played, without a time limit).</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>Демонстрация: любая клавиша или щелчок — стоп</source>
        <translation>Demonstração: qualquer tecla ou clique a interrompe</translation>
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
        <translation>Digite seu nome, ou clique em Cancelar se não quiser colocar sua pontuação nos resultados:</translation>
    </message>
</context>
<context>
    <name>ui::MainMenu</name>
    <message>
        <location filename="../ui/menus/main_menu.cc" line="+52"/>
        <source>&amp;Игра</source>
        <comment>menu bar</comment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Новая</source>
        <comment>Game menu</comment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Закончить</source>
        <comment>Game menu</comment>
        <translation>&amp;Encerrar jogo</translation>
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
        <translation>Es&amp;tado do jogo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подс&amp;казка</source>
        <comment>Game menu</comment>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Демонстрация</source>
        <comment>Game menu</comment>
        <translation>De&amp;monstração</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Раз&amp;бор игры...</source>
        <comment>Game menu</comment>
        <translation>&amp;Análise do jogo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>За&amp;грузить</source>
        <comment>Game menu</comment>
        <translation>&amp;Carregar jogo</translation>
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
        <translation>E&amp;statísticas...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Выход</source>
        <comment>Game menu</comment>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Настройки</source>
        <comment>menu bar</comment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Анимация</source>
        <comment>Settings menu</comment>
        <translation>&amp;Animação</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Очень быстро</source>
        <comment>Animation menu</comment>
        <translation>&amp;Muito rápida</translation>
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
        <translation>Tempo por &amp;nível</translation>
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
        <translation>&amp;Sem limite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Зв&amp;ук</source>
        <comment>Settings menu</comment>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Заносить в таблицу результаты меньше 15000</source>
        <comment>Settings menu</comment>
        <translation>&amp;Registrar pontuações abaixo de 15000</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Справка</source>
        <comment>menu bar</comment>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Правила игры...</source>
        <comment>Help menu</comment>
        <translation>&amp;Regras do jogo...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Об игре...</source>
        <comment>Help menu</comment>
        <translation>&amp;Sobre o Vimbo 21...</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <location filename="../ui/board/skin_loading.cc" line="+18"/>
        <source>Скина не существует.</source>
        <translation>O tema não existe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ошибка в скине.</source>
        <translation>O tema tem um erro.</translation>
    </message>
    <message>
        <location filename="../ui/frame/about.cc" line="+12"/>
        <source>© 2025–2026 Команда Vimbo 21</source>
        <translation>© 2025–2026 Equipe Vimbo 21</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1<byte value="xd"/>
Сайт: %2<byte value="xd"/>
E-mail: %3</source>
        <extracomment>The About box: %1 is &quot;Vimbo 21&quot;, the version and the copyright; %2 the web address; %3 the e-mail address.</extracomment>
        <translation>%1<byte value="xd"/>
Site: %2<byte value="xd"/>
E-mail: %3</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cc" line="+188"/>
        <source>Ни одного скина не найдено!</source>
        <translation>Nenhum tema encontrado!</translation>
    </message>
    <message>
        <location line="+210"/>
        <source>Демонстрация: любая клавиша — стоп</source>
        <translation>Demonstração: qualquer tecla a interrompe</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Демонстрация остановлена</source>
        <translation>Demonstração interrompida</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Разбор игры появится, когда игра будет закончена.</source>
        <translation>A análise do jogo aparece quando o jogo terminar.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Пауза</source>
        <extracomment>Said by the screen reader as the player pauses the game: the state (&quot;Paused&quot;), where ui::PauseCover&apos;s «Пауза» is the heading on the board.</extracomment>
        <translation>Em pausa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Игра продолжается</source>
        <extracomment>Said as a pause ends, before where the game stands.</extracomment>
        <translation>O jogo continua</translation>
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
        <translation>Falta um minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 30 секунд</source>
        <translation>Faltam 30 segundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Осталось 10 секунд</source>
        <translation>Faltam 10 segundos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1, собран</source>
        <extracomment>Said when a column is completed: %1 is the column as it stood, &quot;Столбец %1: %2&quot; («Column 2: 21 points, 3 cards»).</extracomment>
        <translation>%1, completa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Счёт: %1</source>
        <extracomment>%1: the total score.</extracomment>
        <translation>Pontuação: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Уровень %1 из %2: %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the number of levels, %3 the level&apos;s name and deck as the window&apos;s caption gives them (&quot;Easy (32 cards)&quot;).</extracomment>
        <translation>Nível %1 de %2: %3</translation>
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
        <translation>Jogo carregado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время уровня: без ограничения</source>
        <translation>Tempo por nível: sem limite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Время уровня: %1</source>
        <translation>Tempo por nível: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>В колоде: %1</source>
        <extracomment>%1: the cards left in the level, the current one included.</extracomment>
        <translation>No baralho: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сыграно %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time played in a level without a time limit.</extracomment>
        <translation>Tempo jogado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Осталось %1</source>
        <extracomment>%1 is a clock, &quot;1:05&quot;: the time left in the level.</extracomment>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Столбец %1 закрыт</source>
        <translation>Coluna %1 bloqueada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Закрыты столбцы %1</source>
        <extracomment>%1 lists the locked columns&apos; numbers, &quot;1, 3&quot;.</extracomment>
        <translation>Colunas %1 bloqueadas</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Записано в таблицу результатов</source>
        <translation>Registrado na tabela de resultados</translation>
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
        <translation>Para continuar: P, Pause ou um clique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Игра продолжится, когда вы вернётесь к окну</source>
        <translation>O jogo continua quando você voltar à janela</translation>
    </message>
</context>
<context>
    <name>ui::ResultsModel</name>
    <message>
        <location filename="../ui/windows/results_model.cc" line="+106"/>
        <source>Имя</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Результат</source>
        <translation>Pontuação</translation>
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
        <translation>Limpar</translation>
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
        <translation>Por “%1”, %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по возрастанию</source>
        <translation>crescente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>по убыванию</source>
        <translation>decrescente</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Очистить таблицу результатов? Все имена и очки будут удалены, и вернуть их будет нельзя.</source>
        <translation>Limpar a tabela de resultados? Todos os nomes e pontuações serão apagados para sempre.</translation>
    </message>
</context>
<context>
    <name>ui::ReviewModel</name>
    <message>
        <location filename="../ui/windows/review_window.cc" line="+114"/>
        <source>Ход %1</source>
        <translation>Jogada %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>уровень %1</source>
        <translation>nível %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>карта: %1</source>
        <translation>carta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>положена в столбец %1</source>
        <translation>colocada na coluna %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>совет: столбец %1</source>
        <translation>sugestão: coluna %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>потеря: %1</source>
        <translation>perda: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ход</source>
        <translation>Jogada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уровень</source>
        <translation>Nível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Карта</source>
        <translation>Carta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбец</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Совет</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Потеря</source>
        <translation>Perda</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message numerus="yes">
        <location line="-118"/>
        <source>%n хода</source>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <location line="+1"/>
        <source>%n ходов</source>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>валет</source>
        <translation>valete</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>дама</source>
        <translation>dama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>король</source>
        <translation>rei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>туз</source>
        <translation>ás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>джокер</source>
        <translation>curinga</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Совпало с советником: %1 из %2. Ожидаемая потеря: %3.</source>
        <translation>Jogadas iguais às do conselheiro: %1 de %2. Perda esperada: %3.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Разбор игры</source>
        <translation>Análise do jogo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ходы, стоившие очков</source>
        <translation>Jogadas que custaram pontos</translation>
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
&lt;p&gt;As cartas são distribuídas uma de cada vez. A carta atual fica à esquerda, e embaixo dela
aparece quantas cartas restam no nível, contando a atual. Clique em qualquer lugar de uma coluna
para colocar nela a carta atual, ou aperte a tecla com o número da coluna: 1, 2, 3 ou 4 (na
fileira principal ou no teclado numérico). Tab passa de uma coluna para outra, e Enter ou Espaço
coloca a carta na coluna escolhida. Cada toque coloca uma só carta, mesmo que você segure a
tecla. Acima de cada uma das quatro colunas aparece a soma dos seus pontos.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;С программой чтения с экрана&lt;/h3&gt;
&lt;p&gt;Программа чтения с экрана может занимать цифровую клавиатуру (у Orca она служит обзору
экрана): тогда играйте цифрами основного ряда или клавишами Tab и Enter. F3 («Игра → Состояние
игры») произносит, как стоит игра: уровень, текущую карту, счёт, сколько карт осталось, время и
закрытые столбцы.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Com um leitor de tela&lt;/h3&gt;
&lt;p&gt;Um leitor de tela pode ocupar o teclado numérico (o Orca o usa para explorar a tela): então
jogue com os números da fileira principal ou com Tab e Enter. F3 (“Jogo → Estado do jogo”) diz
como está o jogo: o nível, a carta atual, a pontuação, quantas cartas restam, o tempo e as colunas
bloqueadas.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Quanto valem as cartas&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;As cartas de 2 a 10 valem o seu número.&lt;/li&gt;
&lt;li&gt;Valetes, damas e reis valem 10.&lt;/li&gt;
&lt;li&gt;O ás vale 11 se com isso a coluna não passar de 21; senão, vale 1. Se uma coluna passar de
21 tendo um ás que valia 11, esse ás passa a valer 1.&lt;/li&gt;
&lt;li&gt;Um curinga completa na hora qualquer coluna aberta, mesmo vazia, até 21.&lt;/li&gt;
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
        <translation>&lt;h3&gt;Pontuação&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Cada carta colocada vale 50 pontos.&lt;/li&gt;
&lt;li&gt;Uma coluna que chega a exatamente 21, ou que tem cinco cartas sem passar de 21, é retirada e
rende um bônus: 100 pontos vezes o número da coluna (da esquerda para a direita: 100, 200, 300,
400).&lt;/li&gt;
&lt;li&gt;Quando o baralho do nível acaba ou o jogo termina, cada carta que ficou na mesa (inclusive nas
colunas bloqueadas) rende mais 200 pontos.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&lt;h3&gt;Перебор&lt;/h3&gt;
&lt;p&gt;Столбец, сумма которого превысила 21, блокируется до конца уровня: над ним появляется знак
блокировки, его карты закрываются замком, и класть в него больше нельзя. Когда заблокированы
все четыре столбца, игра окончена.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Estourar&lt;/h3&gt;
&lt;p&gt;Uma coluna cuja soma passa de 21 estoura e fica bloqueada até o fim do nível: aparece acima
dela o sinal de bloqueio, suas cartas são cobertas por um cadeado, e não dá mais para colocar
nada nela. Quando as quatro colunas estão bloqueadas, o jogo termina.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Tempo&lt;/h3&gt;
&lt;p&gt;Você tem três minutos para cada nível. O relógio começa com a primeira carta colocada no
nível; a barra no canto superior esquerdo mostra o tempo decorrido. Enquanto uma coluna completa é
retirada, o relógio para. Quando o tempo acaba, o jogo termina.&lt;/p&gt;
&lt;p&gt;“Opções → Tempo por nível” deixa você jogar no seu ritmo: “6&#xa0;minutos” por nível ou “Sem
limite”. Sem limite, o relógio mostra o tempo jogado, a barra fica cheia, e um nível só termina
quando o baralho dele acaba ou quando as quatro colunas estão bloqueadas. A escolha vale a partir
do próximo jogo. Esses jogos não entram na tabela de resultados, e um jogo salvo sempre continua
com três minutos por nível.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Níveis&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Fácil: 32 cartas.&lt;/li&gt;
&lt;li&gt;Médio: 45 cartas.&lt;/li&gt;
&lt;li&gt;Difícil: 58 cartas.&lt;/li&gt;
&lt;li&gt;Muito difícil: 58 cartas.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;O baralho de cada nível tem seis curingas. Quando o baralho de um nível acaba, o jogo é salvo
automaticamente e começa o próximo nível: a mesa fica vazia, o relógio volta a três minutos, e
você continua com a sua pontuação. Quando o baralho do quarto nível acaba, você venceu o jogo.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Новая игра и конец игры&lt;/h3&gt;
&lt;p&gt;«Игра → Новая» (F2) начинает новую игру в любой момент; очки прерванной игры пропадают.
«Игра → Закончить» (Ctrl+E) завершает текущую игру с подсчётом очков.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Novo jogo e fim de jogo&lt;/h3&gt;
&lt;p&gt;“Jogo → Novo jogo” (F2) começa um novo jogo a qualquer momento; a pontuação do jogo
interrompido se perde. “Jogo → Encerrar jogo” (Ctrl+E) termina o jogo atual e conta a sua
pontuação.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Dica, demonstração e análise&lt;/h3&gt;
&lt;p&gt;“Jogo → Dica” (H) marca na mesa a coluna que o programa sugere e diz por quê; de novo para a
mesma carta, a próxima melhor coluna. A marca some quando vem a carta seguinte. Um jogo em que
se usou uma dica não entra na tabela de resultados e é contado à parte nas estatísticas.&lt;/p&gt;
&lt;p&gt;“Jogo → Demonstração” (D) joga sozinha, mais ou menos uma carta por segundo (mais rápido com a
animação “Muito rápida”), e começa um novo jogo se não houver nenhum. Qualquer tecla ou clique
interrompe a demonstração e devolve o jogo a você. Um jogo em que a demonstração jogou não entra
nem na tabela de resultados nem nas estatísticas.&lt;/p&gt;
&lt;p&gt;“Jogo → Análise do jogo...”, depois que o jogo termina, mostra as jogadas que custaram pontos:
o número da jogada, o nível, a carta, a coluna onde ela foi colocada, a sugestão do programa e a
perda esperada, e no alto, quantas jogadas seguiram a sugestão e quantos pontos foram perdidos ao
todo.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;h3&gt;Пауза&lt;/h3&gt;
&lt;p&gt;«Игра → Пауза» (P или Pause) останавливает часы и закрывает стол; P, Pause или щелчок по столу
продолжают игру. Пока окно игры не активно (другая программа, окно свёрнуто, открыты правила,
«Об игре», результаты или статистика), игра стоит на паузе сама и сама продолжается, когда окно
снова активно.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Pausa&lt;/h3&gt;
&lt;p&gt;“Jogo → Pausa” (P ou Pause) para o relógio e cobre a mesa; P, Pause ou um clique na mesa
retomam o jogo. Enquanto a janela do jogo não está ativa (você está em outro programa, a janela
está minimizada, ou estão abertos as regras, “Sobre o Vimbo 21”, os resultados ou as
estatísticas), o jogo entra em pausa sozinho e continua sozinho quando a janela volta a ficar
ativa.&lt;/p&gt;</translation>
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
&lt;p&gt;Quando um jogo termina com pontuação acima de zero, você pode escrever seu nome na tabela de
resultados; um nome vazio é registrado como “Unknown”, e “Cancelar” não registra nada. Uma
pontuação abaixo de 15000 só é oferecida quando a opção “Opções → Registrar pontuações abaixo de
15000” está marcada. “Jogo → Resultados...” mostra a tabela, e o botão “Limpar” apaga a tabela
inteira. As linhas aparecem na ordem em que foram registradas; um clique no título de uma coluna,
ou Espaço na tabela, as ordena por essa coluna (pontuações da maior para a menor, nomes em ordem
alfabética), e mais uma vez, na ordem inversa.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Estatísticas&lt;/h3&gt;
&lt;p&gt;“Jogo → Estatísticas...” (Ctrl+T) mostra quantos jogos você jogou e como eles terminaram, seu
melhor resultado e seu resultado médio, as colunas completadas com 21 e com cinco cartas, as
colunas bloqueadas, os curingas, as cartas e o tempo de jogo, o mesmo para cada nível, e um
gráfico dos seus últimos 50 resultados. Todo jogo terminado conta, mesmo que não tenha entrado na
tabela de resultados. Jogos com outro tempo por nível são contados à parte: a janela mostra os
que foram jogados com o tempo do jogo atual (ou do próximo, se não houver jogo). “Zerar” pergunta
antes e depois recomeça a contagem do zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Сохранённая игра&lt;/h3&gt;
&lt;p&gt;При каждом переходе на следующий уровень игра сохраняется (хранится только последнее
сохранение). «Игра → Загрузить» продолжает её с начала сохранённого уровня с сохранённым счётом;
загрузить можно, пока часы стоят, и только один раз.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Jogo salvo&lt;/h3&gt;
&lt;p&gt;O jogo é salvo toda vez que você passa para o próximo nível (só o último salvamento é
mantido). “Jogo → Carregar jogo” continua o jogo do começo do nível salvo, com a pontuação salva;
dá para carregá-lo enquanto o relógio está parado, e só uma vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&lt;h3&gt;Настройки&lt;/h3&gt;
&lt;p&gt;«Анимация» задаёт, сколько заполненный столбец остаётся на виду, прежде чем убраться:
«Очень быстро» — сразу, «Нормально» — 0,2 секунды, «Медленно» — 0,5 секунды. «Скин» меняет
оформление стола и карт в любой момент. «Время уровня» — три минуты, шесть минут или без
ограничения (см. «Время»).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Opções&lt;/h3&gt;
&lt;p&gt;“Animação” define quanto tempo uma coluna completa fica à vista antes de ser retirada: “Muito
rápida”, na hora; “Normal”, 0,2 segundo; “Lenta”, 0,5 segundo. “Tema” muda a aparência da mesa e
das cartas a qualquer momento. “Tempo por nível”: três minutos, seis minutos ou sem limite (veja
“Tempo”).&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+7"/>
        <source>Правила игры</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрыть</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ui::SpokenTexts</name>
    <message numerus="yes">
        <location filename="../ui/language/counts.cc" line="+14"/>
        <source>%n очко</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очка</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n очков</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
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
        <translation>dois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>тройка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>três</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>четвёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>восьмёрка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>oito</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>девятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>nove</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>десятка</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>dez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>валет</source>
        <extracomment>A card&apos;s name, the %1 of «Карта: %1, %2»: lower case.</extracomment>
        <translation>valete</translation>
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
        <translation>rei</translation>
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
        <translation>Carta: ás, 1 ou 11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: джокер</source>
        <translation>Carta: curinga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Карта: нет</source>
        <translation>Carta: nenhuma</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Нет игры: F2 — новая игра</source>
        <translation>Nenhum jogo: F2 para começar um</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1 закрыт</source>
        <extracomment>Said when a key tries a locked column: %1 is its number.</extracomment>
        <translation>Coluna %1 bloqueada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Подождите</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Пауза: P — продолжить</source>
        <translation>Em pausa: P para continuar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время стоит: пауза не нужна</source>
        <translation>O relógio está parado: não precisa de pausa</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>станет 21, +%1</source>
        <translation>chega a 21, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>пять карт, +%1</source>
        <translation>cinco cartas, +%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>закроется: %1, +%2 в конце уровня</source>
        <translation>bloqueia: %1, +%2 no fim do nível</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>станет %1, без риска</source>
        <translation>chega a %1, sem risco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>станет %1, риск перебора %2 %</source>
        <translation>chega a %1, %2% de risco de estourar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Подсказка: столбец %1, %2</source>
        <translation>Dica: coluna %1, %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Столбец %1: закрыт, перебор, %2</source>
        <extracomment>A locked column: %1 is its number, %2 how many cards it holds (&quot;3 cards&quot;).</extracomment>
        <translation>Coluna %1: bloqueada, estourou, %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Столбец %1: пусто</source>
        <translation>Coluna %1: vazia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, туз за 11</source>
        <extracomment>%1 is a column&apos;s points (&quot;16 points&quot;); an ace in it counts 11 for now.</extracomment>
        <translation>%1, ás valendo 11</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Столбец %1: %2</source>
        <extracomment>%1 is the column&apos;s number, %2 its points and cards (&quot;16 points, 2 cards&quot;).</extracomment>
        <translation>Coluna %1: %2</translation>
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
        <translation>ainda não houve jogos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>последняя игра: %1</source>
        <translation>último jogo: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>последняя %n игра</source>
        <translation>
            <numerusform>último %n jogo</numerusform>
            <numerusform>últimos %n jogos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игры</source>
        <translation>
            <numerusform>último %n jogo</numerusform>
            <numerusform>últimos %n jogos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>последние %n игр</source>
        <translation>
            <numerusform>último %n jogo</numerusform>
            <numerusform>últimos %n jogos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: от %2 до %3, в среднем %4, лучший результат в игре %5</source>
        <translation>%1: de %2 a %3, média %4, melhor resultado no jogo %5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>График результатов</source>
        <translation>Gráfico de resultados</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Игр ещё не было</source>
        <translation>Ainda não houve jogos</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>лучший: %1 (игра %2)</source>
        <translation>melhor: %1 (jogo %2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>средний: %1</source>
        <translation>média: %1</translation>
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
        <translation>%1 (%2%)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>1, простой</source>
        <translation>1, fácil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2, средний</source>
        <translation>2, médio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3, сложный</source>
        <translation>3, difícil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4, сверхсложный</source>
        <translation>4, muito difícil</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Сыграно игр</source>
        <translation>Jogos jogados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время вышло</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Все столбцы заблокированы</source>
        <translation>Todas as colunas bloqueadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Пройдены все уровни</source>
        <translation>Todos os níveis concluídos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закончены досрочно</source>
        <translation>Encerrados antes do fim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат</source>
        <translation>Melhor resultado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Средний результат</source>
        <translation>Resultado médio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцов собрано по 21</source>
        <translation>Colunas completadas com 21</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов собрано из пяти карт</source>
        <translation>Colunas completadas com cinco cartas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Столбцов заблокировано</source>
        <translation>Colunas bloqueadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сыграно джокеров</source>
        <translation>Curingas jogados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Выложено карт</source>
        <translation>Cartas colocadas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время в игре</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Статистика</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Итоги игр</source>
        <translation>Resumo dos jogos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Показатель</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Значение</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Уровни</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Уровень</source>
        <extracomment>The levels table&apos;s first column: each level.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Игр</source>
        <extracomment>The levels table: the games that reached the level, and their share of all games.</extracomment>
        <translation>Jogos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Лучший счёт</source>
        <extracomment>The levels table: the most points one game made within the level.</extracomment>
        <translation>Melhor pontuação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время</source>
        <extracomment>The levels table: the level&apos;s clock time used, over all the games that reached it.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Результаты последних игр (не больше 50)</source>
        <translation>Resultados dos últimos jogos (no máximo 50)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+70"/>
        <source>Сбросить</source>
        <translation>Zerar</translation>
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
        <translation>Tempo por nível: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>без ограничения</source>
        <translation>sem limite</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Сбросить статистику игр с этим временем уровня? Они будут забыты, и вернуть их будет нельзя.</source>
        <translation>Zerar as estatísticas dos jogos com este tempo por nível? Elas serão esquecidas para sempre.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Игр с подсказками</source>
        <translation>Jogos com dicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лучший результат с подсказками</source>
        <translation>Melhor resultado com dicas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Средний результат с подсказками</source>
        <translation>Resultado médio com dicas</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>игр</source>
        <extracomment>How a screen reader names a cell of the levels table, in lower case, after the level&apos;s own cell (&quot;games: 3 (25 %)&quot;): the games that reached the level.</extracomment>
        <translation>jogos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>лучший счёт</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the best points in the level.</extracomment>
        <translation>melhor pontuação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>время</source>
        <extracomment>A levels table cell as a screen reader names it, lower case: the level.s clock time used.</extracomment>
        <translation>tempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Уровень %1</source>
        <extracomment>%1 is the level&apos;s number and name, &quot;1, easy&quot;.</extracomment>
        <translation>Nível %1</translation>
    </message>
</context>
<context>
    <name>ui::TimeBar</name>
    <message>
        <location filename="../ui/board/board_widget.cc" line="-133"/>
        <location filename="../ui/board/time_bar.cc" line="+30"/>
        <source>Осталось времени</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <location filename="../ui/board/time_bar.cc" line="+0"/>
        <source>Прошло времени</source>
        <translation>Tempo decorrido</translation>
    </message>
</context>
</TS>
