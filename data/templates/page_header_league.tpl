<table class="page_header" style="background-color:[%LEAGUE_BG_COLOR];color:[%LEAGUE_FG_COLOR]">
<tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_40]" width="40" height="40" alt="[%LEAGUE_ABBR]"></a></td>
<td class="header_title"><b>[%LEAGUE_NAME]</b><br>[%TITLE]</td>
<td class="header_date">[%DATE]</td>
</tr>
</table>
