<tr class="[%CLASS]"><td class="history_l">[%CATEGORY]</td><td class="history_l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%THEVALUE]</td></tr>
