<td class="strip_games strip_current">[%GAMES_VALUE]</td>
