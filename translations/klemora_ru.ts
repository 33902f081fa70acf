<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>путь к программе %1 нельзя указать в записи автозапуска</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>не удалось создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>не удалось записать %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>не удалось удалить %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>то же время</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>опережают на %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>отстают на %1</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>Полярная ночь</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>Полярный день</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Восход %1, закат %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>Показано время на %1 раньше текущего; щёлкните, чтобы вернуться к текущему</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>Показано время на %1 позже текущего; щёлкните, чтобы вернуться к текущему</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (часовой пояс %2 неизвестен на этом компьютере)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>Следует летнему времени этого компьютера: на час больше, пока оно действует, как сейчас</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>Следует летнему времени этого компьютера: на час больше, пока оно действует</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>Восход %1, заката нет</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>Восхода нет, закат %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n дн.</numerusform>
            <numerusform>%n дн.</numerusform>
            <numerusform>%n дн.</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>На работе</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>Начало работы через %n мин</numerusform>
            <numerusform>Начало работы через %n мин</numerusform>
            <numerusform>Начало работы через %n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>Выходной</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Нерабочее время</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>Нет рабочих дней</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>Нет времени: смещение %1 ч выходит за пределы ±24. Измените часы и укажите смещение от −24 до 24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>На работе до %1</numerusform>
            <numerusform>На работе до %1</numerusform>
            <numerusform>На работе до %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Часы переводятся на %1 вперёд: %2, в %3</numerusform>
            <numerusform>Часы переводятся на %1 вперёд: %2, в %3</numerusform>
            <numerusform>Часы переводятся на %1 вперёд: %2, в %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Часы переводятся на %1 назад: %2, в %3</numerusform>
            <numerusform>Часы переводятся на %1 назад: %2, в %3</numerusform>
            <numerusform>Часы переводятся на %1 назад: %2, в %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Праздничный день</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>Праздничный день: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Выход на работу: %1, в %2</numerusform>
            <numerusform>Выход на работу: %1, в %2</numerusform>
            <numerusform>Выход на работу: %1, в %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>Сегодня: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; праздничный день: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: не удаётся подключиться к X-дисплею (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1; допустимые параметры показывает klemora --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: у X-дисплея DISPLAY=%1 нет такого экрана</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: X-дисплей DISPLAY=%1 не отвечает; ожидание прекращено через %2 с</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: композитор Wayland (WAYLAND_DISPLAY=%1) не отвечает; ожидание прекращено через %2 с</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: не удаётся подключиться к композитору Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: платформа Wayland для Qt не установлена (пакет Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>композитор не предоставляет layer shell (zwlr_layer_shell_v1) для закрепления панели</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1; панель работает как обычное окно</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>эта сборка Klemora не поддерживает закрепление в Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1; вместо этого панель закрепляется через XWayland с помощью X11 struts</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, и %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>X-дисплей не задан (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>не удаётся прочитать командную строку</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: не удалось записать ответ в стандартный вывод (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>выберите один из параметров --print, --json и --waybar</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>выберите один из параметров --show-at, --show-now и --planner</translation>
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
        <translation>Использование: klemora [параметр]
Панель мировых часов для рабочего стола: по одним часам на кнопку, полосой
вдоль верхнего края экрана, с меню для их добавления и упорядочивания.

Параметры:
  -h, --help     показать эту справку и завершить работу
  -v, --version  показать версию и завершить работу
  --print        вывести все часы, как на панели, по одним на строку, и завершить работу
  --json         вывести часы в формате JSON и завершить работу
  --waybar       вывести часы строкой для модуля waybar и завершить работу
  --at TEXT      то же самое на местное время TEXT (9:30, 2027-03-10 09:30)
                 или на время в каком-либо месте («3pm PST», «10am Tokyo»)
  --show-at TEXT показать этот момент на запущенной панели
  --show-now     вернуть запущенную панель к текущему времени
  --planner      открыть окно «Запланировать встречу» запущенной панели

Часы и параметры отображения хранятся в
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf, если XDG_CONFIG_HOME не задана).
SIGTERM, SIGINT и SIGHUP завершают программу, как «Выход», сохраняя часы.
Подробнее см. klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 не является подключением к композитору Wayland</translation>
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
        <translation>Недопустимый аргумент при кодировании даты</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Недопустимый аргумент при кодировании времени</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>Результат форматирования длиннее 4096 символов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать ключ %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось записать данные для «%1»</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>Для праздничных дней нужна библиотека праздников из Debian 13 (пакет libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>это именованный канал, а не файл</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>это символьное устройство, а не файл</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>это блочное устройство, а не файл</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>его размер — %1 МБ, больше допустимых для файла настроек %2 МБ</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>он был заблокирован другой программой</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora уже запущена на этом дисплее</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>Отложить на 10 мин</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 распознано как %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>не удаётся прочитать как время</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 может означать несколько часовых поясов</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>у часов нет времени, относительно которого его можно прочитать</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 распознано как %2, на эту дату действует %3</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>место или часовой пояс с названием %1 неизвестны</translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>Не удаётся прочитать список городов (libgeonames.so.0): он повреждён. Города не будут находиться, пока он не будет переустановлен (пакет Debian libgeonames0); страны и часовые пояса находятся по-прежнему.</translation>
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
        <translation>%1 по часам %2, %3 здесь</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 по часам %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Один раз</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>По рабочим дням</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Напоминание на %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>Часы %1 будут показывать то же время, что и часы %2, до даты %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>Часы %1 будут показывать то же время, что и часы %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>Часы %1 будут опережать часы %3 на %2 до даты %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>Часы %1 будут опережать часы %3 на %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>Часы %1 будут отставать от часов %3 на %2 до даты %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>Часы %1 будут отставать от часов %3 на %2.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: часы %2 переводятся на %3 вперёд.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: часы %2 переводятся на %3 назад.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>Напоминания, время которых здесь сдвигается: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>Перевод часов: %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 сработает в %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: не удаётся прочитать «%1» как местное время; введите его в виде 9:30, 9:30 pm или 2027-03-10 09:30</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: «%1»: %2; вместо этого укажите часовой пояс: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: «%1»: место или часовой пояс с названием «%2» неизвестны; укажите город, часовой пояс (%3) или смещение (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>символ NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>текст не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>имя раздела без закрывающей ]</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>раздел [%1] встречается повторно</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>«%1» не является настройкой (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>значение в кавычках без закрывающей кавычки</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 встречается повторно</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>Файл настроек %1 — ссылка на несуществующий файл %2. Klemora запускается без сохранённых настроек и создаст %2 при сохранении</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>Не удаётся прочитать файл настроек %1: %2. Klemora запускается без хранящихся в нём настроек и оставляет файл как есть; пока файл не исправлен или не перемещён, Klemora сохраняет данные в %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (ссылка на %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>файл настроек %1 недоступен (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>не удалось создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>файл настроек %1 был заблокирован другой программой</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>запись в папку %1 невозможна (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>не удаётся прочитать файл настроек %1 (%2), поэтому он оставлен как есть</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>не удаётся записать файл настроек %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>файл настроек %1 содержит текст, который не удалось прочитать (%2), а его полную копию сохранить не удалось (%3), поэтому он оставлен как есть. Освободите место на диске или переместите файл в другое место</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Файл настроек %1 был изменён другой программой во время работы Klemora; эта версия сохранена как %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>не удалось заменить файл настроек %1 (%2); его содержимое осталось прежним</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>файл настроек %1 заменён, но, возможно, не записан на диск (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>Ничего не потеряно: всё, что требовалось сохранить, полностью сохранено в %1. Устранив причину, поместите этот файл на место файла настроек</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>Данные, которые требовалось сохранить, не удалось сохранить и в другом месте (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>файл настроек %1 был изменён другой программой во время работы Klemora, а копию этой версии сохранить не удалось (%2), поэтому он оставлен как есть. Освободите место на диске или переместите файл в другое место</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>при повторном чтении копия не совпала с оригиналом</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>Файл настроек %1 содержит текст, который не удалось прочитать (%2); его копия сохранена как %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>Файл настроек %1 содержит текст, который не удалось прочитать (%2), а его копию сохранить не удалось (%3); файл не будет заменён, пока копию не удастся сохранить</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>Часов в настройках: %n; загружены только первые %1. Остальные остаются в %2 как есть</numerusform>
            <numerusform>Часов в настройках: %n; загружены только первые %1. Остальные остаются в %2 как есть</numerusform>
            <numerusform>Часов в настройках: %n; загружены только первые %1. Остальные остаются в %2 как есть</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%1 и %2 часов № %3 в %4 не указывают ни на какое место на Земле; часы не показывают восход и закат, пока эти значения не будут исправлены там или часам снова не будет назначен город. Значения остаются в файле как есть</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>Формат времени %1 в %2 не является числом; часы показывают 14:03:22 (формат 0), пока другой формат не будет выбран командой «Параметры» в меню</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>Формат времени %1 в %2 не является числом от 0 до 3; часы показывают дату и время полностью, пока формат не будет выбран командой «Параметры» в меню</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1: значение «%2» в %3</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>Число часов в %1, %2, не является целым неотрицательным числом. Хранящиеся там часы в этот раз не показываются и остаются в файле; Klemora пересчитает их при сохранении, чтобы они появились при следующем запуске</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: значение «%2» часов № %3 («%4») в %5. Эти часы и следующие за ними не показываются и остаются в файле как есть: исправьте там значение и снова запустите Klemora</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1: значение «%2» часов № %3 в %4. Эти часы и следующие за ними не показываются и остаются в файле как есть: исправьте там значение и снова запустите Klemora</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: часы № %2 («%3») в %4. Следующие за ними часы остаются в файле как есть и появятся при следующем запуске; измените или удалите эти часы</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>Значения рабочего времени %1, %2 и %3 часов № %4 в %5 не удаётся прочитать (время в виде 09:00, дни в виде 1,2,3,4,5 начиная с понедельника); для часов действует обычное рабочее время их места, пока оно не будет снова задано в окне «Запланировать встречу». Значения остаются в файле как есть</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>Значение %1 в %2 не равно ни 0, ни 1; оно принимается равным %3 (%4), пока параметры не будут закрыты кнопкой «Закрыть», которая запишет 0 или 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>день недели показывается</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>день недели не показывается</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>ширина каждых часов равна ширине их надписи</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>все часы шириной с самые широкие</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>часы в нерабочее время затеняются</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>часы в нерабочее время не затеняются</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>Значение %1 часов № %2 в %3 не равно ни 0, ни 1; оно принимается равным %4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>часы следуют летнему времени этого компьютера</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>часы не следуют летнему времени этого компьютера</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>Напоминание № %1 в %2 не удаётся прочитать (%3); оно не сработает, пока это не будет исправлено там, и остаётся в файле как есть</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>о переводе часов сообщается заранее</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>о переводе часов не сообщается заранее</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>файла больше нет</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>Мировое время на вашем рабочем столе</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (сборка %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>О программе Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>открыт диалог или меню панели; сначала закройте его</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>текст длиннее %1 символов</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1; укажите один из часовых поясов: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>панель показывает время не более чем на год раньше или позже текущего</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>сдвиг больше чем на год</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>на панели нет часов %1, а всего часов на ней: %n</numerusform>
            <numerusform>на панели нет часов %1, а всего часов на ней: %n</numerusform>
            <numerusform>на панели нет часов %1, а всего часов на ней: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: нет сеансовой шины, через которую можно связаться с панелью (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: на этом дисплее панель не запущена</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>Календарь: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>Запланировать &amp;встречу...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, неделя %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Сегодня по часам %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>Праздничный день: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (не выходной)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;Праздники за %1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), не выходной</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>За %1 у этих часов нет праздничных дней.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>Учитывать летнее время</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Надпись:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>Смещение от GMT:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Часовой пояс:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>Название обрезано до %1 символов: более длинных названий мест не бывает</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>Нет (постоянное смещение)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>Длина надписи — %n символ, а часы могут показать не более %1. Сократите её.</numerusform>
            <numerusform>Длина надписи — %n символа, а часы могут показать не более %1. Сократите её.</numerusform>
            <numerusform>Длина надписи — %n символов, а часы могут показать не более %1. Сократите её.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>Поле показывает текущее смещение для %1: часы следуют собственным правилам пояса, включая летнее время</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora не нашла места с названием «%1»: нет ни города, ни страны, ни часового пояса с таким названием. Введите несколько букв названия и выберите его из списка или выберите «%2».</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>Часовой пояс называется «%1», без папки перед ним.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>Часовой пояс %1 неизвестен на этом компьютере (установлен ли пакет tzdata?), поэтому часы не смогли бы показывать своё время. Выберите «%2» и укажите смещение вручную.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Формат времени</translation>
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
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>Часы переменной ширины</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>Затенять часы в нерабочее время</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>Сообщать о переводе часов за два дня</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>Внизу экрана</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>Панель на каждом экране</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>Сохранить приглашение</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>Встреча</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> мин</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Длительность:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Файлы календаря</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>меню</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>Чтобы добавить часы, щёлкните здесь, затем выберите «Добавить...»</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>Часы «%1» следуют часовому поясу «%2», которого нет в базе часовых поясов этого компьютера (установлен ли пакет tzdata?); вместо него используется сохранённое смещение. Измените часы, чтобы выбрать другой пояс</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>&amp;Копировать время</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Добавить часы</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>Изменить часы</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>Вы действительно хотите удалить эти часы?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>Длина надписи часов № %1 в %2 — %n символ, а часы могут показать не более %3; она показана обрезанной. Измените часы, чтобы сократить её</numerusform>
            <numerusform>Длина надписи часов № %1 в %2 — %n символа, а часы могут показать не более %3; она показана обрезанной. Измените часы, чтобы сократить её</numerusform>
            <numerusform>Длина надписи часов № %1 в %2 — %n символов, а часы могут показать не более %3; она показана обрезанной. Измените часы, чтобы сократить её</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>Ещё %n подобное сообщение</numerusform>
            <numerusform>Ещё %n подобных сообщения</numerusform>
            <numerusform>Ещё %n подобных сообщений</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (например, «%1», без папки перед ним)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1: показываемый момент выходит за пределы лет с 1 по 9999. Установите правильное время на часах этого компьютера</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1: часы № %2 («%3») отстоят от UTC на %4 ч — больше, чем может вместить время суток. Измените часы и укажите смещение от −24 до 24 часов</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Запланировать встречу...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>нет времени</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>&amp;Пересчитать время...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>Часы «%1» следуют праздничным дням «%2», которых не знает библиотека праздников этого компьютера; праздничные дни не показываются. Выберите другие в окне «Запланировать встречу...» кнопкой «Рабочее время...»</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>Ка&amp;лендарь...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>Напо&amp;минания...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Н&amp;апомнить...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>Файл настроек %1 был изменён, когда в Klemora было изменение, которое ещё не удалось сохранить. Klemora продолжает показывать свои настройки; при следующем сохранении они будут записаны, а другая версия будет сохранена рядом с файлом</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Файл настроек %1 был изменён, но его не удаётся прочитать полностью (%2). Klemora по-прежнему показывает то же, что и раньше; когда файл будет исправлен, он будет прочитан снова</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Файл настроек %1 был изменён, но не удаётся прочитать его параметры (%2). Klemora по-прежнему показывает то же, что и раньше; когда файл будет исправлен, он будет прочитан снова</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>Пере&amp;считать скопированное время</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>он длиннее %1 символов; скопируйте только время</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → показано</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>Скопируйте время, например «3pm PST» или «10am Tokyo», и снова выберите «Пересчитать скопированное время»</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>Ничего не скопировано. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>Скопированный текст «%1» не показан: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora по-прежнему показывает то же, что и раньше; когда файл будет исправлен, он будет прочитан снова</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Не удалось настроить запуск Klemora при входе в систему: %1. Устраните причину или создайте в папке ссылку на её пункт меню, как показано в README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora по-прежнему запускается при входе в систему: %1. Удалите этот файл вручную</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>Часов, не поместившихся на экране: %n; щёлкните, чтобы показать их</numerusform>
            <numerusform>Часов, не поместившихся на экране: %n; щёлкните, чтобы показать их</numerusform>
            <numerusform>Часов, не поместившихся на экране: %n; щёлкните, чтобы показать их</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>Для панели на %1 не оставлено места</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>Панель на %1 не резервирует там места: этот край экрана не является краем всех экранов вместе, от которого X-сервер отсчитывает зарезервированное место (экран ниже соседнего). Окна могут заходить под панель; поместите её к другому краю, чтобы они её не закрывали.</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>Запланировать встречу</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;День:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Предыдущий день</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Следующий день</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>рабочее время</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ночь</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>нерабочее время</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1; все на работе</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;Рабочее время...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>Добавьте часы на панель, чтобы спланировать встречу с учётом их времени.</translation>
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
        <translation>Все на работе: %1 по часам %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora не может прочитать «%1» как дату. Введите её в виде %2 или только число месяца.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>В этот день нет времени, когда все на работе. Меньше всего тех, кто вне рабочего времени: %1 по часам %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>%1 — такого дня по часам %2 не было: они пропустили его целиком.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>Все на работе весь день</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>В этот день нет времени, когда все на работе. Меньше всего тех, кто вне рабочего времени: весь день</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. Не учтены, так как не могут показать время: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Рабочее время</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>Нерабочее время</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>Все на работе</translation>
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
        <translation>%1, праздничный день: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>праздничный день: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Праздничный день</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>%1: нет времени, когда все на работе (праздничный день: %2). Меньше всего тех, кто вне рабочего времени: весь день</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>%1: нет времени, когда все на работе (праздничный день: %2). Меньше всего тех, кто вне рабочего времени: %3 по часам %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>Панель показывает время не более чем на год раньше или позже текущего. Выберите день с %1 по %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>Сохранить пр&amp;иглашение...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora не смогла сохранить приглашение как %1: %2. Выберите другую папку или другое имя.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>Приглашение сохранено как %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;Открыть в календаре</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>На этом компьютере нет программы, которая открывает файлы календаря. Добавьте %1 в свой календарь вручную из папки, где он сохранён.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Н&amp;апомнить...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>По часам %1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>&amp;Текст:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Повтор:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora не может прочитать «%1» как время суток. Введите его в виде %2 или как 9, 0930, 21:45 или 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora не может прочитать «%1» как дату. Введите её в виде %2 или только число месяца.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>Время %1 по часам %2 уже прошло. Выберите день начиная с сегодняшнего.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>По своим часам</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>Следующее, здесь</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>Напоминаний пока нет. Создайте напоминание командой «Напомнить...» в меню часов.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Выполнено</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>Нет времени</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>Удалить напоминание %1?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>Klemora на %1</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%3 по часам %2 не было времени %1: часы были переведены вперёд. Панель показывает %4 — первое время после пропущенного.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>По часам %1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Время:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora не может прочитать «%1» как время суток. Введите его в виде %2 или как 9, 0930, 21:45 или 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora не может прочитать «%1» как дату. Введите её в виде %2 или только число месяца.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>Пересчитать время</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>Панель показывает время не более чем на год раньше или позже текущего: по часам %1 — с %2 по %3. Выберите время в этих пределах.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Н&amp;апомнить...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 может означать несколько часовых поясов: %2. Введите вместо этого часовой пояс или город.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>Рабочее время</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>По часам %1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;До:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>&amp;Обычное для этого места</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora не может прочитать «%1» как время суток. Введите его в виде %2 или как 9, 0930, 17:30 или 5:30 pm.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;Праздничные дни:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>Обычные для этого места: нет</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>Обычные для этого места: %1</translation>
    </message>
</context>
</TS>
