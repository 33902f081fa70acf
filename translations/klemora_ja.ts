<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>プログラムのパス %1 は自動起動エントリーに記述できません</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>フォルダー %1 を作成できませんでした（%2）</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>%1 を書き込めませんでした（%2）</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>%1 を削除できませんでした（%2）</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1時間%2分</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>同じ時刻</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>%1進み</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>%1遅れ</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>極夜</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>白夜</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>日の出 %1、日の入り %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>現在より%1前の時刻を表示しています。クリックすると現在の時刻に戻ります</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>現在より%1後の時刻を表示しています。クリックすると現在の時刻に戻ります</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1（タイムゾーン %2 はこのコンピューターでは不明です）</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>このコンピューターの夏時間に従います。夏時間の実施中は1時間進みます（現在実施中）</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>このコンピューターの夏時間に従います。夏時間の実施中は1時間進みます</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>日の出 %1、日の入りなし</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>日の出なし、日の入り %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n日</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>勤務中</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>%n分後に勤務開始</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>休日</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>勤務日なし</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>時刻なし：時差 %1 時間は ±24 の範囲を超えています。時計を編集し、−24 から 24 までの時差を指定してください</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>%1 まで勤務中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%2 %3 に時計が%1進められます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%2 %3 に時計が%1戻されます</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>祝日</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>祝日：%1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>%1 %2 に勤務再開</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>今日：%1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1（祝日：%2）</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: X ディスプレイに接続できません（DISPLAY=%1）</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1。指定できる内容は klemora --help で確認できます</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: X ディスプレイ DISPLAY=%1 にはそのスクリーンがありません</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: X ディスプレイ DISPLAY=%1 が応答しません。%2 秒待って中止しました</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: Wayland コンポジター（WAYLAND_DISPLAY=%1）が応答しません。%2 秒待って中止しました</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: Wayland コンポジターに接続できません（WAYLAND_DISPLAY=%1）</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: Qt の Wayland プラットフォームがインストールされていません（Debian のパッケージ qt6-wayland）</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>コンポジターがドッキング先のレイヤーシェル（zwlr_layer_shell_v1）を提供していません</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1。バーは通常のウィンドウとして表示されます</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>この Klemora は Wayland でのドッキング機能なしでビルドされています</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1。代わりに XWayland 経由で X11 の strut を使ってドッキングします</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1。また、%2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>X ディスプレイが設定されていません（DISPLAY=）</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>コマンドラインを読み取れません</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: 応答を標準出力に書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>--print、--json、--waybar のいずれか 1 つだけを選んでください</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>--show-at、--show-now、--planner のいずれか 1 つだけを選んでください</translation>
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
        <translation>使い方：klemora [オプション]
デスクトップ用の世界時計バー。画面上端に沿った帯に時計をボタンとして 1 つずつ
並べ、メニューから時計の追加や並べ替えができます。

オプション：
  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する
  --print        各時計をバーの表示どおりに 1 行に 1 つずつ出力して終了する
  --json         時計を JSON で出力して終了する
  --waybar       時計を waybar モジュール用の 1 行で出力して終了する
  --at TEXT      上記をローカル時刻 TEXT の時点で出力する（9:30、2027-03-10 09:30）
                 場所の時刻で指定することもできる（「3pm PST」、「10am Tokyo」）
  --show-at TEXT 実行中のバーにその時点を表示する
  --show-now     実行中のバーを現在の時刻に戻す
  --planner      実行中のバーの「会議を計画」を開く

時計と表示オプションは次の場所に保存されます：
$XDG_CONFIG_HOME/dorvani software/klemora.conf
（XDG_CONFIG_HOME が未設定の場合は ~/.config/dorvani software/klemora.conf）
SIGTERM、SIGINT、SIGHUP を受け取ると、「終了」と同じく時計を保存して終了します。
詳しくは klemora(1) を参照してください。</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 は Wayland コンポジターへの接続ではありません</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>%1.</source>
        <comment>a message, then a full stop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1.

%2</source>
        <comment>a note, its full stop, a blank line, the next note</comment>
        <translation>%1。

%2</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>日付のエンコードの引数が無効です</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>時刻のエンコードの引数が無効です</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>書式化の結果が4096文字を超えています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>「%1」は有効な浮動小数点数ではありません</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が無効です</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>キー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>祝日の表示には Debian 13 の祝日ライブラリ（パッケージ libkf6holidays6）が必要です。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>ファイルではなく名前付きパイプです</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>ファイルではなくキャラクターデバイスです</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>ファイルではなくブロックデバイスです</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ファイルではなくソケットです</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>サイズが %1 MB あり、設定ファイルの上限 %2 MB を超えています</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>別のプログラムがロックしていました</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora はこのディスプレイですでに実行されています</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>10分後に再通知</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>%1 を %2 として読み取りました</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>時刻として読み取れません</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 は複数のタイムゾーンを指す可能性があります</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>読み取りの基準となる時刻が時計にありません</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>%1 を %2 として読み取りました（その時点では %3）</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>%1 という名前の場所もタイムゾーンもありません</translation>
    </message>
    <message>
        <source>here</source>
        <translation>ここ</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>都市リスト（libgeonames.so.0）は壊れているため読み込めません。再インストール（Debian のパッケージ libgeonames0）するまで都市は見つかりませんが、国とタイムゾーンは見つかります。</translation>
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
        <translation>%2 の %1、ここでは %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1回のみ</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>勤務日</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>%1 のリマインダー</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>見逃したリマインダー：%1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>%3 まで、%1 は %2 と同じ時刻になります。</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 は %2 と同じ時刻になります。</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>%4 まで、%1 は %3 より%2進みます。</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 は %3 より%2進みます。</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>%4 まで、%1 は %3 より%2遅れます。</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 は %3 より%2遅れます。</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1：%2 の時計が%3進められます。</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1：%2 の時計が%3戻されます。</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>ここでの時刻が変わるリマインダー：%1。</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>%1 の時刻の切り替え</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 は %2 に通知されます</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: 「%1」をローカル時刻として読み取れません。9:30、9:30 pm、2027-03-10 09:30 のように入力してください</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: 「%1」：%2。代わりにタイムゾーンを指定してください：%3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: 「%1」：「%2」という名前の場所もタイムゾーンもありません。都市、タイムゾーン（%3）、時差（%4）のいずれかを指定してください</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>NUL 文字</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>UTF-8 ではないテキスト</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>閉じる ] がないセクション名</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>セクション [%1] が重複しています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>「%1」は設定（name=value）ではありません</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>閉じる引用符がない引用符付きの値</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 が重複しています</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>設定ファイル %1 は存在しない %2 へのリンクです。Klemora は保存された設定なしで起動し、保存時に %2 を作成します</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>設定ファイル %1 を読み込めません：%2。Klemora はこのファイルの設定なしで起動し、ファイルはそのままにします。ファイルが修復されるか別の場所へ移動されるまで、Klemora が保存する内容は %3 に書き込まれます</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1（%2 へのリンク）</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>設定ファイル %1 にアクセスできません（%2）</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>フォルダー %1 を作成できませんでした（%2）</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>別のプログラムが設定ファイル %1 をロックしていました</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>フォルダー %1 に書き込めません（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>設定ファイル %1 を読み込めないため（%2）、そのままにしました</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>設定ファイル %1 に書き込めません（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>設定ファイル %1 に読み込めないテキストが含まれており（%2）、その完全なコピーも保存できなかったため（%3）、そのままにしました。ディスクの空き容量を確保するか、ファイルを別の場所へ移動してください</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Klemora の実行中に設定ファイル %1 が別のプログラムによって変更されました。その版は %2 として保存しました</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>設定ファイル %1 を置き換えられませんでした（%2）。内容は以前のままです</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>設定ファイル %1 は置き換えられましたが、ディスクに書き込まれていない可能性があります（%2）</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>失われたものはありません。保存する内容はすべて %1 に保存されています。原因を解決したら、そのファイルで設定ファイルを置き換えてください</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>保存する内容は他の場所にも保存できませんでした（%1）</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>Klemora の実行中に設定ファイル %1 が別のプログラムによって変更され、その版のコピーも保存できなかったため（%2）、そのままにしました。ディスクの空き容量を確保するか、ファイルを別の場所へ移動してください</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>コピーを読み戻した内容が元と一致しませんでした</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>設定ファイル %1 に読み込めないテキストが含まれています（%2）。そのコピーを %3 として保存しました</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>設定ファイル %1 に読み込めないテキストが含まれており（%2）、そのコピーも保存できませんでした（%3）。コピーを保存できるまで、このファイルは置き換えられません</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>設定には %n 個の時計がありますが、読み込んだのは最初の %1 個だけです。残りは %2 にそのまま残っています</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%4 の %3 番目の時計の %1 と %2 は地球上のどの場所も示していません。ファイルでこれらの値が修正されるか、時計に再び都市が指定されるまで、この時計は日の出と日の入りを表示しません。これらの値はファイルにそのまま残ります</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>%2 の時刻の形式 %1 は数値ではありません。メニューの「設定」で別の形式を選ぶまで、時計は 14:03:22（形式 0）で表示されます</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>%2 の時刻の形式 %1 は 0～3 のいずれでもありません。メニューの「設定」で形式を選ぶまで、時計は日付と時刻を省略せずに表示します</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1：%3 の値「%2」</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>%1 の時計の数 %2 は 0 以上の整数ではありません。そこに保存されている時計は今回は表示されず、ファイルに残ります。Klemora は保存時にそれらを数え直し、次回の起動時に表示されるようにします</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1：%5 の %3 番目の時計（「%4」）の値「%2」。この時計とそれ以降の時計は表示されず、ファイルにそのまま残ります。ファイルの値を修正してから、Klemora を再び起動してください</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1：%4 の %3 番目の時計の値「%2」。この時計とそれ以降の時計は表示されず、ファイルにそのまま残ります。ファイルの値を修正してから、Klemora を再び起動してください</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1：%4 の %2 番目の時計（「%3」）。これ以降の時計はファイルにそのまま残り、次回の起動時に表示されます。この時計を編集するか削除してください</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>%5 の %4 番目の時計の勤務時間 %1、%2、%3 を読み取れません（時刻は 09:00、曜日は月曜日を 1 として 1,2,3,4,5 のような形式で指定します）。「会議を計画」で再び設定されるまで、この時計にはその場所の標準の勤務時間が適用されます。これらの値はファイルにそのまま残ります</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%2 の %1 は 0 でも 1 でもありません。設定を「閉じる」で閉じて 0 または 1 が書き込まれるまで、%3（%4）とみなします</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>曜日を表示する</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>曜日を表示しない</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>各時計の幅をそれぞれのラベルに合わせる</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>すべての時計を最も幅の広い時計に合わせる</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>勤務時間外の時計を暗く表示する</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>勤務時間外の時計を暗く表示しない</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%3 の %2 番目の時計の %1 は 0 でも 1 でもありません。%4（%5）とみなします</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>このコンピューターの夏時間に従う</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>このコンピューターの夏時間に従わない</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>%2 の %1 番目のリマインダーを読み取れません（%3）。ファイルで修正されるまで通知されず、ファイルにそのまま残ります</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>時刻の切り替えを事前に通知する</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>時刻の切り替えを事前に通知しない</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>ファイルがもう存在しません</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>デスクトップ用の世界時計</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1（ビルド %2）</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>Klemora について</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>バーのダイアログまたはメニューが開いています。先に閉じてください</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>テキストが %1 文字を超えています</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1。次のタイムゾーンのいずれかを指定してください：%2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>バーに表示できるのは現在の前後 1 年以内の時刻です</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>1 年を超えるずれ</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>バーに時計 %1 はありません。バーにある時計は %n 個です</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: バーと通信するためのセッションバスがありません（%1）</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: このディスプレイではバーが動作していません</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>カレンダー：%1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>会議を計画(&amp;P)...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1、第%2週</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>%1 の今日</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>祝日：%1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1（休日ではない）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>%1 の祝祭日(&amp;H)：</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1：%2（%3）、休日ではない</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>%1 には、これらの時計の祝日はありません。</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>夏時間を使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>ラベル：</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>GMT との時差：</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>タイムゾーン：</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>%1 文字に切り詰めました。これより長い名前の場所はありません</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>なし（固定の時差）</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>ラベルの長さは %n 文字ですが、時計に表示できるのは最大 %1 文字です。短くしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>%1 の現在の時差です。時計は夏時間も含め、このゾーン独自の規則に従います</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora は「%1」という場所を見つけられませんでした。その名前の都市、国、タイムゾーンはありません。いずれかの名前を数文字入力して一覧から選ぶか、「%2」を選んでください。</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>タイムゾーンの名前は、前のフォルダーを除いた「%1」です。</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>タイムゾーン %1 はこのコンピューターでは不明なため（tzdata パッケージはインストールされていますか？）、時計の時刻を保てません。「%2」を選び、代わりに時差を指定してください。</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>時刻の形式</translation>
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
        <translation>曜日を表示</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>時計の幅を可変にする</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>勤務時間外の時計を暗く表示</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>その他</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>時刻の切り替えを2日前に通知</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>画面の下端に表示</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>すべての画面にバーを表示</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>招待状の保存</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>会議</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> 分</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>タイトル(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>所要時間(&amp;L)：</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>カレンダーファイル</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>時計を追加するには、ここをクリックして「追加...」を選びます</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>時計「%1」はタイムゾーン「%2」に従っていますが、このタイムゾーンはこのコンピューターのタイムゾーンデータベースにありません（tzdata パッケージはインストールされていますか？）。代わりに保存されている時差で表示しています。別のゾーンを選ぶには、時計を編集してください</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>設定(&amp;C)...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Klemora について...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ移動(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>時刻をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>時計の追加</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>時計の編集</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>この時計を削除してもよろしいですか？</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>%2 の %1 番目の時計のラベルは %n 文字で、時計に表示できる %3 文字を超えているため、切り詰めて表示しています。短くするには、時計を編集してください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>ほかに同様のものが %n 件あります</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation>（前のフォルダーを除いた「%1」もその一つです）</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1：表示する日時が 1 年から 9999 年の範囲外です。このコンピューターの時計を正しく合わせてください</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1：%2 番目の時計（「%3」）は UTC との時差が %4 時間あり、時刻として表せる範囲を超えています。時計を編集し、−24 から 24 時間までの時差を指定してください</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>会議を計画(&amp;P)...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>指定した時刻を表示(&amp;A)...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>時計「%1」は「%2」の祝日に従っていますが、このコンピューターの祝日ライブラリはこれを認識していないため、祝日を表示しません。「会議を計画...」の「勤務時間...」で別の祝日を選んでください</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>カレンダー(&amp;L)...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>リマインダー(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>リマインダーを設定(&amp;R)...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>設定ファイル %1 が変更されましたが、Klemora にはまだ保存できていない変更がありました。Klemora は自身の設定を表示し続けます。次回の保存時にそれを書き込み、もう一方の版はファイルと同じ場所に保存します</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>設定ファイル %1 が変更されましたが、全体を読み込めません（%2）。Klemora はこれまでの表示を続けます。ファイルが修復されると、再び読み込みます</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>設定ファイル %1 が変更されましたが、オプションを読み込めません（%2）。Klemora はこれまでの表示を続けます。ファイルが修復されると、再び読み込みます</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>コピーした時刻を変換(&amp;V)</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>%1 文字を超えています。時刻だけをコピーしてください</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → 表示中</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>「3pm PST」や「10am Tokyo」のような時刻をコピーしてから、もう一度「コピーした時刻を変換」を選んでください</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>何もコピーされていません。%1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>コピーしたテキスト「%1」は表示できませんでした：%2。%3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora はこれまでの表示を続けます。ファイルが修復されると、再び読み込みます</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>Klemora をログイン時に起動するよう設定できませんでした：%1。原因を解決するか、README の説明のとおりに、Klemora のメニュー項目へのリンクをそのフォルダーに作成してください</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora は引き続きログイン時に起動します：%1。そのファイルを手動で削除してください</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>画面に収まらない時計がほかに %n 個あります。クリックすると表示します</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>%1 にバーの領域が確保されていません</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>%1 のバーはそこに領域を確保しません。この画面の端はすべての画面を合わせた端ではなく、X サーバーは確保領域をその端から測るためです（隣の画面より低い画面など）。ウィンドウがバーの下に入り込むことがあります。重ならないようにするには、バーを反対側の端に置いてください。</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%2日（%1）</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>会議を計画</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>日付(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>前日(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>翌日(&amp;N)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜間</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1、全員が勤務中</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>勤務時間(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>会議を計画するには、バーに時計を追加してください。</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>全員が勤務中の時間帯：%1（%2 の時刻）</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora は「%1」を日付として読み取れません。%2 の形式か、日にちだけを入力してください。</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>この日には全員が勤務中になる時間帯はありません。勤務時間外の人が最も少ない時間帯：%1（%2 の時刻）</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>%2 には %1 がありませんでした。この地の時計はその日をまるごと飛ばしました。</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>全員が終日勤務中</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>この日には全員が勤務中になる時間帯はありません。勤務時間外の人が最も少ない時間帯：終日</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1。時刻を表示できないため除外した時計：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>勤務時間外</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>夜間</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>全員が勤務中</translation>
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
        <translation>・</translation>
    </message>
    <message>
        <source>%1, public holiday: %2</source>
        <comment>a clock&apos;s label, then its holiday</comment>
        <translation>%1、祝日：%2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>祝日：%1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>祝日</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>%1 には全員が勤務中になる時間帯はありません（%2 は祝日です）。勤務時間外の人が最も少ない時間帯：終日</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>%1 には全員が勤務中になる時間帯はありません（%2 は祝日です）。勤務時間外の人が最も少ない時間帯：%3（%4 の時刻）</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>バーに表示できるのは現在の前後 1 年以内の時刻です。%1 から %2 までの日を選んでください。</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>招待状を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora は招待状を %1 として保存できませんでした（%2）。別のフォルダーまたは名前を選んでください。</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>招待状を %1 として保存しました。</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>カレンダーで開く(&amp;O)</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>このコンピューターには、カレンダーファイルを開くプログラムがありません。%1 を、保存した場所からカレンダーに追加してください。</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>リマインダーを設定(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>リマインダーを設定</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 の日時：</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時刻(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日付(&amp;D)：</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>テキスト(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>繰り返し(&amp;R)：</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora は「%1」を時刻として読み取れません。%2 の形式か、9、0930、21:45、9:30 pm のように入力してください。</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora は「%1」を日付として読み取れません。%2 の形式か、日にちだけを入力してください。</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%2 の %1 はすでに過ぎています。今日以降の日を選んでください。</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>その時計の時刻</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>次回（ここ）</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>リマインダーはまだありません。時計のメニューの「リマインダーを設定...」で設定してください。</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>時刻なし</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>リマインダー %1 を削除しますか？</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>%1 の Klemora</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%3 の %2 では %1 という時刻はありませんでした。時計が進められたためです。バーにはその直後の時刻 %4 を表示します。</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 の日時：</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>時刻(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日付(&amp;D)：</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora は「%1」を時刻として読み取れません。%2 の形式か、9、0930、21:45、9:30 pm のように入力してください。</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora は「%1」を日付として読み取れません。%2 の形式か、日にちだけを入力してください。</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>指定した時刻を表示</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>バーに表示できるのは現在の前後 1 年以内の時刻です（%1 では %2 から %3 まで）。その範囲内の時刻を選んでください。</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>リマインダーを設定(&amp;R)...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 は複数のタイムゾーンを指す可能性があります：%2。代わりにタイムゾーンか都市を入力してください。</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>勤務時間</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 の勤務時間：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>終了(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>現地の標準(&amp;U)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora は「%1」を時刻として読み取れません。%2 の形式か、9、0930、17:30、5:30 pm のように入力してください。</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>祝日(&amp;H)：</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>現地の標準：なし</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>現地の標準：%1</translation>
    </message>
</context>
</TS>
