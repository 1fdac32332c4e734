<tr class="[%CLASS]"><td>[%RANK]</td><td class="history_l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%YEAR]</td><td>[%VALUE][%PA]</td></tr>
