<td class="strip_date"><a href="../leagues/league_[%LEAGUE_ID]_scores_[%YEAR]_[%MONTH]_[%DAY].html">[%DATE_VALUE]</a></td>
