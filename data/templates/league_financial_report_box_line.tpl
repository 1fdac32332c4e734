<tr class="[%CLASS]"><td class="rank">[%RANK]</td><td class="name"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td><td class="value">[%VALUE]</td></tr>
