<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
<table class="page_header" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">
<tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_40]" width="40" height="40" alt="[%LEAGUE_ABBR]"></a></td>
<td class="header_title"><b>[%LEAGUE_NAME]</b><br>[%HEADERTITLE]</td>
<td class="header_date">[%DATE]</td>
</tr>
</table>
<div class="subtitle">[%Subtitle] - <a href="../game_logs/log_[%GAME_ID].html">Game Log</a></div>
[%Scoreboard]
<div class="recap"><!--RECAP_START-->[%RECAP]<!--RECAP_END--></div>
<table class="boxscore">
<tr>
<td class="box_half">[%Linescores_Batting_Visiting_Team][%Summary_Batting_Visiting_Team]</td>
<td class="box_half">[%Linescores_Batting_Home_Team][%Summary_Batting_Home_Team]</td>
</tr>
<tr>
<td class="box_half">[%Linescores_Pitching_Visiting_Team][%Summary_Pitching_Visiting_Team]</td>
<td class="box_half">[%Linescores_Pitching_Home_Team][%Summary_Pitching_Home_Team]</td>
</tr>
<tr>
<td class="box_half">[%Game_Notes]</td>
<td class="box_half"></td>
</tr>
</table>
<div class="bottom_line">[%VERSION]</div>
</body>
</html>
