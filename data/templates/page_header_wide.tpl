<table class="page_header_wide">
<tr>
<td class="menu"><a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_ABBR] Home</a> | <a href="../leagues/league_[%LEAGUE_ID]_standings.html">Standings</a> | <a href="../leagues/league_[%LEAGUE_ID]_stats.html">Statistics</a> | <a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a> | <a href="../leagues/league_[%LEAGUE_ID]_news.html">News</a> | <a href="../history/index.html">History</a></td>
</tr>
</table>
