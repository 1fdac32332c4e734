<tr><td class="news_date">[%DATE]</td><td><a href="../leagues/league_[%LEAGUE_ID]_news_[%NEWS_ID].html">[%TITLE]</a></td></tr>
