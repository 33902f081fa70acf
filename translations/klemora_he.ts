<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1.</source>
        <comment>a message, then a full stop</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock %1</source>
        <comment>the second clock stored: clock 2</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>latitude=&quot;%1&quot; and longitude=&quot;%2&quot; of %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until it is given a city again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time format time_format=&quot;%1&quot; in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen in menu, Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time format time_format=%1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen in menu, Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read_bool=&quot;%1&quot; in %2 is not 0 or 1; it is taken as 0 (the day name is not shown), and saved so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>variable_size=&quot;%1&quot; in %2 is not 0 or 1; it is taken as 0 (every clock is as wide as the widest), and saved so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value &quot;count&quot; in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of clocks in %1, count=&quot;%2&quot;, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clock %1 (&quot;%2&quot;)</source>
        <comment>clock 2 (&quot;New York&quot;)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usedst=&quot;%1&quot; of %2 in %3 is not 0 or 1; the clock is taken as not following this computer&apos;s daylight saving time, and saved so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in %3. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time zone this computer knows. Choose one from the list (typing a few letters of a city, a country or a zone shows the places that hold them), or &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>24-hour time with seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm</source>
        <comment>24-hour time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:mm:ss pm</source>
        <comment>12-hour time with seconds</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:mm pm</source>
        <comment>12-hour time</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show day name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>Show Time At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at %1:</source>
        <comment>Time at New York:</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
