<tr class="[%CLASS]"><td colspan="2"><a href="../players/player_[%Player_ID].html">[%Player_Name]</a></td><td>[%Injury]</td><td>[%OutFor]</td><td>[%DLS]</td></tr>
