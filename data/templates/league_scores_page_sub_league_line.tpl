<tr><td class="half">[%GAME_1][%LINKS_1]</td><td class="half">[%GAME_2][%LINKS_2]</td></tr>
