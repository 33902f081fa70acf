<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>der Programmpfad %1 lässt sich in einem Autostart-Eintrag nicht angeben</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>der Ordner %1 konnte nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>%1 konnte nicht entfernt werden (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>gleiche Zeit</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>%1 später</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>Polarnacht</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>Mitternachtssonne</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>Sonnenaufgang %1, Sonnenuntergang %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>Angezeigt wird die Zeit vor %1; klicken, um zur aktuellen Zeit zurückzukehren</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>Angezeigt wird die Zeit in %1; klicken, um zur aktuellen Zeit zurückzukehren</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (die Zeitzone %2 ist auf diesem Computer nicht bekannt)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>Folgt der Sommerzeit dieses Computers: eine Stunde mehr, solange sie gilt, wie jetzt</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>Folgt der Sommerzeit dieses Computers: eine Stunde mehr, solange sie gilt</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>Sonnenaufgang %1, kein Sonnenuntergang</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>Kein Sonnenaufgang, Sonnenuntergang %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n Tg.</numerusform>
            <numerusform>%n Tg.</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>Bei der Arbeit</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>Arbeitsbeginn in %n Min.</numerusform>
            <numerusform>Arbeitsbeginn in %n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>Wochenende</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>Außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>Keine Arbeitstage</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>Keine Uhrzeit: Ein Versatz von %1 Stunden liegt jenseits von ±24. Bearbeiten Sie die Uhr und geben Sie einen Versatz zwischen −24 und 24 an</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>Bei der Arbeit bis %1</numerusform>
            <numerusform>Bei der Arbeit bis %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Am %2 um %3 werden die Uhren um %1 vorgestellt</numerusform>
            <numerusform>Am %2 um %3 werden die Uhren um %1 vorgestellt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Am %2 um %3 werden die Uhren um %1 zurückgestellt</numerusform>
            <numerusform>Am %2 um %3 werden die Uhren um %1 zurückgestellt</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>Feiertag: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>Wieder bei der Arbeit am %1 um %2</numerusform>
            <numerusform>Wieder bei der Arbeit am %1 um %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; Feiertag: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: keine Verbindung zum X-Display möglich (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1; klemora --help zeigt, was möglich ist</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: das X-Display DISPLAY=%1 hat keinen Bildschirm mit dieser Nummer</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: das X-Display DISPLAY=%1 antwortet nicht; nach %2 s aufgegeben</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: der Wayland-Compositor (WAYLAND_DISPLAY=%1) antwortet nicht; nach %2 s aufgegeben</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: keine Verbindung zum Wayland-Compositor möglich (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: die Wayland-Plattform von Qt ist nicht installiert (Debian-Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>der Compositor bietet keine Layer-Shell (zwlr_layer_shell_v1) zum Andocken</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1; die Leiste ist ein gewöhnliches Fenster</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>dieses Klemora wurde ohne Andocken unter Wayland gebaut</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1; stattdessen wird über XWayland mit X11-Struts angedockt</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, und %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>es ist kein X-Display gesetzt (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>die Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>die Befehlszeile kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: die Antwort konnte nicht in die Standardausgabe geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>wählen Sie eine der Optionen --print, --json und --waybar</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>wählen Sie eine der Optionen --show-at, --show-now und --planner</translation>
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
        <translation>Aufruf: klemora [Option]
Eine Weltzeit-Leiste für den Desktop: je Schaltfläche eine Uhr, als Streifen
am oberen Bildschirmrand, mit einem Menü zum Hinzufügen und Anordnen.

Optionen:
  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden
  --print        jede Uhr so ausgeben, wie die Leiste sie zeigt, eine je Zeile, und beenden
  --json         die Uhren als JSON ausgeben und beenden
  --waybar       die Uhren als Zeile für ein waybar-Modul ausgeben und beenden
  --at TEXT      die Ausgabe zum Zeitpunkt TEXT in Ortszeit (9:30, 2027-03-10 09:30)
                 oder zu einer Uhrzeit an einem Ort („3pm PST“, „10am Tokyo“)
  --show-at TEXT diesen Zeitpunkt auf der laufenden Leiste anzeigen
  --show-now     die laufende Leiste auf die aktuelle Zeit zurückstellen
  --planner      das Fenster „Besprechung planen“ der laufenden Leiste öffnen

Die Uhren und die Anzeigeoptionen werden gespeichert in
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(~/.config/dorvani software/klemora.conf bei nicht gesetztem XDG_CONFIG_HOME).
SIGTERM, SIGINT und SIGHUP wirken wie „Beenden“ und speichern die Uhren.
Mehr dazu in klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 ist keine Verbindung zu einem Wayland-Compositor</translation>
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
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitkodierung</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>Formatierungsergebnis länger als 4096 Zeichen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>Für Feiertage wird die Feiertagsbibliothek von Debian 13 benötigt (das Paket libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>ein zeichenorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>ein blockorientiertes Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>sie ist %1 MB groß, mehr als die %2 MB, die eine Einstellungsdatei fassen kann</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>ein anderes Programm hielt sie gesperrt</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora läuft bereits auf diesem Display</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 Min. später erinnern</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 als %2 gelesen</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>lässt sich nicht als Uhrzeit lesen</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 kann mehr als eine Zeitzone bedeuten</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>die Uhr hat keine Uhrzeit, nach der es sich lesen ließe</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 als %2 gelesen, zu dieser Zeit gilt dort %3</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>es ist kein Ort und keine Zeitzone namens %1 bekannt</translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>Die Städteliste (libgeonames.so.0) kann nicht gelesen werden: Sie ist beschädigt. Städte werden erst wieder gefunden, wenn sie neu installiert ist (Debian-Paket libgeonames0); Länder und Zeitzonen werden weiterhin gefunden.</translation>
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
        <translation>%1 in %2, %3 hier</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>An Arbeitstagen</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Erinnerung um %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>Verpasst um %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%1 zeigt bis %3 die gleiche Zeit wie %2.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 zeigt die gleiche Zeit wie %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%1 ist %3 bis %4 um %2 voraus.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 ist %3 um %2 voraus.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%1 liegt bis %4 um %2 hinter %3 zurück.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 liegt um %2 hinter %3 zurück.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: In %2 werden die Uhren um %3 vorgestellt.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: In %2 werden die Uhren um %3 zurückgestellt.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>Erinnerungen, deren Uhrzeit sich hier verschiebt: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>Zeitumstellung in %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 kommt um %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: „%1“ lässt sich nicht als Ortszeit lesen; geben Sie sie als 9:30, 9:30 pm oder 2027-03-10 09:30 ein</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: „%1“: %2; geben Sie stattdessen die Zeitzone an: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: „%1“: es ist kein Ort und keine Zeitzone namens „%2“ bekannt; geben Sie eine Stadt, eine Zeitzone (%3) oder einen Versatz (%4) an</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>Text, der kein UTF-8 ist</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>ein Abschnittsname ohne schließende ]</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>der Abschnitt [%1] kommt ein zweites Mal vor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>„%1“ ist keine Einstellung (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>ein Wert in Anführungszeichen ohne schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 kommt ein zweites Mal vor</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>Die Einstellungsdatei %1 verweist auf %2, das nicht existiert. Klemora startet ohne gespeicherte Einstellungen und legt %2 beim Speichern an</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Klemora startet ohne die dort gespeicherten Einstellungen und lässt die Datei unverändert; bis sie repariert oder beiseitegelegt wird, speichert Klemora in %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (verweist auf %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>die Einstellungsdatei %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>der Ordner %1 konnte nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>ein anderes Programm hielt die Einstellungsdatei %1 gesperrt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden (%2), daher wurde sie unverändert gelassen</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>die Einstellungsdatei %1 enthält Text, der nicht gelesen werden konnte (%2), und keine vollständige Kopie davon konnte angelegt werden (%3), daher wurde sie unverändert gelassen. Schaffen Sie Platz auf dem Datenträger oder legen Sie die Datei beiseite</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Die Einstellungsdatei %1 wurde von einem anderen Programm geändert, während Klemora lief; diese Fassung wurde als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>die Einstellungsdatei %1 konnte nicht ersetzt werden (%2); sie enthält, was sie vorher enthielt</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>die Einstellungsdatei %1 wurde ersetzt, ist aber möglicherweise nicht auf dem Datenträger angekommen (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>Nichts ist verloren: Was gespeichert werden sollte, ist vollständig in %1 aufbewahrt. Sobald die Ursache behoben ist, setzen Sie diese Datei an die Stelle der Einstellungsdatei</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>Was gespeichert werden sollte, konnte auch nirgendwo sonst aufbewahrt werden (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>die Einstellungsdatei %1 wurde von einem anderen Programm geändert, während Klemora lief, und keine Kopie dieser Fassung konnte angelegt werden (%2), daher wurde sie unverändert gelassen. Schaffen Sie Platz auf dem Datenträger oder legen Sie die Datei beiseite</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>die Kopie ergab beim Zurücklesen nicht dasselbe</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>Die Einstellungsdatei %1 enthält Text, der nicht gelesen werden konnte (%2); eine Kopie davon wurde als %3 aufbewahrt</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>Die Einstellungsdatei %1 enthält Text, der nicht gelesen werden konnte (%2), und keine Kopie davon konnte angelegt werden (%3); sie wird erst ersetzt, wenn das möglich ist</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>Die Einstellungen enthalten %n Uhr; nur die ersten %1 wurden geladen. Die übrigen bleiben unverändert in %2</numerusform>
            <numerusform>Die Einstellungen enthalten %n Uhren; nur die ersten %1 wurden geladen. Die übrigen bleiben unverändert in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%1 und %2 von Uhr %3 in %4 bezeichnen keinen Ort auf der Erde; die Uhr zeigt keinen Sonnenaufgang und -untergang, bis sie dort korrigiert werden oder der Uhr wieder eine Stadt zugewiesen wird. Sie bleiben unverändert in der Datei</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>Das Zeitformat %1 in %2 ist keine Zahl; die Uhren zeigen 14:03:22 (Format 0), bis im Menü unter „Einstellungen“ ein anderes gewählt wird</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>Das Zeitformat %1 in %2 ist keiner der Werte 0 bis 3; die Uhren zeigen Datum und Uhrzeit vollständig, bis im Menü unter „Einstellungen“ ein Format gewählt wird</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1: der Wert „%2“ in %3</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>Die Anzahl der Uhren in %1, %2, ist keine ganze Zahl ab 0. Die dort gespeicherten Uhren werden diesmal nicht angezeigt und bleiben in der Datei; Klemora zählt sie beim Speichern, damit sie beim nächsten Start erscheinen</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: der Wert „%2“ von Uhr %3 („%4“) in %5. Diese Uhr und die folgenden werden nicht angezeigt und bleiben unverändert in der Datei: Korrigieren Sie den Wert dort und starten Sie Klemora dann neu</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1: der Wert „%2“ von Uhr %3 in %4. Diese Uhr und die folgenden werden nicht angezeigt und bleiben unverändert in der Datei: Korrigieren Sie den Wert dort und starten Sie Klemora dann neu</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1: Uhr %2 („%3“) in %4. Die Uhren danach bleiben unverändert in der Datei und erscheinen beim nächsten Start; bearbeiten oder löschen Sie diese Uhr</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>Die Arbeitszeitangaben %1, %2 und %3 von Uhr %4 in %5 können nicht gelesen werden (Zeiten als 09:00, Tage als 1,2,3,4,5 ab Montag); für die Uhr gilt die ortsübliche Arbeitszeit, bis sie unter „Besprechung planen“ neu festgelegt wird. Die Angaben bleiben unverändert in der Datei</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%1 in %2 ist nicht 0 oder 1; der Wert wird als %3 genommen (%4), bis die Einstellungen mit „Schließen“ geschlossen werden, wodurch 0 oder 1 geschrieben wird</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>der Wochentag wird angezeigt</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>der Wochentag wird nicht angezeigt</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>jede Uhr ist so breit wie ihre eigene Beschriftung</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>jede Uhr ist so breit wie die breiteste</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>Uhren außerhalb der Arbeitszeit werden abgedunkelt</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>Uhren außerhalb der Arbeitszeit werden nicht abgedunkelt</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%1 von Uhr %2 in %3 ist nicht 0 oder 1; der Wert wird als %4 genommen (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>die Uhr folgt der Sommerzeit dieses Computers</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>die Uhr folgt nicht der Sommerzeit dieses Computers</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>Erinnerung %1 in %2 kann nicht gelesen werden (%3); sie kommt erst, wenn das dort korrigiert ist, und bleibt unverändert in der Datei</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>Zeitumstellungen werden vorab angekündigt</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>Zeitumstellungen werden nicht vorab angekündigt</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>die Datei ist nicht mehr vorhanden</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>Weltuhren für Ihren Desktop</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (Build %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>Über Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>ein Dialog oder Menü der Leiste ist geöffnet; schließen Sie ihn zuerst</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>der Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1; geben Sie eine dieser Zeitzonen an: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>die Leiste zeigt Uhrzeiten bis zu einem Jahr vor oder nach dem jetzigen Zeitpunkt</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>eine Verschiebung um mehr als ein Jahr</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>auf der Leiste gibt es keine Uhr %1; sie hat %n Uhr</numerusform>
            <numerusform>auf der Leiste gibt es keine Uhr %1; sie hat %n Uhren</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: kein Sitzungsbus, über den die Leiste erreichbar wäre (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: auf diesem Display läuft keine Leiste</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>Kalender: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>Besprechung &amp;planen...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, Kalenderwoche %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>Heute in %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>Feiertag: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (kein arbeitsfreier Tag)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;Feiertage im %1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), kein arbeitsfreier Tag</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>Für diese Uhren gibt es im %1 keine Feiertage.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>Sommerzeit verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>GMT-Versatz:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>Auf %1 Zeichen gekürzt: Kein Ort hat einen längeren Namen</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>Keine (fester Versatz)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>Die Beschriftung ist %n Zeichen lang; eine Uhr kann höchstens %1 anzeigen. Kürzen Sie sie.</numerusform>
            <numerusform>Die Beschriftung ist %n Zeichen lang; eine Uhr kann höchstens %1 anzeigen. Kürzen Sie sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>Der aktuelle Versatz von %1: Die Uhr folgt den eigenen Regeln der Zeitzone, Sommerzeit inbegriffen</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora hat keinen Ort namens „%1“ gefunden: keine Stadt, kein Land und keine Zeitzone dieses Namens. Geben Sie einige Buchstaben eines solchen Namens ein und wählen Sie ihn aus der Liste, oder wählen Sie „%2“.</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>Die Zeitzone heißt „%1“, ohne den Ordner davor.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>Die Zeitzone %1 ist auf diesem Computer nicht bekannt (ist das Paket tzdata installiert?), daher könnte die Uhr ihre Zeit nicht führen. Wählen Sie „%2“ und geben Sie stattdessen den Versatz an.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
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
        <translation>Wochentag anzeigen</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>Uhren mit variabler Größe</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>Uhren außerhalb der Arbeitszeit abdunkeln</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>Zeitumstellungen zwei Tage vorher ankündigen</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>Am unteren Bildschirmrand</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>Eine Leiste auf jedem Bildschirm</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>Einladung speichern</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;Dauer:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>Kalenderdateien</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>Uhr hinzufügen: hier klicken, dann „Hinzufügen...“</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>Die Uhr „%1“ folgt der Zeitzone „%2“, die in der Zeitzonendatenbank dieses Computers fehlt (ist das Paket tzdata installiert?); sie zeigt stattdessen ihren gespeicherten Versatz. Bearbeiten Sie die Uhr, um eine andere Zeitzone zu wählen</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>Zeiten &amp;kopieren</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>Uhr hinzufügen</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>Uhr bearbeiten</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>Möchten Sie diese Uhr wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>Die Beschriftung von Uhr %1 in %2 ist %n Zeichen lang, mehr als die %3, die eine Uhr anzeigen kann; sie wird gekürzt angezeigt. Bearbeiten Sie die Uhr, um sie zu kürzen</numerusform>
            <numerusform>Die Beschriftung von Uhr %1 in %2 ist %n Zeichen lang, mehr als die %3, die eine Uhr anzeigen kann; sie wird gekürzt angezeigt. Bearbeiten Sie die Uhr, um sie zu kürzen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>%n weiterer Hinweis dieser Art</numerusform>
            <numerusform>%n weitere Hinweise dieser Art</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (etwa „%1“, ohne den Ordner davor)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1: Der anzuzeigende Zeitpunkt liegt außerhalb der Jahre 1 bis 9999. Stellen Sie die Uhr dieses Computers richtig</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1: Uhr %2 („%3“) weicht um %4 Stunden von UTC ab, mehr, als eine Uhrzeit fassen kann. Bearbeiten Sie die Uhr und geben Sie einen Versatz zwischen −24 und 24 Stunden an</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>Besprechung &amp;planen...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>keine Uhrzeit</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>&amp;Zeit umrechnen...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>Die Uhr „%1“ richtet sich nach den Feiertagen von „%2“, die der Feiertagsbibliothek dieses Computers unbekannt sind; sie zeigt keine Feiertage an. Wählen Sie andere unter „Besprechung planen...“, „Arbeitszeit...“</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>K&amp;alender...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>E&amp;rinnerungen...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Erinnerung &amp;festlegen...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>Die Einstellungsdatei %1 wurde geändert, während Klemora eine Änderung hatte, die es noch nicht speichern konnte. Klemora zeigt weiter seinen eigenen Stand; beim nächsten Speichern schreibt es ihn und bewahrt die andere Fassung neben der Datei auf</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Die Einstellungsdatei %1 wurde geändert, kann aber nicht vollständig gelesen werden (%2). Klemora zeigt weiter, was es bisher zeigte; sobald die Datei repariert ist, wird sie erneut gelesen</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Die Einstellungsdatei %1 wurde geändert, aber ihre Optionen können nicht gelesen werden (%2). Klemora zeigt weiter, was es bisher zeigte; sobald die Datei repariert ist, wird sie erneut gelesen</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>Kopierte Zeit &amp;umrechnen</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>er ist länger als %1 Zeichen; kopieren Sie nur die Uhrzeit</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → angezeigt</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>Kopieren Sie eine Uhrzeit wie „3pm PST“ oder „10am Tokyo“ und wählen Sie dann erneut „Kopierte Zeit umrechnen“</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>Es ist nichts kopiert. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>Der kopierte Text „%1“ wurde nicht angezeigt: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora zeigt weiter, was es bisher zeigte; sobald die Datei repariert ist, wird sie erneut gelesen</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Klemora konnte nicht für den Start beim Anmelden eingerichtet werden: %1. Beheben Sie die Ursache oder legen Sie im Ordner eine Verknüpfung auf seinen Menüeintrag an, wie in der README beschrieben</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora startet weiterhin beim Anmelden: %1. Entfernen Sie diese Datei von Hand</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>%n weitere Uhr passt nicht auf den Bildschirm: klicken, um sie anzuzeigen</numerusform>
            <numerusform>%n weitere Uhren passen nicht auf den Bildschirm: klicken, um sie anzuzeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>Kein Platz für die Leiste auf %1 freigehalten</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>Die Leiste auf %1 hält dort keinen Platz frei: Dieser Rand des Bildschirms ist nicht der Rand aller Bildschirme zusammen, von dem aus der X-Server freigehaltenen Platz misst (ein Bildschirm, der niedriger ist als der daneben). Fenster können unter die Leiste reichen; setzen Sie sie an den anderen Rand, damit sie frei bleibt.</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>Besprechung planen</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Vorheriger Tag</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1; alle bei der Arbeit</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;Arbeitszeit...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>Fügen Sie der Leiste Uhren hinzu, um eine Besprechung über deren Zeitzonen hinweg zu planen.</translation>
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
        <translation>Alle sind bei der Arbeit: %1 in %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora kann „%1“ nicht als Datum lesen. Geben Sie es als %2 ein oder nur den Tag des Monats.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>An diesem Tag sind nie alle zugleich bei der Arbeit. Die wenigsten außerhalb ihrer Arbeitszeit: %1 in %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>%1 gab es in %2 nicht: Die Uhren dort haben den ganzen Tag übersprungen.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>Alle sind den ganzen Tag bei der Arbeit</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>An diesem Tag sind nie alle zugleich bei der Arbeit. Die wenigsten außerhalb ihrer Arbeitszeit: den ganzen Tag</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. Ausgelassen, da sie keine Uhrzeit anzeigen können: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>Außerhalb der Arbeitszeit</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>Alle bei der Arbeit</translation>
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
        <translation>%1, Feiertag: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>Feiertag: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>Am %1 sind nie alle zugleich bei der Arbeit (Feiertag in %2). Die wenigsten außerhalb ihrer Arbeitszeit: den ganzen Tag</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>Am %1 sind nie alle zugleich bei der Arbeit (Feiertag in %2). Die wenigsten außerhalb ihrer Arbeitszeit: %3 in %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>Die Leiste zeigt Zeiten bis zu einem Jahr vor oder nach der aktuellen Zeit. Wählen Sie einen Tag von %1 bis %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>&amp;Einladung speichern...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora konnte die Einladung nicht als %1 speichern: %2. Wählen Sie einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>Die Einladung wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>Im &amp;Kalender öffnen</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>Auf diesem Computer öffnet kein Programm Kalenderdateien. Fügen Sie %1 von dort aus selbst Ihrem Kalender hinzu.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Erinnerung &amp;festlegen...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>Erinnerung festlegen</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>In %1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Festlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;Wiederholung:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora kann „%1“ nicht als Uhrzeit lesen. Geben Sie sie als %2 ein oder als 9, 0930, 21:45 oder 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora kann „%1“ nicht als Datum lesen. Geben Sie es als %2 ein oder nur den Tag des Monats.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 in %2 ist bereits vorbei. Wählen Sie einen Tag ab heute.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>Laut ihrer Uhr</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>Nächste, hier</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>Noch keine Erinnerungen. Legen Sie eine mit „Erinnerung festlegen...“ im Menü einer Uhr fest.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>Keine Uhrzeit</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>Die Erinnerung %1 löschen?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>Klemora auf %1</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%1 gab es in %2 am %3 nicht: Die Uhren wurden vorgestellt. Die Leiste zeigt %4, die erste Zeit danach.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>In %1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora kann „%1“ nicht als Uhrzeit lesen. Geben Sie sie als %2 ein oder als 9, 0930, 21:45 oder 9:30 pm.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora kann „%1“ nicht als Datum lesen. Geben Sie es als %2 ein oder nur den Tag des Monats.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>Zeit umrechnen</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>Die Leiste zeigt Zeiten bis zu einem Jahr vor oder nach der aktuellen Zeit: in %1 von %2 bis %3. Wählen Sie einen Zeitpunkt dazwischen.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>Erinnerung &amp;festlegen...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 kann mehr als eine Zeitzone bedeuten: %2. Geben Sie stattdessen die Zeitzone oder eine Stadt ein.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>In %1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>&amp;Ortsübliche Zeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora kann „%1“ nicht als Uhrzeit lesen. Geben Sie sie als %2 ein oder als 9, 0930, 17:30 oder 5:30 pm.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;Feiertage:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>Ortsüblich: keine</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>Ortsüblich: %1</translation>
    </message>
</context>
</TS>
