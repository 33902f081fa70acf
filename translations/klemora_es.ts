<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>la ruta del programa %1 no se puede indicar en una entrada de inicio automático</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>no se pudo crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>no se pudo escribir %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>no se pudo eliminar %1 (%2)</translation>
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
        <translation>misma hora</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>%1 por delante</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>%1 por detrás</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>Noche polar</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>Sol de medianoche</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Salida del sol %1, puesta del sol %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>Se muestran las horas de hace %1; haga clic para volver a la hora actual</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>Se muestran las horas dentro de %1; haga clic para volver a la hora actual</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (este equipo no conoce la zona horaria %2)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>Sigue el horario de verano de este equipo: una hora más mientras está en vigor, como ahora</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>Sigue el horario de verano de este equipo: una hora más mientras esté en vigor</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>Salida del sol %1, sin puesta del sol</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>Sin salida del sol, puesta del sol %1</translation>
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
        <translation>En el trabajo</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>Empieza a trabajar en %n min</numerusform>
            <numerusform>Empieza a trabajar en %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>Fin de semana</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Fuera del horario laboral</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>Ningún día laborable</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>Sin hora: un desfase de %1 horas supera ±24. Edite el reloj e indique un desfase de entre −24 y 24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>En el trabajo hasta la %1</numerusform>
            <numerusform>En el trabajo hasta las %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Los relojes se adelantan %1 el %2 a la %3</numerusform>
            <numerusform>Los relojes se adelantan %1 el %2 a las %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Los relojes se atrasan %1 el %2 a la %3</numerusform>
            <numerusform>Los relojes se atrasan %1 el %2 a las %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Día festivo</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>Día festivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>De vuelta al trabajo el %1 a la %2</numerusform>
            <numerusform>De vuelta al trabajo el %1 a las %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; día festivo: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: no se puede conectar con la pantalla X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1; klemora --help indica lo que admite</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: la pantalla X DISPLAY=%1 no tiene ese número de pantalla</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: la pantalla X DISPLAY=%1 no responde; se abandonó tras %2 s</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: el compositor de Wayland (WAYLAND_DISPLAY=%1) no responde; se abandonó tras %2 s</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: no se puede conectar con el compositor de Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: la plataforma Wayland de Qt no está instalada (paquete de Debian qt6-wayland)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>el compositor no ofrece ninguna layer shell (zwlr_layer_shell_v1) donde anclarse</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1; la barra es una ventana normal</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>este Klemora se compiló sin anclaje en Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1; en su lugar se ancla a través de XWayland con struts de X11</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, y %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>no hay ninguna pantalla X definida (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>la opción «%1» no admite ningún valor</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>no se puede leer la línea de comandos</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: no se pudo escribir la respuesta en la salida estándar (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>elija solo una de las opciones --print, --json y --waybar</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>elija solo una de las opciones --show-at, --show-now y --planner</translation>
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
        <translation>Uso: klemora [opción]
Una barra de relojes mundiales para el escritorio: un reloj por botón, en una
franja en lo alto de la pantalla, con un menú para añadirlos y ordenarlos.

Opciones:
  -h, --help     mostrar esta ayuda y terminar
  -v, --version  mostrar la versión y terminar
  --print        mostrar cada reloj tal como se ve en la barra, uno por línea, y terminar
  --json         mostrar los relojes en JSON y terminar
  --waybar       mostrar los relojes en una línea para un módulo de waybar y terminar
  --at TEXT      lo mismo para la hora local TEXT (9:30, 2027-03-10 09:30)
                 o para la hora de un lugar («3pm PST», «10am Tokyo»)
  --show-at TEXT mostrar ese momento en la barra en ejecución
  --show-now     devolver la barra en ejecución a la hora actual
  --planner      abrir la ventana «Planificar una reunión» de la barra en ejecución

Los relojes y las opciones de visualización se guardan en
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf si XDG_CONFIG_HOME no está definida).
SIGTERM, SIGINT y SIGHUP lo cierran como «Salir», guardando los relojes.
Más información en klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 no es una conexión con un compositor de Wayland</translation>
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
        <translation>Argumento no válido para codificar una fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para codificar una hora</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>El resultado del formato supera los 4096 caracteres</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>Los días festivos necesitan la biblioteca de días festivos de Debian 13 (el paquete libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>un dispositivo de caracteres, no un archivo</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>un dispositivo de bloques, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>ocupa %1 MB, más de los %2 MB que puede contener un archivo de configuración</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>otro programa lo mantenía bloqueado</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora ya se está ejecutando en esta pantalla</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>Posponer 10 min</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 interpretado como %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>no se puede interpretar como una hora</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 puede referirse a más de una zona horaria</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>el reloj no tiene una hora desde la que interpretarlo</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 interpretado como %2, en %3 en esa fecha</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>no se conoce ningún lugar ni zona horaria con el nombre %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>No se puede leer la lista de ciudades (libgeonames.so.0): está dañada. No se encontrarán ciudades hasta que se vuelva a instalar (paquete de Debian libgeonames0); países y zonas horarias, sí.</translation>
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
        <translation>%1 en %2, %3 aquí</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Todas las semanas</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Recordatorio: %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>Recordatorio perdido: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%1 mostrará la misma hora que %2 hasta el %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 mostrará la misma hora que %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%1 estará %2 por delante de %3 hasta el %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 estará %2 por delante de %3.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%1 estará %2 por detrás de %3 hasta el %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 estará %2 por detrás de %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: los relojes de %2 se adelantan %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: los relojes de %2 se atrasan %3.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>Recordatorios cuya hora aquí cambia: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>Cambio de hora en %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 llega a las %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: «%1» no se puede interpretar como una hora local; escríbala como 9:30, 9:30 pm o 2027-03-10 09:30</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: «%1»: %2; en su lugar, indique la zona horaria: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: «%1»: no se conoce ningún lugar ni zona horaria con el nombre «%2»; indique una ciudad, una zona horaria (%3) o un desfase (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>un carácter NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>texto que no es UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>un nombre de sección sin su ] de cierre</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>la sección [%1] aparece por segunda vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>«%1» no es un ajuste (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>un valor entre comillas sin las comillas de cierre</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 aparece por segunda vez</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>El archivo de configuración %1 es un enlace a %2, que no existe. Klemora se inicia sin configuración guardada y crea %2 al guardar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>No se puede leer el archivo de configuración %1: %2. Klemora se inicia sin la configuración guardada en él y deja el archivo tal como está; hasta que se repare o se aparte, lo que Klemora guarde irá a %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (enlazado a %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>no se puede acceder al archivo de configuración %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>no se pudo crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>otro programa mantenía bloqueado el archivo de configuración %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>no se puede leer el archivo de configuración %1 (%2), así que se ha dejado tal como está</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>no se puede escribir el archivo de configuración %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>el archivo de configuración %1 contiene texto que no se pudo leer (%2) y no se pudo guardar una copia completa de él (%3), así que se ha dejado tal como está. Libere espacio en el disco o aparte el archivo</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Otro programa modificó el archivo de configuración %1 mientras Klemora se ejecutaba; esa versión se ha guardado como %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>no se pudo reemplazar el archivo de configuración %1 (%2); conserva lo que contenía antes</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>se reemplazó el archivo de configuración %1, pero puede que no haya llegado al disco (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>No se ha perdido nada: lo que se iba a guardar se conserva completo en %1. Cuando se haya resuelto la causa, ponga ese archivo en lugar del archivo de configuración</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>Lo que se iba a guardar tampoco se pudo conservar en ningún otro sitio (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>otro programa modificó el archivo de configuración %1 mientras Klemora se ejecutaba y no se pudo guardar una copia de esa versión (%2), así que se ha dejado tal como está. Libere espacio en el disco o aparte el archivo</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>la copia releída no coincide con el original</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>El archivo de configuración %1 contiene texto que no se pudo leer (%2); se ha guardado una copia como %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>El archivo de configuración %1 contiene texto que no se pudo leer (%2) y no se pudo guardar una copia de él (%3); no se reemplazará hasta que se pueda guardar una</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>La configuración contiene %n reloj; solo se cargaron los primeros %1. Los demás permanecen en %2 tal como están</numerusform>
            <numerusform>La configuración contiene %n relojes; solo se cargaron los primeros %1. Los demás permanecen en %2 tal como están</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%1 y %2 del reloj %3 en %4 no corresponden a ningún lugar de la Tierra; el reloj no indica la salida ni la puesta del sol hasta que se corrijan allí o se le vuelva a asignar una ciudad. Permanecen en el archivo tal como están</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>El formato de hora %1 en %2 no es un número; los relojes muestran 14:03:22 (formato 0) hasta que se elija otro con «Opciones» en el menú</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>El formato de hora %1 en %2 no es ninguno de 0 a 3; los relojes muestran la fecha y la hora completas hasta que se elija un formato con «Opciones» en el menú</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1: el valor «%2» en %3</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>El número de relojes en %1, %2, no es un número entero igual o mayor que 0. Los relojes guardados allí no se muestran esta vez y permanecen en el archivo; Klemora los cuenta al guardar, para que se muestren en el próximo inicio</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: el valor «%2» del reloj %3 («%4») en %5. Ese reloj y los siguientes no se muestran y permanecen en el archivo tal como están: corrija allí el valor y vuelva a iniciar Klemora</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1: el valor «%2» del reloj %3 en %4. Ese reloj y los siguientes no se muestran y permanecen en el archivo tal como están: corrija allí el valor y vuelva a iniciar Klemora</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: el reloj %2 («%3») en %4. Los relojes que lo siguen permanecen en el archivo tal como están y se mostrarán en el próximo inicio; edite o elimine este reloj</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>Los valores del horario laboral %1, %2 y %3 del reloj %4 en %5 no se pueden leer (horas como 09:00, días como 1,2,3,4,5 a partir del lunes); el reloj sigue el horario laboral habitual de su lugar hasta que se vuelva a definir en «Planificar una reunión». Los valores permanecen en el archivo tal como están</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%1 en %2 no es 0 ni 1; se toma como %3 (%4) hasta que se cierren las opciones con «Cerrar», que escribe 0 o 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>se muestra el nombre del día</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>no se muestra el nombre del día</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>cada reloj es tan ancho como su propia etiqueta</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>todos los relojes son tan anchos como el más ancho</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>los relojes fuera del horario laboral se sombrean</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>los relojes fuera del horario laboral no se sombrean</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%1 del reloj %2 en %3 no es 0 ni 1; se toma como %4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>el reloj sigue el horario de verano de este equipo</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>el reloj no sigue el horario de verano de este equipo</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>El recordatorio %1 en %2 no se puede leer (%3); no se activará hasta que se corrija allí, y permanece en el archivo tal como está</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>los cambios de hora se avisan con antelación</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>los cambios de hora no se avisan con antelación</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>el archivo ya no existe</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>Relojes mundiales para su escritorio</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (compilación %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>Acerca de Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>hay un diálogo o un menú de la barra abierto; ciérrelo primero</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>el texto tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1; indique una de estas zonas horarias: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>la barra muestra horas de hasta un año antes o después de ahora</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>un desplazamiento de más de un año</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>no hay ningún reloj %1 en la barra, que tiene %n reloj</numerusform>
            <numerusform>no hay ningún reloj %1 en la barra, que tiene %n relojes</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: no hay ningún bus de sesión a través del cual llegar a la barra (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: no hay ninguna barra en ejecución en esta pantalla</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>Calendario: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planificar una reunión...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, semana %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Hoy en %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>Día festivo: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (no es día libre)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;Días festivos de %1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), no es día libre</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>Estos relojes no tienen días festivos en %1.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>Usar horario de verano</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>Desfase GMT:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>Recortado a %1 caracteres: ningún lugar tiene un nombre más largo</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>Ninguna (desfase fijo)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>La etiqueta tiene %n carácter; un reloj puede mostrar como máximo %1. Acórtela.</numerusform>
            <numerusform>La etiqueta tiene %n caracteres; un reloj puede mostrar como máximo %1. Acórtela.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>El desfase actual de %1: el reloj sigue las reglas propias de la zona, incluido el horario de verano</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora no ha encontrado ningún lugar llamado «%1»: ninguna ciudad, país ni zona horaria con ese nombre. Escriba algunas letras de uno y elíjalo de la lista, o elija «%2».</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>La zona horaria se llama «%1», sin la carpeta que la precede.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>Este equipo no conoce la zona horaria %1 (¿está instalado el paquete tzdata?), así que el reloj no podría mantener su hora. Elija «%2» e indique el desfase en su lugar.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>Opciones</translation>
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
        <translation>Mostrar nombre del día</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>Relojes de tamaño variable</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>Sombrear los relojes fuera del horario laboral</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>Otras opciones</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>Avisar de los cambios de hora con dos días de antelación</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Ejecutar al iniciar sesión</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>En la parte inferior de la pantalla</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>Una barra en cada pantalla</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>Guardar invitación</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>Reunión</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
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
        <translation>&amp;Duración:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Archivos de calendario</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>menú</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>Añada un reloj: haga clic aquí y luego en «Añadir...»</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>El reloj «%1» sigue la zona horaria «%2», que no está en la base de datos de zonas horarias de este equipo (¿está instalado el paquete tzdata?); en su lugar muestra el desfase guardado. Edite el reloj para elegir otra zona</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>&amp;Copiar horas</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Añadir reloj</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>Editar reloj</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>¿Seguro que quiere eliminar este reloj?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>La etiqueta del reloj %1 en %2 tiene %n carácter, más de los %3 que puede mostrar un reloj; se muestra recortada. Edite el reloj para acortarla</numerusform>
            <numerusform>La etiqueta del reloj %1 en %2 tiene %n caracteres, más de los %3 que puede mostrar un reloj; se muestra recortada. Edite el reloj para acortarla</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>%n aviso más del mismo tipo</numerusform>
            <numerusform>%n avisos más del mismo tipo</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (por ejemplo, «%1», sin la carpeta que la precede)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1: el momento que se debe mostrar queda fuera de los años 1 a 9999. Ponga en hora el reloj de este equipo</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1: el reloj %2 («%3») está a %4 horas de UTC, más de lo que puede representar una hora del día. Edite el reloj e indique un desfase de entre −24 y 24 horas</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;Planificar una reunión...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>sin hora</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>Convertir la &amp;hora...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>El reloj «%1» sigue los días festivos de «%2», que la biblioteca de días festivos de este equipo no conoce; no muestra ningún día festivo. Elija otros en «Planificar una reunión...», «Horario laboral...»</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>Calen&amp;dario...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>Recorda&amp;torios...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>&amp;Recordarme...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>El archivo de configuración %1 se modificó mientras Klemora tenía un cambio que aún no había podido guardar. Klemora sigue mostrando el suyo; la próxima vez que guarde, lo escribirá y conservará la otra versión junto al archivo</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>El archivo de configuración %1 se modificó, pero no se puede leer por completo (%2). Klemora sigue mostrando lo que mostraba; cuando se repare el archivo, se volverá a leer</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>El archivo de configuración %1 se modificó, pero no se pueden leer sus opciones (%2). Klemora sigue mostrando lo que mostraba; cuando se repare el archivo, se volverá a leer</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>&amp;Convertir la hora copiada</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>tiene más de %1 caracteres; copie solo la hora</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → mostrada</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>Copie una hora como «3pm PST» o «10am Tokyo» y vuelva a elegir «Convertir la hora copiada»</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>No hay nada copiado. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>El texto copiado «%1» no se ha mostrado: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora sigue mostrando lo que mostraba; cuando se repare el archivo, se volverá a leer</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>No se pudo configurar Klemora para que se ejecute al iniciar sesión: %1. Resuelva la causa o cree en la carpeta un enlace a su entrada de menú, como indica el README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora se sigue ejecutando al iniciar sesión: %1. Elimine ese archivo a mano</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>%n reloj más no cabe en la pantalla: haga clic para verlo</numerusform>
            <numerusform>%n relojes más no caben en la pantalla: haga clic para verlos</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>No se reservó espacio para la barra en %1</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>La barra en %1 no reserva espacio allí: ese borde de la pantalla no es el borde de todas las pantallas juntas, desde el que el servidor X mide el espacio reservado (una pantalla más baja que la de al lado). Las ventanas pueden quedar debajo de la barra; póngala en el otro borde para que no la cubran.</translation>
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
        <translation>Planificar una reunión</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Día &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Día &amp;siguiente</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>horario laboral</translation>
    </message>
    <message>
        <source>night</source>
        <translation>noche</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>fuera del horario laboral</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1; todos en el trabajo</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;Horario laboral...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>Añada relojes a la barra para planificar una reunión entre ellos.</translation>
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
        <translation>Todos están en el trabajo: %1, hora de %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora no puede interpretar «%1» como una fecha. Escríbala como %2, o solo el día del mes.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>No hay ningún momento de este día en que todos estén en el trabajo. Menos relojes fuera de su horario laboral: %1, hora de %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>En %2 no existió el %1: los relojes se saltaron el día entero.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>Todos están en el trabajo todo el día</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>No hay ningún momento de este día en que todos estén en el trabajo. Menos relojes fuera de su horario laboral: todo el día</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. Se omiten, porque no pueden mostrar una hora: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>Fuera del horario laboral</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>Todos en el trabajo</translation>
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
        <translation>%1, día festivo: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>día festivo: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Día festivo</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>No hay ningún momento del %1 en que todos estén en el trabajo (día festivo en %2). Menos relojes fuera de su horario laboral: todo el día</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>No hay ningún momento del %1 en que todos estén en el trabajo (día festivo en %2). Menos relojes fuera de su horario laboral: %3, hora de %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>La barra muestra las horas hasta un año antes o después de la hora actual. Elija un día del %1 al %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>&amp;Guardar invitación...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora no ha podido guardar la invitación como %1: %2. Elija otra carpeta u otro nombre.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>La invitación se ha guardado como %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;Abrir en el calendario</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>Ningún programa de este equipo abre archivos de calendario. Añada usted mismo %1 a su calendario desde esa ubicación.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>&amp;Recordarme...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>En %1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Establecer</translation>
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
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>Te&amp;xto:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Repetición:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora no puede interpretar «%1» como una hora del día. Escríbala como %2, o como 9, 0930, 21:45 o 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora no puede interpretar «%1» como una fecha. Escríbala como %2, o solo el día del mes.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 en %2 ya ha pasado. Elija un día a partir de hoy.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>En su reloj</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>Próximo, aquí</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>Aún no hay recordatorios. Cree uno con «Recordarme...» en el menú de un reloj.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>Sin hora</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>¿Eliminar el recordatorio %1?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>Klemora en %1</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>La hora %1 no existió en %2 el %3: los relojes se adelantaron. La barra muestra %4, la primera hora posterior.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>En %1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora no puede interpretar «%1» como una hora del día. Escríbala como %2, o como 9, 0930, 21:45 o 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora no puede interpretar «%1» como una fecha. Escríbala como %2, o solo el día del mes.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>Convertir la hora</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>La barra muestra las horas hasta un año antes o después de la hora actual: en %1, del %2 al %3. Elija una hora entre ambas.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>&amp;Recordarme...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 puede referirse a más de una zona horaria: %2. Escriba en su lugar la zona horaria o una ciudad.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>En %1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>Horario habitual del &amp;lugar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora no puede interpretar «%1» como una hora del día. Escríbala como %2, o como 9, 0930, 17:30 o 5:30 pm.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>Días &amp;festivos:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>Habitual del lugar: ninguno</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>Habitual del lugar: %1</translation>
    </message>
</context>
</TS>
