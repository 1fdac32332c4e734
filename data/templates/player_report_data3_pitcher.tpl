<table class="data ratings_block">
<tr class="head"><td>Pitches</td><td>Now</td><td>[%POTENTIAL_TITLE]</td></tr>
[%PITCHRATINGLINES]
</table>
<table class="data ratings_block">
<tr><td class="name">Velocity</td><td>[%VELOCITY]</td></tr>
<tr><td class="name">Stamina</td><td class="grade[%STAMINA_C]">[%STAMINA]</td></tr>
<tr><td class="name">Suggested Role</td><td>[%SUGGESTEDROLE]</td></tr>
<tr><td class="name">Ground Balls</td><td>[%GROUNDBALLPCT]</td></tr>
<tr><td class="name">Hold Runners</td><td class="grade[%HOLDRUNNERS_C]">[%HOLDRUNNERS]</td></tr>
<tr><td class="name">Defense</td><td class="grade[%DEFENSE_C]">[%DEFENSE]</td></tr>
</table>
<table class="data ratings_block">
<tr class="head"><td>Batting</td><td>Ovr</td><td>vs L</td><td>vs R</td><td>[%POTENTIAL_TITLE]</td></tr>
<tr><td class="name">Contact</td><td class="grade[%VALUE1C1]">[%VALUE11]</td><td class="grade[%VALUE1C2]">[%VALUE12]</td><td class="grade[%VALUE1C3]">[%VALUE13]</td><td class="grade[%VALUE1C4]">[%VALUE14]</td></tr>
<tr><td class="name">Gap</td><td class="grade[%VALUE2C1]">[%VALUE21]</td><td class="grade[%VALUE2C2]">[%VALUE22]</td><td class="grade[%VALUE2C3]">[%VALUE23]</td><td class="grade[%VALUE2C4]">[%VALUE24]</td></tr>
<tr><td class="name">Power</td><td class="grade[%VALUE3C1]">[%VALUE31]</td><td class="grade[%VALUE3C2]">[%VALUE32]</td><td class="grade[%VALUE3C3]">[%VALUE33]</td><td class="grade[%VALUE3C4]">[%VALUE34]</td></tr>
<tr><td class="name">Eye</td><td class="grade[%VALUE4C1]">[%VALUE41]</td><td class="grade[%VALUE4C2]">[%VALUE42]</td><td class="grade[%VALUE4C3]">[%VALUE43]</td><td class="grade[%VALUE4C4]">[%VALUE44]</td></tr>
<tr><td class="name">Avoid K's</td><td class="grade[%VALUE5C1]">[%VALUE51]</td><td class="grade[%VALUE5C2]">[%VALUE52]</td><td class="grade[%VALUE5C3]">[%VALUE53]</td><td class="grade[%VALUE5C4]">[%VALUE54]</td></tr>
</table>
