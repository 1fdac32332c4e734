<tr><td>[%Year]</td><td>[%League_Name]</td><td class="name">[%Team_Name]</td><td>[%G]</td><td>[%W]</td><td>[%L]</td><td>[%WPct]</td><td>[%Finish]</td><td>[%PostSeasonWins]</td></tr>
