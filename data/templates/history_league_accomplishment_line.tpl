<tr class="[%CLASS]"><td class="history_l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td class="history_l">[%DATE]</td><td class="history_[%ALIGN]">[%VALUE]</td></tr>
