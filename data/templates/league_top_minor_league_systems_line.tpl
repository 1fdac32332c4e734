<tr class="[%CLASS]"><td>[%Rank]</td><td class="name"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td class="value">[%Points]</td><td>[%Top5Prospects]</td></tr>
