<tr class="line[%LINE]_l"><td><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td class="value">[%RECORD]</td></tr>
