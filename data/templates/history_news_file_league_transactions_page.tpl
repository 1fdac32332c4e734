<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_HISTORY]
<div class="subtitle" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]"><b>[%TITLE]</b></div>
<div class="menu">[%MENU]</div>
<table class="news">
<tr><td class="spacer"></td></tr>
[%NEWS]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
