<tr class="line[%LINE]_l">
<td><a href="../teams/[%AWAY_TEAM_URL]">[%AWAY_TEAM_NAME]</a> [%RESULT] <a href="../teams/[%HOME_TEAM_URL]">[%HOME_TEAM_NAME]</a></td>
<td>W: <a href="../players/[%WINNING_PITCHER_URL]">[%WINNING_PITCHER_NAME]</a><br>L: <a href="../players/[%LOSING_PITCHER_URL]">[%LOSING_PITCHER_NAME]</a></td>
<td class="game_time">[%TIME]</td>
</tr>
