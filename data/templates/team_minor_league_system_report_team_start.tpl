<h2 class="team_title_bar" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt=""> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> ([%LEVEL], <a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE]</a>) [%RECORD]</h2>
<table class="data">
<tr><td class="line0_l" colspan="13">Batters</td></tr>
<tr><td class="line0_l">Player</td><td class="line0_l">Team</td><td class="line0">Age</td><td class="line0_l">Pos</td><td class="line0">Contact</td><td class="line0">Power</td><td class="line0">Eye</td><td class="line0">Speed</td><td class="line0">Defense</td><td class="line0">AVG</td><td class="line0">HR</td><td class="line0">RBI</td><td class="line0_l">Suggestion</td></tr>
[%LINES_BATTERS]
</table>
