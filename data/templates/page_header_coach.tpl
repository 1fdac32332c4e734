<table class="page_header player_header">
<tr>
<td class="logo"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt="[%TEAMNICK]"></td>
<td class="photo"><img src="[%COACHPHOTO]" width="50" height="60" alt="[%FULL_NAME]"></td>
<td class="header_title"><b>[%FULL_NAME_NICK]</b> [%NICKNAME]<br>[%POSITION]<br>[%TEAMNAME] &#183; [%LEAGUENAME] ([%LEAGUE_ABBR])<br>Age [%AGE]</td>
<td class="header_date">[%DATE]<br>[%TEAM_STATUS]</td>
</tr>
</table>
