<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>לא ניתן לציין את נתיב התוכנה %1 ברשומת הפעלה אוטומטית</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>לא ניתן היה ליצור את התיקייה %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>לא ניתן היה לכתוב את %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>לא ניתן היה להסיר את %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 ש׳ %2 דק׳</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 ש׳</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 דק׳</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>אותה שעה</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>מקדים ב־%1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>מאחר ב־%1</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>לילה קוטבי</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>שמש חצות</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>זריחה %1, שקיעה %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>השעות המוצגות הן %1 לפני עכשיו; יש ללחוץ כדי לחזור לשעה הנוכחית</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>השעות המוצגות הן %1 אחרי עכשיו; יש ללחוץ כדי לחזור לשעה הנוכחית</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>לפי %1 (אזור הזמן %2 אינו מוכר במחשב זה)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>עוקב אחר שעון הקיץ של מחשב זה: שעה אחת נוספת כל עוד הוא בתוקף, כמו עכשיו</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>עוקב אחר שעון הקיץ של מחשב זה: שעה אחת נוספת כל עוד הוא בתוקף</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>זריחה %1, אין שקיעה</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>אין זריחה, שקיעה %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n י׳</numerusform>
            <numerusform>%n י׳</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>בעבודה</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>תחילת העבודה בעוד %n דק׳</numerusform>
            <numerusform>תחילת העבודה בעוד %n דק׳</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>יום מנוחה</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>לילה</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>מחוץ לשעות העבודה</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>אין ימי עבודה</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>אין שעה: הפרש של %1 שעות חורג מטווח של ⁦±24⁩. יש לערוך את השעון ולהזין הפרש בין ⁦−24⁩ ל־24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>בעבודה עד %1</numerusform>
            <numerusform>בעבודה עד %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>השעונים יוזזו קדימה ב־%1 בתאריך %2 בשעה %3</numerusform>
            <numerusform>השעונים יוזזו קדימה ב־%1 בתאריך %2 בשעה %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>השעונים יוזזו אחורה ב־%1 בתאריך %2 בשעה %3</numerusform>
            <numerusform>השעונים יוזזו אחורה ב־%1 בתאריך %2 בשעה %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>חג רשמי</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>חג רשמי: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>חזרה לעבודה בתאריך %1 בשעה %2</numerusform>
            <numerusform>חזרה לעבודה בתאריך %1 בשעה %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>היום: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; חג רשמי: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: לא ניתן להתחבר לתצוגת X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1; האפשרויות מפורטות בפלט של klemora --help</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>אפשרות לא מוכרת &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ארגומנט לא צפוי &quot;%1&quot;</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: אין מסך כזה בתצוגת X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: תצוגת X (DISPLAY=%1) אינה עונה; ההמתנה הופסקה אחרי %2 שנ׳</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: הקומפוזיטור של Wayland (WAYLAND_DISPLAY=%1) אינו עונה; ההמתנה הופסקה אחרי %2 שנ׳</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: לא ניתן להתחבר לקומפוזיטור של Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: פלטפורמת Wayland של Qt אינה מותקנת (החבילה qt6-wayland של Debian)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>הקומפוזיטור אינו מציע layer shell (zwlr_layer_shell_v1) שאפשר לעגון בו</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1; הסרגל מוצג כחלון רגיל</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>גרסה זו של Klemora נבנתה ללא עגינה ב־Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1; במקום זאת העגינה נעשית דרך XWayland עם struts של X11</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1, וגם %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>לא הוגדרה תצוגת X (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>האפשרות &quot;%1&quot; אינה מקבלת ערך</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>לא ניתן לקרוא את שורת הפקודה</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: לא ניתן היה לכתוב את התשובה לפלט התקני (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>יש לבחור רק אחת מהאפשרויות ⁦--print, --json⁩ או ⁦--waybar⁩</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>יש לבחור רק אחת מהאפשרויות ⁦--show-at, --show-now⁩ או ⁦--planner⁩</translation>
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
        <translation>שימוש: klemora [אפשרות]
סרגל שעוני עולם לשולחן העבודה: שעון אחד בכל כפתור, ברצועה לאורך
החלק העליון של המסך, עם תפריט להוספת השעונים ולסידורם.

אפשרויות:
  ⁦-h, --help⁩     הצגת עזרה זו וסיום
  ⁦-v, --version⁩  הצגת הגרסה וסיום
  ⁦--print⁩        הצגת כל שעון כפי שהסרגל מציג אותו, שעון אחד בכל שורה, וסיום
  ⁦--json⁩         הצגת השעונים כ־JSON וסיום
  ⁦--waybar⁩       הצגת השעונים בשורה אחת עבור מודול של waybar וסיום
  ⁦--at TEXT⁩      כנ״ל, לפי השעה המקומית TEXT (9:30, 2027-03-10 09:30)
                 או לפי השעה במקום מסוים (&quot;⁦3pm PST⁩&quot;, &quot;⁦10am Tokyo⁩&quot;)
  ⁦--show-at TEXT⁩ הצגת אותו רגע בסרגל הפועל
  ⁦--show-now⁩     החזרת הסרגל הפועל לשעה הנוכחית
  ⁦--planner⁩      פתיחת החלון &quot;תכנון פגישה&quot; של הסרגל הפועל

השעונים ואפשרויות התצוגה נשמרים בקובץ
⁦$XDG_CONFIG_HOME/dorvani software/klemora.conf⁩
(⁦~/.config/dorvani software/klemora.conf⁩ כאשר XDG_CONFIG_HOME אינו מוגדר).
SIGTERM, SIGINT ו־SIGHUP מסיימים את התוכנית כמו &quot;יציאה&quot;, תוך שמירת השעונים.
פרטים נוספים ב־klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: ⁦WAYLAND_SOCKET=%1⁩ אינו מציין חיבור לקומפוזיטור של Wayland</translation>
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
        <translation>ארגומנט שגוי לקידוד תאריך</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>ארגומנט שגוי לקידוד שעה</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>תוצאת העיצוב ארוכה מ־4096 תווים</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>הערך &quot;%1&quot; אינו ערך נקודה צפה תקין</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>סוג נתונים שגוי עבור &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>יצירת המפתח %1 נכשלה</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>הגדרת הנתונים עבור &quot;%1&quot; נכשלה</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>להצגת חגים רשמיים נדרשת ספריית החגים של Debian 13 (החבילה libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>צינור בעל שם, לא קובץ</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>התקן תווים, לא קובץ</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>התקן בלוקים, לא קובץ</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>שקע, לא קובץ</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>לא קובץ</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>גודלו %1 מ״ב, יותר מ־%2 מ״ב שקובץ הגדרות יכול להכיל</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>תוכנה אחרת השאירה אותו נעול</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora כבר פועל בתצוגה זו</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>דחייה ב־10 דק׳</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 פורש כ־%2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>לא ניתן לקרוא אותו כשעה</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 עשוי לציין יותר מאזור זמן אחד</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>אין לשעון שעה שלפיה אפשר לקרוא אותו</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 פורש כ־%2, ובאותו מועד חל בו %3</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>לא ידוע מקום או אזור זמן בשם %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>כאן</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>לא ניתן לקרוא את רשימת הערים (libgeonames.so.0): היא פגומה. ערים לא יימצאו עד שהיא תותקן מחדש (החבילה libgeonames0 של Debian); ארצות ואזורי זמן כן יימצאו.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 %2, %3 here</source>
        <comment>9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 לפי שעון %2, %3 כאן</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 לפי שעון %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>פעם אחת</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>כל יום</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>ימי עבודה</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>כל שבוע</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>תזכורת ל־%1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>תזכורת שהוחמצה: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%1 יציג את אותה שעה כמו %2 עד %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 יציג את אותה שעה כמו %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%1 יקדים את %3 ב־%2 עד %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 יקדים את %3 ב־%2.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%1 יפגר אחרי %3 ב־%2 עד %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 יפגר אחרי %3 ב־%2.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: השעונים ב־%2 יוזזו קדימה ב־%3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: השעונים ב־%2 יוזזו אחורה ב־%3.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>תזכורות שהשעה שלהן כאן משתנה: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>שינוי שעון ב־%1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 תגיע ב־%2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: לא ניתן לקרוא את &quot;%1&quot; כשעה מקומית; יש להקליד אותה כ־⁦9:30, 9:30 pm⁩ או ⁦2027-03-10 09:30⁩</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>⁦klemora: &quot;%1&quot;⁩: %2; יש לציין את אזור הזמן במקום זאת: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>⁦klemora: &quot;%1&quot;⁩: לא ידוע מקום או אזור זמן בשם &quot;%2&quot;; יש לציין עיר, אזור זמן (%3) או הפרש (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>תו NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>טקסט שאינו UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>שם מקטע ללא ה־] הסוגר</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>המקטע [%1] מופיע פעם שנייה</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>השורה &quot;%1&quot; אינה הגדרה (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>ערך במירכאות ללא המירכאות הסוגרות</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>המפתח %1 מופיע פעם שנייה</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>קובץ ההגדרות %1 הוא קישור אל %2, שאינו קיים. Klemora מתחיל ללא הגדרות שמורות ויוצר את %2 בעת השמירה</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות %1: %2. Klemora מתחיל ללא ההגדרות השמורות בו ומשאיר את הקובץ כפי שהוא; עד שהקובץ יתוקן או יועבר הצידה, מה ש־Klemora שומר נשמר ב־%3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (מקושר אל %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>אין גישה לקובץ ההגדרות %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>לא ניתן היה ליצור את התיקייה %1 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>תוכנה אחרת השאירה את קובץ ההגדרות %1 נעול</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>לא ניתן לכתוב לתיקייה %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>לא ניתן לקרוא את קובץ ההגדרות %1 (%2), ולכן הוא הושאר כפי שהוא</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>לא ניתן לכתוב לקובץ ההגדרות %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>קובץ ההגדרות %1 מכיל טקסט שלא ניתן היה לקרוא (%2), ולא ניתן היה לשמור עותק שלם שלו (%3), ולכן הוא הושאר כפי שהוא. יש לפנות מקום בכונן, או להעביר את הקובץ הצידה</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>קובץ ההגדרות %1 שונה על ידי תוכנה אחרת בזמן ש־Klemora רץ; גרסה זו נשמרה בשם %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>לא ניתן היה להחליף את קובץ ההגדרות %1 (%2); הוא מכיל את מה שהכיל קודם</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>קובץ ההגדרות %1 הוחלף, אך ייתכן שלא הגיע לכונן (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>דבר לא אבד: מה שהיה אמור להישמר שמור במלואו ב־%1. לאחר שהגורם יתוקן, יש לשים את הקובץ הזה במקום קובץ ההגדרות</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>גם במקום אחר לא ניתן היה לשמור את מה שהיה אמור להישמר (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>קובץ ההגדרות %1 שונה על ידי תוכנה אחרת בזמן ש־Klemora רץ, ולא ניתן היה לשמור עותק של אותה גרסה (%2), ולכן הוא הושאר כפי שהוא. יש לפנות מקום בכונן, או להעביר את הקובץ הצידה</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>העותק לא נקרא בחזרה זהה למקור</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>קובץ ההגדרות %1 מכיל טקסט שלא ניתן היה לקרוא (%2); עותק שלו נשמר בשם %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>קובץ ההגדרות %1 מכיל טקסט שלא ניתן היה לקרוא (%2), ולא ניתן היה לשמור עותק שלו (%3); הוא לא יוחלף עד שיהיה אפשר לשמור עותק</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>ההגדרות מכילות %n שעון; רק %1 הראשונים נטענו. האחרים נשארים ב־%2 כפי שהם</numerusform>
            <numerusform>ההגדרות מכילות %n שעונים; רק %1 הראשונים נטענו. האחרים נשארים ב־%2 כפי שהם</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>הערכים %1 ו־%2 של שעון מס׳ %3 בקובץ %4 אינם מציינים מקום על פני כדור הארץ; השעון לא יציג זריחה ושקיעה עד שהם יתוקנו שם, או עד שתוקצה לו עיר מחדש. הם נשארים בקובץ כפי שהם</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>תבנית השעה %1 בקובץ %2 אינה מספר; השעונים מציגים 14:03:22 (תבנית 0) עד שתיבחר תבנית אחרת באמצעות &quot;אפשרויות&quot; בתפריט</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>תבנית השעה %1 בקובץ %2 אינה אחת מ־0 עד 3; השעונים מציגים את התאריך והשעה במלואם עד שתיבחר תבנית באמצעות &quot;אפשרויות&quot; בתפריט</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>הערך &quot;%2&quot; בקובץ %3 שגוי: %1</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>מספר השעונים בקובץ %1, %2, אינו מספר שלם מ־0 ומעלה. השעונים השמורים שם אינם מוצגים הפעם ונשארים בקובץ; Klemora סופר אותם בעת השמירה, כדי שיוצגו בהפעלה הבאה שלו</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>הערך &quot;%2&quot; של שעון מס׳ %3 (&quot;%4&quot;) בקובץ %5 שגוי: %1. שעון זה והשעונים שאחריו אינם מוצגים ונשארים בקובץ כפי שהם: יש לתקן שם את הערך, ואז להפעיל את Klemora מחדש</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>הערך &quot;%2&quot; של שעון מס׳ %3 בקובץ %4 שגוי: %1. שעון זה והשעונים שאחריו אינם מוצגים ונשארים בקובץ כפי שהם: יש לתקן שם את הערך, ואז להפעיל את Klemora מחדש</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>לא ניתן לקרוא את שעון מס׳ %2 (&quot;%3&quot;) בקובץ %4: %1. השעונים שאחריו נשארים בקובץ כפי שהם ויוצגו בהפעלה הבאה; יש לערוך או למחוק שעון זה</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>לא ניתן לקרוא את שעות העבודה %1, %2 ו־%3 של שעון מס׳ %4 בקובץ %5 (שעות בתבנית 09:00, ימים בתבנית 1,2,3,4,5 החל מיום שני); השעון פועל לפי שעות העבודה המקובלות במקומו עד שייקבעו מחדש בחלון &quot;תכנון פגישה&quot;. הערכים נשארים בקובץ כפי שהם</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>הערך %1 בקובץ %2 אינו 0 או 1; הוא נחשב כ־%3 (%4) עד שחלון האפשרויות ייסגר באמצעות &quot;סגירה&quot;, ואז ייכתב 0 או 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>שם היום מוצג</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>שם היום אינו מוצג</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>כל שעון רחב כמו התווית שלו</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>כל שעון רחב כמו הרחב ביותר</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>שעונים מחוץ לשעות העבודה מוצללים</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>שעונים מחוץ לשעות העבודה אינם מוצללים</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>הערך %1 של שעון מס׳ %2 בקובץ %3 אינו 0 או 1; הוא נחשב כ־%4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>השעון עוקב אחר שעון הקיץ של מחשב זה</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>השעון אינו עוקב אחר שעון הקיץ של מחשב זה</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>אין אפשרות לקרוא את תזכורת מס׳ %1 בקובץ %2 (%3); היא לא תופיע עד שזה יתוקן שם, והיא נשארת בקובץ כפי שהיא</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>שינויי שעון מוכרזים מראש</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>שינויי שעון אינם מוכרזים מראש</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>הקובץ כבר אינו קיים</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>שעוני עולם לשולחן העבודה שלך</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (בנייה %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>אודות Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>חלון דו־שיח או תפריט של הסרגל פתוחים; יש לסגור אותם תחילה</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>הטקסט ארוך מ־%1 תווים</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1; יש לציין אחד מאזורי הזמן האלה: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>הסרגל מציג שעות עד שנה לפני הזמן הנוכחי או אחריו</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>הזזה של יותר משנה</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>אין בסרגל שעון %1; מספר השעונים בו: %n</numerusform>
            <numerusform>אין בסרגל שעון %1, ויש בו %n שעונים</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: אין אפיק הפעלה שדרכו אפשר להגיע לסרגל (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: אין סרגל שפועל בתצוגה זו</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>לוח שנה: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;תכנון פגישה...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, שבוע %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>היום ב־%1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>חג רשמי: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (לא יום חופש)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;חגים ומועדים ב־%1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), לא יום חופש</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>אין חגים רשמיים במקומות של שעונים אלה ב־%1.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>שימוש בשעון קיץ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>תווית:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>הפרש מ־GMT:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>אזור זמן:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>קוצר ל־%1 תווים: לאף מקום אין שם ארוך יותר</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>ללא (הפרש קבוע)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>אורך התווית הוא %n תו; שעון יכול להציג לכל היותר %1. יש לקצר אותה.</numerusform>
            <numerusform>אורך התווית הוא %n תווים; שעון יכול להציג לכל היותר %1. יש לקצר אותה.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>ההפרש של %1 כעת: השעון עוקב אחר הכללים של האזור עצמו, כולל שעון הקיץ</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>לא נמצא מקום בשם &quot;%1&quot;: אין עיר, ארץ או אזור זמן בשם זה. יש להקליד כמה אותיות משמו של אחד מהם ולבחור אותו מהרשימה, או לבחור &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>אזור הזמן נקרא &quot;%1&quot;, ללא התיקייה שלפניו.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>אזור הזמן %1 אינו מוכר במחשב זה (האם החבילה tzdata מותקנת?), ולכן השעון לא יוכל לשמור על השעה שלו. יש לבחור &quot;%2&quot; ולהזין את ההפרש במקום זאת.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>תבנית שעה</translation>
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
        <translation>הצגת שם היום</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>שעונים בגודל משתנה</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>הצללת שעונים מחוץ לשעות העבודה</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>אפשרויות נוספות</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>הודעה על שינויי שעון יומיים מראש</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>הפעלה בעת הכניסה למערכת</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>בתחתית המסך</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>סרגל בכל מסך</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>שמירת הזמנה</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>פגישה</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> דק׳</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;שמירה...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;כותרת:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>&amp;משך:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>קובצי לוח שנה</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>הוספת שעון: יש ללחוץ כאן, ואז על הוספה...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>השעון &quot;%1&quot; עוקב אחר אזור הזמן &quot;%2&quot;, שמסד הנתונים של אזורי הזמן במחשב זה אינו מכיל (האם החבילה tzdata מותקנת?); במקום זאת הוא מציג את ההפרש השמור שלו. יש לערוך את השעון כדי לבחור אזור אחר</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;אפשרויות...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>אודות...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>העברה למע&amp;לה</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>העברה למ&amp;טה</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>העתקת ה&amp;שעות</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>הוספת שעון</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>עריכת שעון</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>האם אכן למחוק את השעון הזה?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>אורך התווית של שעון מס׳ %1 בקובץ %2 הוא %n תו, יותר מ־%3 ששעון יכול להציג; היא מוצגת מקוצרת. יש לערוך את השעון כדי לקצר אותה</numerusform>
            <numerusform>אורך התווית של שעון מס׳ %1 בקובץ %2 הוא %n תווים, יותר מ־%3 ששעון יכול להציג; היא מוצגת מקוצרת. יש לערוך את השעון כדי לקצר אותה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>עוד %n הודעה כזו</numerusform>
            <numerusform>עוד %n הודעות כאלה</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (למשל &quot;%1&quot;, ללא התיקייה שלפניו)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>לא ניתן להציג את הרגע המבוקש, כי הוא מחוץ לשנים 1 עד 9999 (%1). יש לכוון נכון את השעון של מחשב זה</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>ההפרש של שעון מס׳ %2 (&quot;%3&quot;) מ־UTC הוא %4 שעות, יותר ממה ששעה ביממה יכולה לייצג (%1). יש לערוך את השעון ולהזין הפרש בין ⁦−24⁩ ל־24 שעות</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;תכנון פגישה...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>אין שעה</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>&amp;הצגת שעה מסוימת...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>השעון &quot;%1&quot; עוקב אחר החגים הרשמיים של &quot;%2&quot;, שספריית החגים במחשב זה אינה מכירה; לכן הוא אינו מציג חגים. יש לבחור אחרים דרך &quot;תכנון פגישה...&quot; ואז &quot;שעות עבודה...&quot;</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>לו&amp;ח שנה...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>ת&amp;זכורות...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ה&amp;גדרת תזכורת...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>קובץ ההגדרות %1 שונה בזמן ש־Klemora החזיק בשינוי שעדיין לא הצליח לשמור. Klemora ממשיך להציג את הגרסה שלו; בשמירה הבאה הוא יכתוב אותה וישמור את הגרסה האחרת לצד הקובץ</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>קובץ ההגדרות %1 שונה, אך לא ניתן לקרוא אותו במלואו (%2). ⁦Klemora⁩ ממשיך להציג את מה שהציג; לאחר שהקובץ יתוקן, הוא ייקרא מחדש</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>קובץ ההגדרות %1 שונה, אך לא ניתן לקרוא את האפשרויות שבו (%2). ⁦Klemora⁩ ממשיך להציג את מה שהציג; לאחר שהקובץ יתוקן, הוא ייקרא מחדש</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>ה&amp;מרת השעה שהועתקה</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>הוא ארוך מ־%1 תווים; יש להעתיק את השעה בלבד</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → מוצגת</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>יש להעתיק שעה כמו &quot;⁦3pm PST⁩&quot; או &quot;⁦10am Tokyo⁩&quot;, ואז לבחור שוב &quot;המרת השעה שהועתקה&quot;</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>לא הועתק דבר. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>הטקסט שהועתק &quot;%1&quot; לא הוצג: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>⁦Klemora⁩ ממשיך להציג את מה שהציג; לאחר שהקובץ יתוקן, הוא ייקרא מחדש</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>לא ניתן היה להגדיר את Klemora להפעלה בעת הכניסה למערכת: %1. יש לתקן את הגורם, או ליצור בתיקייה קישור לרשומת התפריט שלו, כפי שמוסבר בקובץ README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>⁦Klemora⁩ עדיין מופעל בעת הכניסה למערכת: %1. יש להסיר את הקובץ הזה ידנית</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>עוד %n שעון חורג מרוחב המסך: יש ללחוץ כדי להציג אותו</numerusform>
            <numerusform>עוד %n שעונים חורגים מרוחב המסך: יש ללחוץ כדי להציג אותם</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>לא נשמר מקום לסרגל ב־%1</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>הסרגל ב־%1 אינו שומר שם מקום: הקצה הזה של המסך אינו הקצה של כל המסכים יחד, שממנו שרת ה־X מודד את המקום השמור (מסך נמוך מזה שלצדו). חלונות עלולים להגיע אל מתחת לסרגל; יש להציב אותו בקצה השני כדי שלא יכסו אותו.</translation>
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
        <translation>תכנון פגישה</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;יום:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>היום ה&amp;קודם</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>היום ה&amp;בא</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>השעון %1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>שעות עבודה</translation>
    </message>
    <message>
        <source>night</source>
        <translation>לילה</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>מחוץ לשעות העבודה</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>השעון %1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>כולם בעבודה: %1</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>&amp;שעות עבודה...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>יש להוסיף שעונים לסרגל כדי לתכנן פגישה לפי השעות שלהם.</translation>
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
        <translation>כולם בעבודה: %1 לפי שעון %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כתאריך. יש להקליד אותו כ־%2, או רק את היום בחודש.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>אין ביום זה זמן שבו כולם בעבודה. הזמן שבו הכי מעט שעונים מחוץ לשעות העבודה: %1 לפי שעון %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>היום %1 לא התקיים ב־%2: השעונים שם דילגו על היום כולו.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>כולם בעבודה כל היום</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>אין ביום זה זמן שבו כולם בעבודה. הזמן שבו הכי מעט שעונים מחוץ לשעות העבודה: כל היום</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. לא נכללו, כי אינם יכולים להציג שעה: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>שעות עבודה</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>מחוץ לשעות העבודה</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>לילה</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>כולם בעבודה</translation>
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
        <translation>השעון %1, חג רשמי: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>חג רשמי: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>חג רשמי</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>אין ב־%1 זמן שבו כולם בעבודה (חג רשמי ב־%2). הזמן שבו הכי מעט שעונים מחוץ לשעות העבודה: כל היום</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>אין ב־%1 זמן שבו כולם בעבודה (חג רשמי ב־%2). הזמן שבו הכי מעט שעונים מחוץ לשעות העבודה: %3 לפי שעון %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>הסרגל מציג שעות עד שנה לפני עכשיו או אחרי עכשיו. יש לבחור יום מ־%1 עד %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>שמירת &amp;הזמנה...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora לא הצליח לשמור את ההזמנה בשם %1: %2. יש לבחור תיקייה אחרת או שם אחר.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>ההזמנה נשמרה בשם %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;פתיחה בלוח השנה</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>אין במחשב זה תוכנה שפותחת קובצי לוח שנה. יש להוסיף את %1 ללוח השנה ידנית, מהמקום שבו נשמר.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ה&amp;גדרת תזכורת...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>הגדרת תזכורת</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>ב־%1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;הגדרה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;שעה:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>&amp;טקסט:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>&amp;חזרה:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כשעה ביממה. יש להקליד אותה כ־%2, או כ־⁦9⁩, ⁦0930⁩, ⁦21:45⁩ או ⁦9:30 pm⁩.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כתאריך. יש להקליד אותו כ־%2, או רק את היום בחודש.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 ב־%2 כבר עבר. יש לבחור יום מהיום והלאה.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>תזכורות</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>לפי השעון שלה</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>הבאה, כאן</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>אין עדיין תזכורות. אפשר להגדיר תזכורת באמצעות הגדרת תזכורת... בתפריט של שעון.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>בוצעה</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>אין שעה</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>למחוק את התזכורת %1?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>הסרגל של ⁦Klemora⁩ ב־%1</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>השעה %1 לא התקיימה ב־%2 בתאריך %3: השעונים הוזזו קדימה. הסרגל מציג את %4, השעה הראשונה שאחריה.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>ב־%1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;שעה:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כשעה ביממה. יש להקליד אותה כ־%2, או כ־⁦9⁩, ⁦0930⁩, ⁦21:45⁩ או ⁦9:30 pm⁩.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כתאריך. יש להקליד אותו כ־%2, או רק את היום בחודש.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>הצגת שעה מסוימת</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>הסרגל מציג שעות עד שנה לפני עכשיו או אחרי עכשיו: ב־%1, מ־%2 עד %3. יש לבחור שעה בטווח זה.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ה&amp;גדרת תזכורת...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 עשוי לציין יותר מאזור זמן אחד: %2. יש להקליד את אזור הזמן או עיר במקום זאת.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>שעות עבודה</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>ב־%1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;משעה:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;עד שעה:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>&amp;כמקובל במקום</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>אין באפשרות Klemora לקרוא את &quot;%1&quot; כשעה ביממה. יש להקליד אותה כ־%2, או כ־⁦9⁩, ⁦0930⁩, ⁦17:30⁩ או ⁦5:30 pm⁩.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;חגים רשמיים:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>כמקובל במקום: ללא</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>כמקובל במקום: %1</translation>
    </message>
</context>
</TS>
