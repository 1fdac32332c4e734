<td class="strip_games">[%GAMES_VALUE]</td>
