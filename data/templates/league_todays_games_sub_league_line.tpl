<tr class="line[%LINE]_l">
<td><a href="../teams/[%AWAY_TEAM_URL]">[%AWAY_TEAM_NAME]</a><br><a href="../players/[%AWAY_TEAM_STARTING_PITCHER_URL]">[%AWAY_TEAM_STARTING_PITCHER_NAME]</a></td>
<td><a href="../teams/[%HOME_TEAM_URL]">[%HOME_TEAM_NAME]</a><br><a href="../players/[%HOME_TEAM_STARTING_PITCHER_URL]">[%HOME_TEAM_STARTING_PITCHER_NAME]</a></td>
<td class="game_time">[%TIME]</td>
</tr>
