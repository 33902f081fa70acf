<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>프로그램 경로 %1은(는) 자동 시작 항목에 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>폴더 %1을(를) 만들 수 없었습니다 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1을(를) 쓸 수 없었습니다 (%2)</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>%1을(를) 삭제할 수 없었습니다 (%2)</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>이 컴퓨터와 같은 시각</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>이 컴퓨터보다 %1 빠름</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>이 컴퓨터보다 %1 느림</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>극야</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>백야</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>일출 %1, 일몰 %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>현재보다 %1 이전의 시각을 표시하는 중입니다. 클릭하면 현재 시각으로 돌아갑니다</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>현재보다 %1 이후의 시각을 표시하는 중입니다. 클릭하면 현재 시각으로 돌아갑니다</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1 (이 컴퓨터에 없는 시간대: %2)</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>이 컴퓨터의 일광 절약 시간을 따릅니다. 적용 기간에는 한 시간을 더하며, 지금이 적용 기간입니다</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>이 컴퓨터의 일광 절약 시간을 따릅니다. 적용 기간에는 한 시간을 더합니다</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>일출 %1, 일몰 없음</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>일출 없음, 일몰 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>근무 중</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>%n분 후 근무 시작</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>휴일</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>밤</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>근무일 없음</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>시각 없음: 오프셋 %1시간은 ±24를 벗어납니다. 시계를 편집하여 −24에서 24 사이의 오프셋을 입력하십시오</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>%1까지 근무</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%2 %3에 시계가 %1 앞당겨집니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%2 %3에 시계가 %1 늦춰집니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>공휴일</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>공휴일: %1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%1 %2에 근무 재개</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>오늘: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1; 공휴일: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: X 디스플레이에 연결할 수 없습니다 (DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1. 사용할 수 있는 옵션은 klemora --help로 확인하십시오</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>알 수 없는 옵션 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>예상하지 못한 인수 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: X 디스플레이 DISPLAY=%1에 해당 번호의 화면이 없습니다</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: X 디스플레이 DISPLAY=%1이(가) 응답하지 않습니다. %2초 동안 기다린 뒤 포기했습니다</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: Wayland 컴포지터(WAYLAND_DISPLAY=%1)가 응답하지 않습니다. %2초 동안 기다린 뒤 포기했습니다</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: Wayland 컴포지터에 연결할 수 없습니다 (WAYLAND_DISPLAY=%1)</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: Qt의 Wayland 플랫폼이 설치되어 있지 않습니다 (Debian 패키지 qt6-wayland)</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>컴포지터가 도킹할 레이어 셸(zwlr_layer_shell_v1)을 제공하지 않습니다</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1. 표시줄을 일반 창으로 표시합니다</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>이 Klemora는 Wayland 도킹 기능 없이 빌드되었습니다</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1. 대신 XWayland를 거쳐 X11 스트럿으로 도킹합니다</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1. 또한 %2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>X 디스플레이가 설정되어 있지 않습니다 (DISPLAY=)</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>옵션 &quot;%1&quot;에는 값을 지정할 수 없습니다</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>명령줄을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: 응답을 표준 출력에 쓸 수 없었습니다 (%1)</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>--print, --json, --waybar 중 하나만 선택하십시오</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>--show-at, --show-now, --planner 중 하나만 선택하십시오</translation>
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
        <translation>사용법: klemora [옵션]
데스크톱용 세계 시계 표시줄: 버튼 하나에 시계 하나씩, 화면 위쪽을 가로지르는
띠에 늘어놓으며, 메뉴에서 시계를 추가하고 정렬할 수 있습니다.

옵션:
  -h, --help     이 도움말을 표시하고 끝냅니다
  -v, --version  버전을 표시하고 끝냅니다
  --print        각 시계를 표시줄에 보이는 대로 한 줄에 하나씩 출력하고 끝냅니다
  --json         시계를 JSON으로 출력하고 끝냅니다
  --waybar       시계를 waybar 모듈용 한 줄로 출력하고 끝냅니다
  --at TEXT      위의 출력을 로컬 시각 TEXT 기준으로 합니다 (9:30, 2027-03-10 09:30)
                 또는 장소의 시각 기준으로 합니다 (&quot;3pm PST&quot;, &quot;10am Tokyo&quot;)
  --show-at TEXT 실행 중인 표시줄에 그 시각을 표시합니다
  --show-now     실행 중인 표시줄을 현재 시각으로 되돌립니다
  --planner      실행 중인 표시줄의 &quot;회의 계획&quot;을 엽니다

시계와 표시 옵션은 다음 파일에 저장됩니다:
$XDG_CONFIG_HOME/dorvani software/klemora.conf
(XDG_CONFIG_HOME이 설정되지 않았으면 ~/.config/dorvani software/klemora.conf)
SIGTERM, SIGINT, SIGHUP을 받으면 &quot;끝내기&quot;와 마찬가지로 시계를 저장하고 프로그램을 끝냅니다.
자세한 내용은 klemora(1)을 참고하십시오.</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1은(는) Wayland 컴포지터와의 연결이 아닙니다</translation>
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
        <translation>날짜 인코딩에 전달된 인수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>시간 인코딩에 전달된 인수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>서식 지정 결과가 4096자보다 깁니다</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&quot;%1&quot;은(는) 올바른 부동 소수점 값이 아닙니다</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>&quot;%1&quot;의 데이터 형식이 잘못되었습니다</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>키 %1을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>&quot;%1&quot;의 데이터를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>공휴일을 표시하려면 Debian 13의 공휴일 라이브러리(패키지 libkf6holidays6)가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>파일이 아닌 명명된 파이프</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>파일이 아닌 문자 장치</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>파일이 아닌 블록 장치</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>파일이 아닌 소켓</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>파일이 아님</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>크기가 %1 MB로, 설정 파일의 최대 크기인 %2 MB를 넘음</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>다른 프로그램이 잠그고 있음</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora가 이 디스플레이에서 이미 실행 중입니다</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>10분 후 다시 알림</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1을(를) %2(으)로 읽었습니다</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>시각으로 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1은(는) 둘 이상의 시간대를 뜻할 수 있습니다</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>시계에 읽는 기준이 될 시각이 없습니다</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1을(를) %2(으)로 읽었으며, 그 시각에는 %3이(가) 적용됩니다</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>%1(이)라는 장소나 시간대를 알 수 없습니다</translation>
    </message>
    <message>
        <source>here</source>
        <translation>여기</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>도시 목록(libgeonames.so.0)이 손상되어 읽을 수 없습니다. 다시 설치할 때까지(Debian 패키지 libgeonames0) 도시는 찾을 수 없지만 국가와 시간대는 찾을 수 있습니다.</translation>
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
        <translation>%2 기준 %1, 이 컴퓨터 기준 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%2 기준 %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>한 번</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>근무일마다</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>%1 알림</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>놓친 알림: %1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%3까지 %1은(는) %2와(과) 같은 시각을 표시합니다.</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1은(는) %2와(과) 같은 시각을 표시합니다.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%4까지 %1은(는) %3보다 %2 빠릅니다.</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1은(는) %3보다 %2 빠릅니다.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%4까지 %1은(는) %3보다 %2 느립니다.</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1은(는) %3보다 %2 느립니다.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1: %2의 시계가 %3 앞당겨집니다.</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1: %2의 시계가 %3 늦춰집니다.</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>이 컴퓨터 기준 시각이 바뀌는 알림: %1.</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>%1 시계 변경</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 알림 시각: %2</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: &quot;%1&quot;을(를) 로컬 시각으로 읽을 수 없습니다. 9:30, 9:30 pm, 2027-03-10 09:30과 같은 형식으로 입력하십시오</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: &quot;%1&quot;: %2. 대신 시간대를 지정하십시오: %3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: &quot;%1&quot;: &quot;%2&quot;(이)라는 장소나 시간대를 알 수 없습니다. 도시, 시간대(%3) 또는 오프셋(%4)을 지정하십시오</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>NUL 문자</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>UTF-8이 아닌 텍스트</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>닫는 ]가 없는 섹션 이름</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>[%1] 섹션이 두 번 나옴</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>&quot;%1&quot;은(는) 설정(name=value)이 아님</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>따옴표로 묶은 값에 닫는 따옴표가 없음</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1이(가) 두 번 나옴</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>설정 파일 %1은(는) %2에 대한 링크인데, 링크 대상이 없습니다. Klemora는 저장된 설정 없이 시작하며, 저장할 때 %2을(를) 만듭니다</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>설정 파일 %1을(를) 읽을 수 없습니다: %2. Klemora는 그 파일에 저장된 설정 없이 시작하며 파일은 그대로 둡니다. 파일을 고치거나 다른 곳으로 옮기기 전까지 Klemora가 저장하는 내용은 %3에 기록됩니다</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1 (%2에 링크됨)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>설정 파일 %1에 접근할 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>폴더 %1을(를) 만들 수 없었습니다 (%2)</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>다른 프로그램이 설정 파일 %1을(를) 잠그고 있었습니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>폴더 %1에 쓸 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>설정 파일 %1을(를) 읽을 수 없어(%2) 파일을 그대로 두었습니다</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>설정 파일 %1에 쓸 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>설정 파일 %1에 읽을 수 없는 텍스트가 있고(%2) 파일 전체의 사본도 보관할 수 없어(%3) 파일을 그대로 두었습니다. 디스크 공간을 확보하거나 파일을 다른 곳으로 옮기십시오</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Klemora가 실행되는 동안 다른 프로그램이 설정 파일 %1을(를) 변경했습니다. 그 버전은 %2(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>설정 파일 %1을(를) 교체할 수 없었습니다 (%2). 파일 내용은 이전 그대로입니다</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>설정 파일 %1을(를) 교체했지만 디스크에 기록되지 않았을 수 있습니다 (%2)</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>손실된 내용은 없습니다. 저장하려던 내용은 %1에 온전히 보관되어 있습니다. 원인을 해결한 뒤 그 파일로 설정 파일을 대체하십시오</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>저장하려던 내용을 다른 곳에도 보관할 수 없었습니다 (%1)</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>Klemora가 실행되는 동안 다른 프로그램이 설정 파일 %1을(를) 변경했고, 그 버전의 사본을 보관할 수 없어(%2) 파일을 그대로 두었습니다. 디스크 공간을 확보하거나 파일을 다른 곳으로 옮기십시오</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>사본을 다시 읽은 내용이 원래 내용과 다름</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>설정 파일 %1에 읽을 수 없는 텍스트가 있습니다(%2). 파일의 사본을 %3(으)로 보관했습니다</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>설정 파일 %1에 읽을 수 없는 텍스트가 있고(%2) 파일의 사본을 보관할 수 없었습니다(%3). 사본을 보관할 수 있을 때까지 이 파일은 교체하지 않습니다</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>설정에 시계가 %n개 있지만 처음 %1개만 불러왔습니다. 나머지는 %2에 그대로 남아 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%4에 있는 %3번 시계의 %1 및 %2은(는) 지구상의 어느 위치도 가리키지 않습니다. 파일에서 값을 고치거나 시계에 도시를 다시 지정할 때까지 시계는 일출과 일몰을 표시하지 않습니다. 이 값은 파일에 그대로 남습니다</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>%2의 시간 형식 %1이(가) 숫자가 아닙니다. 메뉴의 &quot;설정&quot;에서 다른 형식을 선택할 때까지 시계는 14:03:22(형식 0)처럼 표시됩니다</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>%2의 시간 형식 %1이(가) 0에서 3 사이의 값이 아닙니다. 메뉴의 &quot;설정&quot;에서 형식을 선택할 때까지 시계는 날짜와 시각을 모두 표시합니다</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%3의 &quot;%2&quot; 값에 문제가 있습니다: %1</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>%1의 시계 개수 %2이(가) 0 이상의 정수가 아닙니다. 그곳에 저장된 시계는 이번에는 표시되지 않고 파일에 그대로 남습니다. Klemora가 저장할 때 시계 개수를 다시 세므로 다음에 시작할 때는 표시됩니다</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%5에 있는 %3번 시계(&quot;%4&quot;)의 &quot;%2&quot; 값에 문제가 있습니다: %1. 이 시계와 그 뒤의 시계는 표시되지 않으며 파일에 그대로 남습니다. 파일에서 값을 고친 뒤 Klemora를 다시 시작하십시오</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%4에 있는 %3번 시계의 &quot;%2&quot; 값에 문제가 있습니다: %1. 이 시계와 그 뒤의 시계는 표시되지 않으며 파일에 그대로 남습니다. 파일에서 값을 고친 뒤 Klemora를 다시 시작하십시오</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%4에 있는 %2번 시계(&quot;%3&quot;)에 문제가 있습니다: %1. 그 뒤의 시계는 파일에 그대로 남아 다음에 시작할 때 표시됩니다. 이 시계를 편집하거나 삭제하십시오</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>%5에 있는 %4번 시계의 근무 시간 %1, %2, %3을(를) 읽을 수 없습니다(시각은 09:00, 요일은 월요일부터 1,2,3,4,5 형식). &quot;회의 계획&quot;에서 다시 설정할 때까지 이 시계에는 그 지역의 일반 근무 시간이 적용됩니다. 이 값은 파일에 그대로 남습니다</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%2의 %1이(가) 0 또는 1이 아닙니다. &quot;닫기&quot;로 설정을 닫아 0 또는 1이 기록될 때까지 %3 값(%4)으로 간주합니다</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>요일을 표시함</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>요일을 표시하지 않음</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>각 시계를 자기 레이블 너비로 표시</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>모든 시계를 가장 넓은 시계와 같은 너비로 표시</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>근무 시간 외 시계를 흐리게 표시함</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>근무 시간 외 시계를 흐리게 표시하지 않음</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%3에 있는 %2번 시계의 %1이(가) 0 또는 1이 아닙니다. %4 값(%5)으로 간주합니다</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>이 컴퓨터의 일광 절약 시간을 따름</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>이 컴퓨터의 일광 절약 시간을 따르지 않음</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>%2에 있는 %1번 알림을 읽을 수 없습니다(%3). 파일에서 고칠 때까지 알리지 않으며, 파일에 그대로 남습니다</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>시계 변경을 미리 알림</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>시계 변경을 미리 알리지 않음</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>파일이 더 이상 없음</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>데스크톱용 세계 시계</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1 (빌드 %2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>Klemora 정보</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>표시줄의 대화 상자나 메뉴가 열려 있습니다. 먼저 닫으십시오</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>텍스트가 %1자보다 깁니다</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1. 다음 시간대 중 하나를 지정하십시오: %2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>표시줄에는 현재 기준 앞뒤 1년 이내의 시각만 표시할 수 있습니다</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>1년이 넘는 이동</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>표시줄에 시계 %1이(가) 없습니다. 표시줄에 있는 시계는 %n개입니다</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: 표시줄과 통신할 세션 버스가 없습니다 (%1)</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: 이 디스플레이에서 실행 중인 표시줄이 없습니다</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>달력: %1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>회의 계획(&amp;P)...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1, %2주차</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>%1 기준 오늘</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>공휴일: %1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1 (휴일 아님)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%2년 %1</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>%1 공휴일 및 기념일(&amp;H):</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1: %2 (%3)</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1: %2 (%3), 휴일 아님</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>%1에는 이 시계들의 공휴일이 없습니다.</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>일광 절약 시간 사용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>레이블:</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>GMT 오프셋:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>시간대:</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>%1자로 잘랐습니다. 이보다 긴 이름을 가진 곳은 없습니다</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>없음 (고정 오프셋)</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>레이블이 %n자입니다. 시계에는 최대 %1자까지 표시할 수 있습니다. 레이블을 줄이십시오.</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>현재 %1의 오프셋입니다. 시계는 일광 절약 시간을 포함하여 그 시간대 고유의 규칙을 따릅니다</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora가 &quot;%1&quot;(이)라는 장소를 찾지 못했습니다. 그런 이름의 도시, 국가, 시간대가 없습니다. 그중 하나의 이름을 몇 글자 입력한 뒤 목록에서 선택하거나 &quot;%2&quot;을(를) 선택하십시오.</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>시간대 이름은 앞의 폴더를 뺀 &quot;%1&quot;입니다.</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>이 컴퓨터에 시간대 %1이(가) 없으므로(tzdata 패키지가 설치되어 있습니까?) 시계가 시각을 유지할 수 없습니다. &quot;%2&quot;을(를) 선택하고 대신 오프셋을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>설정</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>시간 형식</translation>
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
        <translation>요일 표시</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>가변 크기 시계</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>근무 시간 외 시계 흐리게 표시</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>기타</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>시계 변경을 이틀 전에 알림</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>화면 아래쪽에 표시</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>모든 화면에 표시줄 표시</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>초대장 저장</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>회의</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> 분</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>제목(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>소요 시간(&amp;L):</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>달력 파일</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>시계를 추가하려면 여기를 클릭한 다음 &quot;추가...&quot;를 선택하십시오</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>시계 &quot;%1&quot;은(는) 시간대 &quot;%2&quot;을(를) 따르지만 이 컴퓨터의 시간대 데이터베이스에 그 시간대가 없습니다(tzdata 패키지가 설치되어 있습니까?). 대신 저장된 오프셋으로 표시합니다. 다른 시간대를 선택하려면 시계를 편집하십시오</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>설정(&amp;C)...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>아래로 이동(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>시각 복사(&amp;C)</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>시계 추가</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>시계 편집</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>이 시계를 삭제하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>%2에 있는 %1번 시계의 레이블이 %n자로, 시계가 표시할 수 있는 %3자보다 깁니다. 레이블은 잘린 채로 표시됩니다. 시계를 편집하여 레이블을 줄이십시오</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>비슷한 메시지가 %n개 더 있습니다</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation> (앞의 폴더를 뺀 &quot;%1&quot;도 그중 하나입니다)</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1: 표시할 시각이 1년부터 9999년까지의 범위를 벗어났습니다. 이 컴퓨터의 시계를 올바르게 맞추십시오</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1: %2번 시계(&quot;%3&quot;)는 UTC와 %4시간 차이가 나며, 이는 하루의 시각으로 나타낼 수 있는 범위를 넘습니다. 시계를 편집하여 −24에서 24시간 사이의 오프셋을 입력하십시오</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>회의 계획(&amp;P)...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>시각 없음</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>특정 시각 보기(&amp;A)...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>시계 &quot;%1&quot;은(는) &quot;%2&quot;의 공휴일을 따르지만 이 컴퓨터의 공휴일 라이브러리가 이를 알지 못하므로 공휴일을 표시하지 않습니다. &quot;회의 계획...&quot;의 &quot;근무 시간...&quot;에서 다른 공휴일을 선택하십시오</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>달력(&amp;L)...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>알림 목록(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>알림 설정(&amp;R)...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>설정 파일 %1이(가) 변경되었지만, Klemora에는 아직 저장하지 못한 변경 내용이 있었습니다. Klemora는 자신의 설정을 계속 표시합니다. 다음에 저장할 때 그 설정을 기록하고, 다른 버전은 파일과 같은 폴더에 보관합니다</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>설정 파일 %1이(가) 변경되었지만 전체를 읽을 수 없습니다 (%2). Klemora는 지금까지 표시하던 내용을 계속 표시합니다. 파일을 고치면 다시 읽습니다</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>설정 파일 %1이(가) 변경되었지만 옵션을 읽을 수 없습니다 (%2). Klemora는 지금까지 표시하던 내용을 계속 표시합니다. 파일을 고치면 다시 읽습니다</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>복사한 시각 변환(&amp;V)</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>%1자보다 깁니다. 시각만 복사하십시오</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → 표시됨</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>&quot;3pm PST&quot;나 &quot;10am Tokyo&quot; 같은 시각을 복사한 다음 &quot;복사한 시각 변환&quot;을 다시 선택하십시오</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>복사된 내용이 없습니다. %1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>복사한 텍스트 &quot;%1&quot;을(를) 표시하지 못했습니다: %2. %3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora는 지금까지 표시하던 내용을 계속 표시합니다. 파일을 고치면 다시 읽습니다</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Klemora가 로그인할 때 시작되도록 설정하지 못했습니다: %1. 원인을 해결하거나, README에 나온 대로 그 폴더에 Klemora 메뉴 항목의 링크를 만드십시오</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora는 여전히 로그인할 때 시작됩니다: %1. 그 파일을 직접 삭제하십시오</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>화면에 들어가지 않는 시계가 %n개 더 있습니다. 클릭하면 표시합니다</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>%1에 표시줄 공간이 확보되지 않았습니다</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>%1의 표시줄은 그곳에 공간을 확보하지 않습니다. 이 화면의 가장자리는 모든 화면을 합친 가장자리가 아니며, X 서버는 확보된 공간을 그 가장자리부터 잽니다(옆 화면보다 낮은 화면 등). 창이 표시줄 밑으로 들어갈 수 있습니다. 겹치지 않게 하려면 표시줄을 반대쪽 가장자리에 두십시오.</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%2일(%1)</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>회의 계획</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>전날(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>다음 날(&amp;N)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>근무 시간</translation>
    </message>
    <message>
        <source>night</source>
        <translation>밤</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1; 모두 근무 중</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>근무 시간(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>회의를 계획하려면 표시줄에 시계를 추가하십시오.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1~%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>모두 근무 중인 시간: %2 기준 %1</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 날짜로 읽을 수 없습니다. %2 형식으로 입력하거나 그 달의 날짜(일)만 입력하십시오.</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>이날은 모두가 근무 중인 시간이 없습니다. 근무 시간이 아닌 사람이 가장 적은 시간: %2 기준 %1</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>%2에서는 %1이라는 날이 없었습니다. 그곳의 시계가 그날 하루를 통째로 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>모두 하루 종일 근무 중</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>이날은 모두가 근무 중인 시간이 없습니다. 근무 시간이 아닌 사람이 가장 적은 시간: 하루 종일</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1. 시각을 표시할 수 없어 제외된 시계: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>근무 시간</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>근무 시간 외</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>밤</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>모두 근무 중</translation>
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
        <translation>%1, 공휴일: %2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>공휴일: %1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>공휴일</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>%1에는 모두가 근무 중인 시간이 없습니다(%2의 공휴일). 근무 시간이 아닌 사람이 가장 적은 시간: 하루 종일</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>%1에는 모두가 근무 중인 시간이 없습니다(%2의 공휴일). 근무 시간이 아닌 사람이 가장 적은 시간: %4 기준 %3</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>표시줄은 현재 기준 앞뒤 1년 이내의 시각만 표시합니다. %1에서 %2 사이의 날짜를 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>초대장 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora가 초대장을 %1(으)로 저장하지 못했습니다: %2. 다른 폴더나 이름을 선택하십시오.</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>초대장을 %1(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>달력에서 열기(&amp;O)</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>이 컴퓨터에는 달력 파일을 여는 프로그램이 없습니다. 저장된 위치에서 %1을(를) 달력에 직접 추가하십시오.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>알림 설정(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>알림 설정</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 기준:</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>시각(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>텍스트(&amp;X):</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>반복(&amp;R):</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 시각으로 읽을 수 없습니다. %2 형식이나 9, 0930, 21:45, 9:30 pm과 같은 형식으로 입력하십시오.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 날짜로 읽을 수 없습니다. %2 형식으로 입력하거나 그 달의 날짜(일)만 입력하십시오.</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%2 기준 %1은(는) 이미 지났습니다. 오늘 이후의 날짜를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>해당 시계 기준</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>다음, 이 컴퓨터 기준</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>아직 알림이 없습니다. 시계 메뉴의 &quot;알림 설정...&quot;으로 알림을 설정하십시오.</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>시각 없음</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>알림 %1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>%1의 Klemora</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%2에서는 %3에 %1이라는 시각이 없었습니다. 시계가 앞당겨졌기 때문입니다. 표시줄에는 그 뒤의 첫 시각인 %4이(가) 표시됩니다.</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 기준:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>시각(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>날짜(&amp;D):</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 시각으로 읽을 수 없습니다. %2 형식이나 9, 0930, 21:45, 9:30 pm과 같은 형식으로 입력하십시오.</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 날짜로 읽을 수 없습니다. %2 형식으로 입력하거나 그 달의 날짜(일)만 입력하십시오.</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>특정 시각 보기</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>표시줄은 현재 기준 앞뒤 1년 이내의 시각만 표시합니다. %1 기준으로 %2부터 %3까지입니다. 그 사이의 시각을 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>알림 설정(&amp;R)...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1은(는) 둘 이상의 시간대를 뜻할 수 있습니다: %2. 대신 시간대나 도시를 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>근무 시간</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 기준:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>시작(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>종료(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>현지 일반 근무 시간(&amp;U)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora가 &quot;%1&quot;을(를) 시각으로 읽을 수 없습니다. %2 형식이나 9, 0930, 17:30, 5:30 pm과 같은 형식으로 입력하십시오.</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>공휴일(&amp;H):</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>현지 일반 공휴일: 없음</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>현지 일반 공휴일: %1</translation>
    </message>
</context>
</TS>
