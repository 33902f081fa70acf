<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>o caminho do programa %1 não pode ser indicado em uma entrada de inicialização automática</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>não foi possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>não foi possível gravar %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>não foi possível remover %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>mesmo horário</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>%1 a mais que neste computador</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>%1 a menos que neste computador</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>Noite polar</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>Sol da meia-noite</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Nascer do sol %1, pôr do sol %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>Exibindo os horários de %1 atrás; clique para voltar ao horário atual</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>Exibindo os horários daqui a %1; clique para voltar ao horário atual</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (o fuso horário %2 não é conhecido neste computador)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>Segue o horário de verão deste computador: uma hora a mais enquanto estiver em vigor, como agora</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>Segue o horário de verão deste computador: uma hora a mais enquanto estiver em vigor</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>Nascer do sol %1, sem pôr do sol</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>Sem nascer do sol, pôr do sol %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n d</numerusform>
            <numerusform>%n d</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>No trabalho</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>Começa a trabalhar em %n min</numerusform>
            <numerusform>Começa a trabalhar em %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>Fim de semana</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fora do horário de trabalho</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>Nenhum dia de trabalho</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>Sem horário: uma diferença de %1 horas ultrapassa ±24. Edite o relógio e informe uma diferença entre −24 e 24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>No trabalho até a %1</numerusform>
            <numerusform>No trabalho até as %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Os relógios avançam %1 em %2, à %3</numerusform>
            <numerusform>Os relógios avançam %1 em %2, às %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Os relógios atrasam %1 em %2, à %3</numerusform>
            <numerusform>Os relógios atrasam %1 em %2, às %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>Feriado: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>De volta ao trabalho em %1, à %2</numerusform>
            <numerusform>De volta ao trabalho em %1, às %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>Hoje: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; feriado: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: não é possível conectar ao display X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1; klemora --help mostra o que é aceito</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: o display X DISPLAY=%1 não tem uma tela com esse número</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: o display X DISPLAY=%1 não responde; tentativa abandonada após %2 s</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: o compositor Wayland (WAYLAND_DISPLAY=%1) não responde; tentativa abandonada após %2 s</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: não é possível conectar ao compositor Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: a plataforma Wayland do Qt não está instalada (pacote qt6-wayland do Debian)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>o compositor não oferece nenhum layer shell (zwlr_layer_shell_v1) onde se ancorar</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1; a barra é uma janela comum</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>este Klemora foi compilado sem ancoragem no Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1; em vez disso, ancorando pelo XWayland com struts do X11</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, e %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>nenhum display X está definido (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>a opção “%1” não aceita valor</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>não é possível ler a linha de comando</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: não foi possível escrever a resposta na saída padrão (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>escolha apenas uma das opções --print, --json e --waybar</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>escolha apenas uma das opções --show-at, --show-now e --planner</translation>
    </message>
    <message>
        <source>Usage: klemora [option]
A world-clock bar for the desktop: one clock a button, in a strip
across the top of the screen, with a menu to add and arrange them.

Options:
  -h, --help     show this help and end
  -v, --version  show the version and end
  --print        each clock as the bar reads it, one a line, and end
  --json         the clocks as JSON, and end
  --waybar       the clocks as a line for a waybar module, and end
  --at TEXT      those at the time TEXT here (9:30, 2027-03-10 09:30)
                 or at a place (&quot;3pm PST&quot;, &quot;10am Tokyo&quot;)
  --show-at TEXT show that moment on the running bar
  --show-now     the running bar back to now
  --planner      open the running bar&apos;s meeting planner

The clocks and display options are kept in
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf where XDG_CONFIG_HOME is not set).
SIGTERM, SIGINT and SIGHUP end it as Exit does, saving the clocks.
More in klemora(1).</source>
        <translation>Uso: klemora [opção]
Uma barra de relógios mundiais para a área de trabalho: um relógio por botão,
em uma faixa no topo da tela, com um menu para adicioná-los e organizá-los.

Opções:
  -h, --help     mostra esta ajuda e encerra
  -v, --version  mostra a versão e encerra
  --print        mostra cada relógio como a barra o exibe, um por linha, e encerra
  --json         mostra os relógios em JSON e encerra
  --waybar       mostra os relógios em uma linha para um módulo do waybar e encerra
  --at TEXT      o mesmo para o horário local TEXT (9:30, 2027-03-10 09:30)
                 ou para o horário de um lugar (“3pm PST”, “10am Tokyo”)
  --show-at TEXT mostra esse momento na barra em execução
  --show-now     volta a barra em execução para o horário atual
  --planner      abre “Planejar uma reunião” na barra em execução

Os relógios e as opções de exibição são armazenados em
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf se XDG_CONFIG_HOME não for definida).
SIGTERM, SIGINT e SIGHUP o encerram como “Sair”, salvando os relógios.
Mais informações em klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 não é uma conexão com um compositor Wayland</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1.</source>
        <comment>a message, then a full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1.

%2</source>
        <comment>a note, its full stop, a blank line, the next note</comment>
        <translation>%1.

%2</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento inválido para codificação de data</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento inválido para codificação de hora</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>Resultado da formatação maior que 4096 caracteres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dado inválido para “%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Falha ao criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao definir os dados de “%1”</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>Os feriados precisam da biblioteca de feriados do Debian 13 (o pacote libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>um pipe nomeado, não um arquivo</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>um dispositivo de caractere, não um arquivo</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>um dispositivo de bloco, não um arquivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>um socket, não um arquivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>tem %1 MB, mais que os %2 MB que um arquivo de configurações pode conter</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>outro programa o manteve bloqueado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>O Klemora já está em execução neste display</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>Adiar 10 min</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 lido como %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>não pode ser lido como um horário</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 pode indicar mais de um fuso horário</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>o relógio não tem um horário a partir do qual lê-lo</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 lido como %2, em %3 nessa data</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>não se conhece nenhum lugar ou fuso horário chamado %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>Não é possível ler a lista de cidades (libgeonames.so.0): ela está danificada. As cidades não serão encontradas até que ela seja reinstalada (pacote libgeonames0 do Debian); países e fusos horários continuam sendo encontrados.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 %2, %3 here</source>
        <comment>9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 em %2, %3 aqui</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Dias de trabalho</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toda semana</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Lembrete: %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>Lembrete perdido: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%1 mostrará o mesmo horário que %2 até %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 mostrará o mesmo horário que %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%1 estará %2 à frente de %3 até %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 estará %2 à frente de %3.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%1 estará %2 atrás de %3 até %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 estará %2 atrás de %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: os relógios de %2 avançam %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: os relógios de %2 atrasam %3.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>Lembretes cujo horário aqui muda: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>Mudança de horário em %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 é às %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: não é possível ler “%1” como um horário local; digite-o como 9:30, 9:30 pm ou 2027-03-10 09:30</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: “%1”: %2; em vez disso, informe o fuso horário: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: “%1”: não se conhece nenhum lugar ou fuso horário chamado “%2”; informe uma cidade, um fuso horário (%3) ou uma diferença (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>um caractere NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>texto que não é UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>um nome de seção sem o ] de fechamento</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>a seção [%1] aparece uma segunda vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>“%1” não é uma configuração (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>um valor entre aspas sem as aspas de fechamento</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 aparece uma segunda vez</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>O arquivo de configurações %1 é um link para %2, que não existe. O Klemora inicia sem configurações armazenadas e cria %2 ao salvar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>Não é possível ler o arquivo de configurações %1: %2. O Klemora inicia sem as configurações guardadas nele e deixa o arquivo como está; até que ele seja corrigido ou movido para outro lugar, o que o Klemora salvar irá para %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (link para %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>não é possível acessar o arquivo de configurações %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>não foi possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>outro programa manteve o arquivo de configurações %1 bloqueado</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>não é possível gravar na pasta %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>não é possível ler o arquivo de configurações %1 (%2), por isso ele foi deixado como está</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>não é possível gravar o arquivo de configurações %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>o arquivo de configurações %1 contém texto que não pôde ser lido (%2), e não foi possível guardar uma cópia completa dele (%3), por isso ele foi deixado como está. Libere espaço no disco ou mova o arquivo para outro lugar</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>O arquivo de configurações %1 foi alterado por outro programa enquanto o Klemora estava em execução; essa versão foi guardada como %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>não foi possível substituir o arquivo de configurações %1 (%2); ele mantém o conteúdo anterior</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>o arquivo de configurações %1 foi substituído, mas pode não ter chegado ao disco (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>Nada foi perdido: o que seria salvo está guardado por inteiro em %1. Depois de corrigir a causa, coloque esse arquivo no lugar do arquivo de configurações</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>Também não foi possível guardar em nenhum outro lugar o que seria salvo (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>o arquivo de configurações %1 foi alterado por outro programa enquanto o Klemora estava em execução, e não foi possível guardar uma cópia dessa versão (%2), por isso ele foi deixado como está. Libere espaço no disco ou mova o arquivo para outro lugar</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>a cópia relida não corresponde ao original</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>O arquivo de configurações %1 contém texto que não pôde ser lido (%2); uma cópia dele foi guardada como %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>O arquivo de configurações %1 contém texto que não pôde ser lido (%2), e não foi possível guardar uma cópia dele (%3); ele não será substituído até que isso seja possível</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>As configurações contêm %n relógio; somente os primeiros %1 foram carregados. Os demais permanecem em %2 como estão</numerusform>
            <numerusform>As configurações contêm %n relógios; somente os primeiros %1 foram carregados. Os demais permanecem em %2 como estão</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%1 e %2 do relógio %3 em %4 não correspondem a nenhum lugar da Terra; o relógio não indica o nascer e o pôr do sol até que sejam corrigidas lá ou que ele receba uma cidade novamente. Elas permanecem no arquivo como estão</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>O formato de hora %1 em %2 não é um número; os relógios mostram 14:03:22 (formato 0) até que outro seja escolhido com “Opções” no menu</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>O formato de hora %1 em %2 não é nenhum de 0 a 3; os relógios mostram a data e a hora completas até que um formato seja escolhido com “Opções” no menu</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1: o valor “%2” em %3</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>O número de relógios em %1, %2, não é um número inteiro a partir de 0. Os relógios armazenados ali não são mostrados desta vez e permanecem no arquivo; o Klemora os conta ao salvar, para que apareçam na próxima inicialização</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: o valor “%2” do relógio %3 (“%4”) em %5. Esse relógio e os seguintes não são mostrados e permanecem no arquivo como estão: corrija o valor lá e inicie o Klemora novamente</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1: o valor “%2” do relógio %3 em %4. Esse relógio e os seguintes não são mostrados e permanecem no arquivo como estão: corrija o valor lá e inicie o Klemora novamente</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: o relógio %2 (“%3”) em %4. Os relógios depois dele permanecem no arquivo como estão e aparecerão na próxima inicialização; edite ou exclua este relógio</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>Os valores de horário de trabalho %1, %2 e %3 do relógio %4 em %5 não podem ser lidos (horários como 09:00, dias como 1,2,3,4,5 a partir de segunda-feira); o relógio segue o horário de trabalho habitual do seu local até que ele seja definido novamente em “Planejar uma reunião”. Os valores permanecem no arquivo como estão</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%1 em %2 não é 0 nem 1; é considerado %3 (%4) até que as opções sejam fechadas com “Fechar”, que grava 0 ou 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>o nome do dia é mostrado</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>o nome do dia não é mostrado</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>cada relógio tem a largura do próprio rótulo</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>todos os relógios têm a largura do mais largo</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>os relógios fora do horário de trabalho são escurecidos</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>os relógios fora do horário de trabalho não são escurecidos</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%1 do relógio %2 em %3 não é 0 nem 1; é considerado %4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>o relógio segue o horário de verão deste computador</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>o relógio não segue o horário de verão deste computador</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>O lembrete %1 em %2 não pode ser lido (%3); ele não será disparado até que isso seja corrigido lá, e permanece no arquivo como está</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>as mudanças de horário são avisadas com antecedência</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>as mudanças de horário não são avisadas com antecedência</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>o arquivo não existe mais</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>Relógios mundiais para a sua área de trabalho</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (compilação %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>Sobre o Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>há uma caixa de diálogo ou um menu da barra aberto; feche-o primeiro</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>o texto tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1; informe um destes fusos horários: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>a barra mostra horários de até um ano antes ou depois de agora</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>um deslocamento de mais de um ano</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>não há nenhum relógio %1 na barra, que tem %n relógio</numerusform>
            <numerusform>não há nenhum relógio %1 na barra, que tem %n relógios</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: não há barramento de sessão para alcançar a barra (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: nenhuma barra está em execução neste display</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>Calendário: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>Planejar uma &amp;reunião...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, semana %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoje em %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>Feriado: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (não é dia de folga)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>F&amp;eriados em %1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), não é dia de folga</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>Estes relógios não têm feriados em %1.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>Usar horário de verão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Rótulo:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>Diferença GMT:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Fuso horário:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>Cortado para %1 caracteres: nenhum lugar tem um nome mais longo</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>Nenhum (diferença fixa)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>O rótulo tem %n caractere; um relógio pode mostrar no máximo %1. Encurte-o.</numerusform>
            <numerusform>O rótulo tem %n caracteres; um relógio pode mostrar no máximo %1. Encurte-o.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>A diferença atual de %1: o relógio segue as regras do próprio fuso, incluindo o horário de verão</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>O Klemora não encontrou nenhum lugar chamado “%1”: nenhuma cidade, país ou fuso horário com esse nome. Digite algumas letras de um deles e escolha-o na lista, ou escolha “%2”.</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>O fuso horário se chama “%1”, sem a pasta que o precede.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>O fuso horário %1 não é conhecido neste computador (o pacote tzdata está instalado?), por isso o relógio não conseguiria manter seu horário. Escolha “%2” e informe a diferença em vez disso.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>24-hour time with seconds</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <comment>24-hour time</comment>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source>h:mm:ss pm</source>
        <comment>12-hour time with seconds</comment>
        <translation>h:mm:ss pm</translation>
    </message>
    <message>
        <source>h:mm pm</source>
        <comment>12-hour time</comment>
        <translation>h:mm pm</translation>
    </message>
    <message>
        <source>Show day name</source>
        <translation>Mostrar nome do dia</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>Relógios de tamanho variável</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>Escurecer relógios fora do horário de trabalho</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>Outras opções</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>Avisar sobre mudanças de horário com dois dias de antecedência</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>Na parte inferior da tela</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>Uma barra em cada tela</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>Salvar convite</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>Reunião</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Duração:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Arquivos de calendário</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>menu</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>Adicione um relógio: clique aqui e depois em “Adicionar...”</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>O relógio “%1” segue o fuso horário “%2”, que não consta no banco de dados de fusos horários deste computador (o pacote tzdata está instalado?); em vez disso, mostra a diferença armazenada. Edite o relógio para escolher outro fuso</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>Co&amp;piar horários</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Adicionar relógio</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>Editar relógio</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>Tem certeza de que deseja excluir este relógio?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>O rótulo do relógio %1 em %2 tem %n caractere, mais que os %3 que um relógio pode mostrar; ele é mostrado cortado. Edite o relógio para encurtá-lo</numerusform>
            <numerusform>O rótulo do relógio %1 em %2 tem %n caracteres, mais que os %3 que um relógio pode mostrar; ele é mostrado cortado. Edite o relógio para encurtá-lo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>mais %n aviso semelhante</numerusform>
            <numerusform>mais %n avisos semelhantes</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (por exemplo, “%1”, sem a pasta que o precede)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1: o momento a mostrar está fora dos anos 1 a 9999. Acerte o relógio deste computador</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1: o relógio %2 (“%3”) está a %4 horas do UTC, mais do que uma hora do dia consegue representar. Edite o relógio e informe uma diferença entre −24 e 24 horas</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>Planejar uma &amp;reunião...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>sem horário</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>Converter &amp;horário...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>O relógio “%1” segue os feriados de “%2”, que a biblioteca de feriados deste computador não conhece; ele não mostra feriados. Escolha outros em “Planejar uma reunião...”, “Horário de trabalho...”</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>Ca&amp;lendário...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>Lembre&amp;tes...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Lembre-&amp;me...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>O arquivo de configurações %1 foi alterado enquanto o Klemora tinha uma alteração que ainda não pôde salvar. O Klemora continua mostrando as suas configurações; ao salvar da próxima vez, ele as grava e guarda a outra versão ao lado do arquivo</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>O arquivo de configurações %1 foi alterado, mas não pode ser lido por inteiro (%2). O Klemora continua mostrando o que mostrava; quando o arquivo for corrigido, ele será lido novamente</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>O arquivo de configurações %1 foi alterado, mas suas opções não podem ser lidas (%2). O Klemora continua mostrando o que mostrava; quando o arquivo for corrigido, ele será lido novamente</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>Con&amp;verter horário copiado</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>tem mais de %1 caracteres; copie só o horário</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → mostrado</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>Copie um horário como “3pm PST” ou “10am Tokyo” e escolha “Converter horário copiado” novamente</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>Não há nada copiado. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>O texto copiado “%1” não foi mostrado: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>O Klemora continua mostrando o que mostrava; quando o arquivo for corrigido, ele será lido novamente</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Não foi possível configurar o Klemora para iniciar ao fazer login: %1. Corrija a causa ou crie na pasta um link para a entrada de menu dele, como mostra o README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>O Klemora ainda inicia ao fazer login: %1. Remova esse arquivo manualmente</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>mais %n relógio não cabe na tela: clique para vê-lo</numerusform>
            <numerusform>mais %n relógios não cabem na tela: clique para vê-los</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>Nenhum espaço reservado para a barra em %1</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>A barra em %1 não reserva espaço ali: essa borda da tela não é a borda de todas as telas juntas, a partir da qual o servidor X mede o espaço reservado (uma tela mais baixa que a ao lado). Janelas podem ficar sob a barra; coloque-a na outra borda para que não a cubram.</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>Planejar uma reunião</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Dia:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Dia &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Próximo dia</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>horário de trabalho</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noite</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>fora do horário de trabalho</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1; todos no trabalho</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;Horário de trabalho...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>Adicione relógios à barra para planejar uma reunião entre eles.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>Todos estão no trabalho: %1, horário de %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>O Klemora não consegue ler “%1” como uma data. Digite-a como %2, ou apenas o dia do mês.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>Não há nenhum horário neste dia em que todos estejam no trabalho. Menos relógios fora do horário de trabalho: %1, horário de %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>Em %2, o dia %1 não existiu: os relógios de lá pularam o dia inteiro.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>Todos estão no trabalho o dia todo</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>Não há nenhum horário neste dia em que todos estejam no trabalho. Menos relógios fora do horário de trabalho: o dia todo</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. Deixados de fora, pois não conseguem mostrar um horário: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>Fora do horário de trabalho</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>Todos no trabalho</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a short date, then a time: Thu 17 9:00</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a clock&apos;s label, then its time: London 15:00</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source> · </source>
        <comment>between the times of clocks</comment>
        <translation> · </translation>
    </message>
    <message>
        <source>%1, public holiday: %2</source>
        <comment>a clock&apos;s label, then its holiday</comment>
        <translation>%1, feriado: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>feriado: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Feriado</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>Não há nenhum horário em %1 em que todos estejam no trabalho (feriado em %2). Menos relógios fora do horário de trabalho: o dia todo</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>Não há nenhum horário em %1 em que todos estejam no trabalho (feriado em %2). Menos relógios fora do horário de trabalho: %3, horário de %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>A barra mostra horários de até um ano antes ou depois do horário atual. Escolha um dia de %1 a %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>&amp;Salvar convite...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>O Klemora não conseguiu salvar o convite como %1: %2. Escolha outra pasta ou outro nome.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>O convite foi salvo como %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;Abrir no calendário</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>Nenhum programa deste computador abre arquivos de calendário. Adicione %1 ao seu calendário a partir desse local.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Lembre-&amp;me...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>Lembre-me</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>Em %1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>De&amp;finir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetição:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>O Klemora não consegue ler “%1” como um horário. Digite-o como %2, ou como 9, 0930, 21:45 ou 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>O Klemora não consegue ler “%1” como uma data. Digite-a como %2, ou apenas o dia do mês.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 em %2 já passou. Escolha um dia a partir de hoje.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>No seu relógio</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>Próximo, aqui</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>Ainda não há lembretes. Crie um com “Lembre-me...” no menu de um relógio.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>Sem horário</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>Excluir o lembrete %1?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>Klemora em %1</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>O horário %1 não existiu em %2 no dia %3: os relógios foram adiantados. A barra mostra %4, o primeiro horário seguinte.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>Em %1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>O Klemora não consegue ler “%1” como um horário. Digite-o como %2, ou como 9, 0930, 21:45 ou 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>O Klemora não consegue ler “%1” como uma data. Digite-a como %2, ou apenas o dia do mês.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>Converter horário</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>A barra mostra horários de até um ano antes ou depois do horário atual: em %1, de %2 a %3. Escolha um horário nesse intervalo.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Lembre-&amp;me...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 pode indicar mais de um fuso horário: %2. Em vez disso, digite o fuso horário ou uma cidade.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>Horário de trabalho</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>Em %1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>Horário &amp;habitual do local</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>O Klemora não consegue ler “%1” como um horário. Digite-o como %2, ou como 9, 0930, 17:30 ou 5:30 pm.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;Feriados:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>Habitual do local: nenhum</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>Habitual do local: %1</translation>
    </message>
</context>
</TS>
