<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]"><b>[%LEAGUE_NAME] [%TITLE]</b> ([%DATE])</div>
<table class="data player_list_table">
<tr class="head"><td class="value">#</td><td class="name">Batter</td><td>Team</td><td class="value">Age</td><td>Pos</td><td>CON</td><td>POW</td><td>EYE</td><td>SPE</td><td>DEF</td><td>Level</td><td class="value">AVG</td><td class="value">HR</td><td class="value">RBI</td></tr>
[%LINES_BATTERS]
</table>
<table class="data player_list_table">
<tr class="head"><td class="value">#</td><td class="name">Pitcher</td><td>Team</td><td class="value">Age</td><td>Role</td><td>STU</td><td>CON</td><td>MOV</td><td>Level</td><td class="value">W-L</td><td class="value">ERA</td><td class="value">IP</td><td class="value">HA</td><td class="value">BB</td><td class="value">K</td></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
