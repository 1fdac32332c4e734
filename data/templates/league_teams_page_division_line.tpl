<tr><td class="third">[%TEAM_1]</td><td class="third">[%TEAM_2]</td><td class="third">[%TEAM_3]</td></tr>
