<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_TEAM]
<h1 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">[%TITLE] <span class="small">[%DATE]</span></h1>
<p class="menu"><a href="../teams/team_[%TEAM_ID].html">Team Home</a> | <a href="../leagues/league_[%LEAGUE_ID]_home.html">League Home</a></p>
<table class="data">
<tr><td class="line0_l" colspan="14">Batters</td></tr>
<tr><td class="line0">#</td><td class="line0_l">Player</td><td class="line0_l">Team</td><td class="line0">Age</td><td class="line0_l">Pos</td><td class="line0">Contact</td><td class="line0">Power</td><td class="line0">Eye</td><td class="line0">Speed</td><td class="line0">Defense</td><td class="line0_l">Level</td><td class="line0">AVG</td><td class="line0">HR</td><td class="line0">RBI</td></tr>
[%LINES_BATTERS]
</table>
<table class="data">
<tr><td class="line0_l" colspan="15">Pitchers</td></tr>
<tr><td class="line0">#</td><td class="line0_l">Player</td><td class="line0_l">Team</td><td class="line0">Age</td><td class="line0_l">Role</td><td class="line0">Stuff</td><td class="line0">Control</td><td class="line0">Movement</td><td class="line0_l">Level</td><td class="line0">W-L</td><td class="line0">ERA</td><td class="line0">IP</td><td class="line0">HA</td><td class="line0">BB</td><td class="line0">K</td></tr>
[%LINES_PITCHERS]
</table>
[%PAGE_FOOTER][%PAGE_BOTTOM_LINE]
</body>
</html>
