<tr><td class="history_menu_sl">Team leaderboards: <a href="../history/league_[%LEAGUEID]_[%SL0ID]_1_leaderboards.html">[%ABBR0]</a></td></tr>
