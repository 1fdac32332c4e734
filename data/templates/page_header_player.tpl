<table class="page_header player_header">
<tr>
<td class="logo"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt="[%TEAMNICK]"></td>
<td class="photo"><img src="[%PLAYERPHOTO]" width="50" height="60" alt="[%FULL_NAME]"></td>
<td class="header_title"><b>[%POSITION_SHORT] [%FULL_NAME_NICK]</b> [%UNIFORM_NUMBER] [%NICKNAME]<br>
[%TEAMNAME] &#183; [%LEAGUENAME] ([%LEAGUE_ABBR])<br>
Age [%AGE] &#183; Bats [%BATS] &#183; Throws [%THROWS] &#183; Morale: [%MORALE]</td>
<td class="stars">[%STAR11][%STAR12][%STAR13][%STAR14][%STAR15]<br>[%STAR21][%STAR22][%STAR23][%STAR24][%STAR25]</td>
<td class="header_date">[%DATE]<br>[%TEAM_STATUS]</td>
</tr>
</table>
