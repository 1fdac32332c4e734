<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
<p class="menu">[%LINKS]</p>
<table class="calendar">
<tr class="head"><td>Sunday</td><td>Monday</td><td>Tuesday</td><td>Wednesday</td><td>Thursday</td><td>Friday</td><td>Saturday</td></tr>
[%LINE_1][%LINE_2][%LINE_3][%LINE_4][%LINE_5][%LINE_6]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
