<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CurveEditor</name>
    <message>
        <source>total: %1</source>
        <translation>点数: %1</translation>
    </message>
    <message>
        <source>%1 points: %2. Point %3 is selected.</source>
        <translation>%1 个点：%2。选中第 %3 个点。</translation>
    </message>
    <message>
        <source>%1 points: %2</source>
        <translation>%1 个点：%2</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Points on the curve</source>
        <translation>曲线上的点数</translation>
    </message>
    <message>
        <source>Selected point</source>
        <translation>选中的点</translation>
    </message>
    <message>
        <source>Throttle curve</source>
        <translation>油门曲线</translation>
    </message>
    <message>
        <source>Brake curve</source>
        <translation>刹车曲线</translation>
    </message>
    <message>
        <source>Boost curve</source>
        <translation>增压曲线</translation>
    </message>
    <message>
        <source>Nothing added: no point may lie right of BOOST TIMING, %1.</source>
        <translation>未添加：点不能位于增压进角 %1 的右侧。</translation>
    </message>
    <message>
        <source>Nothing added: BOOST TIMING is 0°, so there is no boost to shape.</source>
        <translation>未添加：增压进角为 0°，没有可调整的增压。</translation>
    </message>
    <message>
        <source>Nothing added: a curve holds at most 40 points.</source>
        <translation>未添加：一条曲线最多 40 个点。</translation>
    </message>
    <message>
        <source>The curve falls: there, more brake gives less braking.</source>
        <translation>曲线下降：在该处刹车量越大，制动力反而越小。</translation>
    </message>
    <message>
        <source>The curve falls: there, more throttle gives less power.</source>
        <translation>曲线下降：在该处油门越大，动力反而越小。</translation>
    </message>
    <message>
        <source>THROTTLE CURVE</source>
        <translation>油门曲线</translation>
    </message>
    <message>
        <source>BRAKE CURVE</source>
        <translation>刹车曲线</translation>
    </message>
    <message>
        <source>BOOST CURVE</source>
        <translation>增压曲线</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>(°)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>all file  (*.*) (*)</source>
        <translation>所有文件 (*.*) (*)</translation>
    </message>
    <message>
        <source>All File (*.*) (*)</source>
        <translation>所有文件 (*.*) (*)</translation>
    </message>
    <message>
        <source>config Files (*.%1) (*.%1 *.%2)</source>
        <translation>固件文件 (*.%1) (*.%1 *.%2)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>This setting sets the amount of drag brake applied at neutral throttle to simulate a slight braking effect. The level can be set as a percentage of the overall backward throttle.<byte value="xd"/>
 <byte value="xd"/>
 Options: 0-100%, with steps of 1%</source>
        <translation>此项设置油门在中立点时施加的拖刹量，模拟轻微的刹车效果。力度以整个后退油门的百分比设置。

选项：0-100%，步长 1%</translation>
    </message>
    <message>
        <source>This setting defines the RPM at which the boost timing is started to be added.<byte value="xd"/>
 Options: 1,000rpm – 35,000rpm, with steps of 500rpm.</source>
        <translation>此项设置开始增加增压进角的转速。
选项：1,000rpm – 35,000rpm，步长 500rpm。</translation>
    </message>
    <message>
        <source>This setting defines the RPM at which the full level of boost timing is applied.<byte value="xd"/>
 Options: 3,000rpm – 60,000rpm, with steps of 500rpm.</source>
        <translation>此项设置达到全部增压进角的转速。
选项：3,000rpm – 60,000rpm，步长 500rpm。</translation>
    </message>
    <message>
        <source>This setting limits the motor speed in reverse, as a percentage of full reverse speed.<byte value="xd"/>
 <byte value="xd"/>
 Options: 25%, 50%, 75%, 100%</source>
        <translation>此项以全速倒车的百分比限制倒车时的电机转速。

选项：25%、50%、75%、100%</translation>
    </message>
    <message>
        <source>All in One. Up to ten profiles can be stored in the memory and imported or exported easily. Factory pre-set profiles include Modify, Zero Timing, Practice, Sport, Stock (10.5T, 13.5T and 17.5T), Buggy&amp;SCT, Crawler and Drift.</source>
        <translation>多合一。内存中最多可保存十组配置，并可方便地导入或导出。出厂预设配置包括：改装组、零进角、练习、运动、原装组（10.5T、13.5T 和 17.5T）、越野车&amp;短卡、攀爬车和漂移。</translation>
    </message>
    <message>
        <source>There are three options available for setting of the running mode;<byte value="xd"/>
Option 1: “Forward/Brake” The car will only go forward and have brakes, but reverse is disabled. This mode is suitable for competition purposes.<byte value="xd"/>
 <byte value="xd"/>
Option 2: “Forward/Brake/Reverse” This mode provides a reverse function, which is suitable for practice.<byte value="xd"/>
 <byte value="xd"/>
Option 3: “Forward/Reverse” When moving from the forward zone to the backward zone, the ESC will engage reverse immediately. This mode is intended for rock crawling applications, where instant control is required.</source>
        <translation>运行模式有三个选项：
选项 1：“前进/刹车”——车只能前进和刹车，倒车被关闭。此模式适合比赛使用。

选项 2：“前进/刹车/倒车”——此模式带倒车功能，适合练习。

选项 3：“前进/倒车”——油门从前进区进入后退区时，电调立即倒车。此模式用于攀爬车，需要即时的控制。</translation>
    </message>
    <message>
        <source>This setting defines the low voltage cutoff for use with LiPo batteries, preventing over discharging. The ESC detects the battery’s voltage at any time; if the voltage is lower than the threshold, the output power will be reduced by 80% and the red LED flashes.<byte value="xd"/>
Option 1: “Disable” – No voltage cutoff is used. Select for use with NiCD or NiMH battery types.</source>
        <translation>此项设置锂电池的低压保护（截止电压），防止过放。电调随时检测电池电压；电压低于设定值时，输出功率降低 80%，红色 LED 闪烁。
选项 1：“关闭”——不使用低压保护。使用镍镉或镍氢电池时请选择此项。</translation>
    </message>
    <message>
        <source>If this function is selected, the output power will be cut-off if the internal temperature of the ESC hits the set level for 5 seconds. When the protection activates, the yellow LED will flash.<byte value="xd"/>
 <byte value="xd"/>
 Options: 85°C, 105°C, 125°C, Disable</source>
        <translation>选择此功能后，电调内部温度达到设定值并持续 5 秒时，将切断输出功率。保护启动时，黄色 LED 闪烁。

选项：85°C、105°C、125°C、关闭</translation>
    </message>
    <message>
        <source>If this function is selected, the output power will be cut-off if the internal temperature of the Motor hits the set level for 5 seconds. When the protection activates, the red LED will flash.<byte value="xd"/>
 <byte value="xd"/>
 Options: 85°C, 105°C, 125°C, Disable</source>
        <translation>选择此功能后，电机温度达到设定值并持续 5 秒时，将切断输出功率。保护启动时，红色 LED 闪烁。

选项：85°C、105°C、125°C、关闭</translation>
    </message>
    <message>
        <source>This is the level of punch used in the first stage of the punch range, before the switch point. 1 is the least punch, with 30 being the most.<byte value="xd"/>
 Options: 1 – 30, with steps of 1.</source>
        <translation>这是起步力度（冲击）范围第一段，即切换点之前所用的力度。1 最弱，30 最强。
选项：1 – 30，步长 1。</translation>
    </message>
    <message>
        <source>This is the level of punch used in the second stage of the punch range, after the switch point. 1 is the least punch, with 30 being the most.<byte value="xd"/>
 Options: 1 – 30, with steps of 1.</source>
        <translation>这是起步力度（冲击）范围第二段，即切换点之后所用的力度。1 最弱，30 最强。
选项：1 – 30，步长 1。</translation>
    </message>
    <message>
        <source>This setting defines the point in the forward throttle position at which the punch rate changes.<byte value="xd"/>
 Options: 1-99%, in steps of 1%.</source>
        <translation>此项设置前进油门行程中起步力度发生切换的位置。
选项：1-99%，步长 1%。</translation>
    </message>
    <message>
        <source>This setting is used to define the input throttle curve into the ESC.<byte value="xd"/>
 <byte value="xd"/>
 Option 1: “Linear” – This is where the forward throttle position of the transmitter directly relates to the forward throttle position into the ESC.<byte value="xd"/>
 <byte value="xd"/>
 Option 2: “Custom” – This allows for a multi-step setting to the forward throttle. This differs from exponential on the transmitter, in that the forward throttle input into the ESC can be defined in multiple increasing steps.</source>
        <translation>此项设置输入电调的油门曲线。

选项 1：“线性”——遥控器的前进油门位置与输入电调的前进油门位置一一对应。

选项 2：“自定义”——可对前进油门进行多段设置。与遥控器上的指数（EXP）不同，输入电调的前进油门可以按多个递增的段来定义。</translation>
    </message>
    <message>
        <source>This setting refers to the level of braking applied in the initial portion of the backward throttle. The default value is equal to the drag brake force, so the brake comes in very smoothly.<byte value="xd"/>
 <byte value="xd"/>
 Options: “=Drag Brake”, 0%, 20%, 30%, 40%</source>
        <translation>此项设置后退油门起始部分的刹车力度。默认值等于拖刹力度，刹车介入非常平顺。

选项：“=拖刹”、0%、20%、30%、40%</translation>
    </message>
    <message>
        <source>This setting defines the overall brake level as a percentage of the backward throttle. A higher value will result in stronger brakes.<byte value="xd"/>
 <byte value="xd"/>
 Options: 0%, 12.5%, 25%, 37.5%, 50%, 62.5%, 75%, 87.5%, 100%</source>
        <translation>此项以后退油门的百分比设置整体刹车力度。数值越高，刹车越强。

选项：0%、12.5%、25%、37.5%、50%、62.5%、75%、87.5%、100%</translation>
    </message>
    <message>
        <source>This is the level of brake rate used in the first stage of the range, before the switch point. 1 is the least braking rate, with 20 being the most.<byte value="xd"/>
 <byte value="xd"/>
 Options: 1 – 20, with steps of 1.</source>
        <translation>这是刹车范围第一段，即切换点之前所用的刹车速率。1 为最小刹车速率，20 为最大。

选项：1 – 20，步长 1。</translation>
    </message>
    <message>
        <source>This is the level of brake rate used in the second stage of the range, after the switch point. 1 is the least braking rate, with 20 being the most.<byte value="xd"/>
 <byte value="xd"/>
 Options: 1 – 20, with steps of 1.</source>
        <translation>这是刹车范围第二段，即切换点之后所用的刹车速率。1 为最小刹车速率，20 为最大。

选项：1 – 20，步长 1。</translation>
    </message>
    <message>
        <source>This setting defines the point in the backward throttle position at which the brake rate changes.<byte value="xd"/>
 <byte value="xd"/>
 Options: 1-99%, in steps of 1%.</source>
        <translation>此项设置后退油门行程中刹车速率发生切换的位置。

选项：1-99%，步长 1%。</translation>
    </message>
    <message>
        <source>This setting is used to define the input brake curve into the ESC.<byte value="xd"/>
 <byte value="xd"/>
 Option 1: “Linear” – This is where the backward position of the transmitter directly relates to the backward throttle position into the ESC.<byte value="xd"/>
 <byte value="xd"/>
 Option 2: “Custom” – This allows for a multi-step setting to the throttle. This differs from exponential on the transmitter, in that the backward throttle input into the ESC can be defined in multiple increasing steps.</source>
        <translation>此项设置输入电调的刹车曲线。

选项 1：“线性”——遥控器的后退位置与输入电调的后退油门位置一一对应。

选项 2：“自定义”——可对油门进行多段设置。与遥控器上的指数（EXP）不同，输入电调的后退油门可以按多个递增的段来定义。</translation>
    </message>
    <message>
        <source>This setting sets the total amount of boost timing added across the boost RPM range.<byte value="xd"/>
 Options: 0-64 degrees, with steps of 1</source>
        <translation>此项设置在增压转速范围内增加的增压进角总量。
选项：0-64 度，步长 1</translation>
    </message>
    <message>
        <source>This setting is a limit for the boost timing addition, in relation to the throttle position, which can aid car stability whilst on throttle. If set to “Yes”, the ESC will monitor the throttle position and Motor RPM, and limit the maximum amount of available boost timing.<byte value="xd"/>
 For example, if the boost timing is set to 64 degrees and the boost END RPM has been reached, but the throttle position is only 50%, then only 32 degrees (50% of 64 degrees) of boost will be applied.</source>
        <translation>此项根据油门位置限制增压进角的增加量，有助于给油时保持车辆稳定。设为“开启”时，电调监测油门位置和电机转速，并限制可用的最大增压进角。
例如：增压进角设为 64 度，已达到增压结束转速，但油门位置只有 50%，则只施加 32 度增压（64 度的 50%）。</translation>
    </message>
    <message>
        <source>This setting controls how the boost timing is applied within the RPM range. There are two options for this setting.<byte value="xd"/>
 <byte value="xd"/>
 Option 1: “Linear” – This applies the boost in a linear manner within the RPM Range. The ESC calculates the rate of addition of boost from BOOST TIMING, START RPM and END RPM.<byte value="xd"/>
 <byte value="xd"/>
 Option 2: “Custom” – This allows for a non-linear addition of Boost timing within the RPM range. The boost can be applied in multiple increasing steps throughout the range.</source>
        <translation>此项控制增压进角在转速范围内的施加方式，有两个选项。

选项 1：“线性”——在转速范围内线性施加增压。电调根据增压进角、起始转速和结束转速计算增压的增加速率。

选项 2：“自定义”——在转速范围内以非线性方式增加增压进角。增压可在整个范围内按多个递增的段施加。</translation>
    </message>
    <message>
        <source>This setting sets the total amount of turbo timing that can be applied.<byte value="xd"/>
 Options: 0-64 degrees, with steps of 1</source>
        <translation>此项设置可施加的涡轮进角总量。
选项：0-64 度，步长 1</translation>
    </message>
    <message>
        <source>This defines the activation method for the addition of the turbo timing.<byte value="xd"/>
 <byte value="xd"/>
 Option 1: “Full TH” – Turbo timing is activated only after 100% throttle has been applied, and the TURBO DELAY has elapsed.<byte value="xd"/>
 <byte value="xd"/>
 Option 2: “RPM” – Turbo timing is activated only after the turbo START RPM is reached.<byte value="xd"/>
 <byte value="xd"/>
 Option 3: “Full TH+RPM” – This is a combination of option 1 and option 2, where the turbo timing will only activate if both the full throttle and RPM conditions are met.</source>
        <translation>此项设置涡轮进角的启动方式。

选项 1：“全油门”——只有在油门达到 100% 并经过涡轮延时之后，涡轮进角才会启动。

选项 2：“转速”——只有在达到涡轮起始转速之后，涡轮进角才会启动。

选项 3：“全油门+转速”——选项 1 与选项 2 的组合，只有全油门和转速两个条件都满足时，涡轮进角才会启动。</translation>
    </message>
    <message>
        <source>This setting is used to set the delay after achieving full throttle that the Turbo timing is applied.<byte value="xd"/>
 <byte value="xd"/>
 Options: “Instant”, 0.05s, 0.1s, 0.15s, 0.2s, 0.25s, 0.3s, 0.35s, 0.4s, 0.45s, 0.5s, 0.6s, 0.7s, 0.8s, 0.9s, 1.0s<byte value="xd"/>
 <byte value="xd"/>
 Note: If ACTIVATION METHOD is set to “RPM”, this setting will have no effect on the turbo activation.</source>
        <translation>此项设置达到全油门后施加涡轮进角之前的延时。

选项：“立即”、0.05s、0.1s、0.15s、0.2s、0.25s、0.3s、0.35s、0.4s、0.45s、0.5s、0.6s、0.7s、0.8s、0.9s、1.0s

注意：如果启动方式设为“转速”，此项设置对涡轮启动没有影响。</translation>
    </message>
    <message>
        <source>This setting is used to define the RPM value at which turbo is activated.<byte value="xd"/>
 <byte value="xd"/>
 Options: 8,000rpm – 50,000rpm, <byte value="xd"/>
 with steps of 1,000rpm.<byte value="xd"/>
 <byte value="xd"/>
 Note: If ACTIVATION METHOD is set to “Full TH”, this setting will have no effect on the turbo activation.</source>
        <translation>此项设置涡轮启动时的转速。

选项：8,000rpm – 50,000rpm，
步长 1,000rpm。

注意：如果启动方式设为“全油门”，此项设置对涡轮启动没有影响。</translation>
    </message>
    <message>
        <source>This setting relates to the rate of engagement when the activation conditions are met. The rate is defined in degrees added per 0.1s. A higher value means faster addition of Turbo timing.<byte value="xd"/>
 <byte value="xd"/>
 Options: 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, “Instant”</source>
        <translation>此项设置满足启动条件时涡轮的介入速率，以每 0.1 秒增加的度数表示。数值越高，涡轮进角增加越快。

选项：3、6、9、12、15、18、21、24、27、30、“立即”</translation>
    </message>
    <message>
        <source>This setting relates to the disengagement of the turbo timing, which can help to avoid a large braking effect when coming off the throttle with high turbo levels. The rate of disengagement is defined as degrees per 0.1s, with a higher value meaning a faster disengagement.<byte value="xd"/>
 <byte value="xd"/>
 Options: 6, 12, 18, 24, 30, “Instant”</source>
        <translation>此项设置涡轮进角的退出速率，可避免在高涡轮进角下松油门时产生强烈的制动效果。退出速率以每 0.1 秒的度数表示，数值越高退出越快。

选项：6、12、18、24、30、“立即”</translation>
    </message>
    <message>
        <source>After a run, switch the ESC off: it keeps the run&apos;s lowest battery voltage, highest ESC and motor temperatures and highest motor RPM. The program reads them with the settings and shows them here; they cannot be changed.<byte value="xd"/>
 The values are replaced (or cleared) when the ESC is next switched on and off.</source>
        <translation>跑完后关闭电调：电调会保存本次运行的电池最低电压、电调和电机最高温度以及电机最高转速。本程序在读取设置时一并读取这些数据并显示在这里，不能修改。
下次电调开关机时，这些数据将被替换（或清除）。</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Tuner Hub keeps trying and connects as soon as it can.</source>
        <translation>Tuner Hub 会继续尝试，一旦可以便立即连接。</translation>
    </message>
    <message>
        <source>Its access rule is installed at %1. Unplug the adaptor and plug it in again so that the rule applies to it.</source>
        <translation>它的访问规则已安装在 %1。请拔下编程器再重新插上，使规则生效。</translation>
    </message>
    <message>
        <source>To give access, run this command once:
    %1
then unplug the adaptor and plug it in again.</source>
        <translation>要授予访问权限，请运行一次以下命令：
    %1
然后拔下编程器再重新插上。</translation>
    </message>
    <message>
        <source>To give access, install a udev rule that tags the adaptor&apos;s hidraw node (USB vendor 10c4, product 8468) with TAG+=&quot;uaccess&quot;, then unplug the adaptor and plug it in again.</source>
        <translation>要授予访问权限，请安装一条 udev 规则，为编程器的 hidraw 节点（USB 厂商 10c4，产品 8468）加上 TAG+=&quot;uaccess&quot;，然后拔下编程器再重新插上。</translation>
    </message>
    <message>
        <source>The USB adaptor is plugged in at %1, but it is not accessible to this user (permission denied).

%2

%3</source>
        <translation>USB 编程器已插在 %1，但当前用户无权访问（权限被拒绝）。

%2

%3</translation>
    </message>
    <message>
        <source>The USB adaptor at %1 is busy: another program is using it. Close that program. %2</source>
        <translation>%1 上的 USB 编程器正忙：另一个程序正在使用它。请关闭那个程序。%2</translation>
    </message>
    <message>
        <source>The USB adaptor at %1 went away while it was being opened. Check its cable and plug it in again.</source>
        <translation>%1 上的 USB 编程器在打开时断开了。请检查连接线并重新插上。</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>系统错误 %1</translation>
    </message>
    <message>
        <source>The USB adaptor at %1 could not be opened: %2. %3</source>
        <translation>无法打开 %1 上的 USB 编程器：%2。%3</translation>
    </message>
    <message>
        <source>No controller answers, so its firmware cannot be updated. Connect the controller and try again.</source>
        <translation>没有电调应答，无法升级固件。请连接电调后重试。</translation>
    </message>
    <message>
        <source>No LCD programme box is connected, so its firmware cannot be updated.</source>
        <translation>未连接 LCD 编程盒，无法升级其固件。</translation>
    </message>
    <message>
        <source>The firmware was not sent to the device.
%1</source>
        <translation>固件未发送到设备。
%1</translation>
    </message>
    <message>
        <source>Transferring.. %1% done.</source>
        <translation>正在传输……已完成 %1%。</translation>
    </message>
    <message>
        <source>Data Transferring.. %1% done.</source>
        <translation>正在传输数据……已完成 %1%。</translation>
    </message>
    <message>
        <source>Lcd Update</source>
        <translation>LCD 升级</translation>
    </message>
    <message>
        <source>Failed to get ESC Version</source>
        <translation>读取电调版本失败</translation>
    </message>
    <message>
        <source>The image is not the kind this device takes.</source>
        <translation>该固件文件不适用于此设备。</translation>
    </message>
    <message>
        <source>boost</source>
        <translation>增压</translation>
    </message>
    <message>
        <source>brake</source>
        <translation>刹车</translation>
    </message>
    <message>
        <source>throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Reading the settings from the ESC failed: the ESC stopped answering.

Check that the ESC is switched on and firmly connected to the adaptor. Its settings are read again as soon as it answers.</source>
        <translation>从电调读取设置失败：电调停止了应答。

请检查电调已开机并与编程器连接牢固。电调一旦应答，将重新读取其设置。</translation>
    </message>
    <message>
        <source>Sending the settings to the ESC failed: the ESC did not confirm them, so it may hold only part of the new settings and curves.

Check that the ESC is switched on and firmly connected to the adaptor. Once it answers, its settings are read again; check them and press Apply again.</source>
        <translation>向电调发送设置失败：电调未确认，其中可能只有部分新设置和曲线。

请检查电调已开机并与编程器连接牢固。电调应答后将重新读取其设置；请检查后再按一次“应用”。</translation>
    </message>
    <message>
        <source>Sending the settings to the ESC failed: the ESC did not confirm them, so it may hold only part of the new settings.

Check that the ESC is switched on and firmly connected to the adaptor. Once it answers, its settings are read again; check them and send them again.</source>
        <translation>向电调发送设置失败：电调未确认，其中可能只有部分新设置。

请检查电调已开机并与编程器连接牢固。电调应答后将重新读取其设置；请检查后再发送一次。</translation>
    </message>
    <message>
        <source>The %1 curve read from the ESC failed its check three times and was reset to a straight line.

Open the curve editor and set it before pressing Apply, or Apply writes the straight line to the ESC.</source>
        <translation>从电调读取的%1曲线连续三次校验失败，已重置为直线。

请在按“应用”之前打开曲线编辑器重新设置，否则“应用”会把直线写入电调。</translation>
    </message>
    <message>
        <source>The %1 and %2 curves read from the ESC failed their check three times and were reset to a straight line.

Open the curve editor and set them before pressing Apply, or Apply writes the straight line to the ESC.</source>
        <translation>从电调读取的%1和%2曲线连续三次校验失败，已重置为直线。

请在按“应用”之前打开曲线编辑器重新设置，否则“应用”会把直线写入电调。</translation>
    </message>
    <message>
        <source>The %1, %2 and %3 curves read from the ESC failed their check three times and were reset to a straight line.

Open the curve editor and set them before pressing Apply, or Apply writes the straight line to the ESC.</source>
        <translation>从电调读取的%1、%2和%3曲线连续三次校验失败，已重置为直线。

请在按“应用”之前打开曲线编辑器重新设置，否则“应用”会把直线写入电调。</translation>
    </message>
    <message>
        <source>Error!YES continue,NO next,CANCEL exit</source>
        <translation>出错！“是”继续，“否”下一项，“取消”退出</translation>
    </message>
    <message>
        <source>confirm!</source>
        <translation>确认！</translation>
    </message>
    <message>
        <source>The backup folder %1 could not be made: %2</source>
        <translation>无法创建备份文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Esc Reading......</source>
        <translation>正在读取电调……</translation>
    </message>
    <message>
        <source>Esc Sending......</source>
        <translation>正在发送到电调……</translation>
    </message>
    <message>
        <source>Read Ok</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>Send Ok</source>
        <translation>发送成功</translation>
    </message>
    <message>
        <source>Default Ok</source>
        <translation>已恢复默认</translation>
    </message>
    <message>
        <source>Esc Process......</source>
        <translation>电调处理中……</translation>
    </message>
    <message>
        <source>Read From Esc Process......</source>
        <translation>正在从电调读取……</translation>
    </message>
    <message>
        <source>Send to Esc Process......</source>
        <translation>正在发送到电调……</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>The controller&apos;s settings were saved before the update:
%1</source>
        <translation>升级前已保存电调的设置：
%1</translation>
    </message>
    <message>
        <source>%1

Update the firmware without a backup of the settings?</source>
        <translation>%1

在没有备份设置的情况下升级固件吗？</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>The firmware image is %1 bytes long; at most %2 bytes can be sent.</source>
        <translation>固件长 %1 字节；最多只能发送 %2 字节。</translation>
    </message>
    <message>
        <source>The firmware image is %1 bytes long; it must be longer than %2 bytes.</source>
        <translation>固件长 %1 字节；长度必须大于 %2 字节。</translation>
    </message>
    <message>
        <source>The firmware file holds a character other than 0-9 and A-F at position %1.</source>
        <translation>固件文件第 %1 个位置含有 0-9 和 A-F 以外的字符。</translation>
    </message>
    <message>
        <source>The firmware file holds an odd number of hexadecimal digits.</source>
        <translation>固件文件含有奇数个十六进制数字。</translation>
    </message>
    <message>
        <source>The firmware file is empty.</source>
        <translation>固件文件是空的。</translation>
    </message>
    <message>
        <source>The firmware image&apos;s records do not fill it exactly.</source>
        <translation>固件的记录与其长度不完全吻合。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the firmware image is larger than %2 bytes.</source>
        <translation>“%1”：固件大于 %2 字节。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the firmware image is %2 bytes long; its length must fit 16 bits, so at most %3 bytes can be sent.</source>
        <translation>“%1”：固件长 %2 字节；其长度必须能用 16 位表示，因此最多只能发送 %3 字节。</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>The controller&apos;s firmware is updated. The controller restarts and is read again; the SOFTWARE box then shows its new version.</source>
        <translation>电调固件已升级。电调将重启并被重新读取，随后“软件”框显示其新版本。</translation>
    </message>
    <message>
        <source>The controller&apos;s firmware is updated. The controller restarts and is read again.</source>
        <translation>电调固件已升级。电调将重启并被重新读取。</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>settings and curves</source>
        <translation>设置和曲线</translation>
    </message>
    <message>
        <source>Send Settings</source>
        <translation>发送设置</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The ESC refused what was sent and the send was cut off, so the ESC may hold only part of the new %1.

Check that the ESC is switched on and firmly connected to the adaptor. Once it answers, it is read again. Check its settings and press %2 again.</source>
        <translation>电调拒收了发送的数据，发送被中断，电调中可能只有部分新%1。

请检查电调已开机并与编程器连接牢固。电调一旦应答，将重新读取。检查其设置后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The ESC stopped answering and the send was cut off, so the ESC may hold only part of the new %1.

Check that the ESC is switched on and firmly connected to the adaptor. Once it answers, it is read again. Check its settings and press %2 again.</source>
        <translation>电调停止了应答，发送被中断，电调中可能只有部分新%1。

请检查电调已开机并与编程器连接牢固。电调一旦应答，将重新读取。检查其设置后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The adaptor was unplugged and the send was cut off, so the ESC may hold only part of the new %1.

Plug the adaptor back in: the ESC is read again. Check its settings and press %2 again.</source>
        <translation>编程器被拔出，发送被中断，电调中可能只有部分新%1。

请重新插上编程器：将重新读取电调。检查其设置后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The ESC refused what was sent and the firmware update was cut off at %1%. The ESC may not work until it is updated again.

Check that the file is the firmware for this ESC, then press %2 again.</source>
        <translation>电调拒收了发送的数据，固件升级在 %1% 处中断。重新升级之前，电调可能无法工作。

请确认文件是这款电调的固件，然后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The ESC stopped answering and the firmware update was cut off at %1%. The ESC may not work until it is updated again.

Check that the ESC is switched on and firmly connected to the adaptor. Once it answers, press %2 again.</source>
        <translation>电调停止了应答，固件升级在 %1% 处中断。重新升级之前，电调可能无法工作。

请检查电调已开机并与编程器连接牢固。电调应答后，再按一次“%2”。</translation>
    </message>
    <message>
        <source>The adaptor was unplugged and the firmware update was cut off at %1%. The ESC may not work until it is updated again.

Plug the adaptor back in and press %2.</source>
        <translation>编程器被拔出，固件升级在 %1% 处中断。重新升级之前，电调可能无法工作。

请重新插上编程器并按“%2”。</translation>
    </message>
    <message>
        <source>The LCD box refused what was sent and the firmware update was cut off at %1%. The LCD box may not work until it is updated again.

Check that the file is the firmware for this LCD box, then press %2 again.</source>
        <translation>LCD 编程盒拒收了发送的数据，固件升级在 %1% 处中断。重新升级之前，LCD 编程盒可能无法工作。

请确认文件是这款 LCD 编程盒的固件，然后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The LCD box stopped answering and the firmware update was cut off at %1%. The LCD box may not work until it is updated again.

Check that the LCD box is firmly connected to the adaptor, then press %2 again.</source>
        <translation>LCD 编程盒停止了应答，固件升级在 %1% 处中断。重新升级之前，LCD 编程盒可能无法工作。

请检查 LCD 编程盒与编程器连接牢固，然后再按一次“%2”。</translation>
    </message>
    <message>
        <source>The adaptor was unplugged and the firmware update was cut off at %1%. The LCD box may not work until it is updated again.

Plug the adaptor back in, choose Device &gt; LCD Program Box and press %2.</source>
        <translation>编程器被拔出，固件升级在 %1% 处中断。重新升级之前，LCD 编程盒可能无法工作。

请重新插上编程器，选择“设备 &gt; LCD 编程盒”，然后按“%2”。</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Reading the settings keeps starting over: the ESC answers too slowly or in pieces.

Check the cable between the ESC and the adaptor. The reading goes on by itself.</source>
        <translation>读取设置一再从头开始：电调应答太慢或断断续续。

请检查电调与编程器之间的连接线。读取会自动继续。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to overwrite it?</source>
        <translation>%1 已存在。要覆盖它吗？</translation>
    </message>
    <message>
        <source>%1 and %2 already exist. Do you want to overwrite them?</source>
        <translation>%1 和 %2 已存在。要覆盖它们吗？</translation>
    </message>
    <message>
        <source>Import file error!</source>
        <translation>导入文件出错！</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>%1

%2: it holds a first-generation controller&apos;s settings, which the connected controller does not take.</source>
        <translation>%1

%2：其中是第一代电调的设置，当前连接的电调不能使用。</translation>
    </message>
    <message>
        <source>%1

%2: %3</source>
        <translation>%1

%2：%3</translation>
    </message>
    <message>
        <source>The settings are being sent. Closing now stops the send, and the ESC may hold only part of the new settings.</source>
        <translation>正在发送设置。现在关闭会中断发送，电调中可能只有部分新设置。</translation>
    </message>
    <message>
        <source>A firmware update is running. Closing now cuts it off, and the device may not work until it is updated again.</source>
        <translation>正在升级固件。现在关闭会中断升级，重新升级之前设备可能无法工作。</translation>
    </message>
    <message>
        <source>The ESC&apos;s settings are being read. Closing now stops the read; nothing on the ESC changes.</source>
        <translation>正在读取电调的设置。现在关闭会停止读取；电调上的设置不会改变。</translation>
    </message>
    <message>
        <source>1 change has not been sent to the controller.</source>
        <translation>有 1 项更改尚未发送到电调。</translation>
    </message>
    <message>
        <source>%1 changes have not been sent to the controller.</source>
        <translation>有 %1 项更改尚未发送到电调。</translation>
    </message>
    <message>
        <source>No copy of the controller&apos;s set-up could be kept before it is replaced:
%1

Send anyway?</source>
        <translation>替换前无法保存电调当前设置的副本：
%1

仍要发送吗？</translation>
    </message>
    <message>
        <source>No folder for backups is known.</source>
        <translation>没有可用的备份文件夹。</translation>
    </message>
    <message>
        <source>The controller holds settings other than those last read from it or sent to it: they may have been changed elsewhere.
%1

Keep your changes? No shows what the controller holds.</source>
        <translation>电调中的设置与上次读取或发送的不同，可能已在别处被更改。
%1

保留您的更改吗？选择“否”将显示电调中的设置。</translation>
    </message>
    <message>
        <source>Update Complete!</source>
        <translation>升级完成！</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>另一个程序</translation>
    </message>
    <message>
        <source>The adaptor %1 is in use by %2. One program at a time can talk to an adaptor: close the other one, and this one connects as soon as the adaptor is free.</source>
        <translation>USB 编程器 %1 正被 %2 使用。同一时间只能有一个程序与编程器通信：请关闭那个程序，编程器一空闲本程序就会连接。</translation>
    </message>
    <message>
        <source>an LCD programme box image (.xut)</source>
        <translation>LCD 编程盒固件 (.xut)</translation>
    </message>
    <message>
        <source>a controller block image (.hgm)</source>
        <translation>电调分块固件 (.hgm)</translation>
    </message>
    <message>
        <source>a controller record image (.xup, hexadecimal text)</source>
        <translation>电调记录固件（.xup，十六进制文本）</translation>
    </message>
    <message>
        <source>a block image (.hgm or .xut)</source>
        <translation>分块固件（.hgm 或 .xut）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like %2: it holds hexadecimal text. This device takes %3.</source>
        <translation>“%1”看起来是%2：其内容是十六进制文本。此设备需要%3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; looks like %2: it holds bytes that are not text. This device takes %3.</source>
        <translation>“%1”看起来是%2：其内容不是文本。此设备需要%3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is named as %2, but this device takes %3.</source>
        <translation>“%1”的文件名表明它是%2，但此设备需要%3。</translation>
    </message>
    <message>
        <source>The controller did not answer the read. The values shown were not read from it; press Read Settings again once it is switched on and connected.</source>
        <translation>电调没有应答读取。显示的数值不是从电调读取的；请在电调开机并连接好后再次按“读取设置”。</translation>
    </message>
    <message>
        <source>No answer: not read</source>
        <translation>无应答：未读取</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>一个文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>一个命名管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>一个设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>一个套接字</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>不是文件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2, not a regular file; only files can be read.</source>
        <translation>“%1”是%2，不是普通文件；只能读取文件。</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>No controller is connected. The set-up stays here: save it with File &gt; Save, and send it once the controller is connected.</source>
        <translation>未连接电调。设置保留在此处：请用“文件 &gt; 保存”保存，连接电调后再发送。</translation>
    </message>
    <message>
        <source>%1 holds a first-generation controller&apos;s settings, which the connected controller does not take. The set-up open stays as it was.</source>
        <translation>%1 中是第一代电调的设置，当前连接的电调不能使用。已打开的设置保持不变。</translation>
    </message>
    <message>
        <source>%1 holds a current controller&apos;s set-up, which the connected first-generation controller does not take. The set-up open stays as it was.</source>
        <translation>%1 中是新一代电调的设置，当前连接的第一代电调不能使用。已打开的设置保持不变。</translation>
    </message>
    <message>
        <source>The set-up has no file name yet.</source>
        <translation>该设置还没有文件名。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Disable</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Auto(*)</source>
        <translation>自动(*)</translation>
    </message>
    <message>
        <source>85 degree Celsius</source>
        <translation>85 摄氏度</translation>
    </message>
    <message>
        <source>105 degree Celsius(*)</source>
        <translation>105 摄氏度(*)</translation>
    </message>
    <message>
        <source>125 degree Celsius</source>
        <translation>125 摄氏度</translation>
    </message>
    <message>
        <source>Forward/Brake(*)</source>
        <translation>前进/刹车(*)</translation>
    </message>
    <message>
        <source>Forward/Brake/Reverse</source>
        <translation>前进/刹车/倒车</translation>
    </message>
    <message>
        <source>Forward/Reverse</source>
        <translation>前进/倒车</translation>
    </message>
    <message>
        <source>Linear(*)</source>
        <translation>线性(*)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>=Drag Brake(*)</source>
        <translation>=拖刹(*)</translation>
    </message>
    <message>
        <source>Yes(*)</source>
        <translation>开启(*)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Full TH(*)</source>
        <translation>全油门(*)</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>转速</translation>
    </message>
    <message>
        <source>Full TH+RPM</source>
        <translation>全油门+转速</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>立即</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>改装组</translation>
    </message>
    <message>
        <source>Zero Timing</source>
        <translation>零进角</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>练习</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>Stock 10.5T</source>
        <translation>原装组 10.5T</translation>
    </message>
    <message>
        <source>Stock 13.5T</source>
        <translation>原装组 13.5T</translation>
    </message>
    <message>
        <source>Buggy&amp;SCT</source>
        <translation>越野车&amp;短卡</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>攀爬车</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>漂移</translation>
    </message>
    <message>
        <source>Forward w/o Reverse</source>
        <translation>前进无倒车</translation>
    </message>
    <message>
        <source>Forward with pause then Reverse(*)</source>
        <translation>前进，停顿后倒车(*)</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>很低</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal(*)</source>
        <translation>正常(*)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Very Soft</source>
        <translation>很柔和</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>High(*)</source>
        <translation>高(*)</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>NOCut-Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1degree celsius</source>
        <translation>%1摄氏度</translation>
    </message>
    <message>
        <source>%1deg</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1S</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1deg/0.1S</source>
        <translation>%1°/0.1秒</translation>
    </message>
    <message>
        <source>Stock 17.5T</source>
        <translation>原装组 17.5T</translation>
    </message>
    <message>
        <source>%1V/Cell</source>
        <translation>每节 %1V</translation>
    </message>
    <message>
        <source>%1 (not an option)</source>
        <translation>%1（不是可选项）</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>RUN MODE</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>THREVERSE SPD</source>
        <translation>倒车速度</translation>
    </message>
    <message>
        <source>VOLTAGE CUTOFF</source>
        <translation>低压保护</translation>
    </message>
    <message>
        <source>ESC HEAT PROTECT</source>
        <translation>电调过热保护</translation>
    </message>
    <message>
        <source>MOT HEAT PROTECT</source>
        <translation>电机过热保护</translation>
    </message>
    <message>
        <source>SWITCHPOINT</source>
        <translation>切换点</translation>
    </message>
    <message>
        <source>PUNCH RATE1</source>
        <translation>起步力度1</translation>
    </message>
    <message>
        <source>PUNCH RATE2</source>
        <translation>起步力度2</translation>
    </message>
    <message>
        <source>THCURVE</source>
        <translation>油门曲线</translation>
    </message>
    <message>
        <source>DRAG BRAKE</source>
        <translation>拖刹</translation>
    </message>
    <message>
        <source>BRAKE STRENGTH</source>
        <translation>刹车力度</translation>
    </message>
    <message>
        <source>INITIAL BRAKE</source>
        <translation>初始刹车</translation>
    </message>
    <message>
        <source>SWITCH POINT</source>
        <translation>切换点</translation>
    </message>
    <message>
        <source>BRAKE RATE1</source>
        <translation>刹车速率1</translation>
    </message>
    <message>
        <source>BRAKE RATE2</source>
        <translation>刹车速率2</translation>
    </message>
    <message>
        <source>BRAKE CURVE</source>
        <translation>刹车曲线</translation>
    </message>
    <message>
        <source>BOOST TIMING</source>
        <translation>增压进角</translation>
    </message>
    <message>
        <source>START RPM</source>
        <translation>起始转速</translation>
    </message>
    <message>
        <source>END RPM</source>
        <translation>结束转速</translation>
    </message>
    <message>
        <source>SLOPE</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>TURBO TIMING</source>
        <translation>涡轮进角</translation>
    </message>
    <message>
        <source>ACTIVATION METHOD</source>
        <translation>启动方式</translation>
    </message>
    <message>
        <source>TURBO DELAY</source>
        <translation>涡轮延时</translation>
    </message>
    <message>
        <source>TURBO SLOPE &quot;ON&quot;</source>
        <translation>涡轮介入速率</translation>
    </message>
    <message>
        <source>TURBO SLOPE &quot;OFF&quot;</source>
        <translation>涡轮退出速率</translation>
    </message>
    <message>
        <source>BATT MIN VOLTAGE</source>
        <translation>电池最低电压</translation>
    </message>
    <message>
        <source>ESC MAX TEMP</source>
        <translation>电调最高温度</translation>
    </message>
    <message>
        <source>MOT MAX TEMP</source>
        <translation>电机最高温度</translation>
    </message>
    <message>
        <source>MOT MAX RPM</source>
        <translation>电机最高转速</translation>
    </message>
    <message>
        <source>PROMODE</source>
        <translation>预设模式</translation>
    </message>
    <message>
        <source>STABILITY ASSIST</source>
        <translation>稳定辅助</translation>
    </message>
    <message>
        <source>BOOST CURVE POINTS</source>
        <translation>增压曲线点</translation>
    </message>
    <message>
        <source>BRAKE CURVE POINTS</source>
        <translation>刹车曲线点</translation>
    </message>
    <message>
        <source>THROTTLE CURVE POINTS</source>
        <translation>油门曲线点</translation>
    </message>
</context>
<context>
    <name>V1Settings</name>
    <message>
        <source>Running Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>Motor Timing</source>
        <translation>电机进角</translation>
    </message>
    <message>
        <source>Initial Acceleration</source>
        <translation>起步加速</translation>
    </message>
    <message>
        <source>Motor Rotation</source>
        <translation>电机转向</translation>
    </message>
    <message>
        <source>Throttle Percent Reverse</source>
        <translation>倒车油门比例</translation>
    </message>
    <message>
        <source>Throttle Limit</source>
        <translation>油门限制</translation>
    </message>
    <message>
        <source>Neutral range</source>
        <translation>中立点范围</translation>
    </message>
    <message>
        <source>Percentage Braking</source>
        <translation>刹车力度</translation>
    </message>
    <message>
        <source>Percentage Drag Brake</source>
        <translation>拖刹力度</translation>
    </message>
    <message>
        <source>Cut-off Voltage</source>
        <translation>低压保护</translation>
    </message>
    <message>
        <source>BEC</source>
        <translation>BEC 电压</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>DEVICE</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>HARDWARE</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>SOFTWARE</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Connect the USB adaptor and switch the speed controller on</source>
        <translation>请连接 USB 编程器并打开电调电源</translation>
    </message>
    <message>
        <source>USB adaptor and speed controller found</source>
        <translation>已找到 USB 编程器和电调</translation>
    </message>
    <message>
        <source>USB adaptor found: switch the speed controller on</source>
        <translation>已找到 USB 编程器：请打开电调电源</translation>
    </message>
</context>
<context>
    <name>tunerhub::AboutDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Tuner Hub</source>
        <translation>关于 Tuner Hub</translation>
    </message>
    <message>
        <source>Tuner Hub Version %1</source>
        <translation>Tuner Hub 版本 %1</translation>
    </message>
</context>
<context>
    <name>tunerhub::CompareDialog</name>
    <message>
        <source>Compare with %1</source>
        <translation>与 %1 比较</translation>
    </message>
    <message>
        <source>The file, the pages and the controller agree.</source>
        <translation>文件、页面和电调中的设置一致。</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>Load into pages</source>
        <translation>载入到页面</translation>
    </message>
    <message>
        <source>Car: %1</source>
        <translation>车辆：%1</translation>
    </message>
    <message>
        <source>Notes: %1</source>
        <translation>备注：%1</translation>
    </message>
</context>
<context>
    <name>tunerhub::CurveEditorWidget</name>
    <message>
        <source>* NOT SENT</source>
        <translation>* 未发送</translation>
    </message>
    <message>
        <source>The curve is not sent to the controller</source>
        <translation>曲线尚未发送到电调</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
</context>
<context>
    <name>tunerhub::FirmwarePage</name>
    <message>
        <source>CAR ESC</source>
        <translation>车用电调</translation>
    </message>
    <message>
        <source>LCD PROGRAM</source>
        <translation>LCD 编程盒</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
</context>
<context>
    <name>tunerhub::HelpGuide</name>
    <message>
        <source>
&lt;h2&gt;Tuner Hub&lt;/h2&gt;
&lt;p&gt;Tuner Hub reads and changes the settings of your speed controller (ESC) through the USB
programming adaptor.&lt;/p&gt;

&lt;h3&gt;Connecting&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;Plug the programming adaptor into a USB port. The &lt;b&gt;USB&lt;/b&gt; lamp on the right turns blue
when the adaptor answers.&lt;/li&gt;
&lt;li&gt;Connect the ESC to the adaptor and switch it on. The &lt;b&gt;ESC&lt;/b&gt; lamp turns blue when the
controller answers; the program then reads its settings, its run log and its three curves.
A small window shows the progress.&lt;/li&gt;
&lt;li&gt;When the read is done the page buttons work. Nothing is sent to the ESC until you press
&lt;b&gt;APPLY&lt;/b&gt; or &lt;b&gt;DEFAULT&lt;/b&gt;, or choose a preset profile.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;On Linux the adaptor must be readable by your user: if the USB lamp stays orange with the
adaptor plugged in, ask your administrator for access to the adaptor&apos;s hidraw device.&lt;/p&gt;

&lt;h3&gt;The pages&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;FIRMWARE&lt;/b&gt;: the device type, its hardware and software versions, and &lt;b&gt;UPDATE&lt;/b&gt; to
load new firmware into the ESC or the LCD programme box.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;GENERAL&lt;/b&gt;: the preset profile, running mode, low-voltage cut-off and the heat
protection of the ESC and the motor.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;THROTTLE&lt;/b&gt;: punch rates, their switch point, reverse speed and the throttle curve.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;BRAKE&lt;/b&gt;: drag brake, brake strength, initial brake, brake rates and the brake curve.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;BOOST&lt;/b&gt;: boost timing, its start and end speed, slope and stability assist.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;TURBO&lt;/b&gt;: turbo timing, how and when it comes in, and how fast it engages and drops.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;DATA&lt;/b&gt;: the run log of the last run: lowest battery voltage, highest ESC and motor
temperatures and the highest motor speed.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;APPLY&lt;/b&gt; sends all settings and curves to the ESC. &lt;b&gt;DEFAULT&lt;/b&gt; returns every setting
to its factory value and sends it.&lt;/p&gt;

&lt;h3&gt;Files and devices&lt;/h3&gt;
&lt;p&gt;&lt;i&gt;File&lt;/i&gt; saves the settings, curves and run log to a &lt;tt&gt;.DATA&lt;/tt&gt; file and loads them
again. &lt;i&gt;Device&lt;/i&gt; resets the ESC to its defaults, and switches to the LCD programme box
when the adaptor answers without an ESC.&lt;/p&gt;

&lt;h3&gt;DemoMode&lt;/h3&gt;
&lt;p&gt;No hardware at hand? Choose &lt;b&gt;DemoMode&lt;/b&gt; in the menu bar: a simulated adaptor with a
controller is plugged in, and the program connects, reads and sends exactly as it would with a
real one. Choose DemoMode again to unplug it. Your real adaptor is used whenever DemoMode is off.&lt;/p&gt;
</source>
        <translation>
&lt;h2&gt;Tuner Hub&lt;/h2&gt;
&lt;p&gt;Tuner Hub 通过 USB 编程器读取并修改电调（ESC）的设置。&lt;/p&gt;

&lt;h3&gt;连接&lt;/h3&gt;
&lt;ol&gt;
&lt;li&gt;把编程器插到电脑的 USB 口。编程器应答后，右侧的 &lt;b&gt;USB&lt;/b&gt; 指示灯变蓝。&lt;/li&gt;
&lt;li&gt;把电调接到编程器并开机。电调应答后 &lt;b&gt;电调&lt;/b&gt; 指示灯变蓝；程序随即读取它的设置、运行记录和三条曲线，并用一个小窗口显示进度。&lt;/li&gt;
&lt;li&gt;读取完成后，页面按钮即可使用。在按下 &lt;b&gt;应用&lt;/b&gt; 或 &lt;b&gt;默认&lt;/b&gt;，或选择预设配置之前，不会向电调发送任何内容。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;在 Linux 上，当前用户必须能读写编程器：如果插着编程器 USB 指示灯仍为橙色，请向管理员申请编程器 hidraw 设备的访问权限。&lt;/p&gt;

&lt;h3&gt;页面&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;固件&lt;/b&gt;：设备类型、硬件和软件版本，以及用于给电调或 LCD 编程盒写入新固件的 &lt;b&gt;升级&lt;/b&gt;。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;常规&lt;/b&gt;：预设配置、运行模式、低压保护，以及电调和电机的过热保护。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;油门&lt;/b&gt;：起步力度及其切换点、倒车速度和油门曲线。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;刹车&lt;/b&gt;：拖刹、刹车力度、初始刹车、刹车速率和刹车曲线。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;增压&lt;/b&gt;：增压进角、起始和结束转速、斜率以及稳定辅助。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;涡轮&lt;/b&gt;：涡轮进角、启动方式和时机，以及介入和退出的快慢。&lt;/li&gt;
&lt;li&gt;&lt;b&gt;数据&lt;/b&gt;：上一次运行的记录：电池最低电压、电调和电机最高温度以及电机最高转速。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;应用&lt;/b&gt; 把全部设置和曲线发送到电调。&lt;b&gt;默认&lt;/b&gt; 把每项设置恢复为出厂值并发送。&lt;/p&gt;

&lt;h3&gt;文件和设备&lt;/h3&gt;
&lt;p&gt;&lt;i&gt;文件&lt;/i&gt; 把设置、曲线和运行记录保存到 &lt;tt&gt;.DATA&lt;/tt&gt; 文件，并可重新载入。&lt;i&gt;设备&lt;/i&gt; 将电调恢复默认设置；当编程器应答而没有电调时，可切换到 LCD 编程盒。&lt;/p&gt;

&lt;h3&gt;演示模式&lt;/h3&gt;
&lt;p&gt;手头没有硬件？在菜单栏选择 &lt;b&gt;演示模式&lt;/b&gt;：会插入一个带电调的模拟编程器，程序的连接、读取和发送与真实设备完全相同。再次选择演示模式即可拔出。演示模式关闭时使用真实的编程器。&lt;/p&gt;
</translation>
    </message>
    <message>
        <source>Tuner Hub help</source>
        <translation>Tuner Hub 帮助</translation>
    </message>
</context>
<context>
    <name>tunerhub::MainWindow</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Export Esc Data</source>
        <translation>导出电调数据</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Reset Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>ESC Speed Controller</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>LCD Program Box</source>
        <translation>LCD 编程盒</translation>
    </message>
    <message>
        <source>DemoMode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>FIRMWARE</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>THROTTLE</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>BRAKE</source>
        <translation>刹车</translation>
    </message>
    <message>
        <source>BOOST</source>
        <translation>增压</translation>
    </message>
    <message>
        <source>TURBO</source>
        <translation>涡轮</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>ENGLISH</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>CHINESE</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>The skin file &quot;%1&quot; was found neither in the current folder (%2) nor in the program&apos;s skin folders (%3).</source>
        <translation>在当前文件夹（%2）和程序的皮肤文件夹（%3）中都找不到皮肤文件“%1”。</translation>
    </message>
    <message>
        <source>Import ESC Data</source>
        <translation>导入电调数据</translation>
    </message>
    <message>
        <source>&amp;About Tuner Hub...</source>
        <translation>关于 Tuner Hub(&amp;A)...</translation>
    </message>
    <message>
        <source>The file replaces them on the pages.</source>
        <translation>文件将替换页面上的这些更改。</translation>
    </message>
    <message>
        <source>Reset Default replaces them with the factory settings and sends those.</source>
        <translation>恢复默认会用出厂设置替换这些更改并发送到电调。</translation>
    </message>
    <message>
        <source>The imported file replaces them on the pages.</source>
        <translation>导入的文件将替换页面上的这些更改。</translation>
    </message>
    <message>
        <source>The preset replaces them and is sent at once.</source>
        <translation>预设将替换这些更改并立即发送。</translation>
    </message>
    <message>
        <source>Compare with File...</source>
        <translation>与文件比较...</translation>
    </message>
    <message>
        <source>Set-up History...</source>
        <translation>设置历史...</translation>
    </message>
    <message>
        <source>The kept set-up replaces them on the pages.</source>
        <translation>保存的设置将替换页面上的这些更改。</translation>
    </message>
    <message>
        <source>holds changes not sent</source>
        <translation>有未发送的更改</translation>
    </message>
    <message>
        <source>changes not sent</source>
        <translation>有未发送的更改</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍然关闭</translation>
    </message>
    <message>
        <source>Closing the program loses them.</source>
        <translation>关闭程序会丢失这些更改。</translation>
    </message>
    <message>
        <source>Press to send them.</source>
        <translation>按下即可发送。</translation>
    </message>
    <message>
        <source>DEFAULT replaces them with the factory settings and sends those.</source>
        <translation>默认会用出厂设置替换这些更改并发送到电调。</translation>
    </message>
    <message>
        <source>The update reads the controller again afterwards.</source>
        <translation>升级后会重新读取电调。</translation>
    </message>
    <message>
        <source>Read Settings replaces them with what the controller holds.</source>
        <translation>读取设置会用电调中的设置替换这些更改。</translation>
    </message>
    <message>
        <source>Run Log...</source>
        <translation>运行记录...</translation>
    </message>
    <message>
        <source>Export Run Log</source>
        <translation>导出运行记录</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Preset %1 sent to the controller</source>
        <translation>预设“%1”已发送到电调</translation>
    </message>
    <message>
        <source>Settings sent to the controller</source>
        <translation>设置已发送到电调</translation>
    </message>
    <message>
        <source>Factory settings sent to the controller</source>
        <translation>出厂设置已发送到电调</translation>
    </message>
    <message>
        <source>%1 has changes not saved to the file.</source>
        <translation>%1 有尚未保存到文件的更改。</translation>
    </message>
    <message>
        <source>A new set-up replaces it on the pages.</source>
        <translation>新设置将替换页面上的内容。</translation>
    </message>
    <message>
        <source>A new set-up replaces them on the pages.</source>
        <translation>新设置将替换页面上的这些更改。</translation>
    </message>
    <message>
        <source>Factory settings</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>New Set-up</source>
        <translation>新建设置</translation>
    </message>
    <message>
        <source>Start from:</source>
        <translation>起点：</translation>
    </message>
    <message>
        <source>The file opened replaces it on the pages.</source>
        <translation>打开的文件将替换页面上的内容。</translation>
    </message>
    <message>
        <source>The file opened replaces them on the pages.</source>
        <translation>打开的文件将替换页面上的这些更改。</translation>
    </message>
    <message>
        <source>Open Set-up</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save Set-up</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>%1 is for a controller of the other generation: it cannot be sent to the controller connected, nor can that controller&apos;s set-up go into it. Both are kept: the window shows the controller&apos;s, and File &gt; Save still saves %1.</source>
        <translation>%1 适用于另一代电调：它不能发送到当前连接的电调，该电调的设置也不能写入其中。两者都会保留：窗口显示电调的设置，“文件 &gt; 保存”仍然保存 %1。</translation>
    </message>
    <message>
        <source>The controller holds another set-up than %1.</source>
        <translation>电调中的设置与 %1 不同。</translation>
    </message>
    <message>
        <source>Send this set-up to the controller, or use the controller&apos;s? %1 stays on the disk as it is.</source>
        <translation>将此设置发送到电调，还是使用电调中的设置？磁盘上的 %1 保持不变。</translation>
    </message>
    <message>
        <source>Send this set-up</source>
        <translation>发送此设置</translation>
    </message>
    <message>
        <source>Use the controller&apos;s</source>
        <translation>使用电调中的</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <source>The controller&apos;s set-up replaces it on the pages.</source>
        <translation>电调中的设置将替换页面上的内容。</translation>
    </message>
    <message>
        <source>&amp;New Set-up</source>
        <translation>新建设置(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open Set-up...</source>
        <translation>打开设置(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Recent Set-ups</source>
        <translation>最近的设置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Set-up No&amp;tes...</source>
        <translation>设置备注(&amp;T)...</translation>
    </message>
    <message>
        <source>Factory settings put into the set-up; nothing was sent</source>
        <translation>出厂设置已载入此设置；未发送任何内容</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 项</translation>
    </message>
    <message>
        <source>%1: sent again unchanged</source>
        <translation>%1：再次发送，未作改动</translation>
    </message>
    <message>
        <source>%1: %2 changed by the send (%3)</source>
        <translation>%1：此次发送改动了 %2 项（%3）</translation>
    </message>
</context>
<context>
    <name>tunerhub::RunChart</name>
    <message>
        <source>Run-log chart</source>
        <translation>运行记录图表</translation>
    </message>
    <message>
        <source>Motor °C</source>
        <translation>电机 °C</translation>
    </message>
    <message>
        <source>ESC °C</source>
        <translation>电调 °C</translation>
    </message>
    <message>
        <source>Lowest V</source>
        <translation>最低电压 V</translation>
    </message>
    <message>
        <source>RUN LOG</source>
        <translation>运行记录</translation>
    </message>
    <message>
        <source>No runs kept yet. Each read of a controller keeps the run it reports.</source>
        <translation>尚无运行记录。每次读取电调都会保存它报告的那次运行。</translation>
    </message>
    <message>
        <source>The last runs, oldest on the left: motor and ESC temperature against the left axis (°C), the battery&apos;s lowest voltage against the right (V). Left and Right choose a run, Home and End the first and the last.</source>
        <translation>最近的运行，最早的在左边：电机和电调温度对应左轴（°C），电池最低电压对应右轴（V）。左右方向键选择一次运行，Home 和 End 选择第一次和最后一次。</translation>
    </message>
    <message>
        <source>Run of %1</source>
        <translation>%1 的运行</translation>
    </message>
    <message>
        <source>Motor %1 °C, ESC %2 °C, battery down to %3 V, %4 rpm</source>
        <translation>电机 %1 °C，电调 %2 °C，电池最低 %3 V，%4 rpm</translation>
    </message>
    <message>
        <source>The first run kept: there is none before it to compare with.</source>
        <translation>保存的第一次运行：之前没有可比较的运行。</translation>
    </message>
    <message>
        <source>The set-up was the same as on the run before.</source>
        <translation>设置与上一次运行时相同。</translation>
    </message>
    <message>
        <source>Changed since the run before:</source>
        <translation>自上一次运行以来的更改：</translation>
    </message>
</context>
<context>
    <name>tunerhub::RunLogDialog</name>
    <message>
        <source>Run Log</source>
        <translation>运行记录</translation>
    </message>
    <message>
        <source>The chosen run</source>
        <translation>所选的运行</translation>
    </message>
    <message>
        <source>Export Run Log...</source>
        <translation>导出运行记录...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>tunerhub::RunLogPage</name>
    <message>
        <source>Export Run Log...</source>
        <translation>导出运行记录...</translation>
    </message>
</context>
<context>
    <name>tunerhub::SetUpHistoryDialog</name>
    <message>
        <source>Set-up History</source>
        <translation>设置历史</translation>
    </message>
    <message>
        <source>No set-up has been replaced yet.</source>
        <translation>还没有被替换的设置。</translation>
    </message>
    <message>
        <source>What the controller held before each send:</source>
        <translation>每次发送前电调中的设置：</translation>
    </message>
    <message>
        <source>Set-ups kept</source>
        <translation>保存的设置</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比较...</translation>
    </message>
    <message>
        <source>Load into pages</source>
        <translation>载入到页面</translation>
    </message>
</context>
<context>
    <name>tunerhub::SetUpNotesDialog</name>
    <message>
        <source>Set-up Notes</source>
        <translation>设置备注</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>车辆</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>&amp;Car:</source>
        <translation>车辆(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>备注(&amp;N)：</translation>
    </message>
</context>
<context>
    <name>tunerhub::SettingsPageWidget</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>%1 options</source>
        <translation>%1 的选项</translation>
    </message>
</context>
<context>
    <name>tunerhub::V1Screen</name>
    <message>
        <source>First-generation controller settings</source>
        <translation>第一代电调设置</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Settings Control</source>
        <translation>设置控制</translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation>读取设置</translation>
    </message>
    <message>
        <source>Send Settings</source>
        <translation>发送设置</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
</context>
<context>
    <name>tunerhub::ValueBox</name>
    <message>
        <source>not sent. </source>
        <translation>未发送。</translation>
    </message>
</context>
</TS>
