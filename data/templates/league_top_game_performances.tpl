<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_LEAGUE]
<div class="subtitle"><b>[%LEAGUE_NAME] [%TITLE]</b></div>
<table class="data player_list_table">
<tr class="head"><td class="value">#</td><td class="name">Batter</td><td>Team</td><td>Opponent</td><td>Date</td><td class="value">AB</td><td class="value">R</td><td class="value">H</td><td class="value">HR</td><td class="value">RBI</td><td class="value">BB</td><td class="value">Score</td><td>Game</td></tr>
[%LINES_BATTERS]
</table>
<table class="data player_list_table">
<tr class="head"><td class="value">#</td><td class="name">Pitcher</td><td>Team</td><td>Opponent</td><td>Date</td><td class="value">IP</td><td class="value">H</td><td class="value">R</td><td class="value">ER</td><td class="value">BB</td><td class="value">K</td><td class="value">Score</td><td>Game</td></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
