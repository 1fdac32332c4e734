<table class="page_header" style="background-color:[%TEAM_BG_COLOR];color:[%TEAM_FG_COLOR]">
<tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_40]" width="40" height="40" alt="[%LEAGUE_ABBR]"></a></td>
<td class="logo"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO_40]" width="40" height="40" alt="[%TEAM_NAME]"></a></td>
<td class="header_title"><b>[%TEAM_NAME]</b> - [%LEAGUE_NAME]<br>[%TITLE_SECTION]</td>
<td class="header_date">[%DATE]</td>
</tr>
</table>
