<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>يتعذّر ذكر مسار البرنامج %1 في مُدخل تشغيل تلقائي</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>تعذر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>تعذّرت كتابة %1 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>تعذّر حذف %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>الوقت نفسه</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>متقدمة بـ %1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>متأخرة بـ %1</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>ليل قطبي</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>شمس منتصف الليل</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>الشروق %1، الغروب %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>الأوقات المعروضة قبل الآن بـ %1؛ انقر للعودة إلى الوقت الحالي</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>الأوقات المعروضة بعد الآن بـ %1؛ انقر للعودة إلى الوقت الحالي</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>بتوقيت %1 (المنطقة الزمنية %2 غير معروفة على هذا الحاسوب)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>تتبع التوقيت الصيفي لهذا الحاسوب: ساعة إضافية ما دام ساريًا، كما هو الآن</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>تتبع التوقيت الصيفي لهذا الحاسوب: ساعة إضافية ما دام ساريًا</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>الشروق %1، ولا غروب</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>لا شروق، والغروب %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم</numerusform>
            <numerusform>يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>في العمل</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>يبدأ العمل بعد %n دقيقة</numerusform>
            <numerusform>يبدأ العمل بعد دقيقة</numerusform>
            <numerusform>يبدأ العمل بعد دقيقتين</numerusform>
            <numerusform>يبدأ العمل بعد %n دقائق</numerusform>
            <numerusform>يبدأ العمل بعد %n دقيقة</numerusform>
            <numerusform>يبدأ العمل بعد %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>يوم عطلة</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>خارج أوقات العمل</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>لا أيام عمل</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>لا وقت: إزاحة مقدارها %1 ساعة تتجاوز ⁦±24⁩. حرّر الساعة وأدخل إزاحة بين ⁦−24⁩ و24</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>في العمل حتى %1</numerusform>
            <numerusform>في العمل حتى %1</numerusform>
            <numerusform>في العمل حتى %1</numerusform>
            <numerusform>في العمل حتى %1</numerusform>
            <numerusform>في العمل حتى %1</numerusform>
            <numerusform>في العمل حتى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُقدَّم الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
            <numerusform>تُؤخَّر الساعات بمقدار %1 يوم %2 عند الساعة %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>عطلة رسمية</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>عطلة رسمية: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
            <numerusform>يعود إلى العمل يوم %1 عند الساعة %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1؛ عطلة رسمية: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: تعذّر الاتصال بشاشة X (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1؛ يبيّن klemora --help ما يقبله البرنامج</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: لا تضم شاشة X المحددة بـ ⁦DISPLAY=%1⁩ شاشة فرعية بهذا الرقم</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: لا تستجيب شاشة X المحددة بـ ⁦DISPLAY=%1⁩؛ توقّف الانتظار بعد %2 ث</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: لا يستجيب مُركِّب Wayland (WAYLAND_DISPLAY=%1)؛ توقّف الانتظار بعد %2 ث</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: تعذّر الاتصال بمُركِّب Wayland (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: منصة Wayland الخاصة بـ Qt غير مثبّتة (الحزمة qt6-wayland في Debian)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>لا يوفّر المُركِّب واجهة layer shell (zwlr_layer_shell_v1) لتثبيت الشريط عليها</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1؛ لذا يظهر الشريط نافذةً عادية</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>بُنيت هذه النسخة من Klemora دون دعم تثبيت الشريط في Wayland</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1؛ لذا يُثبَّت الشريط عبر XWayland باستخدام struts في X11 بدلًا من ذلك</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1، و%2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>لم تُعيَّن أي شاشة X (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>الخيار «%1» لا يقبل أي قيمة</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>تتعذر قراءة سطر الأوامر</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: تعذّرت كتابة الرد في المخرج القياسي (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>اختر خيارًا واحدًا فقط من بين ⁦--print⁩ و⁦--json⁩ و⁦--waybar⁩</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>اختر خيارًا واحدًا فقط من بين ⁦--show-at⁩ و⁦--show-now⁩ و⁦--planner⁩</translation>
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
        <translation>الاستخدام: klemora [خيار]
شريط ساعات عالمية لسطح المكتب: ساعة في كل زر، يمتد على طول أعلى الشاشة،
مع قائمة لإضافة الساعات وترتيبها.

الخيارات:
  ⁦-h, --help⁩     عرض هذه المساعدة ثم الإنهاء
  ⁦-v, --version⁩  عرض الإصدار ثم الإنهاء
  ⁦--print⁩        عرض كل ساعة كما يعرضها الشريط، ساعة في كل سطر، ثم الإنهاء
  ⁦--json⁩         عرض الساعات بصيغة JSON ثم الإنهاء
  ⁦--waybar⁩       عرض الساعات في سطر واحد لوحدة waybar ثم الإنهاء
  ⁦--at TEXT⁩      ما سبق في الوقت المحلي TEXT (9:30، 2027-03-10 09:30)
                 أو بتوقيت مكان ما («⁦3pm PST⁩»، «⁦10am Tokyo⁩»)
  ⁦--show-at TEXT⁩ عرض تلك اللحظة على الشريط قيد التشغيل
  ⁦--show-now⁩     إعادة الشريط قيد التشغيل إلى الوقت الحالي
  ⁦--planner⁩      فتح نافذة «جدولة اجتماع» في الشريط قيد التشغيل

تُحفظ الساعات وخيارات العرض في
⁦$XDG_CONFIG_HOME/dorvani software/klemora.conf⁩
(⁦~/.config/dorvani software/klemora.conf⁩ إذا لم يكن XDG_CONFIG_HOME معيّنًا).
تُنهي الإشارات SIGTERM وSIGINT وSIGHUP البرنامج كما يفعل الأمر «خروج»، مع حفظ الساعات.
للمزيد انظر klemora(1).</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: لا يشير ⁦WAYLAND_SOCKET=%1⁩ إلى اتصال بمُركِّب Wayland</translation>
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
        <translation>وسيط غير صالح لترميز التاريخ</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>وسيط غير صالح لترميز الوقت</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>نتيجة التنسيق أطول من 4096 حرفًا</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>القيمة «%1» ليست قيمة فاصلة عائمة صالحة</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>فشل إنشاء المفتاح %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>فشل تعيين البيانات لـ «%1»</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>تتطلب العطل الرسمية مكتبة العطل في Debian 13 (الحزمة libkf6holidays6).</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>أنبوب مسمّى، وليس ملفًا</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>جهاز محارف، وليس ملفًا</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>جهاز كتل، وليس ملفًا</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>مقبس، وليس ملفًا</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>حجمه %1 ميغابايت، وهو أكثر من %2 ميغابايت التي يمكن أن يحملها ملف الإعدادات</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>أبقاه برنامج آخر مقفلًا</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>يعمل Klemora بالفعل على هذه الشاشة</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>تأجيل 10 دقائق</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>قُرئ %1 على أنه %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>تتعذر قراءته على أنه وقت</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>قد يعني %1 أكثر من منطقة زمنية واحدة</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>ليس لدى الساعة وقت يُقرأ وفقًا له</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>قُرئ %1 على أنه %2، ويسري فيه %3 في ذلك الوقت</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>لا يُعرف مكان أو منطقة زمنية باسم %1</translation>
    </message>
    <message>
        <source>here</source>
        <translation>هنا</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>تتعذر قراءة قائمة المدن (libgeonames.so.0): إنها تالفة. لن يُعثر على المدن إلى أن يُعاد تثبيتها (الحزمة libgeonames0 في Debian)؛ أما البلدان والمناطق الزمنية فيُعثر عليها.</translation>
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
        <translation>%1 بتوقيت %2، %3 هنا</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%1 بتوقيت %2</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>أيام العمل</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>تذكير في %1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>تذكير فائت: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>ستعرض %1 و%2 الوقت نفسه حتى %3.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>ستعرض %1 و%2 الوقت نفسه.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>ستكون %1 متقدمة على %3 بـ %2 حتى %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>ستكون %1 متقدمة على %3 بـ %2.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>ستكون %1 متأخرة عن %3 بـ %2 حتى %4.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>ستكون %1 متأخرة عن %3 بـ %2.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: تُقدَّم الساعات في %2 بمقدار %3.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: تُؤخَّر الساعات في %2 بمقدار %3.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>التذكيرات التي يتغير وقتها هنا: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>تغيير الساعات في %1</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>يحين %1 في %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: تتعذر قراءة «%1» على أنه وقت محلي؛ اكتبه بالشكل ⁦9:30⁩ أو ⁦9:30 pm⁩ أو ⁦2027-03-10 09:30⁩</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: «%1»: %2؛ اذكر المنطقة الزمنية بدلًا من ذلك: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: «%1»: لا يُعرف مكان أو منطقة زمنية باسم «%2»؛ اذكر مدينة أو منطقة زمنية (%3) أو إزاحة (%4)</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>محرف NUL</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>نص ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>اسم قسم ينقصه القوس الختامي ]</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>القسم [%1] موجود مرة ثانية</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>السطر «%1» ليس إعدادًا (name=value)</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>قيمة مقتبسة تنقصها علامة الاقتباس الختامية</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>المفتاح %1 موجود مرة ثانية</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>ملف الإعدادات %1 رابط إلى %2، وهو غير موجود. يبدأ Klemora دون إعدادات مخزّنة وينشئ %2 عند الحفظ</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>تتعذر قراءة ملف الإعدادات %1: %2. يبدأ Klemora دون الإعدادات المحفوظة فيه ويترك الملف كما هو؛ وإلى أن يُصلَح الملف أو يُنقل جانبًا، يُحفظ ما يحفظه Klemora في %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (مرتبط بـ %2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>يتعذر الوصول إلى ملف الإعدادات %1 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>تعذر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>أبقى برنامج آخر ملف الإعدادات %1 مقفلًا</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>تتعذر الكتابة في المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>تتعذر قراءة ملف الإعدادات %1 (%2)، لذا تُرك كما هو</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>تتعذر الكتابة في ملف الإعدادات %1 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>يحتوي ملف الإعدادات %1 على نص تعذرت قراءته (%2)، وتعذر الاحتفاظ بنسخة كاملة منه (%3)، لذا تُرك كما هو. وفّر مساحة على القرص، أو انقل الملف جانبًا</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>غيّر برنامج آخر ملف الإعدادات %1 أثناء تشغيل Klemora؛ وقد حُفظت تلك النسخة باسم %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>تعذر استبدال ملف الإعدادات %1 (%2)؛ وهو يحتوي على ما كان يحتويه من قبل</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>استُبدل ملف الإعدادات %1، لكن ربما لم يصل إلى القرص (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>لم يُفقد شيء: ما كان سيُحفظ محفوظ كاملًا في %1. بعد إصلاح السبب، ضع ذلك الملف مكان ملف الإعدادات</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>تعذر الاحتفاظ بما كان سيُحفظ في أي مكان آخر أيضًا (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>غيّر برنامج آخر ملف الإعدادات %1 أثناء تشغيل Klemora، وتعذر الاحتفاظ بنسخة من تلك النسخة المعدّلة (%2)، لذا تُرك كما هو. وفّر مساحة على القرص، أو انقل الملف جانبًا</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>لم تطابق النسخة الأصل عند إعادة قراءتها</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>يحتوي ملف الإعدادات %1 على نص تعذرت قراءته (%2)؛ وقد حُفظت نسخة منه باسم %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>يحتوي ملف الإعدادات %1 على نص تعذرت قراءته (%2)، وتعذر الاحتفاظ بنسخة منه (%3)؛ ولن يُستبدل إلى أن يمكن ذلك</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>تحتوي الإعدادات على %n ساعة؛ لم يُحمَّل منها إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
            <numerusform>تحتوي الإعدادات على ساعة واحدة؛ لم يُحمَّل منها إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
            <numerusform>تحتوي الإعدادات على ساعتين؛ لم يُحمَّل منهما إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
            <numerusform>تحتوي الإعدادات على %n ساعات؛ لم يُحمَّل منها إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
            <numerusform>تحتوي الإعدادات على %n ساعة؛ لم يُحمَّل منها إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
            <numerusform>تحتوي الإعدادات على %n ساعة؛ لم يُحمَّل منها إلا أول %1. تبقى البقية في %2 كما هي</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>القيمتان %1 و%2 للساعة رقم %3 في الملف %4 لا تدلان على أي مكان على الأرض؛ لن تعرض الساعة الشروق والغروب إلى أن تُصلَحا هناك، أو تُعطى الساعة مدينة من جديد. وتبقى القيمتان في الملف كما هما</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>تنسيق الوقت %1 في الملف %2 ليس رقمًا؛ تعرض الساعات 14:03:22 (التنسيق 0) إلى أن يُختار تنسيق آخر بالأمر «خيارات» في القائمة</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>تنسيق الوقت %1 في الملف %2 ليس من 0 إلى 3؛ تعرض الساعات التاريخ والوقت كاملين إلى أن يُختار تنسيق بالأمر «خيارات» في القائمة</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>خطأ في القيمة «%2» في الملف %3: %1</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>عدد الساعات في الملف %1، %2، ليس عددًا صحيحًا من 0 فما فوق. لا تُعرض الساعات المخزّنة هناك هذه المرة وتبقى في الملف؛ يعدّها Klemora عند الحفظ، لكي تظهر عند تشغيله التالي</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>خطأ في القيمة «%2» للساعة رقم %3 («%4») في الملف %5: %1. لا تُعرض تلك الساعة والساعات التي تليها وتبقى في الملف كما هي: أصلح القيمة هناك، ثم شغّل Klemora مجددًا</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>خطأ في القيمة «%2» للساعة رقم %3 في الملف %4: %1. لا تُعرض تلك الساعة والساعات التي تليها وتبقى في الملف كما هي: أصلح القيمة هناك، ثم شغّل Klemora مجددًا</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>تتعذر قراءة الساعة رقم %2 («%3») في الملف %4: %1. تبقى الساعات التي تليها في الملف كما هي وتظهر عند التشغيل التالي؛ حرّر هذه الساعة أو احذفها</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>تتعذر قراءة أوقات العمل %1 و%2 و%3 للساعة رقم %4 في الملف %5 (الأوقات بالشكل 09:00، والأيام بالشكل 1,2,3,4,5 بدءًا من الاثنين)؛ تتبع الساعة أوقات العمل المعتادة في مكانها إلى أن تُضبط من جديد في نافذة «جدولة اجتماع». وتبقى القيم في الملف كما هي</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>القيمة %1 في الملف %2 ليست 0 أو 1؛ تُعدّ %3 (%4) إلى أن تُغلق نافذة الخيارات بالزر «إغلاق»، الذي يكتب 0 أو 1</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>يُعرض اسم اليوم</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>لا يُعرض اسم اليوم</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>عرض كل ساعة مثل عرض تسميتها</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>عرض كل ساعة مثل عرض أعرضها</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>تُظلَّل الساعات خارج أوقات العمل</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>لا تُظلَّل الساعات خارج أوقات العمل</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>القيمة %1 للساعة رقم %2 في الملف %3 ليست 0 أو 1؛ تُعدّ %4 (%5)</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>تتبع الساعة التوقيت الصيفي لهذا الحاسوب</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>لا تتبع الساعة التوقيت الصيفي لهذا الحاسوب</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>تتعذر قراءة التذكير رقم %1 في الملف %2 (%3)؛ لن يحين إلى أن يُصلَح ذلك هناك، ويبقى في الملف كما هو</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>يُعلَن عن تغيير الساعات مسبقًا</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>لا يُعلَن عن تغيير الساعات مسبقًا</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>لم يعد الملف موجودًا</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>ساعات عالمية لسطح مكتبك</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (البناء %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>حول Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>إحدى نوافذ الحوار أو القوائم في الشريط مفتوحة؛ أغلقها أولًا</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>النص أطول من %1 حرفًا</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1؛ اذكر إحدى هذه المناطق الزمنية: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>يعرض الشريط الأوقات حتى سنة قبل الآن أو بعده</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>إزاحة تزيد على سنة</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
            <numerusform>لا توجد ساعة %1 على الشريط، وعدد ساعاته %n</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: لا يوجد ناقل جلسة للوصول إلى الشريط من خلاله (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: لا يعمل أي شريط على هذه الشاشة</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>التقويم: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;جدولة اجتماع...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1، الأسبوع %2</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>اليوم في %1</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>عطلة رسمية: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (ليس يوم عطلة)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>&amp;العطل والمناسبات في %1:</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3)، ليس يوم عطلة</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>لا عطل رسمية في أماكن هذه الساعات خلال %1.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>استخدام التوقيت الصيفي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>التسمية:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>إزاحة GMT:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>اقتُطع النص إلى %1 حرفًا: لا يوجد مكان له اسم أطول</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>بلا (إزاحة ثابتة)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>طول التسمية %n حرف؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
            <numerusform>طول التسمية حرف واحد؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
            <numerusform>طول التسمية حرفان؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
            <numerusform>طول التسمية %n أحرف؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
            <numerusform>طول التسمية %n حرفًا؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
            <numerusform>طول التسمية %n حرف؛ يمكن للساعة أن تعرض %1 على الأكثر. اختصرها.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>تعرض هذه الخانة إزاحة %1 الآن: تتبع الساعة قواعد المنطقة نفسها، بما فيها التوقيت الصيفي</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>لم يعثر Klemora على مكان باسم «%1»: لا مدينة ولا بلد ولا منطقة زمنية بهذا الاسم. اكتب بضعة أحرف من اسم أحدها واختره من القائمة، أو اختر «%2».</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>اسم المنطقة الزمنية «%1»، دون المجلد الذي يسبقه.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>المنطقة الزمنية %1 غير معروفة على هذا الحاسوب (هل الحزمة tzdata مثبّتة؟)، لذا لن تتمكن الساعة من ضبط وقتها. اختر «%2» وأدخل الإزاحة بدلًا من ذلك.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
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
        <translation>إظهار اسم اليوم</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>ساعات متغيرة الحجم</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>تظليل الساعات خارج أوقات العمل</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>خيارات أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>الإعلام بتغيير الساعات قبل يومين</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>في أسفل الشاشة</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>شريط على كل شاشة</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>حفظ الدعوة</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>اجتماع</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;حفظ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>ال&amp;عنوان:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>ال&amp;مدة:</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>ملفات التقويم</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>لإضافة ساعة: انقر هنا، ثم اختر «إضافة...»</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>تتبع الساعة «%1» المنطقة الزمنية «%2»، التي لا تحتويها قاعدة بيانات المناطق الزمنية في هذا الحاسوب (هل الحزمة tzdata مثبّتة؟)؛ لذا تعرض الإزاحة المخزّنة بدلًا منها. حرّر الساعة لاختيار منطقة أخرى</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;إضافة...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>&amp;خيارات...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خ&amp;روج</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;تحرير...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل لأ&amp;على</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>نقل لأ&amp;سفل</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>&amp;نسخ الأوقات</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>إضافة ساعة</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>تحرير ساعة</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذه الساعة؟</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو %n حرف، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو حرف واحد، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو حرفان، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو %n أحرف، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو %n حرفًا، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
            <numerusform>طول تسمية الساعة رقم %1 في الملف %2 هو %n حرف، وهو أكثر من %3 التي يمكن للساعة عرضها؛ لذا تُعرض مقتطعة. حرّر الساعة لاختصارها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>%n ملاحظة أخرى مماثلة</numerusform>
            <numerusform>ملاحظة أخرى مماثلة</numerusform>
            <numerusform>ملاحظتان أخريان مماثلتان</numerusform>
            <numerusform>%n ملاحظات أخرى مماثلة</numerusform>
            <numerusform>%n ملاحظة أخرى مماثلة</numerusform>
            <numerusform>%n ملاحظة أخرى مماثلة</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (مثل «%1»، دون المجلد الذي يسبقه)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>يقع الوقت المطلوب عرضه خارج السنوات من 1 إلى 9999 (%1). اضبط ساعة هذا الحاسوب ضبطًا صحيحًا</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>تبعد الساعة رقم %2 («%3») عن UTC بمقدار %4 ساعة، وهذا أكثر مما يمكن أن يمثّله وقت من اليوم (%1). حرّر الساعة وأدخل إزاحة بين ⁦−24⁩ و24 ساعة</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>&amp;جدولة اجتماع...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>لا وقت</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>إ&amp;ظهار وقت محدد...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>تتبع الساعة «%1» العطل الرسمية لـ «%2»، التي لا تعرفها مكتبة العطل في هذا الحاسوب؛ لذا لا تعرض أي عطل. اختر غيرها من «جدولة اجتماع...» ثم «أوقات العمل...»</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>التقو&amp;يم...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>الت&amp;ذكيرات...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ذ&amp;كرني...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>تغيّر ملف الإعدادات %1 بينما كان لدى Klemora تغيير لم يتمكن من حفظه بعد. يواصل Klemora عرض ما لديه؛ وعند الحفظ التالي يكتبه ويحتفظ بالنسخة الأخرى بجانب الملف</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>تغيّر ملف الإعدادات %1، لكن تتعذر قراءته كاملًا (%2). يواصل Klemora عرض ما كان يعرضه؛ وبعد إصلاح الملف، يُقرأ من جديد</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>تغيّر ملف الإعدادات %1، لكن تتعذر قراءة خياراته (%2). يواصل Klemora عرض ما كان يعرضه؛ وبعد إصلاح الملف، يُقرأ من جديد</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>&amp;تحويل الوقت المنسوخ</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>إنه أطول من %1 حرفًا؛ انسخ الوقت وحده</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → معروض</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>انسخ وقتًا مثل «⁦3pm PST⁩» أو «⁦10am Tokyo⁩»، ثم اختر «تحويل الوقت المنسوخ» مرة أخرى</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>لا يوجد شيء منسوخ. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>لم يُعرض النص المنسوخ «%1»: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>يواصل Klemora عرض ما كان يعرضه؛ وبعد إصلاح الملف، يُقرأ من جديد</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>تعذّر ضبط Klemora ليبدأ عند تسجيل الدخول: %1. أصلح السبب، أو أنشئ في المجلد رابطًا إلى مُدخله في القائمة كما يوضّح ملف README</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>لا يزال Klemora يبدأ عند تسجيل الدخول: %1. احذف ذلك الملف يدويًا</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>%n ساعة أخرى لا تتسع لها الشاشة: انقر لعرضها</numerusform>
            <numerusform>ساعة أخرى لا تتسع لها الشاشة: انقر لعرضها</numerusform>
            <numerusform>ساعتان أخريان لا تتسع لهما الشاشة: انقر لعرضهما</numerusform>
            <numerusform>%n ساعات أخرى لا تتسع لها الشاشة: انقر لعرضها</numerusform>
            <numerusform>%n ساعة أخرى لا تتسع لها الشاشة: انقر لعرضها</numerusform>
            <numerusform>%n ساعة أخرى لا تتسع لها الشاشة: انقر لعرضها</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>لا مساحة محجوزة للشريط على %1</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>الشريط على %1 لا يحجز مساحة هناك: حافة تلك الشاشة ليست حافة الشاشات كلها معًا، التي يقيس منها الخادم X المساحة المحجوزة (شاشة أقصر من التي بجانبها). قد تمتد النوافذ تحت الشريط؛ ضعه على الحافة الأخرى لتبقى بعيدة عنه.</translation>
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
        <translation>جدولة اجتماع</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>ال&amp;يوم:</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>اليوم ال&amp;سابق</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>اليوم ال&amp;تالي</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>الساعة %1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>أوقات العمل</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>خارج أوقات العمل</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>الساعة %1، %2، %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>الجميع في العمل: %1</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>أ&amp;وقات العمل...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>أضف ساعات إلى الشريط لجدولة اجتماع يناسب أوقاتها.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>الجميع في العمل: %1 بتوقيت %2</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه تاريخ. اكتبه بالشكل %2، أو اكتب يوم الشهر وحده.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>لا يوجد في هذا اليوم وقت يكون فيه الجميع في العمل. أقل عدد خارج أوقات العمل: %1 بتوقيت %2</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>لم يكن ليوم %1 وجود في %2: فقد تخطّت الساعات هناك اليوم بأكمله.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>الجميع في العمل طوال اليوم</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>لا يوجد في هذا اليوم وقت يكون فيه الجميع في العمل. أقل عدد خارج أوقات العمل: طوال اليوم</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. استُبعدت هذه الساعات لأنها لا تستطيع عرض الوقت: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>أوقات العمل</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>خارج أوقات العمل</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>الجميع في العمل</translation>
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
        <translation>الساعة %1، عطلة رسمية: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>عطلة رسمية: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>عطلة رسمية</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>لا يوجد في %1 وقت يكون فيه الجميع في العمل (عطلة رسمية في %2). أقل عدد خارج أوقات العمل: طوال اليوم</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>لا يوجد في %1 وقت يكون فيه الجميع في العمل (عطلة رسمية في %2). أقل عدد خارج أوقات العمل: %3 بتوقيت %4</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>يعرض الشريط الأوقات حتى سنة قبل الوقت الحالي أو بعده. اختر يومًا من %1 إلى %2.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>&amp;حفظ الدعوة...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>تعذر على Klemora حفظ الدعوة باسم %1: %2. اختر مجلدًا آخر أو اسمًا آخر.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>حُفظت الدعوة باسم %1.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>&amp;فتح في التقويم</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>لا يوجد على هذا الحاسوب برنامج يفتح ملفات التقويم. أضف %1 إلى تقويمك بنفسك من مكان حفظه.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ذ&amp;كرني...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>ذكرني</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>في %1:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>تع&amp;يين</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>ال&amp;وقت:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>ال&amp;تاريخ:</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>ال&amp;نص:</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>الت&amp;كرار:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه وقت من اليوم. اكتبه بالشكل %2، أو بالشكل 9 أو 0930 أو 21:45 أو ⁦9:30 pm⁩.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه تاريخ. اكتبه بالشكل %2، أو اكتب يوم الشهر وحده.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%1 في %2 قد مضى. اختر يومًا من اليوم فصاعدًا.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>بتوقيت ساعته</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>التالي، هنا</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>لا توجد تذكيرات بعد. أنشئ تذكيرًا باختيار «ذكرني...» من قائمة إحدى الساعات.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;تحرير...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>لا وقت</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>هل تريد حذف التذكير %1؟</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>شريط ⁦Klemora⁩ على %1</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>لم يكن للوقت %1 وجود في %2 يوم %3: فقد قُدِّمت الساعات. يعرض الشريط %4، أول وقت بعده.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>في %1:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>ال&amp;وقت:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>ال&amp;تاريخ:</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه وقت من اليوم. اكتبه بالشكل %2، أو بالشكل 9 أو 0930 أو 21:45 أو ⁦9:30 pm⁩.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه تاريخ. اكتبه بالشكل %2، أو اكتب يوم الشهر وحده.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>إظهار وقت محدد</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>يعرض الشريط الأوقات حتى سنة قبل الوقت الحالي أو بعده: في %1، من %2 إلى %3. اختر وقتًا بينهما.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>ذ&amp;كرني...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>قد يعني %1 أكثر من منطقة زمنية واحدة: %2. اكتب المنطقة الزمنية أو مدينة بدلًا من ذلك.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>أوقات العمل</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>في %1:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;من:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>إ&amp;لى:</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>الأ&amp;وقات المعتادة للمكان</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>لا يستطيع Klemora قراءة «%1» على أنه وقت من اليوم. اكتبه بالشكل %2، أو بالشكل 9 أو 0930 أو 17:30 أو ⁦5:30 pm⁩.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>&amp;العطل الرسمية:</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>المعتاد للمكان: لا عطل</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>المعتاد للمكان: %1</translation>
    </message>
</context>
</TS>
