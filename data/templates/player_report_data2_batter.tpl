<table class="data ratings_grid">
<tr class="head"><td>Batting</td><td>[%OVERALL_TITLE]</td><td></td><td>vs L</td><td>vs R</td><td>[%POTENTIAL_TITLE]</td><td></td></tr>
<tr><td class="name">Contact</td><td class="grade[%VALUE1C1]">[%VALUE11]</td><td>[%BAR1a]</td><td>[%VALUE12]</td><td>[%VALUE13]</td><td class="grade[%VALUE1C4]">[%VALUE14]</td><td>[%BAR1b]</td></tr>
<tr class="g"><td class="name">Gap</td><td class="grade[%VALUE2C1]">[%VALUE21]</td><td>[%BAR2a]</td><td>[%VALUE22]</td><td>[%VALUE23]</td><td class="grade[%VALUE2C4]">[%VALUE24]</td><td>[%BAR2b]</td></tr>
<tr><td class="name">Power</td><td class="grade[%VALUE3C1]">[%VALUE31]</td><td>[%BAR3a]</td><td>[%VALUE32]</td><td>[%VALUE33]</td><td class="grade[%VALUE3C4]">[%VALUE34]</td><td>[%BAR3b]</td></tr>
<tr class="g"><td class="name">Eye</td><td class="grade[%VALUE4C1]">[%VALUE41]</td><td>[%BAR4a]</td><td>[%VALUE42]</td><td>[%VALUE43]</td><td class="grade[%VALUE4C4]">[%VALUE44]</td><td>[%BAR4b]</td></tr>
<tr><td class="name">Avoid K's</td><td class="grade[%VALUE5C1]">[%VALUE51]</td><td>[%BAR5a]</td><td>[%VALUE52]</td><td>[%VALUE53]</td><td class="grade[%VALUE5C4]">[%VALUE54]</td><td>[%BAR5b]</td></tr>
<tr class="g"><td class="name">Stuff</td><td class="grade[%VALUE6C1]">[%VALUE61]</td><td>[%BAR6a]</td><td>[%VALUE62]</td><td>[%VALUE63]</td><td class="grade[%VALUE6C4]">[%VALUE64]</td><td>[%BAR6b]</td></tr>
<tr><td class="name">Movement</td><td class="grade[%VALUE7C1]">[%VALUE71]</td><td>[%BAR7a]</td><td>[%VALUE72]</td><td>[%VALUE73]</td><td class="grade[%VALUE7C4]">[%VALUE74]</td><td>[%BAR7b]</td></tr>
<tr class="g"><td class="name">Control</td><td class="grade[%VALUE8C1]">[%VALUE81]</td><td>[%BAR8a]</td><td>[%VALUE82]</td><td>[%VALUE83]</td><td class="grade[%VALUE8C4]">[%VALUE84]</td><td>[%BAR8b]</td></tr>
</table>
