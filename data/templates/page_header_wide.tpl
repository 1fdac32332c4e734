<table class="page_header_wide">
<tr>
<td class="menu"><a href="../leagues/league_[%LEAGUE_ID]_home.html" class="wide">[%LEAGUE_ABBR] Home</a> | <a href="../leagues/league_[%LEAGUE_ID]_standings.html" class="wide">Standings</a> | <a href="../leagues/league_[%LEAGUE_ID]_stats.html" class="wide">Statistics</a> | <a href="../leagues/league_[%LEAGUE_ID]_scores.html" class="wide">Scores</a> | <a href="../leagues/league_[%LEAGUE_ID]_news.html" class="wide">News</a> | <a href="../history/index.html" class="wide">History</a></td>
</tr>
</table>
