<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>the program&apos;s path %1 cannot be named in an autostart entry</source>
        <translation>无法在自动启动项中指定程序路径 %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>无法创建文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>%1 could not be written (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>%1 could not be removed (%2)</source>
        <translation>无法删除 %1（%2）</translation>
    </message>
</context>
<context>
    <name>ClockInfo</name>
    <message>
        <source>%1 h %2 min</source>
        <comment>hours and minutes</comment>
        <translation>%1小时%2分钟</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1分钟</translation>
    </message>
    <message>
        <source>same time</source>
        <comment>as this computer&apos;s clock</comment>
        <translation>与本机时间相同</translation>
    </message>
    <message>
        <source>%1 ahead</source>
        <comment>of this computer&apos;s clock: 5 h 30 min</comment>
        <translation>比本机快%1</translation>
    </message>
    <message>
        <source>%1 behind</source>
        <comment>this computer&apos;s clock: 9 h</comment>
        <translation>比本机慢%1</translation>
    </message>
    <message>
        <source>Polar night</source>
        <translation>极夜</translation>
    </message>
    <message>
        <source>Midnight sun</source>
        <translation>极昼</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2</source>
        <translation>日出 %1，日落 %2</translation>
    </message>
    <message>
        <source>Times shown %1 before now; click to return to now</source>
        <translation>显示的是%1之前的时间；点击可返回当前时间</translation>
    </message>
    <message>
        <source>Times shown %1 from now; click to return to now</source>
        <translation>显示的是%1之后的时间；点击可返回当前时间</translation>
    </message>
    <message>
        <source>%1 (the time zone %2 is not known on this computer)</source>
        <comment>UTC+14, Mars/Olympus</comment>
        <translation>%1（本机无法识别时区 %2）</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force, as now</source>
        <translation>跟随本机的夏令时：夏令时生效期间加一小时，目前正在生效</translation>
    </message>
    <message>
        <source>Follows this computer&apos;s daylight saving time: one hour more while it is in force</source>
        <translation>跟随本机的夏令时：夏令时生效期间加一小时</translation>
    </message>
    <message>
        <source>Sunrise %1, no sunset</source>
        <comment>near the poles: the sun stays up</comment>
        <translation>日出 %1，无日落</translation>
    </message>
    <message>
        <source>No sunrise, sunset %1</source>
        <comment>near the poles: the sun was up already</comment>
        <translation>无日出，日落 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days, on the menu button: +1 d 2:15</comment>
        <translation>
            <numerusform>%n天</numerusform>
        </translation>
    </message>
    <message>
        <source>At work</source>
        <translation>工作中</translation>
    </message>
    <message numerus="yes">
        <source>Starts work in %n min</source>
        <translation>
            <numerusform>%n分钟后开始工作</numerusform>
        </translation>
    </message>
    <message>
        <source>Weekend</source>
        <comment>not a working day</comment>
        <translation>休息日</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>not at work, 22:00 to 6:00</comment>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Outside working hours</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>No working days</source>
        <comment>working hours set for no day of the week</comment>
        <translation>无工作日</translation>
    </message>
    <message>
        <source>No time: an offset of %1 hours is beyond ±24. Edit the clock to give one between −24 and 24</source>
        <translation>无时间：%1 小时的偏移超出了 ±24。请编辑该时钟，输入 −24 至 24 之间的偏移</translation>
    </message>
    <message numerus="yes">
        <source>At work until %1</source>
        <comment>17:00; by the hour shown</comment>
        <translation>
            <numerusform>工作到 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go forward %1 on %2 at %3</source>
        <comment>1 h, Sunday, March 28, 2027, 1:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>时钟将于 %2 %3 拨快%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Clocks go back %1 on %2 at %3</source>
        <comment>1 h, Sunday, October 31, 2027, 2:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>时钟将于 %2 %3 拨慢%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Public holiday</source>
        <translation>公共假日</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <comment>Christmas Day</comment>
        <translation>公共假日：%1</translation>
    </message>
    <message numerus="yes">
        <source>Back at work %1, %2</source>
        <comment>Tuesday, December 29, 2026; 9:00 AM; by the hour shown</comment>
        <translation>
            <numerusform>将于 %1 %2 恢复工作</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <comment>holidays that are not days off: Mother&apos;s Day</comment>
        <translation>今天：%1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1; public holiday: %2</source>
        <comment>a clock&apos;s line of Copy Times, then its holiday: Christmas Day</comment>
        <translation>%1；公共假日：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>klemora: cannot connect to the X display (DISPLAY=%1)</source>
        <translation>klemora: 无法连接到 X 显示服务器（DISPLAY=%1）</translation>
    </message>
    <message>
        <source>klemora: %1; klemora --help tells what it takes</source>
        <translation>klemora: %1；运行 klemora --help 可查看可用的选项</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 has no such screen</source>
        <translation>klemora: X 显示服务器 DISPLAY=%1 没有这个屏幕</translation>
    </message>
    <message>
        <source>klemora: the X display DISPLAY=%1 does not answer; gave up after %2 s</source>
        <translation>klemora: X 显示服务器 DISPLAY=%1 没有响应；等待 %2 秒后已放弃</translation>
    </message>
    <message>
        <source>klemora: the Wayland compositor (WAYLAND_DISPLAY=%1) does not answer; gave up after %2 s</source>
        <translation>klemora: Wayland 合成器（WAYLAND_DISPLAY=%1）没有响应；等待 %2 秒后已放弃</translation>
    </message>
    <message>
        <source>klemora: cannot connect to the Wayland compositor (WAYLAND_DISPLAY=%1)</source>
        <translation>klemora: 无法连接到 Wayland 合成器（WAYLAND_DISPLAY=%1）</translation>
    </message>
    <message>
        <source>klemora: Qt&apos;s Wayland platform is not installed (Debian&apos;s package qt6-wayland)</source>
        <translation>klemora: 未安装 Qt 的 Wayland 平台（Debian 软件包 qt6-wayland）</translation>
    </message>
    <message>
        <source>the compositor offers no layer shell (zwlr_layer_shell_v1) to dock on</source>
        <translation>合成器未提供可供停靠的 layer shell（zwlr_layer_shell_v1）</translation>
    </message>
    <message>
        <source>klemora: %1; the bar is an ordinary window</source>
        <translation>klemora: %1；时钟栏将作为普通窗口显示</translation>
    </message>
    <message>
        <source>this Klemora was built without Wayland docking</source>
        <translation>此 Klemora 构建时未包含 Wayland 停靠支持</translation>
    </message>
    <message>
        <source>klemora: %1; docking through XWayland with X11 struts instead</source>
        <translation>klemora: %1；改为通过 XWayland 使用 X11 struts 停靠</translation>
    </message>
    <message>
        <source>klemora: %1, and %2</source>
        <translation>klemora: %1；此外，%2</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY=)</source>
        <translation>未设置 X 显示服务器（DISPLAY=）</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; takes no value</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>无法读取命令行</translation>
    </message>
    <message>
        <source>klemora: the answer could not be written to standard output (%1)</source>
        <translation>klemora: 无法将结果写入标准输出（%1）</translation>
    </message>
    <message>
        <source>choose one of --print, --json and --waybar</source>
        <translation>请在 --print、--json 和 --waybar 中只选择一个</translation>
    </message>
    <message>
        <source>choose one of --show-at, --show-now and --planner</source>
        <translation>请在 --show-at、--show-now 和 --planner 中只选择一个</translation>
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
        <translation>用法：klemora [选项]
桌面世界时钟栏：每个按钮显示一个时钟，排列在横贯屏幕顶部的长条中，
可通过菜单添加和排列时钟。

选项：
  -h, --help     显示此帮助并退出
  -v, --version  显示版本信息并退出
  --print        按时钟栏中的显示输出各个时钟（每行一个）并退出
  --json         以 JSON 格式输出时钟并退出
  --waybar       输出供 waybar 模块使用的一行时钟文本并退出
  --at TEXT      以上各项改按本地时间 TEXT 输出（9:30、2027-03-10 09:30）
                 或按某地的时间输出（“3pm PST”、“10am Tokyo”）
  --show-at TEXT 在运行中的时钟栏上显示该时刻
  --show-now     让运行中的时钟栏回到当前时间
  --planner      打开运行中的时钟栏的“安排会议”

时钟和显示选项保存在
$XDG_CONFIG_HOME/dorvani software/klemora.conf
（未设置 XDG_CONFIG_HOME 时为 ~/.config/dorvani software/klemora.conf）。
SIGTERM、SIGINT 和 SIGHUP 会像“退出”一样结束程序，并保存时钟。
详见 klemora(1)。</translation>
    </message>
    <message>
        <source>klemora: WAYLAND_SOCKET=%1 is no connection to a Wayland compositor</source>
        <translation>klemora: WAYLAND_SOCKET=%1 不是与 Wayland 合成器的连接</translation>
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
        <translation>日期编码的参数无效</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>时间编码的参数无效</translation>
    </message>
    <message>
        <source>Format result longer than 4096 characters</source>
        <translation>格式化结果超过 4096 个字符</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1”不是有效的浮点数值</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>无法创建键 %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法为“%1”设置数据</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Public holidays need the holiday library of Debian 13 (the package libkf6holidays6).</source>
        <translation>显示公共假日需要 Debian 13 的假日库（软件包 libkf6holidays6）。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a named pipe, not a file</source>
        <translation>是命名管道，不是文件</translation>
    </message>
    <message>
        <source>a character device, not a file</source>
        <translation>是字符设备，不是文件</translation>
    </message>
    <message>
        <source>a block device, not a file</source>
        <translation>是块设备，不是文件</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>是套接字，不是文件</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>it is %1 MB, more than the %2 MB a settings file can hold</source>
        <translation>文件大小为 %1 MB，超过了设置文件 %2 MB 的上限</translation>
    </message>
    <message>
        <source>another program kept it locked</source>
        <translation>被另一个程序锁定</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Klemora is already running on this display</source>
        <translation>Klemora 已在此显示服务器上运行</translation>
    </message>
</context>
<context>
    <name>NoticeService</name>
    <message>
        <source>Snooze 10 min</source>
        <translation>10 分钟后再提醒</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>PastedTexts</name>
    <message>
        <source>%1 read as %2</source>
        <translation>已将 %1 识别为 %2</translation>
    </message>
    <message>
        <source>cannot be read as a time</source>
        <translation>无法识别为时间</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone</source>
        <translation>%1 可能指多个时区</translation>
    </message>
    <message>
        <source>the clock has no time to read it at</source>
        <translation>该时钟没有可作为识别依据的时间</translation>
    </message>
    <message>
        <source>%1 read as %2, on %3 then</source>
        <translation>已将 %1 识别为 %2，该时刻采用 %3</translation>
    </message>
    <message>
        <source>no place or zone called %1 is known</source>
        <translation>没有名为 %1 的已知地点或时区</translation>
    </message>
    <message>
        <source>here</source>
        <translation>本地</translation>
    </message>
</context>
<context>
    <name>PlaceTexts</name>
    <message>
        <source>The city list (libgeonames.so.0) cannot be read: it is damaged. Cities are not found until it is installed again (Debian&apos;s package libgeonames0); countries and time zones are.</source>
        <translation>无法读取城市列表（libgeonames.so.0）：该列表已损坏。在重新安装（Debian 软件包 libgeonames0）之前无法找到城市；国家和时区仍可找到。</translation>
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
        <translation>%2 时间 %1，本机时间 %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>9:00 AM New York</comment>
        <translation>%2 时间 %1</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Working days</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>提醒：%1</translation>
    </message>
    <message>
        <source>Missed at %1</source>
        <comment>Missed at 9:00 AM New York, 3:00 PM here</comment>
        <translation>已错过：%1</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2 until %3.</source>
        <translation>在 %3 之前，%1 将与 %2 显示相同的时间。</translation>
    </message>
    <message>
        <source>%1 will show the same time as %2.</source>
        <translation>%1 将与 %2 显示相同的时间。</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3 until %4.</source>
        <translation>在 %4 之前，%1 将比 %3 快%2。</translation>
    </message>
    <message>
        <source>%1 will be %2 ahead of %3.</source>
        <translation>%1 将比 %3 快%2。</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3 until %4.</source>
        <translation>在 %4 之前，%1 将比 %3 慢%2。</translation>
    </message>
    <message>
        <source>%1 will be %2 behind %3.</source>
        <translation>%1 将比 %3 慢%2。</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go forward %3.</source>
        <comment>Sunday, March 28, 2027: London&apos;s clocks go forward 1 h.</comment>
        <translation>%1：%2 的时钟将拨快%3。</translation>
    </message>
    <message>
        <source>%1: %2&apos;s clocks go back %3.</source>
        <comment>Sunday, October 25, 2026: London&apos;s clocks go back 1 h.</comment>
        <translation>%1：%2 的时钟将拨慢%3。</translation>
    </message>
    <message>
        <source>Reminders whose time here moves: %1.</source>
        <translation>本机时间会变动的提醒：%1。</translation>
    </message>
    <message>
        <source>Clocks change at %1</source>
        <translation>%1 时钟调整</translation>
    </message>
    <message>
        <source>%1 comes at %2</source>
        <comment>“stand-up” comes at 9:00 AM New York, 3:00 PM here</comment>
        <translation>%1 将于 %2 提醒</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>klemora: &quot;%1&quot; cannot be read as a time here; type it as 9:30, 9:30 pm or 2027-03-10 09:30</source>
        <translation>klemora: 无法将“%1”识别为本地时间；请按 9:30、9:30 pm 或 2027-03-10 09:30 的格式输入</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: %2; name the zone instead: %3</source>
        <translation>klemora: “%1”：%2；请改为指定时区：%3</translation>
    </message>
    <message>
        <source>klemora: &quot;%1&quot;: no place or zone called &quot;%2&quot; is known; name a city, a zone (%3) or an offset (%4)</source>
        <translation>klemora: “%1”：没有名为“%2”的已知地点或时区；请指定城市、时区（%3）或偏移（%4）</translation>
    </message>
</context>
<context>
    <name>SettingsTexts</name>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>a NUL character</source>
        <translation>NUL 字符</translation>
    </message>
    <message>
        <source>text that is not UTF-8</source>
        <translation>非 UTF-8 文本</translation>
    </message>
    <message>
        <source>a section name without its closing ]</source>
        <translation>节名称缺少结尾的 ]</translation>
    </message>
    <message>
        <source>the section [%1] is there a second time</source>
        <translation>节 [%1] 重复出现</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting (name=value)</source>
        <translation>“%1”不是设置项（name=value）</translation>
    </message>
    <message>
        <source>a quoted value without its closing quote</source>
        <translation>带引号的值缺少结尾的引号</translation>
    </message>
    <message>
        <source>%1 is there a second time</source>
        <translation>%1 重复出现</translation>
    </message>
    <message>
        <source>The settings file %1 is a link to %2, which does not exist. Klemora starts without stored settings and creates %2 when it saves</source>
        <translation>设置文件 %1 是指向 %2 的链接，但链接目标不存在。Klemora 将在没有已存储设置的情况下启动，并在保存时创建 %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. Klemora starts without the settings kept there and leaves the file as it is; until it is mended or moved aside, what Klemora saves goes to %3</source>
        <translation>无法读取设置文件 %1：%2。Klemora 将不使用其中保存的设置启动，并保持该文件原样；在修复该文件或将其移走之前，Klemora 保存的内容将写入 %3</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <comment>what failed: why. where the rest is kept</comment>
        <translation>%1：%2。%3</translation>
    </message>
    <message>
        <source>%1 (linked to %2)</source>
        <translation>%1（链接到 %2）</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be reached (%2)</source>
        <translation>无法访问设置文件 %1（%2）</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2)</source>
        <translation>无法创建文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>another program kept the settings file %1 locked</source>
        <translation>另一个程序锁定了设置文件 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>无法写入文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read (%2), so it was left as it is</source>
        <translation>无法读取设置文件 %1（%2），因此未改动该文件</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written (%2)</source>
        <translation>无法写入设置文件 %1（%2）</translation>
    </message>
    <message>
        <source>the settings file %1 holds text that could not be read (%2), and no whole copy of it could be kept (%3), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>设置文件 %1 中有无法读取的文本（%2），且无法保存该文件的完整副本（%3），因此未改动该文件。请腾出磁盘空间，或将该文件移走</translation>
    </message>
    <message>
        <source>The settings file %1 was changed by another program while Klemora ran; that version was kept as %2</source>
        <translation>Klemora 运行期间，设置文件 %1 被另一个程序修改；该版本已另存为 %2</translation>
    </message>
    <message>
        <source>the settings file %1 could not be replaced (%2); it holds what it held before</source>
        <translation>无法替换设置文件 %1（%2）；其内容保持不变</translation>
    </message>
    <message>
        <source>the settings file %1 was replaced, but may not have reached the disk (%2)</source>
        <translation>设置文件 %1 已替换，但可能尚未写入磁盘（%2）</translation>
    </message>
    <message>
        <source>Nothing is lost: what was to be saved is kept whole in %1. Once the cause is mended, put that file in place of the settings file</source>
        <translation>没有丢失任何内容：要保存的内容已完整保存在 %1 中。排除问题原因后，请用该文件替换设置文件</translation>
    </message>
    <message>
        <source>What was to be saved could not be kept anywhere else either (%1)</source>
        <translation>要保存的内容也无法保存到其他任何位置（%1）</translation>
    </message>
    <message>
        <source>the settings file %1 was changed by another program while Klemora ran, and no copy of that version could be kept (%2), so it was left as it is. Make room on the disk, or move the file aside</source>
        <translation>Klemora 运行期间，设置文件 %1 被另一个程序修改，且无法保存该版本的副本（%2），因此未改动该文件。请腾出磁盘空间，或将该文件移走</translation>
    </message>
    <message>
        <source>the copy did not read back the same</source>
        <translation>副本读回的内容与原内容不一致</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2); a copy of it was kept as %3</source>
        <translation>设置文件 %1 中有无法读取的文本（%2）；已将该文件的副本保存为 %3</translation>
    </message>
    <message>
        <source>The settings file %1 holds text that could not be read (%2), and no copy of it could be kept (%3); it will not be replaced until one can be</source>
        <translation>设置文件 %1 中有无法读取的文本（%2），且无法保存该文件的副本（%3）；在能够保存副本之前，不会替换该文件</translation>
    </message>
    <message numerus="yes">
        <source>The settings hold %n clocks; only the first %1 were loaded. The others stay in %2 as they are</source>
        <translation>
            <numerusform>设置中有 %n 个时钟；只加载了前 %1 个。其余时钟按原样保留在 %2 中</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 of clock %3 in %4 are no place on the earth; the clock tells no sunrise and sunset until they are mended there, or it is given a city again. They stay in the file as they are</source>
        <comment>latitude=&quot;x&quot; and longitude=&quot;y&quot; of clock 2 in FILE</comment>
        <translation>%4 中第 %3 个时钟的 %1 和 %2 不是地球上的任何位置；在文件中修正这两个值或重新为该时钟指定城市之前，时钟不显示日出和日落。这两个值按原样保留在文件中</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is not a number; the clocks show 14:03:22 (format 0) until another is chosen with Config in the menu</source>
        <comment>time_format=&quot;x&quot; in FILE</comment>
        <translation>%2 中的时间格式 %1 不是数字；在菜单中用“选项”选择其他格式之前，时钟将显示为 14:03:22（格式 0）</translation>
    </message>
    <message>
        <source>The time format %1 in %2 is none of 0 to 3; the clocks show the date and time in full until a format is chosen with Config in the menu</source>
        <comment>time_format=9 in FILE</comment>
        <translation>%2 中的时间格式 %1 不是 0 到 3 之间的值；在菜单中用“选项”选择格式之前，时钟将显示完整的日期和时间</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; in %3</source>
        <comment>ERROR: the value &quot;count&quot; in FILE</comment>
        <translation>%1：%3 中的值“%2”</translation>
    </message>
    <message>
        <source>The number of clocks in %1, %2, is not a whole number from 0 up. The clocks stored there are not shown this time and stay in the file; Klemora counts them when it saves, so that they show at its next start</source>
        <comment>FILE, count=&quot;x&quot;</comment>
        <translation>%1 中的时钟数量 %2 不是大于或等于 0 的整数。其中存储的时钟本次不显示，但仍保留在文件中；Klemora 会在保存时重新计数，以便下次启动时显示这些时钟</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 (&quot;%4&quot;) in %5. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;offset&quot; of clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1：%5 中第 %3 个时钟（“%4”）的值“%2”。该时钟及其后的时钟不会显示，并按原样保留在文件中：请在文件中修正该值，然后重新启动 Klemora</translation>
    </message>
    <message>
        <source>%1: the value &quot;%2&quot; of clock %3 in %4. That clock and the ones after it are not shown and stay in the file as they are: mend the value there, then start Klemora again</source>
        <comment>ERROR: the value &quot;caption&quot; of clock 2 in FILE</comment>
        <translation>%1：%4 中第 %3 个时钟的值“%2”。该时钟及其后的时钟不会显示，并按原样保留在文件中：请在文件中修正该值，然后重新启动 Klemora</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) in %4. The clocks after it stay in the file as they are and show at the next start; edit or delete this one</source>
        <comment>ERROR: clock 2 (&quot;LABEL&quot;) in FILE</comment>
        <translation>%1：%4 中第 %2 个时钟（“%3”）。其后的时钟按原样保留在文件中，并将在下次启动时显示；请编辑或删除此时钟</translation>
    </message>
    <message>
        <source>The working hours %1, %2 and %3 of clock %4 in %5 cannot be read (times as 09:00, days as 1,2,3,4,5 from Monday); the clock works the usual hours of its place until they are set again in the planner. They stay in the file as they are</source>
        <comment>work_start=&quot;x&quot;, work_end=&quot;y&quot; and work_days=&quot;z&quot; of clock 2 in FILE</comment>
        <translation>无法读取 %5 中第 %4 个时钟的工作时间 %1、%2 和 %3（时间应写作 09:00，星期应写作 1,2,3,4,5，从星期一算起）；在“安排会议”中重新设置之前，该时钟按其所在地的常规工作时间计算。这些值按原样保留在文件中</translation>
    </message>
    <message>
        <source>%1 in %2 is not 0 or 1; it is taken as %3 (%4) until the options are closed with Close, which writes 0 or 1</source>
        <comment>read_bool=&quot;x&quot; in FILE; 1; the day name is shown</comment>
        <translation>%2 中的 %1 不是 0 或 1；在用“关闭”关闭选项并写入 0 或 1 之前，将按 %3 处理（%4）</translation>
    </message>
    <message>
        <source>the day name is shown</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>the day name is not shown</source>
        <translation>不显示星期</translation>
    </message>
    <message>
        <source>each clock is as wide as its own label</source>
        <translation>每个时钟与其自身标签同宽</translation>
    </message>
    <message>
        <source>every clock is as wide as the widest</source>
        <translation>所有时钟都与最宽的时钟同宽</translation>
    </message>
    <message>
        <source>clocks outside working hours are shaded</source>
        <translation>淡化显示非工作时间的时钟</translation>
    </message>
    <message>
        <source>clocks outside working hours are not shaded</source>
        <translation>不淡化显示非工作时间的时钟</translation>
    </message>
    <message>
        <source>%1 of clock %2 in %3 is not 0 or 1; it is taken as %4 (%5)</source>
        <comment>usedst=&quot;x&quot; of clock 2 in FILE; 1; the clock follows…</comment>
        <translation>%3 中第 %2 个时钟的 %1 不是 0 或 1；将按 %4 处理（%5）</translation>
    </message>
    <message>
        <source>the clock follows this computer&apos;s daylight saving time</source>
        <translation>该时钟跟随本机的夏令时</translation>
    </message>
    <message>
        <source>the clock does not follow this computer&apos;s daylight saving time</source>
        <translation>该时钟不跟随本机的夏令时</translation>
    </message>
    <message>
        <source>Reminder %1 in %2 cannot be read (%3); it does not come until that is mended there, and stays in the file as it is</source>
        <comment>Reminder 2 in FILE cannot be read (time=&quot;x&quot;)</comment>
        <translation>无法读取 %2 中第 %1 个提醒（%3）；在文件中修正之前，该提醒不会触发，并按原样保留在文件中</translation>
    </message>
    <message>
        <source>changes of the clocks are told ahead</source>
        <translation>提前通知时钟调整</translation>
    </message>
    <message>
        <source>changes of the clocks are not told ahead</source>
        <translation>不提前通知时钟调整</translation>
    </message>
    <message>
        <source>the file is no longer there</source>
        <translation>文件已不存在</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>World clocks for your desktop</source>
        <translation>适用于桌面的世界时钟</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <comment>Version 1.2 (build 1023)</comment>
        <translation>%1（构建 %2）</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>About Klemora</source>
        <translation>关于 Klemora</translation>
    </message>
</context>
<context>
    <name>TBarBus</name>
    <message>
        <source>a dialog or a menu of the bar is open; close it first</source>
        <translation>时钟栏的对话框或菜单已打开；请先将其关闭</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters</source>
        <translation>文本超过 %1 个字符</translation>
    </message>
    <message>
        <source>%1; name one of %2</source>
        <translation>%1；请指定以下时区之一：%2</translation>
    </message>
    <message>
        <source>the bar shows times up to a year before or after now</source>
        <translation>时钟栏只能显示当前时间前后一年以内的时间</translation>
    </message>
    <message>
        <source>a shift of more than a year</source>
        <translation>超过一年的偏移</translation>
    </message>
    <message numerus="yes">
        <source>there is no clock %1 on the bar, which has %n clocks</source>
        <translation>
            <numerusform>时钟栏上没有时钟 %1，时钟栏共有 %n 个时钟</numerusform>
        </translation>
    </message>
    <message>
        <source>klemora: no session bus to reach the bar through (%1)</source>
        <translation>klemora: 没有可用于连接时钟栏的会话总线（%1）</translation>
    </message>
    <message>
        <source>klemora: no bar runs on this display</source>
        <translation>klemora: 此显示服务器上没有运行时钟栏</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Calendar: %1</source>
        <comment>the title of a clock&apos;s calendar: its label</comment>
        <translation>日历：%1</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>安排会议(&amp;P)...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a date and its ISO week number</comment>
        <translation>%1，第 %2 周</translation>
    </message>
    <message>
        <source>Today at %1</source>
        <translation>今天（%1 时间）</translation>
    </message>
    <message>
        <source>Public holiday: %1</source>
        <translation>公共假日：%1</translation>
    </message>
    <message>
        <source>%1 (not a day off)</source>
        <translation>%1（非休息日）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>&amp;Holidays in %1:</source>
        <comment>a month and its year</comment>
        <translation>%1的节日(&amp;H)：</translation>
    </message>
    <message>
        <source>%1: %2 (%3)</source>
        <comment>Tue 26 Jan: Republic Day (Delhi)</comment>
        <translation>%1：%2（%3）</translation>
    </message>
    <message>
        <source>%1: %2 (%3), not a day off</source>
        <comment>Sun 13 Dec: Advent (Berlin), not a day off</comment>
        <translation>%1：%2（%3），非休息日</translation>
    </message>
    <message>
        <source>No public holidays at these clocks in %1.</source>
        <translation>这些时钟所在地在%1没有公共假日。</translation>
    </message>
</context>
<context>
    <name>TClockForm</name>
    <message>
        <source>Use daylight savings</source>
        <translation>使用夏令时</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>GMT Offset:</source>
        <translation>GMT 偏移：</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>时区：</translation>
    </message>
    <message>
        <source>Cut to %1 characters: no place has a longer name</source>
        <translation>已截断为 %1 个字符：没有哪个地名比这更长</translation>
    </message>
    <message>
        <source>None (fixed offset)</source>
        <translation>无（固定偏移）</translation>
    </message>
    <message numerus="yes">
        <source>The label is %n characters long; a clock can show at most %1. Shorten it.</source>
        <translation>
            <numerusform>标签长度为 %n 个字符；时钟最多只能显示 %1 个字符。请缩短标签。</numerusform>
        </translation>
    </message>
    <message>
        <source>The offset of %1 now: the clock follows the zone&apos;s own rules, summer time included</source>
        <translation>%1 当前的偏移：时钟遵循该时区自身的规则，包括夏令时</translation>
    </message>
    <message>
        <source>Klemora found no place called &quot;%1&quot;: no city, country or time zone of that name. Type a few letters of one and choose it from the list, or choose &quot;%2&quot;.</source>
        <translation>Klemora 找不到名为“%1”的地点：没有该名称的城市、国家或时区。请输入其中某个名称的几个字母，然后从列表中选择，或者选择“%2”。</translation>
    </message>
    <message>
        <source>The time zone is called &quot;%1&quot;, without the folder before it.</source>
        <translation>该时区名为“%1”，不带前面的文件夹。</translation>
    </message>
    <message>
        <source>The time zone %1 is not known on this computer (is the tzdata package installed?), so the clock could not keep its time. Choose &quot;%2&quot; and give the offset instead.</source>
        <translation>本机无法识别时区 %1（是否已安装 tzdata 软件包？），因此时钟无法保持其时间。请选择“%2”，改为输入偏移。</translation>
    </message>
</context>
<context>
    <name>TConfigForm</name>
    <message>
        <source>ConfigForm</source>
        <comment>the title of the options dialog</comment>
        <translation>选项</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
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
        <translation>显示星期</translation>
    </message>
    <message>
        <source>Variable size clocks</source>
        <translation>时钟宽度可变</translation>
    </message>
    <message>
        <source>Shade clocks outside working hours</source>
        <translation>淡化显示非工作时间的时钟</translation>
    </message>
    <message>
        <source>Extra</source>
        <comment>the options dialog&apos;s group of further choices: the day name, the widths of the clocks</comment>
        <translation>其他</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the options dialog&apos;s only button: takes the options and closes the dialog</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Tell changes of the clocks two days ahead</source>
        <translation>提前两天通知时钟调整</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>At the bottom of the screen</source>
        <translation>显示在屏幕底部</translation>
    </message>
    <message>
        <source>A bar on every screen</source>
        <translation>在每个屏幕上显示时钟栏</translation>
    </message>
</context>
<context>
    <name>TInvitationForm</name>
    <message>
        <source>Save Invitation</source>
        <translation>保存邀请</translation>
    </message>
    <message>
        <source>Meeting</source>
        <comment>an invitation&apos;s title when none is typed</comment>
        <translation>会议</translation>
    </message>
    <message>
        <source> min</source>
        <comment>a meeting&apos;s length in minutes: 30 min</comment>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>标题(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <translation>时长(&amp;L)：</translation>
    </message>
    <message>
        <source>Calendar files</source>
        <translation>日历文件</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>menu</source>
        <comment>the menu button</comment>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Add a clock: click here, then Add...</source>
        <translation>添加时钟：点击此处，然后选择“添加...”</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; follows the time zone &quot;%2&quot;, which this computer&apos;s time-zone database does not hold (is the tzdata package installed?); it shows its stored offset instead. Edit the clock to choose another zone</source>
        <translation>时钟“%1”使用时区“%2”，但本机的时区数据库中没有该时区（是否已安装 tzdata 软件包？）；因此改为按其存储的偏移显示。请编辑该时钟以选择其他时区</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Config...</source>
        <translation>选项(&amp;C)...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Copy Times</source>
        <translation>复制时间(&amp;C)</translation>
    </message>
    <message>
        <source>Add Clock</source>
        <translation>添加时钟</translation>
    </message>
    <message>
        <source>Edit Clock</source>
        <translation>编辑时钟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this clock?</source>
        <translation>确定要删除此时钟吗？</translation>
    </message>
    <message numerus="yes">
        <source>The label of clock %1 in %2 is %n characters long, more than the %3 a clock can show; it is shown cut short. Edit the clock to shorten it</source>
        <translation>
            <numerusform>%2 中第 %1 个时钟的标签长度为 %n 个字符，超过了时钟能显示的 %3 个字符；显示时将被截断。请编辑该时钟以缩短标签</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like these</source>
        <translation>
            <numerusform>另有 %n 条类似消息</numerusform>
        </translation>
    </message>
    <message>
        <source> (&quot;%1&quot;, without the folder before it, is one)</source>
        <translation>（例如不带前面文件夹的“%1”）</translation>
    </message>
    <message>
        <source>%1: the moment to show falls outside the years 1 to 9999. Set this computer&apos;s clock right</source>
        <translation>%1：要显示的时刻超出了 1 至 9999 年的范围。请将本机时钟调准</translation>
    </message>
    <message>
        <source>%1: clock %2 (&quot;%3&quot;) is %4 hours from UTC, more than a time of day can hold. Edit the clock and give an offset between −24 and 24 hours</source>
        <translation>%1：第 %2 个时钟（“%3”）与 UTC 相差 %4 小时，超出了一天中的时刻所能表示的范围。请编辑该时钟，输入 −24 至 24 小时之间的偏移</translation>
    </message>
    <message>
        <source>&amp;Plan a Meeting...</source>
        <translation>安排会议(&amp;P)...</translation>
    </message>
    <message>
        <source>no time</source>
        <comment>a clock&apos;s caption: the clock cannot show a time</comment>
        <translation>无时间</translation>
    </message>
    <message>
        <source>Show Time &amp;At...</source>
        <comment>a clock&apos;s menu: shows every clock at a time typed for this one</comment>
        <translation>查看指定时刻(&amp;A)...</translation>
    </message>
    <message>
        <source>The clock &quot;%1&quot; keeps the public holidays of &quot;%2&quot;, which this computer&apos;s holiday library does not know; it shows no holidays. Choose others in Plan a Meeting..., Working Hours...</source>
        <translation>时钟“%1”使用“%2”的公共假日，但本机的假日库无法识别该地区；因此不显示假日。请在“安排会议...”的“工作时间...”中选择其他地区</translation>
    </message>
    <message>
        <source>Ca&amp;lendar...</source>
        <translation>日历(&amp;L)...</translation>
    </message>
    <message>
        <source>Re&amp;minders...</source>
        <translation>提醒(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>设置提醒(&amp;R)...</translation>
    </message>
    <message>
        <source>The settings file %1 was changed while Klemora had a change it could not save yet. Klemora keeps showing its own; its next save writes it and keeps the other version beside the file</source>
        <translation>设置文件 %1 已被修改，而 Klemora 还有一项尚未能保存的更改。Klemora 继续显示自己的设置；下次保存时将写入这些设置，并将另一个版本另存在该文件旁边</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but cannot be read in full (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>设置文件 %1 已被修改，但无法完整读取（%2）。Klemora 继续显示原先显示的内容；修复该文件后将重新读取</translation>
    </message>
    <message>
        <source>The settings file %1 was changed, but its options cannot be read (%2). Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>设置文件 %1 已被修改，但无法读取其中的选项（%2）。Klemora 继续显示原先显示的内容；修复该文件后将重新读取</translation>
    </message>
    <message>
        <source>Con&amp;vert Copied Time</source>
        <translation>转换复制的时间(&amp;V)</translation>
    </message>
    <message>
        <source>it is longer than %1 characters; copy the time alone</source>
        <translation>长度超过 %1 个字符；请只复制时间</translation>
    </message>
    <message>
        <source>%1 → shown</source>
        <comment>a copied time, now shown on the bar</comment>
        <translation>%1 → 已显示</translation>
    </message>
    <message>
        <source>Copy a time such as &quot;3pm PST&quot; or &quot;10am Tokyo&quot;, then choose Convert Copied Time again</source>
        <translation>复制“3pm PST”或“10am Tokyo”这样的时间，然后再次选择“转换复制的时间”</translation>
    </message>
    <message>
        <source>Nothing is copied. %1</source>
        <translation>没有复制任何内容。%1</translation>
    </message>
    <message>
        <source>The copied text &quot;%1&quot; was not shown: %2. %3</source>
        <translation>复制的文本“%1”未显示：%2。%3</translation>
    </message>
    <message>
        <source>Klemora keeps showing what it showed; once the file is mended, it is read again</source>
        <translation>Klemora 继续显示原先显示的内容；修复该文件后将重新读取</translation>
    </message>
    <message>
        <source>Klemora could not be set to start at login: %1. Mend that, or link its menu entry into the folder as the README shows</source>
        <translation>无法将 Klemora 设置为登录时启动：%1。请排除问题原因，或按照 README 中的说明，将其菜单项链接到该文件夹中</translation>
    </message>
    <message>
        <source>Klemora still starts at login: %1. Remove that file by hand</source>
        <translation>Klemora 仍会在登录时启动：%1。请手动删除该文件</translation>
    </message>
    <message numerus="yes">
        <source>%n more clocks, wider than the screen: click for them</source>
        <translation>
            <numerusform>另有 %n 个时钟超出屏幕宽度：点击可查看</numerusform>
        </translation>
    </message>
    <message>
        <source>No room kept for the bar on %1</source>
        <translation>未在 %1 上为时钟栏保留空间</translation>
    </message>
    <message>
        <source>The bar on %1 reserves no room there: that edge of the screen is not the edge of all screens together, from which the X server measures reserved room (a screen shorter than the one beside it). Windows may reach under the bar; put it at the other edge to keep them clear of it.</source>
        <translation>%1 上的时钟栏无法在那里保留空间：该屏幕的这条边不是所有屏幕合起来的边，而 X 服务器从那条边计算保留的空间（例如比旁边屏幕矮的屏幕）。窗口可能会延伸到时钟栏下方；将其放在另一条边可避免被遮住。</translation>
    </message>
</context>
<context>
    <name>TPlannerForm</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and day of the month</comment>
        <translation>%2日%1</translation>
    </message>
    <message>
        <source>Plan a Meeting</source>
        <translation>安排会议</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>前一天(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>后一天(&amp;N)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a clock&apos;s label, what is wrong</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>working hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>night</source>
        <translation>夜间</translation>
    </message>
    <message>
        <source>outside working hours</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>London, Wed 15:00, working hours</comment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1; everyone at work</source>
        <comment>London, Wed 15:00, working hours; …</comment>
        <translation>%1；所有人都在工作</translation>
    </message>
    <message>
        <source>Working &amp;Hours...</source>
        <translation>工作时间(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Add clocks to the bar to plan a meeting across them.</source>
        <translation>请先在时钟栏中添加时钟，再据此安排会议。</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <comment>from 15:00 to 17:00</comment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between stretches of time</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Everyone at work: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>所有人都在工作的时段：%1（%2 时间）</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora 无法将“%1”识别为日期。请按 %2 的格式输入，或只输入当月的第几日。</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: %1 %2</source>
        <comment>15:00–17:00 London</comment>
        <translation>这一天没有所有人都在工作的时段。在工作时间之外的人最少的时段：%1（%2 时间）</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <comment>closes the planner, keeping the moment shown</comment>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>%1 did not happen at %2: its clocks skipped the whole day.</source>
        <comment>Friday, December 30, 2011; Apia</comment>
        <translation>%2 没有 %1 这一天：当地时钟跳过了一整天。</translation>
    </message>
    <message>
        <source>Everyone at work all day</source>
        <translation>所有人全天都在工作</translation>
    </message>
    <message>
        <source>No time on this day when everyone is at work. Fewest outside their working hours: all day</source>
        <translation>这一天没有所有人都在工作的时段。在工作时间之外的人最少的时段：全天</translation>
    </message>
    <message>
        <source>%1. Left out, as they cannot show a time: %2</source>
        <comment>the summary, then the labels of clocks</comment>
        <translation>%1。因无法显示时间而未计入的时钟：%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between labels</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>Around them</source>
        <translation>非工作时间</translation>
    </message>
    <message>
        <source>Night</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>夜间</translation>
    </message>
    <message>
        <source>Everyone at work</source>
        <translation>所有人都在工作</translation>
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
        <translation>%1，公共假日：%2</translation>
    </message>
    <message>
        <source>public holiday: %1</source>
        <comment>in the planner: Christmas Day</comment>
        <translation>公共假日：%1</translation>
    </message>
    <message>
        <source>Public holiday</source>
        <comment>in the planner&apos;s legend</comment>
        <translation>公共假日</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between holidays</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: all day</source>
        <comment>25 Dec; London and Berlin</comment>
        <translation>%1 没有所有人都在工作的时段（%2 为公共假日）。在工作时间之外的人最少的时段：全天</translation>
    </message>
    <message>
        <source>No time on %1 when everyone is at work (a public holiday in %2). Fewest outside their working hours: %3 %4</source>
        <comment>25 Dec; London and Berlin; 15:00–17:00 London</comment>
        <translation>%1 没有所有人都在工作的时段（%2 为公共假日）。在工作时间之外的人最少的时段：%3（%4 时间）</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now. Choose a day from %1 to %2.</source>
        <translation>时钟栏只能显示当前时间前后一年以内的时间。请选择 %1 至 %2 之间的日期。</translation>
    </message>
    <message>
        <source>&amp;Save Invitation...</source>
        <translation>保存邀请(&amp;S)...</translation>
    </message>
    <message>
        <source>Klemora could not save the invitation as %1: %2. Choose another folder or name.</source>
        <translation>Klemora 无法将邀请保存为 %1：%2。请选择其他文件夹或名称。</translation>
    </message>
    <message>
        <source>The invitation is saved as %1.</source>
        <translation>邀请已保存为 %1。</translation>
    </message>
    <message>
        <source>&amp;Open in Calendar</source>
        <translation>在日历中打开(&amp;O)</translation>
    </message>
    <message>
        <source>No program on this computer opens calendar files. Add %1 to your calendar from there.</source>
        <translation>本机没有能打开日历文件的程序。请从保存位置将 %1 添加到日历中。</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>设置提醒(&amp;R)...</translation>
    </message>
</context>
<context>
    <name>TReminderForm</name>
    <message>
        <source>Remind Me</source>
        <translation>设置提醒</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 的时间：</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>Te&amp;xt:</source>
        <translation>文本(&amp;X)：</translation>
    </message>
    <message>
        <source>&amp;Repeat:</source>
        <translation>重复(&amp;R)：</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora 无法将“%1”识别为时刻。请按 %2 的格式输入，或输入 9、0930、21:45 或 9:30 pm 这样的形式。</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora 无法将“%1”识别为日期。请按 %2 的格式输入，或只输入当月的第几日。</translation>
    </message>
    <message>
        <source>%1 at %2 has passed. Choose a day from today on.</source>
        <translation>%2 的 %1 已经过去。请选择今天或以后的日期。</translation>
    </message>
</context>
<context>
    <name>TRemindersForm</name>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>At its clock</source>
        <translation>所属时钟时间</translation>
    </message>
    <message>
        <source>Next, here</source>
        <translation>下次（本机）</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>No reminders yet. Set one with Remind Me... in a clock&apos;s menu.</source>
        <translation>尚无提醒。请在时钟菜单中用“设置提醒...”设置提醒。</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>No time</source>
        <translation>无时间</translation>
    </message>
    <message>
        <source>Delete the reminder %1?</source>
        <translation>要删除提醒 %1 吗？</translation>
    </message>
</context>
<context>
    <name>TScreenBar</name>
    <message>
        <source>Klemora on %1</source>
        <comment>a bar&apos;s window, named after the screen it is on</comment>
        <translation>%1 上的 Klemora</translation>
    </message>
</context>
<context>
    <name>TTimeAtForm</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 did not happen at %2 on %3: the clocks were set forward. The bar shows %4, the first time after it.</source>
        <translation>%2 在 %3 没有 %1 这一时刻：时钟已拨快。时钟栏改为显示其后的第一个时刻 %4。</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 的时间：</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>时间(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 21:45 or 9:30 pm.</source>
        <translation>Klemora 无法将“%1”识别为时刻。请按 %2 的格式输入，或输入 9、0930、21:45 或 9:30 pm 这样的形式。</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a date. Type it as %2, or the day of the month alone.</source>
        <translation>Klemora 无法将“%1”识别为日期。请按 %2 的格式输入，或只输入当月的第几日。</translation>
    </message>
    <message>
        <source>Show Time At</source>
        <comment>the title of a dialog that shows the bar at the time and date typed for one clock</comment>
        <translation>查看指定时刻</translation>
    </message>
    <message>
        <source>The bar shows times up to a year before or after now: at %1, from %2 to %3. Choose a time in between.</source>
        <translation>时钟栏只能显示当前时间前后一年以内的时间：按 %1 时间为 %2 至 %3。请选择这段时间内的时刻。</translation>
    </message>
    <message>
        <source>&amp;Remind Me...</source>
        <translation>设置提醒(&amp;R)...</translation>
    </message>
    <message>
        <source>%1 may mean more than one zone: %2. Type the zone or a city instead.</source>
        <translation>%1 可能指多个时区：%2。请改为输入时区或城市。</translation>
    </message>
</context>
<context>
    <name>TWorkHoursForm</name>
    <message>
        <source>Working Hours</source>
        <translation>工作时间</translation>
    </message>
    <message>
        <source>At %1:</source>
        <comment>At New York:</comment>
        <translation>%1 的工作时间：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Usual for the Place</source>
        <translation>当地常规时间(&amp;U)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Klemora cannot read &quot;%1&quot; as a time of day. Type it as %2, or as 9, 0930, 17:30 or 5:30 pm.</source>
        <translation>Klemora 无法将“%1”识别为时刻。请按 %2 的格式输入，或输入 9、0930、17:30 或 5:30 pm 这样的形式。</translation>
    </message>
    <message>
        <source>Public &amp;holidays:</source>
        <translation>公共假日(&amp;H)：</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no public holidays</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Usual for the place: none</source>
        <extracomment>%1 is a holiday region, such as &quot;Germany&quot; or &quot;Germany, Bavaria&quot;</extracomment>
        <translation>当地常规假日：无</translation>
    </message>
    <message>
        <source>Usual for the place: %1</source>
        <translation>当地常规假日：%1</translation>
    </message>
</context>
</TS>
