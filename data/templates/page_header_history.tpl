<table class="page_header" style="background-color:[%BG_COLOR];color:[%FG_COLOR]">
<tr>
<td class="logo"><a href="../leagues/league_[%LEAGUE_ID]_home.html"><img src="[%LEAGUE_LOGO_40]" width="40" height="40" alt="[%LEAGUE_ABBR]"></a></td>
<td class="logo"><a href="[%SECOND_URL_PREFIX][%SECOND_ID][%SECOND_URL_SUFFIX]"><img src="[%SECOND_LOGO_40]" width="40" height="40" alt="[%SECOND_LOGO_TITLE]"></a></td>
<td class="header_title"><b>[%TITLE]</b><br>[%SUBTITLE]</td>
<td class="header_date">[%DATE]</td>
</tr>
</table>
