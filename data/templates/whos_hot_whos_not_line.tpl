<tr class="line[%LINE]_l"><td>[%POSITION]</td><td><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td><td>[%RECORD] <span class="small">([%GAMES])</span></td></tr>
