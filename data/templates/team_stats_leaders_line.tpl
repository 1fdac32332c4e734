<tr><td class="team_leader_cell">[%Box1]</td><td class="team_leader_cell">[%Box2]</td><td class="team_leader_cell">[%Box3]</td><td class="team_leader_cell">[%Box4]</td></tr>
